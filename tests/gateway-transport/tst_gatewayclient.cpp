/*
 * Checks the parts of the gateway client that work without an exchange: JSON reading,
 * configuration and timeouts, state export and import, error and trace texts, durations and
 * cancellation. Most tests are tables: a slot ending in _data fills rows, and Qt Test runs the
 * slot of the same base name once per row. Configuration text goes through configFromJson into a
 * Client, whose config() then shows the defaults and clamps applied. State tests compare the
 * exported text exactly, then import it into a second client to show that nothing is lost. Clients
 * are built inside the test functions, so no state passes from one row to the next.
 */
#include "client.h"
#include "config.h"
#include "duration.h"
#include "errorcode.h"
#include "errors.h"
#include "jsonread.h"
#include "persistedstate.h"
#include "trace.h"

#include <QTest>

using namespace gateway;
using namespace std::chrono_literals;

Q_DECLARE_METATYPE(std::string)

namespace {

// A Doer that must never be called: the client tests make no exchanges.
class NoNetwork : public Doer
{
public:
    HttpResponse Do(const HttpRequest &) override
    {
        // A transport error without a usable response, so an exchange started by mistake would
        // look like a network failure and not like an answer from a gateway.
        HttpResponse r;
        r.error.kind = TransportError::Kind::Other;
        return r;
    }
};

// Takes the configuration by value because it replaces HTTPClient in it; whatever Doer the caller
// had set is dropped. The other members reach the Client as given, so the timeout tests see what
// the Client makes of them.
Client makeClient(Config cfg = {})
{
    cfg.HTTPClient = std::make_shared<NoNetwork>();
    return Client(std::move(cfg));
}

// Serves both as import text and as the expected export of a client with nothing set, so it has to
// match the exporter's output byte for byte.
const char *const kVersionOnly = R"({"version":1})";
// Fills both the working proxy and a proxy list, so a lost or leftover part of the state shows up
// after a second import.
const char *const kSampleState =
        R"({"version":1,"working_proxy":"https://w","proxy_lists":{"k":["u"]}})";

// Lets QCOMPARE work on two QStrings, which it prints readably on a mismatch. The bytes are read
// as UTF-8.
QString q(const std::string &s)
{
    return QString::fromStdString(s);
}

} // namespace

class TestGatewayClient : public QObject
{
    Q_OBJECT

private slots:
    // The reader keeps members in text order, the later of two with one name
    // at its later place; objects of many members and many repeats included.
    void readerKeepsTheLastOfRepeatedMembers_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("read"); // compact, in the reader's order; empty: refused

        QTest::newRow("no repeat")
                << QByteArray(R"({"b":1,"a":2})") << QByteArray(R"({"b":1,"a":2})");
        // The first "a" is dropped and the second stays where it stands, after "b". A map that
        // overwrote the value in place would give {"a":3,"b":2} and fail here.
        QTest::newRow("repeat moves to its later place")
                << QByteArray(R"({"a":1,"b":2,"a":3})") << QByteArray(R"({"b":2,"a":3})");
        QTest::newRow("three times")
                << QByteArray(R"({"a":1,"a":2,"b":0,"a":3})") << QByteArray(R"({"b":0,"a":3})");
        // The reader compares names exactly. Ignoring case is left to the code that looks up
        // members, as the timeout rows with mixed case show.
        QTest::newRow("case variants are separate members")
                << QByteArray(R"({"a":1,"A":2})") << QByteArray(R"({"a":1,"A":2})");
        // The rule holds at every depth: inside "p" the first object shrinks to {"k":2}, while the
        // first "o" disappears whole, together with its own repeated "x".
        QTest::newRow("nested objects and arrays")
                << QByteArray(R"({"o":{"x":1,"x":2},"p":[{"k":1,"k":2},{"k":3}],"o":{"y":3}})")
                << QByteArray(R"({"p":[{"k":2},{"k":3}],"o":{"y":3}})");
        // The two values of a repeated name need not have the same type: here an object gives way
        // to an array, which has its own repeat resolved as well.
        QTest::newRow("repeat holding a container")
                << QByteArray(R"({"a":{"x":[1,{"y":2}]},"b":1,"a":[{"z":1,"z":2}]})")
                << QByteArray(R"({"b":1,"a":[{"z":2}]})");
        QByteArray many = "{";
        QByteArray manyRead = "{";
        // The names k0 to k9999 come round twice. The second round holds the values 10000 to
        // 19999, so k0 is first 0 and then 10000, and only that second round belongs in the
        // expected text.
        for (int i = 0; i < 20000; ++i) {
            many += "\"k" + QByteArray::number(i % 10000) + "\":" + QByteArray::number(i) + ",";
            if (i >= 10000)
                manyRead +=
                        "\"k" + QByteArray::number(i % 10000) + "\":" + QByteArray::number(i) + ",";
        }
        // Both texts end in a comma after the loop; overwriting it with the brace closes the
        // object without leaving a trailing comma, which JSON does not allow.
        many.back() = '}';
        manyRead.back() = '}';
        QTest::newRow("20,000 members, each name twice") << many << manyRead;
        QTest::newRow("invalid") << QByteArray(R"({"a":1,)") << QByteArray();
    }
    void readerKeepsTheLastOfRepeatedMembers()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, read);
        const auto value = gateway::json::parse(std::string_view(text.constData(), text.size()));
        // An empty expected text stands for a refusal, so this one comparison covers both
        // outcomes. The dump below is then taken only when there is a value.
        QCOMPARE(value.has_value(), !read.isEmpty());
        if (value)
            QCOMPARE(QByteArray::fromStdString(value->dump()), read);
    }

    void errorTexts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "no error";
        QTest::newRow("1") << 1 << "cancelled";
        QTest::newRow("2") << 2 << "invalid argument";
        QTest::newRow("3") << 3 << "gateway public key missing or invalid";
        QTest::newRow("4") << 4 << "request timed out";
        QTest::newRow("5") << 5 << "tls error";
        QTest::newRow("6") << 6 << "gateway unreachable";
        QTest::newRow("7") << 7 << "response decryption failed";
        // Codes outside the known range, above or below it, share one fallback text instead of
        // failing.
        QTest::newRow("8") << 8 << "unknown error";
        QTest::newRow("-1") << -1 << "unknown error";
    }
    void errorTexts()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QCOMPARE(QString::fromUtf8(errorText(code)), text);
    }

    // Timeouts as the configuration JSON gives them, after the client's defaults.
    void timeoutDefaults_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<qint64>("request");
        QTest::addColumn<qint64>("proxyRequest");
        QTest::addColumn<qint64>("storage");
        QTest::addColumn<qint64>("health");
        // 86,400,000 ms, the upper limit that the clamping rows below expect.
        const qint64 day = 24LL * 3600 * 1000;
        QTest::newRow("none") << "{}" << 12000LL << 12000LL << 3000LL << 1000LL;
        // Zero and negative values count as not set. The request timeout falls back to 12000, and
        // the proxy request timeout gives the same.
        QTest::newRow("0 and -5")
                << R"({"request_timeout_msecs":0,"proxy_request_timeout_msecs":-5})" << 12000LL
                << 12000LL << 3000LL << 1000LL;
        // A proxy request timeout that is not given follows the request timeout, here 2000 and not
        // the default 12000. Storage and health keep their own defaults.
        QTest::newRow("2000, no proxy timeout")
                << R"({"request_timeout_msecs":2000})" << 2000LL << 2000LL << 3000LL << 1000LL;
        QTest::newRow("health 0, storage 0")
                << R"({"proxy_health_timeout_msecs":0,"proxy_storage_timeout_msecs":0})" << 12000LL
                << 12000LL << 3000LL << 1000LL;
        QTest::newRow("controller's values")
                << R"({"request_timeout_msecs":6000,"proxy_request_timeout_msecs":6000,)"
                   R"("proxy_storage_timeout_msecs":6000,"proxy_health_timeout_msecs":1000})"
                << 6000LL << 6000LL << 6000LL << 1000LL;
        // The proxy request timeout follows the value after clamping, so both come out as one day.
        QTest::newRow("10^13 clamped to a day")
                << R"({"request_timeout_msecs":10000000000000})" << day << day << 3000LL << 1000LL;
        // The number is 2^64 - 1, too large for a signed 64-bit integer. If it wrapped to -1 it
        // would count as not set and give 1000; the row demands a full day instead.
        QTest::newRow("beyond int64 clamped")
                << R"({"proxy_health_timeout_msecs":18446744073709551615})" << 12000LL << 12000LL
                << 3000LL << day;
        QTest::newRow("names without regard to case")
                << R"({"Request_Timeout_MSECS":2500})" << 2500LL << 2500LL << 3000LL << 1000LL;
        // Among spellings that differ only in case, the place in the text decides and not the
        // exact spelling: 3500 comes last and wins.
        QTest::newRow("later member wins, case aside")
                << R"({"request_timeout_msecs":2500,"REQUEST_TIMEOUT_MSECS":3500})" << 3500LL
                << 3500LL << 3000LL << 1000LL;
        // Two rules meet here. The reader first drops the value 1 and leaves the exact name at its
        // later place, giving the order 2, 4000; the last variant then wins. Had the repeat kept
        // its first place, the result would be 2.
        QTest::newRow("earlier exact duplicate loses to later case variant")
                << R"({"request_timeout_msecs":1,"REQUEST_timeout_msecs":2,"request_timeout_msecs":4000})"
                << 4000LL << 4000LL << 3000LL << 1000LL;
        QTest::newRow("null reads as absent")
                << R"({"request_timeout_msecs":null})" << 12000LL << 12000LL << 3000LL << 1000LL;
    }
    void timeoutDefaults()
    {
        QFETCH(QString, json);
        QFETCH(qint64, request);
        QFETCH(qint64, proxyRequest);
        QFETCH(qint64, storage);
        QFETCH(qint64, health);
        auto cfg = configFromJson(json.toStdString());
        QVERIFY2(cfg.ok(), cfg.error().c_str());
        Client client = makeClient(cfg.value());
        // Brings the client's durations to whole milliseconds, the unit of the JSON members, so
        // the rows can hold plain numbers.
        auto ms = [](Duration d) {
            return qint64(std::chrono::duration_cast<std::chrono::milliseconds>(d).count());
        };
        QCOMPARE(ms(client.config().RequestTimeout), request);
        QCOMPARE(ms(client.config().ProxyRequestTimeout), proxyRequest);
        QCOMPARE(ms(client.config().ProxyStorageTimeout), storage);
        QCOMPARE(ms(client.config().ProxyHealthTimeout), health);
    }

    void configMembers()
    {
        // Also shows what is tolerated: an unknown member with nested content is skipped, a null
        // list reads as empty, and the endpoint keeps its trailing slash.
        auto cfg = configFromJson(
                R"({"gateway_endpoint":"https://gw.example/","public_key_pem":"PEM",)"
                R"("s3_primary_endpoints":["a","b"],"s3_fallback_endpoints":null,)"
                R"("is_dev_environment":true,"unknown":{"x":[1,2]}})");
        QVERIFY2(cfg.ok(), cfg.error().c_str());
        QCOMPARE(q(cfg.value().GatewayEndpoint), "https://gw.example/");
        QCOMPARE(q(cfg.value().PublicKeyPEM), "PEM");
        QCOMPARE(cfg.value().S3PrimaryEndpoints, (std::vector<std::string>{ "a", "b" }));
        QVERIFY(cfg.value().S3FallbackEndpoints.empty());
        QVERIFY(cfg.value().IsDevEnvironment);
    }

    void configRefused_data()
    {
        QTest::addColumn<QString>("json");
        QTest::newRow("empty text") << "";
        QTest::newRow("not JSON") << "{gateway_endpoint:1}";
        QTest::newRow("trailing garbage") << R"({"gateway_endpoint":"x"} x)";
        QTest::newRow("array") << "[]";
        // Timeouts must be written as integers. 2000.0 and 2e3 are refused although their values
        // are whole, so the check depends on how the number is written.
        QTest::newRow("fraction") << R"({"request_timeout_msecs":2000.0})";
        QTest::newRow("exponent") << R"({"request_timeout_msecs":2e3})";
        QTest::newRow("timeout as text") << R"({"request_timeout_msecs":"2000"})";
        QTest::newRow("endpoint a number") << R"({"gateway_endpoint":1})";
        QTest::newRow("flag as text") << R"({"is_dev_environment":"true"})";
        QTest::newRow("list of numbers") << R"({"s3_primary_endpoints":[1]})";
        QTest::newRow("list as text") << R"({"s3_primary_endpoints":"a"})";
        // The earlier, valid member does not rescue the text: a wrong type in a variant that
        // differs only in case refuses the whole configuration.
        QTest::newRow("wrong type in a later case variant")
                << R"({"gateway_endpoint":"x","GATEWAY_ENDPOINT":true})";
    }
    void configRefused()
    {
        QFETCH(QString, json);
        QVERIFY(!configFromJson(json.toStdString()).ok());
    }

    void exportState_data()
    {
        QTest::addColumn<QString>("imported");
        QTest::addColumn<QString>("exported");
        QTest::newRow("version only") << R"({"version":1})"
                                      << R"({"version":1})";
        QTest::newRow("keys in byte order")
                << R"({"version":1,"proxy_lists":{"b":["https://b1"],"a":["https://a1","https://a2"]}})"
                << R"({"version":1,"proxy_lists":{"a":["https://a1","https://a2"],"b":["https://b1"]}})";
        // The order is that of the byte values: B is 0x42, _ is 0x5F and b is 0x62. A sort by
        // locale or without regard to case would put them differently.
        QTest::newRow("upper case before lower")
                << R"({"version":1,"proxy_lists":{"b":["x"],"B":["y"],"_":["z"]}})"
                << R"({"version":1,"proxy_lists":{"B":["y"],"_":["z"],"b":["x"]}})";
        // An empty list and null are the same state and are both written as null, but the key
        // itself stays in the export.
        QTest::newRow("empty list written null")
                << R"({"version":1,"proxy_lists":{"k":[],"n":null}})"
                << R"({"version":1,"proxy_lists":{"k":null,"n":null}})";
        QTest::newRow("escapes <>&")
                << R"({"version":1,"working_proxy":"https://r/?a=1&b=<2>"})"
                << R"({"version":1,"working_proxy":"https://r/?a=1\u0026b=\u003c2\u003e"})";
        QTest::newRow("escaped input reads back")
                << R"({"version":1,"working_proxy":"https://r/?a=1\u0026b"})"
                << R"({"version":1,"working_proxy":"https://r/?a=1\u0026b"})";
        // An ordinary literal this time, so each backslash meant for the JSON is doubled. Control
        // characters and U+2028 are exported as escapes, while é is written as itself.
        QTest::newRow("quotes, backslash, controls, unicode")
                << "{\"version\":1,\"working_proxy\":\"a\\\"b\\\\c\\n\\u0001\\u2028é\"}"
                << "{\"version\":1,\"working_proxy\":\"a\\\"b\\\\c\\n\\u0001\\u2028é\"}";
        // Unlike an empty list under a key, an empty set of lists is left out of the export, just
        // as an empty working proxy is.
        QTest::newRow("empty working proxy omitted")
                << R"({"version":1,"working_proxy":"","proxy_lists":{}})"
                << R"({"version":1})";
        QTest::newRow("names without regard to case, unknown ignored")
                << R"({"VERSION":1,"Working_Proxy":"w","extra":[1],"proxy_LISTS":{"k":["u"]}})"
                << R"({"version":1,"working_proxy":"w","proxy_lists":{"k":["u"]}})";
        // Import checks types, not content: an empty key, an empty URL and a text that is no URL
        // are all kept. Only the space after the comma is lost.
        QTest::newRow("odd keys and URLs taken as they stand")
                << R"({"version":1,"working_proxy":"not a url","proxy_lists":{"":["", "ftp://x"]}})"
                << R"({"version":1,"working_proxy":"not a url","proxy_lists":{"":["","ftp://x"]}})";
        QTest::newRow("null working proxy") << R"({"version":1,"working_proxy":null})"
                                            << R"({"version":1})";
    }
    void exportState()
    {
        QFETCH(QString, imported);
        QFETCH(QString, exported);
        Client client = makeClient();
        const Status st = client.ImportState(imported.toStdString());
        QVERIFY2(st.ok(), st.error().c_str());
        QCOMPARE(q(client.ExportState()), exported);
        // The export imports to the same state.
        Client again = makeClient();
        // Exporting must reach a fixed point after one pass, even for rows whose input was
        // reordered, escaped or shortened on the first import.
        QVERIFY(again.ImportState(client.ExportState()).ok());
        QCOMPARE(q(again.ExportState()), exported);
    }

    void newClientExportsVersionOnly() { QCOMPARE(q(makeClient().ExportState()), kVersionOnly); }

    void exportOfSetState()
    {
        Client client = makeClient();
        client.setWorkingProxy("https://r1/p?x=<&>");
        client.setProxyList("service_vpn_country_de", { "https://a", "https://b&c" });
        // Setting an empty list still records the key, which is why the expected export has it as
        // null instead of leaving it out.
        client.setProxyList("service__country_", {});
        const QString expected =
                R"({"version":1,"working_proxy":"https://r1/p?x=\u003c\u0026\u003e",)"
                R"("proxy_lists":{"service__country_":null,"service_vpn_country_de":["https://a","https://b\u0026c"]}})";
        QCOMPARE(q(client.ExportState()), expected);
        Client again = makeClient();
        QVERIFY(again.ImportState(client.ExportState()).ok());
        QCOMPARE(again.getWorkingProxy(), std::string("https://r1/p?x=<&>"));
        QCOMPARE(again.proxyList("service_vpn_country_de").value(),
                 (std::vector<std::string>{ "https://a", "https://b&c" }));
        // value() needs the key to be present, so this tells a list known to be empty from one
        // that was not set, even after the trip through null.
        QVERIFY(again.proxyList("service__country_").value().empty());
    }

    void refusedImportChangesNothing_data()
    {
        QTest::addColumn<QString>("text");
        // An empty text here means that the wording is left open; the test still demands some
        // message.
        QTest::addColumn<QString>("error");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("not JSON") << "{"
                                  << "";
        QTest::newRow("version 2") << R"({"version":2})"
                                   << "unsupported state version 2";
        // A missing version reads as 0 and is refused for that, so the error names version 0. A
        // document that is just null ends the same way.
        QTest::newRow("no version") << R"({"working_proxy":"x"})"
                                    << "unsupported state version 0";
        QTest::newRow("JSON null") << "null"
                                   << "unsupported state version 0";
        QTest::newRow("version as text") << R"({"version":"1"})"
                                         << "";
        QTest::newRow("version with fraction") << R"({"version":1.0})"
                                               << "";
        // From here on several rows have a valid version and fail in a later member. They catch an
        // import that writes to the client before the whole text has been checked.
        QTest::newRow("working proxy a number") << R"({"version":1,"working_proxy":5})"
                                                << "";
        QTest::newRow("lists an array") << R"({"version":1,"proxy_lists":[]})"
                                        << "";
        QTest::newRow("list of numbers") << R"({"version":1,"proxy_lists":{"k":[1]}})"
                                         << "";
        QTest::newRow("list a text") << R"({"version":1,"proxy_lists":{"k":"u"}})"
                                     << "";
        QTest::newRow("array") << R"([{"version":1}])"
                               << "";
    }
    void refusedImportChangesNothing()
    {
        QFETCH(QString, text);
        QFETCH(QString, error);
        Client client = makeClient();
        QVERIFY(client.ImportState(kSampleState).ok());
        // Taken from a filled client, since on an empty one a refused import that cleared the
        // state would go unnoticed.
        const std::string before = client.ExportState();
        const Status st = client.ImportState(text.toStdString());
        QVERIFY(!st.ok());
        QVERIFY(!st.error().empty());
        if (!error.isEmpty())
            QCOMPARE(q(st.error()), error);
        QCOMPARE(client.ExportState(), before);
    }

    void importReplacesEverything()
    {
        Client client = makeClient();
        QVERIFY(client.ImportState(kSampleState).ok());
        // Members absent from the imported text are reset, not merged: both the working proxy and
        // the list "k" must be gone afterwards.
        QVERIFY(client.ImportState(kVersionOnly).ok());
        QCOMPARE(client.getWorkingProxy(), std::string());
        QVERIFY(!client.proxyList("k").has_value());
        QCOMPARE(q(client.ExportState()), kVersionOnly);
    }

    void workingProxyCompareAndClear()
    {
        Client client = makeClient();
        client.setWorkingProxy("https://a");
        client.clearWorkingProxy("https://b"); // another post's relay: kept
        QCOMPARE(client.getWorkingProxy(), std::string("https://a"));
        // Clearing takes effect only when the given relay is still the current one, so a post that
        // failed through an old relay does not wipe out one set since.
        client.clearWorkingProxy("https://a");
        QCOMPARE(client.getWorkingProxy(), std::string());
    }

    void traceText_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << QStringList{} << "";
        QTest::newRow("one") << QStringList{ "a" } << "a";
        QTest::newRow("two") << QStringList{ "direct: http 200", "result: no error" }
                             << "direct: http 200\nresult: no error";
        // The line break stands between lines and not after them, so two empty lines give a single
        // break, and one line gives none.
        QTest::newRow("empty lines kept") << QStringList{ "", "" } << "\n";
    }
    void traceText()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, text);
        Trace trace;
        for (const QString &l : lines)
            trace.add(l.toStdString());
        QCOMPARE(q(trace.String()), text);
    }

    void durationTexts_data()
    {
        QTest::addColumn<qint64>("ns");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("rounded");
        // Nanoseconds in a millisecond; the "ns" column feeds Duration directly as a count of
        // nanoseconds.
        const qint64 ms = 1000000;
        QTest::newRow("zero") << 0LL << "0s"
                              << "0s";
        QTest::newRow("20ms") << 20 * ms << "20ms"
                              << "0s";
        // One nanosecond below half of 100ms, so it rounds down to zero, whereas the next row sits
        // exactly on the half and rounds up.
        QTest::newRow("49.999ms") << 49999999LL << "49.999999ms"
                                  << "0s";
        QTest::newRow("50ms, half up") << 50 * ms << "50ms"
                                       << "100ms";
        QTest::newRow("300ms") << 300 * ms << "300ms"
                               << "300ms";
        // Rounding can move the value into the next unit: 950ms becomes 1000ms, which is printed
        // as 1s.
        QTest::newRow("950ms") << 950 * ms << "950ms"
                               << "1s";
        QTest::newRow("1s") << 1000 * ms << "1s"
                            << "1s";
        QTest::newRow("1.25s") << 1250 * ms << "1.25s"
                               << "1.3s";
        QTest::newRow("1.5s") << 1500 * ms << "1.5s"
                              << "1.5s";
        QTest::newRow("6.44s") << 6440 * ms << "6.44s"
                               << "6.4s";
        QTest::newRow("1m2.3s") << 62300 * ms << "1m2.3s"
                                << "1m2.3s";
        // 62,450 ms rounds up to 62,500 ms, and the text then splits off the minute: 60 s plus 2.5
        // s.
        QTest::newRow("1m2.45s") << 62450 * ms << "1m2.45s"
                                 << "1m2.5s";
        // Once hours appear, the zero minutes and seconds are written too, whereas a fraction of
        // zero is left out.
        QTest::newRow("1h") << 3600000 * ms << "1h0m0s"
                            << "1h0m0s";
        QTest::newRow("24h") << 24 * 3600000 * ms << "24h0m0s"
                             << "24h0m0s";
    }
    void durationTexts()
    {
        QFETCH(qint64, ns);
        QFETCH(QString, text);
        QFETCH(QString, rounded);
        QCOMPARE(q(durationText(Duration(ns))), text);
        QCOMPARE(q(durationText(roundTo100ms(Duration(ns)))), rounded);
    }

    void codeErrorAppendsResult()
    {
        Trace trace;
        trace.add("direct: connect failed: connection refused, in tcp connect");
        // The result line is appended after the steps already in the trace and carries the text
        // that errorText gives for this code.
        const Error e = codeError(ErrorCode::Unreachable, trace);
        QCOMPARE(e.Code, ErrorCode::Unreachable);
        QCOMPARE(q(e.Trace.String()),
                 "direct: connect failed: connection refused, in tcp connect\nresult: gateway "
                 "unreachable");
    }

    void cancelledErrorLine_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("line");
        QTest::newRow("1.25s") << 1250LL << "cancelled after 1.3s";
        QTest::newRow("50ms") << 50LL << "cancelled after 100ms";
        // The time is rounded to 100ms before printing, so a quick cancel reads as 0s.
        QTest::newRow("20ms") << 20LL << "cancelled after 0s";
    }
    void cancelledErrorLine()
    {
        QFETCH(qint64, ms);
        QFETCH(QString, line);
        CancelSignal signal = CancelSignal::create();
        signal.cancel("stopped by caller");
        // The cause given to cancel() ends up in Err alone; the trace line holds only the time,
        // which is passed in and not measured here.
        const CancelledError e = cancelledError(signal, Trace{}, std::chrono::milliseconds(ms));
        QCOMPARE(q(e.Trace.String()), line);
        QCOMPARE(q(e.Err), "stopped by caller");
    }

    void cancelSignal()
    {
        // A signal made without create() has nothing to fire it, and subscribing to it yields 0
        // instead of a usable id.
        CancelSignal never;
        QVERIFY(!never.fired());
        QCOMPARE(never.subscribe([] {}), 0);

        CancelSignal s = CancelSignal::create();
        int woken = 0;
        const int id = s.subscribe([&] { ++woken; });
        // The callbacks add 1, 100 and 10, so the total tells which of them ran: 1 after the
        // cancel shows that this one was removed and that the second cancel woke nobody.
        const int gone = s.subscribe([&] { woken += 100; });
        s.unsubscribe(gone);
        QVERIFY(!s.fired());
        s.cancel("first");
        s.cancel("second"); // raised once, first cause kept
        QVERIFY(s.fired());
        QCOMPARE(woken, 1);
        QCOMPARE(q(s.cause()), "first");
        s.unsubscribe(id);
        // Running late subscribers at once closes the gap between checking fired() and
        // subscribing; a waiter that came after the cancel would otherwise not be woken. The total
        // goes from 1 to 11.
        s.subscribe([&] { woken += 10; }); // already fired: runs at once
        QCOMPARE(woken, 11);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestGatewayClient)
#include "tst_gatewayclient.moc"
