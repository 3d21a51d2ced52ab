#pragma once

#include <QHostAddress>
#include <QList>
#include <QString>

// One address range in prefix form (address and prefix length), IPv4 or
// IPv6, with the masks, containment and overlap tests, the split into halves
// and the subtraction of ranges. Values read from text are in network form
// (host bits clear); the constructor with an explicit prefix keeps host bits.
class IPAddress
{
public:
    IPAddress();
    explicit IPAddress(const QString &text);
    explicit IPAddress(const QHostAddress &host);
    IPAddress(const QHostAddress &host, int length);

    QAbstractSocket::NetworkLayerProtocol type() const;

    QHostAddress netmask() const;
    QHostAddress hostmask() const;
    QHostAddress broadcastAddress() const;

    bool contains(const QHostAddress &candidate) const;
    bool overlaps(const IPAddress &other) const;
    bool operator==(const IPAddress &other) const;
    bool subnetOf(const IPAddress &other) const;

    // The lower then the upper half; the value alone when it cannot be split.
    QList<IPAddress> subnets() const;

    // This range minus a range strictly inside it, largest piece first.
    QList<IPAddress> excludeAddresses(const IPAddress &inner) const;

    // Every range of `ranges` minus every range of `exclusions`, in order.
    static QList<IPAddress> excludeAddresses(const QList<IPAddress> &ranges,
                                             const QList<IPAddress> &exclusions);

    QHostAddress address;
    // 0-32 or 0-128 for values read from addresses; -1 or 999999 with a
    // null address read from text that is not one.
    int prefixLength = -1;

private:
    int maxPrefix() const;
};
