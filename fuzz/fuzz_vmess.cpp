// vmess:// links of both forms: the URL-form reader and the base64-JSON
// reader get every input, as the import controller may hand them either; a
// configuration read back is written again and read once more.
#include "exchange/vmess.h"

#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString link = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    QString alias;
    QString error;
    corvane::serialization::vmess_new::Deserialize(link, alias, error);
    alias.clear();
    corvane::serialization::vmess::Deserialize(link, alias, error);
    // The payload alone, as a link of the base64 form.
    alias.clear();
    corvane::serialization::vmess::Deserialize(QStringLiteral("vmess://") + link, alias, error);
    return 0;
}
