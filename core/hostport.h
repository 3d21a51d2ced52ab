#pragma once

#include <QString>
#include <QStringView>

// The text of a field where a user types a server as "host", "host:port",
// an IPv6 address, or "[IPv6 address]:port", read once into its parts.
namespace corvane::HostPort {

enum class Fault {
    None,
    // More than one ":" outside brackets that do not make an IPv6 address.
    ManySeparators,
    // "[...]" that does not hold an IPv6 address, or is followed by
    // something other than ":port".
    Brackets,
    // A port was typed but is not a number from 1 to 65535.
    Port,
    // The host is neither an IP address nor a host name as ServerAddress
    // reads them (blanks, "1.1.1", a character no name holds).
    Host,
};

struct Parsed
{
    // The host in ServerAddress's stored form (a name in lower case, a
    // literal in the program's one form); as typed when it has a fault.
    QString host;
    // 1-65535; 0 when no port was typed (or the text has a fault).
    int port = 0;
    Fault fault = Fault::None;
};

Parsed parse(QStringView text);

} // namespace corvane::HostPort
