// ssd:// subscriptions: the input is taken both as the link and as the JSON
// document inside it, so the fuzzer reaches the document's checks directly.
#include "exchange/ss.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QString group;
    QStringList logs;
    corvane::serialization::ssd::Deserialize(QString::fromUtf8(bytes), group, logs);
    corvane::serialization::ssd::Deserialize(
            QStringLiteral("ssd://") + QString::fromLatin1(bytes.toBase64()), group, logs);
    return 0;
}
