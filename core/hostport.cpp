#include "core/hostport.h"

#include "core/addressliteral.h"
#include "core/serveraddress.h"

namespace corvane::HostPort {

namespace {

// Decimal digits only, 1-65535; 0 otherwise.
int portOf(QStringView text)
{
    if (text.isEmpty() || text.size() > 5)
        return 0;
    int value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return 0;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value >= 1 && value <= 65535 ? value : 0;
}

// The port after the host, when one is written.
Parsed withPort(QString host, QStringView rest)
{
    Parsed parsed;
    parsed.host = std::move(host);
    if (rest.isEmpty())
        return parsed;
    parsed.port = portOf(rest.mid(1));
    if (parsed.port == 0)
        parsed.fault = Fault::Port;
    return parsed;
}

Parsed fault(QStringView text, Fault kind)
{
    Parsed parsed;
    parsed.host = text.toString();
    parsed.fault = kind;
    return parsed;
}

} // namespace

Parsed parse(QStringView text)
{
    if (text.startsWith(u'[')) {
        const qsizetype close = text.indexOf(u']');
        const std::optional<QHostAddress> address =
                close < 0 ? std::nullopt : AddressLiteral::parse(text.mid(1, close - 1));
        const QStringView rest = close < 0 ? QStringView() : text.mid(close + 1);
        if (!address || address->protocol() != QAbstractSocket::IPv6Protocol ||
            (!rest.isEmpty() && !rest.startsWith(u':')))
            return fault(text, Fault::Brackets);
        return withPort(AddressLiteral::canonical(*address), rest);
    }
    const qsizetype colons = text.count(u':');
    if (colons > 1) {
        // A bare IPv6 address carries no port: its colons are its own.
        const std::optional<QHostAddress> address = AddressLiteral::parse(text);
        if (!address)
            return fault(text, Fault::ManySeparators);
        Parsed parsed;
        parsed.host = AddressLiteral::canonical(*address);
        return parsed;
    }
    // The host is read as every other server address is: the one the
    // connection later sends on is the one the field accepted.
    const qsizetype colon = text.indexOf(u':');
    const QStringView host = colon < 0 ? text : text.left(colon);
    const QStringView rest = colon < 0 ? QStringView() : text.mid(colon);
    if (host.isEmpty())
        return withPort(QString(), rest);
    const std::optional<QString> typed = ServerAddress::canonical(host);
    if (!typed)
        return fault(text, Fault::Host);
    return withPort(*typed, rest);
}

} // namespace corvane::HostPort
