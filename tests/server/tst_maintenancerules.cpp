#include "server/installerbase.h"
#include "server/maintenancerules.h"

#include <QtTest>

using namespace corvane;
namespace Rules = corvane::MaintenanceRules;

namespace {

const QString kHome = QStringLiteral("/home/user");
const QString kKnownHosts = QStringLiteral("/home/user/.local/share/app/known_hosts");

QMap<DockerContainer, ContainerConfig> containersOf(const QList<DockerContainer> &containers)
{
    QMap<DockerContainer, ContainerConfig> map;
    InstallerBase base;
    for (DockerContainer container : containers)
        map.insert(container, base.createBaseConfig(container, 443, TransportProto::Tcp));
    return map;
}

} // namespace

class TestMaintenanceRules : public QObject
{
    Q_OBJECT

private slots:
    void containerStatus_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<int>("status");
        QTest::newRow("running") << "running" << int(Running);
        QTest::newRow("running with a line break") << "running\n" << int(Running);
        QTest::newRow("not found") << "not_found\n" << int(NotFound);
        QTest::newRow("nothing printed") << "" << int(NotFound);
        QTest::newRow("exited") << "exited" << int(Stopped);
        QTest::newRow("created") << " created " << int(Stopped);
        QTest::newRow("paused") << "paused" << int(Stopped);
        QTest::newRow("restarting") << "restarting" << int(Unknown);
        QTest::newRow("dead") << "dead" << int(Unknown);
        QTest::newRow("another case") << "Running" << int(Unknown);
        QTest::newRow("two lines") << "running\nexited" << int(Unknown);
    }
    void containerStatus()
    {
        QFETCH(QString, output);
        QFETCH(int, status);
        QCOMPARE(int(Rules::containerStatusFromInspect(output)), status);
    }

    void proxySecret_data()
    {
        const QString secret32 = QStringLiteral("0123456789abcdefABCDEF0123456789");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("secret");
        QTest::newRow("32 digits and a line break") << secret32 + "\n" << secret32;
        QTest::newRow("surrounded by blanks") << "  " + secret32 + " \n" << secret32;
        QTest::newRow("31 digits") << secret32.left(31) << QString();
        QTest::newRow("33 digits") << secret32 + "0" << QString();
        QTest::newRow("a letter beyond f") << secret32.left(31) + "g" << QString();
        QTest::newRow("two secrets on two lines") << secret32 + "\n" + secret32 << QString();
        QTest::newRow("an error message") << "cat: /data/secret: No such file" << QString();
        QTest::newRow("nothing") << "" << QString();
    }
    void proxySecret()
    {
        QFETCH(QString, output);
        QFETCH(QString, secret);
        QCOMPARE(Rules::proxySecretFrom(output), secret);
    }

    void containerKinds()
    {
        for (int i = 0; i <= int(DockerContainer::TProxy); ++i) {
            const auto container = DockerContainer(i);
            const bool proxy = container == DockerContainer::MtProxy ||
                    container == DockerContainer::Telemt || container == DockerContainer::TProxy;
            QCOMPARE(Rules::isMtProtoProxy(container), proxy);
            QCOMPARE(Rules::removalTakesDataVolume(container),
                     proxy || container == DockerContainer::Xray);
        }
    }

    // The default after a removal, and the adoption's choice.
    void defaultCandidate_data()
    {
        QTest::addColumn<QList<DockerContainer>>("remaining");
        QTest::addColumn<DockerContainer>("expected");
        QTest::newRow("WireGuard before Xray")
                << QList<DockerContainer>{ DockerContainer::Xray, DockerContainer::WireGuard }
                << DockerContainer::WireGuard;
        QTest::newRow("services are passed over")
                << QList<DockerContainer>{ DockerContainer::TorWebSite, DockerContainer::Dns,
                                           DockerContainer::Sftp, DockerContainer::OpenVpn }
                << DockerContainer::OpenVpn;
        QTest::newRow("services only")
                << QList<DockerContainer>{ DockerContainer::Sftp, DockerContainer::Socks5Proxy,
                                           DockerContainer::MtProxy, DockerContainer::Telemt,
                                           DockerContainer::TProxy }
                << DockerContainer::None;
        QTest::newRow("IPsec is not supported here")
                << QList<DockerContainer>{ DockerContainer::Ipsec, DockerContainer::Dns }
                << DockerContainer::None;
        QTest::newRow("retired containers")
                << QList<DockerContainer>{ DockerContainer::Cloak, DockerContainer::ShadowSocks,
                                           DockerContainer::SSXray }
                << DockerContainer::SSXray;
        QTest::newRow("nothing") << QList<DockerContainer>{} << DockerContainer::None;
    }
    void defaultCandidate()
    {
        QFETCH(QList<DockerContainer>, remaining);
        QFETCH(DockerContainer, expected);
        QCOMPARE(Rules::firstDefaultCandidate(containersOf(remaining)), expected);
    }

    void privateKeySecret_data()
    {
        QTest::addColumn<QString>("secret");
        QTest::addColumn<bool>("isKey");
        QTest::newRow("OpenSSH key") << "-----BEGIN OPENSSH PRIVATE KEY-----\nabc" << true;
        QTest::newRow("PEM RSA key") << "-----BEGIN RSA PRIVATE KEY-----\nabc" << true;
        QTest::newRow("a password") << "correct horse" << false;
        QTest::newRow("lower case") << "begin private key" << false;
        QTest::newRow("BEGIN alone") << "BEGIN here" << false;
    }
    void privateKeySecret()
    {
        QFETCH(QString, secret);
        QFETCH(bool, isKey);
        QCOMPARE(Rules::isPrivateKeySecret(secret), isKey);
    }

    void sftpMountArguments()
    {
        Rules::SftpMount mount;
        QCOMPARE(Rules::buildSftpMount(kHome, "10.0.0.5", "2222", "sftpuser", "pass word",
                                       kKnownHosts, mount),
                 ErrorCode::NoError);
        QCOMPARE(mount.mountPoint, QStringLiteral("/home/user/sftp:10.0.0.5:2222"));
        QCOMPARE(mount.arguments,
                 (QStringList{ "sftpuser@10.0.0.5:/", "/home/user/sftp:10.0.0.5:2222", "-o",
                               "port=2222", "-f", "-o", "reconnect", "-o", "transform_symlinks",
                               "-o", "UserKnownHostsFile=\"" + kKnownHosts + "\"", "-o",
                               "StrictHostKeyChecking=yes", "-o", "password_stdin" }));
        // The password never stands on the command line.
        QVERIFY(!mount.arguments.join(' ').contains("pass word"));
    }

    void sftpMountHosts_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("remote");
        QTest::addColumn<QString>("mountPoint");
        QTest::newRow("host name") << "vpn.example.com"
                                   << "u@vpn.example.com:/"
                                   << "/home/user/sftp:vpn.example.com:22";
        QTest::newRow("IPv6 in brackets") << "2001:db8::1"
                                          << "u@[2001:db8::1]:/"
                                          << "/home/user/sftp:2001:db8::1:22";
    }
    void sftpMountHosts()
    {
        QFETCH(QString, host);
        QFETCH(QString, remote);
        QFETCH(QString, mountPoint);
        Rules::SftpMount mount;
        QCOMPARE(Rules::buildSftpMount(kHome + "/", host, "22", "u", "p", kKnownHosts, mount),
                 ErrorCode::NoError);
        QCOMPARE(mount.arguments.at(0), remote);
        QCOMPARE(mount.mountPoint, mountPoint);
    }

    // Values that would change what sshfs or ssh does, or where the mount
    // lands, are refused before anything runs.
    void sftpMountRefusals_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("knownHosts");
        const QString h = "10.0.0.5", p = "2222", u = "sftpuser", w = "secret";
        QTest::newRow("user that is an option") << h << p << "-oProxyCommand=x" << w << kKnownHosts;
        QTest::newRow("user with a blank") << h << p << "a b" << w << kKnownHosts;
        QTest::newRow("user with an at sign") << h << p << "a@b" << w << kKnownHosts;
        QTest::newRow("empty user") << h << p << "" << w << kKnownHosts;
        QTest::newRow("host with a slash") << "x/../../etc" << p << u << w << kKnownHosts;
        QTest::newRow("host with a blank") << "a b" << p << u << w << kKnownHosts;
        QTest::newRow("host that is an option") << "-oProxyCommand=x" << p << u << w << kKnownHosts;
        QTest::newRow("host with a zone") << "fe80::1%eth0" << p << u << w << kKnownHosts;
        QTest::newRow("empty host") << "" << p << u << w << kKnownHosts;
        QTest::newRow("port with another option")
                << h << "22,ssh_command=x" << u << w << kKnownHosts;
        QTest::newRow("port 0") << h << "0" << u << w << kKnownHosts;
        QTest::newRow("port 65536") << h << "65536" << u << w << kKnownHosts;
        QTest::newRow("signed port") << h << "+22" << u << w << kKnownHosts;
        QTest::newRow("password with a line break") << h << p << u << "a\nb" << kKnownHosts;
        QTest::newRow("password with a carriage return") << h << p << u << "a\rb" << kKnownHosts;
        QTest::newRow("known hosts with a comma") << h << p << u << w << "/home/a,b/known_hosts";
        QTest::newRow("known hosts with a quote") << h << p << u << w << "/home/a\"b/known_hosts";
        QTest::newRow("known hosts with a percent") << h << p << u << w << "/home/%u/known_hosts";
        QTest::newRow("relative known hosts") << h << p << u << w << "known_hosts";
    }
    void sftpMountRefusals()
    {
        QFETCH(QString, host);
        QFETCH(QString, port);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, knownHosts);
        Rules::SftpMount mount;
        QCOMPARE(Rules::buildSftpMount(kHome, host, port, user, password, knownHosts, mount),
                 ErrorCode::InternalError);
        QVERIFY(mount.arguments.isEmpty());
    }

    void knownHostsWithABlankStaysOneValue()
    {
        Rules::SftpMount mount;
        QCOMPARE(Rules::buildSftpMount(kHome, "10.0.0.5", "22", "u", "p",
                                       "/home/my user/known_hosts", mount),
                 ErrorCode::NoError);
        QVERIFY(mount.arguments.contains("UserKnownHostsFile=\"/home/my user/known_hosts\""));
    }

    void mountTable_data()
    {
        const QByteArray table =
                "22 1 0:21 / /proc rw,nosuid - proc proc rw\n"
                "95 23 0:52 / /home/user/sftp:10.0.0.5:2222 rw,nosuid,nodev - fuse.sshfs "
                "sftpuser@10.0.0.5:/ rw,user_id=0,group_id=0\n"
                "96 23 0:53 / /home/my\\040user/sftp:h:22 rw - fuse.sshfs u@h:/ rw\n";
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<QString>("mountPoint");
        QTest::addColumn<bool>("mounted");
        QTest::newRow("mounted") << table << "/home/user/sftp:10.0.0.5:2222" << true;
        QTest::newRow("a blank escaped in the table") << table << "/home/my user/sftp:h:22" << true;
        QTest::newRow("another port") << table << "/home/user/sftp:10.0.0.5:22" << false;
        QTest::newRow("a parent folder") << table << "/home/user" << false;
        QTest::newRow("empty table") << QByteArray() << "/home/user/sftp:10.0.0.5:2222" << false;
    }
    void mountTable()
    {
        QFETCH(QByteArray, table);
        QFETCH(QString, mountPoint);
        QFETCH(bool, mounted);
        QCOMPARE(Rules::mountTableHas(table, mountPoint), mounted);
    }
};

QTEST_GUILESS_MAIN(TestMaintenanceRules)
#include "tst_maintenancerules.moc"
