#pragma once

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QVariant>

#include <functional>
#include <future>
#include <optional>

#include <sys/types.h>

// The settings file's values, read in one pass. QSettings' own reader
// unescapes a value one character at a time and parses a whole group to read
// one key of it, which makes a start with a list of many megabytes slow;
// this reader knows the forms QSettings writes (plain and quoted text, lists
// of text, byte arrays, streamed variants) and says "unknown" for anything
// else, so the caller asks QSettings for those. QSettings stays the writer.
//
// Opening the file only checks its lines and notes where each value stands;
// a value is decoded when it is asked for, so a long list that is read once
// costs nothing at open and is never held twice in decoded form. Not locked:
// the caller serialises every use.
class SettingsFileSnapshot
{
public:
    // Damaged: a typed value that is not whole (cut before its end, or
    // streamed bytes that do not read as one value).
    enum class Found { Value, Absent, Unknown, Damaged };

    // Reads the file; false (and a snapshot that knows nothing) when it holds
    // a line of a form this reader does not know. A missing file reads as
    // empty. Keys for which `skip` says yes are left to QSettings (the caller
    // holds their values already).
    bool load(const QString &path, const std::function<bool(const QString &)> &skip = {});
    bool isLoaded() const { return m_loaded; }
    // The bytes the last load() read, shared rather than copied; none when
    // there was no file or it could not be read whole. The snapshot drops its
    // own reference once the values that need them are handed over.
    std::optional<QByteArray> bytesRead() const;
    // Whether those bytes hold a NUL or anything that is not UTF-8, as the
    // load's pass over them saw it; none when the load stopped early (the
    // caller looks for itself then).
    std::optional<bool> holdsNonText() const { return m_nonText; }
    // True when the file at `path` is still the one last read, or tried
    // (same size, time stamp and inode).
    bool isCurrent(const QString &path) const;
    // The caller has just rewritten the file at `path` with what this
    // snapshot held plus changes it keeps itself: the new file is taken as
    // the one read, without reading it. Only a loaded snapshot that was
    // current before the write may be told so.
    void adoptOwnWrite(const QString &path);

    // Starts decoding every value of at least `size` bytes of text on a
    // thread of its own: a start reads its long lists (the servers) a moment
    // after the file is opened, and what the start does meanwhile need not
    // wait for them. find() of such a key takes the decoded value, waiting for
    // it if it is not ready yet; anything that drops the key drops it too.
    void decodeAhead(qsizetype size);

    // `key` as QSettings holds it (no doubled, leading or trailing slash).
    // A damaged value cut before its end gives what is left of its text.
    Found find(const QString &key, QVariant &out) const;
    // The keys whose values, decoded now, are damaged (values decoded ahead
    // are left to their reader).
    QStringList damagedKeys() const;
    // Forgets a value handed over to the caller's own cache, so the snapshot
    // holds no second copy of a large value the caller then replaces. Decoded
    // values are not kept: the caller caches what it reads.
    void take(const QString &key);
    // Drops `key` and every key below it, as QSettings::remove() does.
    void remove(const QString &key);
    // Everything known absent until the file changes.
    void clear();
    // Forgets the file: the next isCurrent() is false.
    void reset();

    // One value text as it stands after "key=" in the file.
    static Found parseValue(QByteArrayView text, QVariant &out);
    // True when the file holds a line QSettings never writes and reads on
    // past (a quote or a backslash that runs past its line end, a line that
    // is neither a section, a key nor a comment, a last line without its
    // end): what follows would be read as something else.
    static bool holdsUnwrittenLine(QByteArrayView bytes);
    // The same, and `closed` (when given) gets the bytes with each such line
    // made one QSettings reads as itself: a quote left open closed, a
    // backslash at the end dropped, a section's bracket closed, a line
    // without a key left out, the last line ended.
    static bool closeUnwrittenLines(QByteArrayView bytes, QByteArray *closed);

private:
    struct Stamp
    {
        bool exists = false;
        qint64 size = 0;
        qint64 mtimeNs = 0;
        ino_t inode = 0;
        bool operator==(const Stamp &) const = default;
    };
    static Stamp stampOf(const QString &path);

    // Where a value's text stands in m_data.
    struct Span
    {
        qsizetype offset = 0;
        qsizetype size = 0;
    };
    class LinePass;
    friend class LinePass;
    // Keeps only the text still to be decoded once most of it is handed over.
    void compact();

    // A value decoded ahead, found as find() would find it.
    struct Decoded
    {
        Found found = Found::Unknown;
        QVariant value;
    };
    // Drops the values decoded ahead for which `gone` says yes, after their
    // decode ends (it reads its own reference to the bytes).
    void dropAhead(const std::function<bool(const QString &)> &gone);

    bool m_loaded = false;
    bool m_haveBytes = false;
    // Taken by the first find() of their key.
    mutable QHash<QString, std::shared_future<Decoded>> m_ahead;
    std::optional<bool> m_nonText;
    std::optional<Stamp> m_stamp;
    QByteArray m_data;
    qsizetype m_handedOver = 0;
    QHash<QString, Span> m_values;
    QSet<QString> m_unknown;
};
