#include "tests/exchange/exchangetestsupport.h"

#include "configs/wireguardclientvalues.h"
#include "exchange/exportcontroller.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

using namespace exchangetest;
using corvane::ErrorCode;

namespace {

const QString kFirstSentence =
        QStringLiteral("This configuration contains an OpenVPN setup. OpenVPN configurations can "
                       "include malicious "
                       "scripts, so only add it if you fully trust the provider of this config. ");
const QString kLinesFound = QStringLiteral(
        "<br>In the imported configuration, potentially dangerous lines were found:");

QString tool(const QStringList &args, const QByteArray &input = {})
{
    return QString::fromLatin1(run(QStringLiteral("wg"), args, input)).trimmed();
}

struct WireGuardKeys
{
    QString privateKey;
    QString publicKey;
    QString presharedKey;
};

// Real keys, made by WireGuard's own tool.
const WireGuardKeys &keys()
{
    static const WireGuardKeys made = [] {
        WireGuardKeys k;
        k.privateKey = tool({ QStringLiteral("genkey") });
        k.publicKey = tool({ QStringLiteral("pubkey") }, k.privateKey.toLatin1() + '\n');
        k.presharedKey = tool({ QStringLiteral("genpsk") });
        return k;
    }();
    return made;
}

QString wireGuardFile(const QString &interfaceExtra = {}, const QString &peerExtra = {},
                      const QString &endpoint = QStringLiteral("203.0.113.5:51821"))
{
    return QStringLiteral("[Interface]\n"
                          "PrivateKey = %1\n"
                          "Address = 10.8.1.2/32\n"
                          "%3"
                          "\n"
                          "[Peer]\n"
                          "PublicKey = %2\n"
                          "AllowedIPs = 0.0.0.0/0, ::/0\n"
                          "Endpoint = %4\n"
                          "%5")
            .arg(keys().privateKey, keys().publicKey, interfaceExtra, endpoint, peerExtra);
}

QJsonObject onlyContainer(const QJsonObject &entry)
{
    return entry.value("containers").toArray().at(0).toObject();
}

QJsonObject clientOf(const QJsonObject &entry, const QString &protocol)
{
    return obj(onlyContainer(entry)
                       .value(protocol)
                       .toObject()
                       .value("last_config")
                       .toString()
                       .toUtf8());
}

QJsonObject ownEntryWithProfile(const QString &profile)
{
    QJsonObject lastConfig{ { "config", profile } };
    QJsonObject protocol{ { "last_config", QString::fromUtf8(indented(lastConfig)) } };
    QJsonObject container{ { "container", "corvane-openvpn" }, { "openvpn", protocol } };
    return QJsonObject{ { "hostName", "198.51.100.7" }, { "containers", QJsonArray{ container } } };
}

QJsonObject openVpnContainer(const QString &profile)
{
    return ownEntryWithProfile(profile).value("containers").toArray().at(0).toObject();
}

// The profile each OpenVPN container of an entry stores, in order.
QStringList storedProfiles(const QJsonObject &entry)
{
    QStringList profiles;
    for (const QJsonValue &value : entry.value("containers").toArray()) {
        const QJsonObject protocol = value.toObject().value("openvpn").toObject();
        if (protocol.contains("last_config"))
            profiles << obj(protocol.value("last_config").toString().toUtf8())
                                .value("config")
                                .toString();
    }
    return profiles;
}

} // namespace

// Marks every text it is asked to translate, so a test sees which words of a
// message went through the catalogue.
class MarkingTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *source, const char *, int) const override
    {
        return u'«' + QString::fromUtf8(source) + u'»';
    }
};

class TestNativeImport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        settingstest::initTestEnvironment();
        QCOMPARE(keys().privateKey.size(), 44);
        QCOMPARE(keys().publicKey.size(), 44);
    }

    void wireGuardFile()
    {
        const QString file =
                ::wireGuardFile(QStringLiteral("DNS = 1.1.1.1, 1.0.0.1\n"),
                                QStringLiteral("PresharedKey = %1\nPersistentKeepalive = 25\n")
                                        .arg(keys().presharedKey));
        Importer importer;
        const ImportController::ImportResult result =
                importer.controller().extractConfigFromData(file, QStringLiteral("home.conf"));
        QCOMPARE(result.errorCode, ErrorCode::NoError);
        QCOMPARE(result.configType, int(WireGuard));
        QVERIFY(result.isNativeWireGuardConfig);
        QVERIFY(result.maliciousWarningText.isEmpty());

        const QJsonObject &entry = result.config;
        QCOMPARE(entry.value("defaultContainer").toString(), "corvane-wireguard");
        QCOMPARE(entry.value("hostName").toString(), "203.0.113.5");
        QCOMPARE(entry.value("dns1").toString(), "1.1.1.1");
        QCOMPARE(entry.value("dns2").toString(), "1.0.0.1");
        QVERIFY(!entry.value("description").toString().isEmpty());
        const QJsonObject container = onlyContainer(entry);
        QCOMPARE(container.value("container").toString(), "corvane-wireguard");
        const QJsonObject protocol = container.value("wireguard").toObject();
        QCOMPARE(protocol.value("isThirdPartyConfig"), QJsonValue(true));
        QCOMPARE(protocol.value("port"), QJsonValue("51821"));
        QCOMPARE(protocol.value("transport_proto").toString(), "udp");

        const QJsonObject client = clientOf(entry, "wireguard");
        QCOMPARE(client.value("config").toString(), file);
        QCOMPARE(client.value("hostName").toString(), "203.0.113.5");
        QCOMPARE(client.value("port"), QJsonValue(51821));
        QCOMPARE(client.value("client_priv_key").toString(), keys().privateKey);
        QCOMPARE(client.value("server_pub_key").toString(), keys().publicKey);
        QCOMPARE(client.value("psk_key").toString(), keys().presharedKey);
        QCOMPARE(client.value("client_ip").toString(), "10.8.1.2/32");
        QCOMPARE(client.value("mtu").toString(), "1376");
        QCOMPARE(client.value("persistent_keep_alive").toString(), "25");
        QCOMPARE(client.value("allowed_ips").toArray(), (QJsonArray{ "0.0.0.0/0", "::/0" }));

        // Stored as the native kind.
        QSignalSpy finished(&importer.controller(), &ImportController::importFinished);
        importer.controller().importConfig(entry);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(importer.servers().serverKind(importer.servers().serverIdAt(0)),
                 serverConfigUtils::Native);
    }

    // One line of a file changed at a time, and the member of the client or
    // the entry it decides.
    void wireGuardVariants_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value");

        const QJsonValue absent;
        QTest::newRow("endpoint without a port")
                << ::wireGuardFile({}, {}, QStringLiteral("vpn.example.org")) << "client"
                << "port" << QJsonValue(51820);
        QTest::newRow("endpoint without a port, protocol")
                << ::wireGuardFile({}, {}, QStringLiteral("vpn.example.org")) << "protocol"
                << "port" << QJsonValue("51820");
        QTest::newRow("IPv6 endpoint")
                << ::wireGuardFile({}, {}, QStringLiteral("[2001:db8::1]:51000")) << "entry"
                << "hostName" << QJsonValue("2001:db8::1");
        QTest::newRow("IPv6 endpoint port")
                << ::wireGuardFile({}, {}, QStringLiteral("[2001:db8::1]:51000")) << "client"
                << "port" << QJsonValue(51000);
        QTest::newRow("PreSharedKey spelt with a capital S")
                << ::wireGuardFile(
                           {},
                           QStringLiteral(
                                   "PreSharedKey = aGhoaGhoaGhoaGhoaGhoaGhoaGhoaGhoaGhoaGhoaGg=\n"))
                << "client"
                << "psk_key" << QJsonValue("aGhoaGhoaGhoaGhoaGhoaGhoaGhoaGhoaGhoaGhoaGg=");
        QTest::newRow("PresharedKey wins over PreSharedKey")
                << ::wireGuardFile(
                           {},
                           QStringLiteral(
                                   "PreSharedKey = "
                                   "b29vb29vb29vb29vb29vb29vb29vb29vb29vb29vb28=\nPresharedKey = "
                                   "aGhoaGhoaGhoaGhoaGhoaGhoaGhoaGhoaGhoaGhoaGg=\n"))
                << "client"
                << "psk_key" << QJsonValue("aGhoaGhoaGhoaGhoaGhoaGhoaGhoaGhoaGhoaGhoaGg=");
        QTest::newRow("empty pre-shared key")
                << ::wireGuardFile({}, QStringLiteral("PresharedKey =\n")) << "client"
                << "psk_key" << absent;
        QTest::newRow("MTU given") << ::wireGuardFile(QStringLiteral("MTU = 1280\n")) << "client"
                                   << "mtu" << QJsonValue("1280");
        QTest::newRow("the later line wins")
                << ::wireGuardFile(QStringLiteral("MTU = 1280\nMTU = 1300\n")) << "client"
                << "mtu" << QJsonValue("1300");
        QTest::newRow("one DNS address")
                << ::wireGuardFile(QStringLiteral("DNS = 1.1.1.1\n")) << "entry"
                << "dns1" << QJsonValue("1.1.1.1");
        QTest::newRow("one DNS address, no second")
                << ::wireGuardFile(QStringLiteral("DNS = 1.1.1.1\n")) << "entry"
                << "dns2" << absent;
        QTest::newRow("DNS without blanks")
                << ::wireGuardFile(QStringLiteral("DNS=1.1.1.1, 1.0.0.1\n")) << "entry"
                << "dns2" << QJsonValue("1.0.0.1");
        QTest::newRow("allowed ranges with blanks and empty parts")
                << ::wireGuardFile({},
                                   QStringLiteral("AllowedIPs = 10.0.0.0/8 ,, 192.168.0.0/16 ,\n"))
                << "client"
                << "allowed_ips"
                << QJsonValue(QJsonArray{ "0.0.0.0/0", "::/0", "10.0.0.0/8", "192.168.0.0/16" });
        // wg-quick adds nothing for an empty line of a list.
        QTest::newRow("an empty DNS line keeps the earlier ones")
                << ::wireGuardFile(QStringLiteral("DNS = 1.1.1.1\nDNS =\n")) << "entry"
                << "dns1" << QJsonValue("1.1.1.1");
        QTest::newRow("an empty Address line keeps the earlier one")
                << ::wireGuardFile(QStringLiteral("Address =\n")) << "client"
                << "client_ip" << QJsonValue("10.8.1.2/32");
        QTest::newRow("no keepalive") << ::wireGuardFile() << "client"
                                      << "persistent_keep_alive" << absent;
    }

    void wireGuardVariants()
    {
        QFETCH(QString, file);
        QFETCH(QString, where);
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        Importer importer;
        const ImportController::ImportResult result =
                importer.controller().extractConfigFromData(file, QString());
        QCOMPARE(result.errorCode, ErrorCode::NoError);
        const QJsonObject object = where == "entry" ? result.config
                : where == "protocol" ? onlyContainer(result.config).value("wireguard").toObject()
                                      : clientOf(result.config, "wireguard");
        QCOMPARE(object.value(key), value.isNull() ? QJsonValue(QJsonValue::Undefined) : value);
    }

    void wireGuardRefused_data()
    {
        QTest::addColumn<QString>("file");
        QString noEndpoint = ::wireGuardFile();
        noEndpoint.remove(QStringLiteral("Endpoint = 203.0.113.5:51821\n"));
        QString noAddress = ::wireGuardFile();
        noAddress.replace(QStringLiteral("Address = 10.8.1.2/32"), QStringLiteral("Address ="));
        QString noPublicKey = ::wireGuardFile();
        noPublicKey.remove(QStringLiteral("PublicKey = ") + keys().publicKey);
        QTest::newRow("no endpoint") << noEndpoint;
        QTest::newRow("empty endpoint") << ::wireGuardFile({}, {}, QString());
        QTest::newRow("no address") << noAddress;
        QTest::newRow("no public key") << noPublicKey;
    }

    void wireGuardRefused()
    {
        QFETCH(QString, file);
        Importer importer;
        const ImportController::ImportResult result =
                importer.controller().extractConfigFromData(file, QStringLiteral("a.conf"));
        QCOMPARE(result.errorCode, ErrorCode::ImportInvalidConfigError);
        QVERIFY(result.config.isEmpty());
        QCOMPARE(result.configType, int(WireGuard));
    }

    // Values that would reach the tunnel daemon, which runs as root, are read
    // at import as they will be at connect: a file that does not pass is
    // refused before anything is stored, and the refusal names the line.
    void wireGuardValuesRefusedWithTheLine_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("detail"); // a pattern

        const auto replaced = [](const QString &from, const QString &to) {
            QString file = ::wireGuardFile();
            file.replace(from, to);
            return file;
        };
        QTest::newRow("private key that is no key")
                << replaced("PrivateKey = " + keys().privateKey, "PrivateKey = bad")
                << "^Line 2 \\(PrivateKey\\):";
        QTest::newRow("public key that is no key")
                << replaced("PublicKey = " + keys().publicKey, "PublicKey = not-a-key")
                << "^Line 6 \\(PublicKey\\):";
        QTest::newRow("address with text after it")
                << replaced("10.8.1.2/32", "10.8.1.2/32; comment") << "^Line 3 \\(Address\\):";
        QTest::newRow("address prefix 999")
                << replaced("10.8.1.2/32", "10.8.1.2/999") << "^Line 3 \\(Address\\):";
        QTest::newRow("MTU with a command")
                << ::wireGuardFile(QStringLiteral("MTU = 1420; id\n")) << "^Line 4 \\(MTU\\):";
        QTest::newRow("junk count with a command")
                << ::wireGuardFile(QStringLiteral("Jc = 4; touch /tmp/x\n")) << "^Line 4 \\(Jc\\):";
        QTest::newRow("packet template with text after it")
                << ::wireGuardFile(QStringLiteral("I1 = <r 2> ; x\n")) << "^Line 4 \\(I1\\):";
        QTest::newRow("keep-alive with a command")
                << ::wireGuardFile({}, QStringLiteral("PersistentKeepalive = 25; id\n"))
                << "^Line 9 \\(PersistentKeepalive\\):";
        QTest::newRow("allowed range prefix 33")
                << replaced("AllowedIPs = 0.0.0.0/0, ::/0", "AllowedIPs = 10.0.0.0/33")
                << "^Line 7 \\(AllowedIPs\\):";
        QStringList many;
        for (int i = 0; i <= corvane::WireGuardClientValues::maxAllowedRanges; ++i)
            many << QStringLiteral("10.%1.%2.0/24").arg(i / 256).arg(i % 256);
        QTest::newRow("10001 allowed ranges")
                << replaced("AllowedIPs = 0.0.0.0/0, ::/0", "AllowedIPs = " + many.join(", "))
                << "^Line 7 \\(AllowedIPs\\):.*10001";
        QTest::newRow("endpoint with a command")
                << ::wireGuardFile({}, {}, QStringLiteral("203.0.113.5:51821; id"))
                << "^Line 8 \\(Endpoint\\)";
        QTest::newRow("endpoint port 0") << ::wireGuardFile({}, {}, QStringLiteral("203.0.113.5:0"))
                                         << "^Line 8 \\(Endpoint\\)";
        QTest::newRow("IPv6 endpoint port with a sign")
                << ::wireGuardFile({}, {}, QStringLiteral("[2001:db8::1]:+51000"))
                << "^Line 8 \\(Endpoint\\)";
        // wg refuses the whole file: its lines are not merged into another section.
        QTest::newRow("a section after the peer that WireGuard does not know")
                << ::wireGuardFile() + QStringLiteral("[Beer]\nAddress = 10.9.9.9/32\n")
                << "^Line 9: WireGuard knows no section \\[Beer\\]";
        QTest::newRow("a section WireGuard does not know")
                << ::wireGuardFile(QStringLiteral("[Foo]\n"))
                << "^Line 4: WireGuard knows no section \\[Foo\\]";
        QTest::newRow("an address under the peer")
                << ::wireGuardFile({}, QStringLiteral("Address = 10.9.0.2/32\n"))
                << "^Line 9 \\(Address\\) belongs in the \\[Interface\\] section";
        QTest::newRow("a peer's key under the interface")
                << ::wireGuardFile(QStringLiteral("Endpoint = 203.0.113.6:51820\n"))
                << "^Line 4 \\(Endpoint\\) belongs in the \\[Peer\\] section";
        QTest::newRow("a line before any section") << "MTU = 1280\n" + ::wireGuardFile()
                                                   << "^Line 1 \\(MTU\\) stands before any section";
        QTest::newRow("no peer section")
                << QStringLiteral("[Interface]\nPrivateKey = %1\nAddress = 10.8.1.2/32\n")
                           .arg(keys().privateKey)
                << "no \\[Peer\\] section";
        QTest::newRow("three peers")
                << ::wireGuardFile(
                           {},
                           QStringLiteral("[Peer]\nPublicKey = %1\n[Peer]\nPublicKey = %1\n")
                                   .arg(keys().publicKey))
                << "3 \\[Peer\\] sections.*one peer per connection";
    }
    void wireGuardValuesRefusedWithTheLine()
    {
        QFETCH(QString, file);
        QFETCH(QString, detail);
        Importer importer;
        const ImportController::ImportResult result =
                importer.controller().extractConfigFromData(file, QStringLiteral("a.conf"));
        QCOMPARE(result.errorCode, ErrorCode::ImportInvalidConfigError);
        QVERIFY(result.config.isEmpty());
        QVERIFY2(QRegularExpression(detail).match(result.errorDetail).hasMatch(),
                 qPrintable(result.errorDetail));
        // A refusal names lines and fields, never a value (a value may be a key).
        QVERIFY(!result.errorDetail.contains(keys().privateKey));
    }

    // A refused value is explained in the interface's language: the sentence
    // and the reason inside it both come from the catalogue, by the file's
    // road and by an own key's.
    void wireGuardRefusalsAreTranslated_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("detail"); // a pattern

        QString badKey = ::wireGuardFile();
        badKey.replace("PrivateKey = " + keys().privateKey, "PrivateKey = bad");
        QTest::newRow("file, a key") << badKey
                                     << "^«Line 2 \\(PrivateKey\\): «The value is not a "
                                        "key of 32 bytes in standard base64\\.»»$";
        QTest::newRow("file, the MTU")
                << ::wireGuardFile(QStringLiteral("MTU = 20\n"))
                << "^«Line 4 \\(MTU\\): «The value is not a number from 576 to 65535\\.»»$";
        const QJsonObject client{ { "client_ip", "10.8.1.2; touch /tmp/x" } };
        const QJsonObject protocol{ { "last_config", QString::fromUtf8(indented(client)) } };
        const QJsonObject container{ { "container", "corvane-wireguard" },
                                     { "wireguard", protocol } };
        QTest::newRow("own key, the addresses")
                << QString::fromUtf8(
                           indented(QJsonObject{ { "hostName", "198.51.100.7" },
                                                 { "containers", QJsonArray{ container } } }))
                << "^«The connection's client_ip: «The value is not a list of addresses with "
                   "optional prefixes\\.»»$";
    }
    void wireGuardRefusalsAreTranslated()
    {
        QFETCH(QString, text);
        QFETCH(QString, detail);
        MarkingTranslator translator;
        QVERIFY(QCoreApplication::installTranslator(&translator));
        Importer importer;
        const ImportController::ImportResult result =
                importer.controller().extractConfigFromData(text, QStringLiteral("a.conf"));
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(result.errorCode, ErrorCode::ImportInvalidConfigError);
        QVERIFY2(QRegularExpression(detail).match(result.errorDetail).hasMatch(),
                 qPrintable(result.errorDetail));
    }

    // An OpenVPN profile the connection would refuse is explained in the
    // interface's language, by the file's road and by an own key's: the line
    // and the reason are both sentences of the catalogue, naming at most a
    // directive of the allow-list.
    void openVpnRefusalsAreTranslated_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<bool>("asFile"); // also imported as a profile file
        QTest::addColumn<QString>("detail"); // a pattern

        const QString head = "client\ndev tun\nremote 198.51.100.7 1194\n";
        const auto line = [](int number, const QString &why) {
            return QStringLiteral("^«Line %1 of the OpenVPN profile: «%2»»$").arg(number).arg(why);
        };
        QTest::newRow("a character outside ASCII")
                << head + "remote vpn.ex\u00e4mple.org 1194\n"
                << true
                << line(4,
                        "The line holds a control character, a byte-order mark or a character "
                        "outside ASCII\\.");
        QTest::newRow("a NUL byte in a block")
                << head + "<ca>\n" + QChar(0) + "\n</ca>\n"
                << false
                << line(5,
                        "The line holds a control character, a byte-order mark or a character "
                        "outside ASCII\\.");
        QTest::newRow("a long line") << head + "remote " + QString(250, u'a') + " 1194\n"
                                     << true
                                     << line(4,
                                             "The line is longer than the 253 bytes OpenVPN "
                                             "reads as one line\\.");
        QTest::newRow("a line too long once written")
                << head + "pull-filter ignore '" + QString(120, u'"') + "'\n"
                << true
                << line(4, "The line is longer than the 253 bytes OpenVPN reads as one line\\.");
        QTest::newRow("a quote touching text") << head + "remote \"a.example\"1194\n"
                                               << true
                                               << line(4,
                                                       "OpenVPN may read the line otherwise: "
                                                       "check its quotes, backslashes and "
                                                       "tags\\.");
        QTest::newRow("a block not allowed") << head + "<dh>\nMIIB\n</dh>\n"
                                             << true
                                             << line(4,
                                                     "The line opens a block that is not "
                                                     "allowed here\\.");
        QTest::newRow("a connection block that does not end")
                << head + "<connection>\nremote 198.51.100.8 1194\n"
                << true << line(5, "A block does not end, or ends inside another block\\.");
        QTest::newRow("an empty certificate block")
                << head + "<ca>\n</ca>\n"
                << true
                << line(5,
                        "The content of ca is not the key, certificate or credentials it "
                        "should be\\.");
        QTest::newRow("too many arguments") << head + "verb 3 4\n"
                                            << true
                                            << line(4,
                                                    "The directive verb has a number of "
                                                    "arguments OpenVPN does not take\\.");
        QTest::newRow("a server's transport")
                << head + "proto tcp-server\n"
                << true
                << line(4, "The directive proto names a transport that is not a client's\\.");
        QTest::newRow("an old-style subject")
                << head + "tls-remote \"/C=DE/CN=server\"\n"
                << true
                << line(4, "The directive tls-remote has a value the program cannot carry\\.");
        QTest::newRow("a file of the computer it came from")
                << head + "ca /etc/openvpn/ca.crt\n"
                << false << line(4, "The directive ca names a file: import the profile again\\.");
        QTest::newRow("a revocation list that cannot be read")
                << head + "crl-verify /nonexistent/crl.pem\n"
                << false
                << line(4, "The file that the directive crl-verify names cannot be read\\.");
    }
    void openVpnRefusalsAreTranslated()
    {
        QFETCH(QString, profile);
        QFETCH(bool, asFile);
        QFETCH(QString, detail);
        MarkingTranslator translator;
        QVERIFY(QCoreApplication::installTranslator(&translator));
        Importer importer;
        QList<std::pair<const char *, ImportController::ImportResult>> roads{
            { "own key",
              importer.controller().extractConfigFromData(
                      QString::fromUtf8(indented(ownEntryWithProfile(profile))), QString()) },
        };
        if (asFile)
            roads.append({ "file",
                           importer.controller().extractConfigFromData(
                                   profile, QStringLiteral("client.ovpn"), QString()) });
        QCoreApplication::removeTranslator(&translator);
        for (const auto &[road, result] : roads) {
            const QByteArray where = QByteArray(road) + ": " + result.errorDetail.toUtf8();
            QVERIFY2(result.errorCode == ErrorCode::ImportOpenVpnProfileRefused, where);
            QVERIFY2(QRegularExpression(detail).match(result.errorDetail).hasMatch(), where);
            QVERIFY2(result.config.isEmpty(), where);
        }
    }

    // Files other tools write: comments, unknown sections, several addresses,
    // search domains among the resolvers, CWG values of other servers.
    void wireGuardFilesOfOtherTools_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("protocol");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value");

        QString commented = ::wireGuardFile();
        commented.replace("10.8.1.2/32", "10.8.1.2/32 # home");
        commented.replace("Endpoint = 203.0.113.5:51821", "Endpoint = 203.0.113.5:51821#server");
        commented.prepend("# made by another tool\n");
        QTest::newRow("comments after values: address") << commented << "wireguard"
                                                        << "client_ip" << QJsonValue("10.8.1.2/32");
        QTest::newRow("comments after values: endpoint") << commented << "wireguard"
                                                         << "port" << QJsonValue(51821);
        QString twoAddresses = ::wireGuardFile(QStringLiteral("MTU = 1420\n"));
        twoAddresses.replace("10.8.1.2/32", "10.8.1.2/32, fd42:42:42::2/128");
        QTest::newRow("keep-alive off")
                << ::wireGuardFile({}, QStringLiteral("PersistentKeepalive = off\n")) << "wireguard"
                << "persistent_keep_alive" << QJsonValue("off");
        QTest::newRow("two addresses")
                << twoAddresses << "wireguard"
                << "client_ip" << QJsonValue("10.8.1.2/32, fd42:42:42::2/128");
        const QString cwg = ::wireGuardFile(QStringLiteral(
                "Jc = 120\nJmin = 23\nJmax = 911\nS1 = 0\nS2 = 0\n"
                "H1 = 1020325451\nH2 = 3288052141\nH3 = 1766607858-1766607900\nH4 = 4294967295\n"
                "I1 = <b 0xc70000000108ce1bf31eec7d93360000449e227e4596ed7f75c4d35ce31880b4>\n"
                "I2 = <r 2><c><t>\nI3 = <rc 8><rd 4>\n"));
        QTest::newRow("CWG values of another server: range header")
                << cwg << "cwg"
                << "H3" << QJsonValue("1766607858-1766607900");
        QTest::newRow("CWG values of another server: template")
                << cwg << "cwg"
                << "I2" << QJsonValue("<r 2><c><t>");
    }
    void wireGuardFilesOfOtherTools()
    {
        QFETCH(QString, file);
        QFETCH(QString, protocol);
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        Importer importer;
        const ImportController::ImportResult result =
                importer.controller().extractConfigFromData(file, QString());
        QVERIFY2(result.errorCode == ErrorCode::NoError, qPrintable(result.errorDetail));
        QCOMPARE(clientOf(result.config, protocol).value(key), value);
    }

    // Files read as wg-quick reads them: Address, AllowedIPs and DNS lines add
    // up, keys and section names may be in any letter case, every DNS form is
    // kept or named in the notice, keys this program does not carry are named.
    void wireGuardReadAsWgQuick_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("notice"); // a pattern; empty: no notice

        const QJsonValue absent;
        const QString twoAddresses = ::wireGuardFile(QStringLiteral("Address = fd42::2/128\n"));
        QTest::newRow("Address lines add up")
                << twoAddresses << "client"
                << "client_ip" << QJsonValue("10.8.1.2/32,fd42::2/128") << "";
        QTest::newRow("AllowedIPs lines add up")
                << ::wireGuardFile({}, QStringLiteral("AllowedIPs = 10.0.0.0/8\n")) << "client"
                << "allowed_ips" << QJsonValue(QJsonArray{ "0.0.0.0/0", "::/0", "10.0.0.0/8" })
                << "";
        const QString twoDnsLines =
                ::wireGuardFile(QStringLiteral("DNS = 1.1.1.1\nDNS = 2606:4700:4700::1111\n"));
        QTest::newRow("DNS lines add up: first") << twoDnsLines << "entry"
                                                 << "dns1" << QJsonValue("1.1.1.1") << "";
        QTest::newRow("DNS lines add up: IPv6 second")
                << twoDnsLines << "entry"
                << "dns2" << QJsonValue("2606:4700:4700::1111") << "";
        QTest::newRow("DNS search domain named")
                << ::wireGuardFile(QStringLiteral("DNS = 10.8.1.1, home.lan\n")) << "entry"
                << "dns1" << QJsonValue("10.8.1.1") << "search domain home\\.lan";
        QTest::newRow("third DNS server named")
                << ::wireGuardFile(QStringLiteral("DNS = 1.1.1.1, 1.0.0.1, 9.9.9.9\n")) << "entry"
                << "dns2" << QJsonValue("1.0.0.1") << "9\\.9\\.9\\.9 was left out";
        QString lowerCase = ::wireGuardFile(QStringLiteral("mtu = 1280\n"),
                                            QStringLiteral("persistentkeepalive = 25\n"));
        for (const char *key : { "PrivateKey", "Address", "PublicKey", "AllowedIPs", "Endpoint" })
            lowerCase.replace(QLatin1String(key), QString::fromLatin1(key).toLower());
        lowerCase.replace("[Peer]", "[peer]").replace("[Interface]", "[INTERFACE]");
        QTest::newRow("lower-case keys and sections: endpoint")
                << lowerCase << "entry"
                << "hostName" << QJsonValue("203.0.113.5") << "";
        QTest::newRow("lower-case keys and sections: address")
                << lowerCase << "client"
                << "client_ip" << QJsonValue("10.8.1.2/32") << "";
        QTest::newRow("lower-case keys and sections: MTU") << lowerCase << "client"
                                                           << "mtu" << QJsonValue("1280") << "";
        QTest::newRow("lower-case keys and sections: keep-alive")
                << lowerCase << "client"
                << "persistent_keep_alive" << QJsonValue("25") << "";
        QTest::newRow("Table named")
                << ::wireGuardFile(QStringLiteral("Table = off\n")) << "client"
                << "mtu" << QJsonValue("1376") << "Table setting is not carried";
        QTest::newRow("FwMark named")
                << ::wireGuardFile(QStringLiteral("FwMark = 0x1234\n")) << "client"
                << "mtu" << QJsonValue("1376") << "FwMark setting is not carried";
        QTest::newRow("hooks named")
                << ::wireGuardFile(QStringLiteral("PostUp = ip rule add x\nPreDown = y\n"))
                << "client"
                << "mtu" << QJsonValue("1376") << "PostUp setting.*\\n.*PreDown";
        QTest::newRow("listen port named")
                << ::wireGuardFile(QStringLiteral("ListenPort = 51000\n")) << "client"
                << "mtu" << QJsonValue("1376") << "ListenPort setting";
        QTest::newRow("plain file, no notice") << ::wireGuardFile() << "client"
                                               << "psk_key" << absent << "";
    }

    void wireGuardReadAsWgQuick()
    {
        QFETCH(QString, file);
        QFETCH(QString, where);
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        QFETCH(QString, notice);
        Importer importer;
        const ImportController::ImportResult result =
                importer.controller().extractConfigFromData(file, QString());
        QVERIFY2(result.errorCode == ErrorCode::NoError, qPrintable(result.errorDetail));
        QCOMPARE(result.configType, int(WireGuard));
        const QJsonObject object =
                where == "entry" ? result.config : clientOf(result.config, "wireguard");
        QCOMPARE(object.value(key), value.isNull() ? QJsonValue(QJsonValue::Undefined) : value);
        if (notice.isEmpty())
            QCOMPARE(result.notice, QString());
        else
            QVERIFY2(QRegularExpression(notice).match(result.notice).hasMatch(),
                     qPrintable(result.notice));
        // The notice names keys and resolvers, never a key's value.
        QVERIFY(!result.notice.contains(keys().privateKey));
    }

    // A vpn:// key is read through the same check: a client part with a value
    // the daemon must not be given is refused, a resolver that is no address
    // is dropped.
    void ownKeyValues()
    {
        const QJsonObject good{ { "client_ip", "10.8.1.2" }, { "mtu", "1376" } };
        const QJsonObject hostile{ { "client_ip", "10.8.1.2; touch /tmp/x" } };
        const auto entry = [](const QJsonObject &client, const QString &dns1) {
            const QJsonObject protocol{ { "last_config", QString::fromUtf8(indented(client)) } };
            const QJsonObject container{ { "container", "corvane-wireguard" },
                                         { "wireguard", protocol } };
            return QJsonObject{ { "hostName", "198.51.100.7" },
                                { "dns1", dns1 },
                                { "dns2", "1.0.0.1" },
                                { "containers", QJsonArray{ container } } };
        };
        Importer importer;
        const ImportController::ImportResult refused = importer.controller().extractConfigFromData(
                QString::fromUtf8(indented(entry(hostile, "1.1.1.1"))), QString());
        QCOMPARE(refused.errorCode, ErrorCode::ImportInvalidConfigError);
        QVERIFY(refused.errorDetail.contains("client_ip"));

        const ImportController::ImportResult kept = importer.controller().extractConfigFromData(
                QString::fromUtf8(indented(entry(good, "1.1.1.1; rm -rf /"))), QString());
        QCOMPARE(kept.errorCode, ErrorCode::NoError);
        QVERIFY(!kept.config.contains("dns1"));
        QCOMPARE(kept.config.value("dns2").toString(), "1.0.0.1");
    }

    // The profiles of an own key's OpenVPN containers are judged as the
    // connection judges them, whichever road the key comes by: a key the
    // connection would refuse is refused with its reason, every container
    // checked; lines the connection only leaves out keep the warning.
    void ownKeyOpenVpnProfiles_data()
    {
        QTest::addColumn<QJsonArray>("containers");
        QTest::addColumn<ErrorCode>("error");
        QTest::addColumn<QString>("reason");

        // udp is OpenVPN's default; the client signs in with a name and password.
        const QString good = "client\ndev tun\nremote 198.51.100.7 1194\nauth-user-pass\n";
        const QJsonObject withoutClient{ { "container", "corvane-wireguard" } };
        const QJsonObject xray{ { "container", "corvane-xray" } };

        QTest::newRow("accepted") << QJsonArray{ openVpnContainer(good) } << ErrorCode::NoError
                                  << QString();
        // As our own server issues it: the resolvers are filled in when connecting.
        QTest::newRow("accepted, as issued by our server")
                << QJsonArray{ openVpnContainer(good +
                                                "dhcp-option DNS $PRIMARY_DNS\n"
                                                "dhcp-option DNS $SECONDARY_DNS\n"
                                                "block-outside-dns\n") }
                << ErrorCode::NoError << QString();
        QTest::newRow("a line left out when connecting, warned about")
                << QJsonArray{ openVpnContainer(good + "up /etc/openvpn/up.sh\n") }
                << ErrorCode::NoError << QString();
        QTest::newRow("an OpenVPN container without a profile")
                << QJsonArray{ QJsonObject{ { "container", "corvane-openvpn" } } }
                << ErrorCode::NoError << QString();
        QTest::newRow("a listening transport")
                << QJsonArray{ openVpnContainer(good + "proto tcp-server\n") }
                << ErrorCode::ImportOpenVpnProfileRefused
                << "Line 5 of the OpenVPN profile: The directive proto names a transport that "
                   "is not a client's.";
        QTest::newRow("a file of the computer it came from")
                << QJsonArray{ openVpnContainer(good + "ca /etc/openvpn/ca.crt\n") }
                << ErrorCode::ImportOpenVpnProfileRefused
                << "Line 5 of the OpenVPN profile: The directive ca names a file: import the "
                   "profile again.";
        QTest::newRow("a directive name in quotes")
                << QJsonArray{ openVpnContainer("client\n\"up\" /etc/openvpn/up.sh\n") }
                << ErrorCode::ImportOpenVpnProfileRefused
                << "Line 2 of the OpenVPN profile: OpenVPN may read the line otherwise: check its "
                   "quotes, backslashes and tags.";
        QTest::newRow("several containers, the refused profile last")
                << QJsonArray{ openVpnContainer(good), withoutClient, xray,
                               openVpnContainer(good + "tls-remote \"/C=DE/CN=server\"\n") }
                << ErrorCode::ImportOpenVpnProfileRefused
                << "Line 5 of the OpenVPN profile: The directive tls-remote has a value the "
                   "program cannot carry.";
        QTest::newRow("several containers, all accepted")
                << QJsonArray{ openVpnContainer(good), withoutClient, xray,
                               openVpnContainer(good + "verb 4\n") }
                << ErrorCode::NoError << QString();
    }

    void ownKeyOpenVpnProfiles()
    {
        QFETCH(QJsonArray, containers);
        QFETCH(ErrorCode, error);
        QFETCH(QString, reason);

        const QJsonObject entry{ { "hostName", "198.51.100.7" }, { "containers", containers } };
        const QByteArray json = indented(entry);
        Importer importer;
        const QList<std::pair<const char *, ImportController::ImportResult>> roads{
            { "pasted", importer.controller().extractConfigFromData(QString::fromUtf8(json), {}) },
            { "vpn:// key",
              importer.controller().extractConfigFromData(
                      ExportController::generateVpnUrl(qCompress(json, 8)), {}) },
            { "QR code", importer.controller().extractConfigFromQr(json) },
        };
        for (const auto &[road, result] : roads) {
            const QByteArray where = QByteArray("road: ") + road;
            QVERIFY2(result.errorCode == error,
                     where + ", code " + QByteArray::number(int(result.errorCode)) + ", " +
                             result.errorDetail.toUtf8());
            QVERIFY2(result.errorDetail == reason, where + ": " + result.errorDetail.toUtf8());
            if (error != ErrorCode::NoError) {
                QVERIFY2(result.config.isEmpty(), where);
                continue;
            }
            // Stored as it came; the rewrite is made again at every connection.
            QVERIFY2(storedProfiles(result.config) == storedProfiles(entry), where);
            QVERIFY2(result.maliciousWarningText.startsWith(kFirstSentence), where);
            // A key's profile gets the notice a profile file gets.
            if (QByteArray(QTest::currentDataTag()).contains("left out"))
                QVERIFY2(result.maliciousWarningText.contains(
                                 "These lines of the profile are left out when connecting: up"),
                         where + ": " + result.maliciousWarningText.toUtf8());
        }
        QCOMPARE(importer.servers().serversCount(), 0);
    }

    // The revocation list a key's profile names is read at every connection:
    // the notice names the file that is read, however the profile writes its
    // path (in quotes, with a blank, through "..").
    void ownKeyRevocationListListedAsRead()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(QDir(folder.path()).mkdir("sub"));
        QFile crl(folder.filePath("revocation list.pem"));
        QVERIFY(crl.open(QIODevice::WriteOnly));
        crl.write("-----BEGIN X509 CRL-----\n"
                  "MIIBmjCBgwIBATANBgkqhkiG9w0BAQsFADASMRAwDgYDVQQDDAdUZXN0IENB\n"
                  "-----END X509 CRL-----\n");
        crl.close();
        const QString profile = "client\ndev tun\nproto udp\nremote 198.51.100.7 1194\n"
                                "auth-user-pass\ncrl-verify \"" +
                folder.path() + "/sub/../revocation list.pem\"\n";
        const QJsonObject entry{ { "hostName", "198.51.100.7" },
                                 { "containers", QJsonArray{ openVpnContainer(profile) } } };
        Importer importer;
        const ImportController::ImportResult result =
                importer.controller().extractConfigFromData(QString::fromUtf8(indented(entry)), {});
        QCOMPARE(result.errorCode, ErrorCode::NoError);
        QCOMPARE(result.maliciousWarningText,
                 kFirstSentence +
                         QStringLiteral("<br>The profile reads these files of this computer into "
                                        "the configuration:<br><i>%1/revocation list.pem</i> "
                                        "(certificate revocation list, read again at every "
                                        "connection)")
                                 .arg(folder.path()));
    }

    void cwgFile()
    {
        const QString file = ::wireGuardFile(QStringLiteral("Jc = 5\nJmin =\nI3 = <b 0xf6ab>\n"));
        Importer importer;
        const ImportController::ImportResult result =
                importer.controller().extractConfigFromData(file, QString());
        QCOMPARE(result.errorCode, ErrorCode::NoError);
        QCOMPARE(result.configType, int(Cwg));
        QVERIFY(!result.isNativeWireGuardConfig);
        QCOMPARE(onlyContainer(result.config).value("container").toString(), "corvane-cwg");
        QCOMPARE(result.config.value("defaultContainer").toString(), "corvane-cwg");
        const QJsonObject client = clientOf(result.config, "cwg");
        QCOMPARE(client.value("Jc").toString(), "5");
        QCOMPARE(client.value("I3").toString(), "<b 0xf6ab>");
        QVERIFY(!client.contains("Jmin"));
        QCOMPARE(client.value("mtu").toString(), "1376");

        // A file whose only obfuscation key is I3 is CWG too.
        const ImportController::ImportResult onlyI3 = importer.controller().extractConfigFromData(
                ::wireGuardFile(QStringLiteral("I3 = <r 10>\n")), QString());
        QCOMPARE(onlyI3.configType, int(Cwg));
    }

    // OpenVPN's own example client profile.
    void openVpnExampleProfile()
    {
        QFile example(
                QStringLiteral("/usr/share/doc/openvpn/examples/sample-config-files/client.conf"));
        QVERIFY2(example.open(QIODevice::ReadOnly), "openvpn's example profiles are installed");
        const QString profile = QString::fromUtf8(example.readAll()) +
                QStringLiteral("# dhcp-option DNS 1.2.3.4\n"
                               "dhcp-option DNS 9.9.9.9\n  dhcp-option DNS 149.112.112.112\n"
                               "dhcp-option DNS 8.8.8.8\n");
        Importer importer;
        // Pasted, it names files no folder holds.
        const ImportController::ImportResult pasted =
                importer.controller().extractConfigFromData(profile, QString());
        QCOMPARE(pasted.errorCode, ErrorCode::ImportOpenVpnFileUnreadable);
        QCOMPARE(pasted.errorDetail,
                 QStringLiteral("The profile names the file ca.crt by a relative path: open the "
                                "profile from its folder"));

        // Opened from its folder, with its files beside it: they are inlined
        // (in the form the rewrite for a connection checks).
        QTemporaryDir folder;
        const QHash<QString, QString> content{
            { "ca.crt", "-----BEGIN CERTIFICATE-----\nQ0E=\n-----END CERTIFICATE-----\n" },
            { "client.crt", "-----BEGIN CERTIFICATE-----\nQ1JU\n-----END CERTIFICATE-----\n" },
            { "client.key", "-----BEGIN PRIVATE KEY-----\nS0VZ\n-----END PRIVATE KEY-----\n" },
        };
        for (auto it = content.cbegin(); it != content.cend(); ++it) {
            QFile file(folder.filePath(it.key()));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(it.value().toUtf8());
        }
        const ImportController::ImportResult result = importer.controller().extractConfigFromData(
                profile, QStringLiteral("client.conf"), folder.path());
        QCOMPARE(result.errorCode, ErrorCode::NoError);
        QCOMPARE(result.configType, int(OpenVpn));
        // Not "entries", from the comment above the remote line.
        QCOMPARE(result.config.value("hostName").toString(), "my-server-1");
        QCOMPARE(result.config.value("dns1").toString(), "9.9.9.9");
        QCOMPARE(result.config.value("dns2").toString(), "149.112.112.112");
        QCOMPARE(result.config.value("defaultContainer").toString(), "corvane-openvpn");
        const QJsonObject protocol = onlyContainer(result.config).value("openvpn").toObject();
        QCOMPARE(protocol.value("isThirdPartyConfig"), QJsonValue(true));
        QString inlined = profile;
        inlined.replace("\nca ca.crt\n", "\n<ca>\n" + content.value("ca.crt") + "</ca>\n")
                .replace("\ncert client.crt\n",
                         "\n<cert>\n" + content.value("client.crt") + "</cert>\n")
                .replace("\nkey client.key\n",
                         "\n<key>\n" + content.value("client.key") + "</key>\n");
        QCOMPARE(clientOf(result.config, "openvpn").value("config").toString(), inlined);
        // The example runs nothing: the first sentence, then the files beside
        // it that were read, as they are read at every import.
        QCOMPARE(result.maliciousWarningText,
                 kFirstSentence +
                         QStringLiteral("<br>The profile reads these files of this computer into "
                                        "the configuration:<br><i>%1/ca.crt</i> (certificate)"
                                        "<br><i>%1/client.crt</i> (certificate)"
                                        "<br><i>%1/client.key</i> (private key)")
                                 .arg(folder.path()));
    }

    void xrayDocument()
    {
        const QString document = QString::fromUtf8(
                R"({"inbounds":[{"port":10808,"listen":"127.0.0.1","protocol":"socks"}],
                "outbounds":[{"protocol":"vless","settings":{"vnext":[{"address":  "203.0.113.9","port":443}]}}]})");
        Importer importer;
        const ImportController::ImportResult result =
                importer.controller().extractConfigFromData(document, QString());
        QCOMPARE(result.errorCode, ErrorCode::NoError);
        QCOMPARE(result.configType, int(Xray));
        QCOMPARE(result.config.value("hostName").toString(), "203.0.113.9");
        QCOMPARE(result.config.value("defaultContainer").toString(), "corvane-xray");
        QCOMPARE(clientOf(result.config, "xray"), obj(document.toUtf8()));
        QCOMPARE(onlyContainer(result.config).value("xray").toObject().value("isThirdPartyConfig"),
                 QJsonValue(true));
        QVERIFY(!result.config.value("description").toString().isEmpty());
    }

    // The warning names every line OpenVPN would run a program or load code
    // for, unless the import refuses the profile as the connection would;
    // checked against what a real OpenVPN does with the same line.
    void riskyLines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("reported");
        // What OpenVPN itself does with the line: run the hook, or not.
        QTest::addColumn<bool>("runByOpenVpn");
        // The connection's reason when it refuses the profile; empty when it
        // leaves the line out.
        QTest::addColumn<QString>("refusal");

        QTest::newRow("up") << QStringLiteral("up %1") << true << true << QString();
        QTest::newRow("indented, in capitals")
                << QStringLiteral("   UP %1") << true << false << QString();
        QTest::newRow("a tab after the name")
                << QStringLiteral("up\t%1") << true << true << QString();
        QTest::newRow("indented with a tab")
                << QStringLiteral("\tup %1") << true << true << QString();
        QTest::newRow("double quoted name")
                << QStringLiteral("\"up\" %1") << false << true
                << QStringLiteral("Line 2 of the OpenVPN profile: OpenVPN may read the line "
                                  "otherwise: check its quotes, backslashes and tags.");
        QTest::newRow("single quoted name")
                << QStringLiteral("'up' %1") << false << true
                << QStringLiteral("Line 2 of the OpenVPN profile: OpenVPN may read the line "
                                  "otherwise: check its quotes, backslashes and tags.");
        QTest::newRow("two dashes") << QStringLiteral("--up %1") << true << true << QString();
        QTest::newRow("carriage return") << QStringLiteral("up %1\r") << true << true << QString();
        QTest::newRow("comment with #") << QStringLiteral("#up %1") << false << false << QString();
        QTest::newRow("comment with ;")
                << QStringLiteral("  ; up %1") << false << false << QString();
        // OpenVPN refuses the whole file for these, so nothing runs; the
        // connection refuses it too.
        QTest::newRow("a backslash inside the name")
                << QStringLiteral("u\\p %1") << false << false
                << QStringLiteral("Line 2 of the OpenVPN profile: OpenVPN may read the line "
                                  "otherwise: check its quotes, backslashes and tags.");
        QTest::newRow("a quote left open")
                << QStringLiteral("\"up %1") << false << false
                << QStringLiteral("Line 2 of the OpenVPN profile: OpenVPN may read the line "
                                  "otherwise: check its quotes, backslashes and tags.");
        QTest::newRow("a longer name") << QStringLiteral("upx %1") << false << false << QString();
        QTest::newRow("name in an argument")
                << QStringLiteral("verb 3 up %1") << false << false
                << QStringLiteral("Line 2 of the OpenVPN profile: The directive verb has a number "
                                  "of arguments OpenVPN does not take.");
    }

    void riskyLines()
    {
        QFETCH(QString, line);
        QFETCH(bool, reported);
        QFETCH(bool, runByOpenVpn);
        QFETCH(QString, refusal);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString script = dir.filePath(QStringLiteral("hook.sh"));
        const QString marker = dir.filePath(QStringLiteral("ran"));
        {
            QFile file(script);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Failing ends OpenVPN at once once it has run the hook.
            file.write(QStringLiteral("#!/bin/sh\ntouch '%1'\nexit 1\n").arg(marker).toUtf8());
            file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                QFileDevice::ExeOwner);
        }
        const QString profileLine = line.arg(script);
        const QString profile = QStringLiteral("dev null\n") + profileLine + QLatin1Char('\n');
        const QString config = dir.filePath(QStringLiteral("client.conf"));
        {
            QFile file(config);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(profile.toUtf8());
        }
        QProcess openvpn;
        openvpn.setProcessChannelMode(QProcess::MergedChannels);
        openvpn.start(QStringLiteral("openvpn"),
                      { QStringLiteral("--config"), config, QStringLiteral("--script-security"),
                        QStringLiteral("2"), QStringLiteral("--inactive"), QStringLiteral("1"),
                        QStringLiteral("--verb"), QStringLiteral("1") });
        QVERIFY(openvpn.waitForStarted(30000));
        QVERIFY(openvpn.waitForFinished(60000));
        const bool obeyed = QFile::exists(marker);
        QCOMPARE(obeyed, runByOpenVpn);

        Importer importer;
        const ImportController::ImportResult result = importer.controller().extractConfigFromData(
                QString::fromUtf8(indented(
                        ownEntryWithProfile(profile + QStringLiteral("auth-user-pass\n")))),
                QString());
        const bool refused = result.errorCode == ErrorCode::ImportOpenVpnProfileRefused;
        QCOMPARE(result.errorCode,
                 refusal.isEmpty() ? ErrorCode::NoError : ErrorCode::ImportOpenVpnProfileRefused);
        QCOMPARE(result.errorDetail, refusal);
        const bool warned = result.maliciousWarningText.contains(kLinesFound);
        QCOMPARE(warned, reported);
        // A line OpenVPN runs is never taken in silence.
        if (obeyed)
            QVERIFY2(warned || refused, qPrintable(QStringLiteral("OpenVPN ran: ") + profileLine));
        if (warned)
            QVERIFY(result.maliciousWarningText.contains(
                    QStringLiteral("<br><i>%1</i>").arg(profileLine.toHtmlEscaped())));
    }

    void warningText_data()
    {
        QTest::addColumn<QJsonObject>("entry");
        QTest::addColumn<QString>("warning");

        QTest::newRow("lines in profile order, as markup-free text")
                << ownEntryWithProfile("client\ndev tun\nauth-user-pass\n  up \"/tmp/a<b>&c.sh\"\n"
                                       "plugin /usr/lib/x.so\nroute-up x\n")
                << kFirstSentence + kLinesFound +
                        "<br><i>  up &quot;/tmp/a&lt;b&gt;&amp;c.sh&quot;</i><br><i>plugin "
                        "/usr/lib/x.so</i>"
                        "<br><i>route-up x</i>"
                        "<br>These lines of the profile are left out when connecting: up, "
                        "plugin, route-up";
        QTest::newRow("an OpenVPN container without a profile")
                << obj(R"({"hostName":"h","containers":[{"container":"corvane-openvpn"}]})")
                << kFirstSentence;
        QTest::newRow("no OpenVPN container") << sampleEntry().value("x").toObject() << QString();
    }

    void warningText()
    {
        QFETCH(QJsonObject, entry);
        QFETCH(QString, warning);
        if (entry.isEmpty())
            entry = obj(R"({"hostName":"h","containers":[{"container":"corvane-wireguard"}]})");
        Importer importer;
        const ImportController::ImportResult result = importer.controller().extractConfigFromData(
                QString::fromUtf8(indented(entry)), QString());
        QCOMPARE(result.errorCode, ErrorCode::NoError);
        QCOMPARE(result.maliciousWarningText, warning);
    }

    void obfuscationRewrite()
    {
        Importer importer;
        const ImportController::ImportResult result =
                importer.controller().extractConfigFromData(::wireGuardFile(), QString());
        QSet<QString> jc;
        for (int i = 0; i < 60; ++i) {
            const QJsonObject rewritten =
                    importer.controller().processNativeWireGuardConfig(result.config);
            QCOMPARE(onlyContainer(rewritten).value("container").toString(), "corvane-wireguard");
            const QJsonObject client = clientOf(rewritten, "wireguard");
            jc << client.value("Jc").toString();
            QCOMPARE(client.value("Jmin").toString(), "10");
            QCOMPARE(client.value("Jmax").toString(), "50");
            QCOMPARE(client.value("H4").toString(), "4");
            QCOMPARE(client.value("S4").toString(), "0");
            QVERIFY(!client.value("I1").toString().isEmpty());
            QCOMPARE(client.value("isObfuscationEnabled"), QJsonValue(true));
            QCOMPARE(client.value("client_priv_key").toString(), keys().privateKey);
        }
        QVERIFY(jc.subtract({ "4", "5", "6" }).isEmpty());
        const QJsonObject bare{ { "hostName", "h" } };
        QCOMPARE(importer.controller().processNativeWireGuardConfig(bare), bare);
    }
};

QTEST_GUILESS_MAIN(TestNativeImport)
#include "tst_nativeimport.moc"
