/*
 * Cleans and judges the texts typed into proxy settings. For one field, up to three kinds of
 * function work together: a sanitiser that cuts the text down to allowed characters and length, a
 * validator for the finished value, and a test that tells a half-typed text from a wrong one. A
 * sanitised text can still fail its validator, so the one does not replace the other. The optional
 * fields count an empty text as valid.
 */
#include "models/proxyfieldrules.h"

#include "core/networkutilities.h"
#include "models/fieldchecks.h"

#include <QHostAddress>
#include <QRandomGenerator>
#include <QRegExp>
#include <QRegularExpression>
#include <QStringList>

namespace proxyFieldRules {

namespace {

// The longest host name DNS can carry, in its text form.
constexpr qsizetype kProxyMaxHostLength = 253;
// The TLS server-name field the proxy puts the domain into is shorter.
constexpr qsizetype kMaxFakeTlsDomainBytes = 111;
// Enough for the highest port, 65535.
constexpr qsizetype kMaxPortDigits = 5;
constexpr qsizetype kMaxIpv4Length = 15;

// \A and \z: a whole-text match that a trailing line break cannot satisfy.
QRegularExpression wholeText(const QString &pattern)
{
    // anchoredPattern() also wraps the pattern in a group, so the anchors hold for each
    // alternative in it.
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
}

bool matches(const QRegularExpression &re, const QString &text)
{
    return re.match(text).hasMatch();
}

// Plain ranges rather than QChar::isLetter(), which would also accept letters of other scripts.
bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isHexDigit(QChar c)
{
    return isAsciiDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

bool isAllDigits(const QString &text)
{
    static const QRegularExpression re = wholeText(QStringLiteral(R"(\d+)"));
    return matches(re, text);
}

// The shared domain pattern, one copy per thread: QRegExp keeps match state
// inside the object.
bool isDomain(const QString &text, Qt::CaseSensitivity cs)
{
    // Two objects, since the case setting belongs to the object; each is built on a thread's first
    // call and then reused.
    thread_local QRegExp sensitive = [] {
        QRegExp re = NetworkUtilities::domainRegExp();
        re.setCaseSensitivity(Qt::CaseSensitive);
        return re;
    }();
    thread_local QRegExp insensitive = [] {
        QRegExp re = NetworkUtilities::domainRegExp();
        re.setCaseSensitivity(Qt::CaseInsensitive);
        return re;
    }();
    return (cs == Qt::CaseSensitive ? sensitive : insensitive).exactMatch(text);
}

} // namespace

QString generateSecret()
{
    // Sixteen draws, the top byte of each: the secret authenticates clients
    // to the proxy, so it comes from the system's source, never a seeded one.
    QRandomGenerator *random = QRandomGenerator::system();
    QString secret;
    secret.reserve(2 * 16);
    // The shift leaves 0 to 255, written as two digits: a draw of 0x0A3F2211 gives 10 and so "0a".
    // Without the zero fill it would be "a" and the secret would fall short of 32 digits.
    for (int i = 0; i < 16; ++i)
        secret += QStringLiteral("%1").arg(random->generate() >> 24, 2, 16, QLatin1Char('0'));
    return secret;
}

bool isHex32(const QString &text)
{
    static const QRegularExpression re = wholeText(QStringLiteral("[0-9a-fA-F]{32}"));
    return matches(re, text);
}

QString sanitizeTagFieldText(const QString &input)
{
    QString text = input.trimmed();
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        text = text.mid(2).trimmed();
    // Not anchored, unlike the other patterns here: it finds the first 32 hex digits in a row
    // anywhere in the text, so 40 digits in a row come down to their first 32.
    static const QRegularExpression run(QStringLiteral("([0-9a-fA-F]{32})"));
    const QRegularExpressionMatch match = run.match(text);
    if (match.hasMatch())
        return match.captured(1);
    // With no full run, the hex digits are gathered one by one and the rest is dropped, so "ab-cd"
    // becomes "abcd" and separators inside a tag do no harm.
    QString digits;
    for (const QChar c : std::as_const(text)) {
        if (digits.size() == botTagHexLength)
            break;
        if (isHexDigit(c))
            digits += c;
    }
    return digits;
}

bool isValidTag(const QString &tag)
{
    // The tag is optional, so empty passes here, while isHex32() refuses it.
    if (tag.isEmpty())
        return true;
    static const QRegularExpression re =
            wholeText(QStringLiteral("([0-9a-fA-F]{%1})").arg(botTagHexLength));
    return matches(re, tag);
}

bool isTagTypingIncomplete(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return true;
    static const QRegularExpression hexOnly = wholeText(QStringLiteral("[0-9a-fA-F]*"));
    // Only hex digits and still fewer than 32. A wrong character or a 33rd digit gives false, and
    // so the error may show.
    return matches(hexOnly, t) && t.size() < botTagHexLength;
}

bool isValidPublicHost(const QString &host)
{
    return fieldChecks::checkOptionalPublicHost(host).error.isEmpty();
}

QString normalizeFakeTlsDomainInput(const QString &input)
{
    QString text = input.trimmed();
    // Has to come before the slash cut, which would otherwise stop at the scheme's own slashes and
    // leave "https:".
    if (text.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        text.remove(0, 8);
    else if (text.startsWith(QLatin1String("http://"), Qt::CaseInsensitive))
        text.remove(0, 7);
    if (const qsizetype slash = text.indexOf(QLatin1Char('/')); slash >= 0)
        text.truncate(slash);
    if (const qsizetype at = text.indexOf(QLatin1Char('@')); at >= 0)
        text.remove(0, at + 1);
    if (const qsizetype colon = text.indexOf(QLatin1Char(':')); colon >= 0)
        text.truncate(colon);
    // "www.example.com" is the site, "www.example" may be a name of its own.
    if (text.startsWith(QLatin1String("www."), Qt::CaseInsensitive) &&
        QStringView(text).mid(4).contains(QLatin1Char('.')))
        text.remove(0, 4);
    return text.trimmed();
}

QString sanitizeFakeTlsDomainFieldText(const QString &input)
{
    // Normalised before filtering: the filter drops '/', ':' and '@', and without them the host
    // could no longer be told from the path or port.
    const QString normalized = normalizeFakeTlsDomainInput(input);
    QString kept;
    kept.reserve(normalized.size());
    for (const QChar c : normalized) {
        if (isAsciiLetter(c) || isAsciiDigit(c) || c == u'-' || c == u'.')
            kept += c;
    }
    kept.truncate(kProxyMaxHostLength);
    return kept;
}

bool isFakeTlsDomainInputAllowed(const QString &text)
{
    static const QRegularExpression re = wholeText(QStringLiteral("[a-zA-Z0-9.-]*"));
    // The star lets an empty text through, so the field can be cleared.
    return text.size() <= kProxyMaxHostLength && matches(re, text);
}

bool isValidFakeTlsDomain(const QString &domain)
{
    const QString t = domain.trimmed();
    if (t.isEmpty())
        return true;
    // Checked first, so an overlong text never reaches the address parser or the patterns.
    if (t.size() > kProxyMaxHostLength)
        return false;
    // The camouflage is a web site's name: an address would give it away.
    const QAbstractSocket::NetworkLayerProtocol protocol = QHostAddress(t).protocol();
    if (protocol == QAbstractSocket::IPv4Protocol || protocol == QAbstractSocket::IPv6Protocol)
        return false;
    if (isAllDigits(t))
        return false;
    // The second limit counts UTF-8 bytes, not characters, and is the stricter one: a name of 120
    // ASCII letters and dots passes the length check above but fails here.
    return isDomain(t, Qt::CaseInsensitive) && t.toUtf8().size() <= kMaxFakeTlsDomainBytes;
}

bool isFakeTlsDomainTypingIncomplete(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return true;
    // A finished name is not incomplete; the tests below see only texts that fail validation.
    if (isValidFakeTlsDomain(t))
        return false;
    // More typing cannot mend these characters or a double dot, so the error need not wait.
    for (const QChar c : { u'/', u':', u'@', u' ' }) {
        if (t.contains(c))
            return false;
    }
    if (t.contains(QLatin1String("..")))
        return false;
    // "example" and "example." may still grow into a full name.
    if (!t.contains(QLatin1Char('.')) || t.endsWith(QLatin1Char('.')))
        return true;
    static const QRegularExpression domainChars = wholeText(QStringLiteral("[a-zA-Z0-9.-]*"));
    return matches(domainChars, t);
}

QString sanitizePortFieldText(const QString &input)
{
    QString digits;
    // Takes the first five digits and skips everything else, so "80 80" becomes "8080" and
    // "123456" becomes "12345". The range is not checked: "99999" passes through.
    for (const QChar c : input) {
        if (digits.size() == kMaxPortDigits)
            break;
        if (isAsciiDigit(c))
            digits += c;
    }
    return digits;
}

QString sanitizeOptionalIpv4FieldText(const QString &input)
{
    QString kept;
    for (const QChar c : input) {
        if (kept.size() == kMaxIpv4Length)
            break;
        // Keeps characters, not structure: "1..2" stays as it is and is left for
        // isValidOptionalIpv4() to judge.
        if (isAsciiDigit(c) || c == u'.')
            kept += c;
    }
    return kept;
}

bool isValidOptionalIpv4(const QString &ip)
{
    const QString t = ip.trimmed();
    return t.isEmpty() || NetworkUtilities::checkIPv4Format(t);
}

} // namespace proxyFieldRules
