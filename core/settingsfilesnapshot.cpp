#include "core/settingsfilesnapshot.h"

#include <QDataStream>
#include <QFile>
#include <QStringDecoder>

#include <cstring>

#include <sys/stat.h>

namespace {

using Found = SettingsFileSnapshot::Found;

// How far the value reader got: a value, a value of a form left to QSettings
// (a list, text that is not UTF-8), or a line QSettings might read as more
// than one line, which makes the whole file one to leave to QSettings.
enum class Unescaped { Ok, Unknown, Malformed };

// The value as text, the raw runs decoded as UTF-8 as QSettings does.
struct TextSink
{
    QString out;
    QStringDecoder utf8{ QStringDecoder::Utf8 };
    bool appendRaw(QByteArrayView run)
    {
        const QString decoded = utf8(run);
        out += decoded;
        return !utf8.hasError();
    }
    bool appendUnit(char16_t unit)
    {
        out += QChar(unit);
        return true;
    }
};

// The value as bytes, for the forms QSettings writes byte by byte (byte
// arrays and streamed variants: every byte above 0x7e escaped). Anything
// else goes to the text reader.
struct ByteSink
{
    // Unescaping never lengthens a value: the whole output fits in the
    // input's length, written through a pointer (a list of many megabytes
    // would spend most of its time in per-character appends).
    explicit ByteSink(qsizetype capacity) : out(capacity, Qt::Uninitialized), end(out.data()) { }
    bool appendRaw(QByteArrayView run)
    {
        for (const char c : run) {
            if (static_cast<unsigned char>(c) >= 0x80)
                return false;
        }
        std::memcpy(end, run.data(), size_t(run.size()));
        end += run.size();
        return true;
    }
    bool appendUnit(char16_t unit)
    {
        if (unit > 0xff)
            return false;
        *end++ = char(unit);
        return true;
    }
    QByteArray &finish()
    {
        out.truncate(end - out.constData());
        return out;
    }
    QByteArray out;
    char *end;
};

int digitValue(char c, int base)
{
    int v = -1;
    if (c >= '0' && c <= '9')
        v = c - '0';
    else if (c >= 'a' && c <= 'f')
        v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        v = c - 'A' + 10;
    return v < base ? v : -1;
}

// The character a C escape "\<e>" stands for; 0 when `e` makes none.
char escapedCharacter(char e)
{
    switch (e) {
    case 'a':
        return '\a';
    case 'b':
        return '\b';
    case 'f':
        return '\f';
    case 'n':
        return '\n';
    case 'r':
        return '\r';
    case 't':
        return '\t';
    case 'v':
        return '\v';
    case '"':
    case '?':
    case '\'':
    case '\\':
        return e;
    default:
        return 0;
    }
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// QSettings' unescaping of a value (quotes, C escapes, \x and octal escapes),
// in one pass. The few inputs QSettings' own writer never makes and its reader
// treats in ways of its own (a dropped unknown escape, trailing blanks it
// chops) are not guessed at: they come back Unknown.
template <typename Sink> Unescaped unescapeValue(QByteArrayView s, Sink &sink)
{
    const qsizetype n = s.size();
    qsizetype i = 0;
    bool inQuotes = false;
    bool quoted = false;
    bool endsInRawBlank = false;
    const auto skipBlanks = [&] {
        while (i < n && isBlank(s[i]))
            ++i;
    };
    skipBlanks();
    while (i < n) {
        const char c = s[i];
        if (c == '\\') {
            // A backslash that ends the line joins the next one for QSettings.
            if (++i >= n)
                return Unescaped::Malformed;
            const char e = s[i++];
            endsInRawBlank = false;
            if (const char coded = escapedCharacter(e)) {
                sink.appendUnit(char16_t(coded));
                continue;
            }
            const bool hex = e == 'x';
            if (!hex && (e < '0' || e > '7'))
                return Unescaped::Unknown;
            const int base = hex ? 16 : 8;
            int value = hex ? 0 : e - '0';
            int digits = hex ? 0 : 1;
            for (int d; i < n && (d = digitValue(s[i], base)) >= 0; ++i) {
                value = value * base + d;
                if (++digits > 6 || value > 0xffff)
                    return Unescaped::Unknown;
            }
            if (digits == 0 || !sink.appendUnit(char16_t(value)))
                return Unescaped::Unknown;
            continue;
        }
        if (c == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes)
                skipBlanks();
            continue;
        }
        // An unquoted comma makes a list.
        if (c == ',' && !inQuotes)
            return Unescaped::Unknown;
        qsizetype j = i + 1;
        while (j < n && s[j] != '\\' && s[j] != '"' && (s[j] != ',' || inQuotes))
            ++j;
        if (!sink.appendRaw(s.sliced(i, j - i)))
            return Unescaped::Unknown;
        endsInRawBlank = isBlank(s[j - 1]);
        i = j;
    }
    if (inQuotes)
        return Unescaped::Malformed;
    return !quoted && endsInRawBlank ? Unescaped::Unknown : Unescaped::Ok;
}

QVariant streamedVariant(QByteArrayView bytes, QDataStream::Version version)
{
    QByteArray copy = bytes.toByteArray();
    QDataStream stream(&copy, QIODevice::ReadOnly);
    stream.setVersion(version);
    QVariant value;
    stream >> value;
    return value;
}

// The typed forms QSettings writes as "@Name(...)"; QSettings streams
// variants in the Qt 4.0 format and date-times in the 5.6 one.
std::optional<QVariant> typedForm(QByteArrayView bytes)
{
    if (!bytes.endsWith(')'))
        return std::nullopt;
    if (bytes.startsWith("@ByteArray("))
        return QVariant(bytes.sliced(11).chopped(1).toByteArray());
    if (bytes.startsWith("@Variant("))
        return streamedVariant(bytes.sliced(9), QDataStream::Qt_4_0);
    if (bytes.startsWith("@DateTime("))
        return streamedVariant(bytes.sliced(10), QDataStream::Qt_5_6);
    return std::nullopt;
}

// Key names as QSettings escapes them: letters, digits, "_-.", "\" for "/",
// and %XX or %UXXXX for anything else. False on anything else.
bool unescapeKey(QByteArrayView raw, QString &out)
{
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
            c == '_' || c == '-' || c == '.') {
            out += QLatin1Char(c);
        } else if (c == '\\') {
            out += u'/';
        } else if (c == '%') {
            const bool wide = i + 1 < raw.size() && raw[i + 1] == 'U';
            const qsizetype first = i + (wide ? 2 : 1);
            const int digits = wide ? 4 : 2;
            if (first + digits > raw.size())
                return false;
            int value = 0;
            for (int k = 0; k < digits; ++k) {
                const int d = digitValue(raw[first + k], 16);
                if (d < 0)
                    return false;
                value = value * 16 + d;
            }
            out += QChar(char16_t(value));
            i = first + digits - 1;
        } else {
            return false;
        }
    }
    return true;
}

bool isPlainKey(const QString &key)
{
    return !key.isEmpty() && !key.startsWith(u'/') && !key.endsWith(u'/') &&
            !key.contains(QLatin1String("//"));
}

// One value text as it stands after "key=".
Unescaped decodeValue(QByteArrayView text, QVariant &out)
{
    // Byte arrays (a server list of many megabytes among them) go straight
    // to bytes, never through a QString and back.
    qsizetype start = 0;
    while (start < text.size() && isBlank(text[start]))
        ++start;
    if (start < text.size() && text[start] == '"')
        ++start;
    const QByteArrayView head = text.sliced(start);
    if (head.startsWith("@ByteArray(") || head.startsWith("@Variant(") ||
        head.startsWith("@DateTime(")) {
        ByteSink bytes(text.size());
        const Unescaped result = unescapeValue(text, bytes);
        if (result == Unescaped::Ok) {
            if (const auto typed = typedForm(bytes.finish())) {
                out = *typed;
                return Unescaped::Ok;
            }
        }
        if (result == Unescaped::Malformed)
            return result;
    }

    TextSink sink;
    if (const Unescaped result = unescapeValue(text, sink); result != Unescaped::Ok)
        return result;
    const QString &s = sink.out;
    if (!s.startsWith(u'@')) {
        out = s;
        return Unescaped::Ok;
    }
    if (s.startsWith(QLatin1String("@@"))) {
        out = s.sliced(1);
        return Unescaped::Ok;
    }
    if (s.endsWith(u')')) {
        if (s.startsWith(QLatin1String("@String("))) {
            out = s.sliced(8).chopped(1);
            return Unescaped::Ok;
        }
        if (s == QLatin1String("@Invalid()")) {
            out = QVariant();
            return Unescaped::Ok;
        }
        // Byte forms with characters past Latin-1, as QSettings reads them.
        if (const auto typed = typedForm(s.toLatin1())) {
            out = *typed;
            return Unescaped::Ok;
        }
    }
    // Rectangles, sizes, points and whatever else "@" may start.
    return Unescaped::Unknown;
}

// A backslash ending a line joins the next line to it for QSettings.
bool joinsNextLine(QByteArrayView text)
{
    qsizetype backslashes = 0;
    while (backslashes < text.size() && text[text.size() - 1 - backslashes] == '\\')
        ++backslashes;
    return backslashes % 2 == 1;
}

} // namespace

Found SettingsFileSnapshot::parseValue(QByteArrayView text, QVariant &out)
{
    return decodeValue(text, out) == Unescaped::Ok ? Found::Value : Found::Unknown;
}

SettingsFileSnapshot::Stamp SettingsFileSnapshot::stampOf(const QString &path)
{
    Stamp stamp;
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return stamp;
    stamp.exists = true;
    stamp.size = st.st_size;
    stamp.mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    stamp.inode = st.st_ino;
    return stamp;
}

bool SettingsFileSnapshot::isCurrent(const QString &path) const
{
    return m_stamp && *m_stamp == stampOf(path);
}

void SettingsFileSnapshot::reset()
{
    m_loaded = false;
    m_stamp.reset();
    m_values.clear();
    m_unknown.clear();
}

bool SettingsFileSnapshot::load(const QString &path,
                                const std::function<bool(const QString &)> &skip)
{
    reset();
    const Stamp stamp = stampOf(path);
    // Whatever the outcome, the same file is not read again.
    m_stamp = stamp;
    QByteArray data;
    if (stamp.exists) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        data = file.readAll();
        if (stampOf(path) != stamp)
            return false;
    }

    const auto refuse = [this] {
        m_values.clear();
        m_unknown.clear();
        return false;
    };
    QString section;
    qsizetype pos = 0;
    while (pos < data.size()) {
        qsizetype end = data.indexOf('\n', pos);
        if (end < 0)
            end = data.size();
        QByteArrayView line(data.constData() + pos, end - pos);
        pos = end + 1;
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        // QSettings ends a line at a lone carriage return too.
        if (line.contains('\r'))
            return refuse();
        if (line.front() == '[') {
            if (!line.endsWith(']'))
                return refuse();
            const QByteArrayView name = line.sliced(1, line.size() - 2);
            section.clear();
            if (name.compare("general", Qt::CaseInsensitive) == 0)
                continue;
            // QSettings' name for a real group called "General".
            if (name.compare("%general", Qt::CaseInsensitive) == 0)
                section = QString::fromLatin1(name.sliced(1));
            else if (!unescapeKey(name, section))
                return refuse();
            section += u'/';
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (equals <= 0)
            return refuse();
        QString key = section;
        if (!unescapeKey(line.first(equals), key) || !isPlainKey(key))
            return refuse();
        const QByteArrayView text = line.sliced(equals + 1);
        // A value the caller holds already is not decoded again; QSettings
        // answers for it should the caller ever ask.
        if (skip && skip(key)) {
            if (joinsNextLine(text))
                return refuse();
            m_values.remove(key);
            m_unknown.insert(key);
            continue;
        }
        QVariant value;
        switch (decodeValue(text, value)) {
        case Unescaped::Ok:
            m_values.insert(key, value);
            m_unknown.remove(key);
            break;
        case Unescaped::Unknown:
            m_values.remove(key);
            m_unknown.insert(key);
            break;
        case Unescaped::Malformed:
            return refuse();
        }
    }
    m_loaded = true;
    return true;
}

Found SettingsFileSnapshot::find(const QString &key, QVariant &out) const
{
    if (!m_loaded || m_unknown.contains(key))
        return Found::Unknown;
    const auto it = m_values.constFind(key);
    if (it == m_values.constEnd())
        return Found::Absent;
    out = it.value();
    return Found::Value;
}

void SettingsFileSnapshot::take(const QString &key)
{
    m_values.remove(key);
    m_unknown.insert(key);
}

void SettingsFileSnapshot::remove(const QString &key)
{
    const QString below = key + u'/';
    const auto gone = [&](const QString &k) { return k == key || k.startsWith(below); };
    m_values.removeIf([&](const auto &it) { return gone(it.key()); });
    m_unknown.removeIf(gone);
}

void SettingsFileSnapshot::clear()
{
    m_values.clear();
    m_unknown.clear();
}
