/*
 * Pins the protocol lookup functions to literal expectations: names, ports, transports, services,
 * config keys, endpoint rewriting and display names. A slot whose name ends in _data fills a table
 * of rows, and QTest then runs the slot of the same base name once per row, which fetches the
 * columns by name. Column names and types must therefore agree between the two halves. Protocols
 * are written as plain numbers in the main table, so a renumbered enum shows up as a failure. The
 * display-name check is the one that changes state of the whole process, by installing a
 * translator, and it undoes that before it compares anything.
 */
#include "core/protocolutils.h"
#include "core/routemodes.h"
#include "tests/support/markingtranslator.h"

#include <QMetaEnum>
#include <QTest>

using namespace corvane;
using namespace corvane::ProtocolEnumNS;
namespace PU = corvane::ProtocolUtils;

// Test columns are stored by meta-type, so an enum has to be declared here before it can serve as
// a column type in addColumn and QFETCH.
Q_DECLARE_METATYPE(corvane::Proto)
Q_DECLARE_METATYPE(corvane::TransportProto)
Q_DECLARE_METATYPE(corvane::ServiceType)

class tst_ProtocolUtils : public QObject
{
    Q_OBJECT

private slots:
    // Slots run in the order they are declared, and QTest pairs each _data slot with its namesake
    // by name, so the two must be renamed together.
    void properties_data();
    void properties();
    void textFormsRoundTrip();
    void protoFromStringIsExact_data();
    void protoFromStringIsExact();
    void transportFromStringIgnoresCase_data();
    void transportFromStringIgnoresCase();
    void randomInstallPortsStayInRange_data();
    void randomInstallPortsStayInRange();
    void configKeys();
    void replaceEndpoint_data();
    void replaceEndpoint();
    void humanNamesTranslateOnlyServiceNames();
    void splitTunnelModes();
};

void tst_ProtocolUtils::properties_data()
{
    QTest::addColumn<int>("proto");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("port");
    QTest::addColumn<bool>("portChangeable");
    QTest::addColumn<int>("installPort"); // 0: random in 30000..49999
    QTest::addColumn<TransportProto>("transport");
    QTest::addColumn<bool>("transportChangeable");
    QTest::addColumn<ServiceType>("service");

    // The values are streamed in the order of the addColumn calls above. A new column needs a new
    // argument in the same position here, or the row no longer matches the table.
    auto row = [](const char *name, int p, const char *text, int port, bool pc, int install,
                  TransportProto t, bool tc, ServiceType s) {
        QTest::newRow(name) << p << QString::fromLatin1(text) << port << pc << install << t << tc
                            << s;
    };
    // A port of -1 means there is no port to offer, both as the default and for an installation.
    row("Unknown", 0, "", -1, false, -1, Udp, false, ServiceType::None);
    // The default port and the install port are separate answers: OpenVpn defaults to 1194, yet an
    // installation draws a random port from the range.
    row("OpenVpn", 1, "openvpn", 1194, true, 0, Udp, true, Vpn);
    row("WireGuard", 2, "wireguard", 51820, true, 0, Udp, false, Vpn);
    row("Cwg", 3, "cwg", 55424, true, 0, Udp, false, Vpn);
    row("Ikev2", 4, "ikev2", -1, false, -1, Udp, false, Vpn);
    row("Xray", 5, "xray", 443, true, 443, Tcp, false, Vpn);
    // SSXray has a name and a transport of its own but no port, and it belongs to no service,
    // unlike Xray in the row above.
    row("SSXray", 6, "ssxray", -1, false, -1, Tcp, false, ServiceType::None);
    row("TorWebSite", 7, "torwebsite", -1, false, -1, Tcp, false, Other);
    // A port that may not be changed can still be a real one: Dns reports 53 for both lookups,
    // where the other unchangeable rows report -1.
    row("Dns", 8, "dns", 53, false, 53, Udp, false, Other);
    row("Sftp", 9, "sftp", 222, true, 222, Tcp, false, Other);
    row("Socks5Proxy", 10, "socks5proxy", 38080, true, 0, Tcp, false, Other);
    row("MtProxy", 11, "mtproxy", 443, true, 443, Tcp, false, Other);
    row("Telemt", 12, "telemt", 443, true, 443, Tcp, false, Other);
    row("TProxy", 13, "tproxy", 443, true, 443, Tcp, false, Other);
    // 14 is the first number after TProxy. Values outside the enum fall back to an empty name,
    // port -1 and Udp like Unknown, but their service is Other while that of Unknown is None.
    row("out of range 14", 14, "", -1, false, -1, Udp, false, Other);
    row("out of range 17", 17, "", -1, false, -1, Udp, false, Other);
    row("negative", -1, "", -1, false, -1, Udp, false, Other);
}

void tst_ProtocolUtils::properties()
{
    QFETCH(int, proto);
    QFETCH(QString, text);
    QFETCH(int, port);
    QFETCH(bool, portChangeable);
    QFETCH(int, installPort);
    QFETCH(TransportProto, transport);
    QFETCH(bool, transportChangeable);
    QFETCH(ServiceType, service);

    const auto p = static_cast<Proto>(proto);
    QCOMPARE(PU::protoToString(p), text);
    QCOMPARE(PU::defaultPort(p), port);
    QCOMPARE(PU::defaultPortChangeable(p), portChangeable);
    // The port is asked for once and kept, because a random port would differ between the check
    // and the failure message if it were asked for twice.
    const int install = PU::getPortForInstall(p);
    // 0 can mark a random port because no row expects 0 as a real answer. The -1 rows go through
    // the exact comparison below.
    if (installPort == 0)
        QVERIFY2(install >= 30000 && install <= 49999, qPrintable(QString::number(install)));
    else
        QCOMPARE(install, installPort);
    QCOMPARE(PU::defaultTransportProto(p), transport);
    QCOMPARE(PU::defaultTransportProtoChangeable(p), transportChangeable);
    QCOMPARE(PU::protocolService(p), service);
}

void tst_ProtocolUtils::textFormsRoundTrip()
{
    const QList<Proto> all = PU::allProtocols();
    // 14 entries are the numbers 0 to 13, Unknown included. A new protocol changes this count and
    // needs a row in properties_data.
    QCOMPARE(all.size(), 14);
    for (int i = 0; i < all.size(); ++i) {
        // The list is dense and in enum order, so an index into it equals the numeric value of the
        // protocol.
        QCOMPARE(int(all.at(i)), i);
        // Unknown survives the round trip as well: its text is empty, and an empty text is read
        // back as Unknown.
        QCOMPARE(PU::protoFromString(PU::protoToString(all.at(i))), all.at(i));
    }
    // The loop counts from one enumerator to the other, which relies on the transport values being
    // consecutive.
    for (int t = Udp; t <= TcpAndUdp; ++t) {
        const auto transport = static_cast<TransportProto>(t);
        QCOMPARE(PU::transportProtoFromString(PU::transportProtoToString(transport, Proto::Xray)),
                 transport);
    }
    // The round trip above would accept any text that converts back; this fixes the spelling
    // itself, all in lower case.
    QCOMPARE(PU::transportProtoToString(TcpAndUdp, Proto::OpenVpn), QStringLiteral("tcpandudp"));
    // 3 is no transport, and such a value gives an empty text instead of a fallback name.
    QCOMPARE(PU::transportProtoToString(static_cast<TransportProto>(3), Proto::OpenVpn), QString());
}

void tst_ProtocolUtils::protoFromStringIsExact_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::newRow("exact") << "xray" << int(Proto::Xray);
    // Unlike the transport lookup further down, protocol names are matched with their letter case,
    // and surrounding blanks are not trimmed.
    QTest::newRow("capitalised") << "Xray" << int(Proto::Unknown);
    QTest::newRow("upper case") << "XRAY" << int(Proto::Unknown);
    QTest::newRow("leading space") << " xray" << int(Proto::Unknown);
    QTest::newRow("empty") << "" << int(Proto::Unknown);
    // A container name is not shortened to the protocol it contains; the prefix makes it an
    // unknown text.
    QTest::newRow("container name") << "corvane-xray" << int(Proto::Unknown);
}

void tst_ProtocolUtils::protoFromStringIsExact()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    QCOMPARE(int(PU::protoFromString(text)), expected);
}

void tst_ProtocolUtils::transportFromStringIgnoresCase_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<TransportProto>("expected");
    QTest::newRow("TCP") << "TCP" << Tcp;
    QTest::newRow("tcp") << "tcp" << Tcp;
    QTest::newRow("TcpAndUdp") << "TcpAndUdp" << TcpAndUdp;
    QTest::newRow("udp") << "udp" << Udp;
    // Udp doubles as the answer for text that is not recognised, so a caller cannot tell a
    // misspelt transport from a real "udp".
    QTest::newRow("empty") << "" << Udp;
    QTest::newRow("other word") << "sctp" << Udp;
    // Case is ignored but blanks are not: the leading space turns a valid "tcp" into unrecognised
    // text, hence Udp.
    QTest::newRow("padded") << " tcp" << Udp;
}

void tst_ProtocolUtils::transportFromStringIgnoresCase()
{
    QFETCH(QString, text);
    QFETCH(TransportProto, expected);
    QCOMPARE(PU::transportProtoFromString(text), expected);
}

void tst_ProtocolUtils::randomInstallPortsStayInRange_data()
{
    // These are the protocols whose install port is 0 in properties_data. One that starts to draw
    // a random port needs a row in both tables.
    QTest::addColumn<Proto>("proto");
    QTest::newRow("OpenVpn") << Proto::OpenVpn;
    QTest::newRow("WireGuard") << Proto::WireGuard;
    QTest::newRow("Cwg") << Proto::Cwg;
    QTest::newRow("Socks5Proxy") << Proto::Socks5Proxy;
}

void tst_ProtocolUtils::randomInstallPortsStayInRange()
{
    QFETCH(Proto, proto);
    // Both starting values lie outside the valid ports, so the first draw replaces them.
    int lowest = 65536;
    int highest = -1;
    for (int i = 0; i < 20000; ++i) {
        const int port = PU::getPortForInstall(proto);
        QVERIFY2(port >= 30000 && port <= 49999, qPrintable(QString::number(port)));
        lowest = qMin(lowest, port);
        highest = qMax(highest, port);
    }
    // 20000 draws over 20000 values reach both ends of the range with near certainty.
    QVERIFY(lowest < 30050);
    // The values 49951 to 49999 are 49 out of 20000, so about 49 of the draws should land there,
    // and the chance of none doing so is roughly e to the power -49.
    QVERIFY(highest > 49950);
}

void tst_ProtocolUtils::configKeys()
{
    QCOMPARE(PU::key_proto_config_data(Proto::Cwg), QStringLiteral("cwg_config_data"));
    // The key is the protocol text followed by a fixed suffix. Unknown has an empty text, so the
    // suffix is left alone, with its leading underscore.
    QCOMPARE(PU::key_proto_config_data(Proto::Unknown), QStringLiteral("_config_data"));
    QCOMPARE(PU::key_proto_config_path(Proto::OpenVpn), QStringLiteral("openvpn_config_path"));
    QCOMPARE(PU::key_proto_config_path(Proto::Unknown), QStringLiteral("_config_path"));
}

void tst_ProtocolUtils::replaceEndpoint_data()
{
    QTest::addColumn<QString>("config");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("expected");

    QTest::newRow("ipv4") << "[Peer]\nEndpoint = 1.2.3.4:51820\nAllowedIPs = 0.0.0.0/0\n"
                          << "5.6.7.8" << 443
                          << "[Peer]\nEndpoint = 5.6.7.8:443\nAllowedIPs = 0.0.0.0/0\n";
    // An IPv6 address is put in brackets so that its own colons cannot run into the one before the
    // port.
    QTest::newRow("ipv6 gets brackets")
            << "Endpoint = 1.2.3.4:1\n"
            << "2001:db8::1" << 51820 << "Endpoint = [2001:db8::1]:51820\n";
    // Brackets that are already there are not noticed, so callers pass the bare address.
    QTest::newRow("bracketed host is wrapped again") << "Endpoint = x:1"
                                                     << "[::1]" << 5 << "Endpoint = [[::1]]:5";
    QTest::newRow("indentation and spacing kept")
            << "  Endpoint\t=  old:1\n"
            << "h.example" << 7 << "  Endpoint\t=  h.example:7\n";
    // The old value needs no port: everything after the equals sign is replaced, and the new port
    // is appended regardless.
    QTest::newRow("no spaces") << "Endpoint=old"
                               << "h" << 1 << "Endpoint=h:1";
    // A config with several peers ends up with the same endpoint in all of them.
    QTest::newRow("every endpoint line") << "Endpoint = a:1\n[Peer]\nEndpoint = b:2\n"
                                         << "c" << 3 << "Endpoint = c:3\n[Peer]\nEndpoint = c:3\n";
    QTest::newRow("lower-case key untouched") << "endpoint = a:1\n"
                                              << "c" << 3 << "endpoint = a:1\n";
    QTest::newRow("key after equals untouched") << "Comment = Endpoint\n"
                                                << "c" << 3 << "Comment = Endpoint\n";
    QTest::newRow("no endpoint line") << "[Interface]\nPrivateKey = k\n"
                                      << "c" << 3 << "[Interface]\nPrivateKey = k\n";
    // The match for blanks after the equals sign must stop at the line end. If it took the newline
    // too, AllowedIPs would be consumed as the old value.
    QTest::newRow("empty endpoint does not swallow the next line")
            << "Endpoint =\nAllowedIPs = 0.0.0.0/0\n"
            << "h" << 9 << "Endpoint =h:9\nAllowedIPs = 0.0.0.0/0\n";
    // The blank after the equals sign counts as spacing and stays, so the result has one space
    // here and none in the row above.
    QTest::newRow("empty endpoint with trailing blank")
            << "Endpoint = \nAllowedIPs = ::/0\n"
            << "h" << 9 << "Endpoint = h:9\nAllowedIPs = ::/0\n";
    // The carriage return belongs to the line end and not to the old value, so it has to survive
    // the replacement.
    QTest::newRow("CRLF line endings kept")
            << "[Peer]\r\nEndpoint = 1.2.3.4:1\r\nAllowedIPs = 0.0.0.0/0\r\n"
            << "h" << 2 << "[Peer]\r\nEndpoint = h:2\r\nAllowedIPs = 0.0.0.0/0\r\n";
    // The host holds a backslash and a 1, which a regular expression replacement would read as a
    // reference to its first group. It must come out unchanged.
    QTest::newRow("backslash in host is literal") << "Endpoint = a:1"
                                                  << "h\\1" << 2 << "Endpoint = h\\1:2";
    // The port is printed as given, without a range check, so validating it is up to the caller.
    QTest::newRow("negative port printed signed") << "Endpoint = a"
                                                  << "h" << -1 << "Endpoint = h:-1";
}

void tst_ProtocolUtils::replaceEndpoint()
{
    QFETCH(QString, config);
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(QString, expected);
    QCOMPARE(PU::replaceWireGuardEndpoint(config, host, port), expected);
}

void tst_ProtocolUtils::humanNamesTranslateOnlyServiceNames()
{
    // 13 is the full list of 14 without Unknown, which has no name to show.
    QCOMPARE(PU::protocolHumanNames().size(), 13);
    QVERIFY(!PU::protocolHumanNames().contains(Proto::Unknown));
    QVERIFY(PU::protocolDescriptions().isEmpty());

    MarkingTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // The map is taken while the translator is installed, and the translator is removed before any
    // comparison. A failing QCOMPARE returns at once and would otherwise leave the removal below
    // it undone.
    const auto names = PU::protocolHumanNames();
    QCoreApplication::removeTranslator(&translator);

    const QSet<Proto> translated = { Proto::Sftp, Proto::Socks5Proxy, Proto::MtProxy, Proto::Telemt,
                                     Proto::TProxy };
    // Comparing the two booleans checks both directions: a listed name must carry the mark, and
    // any other name must be free of it.
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        QCOMPARE(it.value().startsWith(QLatin1String("<T>")), translated.contains(it.key()));
    QCOMPARE(names.value(Proto::Sftp), QStringLiteral("<T>SFTP service"));
    QCOMPARE(names.value(Proto::Dns), QStringLiteral("DNS Service"));
    // Rebuilt at every call: without the translator the English names are back.
    QCOMPARE(PU::protocolHumanNames().value(Proto::Sftp), QStringLiteral("SFTP service"));
}

void tst_ProtocolUtils::splitTunnelModes()
{
    const QMetaEnum sites = QMetaEnum::fromType<RouteMode>();
    QCOMPARE(sites.name(), "RouteMode");
    // keyToValue returns -1 for a name it does not know, so this fails for a renamed enumerator as
    // well as for a renumbered one.
    QCOMPARE(sites.keyToValue("VpnAllExceptSites"), 2);
    const QMetaEnum apps = QMetaEnum::fromType<AppsRouteMode>();
    QCOMPARE(apps.name(), "AppsRouteMode");
    QCOMPARE(apps.keyToValue("VpnOnlyForwardApps"), 1);
    QCOMPARE(QMetaEnum::fromType<ServiceType>().name(), "ServiceType");
}

// The guiless main creates a QCoreApplication, which installing a translator needs. The moc file
// is included because the Q_OBJECT class lives in this source file.
QTEST_GUILESS_MAIN(tst_ProtocolUtils)
#include "tst_protocolutils.moc"
