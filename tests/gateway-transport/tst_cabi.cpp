// The C interface from inside: what a C caller cannot see. The entry points
// are linked in statically here, so the C allocator's test seam reaches them
// and the handle table can be asked which client a handle holds.

#include "abijson.h"
#include "callocator.h"
#include "cancelbox.h"
#include "cgw.h"
#include "clientbox.h"
#include "handletable.h"

#include "fakeapigateway.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <set>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

// Fails the n-th allocation of the C allocator (1-based) and lets the others
// through, so a test can pick which copy of a post goes without memory.
std::atomic<int> g_allocations{ 0 };
// Zero means no failure: the counter is raised before the comparison, so the first call is already
// number 1 and never matches 0.
std::atomic<int> g_failAt{ 0 };

// Counts each call, the failing one included, and refuses by equality, so exactly one allocation
// is lost and those after it succeed. With g_failAt 2, calls 1 and 3 return memory and call 2
// returns null.
void *failingAllocate(std::size_t size)
{
    // The result of the increment is kept in n, so two threads allocating at once still get
    // different numbers.
    const int n = ++g_allocations;
    if (n == g_failAt.load())
        return nullptr;
    // Results made under the seam are released after the guard is gone, through the ordinary free
    // functions of the interface, so the memory has to come from plain malloc.
    return std::malloc(size);
}

// Scope guard around the calls under test. The seam and both counters are global, so two of these
// must not overlap: the inner destructor would remove the hook for the outer one too.
struct FailingAllocator
{
    explicit FailingAllocator(int failAt)
    {
        // Both values are set before the hook goes in, so numbering starts with the first
        // allocation made inside the guarded scope.
        g_allocations = 0;
        g_failAt = failAt;
        cabi::CAllocator::setAllocateForTesting(failingAllocate);
    }
    // Null brings the normal allocation back; exportWithoutMemory relies on it when the same
    // export succeeds right after the scope.
    ~FailingAllocator() { cabi::CAllocator::setAllocateForTesting(nullptr); }
};

// Builds a configuration text. The extra argument is raw JSON members without braces, spliced in
// as text because a QJsonObject would sort the names and turn a number beyond int64 into a double,
// while the rows need order and digits kept.
QByteArray configFor(const QString &endpoint, const QByteArray &pem, const QByteArray &extra = {})
{
    QJsonObject cfg{ { "gateway_endpoint", endpoint },
                     { "public_key_pem", QString::fromUtf8(pem) } };
    QByteArray text = QJsonDocument(cfg).toJson(QJsonDocument::Compact);
    if (!extra.isEmpty()) {
        // Drops the closing brace and puts it back after the extra members: {"public_key_pem":"k"}
        // with "a":1 becomes {"public_key_pem":"k","a":1}.
        text.chop(1);
        text += "," + extra + "}";
    }
    return text;
}

// Looks behind the handle. Null means the table has no client box under that number. The returned
// pointer shares ownership, so a caller that keeps it also keeps the client alive after
// cgw_client_destroy.
std::shared_ptr<gateway::Client> clientOf(cgw_handle handle)
{
    const auto box = cabi::HandleTable::instance().find<cabi::clientBox>(handle);
    return box ? box->client : nullptr;
}

struct HostLog
{
    std::vector<std::string> hosts;
};

void recordHost(const char *host, void *userData)
{
    // A null host is logged as text, since building a std::string from a null pointer is
    // undefined. The vector has no lock; the tests read it only after the post has returned.
    static_cast<HostLog *>(userData)->hosts.emplace_back(host ? host : "(null)");
}

} // namespace

class tst_Cabi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void configDefaults_data();
    void configDefaults();
    void options_data();
    void options();
    void callbackInstalledOnlyWhenGiven();

    void outOfMemory_data();
    void outOfMemory();
    void exportWithoutMemory();
    void hostCopyWithoutMemory();

    void handleKinds();
    void handleNumbersNeverReused();
    void destroyDuringPostFreesClientWhenPostEnds();

private:
    // One gateway serves all test functions, so a test that needs the plain echo clears the routes
    // left by the one before.
    FakeApiGateway m_gateway;
};

void tst_Cabi::initTestCase()
{
    // A failed check here makes QtTest skip the test functions, so none of them runs against a
    // gateway that is not there.
    QVERIFY2(m_gateway.start(), qPrintable(m_gateway.errorString()));
}

// Milliseconds of the configuration as the client holds them after its
// defaults: <= 0 takes the default, the relay timeout follows the request
// timeout, anything above a day is a day.
void tst_Cabi::configDefaults_data()
{
    QTest::addColumn<QByteArray>("members");
    QTest::addColumn<qint64>("request");
    QTest::addColumn<qint64>("proxyRequest");
    QTest::addColumn<qint64>("storage");
    QTest::addColumn<qint64>("health");

    // 86,400,000 ms, the ceiling expected by the two clamping rows.
    const qint64 day = 24 * 3600 * 1000LL;
    QTest::newRow("none") << QByteArray() << 12000LL << 12000LL << 3000LL << 1000LL;
    // The relay timeout of -5 takes the request timeout after that one has been defaulted: 0
    // becomes 12000, and 12000 is then used for both.
    QTest::newRow("zero and negative")
            << QByteArray(R"("request_timeout_msecs":0,"proxy_request_timeout_msecs":-5)")
            << 12000LL << 12000LL << 3000LL << 1000LL;
    // Only the relay timeout follows the request timeout; storage and health keep their own 3000
    // and 1000.
    QTest::newRow("request only") << QByteArray(R"("request_timeout_msecs":2000)") << 2000LL
                                  << 2000LL << 3000LL << 1000LL;
    QTest::newRow("storage and health zero")
            << QByteArray(R"("proxy_storage_timeout_msecs":0,"proxy_health_timeout_msecs":0)")
            << 12000LL << 12000LL << 3000LL << 1000LL;
    QTest::newRow("as the gateway controller sends them")
            << QByteArray(R"("request_timeout_msecs":6000,"proxy_request_timeout_msecs":6000,)"
                          R"("proxy_storage_timeout_msecs":6000,"proxy_health_timeout_msecs":1000)")
            << 6000LL << 6000LL << 6000LL << 1000LL;
    QTest::newRow("names in capitals")
            << QByteArray(R"("REQUEST_TIMEOUT_MSECS":2500,"Proxy_Health_Timeout_Msecs":700)")
            << 2500LL << 2500LL << 3000LL << 700LL;
    // Names that differ only in case are the same member, so 4000 replaces 2500, and the relay
    // timeout follows the final value.
    QTest::newRow("later member wins")
            << QByteArray(R"("request_timeout_msecs":2500,"Request_Timeout_Msecs":4000)") << 4000LL
            << 4000LL << 3000LL << 1000LL;
    QTest::newRow("null is absent") << QByteArray(R"("request_timeout_msecs":null)") << 12000LL
                                    << 12000LL << 3000LL << 1000LL;
    // 10^13 fits into an int64 and is only too long, whereas the next row's 10^19 is above the
    // int64 maximum of about 9.2 * 10^18. Both must end as a day instead of failing or wrapping to
    // a negative value, which would read as the default.
    QTest::newRow("clamped to a day") << QByteArray(R"("request_timeout_msecs":10000000000000)")
                                      << day << day << 3000LL << 1000LL;
    QTest::newRow("beyond int64 clamped")
            << QByteArray(R"("proxy_storage_timeout_msecs":10000000000000000000)") << 12000LL
            << 12000LL << day << 1000LL;
}

void tst_Cabi::configDefaults()
{
    QFETCH(QByteArray, members);
    QFETCH(qint64, request);
    QFETCH(qint64, proxyRequest);
    QFETCH(qint64, storage);
    QFETCH(qint64, health);

    // Nothing is sent in this test, so a closed port and a key that is no PEM are enough: creation
    // checks that both are present, not that they work.
    const QByteArray cfg = configFor("http://127.0.0.1:1", "k", members);
    const cgw_handle h = cgw_client_create(cfg.constData(), nullptr);
    QVERIFY2(h != 0, cfg.constData());
    // Held for the whole function, because the reference to the configuration below points into
    // this client.
    const auto client = clientOf(h);
    QVERIFY(client);
    using ms = std::chrono::milliseconds;
    const gateway::Config &c = client->config();
    // Cast to milliseconds, so the check does not depend on the unit in which the configuration
    // stores its durations.
    QCOMPARE(std::chrono::duration_cast<ms>(c.RequestTimeout).count(), request);
    QCOMPARE(std::chrono::duration_cast<ms>(c.ProxyRequestTimeout).count(), proxyRequest);
    QCOMPARE(std::chrono::duration_cast<ms>(c.ProxyStorageTimeout).count(), storage);
    QCOMPARE(std::chrono::duration_cast<ms>(c.ProxyHealthTimeout).count(), health);
    QCOMPARE(c.GatewayEndpoint, std::string("http://127.0.0.1:1"));
    QCOMPARE(c.PublicKeyPEM, std::string("k"));
    cgw_client_destroy(h);
}

void tst_Cabi::options_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("serviceType");
    QTest::addColumn<QString>("country");

    QTest::newRow("empty") << QByteArray() << ""
                           << "";
    QTest::newRow("not JSON") << QByteArray("service_type=basic") << ""
                              << "";
    // The first member is complete, yet the missing brace voids the whole text: options are taken
    // from a full document or not at all.
    QTest::newRow("truncated") << QByteArray(R"({"service_type":"basic")") << ""
                               << "";
    QTest::newRow("array") << QByteArray(R"(["basic","de"])") << ""
                           << "";
    QTest::newRow("both") << QByteArray(R"({"service_type":"basic","user_country_code":"de"})")
                          << "basic"
                          << "de";
    QTest::newRow("capitals") << QByteArray(R"({"Service_Type":"basic","USER_COUNTRY_CODE":"de"})")
                              << "basic"
                              << "de";
    // A value of the wrong type empties only its own field; the country next to it is still read.
    // Contrast the array row, where the top level is wrong and both stay empty.
    QTest::newRow("one of another type")
            << QByteArray(R"({"service_type":["basic"],"user_country_code":"de"})") << ""
            << "de";
    QTest::newRow("null") << QByteArray(R"({"service_type":null,"user_country_code":"de"})") << ""
                          << "de";
    QTest::newRow("later wins")
            << QByteArray(R"({"service_type":"a","SERVICE_TYPE":"b","user_country_code":"de"})")
            << "b"
            << "de";
    QTest::newRow("unknown members") << QByteArray(R"({"x":1,"user_country_code":"fr"})") << ""
                                     << "fr";
    // No trimming and no change of case, so " basic " and "DE" arrive exactly as written.
    QTest::newRow("values kept as they stand")
            << QByteArray(R"({"service_type":" basic ","user_country_code":"DE"})") << " basic "
            << "DE";
}

void tst_Cabi::options()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, serviceType);
    QFETCH(QString, country);
    // The length is passed along with the pointer, so the decoder gets a view of exactly the bytes
    // in the row, zero of them for the empty one.
    const gateway::PostOptions o =
            cabi::AbiJson::decodeOptions(std::string_view(text.constData(), size_t(text.size())));
    QCOMPARE(QString::fromStdString(o.serviceType), serviceType);
    QCOMPARE(QString::fromStdString(o.userCountryCode), country);
}

void tst_Cabi::callbackInstalledOnlyWhenGiven()
{
    const QByteArray cfg = configFor("http://127.0.0.1:1", "k");
    HostLog log;
    // User data without a function: the function pointer alone decides whether a callback is
    // installed.
    const cgw_client_options nullFn{ 0, nullptr, &log };
    const cgw_client_options withFn{ 0, recordHost, &log };
    const cgw_handle a = cgw_client_create(cfg.constData(), nullptr);
    const cgw_handle b = cgw_client_create(cfg.constData(), &nullFn);
    const cgw_handle c = cgw_client_create(cfg.constData(), &withFn);
    QVERIFY(a && b && c);
    // An empty OnBeforeRequest tells the client that there is nothing to call, so a wrapper around
    // a null function must not be put there.
    QVERIFY(!clientOf(a)->config().OnBeforeRequest);
    QVERIFY(!clientOf(b)->config().OnBeforeRequest);
    QVERIFY(clientOf(c)->config().OnBeforeRequest);
    cgw_client_destroy(a);
    cgw_client_destroy(b);
    cgw_client_destroy(c);
}

// Which copy of a post finds no memory, and what the caller then gets: a body
// that cannot be handed over must never read as an empty successful reply.
void tst_Cabi::outOfMemory_data()
{
    // The column failAt counts allocations within the post. A reply copies the body first and the
    // trace second; a failure has no body, so its trace is allocation 1.
    QTest::addColumn<bool>("validKey");
    QTest::addColumn<int>("failAt");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("body");
    QTest::addColumn<bool>("trace");

    QTest::newRow("reply: all copies made") << true << 0 << 0 << true << true;
    // Only allocation 1 is refused, yet the trace is missing too: losing the body turns the whole
    // result into code 2 with nothing attached.
    QTest::newRow("reply: body copy fails") << true << 1 << 2 << false << false;
    // The trace is only diagnostic, so losing it keeps code 0 and the body.
    QTest::newRow("reply: trace copy fails") << true << 2 << 0 << true << false;
    QTest::newRow("failure: all copies made") << false << 0 << 3 << false << true;
    QTest::newRow("failure: trace copy fails") << false << 1 << 3 << false << false;
}

void tst_Cabi::outOfMemory()
{
    QFETCH(bool, validKey);
    QFETCH(int, failAt);
    QFETCH(int, code);
    QFETCH(bool, body);
    QFETCH(bool, trace);

    // Without routes the gateway echoes the request, which is why the expected body below equals
    // the one posted.
    m_gateway.clearRoutes();
    const QByteArray cfg =
            configFor(m_gateway.baseUrl(), validKey ? m_gateway.publicKeyPem() : QByteArray("x"));
    // Created before the allocator is swapped, so copies made during creation cannot shift the
    // numbering of the post.
    const cgw_handle h = cgw_client_create(cfg.constData(), nullptr);
    QVERIFY(h);
    cgw_result r;
    {
        // The inner scope covers the post alone; the checks and the frees run with the normal
        // allocator again.
        FailingAllocator allocator(failAt);
        r = cgw_post(h, "v1/echo", R"({"a":1})", nullptr, 0);
    }
    QCOMPARE(r.code, code);
    QCOMPARE(r.body != nullptr, body);
    // The length leaves out the terminating NUL, and it is 0 whenever the pointer is null.
    QCOMPARE(r.body_len, body ? strlen(R"({"a":1})") : 0u);
    if (body)
        QCOMPARE(QByteArray(r.body), QByteArray(R"({"a":1})"));
    QCOMPARE(r.trace != nullptr, trace);
    QCOMPARE(r.trace_len, trace ? strlen(r.trace) : 0u);
    QVERIFY(trace || r.trace_len == 0);
    cgw_result_free(&r);
    cgw_client_destroy(h);
}

void tst_Cabi::exportWithoutMemory()
{
    const QByteArray cfg = configFor("http://127.0.0.1:1", "k");
    const cgw_handle h = cgw_client_create(cfg.constData(), nullptr);
    {
        FailingAllocator allocator(1);
        QCOMPARE(cgw_export_state(h), nullptr);
    }
    // The same handle exports normally once memory is back, so the failed attempt did no harm to
    // the client or its handle.
    char *state = cgw_export_state(h);
    QCOMPARE(QByteArray(state), QByteArray(R"({"version":1})"));
    cgw_string_free(state);
    cgw_client_destroy(h);
}

// The host copy for the callback failing: the callback still runs, with the
// host, and the request goes on.
void tst_Cabi::hostCopyWithoutMemory()
{
    m_gateway.clearRoutes();
    const QByteArray cfg = configFor(m_gateway.baseUrl(), m_gateway.publicKeyPem());
    HostLog log;
    const cgw_client_options options{ 0, recordHost, &log };
    const cgw_handle h = cgw_client_create(cfg.constData(), &options);
    cgw_result r;
    {
        // Allocation 1 of this post is the host copy, made before the request goes out. The body
        // and trace copies come later and succeed, hence code 0.
        FailingAllocator allocator(1);
        r = cgw_post(h, "v1/echo", "{}", nullptr, 0);
    }
    QCOMPARE(r.code, 0);
    // Comparing the whole vector also proves that the callback ran exactly once.
    QCOMPARE(log.hosts, std::vector<std::string>{ "127.0.0.1" });
    cgw_result_free(&r);
    cgw_client_destroy(h);
}

void tst_Cabi::handleKinds()
{
    auto &table = cabi::HandleTable::instance();
    // The table is shared by the whole process, so sizes are compared with this starting value and
    // not with zero.
    const std::size_t before = table.size();
    const QByteArray cfg = configFor("http://127.0.0.1:1", "k");
    const cgw_handle client = cgw_client_create(cfg.constData(), nullptr);
    const cgw_handle token = cgw_cancel_create();
    QCOMPARE(table.size(), before + 2);
    // Both kinds live in one table under one range of numbers; find gives null when the box behind
    // a number is of another type.
    QVERIFY(table.find<cabi::clientBox>(client));
    QVERIFY(!table.find<cabi::cancelBox>(client));
    QVERIFY(table.find<cabi::cancelBox>(token));
    QVERIFY(!table.find<cabi::clientBox>(token));

    // Removal of the other kind leaves both in place.
    cgw_client_destroy(token);
    cgw_cancel_destroy(client);
    QCOMPARE(table.size(), before + 2);
    // Destroying through the wrong function must not raise the token either, or a post using it
    // would be cancelled.
    QVERIFY(!table.find<cabi::cancelBox>(token)->ctx.fired());

    cgw_cancel_destroy(token);
    cgw_client_destroy(client);
    QCOMPARE(table.size(), before);
}

// Many threads making and dropping handles at once: every number is new,
// and the table ends as it began.
void tst_Cabi::handleNumbersNeverReused()
{
    auto &table = cabi::HandleTable::instance();
    const std::size_t before = table.size();
    // Marks the current end of the number range. It is destroyed at once, so it does not count
    // towards the final size.
    const cgw_handle first = cgw_cancel_create();
    cgw_cancel_destroy(first);

    constexpr int threads = 8;
    constexpr int perThread = 500;
    // Sized up front and never resized, and each thread appends only to its own inner vector, so
    // no lock is needed.
    std::vector<std::vector<cgw_handle>> issued(threads);
    std::vector<std::thread> workers;
    const QByteArray cfg = configFor("http://127.0.0.1:1", "k");
    for (int t = 0; t < threads; ++t) {
        // The index is captured by value because the loop changes it while the threads run;
        // everything else is shared by reference.
        workers.emplace_back([&, t] {
            for (int i = 0; i < perThread; ++i) {
                // Every tenth handle is a client, which gives 50 clients and 450 tokens per
                // thread, so both kinds compete for the same counter.
                if (i % 10 == 0) {
                    const cgw_handle h = cgw_client_create(cfg.constData(), nullptr);
                    issued[t].push_back(h);
                    cgw_client_destroy(h);
                } else {
                    const cgw_handle h = cgw_cancel_create();
                    issued[t].push_back(h);
                    cgw_cancel_cancel(h);
                    cgw_cancel_destroy(h);
                }
            }
        });
    }
    for (auto &w : workers)
        w.join();

    std::set<cgw_handle> all;
    for (const auto &list : issued) {
        // Within one thread a later handle must have the larger number, whatever the other threads
        // do.
        QVERIFY(std::is_sorted(list.begin(), list.end()));
        all.insert(list.begin(), list.end());
    }
    // The set drops duplicates, so 4000 entries mean that no number was issued twice.
    QCOMPARE(all.size(), std::size_t(threads * perThread));
    QVERIFY(*all.begin() > first);
    // 4000 distinct numbers above first, the largest being first + 4000, leave no room for a gap.
    QCOMPARE(*all.rbegin(), first + threads * perThread);
    QCOMPARE(table.size(), before);
}

// A destroy during a post removes the handle at once; the post finishes on
// the client it holds, and the client goes when the post returns.
void tst_Cabi::destroyDuringPostFreesClientWhenPostEnds()
{
    // The gateway never answers: the post runs until its token is raised.
    m_gateway.clearRequests();
    m_gateway.setRoute("/v1/hang", FakeApiGateway::Reply::hang());
    const QByteArray cfg = configFor(m_gateway.baseUrl(), m_gateway.publicKeyPem());
    const cgw_handle h = cgw_client_create(cfg.constData(), nullptr);
    const cgw_handle token = cgw_cancel_create();
    // A weak pointer, so watching does not prolong the life of the client; the temporary shared
    // pointer is gone at the end of this statement.
    std::weak_ptr<gateway::Client> watched = clientOf(h);
    QVERIFY(!watched.expired());

    std::atomic<bool> done{ false };
    cgw_result result{};
    // The poster thread writes result and sets done afterwards. The test reads result only after
    // the join.
    std::jthread poster([&] {
        result = cgw_post(h, "v1/hang", R"({"hang":true})", nullptr, token);
        done = true;
    });
    // Should a check fail early, the post still ends before the thread joins.
    const auto raiseOnExit = qScopeGuard([token] { cgw_cancel_destroy(token); });
    // Waits until the request has reached the gateway; otherwise the destroy could come before the
    // post has looked up its client, and the post would simply end with code 2.
    QTRY_VERIFY_WITH_TIMEOUT(m_gateway.requestCount() > 0, 30000);
    cgw_client_destroy(h);
    QVERIFY(!clientOf(h));
    cgw_result later = cgw_post(h, "v1/echo", "{}", nullptr, 0);
    QCOMPARE(later.code, 2);
    QVERIFY(later.body == nullptr && later.trace == nullptr);
    QCOMPARE(cgw_export_state(h), nullptr);
    // Destroying returned without waiting for the post and without ending it.
    QVERIFY(!done);
    QVERIFY(!watched.expired());

    cgw_cancel_cancel(token);
    // Once joined, the post has given up its share of the client, so the expiry check below cannot
    // race with it.
    poster.join();
    QCOMPARE(result.code, 1);
    QVERIFY(watched.expired());
    cgw_result_free(&result);
    m_gateway.clearRoutes();
}

// Runs with a QCoreApplication, so no display is needed. The moc output is included after it
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_Cabi)
#include "tst_cabi.moc"
