/*
 * Checks how relay lists are located, decrypted, shuffled, cached and health-checked, without
 * touching the network. The pure functions are compared with tables, while the client tests use
 * makeClient() to put a gateway::Client on top of a scripted doer and a fake clock. Such a test
 * scripts the replies, makes one call with a Trace, then compares the trace lines, the returned
 * value and the requests the doer has seen. initTestCase() has to write the key files first,
 * because test documents are encrypted from those files and the derived key depends on their exact
 * bytes.
 */
#include "client.h"
#include "relaylistdocs.h"
#include "relaylists.h"
#include "scripteddoer.h"
#include "shuffleengine.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <set>

using namespace std::chrono_literals;
using testsupport::Exchange;

namespace {

// The tables hold QStringLists, which QtTest prints on a mismatch, and the gateway takes standard
// strings; toStd() and fromStd() convert between them as UTF-8 and keep order and duplicates.
std::vector<std::string> toStd(const QStringList &l)
{
    std::vector<std::string> out;
    for (const QString &s : l)
        out.push_back(s.toStdString());
    return out;
}

QStringList fromStd(const std::vector<std::string> &v)
{
    QStringList out;
    for (const std::string &s : v)
        out << QString::fromStdString(s);
    return out;
}

QStringList traceLines(const gateway::Trace &t)
{
    return fromStd(t.lines());
}

} // namespace

class tst_RelayLists : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void storageUrls_data();
    void storageUrls();
    void objectNamesAndKeys_data();
    void objectNamesAndKeys();
    void keyAndIvMatchOpenssl();
    void decode_data();
    void decode();
    void shuffleIsUniformAndSeeded();

    void resolve_data();
    void resolve();
    void resolveFetchesShuffledCopies();
    void resolveStopsWhenCancelled();
    void health_data();
    void health();

private:
    // Members are destroyed in reverse order, so the clock, declared first, outlives the doer that
    // holds a pointer to it and the client that reads it. The fixture lives on the heap, which
    // keeps the clock's address fixed when the owning pointer is returned.
    struct Fixture
    {
        testsupport::FakeClock clock;
        std::shared_ptr<testsupport::ScriptedDoer> doer;
        std::unique_ptr<gateway::Client> client;
    };
    std::unique_ptr<Fixture> makeClient(const QStringList &primary, const QStringList &fallback,
                                        bool dev = false);

    QTemporaryDir m_dir;
    QString m_pemPath; // LF line endings
    QString m_crlfPemPath; // the same key with CRLF line endings
    // The LF text, which is also what the clients are configured with.
    QByteArray m_pem;
};

// Writes one public key twice, differing in line endings alone. Neither file is opened in text
// mode, so the bytes land on disk unchanged on any platform.
void tst_RelayLists::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_pem = QByteArray::fromStdString(testsupport::TestKeyPair::instance().publicPem());
    m_pemPath = m_dir.filePath(QStringLiteral("gateway.pem"));
    m_crlfPemPath = m_dir.filePath(QStringLiteral("gateway-crlf.pem"));
    QFile f(m_pemPath);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(m_pem);
    f.close();
    QFile g(m_crlfPemPath);
    QVERIFY(g.open(QIODevice::WriteOnly));
    // replace() edits in place, so it works on a copy; m_pem has to keep its LF endings for the
    // rest of the run.
    g.write(QByteArray(m_pem).replace("\n", "\r\n"));
    g.close();
}

std::unique_ptr<tst_RelayLists::Fixture>
tst_RelayLists::makeClient(const QStringList &primary, const QStringList &fallback, bool dev)
{
    // The doer is shared between the config and the fixture, so a test can still script replies
    // and inspect requests after the client has been built.
    auto fx = std::make_unique<Fixture>();
    fx->doer = std::make_shared<testsupport::ScriptedDoer>(&fx->clock);
    gateway::Config cfg;
    cfg.GatewayEndpoint = "http://gateway.test";
    cfg.PublicKeyPEM = m_pem.toStdString();
    cfg.S3PrimaryEndpoints = toStd(primary);
    cfg.S3FallbackEndpoints = toStd(fallback);
    cfg.IsDevEnvironment = dev;
    cfg.ProxyStorageTimeout = 3s;
    cfg.ProxyHealthTimeout = 1s;
    cfg.HTTPClient = fx->doer;
    // Time comes from the fake clock, which makes durations in the trace exact: an exchange
    // scripted with 200ms is reported as "200ms".
    cfg.Clock = fx->clock.fn();
    // A fixed seed keeps the client's own shuffling repeatable. Calls to resolveProxyList() bring
    // their own engine and do not rest on it.
    cfg.ShuffleSeed = 7;
    fx->client = std::make_unique<gateway::Client>(cfg);
    return fx;
}

void tst_RelayLists::storageUrls_data()
{
    QTest::addColumn<QStringList>("primary");
    QTest::addColumn<QStringList>("fallback");
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("country");
    QTest::addColumn<QStringList>("urls");

    const QString svc = QStringLiteral("ZW5kcG9pbnRzLWJhc2ljLWRl.json");
    // The primary set is exhausted before the fallback set, and within a set the service list is
    // asked from each base before the general one. Two primaries and one fallback thus give 2 + 2
    // + 1 + 1 = 6 URLs.
    QTest::newRow("two primary, one fallback, service type")
            << QStringList{ "http://p1", "http://p2" } << QStringList{ "http://f1" } << "basic"
            << "de" << QStringList{ "http://p1/" + svc,         "http://p2/" + svc,
                                    "http://p1/endpoints.json", "http://p2/endpoints.json",
                                    "http://f1/" + svc,         "http://f1/endpoints.json" };
    // Without a service type the country is ignored and one general URL per base remains, three
    // here.
    QTest::newRow("no service type: general lists only")
            << QStringList{ "http://p1", "http://p2" } << QStringList{ "http://f1" } << ""
            << "de"
            << QStringList{ "http://p1/endpoints.json", "http://p2/endpoints.json",
                            "http://f1/endpoints.json" };
    // Both trailing slashes go, the path "/bucket" stays, and an empty country does not suppress
    // the service list.
    QTest::newRow("bases keep their path, lose trailing slashes")
            << QStringList{ "https://s3.test/bucket//" } << QStringList{} << "basic"
            << ""
            << QStringList{ "https://s3.test/bucket/ZW5kcG9pbnRzLWJhc2ljLQ.json",
                            "https://s3.test/bucket/endpoints.json" };
    QTest::newRow("fallback only")
            << QStringList{} << QStringList{ "http://f1", "http://f2" } << ""
            << "" << QStringList{ "http://f1/endpoints.json", "http://f2/endpoints.json" };
    // With no bases there is nothing to ask, and the result is an empty list rather than an error.
    QTest::newRow("no bases") << QStringList{} << QStringList{} << "basic"
                              << "de" << QStringList{};
}

void tst_RelayLists::storageUrls()
{
    QFETCH(QStringList, primary);
    QFETCH(QStringList, fallback);
    QFETCH(QString, service);
    QFETCH(QString, country);
    QFETCH(QStringList, urls);
    // The order is part of the contract, so the whole list is compared; buildStorageURLs() itself
    // does not shuffle.
    QCOMPARE(fromStd(gateway::buildStorageURLs(toStd(primary), toStd(fallback),
                                               service.toStdString(), country.toStdString())),
             urls);
}

void tst_RelayLists::objectNamesAndKeys_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("listKey");

    QTest::newRow("basic de") << "basic"
                              << "de"
                              << "ZW5kcG9pbnRzLWJhc2ljLWRl.json"
                              << "service_basic_country_de";
    // An empty country keeps its separator and its place, so the key ends in "country_" and cannot
    // be confused with that of another country.
    QTest::newRow("empty country kept") << "basic"
                                        << ""
                                        << "ZW5kcG9pbnRzLWJhc2ljLQ.json"
                                        << "service_basic_country_";
    QTest::newRow("both empty") << ""
                                << ""
                                << "ZW5kcG9pbnRzLS0.json"
                                << "service__country_";
    // base64url: "_" and "-" where standard base64 has "/" and "+", no "=".
    QTest::newRow("url-safe alphabet") << "premium?>"
                                       << "us"
                                       << "ZW5kcG9pbnRzLXByZW1pdW0_Pi11cw.json"
                                       << "service_premium?>_country_us";
    // The object name encodes the UTF-8 bytes, 12 for these six letters, while the list key
    // carries the text unencoded.
    QTest::newRow("utf-8 bytes") << QString::fromUtf8("прокси") << "ru"
                                 << "ZW5kcG9pbnRzLdC_0YDQvtC60YHQuC1ydQ.json"
                                 << QString::fromUtf8("service_прокси_country_ru");
}

void tst_RelayLists::objectNamesAndKeys()
{
    QFETCH(QString, service);
    QFETCH(QString, country);
    QFETCH(QString, objectName);
    QFETCH(QString, listKey);
    QCOMPARE(QString::fromStdString(
                     gateway::serviceListObjectName(service.toStdString(), country.toStdString())),
             objectName);
    QCOMPARE(QString::fromStdString(
                     gateway::proxyListKey(service.toStdString(), country.toStdString())),
             listKey);
}

// Compares the derivation with a SHA-512 taken over the file itself. The digest is 64 bytes or 128
// hex digits: digits 0 to 63 are the 32-byte key, 64 to 95 the 16-byte IV, and the last 32 digits
// go unused. The input is the PEM text as it stands, not the key inside it.
void tst_RelayLists::keyAndIvMatchOpenssl()
{
    for (const QString &path : { m_pemPath, m_crlfPemPath }) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const auto kiv = gateway::deriveProxyListKeyIV(f.readAll().toStdString());
        const QByteArray hex = testsupport::sha512HexOfFile(path);
        QCOMPARE(hex.size(), 128);
        QCOMPARE(QByteArray::fromStdString(kiv.key).toHex(), hex.mid(0, 64));
        QCOMPARE(QByteArray::fromStdString(kiv.iv).toHex(), hex.mid(64, 32));
    }
    // Line endings alone change key and IV.
    QVERIFY(gateway::deriveProxyListKeyIV(m_pem.toStdString()).key !=
            gateway::deriveProxyListKeyIV(QByteArray(m_pem).replace("\n", "\r\n").toStdString())
                    .key);
}

void tst_RelayLists::decode_data()
{
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<bool>("dev");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("relays");

    // Eight elements of which four are strings. The number, the null, the object and the true are
    // skipped without failing the list, and the padded and the repeated URL both survive as they
    // are.
    const QByteArray list = "[\"https://r1.test\", 5, \"http://r2.test:8080/x\", null, "
                            "{\"u\":\"no\"}, \" https://r1.test \", \"https://r1.test\", true]";
    const QStringList decoded{ "https://r1.test", "http://r2.test:8080/x", " https://r1.test ",
                               "https://r1.test" };
    const QByteArray wrapped = testsupport::encryptListDocument(m_pemPath, list, true);
    const QByteArray oneLine = testsupport::encryptListDocument(m_pemPath, list, false);
    const QByteArray forCrlfKey = testsupport::encryptListDocument(m_crlfPemPath, list, true);
    // Guards the test data: if the first document had no line breaks, or the second had some, the
    // rows about line breaks would pass without testing anything.
    QVERIFY(wrapped.count('\n') > 2);
    QVERIFY(!oneLine.trimmed().contains('\n'));

    QTest::newRow("dev: plain array, nothing trimmed or merged") << list << true << true << decoded;
    // JSON null counts as a valid empty list, whereas an empty body further down is an error.
    QTest::newRow("dev: null is empty") << QByteArray("null") << true << true << QStringList{};
    QTest::newRow("dev: empty array") << QByteArray(" [ ] ") << true << true << QStringList{};
    QTest::newRow("dev: a number and two strings")
            << QByteArray("[1,\"a\",\"b\"]") << true << true << QStringList{ "a", "b" };
    QTest::newRow("dev: object") << QByteArray("{\"a\":1}") << true << false << QStringList{};
    QTest::newRow("dev: a string")
            << QByteArray("\"https://r1\"") << true << false << QStringList{};
    QTest::newRow("dev: empty body") << QByteArray() << true << false << QStringList{};
    QTest::newRow("dev: trailing garbage")
            << QByteArray("[\"a\"] x") << true << false << QStringList{};
    // In development mode the input is parsed as JSON straight away, with no attempt to decrypt
    // it.
    QTest::newRow("dev: encrypted document") << wrapped << true << false << QStringList{};

    QTest::newRow("encrypted, line breaks") << wrapped << false << true << decoded;
    QTest::newRow("encrypted, one line") << oneLine << false << true << decoded;
    // CR and LF are tolerated between base64 characters. The rows below show that this leniency
    // stops there: a space or a tab makes the document invalid.
    QTest::newRow("encrypted, CRLF line breaks")
            << QByteArray(wrapped).replace("\n", "\r\n") << false << true << decoded;
    QTest::newRow("encrypted null") << testsupport::encryptListDocument(m_pemPath, "null", false)
                                    << false << true << QStringList{};
    QTest::newRow("encrypted, space inside")
            << QByteArray(oneLine).insert(8, ' ') << false << false << QStringList{};
    QTest::newRow("encrypted, tab at the end")
            << QByteArray(oneLine.trimmed() + "\t") << false << false << QStringList{};
    // Whether the base64 ends in "=" depends on the ciphertext's length, so the expectation is
    // worked out here. If there was padding, its loss must fail the decoding; if not, the row
    // equals the one-line case and must succeed. The relays column is ignored when failure is
    // expected.
    QTest::newRow("encrypted, padding removed")
            << QByteArray(oneLine.trimmed()).replace("=", "") << false
            << (oneLine.trimmed().endsWith('=') ? false : true) << decoded;
    // The document was encrypted from the CRLF file and is decoded with the LF text, so key and IV
    // differ although the public key is the same.
    QTest::newRow("encrypted for the CRLF copy of the key")
            << forCrlfKey << false << false << QStringList{};
    QTest::newRow("plain JSON outside development") << list << false << false << QStringList{};
    // Twenty characters decode to 20 * 3 / 4 = 15 bytes: valid base64, but it has to end in an
    // error and not in a list.
    QTest::newRow("base64 of 15 bytes")
            << QByteArray("AAAAAAAAAAAAAAAAAAAA") << false << false << QStringList{};
    // Here decryption succeeds and the JSON step has to refuse, as it also does for the object in
    // the next row.
    QTest::newRow("encrypted non-JSON")
            << testsupport::encryptListDocument(m_pemPath, "not json", false) << false << false
            << QStringList{};
    QTest::newRow("encrypted object")
            << testsupport::encryptListDocument(m_pemPath, "{\"relays\":[]}", false) << false
            << false << QStringList{};
}

void tst_RelayLists::decode()
{
    QFETCH(QByteArray, raw);
    QFETCH(bool, dev);
    QFETCH(bool, ok);
    QFETCH(QStringList, relays);
    const auto result = gateway::decodeProxyList(raw.toStdString(), dev, m_pem.toStdString());
    // Success is compared first, because value() is read just for a good result. A failure must
    // come with a non-empty error text.
    QCOMPARE(result.ok(), ok);
    if (ok)
        QCOMPARE(fromStd(result.value()), relays);
    else
        QVERIFY(!result.error().empty());
}

void tst_RelayLists::shuffleIsUniformAndSeeded()
{
    // Every order of three entries comes up about equally often.
    gateway::ShuffleEngine engine(42);
    std::map<std::vector<std::string>, int> seen;
    const int rounds = 60000;
    for (int i = 0; i < rounds; ++i) {
        // Each round starts again from a, b, c; shuffling the previous result would hide a bias.
        std::vector<std::string> v{ "a", "b", "c" };
        engine.shuffle(v);
        ++seen[v];
    }
    // Three entries have 3! = 6 orders, and all of them must have turned up before their counts
    // are compared.
    QCOMPARE(int(seen.size()), 6);
    // Each order is expected 10000 times, give or take less than 1000. A shuffle that swaps each
    // position with any of the three has 27 equally likely paths, so some orders would come up
    // 60000 * 4 / 27 = 8889 times and others 11111 times, both outside the band.
    for (const auto &[order, count] : seen)
        QVERIFY2(std::abs(count - rounds / 6) < rounds / 60, qPrintable(QString::number(count)));

    // A seed fixes the order; two unseeded engines almost never agree on 20 entries.
    std::vector<std::string> base;
    for (int i = 0; i < 20; ++i)
        base.push_back(std::to_string(i));
    // Builds a new engine for each call, so equal seeds start from the same state and nothing is
    // carried over.
    auto shuffled = [&](std::optional<std::uint64_t> seed) {
        gateway::ShuffleEngine e(seed);
        auto v = base;
        e.shuffle(v);
        return v;
    };
    QCOMPARE(shuffled(9), shuffled(9));
    QVERIFY(shuffled(9) != shuffled(10));
    // Twenty entries have about 2.4e18 orders, so a chance match between two random seeds can be
    // disregarded.
    QVERIFY(shuffled(std::nullopt) != shuffled(std::nullopt));
    std::vector<std::string> none;
    engine.shuffle(none);
    QVERIFY(none.empty());
}

void tst_RelayLists::resolve_data()
{
    // Storage bases are one primary and one fallback, so the order is fixed:
    // 1 P/service, 2 P/general, 3 F/service, 4 F/general.
    QTest::addColumn<QList<int>>("statuses"); // per URL in order; 0: refused, -1: undecodable
    // Applies to steps with status 200, which serve either [] or the three relays.
    QTest::addColumn<bool>("emptyList"); // the list served is []
    // The "-" marker keeps "never fetched" apart from a cached list that is empty.
    QTest::addColumn<QStringList>("cached"); // the cache before ("-" for none)
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("result");
    QTest::addColumn<int>("fetches");

    const QStringList three{ "https://r1.test", "https://r2.test", "https://r3.test" };
    const QStringList four{ "https://c1", "https://c2", "https://c3", "https://c4" };
    // The sizes follow from the bodies scripted in resolve(): "forbidden" has 9 bytes and "not a
    // list!!" has 12.
    QTest::newRow("first 404, second gives three")
            << QList<int>{ 404, 200 } << false << QStringList{ "-" }
            << QStringList{ "storage 1/4: http 404, 9 bytes, 200ms",
                            "storage 2/4: http 200, BYTES bytes, 200ms, 3 proxies" }
            << three << 2;
    // Code 5 stands for an untrusted certificate. The 302 is not followed; it counts as a miss
    // like the others, and the next URL is tried.
    QTest::newRow("refused, TLS, 302, then a list")
            << QList<int>{ 0, 5, 302, 200 } << false << QStringList{ "-" }
            << QStringList{ "storage 1/4: connect failed: connection refused, in tcp connect",
                            "storage 2/4: tls: unknown certificate authority",
                            "storage 3/4: http 302, 9 bytes, 200ms",
                            "storage 4/4: http 200, BYTES bytes, 200ms, 3 proxies" }
            << three << 4;
    QTest::newRow("undecodable then good")
            << QList<int>{ -1, 200 } << false << four
            << QStringList{ "storage 1/4: http 200, 12 bytes, 200ms, undecodable list",
                            "storage 2/4: http 200, BYTES bytes, 200ms, 3 proxies" }
            << three << 2;
    // An empty list that decodes is a real answer: the search ends after one fetch, and the four
    // cached entries give way to nothing.
    QTest::newRow("an empty list replaces the cache")
            << QList<int>{ 200 } << true << four
            << QStringList{ "storage 1/4: http 200, BYTES bytes, 200ms, 0 proxies" }
            << QStringList{} << 1;
    // The cache is consulted after all four URLs have failed, and that adds a trace line of its
    // own.
    QTest::newRow("all fail: four from cache")
            << QList<int>{ 500, 403, -1, 0 } << false << four
            << QStringList{ "storage 1/4: http 500, 9 bytes, 200ms",
                            "storage 2/4: http 403, 9 bytes, 200ms",
                            "storage 3/4: http 200, 12 bytes, 200ms, undecodable list",
                            "storage 4/4: connect failed: connection refused, in tcp connect",
                            "proxy list: 4 proxies from cache" }
            << four << 4;
    // A single scripted step serves all four fetches, since the doer repeats its last one.
    QTest::newRow("all fail, never fetched: 0 from cache")
            << QList<int>{ 0 } << false << QStringList{ "-" }
            << QStringList{ "storage 1/4: connect failed: connection refused, in tcp connect",
                            "storage 2/4: connect failed: connection refused, in tcp connect",
                            "storage 3/4: connect failed: connection refused, in tcp connect",
                            "storage 4/4: connect failed: connection refused, in tcp connect",
                            "proxy list: 0 proxies from cache" }
            << QStringList{} << 4;
}

void tst_RelayLists::resolve()
{
    QFETCH(QList<int>, statuses);
    QFETCH(bool, emptyList);
    QFETCH(QStringList, cached);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, result);
    QFETCH(int, fetches);

    // With one base per set there is nothing for the shuffle to reorder, so the steps line up with
    // the URLs.
    auto fx = makeClient({ "http://store-p" }, { "http://store-f" });
    const std::string key = gateway::proxyListKey("basic", "de");
    if (cached != QStringList{ "-" })
        fx->client->setProxyList(key, toStd(cached));
    // Another key's list never stands in for this one.
    fx->client->setProxyList(gateway::proxyListKey("basic", "fr"), { "https://other" });

    const QByteArray doc = testsupport::encryptListDocument(
            m_pemPath,
            emptyList ? QByteArray("[]")
                      : QByteArray("[\"https://r1.test\",\"https://r2.test\",\"https://r3.test\"]"),
            true);
    std::vector<Exchange> steps;
    for (int s : statuses) {
        if (s == 0)
            steps.push_back(Exchange::refused());
        else if (s == 5)
            steps.push_back(Exchange::untrusted());
        else if (s == -1)
            steps.push_back(Exchange::reply(200, "not a list!!", 200ms));
        else if (s == 200)
            steps.push_back(Exchange::reply(200, doc.toStdString(), 200ms));
        else
            steps.push_back(Exchange::reply(s, "forbidden", 200ms));
    }
    fx->doer->scriptInOrder("http://store-", steps);

    gateway::Trace trace;
    gateway::ShuffleEngine engine(1);
    const auto relays =
            fx->client->resolveProxyList(gateway::CancelSignal(), trace, "basic", "de", engine);
    QStringList expected = lines;
    // The encrypted document's length is known at run time, so the table holds a placeholder. The
    // trace reports the size as received, line breaks included, not that of the decrypted list.
    expected.replaceInStrings(QStringLiteral("BYTES"), QString::number(doc.size()));
    QCOMPARE(traceLines(trace), expected);
    QCOMPARE(fromStd(relays), result);
    QCOMPARE(int(fx->doer->seen().size()), fetches);
    // The cache: replaced by a fetched list, untouched otherwise.
    const auto stored = fx->client->proxyList(key);
    // The last trace line tells which way the call went. If it fell back to the cache, an entry
    // may exist only where the row had put one; otherwise the fetched list must have been stored,
    // even when empty.
    if (lines.last().startsWith(QLatin1String("proxy list"))) {
        QCOMPARE(stored.has_value(), cached != QStringList{ "-" });
    } else {
        QVERIFY(stored.has_value());
        QCOMPARE(fromStd(*stored), result);
    }
    QCOMPARE(fromStd(*fx->client->proxyList(gateway::proxyListKey("basic", "fr"))),
             QStringList{ "https://other" });
    // Downloads are GETs without a body or request id, as JSON.
    for (const auto &seen : fx->doer->seen()) {
        QCOMPARE(QString::fromStdString(seen.method), QStringLiteral("GET"));
        QVERIFY(seen.body.empty());
        for (const auto &[name, value] : seen.headers)
            QVERIFY(name != "X-Client-Request-ID");
    }
}

void tst_RelayLists::resolveFetchesShuffledCopies()
{
    // Two primary and two fallback bases: every fetch order keeps the sets and
    // the service-before-general rule, the bases come in varied orders, and the
    // configuration's own order never changes.
    const QStringList primary{ "http://store-p1", "http://store-p2" };
    const QStringList fallback{ "http://store-f1", "http://store-f2" };
    auto fx = makeClient(primary, fallback, true);
    // The empty 500 is repeated for each request, so every call has to walk its full list of URLs.
    fx->doer->scriptInOrder("http://store-", { Exchange::reply(500, "") });
    std::set<std::vector<std::string>> orders;
    for (std::uint64_t seed = 0; seed < 40; ++seed) {
        gateway::Trace trace;
        gateway::ShuffleEngine engine(seed);
        // The doer keeps the requests of all rounds, so this round's share starts at the count
        // taken here.
        const std::size_t before = fx->doer->seen().size();
        fx->client->resolveProxyList(gateway::CancelSignal(), trace, "basic", "", engine);
        const auto seen = fx->doer->seen();
        // Two sets, two lists and two bases per set make 8 requests.
        QCOMPARE(seen.size() - before, std::size_t(8));
        std::vector<std::string> urls;
        for (std::size_t i = before; i < seen.size(); ++i)
            urls.push_back(seen[i].url);
        const std::string svc = "/" + gateway::serviceListObjectName("basic", "");
        for (int i = 0; i < 8; ++i) {
            const std::string &u = urls[std::size_t(i)];
            // The index gives set and list: 5 is in the fallback set, and 5 % 4 = 1 makes it a
            // service list, while 6 % 4 = 2 makes it a general one.
            QVERIFY(u.rfind(i < 4 ? "http://store-p" : "http://store-f", 0) == 0);
            QVERIFY(u.ends_with(i % 4 < 2 ? svc : std::string("/endpoints.json")));
        }
        // Within a set, both lists walk the bases in the same shuffled order.
        QCOMPARE(urls[0].substr(0, 15), urls[2].substr(0, 15));
        QCOMPARE(urls[4].substr(0, 15), urls[6].substr(0, 15));
        orders.insert(urls);
    }
    // Two orders of the primaries times two of the fallbacks give 4, so the sets are shuffled
    // independently and all combinations occur within the 40 seeds.
    QCOMPARE(int(orders.size()), 4);
    QCOMPARE(fromStd(fx->client->config().S3PrimaryEndpoints), primary);
    QCOMPARE(fromStd(fx->client->config().S3FallbackEndpoints), fallback);
}

void tst_RelayLists::resolveStopsWhenCancelled()
{
    auto fx = makeClient({ "http://store-p1", "http://store-p2" }, {});
    // Put there so that an empty result shows the cache being passed over on purpose, not found
    // empty.
    fx->client->setProxyList(gateway::proxyListKey("", ""), { "https://cached" });
    const auto signal = gateway::CancelSignal::create();
    Exchange fires = Exchange::reply(500, "", 100ms);
    // The hook cancels while the first exchange is under way, so the call has to notice it there
    // and not before starting.
    fires.during = [signal](const gateway::HttpRequest &) { signal.cancel(); };
    fx->doer->scriptInOrder("http://store-", { fires });
    gateway::Trace trace;
    gateway::ShuffleEngine engine(1);
    const auto relays = fx->client->resolveProxyList(signal, trace, "", "", engine);
    // A cancelled call returns nothing even though a list is cached, unlike one whose downloads
    // have all failed.
    QVERIFY(relays.empty());
    // The cancelled download is described; then nothing more, no cache line.
    QCOMPARE(traceLines(trace), QStringList{ "storage 1/2: cancelled" });
    QCOMPARE(int(fx->doer->seen().size()), 1);
    QCOMPARE(fromStd(*fx->client->proxyList(gateway::proxyListKey("", ""))),
             QStringList{ "https://cached" });
}

void tst_RelayLists::health_data()
{
    // Other values are served as HTTP statuses; anything from 200 to 399 in these rows counts as
    // healthy.
    QTest::addColumn<QList<int>>("statuses"); // per relay; 0 refused, 5 TLS, 1 timeout
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("picked");

    QTest::newRow("200") << QList<int>{ 200 } << QStringList{ "health 1/1: ok" } << 0;
    QTest::newRow("204") << QList<int>{ 204 } << QStringList{ "health 1/1: ok" } << 0;
    QTest::newRow("399 is still healthy")
            << QList<int>{ 399 } << QStringList{ "health 1/1: ok" } << 0;
    // The probe stops at the first healthy relay, so the fourth one, also scripted with 200, is
    // not asked.
    QTest::newRow("404, 500, then 200")
            << QList<int>{ 404, 500, 200, 200 }
            << QStringList{ "health 1/4: http 404, 4 bytes, 100ms",
                            "health 2/4: http 500, 4 bytes, 100ms", "health 3/4: ok" }
            << 2;
    QTest::newRow("TLS failure, timeout, refused: none")
            << QList<int>{ 5, 1, 0 }
            << QStringList{ "health 1/3: tls: unknown certificate authority",
                            "health 2/3: timeout after 1s in tcp connect",
                            "health 3/3: connect failed: connection refused, in tcp connect" }
            << -1;
    // No relays means no requests, no trace lines and index -1.
    QTest::newRow("no relays") << QList<int>{} << QStringList{} << -1;
}

void tst_RelayLists::health()
{
    QFETCH(QList<int>, statuses);
    QFETCH(QStringList, lines);
    QFETCH(int, picked);

    auto fx = makeClient({}, {});
    std::vector<std::string> relays;
    for (int i = 0; i < statuses.size(); ++i) {
        // The trailing slash is deliberate input: the probe URL below must join the path without
        // doubling it.
        const std::string relay = "https://relay" + std::to_string(i) + ".test/base/";
        relays.push_back(relay);
        const std::string url = "https://relay" + std::to_string(i) + ".test/base/lmbd-health";
        const int s = statuses[i];
        if (s == 0)
            fx->doer->script(url, Exchange::refused());
        else if (s == 5)
            fx->doer->script(url, Exchange::untrusted());
        else if (s == 1)
            fx->doer->script(url, Exchange::timeout(gateway::phaseTracker::TcpConnect, 1s));
        else
            fx->doer->script(url, Exchange::reply(s, "body", 100ms));
    }
    gateway::Trace trace;
    // The second value is the index into the relays as passed in, or -1 when none is healthy.
    const auto [relay, k] = fx->client->pickHealthyProxy(gateway::CancelSignal(), trace, relays);
    QCOMPARE(traceLines(trace), lines);
    QCOMPARE(k, picked);
    // The relay comes back exactly as given, with its path and trailing slash, or as an empty
    // string if none was picked.
    QCOMPARE(relay, picked < 0 ? std::string() : relays[std::size_t(picked)]);
    // Probing is sequential, so picking index 2 means 3 requests, and finding none means one
    // request per relay.
    QCOMPARE(int(fx->doer->seen().size()), picked < 0 ? int(statuses.size()) : picked + 1);
}

QTEST_GUILESS_MAIN(tst_RelayLists)
#include "tst_relaylists.moc"
