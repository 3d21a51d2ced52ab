// The import adaptor over the real import controller and a private server
// list: what each source leaves pending, what a failure leaves alone, and the
// pending state around importConfig.
#include "app/services/buildaddresses.h"
#include "app/ui/importuicontroller.h"
#include "exchange/exportcontroller.h"
#include "tests/exchange/exchangetestsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace exchangetest;
using corvane::ErrorCode;

namespace {

// The head of a refusal with a reason: the number as its article's link.
constexpr char kLink900[] = "<a href=\"troubleshooting/error-codes/"
                            "#error-900-importinvalidconfigerror\">ErrorCode: 900</a>. ";

enum Source { Text, File, Qr };

const QString kWireGuard =
        QStringLiteral("[Interface]\n"
                       "PrivateKey = UGssMrnRPmlrzdMl5NpWO3DVEPRlqzKyvp1cvyYc9GM=\n"
                       "Address = 10.8.1.2/32\n"
                       "[Peer]\n"
                       "PublicKey = dGVzdC1zZXJ2ZXItcHVibGljLWtleS0wMDAwMDAwMDA=\n"
                       "Endpoint = 203.0.113.5:51820\n"
                       "AllowedIPs = 0.0.0.0/0\n");
// A profile that runs a program: the recogniser warns about it.
const QString kRiskyOpenVpn =
        QStringLiteral("client\ndev tun\nremote 203.0.113.4 1194\nauth-user-pass\n"
                       "route-up /tmp/x\n");
const QString kEmptyObject = QStringLiteral("{\n}\n");

QString vpnKey(const QJsonObject &entry)
{
    return ExportController::generateVpnUrl(qCompress(indented(entry), 8));
}

QJsonObject pending(const ImportUiController &ui)
{
    return QJsonDocument::fromJson(ui.getConfig().toUtf8()).object();
}

QJsonObject onlyContainer(const QJsonObject &entry)
{
    return entry.value("containers").toArray().at(0).toObject();
}

// The QML-facing state in one value, read through the properties QML binds to.
struct State
{
    QString config;
    QString fileName;
    QString warning;
    bool native = false;
    bool operator==(const State &) const = default;
};

State stateOf(const ImportUiController &ui)
{
    return { ui.property("config").toString(), ui.property("configFileName").toString(),
             ui.property("maliciousWarningText").toString(),
             ui.property("isNativeWireGuardConfig").toBool() };
}

char *toString(const State &state)
{
    return QTest::toString(QStringLiteral("%1 | name %2 | warning %3 | native %4")
                                   .arg(state.config.left(60), state.fileName,
                                        QString::number(state.warning.size()),
                                        state.native ? "yes" : "no"));
}

// An adaptor over an import controller on its own settings file.
struct Fixture
{
    Fixture() : ui(&importer.controller()) { }
    Importer importer;
    ImportUiController ui;
};

} // namespace

Q_DECLARE_METATYPE(Source)

class TestImportUiController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        settingstest::initTestEnvironment();
        QVERIFY(m_dir.isValid());
        // A build that set a documentation site: error numbers are links.
        corvane::buildAddresses::setForTesting(corvane::buildAddresses::Address::Docs,
                                               QStringLiteral("https://docs.example.org"));
    }

    void extraction_data();
    void extraction();
    void importClearsPendingState_data();
    void importClearsPendingState();
    void obfuscationSwitch_data();
    void obfuscationSwitch();
    void keyInFileImportsLikePastedKey();
    void fileNameAndTextFiles();
    void relaysRestoreRequest();
    void refusalWithAReasonIsShownWithIt();
    void refusedLinkSaysWhy();
    void noticeOfWhatWasLeftOut();
    void profileFilesReadFromItsFolder();
    void backgroundExtraction_data();
    void backgroundExtraction();
    void fileOverTheLimitIsNotRead();

private:
    QString writeFile(const QString &name, const QByteArray &content)
    {
        const QString path = m_dir.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            return QString();
        return path;
    }

    // Runs one extraction from the source; file contents go to a file first.
    bool extract(ImportUiController &ui, Source source, const QByteArray &input,
                 const QString &fileName)
    {
        switch (source) {
        case Text:
            return ui.extractConfigFromData(QString::fromUtf8(input));
        case File:
            return ui.extractConfigFromFile(input.isNull() ? m_dir.filePath(fileName)
                                                           : writeFile(fileName, input));
        case Qr:
            return ui.extractConfigFromQr(input);
        }
        return false;
    }

    QTemporaryDir m_dir;
};

void TestImportUiController::extraction_data()
{
    QTest::addColumn<Source>("source");
    QTest::addColumn<QByteArray>("input"); // for File: the content; null: no such file
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<ErrorCode>("error");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("shownName");
    QTest::addColumn<bool>("native");

    // An entry without an OpenVPN profile: nothing to warn about.
    const QJsonObject entry = obj(R"({"hostName":"198.51.100.7","description":"Home",
        "defaultContainer":"corvane-wireguard","containers":[{"container":"corvane-wireguard"}]})");
    const QByteArray key = vpnKey(entry).toUtf8();
    QTest::newRow("pasted vpn:// key") << Text << key << QString() << ErrorCode::NoError
                                       << "198.51.100.7" << QString() << false;
    QTest::newRow("WireGuard file")
            << File << kWireGuard.toUtf8() << "home.conf" << ErrorCode::NoError << "203.0.113.5"
            << "home.conf" << true;
    QTest::newRow("own JSON in a file under a folder")
            << File << indented(entry) << "nested/server.json" << ErrorCode::NoError
            << "198.51.100.7"
            << "server.json" << false;
    QTest::newRow("QR payload: compressed JSON")
            << Qr << qCompress(indented(entry)) << QString() << ErrorCode::NoError << "198.51.100.7"
            << QString() << false;
    QTest::newRow("QR payload: plain JSON")
            << Qr << indented(entry) << QString() << ErrorCode::NoError << "198.51.100.7"
            << QString() << false;

    QTest::newRow("text that is no configuration")
            << Text << QByteArray("hello there") << QString() << ErrorCode::ImportInvalidConfigError
            << QString() << QString() << false;
    QTest::newRow("settings backup pasted as a key")
            << Text << QByteArray(R"({"Servers/serversList":[],"Conf/x":1})") << QString()
            << ErrorCode::ImportBackupFileUseRestoreInstead << QString() << QString() << false;
    QTest::newRow("file that cannot be opened")
            << File << QByteArray() << "missing.conf" << ErrorCode::ImportOpenConfigError
            << QString() << QString() << false;
    QTest::newRow("folder instead of a file")
            << File << QByteArray() << "." << ErrorCode::ImportOpenConfigError << QString()
            << QString() << false;
    QTest::newRow("file that is no configuration")
            << File << QByteArray("not a profile\n") << "notes.txt"
            << ErrorCode::ImportInvalidConfigError << QString() << QString() << false;
    QTest::newRow("QR payload of noise")
            << Qr << QByteArray("\x01\x02\x03 noise", 9) << QString()
            << ErrorCode::ImportInvalidConfigError << QString() << QString() << false;
}

// Each source after an earlier pending configuration (a risky OpenVPN file):
// a success replaces all of it, a failure leaves all of it.
void TestImportUiController::extraction()
{
    QFETCH(Source, source);
    QFETCH(QByteArray, input);
    QFETCH(QString, fileName);
    QFETCH(ErrorCode, error);
    QFETCH(QString, host);
    QFETCH(QString, shownName);
    QFETCH(bool, native);

    Fixture f;
    QVERIFY(f.ui.extractConfigFromFile(writeFile("earlier.ovpn", kRiskyOpenVpn.toUtf8())));
    const State earlier = stateOf(f.ui);
    QCOMPARE(earlier.fileName, QStringLiteral("earlier.ovpn"));
    QVERIFY(!earlier.warning.isEmpty());
    QCOMPARE(pending(f.ui).value("hostName").toString(), QStringLiteral("203.0.113.4"));

    QSignalSpy changed(&f.ui, &ImportUiController::importConfigChanged);
    QSignalSpy failed(&f.ui, &ImportUiController::importErrorOccurred);
    const bool ok = extract(f.ui, source, input, fileName);

    QCOMPARE(ok, error == ErrorCode::NoError);
    if (!ok) {
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.at(0).at(0).value<ErrorCode>(), error);
        QCOMPARE(failed.at(0).at(1).toBool(), false);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(stateOf(f.ui), earlier);
        return;
    }
    QCOMPARE(failed.count(), 0);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(pending(f.ui).value("hostName").toString(), host);
    QCOMPARE(f.ui.getConfigFileName(), shownName);
    QCOMPARE(f.ui.getMaliciousWarningText(), QString());
    QCOMPARE(f.ui.isNativeWireGuardConfig(), native);
    // Recognition stores nothing.
    QCOMPARE(f.importer.servers().serversCount(), 0);
}

void TestImportUiController::importClearsPendingState_data()
{
    QTest::addColumn<QString>("first"); // imported once before, empty for none
    QTest::addColumn<QString>("data"); // extracted, then imported; empty: nothing pending
    QTest::addColumn<ErrorCode>("error");
    QTest::addColumn<bool>("goToPageHome");

    const QString gateway = QString::fromUtf8(R"({"config_version":2,"name":"Oslo",
            "api_config":{"service_type":"corvane-free","service_protocol":"cwg"},
            "auth_data":{"api_key":"k"}})");
    QTest::newRow("WireGuard file stored")
            << QString() << kWireGuard << ErrorCode::NoError << false;
    QTest::newRow("risky OpenVPN profile stored")
            << QString() << kRiskyOpenVpn << ErrorCode::NoError << false;
    QTest::newRow("nothing pending")
            << QString() << QString() << ErrorCode::ImportInvalidConfigError << false;
    // The refusal of the storing step comes with the controller's own flag.
    QTest::newRow("hosted configuration already added")
            << gateway << gateway << ErrorCode::ApiConfigAlreadyAdded << true;
}

// After importConfig, stored or not, nothing is pending: the preview shows
// an empty object and no name, warning or obfuscation offer.
void TestImportUiController::importClearsPendingState()
{
    QFETCH(QString, first);
    QFETCH(QString, data);
    QFETCH(ErrorCode, error);
    QFETCH(bool, goToPageHome);

    Fixture f;
    if (!first.isEmpty()) {
        QVERIFY(f.ui.extractConfigFromData(first));
        f.ui.importConfig();
    }
    const int before = f.importer.servers().serversCount();
    if (!data.isEmpty()) {
        QVERIFY(f.ui.extractConfigFromFile(writeFile("pending.conf", data.toUtf8())));
        QCOMPARE(f.ui.getConfigFileName(), QStringLiteral("pending.conf"));
    }

    QSignalSpy changed(&f.ui, &ImportUiController::importConfigChanged);
    QSignalSpy finished(&f.ui, &ImportUiController::importFinished);
    QSignalSpy failed(&f.ui, &ImportUiController::importErrorOccurred);
    f.ui.importConfig();

    // Both outcomes arrive before the call returns.
    if (error == ErrorCode::NoError) {
        QCOMPARE(finished.count(), 1);
        QCOMPARE(failed.count(), 0);
        QCOMPARE(f.importer.servers().serversCount(), before + 1);
    } else {
        QCOMPARE(finished.count(), 0);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.at(0).at(0).value<ErrorCode>(), error);
        QCOMPARE(failed.at(0).at(1).toBool(), goToPageHome);
        QCOMPARE(f.importer.servers().serversCount(), before);
    }
    QCOMPARE(changed.count(), 1);
    QCOMPARE(stateOf(f.ui), (State{ kEmptyObject, QString(), QString(), false }));
}

void TestImportUiController::obfuscationSwitch_data()
{
    QTest::addColumn<bool>("switchedOn");
    QTest::newRow("plain WireGuard") << false;
    QTest::newRow("obfuscated") << true;
}

// The switch on the preview page rewrites the pending plain WireGuard server
// into the obfuscated form before it is stored.
void TestImportUiController::obfuscationSwitch()
{
    QFETCH(bool, switchedOn);
    Fixture f;
    QVERIFY(f.ui.extractConfigFromFile(writeFile("home.conf", kWireGuard.toUtf8())));
    QVERIFY(f.ui.isNativeWireGuardConfig());
    const QJsonObject plain = pending(f.ui);

    if (switchedOn) {
        QSignalSpy changed(&f.ui, &ImportUiController::importConfigChanged);
        f.ui.processNativeWireGuardConfig();
        QCOMPARE(changed.count(), 1);
        // Still offered until the import: the page keeps its switch.
        QVERIFY(f.ui.isNativeWireGuardConfig());
        QCOMPARE(f.ui.getConfigFileName(), QStringLiteral("home.conf"));
        QVERIFY(pending(f.ui) != plain);
    }
    f.ui.importConfig();
    QVERIFY(!f.ui.isNativeWireGuardConfig());

    QCOMPARE(f.importer.servers().serversCount(), 1);
    const QJsonObject stored =
            *f.importer.servers().serverJsonById(f.importer.servers().serverIdAt(0));
    const QJsonObject container = onlyContainer(stored);
    const QJsonObject client =
            obj(container.value("wireguard").toObject().value("last_config").toString().toUtf8());
    QCOMPARE(stored.value("hostName").toString(), QStringLiteral("203.0.113.5"));
    QCOMPARE(client.value("isObfuscationEnabled").toBool(), switchedOn);
    QCOMPARE(client.contains("Jc"), switchedOn);
    QCOMPARE(client.contains("I1"), switchedOn);
    // The client's key survives the rewrite.
    QCOMPARE(client.value("client_priv_key").toString(),
             QStringLiteral("UGssMrnRPmlrzdMl5NpWO3DVEPRlqzKyvp1cvyYc9GM="));
}

// A file holding a key gives what the pasted key gives, under the file's name.
void TestImportUiController::keyInFileImportsLikePastedKey()
{
    QJsonObject entry = sampleEntry();
    entry.insert("description", "Office");
    const QString key = vpnKey(entry);

    Fixture f;
    QVERIFY(f.ui.extractConfigFromData(key));
    const QString pasted = f.ui.getConfig();
    QVERIFY(f.ui.extractConfigFromFile(writeFile("office.vpn", key.toUtf8() + '\n')));
    QCOMPARE(f.ui.getConfig(), pasted);
    QCOMPARE(f.ui.getConfigFileName(), QStringLiteral("office.vpn"));

    f.ui.importConfig();
    QCOMPARE(f.importer.servers().serversCount(), 1);
    const QJsonObject stored =
            *f.importer.servers().serverJsonById(f.importer.servers().serverIdAt(0));
    QCOMPARE(stored.value("description").toString(), QStringLiteral("Office"));
    QCOMPARE(stored.value("hostName").toString(), QStringLiteral("198.51.100.7"));
}

void TestImportUiController::fileNameAndTextFiles()
{
    Fixture f;
    QCOMPARE(f.ui.getConfig(), kEmptyObject);
    QVERIFY(f.ui.extractConfigFromFile(writeFile("home.conf", kWireGuard.toUtf8())));
    QSignalSpy changed(&f.ui, &ImportUiController::importConfigChanged);
    f.ui.clearConfigFileName();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(f.ui.getConfigFileName(), QString());
    QVERIFY(f.ui.isNativeWireGuardConfig());

    // The Xray copies page reads its files through here.
    const QString text = QStringLiteral("{\"remarks\":\"Zürich ✓\"}\n");
    QCOMPARE(f.ui.readTextFile(writeFile("copy.json", text.toUtf8())), text);
    QCOMPARE(f.ui.readTextFile(m_dir.filePath("absent.json")), QString());
    QCOMPARE(f.ui.readTextFile(writeFile("empty.json", QByteArray(""))), QString());
}

// A reader that says why it refused (here: the line of a value the tunnel
// daemon must not be given) has its reason shown after the code's prefix; a
// later refusal without one shows the code alone.
void TestImportUiController::refusalWithAReasonIsShownWithIt()
{
    Fixture f;
    QString file = kWireGuard;
    file.replace(QStringLiteral("Address = 10.8.1.2/32"),
                 QStringLiteral("Address = 10.8.1.2/32; touch /tmp/x"));
    QSignalSpy failed(&f.ui, &ImportUiController::importErrorOccurred);
    QVERIFY(!f.ui.extractConfigFromData(file));
    QCOMPARE(failed.count(), 1);
    QVERIFY2(f.ui.importErrorText().startsWith(
                     QStringLiteral("%1Line 3 (Address)").arg(QLatin1String(kLink900))),
             qPrintable(f.ui.importErrorText()));
    QCOMPARE(f.ui.property("importErrorText").toString(), f.ui.importErrorText());

    QVERIFY(!f.ui.extractConfigFromData(QStringLiteral("hello there")));
    QCOMPARE(f.ui.importErrorText(), QString());
}

void TestImportUiController::relaysRestoreRequest()
{
    Fixture f;
    QSignalSpy restore(&f.ui, &ImportUiController::restoreAppConfig);
    emit f.importer.controller().restoreAppConfig("{\"Conf/x\":1}");
    QCOMPARE(restore.count(), 1);
    QCOMPARE(restore.at(0).at(0).toByteArray(), QByteArray("{\"Conf/x\":1}"));
}

// An OpenVPN profile opened from a file takes the files beside it; the same
// text pasted cannot, and says which file it names.
void TestImportUiController::profileFilesReadFromItsFolder()
{
    Fixture f;
    const QString profile =
            QStringLiteral("client\ndev tun\nremote 203.0.113.4 1194\nauth-user-pass\nca ca.crt\n");
    writeFile("ca.crt", "-----BEGIN CERTIFICATE-----\nMIIB\n-----END CERTIFICATE-----\n");
    QVERIFY(f.ui.extractConfigFromFile(writeFile("office.ovpn", profile.toUtf8())));
    const QString stored = QJsonDocument::fromJson(onlyContainer(pending(f.ui))
                                                           .value("openvpn")
                                                           .toObject()
                                                           .value("last_config")
                                                           .toString()
                                                           .toUtf8())
                                   .object()
                                   .value("config")
                                   .toString();
    QCOMPARE(stored,
             QStringLiteral("client\ndev tun\nremote 203.0.113.4 1194\nauth-user-pass\n<ca>\n"
                            "-----BEGIN CERTIFICATE-----\nMIIB\n-----END CERTIFICATE-----\n"
                            "</ca>\n"));

    QVERIFY(!f.ui.extractConfigFromData(profile));
    QCOMPARE(f.ui.importErrorText(),
             QStringLiteral("<a href=\"troubleshooting/error-codes/#error-913-"
                            "importopenvpnfileunreadable\">ErrorCode: 913</a>. ") +
                     QStringLiteral("The profile names the file ca.crt by a relative path: "
                                    "open the profile from its folder"));
}

// A refused share link is shown with its reason after the number's link; a
// plugin's name from the link stays as written: the snackbar escapes it as it
// draws it, once.
void TestImportUiController::refusedLinkSaysWhy()
{
    Fixture f;
    QSignalSpy failed(&f.ui, &ImportUiController::importErrorOccurred);
    const QString link =
            "ss://" +
            QString::fromLatin1(
                    QByteArray("aes-256-gcm:pw").toBase64(QByteArray::Base64UrlEncoding)) +
            "@203.0.113.9:8388/?plugin=%3Cb%3Eobfs%3C%2Fb%3E%3Bx#N";
    QVERIFY(!f.ui.extractConfigFromData(link));
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).value<ErrorCode>(), ErrorCode::ImportInvalidConfigError);
    QCOMPARE(f.ui.importErrorText(),
             QLatin1String(kLink900) +
                     QStringLiteral("The ss plugin <b>obfs</b> is not supported"));
}

// What a text names and the import leaves out is shown with the pending
// configuration, as plain text, and goes with it.
void TestImportUiController::noticeOfWhatWasLeftOut()
{
    Fixture f;
    QSignalSpy changed(&f.ui, &ImportUiController::importConfigChanged);
    QVERIFY(f.ui.extractConfigFromData(
            QString(kWireGuard).replace("[Peer]", "Table = off\nPostUp = <b>x</b>\n[Peer]")));
    QCOMPARE(f.ui.property("importNotice").toString(),
             QStringLiteral("The file's Table setting is not carried and was left out.\n"
                            "The file's PostUp setting is not carried and was left out."));
    QVERIFY(f.ui.extractConfigFromData(kWireGuard));
    QCOMPARE(f.ui.property("importNotice").toString(), QString());

    QVERIFY(f.ui.extractConfigFromData(
            QString(kWireGuard).replace("[Peer]", "FwMark = 1\n[Peer]")));
    QVERIFY(!f.ui.property("importNotice").toString().isEmpty());
    f.ui.importConfig();
    QCOMPARE(f.ui.property("importNotice").toString(), QString());
    QVERIFY(changed.count() >= 4);
}

void TestImportUiController::backgroundExtraction_data()
{
    QTest::addColumn<bool>("fromFile");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("recognised");
    QJsonObject entry = sampleEntry();
    entry.insert("description", QString(300, QLatin1Char('n')));
    const QString key = vpnKey(entry);
    QTest::newRow("key") << false << key << true;
    QTest::newRow("key in a file") << true << key << true;
    QTest::newRow("not a configuration") << false << QStringLiteral("hello") << false;
    QTest::newRow("file not a configuration") << true << QStringLiteral("hello") << false;
}

// Read and recognised on a worker: the call returns at once, the outcome
// comes as a signal after the pending state (or the error) is in place.
void TestImportUiController::backgroundExtraction()
{
    QFETCH(bool, fromFile);
    QFETCH(QString, text);
    QFETCH(bool, recognised);
    Fixture f;
    QSignalSpy ended(&f.ui, &ImportUiController::extractionEnded);
    QSignalSpy failed(&f.ui, &ImportUiController::importErrorOccurred);
    if (fromFile)
        f.ui.extractConfigFromFileInBackground(writeFile("background.vpn", text.toUtf8()));
    else
        f.ui.extractConfigFromDataInBackground(text);
    QCOMPARE(ended.count(), 0);
    QVERIFY(ended.wait(30000));
    QCOMPARE(ended.at(0).at(0).toBool(), recognised);
    QCOMPARE(failed.count(), recognised ? 0 : 1);
    if (recognised)
        QCOMPARE(pending(f.ui).value("description").toString(), QString(256, QLatin1Char('n')));
    else
        QCOMPARE(f.ui.getConfig(), kEmptyObject);
}

void TestImportUiController::fileOverTheLimitIsNotRead()
{
    const QString path = m_dir.filePath(QStringLiteral("huge.conf"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(ImportController::maxConfigTextSize + 1));
    }
    Fixture f;
    QSignalSpy failed(&f.ui, &ImportUiController::importErrorOccurred);
    QVERIFY(!f.ui.extractConfigFromFile(path));
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).value<ErrorCode>(), ErrorCode::ImportConfigTooLargeError);
}

QTEST_GUILESS_MAIN(TestImportUiController)
#include "tst_importuicontroller.moc"
