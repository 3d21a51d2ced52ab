// vless:// links through the import controller: extracted as an Xray
// configuration named after the link, then stored.
#include "exchange/vless.h"
#include "tests/exchange/exchangetestsupport.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

using namespace exchangetest;
using corvane::ErrorCode;

namespace {

// Shared by the links the tests here accept and by the "no port" row of the refused ones, so in
// that row only the missing port can be the cause of the refusal.
const QString uuid = QStringLiteral("5b0f1e6a-3c1d-4a55-9a43-0c8f6f1a2b11");

// The engine configuration sits inside the server object as JSON text, not as nested JSON:
// containers[0].xray.last_config is a string and needs a second parse. A missing key or an empty
// container list yields an empty text here, because Qt's lookups return empty values.
QJsonObject xrayDocumentOf(const QJsonObject &server)
{
    const QJsonObject container = server.value("containers").toArray().at(0).toObject();
    return obj(container.value("xray").toObject().value("last_config").toString().toUtf8());
}

} // namespace

// The controller works in two steps: extractConfigFromData turns text into a result, and
// importConfig stores that result's config. Only importsEndToEnd takes the second step; the other
// tests judge the extracted result. Each test function makes its own Importer.
class tst_VlessImport : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test function, so the environment is prepared before
    // an Importer exists.
    void initTestCase() { settingstest::initTestEnvironment(); }
    void importsEndToEnd();
    void linkWithoutNameTakesTheNextServerName();
    void refusedLinkGoesOnToTheOtherFormats_data();
    void refusedLinkGoesOnToTheOtherFormats();
    void exportedLinkImports();
};

void tst_VlessImport::importsEndToEnd()
{
    Importer importer;
    // The path and the name are percent-encoded on purpose: "%2Fws" has to arrive as "/ws" and
    // "Office%20VPN" as "Office VPN".
    const QString link = "vless://" + uuid +
            "@vpn.example.org:8443?type=ws&path=%2Fws&security=tls&sni=www.example.com"
            "#Office%20VPN";
    const ImportController::ImportResult result =
            importer.controller().extractConfigFromData(link, QStringLiteral("link.txt"));
    QCOMPARE(result.errorCode, ErrorCode::NoError);
    QCOMPARE(result.configType, int(Xray));
    QCOMPARE(result.configFileName, QStringLiteral("link.txt"));
    QCOMPARE(result.config.value("description").toString(), QStringLiteral("Office VPN"));
    QCOMPARE(result.config.value("hostName").toString(), QStringLiteral("vpn.example.org"));
    QCOMPARE(result.config.value("defaultContainer").toString(), QStringLiteral("corvane-xray"));

    // Deserialize needs both as output arguments. What counts here is that the controller hands on
    // the reader's document whole, with no field added, changed or lost on the way into
    // last_config.
    QString alias;
    QString error;
    QCOMPARE(xrayDocumentOf(result.config),
             corvane::serialization::vless::Deserialize(link, alias, error));

    // The spies must be connected before importConfig runs, as they record only what is emitted
    // afterwards. The counts are read straight after the call with no event loop in between, so
    // the import has to report before it returns.
    QSignalSpy finished(&importer.controller(), &ImportController::importFinished);
    QSignalSpy failed(&importer.controller(), &ImportController::importErrorOccurred);
    importer.controller().importConfig(result.config);
    QCOMPARE(failed.count(), 0);
    QCOMPARE(finished.count(), 1);
    const QStringList ids = importer.servers().orderedServerIds();
    QCOMPARE(ids.size(), 1);
    const auto stored = importer.servers().nativeConfig(ids.first());
    // QVERIFY leaves the test function on failure, so the optional is not dereferenced below when
    // it is empty.
    QVERIFY(stored.has_value());
    const QJsonObject storedJson = stored->toJson();
    QCOMPARE(storedJson.value("description").toString(), QStringLiteral("Office VPN"));
    // From here on the server is read back from the store, which shows that last_config survived
    // storing as well as extraction.
    const QJsonObject outbound =
            xrayDocumentOf(storedJson).value("outbounds").toArray().at(0).toObject();
    QCOMPARE(outbound.value("settings")
                     .toObject()
                     .value("vnext")
                     .toArray()
                     .at(0)
                     .toObject()
                     .value("users")
                     .toArray()
                     .at(0)
                     .toObject()
                     .value("id")
                     .toString(),
             uuid);
    // The decoded form is expected: "%2Fws" in the link is "/ws" in the configuration.
    QCOMPARE(outbound.value("streamSettings")
                     .toObject()
                     .value("wsSettings")
                     .toObject()
                     .value("path")
                     .toString(),
             QStringLiteral("/ws"));
}

void tst_VlessImport::linkWithoutNameTakesTheNextServerName()
{
    Importer importer;
    const auto result = importer.controller().extractConfigFromData(
            "vless://" + uuid + "@198.51.100.3:443?security=reality&pbk=K", QString());
    QCOMPARE(result.errorCode, ErrorCode::NoError);
    // The name is asked for after the extraction, so the two agree only as long as extracting a
    // link does not itself use up a server name.
    QCOMPARE(result.config.value("description").toString(),
             importer.servers().nextAvailableServerName());
    QCOMPARE(result.config.value("hostName").toString(), QStringLiteral("198.51.100.3"));
}

void tst_VlessImport::refusedLinkGoesOnToTheOtherFormats_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("error");
    // Held as an int because ImportResult carries its configType as one.
    QTest::addColumn<int>("type");
    QTest::newRow("no port") << "vless://" + uuid + "@h.example"
                             << int(ErrorCode::ImportInvalidConfigError) << int(Invalid);
    // The counterpart of the row above: host and port are present and the user id is absent.
    QTest::newRow("no user") << "vless://h.example:443" << int(ErrorCode::ImportInvalidConfigError)
                             << int(Invalid);
    // A refused link that also reads as another format is that format.
    QTest::newRow("no port, but an Xray document")
            << R"(vless://h {"inbounds":[],"outbounds":[{"settings":{"vnext":[{"address":"a.example"}]}}]})"
            << int(ErrorCode::ImportInvalidConfigError) << int(Xray);
}

void tst_VlessImport::refusedLinkGoesOnToTheOtherFormats()
{
    QFETCH(QString, text);
    QFETCH(int, error);
    QFETCH(int, type);
    Importer importer;
    const auto result = importer.controller().extractConfigFromData(text, QStringLiteral("f"));
    QCOMPARE(result.configType, type);
    QCOMPARE(result.errorCode, ErrorCode(error));
    // An unrecognised text loses its file name; the Xray extractor refuses
    // the document (the whole text is no JSON) but keeps it.
    QCOMPARE(result.configFileName, type == Invalid ? QString() : QStringLiteral("f"));
    // A refusal leaves no half-read configuration behind, whichever format claimed the text.
    QCOMPARE(result.config, QJsonObject());
}

void tst_VlessImport::exportedLinkImports()
{
    // The link the Xray export shows, as another device would import it.
    corvane::serialization::VlessServerObject server;
    server.address = QStringLiteral("203.0.113.9");
    server.port = 443;
    server.id = uuid;
    server.serverName = QStringLiteral("www.example.com");
    // The underscore and hyphen belong to URL-safe base64 and have to pass through the link
    // unchanged.
    server.publicKey = QStringLiteral("pubKEY_-");
    server.shortId = QStringLiteral("0a1b");
    server.fingerprint = QStringLiteral("firefox");
    Importer importer;
    const auto result = importer.controller().extractConfigFromData(
            corvane::serialization::vless::Serialize(server, QStringLiteral("VadevodIVE")),
            QString());
    QCOMPARE(result.errorCode, ErrorCode::NoError);
    QCOMPARE(result.config.value("description").toString(), QStringLiteral("VadevodIVE"));
    const QJsonObject stream = xrayDocumentOf(result.config)
                                       .value("outbounds")
                                       .toArray()
                                       .at(0)
                                       .toObject()
                                       .value("streamSettings")
                                       .toObject();
    // Objects are compared whole, so an extra key fails the test as surely as a missing one. No
    // transport was set on the server above, and accordingly no "network" key is expected.
    QCOMPARE(stream, obj(R"({"security":"reality","realitySettings":{"serverName":"www.example.com",
        "publicKey":"pubKEY_-","shortId":"0a1b","fingerprint":"firefox"}})"));
}

// Makes a main with a QCoreApplication, so no display is needed. The moc output is included below
// because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(tst_VlessImport)
#include "tst_vlessimport.moc"
