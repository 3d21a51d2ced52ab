// The OpenVPN runner's reading of management lines, one table: the greeting,
// state lines, both gateway forms, pushed addresses, fatal errors and traffic
// totals, with the short and malformed lines a peer can send.
#include "vpn/openvpnmanagementline.h"

#include <QTest>

using State = OpenVpnManagementLine::State;

class tst_OpenVpnManagementLine : public QObject
{
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void connectedTunnelAddress_data();
    void connectedTunnelAddress();
};

namespace {

// "-" in a text column: the line gives no value.
const QString none = QStringLiteral("-");

QString orNone(const std::optional<QString> &value)
{
    return value ? *value : none;
}

} // namespace

void tst_OpenVpnManagementLine::parse_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("greeting");
    QTest::addColumn<State>("state");
    QTest::addColumn<bool>("routeGatewayLine");
    QTest::addColumn<QString>("routeGateway");
    QTest::addColumn<bool>("pushLine");
    QTest::addColumn<bool>("tunnelAddressPushed");
    QTest::addColumn<QString>("localAddress");
    QTest::addColumn<QString>("vpnGateway");
    QTest::addColumn<int>("fatal");
    QTest::addColumn<QString>("byteCount");

    auto row = [](const char *name, const QString &line) -> QTestData & {
        return QTest::newRow(name) << line;
    };
    const QString push = QStringLiteral(">LOG:1797150701,,PUSH: Received control message: '%1'");

    // Greeting and states.
    row("greeting", ">INFO:OpenVPN Management Interface Version 5 -- type 'help' for more info\r\n")
            << true << State::None << false << none << false << false << none << none << 0 << none;
    row("greeting naming a gateway gives none",
        ">INFO:OpenVPN Management Interface Version 5 ROUTE_GATEWAY 192.0.2.1/255.255.255.0")
            << true << State::None << true << none << false << false << none << none << 0 << none;
    row("connected", ">STATE:1797150701,CONNECTED,SUCCESS,,127.0.0.1,41195,,\r\n")
            << false << State::Connected << false << none << false << false << none << none << 0
            << none;
    row("exiting on SIGTERM", ">STATE:1797150708,EXITING,SIGTERM,,,,,")
            << false << State::Disconnecting << false << none << false << false << none << none << 0
            << none;
    row("exiting for another reason", ">STATE:1797150708,EXITING,SIGHUP,,,,,")
            << false << State::None << false << none << false << false << none << none << 0 << none;
    row("reconnecting", ">STATE:1797150710,RECONNECTING,ping-restart,,,,,")
            << false << State::Reconnecting << false << none << false << false << none << none << 0
            << none;
    row("other state", ">STATE:1797150700,AUTH,,,,,,")
            << false << State::None << false << none << false << false << none << none << 0 << none;
    row("other state naming a gateway gives none",
        ">STATE:1797150700,ASSIGN_IP,ROUTE_GATEWAY 10.0.0.1/8")
            << false << State::None << true << none << false << false << none << none << 0 << none;
    row("state only quoted in a log line",
        ">LOG:1797150701,,MANAGEMENT: >STATE:1797150701,CONNECTED,SUCCESS,,127.0.0.1,1194,,")
            << false << State::None << false << none << false << false << none << none << 0 << none;
    row("state words are case-sensitive", ">STATE:1797150701,connected,success,,,,,")
            << false << State::None << false << none << false << false << none << none << 0 << none;

    // The default gateway, both forms.
    row("best gateway result",
        ">LOG:1797150701,,net_route_v4_best_gw result: via 192.0.2.1 dev eth0")
            << false << State::None << true << "192.0.2.1" << false << false << none << none << 0
            << none;
    row("best gateway result without the log prefix",
        "net_route_v4_best_gw result: via 192.0.2.1 dev eth0")
            << false << State::None << true << none << false << false << none << none << 0 << none;
    row("best gateway result with flags",
        ">LOG:1797150701,I,net_route_v4_best_gw result: via 192.0.2.1 dev eth0")
            << false << State::None << true << "192.0.2.1" << false << false << none << none << 0
            << none;
    row("best gateway query", ">LOG:1797150701,,net_route_v4_best_gw query: dst 0.0.0.0")
            << false << State::None << true << none << false << false << none << none << 0 << none;
    row("route gateway",
        ">LOG:1797150701,,ROUTE_GATEWAY 192.0.2.1/255.255.255.0 IFACE=eth0 "
        "HWADDR=02:fc:00:00:00:01")
            << false << State::None << true << "192.0.2.1" << false << false << none << none << 0
            << none;
    row("route gateway without the log prefix", "ROUTE_GATEWAY 192.0.2.1/255.255.255.0 IFACE=eth0")
            << false << State::None << true << none << false << false << none << none << 0 << none;
    row("route gateway without a mask", ">LOG:1797150701,,ROUTE_GATEWAY ON-LINK IFACE=eth0")
            << false << State::None << true << none << false << false << none << none << 0 << none;
    row("route gateway keyword alone", ">LOG:1797150701,,ROUTE_GATEWAY")
            << false << State::None << true << none << false << false << none << none << 0 << none;
    row("route gateway with an empty address", ">LOG:1797150701,,ROUTE_GATEWAY /24")
            << false << State::None << true << none << false << false << none << none << 0 << none;

    // Text a server controls that names a gateway: never an address for the
    // privileged service, and only an address literal at all.
    row("gateway pushed in a setenv-safe",
        push.arg("PUSH_REPLY,setenv-safe X ROUTE_GATEWAY 1.1.1.1;touch$IFS$HOME/x,"
                 "route-gateway 10.8.0.1"))
            << false << State::None << true << none << true << false << none << none << 0 << none;
    row("gateway with a command glued to it",
        ">LOG:1797150701,,ROUTE_GATEWAY 1.1.1.1;touch$IFS/255.255.255.0 IFACE=eth0")
            << false << State::None << true << none << false << false << none << none << 0 << none;
    row("gateway later in a log message",
        ">LOG:1797150701,,Options: ROUTE_GATEWAY 1.1.1.1/255.255.255.0 IFACE=eth0")
            << false << State::None << true << none << false << false << none << none << 0 << none;
    row("best gateway with a command in its address",
        ">LOG:1797150701,,net_route_v4_best_gw result: via 1.1.1.1;id dev eth0")
            << false << State::None << true << none << false << false << none << none << 0 << none;
    row("gateway in a short form", ">LOG:1797150701,,ROUTE_GATEWAY 010.0.0.1/255.0.0.0")
            << false << State::None << true << none << false << false << none << none << 0 << none;
    row("gateway that is IPv6", ">LOG:1797150701,,ROUTE_GATEWAY fe80::1/64 IFACE=eth0")
            << false << State::None << true << none << false << false << none << none << 0 << none;

    // Pushed options.
    row("push, point to point",
        push.arg("PUSH_REPLY,route 10.8.0.1,topology net30,ping 10,ping-restart 120,"
                 "ifconfig 10.8.0.6 10.8.0.5,peer-id 0,cipher AES-256-GCM"))
            << false << State::None << false << none << true << true << "10.8.0.6"
            << "10.8.0.5" << 0 << none;
    row("push, ifconfig last before the quote",
        push.arg("PUSH_REPLY,route 10.8.0.1,ifconfig 10.8.0.6 10.8.0.5"))
            << false << State::None << false << none << true << true << "10.8.0.6"
            << "10.8.0.5" << 0 << none;
    // The fault this guards: the IPv6 pair overwriting the IPv4 address and gateway.
    row("push, IPv4 then IPv6",
        push.arg(
                "PUSH_REPLY,ifconfig 10.8.0.6 10.8.0.5,ifconfig-ipv6 fd00::2/64 fd00::1,peer-id 0"))
            << false << State::None << false << none << true << true << "10.8.0.6"
            << "10.8.0.5" << 0 << none;
    row("push, IPv6 then IPv4",
        push.arg("PUSH_REPLY,ifconfig-ipv6 fd00::2/64 fd00::1,ifconfig 10.8.0.6 10.8.0.5"))
            << false << State::None << false << none << true << true << "10.8.0.6"
            << "10.8.0.5" << 0 << none;
    row("push, IPv6 only", push.arg("PUSH_REPLY,ifconfig-ipv6 fd00::2/64 fd00::1,peer-id 0"))
            << false << State::None << false << none << true << true << none << none << 0 << none;
    row("push, subnet topology",
        push.arg("PUSH_REPLY,route-gateway 10.8.0.1,topology subnet,ping 10,"
                 "ifconfig 10.8.0.2 255.255.255.0,peer-id 0"))
            << false << State::None << false << none << true << true << "10.8.0.2"
            << "10.8.0.1" << 0 << none;
    row("push, later ifconfig wins",
        push.arg("PUSH_REPLY,ifconfig 10.8.0.6 10.8.0.5,ifconfig 10.9.0.6 10.9.0.5"))
            << false << State::None << false << none << true << true << "10.9.0.6"
            << "10.9.0.5" << 0 << none;
    row("push without addresses",
        push.arg("PUSH_REPLY,route 10.99.0.0 255.255.255.0,cipher AES-256-GCM,tun-mtu 1500"))
            << false << State::None << false << none << true << false << none << none << 0 << none;
    row("push, ifconfig with one value", push.arg("PUSH_REPLY,ifconfig 10.8.0.6,peer-id 0"))
            << false << State::None << false << none << true << false << none << none << 0 << none;
    row("push, ifconfig with words for addresses",
        push.arg("PUSH_REPLY,ifconfig local remote,peer-id 0"))
            << false << State::None << false << none << true << true << none << none << 0 << none;
    row("ifconfig outside a push", ">LOG:1797150701,,ifconfig 10.8.0.6 10.8.0.5")
            << false << State::None << false << none << false << false << none << none << 0 << none;
    row("push quoted inside another log message",
        ">LOG:1797150701,,echo PUSH: Received control message: 'PUSH_REPLY,"
        "ifconfig 10.8.0.6 10.8.0.5'")
            << false << State::None << false << none << true << false << none << none << 0 << none;
    row("push, addresses not in the strict form",
        push.arg("PUSH_REPLY,ifconfig 10.8.0.06 10.8.0.5,peer-id 0"))
            << false << State::None << false << none << true << true << none << none << 0 << none;

    // Fatal errors.
    row("fatal", ">FATAL:Cannot open TUN/TAP dev /dev/net/tun: No such file or directory")
            << false << State::None << false << none << false << false << none << none
            << int(corvane::ErrorCode::OpenVpnUnknownError) << none;
    row("fatal, adapters in use",
        ">FATAL:All tap-windows6 adapters on this system are currently in use or disabled.")
            << false << State::None << false << none << false << false << none << none
            << int(corvane::ErrorCode::OpenVpnAdaptersInUseError) << none;

    // Traffic totals.
    row("byte count", ">BYTECOUNT:2013,2003\r\n") << false << State::None << false << none << false
                                                  << false << none << none << 0 << "2013,2003";
    row("byte count with blanks", ">BYTECOUNT: 10 ,  20 ")
            << false << State::None << false << none << false << false << none << none << 0
            << "10,20";
    row("byte count, largest totals", ">BYTECOUNT:18446744073709551615,0")
            << false << State::None << false << none << false << false << none << none << 0
            << "18446744073709551615,0";
    row("byte count, last of two", ">BYTECOUNT:1,2 >BYTECOUNT:3,4")
            << false << State::None << false << none << false << false << none << none << 0
            << "3,4";
    row("byte count, not a number", ">BYTECOUNT:abc,5")
            << false << State::None << false << none << false << false << none << none << 0
            << "0,5";
    row("byte count, one value", ">BYTECOUNT:2013")
            << false << State::None << false << none << false << false << none << none << 0 << none;
    row("byte count, nothing", ">BYTECOUNT:")
            << false << State::None << false << none << false << false << none << none << 0 << none;
    row("server byte count is not ours", ">BYTECOUNT_CLI:3,2013,2003")
            << false << State::None << false << none << false << false << none << none << 0 << none;

    // Nothing.
    row("empty", "") << false << State::None << false << none << false << false << none << none << 0
                     << none;
    row("blanks", " \t\r\n") << false << State::None << false << none << false << false << none
                             << none << 0 << none;
    row("success reply", "SUCCESS: real-time state notification set to ON\r\n")
            << false << State::None << false << none << false << false << none << none << 0 << none;
}

void tst_OpenVpnManagementLine::parse()
{
    QFETCH(QString, line);
    QFETCH(bool, greeting);
    QFETCH(State, state);
    QFETCH(bool, routeGatewayLine);
    QFETCH(QString, routeGateway);
    QFETCH(bool, pushLine);
    QFETCH(bool, tunnelAddressPushed);
    QFETCH(QString, localAddress);
    QFETCH(QString, vpnGateway);
    QFETCH(int, fatal);
    QFETCH(QString, byteCount);

    const OpenVpnManagementLine parsed = OpenVpnManagementLine::parse(line);
    QCOMPARE(parsed.text, line.simplified());
    QCOMPARE(parsed.greeting, greeting);
    QCOMPARE(parsed.state, state);
    QCOMPARE(parsed.routeGatewayLine, routeGatewayLine);
    QCOMPARE(orNone(parsed.routeGateway), routeGateway);
    QCOMPARE(parsed.pushLine, pushLine);
    QCOMPARE(parsed.tunnelAddressPushed, tunnelAddressPushed);
    QCOMPARE(orNone(parsed.localAddress), localAddress);
    QCOMPARE(orNone(parsed.vpnGateway), vpnGateway);
    QCOMPARE(parsed.fatal ? int(*parsed.fatal) : 0, fatal);
    QCOMPARE(parsed.hasByteCount
                     ? QStringLiteral("%1,%2").arg(parsed.receivedBytes).arg(parsed.sentBytes)
                     : none,
             byteCount);
}

// The tunnel's address from the state line OpenVPN writes at any verbosity.
void tst_OpenVpnManagementLine::connectedTunnelAddress_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("address");
    QTest::newRow("IPv4") << ">STATE:1797150701,CONNECTED,SUCCESS,10.8.0.6,192.0.2.1,1194,,"
                          << "10.8.0.6";
    QTest::newRow("IPv4 and IPv6")
            << ">STATE:1,CONNECTED,SUCCESS,10.8.0.6,192.0.2.1,1194,192.0.2.9,40000,fd00::6"
            << "10.8.0.6";
    QTest::newRow("IPv6 only") << ">STATE:1,CONNECTED,SUCCESS,,192.0.2.1,1194,,,FD00::6"
                               << "fd00::6";
    QTest::newRow("none") << ">STATE:1,CONNECTED,SUCCESS,,192.0.2.1,1194,," << none;
    QTest::newRow("short line") << ">STATE:1,CONNECTED,SUCCESS" << none;
    QTest::newRow("not a literal")
            << ">STATE:1,CONNECTED,SUCCESS,10.8.0.6;id,192.0.2.1,1194,," << none;
    QTest::newRow("short form") << ">STATE:1,CONNECTED,SUCCESS,10.8.6,192.0.2.1,1194,," << none;
    QTest::newRow("connected with errors")
            << ">STATE:1,CONNECTED,ERROR,10.8.0.6,192.0.2.1,1194,," << none;
    QTest::newRow("inside a log line")
            << ">LOG:1,,MANAGEMENT: >STATE:1,CONNECTED,SUCCESS,10.8.0.6,192.0.2.1,1194,," << none;
}

void tst_OpenVpnManagementLine::connectedTunnelAddress()
{
    QFETCH(QString, line);
    QFETCH(QString, address);
    QCOMPARE(orNone(OpenVpnManagementLine::parse(line).connectedTunnelAddress), address);
}

QTEST_GUILESS_MAIN(tst_OpenVpnManagementLine)
#include "tst_openvpnmanagementline.moc"
