#include "tests/exchange/exchangetestsupport.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

using namespace exchangetest;
using corvane::ErrorCode;

namespace {

const QString kWireGuard =
        QStringLiteral("[Interface]\n"
                       "PrivateKey = UGssMrnRPmlrzdMl5NpWO3DVEPRlqzKyvp1cvyYc9GM=\n"
                       "Address = 10.8.1.2/32\n"
                       "[Peer]\n"
                       "PublicKey = dGVzdC1zZXJ2ZXItcHVibGljLWtleS0wMDAwMDAwMDA=\n"
                       "Endpoint = 203.0.113.5:51820\n"
                       "AllowedIPs = 0.0.0.0/0\n");
const QString kXray = QString::fromUtf8(R"({"inbounds":[{"port":10808,"protocol":"socks"}],
        "outbounds":[{"protocol":"vless","settings":{"vnext":[{"address":"203.0.113.9"}]}}]})");
const QString kOpenVpn =
        QStringLiteral("client\ndev tun\nremote 203.0.113.4 1194\nauth-user-pass\n");

QString text(const QJsonObject &object)
{
    return QString::fromUtf8(indented(object));
}

// The client configuration stored in a container's "last_config".
QJsonObject lastConfig(const QJsonObject &entry, int index, const QString &protocol)
{
    const QString stored = entry.value("containers")
                                   .toArray()
                                   .at(index)
                                   .toObject()
                                   .value(protocol)
                                   .toObject()
                                   .value("last_config")
                                   .toString();
    return obj(stored.toUtf8());
}

} // namespace

class TestImportController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { settingstest::initTestEnvironment(); }

    // The format test's rules in their order, and what each format ends in.
    void recognition_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<int>("format");
        QTest::addColumn<ErrorCode>("error");
        QTest::addColumn<bool>("keepsFileName");

        const QString own = text(sampleEntry());
        QTest::newRow("settings backup")
                << QString::fromUtf8(R"({"Servers/serversList":[],"Conf/x":1})") << int(Backup)
                << ErrorCode::ImportBackupFileUseRestoreInstead << true;
        QTest::newRow("backup that also names containers")
                << QString::fromUtf8(R"({"Servers/serversList":[{"containers":[]}]})")
                << int(Backup) << ErrorCode::ImportBackupFileUseRestoreInstead << true;
        QTest::newRow("own JSON") << own << int(Corvane) << ErrorCode::NoError << true;
        QTest::newRow("own JSON by its credentials")
                << QString::fromUtf8(
                           R"({"hostName":"h.example","userName":"root","password":"x","port":22})")
                << int(Corvane) << ErrorCode::NoError << true;
        QTest::newRow("own JSON by auth_data")
                << QString::fromUtf8(R"({"description":"d","auth_data":{}})") << int(Corvane)
                << ErrorCode::NoError << true;
        QTest::newRow("credentials but not JSON")
                << QStringLiteral("hostName userName password") << int(Corvane)
                << ErrorCode::ImportInvalidConfigError << true;
        QTest::newRow("WireGuard") << kWireGuard << int(WireGuard) << ErrorCode::NoError << true;
        QTest::newRow("WireGuard before Xray")
                << kWireGuard + QStringLiteral("# inbounds outbounds\n") << int(WireGuard)
                << ErrorCode::NoError << true;
        QTest::newRow("Xray") << kXray << int(Xray) << ErrorCode::NoError << true;
        QTest::newRow("Xray with inbounds as an object")
                << QString::fromUtf8(R"({"inbounds":{},"outbounds":[]})") << int(Xray)
                << ErrorCode::ImportInvalidConfigError << true;
        QTest::newRow("OpenVPN") << kOpenVpn << int(OpenVpn) << ErrorCode::NoError << true;
        // Recognised by its directives, then refused with the cause.
        QTest::newRow("OpenVPN with a named device")
                << QStringLiteral("client\ndev myvpn\ndev-type tun\nremote 203.0.113.4 1194\n"
                                  "auth-user-pass\n")
                << int(OpenVpn) << ErrorCode::NoError << true;
        QTest::newRow("OpenVPN with a static key")
                << QStringLiteral("dev tun\nremote 203.0.113.4 1194\nsecret static.key\n")
                << int(OpenVpn) << ErrorCode::ImportInvalidConfigError << true;
        // Judged as the connection edits it: filters that name the lines the
        // edit replaces stay whole and pass.
        QTest::newRow("OpenVPN filtering what the connection edits")
                << QStringLiteral("client\ndev tun\nremote 203.0.113.4 1194\nauth-user-pass\n"
                                  "pull-filter ignore \"redirect-gateway\"\n"
                                  "pull-filter ignore \"block-outside-dns\"\n")
                << int(OpenVpn) << ErrorCode::NoError << true;
        QTest::newRow("OpenVPN with dev tap") << QStringLiteral("client\ndev tap\nauth-user-pass\n")
                                              << int(OpenVpn) << ErrorCode::NoError << true;
        // openvpn refuses a client that names no way to authenticate itself.
        QTest::newRow("OpenVPN without client authentication")
                << QStringLiteral("client\ndev tun\nremote 203.0.113.4 1194\n") << int(OpenVpn)
                << ErrorCode::ImportInvalidConfigError << true;
        QTest::newRow("OpenVPN mentioning containers is tried as own JSON")
                << QStringLiteral("# containers\n") + kOpenVpn << int(Corvane)
                << ErrorCode::ImportInvalidConfigError << true;
        QTest::newRow("Xray settings file")
                << QString::fromUtf8(R"({"serverConfig":{"port":443}})") << int(XraySettings)
                << ErrorCode::ImportXraySettingsFileUseXrayPage << true;
        QTest::newRow("serverConfig as a text")
                << QString::fromUtf8(R"({"serverConfig":"x"})") << int(Invalid)
                << ErrorCode::ImportInvalidConfigError << false;
        QTest::newRow("plain text") << QStringLiteral("hello") << int(Invalid)
                                    << ErrorCode::ImportInvalidConfigError << false;
        QTest::newRow("empty") << QString() << int(Invalid) << ErrorCode::ImportInvalidConfigError
                               << false;
        QTest::newRow("ss link with a plugin is read as a key")
                << QStringLiteral("ss://YWVzLTI1Ni1nY206cGFzcw@203.0.113.3:8388?plugin=obfs-local")
                << int(Invalid) << ErrorCode::ImportInvalidConfigError << false;
        QTest::newRow("refused vless link goes on to the other rules")
                << QStringLiteral("vless://not-a-link") << int(Invalid)
                << ErrorCode::ImportInvalidConfigError << false;
        QTest::newRow("newer format")
                << QString::fromUtf8(R"({"containers":[],"format_version":2})") << int(Corvane)
                << ErrorCode::ConfigFormatVersionNotSupportedError << true;
        QTest::newRow("old free gateway entry")
                << QString::fromUtf8("{\"config_version\":1,\"api_endpoint\":\"https://"
                                     "198.51.100.42/\",\"auth_data\":{}}")
                << int(Corvane) << ErrorCode::LegacyApiV1NotSupportedError << true;
        QTest::newRow("old premium gateway entry")
                << QString::fromUtf8("{\"config_version\":1,\"api_endpoint\":\"https://"
                                     "198.51.100.71/\",\"auth_data\":{}}")
                << int(Corvane) << ErrorCode::LegacyApiV1NotSupportedError << true;
    }

    // What is refused says why, whatever the file holds besides.
    void reasonsNameTheCause_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("reason");
        QTest::newRow("OpenVPN static key from a file")
                << QStringLiteral("dev tun\nremote 203.0.113.4 1194\nsecret /nonexistent/s.key\n")
                << "static key (secret)";
        QTest::newRow("OpenVPN static key inline")
                << QStringLiteral("client\ndev tun\nremote 203.0.113.4 1194\n<secret>\nx\n"
                                  "</secret>\n")
                << "static key (secret)";
        QTest::newRow("OpenVPN without client authentication")
                << QStringLiteral("client\ndev tun\nremote 203.0.113.4 1194\n")
                << "no way for the client to authenticate";
        QTest::newRow("WireGuard without a peer")
                << QStringLiteral("[Interface]\nPrivateKey = x\nAddress = 10.0.0.2/32\n")
                << "no [Peer] section";
    }

    void reasonsNameTheCause()
    {
        QFETCH(QString, data);
        QFETCH(QString, reason);
        Importer importer;
        const ImportController::ImportResult result =
                importer.controller().extractConfigFromData(data, QString());
        QCOMPARE(result.errorCode, ErrorCode::ImportInvalidConfigError);
        QVERIFY2(result.errorDetail.contains(reason), qPrintable(result.errorDetail));
    }

    void recognition()
    {
        QFETCH(QString, data);
        QFETCH(int, format);
        QFETCH(ErrorCode, error);
        QFETCH(bool, keepsFileName);

        Importer importer;
        QSignalSpy finished(&importer.controller(), &ImportController::importFinished);
        QSignalSpy failed(&importer.controller(), &ImportController::importErrorOccurred);
        const ImportController::ImportResult result =
                importer.controller().extractConfigFromData(data, QStringLiteral("file.conf"));
        QCOMPARE(result.errorCode, error);
        QCOMPARE(result.configType, format);
        QCOMPARE(result.config.isEmpty(), error != ErrorCode::NoError);
        QCOMPARE(result.configFileName, keepsFileName ? QStringLiteral("file.conf") : QString());
        // Extraction stores and reports nothing.
        QCOMPARE(importer.servers().serversCount(), 0);
        QCOMPARE(finished.count() + failed.count(), 0);
    }

    // Own JSON: the MTU is filled in for WireGuard-family containers up to the
    // first one without a client configuration.
    void ownJsonMtu()
    {
        const auto container = [](const QString &name, const QString &protocol,
                                  const QJsonObject &client) {
            QJsonObject protocolObject;
            if (!client.isEmpty())
                protocolObject.insert(
                        "last_config",
                        QString::fromUtf8(QJsonDocument(client).toJson(QJsonDocument::Compact)));
            QJsonObject element{ { "container", name } };
            element.insert(protocol, protocolObject);
            return element;
        };
        const QJsonObject noMtu{ { "client_ip", "10.8.1.2" } };
        const QJsonObject blankMtu{ { "client_ip", "10.8.1.3" }, { "mtu", " " } };
        const QJsonObject withMtu{ { "client_ip", "10.8.1.4" }, { "mtu", "1280" } };
        QJsonObject entry{ { "hostName", "198.51.100.7" } };
        entry.insert("containers",
                     QJsonArray{ container("corvane-openvpn", "openvpn", {}),
                                 container("corvane-wireguard", "wireguard", noMtu),
                                 container("corvane-cwg", "cwg", blankMtu),
                                 container("corvane-cwg2", "cwg", withMtu),
                                 container("corvane-wireguard", "wireguard", {}),
                                 container("corvane-cwg", "cwg", noMtu) });

        Importer importer;
        const ImportController::ImportResult result =
                importer.controller().extractConfigFromData(text(entry), QString());
        QCOMPARE(result.errorCode, ErrorCode::NoError);
        QCOMPARE(lastConfig(result.config, 1, "wireguard").value("mtu").toString(), "1376");
        QCOMPARE(lastConfig(result.config, 2, "cwg").value("mtu").toString(), "1376");
        QCOMPARE(lastConfig(result.config, 3, "cwg").value("mtu").toString(), "1280");
        const QJsonArray containers = result.config.value("containers").toArray();
        // Rewritten as indented JSON also where the MTU was there.
        QVERIFY(containers.at(3)
                        .toObject()
                        .value("cwg")
                        .toObject()
                        .value("last_config")
                        .toString()
                        .contains("\n    \"mtu\": \"1280\""));
        // The containers after one without a client configuration are checked too.
        QCOMPARE(lastConfig(result.config, 5, "cwg").value("mtu").toString(), "1376");
    }

    void import_data()
    {
        QTest::addColumn<QJsonObject>("config");
        QTest::addColumn<ErrorCode>("error");
        QTest::addColumn<bool>("home");
        QTest::addColumn<int>("stored");

        QTest::newRow("entry with containers") << sampleEntry() << ErrorCode::NoError << false << 1;
        QTest::newRow("credentials")
                << obj(R"({"hostName":"h.example","port":22,"userName":"root","password":"pw"})")
                << ErrorCode::NoError << false << 1;
        QTest::newRow("credentials with port 0")
                << obj(R"({"hostName":"h.example","port":0,"userName":"root","password":"pw"})")
                << ErrorCode::ImportInvalidConfigError << false << 0;
        QTest::newRow("credentials without a password")
                << obj(R"({"hostName":"h.example","port":22,"userName":"root","password":""})")
                << ErrorCode::ImportInvalidConfigError << false << 0;
        QTest::newRow("newer format")
                << obj(R"({"containers":[],"format_version":2})")
                << ErrorCode::ConfigFormatVersionNotSupportedError << false << 0;
        QTest::newRow("nothing to import") << obj(R"({"description":"x"})")
                                           << ErrorCode::ImportInvalidConfigError << false << 0;
    }

    void import()
    {
        QFETCH(QJsonObject, config);
        QFETCH(ErrorCode, error);
        QFETCH(bool, home);
        QFETCH(int, stored);

        Importer importer;
        QSignalSpy finished(&importer.controller(), &ImportController::importFinished);
        QSignalSpy failed(&importer.controller(), &ImportController::importErrorOccurred);
        importer.controller().importConfig(config);
        QCOMPARE(importer.servers().serversCount(), stored);
        if (error == ErrorCode::NoError) {
            QCOMPARE(finished.count(), 1);
            QCOMPARE(failed.count(), 0);
            QCOMPARE(importer.servers()
                             .serverJsonById(importer.servers().serverIdAt(0))
                             ->value("hostName"),
                     config.value("hostName"));
        } else {
            QCOMPARE(finished.count(), 0);
            QCOMPARE(failed.count(), 1);
            QCOMPARE(failed.at(0).at(0).value<ErrorCode>(), error);
            QCOMPARE(failed.at(0).at(1).toBool(), home);
        }
    }

    // An import the settings store refuses is told as not saved, never as
    // imported; the same import goes through once the store writes again.
    void importRefusedByTheStoreIsTold_data()
    {
        QTest::addColumn<QJsonObject>("config");
        QTest::newRow("entry with containers") << sampleEntry();
        QTest::newRow("gateway entry") << obj(R"({"config_version":2,"name":"Oslo",
            "api_config":{"service_type":"corvane-free","service_protocol":"cwg"},
            "auth_data":{"api_key":"k"}})");
    }
    void importRefusedByTheStoreIsTold()
    {
        QFETCH(QJsonObject, config);
        Importer importer;
        QSignalSpy finished(&importer.controller(), &ImportController::importFinished);
        QSignalSpy failed(&importer.controller(), &ImportController::importErrorOccurred);
        {
            const auto restore = settingstest::refuseWrites(importer.store());
            importer.controller().importConfig(config);
        }
        QCOMPARE(finished.count(), 0);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.at(0).at(0).value<ErrorCode>(), ErrorCode::SettingNotSaved);
        QCOMPARE(importer.servers().serversCount(), 0);
        QCOMPARE(SecureServersRepository(importer.store()).serversCount(), 0);

        importer.controller().importConfig(config);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(importer.servers().serversCount(), 1);
    }

    // Extraction, then import: what the user pasted ends up in the server list.
    void extractThenImport_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("host");
        QTest::newRow("WireGuard") << kWireGuard << QStringLiteral("203.0.113.5");
        QTest::newRow("OpenVPN") << kOpenVpn << QStringLiteral("203.0.113.4");
        QTest::newRow("Xray") << kXray << QStringLiteral("203.0.113.9");
        QTest::newRow("own JSON") << text(sampleEntry()) << QStringLiteral("198.51.100.7");
    }

    void extractThenImport()
    {
        QFETCH(QString, data);
        QFETCH(QString, host);
        Importer importer;
        QSignalSpy finished(&importer.controller(), &ImportController::importFinished);
        const ImportController::ImportResult result =
                importer.controller().extractConfigFromData(data, QString());
        QCOMPARE(result.errorCode, ErrorCode::NoError);
        importer.controller().importConfig(result.config);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(importer.servers().serversCount(), 1);
        const QString id = importer.servers().serverIdAt(0);
        QCOMPARE(importer.servers().serverJsonById(id)->value("hostName").toString(), host);
    }

    // A gateway entry that carries only its identity is stored with the crc of
    // its text, once.
    void gatewayEntry()
    {
        const QJsonObject entry = obj(R"({"config_version":2,"name":"Oslo",
            "api_config":{"service_type":"corvane-free","service_protocol":"cwg"},
            "auth_data":{"api_key":"k"}})");
        Importer importer;
        QSignalSpy finished(&importer.controller(), &ImportController::importFinished);
        QSignalSpy failed(&importer.controller(), &ImportController::importErrorOccurred);
        importer.controller().importConfig(entry);
        QCOMPARE(finished.count(), 1);
        const QString id = importer.servers().serverIdAt(0);
        QCOMPARE(importer.servers().serverJsonById(id)->value("crc").toInt(),
                 int(qChecksum(indented(entry))));

        QJsonObject other = entry;
        other.insert("name", "Bergen");
        importer.controller().importConfig(other);
        QCOMPARE(finished.count(), 2);
        importer.controller().importConfig(entry);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.at(0).at(0).value<ErrorCode>(), ErrorCode::ApiConfigAlreadyAdded);
        QVERIFY(failed.at(0).at(1).toBool());
        QCOMPARE(importer.servers().serversCount(), 2);
    }
};

QTEST_GUILESS_MAIN(TestImportController)
#include "tst_importcontroller.moc"
