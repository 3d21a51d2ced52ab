/*
 * These tests pin the starting values of the config types, the protocol constants, what
 * applyDefaults() fills in or leaves alone, and how the protocol config behaves when copied, moved
 * or stored in a QVariant. Rows for applyDefaults() carry functions instead of values: one edits a
 * fresh config before the call, another builds the wanted result. Both configs are then flattened
 * by xraySettingsFields() into string maps and compared, so a member is covered only if that map
 * holds it.
 */
#include "configs/xrayprotocolconfig.h"
#include "core/protocolconstants.h"
#include "xraysettingsfields.h"

#include <QJsonDocument>
#include <QTest>
#include <QVariant>

#include <functional>

using namespace corvane;

namespace {

using Edit = std::function<void(XrayServerConfig &)>;

} // namespace

// Makes Edit known to Qt's metatype system, on which test columns and QFETCH rely. The macro
// specialises a Qt template and so must stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Edit)

class tst_XrayProtocolConfig : public QObject
{
    Q_OBJECT

private slots:
    void constructionValues();
    void constants();
    void applyDefaults_data();
    void applyDefaults();
    void applyDefaultsKeepsSetValues();
    void applyDefaultsIsIdempotent_data();
    void applyDefaultsIsIdempotent();
    void clientPart();
    void copiesAreIndependent();
    void travelsInQVariant();
};

void tst_XrayProtocolConfig::constructionValues()
{
    const XrayServerConfig c;
    QVERIFY(c.port.isEmpty());
    QVERIFY(!c.isThirdPartyConfig);
    QCOMPARE(c.xraySettingsVersion, 0);
    // The fingerprint has a value from construction on, while transport, security and flow start
    // empty and wait for applyDefaults().
    QCOMPARE(c.xrayFingerprint, QStringLiteral("firefox"));
    QVERIFY(c.xrayTransport.isEmpty() && c.xraySecurity.isEmpty() && c.xrayFlow.isEmpty());
    QVERIFY(c.xhttp.xhttpDisableGrpc);
    QVERIFY(c.xhttp.xhttpDisableSse);
    QVERIFY(c.xhttp.xhttpMode.isEmpty());
    // XMUX ranges start as "0", not empty.
    const XrayXmuxConfig &m = c.xhttp.xmux;
    QVERIFY(m.xmuxEnabled);
    for (const QString *range :
         { &m.xmuxMaxConcurrencyMin, &m.xmuxMaxConcurrencyMax, &m.xmuxMaxConnectionsMin,
           &m.xmuxMaxConnectionsMax, &m.xmuxCMaxReuseTimesMin, &m.xmuxCMaxReuseTimesMax,
           &m.xmuxHMaxRequestTimesMin, &m.xmuxHMaxRequestTimesMax, &m.xmuxHMaxReusableSecsMin,
           &m.xmuxHMaxReusableSecsMax })
        QCOMPARE(*range, QStringLiteral("0"));
    // The keep-alive period is the exception among the XMUX numbers: it starts empty, not as "0".
    QVERIFY(m.xmuxHKeepAlivePeriod.isEmpty());
    QVERIFY(c.xhttp.xPadding.xPaddingObfsMode);
    QVERIFY(c.xhttp.xPadding.xPaddingPlacement.isEmpty());
    QVERIFY(c.mkcp.mkcpTti.isEmpty() && c.mkcp.mkcpMaxSendingWindow.isEmpty());

    const XrayProtocolConfig protocol;
    QVERIFY(!protocol.hasClientConfig());
    QVERIFY(!protocol.needsHydration);
    QCOMPARE(xraySettingsFields(protocol.serverConfig), xraySettingsFields(XrayServerConfig()));

    // The numeric values of the enumerators are pinned, so reordering them fails here.
    QCOMPARE(int(XrayStreamSide::Server), 0);
    QCOMPARE(int(XrayStreamSide::Client), 1);
    QCOMPARE(int(XrayClientListFilter::All), 0);
    QCOMPARE(int(XrayClientListFilter::WithId), 1);
}

void tst_XrayProtocolConfig::constants()
{
    namespace x = protocols::xray;
    QCOMPARE(QString(x::defaultPort), QStringLiteral("443"));
    QCOMPARE(QString(x::defaultFlow), QStringLiteral("xtls-rprx-vision"));
    QCOMPARE(QString(x::defaultLocalProxyPort), QStringLiteral("10808"));
    QCOMPARE(QString(x::defaultLocalListenAddr), QStringLiteral("127.0.0.1"));
    QCOMPARE(QString(x::serverConfigPath), QStringLiteral("/opt/corvane/xray/server.json"));
    QVERIFY(!QString(x::defaultXhttpHost).isEmpty());
    QVERIFY(x::defaultXhttpSessionKey.isEmpty());
    // The set drops duplicates, so the final count demands nine different sites; nine entries with
    // one repeated would give 8.
    QSet<QString> sites;
    for (QLatin1String site : x::defaultSites) {
        QVERIFY2(site.contains(QLatin1Char('.')) && !site.contains(QLatin1Char(' ')), site.data());
        sites.insert(site);
    }
    QCOMPARE(sites.size(), 9);
}

// The lambdas run later, in applyDefaults(), when this function has already returned. They
// therefore capture host and rawDefaults by value; captured references would dangle.
void tst_XrayProtocolConfig::applyDefaults_data()
{
    QTest::addColumn<Edit>("before");
    QTest::addColumn<bool>("fillFlow");
    QTest::addColumn<Edit>("expected");

    const QString host = protocols::xray::defaultXhttpHost;
    // The part that all rows expect, whatever the transport; rows with another transport overwrite
    // "raw" afterwards. The fingerprint is not listed because the wanted config already has it
    // from construction.
    const Edit rawDefaults = [](XrayServerConfig &c) {
        c.port = "443";
        c.transportProto = "tcp";
        c.xrayTransport = "raw";
        c.xraySecurity = "reality";
        c.xrayAlpn = "h2";
    };

    QTest::newRow("raw, no flow") << Edit([](XrayServerConfig &) {}) << false << rawDefaults;
    // The flow is filled only on request: the row above has the same input without fillFlow and
    // expects it to stay empty.
    QTest::newRow("raw, fill flow")
            << Edit([](XrayServerConfig &) {}) << true << Edit([=](XrayServerConfig &c) {
                   rawDefaults(c);
                   c.xrayFlow = "xtls-rprx-vision";
               });
    QTest::newRow("flow already set is kept")
            << Edit([](XrayServerConfig &c) { c.xrayFlow = "xtls-rprx-vision-udp443"; }) << true
            << Edit([=](XrayServerConfig &c) {
                   rawDefaults(c);
                   c.xrayFlow = "xtls-rprx-vision-udp443";
               });
    // An emptied fingerprint is restored to the construction value, which rawDefaults leaves in
    // place as "firefox".
    QTest::newRow("empty fingerprint")
            << Edit([](XrayServerConfig &c) { c.xrayFingerprint = ""; }) << false << rawDefaults;
    // An empty SNI is taken from the site. When the site is empty too, as in the rows above, the
    // SNI stays empty.
    QTest::newRow("sni from site") << Edit([](XrayServerConfig &c) { c.site = "a.example"; })
                                   << false << Edit([=](XrayServerConfig &c) {
                                          rawDefaults(c);
                                          c.site = "a.example";
                                          c.xraySni = "a.example";
                                      });
    QTest::newRow("xhttp fills its part") << Edit([](XrayServerConfig &c) {
        c.xrayTransport = "xhttp";
        c.site = "s.example";
    }) << false << Edit([=](XrayServerConfig &c) {
        rawDefaults(c);
        c.xrayTransport = "xhttp";
        c.site = "s.example";
        c.xraySni = "s.example";
        c.xhttp.xhttpHost = host;
        // This differs from the fallback for an empty stored mode, which
        // xrayEffective::xhttpMode() turns into "auto". A config that never went through
        // applyDefaults() thus ends up with another mode. The words filled in here are
        // capitalised; the xrayEffective helpers lowercase them later.
        c.xhttp.xhttpMode = "Stream-one";
        c.xhttp.xhttpUplinkMethod = "POST";
        c.xhttp.xhttpSessionPlacement = "Path";
        c.xhttp.xhttpSeqPlacement = "Path";
        c.xhttp.xhttpUplinkDataPlacement = "Body";
        c.xhttp.xhttpScMaxEachPostBytesMin = "1000000";
        c.xhttp.xhttpScMaxEachPostBytesMax = "1000000";
        c.xhttp.xhttpScMinPostsIntervalMsMin = "100";
        c.xhttp.xhttpScMinPostsIntervalMsMax = "800";
        c.xhttp.xhttpScStreamUpServerSecsMin = "1";
        c.xhttp.xhttpScStreamUpServerSecsMax = "100";
        c.xhttp.xPadding.xPaddingPlacement = "Cookie";
        c.xhttp.xPadding.xPaddingMethod = "Repeat-x";
        // Path, session key and padding bytes are left for the writers' fallbacks.
    });
    // The transport is compared by exact case. The general defaults still apply, but "XHTTP" stays
    // as written and the xhttp members remain empty.
    QTest::newRow("XHTTP in capitals fills nothing of it")
            << Edit([](XrayServerConfig &c) { c.xrayTransport = "XHTTP"; }) << false
            << Edit([=](XrayServerConfig &c) {
                   rawDefaults(c);
                   c.xrayTransport = "XHTTP";
               });
    QTest::newRow("mkcp fills no mkcp member")
            << Edit([](XrayServerConfig &c) { c.xrayTransport = "mkcp"; }) << false
            << Edit([=](XrayServerConfig &c) {
                   rawDefaults(c);
                   c.xrayTransport = "mkcp";
               });
}

void tst_XrayProtocolConfig::applyDefaults()
{
    QFETCH(Edit, before);
    QFETCH(bool, fillFlow);
    QFETCH(Edit, expected);

    // Both sides start from a fresh config, so a field that neither function touches must still
    // have its construction value after the call.
    XrayServerConfig actual;
    before(actual);
    actual.applyDefaults(fillFlow);
    XrayServerConfig wanted;
    expected(wanted);
    QCOMPARE(xraySettingsFields(actual), xraySettingsFields(wanted));
}

// Nearly every value set here differs from the default that would replace it, so an overwrite
// would show. The SNI also differs from the site, which proves that it is not derived again once
// set.
void tst_XrayProtocolConfig::applyDefaultsKeepsSetValues()
{
    XrayServerConfig c;
    c.port = "8443";
    c.transportProto = "udp";
    c.xrayTransport = "xhttp";
    c.xraySecurity = "none";
    c.site = "s.example";
    c.xraySni = "other.example";
    c.xrayAlpn = "http/1.1";
    c.xrayFingerprint = "chrome";
    c.xhttp.xhttpMode = "Packet-up";
    c.xhttp.xhttpHost = "h.example";
    c.xhttp.xhttpSessionKey = "sid";
    c.xhttp.xPadding.xPaddingPlacement = "Header";
    const QMap<QString, QString> before = xraySettingsFields(c);
    XrayServerConfig applied = c;
    applied.applyDefaults(true);
    const QMap<QString, QString> after = xraySettingsFields(applied);
    for (auto it = before.begin(); it != before.end(); ++it) {
        // Fields that were empty may be filled, so only those with a value beforehand have to
        // match.
        if (!it.value().isEmpty())
            QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key()));
    }
    // The flow was empty and fillFlow is true, so it is filled even with xhttp and security
    // "none". applyDefaults() does not judge whether the flow suits the transport.
    QCOMPARE(applied.xrayFlow, QStringLiteral("xtls-rprx-vision"));
    QCOMPARE(applied.subnetAddress, QString()); // never defaulted
}

void tst_XrayProtocolConfig::applyDefaultsIsIdempotent_data()
{
    QTest::addColumn<QString>("transport");
    QTest::addColumn<bool>("fillFlow");
    // Five transports with both flag values make ten rows. The "XHTTP" spelling is included
    // because it takes the path that skips the xhttp defaults.
    for (const char *t : { "", "raw", "xhttp", "mkcp", "XHTTP" }) {
        QTest::addRow("%s/false", t) << QString::fromLatin1(t) << false;
        QTest::addRow("%s/true", t) << QString::fromLatin1(t) << true;
    }
}

void tst_XrayProtocolConfig::applyDefaultsIsIdempotent()
{
    QFETCH(QString, transport);
    QFETCH(bool, fillFlow);
    XrayServerConfig once;
    once.xrayTransport = transport;
    // The site is set so that deriving the SNI is part of what the second run must leave
    // unchanged.
    once.site = "s.example";
    once.applyDefaults(fillFlow);
    XrayServerConfig twice = once;
    twice.applyDefaults(fillFlow);
    QCOMPARE(xraySettingsFields(twice), xraySettingsFields(once));
}

void tst_XrayProtocolConfig::clientPart()
{
    XrayProtocolConfig p;
    p.clearClientConfig(); // nothing to drop: no effect
    QVERIFY(!p.hasClientConfig());

    // The braces fill config, localPort and clientId in that order. All three are strings, so
    // swapped arguments would still compile.
    p.setClientConfig({ "{}", "10808", "id-1" });
    QVERIFY(p.hasClientConfig());
    QCOMPARE(p.clientConfig->clientId, QStringLiteral("id-1"));

    // A second call replaces the whole client part; nothing of "id-1" is left.
    p.setClientConfig({ "{\"a\":1}", "1080", "id-2" });
    QCOMPARE(p.clientConfig->config, QStringLiteral("{\"a\":1}"));
    QCOMPARE(p.clientConfig->localPort, QStringLiteral("1080"));
    QCOMPARE(p.clientConfig->clientId, QStringLiteral("id-2"));

    p.needsHydration = true;
    p.clearClientConfig();
    QVERIFY(!p.hasClientConfig());
    QVERIFY(p.needsHydration); // clearing touches nothing else
}

void tst_XrayProtocolConfig::copiesAreIndependent()
{
    XrayProtocolConfig a;
    a.serverConfig.site = "a.example";
    a.serverConfig.xhttp.xmux.xmuxMaxConnectionsMax = "4";
    a.setClientConfig({ "cfg", "10808", "id" });
    a.needsHydration = true;

    XrayProtocolConfig b = a;
    b.serverConfig.site = "b.example";
    b.serverConfig.xhttp.xmux.xmuxMaxConnectionsMax = "8";
    // Changing the client part through the copy must not reach the source. This would fail if the
    // two configs shared one client object.
    b.clientConfig->clientId = "other";
    QCOMPARE(a.serverConfig.site, QStringLiteral("a.example"));
    QCOMPARE(a.serverConfig.xhttp.xmux.xmuxMaxConnectionsMax, QStringLiteral("4"));
    QCOMPARE(a.clientConfig->clientId, QStringLiteral("id"));
    QVERIFY(b.needsHydration);

    // From here on only the moved-to object is read, because the contents of b are no longer
    // specified after the move.
    XrayProtocolConfig moved = std::move(b);
    QCOMPARE(moved.serverConfig.site, QStringLiteral("b.example"));
    QCOMPARE(moved.clientConfig->clientId, QStringLiteral("other"));
    QVERIFY(moved.needsHydration);
}

void tst_XrayProtocolConfig::travelsInQVariant()
{
    XrayProtocolConfig p;
    p.serverConfig.port = "8443";
    p.setClientConfig({ "cfg", "10808", "id" });
    const QVariant v = QVariant::fromValue(p);
    // The registered type name includes the namespace, so renaming or moving the type changes it
    // and fails here.
    QCOMPARE(QByteArray(v.metaType().name()), QByteArray("corvane::XrayProtocolConfig"));
    // value() returns a default-constructed config if the stored type does not match. Port and
    // client id were set to other values above so that such a failure shows.
    const XrayProtocolConfig back = v.value<XrayProtocolConfig>();
    QCOMPARE(back.serverConfig.port, QStringLiteral("8443"));
    QCOMPARE(back.clientConfig->clientId, QStringLiteral("id"));
    QCOMPARE(QByteArray(QMetaType::fromType<XrayServerConfig>().name()),
             QByteArray("corvane::XrayServerConfig"));
}

// No GUI application is created; QCoreApplication is enough for the metatype and QVariant checks.
QTEST_GUILESS_MAIN(tst_XrayProtocolConfig)
#include "tst_xrayprotocolconfig.moc"
