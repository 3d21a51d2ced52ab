#pragma once

#include <QHostAddress>
#include <QString>
#include <QStringView>

#include <optional>

// Strict reading of an IP address literal that a root program will be given:
// an IPv4 address in four dotted decimal parts (no leading zeros, no short or
// octal forms) or an IPv6 address without a zone, nothing around it. Qt's own
// reader is more lenient ("1.2.3", "010.0.0.1", "fe80::1%eth0", blanks), and
// another parser may read such text differently from us.
namespace corvane::AddressLiteral {

// The address, or nothing when the text is not exactly one literal.
std::optional<QHostAddress> parse(QStringView text);

// The one text form this program writes for an address: dotted decimal for
// IPv4, Qt's lower-case compressed form for IPv6.
QString canonical(const QHostAddress &address);

} // namespace corvane::AddressLiteral
