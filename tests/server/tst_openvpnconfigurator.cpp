#include "configs/openvpnprofilesanitizer.h"
#include "configs/openvpnprotocolconfig.h"
#include "configs/wireguardprotocolconfig.h"
#include "core/containerutils.h"
#include "core/routemodes.h"
#include "openvpnpeer.h"
#include "server/ikev2configurator.h"
#include "server/openvpnconfigurator.h"
#include "server/registerconfigurators.h"
#include "server/scriptregistry.h"
#include "server/scriptsplicing.h"
#include "server/scriptvars.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace corvane;

namespace {

struct Run
{
    int code = -1;
    QString out;
};

Run run(const QString &program, const QStringList &args, const QByteArray &input = {})
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, args);
    if (!input.isEmpty())
        process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000))
        return { -1, program + QStringLiteral(" did not finish") };
    return { process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
             QString::fromUtf8(process.readAll()) };
}

ProtocolConfig withProfile(const QString &profile)
{
    OpenVpnProtocolConfig config;
    config.clientConfig = OpenVpnClientConfig{ profile, QStringLiteral("client"), false };
    return ProtocolConfig(config);
}

QString profileOf(const ProtocolConfig &config)
{
    return config.nativeConfig();
}

QString scriptLines()
{
    return QStringLiteral("\nscript-security 2\nup %1/update-resolv-conf.sh\ndown "
                          "%1/update-resolv-conf.sh\n")
            .arg(QCoreApplication::applicationDirPath());
}

// The template as createConfig fills it before the server is asked.
QString filledTemplate(bool tlsAuth)
{
    OpenVpnServerConfig server;
    server.tlsAuth = tlsAuth;
    ContainerConfig containerConfig;
    containerConfig.protocolConfig = ProtocolConfig(OpenVpnProtocolConfig{ server, std::nullopt });
    ServerCredentials credentials;
    credentials.hostName = QStringLiteral("127.0.0.1");
    ErrorCode error = ErrorCode::NoError;
    const QString text = ScriptSplicing::fillFile(
            scriptData(ProtocolScriptType::OpenVpnTemplate, DockerContainer::OpenVpn),
            genBaseVars(credentials, DockerContainer::OpenVpn, QString(), QString()) +
                    genProtocolVarsForContainer(DockerContainer::OpenVpn, containerConfig),
            error);
    return error == ErrorCode::NoError ? text : QString();
}

} // namespace

class tst_OpenVpnConfigurator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void certRequest();
    void openSslFailure_data();
    void openSslFailure();

    void taKey_data();
    void taKey();
    void profile_data();
    void profile();

    void localSettings_data();
    void localSettings();
    void exportSettings_data();
    void exportSettings();
    void exportReadsBack();
    void otherConfigurationsPassUnchanged();
    void localProfilePassesTheRunnersRewrite();
    void registered();

private:
    QTemporaryDir m_dir;
};

void tst_OpenVpnConfigurator::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void tst_OpenVpnConfigurator::cleanup()
{
    OpenVpnConfigurator::setOpenSslFailureForTesting(0);
}

void tst_OpenVpnConfigurator::certRequest()
{
    const OpenVpnConfigurator::ConnectionData data = OpenVpnConfigurator::createCertRequest();
    QVERIFY(QRegularExpression(QStringLiteral("\\A[A-Za-z0-9]{32}\\z"))
                    .match(data.clientId)
                    .hasMatch());
    QVERIFY(data.privKey.startsWith(QLatin1String("-----BEGIN PRIVATE KEY-----\n")));
    QVERIFY(data.request.startsWith(QLatin1String("-----BEGIN CERTIFICATE REQUEST-----\n")));
    QVERIFY(data.clientCert.isEmpty() && data.caCert.isEmpty() && data.taKey.isEmpty());

    const QString request = m_dir.filePath(QStringLiteral("client.req"));
    const QString key = m_dir.filePath(QStringLiteral("client.key"));
    QFile requestFile(request), keyFile(key);
    QVERIFY(requestFile.open(QIODevice::WriteOnly) && keyFile.open(QIODevice::WriteOnly));
    requestFile.write(data.request.toLatin1());
    keyFile.write(data.privKey.toLatin1());
    requestFile.close();
    keyFile.close();

    const Run verified =
            run(QStringLiteral("openssl"),
                { "req", "-verify", "-noout", "-text", "-nameopt", "RFC2253", "-in", request });
    QVERIFY2(verified.code == 0, qPrintable(verified.out));
    QVERIFY2(verified.out.contains(QLatin1String("verify OK")), qPrintable(verified.out));
    QVERIFY2(verified.out.contains(QLatin1String("Subject: CN=") + data.clientId + '\n'),
             qPrintable(verified.out));
    QVERIFY(verified.out.contains(QLatin1String("Signature Algorithm: sha256WithRSAEncryption")));
    QVERIFY(verified.out.contains(QLatin1String("Public-Key: (2048 bit)")));
    QVERIFY(verified.out.contains(QLatin1String("Exponent: 65537")));

    // The request carries the public half of the key we keep.
    const Run fromRequest =
            run(QStringLiteral("openssl"), { "req", "-noout", "-pubkey", "-in", request });
    const Run fromKey = run(QStringLiteral("openssl"), { "pkey", "-pubout", "-in", key });
    QCOMPARE(fromRequest.code, 0);
    QCOMPARE(fromKey.code, 0);
    QCOMPARE(fromRequest.out, fromKey.out);
    const Run checked = run(QStringLiteral("openssl"), { "pkey", "-check", "-noout", "-in", key });
    QVERIFY2(checked.code == 0, qPrintable(checked.out));

    const OpenVpnConfigurator::ConnectionData other = OpenVpnConfigurator::createCertRequest();
    QVERIFY(other.clientId != data.clientId);
    QVERIFY(other.privKey != data.privKey);
}

void tst_OpenVpnConfigurator::openSslFailure_data()
{
    QTest::addColumn<int>("step");
    const int steps = OpenVpnConfigurator::setOpenSslFailureForTesting(0);
    QVERIFY(steps > 0);
    for (int step = 1; step <= steps; ++step)
        QTest::addRow("step %d", step) << step;
}

// Every checked OpenSSL call, the allocations and the PEM output included,
// ends in OpenSslFailed before the server is asked (there is no session here
// to ask) and never in a half-made profile.
void tst_OpenVpnConfigurator::openSslFailure()
{
    QFETCH(int, step);
    OpenVpnConfigurator::setOpenSslFailureForTesting(step);
    const OpenVpnConfigurator::ConnectionData data = OpenVpnConfigurator::createCertRequest();
    QCOMPARE(data.clientId.size(), 32);
    QVERIFY(data.request.isEmpty());
    QVERIFY(data.privKey.isEmpty());

    OpenVpnConfigurator configurator(nullptr);
    ServerCredentials credentials;
    credentials.hostName = QStringLiteral("127.0.0.1");
    ErrorCode error = ErrorCode::NoError;
    const ProtocolConfig config = configurator.createConfig(
            credentials, DockerContainer::OpenVpn, ContainerConfig{}, DnsSettings{}, error);
    QCOMPARE(error, ErrorCode::OpenSslFailed);
    QCOMPARE(config.type(), Proto::OpenVpn);
    QVERIFY(!config.hasClientConfig());
}

void tst_OpenVpnConfigurator::taKey_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("inProfile");
    QTest::newRow("as openvpn writes it")
            << "#\n# 2048 bit OpenVPN static key\n#\n-----BEGIN OpenVPN Static key V1-----\nab01\n"
               "-----END OpenVPN Static key V1-----\n"
            << "-----BEGIN OpenVPN Static key V1-----\nab01\n-----END OpenVPN Static key V1-----\n";
    QTest::newRow("indented comments, no final line end") << "  # one\n\t#two\nkey line\n   keep  "
                                                          << "key line\n   keep  \n";
    QTest::newRow("empty lines stay") << "a\n\nb\n"
                                      << "a\n\nb\n";
    QTest::newRow("a hash inside a line stays") << "a # b\n"
                                                << "a # b\n";
}

void tst_OpenVpnConfigurator::taKey()
{
    QFETCH(QString, stored);
    QFETCH(QString, inProfile);
    QCOMPARE(OpenVpnConfigurator::taKeyForProfile(stored), inProfile);
}

void tst_OpenVpnConfigurator::profile_data()
{
    QTest::addColumn<bool>("tlsAuth");
    QTest::newRow("tls-auth on") << true;
    QTest::newRow("tls-auth off") << false;
}

void tst_OpenVpnConfigurator::profile()
{
    QFETCH(bool, tlsAuth);
    const QString filled = filledTemplate(tlsAuth);
    QVERIFY(!filled.isEmpty());
    QVERIFY(filled.contains(QLatin1String("remote 127.0.0.1 1194\n")));
    QVERIFY(filled.contains(QLatin1String("cipher AES-256-GCM\nauth SHA512\n")));
    // Filled only when the profile is used.
    QVERIFY(filled.contains(QLatin1String("dhcp-option DNS $PRIMARY_DNS\n")));

    OpenVpnConfigurator::ConnectionData data;
    data.caCert = QStringLiteral("CA TEXT");
    data.clientCert = QStringLiteral("CERT TEXT");
    data.privKey = QStringLiteral("KEY TEXT");
    data.taKey = QStringLiteral("# comment\nTA TEXT");
    const QString profile = OpenVpnConfigurator::buildProfile(filled, data);

    QVERIFY(profile.contains(QLatin1String("<ca>\nCA TEXT\n</ca>\n<cert>\nCERT TEXT\n</cert>\n"
                                           "<key>\nKEY TEXT\n</key>\n")));
    QVERIFY(!profile.contains(QLatin1String("block-outside-dns")));
    QVERIFY(!profile.contains(QLatin1String("$OPENVPN")));
    QVERIFY(profile.contains(QLatin1String("$PRIMARY_DNS")));
    QVERIFY(profile.contains(QLatin1String("$SECONDARY_DNS")));
    if (tlsAuth) {
        QVERIFY(profile.endsWith(QLatin1String("<tls-auth>\nTA TEXT\n\n</tls-auth>\n")));
    } else {
        // The block's three lines stay, empty.
        QVERIFY(profile.endsWith(QLatin1String("</key>\n\n\n\n")));
        QVERIFY(!profile.contains(QLatin1String("tls-auth")));
    }
}

void tst_OpenVpnConfigurator::localSettings_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QString>("primary");
    QTest::addColumn<QString>("secondary");
    QTest::addColumn<bool>("api");
    QTest::addColumn<bool>("split");
    QTest::addColumn<int>("routeMode");
    QTest::addColumn<QString>("expected"); // before the script lines

    const QString tpl = QStringLiteral("redirect-gateway def1 bypass-dhcp\n"
                                       "dhcp-option DNS $PRIMARY_DNS\n"
                                       "dhcp-option DNS $SECONDARY_DNS\n"
                                       "block-outside-dns\n");
    const QString all = QStringLiteral("\nredirect-gateway def1 ipv6 bypass-dhcp\nblock-ipv6\n");
    QTest::newRow("all traffic") << tpl << "8.8.8.8"
                                 << "8.8.4.4" << false << false << 0
                                 << "\ndhcp-option DNS 8.8.8.8\ndhcp-option DNS 8.8.4.4\n\n" + all;
    QTest::newRow("several redirect-gateway lines, one new")
            << "redirect-gateway def1\nverb 3\n  redirect-gateway local\n"
            << "8.8.8.8"
            << "8.8.4.4" << false << false << 0 << "\nverb 3\n\n" + all;
    // Only the directives themselves go: a line that names one in its
    // arguments, a comment, or a block's data stays whole.
    const QString quoting = QStringLiteral("pull-filter ignore \"redirect-gateway\"\n"
                                           "pull-filter ignore \"block-outside-dns\"\n"
                                           "pull-filter ignore \"dhcp-option DNS 1.1.1.1\"\n"
                                           "# redirect-gateway def1\n"
                                           "<tls-crypt>\nblock-outside-dns\n</tls-crypt>\n");
    QTest::newRow("directives named inside other lines stay")
            << "--redirect-gateway def1\r\n" + quoting + "block-outside-dns\n"
            << "172.29.172.254"
            << "1.1.1.1" << false << true << 0 << "\n" + quoting + "\n";
    QTest::newRow("gateway-issued profile, quoted directive stays")
            << quoting + "block-outside-dns\n"
            << "8.8.8.8"
            << "8.8.4.4" << true << false << 0 << quoting + "\n";
    QTest::newRow("split, all sites")
            << tpl << "8.8.8.8"
            << "8.8.4.4" << false << true << int(route_mode_ns::VpnAllSites)
            << "\ndhcp-option DNS 8.8.8.8\ndhcp-option DNS 8.8.4.4\n\n";
    QTest::newRow("split, only listed sites")
            << tpl << "8.8.8.8"
            << "8.8.4.4" << false << true << int(route_mode_ns::VpnOnlyForwardSites)
            << "\ndhcp-option DNS 8.8.8.8\ndhcp-option DNS 8.8.4.4\n\n";
    QTest::newRow("split, all but listed sites")
            << tpl << "8.8.8.8"
            << "8.8.4.4" << false << true << int(route_mode_ns::VpnAllExceptSites)
            << "\ndhcp-option DNS 8.8.8.8\ndhcp-option DNS 8.8.4.4\n\n"
               "\nredirect-gateway ipv6 !ipv4 bypass-dhcp\nblock-ipv6\n";
    QTest::newRow("gateway-issued profile keeps routing and DNS")
            << tpl << "172.29.172.254"
            << "1.1.1.1" << true << false << 0
            << "redirect-gateway def1 bypass-dhcp\ndhcp-option DNS 172.29.172.254\n"
               "dhcp-option DNS 1.1.1.1\n\n";

    // Behind the DNS container the secondary line goes, matched literally and whole.
    const QString dnsLines = QStringLiteral("dhcp-option DNS $PRIMARY_DNS\n"
                                            "dhcp-option DNS $SECONDARY_DNS\n"
                                            "dhcp-option DNS 1.1.1.10\n"
                                            "dhcp-option DNS 1x1x1x1\n");
    QTest::newRow("DNS container, secondary removed")
            << dnsLines << "172.29.172.254"
            << "1.1.1.1" << false << true << 0
            << "dhcp-option DNS 172.29.172.254\n\ndhcp-option DNS 1.1.1.10\n"
               "dhcp-option DNS 1x1x1x1\n";
    QTest::newRow("DNS container, empty secondary removes nothing")
            << dnsLines << "172.29.172.254"
            << "" << false << true << 0
            << "dhcp-option DNS 172.29.172.254\ndhcp-option DNS \ndhcp-option DNS 1.1.1.10\n"
               "dhcp-option DNS 1x1x1x1\n";
    QTest::newRow("DNS container, secondary with pattern characters")
            << "dhcp-option DNS 1.1.1.1\ndhcp-option DNS $SECONDARY_DNS\n"
            << "172.29.172.254"
            << "1.1.1.+" << false << true << 0 << "dhcp-option DNS 1.1.1.1\n\n";
    QTest::newRow("another primary keeps the secondary line")
            << dnsLines << "9.9.9.9"
            << "1.1.1.1" << false << true << 0
            << "dhcp-option DNS 9.9.9.9\ndhcp-option DNS 1.1.1.1\ndhcp-option DNS 1.1.1.10\n"
               "dhcp-option DNS 1x1x1x1\n";
}

void tst_OpenVpnConfigurator::localSettings()
{
    QFETCH(QString, profile);
    QFETCH(QString, primary);
    QFETCH(QString, secondary);
    QFETCH(bool, api);
    QFETCH(bool, split);
    QFETCH(int, routeMode);
    QFETCH(QString, expected);

    ConnectionSettings settings;
    settings.dnsSettings = { primary, secondary };
    settings.isApiConfig = api;
    settings.isSitesSplitTunnelingEnabled = split;
    settings.routeMode = routeMode;
    OpenVpnConfigurator configurator(nullptr);
    const ProtocolConfig result =
            configurator.processConfigWithLocalSettings(settings, withProfile(profile));
    QCOMPARE(profileOf(result), expected + scriptLines());
    QCOMPARE(result.clientId(), QStringLiteral("client"));
}

void tst_OpenVpnConfigurator::exportSettings_data()
{
    QTest::addColumn<QString>("primary");
    QTest::addColumn<QString>("secondary");
    QTest::addColumn<QString>("expected");
    const QString tail = QStringLiteral("\nredirect-gateway def1 ipv6 bypass-dhcp\nblock-ipv6\n");
    QTest::newRow("public resolvers")
            << "8.8.8.8"
            << "8.8.4.4"
            << "\ndhcp-option DNS 8.8.8.8\ndhcp-option DNS 8.8.4.4\n\n" + tail;
    QTest::newRow("DNS container") << "172.29.172.254"
                                   << "1.1.1.1"
                                   << "\ndhcp-option DNS 172.29.172.254\n\n\n" + tail;
}

// An export always redirects everything and never carries script lines.
void tst_OpenVpnConfigurator::exportSettings()
{
    QFETCH(QString, primary);
    QFETCH(QString, secondary);
    QFETCH(QString, expected);
    ExportSettings settings;
    settings.dnsSettings = { primary, secondary };
    OpenVpnConfigurator configurator(nullptr);
    const QString profile = QStringLiteral("redirect-gateway def1 bypass-dhcp\n"
                                           "dhcp-option DNS $PRIMARY_DNS\n"
                                           "dhcp-option DNS $SECONDARY_DNS\n"
                                           "block-outside-dns\n");
    QCOMPARE(
            profileOf(configurator.processConfigWithExportSettings(settings, withProfile(profile))),
            expected);
}

// What an export writes is read back whole by the rewrite every import and
// connection makes, also for a profile whose filters name the removed lines.
void tst_OpenVpnConfigurator::exportReadsBack()
{
    const QString profile = QStringLiteral("client\ndev tun\nremote 192.0.2.1 1194\n"
                                           "redirect-gateway def1 bypass-dhcp\n"
                                           "pull-filter ignore \"redirect-gateway\"\n"
                                           "pull-filter ignore \"block-outside-dns\"\n"
                                           "dhcp-option DNS $PRIMARY_DNS\n"
                                           "dhcp-option DNS $SECONDARY_DNS\n"
                                           "block-outside-dns\n"
                                           "<ca>\n-----BEGIN CERTIFICATE-----\nMIIB\n"
                                           "-----END CERTIFICATE-----\n</ca>\n");
    OpenVpnConfigurator configurator(nullptr);
    const QString exported = profileOf(configurator.processConfigWithExportSettings(
            ExportSettings{ { QStringLiteral("8.8.8.8"), QStringLiteral("8.8.4.4") } },
            withProfile(profile)));
    const OpenVpnProfileSanitizer::Result rewritten = OpenVpnProfileSanitizer::rewrite(
            exported,
            OpenVpnProfileSanitizer::ownDnsScript(QCoreApplication::applicationDirPath()));
    QVERIFY2(rewritten.ok(), qPrintable(rewritten.reason));
    QVERIFY(rewritten.profile.contains(QLatin1String("pull-filter ignore redirect-gateway\n")));
    QVERIFY(rewritten.profile.contains(QLatin1String("pull-filter ignore block-outside-dns\n")));
    QCOMPARE(exported.count(QLatin1String("\nredirect-gateway ")), 1);
}

void tst_OpenVpnConfigurator::otherConfigurationsPassUnchanged()
{
    OpenVpnConfigurator configurator(nullptr);
    ConnectionSettings settings;
    settings.dnsSettings = { QStringLiteral("8.8.8.8"), QStringLiteral("8.8.4.4") };
    const ProtocolConfig noClient(OpenVpnProtocolConfig{});
    QCOMPARE(configurator.processConfigWithLocalSettings(settings, noClient).toJson(),
             noClient.toJson());
    QCOMPARE(configurator
                     .processConfigWithExportSettings(ExportSettings{ settings.dnsSettings },
                                                      noClient)
                     .toJson(),
             noClient.toJson());
    WireGuardProtocolConfig wireGuard;
    wireGuard.clientConfig = WireGuardClientConfig{};
    const ProtocolConfig other(wireGuard);
    QCOMPARE(configurator.processConfigWithLocalSettings(settings, other).toJson(), other.toJson());
}

// What reaches root is the runner's rewrite of the connection profile: a
// profile issued from the container's template, after the local settings, has
// its script lines replaced by exactly one set of the program's own, and any
// script line of its own goes.
void tst_OpenVpnConfigurator::localProfilePassesTheRunnersRewrite()
{
    OpenVpnPeer peer; // only for its PKI, made with the openssl CLI
    if (OpenVpnPeer::program().isEmpty())
        QFAIL("openvpn is missing (scripts/install-deps.sh installs it)");
    QVERIFY2(peer.start(), qPrintable(peer.errorString()));
    peer.stop();
    const QString taKey = m_dir.filePath(QStringLiteral("ta.key"));
    const Run genkey = run(OpenVpnPeer::program(), { "--genkey", "secret", taKey });
    QVERIFY2(genkey.code == 0, qPrintable(genkey.out));

    auto read = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    OpenVpnConfigurator::ConnectionData data;
    data.caCert = read(peer.pkiFile(QStringLiteral("ca.crt")));
    data.clientCert = read(peer.pkiFile(QStringLiteral("client.crt")));
    data.privKey = read(peer.pkiFile(QStringLiteral("client.key")));
    data.taKey = read(taKey);
    const QString issued = OpenVpnConfigurator::buildProfile(filledTemplate(true), data);

    for (const QString &extra :
         { QString(), QStringLiteral("script-security 3\nup /tmp/x.sh\n") }) {
        ConnectionSettings settings;
        settings.dnsSettings = { QStringLiteral("1.1.1.1"), QStringLiteral("1.0.0.1") };
        OpenVpnConfigurator configurator(nullptr);
        const QString local = profileOf(
                configurator.processConfigWithLocalSettings(settings, withProfile(extra + issued)));
        const OpenVpnProfileSanitizer::Result rewritten = OpenVpnProfileSanitizer::rewrite(
                local,
                OpenVpnProfileSanitizer::ownDnsScript(QCoreApplication::applicationDirPath()));
        QVERIFY2(rewritten.ok(), qPrintable(rewritten.reason));
        QVERIFY(rewritten.dnsScript);
        const QString script =
                OpenVpnProfileSanitizer::ownDnsScript(QCoreApplication::applicationDirPath());
        QCOMPARE(rewritten.profile.count(
                         QRegularExpression(QStringLiteral("(?m)^script-security "))),
                 1);
        QCOMPARE(rewritten.profile.count(QRegularExpression(QStringLiteral("(?m)^up "))), 1);
        QCOMPARE(rewritten.profile.count(QRegularExpression(QStringLiteral("(?m)^down "))), 1);
        QVERIFY(rewritten.profile.contains(QLatin1String("script-security 2\n")));
        QVERIFY(rewritten.profile.contains(script));
        QVERIFY(!rewritten.profile.contains(QLatin1String("/tmp/x.sh")));
        QVERIFY(rewritten.profile.contains(QLatin1String("<tls-auth>")));
        QVERIFY(rewritten.profile.contains(QLatin1String("block-ipv6")));
    }
}

// After the registration the factory gives these configurators, with or
// without a session.
void tst_OpenVpnConfigurator::registered()
{
    registerConfigurators();
    const std::unique_ptr<ConfiguratorBase> openVpn =
            ConfiguratorBase::create(Proto::OpenVpn, nullptr);
    QVERIFY(qobject_cast<OpenVpnConfigurator *>(openVpn.get()));
    QVERIFY(!openVpn->parent());
    const std::unique_ptr<ConfiguratorBase> ikev2 = ConfiguratorBase::create(Proto::Ikev2, nullptr);
    QVERIFY(qobject_cast<Ikev2Configurator *>(ikev2.get()));
    QVERIFY(!ConfiguratorBase::create(Proto::Sftp, nullptr));
}

QTEST_GUILESS_MAIN(tst_OpenVpnConfigurator)
#include "tst_openvpnconfigurator.moc"
