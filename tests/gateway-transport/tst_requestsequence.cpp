/*
 * Drives gateway::Client through scripted HTTP exchanges and checks the trace lines, the result
 * code and the working relay that a post leaves behind. A test builds a Fixture with makeClient,
 * scripts replies by URL on its doer, calls Post and compares what comes back. The order under
 * test is saved relay, direct gateway, list download from storage, health checks, then relay
 * attempts, ending at the first accepted answer. Durations in the expected lines come from the
 * scripts, with one fake clock shared by doer and client. The last two tests before main hold a
 * post inside an exchange on another thread while this thread goes on using the same client.
 */
#include "client.h"
#include "relaylistdocs.h"
#include "requestsequence.h"
#include "scripteddoer.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <condition_variable>
#include <future>
#include <thread>

using namespace std::chrono_literals;
using testsupport::Exchange;

namespace {

// Trace lines become a QStringList so that QCOMPARE can print the first differing entry and the
// list helpers (mid, join, replaceInStrings) can be used on them.
QStringList fromStd(const std::vector<std::string> &v)
{
    QStringList out;
    for (const std::string &s : v)
        out << QString::fromStdString(s);
    return out;
}

// The size of a reply sealed under the request's key: PKCS#7 always adds 1-16 bytes.
int sealed(const QByteArray &plain)
{
    // The division rounds down and the +1 adds the padding block, even for whole blocks: 2 bytes
    // give 16, 16 give 32, and the 19 bytes of {"http_status":200} give 32.
    return int(plain.size() / 16 + 1) * 16;
}

// The request id differs from post to post, so only its shape can be checked: a version 4 UUID,
// with the fixed 4 and the variant digit 8, 9, a or b. The anchors reject anything extra on the
// line.
const QRegularExpression requestLine(QStringLiteral(
        "^request [0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));

// Flattens the error variant to one number for the data tables: the gateway's own code for an
// Error, 1 for a cancellation, and 0 when the variant holds neither, which the tests read as
// success.
int codeOf(const gateway::PostResult &r)
{
    if (std::holds_alternative<gateway::Error>(r.error))
        return int(std::get<gateway::Error>(r.error).Code);
    if (std::holds_alternative<gateway::CancelledError>(r.error))
        return 1;
    return 0;
}

// A one-shot gate for a scripted exchange to wait at.
class Gate
{
public:
    // There is no way to close it again: once open, later calls of wait return at once, so a hook
    // that runs twice blocks only the first time.
    void open()
    {
        std::lock_guard lock(m_mu);
        // Set under the mutex, so a waiter cannot check the flag, miss the notification and then
        // sleep for good.
        m_open = true;
        m_cv.notify_all();
    }
    void wait()
    {
        std::unique_lock lock(m_mu);
        // The predicate covers spurious wake-ups and the case where open ran before wait.
        m_cv.wait(lock, [this] { return m_open; });
    }

private:
    std::mutex m_mu;
    std::condition_variable m_cv;
    bool m_open = false;
};

} // namespace

// Lets QTest store an Exchange in a data column and QFETCH read it back. It has to stand at global
// scope, with the qualified name, ahead of the first use in addColumn.
Q_DECLARE_METATYPE(testsupport::Exchange)

class tst_RequestSequence : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs this slot once before the test functions; the key file it writes is needed by
    // listDocument.
    void initTestCase();
    void acceptanceOnDirect_data();
    void acceptanceOnDirect();
    void apiStatus_data();
    void apiStatus();
    void sequences_data();
    void sequences();
    void healthyRelayFirstThenShuffledRest();
    void exampleTraceLineForLine();
    void cancellation_data();
    void cancellation();
    void envelopeFailure();
    void environmentProxyLine();
    void mutexNotHeldDuringAnExchange();
    void clearKeepsARelaySetMeanwhile();

private:
    // Member order matters: the doer is given the address of clock, and members are destroyed in
    // reverse, so client and doer go before the clock. The struct lives on the heap, which keeps
    // that address valid when makeClient returns its unique_ptr.
    struct Fixture
    {
        testsupport::FakeClock clock;
        // Shared with the client through Config::HTTPClient; the test keeps its own handle to add
        // scripts and to read the requests seen.
        std::shared_ptr<testsupport::ScriptedDoer> doer;
        std::unique_ptr<gateway::Client> client;
    };
    std::unique_ptr<Fixture> makeClient(int storageBases = 0, std::uint64_t seed = 3);
    QByteArray listDocument(const QStringList &relays);

    // Removes the directory with the key file when the test object is destroyed, so m_pemPath is
    // valid for all test functions.
    QTemporaryDir m_dir;
    QString m_pemPath;
};

// No trailing slash here and no leading slash in kPath: the tests join the two with "/" to get the
// exact URL to script.
static const std::string kGateway = "http://gw.test";
static const std::string kPath = "v1/test";

void tst_RequestSequence::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // encryptListDocument takes the key as a file path while Config takes the PEM text, so the
    // same public key is provided in both forms.
    m_pemPath = m_dir.filePath(QStringLiteral("gateway.pem"));
    QFile f(m_pemPath);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::fromStdString(testsupport::TestKeyPair::instance().publicPem()));
    // Closing flushes the key to disk before listDocument reads it by path.
    f.close();
    // An HTTP_PROXY inherited from the shell would add a line to the trace, as
    // environmentProxyLine shows, and upset the exact comparisons in the other tests.
    qunsetenv("HTTP_PROXY");
    qunsetenv("http_proxy");
}

// With storageBases 0 the client has no place to download a list from, and failover falls back to
// the cached list, which is empty in a new client. With 2, the bases are store1 and store2. The
// seed fixes the relay shuffle, so a run can be repeated.
std::unique_ptr<tst_RequestSequence::Fixture> tst_RequestSequence::makeClient(int storageBases,
                                                                              std::uint64_t seed)
{
    auto fx = std::make_unique<Fixture>();
    fx->doer = std::make_shared<testsupport::ScriptedDoer>(&fx->clock);
    gateway::Config cfg;
    cfg.GatewayEndpoint = kGateway;
    cfg.PublicKeyPEM = testsupport::TestKeyPair::instance().publicPem();
    for (int i = 0; i < storageBases; ++i)
        cfg.S3PrimaryEndpoints.push_back("http://store" + std::to_string(i + 1) + ".test");
    // Four different limits, so a duration in a trace tells which kind of exchange it belongs to.
    // The scripted timeouts use the matching values: 12s for the direct attempt, 6s for a relay
    // attempt and 1s for a health check.
    cfg.RequestTimeout = 12s;
    cfg.ProxyRequestTimeout = 6s;
    cfg.ProxyStorageTimeout = 3s;
    cfg.ProxyHealthTimeout = 1s;
    cfg.HTTPClient = fx->doer;
    cfg.Clock = fx->clock.fn();
    cfg.ShuffleSeed = seed;
    fx->client = std::make_unique<gateway::Client>(cfg);
    return fx;
}

// Builds the relay list as JSON and encrypts it as a storage base would serve it. The text is put
// together without escaping, so relay names must hold no quotes or backslashes. An empty list
// gives "[]", which is still a valid document.
QByteArray tst_RequestSequence::listDocument(const QStringList &relays)
{
    // The opening bracket makes the size 1, so the test for a size above 1 puts a comma before
    // every entry but the first: a and b give ["a","b"].
    QByteArray json = "[";
    for (const QString &r : relays)
        json += (json.size() > 1 ? "," : "") + ("\"" + r.toUtf8() + "\"");
    return testsupport::encryptListDocument(m_pemPath, json + "]", true);
}

// Each row pairs one scripted reply with the trace line it must produce and the final code. Rows
// made by the row helper expect code 0 even when suspicious, because their replies decrypt; the
// rows below them cover replies that don't decrypt and transport errors.
void tst_RequestSequence::acceptanceOnDirect_data()
{
    // The direct attempt's reply; without relays its result decides the code.
    QTest::addColumn<Exchange>("reply");
    // The trace line of the direct attempt only; acceptanceOnDirect works out the lines that
    // follow from how this one ends.
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("code");

    auto answer = [](const QByteArray &plain, int httpStatus = 200) {
        return Exchange::answer(plain.toStdString(), httpStatus, 100ms);
    };
    auto size = [](const QByteArray &plain) { return QString::number(sealed(plain)); };
    // Builds the expected line from the same plain text that is scripted, so the byte count cannot
    // drift from the body. A body of {"http_status":200} gives "direct: http 200, 32 bytes, 100ms,
    // api status 200, accepted".
    auto row = [&](const char *tag, const QByteArray &plain, const QString &status, bool accepted,
                   int httpStatus = 200) {
        QTest::newRow(tag) << answer(plain, httpStatus)
                           << QStringLiteral("direct: http %1, %2 bytes, 100ms, api status %3, %4")
                                      .arg(httpStatus)
                                      .arg(size(plain), status,
                                           accepted ? QStringLiteral("accepted")
                                                    : QStringLiteral("suspicious"))
                           << 0;
    };

    // From here to the 409 row, a missing, unreadable or negative status counts as none and is
    // accepted, as are 200, 402, 408 and 409 whatever the message.
    row("status 200", "{\"http_status\":200}", "200", true);
    row("no status field", "{\"ok\":true}", "none", true);
    row("not JSON at all, decrypted", "hello", "none", true);
    row("status as a string reads as none", "{\"http_status\":\"402\"}", "none", true);
    row("negative status is none", "{\"http_status\":-3}", "none", true);
    // The outer HTTP status shows up in the trace but has no part in the verdict.
    row("HTTP 500 around API 200: only the API status counts", "{\"http_status\":200}", "200", true,
        500);
    row("402", "{\"http_status\":402}", "402", true);
    row("402.7 truncates to 402", "{\"http_status\":402.7}", "402", true);
    row("408", "{\"http_status\":408}", "408", true);
    row("409", "{\"http_status\":409}", "409", true);
    // A 404 is accepted only when the body holds one of the known phrases. These rows go through
    // the phrases one by one.
    row("404 Account not found.", "{\"http_status\":404,\"message\":\"Account not found.\"}", "404",
        true);
    row("404 No active configuration",
        "{\"http_status\":404,\"message\":\"No active configuration found for key\"}", "404", true);
    row("404 No non-revoked public key",
        "{\"http_status\":404,\"message\":\"No non-revoked public key found for x\"}", "404", true);
    row("404 QR session", "{\"http_status\":404,\"message\":\"QR session not found\"}", "404",
        true);
    // The phrase sits in "detail" here, so the search must cover the whole body and not just
    // "message".
    row("404 Session not found in another member",
        "{\"http_status\":404,\"detail\":\"Session not found\"}", "404", true);
    // The fraction is cut off first, so 404.5 goes through the 404 phrase check like a plain 404.
    row("404.5 with a pattern", "{\"http_status\":404.5,\"message\":\"Account not found.\"}", "404",
        true);
    // Rejected, but decrypted: the last attempt made decides, and it decrypted.
    row("404 without a pattern", "{\"http_status\":404,\"message\":\"account not found.\"}", "404",
        false);
    // For 422 the message is trimmed, here of a newline and a tab, and then has to match in full;
    // the next row leaves out "Is it activated?" and is rejected.
    row("422 the subscription message, white space around",
        "{\"http_status\":422,\"message\":\" \\n Failed to retrieve subscription information. Is "
        "it activated?\\t\"}",
        "422", true);
    row("422 another message",
        "{\"http_status\":422,\"message\":\"Failed to retrieve subscription "
        "information.\"}",
        "422", false);
    // A message that is not a string reads as empty, so it cannot match the subscription text.
    row("422 message not a string", "{\"http_status\":422,\"message\":1}", "422", false);
    // A 501 is accepted for the update text and rejected for another message, as the next row
    // shows.
    row("501 update required",
        "{\"http_status\":501,\"message\":\"client version update is required\"}", "501", true);
    row("501 other", "{\"http_status\":501,\"message\":\"not implemented\"}", "501", false);
    // The lower-case marker "html" anywhere in the decrypted text makes the answer suspicious,
    // even with status 200 and even in a file name. The code stays 0, since the text did decrypt.
    row("html inside a decrypted message", "{\"http_status\":200,\"message\":\"see index.html\"}",
        "200", false);
    row("HTML in capitals is no marker", "{\"http_status\":200,\"message\":\"HTML\"}", "200", true);
    // Status 402 alone would be accepted; this row pins that the html check comes first.
    row("html beats 402", "{\"http_status\":402,\"message\":\"<html>\"}", "402", false);

    // The closing tags take 13 bytes, which makes the page exactly 5120 bytes, or 320 whole
    // blocks. Its length alone therefore doesn't rule it out as a sealed reply.
    QTest::newRow("plain HTML page")
            << Exchange::reply(200, std::string(5120 - 13, 'x') + "<html></html>", 100ms)
            << "direct: http 200, 5120 bytes, 100ms, html instead of an answer, suspicious" << 7;
    // Replies carry no MAC: a block-aligned page passes the padding check in
    // about one case in 256, and is still no answer.
    QTest::newRow("plain HTML page that would decrypt")
            << Exchange::pageThatDecrypts(5120, 100ms)
            << "direct: http 200, 5120 bytes, 100ms, html instead of an answer, suspicious" << 7;
    // 19 bytes are not a whole number of 16-byte blocks, so this cannot be a sealed reply, and
    // with no html in it the line reads "undecryptable".
    QTest::newRow("undecryptable bytes")
            << Exchange::reply(200, "0123456789abcdefXYZ", 100ms)
            << "direct: http 200, 19 bytes, 100ms, undecryptable, suspicious" << 7;
    // A 2xx status with no body is no answer either: it counts as undecryptable and ends in code
    // 7.
    QTest::newRow("empty reply") << Exchange::reply(204, "", 100ms)
                                 << "direct: http 204, 0 bytes, 100ms, undecryptable, suspicious"
                                 << 7;
    // The transport rows map to three codes: 4 for a timeout, 5 for a certificate failure, 6 for a
    // connection that is refused or closed.
    QTest::newRow("timeout") << Exchange::timeout(gateway::phaseTracker::WaitingForResponse, 12s)
                             << "direct: timeout after 12s in waiting for response, suspicious"
                             << 4;
    QTest::newRow("refused") << Exchange::refused()
                             << "direct: connect failed: connection refused, in tcp connect, "
                                "suspicious"
                             << 6;
    QTest::newRow("untrusted certificate")
            << Exchange::untrusted() << "direct: tls: unknown certificate authority, suspicious"
            << 5;
    // Starts as a good answer and then gets a transport error, so the row shows that the error
    // outweighs a body that would have been accepted. The trace words come from the error kind;
    // the message "unexpected EOF" does not appear in the expected line.
    Exchange cut = Exchange::answer("{\"http_status\":200}", 200, 100ms);
    cut.error.kind = gateway::TransportError::Kind::Closed;
    cut.error.message = "unexpected EOF";
    QTest::newRow("reply cut short") << cut
                                     << "direct: connect failed: connection closed, in reading "
                                        "response, suspicious"
                                     << 6;
}

// Runs one reply through a client with no saved relay, no storage base and an empty cache, so the
// direct attempt is the only exchange and its outcome alone sets the code.
void tst_RequestSequence::acceptanceOnDirect()
{
    QFETCH(Exchange, reply);
    QFETCH(QString, line);
    QFETCH(int, code);

    auto fx = makeClient();
    fx->doer->script(kGateway + "/" + kPath, reply);
    const auto r = fx->client->Post(gateway::CancelSignal(), kPath, "{\"q\":1}", {});
    QStringList lines = fromStd(r.Trace.lines());
    // The emptiness check comes first because first() must not be called on an empty list. A
    // failing QVERIFY2 returns from the function, which also keeps removeFirst below from running
    // on one.
    QVERIFY2(!lines.isEmpty() && requestLine.match(lines.first()).hasMatch(),
             qPrintable(lines.join('\n')));
    lines.removeFirst();

    QStringList expected{ line };
    // A suspicious reply sends the client on to failover, which finds nothing to try and adds
    // these two lines. An accepted one ends the trace.
    if (line.endsWith(QLatin1String("suspicious")))
        expected << "proxy list: 0 proxies from cache"
                 << "failover: no proxies to try";
    // The result line appears only for a nonzero code. Its text is taken from errorText here;
    // sequences_data spells some of these texts out.
    if (code != 0)
        expected << QStringLiteral("result: %1").arg(QString::fromLatin1(gateway::errorText(code)));
    QCOMPARE(lines, expected);
    QCOMPARE(codeOf(r), code);
    // Code 0 also covers rejected replies that decrypted, such as the 422 rows, and the caller
    // still gets their plain text as the body.
    if (code == 0) {
        QVERIFY(!r.body.empty());
        QCOMPARE(QString::fromStdString(r.body), QString::fromStdString(reply.body));
    }
    // A direct route never touches the working relay.
    QCOMPARE(fx->client->getWorkingProxy(), std::string());
}

// Expected values of the parser on its own: -1 stands for no usable status and an empty string for
// no usable message.
void tst_RequestSequence::apiStatus_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    // White space around the message is removed, line ends included.
    QTest::newRow("both") << QByteArray("{\"http_status\":422,\"message\":\"  hi \\r\\n\"}") << 422
                          << "hi";
    // Truncation gives -1 where rounding down would give -2.
    QTest::newRow("fraction toward zero") << QByteArray("{\"http_status\":-1.9}") << -1 << "";
    // Any JSON number form counts: 4.09e2 is 409.
    QTest::newRow("exponent") << QByteArray("{\"http_status\":4.09e2}") << 409 << "";
    QTest::newRow("null status") << QByteArray("{\"http_status\":null}") << -1 << "";
    // 1e300 fits no int, so it has to be turned away before the conversion.
    QTest::newRow("huge status is none") << QByteArray("{\"http_status\":1e300}") << -1 << "";
    // The status is read from a top-level object only; one nested in an array is not found.
    QTest::newRow("array body") << QByteArray("[{\"http_status\":200}]") << -1 << "";
    QTest::newRow("message not a string")
            << QByteArray("{\"http_status\":1,\"message\":[]}") << 1 << "";
    QTest::newRow("key case matters") << QByteArray("{\"HTTP_STATUS\":402}") << -1 << "";
}

void tst_RequestSequence::apiStatus()
{
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(QString, message);
    const auto s = gateway::apiStatus(body.toStdString());
    QCOMPARE(s.status, status);
    QCOMPARE(QString::fromStdString(s.message), message);
    // The text form used in the traces prints a negative status as "none" and any other as its
    // decimal digits.
    QCOMPARE(QString::fromStdString(gateway::apiStatusText(body.toStdString())),
             status < 0 ? QStringLiteral("none") : QString::number(status));
}

// Each row describes a small network in words, which sequences turns into scripts, followed by the
// full trace, the code and the working relay expected afterwards.
void tst_RequestSequence::sequences_data()
{
    // Saved relay R0 (or none), the gateway, and one storage base serving the
    // listed relays; every relay's health check and POST scripted by name.
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("savedPost"); // "ok", "404", "refused", "html"
    QTest::addColumn<QString>("direct"); // same words
    QTest::addColumn<QStringList>("listed"); // "-" for a failing download
    QTest::addColumn<QStringList>("healthy");
    QTest::addColumn<QStringList>("accepting");
    QTest::addColumn<QStringList>("lines"); // after the request line
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("working");

    // Both bodies are 19 bytes long and so 32 when sealed. The rejected one travels in an HTTP 200
    // reply, with the 404 only inside the decrypted JSON.
    const QString ok = QStringLiteral("http 200, 32 bytes, 100ms, api status 200");
    const QString refused = QStringLiteral("connect failed: connection refused, in tcp connect");
    const QString rejected404 = QStringLiteral("http 200, 32 bytes, 100ms, api status 404");

    QTest::newRow("no saved relay, direct accepted")
            << ""
            << ""
            << "ok" << QStringList{} << QStringList{} << QStringList{}
            << QStringList{ "direct: " + ok + ", accepted" } << 0 << "";
    // The direct attempt is scripted to fail, so an unwanted fall-through to it would change the
    // trace.
    QTest::newRow("saved relay accepted, direct not tried")
            << "https://r0.test"
            << "ok"
            << "refused" << QStringList{} << QStringList{} << QStringList{}
            << QStringList{ "saved proxy: " + ok + ", accepted" } << 0 << "https://r0.test";
    QTest::newRow("saved relay dropped, direct accepted")
            << "https://r0.test"
            << "refused"
            << "ok" << QStringList{} << QStringList{} << QStringList{}
            << QStringList{ "saved proxy: " + refused + ", suspicious", "saved proxy dropped",
                            "direct: " + ok + ", accepted" }
            << 0 << "";
    // The count of 1 is the list as downloaded. The relay that has just failed is then left out,
    // so it gets neither a health check nor a second post. The code is 6 from the refused direct
    // attempt, the last one made, not 0 from the earlier decrypted 404.
    QTest::newRow("the list holds only the dropped relay")
            << "https://r0.test"
            << "404"
            << "refused" << QStringList{ "https://r0.test" } << QStringList{ "https://r0.test" }
            << QStringList{ "https://r0.test" }
            << QStringList{ "saved proxy: " + rejected404 + ", suspicious",
                            "saved proxy dropped",
                            "direct: " + refused + ", suspicious",
                            "storage 1/1: http 200, DOC bytes, 100ms, 1 proxies",
                            "failover: no proxies to try",
                            "result: gateway unreachable" }
            << 6 << "";
    // A failed download is no attempt at the post itself: the code stays 7 from the HTML page and
    // does not turn into a download error.
    QTest::newRow("download fails, cache empty, direct HTML decides")
            << ""
            << ""
            << "html" << QStringList{ "-" } << QStringList{} << QStringList{}
            << QStringList{ "direct: http 502, 41 bytes, 100ms, html instead of an answer, "
                            "suspicious",
                            "storage 1/1: http 403, 9 bytes, 100ms",
                            "proxy list: 0 proxies from cache", "failover: no proxies to try",
                            "result: response decryption failed" }
            << 7 << "";
    // Acceptance through a listed relay is what makes it the working relay.
    QTest::newRow("one relay, healthy and accepted")
            << ""
            << ""
            << "refused" << QStringList{ "https://r1.test" } << QStringList{ "https://r1.test" }
            << QStringList{ "https://r1.test" }
            << QStringList{ "direct: " + refused + ", suspicious",
                            "storage 1/1: http 200, DOC bytes, 100ms, 1 proxies", "health 1/1: ok",
                            "proxy 1/1: " + ok + ", accepted" }
            << 0 << "https://r1.test";
    // A failed health check costs a relay its place at the front but doesn't remove it from the
    // attempts.
    QTest::newRow("unhealthy relay still tried and accepted")
            << ""
            << ""
            << "refused" << QStringList{ "https://r1.test" } << QStringList{}
            << QStringList{ "https://r1.test" }
            << QStringList{ "direct: " + refused + ", suspicious",
                            "storage 1/1: http 200, DOC bytes, 100ms, 1 proxies",
                            "health 1/1: http 503, 4 bytes, 100ms",
                            "proxy 1/1: " + ok + ", accepted" }
            << 0 << "https://r1.test";
    // The rejected reply decrypted, so the code is 0 and there is no result line, yet the relay
    // does not become the working one.
    QTest::newRow("every relay rejects: last attempt decides, decrypted gives 0")
            << ""
            << ""
            << "refused" << QStringList{ "https://r1.test" } << QStringList{ "https://r1.test" }
            << QStringList{}
            << QStringList{ "direct: " + refused + ", suspicious",
                            "storage 1/1: http 200, DOC bytes, 100ms, 1 proxies", "health 1/1: ok",
                            "proxy 1/1: " + rejected404 + ", rejected",
                            "failover: all 1 proxies rejected" }
            << 0 << "";
    // An empty list that downloads properly is used as it is: there is no "from cache" line,
    // unlike after a failed download.
    QTest::newRow("empty list replaces: no proxies to try")
            << ""
            << ""
            << "refused" << QStringList{} << QStringList{} << QStringList{}
            << QStringList{ "direct: " + refused + ", suspicious",
                            "storage 1/1: http 200, DOC bytes, 100ms, 0 proxies",
                            "failover: no proxies to try", "result: gateway unreachable" }
            << 6 << "";
}

// Turns a row into scripts, posts once and compares trace, code and working relay.
void tst_RequestSequence::sequences()
{
    QFETCH(QString, saved);
    QFETCH(QString, savedPost);
    QFETCH(QString, direct);
    QFETCH(QStringList, listed);
    QFETCH(QStringList, healthy);
    QFETCH(QStringList, accepting);
    QFETCH(QStringList, lines);
    QFETCH(int, code);
    QFETCH(QString, working);

    auto fx = makeClient(1);
    // Maps a row's word to an exchange; any word other than ok, 404 and html is treated as
    // refused. The html page is 41 bytes long, the size given in the expected line.
    auto post = [](const QString &word) {
        if (word == QLatin1String("ok"))
            return Exchange::answer("{\"http_status\":200}", 200, 100ms);
        if (word == QLatin1String("404"))
            return Exchange::answer("{\"http_status\":404}", 200, 100ms);
        if (word == QLatin1String("html"))
            return Exchange::reply(502, "<html><body>502 Bad Gateway</body></html>", 100ms);
        return Exchange::refused();
    };
    if (!saved.isEmpty()) {
        fx->client->setWorkingProxy(saved.toStdString());
        fx->doer->script(saved.toStdString() + "/" + kPath, post(savedPost));
    }
    fx->doer->script(kGateway + "/" + kPath, post(direct));
    QByteArray doc;
    // On this branch doc stays empty, which does no harm because the row's lines hold no DOC.
    if (listed == QStringList{ "-" }) {
        fx->doer->scriptInOrder("http://store1.test/",
                                { Exchange::reply(403, "forbidden", 100ms) });
    } else {
        doc = listDocument(listed);
        // Scripted by the start of the URL, so the test need not know the object path the client
        // asks for.
        fx->doer->scriptInOrder("http://store1.test/",
                                { Exchange::reply(200, doc.toStdString(), 100ms) });
        for (const QString &relay : listed) {
            // The saved relay's post is scripted above, and once dropped it must receive no
            // further request.
            if (relay == saved)
                continue;
            fx->doer->script(relay.toStdString() + "/lmbd-health",
                             healthy.contains(relay) ? Exchange::reply(200, "", 100ms)
                                                     : Exchange::reply(503, "down", 100ms));
            fx->doer->script(relay.toStdString() + "/" + kPath,
                             post(accepting.contains(relay) ? "ok" : "404"));
        }
    }

    const auto r = fx->client->Post(gateway::CancelSignal(), kPath, "{}", {});
    QStringList got = fromStd(r.Trace.lines());
    QVERIFY(requestLine.match(got.value(0)).hasMatch());
    got.removeFirst();
    QStringList expected = lines;
    // The size of the encrypted document is known only after listDocument has run, so the rows
    // write DOC and the number is filled in here.
    expected.replaceInStrings(QStringLiteral("DOC"), QString::number(doc.size()));
    QCOMPARE(got, expected);
    QCOMPARE(codeOf(r), code);
    QCOMPARE(QString::fromStdString(fx->client->getWorkingProxy()), working);
}

void tst_RequestSequence::healthyRelayFirstThenShuffledRest()
{
    // Four relays; the health pass finds the third of the shuffled list, whose
    // attempt is rejected; then positions 1, 2 and 4 follow in that order.
    const QStringList relays{ "https://a.test", "https://b.test", "https://c.test",
                              "https://d.test" };
    // Several seeds give the rule more than one shuffle to hold for; the expected order is read
    // back from the requests instead of being assumed.
    for (std::uint64_t seed : { 1, 2, 3, 4, 5 }) {
        auto fx = makeClient(1, seed);
        fx->doer->script(kGateway + "/" + kPath, Exchange::refused());
        const QByteArray doc = listDocument(relays);
        fx->doer->scriptInOrder("http://store1.test/",
                                { Exchange::reply(200, doc.toStdString(), 100ms) });
        fx->doer->scriptInOrder("https://",
                                { Exchange::reply(500, "", 100ms), Exchange::reply(500, "", 100ms),
                                  Exchange::reply(200, "", 100ms) });
        for (const QString &relay : relays)
            fx->doer->script(relay.toStdString() + "/" + kPath,
                             Exchange::answer("{\"http_status\":404}", 200, 100ms));
        const auto r = fx->client->Post(gateway::CancelSignal(), kPath, "{}", {});

        // The shuffled order is the order of the health checks.
        QStringList order, posts;
        for (const auto &seen : fx->doer->seen()) {
            const QString url = QString::fromStdString(seen.url);
            if (url.endsWith(QLatin1String("/lmbd-health")))
                order << url.chopped(int(strlen("/lmbd-health")));
            else if (url.startsWith(QLatin1String("https://")))
                posts << url.chopped(int(kPath.size()) + 1);
        }
        // Checking ends at the first healthy relay, so the fourth is never asked.
        QCOMPARE(order.size(), 3);
        QCOMPARE(posts.size(), 4);
        QCOMPARE(posts[0], order[2]);
        // The relay without a health check must be the one in position 4, so appending it
        // completes the shuffled order.
        for (const QString &relay : relays)
            if (!order.contains(relay))
                order << relay;
        // With zero-based indexes this is the healthy relay at 2 first, then 0, 1 and 3.
        QCOMPARE(posts, (QStringList{ order[2], order[0], order[1], order[3] }));

        const QStringList lines = fromStd(r.Trace.lines());
        const QString att = QStringLiteral("http 200, 32 bytes, 100ms, api status 404, rejected");
        // The number before the slash is the position in the shuffled list, not the count of
        // attempts, hence 3, 1, 2, 4.
        QCOMPARE(lines.mid(lines.size() - 5),
                 (QStringList{ "proxy 3/4: " + att, "proxy 1/4: " + att, "proxy 2/4: " + att,
                               "proxy 4/4: " + att, "failover: all 4 proxies rejected" }));
        // All four were rejected, but the last reply decrypted, which gives 0.
        QCOMPARE(codeOf(r), 0);
    }
}

void tst_RequestSequence::exampleTraceLineForLine()
{
    // Four storage bases with a service type: eight list URLs. Relay attempts
    // may last 6 s, health checks 1 s. The list holds five relays, one of them
    // the dropped saved relay.
    auto fx = makeClient(4, 11);
    const std::string saved = "https://relay0.test";
    fx->client->setWorkingProxy(saved);
    // The saved relay uses up the relay limit of 6 s and is then dropped, which takes it out of
    // the downloaded list later on.
    fx->doer->script(saved + "/" + kPath,
                     Exchange::timeout(gateway::phaseTracker::TlsHandshake, 6s));
    fx->doer->script(kGateway + "/" + kPath, Exchange::refused());

    // 1432 bytes of base64: a 1072-byte ciphertext of a 1057-1071 byte list.
    QStringList relays{ QString::fromStdString(saved) };
    // Each of these URLs is 20 + 236 = 256 characters long. With the 19 characters of the saved
    // relay, the quotes, commas and brackets, the JSON comes to 1059 bytes.
    for (int i = 1; i <= 4; ++i)
        relays << QStringLiteral("https://relay%1.test/").arg(i) + QString(236, QLatin1Char('p'));
    QByteArray json = "[\"" + relays.join("\",\"").toUtf8() + "\"]";
    // Trailing spaces are legal JSON, so the padding leaves the list unchanged: one space brings
    // it to 1060 bytes, which seals to 67 blocks or 1072 bytes.
    json += QByteArray(1060 - json.size(), ' ');
    const QByteArray doc = testsupport::encryptListDocument(m_pemPath, json, false).trimmed();
    // Guards the arithmetic above: 1072 bytes make 358 groups of three, each written as 4
    // characters of base64.
    QCOMPARE(doc.size(), 1432);
    // Two replies are enough for eight URLs, because the client stops downloading at the first
    // list it can use.
    fx->doer->scriptInOrder("http://store",
                            { Exchange::reply(403, std::string(243, 'x'), 200ms),
                              Exchange::reply(200, doc.toStdString(), 300ms) });
    // Shared by whichever relays are checked: the first in shuffled order times out and the second
    // is healthy, so no third check is made.
    fx->doer->scriptInOrder("https://relay",
                            {
                                    Exchange::timeout(gateway::phaseTracker::TcpConnect, 1s),
                                    Exchange::reply(200, "", 100ms),
                            });
    // Whichever relay passed its check answers: 2208 bytes (whole blocks of a
    // sealed reply) in 800 ms.
    for (int i = 1; i <= 4; ++i)
        fx->doer->script(relays[i].toStdString() + "/" + kPath,
                         Exchange::answer(std::string(2200, ' ') + "{}", 200, 800ms));

    const auto r = fx->client->Post(gateway::CancelSignal(), kPath, "{}", { "basic", "de" });
    const QStringList lines = fromStd(r.Trace.lines());
    QCOMPARE(lines.size(), 9);
    QVERIFY2(requestLine.match(lines[0]).hasMatch(), qPrintable(lines[0]));
    // Five proxies were downloaded, but the positions count to 4 because the dropped relay is left
    // out. The healthy relay in position 2 goes first and is accepted, so position 1 is never
    // posted to. The plain text is 2202 bytes, which seals to 138 blocks or 2208 bytes.
    QCOMPARE(lines.mid(1),
             (QStringList{ "saved proxy: timeout after 6s in tls handshake, suspicious",
                           "saved proxy dropped",
                           "direct: connect failed: connection refused, in tcp connect, suspicious",
                           "storage 1/8: http 403, 243 bytes, 200ms",
                           "storage 2/8: http 200, 1432 bytes, 300ms, 5 proxies",
                           "health 1/4: timeout after 1s in tcp connect", "health 2/4: ok",
                           "proxy 2/4: http 200, 2208 bytes, 800ms, api status none, accepted" }));
    QCOMPARE(codeOf(r), 0);
    QCOMPARE(r.body, std::string(2200, ' ') + "{}");
    // The relay of the last line is the working relay now, and the state says so.
    const std::string working = fx->client->getWorkingProxy();
    // The name depends on the shuffle, so the test asks only that some new relay was stored.
    QVERIFY(working != saved && !working.empty());
    QVERIFY(fx->client->ExportState().find("\"working_proxy\":\"" + working + "\"") !=
            std::string::npos);
    // Ties the stored relay to the exchange that was accepted: the last request sent must have
    // gone to it.
    QCOMPARE(fx->doer->seen().back().url, working + "/" + kPath);
}

void tst_RequestSequence::cancellation_data()
{
    // Where the signal fires, and the lines after the request line.
    QTest::addColumn<QString>("where");
    QTest::addColumn<QStringList>("lines");
    // No "saved proxy dropped" line follows: a cancelled attempt is not held against the relay.
    QTest::newRow("in the saved relay attempt")
            << "saved" << QStringList{ "saved proxy: cancelled, suspicious", "cancelled after 2s" };
    // The saved relay was really refused here, so it is dropped before the direct attempt starts.
    QTest::newRow("in the direct attempt")
            << "direct"
            << QStringList{ "saved proxy: connect failed: connection refused, in tcp connect, "
                            "suspicious",
                            "saved proxy dropped", "direct: cancelled, suspicious",
                            "cancelled after 2s" };
    // The second storage base is not asked, and the trace passes straight to failover, with no
    // "from cache" line.
    QTest::newRow("in the list download")
            << "storage"
            << QStringList{ "saved proxy: connect failed: connection refused, in tcp connect, "
                            "suspicious",
                            "saved proxy dropped",
                            "direct: connect failed: connection refused, in tcp connect, "
                            "suspicious",
                            "storage 1/2: cancelled",
                            "failover: no proxies to try",
                            "cancelled after 2s" };
    // The second relay gets no check and neither relay gets a post. The 0s download shows that the
    // exchanges before the cancelled one take no time, which leaves exactly 2s for the last line.
    QTest::newRow("in a health check")
            << "health"
            << QStringList{ "saved proxy: connect failed: connection refused, in tcp connect, "
                            "suspicious",
                            "saved proxy dropped",
                            "direct: connect failed: connection refused, in tcp connect, "
                            "suspicious",
                            "storage 1/2: http 200, DOC bytes, 0s, 2 proxies",
                            "health 1/2: cancelled",
                            "cancelled after 2s" };
    // A cancelled relay attempt is written as rejected, and the remaining relay is not tried.
    QTest::newRow("in a relay attempt")
            << "relay"
            << QStringList{ "saved proxy: connect failed: connection refused, in tcp connect, "
                            "suspicious",
                            "saved proxy dropped",
                            "direct: connect failed: connection refused, in tcp connect, "
                            "suspicious",
                            "storage 1/2: http 200, DOC bytes, 0s, 2 proxies",
                            "health 1/2: ok",
                            "proxy HEALTHY/2: cancelled, rejected",
                            "cancelled after 2s" };
}

// Fires the signal in the middle of one chosen exchange and checks that the trace ends there with
// the cancellation code. The exchanges ahead of it are scripted so that the client moves on to the
// chosen step.
void tst_RequestSequence::cancellation()
{
    QFETCH(QString, where);
    QFETCH(QStringList, lines);

    auto fx = makeClient(2);
    const auto signal = gateway::CancelSignal::create();
    // Takes its own copy of the exchange, stretches it to 2 s and cancels from the hook that runs
    // during the exchange. The hook holds a copy of signal, so cancelling a copy must reach the
    // one passed to Post.
    auto firing = [&](Exchange e) {
        e.lasts = 2s;
        e.during = [signal](const gateway::HttpRequest &) { signal.cancel(); };
        return e;
    };
    const std::string saved = "https://saved.test";
    fx->client->setWorkingProxy(saved);
    fx->doer->script(saved + "/" + kPath,
                     where == "saved" ? firing(Exchange::refused()) : Exchange::refused());
    fx->doer->script(kGateway + "/" + kPath,
                     where == "direct" ? firing(Exchange::refused()) : Exchange::refused());
    const QByteArray doc = listDocument({ "https://r1.test", "https://r2.test" });
    fx->doer->scriptInOrder("http://store",
                            { where == "storage" ? firing(Exchange::reply(500, ""))
                                                 : Exchange::reply(200, doc.toStdString()) });
    fx->doer->scriptInOrder(
            "https://r",
            { where == "health" ? firing(Exchange::reply(200, "")) : Exchange::reply(200, "") });
    for (const char *relay : { "https://r1.test", "https://r2.test" })
        fx->doer->script(std::string(relay) + "/" + kPath,
                         where == "relay" ? firing(Exchange::refused()) : Exchange::refused());

    // Gets the same signal that the chosen exchange cancels; the other tests in this file that
    // don't cancel pass a default CancelSignal.
    const auto r = fx->client->Post(signal, kPath, "{}", {});
    QCOMPARE(codeOf(r), 1);
    QVERIFY(std::holds_alternative<gateway::CancelledError>(r.error));
    QStringList got = fromStd(r.Trace.lines());
    QVERIFY(requestLine.match(got.value(0)).hasMatch());
    got.removeFirst();
    QStringList expected = lines;
    expected.replaceInStrings(QStringLiteral("DOC"), QString::number(doc.size()));
    if (where == "relay") {
        // The healthy relay is the first of the shuffled pair.
        expected.replaceInStrings(QStringLiteral("HEALTHY"), QStringLiteral("1"));
    }
    QCOMPARE(got, expected);
}

void tst_RequestSequence::envelopeFailure()
{
    // Before the post: one line and no request. A key that is no PEM at all:
    // the envelope line, the result line, nothing sent.
    auto fx = makeClient(1);
    // Cancelled before Post is called, so not even the request line is written and the elapsed
    // time is 0s.
    const auto fired = gateway::CancelSignal::create();
    fired.cancel();
    const auto c = fx->client->Post(fired, kPath, "{}", {});
    QCOMPARE(fromStd(c.Trace.lines()), QStringList{ "cancelled after 0s" });
    QCOMPARE(codeOf(c), 1);

    // The copied config still refers to the same doer, so the check on seen() at the end covers
    // both clients.
    gateway::Config cfg = fx->client->config();
    cfg.PublicKeyPEM = "not a key";
    gateway::Client broken(cfg);
    const auto r = broken.Post(gateway::CancelSignal(), kPath, "{}", {});
    QCOMPARE(fromStd(r.Trace.lines()),
             (QStringList{ "envelope: invalid gateway public key: pem decode failed",
                           "result: gateway public key missing or invalid" }));
    // A key that cannot be read has a code of its own, 3, and is reported before any relay or
    // gateway is contacted.
    QCOMPARE(codeOf(r), 3);
    QVERIFY(fx->doer->seen().empty());
}

void tst_RequestSequence::environmentProxyLine()
{
    auto fx = makeClient();
    fx->doer->script(kGateway + "/" + kPath, Exchange::answer("{}", 200, 100ms));
    // Set after the client was built, so the line can appear only if Post itself looks at the
    // environment.
    qputenv("HTTP_PROXY", "http://127.0.0.1:9");
    const auto r = fx->client->Post(gateway::CancelSignal(), kPath, "{}", {});
    // Cleared before the first comparison, because a failing one returns at once and would leave
    // the variable set for the tests that follow.
    qunsetenv("HTTP_PROXY");
    const QStringList lines = fromStd(r.Trace.lines());
    // The request line, the environment line and the direct attempt.
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[1], QStringLiteral("http proxy taken from the environment"));
    QCOMPARE(lines[2],
             QStringLiteral("direct: http 200, 16 bytes, 100ms, api status none, accepted"));
}

// Checks that the client's lock is not held across network calls, by using the same client from a
// second thread while a post hangs.
void tst_RequestSequence::mutexNotHeldDuringAnExchange()
{
    // A post stays inside an exchange while this thread exports the state and
    // sets the working relay: neither may wait for the post.
    auto fx = makeClient();
    // Declared ahead of the futures. A future from std::async waits for its thread when destroyed,
    // so the threads are done before the gates they refer to go away.
    Gate entered, release;
    Exchange hang = Exchange::answer("{}", 200, 100ms);
    hang.during = [&](const gateway::HttpRequest &) {
        entered.open();
        release.wait();
    };
    fx->doer->script(kGateway + "/" + kPath, hang);
    // Gives the export a list entry, so the comparison below covers the cached lists as well as
    // the working relay.
    fx->client->setProxyList("k", { "https://cached" });
    // launch::async forces a real thread; a deferred call would not start before get(), and the
    // wait on entered would not end.
    auto post = std::async(std::launch::async, [&] {
        return fx->client->Post(gateway::CancelSignal(), kPath, "{}", {});
    });
    // From here on the post is known to be inside its exchange, so the calls below really overlap
    // with it.
    entered.wait();
    auto exporter = std::async(std::launch::async, [&] {
        fx->client->setWorkingProxy("https://meanwhile.test");
        return fx->client->ExportState();
    });
    // The limit in real time turns a held lock into a failed check instead of a hang.
    const bool exported = exporter.wait_for(20s) == std::future_status::ready;
    // Opened before the check: if QVERIFY2 returned first, the futures' destructors would wait for
    // a post still held at the gate.
    release.open();
    QVERIFY2(exported, "the export waited for a post's exchange");
    // The whole state is compared, including the relay set while the post was hanging.
    QCOMPARE(QString::fromStdString(exporter.get()),
             QStringLiteral("{\"version\":1,\"working_proxy\":\"https://meanwhile.test\","
                            "\"proxy_lists\":{\"k\":[\"https://cached\"]}}"));
    QCOMPARE(codeOf(post.get()), 0);
}

void tst_RequestSequence::clearKeepsARelaySetMeanwhile()
{
    // Post A's saved relay R0 hangs; post B drops R0 too and fails over to R2,
    // which becomes the working relay. When A's R0 attempt then fails, its
    // drop must not take R2 with it.
    auto fx = makeClient(1);
    const std::string r0 = "https://r0.test", r2 = "https://r2.test";
    fx->client->setWorkingProxy(r0);
    Gate entered, release;
    Exchange hangThenRefuse = Exchange::refused();
    hangThenRefuse.during = [&](const gateway::HttpRequest &) {
        entered.open();
        release.wait();
    };
    // Replies are handed out in order of arrival: A takes the hanging one, B the plain refusal.
    // Waiting on entered before B starts fixes that order.
    fx->doer->script(r0 + "/" + kPath, std::vector{ hangThenRefuse, Exchange::refused() });
    // B's direct attempt is refused, A's (later) accepted.
    fx->doer->script(kGateway + "/" + kPath,
                     std::vector{ Exchange::refused(), Exchange::answer("{}", 200, 100ms) });
    // One list reply is enough: B alone gets as far as the download, since A's direct attempt is
    // accepted.
    fx->doer->scriptInOrder(
            "http://store1.test/",
            { Exchange::reply(200, listDocument({ "https://r2.test" }).toStdString()) });
    fx->doer->script(r2 + "/lmbd-health", Exchange::reply(200, ""));
    fx->doer->script(r2 + "/" + kPath, Exchange::answer("{}", 200, 100ms));

    auto a = std::async(std::launch::async, [&] {
        return fx->client->Post(gateway::CancelSignal(), kPath, "{\"a\":1}", {});
    });
    entered.wait();
    // Runs on this thread from start to end while A hangs: R0 refused, direct refused, list
    // downloaded, R2 healthy and accepted.
    const auto b = fx->client->Post(gateway::CancelSignal(), kPath, "{\"b\":1}", {});
    QCOMPARE(codeOf(b), 0);
    QCOMPARE(fx->client->getWorkingProxy(), r2);
    release.open();
    const auto ra = a.get();
    QCOMPARE(codeOf(ra), 0);
    const QStringList aLines = fromStd(ra.Trace.lines());
    // Index 0 is the request line and 1 the failed attempt. The drop is reported although the
    // working relay is no longer R0 by then.
    QCOMPARE(aLines.value(2), QStringLiteral("saved proxy dropped"));
    QVERIFY(aLines.last().startsWith(QLatin1String("direct: ")));
    // The clearing has to compare before it acts: it removes the working relay only while that is
    // still the one that failed. An unconditional clear would leave an empty string here.
    QCOMPARE(fx->client->getWorkingProxy(), r2);
}

// Runs the slots under a QCoreApplication, so no display is needed. The .moc include that follows
// is required because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(tst_RequestSequence)
#include "tst_requestsequence.moc"
