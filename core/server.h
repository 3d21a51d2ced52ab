#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

#include <utility>

// One VPN server endpoint as a server list describes it in JSON, with the
// weighted choice of a server and the random choice of a port.
class Server
{
public:
    Server();
    Server(const QString &primaryTag, const QString &secondaryTag);
    Server(const Server &other);
    Server &operator=(const Server &other);
    ~Server();

    // Fills the record from a server-list entry; false (with an empty host
    // name, every other member unchanged) when the entry is not valid.
    bool fromJson(const QJsonObject &json);

    // One element of the list in proportion to the weights (the first one
    // gets one share more), or an empty record for an empty list.
    static const Server &weightChooser(const QList<Server> &servers);
    // The same with the random value given (a test seam).
    static const Server &weightChooser(const QList<Server> &servers, quint32 random);

    // A port drawn uniformly from the port ranges; 0 without ranges.
    unsigned int choosePort() const;
    // The same with the random value given (a test seam).
    unsigned int choosePort(quint32 random) const;

    bool forcePort(unsigned int port);

    // The record of a two-hop route: the far server's identity and multihop
    // port, reached at the near server's addresses.
    bool fromMultihop(const Server &far, const Server &near);

    QString hostname;
    QString ipv4AddrIn;
    QString ipv4Gateway;
    QString ipv6AddrIn;
    QString ipv6Gateway;
    QList<std::pair<unsigned int, unsigned int>> portRanges;
    QString publicKey;
    QString socks5Name;
    int weight = 0;
    int multihopPort = 0;
    QString primaryTag;
    QString secondaryTag;
};

// Stops the program: this build has no leak detection.
class LeakDetector
{
public:
    LeakDetector();
    ~LeakDetector();
};
