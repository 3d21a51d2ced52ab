/*
 * Checks how two XrayServerConfig records compare: whether their server settings are equal, and
 * whether going from one to the other breaks configs already issued. A table supplies a transport,
 * a security, one edit for each side and the two expected answers; the test applies the edits to
 * two identical base records and asks both questions in both directions. A separate test inspects
 * the JSON views of single records, covering which keys are present for the server and which are
 * left out of the issued view.
 */
#include "configs/xrayprotocolconfig.h"
#include "xraysettingsfields.h"

#include <QTest>

#include <functional>

using namespace corvane;

namespace {

using Edit = std::function<void(XrayServerConfig &)>;

// Sets only what the rows depend on and leaves the other fields as constructed. The site is
// non-empty so that an unset SNI has something to fall back to, and the flow is filled in so that
// clearing it is a real edit.
XrayServerConfig base(const QString &transport, const QString &security)
{
    XrayServerConfig c;
    c.site = "www.site.example";
    c.xrayTransport = transport;
    c.xraySecurity = security;
    c.xrayFlow = "xtls-rprx-vision";
    return c;
}

} // namespace

// Lets QTest store an Edit in a data column and fetch it back. The macro specialises a Qt
// template, so it has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Edit)

class tst_XraySettingsComparison : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this with edits() by the _data suffix, so the two must be renamed together.
    void edits_data();
    void edits();
    void viewsShape();
};

void tst_XraySettingsComparison::edits_data()
{
    // Column names and types must match the QFETCH calls in edits(), and their order must match
    // the values streamed by the row helper.
    QTest::addColumn<QString>("transport");
    QTest::addColumn<QString>("security");
    QTest::addColumn<Edit>("oldEdit");
    QTest::addColumn<Edit>("newEdit");
    QTest::addColumn<bool>("serverChanges");
    QTest::addColumn<bool>("breaksIssued");

    const Edit none = [](XrayServerConfig &) {};
    // Taking the edits as Edit parameters converts each generic lambda to std::function before it
    // is streamed. A bare lambda has its own type and would not match the column. In the table
    // below no row expects issued configs to break while the server settings stay equal.
    auto row = [&](const char *name, const char *t, const char *s, Edit oldEdit, Edit newEdit,
                   bool server, bool issued) {
        QTest::newRow(name) << QString(t) << QString(s) << oldEdit << newEdit << server << issued;
    };

    // Client-only settings: neither.
    row(
            "fingerprint", "raw", "reality", none, [](auto &c) { c.xrayFingerprint = "chrome"; },
            false, false);
    row(
            "uplink method", "xhttp", "reality", none,
            [](auto &c) { c.xhttp.xhttpUplinkMethod = "PUT"; }, false, false);
    row(
            "chunk size", "xhttp", "tls", none,
            [](auto &c) { c.xhttp.xhttpUplinkChunkSize = "512"; }, false, false);
    row(
            "min posts interval", "xhttp", "none", none,
            [](auto &c) { c.xhttp.xhttpScMinPostsIntervalMsMax = "900"; }, false, false);
    row(
            "xmux value", "xhttp", "reality", none,
            [](auto &c) { c.xhttp.xmux.xmuxMaxConnectionsMax = "8"; }, false, false);
    row(
            "xmux switch", "xhttp", "reality", none,
            [](auto &c) { c.xhttp.xmux.xmuxEnabled = false; }, false, false);
    row(
            "subnet address", "raw", "reality", none, [](auto &c) { c.subnetAddress = "10.0.0.0"; },
            false, false);

    // Server file only.
    row(
            "transport proto", "raw", "reality", none, [](auto &c) { c.transportProto = "udp"; },
            true, false);
    row(
            "mkcp mtu", "mkcp", "none", none, [](auto &c) { c.mkcp.mkcpMtu = "1200"; }, true,
            false);
    // The security here is reality, which the table later treats as equal to none over mkcp; the
    // mkcp values still have to count.
    row(
            "mkcp tti", "mkcp", "reality", none, [](auto &c) { c.mkcp.mkcpTti = "20"; }, true,
            false);
    row(
            "max buffered posts", "xhttp", "reality", none,
            [](auto &c) { c.xhttp.xhttpScMaxBufferedPosts = "30"; }, true, false);
    row(
            "stream-up seconds", "xhttp", "tls", none,
            [](auto &c) { c.xhttp.xhttpScStreamUpServerSecsMax = "50"; }, true, false);

    // Both.
    row(
            "port", "raw", "reality", none, [](auto &c) { c.port = "8443"; }, true, true);
    row(
            "security", "raw", "reality", none, [](auto &c) { c.xraySecurity = "tls"; }, true,
            true);
    // Only the transport name is edited, so the records also differ in everything that depends on
    // it, such as whether the flow counts.
    row(
            "transport", "raw", "reality", none, [](auto &c) { c.xrayTransport = "xhttp"; }, true,
            true);
    row(
            "sni under tls", "raw", "tls", none, [](auto &c) { c.xraySni = "other.example"; }, true,
            true);
    row(
            "sni under reality", "raw", "reality", none,
            [](auto &c) { c.xraySni = "other.example"; }, true, true);
    row(
            "alpn under tls", "raw", "tls", none, [](auto &c) { c.xrayAlpn = "http/1.1"; }, true,
            true);
    row(
            "xhttp path", "xhttp", "reality", none, [](auto &c) { c.xhttp.xhttpPath = "/p"; }, true,
            true);
    row(
            "xhttp mode", "xhttp", "reality", none,
            [](auto &c) { c.xhttp.xhttpMode = "Packet-up"; }, true, true);
    // The edit turns the switch off, so this row relies on a newly constructed record having it
    // on.
    row(
            "obfuscation switch", "xhttp", "none", none,
            [](auto &c) { c.xhttp.xPadding.xPaddingObfsMode = false; }, true, true);
    row(
            "padding bytes", "xhttp", "none", none,
            [](auto &c) { c.xhttp.xPadding.xPaddingBytesMax = "2000"; }, true, true);
    row(
            "padding key", "xhttp", "tls", none,
            [](auto &c) { c.xhttp.xPadding.xPaddingKey = "k"; }, true, true);
    row(
            "max each post bytes", "xhttp", "reality", none,
            [](auto &c) { c.xhttp.xhttpScMaxEachPostBytesMax = "2000000"; }, true, true);
    row(
            "site under reality", "raw", "reality", none, [](auto &c) { c.site = "new.example"; },
            true, true);
    // The SNI is left empty, so the changed site shows through as the effective server name.
    row(
            "site under tls through the sni default", "raw", "tls", none,
            [](auto &c) { c.site = "new.example"; }, true, true);
    row(
            "third party under tls", "raw", "tls", none,
            [](auto &c) { c.isThirdPartyConfig = true; }, true, true);
    // Under raw with reality an empty flow is not filled in with the vision flow, so it counts as
    // a change. The same edit is expected to make no difference under xhttp, mkcp or no security,
    // as later rows check.
    row(
            "empty flow against the default", "raw", "reality", none,
            [](auto &c) { c.xrayFlow.clear(); }, true, true);

    // Settings that do not reach the file, or compare equal after normalising.
    row(
            "padding while obfuscation is off", "xhttp", "none",
            [](auto &c) { c.xhttp.xPadding.xPaddingObfsMode = false; },
            [](auto &c) {
                // Both sides need the switch off, because a differing switch is itself a change.
                // That leaves the key as the only difference.
                c.xhttp.xPadding.xPaddingObfsMode = false;
                c.xhttp.xPadding.xPaddingKey = "k";
            },
            false, false);
    row(
            "mkcp values under raw", "raw", "reality", none,
            [](auto &c) { c.mkcp.mkcpMtu = "1200"; }, false, false);
    row(
            "mkcp values under xhttp", "xhttp", "reality", none,
            [](auto &c) { c.mkcp.mkcpTti = "20"; }, false, false);
    row(
            "xhttp values under raw", "raw", "tls", none, [](auto &c) { c.xhttp.xhttpPath = "/p"; },
            false, false);
    // The base flow is "xtls-rprx-vision", so the two values differ only by the "-udp443" ending,
    // which must not count.
    row(
            "flow suffix", "raw", "reality", none,
            [](auto &c) { c.xrayFlow = "xtls-rprx-vision-udp443"; }, false, false);
    row(
            "flow under xhttp", "xhttp", "reality", none, [](auto &c) { c.xrayFlow.clear(); },
            false, false);
    row(
            "flow under mkcp", "mkcp", "tls", none, [](auto &c) { c.xrayFlow.clear(); }, false,
            false);
    row(
            "flow under none", "raw", "none", none, [](auto &c) { c.xrayFlow.clear(); }, false,
            false);
    // The old side leaves the port unset, which must compare equal to an explicit "443".
    row(
            "empty port against 443", "raw", "reality", none, [](auto &c) { c.port = "443"; },
            false, false);
    // Ports compare as text, not as numbers: "0443" differs from "443" although both read as 443.
    // The old side sets the port explicitly so that the default plays no part.
    row(
            "port text 0443", "raw", "reality", [](auto &c) { c.port = "443"; },
            [](auto &c) { c.port = "0443"; }, true, true);
    row(
            "empty alpn against h2", "raw", "tls", none, [](auto &c) { c.xrayAlpn = "h2"; }, false,
            false);
    row(
            "empty sni against the site", "raw", "reality", none,
            [](auto &c) { c.xraySni = c.site; }, false, false);
    row(
            "site and sni under none", "raw", "none", none,
            [](auto &c) {
                c.site = "x.example";
                c.xraySni = "y.example";
            },
            false, false);
    // Both sides set the mode, so that letter case is the only difference.
    row(
            "mode letter case", "xhttp", "reality",
            [](auto &c) { c.xhttp.xhttpMode = "Stream-one"; },
            [](auto &c) { c.xhttp.xhttpMode = "stream-one"; }, false, false);
    row(
            "reality over mkcp against none", "mkcp", "reality", none,
            [](auto &c) { c.xraySecurity = "none"; }, false, false);
    // Clearing the security must compare equal to "reality", the value the base record was given.
    row(
            "empty security against the default", "raw", "reality", none,
            [](auto &c) { c.xraySecurity.clear(); }, false, false);
}

void tst_XraySettingsComparison::edits()
{
    QFETCH(QString, transport);
    QFETCH(QString, security);
    QFETCH(Edit, oldEdit);
    QFETCH(Edit, newEdit);
    QFETCH(bool, serverChanges);
    QFETCH(bool, breaksIssued);

    // Both sides start from the same base, so any difference comes from the edits alone. For the
    // "port" row, before keeps its unset port and after gets "8443", so equality must be false and
    // breakage true.
    XrayServerConfig before = base(transport, security);
    oldEdit(before);
    XrayServerConfig after = base(transport, security);
    newEdit(after);
    // Taken ahead of the comparisons, so that the last two checks can show whether normalising
    // leaked into the records.
    const auto beforeFields = xraySettingsFields(before);
    const auto afterFields = xraySettingsFields(after);

    QCOMPARE(before.hasEqualServerSettings(after), !serverChanges);
    // The swapped call catches a comparison that normalises only one of its two sides.
    QCOMPARE(after.hasEqualServerSettings(before), !serverChanges);
    QCOMPARE(before.breaksIssuedConfigs(after), breaksIssued);
    QCOMPARE(after.breaksIssuedConfigs(before), breaksIssued);
    // Comparing works on copies.
    QCOMPARE(xraySettingsFields(before), beforeFields);
    QCOMPARE(xraySettingsFields(after), afterFields);
}

void tst_XraySettingsComparison::viewsShape()
{
    XrayServerConfig c = base("xhttp", "reality");
    c.transportProto = "tcp";
    // These server-only values are filled in so that their absence from the issued view below
    // shows they were dropped, not merely empty.
    c.xhttp.xhttpScMaxBufferedPosts = "30";
    c.xhttp.xhttpScStreamUpServerSecsMin = "1";
    // Views are built as the record stands, without defaults.
    const QJsonObject server = c.serverView();
    QCOMPARE(server.value("port"), QJsonValue("443"));
    // The base record does set a flow, but the transport is xhttp, so the view is expected to
    // carry an empty one.
    QCOMPARE(server.value("flow"), QJsonValue(""));
    QCOMPARE(server.value("transportProto"), QJsonValue("tcp"));
    // With no SNI set, both the destination and the server name come from the site.
    QCOMPARE(server.value("reality").toObject(),
             QJsonObject({ { "dest", "www.site.example" }, { "serverName", "www.site.example" } }));
    QCOMPARE(server.value("streamSettings").toObject(), c.serverStreamSettings());

    const QJsonObject issued = c.issuedConfigView();
    QVERIFY(!issued.contains("transportProto"));
    const QJsonObject xhttp =
            issued.value("streamSettings").toObject().value("xhttpSettings").toObject();
    QVERIFY(!xhttp.contains("scMaxBufferedPosts"));
    QVERIFY(!xhttp.contains("scStreamUpServerSecs"));
    // Guards against the checks above passing merely because xhttpSettings is missing: value() on
    // an absent key yields an empty object, which contains nothing.
    QVERIFY(xhttp.contains("path"));

    XrayServerConfig kcp = base("mkcp", "none");
    QVERIFY(kcp.serverView().value("streamSettings").toObject().contains("kcpSettings"));
    // Agrees with the table rows where an mkcp value changes the server but leaves issued configs
    // working.
    QVERIFY(!kcp.issuedConfigView().value("streamSettings").toObject().contains("kcpSettings"));
    QVERIFY(!kcp.serverView().contains("reality"));
}

// Runs the tests under QCoreApplication, so no display is needed. The moc include that follows is
// required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(tst_XraySettingsComparison)
#include "tst_xraysettingscomparison.moc"
