#pragma once

#include "core/errorcode.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QtGlobal>

// A deflated zip archive of whole entries held in memory, in the classic
// format without zip64. The entries are cut into pieces that are deflated
// side by side on the global thread pool (the calling thread takes pieces
// too, so a caller that is itself a pool task never waits on a piece that
// nobody runs) and joined into one deflate stream per entry: even a single
// big entry uses every core. Safe to call from any thread.
class ZipArchiveWriter
{
public:
    struct Entry
    {
        QString name; // stored as UTF-8, flagged as such when not ASCII
        QByteArray data;
        QDateTime modified; // an invalid time stands for now
    };

    ZipArchiveWriter() = delete;

    // The whole archive into archive (left empty on failure). Refused: an
    // empty name or one longer than 65535 bytes, more than 65534 entries, and
    // any size or offset the 32-bit fields cannot hold.
    [[nodiscard]] static corvane::ErrorCode toBytes(const QList<Entry> &entries,
                                                    QByteArray *archive);

    // The same archive written under a temporary name beside path and renamed
    // onto it once complete: on failure no new file and no half-written one is
    // left, and an older file at path stays as it was.
    [[nodiscard]] static corvane::ErrorCode writeFile(const QString &path,
                                                      const QList<Entry> &entries);

    // Test seam: lowers the largest value a 32-bit size or offset field may
    // take and the largest entry count, so the refusal can be shown without
    // gigabytes of data; zero restores the format's own limits. Changes
    // nothing else.
    static void setLimitsForTesting(quint64 maxFieldValue, int maxEntries);
};
