/*
 * Checks how a stored server entry, written as JSON, turns into a ServerDescription record. Small
 * helpers build containers and whole entries; describe() parses the JSON as one config type and
 * hands the result to buildServerDescription(). Most tests come in pairs: a _data() function fills
 * a table, and the slot of the same name without that ending runs once per row and fetches the
 * columns by name. The expiry test goes round describe(), because it has to pass a fixed current
 * time.
 */
#include "settings/serverdescription.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace corvane;

namespace {

// Used both in the entries and in the expected texts, so the two change together.
const QString host = QStringLiteral("192.0.2.44");
// The separator at the end is part of the text: a description made of the prefix alone is expected
// with its trailing bar and space.
const QString prefix = QStringLiteral("Corvane DNS | ");

// The protocol is added only under a non-empty key, so one passed without a key is dropped.
// container("corvane-dns") gives an object with the single member "container".
QJsonObject container(const QString &name, const QJsonObject &protocol = {},
                      const QString &protocolKey = {})
{
    QJsonObject json{ { "container", name } };
    if (!protocolKey.isEmpty())
        json.insert(protocolKey, protocol);
    return json;
}

// A CWG container whose server part shows the given parameters, with an
// issued client part when clientParams is not empty.
QJsonObject cwg(const QString &name, const QJsonObject &serverParams,
                const QJsonObject &clientParams = {}, bool thirdParty = false)
{
    // A copy, since more members are added below. The port goes in after the parameters and so
    // replaces one they might carry.
    QJsonObject protocol = serverParams;
    protocol.insert("port", "55424");
    // The mark is either true or absent; false is not written.
    if (thirdParty)
        protocol.insert("isThirdPartyConfig", true);
    // The client part is stored as a string of compact JSON, not as a nested object, so a reader
    // has to parse it separately. For v3 the string is {"HeaderProtectionKey":"k","Jc":"4"}.
    if (!clientParams.isEmpty())
        protocol.insert(
                "last_config",
                QString::fromUtf8(QJsonDocument(clientParams).toJson(QJsonDocument::Compact)));
    return container(name, protocol, "cwg");
}

// The rows below expect these to read as version 1.5, 2 and 3.1, and the last as no version. Jc is
// in all four, so the second key of the first three makes the difference.
const QJsonObject v1_5{ { "Jc", "4" }, { "I1", "<b 0xf6ab>" } };
const QJsonObject v2{ { "Jc", "4" }, { "S3", "20" } };
const QJsonObject v3{ { "Jc", "4" }, { "HeaderProtectionKey", "k" } };
const QJsonObject noVersion{ { "Jc", "4" }, { "Jmin", "10" } };

// Writes no config_version, name or id, which is why composedTexts() expects version 0, an empty
// serverId and a name taken from the description.
QJsonObject entry(const QJsonArray &containers, const QString &defaultContainer,
                  const QString &dns1 = QStringLiteral("1.1.1.1"), bool credentials = true,
                  int port = 22)
{
    QJsonObject json{ { "description", "My server" },
                      { "hostName", host },
                      { "containers", containers },
                      { "defaultContainer", defaultContainer },
                      { "dns1", dns1 } };
    // Without credentials both keys are missing rather than empty, while the port is still stored.
    if (credentials) {
        json.insert("userName", "root");
        json.insert("password", "pw");
    }
    json.insert("port", port);
    return json;
}

// The kind decides which fromJson() reads the entry. A kind that matches none of the four names
// falls through to ApiV2ServerConfig, which is how "gateway" gets there, so a new kind needs its
// own branch before the last return.
ServerDescription describe(const QString &kind, const QJsonObject &json, bool useCorvaneDns)
{
    if (kind == "admin")
        return buildServerDescription(SelfHostedAdminServerConfig::fromJson(json), useCorvaneDns);
    if (kind == "user")
        return buildServerDescription(SelfHostedUserServerConfig::fromJson(json), useCorvaneDns);
    if (kind == "native")
        return buildServerDescription(NativeServerConfig::fromJson(json), useCorvaneDns);
    if (kind == "legacy")
        return buildServerDescription(LegacyApiServerConfig::fromJson(json), useCorvaneDns);
    return buildServerDescription(ApiV2ServerConfig::fromJson(json), useCorvaneDns);
}

// The name, the description and the host all differ, so a test can tell from which of them a text
// was taken.
QJsonObject gatewayEntry(const QString &serviceType, const QJsonObject &apiExtra = {})
{
    QJsonObject api{ { "service_type", serviceType },
                     { "service_protocol", "cwg" },
                     { "user_country_code", "DE" } };
    // insert() replaces the value of a key that is already there, so a member of apiExtra wins
    // over the three set above.
    for (auto it = apiExtra.begin(); it != apiExtra.end(); ++it)
        api.insert(it.key(), it.value());
    return QJsonObject{ { "config_version", 2 },
                        { "name", "Gateway name" },
                        { "description", "Entry description" },
                        { "hostName", "203.0.113.5" },
                        { "dns1", "172.29.172.254" },
                        { "containers", QJsonArray{ cwg("corvane-cwg", v2) } },
                        { "defaultContainer", "corvane-cwg" },
                        { "api_config", api } };
}

} // namespace

// Qt Test runs the private slots in their order of declaration and takes a _data slot as the table
// of its partner, not as a test. A slot without such a partner, like legacyGateway(), runs once.
class tst_ServerDescription : public QObject
{
    Q_OBJECT

private slots:
    void composedTexts_data();
    void composedTexts();
    void credentialsAndAccess_data();
    void credentialsAndAccess();
    void installedContainers_data();
    void installedContainers();
    void gatewayLocationAndBanner_data();
    void gatewayLocationAndBanner();
    void gatewayExpiry_data();
    void gatewayExpiry();
    void legacyGateway();
    void defaultRecord();
};

void tst_ServerDescription::composedTexts_data()
{
    // Column names and types must match the QFETCH lines of composedTexts(), and each row must
    // stream its values in this order.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QJsonObject>("json");
    QTest::addColumn<bool>("useCorvaneDns");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("collapsed");
    QTest::addColumn<QString>("expanded");

    const QJsonArray wgAndDns{ container("corvane-wireguard"), container("corvane-dns") };
    QTest::newRow("admin, DNS container, setting on")
            << "admin" << entry(wgAndDns, "corvane-wireguard") << true << prefix
            << prefix + "WireGuard | " + host << prefix + host;
    // The same entry as above: turning the setting off is enough to lose the prefix.
    QTest::newRow("admin, DNS container, setting off")
            << "admin" << entry(wgAndDns, "corvane-wireguard") << false << ""
            << "WireGuard | " + host << host;
    // The setting alone is not enough either; an entry with credentials also needs the DNS
    // container.
    QTest::newRow("admin, no DNS container")
            << "admin" << entry({ container("corvane-wireguard") }, "corvane-wireguard") << true
            << ""
            << "WireGuard | " + host << host;
    // Without credentials the stored dns1 decides instead, and the prefix appears although the
    // setting is off and no DNS container is listed.
    QTest::newRow("admin without password, stored built-in DNS")
            << "admin"
            << entry({ container("corvane-wireguard") }, "corvane-wireguard", "172.29.172.254",
                     false)
            << false << prefix << prefix + "WireGuard | " + host << prefix + host;
    // The reverse case: the DNS container and the setting are both there, but without credentials
    // they do not count.
    QTest::newRow("admin without password, DNS container, other DNS")
            << "admin" << entry(wgAndDns, "corvane-wireguard", "1.1.1.1", false) << true << ""
            << "WireGuard | " + host << host;
    // OpenVPN is not in the container list, yet it is named: the name follows defaultContainer,
    // not what is installed.
    QTest::newRow("user, stored built-in DNS")
            << "user" << entry(wgAndDns, "corvane-openvpn", "172.29.172.254", false) << false
            << prefix << prefix + "OpenVPN | " + host << prefix + host;
    // The address ends in a space. It is compared as it stands, without trimming, so it does not
    // count as the built-in DNS.
    QTest::newRow("native, DNS text differs in form")
            << "native" << entry(wgAndDns, "corvane-xray", "172.29.172.254 ", false) << true << ""
            << "XRay | " + host << host;
    QTest::newRow("service container, translated name")
            << "admin" << entry({ container("corvane-sftp") }, "corvane-sftp") << true << ""
            << "SFTP file sharing service | " + host << host;
    // An empty defaultContainer reads as "Not installed" even though WireGuard is in the list.
    QTest::newRow("no default container")
            << "admin" << entry({ container("corvane-wireguard") }, "") << true << ""
            << "Not installed | " + host << host;

    // A corvane-cwg container without the third-party mark gets the word Legacy, and the version
    // is worked out from its parameters.
    QTest::newRow("cwg unmarked, version 2 server part")
            << "admin" << entry({ cwg("corvane-cwg", v2) }, "corvane-cwg") << true << ""
            << "CorvaneWG Legacy (version 2) | " + host << host;
    // The mark removes the word Legacy but leaves the version in place.
    QTest::newRow("cwg marked third-party keeps its name")
            << "native" << entry({ cwg("corvane-cwg", v2, {}, true) }, "corvane-cwg") << true << ""
            << "CorvaneWG (version 2) | " + host << host;
    // When both parts show a version, the client part wins: 3.1 is expected, not the 2 of the
    // server part.
    QTest::newRow("cwg client part decides")
            << "admin" << entry({ cwg("corvane-cwg", v2, v3) }, "corvane-cwg") << true << ""
            << "CorvaneWG Legacy (version 3.1) | " + host << host;
    // A client part that shows no version does not hide the server part, so the answer falls back
    // to 1.5.
    QTest::newRow("cwg client part without version, server part decides")
            << "admin" << entry({ cwg("corvane-cwg", v1_5, noVersion) }, "corvane-cwg") << true
            << ""
            << "CorvaneWG Legacy (version 1.5) | " + host << host;
    // With no version in either part the brackets disappear as well, and Legacy stays.
    QTest::newRow("cwg without any version")
            << "admin" << entry({ cwg("corvane-cwg", noVersion) }, "corvane-cwg") << true << ""
            << "CorvaneWG Legacy | " + host << host;
    // No third-party mark is set here, so the missing Legacy comes from the container type itself.
    QTest::newRow("cwg2 is never legacy")
            << "admin" << entry({ cwg("corvane-cwg2", v3) }, "corvane-cwg2") << true << ""
            << "CorvaneWG (version 3.1) | " + host << host;
    // The default container is not in the list, so there are no parameters to judge: neither
    // Legacy nor a version is shown.
    QTest::newRow("cwg default not installed")
            << "admin" << entry({ container("corvane-wireguard") }, "corvane-cwg") << true << ""
            << "CorvaneWG | " + host << host;
}

void tst_ServerDescription::composedTexts()
{
    QFETCH(QString, kind);
    QFETCH(QJsonObject, json);
    QFETCH(bool, useCorvaneDns);
    QFETCH(QString, description);
    QFETCH(QString, collapsed);
    QFETCH(QString, expanded);

    const ServerDescription d = describe(kind, json, useCorvaneDns);
    QCOMPARE(d.description, description);
    QCOMPARE(d.collapsedDescription, collapsed);
    QCOMPARE(d.expandedDescription, expanded);
    // The entry has no name member, so this text can only come from its description.
    QCOMPARE(d.name, QStringLiteral("My server"));
    QCOMPARE(d.hostName, host);
    QCOMPARE(d.configVersion, 0);
    QCOMPARE(d.serverId, QString());
    QVERIFY(!d.isServerFromApiV2 && !d.isServerFromGatewayApi && !d.isServerFromLegacyApi);
    QCOMPARE(d.primaryDnsIsCorvaneDns, json.value("dns1").toString() == "172.29.172.254");
}

void tst_ServerDescription::credentialsAndAccess_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QJsonObject>("json");
    QTest::addColumn<bool>("writeAccess");
    QTest::addColumn<QString>("credentialsHost");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("secret");
    QTest::addColumn<int>("port");

    const QJsonArray wg{ container("corvane-wireguard") };
    QTest::newRow("admin") << "admin" << entry(wg, "corvane-wireguard", "", true, 2222) << true
                           << host << "root"
                           << "pw" << 2222;
    // A port of 0 is replaced by 22 and the rest of the credentials is kept; the negative port in
    // the next row is treated the same way.
    QTest::newRow("admin, port 0")
            << "admin" << entry(wg, "corvane-wireguard", "", true, 0) << true << host << "root"
            << "pw" << 22;
    QTest::newRow("admin, negative port")
            << "admin" << entry(wg, "corvane-wireguard", "", true, -4) << true << host << "root"
            << "pw" << 22;
    // Losing the password costs write access, but the host is still filled in.
    QTest::newRow("admin, no password")
            << "admin" << entry(wg, "corvane-wireguard", "", false) << false << host << ""
            << "" << 22;
    // The entry does hold root, pw and 2222. For this kind they are not passed on: only the host
    // comes through, and the port is the default 22.
    QTest::newRow("user") << "user" << entry(wg, "corvane-wireguard", "", true, 2222) << false
                          << host << ""
                          << "" << 22;
    // Here even the host stays out of the credentials, although composedTexts() finds it in the
    // record's own hostName.
    QTest::newRow("native") << "native" << entry(wg, "corvane-wireguard", "", true, 2222) << false
                            << ""
                            << ""
                            << "" << 22;
}

void tst_ServerDescription::credentialsAndAccess()
{
    QFETCH(QString, kind);
    QFETCH(QJsonObject, json);
    QFETCH(bool, writeAccess);
    QFETCH(QString, credentialsHost);
    QFETCH(QString, user);
    QFETCH(QString, secret);
    QFETCH(int, port);
    const ServerDescription d = describe(kind, json, true);
    QCOMPARE(d.hasWriteAccess, writeAccess);
    QCOMPARE(d.serverCredentials.hostName, credentialsHost);
    QCOMPARE(d.serverCredentials.userName, user);
    QCOMPARE(d.serverCredentials.secretData, secret);
    QCOMPARE(d.serverCredentials.port, port);
}

void tst_ServerDescription::installedContainers_data()
{
    QTest::addColumn<QJsonArray>("containers");
    QTest::addColumn<bool>("installed");

    QTest::newRow("none") << QJsonArray() << false;
    // The flag does not mean that the list has entries: file sharing, DNS and the Tor site are
    // containers too, but do not count as installed.
    QTest::newRow("sftp only") << QJsonArray{ container("corvane-sftp") } << false;
    QTest::newRow("dns and tor") << QJsonArray{ container("corvane-dns"),
                                                container("corvane-torwebsite") }
                                 << false;
    QTest::newRow("ssxray only") << QJsonArray{ container("corvane-ssxray") } << true;
    QTest::newRow("openvpn") << QJsonArray{ container("corvane-openvpn") } << true;
    // An old container name in a stored entry still counts.
    QTest::newRow("retired cloak") << QJsonArray{ container("corvane-openvpn-cloak") } << true;
    // One counting container is enough, whatever stands beside it.
    QTest::newRow("sftp and cwg2")
            << QJsonArray{ container("corvane-sftp"), cwg("corvane-cwg2", v2) } << true;
}

void tst_ServerDescription::installedContainers()
{
    QFETCH(QJsonArray, containers);
    QFETCH(bool, installed);
    for (const QString kind : { "admin", "user", "native" }) {
        // The default container is corvane-sftp in each case, so a true result has to come from
        // the list. In the openvpn row the default is not even listed.
        const ServerDescription d = describe(kind, entry(containers, "corvane-sftp"), true);
        // The message names the kind, because one table row covers three of them and the row name
        // alone would not tell which failed.
        QVERIFY2(d.hasInstalledContainers == installed, qPrintable(kind));
    }
}

void tst_ServerDescription::gatewayLocationAndBanner_data()
{
    QTest::addColumn<QString>("serviceType");
    QTest::addColumn<QJsonObject>("api");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("countryCode");
    QTest::addColumn<bool>("countrySelection");
    QTest::addColumn<bool>("premium");

    // The code and its l10n form differ, nl-ams and nl, so mixing up the two fields shows.
    const QJsonObject location{ { "server_country_code", "nl-ams" },
                                { "server_country_code_l10n", "nl" },
                                { "server_country_name", "Amsterdam" },
                                { "available_countries", QJsonArray{ "nl", "de" } } };
    // For a premium service the location name takes the place of the entry's own description.
    QTest::newRow("premium with location") << "corvane-premium" << location << "Amsterdam"
                                           << "nl-ams" << true << true;
    QTest::newRow("external premium with location") << "external-premium" << location << "Amsterdam"
                                                    << "nl-ams" << true << true;
    // A free service gets the same location data, but its code, name and country choice are not
    // used.
    QTest::newRow("free with location") << "corvane-free" << location << "Entry description"
                                        << "" << false << false;
    // Without the code the location name is ignored too, although it is still stored. The choice
    // of country stays, as it depends on the list.
    QJsonObject noCode = location;
    noCode.remove("server_country_code");
    QTest::newRow("premium without code") << "corvane-premium" << noCode << "Entry description"
                                          << "" << true << true;
    // The other way round: the location is shown, but with no list there is nothing to choose
    // from.
    QJsonObject noCountries = location;
    noCountries.remove("available_countries");
    QTest::newRow("premium without list") << "corvane-premium" << noCountries << "Amsterdam"
                                          << "nl-ams" << false << true;
}

void tst_ServerDescription::gatewayLocationAndBanner()
{
    QFETCH(QString, serviceType);
    QFETCH(QJsonObject, api);
    QFETCH(QString, description);
    QFETCH(QString, countryCode);
    QFETCH(bool, countrySelection);
    QFETCH(bool, premium);
    // api is this run's own copy of the table value, so adding to it leaves the row unchanged.
    api.insert("service_info",
               QJsonObject{ { "is_ad_visible", true },
                            { "is_renewal_available", true },
                            { "ad_header", "Header" },
                            { "ad_description", "Text" },
                            { "ad_endpoint", "https://ads.example/" } });

    // Both settings must give the same record: a gateway entry gets no DNS prefix, container name
    // or host in its texts.
    for (const bool useCorvaneDns : { true, false }) {
        const ServerDescription d =
                describe("gateway", gatewayEntry(serviceType, api), useCorvaneDns);
        QCOMPARE(d.name, QStringLiteral("Gateway name"));
        QCOMPARE(d.description, description);
        QCOMPARE(d.collapsedDescription, description);
        QCOMPARE(d.expandedDescription, description);
        QCOMPARE(d.serverCountryCode, countryCode);
        // In the row without a code the l10n value is still stored, yet it must come out empty
        // along with the code.
        QCOMPARE(d.serverCountryCodeL10n, countryCode.isEmpty() ? QString() : QStringLiteral("nl"));
        QCOMPARE(d.isCountrySelectionAvailable, countrySelection);
        // The list is passed on even for the free service, which offers no choice. Where the key
        // is missing, both sides are empty arrays.
        QCOMPARE(d.availableCountries, api.value("available_countries").toArray());
        QCOMPARE(d.isPremium, premium);
        QCOMPARE(d.configVersion, 2);
        QVERIFY(d.isServerFromApiV2 && d.isServerFromGatewayApi && !d.isServerFromLegacyApi);
        QVERIFY(!d.hasWriteAccess);
        // True under both settings, because gatewayEntry() stores the built-in address as dns1.
        QVERIFY(d.primaryDnsIsCorvaneDns);
        QVERIFY(d.hasInstalledContainers);
        QCOMPARE(d.defaultContainer, DockerContainer::Cwg);
        QCOMPARE(d.hostName, QStringLiteral("203.0.113.5"));
        QVERIFY(d.isAdVisible && d.isRenewalAvailable);
        QCOMPARE(d.adHeader, QStringLiteral("Header"));
        QCOMPARE(d.adDescription, QStringLiteral("Text"));
        QCOMPARE(d.adEndpoint, QStringLiteral("https://ads.example/"));
    }
}

void tst_ServerDescription::gatewayExpiry_data()
{
    QTest::addColumn<QString>("endDate");
    QTest::addColumn<bool>("inAppPurchase");
    QTest::addColumn<bool>("expiredByServer");
    QTest::addColumn<bool>("expired");
    QTest::addColumn<bool>("expiringSoon");

    // Must be the same moment as in gatewayExpiry(), since the rows count their days from it.
    const QDateTime now(QDate(2026, 12, 13), QTime(8, 0), Qt::UTC);
    // Gives the form with milliseconds: iso(10) is 2026-12-23T08:00:00.000Z.
    auto iso = [&](int days) { return now.addDays(days).toString(Qt::ISODateWithMs); };
    QTest::newRow("10 days ahead") << iso(10) << false << false << false << true;
    QTest::newRow("40 days ahead") << iso(40) << false << false << false << false;
    // Exactly 30 days, 2027-01-12T08:00:00.000Z, still counts as soon, so the limit is inclusive.
    QTest::newRow("30 days ahead") << iso(30) << false << false << false << true;
    // Expired and expiring soon exclude each other: a past date sets only the first.
    QTest::newRow("yesterday") << iso(-1) << false << false << true << false;
    // The same kind of date without milliseconds, 2026-12-16T08:00:00Z, has to be understood too.
    QTest::newRow("plain ISO form")
            << now.addDays(3).toString(Qt::ISODate) << false << false << false << true;
    // A date that cannot be read, like the empty one below, sets neither flag instead of counting
    // as expired.
    QTest::newRow("unparsable") << "next spring" << false << false << false << false;
    QTest::newRow("no end date") << "" << false << false << false << false;
    // The server's word outweighs the date: ten days are left, but the subscription is expired and
    // no longer expiring soon.
    QTest::newRow("expired by server") << iso(10) << false << true << true << false;
    // A store purchase silences both flags, even against a past date and the server's mark
    // together.
    QTest::newRow("store purchase, expired") << iso(-1) << true << true << false << false;
    QTest::newRow("store purchase, soon") << iso(10) << true << false << false << false;
}

void tst_ServerDescription::gatewayExpiry()
{
    QFETCH(QString, endDate);
    QFETCH(bool, inAppPurchase);
    QFETCH(bool, expiredByServer);
    QFETCH(bool, expired);
    QFETCH(bool, expiringSoon);
    QJsonObject api{ { "subscription", QJsonObject{ { "end_date", endDate } } } };
    // The two marks are written only when true, so the other rows also cover entries where the
    // keys are missing.
    if (inAppPurchase)
        api.insert("is_in_app_purchase", true);
    if (expiredByServer)
        api.insert("subscription_expired_by_server", true);
    const auto config = ApiV2ServerConfig::fromJson(gatewayEntry("corvane-premium", api));
    const QDateTime now(QDate(2026, 12, 13), QTime(8, 0), Qt::UTC);
    // The time is passed in, so the result does not depend on the day the test runs.
    const ServerDescription d = buildServerDescription(config, true, now);
    QCOMPARE(d.isSubscriptionExpired, expired);
    QCOMPARE(d.isSubscriptionExpiringSoon, expiringSoon);
}

void tst_ServerDescription::legacyGateway()
{
    const QJsonObject json{
        { "config_version", 1 },      { "description", "Old service" },
        { "name", "ignored" },        { "hostName", "203.0.113.9" },
        { "dns1", "172.29.172.254" }, { "api_endpoint", "https://198.51.100.71/v1/" }
    };
    const ServerDescription d = describe("legacy", json, true);
    QCOMPARE(d.configVersion, 1);
    QVERIFY(d.isServerFromLegacyApi);
    QVERIFY(!d.isServerFromGatewayApi && !d.isServerFromApiV2 && !d.hasWriteAccess);
    // An old-format entry takes its name from the description; its name member is not used.
    QCOMPARE(d.name, QStringLiteral("Old service"));
    QCOMPARE(d.description, QStringLiteral("Old service"));
    QCOMPARE(d.collapsedDescription, QStringLiteral("Old service"));
    QCOMPARE(d.expandedDescription, QStringLiteral("Old service"));
    QCOMPARE(d.hostName, QStringLiteral("203.0.113.9"));
    // An old-format entry is read without its DNS pair.
    QVERIFY(!d.primaryDnsIsCorvaneDns);
    QVERIFY(!d.hasInstalledContainers);
    QCOMPARE(d.defaultContainer, DockerContainer::None);
}

void tst_ServerDescription::defaultRecord()
{
    // What a record holds before anything is filled in. The default port matches the 22 that
    // stands in for an unusable stored port.
    const ServerDescription d;
    QCOMPARE(d.serverCredentials.port, 22);
    QCOMPARE(d.defaultContainer, DockerContainer::None);
    QCOMPARE(d.configVersion, 0);
    QVERIFY(d.availableCountries.isEmpty());
    QVERIFY(!d.hasWriteAccess && !d.isPremium && !d.isSubscriptionExpired);
}

// The guiless form creates a QCoreApplication, so the tests run without a display. The moc include
// has to follow because a class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(tst_ServerDescription)
#include "tst_serverdescription.moc"
