/*
 * Drives the library's client through storage lookup, relay health checks and a complete post,
 * then compares its trace line by line with what the peers did. Set-up creates a key pair, starts
 * the storage server, points certificate trust at that server's CA and publishes the list
 * documents; the tests depend on all of this. Byte counts and statuses in the expected storage
 * lines come mostly from a separate curl run against the same URLs, and durations are masked
 * before comparing. The last test adds its own relays and list, and fixes the shuffle seed so that
 * the order of attempts is known.
 */
#include "client.h"
#include "fakeapigateway.h"
#include "hanglistener.h"
#include "nginxpeer.h"
#include "relaylistdocs.h"
#include "relaylists.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;

// Relay lists, health checks and fail-over against real peers on loopback:
// nginx as storage and as relays (proxy_pass to the fake API gateway), socat
// as a relay that accepts and never answers, a closed port, and the real
// libcurl client of the library.

namespace {

QStringList fromStd(const std::vector<std::string> &v)
{
    QStringList out;
    for (const std::string &s : v)
        out << QString::fromStdString(s);
    return out;
}

quint16 closedPort()
{
    return HangListener::closedPort();
}

struct CurlFetch
{
    // These defaults survive when curl does not finish or prints something other than two fields.
    // Status 0 can therefore be told from a real HTTP answer, and callers can check for it.
    int status = 0;
    qint64 bytes = -1;
};

// What curl makes of a URL: the status and byte count our storage lines must show.
CurlFetch curlFetch(const QString &url, const QString &caFile)
{
    QProcess p;
    // The body goes to /dev/null, so standard output holds nothing but the two numbers of the -w
    // format, for example "403 153".
    p.start(QStringLiteral("curl"),
            { QStringLiteral("-s"), QStringLiteral("-o"), QStringLiteral("/dev/null"),
              QStringLiteral("-w"), QStringLiteral("%{http_code} %{size_download}"),
              QStringLiteral("--cacert"), caFile, url });
    CurlFetch f;
    if (!p.waitForFinished(30000))
        return f;
    const QList<QByteArray> parts = p.readAllStandardOutput().split(' ');
    if (parts.size() == 2) {
        f.status = parts[0].toInt();
        f.bytes = parts[1].toLongLong();
    }
    return f;
}

// Elapsed times vary from run to run; the rest of a line does not.
QString timeless(QString line)
{
    // Group 1 keeps the text before the duration, so ", 12ms" becomes ", T" and "timeout after
    // 1.2s in" becomes "timeout after T in". Counts such as ", 48 bytes" stay, because the digits
    // must be followed directly by "ms" or "s".
    static const QRegularExpression time(QStringLiteral("(, |after )(0s|\\d+ms|\\d+(\\.\\d)?s)"));
    return line.replace(time, QStringLiteral("\\1T"));
}

} // namespace

// Qt Test runs initTestCase first and calls storageAgainstNginx once for each row of its _data
// slot. The members are filled during set-up and shared by the tests, so a change to the storage
// server, its CA or the key affects them all.
class tst_GatewayFailover : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void storageAgainstNginx_data();
    void storageAgainstNginx();
    void healthAgainstNginx();
    void failoverEndToEnd();

private:
    gateway::Config baseConfig() const;

    QTemporaryDir m_dir;
    // Its CA is the one the library trusts in this process, which is why the health test has it
    // issue the relays' certificate.
    NginxPeer m_storage;
    QString m_pemPath;
    QByteArray m_pem;
    // The same key as m_pem with CRLF line ends. A list encrypted for this file must not decode
    // with m_pem, which shows that the list key depends on the exact bytes of the PEM text.
    QString m_crlfPemPath;
};

void tst_GatewayFailover::initTestCase()
{
    // A missing nginx fails the run instead of skipping it, and Qt Test then does not run the test
    // functions.
    if (NginxPeer::program().isEmpty())
        QFAIL("nginx is missing: scripts/install-deps.sh installs it");
    QVERIFY(m_dir.isValid());

    // Any PEM will do as the list key's source; the fake gateway's is real.
    m_pemPath = m_dir.filePath(QStringLiteral("gateway.pem"));
    QVERIFY(testsupport::runOpenssl({ QStringLiteral("genpkey"), QStringLiteral("-algorithm"),
                                      QStringLiteral("RSA"), QStringLiteral("-pkeyopt"),
                                      QStringLiteral("rsa_keygen_bits:2048"),
                                      QStringLiteral("-out"),
                                      m_dir.filePath(QStringLiteral("key.pem")) })
                    .isEmpty());
    // The result is not looked at here; a failed export shows up below, when the file cannot be
    // opened or lacks the public key header.
    testsupport::runOpenssl({ QStringLiteral("pkey"), QStringLiteral("-in"),
                              m_dir.filePath(QStringLiteral("key.pem")), QStringLiteral("-pubout"),
                              QStringLiteral("-out"), m_pemPath });
    QFile f(m_pemPath);
    QVERIFY(f.open(QIODevice::ReadOnly));
    m_pem = f.readAll();
    QVERIFY(m_pem.startsWith("-----BEGIN PUBLIC KEY-----"));
    m_crlfPemPath = m_dir.filePath(QStringLiteral("gateway-crlf.pem"));
    QFile g(m_crlfPemPath);
    QVERIFY(g.open(QIODevice::WriteOnly));
    // The replacement works on a temporary copy, because replace() changes its object and m_pem
    // must keep its LF line ends.
    g.write(QByteArray(m_pem).replace("\n", "\r\n"));
    g.close();

    NginxPeer::Options o;
    o.locations = QStringLiteral("location /forbidden/ { return 403; }\n"
                                 "location /missing/ { return 404; }\n");
    QVERIFY2(m_storage.start(o), qPrintable(m_storage.errorString()));
    // The library trusts the system store, and SSL_CERT_FILE names it.
    qputenv("SSL_CERT_FILE", m_storage.ca().caFile().toLocal8Bit());
    // libcurl and the curl program both take proxies from the environment, and the child process
    // inherits it. A proxy set on the developer's machine would otherwise receive the loopback
    // requests.
    qunsetenv("HTTP_PROXY");
    qunsetenv("http_proxy");
    qunsetenv("HTTPS_PROXY");
    qunsetenv("https_proxy");

    // The number 7 is there on purpose: the tests expect three relays, so an entry that is not a
    // string has to be skipped without spoiling the rest of the list.
    const QByteArray list = "[\"https://r1.test\",7,\"https://r2.test\",\"https://r3.test\"]";
    const QString svc = QString::fromStdString(gateway::serviceListObjectName("basic", "de"));
    const QByteArray wrapped = testsupport::encryptListDocument(m_pemPath, list, true);
    const QByteArray oneLine = testsupport::encryptListDocument(m_pemPath, list, false);
    const QByteArray crlf = testsupport::encryptListDocument(m_crlfPemPath, list, true);
    QVERIFY(!wrapped.isEmpty() && !oneLine.isEmpty() && !crlf.isEmpty());
    // Each directory holds just the objects its row needs. "wrapped" has the service list alone
    // and "oneline" the general list alone, so any other name asked for there gives a 404;
    // "crlfkey" has both, so both attempts reach the decoding step.
    QVERIFY(m_storage.writeFile("www/wrapped/" + svc, wrapped));
    QVERIFY(m_storage.writeFile("www/oneline/endpoints.json", oneLine));
    QVERIFY(m_storage.writeFile("www/crlfkey/" + svc, crlf));
    QVERIFY(m_storage.writeFile("www/crlfkey/endpoints.json", crlf));
    QVERIFY(m_storage.writeFile("www/dev/endpoints.json", list));
}

gateway::Config tst_GatewayFailover::baseConfig() const
{
    gateway::Config cfg;
    // Nothing answers at the gateway address, so a direct attempt ends at once with a refused
    // connection and a request can succeed only through a relay.
    cfg.GatewayEndpoint = "http://127.0.0.1:" + std::to_string(closedPort());
    cfg.PublicKeyPEM = m_pem.toStdString();
    cfg.RequestTimeout = 5s;
    cfg.ProxyRequestTimeout = 5s;
    cfg.ProxyStorageTimeout = 5s;
    cfg.ProxyHealthTimeout = 5s;
    return cfg;
}

void tst_GatewayFailover::storageAgainstNginx_data()
{
    // One primary and one fallback base, so the order is fixed: P/service,
    // P/general, F/service, F/general. "HTTP" and "HTTPS" stand for the
    // storage nginx's two servers.
    QTest::addColumn<QString>("primary");
    QTest::addColumn<QString>("fallback");
    QTest::addColumn<QStringList>("suffixes"); // the ends of the storage lines, in order
    QTest::addColumn<QStringList>("relays");

    const QStringList three{ "https://r1.test", "https://r2.test", "https://r3.test" };
    // Three suffixes for four possible URLs: the primary base gives 403 twice, the service list of
    // the fallback base decodes, and the lookup stops before F/general.
    QTest::newRow("403s, then the https service list with line breaks")
            << "HTTP/forbidden"
            << "HTTPS/wrapped" << QStringList{ "", "", ", 3 proxies" } << three;
    // "oneline" has no service list, so the third fetch is a 404 as well and the list is found at
    // the fourth and last URL.
    QTest::newRow("404s over https, then the one-line general list")
            << "HTTPS/missing"
            << "HTTP/oneline" << QStringList{ "", "", "", ", 3 proxies" } << three;
    // Both primary documents arrive but do not decode, and both fallback names are absent. CACHE
    // stands for the closing line that reports an empty cache; it belongs to no URL.
    QTest::newRow("a document for the CRLF copy of the key is undecodable")
            << "HTTP/crlfkey"
            << "HTTPS/nothing"
            << QStringList{ ", undecodable list", ", undecodable list", "", "", "CACHE" }
            << QStringList{};
}

void tst_GatewayFailover::storageAgainstNginx()
{
    QFETCH(QString, primary);
    QFETCH(QString, fallback);
    QFETCH(QStringList, suffixes);
    QFETCH(QStringList, relays);
    // HTTPS has to be replaced first because HTTP is its prefix; the other way round,
    // "HTTPS/wrapped" would turn into the plain URL followed by "S/wrapped". The inserted URLs are
    // lower case, so the second replacement leaves them alone.
    auto base = [&](QString b) {
        return b.replace(QLatin1String("HTTPS"), m_storage.httpsUrl())
                .replace(QLatin1String("HTTP"), m_storage.httpUrl())
                .toStdString();
    };
    gateway::Config cfg = baseConfig();
    cfg.S3PrimaryEndpoints = { base(primary) };
    cfg.S3FallbackEndpoints = { base(fallback) };
    gateway::Client client(cfg);
    gateway::Trace trace;
    // No seed is needed, since shuffling a list with one base cannot change its order.
    gateway::ShuffleEngine engine(std::nullopt);
    const auto got = client.resolveProxyList(gateway::CancelSignal(), trace, "basic", "de", engine);
    QCOMPARE(fromStd(got), relays);

    // The URLs come in the order in which the client tries them, so suffix i belongs to urls[i].
    const auto urls = gateway::buildStorageURLs(cfg.S3PrimaryEndpoints, cfg.S3FallbackEndpoints,
                                                "basic", "de");
    QStringList expected;
    for (int i = 0; i < suffixes.size(); ++i) {
        if (suffixes[i] == QLatin1String("CACHE")) {
            expected << "proxy list: 0 proxies from cache";
            continue;
        }
        // Asking curl avoids fixed sizes for nginx's error pages and for the encrypted documents.
        // For the first row the third line becomes "storage 3/4: http 200, N bytes, T, 3 proxies",
        // with N as curl counted it.
        const CurlFetch c =
                curlFetch(QString::fromStdString(urls[std::size_t(i)]), m_storage.ca().caFile());
        // Status 0 means that curl got no answer, and comparing against that would prove nothing
        // about the client.
        QVERIFY(c.status != 0);
        expected << QStringLiteral("storage %1/4: http %2, %3 bytes, T%4")
                            .arg(i + 1)
                            .arg(c.status)
                            .arg(c.bytes)
                            .arg(suffixes[i]);
    }
    QStringList lines;
    for (const QString &l : fromStd(trace.lines()))
        lines << timeless(l);
    QCOMPARE(lines, expected);
    // The development form is plain JSON: the same client in development reads it.
    cfg.IsDevEnvironment = true;
    // This directory holds endpoints.json alone, unencrypted, and the service and country are
    // empty. The number 7 is in this list too and must be skipped here as well.
    cfg.S3PrimaryEndpoints = { m_storage.httpUrl().toStdString() + "/dev" };
    cfg.S3FallbackEndpoints = {};
    gateway::Client dev(cfg);
    gateway::Trace devTrace;
    QCOMPARE(fromStd(dev.resolveProxyList(gateway::CancelSignal(), devTrace, "", "", engine)),
             (QStringList{ "https://r1.test", "https://r2.test", "https://r3.test" }));
}

void tst_GatewayFailover::healthAgainstNginx()
{
    NginxPeer relays;
    NginxPeer::Options o;
    o.locations = QStringLiteral("location = /s200/lmbd-health { return 200; }\n"
                                 "location = /s204/lmbd-health { return 204; }\n"
                                 "location = /s404/lmbd-health { return 404; }\n"
                                 "location = /s500/lmbd-health { return 500; }\n");
    // Issued by the CA the library trusts here (SSL_CERT_FILE).
    o.leaf = m_storage.ca().issue(
            QStringLiteral("localhost"),
            { QStringLiteral("DNS:localhost"), QStringLiteral("IP:127.0.0.1") });
    QVERIFY2(relays.start(o), qPrintable(relays.errorString()));
    NginxPeer untrusted;
    NginxPeer::Options u;
    u.locations = QStringLiteral("location = /lmbd-health { return 200; }\n");
    QVERIFY(untrusted.ca().create());
    // The certificate is self-signed and so does not chain to the trusted CA. The endpoint would
    // answer 200, but the check has to end in a TLS error before any HTTP status.
    u.leaf = untrusted.ca().selfSigned(QStringLiteral("localhost"),
                                       { QStringLiteral("DNS:localhost") });
    QVERIFY(!u.leaf.certFile.isEmpty());
    QVERIFY2(untrusted.start(u), qPrintable(untrusted.errorString()));

    gateway::Client client(baseConfig());
    struct Row
    {
        QString base;
        QString line;
    };
    // The expected texts are prefixes, because the failure lines go on with details that vary. 200
    // and 204 both count as healthy, 404 and 500 do not, and the base ending in a slash must still
    // reach /s204/lmbd-health.
    const QList<Row> rows{
        { relays.httpUrl() + "/s200", "health 1/1: ok" },
        { relays.httpsUrl() + "/s204/", "health 1/1: ok" },
        { relays.httpUrl() + "/s404", "health 1/1: http 404, " },
        { relays.httpsUrl() + "/s500", "health 1/1: http 500, " },
        { untrusted.httpsUrl(), "health 1/1: tls: " },
    };
    for (const Row &row : rows) {
        gateway::Trace trace;
        // Each call gets a list of one relay, hence "1/1" in the trace. The index k is 0 when that
        // relay is picked and -1 when none is healthy.
        const auto [relay, k] =
                client.pickHealthyProxy(gateway::CancelSignal(), trace, { row.base.toStdString() });
        const QStringList lines = fromStd(trace.lines());
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].startsWith(row.line), qPrintable(lines[0]));
        QCOMPARE(k, row.line.endsWith(QLatin1String("ok")) ? 0 : -1);
    }
    // Health checks are GETs carrying the JSON content type and no request id.
    const QStringList log = relays.accessLog();
    // Without this check an empty log would let the loop below pass without testing anything.
    QVERIFY(!log.isEmpty());
    for (const QString &line : log) {
        QVERIFY2(line.startsWith(QLatin1String("GET ")), qPrintable(line));
        QVERIFY2(line.contains(QLatin1String("ct=\"application/json\"")), qPrintable(line));
        // nginx logs "-" for a header that was not sent; an empty value is accepted too.
        QVERIFY2(line.contains(QLatin1String("rid=\"-\"")) ||
                         line.contains(QLatin1String("rid=\"\"")),
                 qPrintable(line));
    }
}

void tst_GatewayFailover::failoverEndToEnd()
{
    FakeApiGateway gw;
    QVERIFY2(gw.start(), qPrintable(gw.errorString()));
    gw.setRoute(QStringLiteral("/v1/test"),
                FakeApiGateway::Reply::json("{\"http_status\":200,\"message\":\"via relay\"}"));

    // A relay passing requests on to the gateway, one whose upstream is dead
    // (its 502 page is HTML), a listener that never answers, a closed port.
    NginxPeer good, deadUpstream;
    NginxPeer::Options g;
    g.https = false;
    // The exact-match health location wins over the "/" prefix, so health requests are answered by
    // nginx itself and everything else is passed on. With the dead upstream, this gives a relay
    // that passes its health check and then fails each real request.
    g.locations = QStringLiteral("location = /lmbd-health { return 200; }\n"
                                 "location / { proxy_pass %1; }\n")
                          .arg(gw.baseUrl());
    QVERIFY2(good.start(g), qPrintable(good.errorString()));
    NginxPeer::Options d = g;
    d.locations = QStringLiteral("location = /lmbd-health { return 200; }\n"
                                 "location / { proxy_pass http://127.0.0.1:%1; }\n")
                          .arg(closedPort());
    QVERIFY2(deadUpstream.start(d), qPrintable(deadUpstream.errorString()));
    HangListener hang;
    QVERIFY(hang.start());
    const QString saved = QStringLiteral("http://127.0.0.1:%1").arg(closedPort());

    // The saved relay is also on the list. It has already failed by the time the list arrives and
    // is left out, so the trace reports 4 proxies but numbers the candidates 1/3 to 3/3.
    const QStringList listed{ saved, hang.url(), deadUpstream.httpUrl(), good.httpUrl() };
    // Encrypted for the fake gateway's key, so cfg.PublicKeyPEM has to be switched to the same key
    // below or the list would not decode.
    const QByteArray doc = testsupport::encryptListDocument(
            gw.publicKeyPath(), "[\"" + listed.join("\",\"").toUtf8() + "\"]", true);
    QVERIFY(m_storage.writeFile(QStringLiteral("www/e2e/endpoints.json"), doc));

    gateway::Config cfg = baseConfig(); // the gateway itself: a closed port
    cfg.PublicKeyPEM = gw.publicKeyPem().toStdString();
    cfg.S3PrimaryEndpoints = { m_storage.httpUrl().toStdString() + "/forbidden",
                               m_storage.httpUrl().toStdString() + "/e2e" };
    cfg.ProxyHealthTimeout = 1s;
    cfg.ProxyRequestTimeout = 3s;
    // A seed whose relay order is: the listener that hangs, the dead
    // upstream, the good relay. The post's engine shuffles the primary
    // bases, the (empty) fallback bases, then the relays.
    std::vector<std::string> storageOrder;
    // Replays the shuffles on a fresh engine for each seed; dropping or reordering one could shift
    // the random sequence away from the client's. The relays start in the wanted order, so a seed
    // fits when the shuffle leaves them unchanged. With six possible orders, 1000 seeds are ample.
    // The base order for that seed is kept, because the storage lines depend on it.
    for (std::uint64_t seed = 0; seed < 1000 && !cfg.ShuffleSeed; ++seed) {
        gateway::ShuffleEngine e(seed);
        std::vector<std::string> primary = cfg.S3PrimaryEndpoints, fallback;
        e.shuffle(primary);
        e.shuffle(fallback);
        std::vector<std::string> order{ listed[1].toStdString(), listed[2].toStdString(),
                                        listed[3].toStdString() };
        const auto want = order;
        e.shuffle(order);
        if (order == want) {
            cfg.ShuffleSeed = seed;
            storageOrder = primary;
        }
    }
    QVERIFY(cfg.ShuffleSeed.has_value());
    gateway::Client client(cfg);
    // Makes the closed port the remembered relay, so the post starts with a saved proxy that fails
    // and is dropped.
    QVERIFY(client.ImportState("{\"version\":1,\"working_proxy\":\"" + saved.toStdString() + "\"}")
                    .ok());

    const std::string body = "{\"ask\":\"something\"}";
    const auto r = client.Post(gateway::CancelSignal(), "v1/test", body, {});
    const QStringList lines = fromStd(r.Trace.lines());
    QVERIFY2(r.ok(), qPrintable(lines.join('\n')));
    QCOMPARE(QString::fromStdString(r.body),
             QStringLiteral("{\"http_status\":200,\"message\":\"via relay\"}"));
    // The relay that worked replaces the dropped one, both in memory and in the exported state.
    QCOMPARE(QString::fromStdString(client.getWorkingProxy()), good.httpUrl());
    QVERIFY(client.ExportState().find("\"working_proxy\":\"" + good.httpUrl().toStdString() +
                                      "\"") != std::string::npos);

    QStringList expected{
        "saved proxy: connect failed: connection refused, in tcp connect, suspicious",
        "saved proxy dropped",
        "direct: connect failed: connection refused, in tcp connect, suspicious",
    };
    const CurlFetch forbidden = curlFetch(
            QString::fromStdString(storageOrder[0]) + "/endpoints.json", m_storage.ca().caFile());
    // The seed also decides which base comes first. If it is /forbidden, there is a 403 line and
    // the list is found at 2/2; otherwise the list is found at 1/2 and the other base is not
    // asked.
    const bool forbiddenFirst = storageOrder[0].ends_with("/forbidden");
    if (forbiddenFirst)
        expected << QStringLiteral("storage 1/2: http 403, %1 bytes, T").arg(forbidden.bytes);
    expected << QStringLiteral("storage %1/2: http 200, %2 bytes, T, 4 proxies")
                        .arg(forbiddenFirst ? 2 : 1)
                        .arg(doc.size());
    // Health checks stop at the first healthy relay, so number 3 is never checked. The picked
    // relay, 2, is tried first; after its 502 the others follow in list order, including number 1,
    // which had failed its health check. The 48 bytes of the last line exceed the 41 characters of
    // the body asserted above, so they are not the length of the opened text.
    expected << "health 1/3: timeout after T in waiting for response"
             << "health 2/3: ok"
             << "proxy 2/3: http 502, BYTES bytes, T, html instead of an answer, rejected"
             << "proxy 1/3: timeout after T in waiting for response, rejected"
             << "proxy 3/3: http 200, 48 bytes, T, api status 200, accepted";
    QStringList got;
    for (const QString &l : lines.mid(1))
        got << timeless(l);
    // The size of nginx's 502 page is not fixed by this test, so it is masked like the durations.
    static const QRegularExpression bytes502(QStringLiteral("http 502, \\d+ bytes"));
    got.replaceInStrings(bytes502, QStringLiteral("http 502, BYTES bytes"));
    QCOMPARE(got, expected);
    // The limits: a health check stops at 1 s, a relay attempt at 3 s (a
    // loaded machine may add a little).
    static const QRegularExpression healthLimit(
            QStringLiteral("^health 1/3: timeout after 1(\\.[0-4])?s in .*"));
    static const QRegularExpression relayLimit(
            QStringLiteral("^proxy 1/3: timeout after 3(\\.[0-4])?s in .*"));
    QVERIFY2(lines.indexOf(healthLimit) > 0, qPrintable(lines.join('\n')));
    QVERIFY2(lines.indexOf(relayLimit) > 0, qPrintable(lines.join('\n')));

    // The gateway saw the request through the relay, opened it, and read our id.
    const QList<FakeApiGateway::Request> seen = gw.requests();
    // Exactly one request: the attempts through the hanging relay and the dead upstream must not
    // have reached the gateway.
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].path, QStringLiteral("/v1/test"));
    QVERIFY(seen[0].error.isEmpty());
    QCOMPARE(seen[0].body, QByteArray::fromStdString(body));
    QCOMPARE(QStringLiteral("request ") + seen[0].requestId, lines.value(0));
}

// Runs with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(tst_GatewayFailover)
#include "tst_gatewayfailover.moc"
