#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What a DNS server value may be, wherever one enters the program (the DNS
// settings page, the allowed-DNS list, a restored backup, an imported file)
// and wherever one leaves it (the tunnel daemon's request, the privileged
// service's resolver and route lists): an IPv4 or IPv6 address literal as
// corvane::AddressLiteral reads it, nothing else. No host names, no ports, no
// prefixes, no blanks. Every door calls these functions, so the rule is one.
namespace corvane::DnsServerAddress {

// Whether the text is a DNS server value this program accepts.
bool isValid(const QString &text);

// The value in the one form the program writes (AddressLiteral::canonical),
// or nothing when it is not valid.
std::optional<QString> canonical(const QString &text);

// The valid entries of a list in order, each in canonical form; the invalid
// ones are appended to `refused` when it is given.
QStringList validOnly(const QStringList &servers, QStringList *refused = nullptr);

} // namespace corvane::DnsServerAddress
