/*
 * Runs the field checks for ports, MTUs and host names over tables of good and bad texts. Qt Test
 * calls each slot that has a partner ending in _data once per row of that partner's table. The
 * port and MTU checks answer with a message that is empty when the text is accepted, while the
 * host checks return the form to store or a message. The host table feeds several rules from the
 * same row, so a difference between them shows up side by side. The last test covers the helper
 * that collects ASCII forms for display.
 */
#include "models/fieldchecks.h"

#include <QtTest>

// Every row is a text a user could type or paste into a settings field; the
// expected message is matched by a word it must hold, so rewording a message
// does not break the table while a wrong verdict does.
class TestFieldChecks : public QObject
{
    Q_OBJECT

private slots:
    void ports_data()
    {
        // Columns have to be declared before the first row, and each row streams its values in
        // this order and with these types.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("acceptable");
        // Holds both ends of the accepted range, 1 and 65535; their refused neighbours 0 and 65536
        // are in the list below.
        for (const char *good : { "1", "443", "10", "65535" })
            QTest::addRow("%s", good) << QString::fromLatin1(good) << true;
        // Leading zeros: an octal reader would take "0443" for port 291.
        for (const char *bad :
             { "", "0", "00000", "65536", "99999", "-1", "+443", " 443", "443 ", "443\n", "44 3",
               "abc", "4294967297", "1e3", "0x1bb", "0443", "00443", "01" })
            QTest::addRow("'%s'", bad) << QString::fromLatin1(bad) << false;
        // Unicode counts these as decimal digits, so a test with QChar::isDigit() would let them
        // through; the rule takes ASCII digits only.
        QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("٤٤٣") << false;
        // Too long for any integer type. The 4294967297 above is the smaller case of the same
        // risk: it is 2^32 + 1 and would wrap to the valid port 1 in 32 bits.
        QTest::newRow("ten thousand digits") << QString(10000, u'1') << false;
    }
    void ports()
    {
        QFETCH(QString, text);
        QFETCH(bool, acceptable);
        const QString error = fieldChecks::portError(text);
        // An empty message is the only sign of acceptance, so the verdict is compared first and
        // the wording only for refused texts.
        QCOMPARE(error.isEmpty(), acceptable);
        if (!acceptable)
            QVERIFY2(error.contains("1 and 65535"), qPrintable(error));
        // The optional rule may differ from the strict one for the empty text alone: "" is refused
        // above and accepted here, while "0" is refused by both.
        QCOMPARE(fieldChecks::optionalPortError(text).isEmpty(), acceptable || text.isEmpty());
    }

    void mtu_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("acceptable");
        // 576 and 65535 are the ends of the range; 575 and 65536 below sit just outside it.
        for (const char *good : { "576", "1280", "1376", "1500", "65535" })
            QTest::addRow("%s", good) << QString::fromLatin1(good) << true;
        // A pattern that merely ends in $ would accept "1500\n", since $ also matches before a
        // final line feed. Leading zeros are refused here as they are for ports.
        for (const char *bad : { "", "0", "50", "575", "65536", "1500\n", " 1500", "1.5k", "-1500",
                                 "01420", "001500" })
            QTest::addRow("'%s'", bad) << QString::fromLatin1(bad) << false;
    }
    void mtu()
    {
        QFETCH(QString, text);
        QFETCH(bool, acceptable);
        const QString error = fieldChecks::mtuError(text);
        QCOMPARE(error.isEmpty(), acceptable);
        if (!acceptable)
            QVERIFY2(error.startsWith(QStringLiteral("MTU must be between 576 and 65535")),
                     qPrintable(error));
    }

    // The three host rules side by side: a name passes all three; an address
    // only the public-host rule, and only when other devices can reach it.
    void hosts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("publicHost"); // stored form, or "!" and a word of the message
        QTest::addColumn<QString>("certificate"); // the same for a certificate host

        // DNS allows 63 characters in a label, so these two lie on either side of the limit.
        const QString label63(63, u'a');
        const QString label64(64, u'a');
        QString name253;
        // Each pass adds 62 characters, so the loop stops at 310. Cutting to 251 leaves four whole
        // chunks (248) and "bbb"; the "io" appended next makes the last label "bbbio" and the
        // total exactly 253.
        while (name253.size() < 253)
            name253 += QString(61, u'b') + u'.';
        name253.truncate(251);
        name253 += QStringLiteral("io");

        QTest::newRow("name") << "vpn.example.com"
                              << "vpn.example.com"
                              << "vpn.example.com";
        QTest::newRow("upper case") << "VPN.Example.COM"
                                    << "vpn.example.com"
                                    << "vpn.example.com";
        QTest::newRow("hyphen inside") << "my-vpn.example.com"
                                       << "my-vpn.example.com"
                                       << "my-vpn.example.com";
        QTest::newRow("label of 63") << label63 + ".com" << label63 + ".com" << label63 + ".com";
        QTest::newRow("name of 253") << name253 << name253 << name253;
        // The stored form is the ASCII (Punycode) one, not the text as typed.
        QTest::newRow("idn") << QString::fromUtf8("bücher.example") << "xn--bcher-kva.example"
                             << "xn--bcher-kva.example";
        // U+0430 is the Cyrillic letter that looks like a Latin "a". The name is accepted, but its
        // ASCII form no longer reads like "example.com", which makes the difference visible.
        QTest::newRow("look-alike letter")
                << QString::fromUtf8("ex\u0430mple.com") << "xn--exmple-4nf.com"
                << "xn--exmple-4nf.com";
        // Private addresses pass the public-host rule, since devices on the same network can reach
        // them. The certificate rule refuses every address in this table, whatever its kind.
        QTest::newRow("private IPv4") << "10.0.0.1"
                                      << "10.0.0.1"
                                      << "!host name, not an IP";
        QTest::newRow("public IPv4") << "203.0.113.5"
                                     << "203.0.113.5"
                                     << "!host name, not an IP";
        // An IPv6 address is stored in lower case and, as the next row shows, without its
        // brackets.
        QTest::newRow("IPv6") << "2001:DB8::1"
                              << "2001:db8::1"
                              << "!host name, not an IP";
        QTest::newRow("IPv6 in brackets") << "[2001:db8::1]"
                                          << "2001:db8::1"
                                          << "!host name, not an IP";
        QTest::newRow("unique local IPv6") << "fd00::1"
                                           << "fd00::1"
                                           << "!host name, not an IP";

        QTest::newRow("empty") << ""
                               << "!Enter"
                               << "!Enter";
        // Without a dot the name has one label only, which is answered as not being a full host
        // name, not as a bad label.
        QTest::newRow("one label") << "a"
                                   << "!full host name"
                                   << "!full host name";
        // One message covers all label faults: a hyphen at either end, an empty label, a character
        // that is not allowed and a label over 63.
        QTest::newRow("hyphen alone") << "-"
                                      << "!1 to 63"
                                      << "!1 to 63";
        QTest::newRow("leading hyphen") << "-vpn.example.com"
                                        << "!1 to 63"
                                        << "!1 to 63";
        QTest::newRow("trailing hyphen") << "vpn-.example.com"
                                         << "!1 to 63"
                                         << "!1 to 63";
        QTest::newRow("empty label") << "vpn..example.com"
                                     << "!1 to 63"
                                     << "!1 to 63";
        // The root's dot of a fully qualified name: stored without it.
        QTest::newRow("trailing dot") << "vpn.example.com."
                                      << "vpn.example.com"
                                      << "vpn.example.com";
        // Only a single final dot is dropped; the second one leaves an empty label behind.
        QTest::newRow("two trailing dots") << "vpn.example.com.."
                                           << "!1 to 63"
                                           << "!1 to 63";
        // A text of digits and dots alone is answered as a faulty IPv4 address, and that holds
        // even when there is no digit in it. "10.0." and "10.0.1" below follow the same rule.
        QTest::newRow("dot alone") << "."
                                   << "!IPv4"
                                   << "!host name, not an IP";
        QTest::newRow("underscore") << "my_vpn.example.com"
                                    << "!1 to 63"
                                    << "!1 to 63";
        QTest::newRow("label of 64") << label64 + ".com"
                                     << "!1 to 63"
                                     << "!1 to 63";
        QTest::newRow("name of 254") << name253 + "o"
                                     << "!253"
                                     << "!253";
        // The single long label breaks the limit of 63 too, yet the message has to name 253, so
        // the length of the whole name takes precedence.
        QTest::newRow("ten thousand characters") << QString(10000, u'a') + ".com"
                                                 << "!253"
                                                 << "!253";
        QTest::newRow("space inside") << "vpn example.com"
                                      << "!spaces"
                                      << "!spaces";
        // Surrounding spaces are refused rather than trimmed, so the user sees why the text is not
        // taken.
        QTest::newRow("spaces around") << " vpn.example.com "
                                       << "!spaces"
                                       << "!spaces";
        QTest::newRow("line feed after") << "vpn.example.com\n"
                                         << "!spaces"
                                         << "!spaces";
        // The port has its own field: said so, whatever the host's form.
        QTest::newRow("port glued on") << "vpn.example.com:443"
                                       << "!port"
                                       << "!host name, not an IP";
        // The certificate rule answers text with a colon as an address, so its message is about an
        // IP even where a name stands before the port, as in the row above.
        QTest::newRow("port after an IPv4") << "192.0.2.1:51820"
                                            << "!port"
                                            << "!host name, not an IP";
        QTest::newRow("port after a bracketed IPv6") << "[2001:db8::1]:51820"
                                                     << "!port"
                                                     << "!host name, not an IP";
        // The glued port is reported before the loopback address; the user hears of the other
        // fault once the port is gone.
        QTest::newRow("port after the loopback") << "[::1]:51820"
                                                 << "!port"
                                                 << "!host name, not an IP";
        // A last label of digits alone cannot be a top-level domain, and the letters before it
        // keep the text from being taken for an IPv4 address.
        QTest::newRow("numeric last label") << "vpn.123"
                                            << "!full host name"
                                            << "!full host name";
        QTest::newRow("cut IPv4") << "10.0."
                                  << "!IPv4"
                                  << "!host name, not an IP";
        QTest::newRow("three octets") << "10.0.1"
                                      << "!IPv4"
                                      << "!host name, not an IP";
        QTest::newRow("octet over 255") << "10.0.0.256"
                                        << "!IPv4"
                                        << "!host name, not an IP";
        QTest::newRow("leading zero") << "010.0.0.1"
                                      << "!IPv4"
                                      << "!host name, not an IP";
        // From here to the IPv4-mapped row one message, known by the word "loopback", serves every
        // address that other devices cannot use to reach a host.
        QTest::newRow("IPv4 loopback") << "127.0.0.1"
                                       << "!loopback"
                                       << "!host name, not an IP";
        QTest::newRow("IPv4 loopback, not the first") << "127.8.9.10"
                                                      << "!loopback"
                                                      << "!host name, not an IP";
        QTest::newRow("IPv4 unspecified") << "0.0.0.0"
                                          << "!loopback"
                                          << "!host name, not an IP";
        QTest::newRow("IPv4 this network") << "0.1.2.3"
                                           << "!loopback"
                                           << "!host name, not an IP";
        QTest::newRow("IPv4 link-local") << "169.254.1.1"
                                         << "!loopback"
                                         << "!host name, not an IP";
        QTest::newRow("IPv4 multicast") << "224.0.0.1"
                                        << "!loopback"
                                        << "!host name, not an IP";
        QTest::newRow("IPv4 broadcast") << "255.255.255.255"
                                        << "!loopback"
                                        << "!host name, not an IP";
        QTest::newRow("IPv6 loopback") << "::1"
                                       << "!loopback"
                                       << "!host name, not an IP";
        QTest::newRow("IPv6 loopback in brackets") << "[::1]"
                                                   << "!loopback"
                                                   << "!host name, not an IP";
        QTest::newRow("IPv6 unspecified") << "::"
                                          << "!loopback"
                                          << "!host name, not an IP";
        QTest::newRow("IPv6 link-local") << "fe80::1"
                                         << "!loopback"
                                         << "!host name, not an IP";
        QTest::newRow("IPv6 multicast") << "ff02::1"
                                        << "!loopback"
                                        << "!host name, not an IP";
        // The IPv4 address inside the IPv6 form decides; judged as plain IPv6 it would not equal
        // ::1.
        QTest::newRow("IPv4-mapped loopback") << "::ffff:127.0.0.1"
                                              << "!loopback"
                                              << "!host name, not an IP";
        // A zone names an interface of one device and means nothing on another, so it has a
        // message of its own, which comes before the link-local one.
        QTest::newRow("IPv6 with a zone") << "fe80::1%eth0"
                                          << "!interface"
                                          << "!host name, not an IP";
        QTest::newRow("IPv6 cut") << "2001:db8:"
                                  << "!IPv6"
                                  << "!host name, not an IP";
        QTest::newRow("IPv6 half bracketed") << "[2001:db8::1"
                                             << "!IPv6"
                                             << "!host name, not an IP";
    }
    void hosts()
    {
        QFETCH(QString, text);
        QFETCH(QString, publicHost);
        QFETCH(QString, certificate);

        // The QVERIFY2 and QCOMPARE macros return from this lambda only, so after a failure in one
        // rule the remaining rules are still checked for the same row.
        const auto verify = [](const fieldChecks::HostCheck &check, const QString &expected) {
            if (expected.startsWith(u'!')) {
                // A check fills exactly one of host and error. With "!port" the host must be empty
                // and the message must contain "port", the text after the mark.
                QVERIFY2(check.host.isEmpty(), qPrintable(check.host));
                QVERIFY2(check.error.contains(expected.mid(1)), qPrintable(check.error));
            } else {
                QVERIFY2(check.error.isEmpty(), qPrintable(check.error));
                QCOMPARE(check.host, expected);
            }
        };
        verify(fieldChecks::checkPublicHost(text), publicHost);
        verify(fieldChecks::checkCertificateHost(text), certificate);
        if (!certificate.startsWith(u'!') || !certificate.contains(QLatin1String("not an IP")))
            verify(fieldChecks::checkHostName(text), certificate);
        // As with ports, only the empty text is treated differently: no error here, while
        // checkPublicHost asks for a value.
        QCOMPARE(fieldChecks::checkOptionalPublicHost(text).error,
                 text.isEmpty() ? QString() : fieldChecks::checkPublicHost(text).error);
    }

    // An entry is added only when the check accepts the text and its stored form differs from it.
    // Of the three calls only "a" qualifies: "b" is already in its stored form, and "c" is a
    // loopback address, which is refused.
    void asciiFormsOnlyWhereTheTextChanges()
    {
        QVariantMap forms;
        const QString idn = QString::fromUtf8("bücher.example");
        fieldChecks::putAsciiForm(forms, "a", idn, fieldChecks::checkPublicHost(idn));
        fieldChecks::putAsciiForm(forms, "b", "vpn.example.com",
                                  fieldChecks::checkPublicHost("vpn.example.com"));
        fieldChecks::putAsciiForm(forms, "c", "127.0.0.1",
                                  fieldChecks::checkPublicHost("127.0.0.1"));
        QCOMPARE(forms, (QVariantMap{ { "a", "xn--bcher-kva.example" } }));
    }
};

QTEST_GUILESS_MAIN(TestFieldChecks)
#include "tst_fieldchecks.moc"
