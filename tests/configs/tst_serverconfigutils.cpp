/*
 * Pins how a stored server entry is sorted into a ConfigType and how its version numbers are read.
 * The classification rows follow the rules in the order they take effect: legacy address, gateway
 * service type, imported native container, SSH credentials, and the self-hosted user type when
 * none of them matches. Many rows combine keys of several rules to show which one wins. Another
 * test classifies what the records write themselves, so that writers and classifier stay in
 * agreement.
 */
#include "configs/apidefs.h"
#include "configs/apiv2serverconfig.h"
#include "configs/nativeserverconfig.h"
#include "configs/selfhostedadminserverconfig.h"
#include "configs/selfhosteduserserverconfig.h"
#include "configs/serverconfigutils.h"
#include "configtestsupport.h"
#include "protocolconfigsamples.h"

#include <QTest>

using namespace corvane;
using namespace configtest;
using serverConfigUtils::ConfigType;

namespace {

// Joins plain text, so the endpoint must not contain characters that need JSON escaping. A
// non-empty extra has to start with a comma, because it is placed between the address and the
// closing brace.
QByteArray legacyEntry(const QString &endpoint, const char *extra = "")
{
    return QByteArray(R"({"config_version":1,"api_endpoint":")") + endpoint.toUtf8() + "\"" +
            extra + "}";
}

} // namespace

// The test of written entries has no table: its input comes from records built in code, each of
// which needs different fields.
class tst_ServerConfigUtils : public QObject
{
    Q_OBJECT

private slots:
    void classification_data();
    void classification();
    void writtenEntriesClassifyAsTheirKind();
    void versions_data();
    void versions();
    void subscriptionKinds_data();
    void subscriptionKinds();
};

void tst_ServerConfigUtils::classification_data()
{
    QTest::addColumn<QJsonObject>("entry");
    QTest::addColumn<int>("type");

    const QString premium = apiDefs::legacyEndpoint::premiumAddress;
    const QString free = apiDefs::legacyEndpoint::freeAddress;
    // Both fragments begin with a comma so that they can follow another key. Where a fragment
    // comes first in an object, the rows add 1 to the pointer to skip that comma.
    const char *credentials = R"(,"userName":"root","password":"pw","port":22)";
    const char *nativeContainer =
            R"(,"containers":[{"container":"corvane-wireguard","wireguard":{"isThirdPartyConfig":true}}])";

    auto row = [](const char *name, const QByteArray &json, ConfigType type) {
        QTest::newRow(name) << obj(json.constData()) << int(type);
    };

    // Rule 1 and 2: the old gateway's addresses, premium first.
    row("legacy premium", legacyEntry("https://" + premium + ":443/"),
        ConfigType::LegacyApiPremium);
    row("legacy free", legacyEntry("https://" + free + "/"), ConfigType::LegacyApiFree);
    // The free address stands first in the text, so the premium result shows that the order of the
    // checks decides and not the position in the text.
    row("legacy with both addresses", legacyEntry(free + " " + premium),
        ConfigType::LegacyApiPremium);
    // Version 1 opens the address rule as well as the service type rule, so both match here and
    // their order decides.
    row("legacy address beats the service type",
        legacyEntry(free, R"(,"api_config":{"service_type":"corvane-premium"})"),
        ConfigType::LegacyApiFree);
    row("legacy address beats a native container", legacyEntry(premium, nativeContainer),
        ConfigType::LegacyApiPremium);
    // Version 1 does not by itself make an entry legacy. Without a known address it goes on to the
    // service type, just like version 2.
    row("version 1 without a known address reads the service type",
        legacyEntry("https://gateway.example.org",
                    R"(,"api_config":{"service_type":"corvane-premium"})"),
        ConfigType::ApiV2Premium);
    row("version 1 without address or service type", legacyEntry(""), ConfigType::SelfHostedUser);
    // The address is searched for as part of the text. The endpoint is not taken apart as a URL,
    // so a prefix or suffix does not prevent a match.
    row("address anywhere in the text", legacyEntry("gw-" + premium + "-old"),
        ConfigType::LegacyApiPremium);
    // Version 2 skips the address rule, and with no service type, container or credentials the
    // entry ends at the last resort.
    row("address only in version 2 entries is ignored",
        R"({"config_version":2,"api_endpoint":")" + premium.toUtf8() + "\"}",
        ConfigType::SelfHostedUser);

    // Rule 3: the gateway service type, exactly.
    row("free", R"({"config_version":2,"api_config":{"service_type":"corvane-free"}})",
        ConfigType::ApiV2Free);
    row("premium", R"({"config_version":2,"api_config":{"service_type":"corvane-premium"}})",
        ConfigType::ApiV2Premium);
    row("external premium",
        R"({"config_version":2,"api_config":{"service_type":"external-premium"}})",
        ConfigType::ApiV2ExternalPremium);
    row("service type beats native containers and credentials",
        QByteArray(R"({"config_version":2,"api_config":{"service_type":"corvane-free"})") +
                nativeContainer + credentials + "}",
        ConfigType::ApiV2Free);
    // The credentials make the outcome telling: the unmatched spelling leads on to the later rules
    // and ends at admin, not straight at the user type.
    row("other letter case falls through",
        QByteArray(R"({"config_version":2,"api_config":{"service_type":"Corvane-Free"})") +
                credentials + "}",
        ConfigType::SelfHostedAdmin);
    row("unknown service type falls through to the containers",
        QByteArray(R"({"config_version":2,"api_config":{"service_type":"trial"})") +
                nativeContainer + "}",
        ConfigType::Native);
    // Only versions 1 and 2 open the service type rule, so 3 and 0 are ignored even with a valid
    // service type.
    row("version 3 does not read the service type",
        R"({"config_version":3,"api_config":{"service_type":"corvane-free"}})",
        ConfigType::SelfHostedUser);
    row("version 0 does not read the service type",
        R"({"config_version":0,"api_config":{"service_type":"corvane-premium"}})",
        ConfigType::SelfHostedUser);
    // The text "2" is not converted, and 2.5 in the next row is not cut down to 2. Both act like a
    // missing version.
    row("version as a text reads as 0",
        R"({"config_version":"2","api_config":{"service_type":"corvane-premium"}})",
        ConfigType::SelfHostedUser);
    row("fractional version reads as 0",
        R"({"config_version":2.5,"api_config":{"service_type":"corvane-premium"}})",
        ConfigType::SelfHostedUser);
    row("service block that is not an object",
        R"({"config_version":2,"api_config":"corvane-premium"})", ConfigType::SelfHostedUser);

    // Rule 4: an imported native container, told by the JSON boolean.
    row("native", QByteArray("{") + (nativeContainer + 1) + "}", ConfigType::Native);
    // An imported configuration stays native even when user name, password and port are all there,
    // so the container rule has to run before the credentials rule.
    row("native beats credentials", QByteArray("{") + (nativeContainer + 1) + credentials + "}",
        ConfigType::Native);
    // The credentials are added so that the missed flag shows up as admin. The text "true" is not
    // accepted in place of the JSON boolean.
    row("flag as a text is not native",
        QByteArray(
                R"({"containers":[{"container":"corvane-wireguard","wireguard":{"isThirdPartyConfig":"true"}}])") +
                credentials + "}",
        ConfigType::SelfHostedAdmin);
    row("flag false is not native",
        R"({"containers":[{"container":"corvane-cwg","cwg":{"isThirdPartyConfig":false}}]})",
        ConfigType::SelfHostedUser);
    row("flag as a number is not native",
        R"({"containers":[{"container":"corvane-cwg","cwg":{"isThirdPartyConfig":1}}]})",
        ConfigType::SelfHostedUser);
    // The container is Cwg but the flag sits under "openvpn". The check goes through the protocol
    // blocks of an element instead of looking up the one that fits its container.
    row("any protocol key counts, not only the container's own",
        R"({"containers":[{"container":"corvane-cwg","openvpn":{"isThirdPartyConfig":true}}]})",
        ConfigType::Native);
    // The search must not stop at the first element: the SFTP one has no flag, and the Xray one
    // behind it decides.
    row("a later container counts",
        R"({"containers":[{"container":"corvane-sftp","sftp":{}},{"container":"corvane-xray","xray":{"isThirdPartyConfig":true}}]})",
        ConfigType::Native);
    // The flag counts one level deeper, inside a protocol object, and not on the container element
    // itself.
    row("the flag beside the container name does not count",
        R"({"containers":[{"container":"corvane-cwg","isThirdPartyConfig":true}]})",
        ConfigType::SelfHostedUser);
    row("containers that are not an array",
        R"({"containers":{"container":"corvane-cwg","cwg":{"isThirdPartyConfig":true}}})",
        ConfigType::SelfHostedUser);
    row("flag at the top of the entry does not count", R"({"isThirdPartyConfig":true})",
        ConfigType::SelfHostedUser);

    // Rule 5: SSH credentials, with a port above 0.
    row("credentials", QByteArray("{") + (credentials + 1) + "}", ConfigType::SelfHostedAdmin);
    // Each of the following rows spoils one of user name, password and port. One unusable value is
    // enough to leave the entry as a self-hosted user server.
    row("no port", R"({"userName":"root","password":"pw"})", ConfigType::SelfHostedUser);
    row("port 0", R"({"userName":"root","password":"pw","port":0})", ConfigType::SelfHostedUser);
    row("port as a text", R"({"userName":"root","password":"pw","port":"22"})",
        ConfigType::SelfHostedUser);
    row("empty password", R"({"userName":"root","password":"","port":22})",
        ConfigType::SelfHostedUser);
    row("no user", R"({"password":"pw","port":22})", ConfigType::SelfHostedUser);
    row("empty entry", "{}", ConfigType::SelfHostedUser);
}

void tst_ServerConfigUtils::classification()
{
    QFETCH(QJsonObject, entry);
    QFETCH(int, type);
    QCOMPARE(int(serverConfigUtils::configTypeFromJson(entry)), type);
}

void tst_ServerConfigUtils::writtenEntriesClassifyAsTheirKind()
{
    SelfHostedAdminServerConfig admin;
    admin.hostName = QStringLiteral("203.0.113.2");
    admin.userName = QStringLiteral("root");
    admin.password = QStringLiteral("pw");
    admin.port = 22;
    admin.updateContainerConfig(DockerContainer::Cwg,
                                ContainerConfig{ DockerContainer::Cwg, cwgSample(true) });
    QCOMPARE(serverConfigUtils::configTypeFromJson(admin.toJson()), ConfigType::SelfHostedAdmin);

    // The same entry without a usable port is offered no administration.
    admin.port = 0;
    // toJson() leaves out port 0, so the classifier finds no port at all. User name and password
    // are still written but do not suffice alone.
    QCOMPARE(serverConfigUtils::configTypeFromJson(admin.toJson()), ConfigType::SelfHostedUser);

    SelfHostedUserServerConfig user;
    user.updateContainerConfig(DockerContainer::Xray,
                               ContainerConfig{ DockerContainer::Xray, xraySample(true) });
    QCOMPARE(serverConfigUtils::configTypeFromJson(user.toJson()), ConfigType::SelfHostedUser);

    NativeServerConfig native;
    OpenVpnProtocolConfig imported = openVpnSample(true);
    // The flag is set on the server part of the record and has to come out as a JSON boolean
    // inside the protocol block, where the container rule looks for it.
    imported.serverConfig.isThirdPartyConfig = true;
    native.updateContainerConfig(DockerContainer::OpenVpn,
                                 ContainerConfig{ DockerContainer::OpenVpn, imported });
    QCOMPARE(serverConfigUtils::configTypeFromJson(native.toJson()), ConfigType::Native);

    ApiV2ServerConfig gateway;
    // Both fields are needed: the version opens the service type rule, and the service type then
    // selects the result.
    gateway.configVersion = 2;
    gateway.apiConfig.serviceType = QStringLiteral("corvane-free");
    QCOMPARE(serverConfigUtils::configTypeFromJson(gateway.toJson()), ConfigType::ApiV2Free);
}

void tst_ServerConfigUtils::versions_data()
{
    QTest::addColumn<QJsonObject>("entry");
    QTest::addColumn<int>("formatVersion");
    QTest::addColumn<bool>("supported");
    QTest::addColumn<int>("source");
    QTest::addColumn<bool>("fromApi");

    // A missing format version reads as 0 and counts as supported, so entries without the key are
    // still accepted.
    QTest::newRow("empty") << QJsonObject() << 0 << true << 0 << false;
    QTest::newRow("format 1") << obj(R"({"format_version":1})") << 1 << true << 0 << false;
    // The limit works upwards: 2 is refused, while 1, 0 and even -4 pass.
    QTest::newRow("format 2") << obj(R"({"format_version":2})") << 2 << false << 0 << false;
    QTest::newRow("negative format") << obj(R"({"format_version":-4})") << -4 << true << 0 << false;
    // The number 2 is refused, but the text "2" reads as 0 and is therefore accepted.
    QTest::newRow("format as text") << obj(R"({"format_version":"2"})") << 0 << true << 0 << false;
    QTest::newRow("fractional format")
            << obj(R"({"format_version":1.5})") << 0 << true << 0 << false;
    // The two version keys are independent. A gateway entry without format_version still reports
    // format 0, and config_version does not affect whether the format is supported.
    QTest::newRow("gateway 1") << obj(R"({"config_version":1})") << 0 << true << 1 << true;
    QTest::newRow("gateway 2") << obj(R"({"config_version":2})") << 0 << true << 2 << true;
    // The source is returned as stored, but only 1 and 2 mark an entry as coming from the gateway.
    QTest::newRow("version 3") << obj(R"({"config_version":3})") << 0 << true << 3 << false;
    QTest::newRow("version as text") << obj(R"({"config_version":"2"})") << 0 << true << 0 << false;
}

void tst_ServerConfigUtils::versions()
{
    QFETCH(QJsonObject, entry);
    QFETCH(int, formatVersion);
    QFETCH(bool, supported);
    QFETCH(int, source);
    QFETCH(bool, fromApi);
    QCOMPARE(serverConfigUtils::configFormatVersion(entry), formatVersion);
    QCOMPARE(serverConfigUtils::isConfigFormatVersionSupported(entry), supported);
    QCOMPARE(serverConfigUtils::getConfigSource(entry), source);
    QCOMPARE(serverConfigUtils::isServerFromApi(entry), fromApi);
}

void tst_ServerConfigUtils::subscriptionKinds_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("legacy");
    QTest::addColumn<bool>("current");

    // The rows are built from numbers, not enumerator names: 0 and 2 are legacy, 1, 3 and 5 are
    // current, and the rest up to 11 are neither. Reordering ConfigType so that these numbers
    // change meaning would make the test fail.
    for (int value = 0; value <= 11; ++value) {
        const bool legacy = value == 0 || value == 2;
        const bool current = value == 1 || value == 3 || value == 5;
        QTest::addRow("%d", value) << value << legacy << current;
    }
}

void tst_ServerConfigUtils::subscriptionKinds()
{
    QFETCH(int, value);
    QFETCH(bool, legacy);
    QFETCH(bool, current);
    const auto type = static_cast<ConfigType>(value);
    QCOMPARE(serverConfigUtils::isLegacyApiSubscription(type), legacy);
    QCOMPARE(serverConfigUtils::isApiV2Subscription(type), current);
}

QTEST_GUILESS_MAIN(tst_ServerConfigUtils)
#include "tst_serverconfigutils.moc"
