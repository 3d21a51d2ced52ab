/*
 * Checks the holder that keeps one of twelve protocol records in a variant and offers the same
 * reads and writes for whichever it holds. The compile-time part pins the order of the
 * alternatives, the value semantics and the permitted conversions; the run-time part covers
 * dispatch, the client part, the choice by protocol, and copying. Sample records come from a
 * shared header, and the literal ports and ids here must agree with it. Records that have no
 * client part ignore the client operations, and a holder whose variant lost its value gives empty
 * results until a record is assigned.
 */
#include "configs/protocolconfig.h"
#include "configtestsupport.h"
#include "protocolconfigsamples.h"

#include <QTest>

#include <stdexcept>

using namespace corvane;
using namespace configtest;

// Makes the holder known to Qt's meta-type system, through which QTest stores a value in a table
// column and QFETCH gets it back.
Q_DECLARE_METATYPE(corvane::ProtocolConfig)

// The index order is fixed: every dispatch and every caller relies on it.
static_assert(
        std::is_same_v<std::variant_alternative_t<0, ProtocolConfig::Variant>, CwgProtocolConfig>);
static_assert(std::is_same_v<std::variant_alternative_t<1, ProtocolConfig::Variant>,
                             WireGuardProtocolConfig>);
static_assert(std::is_same_v<std::variant_alternative_t<2, ProtocolConfig::Variant>,
                             OpenVpnProtocolConfig>);
static_assert(
        std::is_same_v<std::variant_alternative_t<3, ProtocolConfig::Variant>, XrayProtocolConfig>);
static_assert(
        std::is_same_v<std::variant_alternative_t<4, ProtocolConfig::Variant>, SftpProtocolConfig>);
static_assert(std::is_same_v<std::variant_alternative_t<5, ProtocolConfig::Variant>,
                             Socks5ProxyProtocolConfig>);
static_assert(std::is_same_v<std::variant_alternative_t<6, ProtocolConfig::Variant>,
                             MtProxyProtocolConfig>);
static_assert(std::is_same_v<std::variant_alternative_t<7, ProtocolConfig::Variant>,
                             TelemtProtocolConfig>);
static_assert(std::is_same_v<std::variant_alternative_t<8, ProtocolConfig::Variant>,
                             TProxyProtocolConfig>);
static_assert(std::is_same_v<std::variant_alternative_t<9, ProtocolConfig::Variant>,
                             Ikev2ProtocolConfig>);
static_assert(
        std::is_same_v<std::variant_alternative_t<10, ProtocolConfig::Variant>, TorProtocolConfig>);
static_assert(
        std::is_same_v<std::variant_alternative_t<11, ProtocolConfig::Variant>, DnsProtocolConfig>);
// An alternative appended at the end would pass all the index checks above; the count is what
// stops the build. The tables below then need a row for the new record too.
static_assert(std::variant_size_v<ProtocolConfig::Variant> == 12);

// Plain values: no user-written copy or move.
static_assert(std::is_nothrow_move_constructible_v<ProtocolConfig>);
static_assert(std::is_copy_assignable_v<ProtocolConfig>);
// Only records convert implicitly; nothing else does.
static_assert(std::is_convertible_v<XrayProtocolConfig, ProtocolConfig>);
// A JSON object alone does not tell which alternative to build, so reading has to go through
// fromJson() with a Proto.
static_assert(!std::is_convertible_v<QJsonObject, ProtocolConfig>);
static_assert(!std::is_convertible_v<QString, ProtocolConfig>);

namespace {

// Converts to a record only by throwing, which leaves a variant that was
// changing alternative without a value: the one way the state can arise.
struct FailingRecordSource
{
    // The throw has to come while the new record is being built. An exception raised before
    // emplace is entered would leave the old record in place.
    operator CwgProtocolConfig() const { throw std::runtime_error("no record"); }
};

ProtocolConfig valuelessConfig()
{
    ProtocolConfig config = openVpnSample(true);
    try {
        // emplace first destroys the OpenVPN record at index 2 and then converts the source to
        // build index 0. The conversion throws, so the variant is left with neither record, and
        // the expected exception ends here.
        config.variant.emplace<CwgProtocolConfig>(FailingRecordSource());
    } catch (const std::runtime_error &) {
    }
    // Copying or moving a valueless variant gives a valueless one, so the state survives the
    // return.
    return config;
}

} // namespace

// Qt Test calls the private slots in their declared order and pairs a slot with the _data slot of
// the same base name. The class has no fields: each test builds its own holders, so none depends
// on an earlier one.
class tst_ProtocolConfig : public QObject
{
    Q_OBJECT

private slots:
    void defaultHoldsEmptyCwg();
    void alternatives_data();
    void alternatives();
    void uniformReads_data();
    void uniformReads();
    void clientPartOperations_data();
    void clientPartOperations();
    void fromJsonChoosesByProto_data();
    void fromJsonChoosesByProto();
    void copyStaysIndependent();
    void assignmentAcrossAlternatives();
    void assignmentWithinAlternative();
    void moveKeepsAlternative();
    void valuelessVariant();
};

void tst_ProtocolConfig::defaultHoldsEmptyCwg()
{
    const ProtocolConfig config;
    // std::variant default-constructs its first alternative, so moving another record to index 0
    // would change what an empty holder is.
    QCOMPARE(config.variant.index(), 0u);
    QCOMPARE(config.type(), Proto::Cwg);
    QVERIFY(!config.hasClientConfig());
    QCOMPARE(text(config.toJson()), text(CwgProtocolConfig().toJson()));
}

void tst_ProtocolConfig::alternatives_data()
{
    QTest::addColumn<ProtocolConfig>("config");
    QTest::addColumn<int>("index");
    QTest::addColumn<Proto>("type");

    // The record is wrapped by hand because a streamed value must have exactly the column's type.
    // A bare CwgProtocolConfig would not match the ProtocolConfig column.
    QTest::newRow("cwg") << ProtocolConfig(cwgSample(false)) << 0 << Proto::Cwg;
    QTest::newRow("wireguard") << ProtocolConfig(wireGuardSample(false)) << 1 << Proto::WireGuard;
    QTest::newRow("openvpn") << ProtocolConfig(openVpnSample(false)) << 2 << Proto::OpenVpn;
    QTest::newRow("xray") << ProtocolConfig(xraySample(false)) << 3 << Proto::Xray;
    QTest::newRow("sftp") << ProtocolConfig(sftpSample()) << 4 << Proto::Sftp;
    QTest::newRow("socks5") << ProtocolConfig(socks5Sample()) << 5 << Proto::Socks5Proxy;
    QTest::newRow("mtproxy") << ProtocolConfig(mtProxySample({})) << 6 << Proto::MtProxy;
    QTest::newRow("telemt") << ProtocolConfig(telemtSample({})) << 7 << Proto::Telemt;
    QTest::newRow("tproxy") << ProtocolConfig(tProxySample({})) << 8 << Proto::TProxy;
    QTest::newRow("ikev2") << ProtocolConfig(ikev2Sample(false)) << 9 << Proto::Ikev2;
    QTest::newRow("tor") << ProtocolConfig(torSample()) << 10 << Proto::TorWebSite;
    QTest::newRow("dns") << ProtocolConfig(DnsProtocolConfig()) << 11 << Proto::Dns;
}

void tst_ProtocolConfig::alternatives()
{
    QFETCH(ProtocolConfig, config);
    QFETCH(int, index);
    QFETCH(Proto, type);
    // index() is unsigned and the column is an int, and QCOMPARE wants the same type on both
    // sides, hence the cast.
    QCOMPARE(int(config.variant.index()), index);
    QCOMPARE(config.type(), type);
    // toJson is the alternative's own.
    const QByteArray own =
            std::visit([](const auto &record) { return text(record.toJson()); }, config.variant);
    QCOMPARE(text(config.toJson()), own);
}

void tst_ProtocolConfig::uniformReads_data()
{
    QTest::addColumn<ProtocolConfig>("config");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("transport");
    QTest::addColumn<bool>("hasClient");
    QTest::addColumn<QString>("clientId");
    QTest::addColumn<QString>("native");
    QTest::addColumn<bool>("thirdParty");

    // A null QString. Qt's comparison treats null and empty strings as equal, so it stands for
    // either.
    const QString none;
    // Whether a client part is expected is derived from the id: "cwg-client" gives true, an empty
    // id gives false. A sample with a client part but no id cannot be described by this helper.
    // The third-party column is false for all its rows.
    auto vpn = [&](const char *name, ProtocolConfig config, const QString &port,
                   const QString &transport, const QString &clientId, const QString &native) {
        QTest::newRow(name) << config << port << transport << !clientId.isEmpty() << clientId
                            << native << false;
    };
    // The expected native text is taken from a second sample object, so the sample function must
    // return the same text on every call.
    vpn("cwg with client", cwgSample(true), "55001", "udp", "cwg-client",
        cwgSample(true).clientConfig->config);
    vpn("cwg without client", cwgSample(false), "55001", "udp", none, none);
    vpn("wireguard with client", wireGuardSample(true), "51999", "udp", "wg-client",
        wireGuardSample(true).clientConfig->config);
    vpn("openvpn with client", openVpnSample(true), "1195", "tcp", "ovpn-client",
        openVpnSample(true).clientConfig->config);
    vpn("openvpn without client", openVpnSample(false), "1195", "tcp", none, none);
    vpn("xray with client", xraySample(true), "8443", "tcp", "xray-client",
        xraySample(true).clientConfig->config);
    // IKEv2 has a client part but neither port nor transport.
    vpn("ikev2 with client", ikev2Sample(true), none, none, "ikev2-client",
        ikev2Sample(true).clientConfig->config);
    vpn("ikev2 without client", ikev2Sample(false), none, none, none, none);

    auto service = [&](const char *name, ProtocolConfig config, const QString &port,
                       const QString &transport) {
        QTest::newRow(name) << config << port << transport << false << none << none << false;
    };
    // The port is reported but the transport is empty, unlike the proxy rows below, which name
    // tcp.
    service("sftp", sftpSample(), "2222", none);
    service("socks5", socks5Sample(), "38081", none);
    // With no port set, the proxy records report "443" rather than an empty text. The row with
    // "8443" shows that a stored port wins over this default.
    service("mtproxy without port", mtProxySample({}), "443", "tcp");
    service("mtproxy with port", mtProxySample("8443"), "8443", "tcp");
    service("telemt without port", telemtSample({}), "443", "tcp");
    service("telemt with port", telemtSample("8443"), "8443", "tcp");
    service("tproxy without port", tProxySample({}), "443", "tcp");
    service("tproxy with port", tProxySample("8443"), "8443", "tcp");
    service("tor", torSample(), none, none);
    service("dns", DnsProtocolConfig(), none, none);

    // Port and transport are taken from the record itself, so these rows prove nothing about them.
    // What they check is that the flag is passed through and that an imported record without a
    // client part still reports none.
    auto thirdParty = [&](const char *name, ProtocolConfig config) {
        QTest::newRow(name) << config << config.port() << config.transportProto() << false << none
                            << none << true;
    };
    CwgProtocolConfig cwg = cwgSample(false);
    cwg.serverConfig.isThirdPartyConfig = true;
    thirdParty("imported cwg", cwg);
    WireGuardProtocolConfig wireGuard = wireGuardSample(false);
    wireGuard.serverConfig.isThirdPartyConfig = true;
    thirdParty("imported wireguard", wireGuard);
    OpenVpnProtocolConfig openVpn = openVpnSample(false);
    openVpn.serverConfig.isThirdPartyConfig = true;
    thirdParty("imported openvpn", openVpn);
    XrayProtocolConfig xray = xraySample(false);
    xray.serverConfig.isThirdPartyConfig = true;
    thirdParty("imported xray", xray);
    Ikev2ProtocolConfig ikev2 = ikev2Sample(false);
    ikev2.serverConfig.isThirdPartyConfig = true;
    thirdParty("imported ikev2", ikev2);
}

void tst_ProtocolConfig::uniformReads()
{
    QFETCH(ProtocolConfig, config);
    QFETCH(QString, port);
    QFETCH(QString, transport);
    QFETCH(bool, hasClient);
    QFETCH(QString, clientId);
    QFETCH(QString, native);
    QFETCH(bool, thirdParty);

    QCOMPARE(config.port(), port);
    QCOMPARE(config.transportProto(), transport);
    QCOMPARE(config.hasClientConfig(), hasClient);
    QCOMPARE(config.clientId(), clientId);
    QCOMPARE(config.nativeConfig(), native);
    QCOMPARE(config.isThirdPartyConfig(), thirdParty);
    // Without a client part the getter gives an empty object, not one filled with default fields.
    // With a part, the id is looked up in the JSON itself, which ties the getter to the clientId()
    // accessor checked above.
    if (!hasClient)
        QCOMPARE(config.getClientConfigJson(), QJsonObject());
    else
        QCOMPARE(config.getClientConfigJson().value(QLatin1String("clientId")).toString(),
                 clientId);
}

// All rows start from records without a client part, since the test first checks that there is
// none. The second column tells the five records that can gain one from the seven that ignore the
// attempt.
void tst_ProtocolConfig::clientPartOperations_data()
{
    QTest::addColumn<ProtocolConfig>("config");
    QTest::addColumn<bool>("takesClientPart");

    QTest::newRow("cwg") << ProtocolConfig(cwgSample(false)) << true;
    QTest::newRow("wireguard") << ProtocolConfig(wireGuardSample(false)) << true;
    QTest::newRow("openvpn") << ProtocolConfig(openVpnSample(false)) << true;
    QTest::newRow("xray") << ProtocolConfig(xraySample(false)) << true;
    QTest::newRow("ikev2") << ProtocolConfig(ikev2Sample(false)) << true;
    QTest::newRow("sftp") << ProtocolConfig(sftpSample()) << false;
    QTest::newRow("socks5") << ProtocolConfig(socks5Sample()) << false;
    QTest::newRow("mtproxy") << ProtocolConfig(mtProxySample({})) << false;
    QTest::newRow("telemt") << ProtocolConfig(telemtSample({})) << false;
    QTest::newRow("tproxy") << ProtocolConfig(tProxySample({})) << false;
    QTest::newRow("tor") << ProtocolConfig(torSample()) << false;
    QTest::newRow("dns") << ProtocolConfig(DnsProtocolConfig()) << false;
}

void tst_ProtocolConfig::clientPartOperations()
{
    QFETCH(ProtocolConfig, config);
    QFETCH(bool, takesClientPart);
    // The written form is kept as a reference: operations that should have no effect are checked
    // against it, and so is the state after the client part was added and cleared again.
    const QByteArray before = text(config.toJson());

    // Without a client part a new native text goes nowhere.
    config.setNativeConfig(QStringLiteral("ignored"));
    QVERIFY(!config.hasClientConfig());
    QCOMPARE(config.nativeConfig(), QString());
    QCOMPARE(text(config.toJson()), before);

    // The client part's own object, not a "last_config" text.
    config.setClientConfigJson(obj(R"({"config":"native text","clientId":"id-7"})"));
    QCOMPARE(config.hasClientConfig(), takesClientPart);
    // For these records setting and clearing are both without effect, and neither may throw. The
    // test ends here because the remaining steps need a client part.
    if (!takesClientPart) {
        QCOMPARE(text(config.toJson()), before);
        QCOMPARE(config.getClientConfigJson(), QJsonObject());
        config.clearClientConfig();
        QCOMPARE(text(config.toJson()), before);
        return;
    }
    QCOMPARE(config.clientId(), QStringLiteral("id-7"));
    QCOMPARE(config.nativeConfig(), QStringLiteral("native text"));
    // The part was set from a plain object, yet the holder writes it under last_config, the key
    // the record's own reader looks for.
    QVERIFY(config.toJson().contains(QLatin1String("last_config")));

    // With a part present the native text alone changes; the id from the previous step must still
    // be "id-7" afterwards.
    config.setNativeConfig(QStringLiteral("replaced"));
    QCOMPARE(config.nativeConfig(), QStringLiteral("replaced"));
    QCOMPARE(config.clientId(), QStringLiteral("id-7"));

    // Every field of an existing part is replaced.
    config.setClientConfigJson(obj(R"({"config":"second"})"));
    QCOMPARE(config.nativeConfig(), QStringLiteral("second"));
    // The second object has no clientId, so the old "id-7" must give way to an empty id. Merging
    // the new object into the old part would keep it and fail here.
    QCOMPARE(config.clientId(), QString());

    config.clearClientConfig();
    QVERIFY(!config.hasClientConfig());
    // Adding and removing a client part must leave no trace in the server settings, so the text
    // equals the one taken at the start.
    QCOMPARE(text(config.toJson()), before);
}

void tst_ProtocolConfig::fromJsonChoosesByProto_data()
{
    // The protocol is stored as an int so that rows can hold values that have no enumerator, such
    // as -1 and 14.
    QTest::addColumn<int>("proto");
    QTest::addColumn<int>("index");

    QTest::newRow("unknown") << int(Proto::Unknown) << 0;
    QTest::newRow("openvpn") << int(Proto::OpenVpn) << 2;
    QTest::newRow("wireguard") << int(Proto::WireGuard) << 1;
    QTest::newRow("cwg") << int(Proto::Cwg) << 0;
    QTest::newRow("ikev2") << int(Proto::Ikev2) << 9;
    QTest::newRow("xray") << int(Proto::Xray) << 3;
    // Two protocols share the Xray record at index 3, so the way back is not unique: type() gives
    // Proto::Xray for a record at that index.
    QTest::newRow("ssxray") << int(Proto::SSXray) << 3;
    QTest::newRow("tor") << int(Proto::TorWebSite) << 10;
    QTest::newRow("dns") << int(Proto::Dns) << 11;
    QTest::newRow("sftp") << int(Proto::Sftp) << 4;
    QTest::newRow("socks5") << int(Proto::Socks5Proxy) << 5;
    QTest::newRow("mtproxy") << int(Proto::MtProxy) << 6;
    QTest::newRow("telemt") << int(Proto::Telemt) << 7;
    QTest::newRow("tproxy") << int(Proto::TProxy) << 8;
    // This row holds only as long as no enumerator has the value 14. A new protocol with that
    // value needs its own row here and a new upper bound in the test below.
    QTest::newRow("above the enumeration") << 14 << 0;
    QTest::newRow("negative") << -1 << 0;
}

void tst_ProtocolConfig::fromJsonChoosesByProto()
{
    QFETCH(int, proto);
    QFETCH(int, index);
    // One object serves every row. It deliberately carries a true flag, which lets the fallback
    // branch below tell an unread object from one that was read.
    const QJsonObject json = obj(R"({"port":"4242","site":"x.onion","isThirdPartyConfig":true})");
    const ProtocolConfig config = ProtocolConfig::fromJson(json, static_cast<Proto>(proto));
    QCOMPARE(int(config.variant.index()), index);

    // TProxy is taken as the highest known value. For example, 0 for Unknown, -1 and 14 all count
    // as outside and must give an empty Cwg record.
    const bool outsideKnown = proto <= 0 || proto > int(Proto::TProxy);
    if (outsideKnown) {
        // The object is not read at all.
        QCOMPARE(text(config.toJson()), text(CwgProtocolConfig().toJson()));
        QVERIFY(!config.isThirdPartyConfig());
    } else {
        // Read by that alternative's own reader.
        const ProtocolConfig expected = std::visit(
                [&json](const auto &record) -> ProtocolConfig {
                    // record has a const reference type, so the qualifiers are stripped before the
                    // static reader can be named. The visited holder only supplies the type; its
                    // index was already compared with the row, so a wrong choice cannot confirm
                    // itself here.
                    return std::remove_cvref_t<decltype(record)>::fromJson(json);
                },
                config.variant);
        QCOMPARE(text(config.toJson()), text(expected.toJson()));
    }
}

void tst_ProtocolConfig::copyStaysIndependent()
{
    const ProtocolConfig source = cwgSample(true);
    ProtocolConfig copy = source;
    // Changes a list inside the optional client part and a plain server field of the copy. Qt
    // lists share their data until one is written to, so the append must detach and leave the
    // source with its single entry.
    std::get<CwgProtocolConfig>(copy.variant)
            .clientConfig->allowedIps.append(QStringLiteral("::/0"));
    std::get<CwgProtocolConfig>(copy.variant).serverConfig.port = QStringLiteral("1");
    QCOMPARE(std::get<CwgProtocolConfig>(source.variant).clientConfig->allowedIps,
             QStringList{ QStringLiteral("0.0.0.0/0") });
    QCOMPARE(source.port(), QStringLiteral("55001"));
}

void tst_ProtocolConfig::assignmentAcrossAlternatives()
{
    ProtocolConfig target = cwgSample(true);
    const ProtocolConfig openVpn = openVpnSample(true);
    target = openVpn;
    QCOMPARE(target.type(), Proto::OpenVpn);
    QCOMPARE(text(target.toJson()), text(openVpn.toJson()));
    // The id belongs to the record that was replaced. Finding it in the new text would mean that
    // something of the old alternative had survived the assignment.
    QVERIFY(!text(target.toJson()).contains("cwg-client"));

    // An Xray record with its client part into an SFTP holder.
    ProtocolConfig sftp = sftpSample();
    const ProtocolConfig xray = xraySample(true);
    sftp = xray;
    QCOMPARE(sftp.type(), Proto::Xray);
    QVERIFY(sftp.hasClientConfig());
    QCOMPARE(text(sftp.toJson()), text(xray.toJson()));

    // And by move, and from a bare record.
    ProtocolConfig moved = DnsProtocolConfig();
    // The right side is a temporary, so this goes through move assignment, and the old DNS record
    // is replaced by one of another type.
    moved = ProtocolConfig(xraySample(true));
    QCOMPARE(moved.clientId(), QStringLiteral("xray-client"));
    // The bare record is first converted to a holder, so no separate assignment for each record
    // type is needed.
    moved = torSample();
    QCOMPARE(moved.type(), Proto::TorWebSite);
}

void tst_ProtocolConfig::assignmentWithinAlternative()
{
    // The client part's presence is copied too: absent over present.
    ProtocolConfig target = wireGuardSample(true);
    // Both sides hold the same alternative, so the variant assigns record to record instead of
    // destroying one and building another. An optional that is empty on the right must then empty
    // the one on the left.
    WireGuardProtocolConfig withoutClient = wireGuardSample(false);
    withoutClient.serverConfig.subnetAddress = QStringLiteral("10.9.0.0");
    target = withoutClient;
    QVERIFY(!target.hasClientConfig());
    QCOMPARE(std::get<WireGuardProtocolConfig>(target.variant).serverConfig.subnetAddress,
             QStringLiteral("10.9.0.0"));

    // Present over absent.
    target = wireGuardSample(true);
    QCOMPARE(target.clientId(), QStringLiteral("wg-client"));

    // DNS carries nothing, but copies and moves like the rest.
    const ProtocolConfig dns = DnsProtocolConfig();
    ProtocolConfig copy = dns;
    // The record has no content that could show a faulty copy, so the type is what is checked
    // after construction and again after assignment.
    ProtocolConfig moved = std::move(copy);
    QCOMPARE(moved.type(), Proto::Dns);
    moved = dns;
    QCOMPARE(moved.type(), Proto::Dns);
}

void tst_ProtocolConfig::moveKeepsAlternative()
{
    ProtocolConfig source = cwgSample(true);
    const ProtocolConfig moved = std::move(source);
    QCOMPARE(moved.type(), Proto::Cwg);
    QCOMPARE(moved.clientId(), QStringLiteral("cwg-client"));
    // The moved-from value is still a valid value of its alternative.
    QCOMPARE(source.type(), Proto::Cwg); // NOLINT(bugprone-use-after-move)
    // A moved-from holder can be assigned to like any other, even with a record of a different
    // alternative. Its content before that is unspecified, so only the type is checked above.
    source = openVpnSample(false);
    QCOMPARE(source.port(), QStringLiteral("1195"));
}

void tst_ProtocolConfig::valuelessVariant()
{
    // The state cannot be reached by plain construction, so the helper forces it. isValueless() is
    // checked first, because the checks below would mean little if the holder still had a record.
    ProtocolConfig config = valuelessConfig();
    QVERIFY(config.isValueless());

    // Every uniform operation gives its empty result instead of throwing.
    QCOMPARE(config.type(), Proto::Unknown);
    QCOMPARE(config.port(), QString());
    QCOMPARE(config.transportProto(), QString());
    QVERIFY(!config.hasClientConfig());
    QCOMPARE(config.clientId(), QString());
    QCOMPARE(config.getClientConfigJson(), QJsonObject());
    QCOMPARE(config.nativeConfig(), QString());
    QVERIFY(!config.isThirdPartyConfig());
    QCOMPARE(config.toJson(), QJsonObject());
    // The writing operations must do nothing here: they neither throw nor create a record to write
    // into. The check after them shows that the holder is still valueless.
    config.setClientConfigJson(obj(R"({"config":"x"})"));
    config.setNativeConfig(QStringLiteral("x"));
    config.clearClientConfig();
    QVERIFY(config.isValueless());

    // Copies stay valueless, and assigning one empties the target.
    const ProtocolConfig copy = config;
    QVERIFY(copy.isValueless());
    ProtocolConfig target = xraySample(true);
    // The target held an Xray record with a client part. Assigning a valueless holder destroys
    // that record and takes over the state instead of keeping the old value.
    target = copy;
    QVERIFY(target.isValueless());

    // A record brings the value back.
    target = sftpSample();
    // Assigning a record is enough to recover; no reset is needed in between, and the port reads
    // normally again.
    QVERIFY(!target.isValueless());
    QCOMPARE(target.port(), QStringLiteral("2222"));
}

QTEST_GUILESS_MAIN(tst_ProtocolConfig)
#include "tst_protocolconfig.moc"
