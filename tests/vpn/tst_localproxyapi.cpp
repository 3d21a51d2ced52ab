// The local proxy's HTTP control API, spoken to by the real curl: routes,
// replies, unmatched requests, the browser guard, and where it listens.
#include "foreignpeer.h"
#include "localproxyfixture.h"
#include "messagecatcher.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

using namespace localproxytest;

namespace {

// Parsed answer of one curl run. The defaults double as the failure value: when no usable output
// arrives, status stays 0, which equals none of the codes the tests expect.
struct HttpReply
{
    int status = 0;
    QString contentType;
    QByteArray body;
};

// Runs curl without blocking this thread, which serves the API.
HttpReply curl(const QStringList &arguments)
{
    QProcess process;
    // -w makes curl print the status code and the content type on two lines after the body, and
    // --noproxy "*" keeps proxy variables of the environment from diverting the request.
    // --max-time ends curl after 20 seconds, before the 30-second wait below runs out.
    process.start(QStringLiteral("curl"),
                  QStringList{ "-sS", "--noproxy", "*", "--max-time", "20", "-w",
                               "\n%{http_code}\n%{content_type}" } +
                          arguments);
    // wait() runs an event loop in which the API server can accept and answer; waitForFinished()
    // would block it. If curl can't be started, finished() is not emitted and the wait ends in an
    // empty reply.
    QSignalSpy finished(&process, &QProcess::finished);
    if (!finished.wait(30000))
        return {};
    // Cut from the end, because the body may hold newlines of its own. For {"a":1}, 200 and
    // application/json the newlines are at 7 and 11, so mid(8, 3) is the status, the text from 12
    // the type and left(7) the body.
    const QByteArray output = process.readAllStandardOutput();
    const qsizetype last = output.lastIndexOf('\n');
    const qsizetype code = output.lastIndexOf('\n', last - 1);
    if (last < 0 || code < 0)
        return {};
    return { output.mid(code + 1, last - code - 1).toInt(), QString::fromUtf8(output.mid(last + 1)),
             output.left(code) };
}

// A body that isn't a JSON object gives an empty object, so the comparison with the expected
// members fails without a separate error path.
QJsonObject json(const QByteArray &body)
{
    return QJsonDocument::fromJson(body).object();
}

} // namespace

// Each test works on an Environment of its own: init() builds it, enable() switches the proxy on,
// curl() talks to its API port, and the calls recorded by the fake service show what reached the
// engine.
class tst_LocalProxyApi : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { initTestEnvironment(); }
    void init();
    void cleanup();

    void ping();
    void unmatchedRequests_data();
    void unmatchedRequests();
    void browserRequestsRefused_data();
    void browserRequestsRefused();
    void upWhileRunning();
    void downThenUp();
    void upFails();
    void downWithoutEngine();
    void downWithServiceGone();
    void pingWithoutKnownPort();
    void listensOnLoopbackOnly();
    void refusesAnotherUser_data();
    void refusesAnotherUser();

private:
    QString url(const QString &path, const QString &host = QStringLiteral("127.0.0.1")) const
    {
        return QStringLiteral("http://%1:%2%3").arg(host).arg(m_env->apiPort).arg(path);
    }
    // Adds an owner with this client configuration and switches the proxy on for it. The port goes
    // into m_proxyPort because the replies are later compared with it.
    void enable(const QJsonObject &document = clientDocument())
    {
        m_proxyPort = freeLoopbackPort();
        QVERIFY(m_env->controller->enable(m_env->addOwner("Premium", document), m_proxyPort));
        QVERIFY(m_env->controller->isEnabled());
    }

    std::unique_ptr<Environment> m_env;
    // Set by enable(), which each test calls before reading it; cleanup() doesn't reset it.
    int m_proxyPort = 0;
};

void tst_LocalProxyApi::init()
{
    // Qt Test calls this before each data row too, so the rows of one test don't share an
    // Environment.
    m_env = std::make_unique<Environment>();
}

void tst_LocalProxyApi::cleanup()
{
    // Runs after a failed test as well, so the old environment is gone before init() builds the
    // next.
    m_env.reset();
}

void tst_LocalProxyApi::ping()
{
    enable();
    const HttpReply reply = curl({ url("/api/v1/ping") });
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.contentType, "application/json");
    // Whole objects are compared, so an additional member in the reply fails too.
    QCOMPARE(json(reply.body), QJsonObject({ { "status", "ok" }, { "proxyPort", m_proxyPort } }));
    // Compact form.
    QVERIFY2(!reply.body.contains(' ') && !reply.body.contains('\n'), reply.body.constData());
    // "localhost" names the same API.
    QCOMPARE(curl({ url("/api/v1/ping", "localhost") }).status, 200);
}

// In some rows the method is wrong for the path, in the others the path itself is unknown. POST
// /api/v1/upx uses the method that up accepts, so its 404 shows that routes match the whole path
// and not a prefix.
void tst_LocalProxyApi::unmatchedRequests_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("path");
    QTest::newRow("GET up") << "GET"
                            << "/api/v1/up";
    QTest::newRow("GET down") << "GET"
                              << "/api/v1/down";
    QTest::newRow("POST ping") << "POST"
                               << "/api/v1/ping";
    QTest::newRow("PUT up") << "PUT"
                            << "/api/v1/up";
    QTest::newRow("DELETE down") << "DELETE"
                                 << "/api/v1/down";
    QTest::newRow("longer path") << "GET"
                                 << "/api/v1/ping/more";
    QTest::newRow("prefix") << "POST"
                            << "/api/v1/upx";
    QTest::newRow("other version") << "GET"
                                   << "/api/v2/ping";
    QTest::newRow("root") << "GET"
                          << "/";
}

void tst_LocalProxyApi::unmatchedRequests()
{
    QFETCH(QString, method);
    QFETCH(QString, path);
    enable();
    // enable() has already started the engine through the service; without this, that start would
    // be counted below.
    m_env->service->clearCalls();
    QCOMPARE(curl({ "-X", method, url(path) }).status, 404);
    QCOMPARE(m_env->callCount("xrayStartOwned") + m_env->callCount("xrayStopOwned"), 0);
}

void tst_LocalProxyApi::browserRequestsRefused_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("headers");
    QTest::newRow("down with Origin")
            << "POST"
            << "/api/v1/down" << QStringList{ "Origin: https://example.com" };
    QTest::newRow("down with null Origin") << "POST"
                                           << "/api/v1/down" << QStringList{ "Origin: null" };
    QTest::newRow("ping with Origin of this host")
            << "GET"
            << "/api/v1/ping" << QStringList{ "Origin: http://127.0.0.1" };
    QTest::newRow("down with foreign Host")
            << "POST"
            << "/api/v1/down" << QStringList{ "Host: evil.example" };
    QTest::newRow("down with rebound name")
            << "POST"
            << "/api/v1/down" << QStringList{ "Host: rebind.example:%1" };
    QTest::newRow("ping with another port") << "GET"
                                            << "/api/v1/ping" << QStringList{ "Host: 127.0.0.1:1" };
    QTest::newRow("ping without port") << "GET"
                                       << "/api/v1/ping" << QStringList{ "Host: localhost" };
    QTest::newRow("unknown path with Origin")
            << "GET"
            << "/nothing" << QStringList{ "Origin: https://example.com" };
}

void tst_LocalProxyApi::browserRequestsRefused()
{
    QFETCH(QString, method);
    QFETCH(QString, path);
    QFETCH(QStringList, headers);
    enable();
    m_env->service->clearCalls();
    QStringList arguments{ "-X", method };
    // Fills the API port into a header that has %1: with port 50000, "Host: rebind.example:%1"
    // becomes "Host: rebind.example:50000". Headers without the marker stay as they are. A Host
    // given with -H replaces the one curl would send.
    for (const QString &header : headers)
        arguments << "-H" << header.arg(m_env->apiPort);
    arguments << url(path);

    const HttpReply reply = curl(arguments);
    QCOMPARE(reply.status, 403);
    // No action: the engine was neither asked about nor stopped.
    QVERIFY2(m_env->service->calls().isEmpty(), qPrintable(m_env->service->callNames().join(',')));
    QCOMPARE(m_env->controller->runningProxyPort(), m_proxyPort);
}

void tst_LocalProxyApi::upWhileRunning()
{
    enable();
    const HttpReply reply = curl({ "-X", "POST", url("/api/v1/up") });
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.contentType, "application/json");
    QCOMPARE(json(reply.body), QJsonObject({ { "status", "ok" }, { "proxyPort", m_proxyPort } }));
    // The one start is that of enable(): up found the engine running and didn't start another.
    QCOMPARE(m_env->engineStarts().size(), 1);
}

void tst_LocalProxyApi::downThenUp()
{
    enable();
    HttpReply reply = curl({ "-X", "POST", url("/api/v1/down") });
    QCOMPARE(reply.status, 200);
    // The reply to down has no proxyPort member at all, whereas ping below must carry it with a
    // null value, which is what QJsonValue() makes.
    QCOMPARE(json(reply.body), QJsonObject({ { "status", "ok" } }));
    QCOMPARE(m_env->callCount("xrayStopOwned"), 1);
    // The proxy stays on and the API keeps answering.
    QVERIFY(m_env->controller->isEnabled());
    reply = curl({ url("/api/v1/ping") });
    QCOMPARE(json(reply.body), QJsonObject({ { "status", "ok" }, { "proxyPort", QJsonValue() } }));

    // A fresh start with a freshly built configuration on a freshly chosen port.
    m_env->settings()->setLocalProxyPort(freeLoopbackPort());
    reply = curl({ "-X", "POST", url("/api/v1/up") });
    QCOMPARE(reply.status, 200);
    // Read back after the start, so the reply and the engine's inbound are checked against the
    // port now stored, not against m_proxyPort, which belongs to the first start.
    const int port = m_env->settings()->localProxyPort();
    QCOMPARE(json(reply.body), QJsonObject({ { "status", "ok" }, { "proxyPort", port } }));
    QCOMPARE(m_env->engineStarts().size(), 2);
    QCOMPARE(inboundPort(m_env->engineStarts().last()), port);
}

void tst_LocalProxyApi::upFails()
{
    enable();
    QCOMPARE(curl({ "-X", "POST", url("/api/v1/down") }).status, 200);
    // Makes the service answer the next start with 0, which counts as a failure. The engine was
    // taken down first, since up on a running engine starts nothing. The HTTP status stays 200;
    // the failure shows in the body alone.
    m_env->service->setReply("xrayStartOwned", 0);
    const HttpReply reply = curl({ "-X", "POST", url("/api/v1/up") });
    QCOMPARE(reply.status, 200);
    QCOMPARE(json(reply.body),
             QJsonObject({ { "status", "error" }, { "proxyPort", QJsonValue() } }));
    QVERIFY(m_env->controller->isEnabled());
}

void tst_LocalProxyApi::downWithoutEngine()
{
    enable();
    QCOMPARE(json(curl({ "-X", "POST", url("/api/v1/down") }).body),
             QJsonObject({ { "status", "ok" } }));
    // Drops the stop made by the first down, so the count below covers the second one, which must
    // succeed without asking the service.
    m_env->service->clearCalls();
    QCOMPARE(json(curl({ "-X", "POST", url("/api/v1/down") }).body),
             QJsonObject({ { "status", "ok" } }));
    QCOMPARE(m_env->callCount("xrayStopOwned"), 0);
}

void tst_LocalProxyApi::downWithServiceGone()
{
    enable();
    // The waits are replaced before the service goes away, so the down request already runs with
    // them.
    IpcClient::setWaitsForTesting(200, 500, 1000);
    m_env->service->stop();
    const HttpReply reply = curl({ "-X", "POST", url("/api/v1/down") });
    QCOMPARE(reply.status, 200);
    QCOMPARE(json(reply.body), QJsonObject({ { "status", "error" } }));
    // The token is kept, so the proxy still refers to its engine.
    QCOMPARE(json(curl({ url("/api/v1/ping") }).body),
             QJsonObject({ { "status", "ok" }, { "proxyPort", QJsonValue() } }));
}

void tst_LocalProxyApi::pingWithoutKnownPort()
{
    // A configuration without an inbound: the engine is started, but there is no port to report,
    // so ping gives null although something is running.
    enable(clientDocument(false));
    QCOMPARE(m_env->engineStarts().size(), 1);
    QCOMPARE(json(curl({ url("/api/v1/ping") }).body),
             QJsonObject({ { "status", "ok" }, { "proxyPort", QJsonValue() } }));
}

void tst_LocalProxyApi::listensOnLoopbackOnly()
{
    enable();
    QProcess ss;
    // Prints listening TCP sockets with numeric addresses and no header line. Blocking is fine
    // here, as ss needs no answer from this thread.
    ss.start("ss", { "-ltnH" });
    QVERIFY(ss.waitForFinished(10000));
    QStringList listeners;
    // The colon belongs to the suffix: with port 5000, ":5000" doesn't match a listener on 15000.
    const QString suffix = QStringLiteral(":%1").arg(m_env->apiPort);
    for (const QString &line : QString::fromUtf8(ss.readAllStandardOutput()).split('\n')) {
        const QStringList fields = line.simplified().split(' ');
        if (fields.size() >= 4 && fields.at(3).endsWith(suffix))
            listeners.append(fields.at(3));
    }
    QCOMPARE(listeners, QStringList({ "127.0.0.1" + suffix }));
}

// Another account's process reaches the port but not the API: the
// connection is closed before a byte of it is read, and the proxy runs on.
void tst_LocalProxyApi::refusesAnotherUser_data()
{
    QTest::addColumn<bool>("leaveAtOnce");
    QTest::newRow("waits for the answer") << false;
    QTest::newRow("sends and leaves at once") << true;
}

void tst_LocalProxyApi::refusesAnotherUser()
{
    QFETCH(bool, leaveAtOnce);
    if (!ForeignPeer::canRun())
        QSKIP("needs root to connect as another user (nobody) with setpriv");
    enable();
    m_env->service->clearCalls();
    MessageCatcher messages;

    QProcess intruder;
    intruder.setProcessChannelMode(QProcess::MergedChannels);
    // A well-formed request with the right Host and no Origin, so neither the routing nor the
    // browser guard would turn it away; served, it would stop the engine. That leaves the account
    // as the reason for a refusal.
    const QByteArray request =
            "POST /api/v1/down HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(m_env->apiPort) +
            "\r\nContent-Length: 0\r\n\r\n";
    ForeignPeer::start(intruder, m_env->apiPort, request,
                       leaveAtOnce ? ForeignPeer::Then::Leave : ForeignPeer::Then::WaitForClose);
    QVERIFY2(intruder.waitForStarted(10000), qPrintable(intruder.errorString()));
    // Polls while running the event loop, because the API server has to accept and close the
    // connection in this thread.
    QTRY_VERIFY_WITH_TIMEOUT(intruder.state() == QProcess::NotRunning, 40000);
    QCOMPARE(intruder.exitCode(), 0);
    if (!leaveAtOnce)
        QCOMPARE(QString::fromUtf8(intruder.readAll()).trimmed(), QStringLiteral("closed"));
    // The warning may come after the peer has exited, above all when it leaves at once, so it is
    // waited for.
    QTRY_COMPARE_WITH_TIMEOUT(
            messages.countContaining(QtWarningMsg, "Local proxy API refused a connection"), 1,
            10000);

    QCOMPARE(m_env->callCount("xrayStopOwned"), 0);
    QVERIFY(m_env->controller->isEnabled());
    QCOMPARE(m_env->controller->runningProxyPort(), m_proxyPort);
    // This user is still answered.
    QCOMPARE(curl({ url("/api/v1/ping") }).status, 200);
}

// Runs with an event loop but no GUI. The moc include has to follow because the Q_OBJECT class is
// defined in a .cpp file.
QTEST_GUILESS_MAIN(tst_LocalProxyApi)
#include "tst_localproxyapi.moc"
