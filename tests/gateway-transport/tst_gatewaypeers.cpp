// The default HTTP client against real programs on loopback: socat, openssl
// s_server with certificates from a per-run CA, nginx and tinyproxy.
#include "client.h"
#include "curldoer.h"
#include "durationtext.h"
#include "envelope.h"
#include "nginxpeer.h"
#include "peerprocess.h"
#include "testca.h"
#include "transportreasons.h"
#include "urlutil.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cerrno>
#include <thread>

using namespace gateway;
using namespace std::chrono_literals;

namespace {

// QtTest can print a QString when a comparison fails, so std::string results pass through here on
// their way into QCOMPARE.
QString q(const std::string &s)
{
    return QString::fromStdString(s);
}

// The empty Config supplies no HTTPClient, so requests made through this client go over real
// sockets instead of a scripted doer.
Client makeClient()
{
    return Client(Config{});
}

// A count of lines in tinyproxy's log that hold `text`.
int countIn(const QString &file, const QString &text)
{
    // Opens the file afresh on each call, so it can be polled while tinyproxy is still writing. A
    // file that cannot be opened counts as 0, which lets a poll start before the log exists. It
    // counts occurrences, so two matches on one line add two.
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    return QString::fromUtf8(f.readAll()).count(text);
}

} // namespace

// The tests share one CA, one nginx and the process environment. QtTest runs the slots in the
// order they are declared, so nginx's access log and any pooled connections carry over from one
// test to the next. Tests must therefore measure log growth rather than absolute counts, while
// cleanup() puts the environment back.
class TestGatewayPeers : public QObject
{
    Q_OBJECT

    TestCa m_ca;
    NginxPeer m_nginx; // the shared https/http server with the run's CA

private slots:
    // The order matters: the CA must exist before it can issue nginx's leaf, nginx needs the leaf
    // to start, and SSL_CERT_FILE can name the CA file once that has been created.
    void initTestCase()
    {
        // Proxy settings inherited from the developer's shell could send the loopback requests
        // elsewhere, and inherited certificate paths would change which CAs are trusted.
        for (const char *n : { "HTTP_PROXY", "http_proxy", "HTTPS_PROXY", "https_proxy", "NO_PROXY",
                               "no_proxy", "SSL_CERT_FILE", "SSL_CERT_DIR" })
            qunsetenv(n);
        QVERIFY2(m_ca.create(), qPrintable(m_ca.errorString()));
        NginxPeer::Options options;
        options.leaf = m_ca.issue("localhost", { "DNS:localhost", "IP:127.0.0.1" });
        QVERIFY(!options.leaf.certFile.isEmpty());
        // Size 0 turns off nginx's request body limit, whose 1 MB default would answer the 2 MiB
        // POST in headersAndReuse() with 413. The /slow/ path serves the same files at 20 KiB per
        // second, so the 32 MiB file would need about 27 minutes and is sure to outlast a short
        // deadline.
        options.locations = "client_max_body_size 0;\n"
                            "location = /echo { return 200 \"answered\"; }\n"
                            "location /files/ { alias www/; }\n"
                            "location /slow/ { alias www/; limit_rate 20k; }\n";
        QVERIFY2(m_nginx.start(options), qPrintable(m_nginx.errorString()));
        // One byte over the cap, 33554433 bytes, is the smallest file that shows the client
        // cutting a reply rather than happening to end at the limit.
        QVERIFY(m_nginx.writeFile("www/big.bin", QByteArray(int(kMaxBodyBytes) + 1, 'B')));
        qputenv("SSL_CERT_FILE", m_ca.caFile().toUtf8());
    }

    // Runs after each test function and each data row, also when a check has failed and returned
    // early. That is why tests may change these variables without a guard of their own.
    void cleanup()
    {
        qputenv("SSL_CERT_FILE", m_ca.caFile().toUtf8());
        qunsetenv("SSL_CERT_DIR");
        for (const char *n :
             { "HTTP_PROXY", "http_proxy", "HTTPS_PROXY", "https_proxy", "NO_PROXY", "no_proxy" })
            qunsetenv(n);
    }

    // The TCP connect succeeds and socat swallows the request, so what runs out is the wait for
    // the first byte of the reply. The phase name in the result shows that connecting and sending
    // were already over.
    void acceptAndHangTimesOut()
    {
        const quint16 port = PeerProcess::freePort();
        PeerProcess socat;
        // -u: reads the request into /dev/null and never writes back.
        QVERIFY(socat.start(
                "socat",
                { "-u", QStringLiteral("TCP-LISTEN:%1,bind=127.0.0.1,reuseaddr,fork").arg(port),
                  "OPEN:/dev/null" },
                port));
        Client client = makeClient();
        const sendResult r =
                client.send(CancelSignal(), "POST",
                            QStringLiteral("http://127.0.0.1:%1/v1/x").arg(port).toStdString(),
                            700ms, "{}", "id");
        QCOMPARE(r.outcome, int(sendResult::Timeout));
        QCOMPARE(q(r.phase), "waiting for response");
        // The time is read on the client's own clock, a moment after the
        // deadline's base was taken on the real one: under load it can come
        // out a fraction of a millisecond short of the limit.
        QVERIFY2(
                r.elapsed >= 690ms && r.elapsed < 5s,
                qPrintable(QString::number(
                        std::chrono::duration_cast<std::chrono::microseconds>(r.elapsed).count())));
        // Printed to a tenth of a second: the deadline itself, a little over
        // it under load.
        QVERIFY2(matchesWithDuration(
                         q(r.describe()),
                         QStringLiteral("timeout after <duration> in waiting for response"), 700ms,
                         5s),
                 qPrintable(q(r.describe())));
    }

    // A TLS URL on a peer that never answers the ClientHello.
    void hangInTlsHandshake()
    {
        const quint16 port = PeerProcess::freePort();
        PeerProcess socat;
        QVERIFY(socat.start(
                "socat",
                { "-u", QStringLiteral("TCP-LISTEN:%1,bind=127.0.0.1,reuseaddr,fork").arg(port),
                  "OPEN:/dev/null" },
                port));
        Client client = makeClient();
        const sendResult r = client.send(
                CancelSignal(), "GET",
                QStringLiteral("https://127.0.0.1:%1/").arg(port).toStdString(), 700ms, "", "");
        QCOMPARE(r.outcome, int(sendResult::Timeout));
        // The tls flag marks a peer whose certificate or protocol was rejected. Running out of
        // time during the handshake says nothing about either, so the flag stays false.
        QVERIFY(!r.tls);
        QVERIFY2(matchesWithDuration(q(r.describe()),
                                     QStringLiteral("timeout after <duration> in tls handshake"),
                                     700ms, 5s),
                 qPrintable(q(r.describe())));
    }

    // The deadline covers the reading of the reply too; what came is kept.
    void timeoutWhileReading()
    {
        Client client = makeClient();
        const sendResult r =
                client.send(CancelSignal(), "GET",
                            m_nginx.httpUrl().toStdString() + "/slow/big.bin", 800ms, "", "");
        QCOMPARE(r.outcome, int(sendResult::Timeout));
        QCOMPARE(q(r.phase), "reading response");
        // The status is kept along with the partial body, so a timeout can carry a 200: callers
        // have to look at the outcome before they trust the status.
        QCOMPARE(r.status, 200);
        QVERIFY(!r.body.empty() && r.body.size() < kMaxBodyBytes);
    }

    void cancellationWakesAtOnce()
    {
        const quint16 port = PeerProcess::freePort();
        PeerProcess socat;
        QVERIFY(socat.start(
                "socat",
                { "-u", QStringLiteral("TCP-LISTEN:%1,bind=127.0.0.1,reuseaddr,fork").arg(port),
                  "OPEN:/dev/null" },
                port));
        Client client = makeClient();
        // The lambda captures the signal by value, yet its cancel() must reach the transfer below,
        // so copies of a CancelSignal share one state.
        CancelSignal signal = CancelSignal::create();
        std::thread canceller([signal] {
            // The pause gives send() time to connect and settle into its wait, so the cancellation
            // has to interrupt a sleeping transfer rather than be noticed before it starts.
            std::this_thread::sleep_for(300ms);
            signal.cancel();
        });
        const sendResult r = client.send(
                signal, "GET", QStringLiteral("http://127.0.0.1:%1/").arg(port).toStdString(), 60s,
                "", "");
        // Join before the first check: a failing QCOMPARE returns from the function, and
        // destroying a std::thread that is still joinable calls std::terminate.
        canceller.join();
        QCOMPARE(r.outcome, int(sendResult::Cancelled));
        QCOMPARE(q(r.describe()), "cancelled");
        // Without the wake-up the transfer would sleep until its 60 s deadline.
        QVERIFY2(r.elapsed < 20s, qPrintable(q(durationText(r.elapsed))));
    }

    // The peer must consume the whole request head before it closes. Linux answers a close with
    // unread input by a reset, which would be reported as a different error than an orderly end of
    // the connection. The sed script prints nothing because of -n and quits at the blank line that
    // ends the head.
    void acceptThenCloseIsClosed()
    {
        const quint16 port = PeerProcess::freePort();
        PeerProcess socat;
        // Reads the request head, then closes without a word.
        QVERIFY(socat.start(
                "socat",
                { QStringLiteral("TCP-LISTEN:%1,bind=127.0.0.1,reuseaddr,fork").arg(port),
                  "SYSTEM:sed -n '/^\\r$/q'" },
                port));
        Client client = makeClient();
        const sendResult r = client.send(
                CancelSignal(), "GET",
                QStringLiteral("http://127.0.0.1:%1/").arg(port).toStdString(), 5s, "", "");
        QCOMPARE(r.outcome, int(sendResult::Failed));
        QCOMPARE(q(connReason(r.error)), "connection closed");
        QVERIFY(!r.tls);
    }

    // The port comes from freePort() and no peer is started on it, so the kernel itself refuses
    // the connection.
    void refused()
    {
        const quint16 port = PeerProcess::freePort();
        Client client = makeClient();
        const sendResult r = client.send(
                CancelSignal(), "POST",
                QStringLiteral("http://127.0.0.1:%1/").arg(port).toStdString(), 5s, "{}", "id");
        QCOMPARE(r.outcome, int(sendResult::Failed));
        // The raw errno must survive into the result, since the description checked next names the
        // refusal and the phase in words.
        QCOMPARE(r.error.sysErrno, ECONNREFUSED);
        QCOMPARE(q(r.describe()), "connect failed: connection refused, in tcp connect");
    }

    // An https URL pointed at nginx's plain HTTP port. The server answers the ClientHello with
    // text that is no TLS record, and this counts as a TLS failure, not as a closed connection.
    void plainHttpOnTlsUrl()
    {
        Client client = makeClient();
        const sendResult r = client.send(
                CancelSignal(), "GET",
                QStringLiteral("https://127.0.0.1:%1/").arg(m_nginx.httpPort()).toStdString(), 5s,
                "", "");
        QVERIFY(r.tls);
        QCOMPARE(q(r.describe()), "tls: server did not speak tls");
    }

    // The "extra" column holds further s_server arguments, "tls" the expected flag, and
    // "described" the start of the expected description. An empty "described" means that the
    // exchange must succeed.
    void sServerCertificates_data()
    {
        QTest::addColumn<QString>("leafKind");
        QTest::addColumn<QStringList>("extra");
        QTest::addColumn<bool>("tls");
        QTest::addColumn<QString>("described");
        QTest::newRow("self-signed")
                << "self" << QStringList{} << true << "tls: unknown certificate authority";
        QTest::newRow("wrong name")
                << "wrongname" << QStringList{} << true << "tls: certificate hostname mismatch";
        QTest::newRow("expired") << "expired" << QStringList{} << true
                                 << "tls: certificate invalid";
        QTest::newRow("valid") << "good" << QStringList{} << false << "";
        // The server demands a certificate that the client does not send, and aborts with an
        // alert. Under TLS 1.3 the client may have finished its own handshake by then, so the
        // phase can differ, and the expected text stops right before it. The server's certificate
        // was fine, hence tls is false.
        QTest::newRow("client certificate required")
                << "good" << QStringList{ "-Verify", "1", "-verify_return_error" } << false
                << "connect failed: tls alert, in ";
    }
    void sServerCertificates()
    {
        QFETCH(QString, leafKind);
        QFETCH(QStringList, extra);
        QFETCH(bool, tls);
        QFETCH(QString, described);
        const QStringList sans{ "DNS:localhost", "IP:127.0.0.1" };
        // Each bad leaf is wrong in one respect: the self-signed and the expired one carry the
        // right names, and the misnamed one comes from the trusted CA. The row's error can then
        // have a single cause.
        TestCa::Leaf leaf = leafKind == "self" ? m_ca.selfSigned("localhost", sans)
                : leafKind == "wrongname" ? m_ca.issue("other.example", { "DNS:other.example" })
                : leafKind == "expired"   ? m_ca.issueExpired("localhost", sans)
                                          : m_ca.issue("localhost", sans);
        QVERIFY2(!leaf.certFile.isEmpty(), qPrintable(m_ca.errorString()));
        const quint16 port = PeerProcess::freePort();
        PeerProcess server;
        // With -www s_server answers a GET with a status page, which gives the "valid" row its
        // 200.
        QVERIFY(server.start("openssl",
                             QStringList{ "s_server", "-accept",
                                          QStringLiteral("127.0.0.1:%1").arg(port), "-cert",
                                          leaf.certFile, "-key", leaf.keyFile, "-CAfile",
                                          m_ca.caFile(), "-www" } +
                                     extra,
                             port));
        Client client = makeClient();
        const sendResult r = client.send(
                CancelSignal(), "GET",
                QStringLiteral("https://localhost:%1/").arg(port).toStdString(), 10s, "", "");
        QCOMPARE(r.tls, tls);
        if (described.isEmpty()) {
            QCOMPARE(r.outcome, int(sendResult::Response));
            QCOMPARE(r.status, 200);
        } else {
            // A prefix match, because the client certificate row leaves the phase open. On failure
            // both the description and the underlying error message are printed.
            QVERIFY2(q(r.describe()).startsWith(described),
                     qPrintable(q(r.describe()) + " / " + q(r.error.message)));
            QCOMPARE(r.outcome, int(sendResult::Failed));
        }
    }

    // One client serves all three requests while the environment changes between them, so the
    // trust settings must be looked up for each exchange and not frozen when the client is built.
    void trustStoreFromEnvironment()
    {
        const std::string url = m_nginx.httpsUrl().toStdString() + "/echo";
        // Without our CA only the system store counts: the run's CA is unknown.
        qunsetenv("SSL_CERT_FILE");
        Client client = makeClient();
        sendResult r = client.send(CancelSignal(), "GET", url, 10s, "", "");
        QVERIFY(r.tls);
        QCOMPARE(q(r.describe()), "tls: unknown certificate authority");
        // A folder of hashed certificates.
        QTemporaryDir dir;
        QVERIFY(QFile::copy(m_ca.caFile(), dir.filePath("testca.pem")));
        // OpenSSL finds a CA in a directory by a file name made from the subject's hash. Without
        // rehash, testca.pem would lie there unnoticed and the request would still fail.
        QVERIFY(m_ca.openssl({ "rehash", dir.path() }));
        qputenv("SSL_CERT_DIR", dir.path().toUtf8());
        r = client.send(CancelSignal(), "GET", url, 10s, "", "");
        QCOMPARE(r.outcome, int(sendResult::Response));
        QCOMPARE(q(r.body), "answered");
        // The folder has to go before the file comes back, or the last request would not show that
        // SSL_CERT_FILE is enough by itself.
        qunsetenv("SSL_CERT_DIR");
        qputenv("SSL_CERT_FILE", m_ca.caFile().toUtf8());
        r = client.send(CancelSignal(), "GET", url, 10s, "", "");
        QCOMPARE(r.status, 200);
    }

    void replyCappedAt32MiB()
    {
        Client client = makeClient();
        const sendResult r =
                client.send(CancelSignal(), "GET",
                            m_nginx.httpUrl().toStdString() + "/files/big.bin", 60s, "", "");
        // Reaching the cap is not an error: the outcome stays Response and the body is cut to
        // kMaxBodyBytes, here dropping the last of 33554433 bytes.
        QCOMPARE(r.outcome, int(sendResult::Response));
        QCOMPARE(r.status, 200);
        QCOMPARE(r.body.size(), kMaxBodyBytes);
        // The first 24 characters end just after "bytes"; what follows varies from run to run.
        QCOMPARE(q(r.describe()).left(24), "http 200, 33554432 bytes");
        // The cut connection does not poison the next exchange.
        QCOMPARE(client.send(CancelSignal(), "GET", m_nginx.httpUrl().toStdString() + "/echo", 10s,
                             "", "")
                         .status,
                 200);
    }

    void headersAndReuse()
    {
        // Earlier tests have already written to this log, so the two new lines are found by their
        // offset.
        const int before = m_nginx.accessLog().size();
        Envelope env;
        env.key = std::string(32, 'k');
        env.iv = std::string(32, 'i');
        env.body = std::string(2 * 1024 * 1024,
                               'p'); // big enough that libcurl would ask for 100-continue
        // The id is fresh for this run, so finding it in the log ties the line to this very
        // request.
        env.requestId = newRequestID();
        Client first = makeClient();
        Client second = makeClient();
        const attemptResult a =
                first.attempt(CancelSignal(), m_nginx.httpsUrl().toStdString(), "/echo", 10s, env);
        QCOMPARE(a.send.status, 200);
        // The plain text "answered" is no encrypted reply. The attempt still reports status 200
        // and leaves the decrypted flag unset.
        QVERIFY(!a.decrypted);
        const sendResult g = second.send(CancelSignal(), "GET",
                                         m_nginx.httpsUrl().toStdString() + "/echo", 10s, "", "");
        QCOMPARE(g.status, 200);
        // nginx logs a request after finishing it, which can be later than the client's return, so
        // the log is polled for up to ten seconds.
        QTRY_COMPARE_WITH_TIMEOUT(m_nginx.accessLog().size(), before + 2, 10000);
        const QStringList lines = m_nginx.accessLog().mid(before);
        QVERIFY2(lines[0].startsWith("POST /echo 200"), qPrintable(lines[0]));
        QVERIFY(lines[0].contains("ct=\"application/json\""));
        QVERIFY(lines[0].contains(QStringLiteral("rid=\"%1\"").arg(q(env.requestId))));
        // nginx writes "-" for a header that was not sent. The large body must go out without an
        // Expect header, which would cost a wait for the server's go-ahead.
        QVERIFY(lines[0].contains("expect=\"-\""));
        QVERIFY2(lines[1].startsWith("GET /echo 200"), qPrintable(lines[1]));
        // The content type is sent even on a GET without a body, whereas the empty request id
        // passed above must leave its header out altogether.
        QVERIFY(lines[1].contains("ct=\"application/json\""));
        QVERIFY(lines[1].contains("rid=\"-\""));
        // The second client reused the first one's connection.
        const QRegularExpression conn("conn=(\\d+) reqs=(\\d+)");
        const auto m0 = conn.match(lines[0]), m1 = conn.match(lines[1]);
        QCOMPARE(m1.captured(1), m0.captured(1));
        // The request counter is compared with 1 and not with an exact 2, because an earlier test
        // may already have used the pooled connection.
        QVERIFY(m1.captured(2).toInt() > 1);
    }

    // Exchanges on many threads at once share the process-wide client.
    void concurrentExchanges()
    {
        Client client = makeClient();
        std::atomic<int> ok{ 0 };
        std::vector<std::thread> threads;
        for (int t = 0; t < 6; ++t) {
            // The index is captured by value because the loop goes on changing it while the
            // threads run; the shared objects are captured by reference and outlive the joins
            // below.
            threads.emplace_back([&, t] {
                // Odd threads use https and even ones http, three of each, so both kinds of
                // connection are in use at the same time.
                const std::string base =
                        t % 2 ? m_nginx.httpsUrl().toStdString() : m_nginx.httpUrl().toStdString();
                for (int i = 0; i < 15; ++i) {
                    if (client.send(CancelSignal(), "POST", base + "/echo", 20s, "{}", "id")
                                .status == 200)
                        ++ok;
                }
            });
        }
        for (auto &t : threads)
            t.join();
        // Six threads with 15 requests each make 90. The workers just count, and the check is left
        // to the main thread after the joins.
        QCOMPARE(ok.load(), 90);
    }

    // A second nginx compresses what the first one serves. Its proxy_pass URL ends in /files/,
    // which replaces the matched "/", so /list.json is fetched as /files/list.json.
    void gzipRelayArrivesDecoded()
    {
        NginxPeer relay;
        NginxPeer::Options options;
        options.https = false;
        options.locations =
                QStringLiteral(
                        "location / { proxy_pass %1; gzip on; gzip_types *; gzip_min_length 1; }")
                        .arg(m_nginx.httpUrl() + "/files/");
        QVERIFY2(relay.start(options), qPrintable(relay.errorString()));
        QByteArray json = "[";
        // Seven URLs repeated over 2000 entries of 27 bytes give 54007 bytes in all, which gzip
        // shrinks far below the quarter demanded at the end.
        for (int i = 0; i < 2000; ++i)
            json += "\"https://relay-" + QByteArray::number(i % 7) + ".example/\",";
        json += "\"end\"]";
        QVERIFY(m_nginx.writeFile("www/list.json", json));
        Client client = makeClient();
        const sendResult r = client.send(CancelSignal(), "GET",
                                         relay.httpUrl().toStdString() + "/list.json", 10s, "", "");
        QCOMPARE(r.status, 200);
        QCOMPARE(QByteArray::fromStdString(r.body), json);
        QTRY_VERIFY_WITH_TIMEOUT(!relay.accessLog().isEmpty(), 10000);
        const QString line = relay.accessLog().last();
        QVERIFY2(line.contains("ce=\"gzip\""), qPrintable(line));
        QVERIFY2(line.contains("gzip"), qPrintable(line));
        // Fields count from 0, so index 3 is the one after method, path and status. It must stay
        // under 54007 / 4 = 13501, which proves that the body was compressed on the way while the
        // client returned the full JSON.
        const int sent =
                line.section(' ', 3, 3).toInt(); // $body_bytes_sent: compressed on the wire
        QVERIFY2(sent > 0 && sent < json.size() / 4, qPrintable(line));
    }

    void proxyFromEnvironment_data()
    {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<bool>("https");
        QTest::addColumn<bool>("bypass");
        // libcurl by itself reads just the lower-case http_proxy, so the upper-case row depends on
        // the client's own lookup.
        QTest::newRow("HTTP_PROXY") << "HTTP_PROXY" << false << false;
        QTest::newRow("http_proxy") << "http_proxy" << false << false;
        QTest::newRow("HTTPS_PROXY uses CONNECT") << "HTTPS_PROXY" << true << false;
        QTest::newRow("https_proxy uses CONNECT") << "https_proxy" << true << false;
        QTest::newRow("NO_PROXY=127.0.0.1 bypasses") << "HTTP_PROXY" << false << true;
    }
    void proxyFromEnvironment()
    {
        QFETCH(QString, variable);
        QFETCH(bool, https);
        QFETCH(bool, bypass);
        QTemporaryDir dir;
        const quint16 port = PeerProcess::freePort();
        const QString log = dir.filePath("tinyproxy.log");
        QFile conf(dir.filePath("tinyproxy.conf"));
        QVERIFY(conf.open(QIODevice::WriteOnly));
        // No ConnectPort line: CONNECT to any port (Debian's allows only 443 and 563).
        conf.write(
                QStringLiteral(
                        "Port %1\nListen 127.0.0.1\nTimeout 30\nAllow 127.0.0.1\nLogLevel Connect\n"
                        "LogFile \"%2\"\nPidFile \"%3\"\nMaxClients 20\n")
                        .arg(port)
                        .arg(log, dir.filePath("tinyproxy.pid"))
                        .toUtf8());
        // Closing flushes the buffered text to disk, which must happen before tinyproxy starts and
        // reads it.
        conf.close();
        PeerProcess tinyproxy;
        QVERIFY(tinyproxy.start("tinyproxy", { "-d", "-c", conf.fileName() }, port));
        qputenv(variable.toLatin1(), QStringLiteral("http://127.0.0.1:%1").arg(port).toUtf8());
        if (bypass)
            qputenv("NO_PROXY", "127.0.0.1");
        // The http target uses the literal address because the bypass row's NO_PROXY has to match
        // it.
        const QString target = https
                ? QStringLiteral("https://localhost:%1").arg(m_nginx.httpsPort())
                : QStringLiteral("http://127.0.0.1:%1").arg(m_nginx.httpPort());
        // The helper's verdict is checked alongside the real route, so the two cannot drift apart
        // unnoticed.
        QCOMPARE(usesEnvironmentProxy(target.toStdString()), !bypass);
        Client client = makeClient();
        const sendResult r =
                client.send(CancelSignal(), "GET", target.toStdString() + "/echo", 10s, "", "");
        QCOMPARE(r.status, 200);
        QCOMPARE(q(r.body), "answered");
        // For https the proxy sees nothing but a CONNECT with host and port; for http it receives
        // the full URL in the request line.
        const QString seen = https
                ? QStringLiteral("CONNECT localhost:%1").arg(m_nginx.httpsPort())
                : QStringLiteral("GET http://127.0.0.1:%1/echo").arg(m_nginx.httpPort());
        if (bypass) {
            // A 200 alone proves nothing about the route, since nginx is reachable directly as
            // well. The proxy's log decides: no request at all for the bypass, exactly one
            // matching line otherwise.
            QCOMPARE(countIn(log, "Request (file descriptor"), 0);
        } else {
            QTRY_VERIFY2_WITH_TIMEOUT(countIn(log, seen) == 1, qPrintable(seen), 10000);
        }
    }
};

QTEST_GUILESS_MAIN(TestGatewayPeers)
#include "tst_gatewaypeers.moc"
