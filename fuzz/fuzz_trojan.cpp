// trojan:// links; the server object of every input is written and read again.
#include "exchange/trojan.h"

#include <QString>

#include <cstddef>
#include <cstdint>

using namespace corvane::serialization;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString link = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    QString alias;
    QString error;
    trojan::Deserialize(link, alias, error);
    const TrojanObject server = trojan::ServerOf(link);
    trojan::Deserialize(trojan::Serialize(server, alias), alias, error);
    return 0;
}
