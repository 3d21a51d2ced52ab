#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// The address of a server as it is stored and as it leaves for the privileged
// service or a route: an IP address literal in the strict form of
// AddressLiteral (an IPv6 one may carry a scope that is a plain interface name
// or number), or a host name of letters, digits and hyphens in dot-separated
// labels. Anything else (blanks, short IPv4 forms, shell text in a scope) is
// no server address, whichever reader would accept it.
namespace corvane::ServerAddress {

// The one stored form (a literal in its canonical text, a name in lower
// case), or nothing when the text is neither.
std::optional<QString> canonical(QStringView text);

// True when the canonical form is a literal, i.e. needs no lookup.
bool isLiteral(QStringView canonicalText);

// Why the text is no server address, for a message naming the field.
QString problem(QStringView text);

} // namespace corvane::ServerAddress
