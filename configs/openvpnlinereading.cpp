/*
 * Splits a configuration text into lines, reads the words of a line and writes directives back.
 * There are two readers: directiveName follows OpenVPN's own parser for the first word, while
 * words takes a narrower syntax and gives a reason for what it refuses. appendDirective writes
 * arguments in a form that words reads back unchanged, so a change to the quoting on one side
 * needs the same change on the other.
 */
#include "configs/openvpnlinereading.h"

#include <QStringList>

namespace openVpnLineReading {

namespace {

// Narrower than isSeparator: a vertical tab or form feed ends a word in directiveName but stays
// inside a word in words.
bool isLineBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

qsizetype utf8Size(QStringView s)
{
    qsizetype bytes = 0;
    for (QChar c : s) {
        const char16_t u = c.unicode();
        if (u < 0x80)
            bytes += 1;
        else if (u < 0x800)
            bytes += 2;
        else if (c.isSurrogate())
            bytes += 2; // a pair makes four
        else
            bytes += 3;
    }
    return bytes;
}

// One argument as our writer spells it: plain when it holds only characters
// no reader treats specially, else in double quotes with \ and " escaped.
void appendArgument(QString &out, const QString &arg)
{
    // An empty argument is not plain: it is written as "", which words reads back as an empty
    // word. Written bare it would vanish and shift the arguments after it.
    bool plain = !arg.isEmpty();
    for (QChar c : arg) {
        const char16_t u = c.unicode();
        // '#' and ';' are left out on purpose of this set, as a bare argument starting with one
        // would be read as a comment.
        const bool ok = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') ||
                (u >= '0' && u <= '9') || u == '.' || u == '-' || u == '_' || u == ':' ||
                u == '/' || u == '@' || u == '+' || u == '=' || u == ',' || u == '!';
        if (!ok) {
            plain = false;
            break;
        }
    }
    out += QLatin1Char(' ');
    if (plain) {
        out += arg;
        return;
    }
    out += QLatin1Char('"');
    for (QChar c : arg) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('"'))
            out += QLatin1Char('\\');
        out += c;
    }
    out += QLatin1Char('"');
}

} // namespace

bool isSeparator(QChar c)
{
    // ASCII only, unlike QChar::isSpace: a no-break space does not separate words.
    return c == QLatin1Char(' ') || (c.unicode() >= 0x09 && c.unicode() <= 0x0d);
}

QStringView trimmedBlanks(QStringView s)
{
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && isLineBlank(s.at(b)))
        ++b;
    while (e > b && isLineBlank(s.at(e - 1)))
        --e;
    // A view into the caller's text, which must outlive it; a line of blanks alone gives an empty
    // view, as b has then reached e.
    return s.mid(b, e - b);
}

bool LineReader::next(QStringView &line, qsizetype &bytes)
{
    // A final line feed starts no further line: "a\n" gives one line, "a\n\nb" gives three. At the
    // end, line and bytes keep their old values.
    if (m_pos >= m_text.size())
        return false;
    qsizetype end = m_text.indexOf(QLatin1Char('\n'), m_pos);
    if (end < 0)
        end = m_text.size();
    line = m_text.mid(m_pos, end - m_pos);
    // Without a final line feed this lands one past the size, which the test at the top also takes
    // as the end.
    m_pos = end + 1;
    ++m_number;
    bytes = utf8Size(line);
    if (line.endsWith(QLatin1Char('\r')))
        line.chop(1);
    return true;
}

QString directiveName(QStringView line)
{
    // The states of OpenVPN's parse_line, for the first word only.
    enum class State { Initial, Unquoted, DoubleQuoted, SingleQuoted, Done };
    State state = State::Initial;
    bool backslash = false;
    QString word;

    for (qsizetype i = 0; i < line.size() && state != State::Done; ++i) {
        const QChar in = line.at(i);
        if (in == QChar(0))
            break; // a C string ends here
        // The first backslash only sets the flag; a second one falls through and is taken as text.
        // In single quotes a backslash is an ordinary character.
        if (!backslash && in == QLatin1Char('\\') && state != State::SingleQuoted) {
            backslash = true;
            continue;
        }
        QChar out;
        bool hasOut = false;
        switch (state) {
        case State::Initial:
            if (!isSeparator(in)) {
                // Only the start of a word makes a comment: "up#x" is read as the name "up#x".
                if (in == QLatin1Char(';') || in == QLatin1Char('#'))
                    return {};
                if (!backslash && in == QLatin1Char('"')) {
                    state = State::DoubleQuoted;
                } else if (!backslash && in == QLatin1Char('\'')) {
                    state = State::SingleQuoted;
                } else {
                    out = in;
                    hasOut = true;
                    state = State::Unquoted;
                }
            }
            break;
        case State::Unquoted:
            if (!backslash && isSeparator(in)) {
                state = State::Done;
            } else {
                out = in;
                hasOut = true;
            }
            break;
        case State::DoubleQuoted:
            // The closing quote ends the word even when text touches it, so "up"x gives up; words
            // refuses that line instead.
            if (!backslash && in == QLatin1Char('"')) {
                state = State::Done;
            } else {
                out = in;
                hasOut = true;
            }
            break;
        case State::SingleQuoted:
            if (in == QLatin1Char('\'')) {
                state = State::Done;
            } else {
                out = in;
                hasOut = true;
            }
            break;
        case State::Done:
            break;
        }
        // OpenVPN refuses the file at any other escape.
        if (backslash && hasOut && out != QLatin1Char('\\') && out != QLatin1Char('"') &&
            !isSeparator(out))
            return {};
        // An escape covers one character only.
        backslash = false;
        if (hasOut)
            word += out;
    }
    // An unterminated quote: OpenVPN refuses the line.
    if (state == State::DoubleQuoted || state == State::SingleQuoted)
        return {};
    // The size test keeps a bare "--" as it is, and just one pair is taken off: "--dev" gives
    // "dev".
    if (word.size() >= 3 && word.startsWith(QLatin1String("--")))
        word.remove(0, 2);
    return word;
}

std::optional<QStringList> words(QStringView line, bool &firstQuoted, QString &reason)
{
    QStringList result;
    firstQuoted = false;
    qsizetype i = 0;
    const qsizetype n = line.size();
    while (true) {
        while (i < n && isLineBlank(line.at(i)))
            ++i;
        if (i >= n)
            break;
        const QChar c = line.at(i);
        // A line of blanks or a comment gives an empty list, not a refusal, so a caller must rule
        // that out before taking the first word, as Rewriter::run does.
        if (c == QLatin1Char('#') || c == QLatin1Char(';'))
            break;
        QString word;
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            if (result.isEmpty())
                firstQuoted = true;
            bool closed = false;
            for (++i; i < n; ++i) {
                const QChar d = line.at(i);
                if (d == c) {
                    closed = true;
                    ++i;
                    break;
                }
                if (c == QLatin1Char('"') && d == QLatin1Char('\\')) {
                    if (i + 1 < n &&
                        (line.at(i + 1) == QLatin1Char('\\') ||
                         line.at(i + 1) == QLatin1Char('"'))) {
                        // Steps onto the escaped character, so that an escaped quote is not taken
                        // for the closing one: "a\"b" gives a"b.
                        word += line.at(++i);
                        continue;
                    }
                    reason = QStringLiteral("a backslash escape other than \\\\ or \\\"");
                    return std::nullopt;
                }
                word += d;
            }
            if (!closed) {
                reason = QStringLiteral("a quote that is not closed");
                return std::nullopt;
            }
            // i is already past the closing quote here, so this looks at the character right after
            // it; the end of the line is fine.
            if (i < n && !isLineBlank(line.at(i))) {
                reason = QStringLiteral("a quote touching other text");
                return std::nullopt;
            }
        } else {
            for (; i < n && !isLineBlank(line.at(i)); ++i) {
                const QChar d = line.at(i);
                // directiveName would keep such a quote as text; here the line is refused rather
                // than read in one of two ways.
                if (d == QLatin1Char('"') || d == QLatin1Char('\'')) {
                    reason = QStringLiteral("a quote touching other text");
                    return std::nullopt;
                }
                if (d == QLatin1Char('\\')) {
                    reason = QStringLiteral("a backslash outside double quotes");
                    return std::nullopt;
                }
                word += d;
            }
        }
        result << word;
    }
    return result;
}

void appendDirective(QString &out, QStringView name, const QStringList &args)
{
    // Written as it stands, without quoting, so the name must be a plain word.
    out += name;
    for (const QString &arg : args)
        appendArgument(out, arg);
    // Rewriter::write leaves off the last character when it measures the line, so exactly one line
    // feed must end it.
    out += QLatin1Char('\n');
}

} // namespace openVpnLineReading
