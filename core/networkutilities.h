#pragma once

#include <QHostAddress>
#include <QList>
#include <QNetworkInterface>
#include <QObject>
#include <QPair>
#include <QRegExp>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// Small network helpers: validation patterns and checks for addresses,
// subnets, ports and domain names, host-name resolution and the default
// gateway of the main routing table. Stateless; any thread may call them.
class NetworkUtilities : public QObject
{
    Q_OBJECT

public:
    static QRegularExpression ipAddressRegExp();
    static QRegExp ipAddressWithSubnetRegExp();
    static QRegExp ipNetwork24RegExp();
    static QRegExp ipPortRegExp();
    static QRegExp domainRegExp();

    static bool checkIPv4Format(const QString &text);
    static bool checkIpSubnetFormat(const QString &text);
    static QString netMaskFromIpWithSubnet(QString text);
    static QString ipAddressFromIpWithSubnet(QString text);
    static QString getStringBetween(const QString &text, const QString &start, const QString &end);

    // A server address (see ServerAddress) as one canonical literal: a literal
    // without a lookup, a name resolved on the calling thread (blocking).
    // Empty when the text is no server address or the name does not resolve.
    static QString getIPAddress(const QString &host);

    // Gateway and interface of the first IPv4 route of the main table that
    // has both; an empty gateway and an invalid interface when there is none.
    static QPair<QString, QNetworkInterface> getGatewayAndIface();

    // No work on this platform.
    static QStringList summarizeRoutes(const QList<QString> &routes, QString);
    static int AdapterIndexTo(const QHostAddress &address);
    static bool checkIpv6Enabled();
};
