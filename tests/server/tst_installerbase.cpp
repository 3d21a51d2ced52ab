/*
 * Checks the default container configurations that InstallerBase builds and which installer class
 * InstallController hands out for each container. A table of rows feeds one comparison test, in
 * which the expected protocol object is first read and written back by ContainerConfig so that
 * both sides have the same stored form. The randomly chosen Xray site cannot be listed in a table,
 * so a separate test draws it repeatedly and checks it against the permitted list. Each test
 * builds its own installer or controller, so none depends on another having run first.
 */
#include "core/containerutils.h"
#include "core/protocolconstants.h"
#include "server/installcontroller.h"
#include "server/installerbase.h"
#include "server/sshsession.h"

#include <QJsonObject>
#include <QSet>
#include <QtTest>

using namespace corvane;

class TestInstallerBase : public QObject
{
    Q_OBJECT

private slots:
    // The stored form of every container's default configuration.
    void baseConfig_data()
    {
        QTest::addColumn<DockerContainer>("container");
        QTest::addColumn<int>("port");
        QTest::addColumn<TransportProto>("transport");
        QTest::addColumn<QJsonObject>("protocol"); // the protocol object, "site" and "sni" left out

        // Values are streamed in the order of the addColumn calls above; a new column needs a
        // matching value here, in the same position and of the same type.
        const auto add = [](const char *name, DockerContainer container, int port,
                            TransportProto transport, const QJsonObject &protocol) {
            QTest::newRow(name) << container << port << transport << protocol;
        };
        // Shared by three rows. The port goes in as the integer 40123 but is expected as the
        // string "40123".
        const QJsonObject wireGuardLike{ { "port", "40123" },
                                         { "transport_proto", "udp" },
                                         { "subnet_address", "10.8.1.0" } };
        add("none", DockerContainer::None, 1, TransportProto::Tcp, {});
        // With an empty expected object, the wanted side is whatever ContainerConfig yields from
        // reading {}; port 1 reaches only the installer.
        add("cloak", DockerContainer::Cloak, 1, TransportProto::Tcp, {});
        add("shadowsocks", DockerContainer::ShadowSocks, 1, TransportProto::Tcp, {});
        add("cwg", DockerContainer::Cwg, 40123, TransportProto::Udp, wireGuardLike);
        add("cwg2", DockerContainer::Cwg2, 40123, TransportProto::Udp, wireGuardLike);
        add("wireguard", DockerContainer::WireGuard, 40123, TransportProto::Udp, wireGuardLike);
        add("openvpn", DockerContainer::OpenVpn, 1194, TransportProto::TcpAndUdp,
            { { "port", "1194" }, { "transport_proto", "tcpandudp" } });
        add("ipsec ignores port", DockerContainer::Ipsec, 500, TransportProto::Udp, {});
        add("xray", DockerContainer::Xray, 443, TransportProto::Tcp,
            { { "port", "443" },
              { "transport_proto", "tcp" },
              { "xray_transport", "raw" },
              { "xray_security", "reality" },
              { "xray_flow", "xtls-rprx-vision" },
              { "xray_alpn", "h2" },
              { "xray_fingerprint", "firefox" } });
        add("ssxray", DockerContainer::SSXray, 0, TransportProto::Tcp,
            { { "port", "0" },
              { "transport_proto", "tcp" },
              { "xray_transport", "raw" },
              { "xray_security", "reality" },
              { "xray_flow", "xtls-rprx-vision" },
              { "xray_alpn", "h2" },
              { "xray_fingerprint", "firefox" } });
        add("tor ignores port", DockerContainer::TorWebSite, 80, TransportProto::Tcp, {});
        add("dns ignores port", DockerContainer::Dns, 53, TransportProto::Udp, {});
        add("sftp", DockerContainer::Sftp, 222, TransportProto::Tcp, { { "port", "222" } });
        add("socks5", DockerContainer::Socks5Proxy, 38080, TransportProto::Tcp,
            { { "port", "38080" } });
        add("mtproxy", DockerContainer::MtProxy, 443, TransportProto::Tcp,
            { { "port", "443" }, { "mtproxy_is_enabled", true } });
        add("telemt", DockerContainer::Telemt, 443, TransportProto::Tcp, { { "port", "443" } });
        // Only 8443 comes from the row's arguments. The other three fields have no matching
        // argument, so the installer must fill them in itself.
        add("tproxy", DockerContainer::TProxy, 8443, TransportProto::Tcp,
            { { "port", "8443" },
              { "tproxy_http_port", "80" },
              { "tproxy_carrier_mode", "https" },
              { "tproxy_workers", "1" } });
    }
    // Runs once for each row of baseConfig_data(), which Qt Test pairs with this slot by the _data
    // suffix.
    void baseConfig()
    {
        QFETCH(DockerContainer, container);
        QFETCH(int, port);
        QFETCH(TransportProto, transport);
        QFETCH(QJsonObject, protocol);

        InstallerBase installer;
        const ContainerConfig config = installer.createBaseConfig(container, port, transport);
        QCOMPARE(config.container, container);
        QVERIFY(!config.protocolConfig.hasClientConfig());

        // The configuration equals what the expected fields read into.
        QJsonObject json{ { "container", ContainerUtils::containerToString(container) } };
        const QString key = ContainerUtils::containerTypeToProtocolString(container);
        // A missing key reads as an empty object here, not as an error.
        QJsonObject actual = config.toJson().value(key).toObject();
        if (ContainerUtils::defaultProtocol(container) == Proto::Xray ||
            ContainerUtils::defaultProtocol(container) == Proto::SSXray) {
            // The site is drawn; its place is checked in xraySite().
            QJsonObject expected = protocol;
            // Copying the drawn values from the actual side makes these two fields match by
            // construction, while every other field is still compared.
            expected.insert("site", actual.value("site"));
            expected.insert("xray_sni", actual.value("xray_sni"));
            json.insert(key, expected);
        } else {
            json.insert(key, protocol);
        }
        // Reading and rewriting the expected object adds any defaults ContainerConfig supplies, so
        // a row needs to list only the fields it cares about.
        const QJsonObject wanted = ContainerConfig::fromJson(json).toJson().value(key).toObject();
        QCOMPARE(actual, wanted);
        // The base strategy hands out exactly this.
        const ContainerConfig generated = installer.generateConfig(container, port, transport);
        // The Xray kinds are left out because generateConfig() draws a site again: the first
        // config may hold one site and the second another, and the comparison would fail at
        // random.
        if (ContainerUtils::defaultProtocol(container) != Proto::Xray &&
            ContainerUtils::defaultProtocol(container) != Proto::SSXray)
            QCOMPARE(generated.toJson(), config.toJson());
    }

    void xraySite()
    {
        InstallerBase installer;
        QSet<QString> sites;
        const QSet<QString> allowed = [] {
            QSet<QString> all;
            for (const auto &site : protocols::xray::defaultSites)
                all.insert(site);
            return all;
        }();
        // If the nine sites are equally likely, the chance that all 200 draws agree is 9 ×
        // (1/9)^200, so the final check will not fail by bad luck in practice.
        for (int i = 0; i < 200; ++i) {
            const ContainerConfig config =
                    installer.generateConfig(DockerContainer::Xray, 443, TransportProto::Tcp);
            const XrayServerConfig &server = config.getXrayProtocolConfig()->serverConfig;
            QVERIFY2(allowed.contains(server.site), qPrintable(server.site));
            // The SNI must follow the site of the same draw; two independent draws would soon
            // differ.
            QCOMPARE(server.xraySni, server.site);
            sites.insert(server.site);
        }
        // Drawn, not fixed: 200 draws of nine give more than one.
        QVERIFY(sites.size() > 1);
    }

    void baseReadsNothing()
    {
        InstallerBase installer;
        SshSession session; // never connected
        ContainerConfig config =
                installer.createBaseConfig(DockerContainer::WireGuard, 1, TransportProto::Udp);
        // The config is passed to the extraction call and could be changed there, so its state is
        // saved first. NoError alone would not reveal a modified config.
        const QJsonObject before = config.toJson();
        ServerCredentials credentials;
        QCOMPARE(installer.extractConfigFromContainer(DockerContainer::WireGuard, credentials,
                                                      session, config),
                 ErrorCode::NoError);
        QCOMPARE(config.toJson(), before);
    }

    void factoryGivesTheBaseForEveryContainer()
    {
        // Containers without a strategy of their own get the base; the
        // strategy belongs to the controller's thread.
        const QHash<DockerContainer, QByteArray> strategies{
            { DockerContainer::MtProxy, "MtProxyInstaller" },
            { DockerContainer::Telemt, "TelemtInstaller" },
            { DockerContainer::TProxy, "TProxyInstaller" },
        };
        InstallController controller(nullptr, nullptr);
        for (DockerContainer container : ContainerUtils::allContainers()) {
            // The installer has both an owning pointer and a QObject parent. It is destroyed at
            // the end of each pass, before the controller, and removes itself from the parent's
            // children, so it is not deleted twice.
            const std::unique_ptr<InstallerBase> installer = controller.createInstaller(container);
            QVERIFY(installer);
            // className() names the most derived class that has Q_OBJECT, so a strategy without
            // the macro would report its base class. Containers absent from the table fall back to
            // "InstallerBase".
            QCOMPARE(QByteArray(installer->metaObject()->className()),
                     strategies.value(container, "InstallerBase"));
            QCOMPARE(installer->parent(), &controller);
        }
        // Goes through the controller rather than an installer, showing that the port 222 reaches
        // the stored configuration by that path too.
        QCOMPARE(controller.generateConfig(DockerContainer::Sftp, 222, TransportProto::Tcp)
                         .getSftpProtocolConfig()
                         ->port,
                 QStringLiteral("222"));
    }
};

// Runs the slots under a QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestInstallerBase)
#include "tst_installerbase.moc"
