/*
 * Checks the helpers of NetworkUtilities, mostly by table: a slot ending in _data fills named
 * rows, and the slot of the same base name fetches one row per run and compares the result. The
 * format, mask, cutting and pattern cases work on plain text and need neither a network nor
 * privileges. The name case relies on the machine resolving localhost. The gateway case builds a
 * real network namespace with the ip tool, which needs root. There a helper thread enters the
 * namespace and asks for the gateway while the main thread waits, so the rest of the process keeps
 * its own network.
 */
#include "core/networkutilities.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <thread>

class tst_NetworkUtilities : public QObject
{
    Q_OBJECT

private slots:
    void checkIPv4Format_data();
    void checkIPv4Format();
    void checkIpSubnetFormat_data();
    void checkIpSubnetFormat();
    void netMaskFromIpWithSubnet_data();
    void netMaskFromIpWithSubnet();
    void ipAddressFromIpWithSubnet_data();
    void ipAddressFromIpWithSubnet();
    void getStringBetween_data();
    void getStringBetween();
    void patterns_data();
    void patterns();
    void getIPAddressKeepsLiterals_data();
    void getIPAddressKeepsLiterals();
    void getIPAddressResolvesNames();
    void placeholders();
    void gatewayInNamespace_data();
    void gatewayInNamespace();
};

void tst_NetworkUtilities::checkIPv4Format_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("address") << "10.0.0.1" << true;
    QTest::newRow("broadcast") << "255.255.255.255" << true;
    QTest::newRow("three parts") << "10.0.0" << false;
    QTest::newRow("five parts") << "10.0.0.1.5" << false;
    QTest::newRow("empty") << "" << false;
    // Four numeric parts of at most three digits each: a check of the shape alone would let this
    // through, so the row needs the value of an octet to be tested.
    QTest::newRow("octet above 255") << "256.1.1.1" << false;
    QTest::newRow("with prefix") << "10.0.0.1/24" << false;
    QTest::newRow("IPv6") << "::ffff:10.0.0.1" << false;
    QTest::newRow("letters") << "a.b.c.d" << false;
}

void tst_NetworkUtilities::checkIPv4Format()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(NetworkUtilities::checkIPv4Format(text), valid);
}

void tst_NetworkUtilities::checkIpSubnetFormat_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("subnet") << "10.0.0.0/24" << true;
    // The prefix is optional as a whole, but once a slash is written a number must follow: the row
    // with the empty prefix below is refused.
    QTest::newRow("bare address") << "10.0.0.1" << true;
    QTest::newRow("prefix 0") << "0.0.0.0/0" << true;
    QTest::newRow("prefix 32") << "10.0.0.1/32" << true;
    QTest::newRow("prefix 33") << "10.0.0.0/33" << false;
    // -1 parses as an integer, so a check against the upper bound 32 alone would accept it.
    QTest::newRow("prefix -1") << "10.0.0.0/-1" << false;
    QTest::newRow("empty prefix") << "10.0.0.0/" << false;
    QTest::newRow("second slash") << "10.0.0.0/24/1" << false;
    QTest::newRow("text prefix") << "10.0.0.0/ab" << false;
    QTest::newRow("bad address") << "10.0.0/24" << false;
}

void tst_NetworkUtilities::checkIpSubnetFormat()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(NetworkUtilities::checkIpSubnetFormat(text), valid);
}

void tst_NetworkUtilities::netMaskFromIpWithSubnet_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("mask");
    QTest::newRow("/24") << "10.0.0.0/24"
                         << "255.255.255.0";
    // For a mask made by a shift, prefix 0 is an edge of its own: shifting a 32-bit value by 32 -
    // 0 = 32 places is undefined in C++.
    QTest::newRow("/0") << "10.0.0.0/0"
                        << "0.0.0.0";
    QTest::newRow("/32") << "10.0.0.1/32"
                         << "255.255.255.255";
    QTest::newRow("/1") << "10.0.0.0/1"
                        << "128.0.0.0";
    // 23 bits are two full octets and seven bits of the third: 128 + 64 + 32 + 16 + 8 + 4 + 2 =
    // 254.
    QTest::newRow("/23") << "10.0.0.0/23"
                         << "255.255.254.0";
    // This helper reports no error. A prefix that is too large, not a number or absent gives the
    // mask of a single host, as this row and the next two show, so a caller that must tell bad
    // input apart has to ask checkIpSubnetFormat() first.
    QTest::newRow("/40") << "10.0.0.0/40"
                         << "255.255.255.255";
    QTest::newRow("not a number") << "10.0.0.0/x"
                                  << "255.255.255.255";
    QTest::newRow("no slash") << "10.0.0.0"
                              << "255.255.255.255";
    // Only the text between the first and the second slash counts, 16 here, although
    // checkIpSubnetFormat() refuses a text of this shape.
    QTest::newRow("parts after the second ignored") << "10.0.0.0/16/8"
                                                    << "255.255.0.0";
}

void tst_NetworkUtilities::netMaskFromIpWithSubnet()
{
    QFETCH(QString, text);
    QFETCH(QString, mask);
    QCOMPARE(NetworkUtilities::netMaskFromIpWithSubnet(text), mask);
}

void tst_NetworkUtilities::ipAddressFromIpWithSubnet_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("address");
    QTest::newRow("with prefix") << "10.1.2.3/16"
                                 << "10.1.2.3";
    QTest::newRow("bare") << "10.1.2.3"
                          << "10.1.2.3";
    // IPv6 text gives an empty string, not the part before the slash, so this helper cannot be
    // used to strip an IPv6 prefix.
    QTest::newRow("IPv6") << "fe80::1/64"
                          << "";
    // Neither the octet 999 nor the prefix 77 is valid, yet the part before the slash comes back.
    // A result that is not empty therefore does not prove that the address is valid.
    QTest::newRow("not validated") << "999.1.2.3/77"
                                   << "999.1.2.3";
}

void tst_NetworkUtilities::ipAddressFromIpWithSubnet()
{
    QFETCH(QString, text);
    QFETCH(QString, address);
    QCOMPARE(NetworkUtilities::ipAddressFromIpWithSubnet(text), address);
}

void tst_NetworkUtilities::getStringBetween_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("between");
    QTest::newRow("found") << "key = [value] rest"
                           << "["
                           << "]"
                           << "value";
    // Blanks and line ends at both edges of the found text are dropped, so only the word itself is
    // left.
    QTest::newRow("trimmed") << "key = [  value \n] rest"
                             << "["
                             << "]"
                             << "value";
    QTest::newRow("no start") << "key = value] rest"
                              << "["
                              << "]"
                              << "";
    QTest::newRow("no end") << "key = [value rest"
                            << "["
                            << "]"
                            << "";
    // Nothing between the marks and a missing mark both give an empty string; the caller cannot
    // tell the two apart from the result.
    QTest::newRow("end right after start") << "key = [] rest"
                                           << "["
                                           << "]"
                                           << "";
    // The end mark counts only after the start mark. Taking the ] at index 0 together with the [
    // further on would give a negative length.
    QTest::newRow("end only before start") << "] key = [value"
                                           << "["
                                           << "]"
                                           << "";
    // The start mark differs from the text in case alone; a search that ignored case would return
    // x.
    QTest::newRow("case-sensitive") << "A<x>B"
                                    << "a<"
                                    << ">"
                                    << "";
    // The cut starts behind the whole start mark, ten characters here, and the blank after the
    // colon falls to the trimming. A line end is allowed as an end mark.
    QTest::newRow("long marks") << "PublicKey: abc=\nEnd"
                                << "PublicKey:"
                                << "\n"
                                << "abc=";
}

void tst_NetworkUtilities::getStringBetween()
{
    QFETCH(QString, text);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, between);
    QCOMPARE(NetworkUtilities::getStringBetween(text, start, end), between);
}

void tst_NetworkUtilities::patterns_data()
{
    // Names the expression that patterns() picks. A name it does not know falls through to the
    // domain expression, so a new kind of row needs a new branch there.
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("matches");

    QTest::newRow("ip: address") << "ip"
                                 << "192.168.0.1" << true;
    QTest::newRow("ip: zero") << "ip"
                              << "0.0.0.0" << true;
    // Some address parsers read a leading zero as octal, so 01 is not the same number to every
    // reader.
    QTest::newRow("ip: leading zero") << "ip"
                                      << "192.168.01.1" << false;
    QTest::newRow("ip: trailing dot") << "ip"
                                      << "192.168.0.1." << false;
    QTest::newRow("ip: 256") << "ip"
                             << "192.168.0.256" << false;
    QTest::newRow("ip: three octets") << "ip"
                                      << "192.168.0" << false;

    QTest::newRow("subnet: address") << "subnet"
                                     << "10.0.0.1" << true;
    QTest::newRow("subnet: with prefix") << "subnet"
                                         << "10.0.0.0/8" << true;
    QTest::newRow("subnet: prefix 32") << "subnet"
                                       << "10.0.0.0/32" << true;
    QTest::newRow("subnet: prefix 33 not whole") << "subnet"
                                                 << "10.0.0.0/33" << false;

    // The network is written without a slash, by its address alone: the last octet 0 is accepted,
    // and a host address such as the one in the next row is not.
    QTest::newRow("net24: .0") << "net24"
                               << "192.168.5.0" << true;
    QTest::newRow("net24: .1") << "net24"
                               << "192.168.5.1" << false;

    QTest::newRow("port: 1") << "port"
                             << "1" << true;
    QTest::newRow("port: 443") << "port"
                               << "443" << true;
    QTest::newRow("port: 65535") << "port"
                                 << "65535" << true;
    // 65536 has five digits just as 65535 does, so a pattern that only counts digits cannot
    // separate this row from the one above.
    QTest::newRow("port: 65536") << "port"
                                 << "65536" << false;
    QTest::newRow("port: 0") << "port"
                             << "0" << false;
    QTest::newRow("port: text") << "port"
                                << "80a" << false;

    QTest::newRow("domain: plain") << "domain"
                                   << "example.com" << true;
    QTest::newRow("domain: sub") << "domain"
                                 << "a-b.cdn.example.org" << true;
    // A punycode label is accepted in front of the last dot, as the next row shows, but not as the
    // top-level domain, where this one has hyphens and a digit.
    QTest::newRow("domain: punycode") << "domain"
                                      << "xn--e1afmkfd.xn--p1ai" << false;
    QTest::newRow("domain: punycode host") << "domain"
                                           << "xn--e1afmkfd.com" << true;
    QTest::newRow("domain: no tld") << "domain"
                                    << "localhost" << false;
    QTest::newRow("domain: upper case") << "domain"
                                        << "EXAMPLE.COM" << false;
    QTest::newRow("domain: one-letter tld") << "domain"
                                            << "example.c" << false;
}

void tst_NetworkUtilities::patterns()
{
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    QFETCH(bool, matches);
    // The four Qt 5 style patterns are not anchored themselves; an editor
    // field asks for a whole match.
    if (pattern == QLatin1String("ip")) {
        // This expression is used with a plain match, which may succeed anywhere in the text. The
        // row with the trailing dot therefore passes only if the expression anchors its own end.
        const QRegularExpression re = NetworkUtilities::ipAddressRegExp();
        QVERIFY(re.isValid());
        QCOMPARE(re.match(text).hasMatch(), matches);
        return;
    }
    QRegExp re = pattern == QLatin1String("subnet") ? NetworkUtilities::ipAddressWithSubnetRegExp()
            : pattern == QLatin1String("net24")     ? NetworkUtilities::ipNetwork24RegExp()
            : pattern == QLatin1String("port")      ? NetworkUtilities::ipPortRegExp()
                                                    : NetworkUtilities::domainRegExp();
    QVERIFY(re.isValid());
    // Case sensitivity is a setting of the QRegExp object and not part of the pattern text, so it
    // is checked apart. Without it the domain row in upper case would match.
    QCOMPARE(re.caseSensitivity(), Qt::CaseSensitive);
    QCOMPARE(re.exactMatch(text), matches);
}

void tst_NetworkUtilities::getIPAddressKeepsLiterals_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("expected");
    QTest::newRow("IPv4 loopback") << "127.0.0.1"
                                   << "127.0.0.1";
    QTest::newRow("IPv6 loopback") << "::1"
                                   << "::1";
    // Different spellings of one address must give one text: here the run of zero groups is
    // shortened, and in the documentation row the hexadecimal digits become lower case.
    QTest::newRow("IPv6 written long") << "0:0:0:0:0:0:0:1"
                                       << "::1";
    QTest::newRow("TEST-NET") << "192.0.2.17"
                              << "192.0.2.17";
    QTest::newRow("IPv6 documentation") << "2001:DB8::5"
                                        << "2001:db8::5";
    // The part after the percent sign names the interface of a link-local address. It has to
    // survive, as a name or as a number, because fe80:: addresses are ambiguous without it.
    QTest::newRow("IPv6 with interface") << "fe80::1%eth0"
                                         << "fe80::1%eth0";
    QTest::newRow("IPv6 with interface number") << "FE80::1%2"
                                                << "fe80::1%2";
    // Texts another reader takes for an address never leave as they are.
    QTest::newRow("shell in the scope") << "fe80::1%;touch${IFS}marker;"
                                        << "";
    // A shell would run $(id) if this text came to stand on a command line, so the whole literal
    // is refused and not merely shortened to the address.
    QTest::newRow("command in the scope") << "fe80::1%$(id)"
                                          << "";
    QTest::newRow("scope as an option") << "fe80::1%-eth0"
                                        << "";
    QTest::newRow("empty scope") << "fe80::1%"
                                 << "";
    QTest::newRow("scope on IPv4") << "192.0.2.1%eth0"
                                   << "";
    QTest::newRow("leading blank") << " 1.1.1.1"
                                   << "";
    QTest::newRow("trailing newline") << "1.1.1.1\n"
                                      << "";
    QTest::newRow("short form") << "1.1.1"
                                << "";
    QTest::newRow("octal part") << "010.0.0.1"
                                << "";
    QTest::newRow("one number") << "16843009"
                                << "";
    QTest::newRow("bracketed") << "[::1]"
                               << "";
    QTest::newRow("with port") << "192.0.2.1:443"
                               << "";
}

void tst_NetworkUtilities::getIPAddressKeepsLiterals()
{
    QFETCH(QString, host);
    QFETCH(QString, expected);
    // A refused literal must also be logged: QtTest fails the test if an announced message does
    // not arrive. QDebug puts the name in quotation marks and writes a line end as a backslash and
    // an n, so the expected text is escaped in the same way.
    if (expected.isEmpty())
        QTest::ignoreMessage(QtDebugMsg,
                             qPrintable(QStringLiteral("Unable to resolve address for  \"%1\"")
                                                .arg(QString(host).replace(u'\n', "\\n"))));
    // No lookup: the literal's one canonical text, or nothing.
    QCOMPARE(NetworkUtilities::getIPAddress(host), expected);
}

void tst_NetworkUtilities::getIPAddressResolvesNames()
{
    // Which family localhost resolves to depends on the hosts file and resolver of the machine, so
    // either loopback address will do.
    const QString local = NetworkUtilities::getIPAddress(QStringLiteral("localhost"));
    QVERIFY2(local == QLatin1String("127.0.0.1") || local == QLatin1String("::1"),
             qPrintable(local));

    // The raw string holds the pair of quotation marks that QDebug prints for an empty name.
    QTest::ignoreMessage(QtDebugMsg, R"(Unable to resolve address for  "")");
    QCOMPARE(NetworkUtilities::getIPAddress(QString()), QString());
}

void tst_NetworkUtilities::placeholders()
{
    QVERIFY(NetworkUtilities::summarizeRoutes({ "10.0.0.0/8" }, QString()).isEmpty());
    QCOMPARE(NetworkUtilities::AdapterIndexTo(QHostAddress("10.0.0.1")), 0);
    QVERIFY(NetworkUtilities::checkIpv6Enabled());
}

namespace {

// Runs the ip tool, feeding it input on standard input. A crash or a non-zero exit code gives
// false and logs the first six arguments with the tool's error output; a tool that cannot be
// started gives false without a message.
bool run(const QStringList &args, const QByteArray &input = QByteArray())
{
    QProcess p;
    p.start(QStringLiteral("ip"), args);
    if (!p.waitForStarted(10000))
        return false;
    p.write(input);
    // In batch mode ip reads standard input until its end. Without this close it would keep
    // waiting for more lines until the wait below ran out.
    p.closeWriteChannel();
    p.waitForFinished(60000);
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning() << "ip" << args.mid(0, 6) << "failed:" << p.readAllStandardError();
        return false;
    }
    return true;
}

} // namespace

void tst_NetworkUtilities::gatewayInNamespace_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("gateway");
    QTest::addColumn<QString>("interfaceName");

    // The IPv6 default route and the route in table 100 must not displace the IPv4 default route
    // of the main table.
    QTest::newRow("default route and 600 more")
            << "route add default via 192.0.2.1 dev cvA\n"
               "route add ::/0 via 2001:db8::1 dev cvA\n"
               "route add 198.51.100.0/24 via 192.0.2.9 dev cvA table 100\n"
            << "192.0.2.1"
            << "cvA";
    // Without a default route, the gateway of a more specific route in the main table is the
    // answer.
    QTest::newRow("only the gateways of other routes")
            << "route add 203.0.113.0/24 via 192.0.2.7 dev cvB\n"
            << "192.0.2.7"
            << "cvB";
    // Neither the IPv4 default route in table 100 nor the IPv6 one in the main table counts, so no
    // gateway is found. The empty interface name makes the test skip the comparison of names.
    QTest::newRow("IPv4 gateway only in another table")
            << "route add default via 192.0.2.1 dev cvA table 100\n"
               "route add ::/0 via 2001:db8::1 dev cvA\n"
            << ""
            << "";
}

void tst_NetworkUtilities::gatewayInNamespace()
{
    if (::geteuid() != 0)
        QSKIP("making a network namespace needs root; CI runs as root");
    QFETCH(QString, setup);
    QFETCH(QString, gateway);
    QFETCH(QString, interfaceName);

    static int counter = 0;
    // The process id keeps test runs on one machine apart, and the counter keeps the rows of one
    // run apart: process 4711 makes cvt-4711-1, then cvt-4711-2.
    const QString ns = QStringLiteral("cvt-%1-%2").arg(::getpid()).arg(++counter);
    QVERIFY(run({ "netns", "add", ns }));
    // A failing QVERIFY returns from the function at once, so the removal is tied to the scope.
    // The guard is declared after ns, which it uses by reference, and is therefore destroyed
    // before it.
    const auto removeNs = qScopeGuard([&] { run({ "netns", "del", ns }); });

    // A veth pair inside the namespace, addresses from TEST-NET-1 and the
    // IPv6 documentation range, and 600 routes without a gateway so that
    // the dump is far larger than one datagram.
    QByteArray batch = "link set lo up\n"
                       "link add cvA type veth peer name cvB\n"
                       "link set cvA up\n"
                       "link set cvB up\n"
                       "addr add 192.0.2.2/24 dev cvA\n"
                       "addr add 192.0.2.3/24 dev cvB\n"
                       "addr add 2001:db8::2/64 dev cvA nodad\n";
    for (int i = 0; i < 600; ++i)
        batch += QStringLiteral("route add 10.%1.%2.0/24 dev cvA\n")
                         .arg(i / 250)
                         .arg(i % 250)
                         .toLatin1();
    // The routes of the row come last, because the kernel refuses a route via a gateway that no
    // configured address can reach. For the same reason nodad matters above: the IPv6 address is
    // usable at once, without duplicate address detection.
    batch += setup.toLatin1();
    QVERIFY(run({ "-n", ns, "-batch", "-" }, batch));

    // Both variables are written by the helper thread alone and read after join(), which orders
    // the accesses, so no lock is needed.
    QPair<QString, QNetworkInterface> result;
    bool entered = false;
    // The namespace is entered by one thread only; the rest of the test
    // process stays where it was.
    std::thread inside([&] {
        // For a named namespace, ip keeps a file under /var/run/netns; a descriptor of that file
        // is what setns() takes.
        const int fd =
                ::open(QFile::encodeName("/var/run/netns/" + ns).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return;
        // CLONE_NEWNET moves just the calling thread. It stays in the namespace after the
        // descriptor is closed.
        entered = ::setns(fd, CLONE_NEWNET) == 0;
        ::close(fd);
        // The call has to happen on this thread, since a socket belongs to the network namespace
        // of the thread that opens it.
        if (entered)
            result = NetworkUtilities::getGatewayAndIface();
    });
    // A std::thread that is still joinable when destroyed ends the program, so the join comes
    // before the first QVERIFY, which may return early. This is also why the lambda stores its
    // outcome and checks nothing itself.
    inside.join();
    QVERIFY(entered);

    QCOMPARE(result.first, gateway);
    if (interfaceName.isEmpty()) {
        // No result: the interface is whatever the last examined route named,
        // never together with a gateway.
        QVERIFY(result.first.isEmpty());
    } else {
        QVERIFY(result.second.isValid());
        QCOMPARE(result.second.name(), interfaceName);
    }
}

// Supplies main() with a QCoreApplication and no GUI. The moc file is included below because the
// class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_NetworkUtilities)
#include "tst_networkutilities.moc"
