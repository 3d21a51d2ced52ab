/*
 * Table-driven tests pin how the strings stored in an XrayServerConfig turn into the values put
 * into effect: lowercased words, fallbacks for empty text, and "min-max" ranges. Qt Test pairs
 * each slot with its _data partner by name and runs it once per row that the partner adds. QFETCH
 * and QTEST look columns up by name, so a column renamed in one half must be renamed in the other.
 * Wrong case, stray blanks and unknown words have rows too, because the handling of such input
 * differs from helper to helper. The slots share no state; each row builds its own input.
 */
#include "configs/xrayeffective.h"
#include "configs/xrayprotocolconfig.h"

#include <QTest>

using namespace corvane;
namespace xe = corvane::xrayEffective;

class tst_XrayEffective : public QObject
{
    Q_OBJECT

private slots:
    void securityFlowNetwork_data();
    void securityFlowNetwork();
    void xhttpMode_data();
    void xhttpMode();
    void sessionSeqPlacement_data();
    void sessionSeqPlacement();
    void uplinkDataPlacement_data();
    void uplinkDataPlacement();
    void xPaddingPlacement_data();
    void xPaddingPlacement();
    void xPaddingMethod_data();
    void xPaddingMethod();
    void range_data();
    void range();
    void putRangeIfAny_data();
    void putRangeIfAny();
};

// The rows mix all three inputs because the results lean on one another. In this table a flow
// survives only with a raw or empty transport and a security of exactly "tls" or "reality", and
// the network follows from the transport alone.
void tst_XrayEffective::securityFlowNetwork_data()
{
    QTest::addColumn<QString>("transport");
    QTest::addColumn<QString>("security");
    QTest::addColumn<QString>("flow");
    QTest::addColumn<QString>("expSecurity");
    QTest::addColumn<QString>("expClientFlow");
    QTest::addColumn<QString>("expServerFlow");
    QTest::addColumn<QString>("expNetwork");

    const QString v = "xtls-rprx-vision";
    const QString v443 = "xtls-rprx-vision-udp443";
    // transport, security, flow -> security, client flow, server flow, network
    QTest::newRow("raw reality") << "raw"
                                 << "reality" << v << "reality" << v << v << "tcp";
    QTest::newRow("raw tls") << "raw"
                             << "tls" << v << "tls" << v << v << "tcp";
    // An empty transport counts as raw, so the flow is kept; compare "raw with blank" below, where
    // it is lost.
    QTest::newRow("empty transport tls") << ""
                                         << "tls" << v << "tls" << v << v << "tcp";
    QTest::newRow("raw none") << "raw"
                              << "none" << v << "none"
                              << ""
                              << ""
                              << "tcp";
    // An empty security is passed on as it is, not replaced by a default, and it gives no flow.
    QTest::newRow("raw empty security") << "raw"
                                        << "" << v << ""
                                        << ""
                                        << ""
                                        << "tcp";
    // Security is matched by exact case. "Reality" comes out unchanged, yet it is not taken for
    // "reality", so both flows end up empty.
    QTest::newRow("raw Reality capital") << "raw"
                                         << "Reality" << v << "Reality"
                                         << ""
                                         << ""
                                         << "tcp";
    QTest::newRow("raw TLS capitals") << "raw"
                                      << "TLS" << v << "TLS"
                                      << ""
                                      << ""
                                      << "tcp";
    // In this table, this is the one combination that changes the security: reality over mkcp
    // falls back to "none". The network name differs from the stored one as well, "kcp" for
    // "mkcp".
    QTest::newRow("mkcp reality") << "mkcp"
                                  << "reality" << v << "none"
                                  << ""
                                  << ""
                                  << "kcp";
    // TLS stays in effect over mkcp, so the empty flows here come from the transport and not from
    // a missing security layer.
    QTest::newRow("mkcp tls") << "mkcp"
                              << "tls" << v << "tls"
                              << ""
                              << ""
                              << "kcp";
    QTest::newRow("xhttp reality") << "xhttp"
                                   << "reality" << v << "reality"
                                   << ""
                                   << ""
                                   << "xhttp";
    // The two sides differ here: the client keeps "xtls-rprx-vision-udp443", while the server gets
    // "xtls-rprx-vision" with the suffix cut off.
    QTest::newRow("udp443 suffix") << "raw"
                                   << "reality" << v443 << "reality" << v443 << v << "tcp";
    // The server side drops one suffix from the end, not every occurrence: "a-udp443-udp443"
    // becomes "a-udp443". The flow's name is not checked against a list of known ones either.
    QTest::newRow("suffix removed once") << "raw"
                                         << "tls"
                                         << "a-udp443-udp443"
                                         << "tls"
                                         << "a-udp443-udp443"
                                         << "a-udp443"
                                         << "tcp";
    // The suffix match is case-sensitive, so the server receives the same text as the client.
    QTest::newRow("suffix in capitals kept") << "raw"
                                             << "reality"
                                             << "XTLS-RPRX-VISION-UDP443"
                                             << "reality"
                                             << "XTLS-RPRX-VISION-UDP443"
                                             << "XTLS-RPRX-VISION-UDP443"
                                             << "tcp";
    QTest::newRow("empty flow") << "raw"
                                << "reality"
                                << ""
                                << "reality"
                                << ""
                                << ""
                                << "tcp";
    // "MKCP" is not recognised as mkcp: reality is not lowered to "none" and the network becomes
    // the fallback "tcp". It does not count as raw either, hence the empty flows.
    QTest::newRow("MKCP capitals") << "MKCP"
                                   << "reality" << v << "reality"
                                   << ""
                                   << ""
                                   << "tcp";
    QTest::newRow("XHTTP capitals") << "XHTTP"
                                    << "none"
                                    << ""
                                    << "none"
                                    << ""
                                    << ""
                                    << "tcp";
    // An unknown transport is not rejected. Its network falls back to "tcp", but the flow is still
    // dropped, so it is not handled quite like raw.
    QTest::newRow("other transport") << "ws"
                                     << "tls" << v << "tls"
                                     << ""
                                     << ""
                                     << "tcp";
    // The transport is not trimmed. "raw " reaches "tcp" through the fallback and loses its flow,
    // although TLS is set.
    QTest::newRow("raw with blank") << "raw "
                                    << "tls" << v << "tls"
                                    << ""
                                    << ""
                                    << "tcp";
}

void tst_XrayEffective::securityFlowNetwork()
{
    QFETCH(QString, transport);
    QFETCH(QString, security);
    QFETCH(QString, flow);
    XrayServerConfig c;
    c.xrayTransport = transport;
    c.xraySecurity = security;
    c.xrayFlow = flow;
    // QTEST compares with the named column of the current row and leaves the function on a
    // mismatch, so a wrong security hides the three results after it.
    QTEST(xe::security(c), "expSecurity");
    QTEST(xe::clientFlow(c), "expClientFlow");
    QTEST(xe::serverFlow(c), "expServerFlow");
    QTEST(xe::network(c), "expNetwork");
}

// The mode is trimmed and lowercased, and text that is empty after trimming becomes "auto": "
// STREAM-ONE\t" gives "stream-one" and "   " gives "auto".
void tst_XrayEffective::xhttpMode_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << ""
                           << "auto";
    QTest::newRow("blank") << "   "
                           << "auto";
    QTest::newRow("Auto") << "Auto"
                          << "auto";
    QTest::newRow("Packet-up") << "Packet-up"
                               << "packet-up";
    QTest::newRow("Stream-up") << "Stream-up"
                               << "stream-up";
    QTest::newRow("Stream-one") << "Stream-one"
                                << "stream-one";
    QTest::newRow("STREAM-ONE blanks") << "  STREAM-ONE\t"
                                       << "stream-one";
    // Unknown modes pass through in cleaned form; there is no fallback to "auto" for them.
    QTest::newRow("other") << " Weird-Mode "
                           << "weird-mode";
}

void tst_XrayEffective::xhttpMode()
{
    QFETCH(QString, stored);
    QTEST(xe::xhttpMode(stored), "expected");
    // The same row is checked a second time through the config member, so that xhttpModeSent()
    // cannot drift away from xhttpMode().
    XrayServerConfig c;
    c.xhttp.xhttpMode = stored;
    QTEST(xe::xhttpModeSent(c), "expected");
}

void tst_XrayEffective::sessionSeqPlacement_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("None") << "None"
                          << "";
    QTest::newRow("NONE") << "NONE"
                          << "";
    QTest::newRow("none") << "none"
                          << "";
    // "none" in any case means no placement and gives an empty string, but only as the whole text.
    // The leading blank prevents that match, so just the lowercasing shows.
    QTest::newRow("blank None is not trimmed") << " None"
                                               << " none";
    QTest::newRow("Path") << "Path"
                          << "path";
    QTest::newRow("Cookie") << "Cookie"
                            << "cookie";
    QTest::newRow("Header") << "Header"
                            << "header";
    QTest::newRow("Query") << "Query"
                           << "query";
}

void tst_XrayEffective::sessionSeqPlacement()
{
    QFETCH(QString, stored);
    QTEST(xe::sessionSeqPlacement(stored), "expected");
}

// Empty means "body" here, whereas sessionSeqPlacement() leaves empty as empty. Both lowercase
// without trimming, which is why " Body" keeps its blank and becomes " body".
void tst_XrayEffective::uplinkDataPlacement_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << ""
                           << "body";
    QTest::newRow("Body") << "Body"
                          << "body";
    QTest::newRow("Auto") << "Auto"
                          << "auto";
    QTest::newRow("Header") << "Header"
                            << "header";
    QTest::newRow("Cookie") << "Cookie"
                            << "cookie";
    QTest::newRow("not trimmed") << " Body"
                                 << " body";
}

void tst_XrayEffective::uplinkDataPlacement()
{
    QFETCH(QString, stored);
    QTEST(xe::uplinkDataPlacement(stored), "expected");
}

// This placement is trimmed, unlike the session and uplink ones, so a blank value counts as empty
// and gives "cookie".
void tst_XrayEffective::xPaddingPlacement_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << ""
                           << "cookie";
    QTest::newRow("blank") << "  "
                           << "cookie";
    QTest::newRow("Cookie") << "Cookie"
                            << "cookie";
    QTest::newRow("Header") << "Header"
                            << "header";
    QTest::newRow("Query") << " Query "
                           << "query";
    // The spaced wording and the joined word both map to "queryInHeader", the one result here that
    // is not all lowercase.
    QTest::newRow("Query in header") << "Query in header"
                                     << "queryInHeader";
    QTest::newRow("QUERY IN HEADER") << "QUERY IN HEADER"
                                     << "queryInHeader";
    QTest::newRow("queryInHeader") << "queryInHeader"
                                   << "queryInHeader";
    QTest::newRow("QUERYINHEADER") << "QUERYINHEADER"
                                   << "queryInHeader";
    // The joined word is found anywhere in the text, regardless of case.
    QTest::newRow("contained") << "x-queryinheader-y"
                               << "queryInHeader";
    // The spaced wording must be the whole text. With other characters around it, the value is
    // merely lowercased.
    QTest::newRow("spaced words not contained") << "my Query in header!"
                                                << "my query in header!";
}

void tst_XrayEffective::xPaddingPlacement()
{
    QFETCH(QString, stored);
    QTEST(xe::xPaddingPlacement(stored), "expected");
}

void tst_XrayEffective::xPaddingMethod_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << ""
                           << "repeat-x";
    QTest::newRow("Repeat-x") << "Repeat-x"
                              << "repeat-x";
    QTest::newRow("Tokenish") << "Tokenish"
                              << "tokenish";
    QTest::newRow("TOKENISH") << " TOKENISH "
                              << "tokenish";
    // "Random" and "Zero" are accepted in any case but replaced by "repeat-x", the same result as
    // for empty. Other unknown words, such as "Other" below, are kept in lowercase.
    QTest::newRow("Random") << "Random"
                            << "repeat-x";
    QTest::newRow("random") << "random"
                            << "repeat-x";
    QTest::newRow("ZERO") << " ZERO"
                          << "repeat-x";
    QTest::newRow("other") << "Other"
                           << "other";
}

void tst_XrayEffective::xPaddingMethod()
{
    QFETCH(QString, stored);
    QTEST(xe::xPaddingMethod(stored), "expected");
}

// The helper only joins the two texts with a dash. It does not sort, trim or fill in defaults, so
// an empty min yields "-5"; putRangeIfAny() is the one that deals with empty bounds.
void tst_XrayEffective::range_data()
{
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "100"
                           << "1000"
                           << "100-1000";
    QTest::newRow("not ordered") << "9"
                                 << "1"
                                 << "9-1";
    QTest::newRow("empty min") << ""
                               << "5"
                               << "-5";
    QTest::newRow("not trimmed") << " 1"
                                 << "2 "
                                 << " 1-2 ";
}

void tst_XrayEffective::range()
{
    QFETCH(QString, min);
    QFETCH(QString, max);
    QTEST(xe::range(min, max), "expected");
}

void tst_XrayEffective::putRangeIfAny_data()
{
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::addColumn<QByteArray>("defaultMin");
    QTest::addColumn<QByteArray>("defaultMax");
    QTest::addColumn<QJsonValue>("expected"); // undefined: the earlier value stays

    // With both bounds empty nothing is written, even though defaults are supplied.
    QTest::newRow("both empty") << ""
                                << "" << QByteArray("1") << QByteArray("100")
                                << QJsonValue(QJsonValue::Undefined);
    // One given bound is enough to write the range, and the default fills the other: "" and "5000"
    // with default min "1" give "1-5000".
    QTest::newRow("empty min") << ""
                               << "5000" << QByteArray("1") << QByteArray("100")
                               << QJsonValue("1-5000");
    QTest::newRow("empty max") << "9"
                               << "" << QByteArray("1") << QByteArray("100") << QJsonValue("9-100");
    // Equal bounds are not collapsed into a single number; the JSON value remains a range string.
    QTest::newRow("equal stays a string")
            << "1000000"
            << "1000000" << QByteArray("1") << QByteArray("1") << QJsonValue("1000000-1000000");
    // A null default min means there is nothing to fill in, so the empty bound stays and the
    // result is "-7".
    QTest::newRow("null default") << ""
                                  << "7" << QByteArray() << QByteArray("1") << QJsonValue("-7");
}

void tst_XrayEffective::putRangeIfAny()
{
    QFETCH(QString, min);
    QFETCH(QString, max);
    QFETCH(QByteArray, defaultMin);
    QFETCH(QByteArray, defaultMax);
    QFETCH(QJsonValue, expected);

    // "k" starts with a value so that a skipped write can be told from an overwrite or a removal;
    // "other" shows that neighbouring keys are left alone.
    QJsonObject target{ { "k", "earlier" }, { "other", 1 } };
    // constData() of a null QByteArray points to an empty string and is not null itself, so the
    // null default has to be passed explicitly.
    xe::putRangeIfAny(target, "k", min, max, defaultMin.isNull() ? nullptr : defaultMin.constData(),
                      defaultMax.constData());
    QCOMPARE(target.value("other"), QJsonValue(1));
    // QJsonObject::value() also returns Undefined for a missing key. Comparing with "earlier"
    // therefore proves that the key is still there.
    if (expected.isUndefined())
        QCOMPARE(target.value("k"), QJsonValue("earlier"));
    else
        QCOMPARE(target.value("k"), expected);
}

// The guiless main creates a QCoreApplication, so no display is needed. The moc include has to
// follow because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_XrayEffective)
#include "tst_xrayeffective.moc"
