#include "models/publichostinputvalidator.h"

#include <QList>
#include <QRegularExpression>
#include <QStringView>

namespace {

// The longest host name DNS can carry, in its text form.
constexpr qsizetype kMaxHostLength = 253;
// The longest text form of an IPv6 address (with an embedded IPv4 tail).
constexpr qsizetype kMaxIpv6Length = 45;

// Patterns must match the whole text: \A and \z, so that a trailing line
// break cannot slip through as $ would let it.
QRegularExpression wholeText(const char *pattern)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(QString::fromLatin1(pattern)));
}

bool matches(const QRegularExpression &re, const QString &text)
{
    return re.match(text).hasMatch();
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

qsizetype leadingDigits(QStringView part)
{
    qsizetype n = 0;
    while (n < part.size() && isAsciiDigit(part[n]))
        ++n;
    return n;
}

// The label shapes below are scanned by hand rather than matched with
// patterns: the rule runs on every keystroke, over every label. Once the
// character check has passed (no line breaks), each scan answers exactly as
// the pattern named beside it.

// ^\d{1,3}$ and a value of at most 255; leading zeros allowed.
bool ipv4OctetTokenOk(QStringView token)
{
    return !token.isEmpty() && token.size() <= 3 && leadingDigits(token) == token.size() &&
            token.toInt() <= 255;
}

// ^\d+[a-zA-Z]: a run of digits, then a letter.
bool digitThenLetter(QStringView part)
{
    const qsizetype digits = leadingDigits(part);
    return digits > 0 && digits < part.size() && isAsciiLetter(part[digits]);
}

QList<QStringView> labels(const QString &text)
{
    return QStringView(text).split(u'.', Qt::KeepEmptyParts);
}

// "1.2a": an octet, then a label that starts like an octet but turns into a
// name; neither an address nor a name anyone means.
bool looksLikeTwoSegmentOctetThenDigitLetterGlue(const QString &text)
{
    const QList<QStringView> parts = labels(text);
    return parts.size() == 2 && ipv4OctetTokenOk(parts.at(0)) && digitThenLetter(parts.at(1)) &&
            !ipv4OctetTokenOk(parts.at(1));
}

// "1.2.3.4a": a complete IPv4 address with letters glued to its last octet.
bool looksLikeFourOctetIpv4WithGarbageInLastSegment(const QString &text)
{
    const QList<QStringView> parts = labels(text);
    return parts.size() == 4 && ipv4OctetTokenOk(parts.at(0)) && ipv4OctetTokenOk(parts.at(1)) &&
            ipv4OctetTokenOk(parts.at(2)) && digitThenLetter(parts.at(3));
}

// A label such as "300fast" (^(\d+)([a-zA-Z].*)$): a leading number that no
// octet could hold.
bool labelHasInvalidOctetLikePrefixBeforeLetters(const QString &text)
{
    for (const QStringView part : labels(text)) {
        if (!digitThenLetter(part))
            continue;
        const qsizetype digits = leadingDigits(part);
        if (digits > 3 || part.left(digits).toInt() > 255)
            return true;
    }
    return false;
}

} // namespace

bool mtproxyPublicHostInputAllowed(const QString &text)
{
    static const QRegularExpression allowed = wholeText(R"([a-zA-Z0-9.:\-]*)");
    static const QRegularExpression onlyDigits = wholeText(R"(\d+)");
    static const QRegularExpression onlyDigitDot = wholeText(R"([0-9.]+)");
    static const QRegularExpression ipv4Partial = wholeText(R"((\d{1,3}\.){0,3}\d{0,3})");
    static const QRegularExpression ipv6Chars = wholeText(R"([0-9a-fA-F:.]*)");

    if (text.size() > kMaxHostLength)
        return false;
    if (!matches(allowed, text))
        return false;
    // A bare number is the beginning of an IPv4 address: one octet at most.
    if (text.size() > 3 && matches(onlyDigits, text))
        return false;
    if (!text.isEmpty()) {
        if (matches(onlyDigitDot, text))
            return matches(ipv4Partial, text);
        if (text.contains(QLatin1Char(':')) &&
            (!matches(ipv6Chars, text) || text.size() > kMaxIpv6Length))
            return false;
    }
    if (looksLikeTwoSegmentOctetThenDigitLetterGlue(text))
        return false;
    if (looksLikeFourOctetIpv4WithGarbageInLastSegment(text))
        return false;
    if (labelHasInvalidOctetLikePrefixBeforeLetters(text))
        return false;
    return true;
}

PublicHostInputValidator::PublicHostInputValidator(QObject *parent) : QValidator(parent) { }

QValidator::State PublicHostInputValidator::validate(QString &input, int &) const
{
    return mtproxyPublicHostInputAllowed(input) ? Acceptable : Invalid;
}
