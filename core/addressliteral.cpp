/*
 * Turns text into a QHostAddress under rules stricter than Qt's and gives nothing on the first
 * violation. Text without a colon goes to a hand-written IPv4 reader; the rest is filtered by
 * character before Qt parses it as IPv6. A dotted IPv4 tail then has to pass the same IPv4 reader.
 */
#include "core/addressliteral.h"

namespace corvane::AddressLiteral {

namespace {

std::optional<QHostAddress> parseIpv4(QStringView text)
{
    quint32 value = 0;
    int parts = 0;
    qsizetype i = 0;
    while (parts < 4) {
        const qsizetype start = i;
        int part = 0;
        // Taking three digits at most keeps part below 1000; a fourth digit then fails the dot or
        // end test.
        while (i < text.size() && text.at(i) >= u'0' && text.at(i) <= u'9' && i - start < 3) {
            part = part * 10 + (text.at(i).unicode() - u'0');
            ++i;
        }
        const qsizetype digits = i - start;
        // "010" is octal to some readers and decimal to others.
        if (digits == 0 || part > 255 || (digits > 1 && text.at(start) == u'0'))
            return std::nullopt;
        value = (value << 8) | quint32(part);
        ++parts;
        if (parts < 4) {
            if (i >= text.size() || text.at(i) != u'.')
                return std::nullopt;
            ++i;
        }
    }
    if (i != text.size())
        return std::nullopt;
    return QHostAddress(value);
}

bool isIpv6Character(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F') ||
            c == u':' || c == u'.';
}

} // namespace

std::optional<QHostAddress> parse(QStringView text)
{
    // 45 is the longest IPv6 form: six groups of four digits with their colons (30) plus a
    // 15-character IPv4 tail.
    if (text.isEmpty() || text.size() > 45)
        return std::nullopt;
    if (!text.contains(u':'))
        return parseIpv4(text);
    // Stops zones and blanks before Qt's lenient reader sees them.
    for (const QChar c : text) {
        if (!isIpv6Character(c))
            return std::nullopt;
    }
    QHostAddress address;
    if (!address.setAddress(text.toString()) || address.protocol() != QAbstractSocket::IPv6Protocol)
        return std::nullopt;
    // An embedded IPv4 tail obeys the same rule as a whole IPv4 address.
    const qsizetype lastColon = text.lastIndexOf(u':');
    const QStringView tail = text.mid(lastColon + 1);
    if (tail.contains(u'.') && !parseIpv4(tail))
        return std::nullopt;
    return address;
}

QString canonical(const QHostAddress &address)
{
    return address.toString();
}

} // namespace corvane::AddressLiteral
