/*
 * Accepts a DNS server text exactly when AddressLiteral can parse it, and rewrites accepted ones
 * to their canonical form.
 */
#include "core/dnsserveraddress.h"

#include "core/addressliteral.h"

namespace corvane::DnsServerAddress {

bool isValid(const QString &text)
{
    return AddressLiteral::parse(text).has_value();
}

std::optional<QString> canonical(const QString &text)
{
    const std::optional<QHostAddress> address = AddressLiteral::parse(text);
    if (!address)
        return std::nullopt;
    return AddressLiteral::canonical(*address);
}

// Keeps order and duplicates. Refused texts are appended unchanged to the optional list, which is
// not cleared first.
QStringList validOnly(const QStringList &servers, QStringList *refused)
{
    QStringList valid;
    for (const QString &server : servers) {
        if (const std::optional<QString> value = canonical(server))
            valid << *value;
        else if (refused)
            *refused << server;
    }
    return valid;
}

} // namespace corvane::DnsServerAddress
