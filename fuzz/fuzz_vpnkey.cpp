// vpn:// keys: the input is taken as the key's text after "vpn://", as the
// payload the key's base64 carries (size hint and zlib stream), and as that
// payload with a true size hint and a valid zlib stream around it, so the
// fuzzer reaches the JSON the key holds as well as the decoding.
#include "importfuzzsupport.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ImportController &importer = importfuzz::controller();
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto key = [](const QByteArray &payload) {
        return QStringLiteral("vpn://") +
                QString::fromLatin1(payload.toBase64(QByteArray::Base64UrlEncoding |
                                                     QByteArray::OmitTrailingEquals));
    };
    importer.extractConfigFromData(QStringLiteral("vpn://") + QString::fromUtf8(bytes), QString());
    importer.extractConfigFromData(key(bytes), QString());
    importer.extractConfigFromData(key(qCompress(bytes, 8)), QString());
    return 0;
}
