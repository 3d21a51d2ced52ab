#pragma once

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

#include <sys/types.h>

// The settings file's values read in one linear pass. QSettings' own reader
// unescapes a value one character at a time and parses a whole group to read
// one key of it, which makes a start with a list of many megabytes slow;
// this reader knows the forms QSettings writes (plain and quoted text, byte
// arrays, streamed variants) and says "unknown" for anything else, so the
// caller asks QSettings for those. QSettings stays the writer.
class SettingsFileSnapshot
{
public:
    enum class Found { Value, Absent, Unknown };

    // Reads the file; false (and a snapshot that knows nothing) when it holds
    // a line of a form this reader does not know. A missing file reads as
    // empty. Keys for which `skip` says yes are not decoded (the caller holds
    // their values already).
    bool load(const QString &path, const std::function<bool(const QString &)> &skip = {});
    bool isLoaded() const { return m_loaded; }
    // True when the file at `path` is still the one last read, or tried
    // (same size, time stamp and inode).
    bool isCurrent(const QString &path) const;

    // `key` as QSettings holds it (no doubled, leading or trailing slash).
    Found find(const QString &key, QVariant &out) const;
    // Forgets a value handed over to the caller's own cache, so the snapshot
    // holds no second copy of a large value the caller then replaces.
    void take(const QString &key);
    // Drops `key` and every key below it, as QSettings::remove() does.
    void remove(const QString &key);
    // Everything known absent until the file changes.
    void clear();
    // Forgets the file: the next isCurrent() is false.
    void reset();

    // One value text as it stands after "key=" in the file.
    static Found parseValue(QByteArrayView text, QVariant &out);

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

    bool m_loaded = false;
    std::optional<Stamp> m_stamp;
    QHash<QString, QVariant> m_values;
    QSet<QString> m_unknown;
};
