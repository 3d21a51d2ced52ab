#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Reads the kernel's answer to a route dump request (rtnetlink) one datagram
// at a time and keeps the first IPv4 route of the main table that has both a
// gateway and an output interface. The destination of a route is not looked
// at. Taking one datagram at a time means a dump of any size can be read
// with a buffer of one datagram.
class RouteDumpParser
{
public:
    enum class Status { NeedMore, Finished, Failed };

    // Turns an interface index into its name; empty when there is none.
    using InterfaceNamer = std::function<QString(unsigned int)>;

    // Without a namer the system's interface table is asked.
    explicit RouteDumpParser(InterfaceNamer namer = {});

    // Takes the next datagram of the dump. Finished after the closing
    // message (or a reply that is not part of a multi-part dump); Failed on
    // a short or truncated message or an error message. After Finished or
    // Failed further datagrams are ignored.
    Status feed(const QByteArray &datagram);

    Status status() const { return m_status; }
    bool found() const { return m_found; }

    // The chosen route. Without one: what the last examined route held
    // (never both a gateway and an interface).
    QString gateway() const { return m_gateway; }
    QString interfaceName() const { return m_interfaceName; }

private:
    void examineRoute(const char *message, quint32 length);

    InterfaceNamer m_namer;
    Status m_status = Status::NeedMore;
    bool m_found = false;
    QString m_gateway;
    QString m_interfaceName;
};
