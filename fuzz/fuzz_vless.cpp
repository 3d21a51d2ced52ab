// vless:// links.
#include "exchange/vless.h"

#include <QString>

#include <cstddef>
#include <cstdint>

// Decodes the raw input as UTF-8 and runs it once through the VLESS link reader, whose results are
// dropped.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString link = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    QString alias;
    QString error;
    corvane::serialization::vless::Deserialize(link, alias, error);
    return 0;
}
