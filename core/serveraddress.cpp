#include "core/serveraddress.h"

#include "core/addressliteral.h"

#include <QCoreApplication>
#include <QHostAddress>

namespace corvane::ServerAddress {

namespace {

constexpr qsizetype kMaxNameLength = 253;
constexpr qsizetype kMaxLabelLength = 63;
// An interface name fits the kernel's 16 bytes with its terminator.
constexpr qsizetype kMaxScopeLength = 15;

bool isAsciiLetterOrDigit(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

bool isDigitsAndDots(QStringView text)
{
    for (const QChar c : text) {
        if (c != u'.' && (c < u'0' || c > u'9'))
            return false;
    }
    return true;
}

// A plain interface name ("eth0", "wlp2s0", "br-lan", "enp0s31f6.100") or an
// interface number. It never starts with a sign or a dot, so no reader takes
// it for an option or a path.
bool isPlainScope(QStringView scope)
{
    if (scope.isEmpty() || scope.size() > kMaxScopeLength || !isAsciiLetterOrDigit(scope.front()))
        return false;
    for (const QChar c : scope) {
        if (!isAsciiLetterOrDigit(c) && c != u'-' && c != u'_' && c != u'.')
            return false;
    }
    return true;
}

std::optional<QString> canonicalLiteral(QStringView text)
{
    const qsizetype percent = text.indexOf(u'%');
    const QStringView bare = percent < 0 ? text : text.left(percent);
    const std::optional<QHostAddress> address = AddressLiteral::parse(bare);
    if (!address)
        return std::nullopt;
    if (percent < 0)
        return AddressLiteral::canonical(*address);
    const QStringView scope = text.mid(percent + 1);
    if (address->protocol() != QAbstractSocket::IPv6Protocol || !isPlainScope(scope))
        return std::nullopt;
    return AddressLiteral::canonical(*address) + u'%' + scope.toString();
}

// A host name as RFC 1123 writes one. A name of digits and dots only would be
// read as an address by some readers and as a name by others: it is neither.
std::optional<QString> canonicalName(QStringView text)
{
    if (text.isEmpty() || text.size() > kMaxNameLength || isDigitsAndDots(text))
        return std::nullopt;
    qsizetype labelStart = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text.at(i) != u'.') {
            const QChar c = text.at(i);
            if (!isAsciiLetterOrDigit(c) && c != u'-')
                return std::nullopt;
            continue;
        }
        const QStringView label = text.mid(labelStart, i - labelStart);
        if (label.isEmpty() || label.size() > kMaxLabelLength || label.front() == u'-' ||
            label.back() == u'-')
            return std::nullopt;
        labelStart = i + 1;
    }
    return text.toString().toLower();
}

} // namespace

std::optional<QString> canonical(QStringView text)
{
    if (text.contains(u':'))
        return canonicalLiteral(text);
    if (isDigitsAndDots(text))
        return canonicalLiteral(text);
    return canonicalName(text);
}

bool isLiteral(QStringView canonicalText)
{
    return canonicalText.contains(u':') || isDigitsAndDots(canonicalText);
}

QString problem(QStringView text)
{
    if (text.isEmpty())
        return QCoreApplication::translate("ServerAddress", "the server address is empty");
    if (text.contains(u'%'))
        return QCoreApplication::translate(
                "ServerAddress",
                "an IPv6 address may name only a plain interface name or number after \"%\"");
    return QCoreApplication::translate(
            "ServerAddress",
            "it is neither an IP address written in full nor a host name of letters, digits, "
            "hyphens and dots");
}

} // namespace corvane::ServerAddress
