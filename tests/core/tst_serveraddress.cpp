/*
 * Runs a table of addresses through ServerAddress::canonical() and checks that each comes back in
 * one fixed spelling or is refused. An accepted result must tell host names from IP literals
 * through isLiteral() and must pass through canonical() again unchanged. A refused text must have
 * a non-empty explanation from problem(). The refused rows cover malformed names and numbers, and
 * characters that a shell, a path or a command line would read in a special way.
 */
#include "core/serveraddress.h"

#include <QTest>

using namespace corvane;

class tst_ServerAddress : public QObject
{
    Q_OBJECT

private slots:
    void canonical_data();
    void canonical();
};

// The expected column doubles as the verdict: the empty text is itself refused, so "" can stand
// for refusal. For refused rows the literal column is not looked at and its false means nothing.
void tst_ServerAddress::canonical_data()
{
    QTest::addColumn<QString>("text");
    // Empty when the text is refused.
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("literal");

    QTest::newRow("name") << "vpn.example.com"
                          << "vpn.example.com" << false;
    QTest::newRow("name in capitals") << "VPN.Example.COM"
                                      << "vpn.example.com" << false;
    QTest::newRow("single label") << "gateway"
                                  << "gateway" << false;
    // A digit at the start must not push the text into the IPv4 branch and have it refused there.
    QTest::newRow("label starting with a digit") << "1vpn.example.net"
                                                 << "1vpn.example.net" << false;
    QTest::newRow("hyphen inside") << "my-vpn.example"
                                   << "my-vpn.example" << false;
    // 63 characters is the longest label DNS allows, so this row and the next stand on either side
    // of the limit.
    QTest::newRow("63 letter label")
            << QString(63, u'a') + ".example" << QString(63, u'a') + ".example" << false;
    QTest::newRow("64 letter label") << QString(64, u'a') + ".example"
                                     << "" << false;
    QTest::newRow("name of 254") << QString(250, u'a') + ".com"
                                 << "" << false;
    QTest::newRow("hyphen first") << "-vpn.example"
                                  << "" << false;
    QTest::newRow("hyphen last") << "vpn-.example"
                                 << "" << false;
    QTest::newRow("empty label") << "vpn..example"
                                 << "" << false;
    QTest::newRow("trailing dot") << "vpn.example."
                                  << "" << false;
    QTest::newRow("underscore") << "vpn_1.example"
                                << "" << false;
    QTest::newRow("blank inside") << "vpn example"
                                  << "" << false;
    QTest::newRow("leading blank") << " vpn.example"
                                   << "" << false;
    QTest::newRow("semicolon") << "vpn.example;id"
                               << "" << false;
    QTest::newRow("command") << "$(id)"
                             << "" << false;
    QTest::newRow("option") << "--up"
                            << "" << false;
    QTest::newRow("slash") << "vpn.example/24"
                           << "" << false;
    // The letter is refused as it stands and not converted to an ASCII form.
    QTest::newRow("non-ASCII") << QString::fromUtf8("vpn.ex\xc3\xa4mple") << "" << false;
    QTest::newRow("empty") << ""
                           << "" << false;

    QTest::newRow("IPv4") << "192.0.2.1"
                          << "192.0.2.1" << true;
    // Made of digits and dots, this would pass the rules for names, yet it is refused: some
    // address parsers read 1.1.1 as 1.1.0.1.
    QTest::newRow("IPv4 short") << "1.1.1"
                                << "" << false;
    // A leading zero is ambiguous, since some parsers read 010 as octal 8 and others as 10.
    QTest::newRow("IPv4 octal") << "010.1.1.1"
                                << "" << false;
    QTest::newRow("IPv4 above 255") << "256.1.1.1"
                                    << "" << false;
    QTest::newRow("IPv4 with blank") << "1.1.1.1 "
                                     << "" << false;
    // Capitals become small and the zero groups fold into the double colon, so two spellings of
    // one address are stored alike.
    QTest::newRow("IPv6") << "2001:DB8:0:0::1"
                          << "2001:db8::1" << true;
    QTest::newRow("IPv6 mapped IPv4") << "::ffff:192.0.2.1"
                                      << "::ffff:192.0.2.1" << true;
    // The scope is kept in the result, because a link-local address cannot be reached without
    // knowing its interface.
    QTest::newRow("IPv6 scope name") << "fe80::1%wlp2s0"
                                     << "fe80::1%wlp2s0" << true;
    QTest::newRow("IPv6 scope with dot and hyphen") << "fe80::1%br-lan.100"
                                                    << "fe80::1%br-lan.100" << true;
    QTest::newRow("IPv6 scope number") << "fe80::1%3"
                                       << "fe80::1%3" << true;
    QTest::newRow("IPv6 scope shell") << "fe80::1%;touch${IFS}marker;"
                                      << "" << false;
    QTest::newRow("IPv6 scope command") << "fe80::1%$(id)"
                                        << "" << false;
    QTest::newRow("IPv6 scope blank") << "fe80::1%eth 0"
                                      << "" << false;
    QTest::newRow("IPv6 scope slash") << "fe80::1%../x"
                                      << "" << false;
    // A Linux interface name holds at most 15 characters, and this scope has 16.
    QTest::newRow("IPv6 scope too long") << "fe80::1%" + QString(16, u'e') << "" << false;
    QTest::newRow("IPv6 two scopes") << "fe80::1%eth0%eth1"
                                     << "" << false;
    QTest::newRow("IPv6 bracketed") << "[2001:db8::1]"
                                    << "" << false;
    QTest::newRow("IPv6 with prefix") << "2001:db8::/32"
                                      << "" << false;
}

void tst_ServerAddress::canonical()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QFETCH(bool, literal);
    const std::optional<QString> result = ServerAddress::canonical(text);
    // A refusal has no value and turns into the empty text here, which matches the "" of the
    // refused rows.
    QCOMPARE(result.value_or(QString()), expected);
    if (result) {
        QCOMPARE(ServerAddress::isLiteral(*result), literal);
        // The stored form reads back as itself.
        QCOMPARE(ServerAddress::canonical(*result), result);
    } else {
        QVERIFY(!ServerAddress::problem(text).isEmpty());
    }
}

QTEST_GUILESS_MAIN(tst_ServerAddress)
#include "tst_serveraddress.moc"
