/*
 * Fills a server record from JSON, picks one record from a list by weight, and picks one of a
 * record's ports. Both picks reduce a random number modulo a total, then walk the entries,
 * subtracting each one's share until the remainder falls inside one. The overloads without a
 * number draw it from Qt's global generator, so passing one makes the result repeatable. A record
 * can also be merged from two others, which pins its port list to a single port.
 */
#include "core/server.h"

#include <QJsonArray>
#include <QMessageLogger>
#include <QRandomGenerator>

Server::Server() = default;

Server::Server(const QString &primary, const QString &secondary)
    : primaryTag(primary), secondaryTag(secondary)
{
}

Server::Server(const Server &other) = default;
Server &Server::operator=(const Server &other) = default;
Server::~Server() = default;

bool Server::fromJson(const QJsonObject &json)
{
    // Cleared before any check, so a rejected object leaves the hostname empty while the other
    // fields keep their old values.
    hostname.clear();

    // Checked in this order; the first failure ends the reading.
    const QJsonValue host = json.value(QLatin1String("hostname"));
    if (!host.isString())
        return false;
    const QJsonValue v4In = json.value(QLatin1String("ipv4_addr_in"));
    if (!v4In.isString())
        return false;
    const QJsonValue v4Gateway = json.value(QLatin1String("ipv4_gateway"));
    if (!v4Gateway.isString())
        return false;
    // Not type-checked, like socks5_name and multihop_port below: a missing or mistyped value
    // reads as an empty string or 0 and does not fail the reading.
    const QJsonValue v6In = json.value(QLatin1String("ipv6_addr_in"));
    const QJsonValue v6Gateway = json.value(QLatin1String("ipv6_gateway"));
    if (!v6Gateway.isString())
        return false;
    const QJsonValue key = json.value(QLatin1String("public_key"));
    if (!key.isString())
        return false;
    const QJsonValue weightValue = json.value(QLatin1String("weight"));
    if (!weightValue.isDouble())
        return false;
    const QJsonValue ranges = json.value(QLatin1String("port_ranges"));
    if (!ranges.isArray())
        return false;
    const QJsonValue socks5 = json.value(QLatin1String("socks5_name"));
    const QJsonValue multihop = json.value(QLatin1String("multihop_port"));

    // Gathered aside so that a malformed pair late in the array leaves portRanges untouched.
    QList<std::pair<unsigned int, unsigned int>> readRanges;
    const QJsonArray rangeArray = ranges.toArray();
    for (const QJsonValue &element : rangeArray) {
        if (!element.isArray())
            return false;
        const QJsonArray pair = element.toArray();
        if (pair.size() != 2 || !pair.at(0).isDouble() || !pair.at(1).isDouble())
            return false;
        readRanges.append({ static_cast<unsigned int>(pair.at(0).toInt(0)),
                            static_cast<unsigned int>(pair.at(1).toInt(0)) });
    }

    hostname = host.toString();
    ipv4AddrIn = v4In.toString();
    ipv4Gateway = v4Gateway.toString();
    ipv6AddrIn = v6In.toString();
    ipv6Gateway = v6Gateway.toString();
    publicKey = key.toString();
    portRanges = readRanges;
    weight = weightValue.toInt(0);
    socks5Name = socks5.toString();
    multihopPort = multihop.toInt(0);
    return true;
}

const Server &Server::weightChooser(const QList<Server> &servers)
{
    return weightChooser(servers, QRandomGenerator::global()->generate());
}

// The result refers into `servers`, or to a static empty record when the list is empty, so the
// list must outlive its use.
const Server &Server::weightChooser(const QList<Server> &servers, quint32 random)
{
    static const Server emptyServer;
    if (servers.isEmpty())
        return emptyServer;

    // Sums are kept in 64 bits and negative weights count as 0, so a list
    // outside the limits the choice is made for cannot wrap around; within
    // them this is the 32-bit arithmetic exactly.
    auto share = [](const Server &s) -> quint64 { return s.weight > 0 ? quint64(s.weight) : 0; };
    // Starting at 1 makes r run from 0 to the sum inclusive, so a non-empty list always yields a
    // server, even with all weights 0. Weights 1 and 3 give total 5: r of 0 or 1 picks the first,
    // 2 to 4 the second.
    quint64 total = 1;
    for (const Server &server : servers)
        total += share(server);

    quint64 r = random % total;
    for (const Server &server : servers) {
        if (share(server) >= r)
            return server;
        r -= share(server);
    }
    return emptyServer;
}

unsigned int Server::choosePort() const
{
    return choosePort(QRandomGenerator::global()->generate());
}

unsigned int Server::choosePort(quint32 random) const
{
    // A range whose first port lies above its last holds no port.
    auto size = [](const std::pair<unsigned int, unsigned int> &range) -> quint64 {
        return range.first <= range.second ? quint64(range.second - range.first) + 1 : 0;
    };
    quint64 total = 0;
    for (const auto &range : portRanges)
        total += size(range);
    if (total == 0)
        return 0;

    // With ranges 10-12 and 20-21 the total is 5; r = 3 skips the first range's three ports,
    // leaving 0, which gives port 20.
    quint64 r = random % total;
    for (const auto &range : portRanges) {
        if (size(range) > r)
            return range.first + static_cast<unsigned int>(r);
        r -= size(range);
    }
    return 0;
}

bool Server::forcePort(unsigned int port)
{
    portRanges.clear();
    portRanges.append({ port, port });
    return true;
}

// Weight and tags stay as they were in this record.
bool Server::fromMultihop(const Server &far, const Server &near)
{
    // Copies first: `far` or `near` may be this record itself.
    const Server f = far;
    const Server n = near;
    hostname = f.hostname;
    ipv4Gateway = f.ipv4Gateway;
    ipv6Gateway = f.ipv6Gateway;
    publicKey = f.publicKey;
    socks5Name = f.socks5Name;
    multihopPort = f.multihopPort;
    ipv4AddrIn = n.ipv4AddrIn;
    ipv6AddrIn = n.ipv6AddrIn;
    return forcePort(static_cast<unsigned int>(f.multihopPort));
}

LeakDetector::LeakDetector()
{
    // A fatal message ends the program, so constructing this type never completes normally.
    QMessageLogger(nullptr, 0, nullptr, "default")
            .fatal("LeakDetector _must_ be created in debug builds only!");
}

LeakDetector::~LeakDetector() = default;
