// The exchange and the attempt over a scripted HTTP client, and the tables
// that turn a result into trace text and a final code.
#include "client.h"
#include "transportreasons.h"
#include "urlutil.h"

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <QTest>

#include <cerrno>
#include <mutex>

using namespace gateway;
using namespace std::chrono_literals;
using K = TransportError::Kind;

// Lets a TransportError travel in a QVariant, which addColumn and QFETCH need. It has to stand at
// global scope, outside any namespace, and before the first use as a column type.
Q_DECLARE_METATYPE(gateway::TransportError)

namespace {

// Answers every request with a scripted response and records what it got.
class ScriptedDoer : public Doer
{
public:
    // May stay unset; the request is then still recorded and gets a default HttpResponse.
    std::function<HttpResponse(const HttpRequest &)> answer;
    std::vector<HttpRequest> seen;
    // Guards `seen` while requests are added. The tests read `seen` without it, after send or
    // attempt has returned.
    std::mutex mu;

    HttpResponse Do(const HttpRequest &request) override
    {
        {
            // The lock ends with this block, before the script runs, so a slow answer does not
            // hold up another request and a script may itself look at the recorded requests.
            std::lock_guard lock(mu);
            seen.push_back(request);
        }
        return answer ? answer(request) : HttpResponse{};
    }
};

// Builds an error from only the fields a row cares about. The message is the fixed word
// "scripted", which is in none of the expected texts, so a description that leaked it would fail.
TransportError err(K kind, int sysErrno = 0, long x509 = 0, std::string reason = {},
                   bool hostMismatch = false)
{
    TransportError e;
    e.kind = kind;
    e.sysErrno = sysErrno;
    e.x509Result = x509;
    e.sslReason = std::move(reason);
    e.hostnameMismatch = hostMismatch;
    e.message = "scripted";
    return e;
}

// A complete response: gotResponse is set and the error stays at its default, which counts as no
// error.
HttpResponse reply(int status, std::string body)
{
    HttpResponse r;
    r.gotResponse = true;
    r.status = status;
    r.body = std::move(body);
    return r;
}

QString q(const std::string &s)
{
    return QString::fromStdString(s);
}

} // namespace

// Covers the path from Client::send and Client::attempt to the text and code derived from their
// results, without a network. A ScriptedDoer in Config::HTTPClient takes the place of the real
// HTTP client. The table tests skip even that: they fill in a TransportError, sendResult or
// attemptResult by hand and check one function, mostly to pin down which cause wins when several
// are present.
class TestGatewayExchange : public QObject
{
    Q_OBJECT

private slots:
    void joinUrl_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("joined");
        QTest::newRow("plain") << "https://gw"
                               << "v1/config"
                               << "https://gw/v1/config";
        // Slashes at the end of the base and at the start of the path are all dropped and one is
        // put in between.
        QTest::newRow("two slashes and one") << "https://gw/api//"
                                             << "/v1/news"
                                             << "https://gw/api/v1/news";
        QTest::newRow("empty path") << "https://gw//"
                                    << ""
                                    << "https://gw";
        // Nothing is left of the path after trimming, so it counts as empty and no separator is
        // added.
        QTest::newRow("slashes only") << "https://gw/"
                                      << "///"
                                      << "https://gw";
        QTest::newRow("inner slashes kept") << "https://gw"
                                            << "a//b/"
                                            << "https://gw/a//b/";
        // The join works on text only and does not look for a query, so the path ends up behind
        // it.
        QTest::newRow("query in base stays") << "https://gw/?k=1"
                                             << "v1/x"
                                             << "https://gw/?k=1/v1/x";
        // An empty base still gets the separator, while two empty parts give an empty string.
        QTest::newRow("empty base") << ""
                                    << "/x"
                                    << "/x";
        QTest::newRow("both empty") << ""
                                    << ""
                                    << "";
    }
    void joinUrl()
    {
        QFETCH(QString, base);
        QFETCH(QString, path);
        QFETCH(QString, joined);
        QCOMPARE(q(joinURL(base.toStdString(), path.toStdString())), joined);
    }

    // Each row gives both reasons for one error, also the one that does not apply: tlsReason falls
    // back to "handshake failed" for errors that are not TLS errors, and connReason to "other" for
    // certificate errors.
    void reasons_data()
    {
        QTest::addColumn<TransportError>("error");
        QTest::addColumn<bool>("tls");
        QTest::addColumn<QString>("tlsReason");
        QTest::addColumn<QString>("connReason");
        QTest::newRow("none") << TransportError{} << false << "handshake failed"
                              << "unknown";
        // Verify results 18 to 21 share one text, as in each case the chain does not lead to a
        // known authority.
        QTest::newRow("self-signed leaf 18")
                << err(K::Tls, 0, 18) << true << "unknown certificate authority"
                << "other";
        QTest::newRow("self-signed in chain 19")
                << err(K::Tls, 0, 19) << true << "unknown certificate authority"
                << "other";
        QTest::newRow("no local issuer 20")
                << err(K::Tls, 0, 20) << true << "unknown certificate authority"
                << "other";
        QTest::newRow("leaf signature 21")
                << err(K::Tls, 0, 21) << true << "unknown certificate authority"
                << "other";
        QTest::newRow("hostname 62")
                << err(K::Tls, 0, 62) << true << "certificate hostname mismatch"
                << "other";
        // The flag alone is enough: the verify result is 0 here, yet the text is the same as for
        // result 62.
        QTest::newRow("libcurl's host check")
                << err(K::Tls, 0, 0, {}, true) << true << "certificate hostname mismatch"
                << "other";
        QTest::newRow("not yet valid 9") << err(K::Tls, 0, 9) << true << "certificate invalid"
                                         << "other";
        QTest::newRow("expired 10") << err(K::Tls, 0, 10) << true << "certificate invalid"
                                    << "other";
        QTest::newRow("purpose 26") << err(K::Tls, 0, 26) << true << "certificate invalid"
                                    << "other";
        QTest::newRow("invalid CA 79") << err(K::Tls, 0, 79) << true << "certificate invalid"
                                       << "other";
        // No certificate is involved; the case is known by the library's reason string. These are
        // typical answers to a TLS hello sent to a plain-text port.
        QTest::newRow("wrong version number")
                << err(K::Tls, 0, 0, "wrong version number") << true << "server did not speak tls"
                << "other";
        QTest::newRow("packet length too long")
                << err(K::Tls, 0, 0, "packet length too long") << true << "server did not speak tls"
                << "other";
        // A nonzero verify result without a text of its own still counts as a TLS error and gets
        // the general one.
        QTest::newRow("other verify result 7")
                << err(K::Tls, 0, 7) << true << "certificate verification failed"
                << "other";
        // Both causes are set, and the authority is looked at before the host name.
        QTest::newRow("unknown ca wins over hostname")
                << err(K::Tls, 0, 18, {}, true) << true << "unknown certificate authority"
                << "other";
        // The kind is Receive and not Tls, since in TLS 1.3 a server can refuse the client's
        // certificate after the client has finished its side of the handshake.
        QTest::newRow("alert") << err(K::Receive, 0, 0, "tlsv13 alert certificate required")
                               << false << "handshake failed"
                               << "tls alert";
        // The kind Tls alone does not make it a TLS error: an alert from the peer is reported
        // through connReason.
        QTest::newRow("handshake failure alert")
                << err(K::Tls, 0, 0, "sslv3 alert handshake failure") << false << "handshake failed"
                << "tls alert";
        QTest::newRow("dns") << err(K::NameLookup) << false << "handshake failed"
                             << "dns lookup failed";
        QTest::newRow("refused") << err(K::Connect, ECONNREFUSED) << false << "handshake failed"
                                 << "connection refused";
        QTest::newRow("reset") << err(K::Receive, ECONNRESET) << false << "handshake failed"
                               << "connection reset";
        // EPIPE on sending and ECONNRESET on receiving mean the same to the reader, so they share
        // a text.
        QTest::newRow("pipe") << err(K::Send, EPIPE) << false << "handshake failed"
                              << "connection reset";
        QTest::newRow("host unreachable")
                << err(K::Connect, EHOSTUNREACH) << false << "handshake failed"
                << "network unreachable";
        QTest::newRow("net unreachable")
                << err(K::Connect, ENETUNREACH) << false << "handshake failed"
                << "network unreachable";
        QTest::newRow("net down") << err(K::Connect, ENETDOWN) << false << "handshake failed"
                                  << "network unreachable";
        QTest::newRow("closed") << err(K::Closed) << false << "handshake failed"
                                << "connection closed";
        // Both an errno and an alert text are present, and the errno decides.
        QTest::newRow("errno before alert")
                << err(K::Receive, ECONNRESET, 0, "tlsv1 alert unknown ca") << false
                << "handshake failed"
                << "connection reset";
        QTest::newRow("other") << err(K::Other) << false << "handshake failed"
                               << "other";
        // Timeouts have no reason text of their own; describe() words them from the outcome
        // instead.
        QTest::newRow("deadline") << err(K::Deadline) << false << "handshake failed"
                                  << "other";
    }
    void reasons()
    {
        QFETCH(TransportError, error);
        QFETCH(bool, tls);
        QFETCH(QString, tlsReason);
        QFETCH(QString, connReason);
        QCOMPARE(isTLSError(error), tls);
        // Qualified because the fetched local strings have the same names as the functions and
        // hide them.
        QCOMPARE(q(gateway::tlsReason(error)), tlsReason);
        QCOMPARE(q(gateway::connReason(error)), connReason);
    }

    // The same alert result as in the table, but with sslReason empty, so it can only come from
    // the numeric code.
    void alertFromPackedCode()
    {
        TransportError e = err(K::Receive);
        // OpenSSL reports a received alert as reason 1000 plus the alert number, so
        // certificate_required, 116, becomes 1116. The second argument is the function field, left
        // at 0.
        e.sslError = ERR_PACK(ERR_LIB_SSL, 0, SSL_AD_REASON_OFFSET + SSL_AD_CERTIFICATE_REQUIRED);
        QCOMPARE(q(connReason(e)), "tls alert");
    }

    void classify_data()
    {
        QTest::addColumn<TransportError>("error");
        QTest::addColumn<bool>("fired");
        // In these tables 0 is a response, 1 a timeout, 2 cancelled and 3 failed, the values of
        // sendResult's outcome.
        QTest::addColumn<int>("outcome");
        TransportError timeoutFlag = err(K::Receive);
        // The kind says Receive, so only the flag can make this row a timeout.
        timeoutFlag.timeout = true;
        // The signal is asked first: once it has fired, the outcome is cancelled whatever error
        // the transport ended with.
        QTest::newRow("fired wins over timeout") << err(K::Deadline) << true << 2;
        QTest::newRow("fired wins over refused") << err(K::Connect, ECONNREFUSED) << true << 2;
        QTest::newRow("deadline") << err(K::Deadline) << false << 1;
        QTest::newRow("a layer said timeout") << timeoutFlag << false << 1;
        QTest::newRow("refused") << err(K::Connect, ECONNREFUSED) << false << 3;
        // A transfer that reports Cancelled while the signal has not fired is an ordinary failure,
        // because the signal and not the error kind decides.
        QTest::newRow("aborted without the signal") << err(K::Cancelled) << false << 3;
    }
    void classify()
    {
        QFETCH(TransportError, error);
        QFETCH(bool, fired);
        QFETCH(int, outcome);
        CancelSignal s = CancelSignal::create();
        // Fired before the call, so the classification has to read the signal's present state.
        if (fired)
            s.cancel();
        QCOMPARE(classifyTransportError(s, error), outcome);
    }

    void describe_data()
    {
        QTest::addColumn<int>("outcome");
        QTest::addColumn<bool>("tls");
        QTest::addColumn<TransportError>("error");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("bodySize");
        QTest::addColumn<QString>("phase");
        // Qt Test checks each cell's type against its column, hence the LL suffix on the numbers
        // in these rows.
        QTest::addColumn<qint64>("elapsedMs");
        QTest::addColumn<QString>("text");
        // A TLS failure shows neither phase nor time, although both are set.
        QTest::newRow("tls first") << 3 << true << err(K::Tls, 0, 10) << 0 << 0
                                   << "waiting for response" << 120LL << "tls: certificate invalid";
        // Times are shown in tenths of a second: 6449 ms is rounded down to 6.4s.
        QTest::newRow("timeout") << 1 << false << err(K::Deadline) << 0 << 0
                                 << "waiting for response" << 6449LL
                                 << "timeout after 6.4s in waiting for response";
        // Exactly between two tenths, 1250 ms goes up to 1.3s.
        QTest::newRow("timeout, half up")
                << 1 << false << err(K::Deadline) << 0 << 0 << "dns lookup" << 1250LL
                << "timeout after 1.3s in dns lookup";
        QTest::newRow("cancelled") << 2 << false << err(K::Cancelled) << 0 << 0 << "tcp connect"
                                   << 10LL << "cancelled";
        QTest::newRow("failed") << 3 << false << err(K::Connect, ECONNREFUSED) << 0 << 0
                                << "tcp connect" << 1LL
                                << "connect failed: connection refused, in tcp connect";
        // Below one second the rounded value is shown in milliseconds, so 250 ms reads 300ms.
        QTest::newRow("response") << 0 << false << TransportError{} << 200 << 32
                                  << "reading response" << 250LL << "http 200, 32 bytes, 300ms";
        // 62460 ms rounds to 62.5 seconds, which is then split into one minute and 2.5 seconds.
        QTest::newRow("response over a minute")
                << 0 << false << TransportError{} << 502 << 0 << "reading response" << 62460LL
                << "http 502, 0 bytes, 1m2.5s";
        // 40 ms is less than half a tenth and rounds to nothing, shown as 0s.
        QTest::newRow("fast response") << 0 << false << TransportError{} << 404 << 7
                                       << "reading response" << 40LL << "http 404, 7 bytes, 0s";
    }
    void describe()
    {
        QFETCH(int, outcome);
        QFETCH(bool, tls);
        QFETCH(TransportError, error);
        QFETCH(int, status);
        QFETCH(int, bodySize);
        QFETCH(QString, phase);
        QFETCH(qint64, elapsedMs);
        QFETCH(QString, text);
        sendResult r;
        r.outcome = outcome;
        r.tls = tls;
        r.error = error;
        r.status = status;
        // Only the size of the body reaches the text, so its content is filler.
        r.body.assign(std::size_t(bodySize), 'b');
        r.phase = phase.toStdString();
        r.elapsed = std::chrono::milliseconds(elapsedMs);
        QCOMPARE(q(r.describe()), text);
    }

    void finalCodes_data()
    {
        QTest::addColumn<int>("outcome");
        QTest::addColumn<bool>("tls");
        QTest::addColumn<bool>("decrypted");
        QTest::addColumn<int>("code");
        QTest::newRow("tls") << 3 << true << false << 5;
        // The tls flag is looked at before the outcome, so a TLS error that is also a timeout
        // gives 5 and not 4.
        QTest::newRow("tls beats timeout") << 1 << true << false << 5;
        QTest::newRow("timeout") << 1 << false << false << 4;
        QTest::newRow("failed") << 3 << false << false << 6;
        // An HTTP response is not enough for success: without a decrypted body the code is 7.
        QTest::newRow("response not decrypted") << 0 << false << false << 7;
        QTest::newRow("response decrypted") << 0 << false << true << 0;
    }
    void finalCodes()
    {
        QFETCH(int, outcome);
        QFETCH(bool, tls);
        QFETCH(bool, decrypted);
        QFETCH(int, code);
        // The remaining fields keep their defaults, as the code depends only on outcome, tls and
        // decrypted.
        attemptResult r;
        r.send.outcome = outcome;
        r.send.tls = tls;
        r.decrypted = decrypted;
        QCOMPARE(int(finalCode(r)), code);
    }

    void requestAsBuilt_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("requestId");
        QTest::addColumn<QString>("body");
        QTest::newRow("post with id") << "POST"
                                      << "0c3e6a4e-1d1b-4e0f-9a55-3e7b2a1f9c11"
                                      << "{\"x\":1}";
        // An empty id means that the header is left out, not sent with an empty value.
        QTest::newRow("get, no id (download, health check)") << "GET"
                                                             << ""
                                                             << "";
    }
    void requestAsBuilt()
    {
        QFETCH(QString, method);
        QFETCH(QString, requestId);
        QFETCH(QString, body);
        auto doer = std::make_shared<ScriptedDoer>();
        doer->answer = [](const HttpRequest &) { return reply(200, "hi"); };
        Config cfg;
        // The test keeps its own shared pointer to the doer, so it can read the recorded requests
        // after the send.
        cfg.HTTPClient = doer;
        Client client(cfg);
        // Taken before the send, as the lower limit for the deadline check below.
        const auto before = std::chrono::steady_clock::now();
        const sendResult r =
                client.send(CancelSignal(), method.toStdString(), "http://127.0.0.1:9/x", 3s,
                            body.toStdString(), requestId.toStdString());
        QCOMPARE(r.outcome, int(sendResult::Response));
        QCOMPARE(r.status, 200);
        QCOMPARE(q(r.body), "hi");
        // One send makes exactly one request; a hidden retry would show up here.
        QCOMPARE(doer->seen.size(), 1u);
        const HttpRequest &seen = doer->seen.front();
        QCOMPARE(q(seen.method), method);
        QCOMPARE(q(seen.url), "http://127.0.0.1:9/x");
        QCOMPARE(q(seen.body), body);
        // The whole list is compared, order included, so an extra header fails the test.
        // Content-Type is expected on the GET as well.
        std::vector<std::pair<std::string, std::string>> headers{ { "Content-Type",
                                                                    "application/json" } };
        if (!requestId.isEmpty())
            headers.emplace_back("X-Client-Request-ID", requestId.toStdString());
        QCOMPARE(seen.headers, headers);
        // send adds the timeout to its own reading of the steady clock, which lies between
        // `before` and now. The deadline therefore has to fall between those two times plus 3 s,
        // with no guessed tolerance.
        QVERIFY(seen.deadline >= before + 3s &&
                seen.deadline <= std::chrono::steady_clock::now() + 3s);
        QVERIFY(seen.phases != nullptr);
    }

    void beforeRequestHost_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("host"); // empty: no call
        QTest::newRow("name and port") << "https://gw.example.com:8443/v1/x"
                                       << "gw.example.com";
        QTest::newRow("name") << "http://relay.example/"
                              << "relay.example";
        QTest::newRow("IPv4 with port") << "http://127.0.0.1:8080"
                                        << "127.0.0.1";
        // The port and the square brackets are both removed, so the callback gets the bare
        // address.
        QTest::newRow("IPv6 with port") << "https://[::1]:8443/p"
                                        << "::1";
        QTest::newRow("IPv6") << "http://[2001:db8::5]/"
                              << "2001:db8::5";
        QTest::newRow("does not parse") << "http://exa mple.com/"
                                        << "";
        // Without a scheme the URL is refused; none is assumed here, unlike for proxy values in
        // environmentProxy_data.
        QTest::newRow("no scheme") << "gw.example.com/v1"
                                   << "";
        QTest::newRow("control byte") << QStringLiteral("http://a\x01.example/") << "";
    }
    void beforeRequestHost()
    {
        QFETCH(QString, url);
        QFETCH(QString, host);
        auto doer = std::make_shared<ScriptedDoer>();
        doer->answer = [](const HttpRequest &) { return reply(204, ""); };
        // Declared before the client, so the reference held by the callback stays valid for as
        // long as the client exists.
        std::vector<std::string> hosts;
        Config cfg;
        cfg.HTTPClient = doer;
        cfg.OnBeforeRequest = [&](const std::string &h) { hosts.push_back(h); };
        Client client(cfg);
        const sendResult r = client.send(CancelSignal(), "GET", url.toStdString(), 1s, "", "");
        // A bad URL is refused before the exchange begins: no callback, no request, an empty phase
        // and zero elapsed time.
        if (host.isEmpty()) {
            QVERIFY(hosts.empty());
            QVERIFY(doer->seen.empty());
            QCOMPARE(r.outcome, int(sendResult::Failed));
            QCOMPARE(r.error.kind, K::BadRequest);
            QCOMPARE(r.status, 0);
            QVERIFY(r.phase.empty());
            QCOMPARE(r.elapsed, Duration::zero());
        } else {
            // Comparing the whole list also proves that the callback ran exactly once.
            QCOMPARE(hosts, std::vector<std::string>{ host.toStdString() });
            QCOMPARE(r.outcome, int(sendResult::Response));
        }
    }

    void failedExchanges_data()
    {
        QTest::addColumn<TransportError>("error");
        // Given as numbers of phaseTracker::Phase: 1 is dns lookup, 2 tcp connect, 4 waiting for
        // response and 5 reading response.
        QTest::addColumn<int>("phase");
        QTest::addColumn<bool>("gotResponse");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<bool>("tls");
        QTest::addColumn<QString>("described");
        QTest::newRow("refused") << err(K::Connect, ECONNREFUSED) << 2 << false << 3 << false
                                 << "connect failed: connection refused, in tcp connect";
        QTest::newRow("dns") << err(K::NameLookup) << 1 << false << 3 << false
                             << "connect failed: dns lookup failed, in dns lookup";
        // The phase is recorded even for a TLS error, but the description leaves it out.
        QTest::newRow("expired") << err(K::Tls, 0, 10) << 4 << false << 3 << true
                                 << "tls: certificate invalid";
        // The scripted client answers at once, so the elapsed time rounds to 0s although the error
        // is a deadline.
        QTest::newRow("timeout waiting") << err(K::Deadline) << 4 << false << 1 << false
                                         << "timeout after 0s in waiting for response";
        // A status had already arrived when the connection broke. The outcome is still failed, and
        // status and partial body stay available.
        QTest::newRow("body cut by reset")
                << err(K::Receive, ECONNRESET) << 5 << true << 3 << false
                << "connect failed: connection reset, in reading response";
    }
    void failedExchanges()
    {
        QFETCH(TransportError, error);
        QFETCH(int, phase);
        QFETCH(bool, gotResponse);
        QFETCH(int, outcome);
        QFETCH(bool, tls);
        QFETCH(QString, described);
        auto doer = std::make_shared<ScriptedDoer>();
        doer->answer = [&](const HttpRequest &req) {
            // Moves the request's tracker the way a transport would during the exchange; send then
            // reports the last phase set here.
            req.phases->set(phaseTracker::Phase(phase));
            HttpResponse r;
            r.gotResponse = gotResponse;
            r.status = gotResponse ? 200 : 0;
            r.body = gotResponse ? "part" : "";
            r.error = error;
            return r;
        };
        Config cfg;
        cfg.HTTPClient = doer;
        Client client(cfg);
        const sendResult r = client.send(CancelSignal(), "GET", "https://gw.example/", 1s, "", "");
        QCOMPARE(r.outcome, outcome);
        QCOMPARE(r.tls, tls);
        QCOMPARE(q(r.phase), phaseTracker::phaseName(phase));
        QCOMPARE(q(r.describe()), described);
        QCOMPARE(r.status, gotResponse ? 200 : 0); // kept when the body failed half-way
        QCOMPARE(q(r.body), gotResponse ? "part" : "");
    }

    void attemptDecryption_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("how"); // "ours", "raw16", "empty", "foreign"
        QTest::addColumn<bool>("decrypted");
        QTest::newRow("ours, 200") << 200 << "ours" << true;
        // Decryption does not depend on the status, so an encrypted error reply can be read too.
        QTest::newRow("ours, 404: tried whatever the status") << 404 << "ours" << true;
        // The reply is 29 bytes long, not a multiple of 16, so it already fails on its length.
        QTest::newRow("plain JSON") << 200 << "foreign" << false;
        QTest::newRow("empty") << 200 << "empty" << false;
        // The length is valid here, so the refusal has to come from the padding. Key, IV and text
        // are fixed, which makes the result the same on every run; under a random key, wrong
        // padding could pass by chance.
        QTest::newRow("16 bytes under another key") << 502 << "raw16" << false;
    }
    void attemptDecryption()
    {
        QFETCH(int, status);
        QFETCH(QString, how);
        QFETCH(bool, decrypted);
        // Filled in by hand without RSA: attempt sends the body as it stands and needs only key
        // and IV to read the reply.
        Envelope env;
        env.key = std::string(32, 'k');
        env.iv = std::string(32, 'v');
        env.body = "{\"key_payload\":\"x\",\"api_payload\":\"y\"}";
        env.requestId = "id";
        const std::string plain = R"({"http_status":200,"ok":true})";
        std::string raw;
        if (how == "ours")
            raw = aesEncryptCBC(plain, env.key, env.iv).value();
        else if (how == "foreign")
            raw = plain;
        else if (how == "raw16")
            raw = aesEncryptCBC("x", std::string(32, 'o'), env.iv).value() + std::string(16, '\0');
        auto doer = std::make_shared<ScriptedDoer>();
        doer->answer = [&](const HttpRequest &) { return reply(status, raw); };
        Config cfg;
        cfg.HTTPClient = doer;
        Client client(cfg);
        const attemptResult r =
                client.attempt(CancelSignal(), "https://relay.example//", "/v1/config", 2s, env);
        // The base ends in two slashes and the path starts with one, so attempt must have joined
        // them by the joinURL rules.
        QCOMPARE(q(doer->seen.front().url), "https://relay.example/v1/config");
        QCOMPARE(q(doer->seen.front().method), "POST");
        QCOMPARE(q(doer->seen.front().body), q(env.body));
        QCOMPARE(r.decrypted, decrypted);
        QCOMPARE(r.send.status, status);
        // When decryption fails the body falls back to the reply as received, so the caller still
        // has something to show.
        QCOMPARE(q(r.body), decrypted ? q(plain) : q(raw));
        // The received bytes stay in send.body in both cases, next to the decrypted text.
        QCOMPARE(q(r.send.body), q(raw));
    }

    void doerIgnoringTheCapIsCut()
    {
        auto doer = std::make_shared<ScriptedDoer>();
        doer->answer = [](const HttpRequest &) {
            // One byte over the limit, the smallest body that has to be cut.
            return reply(200, std::string(kMaxBodyBytes + 1, 'x'));
        };
        Config cfg;
        cfg.HTTPClient = doer;
        Client client(cfg);
        const sendResult r = client.send(CancelSignal(), "GET", "http://127.0.0.1/", 1s, "", "");
        // The client applies the limit itself and does not rely on the doer. The cut body still
        // counts as a response and not as a failure.
        QCOMPARE(r.body.size(), kMaxBodyBytes);
        QCOMPARE(r.outcome, int(sendResult::Response));
    }

    void environmentProxy_data()
    {
        QTest::addColumn<QStringList>("environment"); // NAME=value
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("proxy");
        QTest::newRow("none") << QStringList{} << "https://gw"
                              << "";
        QTest::newRow("upper HTTP_PROXY taken")
                << QStringList{ "HTTP_PROXY=http://p:3128" } << "http://gw/"
                << "http://p:3128";
        QTest::newRow("lower http_proxy") << QStringList{ "http_proxy=p:3128" } << "http://gw/"
                                          << "http://p:3128";
        QTest::newRow("upper before lower")
                << QStringList{ "HTTP_PROXY=http://up:1", "http_proxy=http://low:2" }
                << "http://gw/"
                << "http://up:1";
        QTest::newRow("https uses HTTPS_PROXY")
                << QStringList{ "HTTP_PROXY=http://h:1", "HTTPS_PROXY=http://s:2" } << "https://gw/"
                << "http://s:2";
        // There is no fallback from one scheme to the other: an https URL ignores HTTP_PROXY.
        QTest::newRow("https without HTTPS_PROXY")
                << QStringList{ "HTTP_PROXY=http://h:1" } << "https://gw/"
                << "";
        QTest::newRow("lower https_proxy")
                << QStringList{ "https_proxy=http://s:2" } << "https://gw/"
                << "http://s:2";
        QTest::newRow("NO_PROXY address")
                << QStringList{ "HTTP_PROXY=http://h:1", "NO_PROXY=127.0.0.1" }
                << "http://127.0.0.1:8080/"
                << "";
        QTest::newRow("no_proxy lower")
                << QStringList{ "HTTP_PROXY=http://h:1", "no_proxy=gw" } << "http://gw/"
                << "";
        QTest::newRow("NO_PROXY star")
                << QStringList{ "HTTPS_PROXY=http://h:1", "NO_PROXY=*" } << "https://gw/"
                << "";
        // A plain domain in NO_PROXY also covers the hosts below it.
        QTest::newRow("NO_PROXY domain and subdomain")
                << QStringList{ "HTTPS_PROXY=http://h:1", "NO_PROXY=example.com" }
                << "https://gw.example.com/"
                << "";
        // The match needs a dot before the domain; comparing only the ends of the strings would
        // exclude this host by mistake.
        QTest::newRow("NO_PROXY domain is not a suffix of a word")
                << QStringList{ "HTTPS_PROXY=http://h:1", "NO_PROXY=example.com" }
                << "https://badexample.com/"
                << "http://h:1";
        // With a leading dot the domain itself is not covered and still goes through the proxy.
        QTest::newRow("NO_PROXY leading dot: subdomains only")
                << QStringList{ "HTTPS_PROXY=http://h:1", "NO_PROXY=.example.com" }
                << "https://example.com/"
                << "http://h:1";
        QTest::newRow("NO_PROXY CIDR")
                << QStringList{ "HTTP_PROXY=http://h:1", "NO_PROXY=10.0.0.0/8, 127.0.0.0/8" }
                << "http://127.1.2.3/"
                << "";
        QTest::newRow("NO_PROXY port must match")
                << QStringList{ "HTTP_PROXY=http://h:1", "NO_PROXY=gw:8080" } << "http://gw:9090/"
                << "http://h:1";
        QTest::newRow("NO_PROXY port matches")
                << QStringList{ "HTTP_PROXY=http://h:1", "NO_PROXY=gw:8080" } << "http://gw:8080/"
                << "";
        // The entry has no brackets while the URL does, so the host must be compared without them.
        QTest::newRow("NO_PROXY IPv6")
                << QStringList{ "HTTP_PROXY=http://h:1", "NO_PROXY=::1" } << "http://[::1]:80/"
                << "";
        // Loopback gets no exception of its own; it goes direct only when NO_PROXY names it.
        QTest::newRow("loopback is proxied unless listed")
                << QStringList{ "HTTP_PROXY=http://h:1" } << "http://127.0.0.1/"
                << "http://h:1";
        QTest::newRow("URL that does not parse") << QStringList{ "HTTP_PROXY=http://h:1" } << "::"
                                                 << "";
    }
    void environmentProxy()
    {
        QFETCH(QStringList, environment);
        QFETCH(QString, url);
        QFETCH(QString, proxy);
        const char *names[] = { "HTTP_PROXY",  "http_proxy", "HTTPS_PROXY",
                                "https_proxy", "NO_PROXY",   "no_proxy" };
        // Clears what the calling shell may have set, and also what an earlier row left behind if
        // it stopped at a failed check before its own cleanup.
        for (const char *n : names)
            qunsetenv(n);
        for (const QString &kv : environment)
            qputenv(kv.section('=', 0, 0).toLatin1(), kv.section('=', 1).toUtf8());
        QCOMPARE(q(environmentProxyFor(url.toStdString())), proxy);
        // The yes-or-no form has to agree with the lookup: true exactly when a proxy was found.
        QCOMPARE(usesEnvironmentProxy(url.toStdString()), !proxy.isEmpty());
        for (const char *n : names)
            qunsetenv(n);
    }

    void phaseNames()
    {
        // The position in the list is the phase number. 0 and 2 share the name "tcp connect", so
        // the text alone does not tell them apart.
        const QStringList names{ "tcp connect",   "dns lookup",           "tcp connect",
                                 "tls handshake", "waiting for response", "reading response" };
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(QString::fromUtf8(phaseTracker::phaseName(i)), names.at(i));
    }
};

QTEST_GUILESS_MAIN(TestGatewayExchange)
#include "tst_gatewayexchange.moc"
