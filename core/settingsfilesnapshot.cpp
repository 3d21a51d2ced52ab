#include "core/settingsfilesnapshot.h"

#include <QDataStream>
#include <QFile>
#include <QStringDecoder>

#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

#include <sys/stat.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

using Found = SettingsFileSnapshot::Found;

// How far the value reader got: a value, a value of a form left to QSettings
// (a list, text that is not UTF-8), or a line QSettings might read as more
// than one line, which makes the whole file one to leave to QSettings, or a
// typed value QSettings wrote whole and that is no longer so (cut before its
// end, or bytes that no longer stream).
enum class Unescaped { Ok, Unknown, Malformed, Damaged };

// The character a C escape "\<e>" stands for; 0 when `e` makes none.
constexpr char escapedCharacter(char e)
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

// The same for every byte, looked up while copying a run of bytes.
struct EscapeTable
{
    char of[256] = {};
    constexpr EscapeTable()
    {
        for (int e = 0; e < 256; ++e)
            of[e] = escapedCharacter(char(e));
    }
};
constexpr EscapeTable simpleEscapes;

// The value as text, the raw runs decoded as UTF-8 as QSettings does.
struct TextSink
{
    QString out;
    // The items before `out` when the value is a list.
    QStringList items;
    bool isList = false;
    bool endItem()
    {
        items.append(std::exchange(out, QString()));
        isList = true;
        return true;
    }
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
    qsizetype copyRun(QByteArrayView s, qsizetype i, bool inQuotes, bool &ok)
    {
        qsizetype j = i;
        while (j < s.size() && s[j] != '\\' && s[j] != '"' && (s[j] != ',' || inQuotes))
            ++j;
        if (j > i)
            ok = appendRaw(s.sliced(i, j - i));
        return j;
    }
};

// The value as bytes, for the forms QSettings writes byte by byte (byte
// arrays and streamed variants: every byte above 0x7e escaped). Anything
// else goes to the text reader.
struct ByteSink
{
    // Unescaping never lengthens a value: the whole output fits in the
    // input's length, written through a pointer, with room for one block
    // written past the end (runs are copied a block at a time).
    explicit ByteSink(qsizetype capacity)
        : out(capacity + copyBlock, Qt::Uninitialized), end(out.data())
    {
    }
    bool appendUnit(char16_t unit)
    {
        if (unit > 0xff)
            return false;
        *end++ = char(unit);
        return true;
    }
    // Copies the raw bytes from `i`, and the escapes that stand for one
    // character, up to the next byte that needs care (another escape, a
    // quote, a comma outside quotes) and returns its index. A byte past 0x7f
    // ends the run with `ok` false: it is not a byte form QSettings writes.
    qsizetype copyRun(QByteArrayView s, qsizetype i, bool inQuotes, bool &ok)
    {
        const char *src = s.data();
        const qsizetype n = s.size();
        // Kept in a register: the loop runs once per escape.
        char *out = end;
        for (;;) {
            i = copyPlain(src, i, n, inQuotes, out);
            if (i < n && static_cast<unsigned char>(src[i]) >= 0x80) {
                ok = false;
                break;
            }
            // "\n", "\"" and their kind, the bulk of the escapes in a list.
            if (i + 1 < n && src[i] == '\\') {
                if (const char coded = simpleEscapes.of[static_cast<unsigned char>(src[i + 1])]) {
                    *out++ = coded;
                    i += 2;
                    continue;
                }
            }
            break;
        }
        end = out;
        return i;
    }
    // The plain bytes from `i` on, a block at a time where the text allows.
    static qsizetype copyPlain(const char *src, qsizetype i, qsizetype n, bool inQuotes, char *&end)
    {
#if defined(__SSE2__)
        const __m128i backslash = _mm_set1_epi8('\\');
        const __m128i quote = _mm_set1_epi8('"');
        const __m128i comma = _mm_set1_epi8(inQuotes ? '\\' : ',');
        while (i + copyBlock <= n) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(src + i));
            const __m128i hit = _mm_or_si128(
                    _mm_or_si128(_mm_cmpeq_epi8(v, backslash), _mm_cmpeq_epi8(v, quote)),
                    _mm_cmpeq_epi8(v, comma));
            const unsigned bits = unsigned(_mm_movemask_epi8(hit) | _mm_movemask_epi8(v));
            _mm_storeu_si128(reinterpret_cast<__m128i *>(end), v);
            if (bits != 0) {
                const int k = std::countr_zero(bits);
                end += k;
                return i + k;
            }
            end += copyBlock;
            i += copyBlock;
        }
#endif
        for (; i < n; ++i) {
            const char c = src[i];
            if (c == '\\' || c == '"' || (c == ',' && !inQuotes) ||
                static_cast<unsigned char>(c) >= 0x80)
                break;
            *end++ = c;
        }
        return i;
    }
    QByteArray &finish()
    {
        out.truncate(end - out.constData());
        // Escapes made the text longer than the bytes: give the rest back.
        if (out.capacity() - out.size() > 4096)
            out.squeeze();
        return out;
    }
    // A list is never a byte form.
    static bool endItem()
    {
        return false;
    }
    static constexpr qsizetype copyBlock = 16;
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

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// QSettings' unescaping of a value (quotes, C escapes, \x and octal escapes),
// in one pass, from `from` on (0: the whole text; further on, the caller has
// read the plain characters before it, a quote among them when `inQuotes`).
// The few inputs QSettings' own writer never makes and its reader treats in
// ways of its own (a dropped unknown escape, trailing blanks it chops) are
// not guessed at: they come back Unknown.
template <typename Sink>
Unescaped unescapeValue(QByteArrayView s, Sink &sink, qsizetype from = 0, bool inQuotes = false)
{
    const qsizetype n = s.size();
    qsizetype i = from;
    bool quoted = inQuotes;
    bool endsInRawBlank = false;
    const auto skipBlanks = [&] {
        while (i < n && isBlank(s[i]))
            ++i;
    };
    if (from == 0)
        skipBlanks();
    while (i < n) {
        bool ok = true;
        const qsizetype j = sink.copyRun(s, i, inQuotes, ok);
        if (!ok)
            return Unescaped::Unknown;
        if (j > i) {
            endsInRawBlank = isBlank(s[j - 1]);
            i = j;
            if (i >= n)
                break;
        }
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
        // An unquoted comma ends an item of a list. QSettings chops the
        // blanks before it, which its own writer never leaves there.
        if ((!quoted && endsInRawBlank) || !sink.endItem())
            return Unescaped::Unknown;
        ++i;
        quoted = false;
        endsInRawBlank = false;
        skipBlanks();
    }
    if (inQuotes)
        return Unescaped::Malformed;
    return !quoted && endsInRawBlank ? Unescaped::Unknown : Unescaped::Ok;
}

// None when the bytes are not one whole streamed value: QSettings streams
// exactly one, so a stream that fails or leaves bytes over is damage.
std::optional<QVariant> streamedVariant(QByteArrayView bytes, QDataStream::Version version)
{
    // Read in place: a list of many sites is not copied first.
    const QByteArray view = QByteArray::fromRawData(bytes.data(), bytes.size());
    QDataStream stream(view);
    stream.setVersion(version);
    QVariant value;
    stream >> value;
    if (stream.status() != QDataStream::Ok || !stream.atEnd())
        return std::nullopt;
    return value;
}

// The typed forms QSettings writes whole: a value that starts as one and does
// not end as one was cut or overwritten.
bool startsTypedForm(QStringView s)
{
    return s.startsWith(QLatin1String("@ByteArray(")) || s.startsWith(QLatin1String("@Variant(")) ||
            s.startsWith(QLatin1String("@DateTime("));
}

// The typed forms QSettings writes as "@Name(...)"; QSettings streams
// variants in the Qt 4.0 format and date-times in the 5.6 one. Damaged when
// the streamed bytes are not one whole value; Unknown for no typed form.
Unescaped typedForm(QByteArrayView bytes, QVariant &out)
{
    if (!bytes.endsWith(')'))
        return Unescaped::Unknown;
    std::optional<QVariant> value;
    if (bytes.startsWith("@ByteArray("))
        value = QVariant(bytes.sliced(11).chopped(1).toByteArray());
    else if (bytes.startsWith("@Variant("))
        value = streamedVariant(bytes.sliced(9), QDataStream::Qt_4_0);
    else if (bytes.startsWith("@DateTime("))
        value = streamedVariant(bytes.sliced(10), QDataStream::Qt_5_6);
    else
        return Unescaped::Unknown;
    if (!value)
        return Unescaped::Damaged;
    out = std::move(*value);
    return Unescaped::Ok;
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

// The forms QSettings writes byte by byte, and how it streams each.
struct ByteForm
{
    const char *prefix;
    std::optional<QDataStream::Version> streamed;
};
constexpr ByteForm byteForms[] = { { "@ByteArray(", std::nullopt },
                                   { "@Variant(", QDataStream::Qt_4_0 },
                                   { "@DateTime(", QDataStream::Qt_5_6 } };

// One value text as it stands after "key=".
Unescaped decodeValue(QByteArrayView text, QVariant &out)
{
    // Byte arrays (a server list of many megabytes among them) go straight
    // to bytes, never through a QString and back. The form's name is plain
    // text, so the bytes start after it: nothing is moved or copied after.
    qsizetype start = 0;
    while (start < text.size() && isBlank(text[start]))
        ++start;
    const bool quoted = start < text.size() && text[start] == '"';
    if (quoted)
        ++start;
    const QByteArrayView head = text.sliced(start);
    for (const ByteForm &form : byteForms) {
        const QByteArrayView prefix(form.prefix);
        if (!head.startsWith(prefix))
            continue;
        const qsizetype from = start + prefix.size();
        ByteSink bytes(text.size() - from);
        const Unescaped result = unescapeValue(text, bytes, from, quoted);
        if (result == Unescaped::Malformed)
            return result;
        if (result == Unescaped::Ok) {
            QByteArray &payload = bytes.finish();
            if (payload.endsWith(')')) {
                payload.chop(1);
                if (!form.streamed) {
                    out = QVariant(std::move(payload));
                    return Unescaped::Ok;
                }
                std::optional<QVariant> value = streamedVariant(payload, *form.streamed);
                if (!value)
                    return Unescaped::Damaged;
                out = std::move(*value);
                return Unescaped::Ok;
            }
        }
        break;
    }

    TextSink sink;
    // Never longer in characters than in bytes: one allocation.
    sink.out.reserve(text.size());
    if (const Unescaped result = unescapeValue(text, sink); result != Unescaped::Ok)
        return result;
    if (sink.isList) {
        QStringList list = std::move(sink.items);
        list.append(sink.out);
        for (QString &item : list) {
            // "@@" stands for "@"; any other "@" makes a list of typed values.
            if (item.startsWith(u'@')) {
                if (!item.startsWith(QLatin1String("@@")))
                    return Unescaped::Unknown;
                item.remove(0, 1);
            }
        }
        out = list;
        return Unescaped::Ok;
    }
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
        if (const Unescaped typed = typedForm(s.toLatin1(), out); typed != Unescaped::Unknown)
            return typed;
    }
    // What is left of it, for a reader that salvages what it can.
    if (startsTypedForm(s)) {
        out = s;
        return Unescaped::Damaged;
    }
    // Rectangles, sizes, points and whatever else "@" may start.
    return Unescaped::Unknown;
}

// The length of the UTF-8 sequence that starts at `p` (as Qt's decoder
// judges it: no overlong forms, surrogates or code points past U+10FFFF);
// -1 when it is not one. Reads at most three bytes past `p`.
qsizetype utf8SequenceLength(const char *data, qsizetype p, qsizetype n)
{
    const auto at = [&](qsizetype k) { return static_cast<unsigned char>(data[k]); };
    const unsigned char lead = at(p);
    int more = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xbf;
    if (lead >= 0xc2 && lead <= 0xdf) {
        more = 1;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        more = 2;
        if (lead == 0xe0)
            low = 0xa0;
        else if (lead == 0xed)
            high = 0x9f;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        more = 3;
        if (lead == 0xf0)
            low = 0x90;
        else if (lead == 0xf4)
            high = 0x8f;
    } else {
        return -1;
    }
    if (p + more >= n)
        return -1;
    for (int k = 1; k <= more; ++k) {
        const unsigned char c = at(p + k);
        if (c < (k == 1 ? low : 0x80) || c > (k == 1 ? high : 0xbf))
            return -1;
    }
    return more + 1;
}

// The bytes of the 64 at `p` that the line pass must look at, by kind.
struct Block
{
    std::uint64_t backslash = 0;
    // Quotes and semicolons: what QSettings' reader acts on unless escaped.
    std::uint64_t quoteOrSemicolon = 0;
    // Control characters (line ends and NULs among them) and bytes past
    // 0x7f: rare, and each looked at.
    std::uint64_t rare = 0;
};

Block blockAt(const char *p)
{
    Block b;
#if defined(__SSE2__)
    const __m128i backslash = _mm_set1_epi8('\\');
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i semicolon = _mm_set1_epi8(';');
    // Signed: bytes past 0x7f compare below too.
    const __m128i belowCarriageReturn = _mm_set1_epi8('\r' + 1);
    for (int part = 0; part < 4; ++part) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 16 * part));
        const auto bits = [part](__m128i hit) {
            return std::uint64_t(unsigned(_mm_movemask_epi8(hit))) << (16 * part);
        };
        b.backslash |= bits(_mm_cmpeq_epi8(v, backslash));
        b.quoteOrSemicolon |=
                bits(_mm_or_si128(_mm_cmpeq_epi8(v, quote), _mm_cmpeq_epi8(v, semicolon)));
        b.rare |= bits(_mm_cmplt_epi8(v, belowCarriageReturn));
    }
#else
    for (int k = 0; k < 64; ++k) {
        const unsigned char c = static_cast<unsigned char>(p[k]);
        const std::uint64_t bit = std::uint64_t(1) << k;
        if (c == '\\')
            b.backslash |= bit;
        else if (c == '"' || c == ';')
            b.quoteOrSemicolon |= bit;
        else if (c <= '\r' || c >= 0x80)
            b.rare |= bit;
    }
#endif
    return b;
}

// The bytes a backslash escapes (QSettings' reader takes the byte after
// every backslash as it is). `carry` says the block's first byte is escaped
// by the last backslash of the block before, and comes back saying the same
// of the next block.
std::uint64_t escapedBytes(std::uint64_t backslash, std::uint64_t &carry)
{
    std::uint64_t escaped = carry;
    std::uint64_t escaping = backslash & ~carry;
    carry = 0;
    while (escaping != 0) {
        const int k = std::countr_zero(escaping);
        if (k == 63) {
            carry = 1;
            break;
        }
        escaped |= std::uint64_t(1) << (k + 1);
        // The escaped byte, a backslash or not, starts nothing.
        escaping &= ~(std::uint64_t(3) << k);
    }
    return escaped;
}

} // namespace

namespace {

Found foundOf(Unescaped result)
{
    switch (result) {
    case Unescaped::Ok:
        return Found::Value;
    case Unescaped::Damaged:
        return Found::Damaged;
    default:
        return Found::Unknown;
    }
}

} // namespace

Found SettingsFileSnapshot::parseValue(QByteArrayView text, QVariant &out)
{
    return foundOf(decodeValue(text, out));
}

bool SettingsFileSnapshot::holdsUnwrittenLine(QByteArrayView bytes)
{
    return closeUnwrittenLines(bytes, nullptr);
}

bool SettingsFileSnapshot::closeUnwrittenLines(QByteArrayView bytes, QByteArray *closed)
{
    bool found = false;
    if (closed) {
        closed->clear();
        closed->reserve(bytes.size() + 64);
    }
    qsizetype start = 0;
    if (bytes.startsWith("\xef\xbb\xbf"))
        start = 3; // a byte order mark an editor may add
    if (closed)
        closed->append(bytes.first(start));
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        // Every line QSettings writes ends with a line end, the last one too.
        if (end < 0) {
            found = true;
            end = bytes.size();
        }
        QByteArrayView line = bytes.sliced(start, end - start);
        start = end + 1;
        if (line.endsWith('\r'))
            line.chop(1);
        const QByteArrayView trimmed = line.trimmed();
        const auto keep = [&](QByteArrayView text, QByteArrayView close = {}) {
            if (!closed)
                return;
            closed->append(text);
            closed->append(close);
            closed->append('\n');
        };
        if (trimmed.isEmpty() || trimmed.front() == ';' || trimmed.front() == '#') {
            keep(line);
            continue;
        }
        if (trimmed.front() == '[') {
            if (trimmed.endsWith(']')) {
                keep(line);
            } else {
                found = true;
                keep(trimmed, "]");
            }
            continue;
        }
        const qsizetype equals = trimmed.indexOf('=');
        if (equals <= 0) {
            found = true; // no key to read it under: left out
            continue;
        }
        // QSettings reads a quote left open, or a backslash at the line's
        // end, on into the next line: the lines after it are read as part
        // of this value. Closed here, each line reads as itself.
        bool inQuotes = false;
        bool danglingEscape = false;
        for (qsizetype i = equals + 1; i < trimmed.size(); ++i) {
            const char c = trimmed[i];
            if (c == '\\') {
                if (++i >= trimmed.size())
                    danglingEscape = true;
            } else if (c == '"') {
                inQuotes = !inQuotes;
            } else if (c == ';' && !inQuotes) {
                break; // a comment to the line's end
            }
        }
        if (danglingEscape) {
            found = true;
            keep(trimmed.chopped(1), inQuotes ? "\"" : "");
        } else if (inQuotes) {
            found = true;
            keep(trimmed, "\"");
        } else {
            keep(line);
        }
    }
    return found;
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

void SettingsFileSnapshot::adoptOwnWrite(const QString &path)
{
    if (m_loaded && m_stamp)
        m_stamp = stampOf(path);
}

void SettingsFileSnapshot::reset()
{
    m_ahead.clear();
    m_loaded = false;
    m_haveBytes = false;
    m_nonText.reset();
    m_stamp.reset();
    m_data = QByteArray();
    m_handedOver = 0;
    m_values.clear();
    m_unknown.clear();
}

std::optional<QByteArray> SettingsFileSnapshot::bytesRead() const
{
    if (!m_haveBytes)
        return std::nullopt;
    return m_data;
}

// The line pass: one pass over the bytes, 64 at a time, stopping only where
// QSettings' reader would do something (an escape, a quote, a line end, a
// semicolon) or where the text may not be UTF-8. Lines are split as QSettings
// splits them; any line it might read otherwise (one it joins with the next,
// a comment, a lone carriage return) makes the whole file one to leave to it.
// It is fed while the file is read, so each piece is looked at while it is
// still in the processor's cache.
class SettingsFileSnapshot::LinePass
{
public:
    LinePass(SettingsFileSnapshot &snapshot, const std::function<bool(const QString &)> &skip)
        : m_snapshot(snapshot), m_skip(skip)
    {
    }

    // Looks at the blocks of `data` that the first `available` bytes hold
    // whole, with room to look a few bytes ahead; at the end, at the rest.
    bool feed(const char *data, qsizetype available, bool atEnd)
    {
        constexpr qsizetype lookAhead = 4;
        while (m_base < available && (atEnd || m_base + 64 + lookAhead <= available)) {
            if (!block(data, m_base, available))
                return false;
            m_base += 64;
        }
        if (!atEnd)
            return true;
        return !m_inQuotes && (m_lineStart >= available || endLine(data, available));
    }
    bool nonText() const { return m_nonText; }

private:
    bool block(const char *data, qsizetype base, qsizetype n)
    {
        Block bits;
        if (n - base >= 64) {
            bits = blockAt(data + base);
        } else {
            // Blanks after the end: nothing the pass looks at.
            char tail[64];
            std::memset(tail, ' ', sizeof tail);
            std::memcpy(tail, data + base, size_t(n - base));
            bits = blockAt(tail);
        }
        const std::uint64_t escaped =
                bits.backslash == 0 && m_carry == 0 ? 0 : escapedBytes(bits.backslash, m_carry);
        std::uint64_t events = (bits.quoteOrSemicolon & ~escaped) | bits.rare;
        for (; events != 0; events &= events - 1) {
            const int bit = std::countr_zero(events);
            const qsizetype p = base + bit;
            const char c = data[p];
            if (static_cast<unsigned char>(c) >= 0x80) {
                if (p >= m_textUntil && !m_nonText) {
                    const qsizetype length = utf8SequenceLength(data, p, n);
                    if (length < 0)
                        m_nonText = true;
                    else
                        m_textUntil = p + length;
                }
                continue;
            }
            if (c == '\0') {
                m_nonText = true;
                continue;
            }
            if ((escaped >> bit) & 1) {
                // A backslash before a line end joins two lines for QSettings.
                if (c == '\n' || c == '\r')
                    return false;
                continue;
            }
            switch (c) {
            case '"':
                m_inQuotes = !m_inQuotes;
                break;
            case '\n':
                // Within quotes QSettings reads on into the next line.
                if (m_inQuotes || !endLine(data, p))
                    return false;
                m_lineStart = p + 1;
                break;
            case '\r':
                // QSettings ends a line at a lone carriage return too.
                if (m_inQuotes || (p + 1 < n && data[p + 1] != '\n'))
                    return false;
                break;
            case ';':
                // A comment, or the end of the line for QSettings.
                if (!m_inQuotes)
                    return false;
                break;
            default:
                break;
            }
        }
        // A backslash that ends the file escapes nothing QSettings can read.
        if (const qsizetype left = n - base; left <= 64) {
            if (left < 64 ? ((escaped >> left) & 1) != 0 : m_carry != 0)
                return false;
        }
        return true;
    }

    bool endLine(const char *data, qsizetype end)
    {
        QByteArrayView line(data + m_lineStart, end - m_lineStart);
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            return true;
        if (line.front() == '[') {
            if (!line.endsWith(']'))
                return false;
            const QByteArrayView name = line.sliced(1, line.size() - 2);
            m_section.clear();
            if (name.compare("general", Qt::CaseInsensitive) == 0)
                return true;
            // QSettings' name for a real group called "General".
            if (name.compare("%general", Qt::CaseInsensitive) == 0)
                m_section = QString::fromLatin1(name.sliced(1));
            else if (!unescapeKey(name, m_section))
                return false;
            m_section += u'/';
            return true;
        }
        const qsizetype equals = line.indexOf('=');
        if (equals <= 0)
            return false;
        QString key = m_section;
        if (!unescapeKey(line.first(equals), key) || !isPlainKey(key))
            return false;
        // A value the caller holds already is left to QSettings should the
        // caller ever ask.
        if (m_skip && m_skip(key)) {
            m_snapshot.m_values.remove(key);
            m_snapshot.m_unknown.insert(key);
            return true;
        }
        m_snapshot.m_values.insert(key, Span{ m_lineStart + equals + 1, line.size() - equals - 1 });
        m_snapshot.m_unknown.remove(key);
        return true;
    }

    SettingsFileSnapshot &m_snapshot;
    const std::function<bool(const QString &)> &m_skip;
    QString m_section;
    // The next block to look at.
    qsizetype m_base = 0;
    qsizetype m_lineStart = 0;
    bool m_inQuotes = false;
    // The next block's first byte is escaped.
    std::uint64_t m_carry = 0;
    // The bytes before it are known to be UTF-8.
    qsizetype m_textUntil = 0;
    bool m_nonText = false;
};

bool SettingsFileSnapshot::load(const QString &path,
                                const std::function<bool(const QString &)> &skip)
{
    reset();
    const Stamp stamp = stampOf(path);
    // Whatever the outcome, the same file is not read again.
    m_stamp = stamp;
    LinePass pass(*this, skip);
    bool known = true;
    if (stamp.exists) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            return false;
        // Read a piece at a time, each looked at as soon as it is in.
        constexpr qsizetype piece = 256 * 1024;
        m_data.resize(stamp.size);
        qsizetype got = 0;
        while (got < m_data.size()) {
            const qint64 read = file.read(m_data.data() + got, qMin(piece, m_data.size() - got));
            if (read <= 0)
                break;
            got += read;
            known = known && pass.feed(m_data.constData(), got, false);
        }
        m_data.truncate(got);
        // A file that grew meanwhile is read whole all the same (and judged
        // by its stamp below).
        if (got == stamp.size)
            m_data += file.readAll();
        m_haveBytes = true;
        if (stampOf(path) != stamp) {
            m_values.clear();
            m_unknown.clear();
            return false;
        }
    }
    if (!known || !pass.feed(m_data.constData(), m_data.size(), true)) {
        m_values.clear();
        m_unknown.clear();
        return false;
    }
    m_nonText = pass.nonText();
    m_loaded = true;
    return true;
}

void SettingsFileSnapshot::decodeAhead(qsizetype size)
{
    for (auto it = m_values.constBegin(); it != m_values.constEnd(); ++it) {
        if (it->size < size || m_ahead.contains(it.key()))
            continue;
        // The thread holds its own reference to the bytes: a compaction or a
        // new load meanwhile replaces the snapshot's, never frees these.
        m_ahead.insert(it.key(), std::async(std::launch::async, [data = m_data, span = *it] {
                                     Decoded decoded;
                                     const QByteArrayView text(data.constData() + span.offset,
                                                               span.size);
                                     decoded.found = foundOf(decodeValue(text, decoded.value));
                                     return decoded;
                                 }).share());
    }
}

void SettingsFileSnapshot::dropAhead(const std::function<bool(const QString &)> &gone)
{
    // The last reference to a decode started by std::async waits for it.
    m_ahead.removeIf([&](const auto &it) { return gone(it.key()); });
}

Found SettingsFileSnapshot::find(const QString &key, QVariant &out) const
{
    if (!m_loaded || m_unknown.contains(key))
        return Found::Unknown;
    if (const auto ahead = m_ahead.find(key); ahead != m_ahead.end()) {
        const Decoded decoded = ahead->get();
        m_ahead.erase(ahead);
        if (decoded.found == Found::Value || decoded.found == Found::Damaged)
            out = decoded.value;
        return decoded.found;
    }
    const auto it = m_values.constFind(key);
    if (it == m_values.constEnd())
        return Found::Absent;
    const QByteArrayView text(m_data.constData() + it->offset, it->size);
    return foundOf(decodeValue(text, out));
}

QStringList SettingsFileSnapshot::damagedKeys() const
{
    QStringList damaged;
    if (!m_loaded)
        return damaged;
    for (auto it = m_values.constBegin(); it != m_values.constEnd(); ++it) {
        if (m_ahead.contains(it.key()))
            continue;
        QVariant unused;
        const QByteArrayView text(m_data.constData() + it->offset, it->size);
        if (decodeValue(text, unused) == Unescaped::Damaged)
            damaged.append(it.key());
    }
    return damaged;
}

void SettingsFileSnapshot::take(const QString &key)
{
    dropAhead([&](const QString &k) { return k == key; });
    const auto it = m_values.find(key);
    if (it != m_values.end()) {
        m_handedOver += it->size;
        m_values.erase(it);
    }
    m_unknown.insert(key);
    if (m_handedOver > m_data.size() / 2)
        compact();
}

void SettingsFileSnapshot::compact()
{
    qsizetype kept = 0;
    for (const Span &span : std::as_const(m_values))
        kept += span.size;
    QByteArray data;
    data.reserve(kept);
    for (Span &span : m_values) {
        const qsizetype at = data.size();
        data.append(m_data.constData() + span.offset, span.size);
        span.offset = at;
    }
    m_data = data;
    m_haveBytes = false;
    m_handedOver = 0;
}

void SettingsFileSnapshot::remove(const QString &key)
{
    const QString below = key + u'/';
    const auto gone = [&](const QString &k) { return k == key || k.startsWith(below); };
    dropAhead(gone);
    m_values.removeIf([&](const auto &it) {
        if (!gone(it.key()))
            return false;
        m_handedOver += it.value().size;
        return true;
    });
    m_unknown.removeIf(gone);
    if (m_handedOver > m_data.size() / 2)
        compact();
}

void SettingsFileSnapshot::clear()
{
    m_ahead.clear();
    m_values.clear();
    m_unknown.clear();
    m_data = QByteArray();
    m_haveBytes = false;
    m_handedOver = 0;
}
