/*
 * Checks XrayConfigModel from the outside: what a load fills in, which edits count as unsaved,
 * what a pending change would do to the server, and which settings fail validation. Most tests
 * follow one path: a fixture config goes in through updateModel(), an Edit callback changes the
 * model, and the result is read back through getters, signal spies or getProtocolConfig(). The
 * model is expected to compare its current settings with the last load as a baseline, so a test
 * has to load before it edits if it asks about unsaved or pending changes. Table-driven tests take
 * their rows from the matching _data slot, and the fixtures in the unnamed namespace are shared
 * between them.
 */
#include "models/xrayconfigmodel.h"

#include <QJsonDocument>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QTest>

#include <functional>

using corvane::DockerContainer;
using corvane::XrayClientConfig;
using corvane::XrayProtocolConfig;
using corvane::XrayServerConfig;

namespace {

using Edit = std::function<void(XrayConfigModel &)>;

// A real callable that does nothing. Test bodies call the fetched Edit unconditionally, and
// calling an empty std::function would throw std::bad_function_call.
const Edit noEdit = [](XrayConfigModel &) {};

// Parses a JSON fixture and aborts the whole run when it is malformed. Without the qFatal a typo
// would yield an empty object, and the test would report a misleading mismatch instead of the
// broken fixture.
QJsonObject object(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        qFatal("bad fixture %s: %s", json.constData(), qPrintable(error.errorString()));
    return doc.object();
}

// The value under a "/"-separated path of the stored form; invalid when absent.
QVariant valueAt(QJsonObject json, const QString &path)
{
    const QStringList keys = path.split(QLatin1Char('/'));
    // Descends through every key but the last. For "xhttp/xPadding/xpadding_key" it steps into
    // xhttp and then xPadding, and the lookup after the loop reads xpadding_key. A missing step
    // gives an empty object, so the walk goes on and ends in an undefined value rather than an
    // error.
    for (int i = 0; i + 1 < keys.size(); ++i)
        json = json.value(keys.at(i)).toObject();
    const QJsonValue value = json.value(keys.last());
    return value.isUndefined() ? QVariant() : value.toVariant();
}

// A client document of the kind the builder makes: one SOCKS inbound and one
// VLESS outbound that names its server and user.
QString clientDocument(const QByteArray &fingerprint = "firefox")
{
    // The fingerprint is spliced in unescaped between two raw strings, so it must not contain
    // quotes or backslashes. The port here is 8443 while installed() uses 443; the load tests rely
    // on that difference to tell whether the document was read.
    return QString::fromUtf8(
            R"({"inbounds":[{"listen":"127.0.0.1","port":10808,"protocol":"socks"}],
               "outbounds":[{"protocol":"vless","settings":{"vnext":[{"address":"srv.example",
               "port":8443,"users":[{"id":"u-1","flow":"xtls-rprx-vision"}]}]},
               "streamSettings":{"network":"tcp","security":"reality",
               "realitySettings":{"publicKey":"pk","shortId":"ab","serverName":"www.example.com",
               "fingerprint":")" +
            fingerprint + R"("}}}]})");
}

// A container as installed here: REALITY over raw TCP, defaults filled, with
// an issued client profile.
XrayProtocolConfig installed(bool withClient = true)
{
    XrayProtocolConfig p;
    p.serverConfig.site = QStringLiteral("www.example.com");
    p.serverConfig.port = QStringLiteral("443");
    // The argument true makes this fill include the flow, which a fill with false leaves alone.
    // The "flow" row of unsavedChanges depends on it: clearing the flow is a change only because a
    // value was put there.
    p.serverConfig.applyDefaults(true);
    // The port and the user id given here repeat the ones inside clientDocument(), so the three
    // parts of the client profile agree with each other.
    if (withClient)
        p.clientConfig = XrayClientConfig{ clientDocument(), QStringLiteral("10808"),
                                           QStringLiteral("u-1") };
    return p;
}

// Builds an installed container that uses the given transport. The first fill inside installed()
// ran while the transport was raw and left the XHTTP fields empty, so a second fill is needed
// after the switch. It keeps values that are already set, such as port 443.
XrayProtocolConfig withTransport(const QString &transport)
{
    XrayProtocolConfig p = installed();
    p.serverConfig.xrayTransport = transport;
    p.serverConfig.applyDefaults(false);
    return p;
}

// Every setting empty that can be, the site excepted: what a load fills.
XrayProtocolConfig emptied(const QString &transport)
{
    // Goes through fromJson() because a default-constructed config already carries the fingerprint
    // "firefox"; the explicit empty string removes it. The transport key is left out when no
    // transport is given, so that the load has to choose one. The site stays set because the SNI
    // is filled from it.
    XrayProtocolConfig p;
    QJsonObject json{ { "site", "site.example" }, { "xray_fingerprint", "" } };
    if (!transport.isEmpty())
        json.insert("xray_transport", transport);
    p.serverConfig = XrayServerConfig::fromJson(json);
    return p;
}

// Brings values of different types to one text form for comparison. An invalid QVariant turns into
// an empty string, so a key missing from the stored form compares equal to an empty property.
QString displayed(const QVariant &v)
{
    return v.typeId() == QMetaType::Bool ? (v.toBool() ? "true" : "false") : v.toString();
}

// Expected results of saveDescription(), compared word for word in pendingChange(). The strongest
// consequence decides the text: a reinstall wins over broken client configs, those win over a
// plain server update, and the last text is for changes that leave the server alone.
const QString textReinstall = QStringLiteral(
        "All users with whom you shared a connection with will no longer be able to connect to "
        "it. You will need to share the connection again.");
const QString textBreaks = QStringLiteral(
        "The server configuration will be updated. All users with whom you shared a connection "
        "with will no longer be able to connect to it. You will need to share the connection "
        "again.");
const QString textTouches = QStringLiteral(
        "The server configuration will be updated. If XRay on the server is outdated, the "
        "container will be recreated with the current version; connections that were already "
        "shared keep working.");
const QString textUnchanged = QStringLiteral(
        "The server will not be changed now. The new settings apply the next time you connect.");

// Expected messages of validationErrors(), compared as whole strings. A port with leading zeros
// gets portError with an explanation appended, so the wording here is also the start of that
// longer message.
const QString portError = QStringLiteral("Port must be between 1 and 65535");
const QString sniError = QStringLiteral("SNI: enter a valid IP address or domain name");
const QString hostError = QStringLiteral("Host: enter a valid IP address or domain name");
const QString xmuxError =
        QStringLiteral("XMux: set either maxConcurrency or maxConnections, not both");

} // namespace

// Lets an Edit be stored in a QVariant, which is how QTest::addColumn and QFETCH pass column
// values. The macro specializes a Qt template and therefore has to stand outside any namespace.
Q_DECLARE_METATYPE(Edit)

class tst_XrayConfigModel : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds tests by slot name: it runs the private slots in order of declaration and
    // calls the slot with the same name plus _data first to get the rows. Renaming a test without
    // its _data partner cuts it off from its table.
    void properties_data();
    void properties();
    // Shares the table of properties_data(), so a new property needs one row to be covered by both
    // tests. Each of the two fetches just the columns it uses.
    void defaultsOnLoad_data() { properties_data(); }
    void defaultsOnLoad();
    void fixedLists_data();
    void fixedLists();
    void xhttpHostDefaultIsWhatDefaultsFill();

    void setSni_data();
    void setSni();
    void setTransportToXhttpFillsAndBackKeeps();

    void load_data();
    void load();
    void reloadClearsUnsavedChanges();
    void resetToDefaults();
    void applyServerConfig_data();
    void applyServerConfig();

    void clientPartOnReadBack_data();
    void clientPartOnReadBack();

    void unsavedChanges_data();
    void unsavedChanges();
    void unsavedChangesSignalOnlyOnFlip();
    void pendingChange_data();
    void pendingChange();

    void hostTests_data();
    void hostTests();
    void validationErrors_data();
    void validationErrors();
};

// One row per editable property, used by properties() and defaultsOnLoad(). A row ties the
// property name to its place in the stored JSON, its value in a fresh model, the value a load puts
// in when it is empty, and a value to write.
void tst_XrayConfigModel::properties_data()
{
    QTest::addColumn<QByteArray>("name");
    // Path for valueAt(), with "/" between nested objects.
    QTest::addColumn<QString>("key");
    // Value in a model that has been constructed but not loaded. It can differ from the fill: the
    // port starts empty and becomes 443 on load.
    QTest::addColumn<QVariant>("memberDefault");
    // Invalid: never filled. The sni row's fill is the site of emptied().
    QTest::addColumn<QVariant>("fill");
    // Matters only in rows that have a fill. Rows without one say false here even for XHTTP
    // fields, because defaultsOnLoad() tests the fill first.
    QTest::addColumn<bool>("xhttpOnly");
    // Has to differ from memberDefault, since properties() expects writing it to emit changed()
    // exactly once.
    QTest::addColumn<QVariant>("edited");

    // An invalid QVariant and an empty string mean different things in the fill column: isValid()
    // is false for the first, which is how defaultsOnLoad() recognises a field that no load fills.
    const QVariant none;
    const QVariant empty = QString();
    const QVariant zero = QStringLiteral("0");
    auto text = [](const char *s) { return QVariant(QString::fromUtf8(s)); };
    auto row = [&](const char *name, const char *key, QVariant def, QVariant fill, bool xhttpOnly,
                   QVariant edited) {
        QTest::newRow(name) << QByteArray(name) << QString::fromUtf8(key) << def << fill
                            << xhttpOnly << edited;
    };

    row("site", "site", empty, none, false, text("cdn.example.org"));
    row("port", "port", empty, text("443"), false, text("8443"));
    row("transport", "xray_transport", empty, text("raw"), false, text("mkcp"));
    row("security", "xray_security", empty, text("reality"), false, text("tls"));
    // Loads never fill the flow; only resetToDefaults does (tested there).
    row("flow", "xray_flow", empty, none, false, text("xtls-rprx-vision-udp443"));
    // The one text field outside XMUX that starts with a value, equal to its fill. emptied() has
    // to blank it explicitly for this row to show the fill at work.
    row("fingerprint", "xray_fingerprint", text("firefox"), text("firefox"), false, text("chrome"));
    row("sni", "xray_sni", empty, text("site.example"), false, text("sni.example.net"));
    row("alpn", "xray_alpn", empty, text("h2"), false, text("http/1.1"));

    row("xhttpMode", "xhttp/xhttp_mode", empty, text("Stream-one"), true, text("Packet-up"));
    row("xhttpHost", "xhttp/xhttp_host", empty, text("www.bing.com"), true, text("h.example"));
    row("xhttpPath", "xhttp/xhttp_path", empty, none, false, text("/t"));
    row("xhttpUplinkMethod", "xhttp/xhttp_uplink_method", empty, text("POST"), true, text("PUT"));
    // The switches start as true and are written to the stored form as such, so a load finds them
    // set and has nothing to fill.
    row("xhttpDisableGrpc", "xhttp/xhttp_disable_grpc", true, none, false, false);
    row("xhttpDisableSse", "xhttp/xhttp_disable_sse", true, none, false, false);
    row("xhttpSessionPlacement", "xhttp/xhttp_session_placement", empty, text("Path"), true,
        text("Header"));
    row("xhttpSessionKey", "xhttp/xhttp_session_key", empty, none, false, text("sid"));
    row("xhttpSeqPlacement", "xhttp/xhttp_seq_placement", empty, text("Path"), true, text("Query"));
    row("xhttpSeqKey", "xhttp/xhttp_seq_key", empty, none, false, text("seq"));
    row("xhttpUplinkDataPlacement", "xhttp/xhttp_uplink_data_placement", empty, text("Body"), true,
        text("Cookie"));
    row("xhttpUplinkDataKey", "xhttp/xhttp_uplink_data_key", empty, none, false, text("d"));
    row("xhttpUplinkChunkSize", "xhttp/xhttp_uplink_chunk_size", empty, none, false, text("512"));
    row("xhttpScMaxBufferedPosts", "xhttp/xhttp_sc_max_buffered_posts", empty, none, false,
        text("30"));
    // Ranges are stored as two independent text fields. Both ends get their own fill, here the
    // same number, so an untouched range is the single value 1000000.
    row("xhttpScMaxEachPostBytesMin", "xhttp/xhttp_sc_max_each_post_bytes_min", empty,
        text("1000000"), true, text("500000"));
    row("xhttpScMaxEachPostBytesMax", "xhttp/xhttp_sc_max_each_post_bytes_max", empty,
        text("1000000"), true, text("2000000"));
    row("xhttpScMinPostsIntervalMsMin", "xhttp/xhttp_sc_min_posts_interval_ms_min", empty,
        text("100"), true, text("10"));
    row("xhttpScMinPostsIntervalMsMax", "xhttp/xhttp_sc_min_posts_interval_ms_max", empty,
        text("800"), true, text("900"));
    row("xhttpScStreamUpServerSecsMin", "xhttp/xhttp_sc_stream_up_server_secs_min", empty,
        text("1"), true, text("2"));
    row("xhttpScStreamUpServerSecsMax", "xhttp/xhttp_sc_stream_up_server_secs_max", empty,
        text("100"), true, text("120"));

    // The mKCP tuning fields stay empty after a load. The model offers their default values
    // through separate methods, such as mkcpDefaultTti(), which are checked in fixedLists().
    row("mkcpTti", "mkcp/mkcp_tti", empty, none, false, text("20"));
    row("mkcpMtu", "mkcp/mkcp_mtu", empty, none, false, text("1400"));
    row("mkcpUplinkCapacity", "mkcp/mkcp_uplink_capacity", empty, none, false, text("6"));
    row("mkcpDownlinkCapacity", "mkcp/mkcp_downlink_capacity", empty, none, false, text("30"));
    row("mkcpCwndMultiplier", "mkcp/mkcp_cwnd_multiplier", empty, none, false, text("2"));
    row("mkcpMaxSendingWindow", "mkcp/mkcp_max_sending_window", empty, none, false, text("64"));

    // The padding range and the key and header names also stay empty on load, even while XHTTP is
    // chosen. Of the padding fields, just the placement and the method below have a fill.
    row("xPaddingBytesMin", "xhttp/xPadding/xpadding_bytes_min", empty, none, false, text("150"));
    row("xPaddingBytesMax", "xhttp/xPadding/xpadding_bytes_max", empty, none, false, text("1500"));
    row("xPaddingObfsMode", "xhttp/xPadding/xpadding_obfs_mode", true, none, false, false);
    row("xPaddingKey", "xhttp/xPadding/xpadding_key", empty, none, false, text("pad"));
    row("xPaddingHeader", "xhttp/xPadding/xpadding_header", empty, none, false, text("X-P"));
    row("xPaddingPlacement", "xhttp/xPadding/xpadding_placement", empty, text("Cookie"), true,
        text("Header"));
    row("xPaddingMethod", "xhttp/xPadding/xpadding_method", empty, text("Repeat-x"), true,
        text("Tokenish"));

    row("xmuxEnabled", "xhttp/xmux/xmux_enabled", true, none, false, false);
    // XMUX limits start as the text "0", not as an empty string, so they do not count as empty on
    // load. The keep-alive period at the end of the table is the exception and starts empty.
    row("xmuxMaxConcurrencyMin", "xhttp/xmux/xmux_max_concurrency_min", zero, none, false,
        text("16"));
    row("xmuxMaxConcurrencyMax", "xhttp/xmux/xmux_max_concurrency_max", zero, none, false,
        text("32"));
    row("xmuxMaxConnectionsMin", "xhttp/xmux/xmux_max_connections_min", zero, none, false,
        text("4"));
    row("xmuxMaxConnectionsMax", "xhttp/xmux/xmux_max_connections_max", zero, none, false,
        text("8"));
    row("xmuxCMaxReuseTimesMin", "xhttp/xmux/xmux_c_max_reuse_times_min", zero, none, false,
        text("1"));
    row("xmuxCMaxReuseTimesMax", "xhttp/xmux/xmux_c_max_reuse_times_max", zero, none, false,
        text("9"));
    row("xmuxHMaxRequestTimesMin", "xhttp/xmux/xmux_h_max_request_times_min", zero, none, false,
        text("600"));
    row("xmuxHMaxRequestTimesMax", "xhttp/xmux/xmux_h_max_request_times_max", zero, none, false,
        text("900"));
    row("xmuxHMaxReusableSecsMin", "xhttp/xmux/xmux_h_max_reusable_secs_min", zero, none, false,
        text("1800"));
    row("xmuxHMaxReusableSecsMax", "xhttp/xmux/xmux_h_max_reusable_secs_max", zero, none, false,
        text("3000"));
    row("xmuxHKeepAlivePeriod", "xhttp/xmux/xmux_h_keep_alive_period", empty, none, false,
        text("30"));
}

// Written through the meta-object as QML writes it; read back from the
// stored form of what the editor hands over for saving.
void tst_XrayConfigModel::properties()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, key);
    QFETCH(QVariant, memberDefault);
    QFETCH(QVariant, edited);

    XrayConfigModel model;
    QCOMPARE(displayed(model.property(name)), displayed(memberDefault));

    QSignalSpy changed(&model, &XrayConfigModel::changed);
    // setProperty() returns true only for a declared, writable property. A misspelt name would
    // create a dynamic property and return false, so this check also guards the names in the
    // table.
    QVERIFY(model.setProperty(name, edited));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(displayed(model.property(name)), displayed(edited));
    // Reading the stored form rather than the getter shows that the value lands under the right
    // key, which would catch two properties wired to the same field or to each other's fields.
    const QJsonObject stored = model.getProtocolConfig().serverConfig.toJson();
    QCOMPARE(displayed(valueAt(stored, key)), displayed(edited));

    // The same value again is no change.
    QVERIFY(model.setProperty(name, edited));
    QCOMPARE(changed.count(), 1);
}

// A load fills what is empty, XHTTP fields only while XHTTP is chosen.
void tst_XrayConfigModel::defaultsOnLoad()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, key);
    QFETCH(QVariant, fill);
    QFETCH(bool, xhttpOnly);

    // The first pass leaves the transport out, so the load settles on raw; the second starts with
    // XHTTP chosen. Together they show both sides of the xhttpOnly column.
    for (const QString &transport : { QString(), QStringLiteral("xhttp") }) {
        const XrayProtocolConfig loaded = emptied(transport);
        const QVariant before = valueAt(loaded.serverConfig.toJson(), key);
        const bool wasEmpty = displayed(before).isEmpty();
        // For xhttpMode the first pass has an empty field but no XHTTP, so the expected value
        // stays empty; in the second pass it becomes "Stream-one". The transport row works the
        // other way round: it is filled with "raw" in the first pass and keeps "xhttp" in the
        // second because it is no longer empty.
        const bool fills = fill.isValid() && wasEmpty && (!xhttpOnly || transport == "xhttp");

        XrayConfigModel model;
        model.updateModel(DockerContainer::Xray, loaded);
        QCOMPARE(displayed(model.property(name)), fills ? displayed(fill) : displayed(before));

        // Imported settings are never filled.
        XrayProtocolConfig imported = loaded;
        // The same model is loaded again on purpose: the values filled by the previous load must
        // not survive into the imported one.
        imported.serverConfig.isThirdPartyConfig = true;
        model.updateModel(DockerContainer::Xray, imported);
        QCOMPARE(displayed(model.property(name)), displayed(before));
    }
}

// One row per invokable method that returns a fixed answer. The type of the expected value, a list
// or a single text, decides how fixedLists() calls the method.
void tst_XrayConfigModel::fixedLists_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QVariant>("expected");

    auto list = [](const char *name, QStringList entries) {
        QTest::newRow(name) << QByteArray(name) << QVariant(entries);
    };
    auto text = [](const char *name, const char *value) {
        QTest::newRow(name) << QByteArray(name) << QVariant(QString::fromUtf8(value));
    };
    // Shared by the session and sequence placements. The uplink data and padding placements have
    // their own, different lists below.
    const QStringList placements = { "Path", "Header", "Cookie", "Query", "None" };

    // The empty first entry is part of the list and stands for no flow. Order matters in all these
    // lists, because the comparison goes entry by entry.
    list("flowOptions", { "", "xtls-rprx-vision", "xtls-rprx-vision-udp443" });
    list("securityOptions", { "none", "tls", "reality" });
    list("transportOptions", { "raw", "xhttp", "mkcp" });
    list("fingerprintOptions",
         { "chrome", "firefox", "safari", "ios", "android", "edge", "360", "qq", "random" });
    // The last entry is one choice that contains a comma, not two entries.
    list("alpnOptions", { "h2", "http/1.1", "h2,http/1.1" });
    list("xhttpModeOptions", { "Auto", "Packet-up", "Stream-up", "Stream-one" });
    list("xhttpUplinkMethodOptions", { "POST", "PUT", "PATCH" });
    list("xhttpSessionPlacementOptions", placements);
    list("xhttpSeqPlacementOptions", placements);
    list("xhttpUplinkDataPlacementOptions", { "Body", "Auto", "Header", "Cookie" });
    list("xPaddingPlacementOptions", { "Cookie", "Header", "Query", "Query in header" });
    list("xPaddingMethodOptions", { "Repeat-x", "Tokenish" });

    // These are texts, not numbers, like the properties they belong to. For fields that a load
    // fills, the value has to match the fill column of properties_data(): portDefault is "443" in
    // both.
    text("mkcpDefaultTti", "50");
    text("mkcpDefaultUplinkCapacity", "5");
    text("mkcpDefaultDownlinkCapacity", "20");
    text("mkcpDefaultMtu", "1350");
    text("mkcpDefaultCwndMultiplier", "1");
    text("portDefault", "443");
    text("xhttpHostDefault", "www.bing.com");
    text("xhttpUplinkChunkSizeDefault", "0");
    text("scMaxEachPostBytesMinDefault", "1000000");
    text("scMaxEachPostBytesMaxDefault", "1000000");
    text("scMinPostsIntervalMsMinDefault", "100");
    text("scMinPostsIntervalMsMaxDefault", "800");
    text("scStreamUpServerSecsMinDefault", "1");
    text("scStreamUpServerSecsMaxDefault", "100");
    text("xPaddingKeyDefault", "x_padding");
    text("xPaddingHeaderDefault", "X-Padding");
    text("xPaddingBytesMinDefault", "100");
    text("xPaddingBytesMaxDefault", "1000");
}

// Called as QML calls them, through the meta-object.
void tst_XrayConfigModel::fixedLists()
{
    QFETCH(QByteArray, method);
    QFETCH(QVariant, expected);
    XrayConfigModel model;
    // The call needs two branches because Q_RETURN_ARG has to name the method's real return type.
    // With a different type, or a method unknown to the meta-object, invokeMethod() returns false
    // and the QVERIFY fails.
    if (expected.typeId() == QMetaType::QStringList) {
        QStringList result;
        QVERIFY(QMetaObject::invokeMethod(&model, method.constData(),
                                          Q_RETURN_ARG(QStringList, result)));
        QCOMPARE(result, expected.toStringList());
    } else {
        QString result;
        QVERIFY(QMetaObject::invokeMethod(&model, method.constData(),
                                          Q_RETURN_ARG(QString, result)));
        QCOMPARE(result, expected.toString());
    }
}

// The default host is known in two places, the fill of the server config and the accessor of the
// model. Comparing them directly makes a change to just one of them fail here.
void tst_XrayConfigModel::xhttpHostDefaultIsWhatDefaultsFill()
{
    XrayServerConfig s;
    s.xrayTransport = QStringLiteral("xhttp");
    s.applyDefaults(false);
    QCOMPARE(s.xhttp.xhttpHost, XrayConfigModel().xhttpHostDefault());
}

// setSni() writes both the SNI and the site, so the rows cover the ways in which the two can
// already match or differ from the new value. A signal is due as soon as either of them changes.
void tst_XrayConfigModel::setSni_data()
{
    QTest::addColumn<QString>("sni");
    QTest::addColumn<QString>("site");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("emits");

    QTest::newRow("both equal") << "x.example"
                                << "x.example"
                                << "x.example" << false;
    // The SNI already has the new value, yet the signal is needed because the site moves from
    // y.example to x.example. Comparing the SNI alone before returning early would miss this.
    QTest::newRow("site differs") << "x.example"
                                  << "y.example"
                                  << "x.example" << true;
    QTest::newRow("sni differs") << "y.example"
                                 << "x.example"
                                 << "x.example" << true;
    QTest::newRow("both differ") << "a.example"
                                 << "b.example"
                                 << "x.example" << true;
    // An empty value is passed on to the site as well, rather than being ignored or replaced by a
    // default.
    QTest::newRow("cleared") << "x.example"
                             << "x.example"
                             << "" << true;
}

void tst_XrayConfigModel::setSni()
{
    QFETCH(QString, sni);
    QFETCH(QString, site);
    QFETCH(QString, value);
    QFETCH(bool, emits);

    XrayProtocolConfig p = installed();
    p.serverConfig.xraySni = sni;
    p.serverConfig.site = site;
    XrayConfigModel model;
    model.updateModel(DockerContainer::Xray, p);
    QSignalSpy changed(&model, &XrayConfigModel::changed);
    model.setSni(value);
    // Even when both fields change, as in "both differ", one call gives one signal.
    QCOMPARE(changed.count(), emits ? 1 : 0);
    QCOMPARE(model.sni(), value);
    QCOMPARE(model.site(), value);

    // The site on its own is a plain field.
    model.setSite(QStringLiteral("other.example"));
    // The link goes one way: setSni() carries the site along, but setSite() must leave the SNI
    // alone.
    QCOMPARE(model.sni(), value);
}

void tst_XrayConfigModel::setTransportToXhttpFillsAndBackKeeps()
{
    XrayConfigModel model;
    model.updateModel(DockerContainer::Xray, installed());
    QCOMPARE(model.transport(), QStringLiteral("raw"));
    // Confirms the starting point: a load with raw leaves XHTTP fields empty, so the values seen
    // after the switch must come from setTransport() itself.
    QVERIFY(model.xhttpMode().isEmpty());
    QVERIFY(model.xPaddingMethod().isEmpty());

    QSignalSpy changed(&model, &XrayConfigModel::changed);
    model.setTransport(QStringLiteral("xhttp"));
    // The switch sets the transport and fills fourteen fields, but has to notify once.
    QCOMPARE(changed.count(), 1);
    // Listed in the same order as the expected values below; an entry added to one list needs its
    // counterpart at the same position in the other.
    const QStringList filled = {
        model.xhttpMode(),
        model.xhttpHost(),
        model.xhttpUplinkMethod(),
        model.xhttpSessionPlacement(),
        model.xhttpSeqPlacement(),
        model.xhttpUplinkDataPlacement(),
        model.xPaddingPlacement(),
        model.xPaddingMethod(),
        model.xhttpScMaxEachPostBytesMin(),
        model.xhttpScMaxEachPostBytesMax(),
        model.xhttpScMinPostsIntervalMsMin(),
        model.xhttpScMinPostsIntervalMsMax(),
        model.xhttpScStreamUpServerSecsMin(),
        model.xhttpScStreamUpServerSecsMax(),
    };
    const QStringList expected = { "Stream-one", model.xhttpHostDefault(),
                                   "POST",       "Path",
                                   "Path",       "Body",
                                   "Cookie",     "Repeat-x",
                                   "1000000",    "1000000",
                                   "100",        "800",
                                   "1",          "100" };
    QCOMPARE(filled, expected);
    // A value the user chose is not overwritten.
    model.setXhttpMode(QStringLiteral("Auto"));
    // Leaving and re-entering XHTTP runs the fill a second time. "Auto" survives because the fill
    // touches empty fields only.
    model.setTransport(QStringLiteral("raw"));
    model.setTransport(QStringLiteral("xhttp"));
    QCOMPARE(model.xhttpMode(), QStringLiteral("Auto"));

    // Leaving XHTTP keeps what was filled.
    model.setTransport(QStringLiteral("mkcp"));
    QCOMPARE(model.xhttpHost(), model.xhttpHostDefault());
    QCOMPARE(model.xPaddingPlacement(), QStringLiteral("Cookie"));
    // Choosing mKCP does not fill its fields the way choosing XHTTP does, so the TTI is still
    // empty.
    QVERIFY(model.mkcpTti().isEmpty());
    model.setTransport(QStringLiteral("raw"));
    QCOMPARE(model.xhttpScStreamUpServerSecsMax(), QStringLiteral("100"));

    // The same transport again is no change.
    const int before = changed.count();
    model.setTransport(QStringLiteral("raw"));
    QCOMPARE(changed.count(), before);
}

// Each row gives a config and what the model should show after loading it. The expected port and
// fingerprint reveal the source of the values: 443 and "firefox" are defaults, 8443 and "chrome"
// come from the client document.
void tst_XrayConfigModel::load_data()
{
    QTest::addColumn<XrayProtocolConfig>("loaded");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("security");
    QTest::addColumn<QString>("fingerprint");
    QTest::addColumn<bool>("needsHydration");

    XrayProtocolConfig plain;
    plain.serverConfig.site = QStringLiteral("www.example.com");
    QTest::newRow("empty port filled") << plain << "443"
                                       << "reality"
                                       << "firefox" << false;

    XrayProtocolConfig imported = plain;
    imported.serverConfig.isThirdPartyConfig = true;
    // The fingerprint has a value from construction, so it must be cleared for the row to show
    // that an imported config is left empty.
    imported.serverConfig.xrayFingerprint.clear();
    QTest::newRow("imported left empty") << imported << ""
                                         << ""
                                         << "" << false;

    // Has no server settings of its own, not even a site. The flag asks the load to recover them
    // from the client document, and it is expected to be off afterwards because the recovery
    // worked.
    XrayProtocolConfig hydrating;
    hydrating.clientConfig = XrayClientConfig{ clientDocument("chrome"), "10808", "u-1" };
    hydrating.needsHydration = true;
    QTest::newRow("hydrated from the client document") << hydrating << "8443"
                                                       << "reality"
                                                       << "chrome" << false;

    // Being imported blocks the filling of defaults, not the recovery from the client document:
    // the values still arrive from there.
    XrayProtocolConfig hydratedImport = hydrating;
    hydratedImport.serverConfig.isThirdPartyConfig = true;
    QTest::newRow("imported and hydrated") << hydratedImport << "8443"
                                           << "reality"
                                           << "chrome" << false;

    // When the document cannot be parsed, the load falls back to the ordinary defaults and leaves
    // the flag on, so the recovery remains marked as outstanding.
    XrayProtocolConfig unreadable = plain;
    unreadable.clientConfig = XrayClientConfig{ QStringLiteral("not json"), "10808", "u-1" };
    unreadable.needsHydration = true;
    QTest::newRow("failed hydration keeps the flag") << unreadable << "443"
                                                     << "reality"
                                                     << "firefox" << true;

    // The same document as in the hydrated row, without the flag. Port 443 instead of 8443 proves
    // that the document was ignored.
    XrayProtocolConfig notFlagged = hydrating;
    notFlagged.needsHydration = false;
    QTest::newRow("not flagged: document not read") << notFlagged << "443"
                                                    << "reality"
                                                    << "firefox" << false;
}

void tst_XrayConfigModel::load()
{
    QFETCH(XrayProtocolConfig, loaded);
    QFETCH(QString, port);
    QFETCH(QString, security);
    QFETCH(QString, fingerprint);
    QFETCH(bool, needsHydration);

    XrayConfigModel model;
    // Both spies are attached before the load, so that signals sent during it are counted.
    QSignalSpy changed(&model, &XrayConfigModel::changed);
    QSignalSpy unsaved(&model, &XrayConfigModel::hasUnsavedChangesChanged);
    model.updateModel(DockerContainer::Xray, loaded);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(model.port(), port);
    QCOMPARE(model.security(), security);
    QCOMPARE(model.fingerprint(), fingerprint);
    // Filled and recovered values belong to the baseline. If the baseline were taken before the
    // fill, a freshly opened config would already look edited.
    QVERIFY(!model.hasUnsavedChanges());
    QVERIFY(model.isServerSettingsEqual());
    QCOMPARE(unsaved.count(), 0);

    const XrayProtocolConfig back = model.getProtocolConfig();
    QCOMPARE(back.needsHydration, needsHydration);
    QCOMPARE(back.hasClientConfig(), loaded.hasClientConfig());
    // The load may read the client document but must hand it back character for character.
    if (loaded.hasClientConfig())
        QCOMPARE(back.clientConfig->config, loaded.clientConfig->config);

    // Loading the same again still notifies.
    model.updateModel(DockerContainer::Xray, loaded);
    QCOMPARE(changed.count(), 2);
}

void tst_XrayConfigModel::reloadClearsUnsavedChanges()
{
    XrayConfigModel model;
    model.updateModel(DockerContainer::Xray, installed());
    QSignalSpy unsaved(&model, &XrayConfigModel::hasUnsavedChangesChanged);
    model.setPort(QStringLiteral("8443"));
    QVERIFY(model.hasUnsavedChanges());
    // The new load is the new baseline, whatever it holds.
    model.updateModel(DockerContainer::Xray, withTransport("xhttp"));
    QVERIFY(!model.hasUnsavedChanges());
    // One signal when the port edit makes the answer true, one when the reload makes it false
    // again. Without a new baseline the second would not come, since the reloaded settings use
    // another transport.
    QCOMPARE(unsaved.count(), 2);
}

// Resets a config in which many fields were given values that differ from the defaults, so that
// any field the reset forgets shows up in the comparison of the whole stored form.
void tst_XrayConfigModel::resetToDefaults()
{
    XrayProtocolConfig loaded = withTransport("xhttp");
    loaded.serverConfig.xrayFlow.clear();
    loaded.serverConfig.subnetAddress = QStringLiteral("10.1.0.0");
    loaded.serverConfig.xhttp.xhttpPath = QStringLiteral("/p");
    loaded.serverConfig.mkcp.mkcpTti = QStringLiteral("20");
    loaded.serverConfig.xrayFingerprint = QStringLiteral("chrome");
    loaded.needsHydration = true; // an unreadable document: stays flagged
    // Valid JSON without any outbound, so there is nothing to recover the settings from and the
    // flag set above is still on after the load.
    loaded.clientConfig->config = QStringLiteral("{}");

    XrayConfigModel model;
    model.updateModel(DockerContainer::Xray, loaded);
    QSignalSpy changed(&model, &XrayConfigModel::changed);
    QSignalSpy unsaved(&model, &XrayConfigModel::hasUnsavedChangesChanged);
    model.resetToDefaults();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(unsaved.count(), 1);
    QVERIFY(model.hasUnsavedChanges());

    // The complete stored form after a reset. Site, SNI, subnet address, XHTTP path and mKCP TTI
    // are absent because they are empty again, and the other XHTTP texts are missing because the
    // transport is back to raw and their fill does not apply. What remains of XHTTP are switches
    // and the "0" limits. The flow is present, unlike after a load that starts without one.
    const QJsonObject expected = object(R"({"port":"443","transport_proto":"tcp",
        "xray_settings_version":2,"xray_security":"reality","xray_flow":"xtls-rprx-vision",
        "xray_alpn":"h2","xray_fingerprint":"firefox","xray_transport":"raw",
        "xhttp":{"xhttp_disable_grpc":true,"xhttp_disable_sse":true,
                 "xmux":{"xmux_enabled":true,"xmux_max_concurrency_min":"0",
                         "xmux_max_concurrency_max":"0","xmux_max_connections_min":"0",
                         "xmux_max_connections_max":"0","xmux_c_max_reuse_times_min":"0",
                         "xmux_c_max_reuse_times_max":"0","xmux_h_max_request_times_min":"0",
                         "xmux_h_max_request_times_max":"0","xmux_h_max_reusable_secs_min":"0",
                         "xmux_h_max_reusable_secs_max":"0"},
                 "xPadding":{"xpadding_obfs_mode":true}}})");
    XrayProtocolConfig back = model.getProtocolConfig();
    QCOMPARE(back.serverConfig.toJson(), expected);
    // The hydration flag stays; the client part goes only because the read-back
    // finds the server-side settings changed.
    QVERIFY(back.needsHydration);
    QVERIFY(!back.hasClientConfig());

    // A second reset changes nothing but still notifies.
    model.resetToDefaults();
    QCOMPARE(changed.count(), 2);
    // The settings were already different from the baseline, so the answer stays true and no
    // second flip is signalled.
    QCOMPARE(unsaved.count(), 1);

    // The baseline is still the load: applying the loaded settings again
    // leaves nothing unsaved.
    model.applyServerConfig(loaded.serverConfig);
    // Works because applying fills neither the flow, which was cleared before the load, nor
    // anything that the load had not filled in the same way. The result equals the baseline, and
    // the second signal marks the flip back to false.
    QVERIFY(!model.hasUnsavedChanges());
    QCOMPARE(unsaved.count(), 2);
}

void tst_XrayConfigModel::applyServerConfig_data()
{
    QTest::addColumn<bool>("imported");
    QTest::newRow("own settings: defaults filled") << false;
    QTest::newRow("imported: left as given") << true;
}

void tst_XrayConfigModel::applyServerConfig()
{
    QFETCH(bool, imported);

    XrayConfigModel model;
    model.updateModel(DockerContainer::Xray, installed());
    QSignalSpy changed(&model, &XrayConfigModel::changed);
    QSignalSpy unsaved(&model, &XrayConfigModel::hasUnsavedChangesChanged);

    // Sets just a few fields and leaves port, security, SNI and mode empty, so the getters below
    // show whether the fill ran.
    XrayServerConfig copy;
    copy.site = QStringLiteral("copy.example");
    copy.xrayTransport = QStringLiteral("xhttp");
    copy.isThirdPartyConfig = imported;
    // Differs from the version 2 that a reset stores, so a fill that overwrote the copied version
    // would be noticed.
    copy.xraySettingsVersion = 1;
    copy.subnetAddress = QStringLiteral("10.9.0.0");
    model.applyServerConfig(copy);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(unsaved.count(), 1);

    // The whole fill, not only the XHTTP part; never the flow.
    QCOMPARE(model.port(), imported ? QString() : QStringLiteral("443"));
    QCOMPARE(model.security(), imported ? QString() : QStringLiteral("reality"));
    QCOMPARE(model.sni(), imported ? QString() : QStringLiteral("copy.example"));
    QCOMPARE(model.xhttpMode(), imported ? QString() : QStringLiteral("Stream-one"));
    // The loaded settings had a flow. It must be gone, because applying replaces the settings as a
    // whole and does not merge them with the old ones.
    QVERIFY(model.flow().isEmpty());

    // Every field is copied, the flag and the version included; the client
    // part and the baseline stay.
    const XrayProtocolConfig back = model.getProtocolConfig();
    QCOMPARE(back.serverConfig.isThirdPartyConfig, imported);
    QCOMPARE(back.serverConfig.xraySettingsVersion, 1);
    QCOMPARE(back.serverConfig.subnetAddress, QStringLiteral("10.9.0.0"));
    QVERIFY(model.hasUnsavedChanges());
    QVERIFY(!model.isServerSettingsEqual());

    model.applyServerConfig(copy);
    QCOMPARE(changed.count(), 2);
    // Applying identical settings again still sends changed(), but the answer about unsaved
    // changes remains true and so is not signalled.
    QCOMPARE(unsaved.count(), 1);
}

// getProtocolConfig() decides what happens to the issued client profile. The rows show three
// cases: no effective change keeps it, a client-side change rewrites it, and a change of server
// settings that issued profiles depend on removes it.
void tst_XrayConfigModel::clientPartOnReadBack_data()
{
    QTest::addColumn<XrayProtocolConfig>("loaded");
    QTest::addColumn<Edit>("edit");
    // "kept": unchanged; "rebuilt": a new document; "cleared": no client part.
    QTest::addColumn<QString>("outcome");

    const XrayProtocolConfig own = installed();
    XrayProtocolConfig unreadable = own;
    // Parses as JSON but has no outbound in which a new fingerprint could be written. The profile
    // can therefore not be rebuilt, and it is dropped rather than handed out with the old value.
    unreadable.clientConfig->config = QStringLiteral("{\"outbounds\":[]}");
    XrayProtocolConfig imported = own;
    imported.serverConfig.isThirdPartyConfig = true;

    const Edit port = [](XrayConfigModel &m) { m.setPort(QStringLiteral("8443")); };
    const Edit fingerprint = [](XrayConfigModel &m) { m.setFingerprint(QStringLiteral("chrome")); };
    // Sets a field that has no effect under the loaded raw transport, so the profile still fits
    // the server.
    const Edit xhttpPathWhileRaw = [](XrayConfigModel &m) {
        m.setXhttpPath(QStringLiteral("/unused"));
    };
    // Ends on the loaded value. The decision rests on comparing the final settings with the
    // baseline, not on whether a setter was called.
    const Edit undone = [](XrayConfigModel &m) {
        m.setFingerprint(QStringLiteral("chrome"));
        m.setFingerprint(QStringLiteral("firefox"));
    };

    QTest::newRow("no change") << own << noEdit << "kept";
    QTest::newRow("edit undone") << own << undone << "kept";
    QTest::newRow("unused XHTTP field") << own << xhttpPathWhileRaw << "kept";
    QTest::newRow("port") << own << port << "cleared";
    QTest::newRow("fingerprint") << own << fingerprint << "rebuilt";
    QTest::newRow("fingerprint, document unreadable") << unreadable << fingerprint << "cleared";
    // Here "cleared" means that there was no profile to begin with, and that a fingerprint change
    // does not create one.
    QTest::newRow("no client part") << installed(false) << fingerprint << "cleared";
    // The user's own imported document is never rebuilt, and never dropped
    // for a client-side change.
    QTest::newRow("fingerprint, imported") << imported << fingerprint << "kept";
    QTest::newRow("port, imported") << imported << port << "cleared";
}

void tst_XrayConfigModel::clientPartOnReadBack()
{
    QFETCH(XrayProtocolConfig, loaded);
    QFETCH(Edit, edit);
    QFETCH(QString, outcome);

    XrayConfigModel model;
    model.updateModel(DockerContainer::Xray, loaded);
    edit(model);
    // Recorded before the read-back, since asking for the config may replace the profile held by
    // the model but must not alter the unsaved state or send changed().
    const bool unsavedBefore = model.hasUnsavedChanges();
    QSignalSpy changed(&model, &XrayConfigModel::changed);

    const XrayProtocolConfig back = model.getProtocolConfig();
    QCOMPARE(changed.count(), 0);
    QCOMPARE(model.hasUnsavedChanges(), unsavedBefore);
    if (outcome == "cleared") {
        QVERIFY(!back.hasClientConfig());
    } else {
        QVERIFY(back.hasClientConfig());
        // Compares the document text itself, so for the "kept" rows even a harmless reformatting
        // would count as rebuilt.
        const bool rebuilt = back.clientConfig->config != loaded.clientConfig->config;
        QCOMPARE(rebuilt, outcome == "rebuilt");
        if (rebuilt) {
            const QJsonObject doc =
                    QJsonDocument::fromJson(back.clientConfig->config.toUtf8()).object();
            // Lookups of missing keys or indexes give undefined values and finally an empty
            // object. A malformed document thus fails in the fingerprint comparison below instead
            // of crashing.
            const QJsonObject reality =
                    doc["outbounds"][0]["streamSettings"]["realitySettings"].toObject();
            QCOMPARE(reality["fingerprint"].toString(), QStringLiteral("chrome"));
            // The rebuild must keep the user id, because the server knows the client by it.
            QCOMPARE(back.clientConfig->clientId, QStringLiteral("u-1"));
        }
    }

    // The editor's own copy follows: a second read-back gives the same.
    const XrayProtocolConfig again = model.getProtocolConfig();
    QCOMPARE(again.hasClientConfig(), back.hasClientConfig());
    if (again.hasClientConfig())
        QCOMPARE(again.clientConfig->config, back.clientConfig->config);
}

// Rows pair a transport with an edit. Fields of a transport count as unsaved only while that
// transport is the chosen one, which is why the same edit appears several times with different
// answers.
void tst_XrayConfigModel::unsavedChanges_data()
{
    QTest::addColumn<QString>("transport");
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<bool>("unsaved");

    auto row = [](const char *name, const char *transport, Edit edit, bool unsaved) {
        QTest::newRow(name) << QString::fromUtf8(transport) << edit << unsaved;
    };
    const Edit xhttpPath = [](XrayConfigModel &m) { m.setXhttpPath(QStringLiteral("/p")); };
    const Edit xmuxLimit = [](XrayConfigModel &m) { m.setXmuxMaxConnectionsMax("8"); };
    const Edit paddingKey = [](XrayConfigModel &m) { m.setXPaddingKey(QStringLiteral("k")); };
    const Edit mkcpTti = [](XrayConfigModel &m) { m.setMkcpTti(QStringLiteral("20")); };
    // Moves two limits from "0" to empty. Both forms mean that no limit is set, so the comparison
    // has to treat them as equal.
    const Edit xmuxCleared = [](XrayConfigModel &m) {
        m.setXmuxMaxConnectionsMin(QString());
        m.setXmuxHMaxReusableSecsMax(QString());
    };

    row("nothing", "raw", noEdit, false);
    row("XHTTP path while raw", "raw", xhttpPath, false);
    row("XHTTP path while mKCP", "mkcp", xhttpPath, false);
    row("XHTTP path while XHTTP", "xhttp", xhttpPath, true);
    row("XMUX limit while raw", "raw", xmuxLimit, false);
    row("XMUX limit while XHTTP", "xhttp", xmuxLimit, true);
    row("padding key while raw", "raw", paddingKey, false);
    row("padding key while XHTTP", "xhttp", paddingKey, true);
    row("mKCP TTI while raw", "raw", mkcpTti, false);
    row("mKCP TTI while XHTTP", "xhttp", mkcpTti, false);
    row("mKCP TTI while mKCP", "mkcp", mkcpTti, true);
    row("XMUX ranges cleared from 0", "xhttp", xmuxCleared, false);
    row(
            "port", "raw", [](XrayConfigModel &m) { m.setPort("8443"); }, true);
    // Emptying the port counts as an unsaved edit, although pendingChange_data() shows that the
    // same edit does not touch the server. The two questions use different comparisons.
    row(
            "port emptied", "raw", [](XrayConfigModel &m) { m.setPort(QString()); }, true);
    row(
            "fingerprint", "raw", [](XrayConfigModel &m) { m.setFingerprint("chrome"); }, true);
    // Uses setSite(), so the SNI stays as loaded and the site alone must be enough to count.
    row(
            "site", "raw", [](XrayConfigModel &m) { m.setSite("other.example"); }, true);
    row(
            "flow", "raw", [](XrayConfigModel &m) { m.setFlow(QString()); }, true);
    row(
            "transport", "raw", [](XrayConfigModel &m) { m.setTransport("mkcp"); }, true);
    row(
            "edit undone", "xhttp",
            [](XrayConfigModel &m) {
                m.setXhttpHost("h.example");
                // The default host is what the load filled in, so writing it back restores the
                // baseline.
                m.setXhttpHost(m.xhttpHostDefault());
            },
            false);
}

void tst_XrayConfigModel::unsavedChanges()
{
    QFETCH(QString, transport);
    QFETCH(Edit, edit);
    QFETCH(bool, unsaved);

    XrayConfigModel model;
    model.updateModel(DockerContainer::Xray, withTransport(transport));
    edit(model);
    QCOMPARE(model.hasUnsavedChanges(), unsaved);
    // Reads the same answer through the meta-object, the way a QML binding gets it.
    QCOMPARE(model.property("hasUnsavedChanges").toBool(), unsaved);
}

// One run over a sequence of edits: the signal comes only when the answer flips.
void tst_XrayConfigModel::unsavedChangesSignalOnlyOnFlip()
{
    XrayConfigModel model;
    model.updateModel(DockerContainer::Xray, installed());
    QSignalSpy changed(&model, &XrayConfigModel::changed);
    QSignalSpy unsaved(&model, &XrayConfigModel::hasUnsavedChangesChanged);
    // What a QML binding on changed() reads.
    bool seenOnChanged = false;
    // Direct connection, so the lambda runs while changed() is being emitted. It proves that the
    // unsaved state is already up to date at that moment; if the model updated it after the
    // signal, a binding would read the old answer.
    connect(&model, &XrayConfigModel::changed, this,
            [&] { seenOnChanged = model.hasUnsavedChanges(); });

    // One edit with the totals expected after it. Both counts add up from the start of the test
    // and are not per step.
    struct Step
    {
        const char *what;
        std::function<void()> edit;
        int changedCount;
        int unsavedCount;
        bool hasUnsaved;
    };
    // The steps share one model, so their order matters. After "port back" the fingerprint is
    // still "chrome" and the answer stays true; "fingerprint back" removes the last difference and
    // gives the second flip. "same value" sends nothing, whereas reset, reload and apply each add
    // one changed() even where nothing differs, as "apply same" shows by going from 9 to 10.
    const Step steps[] = {
        { "port", [&] { model.setPort("8443"); }, 1, 1, true },
        { "port again", [&] { model.setPort("8444"); }, 2, 1, true },
        { "fingerprint", [&] { model.setFingerprint("chrome"); }, 3, 1, true },
        { "port back", [&] { model.setPort("443"); }, 4, 1, true },
        { "fingerprint back", [&] { model.setFingerprint("firefox"); }, 5, 2, false },
        { "unused XHTTP field", [&] { model.setXhttpPath("/x"); }, 6, 2, false },
        { "same value", [&] { model.setXhttpPath("/x"); }, 6, 2, false },
        { "sni", [&] { model.setSni("cdn.example"); }, 7, 3, true },
        { "reset", [&] { model.resetToDefaults(); }, 8, 3, true },
        { "reload", [&] { model.updateModel(DockerContainer::Xray, installed()); }, 9, 4, false },
        { "apply same", [&] { model.applyServerConfig(installed().serverConfig); }, 10, 4, false },
    };
    for (const Step &step : steps) {
        step.edit();
        // The steps are not separate data rows, so the step name is passed along to show which one
        // failed.
        QVERIFY2(changed.count() == step.changedCount, step.what);
        QVERIFY2(unsaved.count() == step.unsavedCount, step.what);
        QVERIFY2(model.hasUnsavedChanges() == step.hasUnsaved, step.what);
        QVERIFY2(seenOnChanged == step.hasUnsaved, step.what);
    }
}

// The consequences build on each other: in these rows a change that requires a reinstall also
// breaks issued configs, and one that breaks them also touches the server. A row therefore reads
// as how far the three booleans stay true, and the text follows from that.
void tst_XrayConfigModel::pendingChange_data()
{
    QTest::addColumn<XrayProtocolConfig>("loaded");
    QTest::addColumn<Edit>("edit");
    // Text typed into the port field that has not been written to the model yet. Empty means that
    // the model's own port applies.
    QTest::addColumn<QString>("pendingPort");
    QTest::addColumn<bool>("touches");
    QTest::addColumn<bool>("breaks");
    QTest::addColumn<bool>("reinstall");
    QTest::addColumn<QString>("text");

    const XrayProtocolConfig raw = installed();
    const XrayProtocolConfig xhttp = withTransport("xhttp");
    const XrayProtocolConfig mkcp = withTransport("mkcp");
    XrayProtocolConfig emptyPort = installed();
    emptyPort.serverConfig.port.clear();
    emptyPort.serverConfig.isThirdPartyConfig = true; // keeps the port empty on load

    const Edit clearPort = [](XrayConfigModel &m) { m.setPort(QString()); };
    const Edit port8443 = [](XrayConfigModel &m) { m.setPort("8443"); };

    QTest::newRow("nothing") << raw << noEdit << "" << false << false << false << textUnchanged;
    // An empty port is treated like the default 443, which is also the loaded one, so nothing
    // would change on the server.
    QTest::newRow("port emptied, field empty")
            << raw << clearPort << "" << false << false << false << textUnchanged;
    QTest::newRow("port emptied, field 8443")
            << raw << clearPort << "8443" << true << true << true << textReinstall;
    QTest::newRow("field 443 over the same port")
            << raw << noEdit << "443" << false << false << false << textUnchanged;
    // The same equivalence from the other side: the baseline port is empty, and typing 443 makes
    // no difference.
    QTest::newRow("field 443 over an empty port")
            << emptyPort << noEdit << "443" << false << false << false << textUnchanged;
    QTest::newRow("port property changed")
            << raw << port8443 << "" << true << true << true << textReinstall;
    // The typed port wins over the property. The model holds 8443, but 443 is what would be saved,
    // and that equals the baseline.
    QTest::newRow("field overrides the property")
            << raw << port8443 << "443" << false << false << false << textUnchanged;
    // The fingerprint is a client-side setting, so it can be changed without updating the server
    // or invalidating shared connections.
    QTest::newRow("fingerprint") << raw
                                 << Edit([](XrayConfigModel &m) { m.setFingerprint("chrome"); })
                                 << "" << false << false << false << textUnchanged;
    // Changing the security invalidates issued configs but needs no reinstall; in this table a
    // reinstall is required just for a changed port.
    QTest::newRow("security") << raw << Edit([](XrayConfigModel &m) { m.setSecurity("tls"); }) << ""
                              << true << true << false << textBreaks;
    QTest::newRow("camouflage site")
            << raw << Edit([](XrayConfigModel &m) { m.setSni("cdn.example.org"); }) << "" << true
            << true << false << textBreaks;
    // Buffering concerns the server alone. It has to be updated, but clients with an older config
    // can still connect, unlike after the path change in the next row.
    QTest::newRow("server-only XHTTP buffering")
            << xhttp << Edit([](XrayConfigModel &m) { m.setXhttpScMaxBufferedPosts("50"); }) << ""
            << true << false << false << textTouches;
    QTest::newRow("XHTTP path") << xhttp
                                << Edit([](XrayConfigModel &m) { m.setXhttpPath("/other"); }) << ""
                                << true << true << false << textBreaks;
    QTest::newRow("mKCP tuning") << mkcp << Edit([](XrayConfigModel &m) { m.setMkcpTti("20"); })
                                 << "" << true << false << false << textTouches;
}

void tst_XrayConfigModel::pendingChange()
{
    QFETCH(XrayProtocolConfig, loaded);
    QFETCH(Edit, edit);
    QFETCH(QString, pendingPort);
    QFETCH(bool, touches);
    QFETCH(bool, breaks);
    QFETCH(bool, reinstall);
    QFETCH(QString, text);

    XrayConfigModel model;
    model.updateModel(DockerContainer::Xray, loaded);
    edit(model);
    // Read after the edit, because the questions below must leave the edited value untouched, not
    // the loaded one.
    const QString portBefore = model.port();

    QCOMPARE(model.pendingChangeTouchesServer(pendingPort), touches);
    QCOMPARE(model.pendingChangeBreaksIssuedConfigs(pendingPort), breaks);
    QCOMPARE(model.pendingChangeRequiresReinstall(pendingPort), reinstall);
    QCOMPARE(model.saveDescription(pendingPort), text);

    const XrayServerConfig pending = model.pendingServerConfig(pendingPort);
    // With an empty port field the pending config takes over the model's port as it is. In "port
    // emptied, field empty" that is an empty string, not 443.
    QCOMPARE(pending.port, pendingPort.isEmpty() ? portBefore : pendingPort);
    // Asking changes nothing.
    QCOMPARE(model.port(), portBefore);
}

// Each text is judged twice, as an SNI and as a host. The answers differ only for empty or blank
// text: the host is optional, the SNI is not.
void tst_XrayConfigModel::hostTests_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("validSni");
    QTest::addColumn<bool>("validHost");

    // Labels of 61 letters, then a two-letter top level: 253 characters.
    QString longName;
    // Every round adds 61 letters and a dot, 62 characters. The length goes 62, 124, 186, 248 and
    // stops there because 310 would exceed 250. The next line adds two letters "b" to reach 250,
    // and ".cc" brings the total to 253.
    while (longName.size() + 62 <= 250)
        longName += QString(61, QLatin1Char('a')) + QLatin1Char('.');
    longName += QString(250 - longName.size(), QLatin1Char('b')) + QStringLiteral(".cc");
    // Guards the fixture itself: the length rows below mean something only if this name sits
    // exactly on the limit.
    QCOMPARE(longName.size(), 253);

    QTest::newRow("empty") << "" << false << true;
    QTest::newRow("blanks only") << "  \t" << false << true;
    QTest::newRow("domain") << "www.example.com" << true << true;
    QTest::newRow("domain in capitals") << "WWW.Example.COM" << true << true;
    QTest::newRow("surrounding blanks trimmed") << "  www.example.com \n" << true << true;
    QTest::newRow("punycode") << "xn--80ak6aa92e.com" << true << true;
    QTest::newRow("wildcard") << "*.example.com" << false << false;
    QTest::newRow("253 characters") << longName << true << true;
    // Is 255 characters long as typed, so it passes only if the blanks are trimmed before the
    // length is measured.
    QTest::newRow("253 characters with blanks") << " " + longName + " " << true << true;
    // One more letter in the next-to-last label: the pattern alone would take it.
    const QString longer = QString(longName).insert(248, QLatin1Char('b'));
    QTest::newRow("254 characters") << longer << false << false;
    QTest::newRow("digits only") << "12345" << false << false;
    QTest::newRow("IPv4") << "203.0.113.7" << true << true;
    // Fails as an address and must not be accepted as a domain name instead. The same goes for the
    // shortened forms below, such as "10.1", which some address parsers would expand.
    QTest::newRow("IPv4 octet out of range") << "203.0.113.256" << false << false;
    QTest::newRow("dotted, two dots") << "10.1.2" << false << false;
    QTest::newRow("dotted, one dot") << "10.1" << false << false;
    QTest::newRow("IPv6") << "2001:db8::1" << true << true;
    QTest::newRow("IPv6 loopback") << "::1" << true << true;
    QTest::newRow("single label") << "localhost" << false << false;
    QTest::newRow("one-letter top level") << "example.c" << false << false;
    QTest::newRow("leading hyphen") << "-bad.example.com" << false << false;
    QTest::newRow("space inside") << "www.exa mple.com" << false << false;
    QTest::newRow("with port") << "example.com:443" << false << false;
    QTest::newRow("URL") << "https://example.com" << false << false;
}

void tst_XrayConfigModel::hostTests()
{
    QFETCH(QString, text);
    QFETCH(bool, validSni);
    QFETCH(bool, validHost);
    // Both checks are static, so they need no loaded model and depend on the text alone.
    QCOMPARE(XrayConfigModel::isValidSni(text), validSni);
    QCOMPARE(XrayConfigModel::isValidHost(text), validHost);
}

// Rows load a config, edit it and list the expected messages. The messages are collected rather
// than stopping at the first problem, and their order is part of the expectation.
void tst_XrayConfigModel::validationErrors_data()
{
    QTest::addColumn<XrayProtocolConfig>("loaded");
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QStringList>("errors");

    const XrayProtocolConfig raw = installed();
    const XrayProtocolConfig xhttp = withTransport("xhttp");
    XrayProtocolConfig imported = installed();
    imported.serverConfig.isThirdPartyConfig = true;

    // Captures the text by value because the Edit runs later, in the test body, when the argument
    // no longer exists.
    auto port = [](const QString &p) { return Edit([p](XrayConfigModel &m) { m.setPort(p); }); };
    QTest::newRow("valid") << raw << noEdit << QStringList();
    // The two ends of the accepted range and the usual port in between.
    for (const char *p : { "1", "443", "65535" })
        QTest::addRow("port %s", p) << raw << port(p) << QStringList();
    QTest::newRow("port with a leading zero")
            << raw << port("0443")
            << QStringList{ portError + QStringLiteral(", written without leading zeros") };
    // Values just outside the range and texts that a lenient parser might accept. 4294967297 is 2
    // to the power of 32 plus 1 and would wrap around to port 1 in 32 bits. The line feeds matter
    // because a "$" in a regular expression can match before a final one.
    for (const char *p :
         { "0", "65536", "-1", "4294967297", "abc", " 443", "+443", "44 3", "443\n", "443\r\n" })
        QTest::addRow("port '%s'", p) << raw << port(p) << QStringList{ portError };
    QTest::newRow("port empty") << raw << port("") << QStringList{ portError };
    // An imported config may leave its port empty, in line with loads that do not fill it. Any
    // other text has to pass the same check as for own settings, as the next two rows show.
    QTest::newRow("port empty, imported") << imported << port("") << QStringList();
    QTest::newRow("port 0, imported") << imported << port("0") << QStringList{ portError };
    QTest::newRow("port with a line feed, imported")
            << imported << port("443\n") << QStringList{ portError };

    // Sets transport and security and then empties the SNI, so the rows show which combinations
    // require one. Capturing the bare pointers is enough because the arguments are string
    // literals, which live as long as the program.
    auto security = [](const char *transport, const char *sec) {
        return Edit([=](XrayConfigModel &m) {
            m.setTransport(transport);
            m.setSecurity(sec);
            m.setSni(QString());
        });
    };
    QTest::newRow("empty SNI, reality")
            << raw << security("raw", "reality") << QStringList{ sniError };
    QTest::newRow("empty SNI, tls") << raw << security("raw", "tls") << QStringList{ sniError };
    QTest::newRow("empty SNI, none") << raw << security("raw", "none") << QStringList();
    // REALITY does not demand an SNI here when the transport is mKCP, whereas TLS over mKCP still
    // does. The check therefore has to look at both settings together.
    QTest::newRow("empty SNI, mKCP with reality")
            << raw << security("mkcp", "reality") << QStringList();
    QTest::newRow("empty SNI, mKCP with tls")
            << raw << security("mkcp", "tls") << QStringList{ sniError };
    QTest::newRow("wildcard SNI") << raw
                                  << Edit([](XrayConfigModel &m) { m.setSni("*.example.com"); })
                                  << QStringList{ sniError };

    auto host = [](const char *h) { return Edit([=](XrayConfigModel &m) { m.setXhttpHost(h); }); };
    QTest::newRow("bad host, XHTTP") << xhttp << host("bad host") << QStringList{ hostError };
    QTest::newRow("empty host, XHTTP") << xhttp << host("") << QStringList();
    // The host is an XHTTP setting, so a bad one left behind is not reported while another
    // transport is in use.
    QTest::newRow("bad host, raw") << raw << host("bad host") << QStringList();

    // Takes the ends of the concurrency range, then those of the connections range. A limit counts
    // as set when either end is something other than empty or "0", and setting both limits is the
    // error.
    auto xmux = [](const char *cMin, const char *cMax, const char *nMin, const char *nMax,
                   bool enabled = true) {
        return Edit([=](XrayConfigModel &m) {
            m.setXmuxMaxConcurrencyMin(cMin);
            m.setXmuxMaxConcurrencyMax(cMax);
            m.setXmuxMaxConnectionsMin(nMin);
            m.setXmuxMaxConnectionsMax(nMax);
            m.setXmuxEnabled(enabled);
        });
    };
    // Concurrency is set through its lower end and connections through the upper one, so checking
    // just the matching ends of both ranges would miss the conflict.
    QTest::newRow("XMUX both set")
            << xhttp << xmux("16", "0", "0", "4") << QStringList{ xmuxError };
    QTest::newRow("XMUX connections only") << xhttp << xmux("0", "", "8", "8") << QStringList();
    QTest::newRow("XMUX concurrency only") << xhttp << xmux("16", "32", "", "0") << QStringList();
    // The comparison with "0" is made on the text, not on the number, so "00" makes the
    // concurrency limit count as set.
    QTest::newRow("XMUX 00 counts as set")
            << xhttp << xmux("00", "0", "0", "1") << QStringList{ xmuxError };
    QTest::newRow("XMUX both set, disabled")
            << xhttp << xmux("16", "0", "0", "4", false) << QStringList();
    XrayProtocolConfig rawWithXmux = raw;
    // Written straight into the config before loading, which shows that conflicting limits in
    // loaded data are also ignored while the transport is raw.
    rawWithXmux.serverConfig.xhttp.xmux.xmuxMaxConcurrencyMin = "16";
    rawWithXmux.serverConfig.xhttp.xmux.xmuxMaxConnectionsMin = "4";
    QTest::newRow("XMUX both set, raw") << rawWithXmux << noEdit << QStringList();

    // Breaks one rule per check. The two upper XMUX ends go from "0" to "2" while XMUX is still
    // enabled, which is enough for the last message.
    QTest::newRow("all four, in order") << xhttp << Edit([](XrayConfigModel &m) {
        m.setPort("70000");
        m.setSni("");
        m.setXhttpHost("not a host");
        m.setXmuxMaxConcurrencyMax("2");
        m.setXmuxMaxConnectionsMax("2");
    }) << QStringList{ portError, sniError, hostError, xmuxError };
}

void tst_XrayConfigModel::validationErrors()
{
    QFETCH(XrayProtocolConfig, loaded);
    QFETCH(Edit, edit);
    QFETCH(QStringList, errors);

    XrayConfigModel model;
    model.updateModel(DockerContainer::Xray, loaded);
    edit(model);
    QCOMPARE(model.validationErrors(), errors);
}

// Creates the main function with a QCoreApplication, as no test here needs a GUI. The moc include
// below is required because the class with Q_OBJECT is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(tst_XrayConfigModel)
#include "tst_xrayconfigmodel.moc"
