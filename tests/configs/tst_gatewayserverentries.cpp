/*
 * Covers the two kinds of server entry that come from an API: the current one with service data,
 * key and containers, and the legacy one with a handful of fields. Rows of stored JSON are read
 * with fromJson and then compared either with the text toJson writes or with single members.
 * Further tests follow the display name through its fallback and a rename, the lookup of
 * containers and DNS servers, and the building of a VPN key. Expected container texts come from
 * the shared protocol samples, so they follow the container writer.
 */
#include "configs/apiv2serverconfig.h"
#include "configs/legacyapiserverconfig.h"
#include "configs/serverconfigutils.h"
#include "configtestsupport.h"
#include "protocolconfigsamples.h"

#include <QTest>

using namespace corvane;
using namespace configtest;

namespace {

// The service block as written when nothing in it is set. Both flags appear even when they are
// false, so api_config is never empty in the expected texts.
const QByteArray serviceInfoOnly =
        R"({"service_info":{"is_ad_visible":false,"is_renewal_available":false}})";

// Produces the written form of one container, so that rows can use it both as stored input and as
// expected output.
QByteArray containerText(DockerContainer container, const ProtocolConfig &config)
{
    return text(ContainerConfig{ container, config }.toJson());
}

} // namespace

class tst_GatewayServerEntries : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void storedForm_data();
    void storedForm();
    void names_data();
    void names();
    void rename();
    void accessors();
    void vpnKey();
    void legacyEntry_data();
    void legacyEntry();
};

void tst_GatewayServerEntries::defaults()
{
    const ApiV2ServerConfig entry;
    QVERIFY(entry.sendPayload.isEmpty());
    QVERIFY(!entry.nameOverriddenByUser);
    QCOMPARE(entry.crc, 0);
    // A default constructed entry has version 0. Only reading fills in a version, 2 for this type
    // and 1 for the legacy one, as the rows further down show.
    QCOMPARE(entry.configVersion, 0);
    QCOMPARE(text(entry.apiConfig.toJson()), text(ApiConfig().toJson()));
    QVERIFY(entry.authData.apiKey.isEmpty());

    const LegacyApiServerConfig legacy;
    QVERIFY(legacy.description.isEmpty() && legacy.name.isEmpty() && legacy.hostName.isEmpty());
    QVERIFY(legacy.storedName.isEmpty() && legacy.apiEndpoint.isEmpty());
    QCOMPARE(legacy.crc, 0);
    QCOMPARE(legacy.configVersion, 0);
    QVERIFY(!legacy.hasContainers());
}

// The expected texts list their keys in sorted order, because that is how QJsonObject writes them
// and the comparison is made byte by byte.
void tst_GatewayServerEntries::storedForm_data()
{
    QTest::addColumn<QJsonObject>("stored");
    QTest::addColumn<QByteArray>("written");

    const QByteArray cwg = containerText(DockerContainer::Cwg, cwgSample(true));
    const QByteArray xray = containerText(DockerContainer::Xray, xraySample(true));

    // Shows what is written without any input: the config version falls back to 2, and
    // format_version is added although the stored object had none.
    QTest::newRow("empty object: version 2 and the service block")
            << QJsonObject()
            << QByteArray(R"({"api_config":)" + serviceInfoOnly +
                          R"(,"config_version":2,"format_version":1})");
    // Used as input and as expected output, so it must already be in the exact written form:
    // sorted keys and no white space between tokens.
    const QByteArray full =
            R"({"api_config":{"service_info":{"is_ad_visible":true,"is_renewal_available":false},"service_protocol":"cwg","service_type":"corvane-premium","subscription":{"end_date":"2030-01-01T00:00:00Z"}},"auth_data":{"api_key":"key-1"},"config_version":2,"containers":[)" +
            cwg + "," + xray +
            R"(],"crc":4242,"defaultContainer":"corvane-cwg","description":"Desc","dns1":"1.1.1.1","dns2":"1.0.0.1","format_version":1,"hostName":"203.0.113.1","name":"Berlin","nameOverriddenByUser":true,"send_payload":[{"tag":"x"}]})";
    QTest::newRow("every member") << obj(full.constData()) << full;
    // Input order is Xray, Cwg with the WireGuard sample, then Cwg with its own sample. The second
    // Cwg entry replaces the first, and Cwg is written ahead of Xray.
    QTest::newRow("containers in ascending order, later duplicate wins")
            << obj(QByteArray(R"({"config_version":2,"containers":[)" + xray + "," +
                              containerText(DockerContainer::Cwg, wireGuardSample(false)) + "," +
                              cwg + "]}")
                           .constData())
            << QByteArray(R"({"api_config":)" + serviceInfoOnly +
                          R"(,"config_version":2,"containers":[)" + cwg + "," + xray +
                          R"(],"format_version":1})");
    QTest::newRow("crc 0, empty payloads and a false flag are not written")
            << obj(R"({"config_version":2,"crc":0,"send_payload":[],"nameOverriddenByUser":false})")
            << QByteArray(R"({"api_config":)" + serviceInfoOnly +
                          R"(,"config_version":2,"format_version":1})");
    // Together with the row above this shows that crc is written only when it is above zero, like
    // the 4242 in the full entry.
    QTest::newRow("negative crc is not written")
            << obj(R"({"config_version":2,"crc":-7})")
            << QByteArray(R"({"api_config":)" + serviceInfoOnly +
                          R"(,"config_version":2,"format_version":1})");
    // A lone object is not wrapped into an array; it is dropped.
    QTest::newRow("payloads that are not an array")
            << obj(R"({"config_version":2,"send_payload":{"tag":"x"}})")
            << QByteArray(R"({"api_config":)" + serviceInfoOnly +
                          R"(,"config_version":2,"format_version":1})");
    // Only api_key is kept from auth_data. Without it the whole block disappears, the unknown
    // token included.
    QTest::newRow("auth data without a key")
            << obj(R"({"config_version":2,"auth_data":{"token":"x"}})")
            << QByteArray(R"({"api_config":)" + serviceInfoOnly +
                          R"(,"config_version":2,"format_version":1})");
    QTest::newRow("service block that is not an object")
            << obj(R"({"config_version":2,"api_config":"corvane-premium"})")
            << QByteArray(R"({"api_config":)" + serviceInfoOnly +
                          R"(,"config_version":2,"format_version":1})");
    // The text "5" is not converted to the number 5, so the fallback 2 applies. A real number is
    // kept, as the next row shows.
    QTest::newRow("config version as a text reads as 2")
            << obj(R"({"config_version":"5"})")
            << QByteArray(R"({"api_config":)" + serviceInfoOnly +
                          R"(,"config_version":2,"format_version":1})");
    QTest::newRow("another config version is kept")
            << obj(R"({"config_version":3})")
            << QByteArray(R"({"api_config":)" + serviceInfoOnly +
                          R"(,"config_version":3,"format_version":1})");
}

void tst_GatewayServerEntries::storedForm()
{
    QFETCH(QJsonObject, stored);
    QFETCH(QByteArray, written);
    // The first pass may add defaults such as config_version. The second pass below must then give
    // the same bytes, so repeated loading and saving does not change an entry any further.
    const QJsonObject once = ApiV2ServerConfig::fromJson(stored).toJson();
    QCOMPARE(text(once), written);
    QCOMPARE(text(ApiV2ServerConfig::fromJson(once).toJson()), written);
}

// Two columns tell the name found in the JSON from the name to show, which may come from a
// fallback.
void tst_GatewayServerEntries::names_data()
{
    QTest::addColumn<QJsonObject>("stored");
    QTest::addColumn<QString>("storedName");
    QTest::addColumn<QString>("name");

    QTest::newRow("stored name") << obj(R"({"name":"Berlin","description":"Desc","hostName":"h"})")
                                 << "Berlin"
                                 << "Berlin";
    // The description fills in for the shown name only. The stored name stays empty, so it remains
    // visible that none was given.
    QTest::newRow("description instead") << obj(R"({"description":"Desc","hostName":"h"})") << ""
                                         << "Desc";
    QTest::newRow("never the host") << obj(R"({"hostName":"203.0.113.1"})") << ""
                                    << "";
    // A number is not accepted as a name and counts as missing, so the description is used.
    QTest::newRow("name of the wrong type") << obj(R"({"name":7,"description":"Desc"})") << ""
                                            << "Desc";
}

void tst_GatewayServerEntries::names()
{
    QFETCH(QJsonObject, stored);
    QFETCH(QString, storedName);
    QFETCH(QString, name);
    const ApiV2ServerConfig entry = ApiV2ServerConfig::fromJson(stored);
    QCOMPARE(entry.storedName, storedName);
    QCOMPARE(entry.name, name);
}

void tst_GatewayServerEntries::rename()
{
    ApiV2ServerConfig entry = ApiV2ServerConfig::fromJson(obj(R"({"description":"Desc"})"));
    QCOMPARE(entry.name, QStringLiteral("Desc"));
    // What the servers facade does on a rename.
    entry.storedName = entry.name = QStringLiteral("Mine");
    entry.nameOverriddenByUser = true;
    const QJsonObject json = entry.toJson();
    QCOMPARE(json.value(QLatin1String("name")).toString(), QStringLiteral("Mine"));
    QCOMPARE(json.value(QLatin1String("nameOverriddenByUser")), QJsonValue(true));
    // After reading again the name is "Mine" although the description "Desc" is still there: a
    // stored name wins over the fallback.
    const ApiV2ServerConfig read = ApiV2ServerConfig::fromJson(json);
    QCOMPARE(read.name, QStringLiteral("Mine"));
    QVERIFY(read.nameOverriddenByUser);
}

void tst_GatewayServerEntries::accessors()
{
    ApiV2ServerConfig entry = ApiV2ServerConfig::fromJson(obj(R"({"config_version":2,
        "api_config":{"service_type":"external-premium","service_protocol":"vless"},
        "dns1":"8.8.8.8","dns2":"dns.example.org"})"));
    QCOMPARE(entry.serviceType(), QStringLiteral("external-premium"));
    QCOMPARE(entry.serviceProtocol(), QStringLiteral("vless"));
    // The three predicates do not overlap for this type: an external premium service counts
    // neither as premium nor as free.
    QVERIFY(entry.isExternalPremium());
    QVERIFY(!entry.isPremium());
    QVERIFY(!entry.isFree());
    QCOMPARE(entry.getDnsPair(QStringLiteral("1.1.1.1"), QStringLiteral("1.0.0.1")),
             qMakePair(QStringLiteral("8.8.8.8"), QStringLiteral("1.0.0.1")));

    QVERIFY(!entry.hasContainers());
    // A missing container is reported by a result whose type is None, so callers have to check the
    // type before they use the protocol part.
    QCOMPARE(entry.containerConfig(DockerContainer::Xray).container, DockerContainer::None);
    // The container type appears twice, as the key and inside the value, and the two have to
    // agree.
    entry.containers.insert(DockerContainer::Xray,
                            ContainerConfig{ DockerContainer::Xray, xraySample(true) });
    QVERIFY(entry.hasContainers());
    QCOMPARE(entry.containerConfig(DockerContainer::Xray).protocolConfig.clientId(),
             QStringLiteral("xray-client"));

    // The written entry classifies as what it is.
    QCOMPARE(serverConfigUtils::configTypeFromJson(entry.toJson()),
             serverConfigUtils::ApiV2ExternalPremium);
}

void tst_GatewayServerEntries::vpnKey()
{
    // An issued key is returned as it is, without building one.
    ApiV2ServerConfig entry = ApiV2ServerConfig::fromJson(obj(R"({"config_version":2,
        "api_config":{"service_type":"corvane-free","vpn_key":"vpn://issued"}})"));
    QCOMPARE(entry.vpnKey(), QStringLiteral("vpn://issued"));

    // Without one, a premium entry builds its key; a free one has none.
    entry.apiConfig.vpnKey.clear();
    // The type is still corvane-free, so an empty key comes back.
    QCOMPARE(entry.vpnKey(), QString());
    entry.apiConfig.serviceType = QStringLiteral("corvane-premium");
    entry.storedName = QStringLiteral("Berlin");
    entry.authData.apiKey = QStringLiteral("key-1");
    const QString key = entry.vpnKey();
    QVERIFY(key.startsWith(QLatin1String("vpn://")));
    const QByteArray json = qUncompress(
            QByteArray::fromBase64(key.mid(6).toLatin1(), QByteArray::Base64UrlEncoding));
    // The JSON inside the key is compared byte by byte. Unlike the stored form it has a space
    // after colons and commas and its own key order, so a plain QJsonDocument text would not
    // match.
    QCOMPARE(
            json,
            QByteArray(
                    R"({"name": "Berlin", "description": "", "config_version": 2, "api_config": {"service_type": "corvane-premium", "service_protocol": "", "user_country_code": ""}, "auth_data": {"api_key": "key-1"}})"));
}

void tst_GatewayServerEntries::legacyEntry_data()
{
    QTest::addColumn<QJsonObject>("stored");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("configVersion");
    QTest::addColumn<int>("crc");
    QTest::addColumn<QString>("apiEndpoint");

    QTest::newRow("five keys")
            << obj(R"({"description":"Old","hostName":"203.0.113.4","crc":77,"config_version":1,"api_endpoint":"https://198.51.100.71/"})")
            << "Old" << 1 << 77 << "https://198.51.100.71/";
    // The fallback is 1 here, not 2 as for the current entry type, and a missing crc reads as 0.
    QTest::newRow("no config version reads as 1")
            << obj(R"({"description":"Old"})") << "Old" << 1 << 0 << "";
    // The shown name comes from the description alone, even when a name key is present. The check
    // in legacyEntry expects storedName to stay empty here too.
    QTest::newRow("a name key is ignored")
            << obj(R"({"name":"Stored","description":"Old"})") << "Old" << 1 << 0 << "";
    QTest::newRow("never the host") << obj(R"({"hostName":"203.0.113.4"})") << "" << 1 << 0 << "";
    // The row stores a container, a default container and a DNS server, so the checks at the end
    // of legacyEntry are not met merely because the input lacked them.
    QTest::newRow("containers and DNS are not read")
            << obj(QByteArray(
                           R"({"description":"Old","dns1":"8.8.8.8","defaultContainer":"corvane-cwg","containers":[)" +
                           containerText(DockerContainer::Cwg, cwgSample(true)) + "]}")
                           .constData())
            << "Old" << 1 << 0 << "";
}

void tst_GatewayServerEntries::legacyEntry()
{
    QFETCH(QJsonObject, stored);
    QFETCH(QString, name);
    QFETCH(int, configVersion);
    QFETCH(int, crc);
    QFETCH(QString, apiEndpoint);

    const LegacyApiServerConfig entry = LegacyApiServerConfig::fromJson(stored);
    QCOMPARE(entry.name, name);
    QVERIFY(entry.storedName.isEmpty());
    QCOMPARE(entry.configVersion, configVersion);
    QCOMPARE(entry.crc, crc);
    QCOMPARE(entry.apiEndpoint, apiEndpoint);
    // Taken straight from the stored object: a row without the key gives an empty text on both
    // sides.
    QCOMPARE(entry.hostName, stored.value(QLatin1String("hostName")).toString());
    QVERIFY(!entry.hasContainers());
    // Asking for a container is still allowed on a legacy entry and gives the same None result as
    // a failed lookup on the current type.
    QCOMPARE(entry.containerConfig(DockerContainer::Cwg).container, DockerContainer::None);
    QVERIFY(entry.dns1.isEmpty() && entry.dns2.isEmpty());
    QCOMPARE(entry.defaultContainer, DockerContainer::None);
}

// No GUI is needed, so only a core application is created for the run.
QTEST_GUILESS_MAIN(tst_GatewayServerEntries)
#include "tst_gatewayserverentries.moc"
