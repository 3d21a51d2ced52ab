// The server address through every door it comes in by: an OpenVPN profile's
// "remote", an own key's "hostName", a vless link's host and an Xray
// document's server. Each stores the address in its one canonical form or
// refuses the import naming the field; hostile text never gets stored.
#include "tests/exchange/exchangetestsupport.h"

#include <QJsonArray>
#include <QTest>
#include <QUrl>

using namespace exchangetest;
using corvane::ErrorCode;

namespace {

const QString uuid = QStringLiteral("b831381d-6324-4d53-ad4f-8cda48b30811");

enum class Door { OpenVpn, OwnKey, VlessLink, XrayDocument };

QString fromDoor(Door door, const QString &host)
{
    switch (door) {
    case Door::OpenVpn:
        return QStringLiteral("client\ndev tun\nremote %1 1194\nauth-user-pass\n").arg(host);
    case Door::OwnKey: {
        QJsonObject key{
            { "hostName", host }, { "userName", "root" }, { "password", "x" }, { "port", 22 }
        };
        return QString::fromUtf8(indented(key));
    }
    case Door::VlessLink: {
        // An IPv6 host in brackets, its zone's "%" escaped as "%25".
        const QString escaped = QString::fromLatin1(QUrl::toPercentEncoding(host, ":"));
        return QStringLiteral("vless://%1@%2:443?type=tcp&security=none#n")
                .arg(uuid, host.contains(u':') ? u'[' + escaped + u']' : escaped);
    }
    case Door::XrayDocument: {
        const QJsonObject server{ { "address", host }, { "port", 443 } };
        // A resolver's address comes first: it is not the server's.
        const QJsonObject xray{
            { "dns",
              QJsonObject{ { "servers", QJsonArray{ QJsonObject{ { "address", "1.1.1.1" } } } } } },
            { "inbounds", QJsonArray{ QJsonObject{ { "port", 10808 }, { "protocol", "socks" } } } },
            { "outbounds",
              QJsonArray{ QJsonObject{
                      { "protocol", "vless" },
                      { "settings", QJsonObject{ { "vnext", QJsonArray{ server } } } } } } }
        };
        return QString::fromUtf8(indented(xray));
    }
    }
    return {};
}

} // namespace

class tst_ServerAddressDoors : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { settingstest::initTestEnvironment(); }
    void doors_data();
    void doors();
};

void tst_ServerAddressDoors::doors_data()
{
    QTest::addColumn<int>("door");
    QTest::addColumn<QString>("host");
    // Empty when refused.
    QTest::addColumn<QString>("stored");

    const QList<std::pair<const char *, Door>> doors{ { "profile", Door::OpenVpn },
                                                      { "key", Door::OwnKey },
                                                      { "link", Door::VlessLink },
                                                      { "document", Door::XrayDocument } };
    const QList<std::pair<QString, QString>> hosts{
        { "vpn.example.org", "vpn.example.org" },
        { "VPN.Example.ORG", "vpn.example.org" },
        { "203.0.113.4", "203.0.113.4" },
        { "2001:DB8::0:1", "2001:db8::1" },
        { "fe80::1%eth0", "fe80::1%eth0" },
        { "fe80::1%;touch${IFS}marker;", "" },
        { "fe80::1%$(id)", "" },
        { "fe80::1%`id`", "" },
        { "1.1.1", "" },
        { "010.0.0.1", "" },
        { "1.1.1.1;id", "" },
        { "$(id).example", "" },
        { "-x.example", "" },
        { "vpn_1.example", "" },
    };
    for (const auto &[doorName, door] : doors) {
        for (const auto &[host, stored] : hosts) {
            // Blanks cannot stand in a profile's argument or a link's host.
            QTest::addRow("%s: %s", doorName, qPrintable(host)) << int(door) << host << stored;
        }
    }
    // Blanks around an address, where the door can carry them.
    QTest::newRow("key: leading blank") << int(Door::OwnKey) << " 1.1.1.1"
                                        << "";
    QTest::newRow("document: leading blank") << int(Door::XrayDocument) << " 1.1.1.1"
                                             << "";
    QTest::newRow("document: trailing newline") << int(Door::XrayDocument) << "1.1.1.1\n"
                                                << "";
}

void tst_ServerAddressDoors::doors()
{
    QFETCH(int, door);
    QFETCH(QString, host);
    QFETCH(QString, stored);
    Importer importer;
    const ImportController::ImportResult result =
            importer.controller().extractConfigFromData(fromDoor(Door(door), host), "in.txt");
    if (!stored.isEmpty()) {
        QVERIFY2(result.errorCode == ErrorCode::NoError, qPrintable(result.errorDetail));
        QCOMPARE(result.config.value("hostName").toString(), stored);
        return;
    }
    QVERIFY2(result.errorCode != ErrorCode::NoError,
             qPrintable(result.config.value("hostName").toString()));
    QCOMPARE(result.config, QJsonObject());
    // Refused by our check, the message names the field; a reader or the
    // profile's rewrite may refuse such text before it.
    if (result.errorDetail.contains(QLatin1String("server address")))
        QVERIFY2(result.errorDetail.contains(QLatin1String("remote (line 3)")) ||
                         result.errorDetail.contains(QLatin1String(" in hostName ")) ||
                         result.errorDetail.contains(QLatin1String(" in the link's host ")) ||
                         result.errorDetail.contains(
                                 QLatin1String("outbounds[0].settings.vnext[0].address")),
                 qPrintable(result.errorDetail));
    const QList<ErrorCode> doorCodes{ ErrorCode::ImportOpenVpnProfileRefused,
                                      ErrorCode::ImportSettingNotCarriedError,
                                      ErrorCode::ImportInvalidConfigError };
    QVERIFY2(doorCodes.contains(result.errorCode), qPrintable(QString::number(result.errorCode)));
}

QTEST_GUILESS_MAIN(tst_ServerAddressDoors)
#include "tst_serveraddressdoors.moc"
