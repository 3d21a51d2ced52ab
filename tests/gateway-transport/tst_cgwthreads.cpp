// libcgw.so called from many threads at once, through the shared library as
// the gateway services call it: posts side by side on one handle, a destroy
// during a post, a cancel from another thread. Hanging peers are socat
// listeners that accept and never answer.

#include "../support/testports.h"
#include "cgw.h"

#include "durationtext.h"
#include "fakeapigateway.h"

#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

QByteArray configFor(const QString &endpoint, const QByteArray &pem, int requestTimeoutMs = 0)
{
    QJsonObject cfg{ { "gateway_endpoint", endpoint },
                     { "public_key_pem", QString::fromUtf8(pem) } };
    if (requestTimeoutMs > 0)
        cfg.insert("request_timeout_msecs", requestTimeoutMs);
    return QJsonDocument(cfg).toJson(QJsonDocument::Compact);
}

QByteArray lastLine(const cgw_result &r)
{
    const QByteArray trace(r.trace ? r.trace : "");
    return trace.mid(trace.lastIndexOf('\n') + 1);
}

// A socat listener on 127.0.0.1 that takes every connection and never
// answers; its log tells how many connections it has accepted.
class HangingPeer
{
public:
    bool start()
    {
        m_port = testPorts::reserve(testPorts::Kind::Tcp);
        if (m_port == 0)
            return false;
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start("socat",
                        { "-d", "-d", "-u",
                          QStringLiteral("TCP-LISTEN:%1,bind=127.0.0.1,reuseaddr,fork").arg(m_port),
                          "OPEN:/dev/null" });
        if (!m_process.waitForStarted(10000))
            return false;
        return waitForLog("listening on", 1);
    }

    ~HangingPeer()
    {
        m_process.kill();
        m_process.waitForFinished(10000);
    }

    QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }

    // Waits (generously) until n connections have been accepted.
    bool waitForAccepted(int n) { return waitForLog("accepting connection", n); }

private:
    bool waitForLog(const QByteArray &what, int n)
    {
        QDeadlineTimer deadline(30000);
        while (!deadline.hasExpired()) {
            m_log += m_process.readAllStandardError();
            if (m_log.count(what) >= n)
                return true;
            m_process.waitForReadyRead(100);
        }
        return false;
    }

    QProcess m_process;
    QByteArray m_log;
    quint16 m_port = 0;
};

} // namespace

class tst_CgwThreads : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void postsFromManyThreadsOnOneHandle();
    void destroyDuringHangingPost();
    void cancelFromAnotherThread_data();
    void cancelFromAnotherThread();
    void destroyWhilePostsRun();

private:
    FakeApiGateway m_gateway;
};

void tst_CgwThreads::initTestCase()
{
    QVERIFY2(m_gateway.start(), qPrintable(m_gateway.errorString()));
}

void tst_CgwThreads::postsFromManyThreadsOnOneHandle()
{
    const QByteArray cfg = configFor(m_gateway.baseUrl(), m_gateway.publicKeyPem());
    const cgw_handle h = cgw_client_create(cfg.constData(), nullptr);
    QVERIFY(h);

    constexpr int threads = 8;
    constexpr int posts = 50;
    std::mutex mu;
    QStringList failures;
    std::vector<std::jthread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            for (int i = 0; i < posts; ++i) {
                const QByteArray body =
                        QStringLiteral(R"({"thread":%1,"post":%2})").arg(t).arg(i).toUtf8();
                cgw_result r = cgw_post(h, "v1/echo", body.constData(), nullptr, 0);
                if (r.code != 0 || QByteArray(r.body ? r.body : "") != body) {
                    std::lock_guard lock(mu);
                    failures << QStringLiteral("thread %1 post %2: code %3, trace %4")
                                        .arg(t)
                                        .arg(i)
                                        .arg(r.code)
                                        .arg(QString::fromUtf8(r.trace ? r.trace : ""));
                }
                cgw_result_free(&r);
            }
        });
    }
    for (auto &w : workers)
        w.join();
    QVERIFY2(failures.isEmpty(), qPrintable(failures.mid(0, 5).join('\n')));
    QCOMPARE(m_gateway.requestCount() >= threads * posts, true);
    cgw_client_destroy(h);
}

// The post ends with its own code; from the destroy on, the handle is
// invalid for everyone else.
void tst_CgwThreads::destroyDuringHangingPost()
{
    HangingPeer peer;
    QVERIFY(peer.start());
    const QByteArray cfg = configFor(peer.url(), m_gateway.publicKeyPem(), 2000);
    const cgw_handle h = cgw_client_create(cfg.constData(), nullptr);
    QVERIFY(h);

    cgw_result result{};
    std::jthread poster([&] { result = cgw_post(h, "v1/x", "{}", nullptr, 0); });
    QVERIFY(peer.waitForAccepted(1));
    cgw_client_destroy(h);

    cgw_result later = cgw_post(h, "v1/x", "{}", nullptr, 0);
    QCOMPARE(later.code, 2);
    QVERIFY(!later.body && !later.trace);
    QCOMPARE(cgw_export_state(h), nullptr);
    QCOMPARE(cgw_import_state(h, R"({"version":1})"), 2);
    cgw_client_destroy(h);

    poster.join();
    QCOMPARE(result.code, 4);
    QCOMPARE(lastLine(result), QByteArray("result: request timed out"));
    // The measured time is printed as it came: under load a little over the limit.
    QVERIFY2(traceHasLineWithDuration(QString::fromUtf8(result.trace),
                                      QStringLiteral("direct: timeout after <duration> in waiting "
                                                     "for response, suspicious"),
                                      2000ms, 10s),
             result.trace);
    cgw_result_free(&result);
}

// Raising the token (by cancel or by destroy) ends every post given it at
// once, with code 1 and the cancellation line.
void tst_CgwThreads::cancelFromAnotherThread_data()
{
    QTest::addColumn<bool>("byDestroy");
    QTest::newRow("cgw_cancel_cancel") << false;
    QTest::newRow("cgw_cancel_destroy") << true;
}

void tst_CgwThreads::cancelFromAnotherThread()
{
    QFETCH(bool, byDestroy);
    HangingPeer peer;
    QVERIFY(peer.start());
    const QByteArray cfg = configFor(peer.url(), m_gateway.publicKeyPem(), 60000);
    const cgw_handle h = cgw_client_create(cfg.constData(), nullptr);
    const cgw_handle token = cgw_cancel_create();
    QVERIFY(h && token);

    cgw_result results[2] = {};
    std::atomic<std::chrono::steady_clock::rep> ended[2] = { 0, 0 };
    std::vector<std::jthread> posters;
    for (int i = 0; i < 2; ++i) {
        posters.emplace_back([&, i] {
            results[i] = cgw_post(h, "v1/x", "{}", nullptr, token);
            ended[i] = std::chrono::steady_clock::now().time_since_epoch().count();
        });
    }
    // Should a check fail early, the posts still end before the threads join.
    const auto raiseOnExit = qScopeGuard([token] { cgw_cancel_cancel(token); });
    QVERIFY(peer.waitForAccepted(2));
    const auto raised = std::chrono::steady_clock::now();
    if (byDestroy)
        cgw_cancel_destroy(token);
    else
        cgw_cancel_cancel(token);
    for (auto &p : posters)
        p.join();

    for (int i = 0; i < 2; ++i) {
        const auto took =
                std::chrono::steady_clock::duration(ended[i].load()) - raised.time_since_epoch();
        QVERIFY2(took < 1s,
                 qPrintable(QString::number(
                         std::chrono::duration_cast<std::chrono::milliseconds>(took).count())));
        QCOMPARE(results[i].code, 1);
        QVERIFY(!results[i].body);
        QVERIFY2(lastLine(results[i]).startsWith("cancelled after "), results[i].trace);
        cgw_result_free(&results[i]);
    }
    cgw_cancel_destroy(token);
    cgw_client_destroy(h);
}

// Posts running on a handle while it is destroyed: each ends with 0 (it had
// the client) or 2 (it came after), nothing else, and nothing is touched
// after it is freed.
void tst_CgwThreads::destroyWhilePostsRun()
{
    m_gateway.setRoute("/v1/slow", FakeApiGateway::Reply::echo().withDelay(50));
    const QByteArray cfg = configFor(m_gateway.baseUrl(), m_gateway.publicKeyPem());
    const cgw_handle h = cgw_client_create(cfg.constData(), nullptr);
    QVERIFY(h);

    std::atomic<int> answered{ 0 };
    std::atomic<int> refused{ 0 };
    std::atomic<int> other{ 0 };
    std::vector<std::jthread> workers;
    for (int t = 0; t < 4; ++t) {
        workers.emplace_back([&] {
            for (;;) {
                cgw_result r = cgw_post(h, "v1/slow", "{}", nullptr, 0);
                const int code = r.code;
                cgw_result_free(&r);
                if (code == 0) {
                    ++answered;
                } else if (code == 2) {
                    ++refused;
                    return;
                } else {
                    ++other;
                    return;
                }
            }
        });
    }
    // Should the wait fail, the workers still stop before they are joined.
    const auto destroyOnExit = qScopeGuard([h] { cgw_client_destroy(h); });
    QTRY_VERIFY_WITH_TIMEOUT(answered.load() >= 8, 30000);
    cgw_client_destroy(h);
    for (auto &w : workers)
        w.join();
    QCOMPARE(other.load(), 0);
    QCOMPARE(refused.load(), 4);
    m_gateway.clearRoutes();
}

QTEST_GUILESS_MAIN(tst_CgwThreads)
#include "tst_cgwthreads.moc"
