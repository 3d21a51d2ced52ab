#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QVariant>

#include <functional>
#include <future>
#include <memory>
#include <optional>

#include <sys/types.h>

// The settings file, read and written by the store alone, in the INI form
// QSettings writes (so files of earlier versions read, and earlier versions
// read ours). One pass over the file splits its lines; a value is decoded
// when it is asked for, so a long list read once costs nothing at open.
//
// Whatever this reader cannot read whole is damage: a line it cannot split
// as QSettings writes lines (a quote left open at its end, a backslash before
// its end, a `;` outside quotes, a NUL, text that is not UTF-8, no line end
// at the end of the file), a line that is neither a key, a section nor
// blank, and a value whose escapes or typed form do not read to its end.
// Damage is never guessed over: a write changes only the lines of the keys
// it changes, so a damaged line stays as it is until its key is written.
// Not locked: the caller serialises every use.
class SettingsFileSnapshot
{
public:
    enum class Found { Value, Absent, Damaged };

    // Reads the file; false (and a snapshot that knows nothing) when it exists
    // and cannot be read. A missing file reads as empty.
    bool load(const QString &path);
    bool isLoaded() const { return m_loaded; }
    // The file's bytes as last read or written (none when there was no file),
    // valid while this snapshot holds them.
    std::optional<QByteArrayView> bytes() const;
    // True when the file at `path` is still the one last read or written
    // (same size, time stamp and inode).
    bool isCurrent(const QString &path) const;

    // Starts decoding every value of at least `size` bytes of text on a
    // thread of its own: a start reads its long lists (the servers) a moment
    // after the file is opened, and what the start does meanwhile need not
    // wait for them. find() of such a key takes the decoded value, waiting for
    // it if it is not ready yet; anything that drops the key drops it too.
    void decodeAhead(qsizetype size);

    // `key` as the file holds it (no doubled, leading or trailing slash).
    // A damaged value gives what can be read of its text, for a reader that
    // salvages.
    Found find(const QString &key, QVariant &out) const;
    // Every key the file holds and remove() has not dropped.
    QStringList keys() const;
    // The line of the file that holds `key`, as it stands; empty when none.
    QByteArray lineOf(const QString &key) const;
    // The lines the line pass could not read whole, as they stand.
    QByteArrayList damagedLines() const;
    // Forgets a value decoded ahead that the caller has taken into its cache.
    void take(const QString &key);
    // `key` and every key below it read as absent, as the caller removed them
    // (the file's bytes stay as they are until the next write).
    void remove(const QString &key);
    // Every key reads as absent.
    void clear();
    // Forgets the file: the next isCurrent() is false.
    void reset();

    // Changes to the file: values set (by key) and groups removed (each key
    // at or below it; an empty name removes all); `cleared` drops the lines
    // that hold no key too.
    struct Changes
    {
        QMap<QString, QVariant> set;
        QStringList removed;
        bool cleared = false;
    };
    // The file's bytes with `changes` made: a changed key's value is written
    // in its line, a removed key's line is left out, a new key goes to the
    // end of its section (a new section at the end of the file). Every other
    // byte stays as it is, damaged lines included.
    QByteArray withChanges(const Changes &changes) const;
    // Replaces the file at `path` by `bytes` (a new file, mode 0600, synced
    // and renamed over it) and reads them as the file's. False with the
    // failure's errno when any step fails; the file is then as it was.
    bool replaceFile(const QString &path, const QByteArray &bytes, int *error);

    // One value text as it stands after "key=".
    static Found parseValue(QByteArrayView text, QVariant &out);
    // A value as QSettings writes it after "key=".
    static QByteArray encodeValue(const QVariant &value);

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
    // None when the file changed while it was read.
    std::optional<bool> loadOnce(const QString &path);

    // A line of the file that holds a key's value.
    struct Line
    {
        QString key;
        qsizetype start = 0;
        // Past the line end; the file's size for a last line without one.
        qsizetype end = 0;
        qsizetype valueOffset = 0;
        qsizetype valueSize = 0;
        // The line pass could not read it whole.
        bool broken = false;
        bool ended = true;
    };
    // Where the line pass left a section (by name, empty for the root keys):
    // past its last line that has a line end.
    struct Cut
    {
        qsizetype start = -1;
        QString section;
        bool validSection = false;
    };
    class LinePass;
    friend class LinePass;
    void index(const QByteArray &bytes);

    // A value decoded ahead, found as find() would find it.
    struct Decoded
    {
        Found found = Found::Absent;
        QVariant value;
    };
    // Drops the values decoded ahead for which `gone` says yes, after their
    // decode ends (it reads its own reference to the bytes).
    void dropAhead(const std::function<bool(const QString &)> &gone);
    bool hidden(const QString &key) const { return m_allHidden || m_hidden.contains(key); }

    bool m_loaded = false;
    bool m_haveBytes = false;
    // Taken by the first find() of their key.
    mutable QHash<QString, std::shared_future<Decoded>> m_ahead;
    std::optional<Stamp> m_stamp;
    // A file read at open may be held in memory of the snapshot's own; m_data
    // then reads it in place.
    class FileBuffer;
    QByteArray m_data;
    std::shared_ptr<FileBuffer> m_dataOwner;
    QList<Line> m_lines;
    // The line read for each key: the last that names it.
    QHash<QString, qsizetype> m_values;
    // Lines that are neither a key, a section nor blank, or a section line
    // not read whole: start and end.
    QList<std::pair<qsizetype, qsizetype>> m_stray;
    QHash<QString, qsizetype> m_sectionEnds;
    // The last line when it has no line end (a file cut short).
    Cut m_cut;
    QSet<QString> m_hidden;
    bool m_allHidden = false;
};
