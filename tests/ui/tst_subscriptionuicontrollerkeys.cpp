/*
 * Calls the subscription UI controller as its pages would and checks the outcome from outside:
 * return values, the ordered signal log, files on disk, the clipboard and the requests a local
 * gateway recorded. One gateway serves the whole run, while the fixture and the temporary folder
 * are made anew for every test function and data row, so request counts start from zero. A test
 * stores its service entries first, sets gateway routes where a request is expected, then calls
 * the controller. The helpers at the top decode scanned QR records, make long repeatable text and
 * read file modes.
 */
#include "guithreadprobe.h"
#include "qrreadback.h"
#include "subscriptionuifixture.h"

#include "exchange/qrcodeutils.h"

#include <QClipboard>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using corvane::ErrorCode;
using namespace subscriptionui;

namespace {

// Stands where the private key belongs in the gateway's configuration text. kNativeText below is
// built from it, so it must stay defined first: objects in one source file are initialised from
// top to bottom.
const QString kPlaceholder = QStringLiteral("$WIREGUARD_CLIENT_PRIVATE_KEY");

// The payload a reader puts together from the scanned records of a series.
QByteArray seriesPayload(const QStringList &records)
{
    QByteArray payload;
    for (int i = 0; i < records.size(); ++i) {
        // A scanned record is URL-safe Base64 text around a binary record, so it has to be decoded
        // before the stream can read its fields.
        QByteArray record =
                QByteArray::fromBase64(records.at(i).toLatin1(), QByteArray::Base64UrlEncoding);
        QDataStream stream(&record, QIODevice::ReadOnly);
        qint16 magic = 0;
        qint8 count = 0;
        qint8 index = 0;
        QByteArray chunk;
        // The read order is the record layout: a 16-bit magic number, an 8-bit count, an 8-bit
        // index, then the chunk, which QDataStream stores with its length in front.
        stream >> magic >> count >> index >> chunk;
        // The count must match the number of records passed in and the index the position in the
        // list, so a lost, repeated or swapped code is caught. With records 0 and 2 of three, the
        // count 3 differs from 2 and the result is "<bad record 0>", which then shows up in the
        // caller's failed comparison.
        if (magic != qrCodeUtils::seriesMagic || count != records.size() || index != i)
            return QByteArray("<bad record ") + QByteArray::number(i) + '>';
        payload += chunk;
    }
    return payload;
}

// Text that compresses badly, so a key built around it needs a series of codes.
QString noise(int size)
{
    // The fixed seed gives the same letters in every run, so the length of the built key, and with
    // it the number of codes, doesn't vary by chance.
    QRandomGenerator generator(20261214);
    QString text;
    for (int i = 0; i < size; ++i)
        text += QLatin1Char(char('a' + generator.bounded(26)));
    return text;
}

// Returns the permission bits of a file, or -1 if it can't be examined, a value that no real mode
// can equal.
int modeOf(const QString &path)
{
    // The struct keyword is needed because stat is also the name of the function called below.
    struct stat st
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    // The mask drops the file type and keeps the permission, set-id and sticky bits: a regular
    // file with mode 0100600 gives 0600, which the tests compare with.
    return int(st.st_mode & 07777);
}

// A successful reply carries its status inside the JSON body, next to the configuration text. The
// error replies in the tables below use the same http_status field.
QByteArray nativeReply(const QString &config)
{
    return compact(QJsonObject{ { "http_status", 200 }, { "config", config } });
}

// The smallest text the tests need: a key line holding the placeholder, and a peer whose endpoint
// lies in a range reserved for documentation.
const QString kNativeText = QStringLiteral("[Interface]\nPrivateKey = ") + kPlaceholder +
        QStringLiteral("\n\n[Peer]\nEndpoint = 203.0.113.7:41820\n");

} // namespace

// Service keys, native configuration files, renewal links, devices and the service protocol
// of the subscription UI controller, against the fake API gateway.
class tst_SubscriptionUiControllerKeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    // Qt Test runs the private slots as tests. A slot whose name ends in _data fills the table for
    // the slot named without that ending, which then runs once per row.
    void serviceKey_data();
    void serviceKey();
    void failedKeyClearsTheOldOne();
    void keyFile();
    void keyFileOfAnotherServiceFails();

    void renewalLink_data();
    void renewalLink();
    void renewalLinkDoesNotBlock();

    void nativeFile();
    void nativeFileErrors_data();
    void nativeFileErrors();

    void deviceOperations_data();
    void deviceOperations();
    void protocols();

    void windowStaysLive();

private:
    // Shared by all tests, so whatever one of them leaves in it must be cleared in init(). Being
    // declared first, it is also destroyed after the fixture that was built on it.
    FakeApiGateway m_gateway;
    std::unique_ptr<Fixture> m_f;
    // Holds the files a test writes; destroying the object removes the folder with its contents.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_SubscriptionUiControllerKeys::initTestCase()
{
    // If this check fails, Qt Test runs none of the test functions, so they needn't check for a
    // running gateway themselves.
    QVERIFY2(startGateway(m_gateway), qPrintable(m_gateway.errorString()));
}

void tst_SubscriptionUiControllerKeys::cleanupTestCase()
{
    // The client side is shut down first, while the gateway it talks to is still up.
    GatewayController::shutdown();
    m_gateway.stop();
}

void tst_SubscriptionUiControllerKeys::init()
{
    // Runs before every data row too. Without the two clear calls, routes from an earlier row
    // would still answer and the exact request counts would include old requests.
    m_gateway.clearRoutes();
    m_gateway.clearRequests();
    m_f = std::make_unique<Fixture>(m_gateway);
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The clipboard outlives the fixture. failedKeyClearsTheOldOne() expects it to be empty at the
    // end, so a key copied by serviceKey() must not remain there.
    QGuiApplication::clipboard()->clear();
}

void tst_SubscriptionUiControllerKeys::cleanup()
{
    // The controller goes before the folder its files were written to.
    m_f.reset();
    m_dir.reset();
}

void tst_SubscriptionUiControllerKeys::serviceKey_data()
{
    QTest::addColumn<QString>("serviceType");
    QTest::addColumn<QString>("storedKey");
    // A lower bound rather than an exact number, as the length of a built key depends on how well
    // the entry compresses.
    QTest::addColumn<int>("minimumCodes");

    QTest::newRow("issued key") << "corvane-free"
                                << "vpn://issued-key" << 1;
    QTest::newRow("scheme inside the key") << "corvane-free"
                                           << "vpn://abcvpn://def" << 1;
    // Built from the stored entry: long enough for a series.
    QTest::newRow("built premium key") << "corvane-premium"
                                       << "" << 2;
}

// The key and the clipboard carry the scheme; the codes never do, and a reader puts the key
// without it back together from them.
void tst_SubscriptionUiControllerKeys::serviceKey()
{
    QFETCH(QString, serviceType);
    QFETCH(QString, storedKey);
    QFETCH(int, minimumCodes);
    QJsonObject entry = serviceEntry("Hosted NL", serviceType, { { "vpn_key", storedKey } });
    // An empty stored key makes the controller build one from the entry. The 1500 random letters
    // keep that key too long for a single code.
    if (storedKey.isEmpty())
        entry.insert("description", noise(1500));
    const QString id = m_f->storeEntry(entry);

    // Preparing fills the state that the getters and the copy call below read, so it has to come
    // first.
    m_f->controller.prepareVpnKeyExport(id);
    QCOMPARE(m_f->signalLog, QStringList{ "vpnKeyExportReady" });
    const QString key = m_f->controller.getVpnKey();
    QVERIFY(key.startsWith("vpn://"));
    // An issued key must come back unchanged. A built one has no fixed text to compare with, so
    // there the scheme check above and the codes below have to do.
    if (!storedKey.isEmpty())
        QCOMPARE(key, storedKey);
    const QStringList codes = m_f->controller.getQrCodes();
    QVERIFY2(codes.size() >= minimumCodes, qPrintable(QString::number(codes.size())));
    QCOMPARE(m_f->controller.getQrCodesCount(), int(codes.size()));
    // Properties are looked up by name at run time, and an unknown name gives an invalid value
    // that converts to 0 or an empty string. As the key and the codes are not empty here, a
    // renamed property fails the test.
    QCOMPARE(m_f->controller.property("qrCodesCount").toInt(), int(codes.size()));
    QCOMPARE(m_f->controller.property("vpnKey").toString(), key);

    // Every code goes through a real scan, with a file name of its own (code0.png, code1.png), and
    // the list keeps the order that seriesPayload() checks.
    QStringList records;
    for (int i = 0; i < codes.size(); ++i)
        records << qrreadback::scan(codes.at(i),
                                    m_dir->filePath(QStringLiteral("code%1.png").arg(i)));
    const QByteArray payload = seriesPayload(records);
    QVERIFY(!payload.contains("vpn://"));
    QCOMPARE(payload, QString(key).remove("vpn://").toUtf8());

    m_f->controller.copyVpnKeyToClipboard();
    QCOMPARE(QGuiApplication::clipboard()->text(QClipboard::Clipboard), key);
    // Issued and built keys alike come from the stored entry, without asking the gateway.
    QCOMPARE(m_gateway.requestCount(), 0);
}

// A failed preparation must not leave another service's key to be shown or copied.
void tst_SubscriptionUiControllerKeys::failedKeyClearsTheOldOne()
{
    const QString a = m_f->storeEntry(serviceEntry("Service A"));
    // Two ways to fail: an entry that exists but belongs to the user's own server, and an id that
    // was never stored.
    const QString own = m_f->storeEntry(ownServerEntry());
    m_f->controller.prepareVpnKeyExport(a);
    QVERIFY(!m_f->controller.getVpnKey().isEmpty());

    // The order matters for the expected logs. The first failure still finds A's key and reports
    // its removal before the error; the second finds nothing and reports the error alone.
    for (const QString &other : { own, QString("no-such-server") }) {
        m_f->signalLog.clear();
        m_f->controller.prepareVpnKeyExport(other);
        QVERIFY(m_f->controller.getVpnKey().isEmpty());
        QVERIFY(m_f->controller.getQrCodes().isEmpty());
        QCOMPARE(m_f->controller.getQrCodesCount(), 0);
        // The page hears of the change once; a second failure has nothing left to clear.
        QCOMPARE(m_f->signalLog,
                 other == own ? QStringList({ "vpnKeyExportReady", "errorOccurred(1102)" })
                              : QStringList({ "errorOccurred(1102)" }));
    }
    // Copying without a prepared key must leave the clipboard as empty as init() made it.
    m_f->controller.copyVpnKeyToClipboard();
    QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
}

void tst_SubscriptionUiControllerKeys::keyFile()
{
    const QString id = m_f->storeEntry(serviceEntry("Service A"));
    const QString path = m_dir->filePath("service_a_key.vpn");

    // No name, no request and no file.
    QVERIFY(!m_f->controller.exportVpnKey(id, QString()));
    // The empty path is refused before any key is prepared: there is no vpnKeyExportReady in the
    // log and the key is still empty.
    QCOMPARE(m_f->signalLog, QStringList{ "errorOccurred(1202)" });
    QVERIFY(m_f->controller.getVpnKey().isEmpty());
    m_f->signalLog.clear();

    // No prepareVpnKeyExport() call is needed before this one; the export prepares the key itself,
    // as the signal shows.
    QVERIFY(m_f->controller.exportVpnKey(id, path));
    QCOMPARE(m_f->signalLog, QStringList{ "vpnKeyExportReady" });
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file holds the key with its scheme and nothing else, not even a line break at the end.
    QCOMPARE(QString::fromUtf8(file.readAll()), QString("vpn://issued-service-a"));
    // The key gives access to the service, so the file may be readable and writable by its owner
    // alone.
    QCOMPARE(modeOf(path), 0600);
    QCOMPARE(m_gateway.requestCount(), 0);
}

// After A's key was prepared, B's failing export writes nothing, A's key least of all.
void tst_SubscriptionUiControllerKeys::keyFileOfAnotherServiceFails()
{
    const QString a = m_f->storeEntry(serviceEntry("Service A"));
    // An empty key on a free service is an error, unlike on the premium entry in serviceKey(), for
    // which a key is built.
    const QString b = m_f->storeEntry(
            serviceEntry("Service B", "corvane-free", { { "vpn_key", QString() } }));
    m_f->controller.prepareVpnKeyExport(a);
    m_f->signalLog.clear();

    const QString path = m_dir->filePath("service_b_key.vpn");
    QVERIFY(!m_f->controller.exportVpnKey(b, path));
    QVERIFY(!QFile::exists(path));
    // The ready signal here doesn't mean success: it announces that A's key was cleared, and the
    // error follows.
    QCOMPARE(m_f->signalLog, QStringList({ "vpnKeyExportReady", "errorOccurred(1102)" }));
    QVERIFY(m_f->controller.getVpnKey().isEmpty());

    // An old file of that name stays as it was.
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("before");
    old.close();
    // Prepares A's key again, since the failure above cleared it. Otherwise the second export
    // would have no foreign key at hand that it could wrongly write.
    m_f->controller.prepareVpnKeyExport(a);
    QVERIFY(!m_f->controller.exportVpnKey(b, path));
    QVERIFY(old.open(QIODevice::ReadOnly));
    // Opening the target for writing before the key is known to be good would truncate it, and
    // this comparison would see an empty file.
    QCOMPARE(old.readAll(), QByteArray("before"));
}

void tst_SubscriptionUiControllerKeys::renewalLink_data()
{
    QTest::addColumn<QByteArray>("reply");
    // The complete signal log, in order, so an extra signal fails a row just as a missing one
    // does.
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("https") << QByteArray(R"({"renewal_url":"https://pay.example.org/renew"})")
                           << QStringList{ "renewalLinkReceived(https://pay.example.org/renew)" };
    // An empty address is not treated as an error: neither a link nor an error is reported.
    QTest::newRow("empty address") << QByteArray(R"({"renewal_url":""})") << QStringList();
    QTest::newRow("not https") << QByteArray(R"({"renewal_url":"http://pay.example.org/renew"})")
                               << QStringList{ "errorOccurred(1100)" };
    QTest::newRow("rate limited") << QByteArray(R"({"http_status":429})")
                                  << QStringList{ "errorOccurred(1120)" };
}

void tst_SubscriptionUiControllerKeys::renewalLink()
{
    QFETCH(QByteArray, reply);
    QFETCH(QStringList, expected);
    const QString id = m_f->storeEntry(serviceEntry("Hosted NL", "corvane-premium"));
    m_gateway.setRoute("/v1/renewal_link", FakeApiGateway::Reply::json(reply));

    // The call returns before the reply is in. The row with the empty address ends without a
    // signal, so the log can't tell when the work is over; the watcher among the controller's
    // children can.
    m_f->controller.getRenewalLink(id);
    // Done when its watcher has gone.
    QTRY_VERIFY_WITH_TIMEOUT(m_f->controller.findChildren<QFutureWatcherBase *>().isEmpty() &&
                                     m_gateway.requestCount() == 1,
                             30000);
    QCOMPARE(m_f->signalLog, expected);
    QCOMPARE(m_gateway.requests().first().path, QString("/v1/renewal_link"));

    // Without a service: at once, without a request.
    m_f->signalLog.clear();
    m_f->controller.getRenewalLink(QString());
    QCOMPARE(m_f->signalLog, QStringList{ "errorOccurred(101)" });
    QCOMPARE(m_gateway.requestCount(), 1);
}

// The renewal link never blocks, and several may be in flight, each reported once.
void tst_SubscriptionUiControllerKeys::renewalLinkDoesNotBlock()
{
    const QString id = m_f->storeEntry(serviceEntry("Hosted NL", "corvane-premium"));
    m_gateway.setRoute(
            "/v1/renewal_link",
            FakeApiGateway::Reply::json(R"({"renewal_url":"https://pay.example.org/renew"})")
                    .withDelay(1500));
    // The limit of 1000 ms lies below a single reply delay of 1500 ms, so even one blocking call
    // would exceed it, and two in a row would take at least 3000 ms.
    QElapsedTimer clock;
    clock.start();
    m_f->controller.getRenewalLink(id);
    m_f->controller.getRenewalLink(id);
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    // No event loop has run since the calls, so neither result can have been delivered yet.
    QVERIFY(m_f->signalLog.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(m_f->signalLog.size(), 2, 30000);
    QCOMPARE(m_f->signalLog.filter("renewalLinkReceived(https://pay.example.org/renew)").size(), 2);
    // Both watchers must be gone as well, or every request for a link would leave an object behind
    // on the controller.
    QTRY_VERIFY(m_f->controller.findChildren<QFutureWatcherBase *>().isEmpty());
}

void tst_SubscriptionUiControllerKeys::nativeFile()
{
    const QString id = m_f->storeEntry(serviceEntry("Hosted NL", "corvane-premium"));
    m_gateway.setRoute("/v1/native_config", FakeApiGateway::Reply::json(nativeReply(kNativeText)));
    // Answers the reload that follows the export. Its single country is what the row count at the
    // end of the test checks.
    m_gateway.setRoute(
            "/v1/account_info",
            FakeApiGateway::Reply::json(compact(QJsonObject{
                    { "available_countries",
                      QJsonArray{ QJsonObject{ { "server_country_code", "fi" } } } },
                    { "issued_configs",
                      QJsonArray{ QJsonObject{ { "source_type", "country_config" },
                                               { "server_country_code", "fi" } } } } })));
    const QString path = m_dir->filePath("fi.conf");

    // Unlike the renewal link, this call returns when the work is done, so the file and both
    // requests can be checked without waiting.
    QVERIFY(m_f->controller.exportNativeConfig(id, "fi", path));
    QVERIFY(m_f->signalLog.isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // The gateway sends the placeholder; the private key is put in on this side before the file is
    // written. The text around it must stay, which the next check samples.
    QVERIFY(!text.contains(kPlaceholder));
    QVERIFY(text.startsWith("[Interface]\nPrivateKey = "));
    QCOMPARE(modeOf(path), 0600);

    // The account is reloaded, so the countries page shows the new file.
    const auto requests = m_gateway.requests();
    // The order is part of the check: a reload before the file was issued would bring back an
    // account that doesn't list it yet.
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests.at(0).path, QString("/v1/native_config"));
    QCOMPARE(bodyOf(requests.at(0)).value("server_country_code").toString(), QString("fi"));
    QCOMPARE(requests.at(1).path, QString("/v1/account_info"));
    QCOMPARE(m_f->countryModel.serverId(), id);
    QCOMPARE(m_f->countryModel.rowCount(), 1);
}

void tst_SubscriptionUiControllerKeys::nativeFileErrors_data()
{
    QTest::addColumn<QString>("fileName"); // "missing-folder": a path whose folder is missing
    QTest::addColumn<QByteArray>("reply");
    // The request paths expected at the gateway, in order. An empty list means the call must fail
    // before anything is sent.
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("no file name") << "" << nativeReply(kNativeText) << QStringList()
                                  << QStringList{ "errorOccurred(1202)" };
    // The gateway issued the file: the account is reloaded even though the write failed.
    QTest::newRow("write fails") << "missing-folder" << nativeReply(kNativeText)
                                 << QStringList{ "/v1/native_config", "/v1/account_info" }
                                 << QStringList();
    QTest::newRow("gateway error")
            << "fi.conf" << QByteArray(R"({"http_status":500})")
            << QStringList{ "/v1/native_config" } << QStringList{ "errorOccurred(1100)" };
    QTest::newRow("no configuration in the reply")
            << "fi.conf" << QByteArray(R"({"http_status":200})")
            << QStringList{ "/v1/native_config" } << QStringList{ "errorOccurred(1102)" };
}

void tst_SubscriptionUiControllerKeys::nativeFileErrors()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, reply);
    QFETCH(QStringList, paths);
    QFETCH(QStringList, expected);
    const QString id = m_f->storeEntry(serviceEntry("Hosted NL", "corvane-premium"));
    m_gateway.setRoute("/v1/native_config", FakeApiGateway::Reply::json(reply));
    // Set for every row, though just the failed write should use it; in the other rows a request
    // to it would show up as an extra path.
    m_gateway.setRoute("/v1/account_info", FakeApiGateway::Reply::json(R"({"http_status":200})"));
    const QString path = fileName.isEmpty() ? QString()
            : fileName == "missing-folder"  ? m_dir->filePath("missing/fi.conf")
                                            : m_dir->filePath(fileName);

    // The result is false in all rows, also for the failed write, where the signal log is expected
    // to stay empty.
    QVERIFY(!m_f->controller.exportNativeConfig(id, "fi", path));
    QCOMPARE(m_f->signalLog, expected);
    QStringList sent;
    for (const auto &request : m_gateway.requests())
        sent << request.path;
    QCOMPARE(sent, paths);
    // Whatever the failure, no partial file may remain, and the missing folder must not have been
    // created either.
    QVERIFY(QDir(m_dir->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

void tst_SubscriptionUiControllerKeys::deviceOperations_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("expected");

    const QByteArray done = R"({"http_status":200})";
    const QByteArray failed = R"({"http_status":500})";
    const QByteArray limited = R"({"http_status":429})";
    // Three operations with three replies each give nine rows, such as "revokeNativeConfig
    // limited". std::pair turns the literals into plain pointers, which gives the pairs one common
    // type despite their different lengths.
    for (const auto &[operation, path] :
         { std::pair{ "revokeNativeConfig", "/v1/revoke_native_config" },
           std::pair{ "deactivateDevice", "/v1/revoke_config" },
           std::pair{ "deactivateExternalDevice", "/v1/revoke_config" } }) {
        QTest::addRow("%s done", operation) << operation << path << done << true << QStringList();
        QTest::addRow("%s failed", operation)
                << operation << path << failed << false << QStringList{ "errorOccurred(1100)" };
        QTest::addRow("%s limited", operation)
                << operation << path << limited << false << QStringList{ "errorOccurred(1120)" };
    }
}

// None of these reloads the account itself: the pages do after a success.
void tst_SubscriptionUiControllerKeys::deviceOperations()
{
    QFETCH(QString, operation);
    QFETCH(QString, path);
    QFETCH(QByteArray, reply);
    QFETCH(bool, ok);
    QFETCH(QStringList, expected);
    const QString id = m_f->storeEntry(serviceEntry("Hosted NL", "corvane-premium"));
    m_gateway.setRoute(path, FakeApiGateway::Reply::json(reply));

    bool result = false;
    if (operation == "revokeNativeConfig")
        result = m_f->controller.revokeNativeConfig(id, "fi");
    else if (operation == "deactivateDevice")
        result = m_f->controller.deactivateDevice(id);
    else
        result = m_f->controller.deactivateExternalDevice(id, "5d0c3a9e-other", "fi");
    QCOMPARE(result, ok);
    QCOMPARE(m_f->signalLog, expected);
    // Exactly one request: a reload of the account would make it two.
    QCOMPARE(m_gateway.requestCount(), 1);
    const auto request = m_gateway.requests().first();
    QCOMPARE(request.path, path);
    // Both deactivations use the same path, so the identifier in the body is what shows that the
    // other device was meant and not this one.
    if (operation == "deactivateExternalDevice")
        QCOMPARE(bodyOf(request).value("installation_uuid").toString(), QString("5d0c3a9e-other"));
    // Deactivating this device removes its containers, but only once the gateway has agreed. After
    // a refused request they must still be there, or the user would lose a working setup.
    if (operation == "deactivateDevice")
        QCOMPARE(m_f->serversController.hasInstalledContainers(id), !ok);
}

void tst_SubscriptionUiControllerKeys::protocols()
{
    // The selectable protocols come from the country's entry, in the order given here.
    QJsonArray countries{ QJsonObject{ { "server_country_code", "nl" },
                                       { "available_protocols", QJsonArray{ "vless", "cwg" } } } };
    const QString id = m_f->storeEntry(
            serviceEntry("Hosted NL", "corvane-premium", { { "available_countries", countries } }));
    QCOMPARE(m_f->controller.currentProtocol(id), QString("vless"));
    QVERIFY(m_f->controller.isVlessProtocol(id));
    QCOMPARE(m_f->controller.availableProtocols(id), QStringList({ "vless", "cwg" }));
    m_f->controller.setCurrentProtocol(id, "cwg");
    QCOMPARE(m_f->controller.currentProtocol(id), QString("cwg"));
    QVERIFY(!m_f->controller.isVlessProtocol(id));
    // Reads the stored entry itself, to show that the choice was saved there and isn't just
    // remembered by the controller.
    QCOMPARE(m_f->servers.apiV2Config(id)->apiConfig.serviceProtocol, QString("cwg"));
    QVERIFY(m_f->signalLog.isEmpty());
    QCOMPARE(m_gateway.requestCount(), 0);
}

// The window stays live: a native-file request that takes the gateway 5 s, and a key export
// (which asks no gateway; its QR series is made on the spot) with the gateway equally slow.
void tst_SubscriptionUiControllerKeys::windowStaysLive()
{
    // Without a stored key, and with the long description, the export below has to build the key
    // and a whole series of codes, which is the costly case.
    QJsonObject entry = serviceEntry("Hosted NL", "corvane-premium", { { "vpn_key", QString() } });
    entry.insert("description", noise(1500));
    const QString id = m_f->storeEntry(entry);
    for (const QString path : { "/v1/native_config", "/v1/account_info", "/v1/config" })
        m_gateway.setRoute(path,
                           FakeApiGateway::Reply::json(nativeReply(kNativeText))
                                   .withDelay(path == "/v1/native_config" ? 5000 : 0));

    GuiThreadProbe probe;
    QElapsedTimer clock;
    clock.start();
    // The probe runs just around the call, so setting up the entry and the routes doesn't count as
    // lateness.
    probe.start();
    QVERIFY(m_f->controller.exportNativeConfig(id, "fi", m_dir->filePath("fi.conf")));
    probe.stop();
    // Shows that the call really waited for the slow reply. If it had returned early, the probe's
    // good figures would prove nothing.
    QVERIFY(clock.elapsed() >= 5000);
    qInfo("native file with a 5 s gateway: %d ticks, worst lateness %lld ms", probe.ticks(),
          probe.worstLatenessMs());
    QVERIFY2(probe.report(QLatin1String(QTest::currentTestFunction())),
             "the window froze (figures above)");

    // Resets the clock, so the time printed below covers the key export alone.
    clock.restart();
    probe.start();
    QVERIFY(m_f->controller.exportVpnKey(id, m_dir->filePath("key.vpn")));
    probe.stop();
    qInfo("service key export (no gateway request): %lld ms, %d QR codes, worst lateness %lld ms",
          qint64(clock.elapsed()), m_f->controller.getQrCodesCount(), probe.worstLatenessMs());
    QVERIFY2(probe.report(QLatin1String(QTest::currentTestFunction())),
             "the window froze (figures above)");
}

// Supplies main() with the application object that the clipboard needs. The moc file has to be
// included after the class, because a Q_OBJECT class defined in a source file has its generated
// code compiled along with it.
QTEST_MAIN(tst_SubscriptionUiControllerKeys)
#include "tst_subscriptionuicontrollerkeys.moc"
