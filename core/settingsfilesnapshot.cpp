#include "core/settingsfilesnapshot.h"

#include <QDataStream>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringDecoder>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <type_traits>
#include <utility>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

using Found = SettingsFileSnapshot::Found;

// A value read whole, or one QSettings' writer never makes.
enum class Unescaped { Ok, Damaged };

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
// The inputs QSettings' own writer never makes (an unknown escape, blanks it
// would have quoted, a quote left open) are not guessed at: they are damage.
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
            return Unescaped::Damaged;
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
                return Unescaped::Damaged;
            const char e = s[i++];
            endsInRawBlank = false;
            if (const char coded = escapedCharacter(e)) {
                sink.appendUnit(char16_t(coded));
                continue;
            }
            const bool hex = e == 'x';
            if (!hex && (e < '0' || e > '7'))
                return Unescaped::Damaged;
            const int base = hex ? 16 : 8;
            int value = hex ? 0 : e - '0';
            int digits = hex ? 0 : 1;
            for (int d; i < n && (d = digitValue(s[i], base)) >= 0; ++i) {
                value = value * base + d;
                if (++digits > 6 || value > 0xffff)
                    return Unescaped::Damaged;
            }
            if (digits == 0 || !sink.appendUnit(char16_t(value)))
                return Unescaped::Damaged;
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
            return Unescaped::Damaged;
        ++i;
        quoted = false;
        endsInRawBlank = false;
        skipBlanks();
    }
    if (inQuotes)
        return Unescaped::Damaged;
    return !quoted && endsInRawBlank ? Unescaped::Damaged : Unescaped::Ok;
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

// "@Rect(x y w h)", "@Size(w h)", "@Point(x y)" as QSettings writes them.
std::optional<QVariant> geometryForm(const QString &text)
{
    const auto numbers = [&](QLatin1StringView prefix, int count) -> std::optional<QList<int>> {
        if (!text.startsWith(prefix) || !text.endsWith(u')'))
            return std::nullopt;
        const QStringList parts = text.sliced(prefix.size()).chopped(1).split(u' ');
        if (parts.size() != count)
            return std::nullopt;
        QList<int> values;
        for (const QString &part : parts) {
            bool ok = false;
            values.append(part.toInt(&ok));
            if (!ok)
                return std::nullopt;
        }
        return values;
    };
    if (const auto v = numbers(QLatin1StringView("@Rect("), 4))
        return QVariant(QRect(v->at(0), v->at(1), v->at(2), v->at(3)));
    if (const auto v = numbers(QLatin1StringView("@Size("), 2))
        return QVariant(QSize(v->at(0), v->at(1)));
    if (const auto v = numbers(QLatin1StringView("@Point("), 2))
        return QVariant(QPoint(v->at(0), v->at(1)));
    return std::nullopt;
}

// An item of a list as QSettings writes it: text ("@@" for a leading "@"),
// or a typed form whole. None for anything else.
std::optional<QVariant> listItem(const QString &item)
{
    if (!item.startsWith(u'@'))
        return QVariant(item);
    if (item.startsWith(QLatin1String("@@")))
        return QVariant(item.sliced(1));
    if (item == QLatin1String("@Invalid()"))
        return QVariant();
    if (!item.endsWith(u')'))
        return std::nullopt;
    if (item.startsWith(QLatin1String("@String(")))
        return QVariant(item.sliced(8).chopped(1));
    if (std::optional<QVariant> geometry = geometryForm(item))
        return geometry;
    for (const ByteForm &form : byteForms) {
        const QLatin1StringView prefix(form.prefix);
        if (!item.startsWith(prefix))
            continue;
        const QStringView payload = QStringView(item).sliced(prefix.size()).chopped(1);
        if (std::any_of(payload.cbegin(), payload.cend(),
                        [](QChar c) { return c.unicode() > 0xff; }))
            return std::nullopt;
        const QByteArray bytes = payload.toLatin1();
        if (!form.streamed)
            return QVariant(bytes);
        return streamedVariant(bytes, *form.streamed);
    }
    return std::nullopt;
}

// One value text as it stands after "key=": Ok, or Damaged for anything
// QSettings' writer never makes (an unknown escape, a quote left open, blanks
// it would have quoted, a typed form that does not read to its end).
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
        // Not one byte form to its end: a list (of maps, say), or damage,
        // which the text reader below tells apart.
        if (unescapeValue(text, bytes, from, quoted) != Unescaped::Ok)
            break;
        QByteArray &payload = bytes.finish();
        if (!payload.endsWith(')'))
            break;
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

    TextSink sink;
    // Never longer in characters than in bytes: one allocation.
    sink.out.reserve(text.size());
    if (unescapeValue(text, sink) != Unescaped::Ok)
        return Unescaped::Damaged;
    if (sink.isList) {
        QStringList list = std::move(sink.items);
        list.append(sink.out);
        // A list with an item of a typed form is a list of values (a list
        // restored from a backup is one of maps); else of texts.
        const bool typed = std::any_of(list.cbegin(), list.cend(), [](const QString &item) {
            return item.startsWith(u'@') && !item.startsWith(QLatin1String("@@"));
        });
        if (!typed) {
            for (QString &item : list) {
                if (item.startsWith(u'@'))
                    item.remove(0, 1); // "@@" stands for "@"
            }
            out = list;
            return Unescaped::Ok;
        }
        QVariantList values;
        values.reserve(list.size());
        for (const QString &item : std::as_const(list)) {
            std::optional<QVariant> value = listItem(item);
            if (!value)
                return Unescaped::Damaged;
            values.append(std::move(*value));
        }
        out = values;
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
    if (s.startsWith(QLatin1String("@String(")) && s.endsWith(u')')) {
        out = s.sliced(8).chopped(1);
        return Unescaped::Ok;
    }
    if (s == QLatin1String("@Invalid()")) {
        out = QVariant();
        return Unescaped::Ok;
    }
    if (std::optional<QVariant> geometry = geometryForm(s)) {
        out = std::move(*geometry);
        return Unescaped::Ok;
    }
    // Any other "@" form: QSettings writes none.
    return Unescaped::Damaged;
}

// What can be read of a damaged value's text, for a reader that salvages:
// quotes dropped, known escapes decoded, anything else taken as it stands.
QString salvagedText(QByteArrayView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"')
            continue;
        if (c != '\\' || i + 1 >= text.size()) {
            bytes.append(c);
            continue;
        }
        const char e = text[++i];
        if (const char coded = escapedCharacter(e)) {
            bytes.append(coded);
        } else if (e == 'x' || (e >= '0' && e <= '7')) {
            const int base = e == 'x' ? 16 : 8;
            int value = e == 'x' ? 0 : e - '0';
            for (int d; i + 1 < text.size() && (d = digitValue(text[i + 1], base)) >= 0 &&
                 value * base + d <= 0xff;
                 ++i)
                value = value * base + d;
            bytes.append(char(value));
        } else {
            bytes.append(e);
        }
    }
    return QString::fromUtf8(bytes);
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

// The decoded value of a value text, or what can be read of a damaged one.
Found findValue(QByteArrayView text, QVariant &out)
{
    if (decodeValue(text, out) == Unescaped::Ok)
        return Found::Value;
    out = salvagedText(text);
    return Found::Damaged;
}

// --- Writing, in the forms QSettings writes and the reader above reads ---

constexpr char lowerHex[] = "0123456789abcdef";
constexpr char upperHex[] = "0123456789ABCDEF";

bool isHexDigit(char16_t u)
{
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
}

void appendHexEscape(QByteArray &out, unsigned value)
{
    char digits[8];
    int n = 0;
    do {
        digits[n++] = lowerHex[value % 16];
        value /= 16;
    } while (value != 0);
    out += "\\x";
    while (n > 0)
        out += digits[--n];
}

// The letter of the C escape QSettings writes for `u`; 0 when none.
char escapeLetter(char16_t u)
{
    switch (u) {
    case '\a':
        return 'a';
    case '\b':
        return 'b';
    case '\f':
        return 'f';
    case '\n':
        return 'n';
    case '\r':
        return 'r';
    case '\t':
        return 't';
    case '\v':
        return 'v';
    case '"':
        return '"';
    case '\\':
        return '\\';
    default:
        return 0;
    }
}

// Appends one text (a value, or an item of a list) escaped, in quotes when it
// holds a separator or starts or ends with a blank. `asBytes`: every unit is
// a byte of a typed form, escaped from 0x7f on; else text, written as UTF-8.
template <typename Units> void appendEscaped(QByteArray &out, const Units &units, bool asBytes)
{
    const qsizetype begin = out.size();
    bool needsQuotes = false;
    // After "\x.." or "\0" a hex digit would be read as part of the escape.
    bool escapeHexDigit = false;
    out.reserve(out.size() + units.size() + units.size() / 8 + 2);
    for (qsizetype i = 0; i < units.size(); ++i) {
        char16_t u;
        if constexpr (std::is_same_v<Units, QString>)
            u = units.at(i).unicode();
        else
            u = static_cast<unsigned char>(units.at(i));
        if (u == ';' || u == ',' || u == '=')
            needsQuotes = true;
        if (escapeHexDigit && isHexDigit(u)) {
            appendHexEscape(out, u);
            continue;
        }
        escapeHexDigit = false;
        if (u == 0) {
            out += "\\0";
            escapeHexDigit = true;
        } else if (const char letter = escapeLetter(u)) {
            out += '\\';
            out += letter;
        } else if (u <= 0x1f || (asBytes && u >= 0x7f)) {
            appendHexEscape(out, u);
            escapeHexDigit = true;
        } else if (u < 0x80) {
            out += char(u);
        } else {
            if constexpr (std::is_same_v<Units, QString>) {
                const qsizetype length = QChar::isHighSurrogate(u) && i + 1 < units.size() &&
                                units.at(i + 1).isLowSurrogate()
                        ? 2
                        : 1;
                out += QStringView(units).sliced(i, length).toUtf8();
                i += length - 1;
            }
        }
    }
    if (needsQuotes ||
        (out.size() > begin && (out.at(begin) == ' ' || out.at(out.size() - 1) == ' '))) {
        out.insert(begin, '"');
        out += '"';
    }
}

QByteArray streamed(const QVariant &value, QDataStream::Version version)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(version);
    stream << value;
    return bytes;
}

// One value that is not a list, as QSettings turns it into text.
void appendSingle(QByteArray &out, const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        out += "@Invalid()";
        return;
    case QMetaType::QByteArray:
        appendEscaped(out, QByteArray("@ByteArray(") + value.toByteArray() + ')', true);
        return;
    case QMetaType::QString:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Bool:
    case QMetaType::Float:
    case QMetaType::Double: {
        QString text = value.toString();
        if (text.contains(QChar::Null))
            text = QStringLiteral("@String(") + text + u')';
        else if (text.startsWith(u'@'))
            text.prepend(u'@');
        appendEscaped(out, text, false);
        return;
    }
    case QMetaType::QDateTime:
        appendEscaped(out, QByteArray("@DateTime(") + streamed(value, QDataStream::Qt_5_6) + ')',
                      true);
        return;
    default:
        appendEscaped(out, QByteArray("@Variant(") + streamed(value, QDataStream::Qt_4_0) + ')',
                      true);
        return;
    }
}

// A key's name as QSettings escapes it in the file ("/" as "\").
void appendEscapedKey(QByteArray &out, QStringView key)
{
    for (const QChar ch : key) {
        const char16_t u = ch.unicode();
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
            u == '_' || u == '-' || u == '.') {
            out += char(u);
        } else if (u == '/') {
            out += '\\';
        } else if (u <= 0xff) {
            out += '%';
            out += upperHex[u / 16];
            out += upperHex[u % 16];
        } else {
            out += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                out += upperHex[(u >> shift) & 0xf];
        }
    }
}

// A section's line: the root keys' section is "General", and a group of that
// name is written "%General".
QByteArray sectionLine(const QString &section)
{
    QByteArray line("[");
    if (section.isEmpty())
        line += "General";
    else if (section.compare(QLatin1String("general"), Qt::CaseInsensitive) == 0)
        line += '%' + section.toLatin1();
    else
        appendEscapedKey(line, section);
    line += "]\n";
    return line;
}

// The section a key is written in and its name there.
std::pair<QString, QString> splitKey(const QString &key)
{
    const qsizetype slash = key.indexOf(u'/');
    if (slash < 0)
        return { QString(), key };
    return { key.first(slash), key.sliced(slash + 1) };
}

bool isBelow(const QString &key, const QString &group)
{
    return group.isEmpty() || key == group ||
            (key.size() > group.size() && key.startsWith(group) && key.at(group.size()) == u'/');
}

} // namespace

Found SettingsFileSnapshot::parseValue(QByteArrayView text, QVariant &out)
{
    return findValue(text, out);
}

QByteArray SettingsFileSnapshot::encodeValue(const QVariant &value)
{
    QByteArray out;
    const int type = value.typeId();
    if (type == QMetaType::QStringList ||
        (type == QMetaType::QVariantList && value.toList().size() != 1)) {
        const QVariantList items = value.toList();
        if (items.isEmpty())
            return QByteArrayLiteral("@Invalid()");
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (i > 0)
                out += ", ";
            appendSingle(out, items.at(i));
        }
        return out;
    }
    appendSingle(out, value);
    return out;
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
    m_ahead.clear();
    m_loaded = false;
    m_haveBytes = false;
    m_stamp.reset();
    m_data = QByteArray();
    m_dataOwner.reset();
    m_lines.clear();
    m_values.clear();
    m_stray.clear();
    m_sectionEnds.clear();
    m_cut = Cut();
    m_hidden.clear();
    m_allHidden = false;
}

std::optional<QByteArrayView> SettingsFileSnapshot::bytes() const
{
    if (!m_haveBytes)
        return std::nullopt;
    return QByteArrayView(m_data);
}

// The line pass: one pass over the bytes, 64 at a time, stopping only where
// a line's reading changes (an escape, a quote, a line end, a semicolon) or
// where the text may not be UTF-8. Each line is read as itself: one that
// QSettings' writer never makes is marked broken, and the next line is read
// on its own all the same. It is fed while the file is read, so each piece
// is looked at while it is still in the processor's cache.
class SettingsFileSnapshot::LinePass
{
public:
    explicit LinePass(SettingsFileSnapshot &snapshot) : m_snapshot(snapshot) { }

    // Looks at the blocks of `data` that the first `available` bytes hold
    // whole, with room to look a few bytes ahead; at the end, at the rest.
    void feed(const char *data, qsizetype available, bool atEnd)
    {
        constexpr qsizetype lookAhead = 4;
        if (m_base == 0 && m_lineStart == 0 && available >= 3 &&
            QByteArrayView(data, 3) == "\xef\xbb\xbf")
            m_lineStart = 3; // a byte order mark an editor may add
        while (m_base < available && (atEnd || m_base + 64 + lookAhead <= available)) {
            block(data, m_base, available);
            m_base += 64;
        }
        // Every line QSettings writes ends with a line end, the last one too.
        if (atEnd && m_lineStart < available) {
            m_broken = true;
            endLine(data, available, false);
        }
    }

private:
    void block(const char *data, qsizetype base, qsizetype n)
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
            if (p < m_lineStart)
                continue; // a byte order mark
            const char c = data[p];
            if (static_cast<unsigned char>(c) >= 0x80) {
                if (p >= m_textUntil) {
                    const qsizetype length = utf8SequenceLength(data, p, n);
                    if (length < 0)
                        m_broken = true;
                    else
                        m_textUntil = p + length;
                }
                continue;
            }
            if (c == '\0') {
                m_broken = true;
                continue;
            }
            if ((escaped >> bit) & 1) {
                // A backslash before a line end: QSettings would join the
                // lines; here the line ends, broken.
                if (c == '\r')
                    m_broken = true;
                if (c != '\n')
                    continue;
                m_broken = true;
            }
            switch (c) {
            case '"':
                m_inQuotes = !m_inQuotes;
                break;
            case '\n':
                // A quote still open: QSettings would read on into the next line.
                if (m_inQuotes)
                    m_broken = true;
                endLine(data, p, true);
                break;
            case '\r':
                // A lone carriage return ends a line for QSettings.
                if (p + 1 >= n || data[p + 1] != '\n')
                    m_broken = true;
                break;
            case ';':
                // A comment for QSettings; its writer quotes every `;`.
                if (!m_inQuotes)
                    m_broken = true;
                break;
            default:
                break;
            }
        }
    }

    // The line from m_lineStart to `end` (its line end, or the file's end).
    void endLine(const char *data, qsizetype end, bool ended)
    {
        const qsizetype start = m_lineStart;
        const qsizetype past = ended ? end + 1 : end;
        m_lineStart = past;
        const bool broken = std::exchange(m_broken, false);
        m_inQuotes = false;
        QByteArrayView line(data + start, end - start);
        if (ended && line.endsWith('\r'))
            line.chop(1);
        if (!ended) {
            m_snapshot.m_cut = { start, m_section, m_validSection };
            // A cut section line starts nothing a new one must reopen.
            if (line.startsWith('['))
                m_snapshot.m_cut.validSection = false;
        }
        const auto stray = [&] { m_snapshot.m_stray.append({ start, past }); };
        if (line.trimmed().isEmpty()) {
            if (broken)
                stray();
            return;
        }
        if (line.front() == '[') {
            const bool closed = line.endsWith(']');
            const QByteArrayView name = line.sliced(1, line.size() - (closed ? 2 : 1));
            m_section.clear();
            m_validSection = true;
            // QSettings' name for a real group called "General".
            if (name.compare("%general", Qt::CaseInsensitive) == 0)
                m_section = QString::fromLatin1(name.sliced(1));
            else if (name.compare("general", Qt::CaseInsensitive) != 0)
                m_validSection = unescapeKey(name, m_section);
            if (!closed || broken || !m_validSection)
                stray();
            if (m_validSection && ended)
                m_snapshot.m_sectionEnds.insert(m_section, past);
            return;
        }
        const qsizetype equals = line.indexOf('=');
        QString key = m_section;
        if (!key.isEmpty())
            key += u'/';
        if (equals <= 0 || !m_validSection || !unescapeKey(line.first(equals), key) ||
            !isPlainKey(key)) {
            stray();
            return;
        }
        const qsizetype index = m_snapshot.m_lines.size();
        m_snapshot.m_lines.append(Line{ key, start, past, start + equals + 1,
                                        line.size() - equals - 1, broken, ended });
        m_snapshot.m_values.insert(key, index);
        if (ended)
            m_snapshot.m_sectionEnds.insert(m_section, past);
    }

    SettingsFileSnapshot &m_snapshot;
    QString m_section;
    bool m_validSection = true;
    // The next block to look at.
    qsizetype m_base = 0;
    qsizetype m_lineStart = 0;
    bool m_inQuotes = false;
    bool m_broken = false;
    // The next block's first byte is escaped.
    std::uint64_t m_carry = 0;
    // The bytes before it are known to be UTF-8.
    qsizetype m_textUntil = 0;
};

// Memory of its own for the bytes of a file read whole. Copying a long file
// into new memory costs a fault and a TLB miss per small page, more than the
// read itself; in large pages, where the system has them, it costs a few.
// Given back to the system whole when the last snapshot reading it goes.
class SettingsFileSnapshot::FileBuffer
{
public:
    // None when the system has no memory to map: the heap will do.
    static std::shared_ptr<FileBuffer> make(qsizetype size)
    {
        // A file shorter than a large page gains nothing.
        static constexpr size_t largePage = 2 * 1024 * 1024;
        if (size < qsizetype(largePage))
            return nullptr;
        const size_t length = size_t(size);
        void *memory =
                ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED)
            return nullptr;
        // Only advice: a system without large pages reads into small ones.
        ::madvise(memory, length, MADV_HUGEPAGE);
        return std::shared_ptr<FileBuffer>(new FileBuffer(static_cast<char *>(memory), length));
    }
    ~FileBuffer() { ::munmap(m_memory, m_length); }
    FileBuffer(const FileBuffer &) = delete;
    FileBuffer &operator=(const FileBuffer &) = delete;
    char *data() const { return m_memory; }

private:
    FileBuffer(char *memory, size_t length) : m_memory(memory), m_length(length) { }
    char *m_memory;
    size_t m_length;
};

bool SettingsFileSnapshot::load(const QString &path)
{
    // A file replaced while it is read is read again, a few times at most.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (std::optional<bool> done = loadOnce(path))
            return *done;
    }
    reset();
    return false;
}

std::optional<bool> SettingsFileSnapshot::loadOnce(const QString &path)
{
    reset();
    const Stamp stamp = stampOf(path);
    // Whatever the outcome, the same file is not read again.
    m_stamp = stamp;
    if (!stamp.exists) {
        m_loaded = true;
        return true;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    LinePass pass(*this);
    // Read a piece at a time, each looked at as soon as it is in.
    constexpr qsizetype piece = 256 * 1024;
    std::shared_ptr<FileBuffer> buffer = FileBuffer::make(stamp.size);
    QByteArray data = buffer ? QByteArray::fromRawData(buffer->data(), stamp.size)
                             : QByteArray(stamp.size, Qt::Uninitialized);
    // Written through its own pointer: data() would copy a buffer of ours.
    char *into = buffer ? buffer->data() : data.data();
    qsizetype got = 0;
    while (got < data.size()) {
        const qint64 read = file.read(into + got, qMin(piece, data.size() - got));
        if (read < 0) {
            reset();
            return false;
        }
        if (read == 0)
            break;
        got += read;
        pass.feed(data.constData(), got, false);
    }
    data.truncate(got);
    // A file that grew meanwhile is read whole all the same.
    if (got == stamp.size)
        data += file.readAll();
    if (stampOf(path) != stamp)
        return std::nullopt;
    pass.feed(data.constData(), data.size(), true);
    m_data = data;
    // A file that shrank or grew meanwhile was copied out of the buffer.
    if (buffer && m_data.constData() == buffer->data())
        m_dataOwner = std::move(buffer);
    m_haveBytes = true;
    m_loaded = true;
    return true;
}

void SettingsFileSnapshot::index(const QByteArray &bytes)
{
    m_ahead.clear();
    m_data = bytes;
    m_dataOwner.reset();
    m_haveBytes = true;
    m_lines.clear();
    m_values.clear();
    m_stray.clear();
    m_sectionEnds.clear();
    m_cut = Cut();
    m_hidden.clear();
    m_allHidden = false;
    LinePass pass(*this);
    pass.feed(m_data.constData(), m_data.size(), true);
    m_loaded = true;
}

bool SettingsFileSnapshot::replaceFile(const QString &path, const QByteArray &bytes, int *error)
{
    QByteArray name = QFile::encodeName(path) + ".XXXXXX";
    // A new file of mode 0600 that no one else can have opened.
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        *error = errno;
        return false;
    }
    const auto fail = [&](int code) {
        *error = code;
        ::close(fd);
        ::unlink(name.constData());
        return false;
    };
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return fail(n < 0 ? errno : ENOSPC);
        done += n;
    }
    struct stat st;
    if (::fsync(fd) != 0 || ::fstat(fd, &st) != 0)
        return fail(errno);
    if (::close(fd) != 0) {
        *error = errno;
        ::unlink(name.constData());
        return false;
    }
    if (::rename(name.constData(), QFile::encodeName(path).constData()) != 0) {
        *error = errno;
        ::unlink(name.constData());
        return false;
    }
    // The rename itself reaches the disk with the folder. The new file is in
    // place already and every reader sees it, so a folder that cannot be
    // synced does not undo the write; only a power cut before the disk
    // caught up could, and the log says so.
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0 || ::fsync(dir) != 0)
        qWarning().noquote() << "The settings folder could not be synced after a write:"
                             << QFile::decodeName(folder) << std::strerror(errno);
    if (dir >= 0)
        ::close(dir);
    index(bytes);
    Stamp stamp;
    stamp.exists = true;
    stamp.size = st.st_size;
    stamp.mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    stamp.inode = st.st_ino;
    m_stamp = stamp;
    return true;
}

void SettingsFileSnapshot::decodeAhead(qsizetype size)
{
    for (auto it = m_values.constBegin(); it != m_values.constEnd(); ++it) {
        const Line &line = m_lines.at(it.value());
        if (line.valueSize < size || line.broken || m_ahead.contains(it.key()) || hidden(it.key()))
            continue;
        // The thread holds its own reference to the bytes: a new load
        // meanwhile replaces the snapshot's, never frees these.
        m_ahead.insert(it.key(),
                       std::async(std::launch::async,
                                  [data = m_data, owner = m_dataOwner, offset = line.valueOffset,
                                   size = line.valueSize] {
                                      Decoded decoded;
                                      const QByteArrayView text(data.constData() + offset, size);
                                      decoded.found = findValue(text, decoded.value);
                                      return decoded;
                                  })
                               .share());
    }
}

void SettingsFileSnapshot::dropAhead(const std::function<bool(const QString &)> &gone)
{
    // The last reference to a decode started by std::async waits for it.
    m_ahead.removeIf([&](const auto &it) { return gone(it.key()); });
}

Found SettingsFileSnapshot::find(const QString &key, QVariant &out) const
{
    if (hidden(key))
        return Found::Absent;
    if (const auto ahead = m_ahead.find(key); ahead != m_ahead.end()) {
        const Decoded decoded = ahead->get();
        m_ahead.erase(ahead);
        out = decoded.value;
        return decoded.found;
    }
    const auto it = m_values.constFind(key);
    if (it == m_values.constEnd())
        return Found::Absent;
    const Line &line = m_lines.at(it.value());
    const QByteArrayView text(m_data.constData() + line.valueOffset, line.valueSize);
    if (line.broken) {
        out = salvagedText(text);
        return Found::Damaged;
    }
    return findValue(text, out);
}

QStringList SettingsFileSnapshot::keys() const
{
    QStringList keys;
    for (auto it = m_values.constBegin(); it != m_values.constEnd(); ++it) {
        if (!hidden(it.key()))
            keys.append(it.key());
    }
    return keys;
}

QByteArray SettingsFileSnapshot::lineOf(const QString &key) const
{
    const auto it = m_values.constFind(key);
    if (it == m_values.constEnd())
        return QByteArray();
    const Line &line = m_lines.at(it.value());
    return m_data.sliced(line.start, line.end - line.start);
}

QByteArrayList SettingsFileSnapshot::damagedLines() const
{
    QByteArrayList lines;
    for (const Line &line : m_lines) {
        if (line.broken)
            lines.append(m_data.sliced(line.start, line.end - line.start));
    }
    for (const auto &[start, end] : m_stray)
        lines.append(m_data.sliced(start, end - start));
    return lines;
}

void SettingsFileSnapshot::take(const QString &key)
{
    dropAhead([&](const QString &k) { return k == key; });
}

void SettingsFileSnapshot::remove(const QString &key)
{
    const auto gone = [&](const QString &k) { return isBelow(k, key); };
    dropAhead(gone);
    for (auto it = m_values.constBegin(); it != m_values.constEnd(); ++it) {
        if (gone(it.key()))
            m_hidden.insert(it.key());
    }
}

void SettingsFileSnapshot::clear()
{
    m_ahead.clear();
    m_allHidden = true;
}

QByteArray SettingsFileSnapshot::withChanges(const Changes &changes) const
{
    const QByteArray &data = m_data;
    // Each edit replaces the bytes from..to with its text, in the order of
    // the file.
    struct Edit
    {
        qsizetype from;
        qsizetype to;
        QByteArray text;
    };
    QList<Edit> edits;
    QSet<QString> inFile;
    const auto removed = [&](const QString &key) {
        return std::any_of(changes.removed.cbegin(), changes.removed.cend(),
                           [&](const QString &group) { return isBelow(key, group); });
    };
    if (changes.cleared) {
        for (const auto &[start, end] : m_stray)
            edits.append({ start, end, QByteArray() });
    }
    {
        for (qsizetype i = 0; i < m_lines.size(); ++i) {
            const Line &line = m_lines.at(i);
            const auto set = changes.set.constFind(line.key);
            const bool read = m_values.value(line.key) == i;
            if (set != changes.set.constEnd() && read) {
                QByteArray text = encodeValue(set.value());
                if (!line.ended)
                    text += '\n';
                edits.append({ line.valueOffset, line.valueOffset + line.valueSize, text });
                inFile.insert(line.key);
            } else if (set != changes.set.constEnd() || removed(line.key)) {
                // A line the key's value is no longer read from.
                edits.append({ line.start, line.end, QByteArray() });
            }
        }
    }
    // New keys, by section, each section's in the order of their names.
    QMap<QString, QByteArray> added;
    for (auto it = changes.set.cbegin(); it != changes.set.cend(); ++it) {
        if (inFile.contains(it.key()))
            continue;
        const auto [section, name] = splitKey(it.key());
        QByteArray &text = added[section];
        appendEscapedKey(text, name);
        text += '=';
        text += encodeValue(it.value());
        text += '\n';
    }
    QByteArray newSections;
    for (auto it = added.cbegin(); it != added.cend(); ++it) {
        const auto end = m_sectionEnds.constFind(it.key());
        if (end != m_sectionEnds.cend()) {
            edits.append({ end.value(), end.value(), it.value() });
        } else {
            if (!newSections.isEmpty())
                newSections += '\n';
            newSections += sectionLine(it.key()) + it.value();
        }
    }
    if (!newSections.isEmpty()) {
        if (data.isEmpty() || data.endsWith('\n') || m_cut.start < 0) {
            edits.append({ data.size(), data.size(),
                           (data.isEmpty() ? QByteArray() : QByteArray("\n")) + newSections });
        } else {
            // The last line has no line end (the file was cut): it stays the
            // last, in the section it stood in, so it still reads as cut.
            QByteArray text = newSections;
            if (m_cut.validSection)
                text += '\n' + sectionLine(m_cut.section);
            edits.append({ m_cut.start, m_cut.start, text });
        }
    }
    std::stable_sort(edits.begin(), edits.end(),
                     [](const Edit &a, const Edit &b) { return a.from < b.from; });
    QByteArray out;
    qsizetype size = data.size();
    for (const Edit &edit : std::as_const(edits))
        size += edit.text.size();
    out.reserve(size);
    qsizetype at = 0;
    for (const Edit &edit : std::as_const(edits)) {
        if (edit.from > at)
            out.append(data.constData() + at, edit.from - at);
        out += edit.text;
        at = std::max(at, edit.to);
    }
    out.append(data.constData() + at, data.size() - at);
    return out;
}
