/*
 * Drives a real UpdateController through update checks, signed downloads and installs, with a fake
 * gateway answering the checks and a local nginx serving the installers. A typical test stores an
 * offer through the /v1/app_update route, calls startUpdate() to fetch signature and installer
 * from nginx, then calls installUpdate(), where a marker file written by the installer script
 * shows that it ran. Servers and openssl keys are made once per run, while settings, network
 * manager and gateway environment are renewed around each test function or data row. The installer
 * path is shared between rows, so a row must let its download end before the next one starts.
 * Results are read from the controller's state, the order of its signals, its console output and
 * nginx's access log.
 */
#include "consolecapture.h"
#include "fakeapigateway.h"
#include "gateway/gatewaycontroller.h"
#include "gateway/updatecontroller.h"
#include "messagecatcher.h"
#include "nginxpeer.h"
#include "settings/appversion.h"
#include "settings/gatewaybuildconfig.h"
#include "settingstestsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstring>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>

using corvane::GatewayEnvironment;
using UpdateState::State;

// Lets State travel inside a QVariant, which the State columns of the data tables and QFETCH need.
Q_DECLARE_METATYPE(State)

namespace {

// Upper bound for one wait, in milliseconds. The waits return as soon as their condition holds, so
// the large value costs time just in a run that fails.
constexpr int kWaitMs = 30000;

// Inserting after the copy replaces an http_status the caller passed, so a reply made here has
// status 200. A row that needs another status has to spell out its JSON, as "gateway error status"
// does.
QByteArray offerReply(const QJsonObject &fields)
{
    QJsonObject reply = fields;
    reply.insert("http_status", 200);
    return QJsonDocument(reply).toJson(QJsonDocument::Compact);
}

// The default version is the one writeSigned() publishes by default, so the two calls fit together
// without naming it. An empty base still gives an offer with a version, which is how stateTable()
// gets a start without an address.
QByteArray offerFor(const QString &base, const QString &version = "1.0.0")
{
    return offerReply({ { "update_available", true },
                        { "version", version },
                        { "download_base_url", base } });
}

// Every signal of the controller by name, in the order they came.
class SignalLog : public QObject
{
public:
    // Signals sent before the log is built are missing from it, so tests build it after their
    // preparation and right before the step they examine. Passing this as context ends the
    // connections with the log. updateCheckUnavailable is not recorded here;
    // buildWithoutGatewayKey() watches it with a spy of its own.
    explicit SignalLog(UpdateController *c)
    {
        connect(c, &UpdateController::updateFound, this, [this] { names << "updateFound"; });
        connect(c, &UpdateController::updateNotFound, this, [this] { names << "updateNotFound"; });
        connect(c, &UpdateController::updateCheckFailed, this,
                [this] { names << "updateCheckFailed"; });
        connect(c, &UpdateController::updateStateChanged, this,
                [this] { names << "updateStateChanged"; });
        connect(c, &UpdateController::updateCheckRunningChanged, this,
                [this] { names << "updateCheckRunningChanged"; });
    }
    QStringList names;
};

// Run while it lives: writes past `bytes` fail with EFBIG (a full disk, as
// far as the writer can tell) instead of raising SIGXFSZ.
class FileSizeLimit
{
public:
    // The limit holds for the whole process, so it also hits other files written while the object
    // lives. nginx is a separate process started earlier and keeps its own limit.
    explicit FileSizeLimit(rlim_t bytes)
    {
        // The signal is ignored before the limit drops. In the other order, a write between the
        // two calls could meet the default action, which ends the process.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        // Starts from the old values so that the hard limit stays as it was. An unprivileged
        // process may raise its soft limit up to the hard one again, and the destructor depends on
        // that.
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // Undone in reverse order: the limit is raised while the signal is still ignored, and the
        // old handler returns after that.
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

} // namespace

// Qt Test calls initTestCase() once, then init() and cleanup() around each test function, or
// around each row where a matching _data slot fills a table. The members follow that split: the
// servers, the work folder and the key paths last for the run, while m_settings and m_manager last
// for one row.
class tst_UpdateController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void checkReplies_data();
    void checkReplies();
    void failedCheckKeepsOffer();
    void secondCheckWhileRunning();
    void noRepositoryNoCheck();
    void buildWithoutGatewayKey();
    void downloadAddress();
    void stateTable_data();
    void stateTable();
    void signedDownloads_data();
    void signedDownloads();
    void offerChangesDuringDownload_data();
    void offerChangesDuringDownload();
    void installAfterOfferLostItsVersion();
    void installOnlyWhenReady();
    void olderOffersRefused_data();
    void olderOffersRefused();
    void redirects_data();
    void redirects();
    void redirectTargets_data();
    void redirectTargets();

private:
    std::unique_ptr<UpdateController> makeController(bool withKey = true);
    bool offer(UpdateController &controller, const QByteArray &reply);
    void writeSigned(const QString &folder, const QByteArray &bytes, const QString &key,
                     bool withSignature = true, bool withInstaller = true,
                     const QString &version = "1.0.0");
    int nginxRequestsFor(const QString &folder) const;
    // The work folder lives for the whole run and init() does not clear markers. Each script
    // therefore needs its own name, or a marker left by an earlier row would pass for a fresh
    // start of the installer.
    QString markerFor(const QString &name) const { return m_work.filePath("marker-" + name); }
    QByteArray script(const QString &name, int padding = 0) const;

    FakeApiGateway m_gateway;
    NginxPeer m_nginx;
    QTemporaryDir m_work;
    // Paths of PEM files in m_work, not the keys themselves. The private ones go to openssl for
    // signing, the public ones are read and handed to a controller.
    QString m_rsaKey, m_rsaPub, m_ecKey, m_ecPub;
    std::unique_ptr<settingstest::SettingsFile> m_settings;
    // Controllers get a bare pointer to this manager. They are locals of the test functions, so
    // they are gone before cleanup() resets it.
    std::unique_ptr<QNetworkAccessManager> m_manager;
};

// Builds the installer that nginx serves: a shell script whose one command creates the marker. The
// marker path stands between single quotes, so a name must not contain one. Padding comes after
// the command and leaves its effect alone; a padding of 100000 adds 100003 bytes, with the "# "
// and the line end.
QByteArray tst_UpdateController::script(const QString &name, int padding) const
{
    QByteArray text = "#!/bin/sh\necho started > '" + markerFor(name).toUtf8() + "'\n";
    if (padding > 0) {
        // A comment line makes the file as large as a test needs.
        text += "# " + QByteArray(padding, 'x') + "\n";
    }
    return text;
}

// Prepares what outlives single rows. A failed check here stops the run before the first test
// function, so the tests can count on both servers and on all four key files.
void tst_UpdateController::initTestCase()
{
    settingstest::initTestEnvironment();
    QVERIFY(m_work.isValid());
    QVERIFY2(m_gateway.start(), qPrintable(m_gateway.errorString()));
    if (NginxPeer::program().isEmpty())
        QFAIL("nginx is missing: scripts/install-deps.sh installs it");
    NginxPeer::Options options;
    // "/elsewhere/" sends the client to the same files on another host name
    // of this server; "/samehost/" to another folder of the same host.
    options.locations = "location / { }\n"
                        "location /slow/ { limit_rate 200k; }\n"
                        "location /elsewhere/ { rewrite ^/elsewhere/(.*)$ "
                        "https://127.0.0.1:$server_port/away/$1 redirect; }\n"
                        "location /samehost/ { rewrite ^/samehost/(.*)$ /moved/$1 redirect; }";
    QVERIFY2(m_nginx.start(options), qPrintable(m_nginx.errorString()));

    // Keys of the release side: RSA as the build's, EC as another signer's
    // (and, in one row, the build's).
    const auto openssl = [this](const QStringList &args) {
        QProcess p;
        p.setWorkingDirectory(m_work.path());
        p.start("openssl", args);
        return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit &&
                p.exitCode() == 0;
    };
    m_rsaKey = m_work.filePath("rsa.pem");
    m_rsaPub = m_work.filePath("rsa.pub");
    m_ecKey = m_work.filePath("ec.pem");
    m_ecPub = m_work.filePath("ec.pub");
    // Each private key has to be on disk before its public half can be extracted from it, which
    // fixes the order of these four calls.
    QVERIFY(openssl({ "genpkey", "-algorithm", "RSA", "-pkeyopt", "rsa_keygen_bits:2048", "-out",
                      m_rsaKey }));
    QVERIFY(openssl({ "pkey", "-in", m_rsaKey, "-pubout", "-out", m_rsaPub }));
    QVERIFY(openssl({ "genpkey", "-algorithm", "EC", "-pkeyopt", "ec_paramgen_curve:P-256", "-out",
                      m_ecKey }));
    QVERIFY(openssl({ "pkey", "-in", m_ecKey, "-pubout", "-out", m_ecPub }));

    // The per-run CA, trusted before the first request of any manager.
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    // The certificate is added to those already configured rather than put in their place. The
    // resulting default is process-wide and stays for the rest of the run.
    auto cas = tls.caCertificates();
    cas += QSslCertificate::fromPath(m_nginx.ca().caFile());
    tls.setCaCertificates(cas);
    QSslConfiguration::setDefaultConfiguration(tls);
}

void tst_UpdateController::cleanupTestCase()
{
    GatewayController::shutdown();
    m_nginx.stop();
    m_gateway.stop();
}

// Clearing both routes and requests lets a test compare requestCount() with an exact number and
// keeps it from meeting a reply set by an earlier row.
void tst_UpdateController::init()
{
    m_gateway.clearRoutes();
    m_gateway.clearRequests();
    m_settings = std::make_unique<settingstest::SettingsFile>();
    m_manager = std::make_unique<QNetworkAccessManager>();
    const GatewayEnvironment fake{ m_gateway.baseUrl() + "/", m_gateway.publicKeyPem(), "", "",
                                   true };
    // The lambda keeps its own copy of the environment because it is called after init() has
    // returned. It ignores its argument, so both kinds of environment lead to the fake gateway.
    GatewayController::setEnvironmentSourceForTesting([fake](bool) { return fake; });
    // The path does not depend on the test, so a file from an earlier row would break the checks
    // that no installer exists. QFile::remove() does not delete a folder, which is why the "file
    // not opened" row clears its own.
    QFile::remove(UpdateController::installerPath());
}

// Runs after the test function has returned and its local controller is destroyed, so nothing made
// by makeController() still uses the manager or the settings when they go.
void tst_UpdateController::cleanup()
{
    GatewayController::setEnvironmentSourceForTesting({});
    m_manager.reset();
    m_settings.reset();
}

// The controller borrows the row's settings and network manager and must not outlive cleanup().
// Its update key is the RSA public key, so files signed with m_rsaKey verify unless a test sets
// another key afterwards.
std::unique_ptr<UpdateController> tst_UpdateController::makeController(bool withKey)
{
    auto controller = std::make_unique<UpdateController>(m_settings->repo(), m_manager.get());
    // With no delay a check goes out as soon as the event loop runs. secondCheckWhileRunning()
    // sets a longer delay after this call to hold a check open.
    controller->setCheckDelayForTesting(0);
    if (withKey) {
        QFile pub(m_rsaPub);
        if (pub.open(QIODevice::ReadOnly))
            controller->setUpdatePublicKeyForTesting(pub.readAll());
    }
    return controller;
}

// Answers the next check with `reply` and waits for its end.
bool tst_UpdateController::offer(UpdateController &controller, const QByteArray &reply)
{
    m_gateway.setRoute("/v1/app_update", FakeApiGateway::Reply::json(reply));
    // The spy also records the change to running sent during checkForUpdates(). That does not end
    // the wait, since QSignalSpy::wait() needs a signal that arrives after it was called, here the
    // change back to not running.
    QSignalSpy running(&controller, &UpdateController::updateCheckRunningChanged);
    controller.checkForUpdates();
    // A check that was refused sends no further change, so returning at once avoids sitting out
    // the full timeout.
    if (!controller.isUpdateCheckRunning())
        return false;
    return running.wait(kWaitMs) && !controller.isUpdateCheckRunning();
}

// Publishes an installer under www/ with a detached SHA-256 signature beside it, as name.run and
// name.run.sig. The QVERIFY and QCOMPARE macros leave just this helper when they fail: the failure
// is recorded, but the calling test goes on.
void tst_UpdateController::writeSigned(const QString &folder, const QByteArray &bytes,
                                       const QString &key, bool withSignature, bool withInstaller,
                                       const QString &version)
{
    // Must match the name that composeDownloadUrl() appends to the offer's base address. Version
    // "2.0.0" gives VadevodIVE_2.0.0_linux_x64.run, so a file signed for one version is not found
    // under an offer of another.
    const QString name = folder + "/VadevodIVE_" + version + "_linux_x64.run";
    QVERIFY(m_nginx.writeFile("www/" + name, bytes));
    if (!withSignature)
        return;
    const QString file = m_nginx.prefix() + "/www/" + name;
    QProcess p;
    p.start("openssl", { "dgst", "-sha256", "-sign", key, "-out", file + ".sig", file });
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 0);
    // Read access for group and others lets nginx open the signature even when it serves files
    // under another user.
    QVERIFY(QFile::setPermissions(file + ".sig",
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                          QFile::ReadOther));
    // openssl reads the installer to sign it, so a release that has a signature but no installer
    // is made by deleting the file at the end.
    if (!withInstaller)
        QVERIFY(QFile::remove(file));
}

// Counts requests for the signature and the installer alike. The space before the slash ties the
// match to the start of the request path, so a folder name further down a path does not count.
// init() does not clear nginx's log, so a test that expects requests needs a folder no earlier row
// used.
int tst_UpdateController::nginxRequestsFor(const QString &folder) const
{
    int count = 0;
    for (const QString &line : m_nginx.accessLog())
        count += line.contains(" /" + folder + "/") ? 1 : 0;
    return count;
}

// The signal column holds the one outcome signal expected from the second check, and the columns
// after it what the getters return then. The rows separate two kinds of reply: one that makes no
// valid claim of an update leaves the stored offer alone, while one that claims an update without
// a usable version empties it.
void tst_UpdateController::checkReplies_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QStringList>("tags");
    QTest::addColumn<QString>("downloadUrl");

    // Every check starts from a stored offer "0.9" with tag "old".
    const QString kept = "0.9";
    const QStringList keptTags{ "old" };
    const QString keptUrl = "https://old.example/VadevodIVE_0.9_linux_x64.run";

    // Of the four tags the empty text and the number 7 are dropped, which leaves "a" and "b" in
    // their order. The base already ends with a slash and gets no second one.
    QTest::newRow("full offer") << offerReply({ { "update_available", true },
                                                { "version", "5.2.0" },
                                                { "tags", QJsonArray{ "a", "", 7, "b" } },
                                                { "download_base_url", "https://dl.example/r/" } })
                                << "updateFound"
                                << "5.2.0" << QStringList{ "a", "b" }
                                << "https://dl.example/r/VadevodIVE_5.2.0_linux_x64.run";
    // Both slashes of the base are still there in front of the file name: repeated slashes are not
    // collapsed.
    QTest::newRow("two trailing slashes keep one")
            << offerFor("https://dl.example/r//", "5.2.0") << "updateFound"
            << "5.2.0" << QStringList() << "https://dl.example/r//VadevodIVE_5.2.0_linux_x64.run";
    QTest::newRow("only update_available empties the offer")
            << offerReply({ { "update_available", true } }) << "updateCheckFailed"
            << "" << QStringList() << "";
    // The reply carries version 9.9, yet 0.9 must remain: the other fields count for nothing
    // without the flag.
    QTest::newRow("update_available false keeps the offer")
            << offerReply({ { "update_available", false }, { "version", "9.9" } })
            << "updateNotFound" << kept << keptTags << keptUrl;
    // Just the JSON boolean true announces an update. The text "true" here and the number 1 in the
    // next row are read as no update, not as an error.
    QTest::newRow("update_available as text")
            << offerReply({ { "update_available", "true" }, { "version", "9.9" } })
            << "updateNotFound" << kept << keptTags << keptUrl;
    QTest::newRow("update_available as number")
            << offerReply({ { "update_available", 1 }, { "version", "9.9" } }) << "updateNotFound"
            << kept << keptTags << keptUrl;
    QTest::newRow("no update_available") << offerReply({ { "version", "9.9" } }) << "updateNotFound"
                                         << kept << keptTags << keptUrl;
    // A version given as a number is treated like a missing one, so the result equals that of the
    // row with update_available alone.
    QTest::newRow("version not a text")
            << offerReply({ { "update_available", true }, { "version", 10 } })
            << "updateCheckFailed"
            << "" << QStringList() << "";
    // The status inside the body fails the check before the offer is touched. Unlike a reply
    // without a version, it therefore leaves 0.9 in place although update_available is true.
    QTest::newRow("gateway error status")
            << QByteArray(R"({"http_status":500,"update_available":true,"version":"9.9"})")
            << "updateCheckFailed" << kept << keptTags << keptUrl;
}

void tst_UpdateController::checkReplies()
{
    QFETCH(QByteArray, reply);
    QFETCH(QString, signal);
    QFETCH(QString, version);
    QFETCH(QStringList, tags);
    QFETCH(QString, downloadUrl);

    auto controller = makeController();
    QVERIFY(offer(*controller,
                  offerReply({ { "update_available", true },
                               { "version", "0.9" },
                               { "tags", QJsonArray{ "old" } },
                               { "description", "old text" },
                               { "download_base_url", "https://old.example" } })));
    // Drops the request of the preparing check, so that the count of 1 further down belongs to the
    // reply under test.
    m_gateway.clearRequests();
    SignalLog log(controller.get());
    QVERIFY(offer(*controller, reply));
    // The pattern keeps the three outcome signals and drops the changes of state and of the
    // running flag. Comparing with a list of one also catches an outcome that is reported twice.
    QCOMPARE(log.names.filter(QRegularExpression("^update(Found|NotFound|CheckFailed)$")),
             QStringList{ signal });
    QCOMPARE(controller->getVersion(), version);
    QCOMPARE(controller->getTags(), tags);
    QCOMPARE(controller->composeDownloadUrl(), downloadUrl);
    // The stored offer has a description and no reply in the table does. The text must thus be
    // empty exactly when version 0.9 was replaced or cleared, which shows that the fields of two
    // offers are not mixed.
    QCOMPARE(controller->getDescription().isEmpty(), version != "0.9");
    QVERIFY(controller->getNewFeatures().isEmpty());
    QVERIFY(!controller->isStoreUpdate());

    // One request to the update path with the common fields only.
    QCOMPARE(m_gateway.requestCount(), 1);
    QCOMPARE(m_gateway.requests().first().path, QString("/v1/app_update"));
    const QJsonObject body = QJsonDocument::fromJson(m_gateway.requests().first().body).object();
    QVERIFY(body.contains("app_version"));
    QVERIFY(!body.contains("service_type"));
    QVERIFY(!body.contains("public_key"));
}

void tst_UpdateController::failedCheckKeepsOffer()
{
    auto controller = makeController();
    QVERIFY(offer(*controller, offerFor("https://x.example", "1.2")));
    // A page that is not the gateway's envelope fails the request.
    ConsoleCapture console;
    SignalLog log(controller.get());
    // offer() cannot be used for this second check because it answers with JSON, so the route and
    // the spy are set up by hand.
    m_gateway.setRoute("/v1/app_update", FakeApiGateway::Reply::html());
    QSignalSpy running(controller.get(), &UpdateController::updateCheckRunningChanged);
    controller->checkForUpdates();
    QVERIFY(running.wait(kWaitMs));
    // The output is collected and the console restored before the checks, so that a failure
    // message is not swallowed by the capture.
    const QByteArray printed = console.out() + console.err();
    console.restore();
    QVERIFY(log.names.contains("updateCheckFailed"));
    QVERIFY2(printed.contains("Gateway request failed, error code:"), printed.constData());
    QCOMPARE(controller->getVersion(), QString("1.2"));
}

void tst_UpdateController::secondCheckWhileRunning()
{
    auto controller = makeController();
    // The 300 ms before the request keep the first check open while the second call is made.
    controller->setCheckDelayForTesting(300);
    m_gateway.setRoute("/v1/app_update", FakeApiGateway::Reply::json(offerFor("https://x", "2.0")));
    QSignalSpy found(controller.get(), &UpdateController::updateFound);
    controller->checkForUpdates();
    QVERIFY(controller->isUpdateCheckRunning());
    // Built after the first call, so the change to running is not in it. The two names expected at
    // the end are the first check's return to not running and then its result; the second call
    // adds neither a signal nor a request.
    SignalLog log(controller.get());
    controller->checkForUpdates();
    QVERIFY(log.names.isEmpty());
    QVERIFY(found.wait(kWaitMs));
    QCOMPARE(found.count(), 1);
    QCOMPARE(m_gateway.requestCount(), 1);
    QCOMPARE(log.names, (QStringList{ "updateCheckRunningChanged", "updateFound" }));
}

void tst_UpdateController::noRepositoryNoCheck()
{
    // Built by hand because makeController() passes a repository. Without one the check does not
    // start at all: the running flag stays false and no outcome signal follows.
    UpdateController controller(nullptr, m_manager.get());
    controller.setCheckDelayForTesting(0);
    SignalLog log(&controller);
    controller.checkForUpdates();
    QVERIFY(!controller.isUpdateCheckRunning());
    QVERIFY(log.names.isEmpty());
    QCOMPARE(m_gateway.requestCount(), 0);
}

// The build's own gateway: without CORVANE_GATEWAY_PROD_PUBLIC_KEY (the
// default) it has no hosted service. The check then says so, asks no one and
// logs nothing above information; with a key it is the check of the cases
// above, made against the fake gateway (through the build setting itself:
// tst_gatewaykeyedbuild).
void tst_UpdateController::buildWithoutGatewayKey()
{
    // Takes away the fake environment that init() installed, so that environmentFor() answers from
    // the build's own settings.
    GatewayController::setEnvironmentSourceForTesting({});
    const bool keyed = std::strlen(corvane::gatewayBuildConfig::prodPublicKeyBase64) > 0;
    // Compared before the skip, so the link between key and hosted service is tested in builds
    // with a key too.
    QCOMPARE(GatewayController::environmentFor(m_settings->repo(), false).hasHostedService(),
             keyed);
    if (keyed)
        QSKIP("this build was configured with a gateway key");

    auto controller = makeController();
    SignalLog log(controller.get());
    // The wait succeeds just when the signal comes from the event loop after checkForUpdates() has
    // returned. The catcher is created before the call, so messages logged directly by it count as
    // well.
    QSignalSpy unavailable(controller.get(), &UpdateController::updateCheckUnavailable);
    MessageCatcher catcher;
    controller->checkForUpdates();
    QVERIFY(unavailable.wait(kWaitMs));
    QVERIFY(!controller->isUpdateCheckRunning());
    QVERIFY(!log.names.contains("updateCheckFailed"));
    QCOMPARE(m_gateway.requestCount(), 0);
    for (const MessageCatcher::Message &message : catcher.messages())
        QVERIFY2(message.type == QtInfoMsg || message.type == QtDebugMsg, qPrintable(message.text));
}

void tst_UpdateController::downloadAddress()
{
    auto controller = makeController();
    QCOMPARE(controller->composeDownloadUrl(), QString());
    QVERIFY(offer(*controller, offerFor("https://dl.example/r", "5.2.0")));
    QCOMPARE(controller->composeDownloadUrl(),
             QString("https://dl.example/r/VadevodIVE_5.2.0_linux_x64.run"));
    // The file name on disk carries no version, so downloads of different versions land in the
    // same place. Whether the file belongs to the current offer has to be known from elsewhere, as
    // installAfterOfferLostItsVersion() checks.
    QVERIFY(UpdateController::installerPath().endsWith("/updates/VadevodIVE.run"));
}

// A row gives the starting state, an event that stateTable() turns into calls by its text, the
// state right after the event and the signals in exact order. An event text must be spelled as in
// stateTable(); an unknown one ends in the branch that waits for a download to finish.
void tst_UpdateController::stateTable_data()
{
    QTest::addColumn<State>("from");
    QTest::addColumn<QString>("event");
    QTest::addColumn<State>("to");
    QTest::addColumn<QStringList>("expectedSignals");

    const QStringList changed{ "updateStateChanged" };
    const QStringList none;
    const QStringList found{ "updateFound" };
    const QStringList changedFound{ "updateStateChanged", "updateFound" };
    const QList<std::pair<const char *, State>> notDownloading{
        { "Idle", State::Idle },
        { "ReadyToInstall", State::ReadyToInstall },
        { "DownloadError", State::DownloadError },
    };
    for (const auto &[name, state] : notDownloading) {
        // An offer found in Idle leaves the state as it is, so updateFound comes alone. From the
        // other two states the change to Idle is signalled first and the find after it.
        QTest::addRow("%s, update found", name)
                << state << "found" << State::Idle << (state == State::Idle ? found : changedFound);
        // Starting without an address ends in DownloadError. A controller already in that state
        // sends nothing, because the state does not change.
        QTest::addRow("%s, start without address", name)
                << state << "start without address" << State::DownloadError
                << (state == State::DownloadError ? none : changed);
        QTest::addRow("%s, start with address", name)
                << state << "start" << State::Downloading << changed;
    }
    QTest::newRow("Downloading, update found")
            << State::Downloading << "found" << State::Idle << changedFound;
    QTest::newRow("Downloading, start is ignored")
            << State::Downloading << "start" << State::Downloading << none;
    QTest::newRow("Downloading, network error")
            << State::Downloading << "network error" << State::DownloadError << changed;
    QTest::newRow("Downloading, file not opened")
            << State::Downloading << "file not opened" << State::DownloadError << changed;
    QTest::newRow("Downloading, file not written")
            << State::Downloading << "file not written" << State::DownloadError << changed;
    QTest::newRow("Downloading, body written and verified")
            << State::Downloading << "written" << State::ReadyToInstall << changed;
    QTest::newRow("ReadyToInstall, install")
            << State::ReadyToInstall << "install" << State::ReadyToInstall << none;
}

void tst_UpdateController::stateTable()
{
    QFETCH(State, from);
    QFETCH(QString, event);
    QFETCH(State, to);
    QFETCH(QStringList, expectedSignals);

    // Gives a name that fits a folder, an address and a marker: "Idle, start with address" becomes
    // "Idle__start_with_address". Commas and spaces each turn into an underscore.
    const QString tag = QString::fromLatin1(QTest::currentDataTag())
                                .replace(QRegularExpression("[^A-Za-z]"), "_");
    // The folder the offer points at, by what the download must meet there.
    QString folder = "st-" + tag;
    // The fixture decides how the download ends. Without the installer the signature is found but
    // the second fetch fails; with 2 MiB of padding the body goes past the 256 KiB file limit set
    // below.
    if (event == "network error")
        writeSigned(folder, script(tag), m_rsaKey, true, false);
    else if (event == "file not written")
        writeSigned(folder, script(tag, 2 * 1024 * 1024), m_rsaKey);
    else
        writeSigned(folder, script(tag), m_rsaKey);

    auto controller = makeController();
    const QString base =
            event == "start without address" ? QString() : m_nginx.httpsUrl() + "/" + folder;
    QVERIFY(offer(*controller, offerFor(base)));

    std::unique_ptr<FileSizeLimit> limit;
    // True for rows where the event is the end of a download, such as "network error". In "found"
    // and "start" rows Downloading is just set by hand, so no transfer runs that could change the
    // state during the test.
    const bool realDownload = from == State::Downloading && event != "found" && event != "start";
    // A folder at the installer's path makes opening the file for writing fail, whatever rights
    // the user has.
    if (event == "file not opened")
        QVERIFY(QDir().mkpath(UpdateController::installerPath()));
    // Set after the 2 MiB fixture was written, since the limit would cut that file short too.
    if (event == "file not written")
        limit = std::make_unique<FileSizeLimit>(256 * 1024);
    if (realDownload) {
        // startUpdate() is in Downloading when it returns. No event loop runs before the log is
        // built below, so the log sees the end of the download.
        controller->startUpdate();
        QCOMPARE(controller->getUpdateState(), State::Downloading);
    } else if (from == State::ReadyToInstall && event == "install") {
        // Setting ReadyToInstall by hand would leave no installer to start, so this row goes
        // through a complete download first.
        controller->startUpdate();
        QTRY_COMPARE_WITH_TIMEOUT(controller->getUpdateState(), State::ReadyToInstall, kWaitMs);
    } else {
        controller->setUpdateState(from);
    }

    SignalLog log(controller.get());
    if (event == "found") {
        QVERIFY(offer(*controller, offerFor(base)));
        // The offer is made by a full check, whose running flag also changes. The table lists
        // state and find signals, so those entries are removed before the comparison.
        log.names.removeAll("updateCheckRunningChanged");
    } else if (event == "start" || event == "start without address") {
        controller->startUpdate();
    } else if (event == "install") {
        controller->installUpdate();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(markerFor(tag)), kWaitMs);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(controller->getUpdateState() != State::Downloading, kWaitMs);
    }
    // Lifts the file limit before the results are compared. If an earlier check leaves the
    // function, the unique_ptr lifts it instead.
    limit.reset();
    QCOMPARE(controller->getUpdateState(), to);
    QCOMPARE(log.names, expectedSignals);
    // An unchanged state alone would not show that the second start did nothing; no request for
    // this row's folder does.
    if (from == State::Downloading && event == "start")
        QCOMPARE(nginxRequestsFor(folder), 0);

    // A download this row started runs to its end before the next row.
    QTRY_VERIFY_WITH_TIMEOUT(controller->getUpdateState() != State::Downloading || !realDownload,
                             kWaitMs);
    // These rows compared the state while the download was still running. Waiting for its end
    // keeps it from writing to the shared installer path during the next row.
    if (event == "start" && from != State::Downloading)
        QTRY_COMPARE_WITH_TIMEOUT(controller->getUpdateState(), State::ReadyToInstall, kWaitMs);
    // A failed or dropped download must leave no installer. isFile() is used rather than a test
    // for existence because the "file not opened" row still has its folder at that path.
    if (to != State::ReadyToInstall && event != "start")
        QVERIFY(!QFileInfo(UpdateController::installerPath()).isFile());
    if (event == "file not opened")
        QVERIFY(QDir(UpdateController::installerPath()).removeRecursively());
}

// The rows form three groups: the signature verifies and the installer runs; the server is asked
// but a fetch or the signature check fails; or the download is refused before the first request.
// In the last group installs and reachesServer are both false. Folder names are unique because
// requests are counted by folder.
void tst_UpdateController::signedDownloads_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("scheme"); // "https" or "http"
    QTest::addColumn<QString>("key"); // the controller's: "rsa", "ec" or "build" (none)
    QTest::addColumn<QString>("fixture"); // how the release side published it
    QTest::addColumn<bool>("installs");
    QTest::addColumn<bool>("reachesServer");
    QTest::addColumn<QString>("logLine");

    QTest::newRow("RSA signature") << "rsa"
                                   << "https"
                                   << "rsa"
                                   << "signed rsa" << true << true << "downloaded and verified";
    QTest::newRow("EC signature") << "ec"
                                  << "https"
                                  << "ec"
                                  << "signed ec" << true << true << "downloaded and verified";
    QTest::newRow("no signature published")
            << "nosig"
            << "https"
            << "rsa"
            << "no sig" << false << true << "Installer signature download failed, network error:";
    QTest::newRow("one byte changed after signing")
            << "tampered"
            << "https"
            << "rsa"
            << "tampered" << false << true << "Installer signature does not verify";
    // The file is intact and carries a valid EC signature, but the controller holds the RSA key,
    // so the refusal comes from the key and not from the content.
    QTest::newRow("signed by another key")
            << "otherkey"
            << "https"
            << "rsa"
            << "signed ec" << false << true << "Installer signature does not verify";
    QTest::newRow("installer missing")
            << "noinstaller"
            << "https"
            << "rsa"
            << "sig only" << false << true << "Installer download failed, network error:";
    // The release is complete and correctly signed, so the scheme of the address is the one reason
    // to refuse it.
    QTest::newRow("http base address") << "plain"
                                       << "http"
                                       << "rsa"
                                       << "signed rsa" << false << false
                                       << "Installer download refused, the address is not https:";
    QTest::newRow("build without an update key")
            << "nokey"
            << "https"
            << "build"
            << "signed rsa" << false << false << "this build has no update key";
}

void tst_UpdateController::signedDownloads()
{
    QFETCH(QString, folder);
    QFETCH(QString, scheme);
    QFETCH(QString, key);
    QFETCH(QString, fixture);
    QFETCH(bool, installs);
    QFETCH(bool, reachesServer);
    QFETCH(QString, logLine);

    const QByteArray installer = script(folder, 100 * 1000);
    if (fixture == "signed rsa") {
        writeSigned(folder, installer, m_rsaKey);
    } else if (fixture == "signed ec") {
        writeSigned(folder, installer, m_ecKey);
    } else if (fixture == "no sig") {
        writeSigned(folder, installer, m_rsaKey, false);
    } else if (fixture == "sig only") {
        writeSigned(folder, installer, m_rsaKey, true, false);
    } else if (fixture == "tampered") {
        // The original is signed first and then overwritten with a changed copy, so the signature
        // no longer fits. The tenth byte from the end lies in the padding: size and command stay
        // the same, and the script would still leave its marker if it were started.
        writeSigned(folder, installer, m_rsaKey);
        QByteArray changed = installer;
        changed[changed.size() - 10] = 'y';
        QVERIFY(m_nginx.writeFile("www/" + folder + "/VadevodIVE_1.0.0_linux_x64.run", changed));
    }

    auto controller = makeController();
    if (key == "build") // as a build configured with an empty CORVANE_UPDATE_PUBLIC_KEY
        controller->setUpdatePublicKeyForTesting(QByteArray());
    // Replaces the RSA key from makeController(); the EC signature verifies against this key
    // alone.
    if (key == "ec") {
        QFile pub(m_ecPub);
        QVERIFY(pub.open(QIODevice::ReadOnly));
        controller->setUpdatePublicKeyForTesting(pub.readAll());
    }
    const QString base =
            (scheme == "https" ? m_nginx.httpsUrl() : m_nginx.httpUrl()) + "/" + folder;
    QVERIFY(offer(*controller, offerFor(base)));

    ConsoleCapture console;
    controller->startUpdate();
    QTRY_VERIFY_WITH_TIMEOUT(controller->getUpdateState() != State::Downloading, kWaitMs);
    const QByteArray printed = console.out() + console.err();
    console.restore();
    QVERIFY2(printed.contains(logLine.toUtf8()), printed.constData());
    // For a refused download this checks that not even the signature was requested.
    QCOMPARE(nginxRequestsFor(folder) > 0, reachesServer);

    // The two kinds of failure speak differently.
    const bool signatureFailed = printed.contains("does not verify");
    const bool fetchFailed = printed.contains("download failed");
    QVERIFY(!(signatureFailed && fetchFailed));

    const QString path = UpdateController::installerPath();
    if (installs) {
        QCOMPARE(controller->getUpdateState(), State::ReadyToInstall);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), installer);
        struct stat fileInfo
        {
        };
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &fileInfo), 0);
        // The mask drops the file type and keeps the permission bits with setuid, setgid and
        // sticky. Exactly 0700 means the owner may read, write and run the file and nobody else
        // has a right to it; its folder must have the same mode.
        QCOMPARE(fileInfo.st_mode & 07777, mode_t(0700));
        struct stat folderInfo
        {
        };
        QCOMPARE(::stat(QFile::encodeName(QFileInfo(path).path()).constData(), &folderInfo), 0);
        QCOMPARE(folderInfo.st_mode & 07777, mode_t(0700));
        controller->installUpdate();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(markerFor(folder)), kWaitMs);
    } else {
        QCOMPARE(controller->getUpdateState(), State::DownloadError);
        QVERIFY(!QFile::exists(path));
        ConsoleCapture install;
        // Calling installUpdate() after a failed download must give a message and start nothing.
        // The missing marker shows the second part.
        controller->installUpdate();
        const QByteArray said = install.out() + install.err();
        install.restore();
        QVERIFY(said.contains("Installer is not downloaded yet"));
        QVERIFY(!QFile::exists(markerFor(folder)));
    }
}

// afterOffer is the state once the second check has ended, and end the state once the installer's
// reply is gone. The signals are recorded between the two points, so the change to Idle made by
// the new offer is not among them.
void tst_UpdateController::offerChangesDuringDownload_data()
{
    QTest::addColumn<QString>("newVersion");
    QTest::addColumn<State>("afterOffer");
    QTest::addColumn<State>("end");
    QTest::addColumn<QStringList>("signalsAfterOffer");
    // Another version: the old download ends without a trace.
    QTest::newRow("another version") << "2.0.0" << State::Idle << State::Idle << QStringList();
    // The same version again: the running download still counts.
    QTest::newRow("same version") << "1.0.0" << State::Idle << State::ReadyToInstall
                                  << QStringList{ "updateStateChanged" };
    // An offer without a version sets no state; the download it leaves behind
    // must not hang in Downloading, and has nothing to install.
    QTest::newRow("offer without a version") << "" << State::Downloading << State::DownloadError
                                             << QStringList{ "updateStateChanged" };
}

void tst_UpdateController::offerChangesDuringDownload()
{
    QFETCH(QString, newVersion);
    QFETCH(State, afterOffer);
    QFETCH(State, end);
    QFETCH(QStringList, signalsAfterOffer);

    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_');
    const QString folder = "slow/" + tag;
    // About three seconds at nginx's limit_rate, long enough for a new offer.
    writeSigned(folder, script(tag, 600 * 1000), m_rsaKey);
    // The newer installer is published in the same folder with a valid signature. Had the
    // controller fetched and started it unasked, its "-new" marker would show that.
    writeSigned(folder, script(tag + "-new"), m_rsaKey, true, true, "2.0.0");

    auto controller = makeController();
    QVERIFY(offer(*controller, offerFor(m_nginx.httpsUrl() + "/" + folder)));

    // The installer's reply is watched to its deletion, which the
    // controller does once it has handled the end of the download.
    bool installerReplyGone = false;
    // The manager reports the signature's reply as well, but that path ends in ".run.sig" and is
    // passed over. Waiting for the deletion works in every row, including the one where the old
    // download ends without a signal or a change of state.
    connect(m_manager.get(), &QNetworkAccessManager::finished, this,
            [&installerReplyGone](QNetworkReply *reply) {
                if (reply->url().path().endsWith(".run"))
                    connect(reply, &QObject::destroyed,
                            [&installerReplyGone] { installerReplyGone = true; });
            });

    controller->startUpdate();
    // Makes sure the transfer has begun, so that the next offer arrives during a download and not
    // before it.
    QTRY_VERIFY_WITH_TIMEOUT(nginxRequestsFor(folder) >= 1, kWaitMs); // the signature
    QVERIFY(offer(*controller, offerFor(m_nginx.httpsUrl() + "/" + folder, newVersion)));
    QCOMPARE(controller->getUpdateState(), afterOffer);
    // Guards the timing of the test: had the installer already been handled, the new offer would
    // have met a finished download and the row would check something else.
    QVERIFY2(!installerReplyGone, "the download ended before the new offer; slow it down");

    SignalLog log(controller.get());
    QTRY_VERIFY_WITH_TIMEOUT(installerReplyGone, kWaitMs);
    QCOMPARE(controller->getUpdateState(), end);
    QCOMPARE(log.names, signalsAfterOffer);
    // Just the download whose version is still the offered one may leave a file behind.
    QCOMPARE(QFile::exists(UpdateController::installerPath()), end == State::ReadyToInstall);

    controller->installUpdate();
    if (end == State::ReadyToInstall)
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(markerFor(tag)), kWaitMs);
    else
        QVERIFY(!QFile::exists(markerFor(tag)) && !QFile::exists(markerFor(tag + "-new")));
}

void tst_UpdateController::installAfterOfferLostItsVersion()
{
    writeSigned("lost", script("lost"), m_rsaKey);
    auto controller = makeController();
    QVERIFY(offer(*controller, offerFor(m_nginx.httpsUrl() + "/lost")));
    controller->startUpdate();
    QTRY_COMPARE_WITH_TIMEOUT(controller->getUpdateState(), State::ReadyToInstall, kWaitMs);
    // The offer now names no version: the file on disk is of none offered.
    QVERIFY(offer(*controller, offerReply({ { "update_available", true } })));
    // An offer without a version sets no state, so ReadyToInstall remains from the download. The
    // refusal below must therefore come from the offer's missing version, not from the state.
    QCOMPARE(controller->getUpdateState(), State::ReadyToInstall);
    ConsoleCapture console;
    controller->installUpdate();
    const QByteArray printed = console.out() + console.err();
    console.restore();
    QVERIFY2(printed.contains("Installer is not downloaded yet"), printed.constData());
    QVERIFY(!QFile::exists(markerFor("lost")));
}

void tst_UpdateController::installOnlyWhenReady()
{
    auto controller = makeController();
    // A file at the installer's place that no download of ours made.
    QVERIFY(QDir().mkpath(QFileInfo(UpdateController::installerPath()).path()));
    QFile stray(UpdateController::installerPath());
    QVERIFY(stray.open(QIODevice::WriteOnly));
    stray.write(script("stray"));
    stray.close();
    // The file is a working script, and starting it would leave a marker. In each of these states
    // installUpdate() must refuse it without sending a signal or moving to another state, so the
    // presence of a file is not enough.
    for (State state : { State::Idle, State::Downloading, State::DownloadError }) {
        controller->setUpdateState(state);
        SignalLog log(controller.get());
        ConsoleCapture console;
        controller->installUpdate();
        const QByteArray printed = console.out() + console.err();
        console.restore();
        QVERIFY(printed.contains("Installer is not downloaded yet"));
        QVERIFY(log.names.isEmpty());
        QCOMPARE(controller->getUpdateState(), state);
    }
    QVERIFY(!QFile::exists(markerFor("stray")));
}

// Offers of the running version or an older one, or of no version number:
// never kept, never downloaded, and the log says why.
void tst_UpdateController::olderOffersRefused_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("logLine");

    const QString running = QString::fromLatin1(corvane::appVersion);
    const QString notNewer = "is not newer than the running version " + running;
    QTest::newRow("the running version") << running << notNewer;
    // Keeps the first two parts of the version: "5.2.0" becomes "5.2". The shortened number must
    // never count as newer than the full one, whether the dropped part is zero or larger.
    QTest::newRow("the running version, shorter") << running.section('.', 0, 1) << notNewer;
    QTest::newRow("an older version") << "0.0.9" << notNewer;
    QTest::newRow("zero") << "0" << notNewer;
    // By its numbers this version would be far ahead, so the expected message shows that the form
    // is checked and a suffix is not simply cut off.
    QTest::newRow("a suffix") << "99.0.0-beta"
                              << "is not a version number";
    QTest::newRow("not a number") << "latest"
                                  << "is not a version number";
}

void tst_UpdateController::olderOffersRefused()
{
    QFETCH(QString, version);
    QFETCH(QString, logLine);
    const QString folder = "older";
    // The offered version is published and correctly signed, so its number is the one thing that
    // stands in the way of the download. The rows may share a folder because they expect no
    // request for it.
    writeSigned(folder, script(folder), m_rsaKey, true, true, version);

    auto controller = makeController();
    SignalLog log(controller.get());
    ConsoleCapture console;
    QVERIFY(offer(*controller, offerFor(m_nginx.httpsUrl() + "/" + folder, version)));
    // The refused offer was not stored, so there is no address to start from. That leads to
    // DownloadError as in the "start without address" rows of stateTable_data().
    controller->startUpdate();
    const QByteArray printed = console.out() + console.err();
    console.restore();
    QVERIFY2(printed.contains("Update refused: "), printed.constData());
    QVERIFY2(printed.contains(logLine.toUtf8()), printed.constData());
    QCOMPARE(log.names.filter(QRegularExpression("^update(Found|NotFound|CheckFailed)$")),
             QStringList{ "updateNotFound" });
    QVERIFY(controller->getVersion().isEmpty());
    QCOMPARE(controller->getUpdateState(), State::DownloadError);
    QCOMPARE(nginxRequestsFor(folder), 0);
    QVERIFY(!QFile::exists(UpdateController::installerPath()));
}

// A download follows a redirect within its own host and refuses one to
// another host before a byte of it is fetched.
void tst_UpdateController::redirects_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("installs");

    QTest::newRow("same host") << "samehost"
                               << "moved" << true;
    QTest::newRow("another host") << "elsewhere"
                                  << "away" << false;
}

void tst_UpdateController::redirects()
{
    QFETCH(QString, path);
    QFETCH(QString, target);
    QFETCH(bool, installs);
    // Files exist in the target folder alone, so an install shows that the redirect was followed
    // for both signature and installer.
    writeSigned(target, script(target), m_rsaKey);

    auto controller = makeController();
    QVERIFY(offer(*controller, offerFor(m_nginx.httpsUrl() + "/" + path)));
    ConsoleCapture console;
    controller->startUpdate();
    QTRY_VERIFY_WITH_TIMEOUT(controller->getUpdateState() != State::Downloading, kWaitMs);
    const QByteArray printed = console.out() + console.err();
    console.restore();
    QCOMPARE(controller->getUpdateState(), installs ? State::ReadyToInstall : State::DownloadError);
    // Requests for the first folder are expected in both rows; what counts is whether the
    // redirect's destination was asked.
    QCOMPARE(nginxRequestsFor(target) > 0, installs);
    QCOMPARE(printed.contains("refused a redirect to another host: 127.0.0.1"), !installs);
}

void tst_UpdateController::redirectTargets_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("allowed");

    QTest::newRow("same host, other path") << "https://dl.example.com/b/x.run" << true;
    QTest::newRow("same host, other port") << "https://dl.example.com:8443/x.run" << true;
    QTest::newRow("same host in capitals") << "https://DL.Example.COM/x.run" << true;
    QTest::newRow("sub-domain") << "https://eu.dl.example.com/x.run" << true;
    QTest::newRow("parent domain") << "https://example.com/x.run" << false;
    QTest::newRow("sibling") << "https://up.example.com/x.run" << false;
    // "evildl.example.com" ends with the text "dl.example.com" but not with ".dl.example.com". A
    // comparison of endings without the dot would let it through.
    QTest::newRow("name ending alike") << "https://evildl.example.com/x.run" << false;
    QTest::newRow("host as a prefix") << "https://dl.example.com.evil.net/x.run" << false;
    QTest::newRow("address") << "https://192.0.2.1/x.run" << false;
    QTest::newRow("plain http") << "http://dl.example.com/x.run" << false;
    // What stands before the @ is the user part, so the host of this address is evil.net. The row
    // fails if the address is compared as text instead of by its parsed host.
    QTest::newRow("user part naming the host") << "https://dl.example.com@evil.net/x" << false;
}

void tst_UpdateController::redirectTargets()
{
    QFETCH(QString, target);
    QFETCH(bool, allowed);
    // isRedirectAllowed() is static and gets both addresses as arguments, so the rule is tested
    // without a controller or a request.
    QCOMPARE(UpdateController::isRedirectAllowed(QUrl("https://dl.example.com/a/x.run"),
                                                 QUrl(target)),
             allowed);
}

// Runs the tests under a QCoreApplication, which gives them an event loop without needing a
// display. The .moc include after it is required because the Q_OBJECT class is declared in a
// source file.
QTEST_GUILESS_MAIN(tst_UpdateController)
#include "tst_updatecontroller.moc"
