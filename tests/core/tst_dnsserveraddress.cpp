// The one rule for DNS server values: an IPv4 or IPv6 address literal, read
// strictly, written in one canonical form.
#include "core/addressliteral.h"
#include "core/dnsserveraddress.h"

#include <QTest>

using namespace corvane;

// Holds two tests: a table of single values, for which Qt Test calls values_data first and then
// values once per row, and one mixed list that goes through validOnly.
class tst_DnsServerAddress : public QObject
{
    Q_OBJECT
private slots:
    void values_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("canonical"); // empty: refused

        QTest::newRow("IPv4") << "1.1.1.1"
                              << "1.1.1.1";
        QTest::newRow("IPv4 edges") << "255.255.255.0"
                                    << "255.255.255.0";
        QTest::newRow("built-in resolver") << "172.29.172.254"
                                           << "172.29.172.254";
        QTest::newRow("IPv6") << "2606:4700:4700::1111"
                              << "2606:4700:4700::1111";
        // The canonical form lowers the case, drops leading zeros and folds the run of zero
        // groups: 0DB8 becomes db8 and the five zero groups become "::", which leaves
        // 2001:db8::53.
        QTest::newRow("IPv6 long form, capitals") << "2001:0DB8:0:0:0:0:0:53"
                                                  << "2001:db8::53";
        QTest::newRow("IPv6 with an IPv4 tail") << "::ffff:1.2.3.4"
                                                << "::ffff:1.2.3.4";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("command after it") << "1.1.1.1; rm -rf /"
                                          << "";
        QTest::newRow("substitution") << "$(touch /tmp/x)"
                                      << "";
        // Nothing is trimmed: the line feed at the end is enough to refuse a value that is valid
        // without it.
        QTest::newRow("line feed") << "1.1.1.1\n"
                                   << "";
        QTest::newRow("leading blank") << " 1.1.1.1"
                                       << "";
        QTest::newRow("host name") << "dns.example.org"
                                   << "";
        QTest::newRow("with a port") << "1.1.1.1:53"
                                     << "";
        QTest::newRow("with a prefix") << "1.1.1.0/24"
                                       << "";
        QTest::newRow("three parts") << "1.1.1"
                                     << "";
        QTest::newRow("one number") << "16843009"
                                    << "";
        QTest::newRow("octal-looking part") << "01.1.1.1"
                                            << "";
        QTest::newRow("hexadecimal part") << "0x1.1.1.1"
                                          << "";
        QTest::newRow("part above 255") << "1.1.1.256"
                                        << "";
        QTest::newRow("five parts") << "1.1.1.1.1"
                                    << "";
        QTest::newRow("trailing dot") << "1.1.1.1."
                                      << "";
        QTest::newRow("IPv6 zone") << "fe80::1%eth0"
                                   << "";
        QTest::newRow("IPv6 in brackets") << "[2001:db8::1]"
                                          << "";
        // The IPv4 tail follows the same strict rule as a plain IPv4 value: the leading zero in 04
        // refuses the whole text.
        QTest::newRow("IPv6 with a bad IPv4 tail") << "::ffff:1.2.3.04"
                                                   << "";
        QTest::newRow("IPv6 two gaps") << "2001::db8::1"
                                       << "";
        // U+0661 counts as a digit for QChar::isDigit, but only ASCII digits may pass.
        QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("\u0661.1.1.1") << "";
    }
    void values()
    {
        QFETCH(QString, text);
        QFETCH(QString, canonical);
        QCOMPARE(DnsServerAddress::isValid(text), !canonical.isEmpty());
        // A refused value comes back as an empty optional, which value_or turns into the empty
        // string that the column uses for a refusal.
        QCOMPARE(DnsServerAddress::canonical(text).value_or(QString()), canonical);
    }

    void listKeepsValidEntriesInOrder()
    {
        QStringList refused;
        // Valid entries come back in canonical form and in input order, while refused ones are
        // reported as they were given, the empty entry included.
        const QStringList valid = DnsServerAddress::validOnly(
                { "9.9.9.9", "1.1.1.1;id", "2001:DB8::1", "", "8.8.8.8" }, &refused);
        QCOMPARE(valid, (QStringList{ "9.9.9.9", "2001:db8::1", "8.8.8.8" }));
        QCOMPARE(refused, (QStringList{ "1.1.1.1;id", "" }));
        // The list for refused entries is optional.
        QCOMPARE(DnsServerAddress::validOnly({ "x" }), QStringList());
    }
};

QTEST_GUILESS_MAIN(tst_DnsServerAddress)
#include "tst_dnsserveraddress.moc"
