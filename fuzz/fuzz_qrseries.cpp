// QR series: the assembler is fed codes as a scanner would hand them over.
// The first byte chooses how the rest is read: as lines of scanned text
// (records in base64 or anything else), or as records to frame the way the
// writer does (count, index, length and chunk bytes), so the fuzzer reaches
// the assembly of whole series as well as the decoding of one code.
#include "exchange/qrcodeutils.h"
#include "importfuzzsupport.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    ImportController &importer = importfuzz::controller();
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    importer.startDecodingQr();
    if (data[0] & 1) {
        for (const QByteArray &line : bytes.split('\n'))
            importer.parseQrCodeChunk(QString::fromUtf8(line));
        return 0;
    }
    qsizetype at = 0;
    while (at + 3 <= bytes.size()) {
        const int count = quint8(bytes.at(at));
        const int index = quint8(bytes.at(at + 1));
        const qsizetype length = quint8(bytes.at(at + 2));
        at += 3;
        const QByteArray chunk = bytes.mid(at, length);
        at += chunk.size();
        importer.parseQrCodeChunk(qrCodeUtils::seriesRecordText(chunk, count, index));
    }
    return 0;
}
