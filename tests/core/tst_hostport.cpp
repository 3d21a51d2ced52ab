// A server typed as "host", "host:port", a bare IPv6 address or
// "[IPv6 address]:port": what is host, what is port, and which texts are
// refused rather than read some other way.
#include "core/hostport.h"

#include <QTest>

using namespace corvane;

// Lets the fault type pass through a QTest data column, which stores its values by meta-type. The
// macro belongs at global scope, outside the namespace of the type.
Q_DECLARE_METATYPE(corvane::HostPort::Fault)

class tst_HostPort : public QObject
{
    Q_OBJECT
private slots:
    // A refused text gives port 0. For ManySeparators, Brackets and Host the expected host is the
    // whole text as typed, port included; for Port the text was already split, so the host part
    // alone comes back.
    void parse_data()
    {
        using F = HostPort::Fault;
        // The column names and types must match the QFETCH lines in parse().
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port"); // 0: none typed
        QTest::addColumn<F>("fault");

        QTest::newRow("IPv4 alone") << "192.0.2.10"
                                    << "192.0.2.10" << 0 << F::None;
        QTest::newRow("IPv4 and port") << "192.0.2.10:2222"
                                       << "192.0.2.10" << 2222 << F::None;
        QTest::newRow("name and port") << "vps.example.org:22"
                                       << "vps.example.org" << 22 << F::None;
        QTest::newRow("name alone") << "vps.example.org"
                                    << "vps.example.org" << 0 << F::None;
        // 65535 is the largest value 16 bits hold; 65536 is refused further down.
        QTest::newRow("highest port") << "192.0.2.10:65535"
                                      << "192.0.2.10" << 65535 << F::None;
        QTest::newRow("lowest port") << "192.0.2.10:1"
                                     << "192.0.2.10" << 1 << F::None;

        // Both families: the colons of an IPv6 address are not separators.
        QTest::newRow("IPv6 bare") << "2001:db8::1"
                                   << "2001:db8::1" << 0 << F::None;
        // A bare literal is rewritten, not copied: 0DB8 loses its zero and capitals, and the five
        // zero groups shrink to "::".
        QTest::newRow("IPv6 bare, long form in capitals") << "2001:0DB8:0:0:0:0:0:1"
                                                          << "2001:db8::1" << 0 << F::None;
        // The text ends in ":1", which must stay part of the address and not become port 1.
        QTest::newRow("IPv6 loopback") << "::1"
                                       << "::1" << 0 << F::None;
        QTest::newRow("IPv6 in brackets") << "[2001:db8::1]"
                                          << "2001:db8::1" << 0 << F::None;
        QTest::newRow("IPv6 in brackets with port") << "[2001:db8::1]:22"
                                                    << "2001:db8::1" << 22 << F::None;
        // The IPv4 tail keeps its dotted form in the host instead of turning into two hexadecimal
        // groups.
        QTest::newRow("IPv6 with IPv4 tail and port") << "[::ffff:192.0.2.1]:2222"
                                                      << "::ffff:192.0.2.1" << 2222 << F::None;

        // Refused: never a port taken from the middle, nothing dropped.
        QTest::newRow("two separators") << "127.0.0.1:22:99999"
                                        << "127.0.0.1:22:99999" << 0 << F::ManySeparators;
        // With 2222 and 99 both valid ports, a range check could not refuse this text; the second
        // colon has to.
        QTest::newRow("two separators, both in range")
                << "192.0.2.10:2222:99"
                << "192.0.2.10:2222:99" << 0 << F::ManySeparators;
        // A zone is not accepted as part of an IPv6 address, so the colons left over count as
        // separators and the fault is not Host.
        QTest::newRow("IPv6 with a zone") << "fe80::1%eth0"
                                          << "fe80::1%eth0" << 0 << F::ManySeparators;
        // The empty piece after the last colon still counts, so this is not reported as a bad
        // port.
        QTest::newRow("name with two separators") << "host:22:"
                                                  << "host:22:" << 0 << F::ManySeparators;
        QTest::newRow("IPv4 in brackets") << "[192.0.2.10]:22"
                                          << "[192.0.2.10]:22" << 0 << F::Brackets;
        // Without its bracket the rest, 2001:db8::1:22, would be a valid IPv6 address with 22 as
        // its last group.
        QTest::newRow("no closing bracket") << "[2001:db8::1:22"
                                            << "[2001:db8::1:22" << 0 << F::Brackets;
        QTest::newRow("text after the bracket") << "[2001:db8::1]22"
                                                << "[2001:db8::1]22" << 0 << F::Brackets;
        QTest::newRow("name in brackets") << "[vps.example.org]"
                                          << "[vps.example.org]" << 0 << F::Brackets;
        QTest::newRow("port too high") << "127.0.0.1:99999"
                                       << "127.0.0.1" << 0 << F::Port;
        // Zero in the result means that no port was typed, so a typed zero has to be a fault.
        QTest::newRow("port zero") << "127.0.0.1:0"
                                   << "127.0.0.1" << 0 << F::Port;
        QTest::newRow("port negative") << "127.0.0.1:-22"
                                       << "127.0.0.1" << 0 << F::Port;
        QTest::newRow("port in letters") << "127.0.0.1:ssh"
                                         << "127.0.0.1" << 0 << F::Port;
        QTest::newRow("port with a blank") << "127.0.0.1: 22"
                                           << "127.0.0.1" << 0 << F::Port;
        // This number is 2^32 + 22: cut to 32 bits it would pass as port 22.
        QTest::newRow("port beyond 32 bits") << "host.example:4294967318"
                                             << "host.example" << 0 << F::Port;
        // A colon promises a port, so an empty one differs from a bare name.
        QTest::newRow("nothing after the colon") << "host.example:"
                                                 << "host.example" << 0 << F::Port;
        QTest::newRow("IPv6 in brackets, empty port") << "[2001:db8::1]:"
                                                      << "2001:db8::1" << 0 << F::Port;
        QTest::newRow("IPv6 in brackets, port too high") << "[2001:db8::1]:65536"
                                                         << "2001:db8::1" << 0 << F::Port;

        // The host is a server address as every import door reads one: a
        // name in lower case, a literal written in full, nothing else.
        QTest::newRow("name in capitals") << "VPS.Example.org:22"
                                          << "vps.example.org" << 22 << F::None;
        // Blanks are not trimmed away.
        QTest::newRow("leading blank") << " 192.0.2.10"
                                       << " 192.0.2.10" << 0 << F::Host;
        // Some address parsers expand 1.1.1 to 1.1.0.1. The port is good here, yet the fault is
        // Host and the whole text comes back.
        QTest::newRow("short IPv4 form") << "1.1.1:22"
                                         << "1.1.1:22" << 0 << F::Host;
        // Parsers disagree on 010: octal 8 or decimal 10.
        QTest::newRow("IPv4 with a leading zero") << "192.0.2.010"
                                                  << "192.0.2.010" << 0 << F::Host;
        QTest::newRow("shell text") << "host;touch${IFS}marker"
                                    << "host;touch${IFS}marker" << 0 << F::Host;
        QTest::newRow("underscore") << "my_host.example"
                                    << "my_host.example" << 0 << F::Host;
        QTest::newRow("label ending in a hyphen") << "vps-.example.org"
                                                  << "vps-.example.org" << 0 << F::Host;
        QTest::newRow("name outside ASCII") << QString::fromUtf8("bücher.example")
                                            << QString::fromUtf8("bücher.example") << 0 << F::Host;
    }
    // The fault is compared first, since QCOMPARE leaves the function at the first mismatch and
    // the fault tells most about a wrong reading.
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(HostPort::Fault, fault);
        const HostPort::Parsed parsed = HostPort::parse(text);
        QCOMPARE(parsed.fault, fault);
        QCOMPARE(parsed.host, host);
        QCOMPARE(parsed.port, port);
    }
};

QTEST_GUILESS_MAIN(tst_HostPort)
#include "tst_hostport.moc"
