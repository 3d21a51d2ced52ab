/*
 * Pins how the three self-hosted server records (admin, user and native) read and write their
 * stored JSON, and how they derive a name, hold containers, report credentials and choose DNS
 * addresses. Tables shared by the kinds go through rewrite() and nameOf(), which pick the record
 * type from Kind, so one row list covers all three. Qt Test runs a _data() slot first and then the
 * slot of the same name once per row, so the columns fetched there must match the ones added.
 * Entries are mostly compared as JSON text, where the keys stand in sorted order.
 */
#include "configs/nativeserverconfig.h"
#include "configs/selfhostedadminserverconfig.h"
#include "configs/selfhosteduserserverconfig.h"
#include "configtestsupport.h"
#include "protocolconfigsamples.h"

#include <QTest>

using namespace corvane;
using namespace configtest;

namespace {

// Goes through the data tables as an int; the tests cast it back with Kind(kind).
enum class Kind { Admin, User, Native };

// Reads and writes back through the record of the kind.
QJsonObject rewrite(Kind kind, const QJsonObject &json)
{
    // There is no default label, so a compiler can warn when a new Kind has no case here or in
    // nameOf(). Reading and writing in one go also shows what a record does not hold, because such
    // keys are gone from the result.
    switch (kind) {
    case Kind::Admin:
        return SelfHostedAdminServerConfig::fromJson(json).toJson();
    case Kind::User:
        return SelfHostedUserServerConfig::fromJson(json).toJson();
    case Kind::Native:
        return NativeServerConfig::fromJson(json).toJson();
    }
    // Reached only with a value outside the enum. The empty object has no format_version, so a
    // storedForm() row would fail on it instead of passing by chance.
    return {};
}

// Reads the name field straight from the parsed record, since toJson() does not write it and
// rewrite() therefore cannot show it.
QString nameOf(Kind kind, const QJsonObject &json)
{
    switch (kind) {
    case Kind::Admin:
        return SelfHostedAdminServerConfig::fromJson(json).name;
    case Kind::User:
        return SelfHostedUserServerConfig::fromJson(json).name;
    case Kind::Native:
        return NativeServerConfig::fromJson(json).name;
    }
    return {};
}

// Drives the loops in names_data() and storedForm_data(). A kind added here gets all the shared
// rows, with its text as the prefix of the row names.
const QList<std::pair<const char *, Kind>> kinds{
    { "admin", Kind::Admin },
    { "user", Kind::User },
    { "native", Kind::Native },
};

// Builds one element of a stored "containers" array. Container and protocol settings are not
// forced to match, which the duplicate row below uses to put SOCKS5 settings under Sftp.
QJsonObject containerJson(DockerContainer container, const ProtocolConfig &config)
{
    return ContainerConfig{ container, config }.toJson();
}

} // namespace

// Qt Test finds its functions through the meta-object, so a test has to be declared as a private
// slot here to run at all. Slots ending in _data fill tables and are not run as tests of their
// own.
class tst_SelfHostedServerEntries : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void names_data();
    void names();
    void storedForm_data();
    void storedForm();
    void roundTripKeepsContainers();
    void containerMap();
    void credentials_data();
    void credentials();
    void dnsPair_data();
    void dnsPair();
    void adminDnsPair_data();
    void adminDnsPair();
    void clearCachedClientProfile();
};

// Covers records that no JSON was read into. Unset fields are left out when writing, so only the
// format version remains in the text.
void tst_SelfHostedServerEntries::defaults()
{
    const SelfHostedAdminServerConfig admin;
    QCOMPARE(admin.port, 0);
    QCOMPARE(admin.defaultContainer, DockerContainer::None);
    QVERIFY(!admin.hasContainers());
    QVERIFY(!admin.hasCredentials());
    QVERIFY(admin.isReadOnly());
    // Port 0 as stored, not the 22 of a fresh credentials record.
    QCOMPARE(admin.credentials().port, 0);
    QCOMPARE(text(admin.toJson()), QByteArray(R"({"format_version":1})"));

    const SelfHostedUserServerConfig user;
    QVERIFY(!user.hasCredentials());
    QVERIFY(user.isReadOnly());
    // The user record answers with an optional that stays empty, while the admin record above
    // returns a ServerCredentials even when it has nothing usable to put in it.
    QVERIFY(!user.credentials().has_value());
    QCOMPARE(text(user.toJson()), QByteArray(R"({"format_version":1})"));
    QCOMPARE(text(NativeServerConfig().toJson()), QByteArray(R"({"format_version":1})"));
}

void tst_SelfHostedServerEntries::names_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QJsonObject>("json");
    QTest::addColumn<QString>("name");

    for (const auto &[kindName, kind] : kinds) {
        // The lambda captures names from a structured binding, which standard C++ allows from
        // C++20 on. The prefix from kindName keeps row names distinct between the kinds.
        auto row = [&](const char *what, const char *json, const char *name) {
            QTest::addRow("%s: %s", kindName, what)
                    << int(kind) << obj(json) << QString::fromUtf8(name);
        };
        row("host only", R"({"hostName":"203.0.113.7"})", "203.0.113.7");
        row("description wins", R"({"hostName":"203.0.113.7","description":"Home"})", "Home");
        row("empty description", R"({"hostName":"203.0.113.7","description":""})", "203.0.113.7");
        row("a stored name key is not read", R"({"hostName":"h","name":"stored"})", "h");
        // With neither text present the name is empty; no placeholder is made up.
        row("nothing", "{}", "");
    }
}

void tst_SelfHostedServerEntries::names()
{
    QFETCH(int, kind);
    QFETCH(QJsonObject, json);
    QFETCH(QString, name);
    QCOMPARE(nameOf(Kind(kind), json), name);
    // The derived name is never written.
    QVERIFY(!rewrite(Kind(kind), json).contains(QLatin1String("name")));
}

void tst_SelfHostedServerEntries::storedForm_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QJsonObject>("stored");
    // The expected side is kept as bytes because the comparison is textual, while the stored side
    // is parsed first and may list its keys in any order.
    QTest::addColumn<QByteArray>("written");

    // These texts come from toJson() itself, so the rows built on them check which containers
    // survive and in what order, not the protocol fields inside.
    const QByteArray wg = text(containerJson(DockerContainer::WireGuard, wireGuardSample(true)));
    const QByteArray cwg = text(containerJson(DockerContainer::Cwg, cwgSample(false)));
    const QByteArray sftp = text(containerJson(DockerContainer::Sftp, sftpSample()));
    // Stored with WireGuard ahead of Cwg and without a format version. The written text below has
    // Cwg first and gains format_version between dns2 and hostName, where key sorting puts it.
    const QByteArray entry = R"({"containers":[)" + wg + "," + cwg +
            R"(],"defaultContainer":"corvane-wireguard","description":"Home","dns1":"1.1.1.1","dns2":"9.9.9.9","hostName":"203.0.113.7"})";
    const QByteArray writtenEntry = R"({"containers":[)" + cwg + "," + wg +
            R"(],"defaultContainer":"corvane-wireguard","description":"Home","dns1":"1.1.1.1","dns2":"9.9.9.9","format_version":1,"hostName":"203.0.113.7"})";

    for (const auto &[kindName, kind] : kinds) {
        auto row = [&](const char *what, const QByteArray &stored, const QByteArray &written) {
            QTest::addRow("%s: %s", kindName, what)
                    << int(kind) << obj(stored.constData()) << written;
        };
        row("containers come back in ascending order", entry, writtenEntry);
        // Both elements name the SFTP container, so they meet on one map key. The SOCKS5 settings
        // are read first and then replaced by the SFTP sample, which leaves a single element.
        row("a later duplicate wins",
            R"({"containers":[)" + text(containerJson(DockerContainer::Sftp, socks5Sample())) +
                    "," + sftp + "]}",
            R"({"containers":[)" + sftp + R"(],"format_version":1})");
        // The unknown name reads as None and its "future" block is lost. What is written instead
        // is a default Cwg configuration, the one a ContainerConfig holds when nothing else was
        // read.
        row("an unknown container name is kept under none",
            R"({"containers":[{"container":"corvane-future","future":{"port":"1"}}]})",
            R"({"containers":[{"":)" + text(CwgProtocolConfig().toJson()) +
                    R"(,"container":"none"}],"format_version":1})");
        row("containers that are not an array", R"({"containers":{"container":"corvane-sftp"}})",
            R"({"format_version":1})");
        // Neither 1 nor "x" is skipped: each reads as an element without a usable name and lands
        // under None. Two inputs therefore share one key and give one written element.
        row("elements that are not objects", R"({"containers":[1,"x"]})",
            R"({"containers":[{"":)" + text(CwgProtocolConfig().toJson()) +
                    R"(,"container":"none"}],"format_version":1})");
        // An unknown name reads as None, and None is not written as the default container. That is
        // why this row and the next one both lose the key.
        row("unknown default container", R"({"defaultContainer":"corvane-future"})",
            R"({"format_version":1})");
        row("none as default container", R"({"defaultContainer":"none"})",
            R"({"format_version":1})");
        // A value of another type reads as an empty text, and empty texts are left out, so a wrong
        // type has the same effect as a missing key.
        row("texts of the wrong type", R"({"description":1,"hostName":true,"dns1":[],"dns2":{}})",
            R"({"format_version":1})");
        row("format version is always 1", R"({"format_version":7})", R"({"format_version":1})");
        // Dropping config_version matters beyond tidiness: serverConfigUtils reads that key to
        // recognise gateway entries, so an entry written by these records is classified without
        // it.
        row("unknown keys are dropped", R"({"note":"x","name":"n","config_version":2})",
            R"({"format_version":1})");
    }

    // These rows stand outside the loop because only the admin record keeps user name, password
    // and port. The other two kinds get the same keys further down and must drop them.
    auto admin = [](const char *what, const char *stored, const char *written) {
        QTest::addRow("admin: %s", what) << int(Kind::Admin) << obj(stored) << QByteArray(written);
    };
    admin("credentials", R"({"userName":"root","password":"pw","port":2222})",
          R"({"format_version":1,"password":"pw","port":2222,"userName":"root"})");
    // The text "22" is not converted. The port stays 0 and is left out, while user name and
    // password are kept, so the entry is still written but no longer counts as having credentials.
    admin("port as a text is not a number", R"({"userName":"root","password":"pw","port":"22"})",
          R"({"format_version":1,"password":"pw","userName":"root"})");
    admin("port 0 and below are not written", R"({"port":-5})", R"({"format_version":1})");
    // 22.5 is not cut down to 22. This matches QJsonValue::toInt(), which returns its default for
    // a number that is not whole.
    admin("a fractional port is not a number", R"({"port":22.5})", R"({"format_version":1})");

    // The credential keys belong to the admin entry only.
    QTest::addRow("user: credential keys are dropped")
            << int(Kind::User) << obj(R"({"userName":"root","password":"pw","port":22})")
            << QByteArray(R"({"format_version":1})");
    QTest::addRow("native: credential keys are dropped")
            << int(Kind::Native) << obj(R"({"userName":"root","password":"pw","port":22})")
            << QByteArray(R"({"format_version":1})");
}

void tst_SelfHostedServerEntries::storedForm()
{
    QFETCH(int, kind);
    QFETCH(QJsonObject, stored);
    QFETCH(QByteArray, written);
    const QJsonObject once = rewrite(Kind(kind), stored);
    QCOMPARE(text(once), written);
    // What was written reads back to the same thing.
    QCOMPARE(text(rewrite(Kind(kind), once)), written);
}

void tst_SelfHostedServerEntries::roundTripKeepsContainers()
{
    // The record is filled through its fields instead of from JSON, so this also covers values set
    // by code and saved for the first time.
    SelfHostedAdminServerConfig admin;
    admin.description = QStringLiteral("Lab");
    admin.hostName = QStringLiteral("198.51.100.20");
    admin.userName = QStringLiteral("root");
    admin.password = QStringLiteral("secret");
    admin.port = 22;
    admin.defaultContainer = DockerContainer::Xray;
    // The key is taken from the configuration itself. updateContainerConfig() receives key and
    // configuration separately, so passing config.container keeps the two in agreement.
    for (const ContainerConfig &config : {
                 ContainerConfig{ DockerContainer::Cwg2, cwgSample(true) },
                 ContainerConfig{ DockerContainer::OpenVpn, openVpnSample(true) },
                 ContainerConfig{ DockerContainer::Xray, xraySample(true) },
                 ContainerConfig{ DockerContainer::Dns, DnsProtocolConfig() },
                 ContainerConfig{ DockerContainer::MtProxy, mtProxySample({}) },
                 ContainerConfig{ DockerContainer::TorWebSite, torSample() },
         })
        admin.updateContainerConfig(config.container, config);

    const SelfHostedAdminServerConfig read = SelfHostedAdminServerConfig::fromJson(admin.toJson());
    // Equal texts alone would also result if toJson() left out the same field both times. The
    // checks below therefore look at single values in the record that was read back.
    QCOMPARE(text(read.toJson()), text(admin.toJson()));
    QCOMPARE(read.containers.keys(), admin.containers.keys());
    QCOMPARE(read.name, QStringLiteral("Lab"));
    // The client id belongs to the client part and the port to the service settings, so the two
    // lookups cover both halves. The port is a text here, unlike the SSH port of the record, which
    // is an int.
    QCOMPARE(read.containerConfig(DockerContainer::Xray).protocolConfig.clientId(),
             QStringLiteral("xray-client"));
    QCOMPARE(read.containerConfig(DockerContainer::MtProxy).protocolConfig.port(),
             QStringLiteral("443"));
}

void tst_SelfHostedServerEntries::containerMap()
{
    NativeServerConfig entry;
    QVERIFY(!entry.hasContainers());
    // An absent container gives a default configuration and adds nothing.
    const ContainerConfig absent = entry.containerConfig(DockerContainer::WireGuard);
    // Only the container field tells that nothing was found. The protocol type is Cwg for a
    // missing container too, so testing the type would mistake absence for a real Cwg
    // configuration.
    QCOMPARE(absent.container, DockerContainer::None);
    QCOMPARE(absent.protocolConfig.type(), Proto::Cwg);
    QVERIFY(!entry.hasContainers());

    entry.updateContainerConfig(
            DockerContainer::WireGuard,
            ContainerConfig{ DockerContainer::WireGuard, wireGuardSample(false) });
    entry.updateContainerConfig(
            DockerContainer::WireGuard,
            ContainerConfig{ DockerContainer::WireGuard, wireGuardSample(true) });
    // The second update must replace the first one. The size stays 1, and the client part, which
    // only the second sample was built with, shows that the newer configuration was kept.
    QCOMPARE(entry.containers.size(), 1);
    QVERIFY(entry.containerConfig(DockerContainer::WireGuard).protocolConfig.hasClientConfig());

    // A copy's containers are its own.
    SelfHostedAdminServerConfig admin;
    admin.updateContainerConfig(DockerContainer::Sftp,
                                ContainerConfig{ DockerContainer::Sftp, sftpSample() });
    // The copy is changed in two ways, by replacing an existing key and by inserting a new one
    // through operator[]. The original must still report port 2222 and hold one container.
    SelfHostedAdminServerConfig copy = admin;
    copy.updateContainerConfig(DockerContainer::Sftp,
                               ContainerConfig{ DockerContainer::Sftp, SftpProtocolConfig() });
    copy.containers[DockerContainer::Dns] =
            ContainerConfig{ DockerContainer::Dns, DnsProtocolConfig() };
    QCOMPARE(admin.containerConfig(DockerContainer::Sftp).protocolConfig.port(),
             QStringLiteral("2222"));
    QCOMPARE(admin.containers.size(), 1);
}

void tst_SelfHostedServerEntries::credentials_data()
{
    QTest::addColumn<QJsonObject>("json");
    QTest::addColumn<bool>("hasCredentials");
    // This is the port as held by the record, not a judgement of it: a row can expect false
    // credentials together with port 22 or -1.
    QTest::addColumn<int>("port");

    QTest::newRow("complete") << obj(R"({"userName":"root","password":"pw","port":22})") << true
                              << 22;
    QTest::newRow("no port") << obj(R"({"userName":"root","password":"pw"})") << false << 0;
    QTest::newRow("port 0") << obj(R"({"userName":"root","password":"pw","port":0})") << false << 0;
    // The -1 is kept in memory and handed out by credentials(), although toJson() leaves out ports
    // of 0 and below. After saving and reading again it would be 0.
    QTest::newRow("negative port")
            << obj(R"({"userName":"root","password":"pw","port":-1})") << false << -1;
    QTest::newRow("port as text") << obj(R"({"userName":"root","password":"pw","port":"22"})")
                                  << false << 0;
    QTest::newRow("empty password")
            << obj(R"({"userName":"root","password":"","port":22})") << false << 22;
    QTest::newRow("no user") << obj(R"({"password":"pw","port":22})") << false << 22;
}

void tst_SelfHostedServerEntries::credentials()
{
    QFETCH(QJsonObject, json);
    QFETCH(bool, hasCredentials);
    QFETCH(int, port);

    // Added to each row so that the host name can be checked as well. It has no part in deciding
    // whether credentials exist: the row without a user still returns it.
    json.insert(QLatin1String("hostName"), QStringLiteral("203.0.113.9"));
    const SelfHostedAdminServerConfig admin = SelfHostedAdminServerConfig::fromJson(json);
    QCOMPARE(admin.hasCredentials(), hasCredentials);
    QCOMPARE(admin.isReadOnly(), !hasCredentials);
    // The static function answers from the raw JSON without building a record. Running it on the
    // same rows keeps its answer equal to that of hasCredentials().
    QCOMPARE(SelfHostedAdminServerConfig::storedEntryHasCredentials(json), hasCredentials);

    // The fields are copied over even when hasCredentials() is false, so a caller has to ask
    // first; a filled host name here does not mean that a login is possible.
    const ServerCredentials credentials = admin.credentials();
    QCOMPARE(credentials.hostName, QStringLiteral("203.0.113.9"));
    QCOMPARE(credentials.userName, admin.userName);
    QCOMPARE(credentials.secretData, admin.password);
    QCOMPARE(credentials.port, port);
}

void tst_SelfHostedServerEntries::dnsPair_data()
{
    QTest::addColumn<QString>("dns1");
    QTest::addColumn<QString>("dns2");
    QTest::addColumn<QString>("primary");
    QTest::addColumn<QString>("secondary");

    // Both values repeat the fallbacks that dnsPair() passes in, so they have to be changed
    // together with those.
    const QString p = QStringLiteral("1.1.1.1");
    const QString s = QStringLiteral("1.0.0.1");
    QTest::newRow("both stored") << "8.8.8.8"
                                 << "8.8.4.4"
                                 << "8.8.8.8"
                                 << "8.8.4.4";
    QTest::newRow("none stored") << ""
                                 << "" << p << s;
    QTest::newRow("only the primary") << "8.8.8.8"
                                      << ""
                                      << "8.8.8.8" << s;
    QTest::newRow("a host name is no address") << "dns.example.org"
                                               << "8.8.4.4" << p << "8.8.4.4";
    // The first value has an octet above 255 and the second only three parts. The second must not
    // be expanded, as some address parsers do with short forms.
    QTest::newRow("three dots, out of range") << "8.8.8.256"
                                              << "8.8.4" << p << s;
    // The program's one DNS check: IPv6 literals are resolvers too, in canonical form.
    QTest::newRow("IPv6 is taken") << "2001:DB8::1"
                                   << "::1"
                                   << "2001:db8::1"
                                   << "::1";
    QTest::newRow("a command after the address") << "8.8.8.8; rm -rf /"
                                                 << "$(touch /tmp/x)" << p << s;
    QTest::newRow("a leading zero") << "08.8.8.8"
                                    << "8.8.4.4" << p << "8.8.4.4";
    // Values are not trimmed, so one blank at either end is enough to make a slot fall back.
    QTest::newRow("white space") << " 8.8.8.8"
                                 << "8.8.4.4 " << p << s;
}

void tst_SelfHostedServerEntries::dnsPair()
{
    QFETCH(QString, dns1);
    QFETCH(QString, dns2);
    QFETCH(QString, primary);
    QFETCH(QString, secondary);
    const QString fallback1 = QStringLiteral("1.1.1.1");
    const QString fallback2 = QStringLiteral("1.0.0.1");

    SelfHostedUserServerConfig user;
    user.dns1 = dns1;
    user.dns2 = dns2;
    // The DNS container plays no part for shared and imported servers.
    user.updateContainerConfig(DockerContainer::Dns,
                               ContainerConfig{ DockerContainer::Dns, DnsProtocolConfig() });
    QCOMPARE(user.getDnsPair(fallback1, fallback2), qMakePair(primary, secondary));

    NativeServerConfig native;
    native.dns1 = dns1;
    native.dns2 = dns2;
    QCOMPARE(native.getDnsPair(fallback1, fallback2), qMakePair(primary, secondary));

    // The admin entry without its DNS rule follows the same rule.
    SelfHostedAdminServerConfig admin;
    admin.dns1 = dns1;
    admin.dns2 = dns2;
    // Passing true asks for the own resolver, but this record has no Dns container, so the request
    // has no effect and the result must equal that of the other two kinds.
    QCOMPARE(admin.getDnsPair(true, fallback1, fallback2), qMakePair(primary, secondary));
}

// The rows fix the order for the primary slot: a valid stored address, then the own resolver if it
// is both wanted and installed, then the fallback. The secondary slot knows only a stored address
// or the fallback.
void tst_SelfHostedServerEntries::adminDnsPair_data()
{
    QTest::addColumn<QString>("dns1");
    QTest::addColumn<QString>("dns2");
    QTest::addColumn<bool>("useCorvaneDns");
    QTest::addColumn<bool>("dnsContainer");
    QTest::addColumn<QString>("primary");
    QTest::addColumn<QString>("secondary");

    // This address is not passed to getDnsPair(); the expected value has to come from the function
    // itself.
    const QString own = QStringLiteral("172.29.172.254");
    QTest::newRow("own resolver") << ""
                                  << "" << true << true << own << "1.0.0.1";
    QTest::newRow("own resolver not installed") << ""
                                                << "" << true << false << "1.1.1.1"
                                                << "1.0.0.1";
    QTest::newRow("own resolver not wanted") << ""
                                             << "" << false << true << "1.1.1.1"
                                             << "1.0.0.1";
    // An unusable stored text counts as not set, so the own resolver comes next, ahead of the
    // fallback 1.1.1.1.
    QTest::newRow("invalid stored address") << "resolver"
                                            << "" << true << true << own << "1.0.0.1";
    QTest::newRow("valid stored address wins") << "9.9.9.9"
                                               << "" << true << true << "9.9.9.9"
                                               << "1.0.0.1";
    // The secondary slot is free because "bad" is no address, and the resolver is available, yet
    // the slot gets 1.0.0.1.
    QTest::newRow("never in the secondary slot") << "9.9.9.9"
                                                 << "bad" << true << true << "9.9.9.9"
                                                 << "1.0.0.1";
}

void tst_SelfHostedServerEntries::adminDnsPair()
{
    QFETCH(QString, dns1);
    QFETCH(QString, dns2);
    QFETCH(bool, useCorvaneDns);
    QFETCH(bool, dnsContainer);
    QFETCH(QString, primary);
    QFETCH(QString, secondary);

    SelfHostedAdminServerConfig admin;
    admin.dns1 = dns1;
    admin.dns2 = dns2;
    // Being present in the container map is what counts as installed; the settings of the entry
    // are plain defaults.
    if (dnsContainer)
        admin.updateContainerConfig(DockerContainer::Dns,
                                    ContainerConfig{ DockerContainer::Dns, DnsProtocolConfig() });
    QCOMPARE(admin.getDnsPair(useCorvaneDns, QStringLiteral("1.1.1.1"), QStringLiteral("1.0.0.1")),
             qMakePair(primary, secondary));
}

void tst_SelfHostedServerEntries::clearCachedClientProfile()
{
    SelfHostedAdminServerConfig admin;
    admin.updateContainerConfig(
            DockerContainer::WireGuard,
            ContainerConfig{ DockerContainer::WireGuard, wireGuardSample(true) });
    admin.updateContainerConfig(DockerContainer::SSXray,
                                ContainerConfig{ DockerContainer::SSXray, xraySample(true) });
    admin.updateContainerConfig(DockerContainer::Sftp,
                                ContainerConfig{ DockerContainer::Sftp, sftpSample() });
    const QByteArray sftpBefore = text(admin.containerConfig(DockerContainer::Sftp).toJson());

    admin.clearCachedClientProfile(DockerContainer::WireGuard);
    const ContainerConfig wireGuard = admin.containerConfig(DockerContainer::WireGuard);
    QVERIFY(!wireGuard.protocolConfig.hasClientConfig());
    // Only the client part goes. The port belongs to the server settings and must survive, or the
    // entry could no longer describe the running service.
    QCOMPARE(wireGuard.protocolConfig.port(), QStringLiteral("51999"));
    // Shows that the entry was edited and not swapped for a default ContainerConfig, whose
    // container would be None.
    QCOMPARE(wireGuard.container, DockerContainer::WireGuard);

    // An Xray configuration stored under a container other than Xray has to lose its client part
    // as well.
    admin.clearCachedClientProfile(DockerContainer::SSXray);
    QVERIFY(!admin.containerConfig(DockerContainer::SSXray).protocolConfig.hasClientConfig());

    // Service containers have no client part to drop.
    admin.clearCachedClientProfile(DockerContainer::Sftp);
    QCOMPARE(text(admin.containerConfig(DockerContainer::Sftp).toJson()), sftpBefore);

    // A container that is not installed stays absent, so the stored entry
    // gains no container named "none".
    const QByteArray before = text(admin.toJson());
    admin.clearCachedClientProfile(DockerContainer::OpenVpn);
    QVERIFY(!admin.containers.contains(DockerContainer::OpenVpn));
    QCOMPARE(text(admin.toJson()), before);
}

// Creates a QCoreApplication, so the test runs without a display. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_SelfHostedServerEntries)
#include "tst_selfhostedserverentries.moc"
