#include "models/publichostinputvalidator.h"

#include <QTest>

// The public-host keystroke rule, walked step by step: each group of rows is
// decided by the step it names, in the order the rule takes them.
class TestPublicHostInputValidator : public QObject
{
    Q_OBJECT

private slots:
    void rule_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("allowed");

        // 1. Length: a host name has at most 253 characters.
        QTest::newRow("1: 253 letters") << QString(253, u'a') << true;
        QTest::newRow("1: 254 letters") << QString(254, u'a') << false;
        QTest::newRow("1: 254 characters of a dotted name")
                << (QString(63, u'a') + '.' + QString(63, u'b') + '.' + QString(63, u'c') + '.' +
                    QString(62, u'd'))
                << false;
        QTest::newRow("1: 254 characters of an IPv4 shape") << ("1." + QString(252, u'1')) << false;

        // 2. Characters: letters, digits, ".", ":" and "-" only.
        QTest::newRow("2: empty") << "" << true;
        QTest::newRow("2: underscore") << "my_host.example" << false;
        QTest::newRow("2: space") << "my host" << false;
        QTest::newRow("2: slash") << "example.com/path" << false;
        QTest::newRow("2: at sign") << "user@example.com" << false;
        QTest::newRow("2: non-ASCII letter") << QStringLiteral("b\u00fccher.de") << false;
        QTest::newRow("2: trailing line break") << "example.com\n" << false;
        QTest::newRow("2: leading line break") << "\nexample.com" << false;
        QTest::newRow("2: hyphen") << "my-host" << true;

        // 3. A bare number is one octet at most.
        QTest::newRow("3: one digit") << "0" << true;
        QTest::newRow("3: three digits") << "123" << true;
        QTest::newRow("3: four digits") << "1234" << false;
        QTest::newRow("3: three digits above an octet") << "999" << true;

        // 4.1 Digits and dots: the shape of a partly typed IPv4 address.
        QTest::newRow("4.1: full address") << "192.168.1.1" << true;
        QTest::newRow("4.1: ends in a dot") << "192.168." << true;
        QTest::newRow("4.1: values are not checked") << "256.1" << true;
        QTest::newRow("4.1: four groups of 999") << "999.999.999.999" << true;
        QTest::newRow("4.1: fourth dot") << "192.168.1.1.1" << false;
        QTest::newRow("4.1: empty group") << "10..1" << false;
        QTest::newRow("4.1: leading dot") << ".1" << false;
        QTest::newRow("4.1: four-digit group") << "1.2.3.4567" << false;
        QTest::newRow("4.1: four-digit first group") << "1234.5" << false;

        // 4.2 With a colon: IPv6 characters, at most 45 of them.
        QTest::newRow("4.2: link-local") << "fe80::1" << true;
        QTest::newRow("4.2: capital hex digits") << "FE80::ABCD" << true;
        QTest::newRow("4.2: IPv4 tail") << "::ffff:192.0.2.1" << true;
        QTest::newRow("4.2: letter beyond f") << "fe80::g1" << false;
        QTest::newRow("4.2: host and port") << "example.com:443" << false;
        QTest::newRow("4.2: 45 characters")
                << "ffff:ffff:ffff:ffff:ffff:ffff:255.255.255.255" << true;
        QTest::newRow("4.2: 46 characters")
                << "ffff:ffff:ffff:ffff:ffff:ffff:255.255.255.2550" << false;
        QTest::newRow("4.2: 46 colons") << QString(46, u':') << false;

        // 5. An octet glued to a label that starts with digits and a letter.
        QTest::newRow("5: 1.2a") << "1.2a" << false;
        QTest::newRow("5: 10.2fast") << "10.2fast" << false;
        QTest::newRow("5: first part not an octet") << "300.2a" << true;
        QTest::newRow("5: second part a name") << "1.fast" << true;

        // 6. A complete IPv4 address with letters glued to its last octet.
        QTest::newRow("6: 1.2.3.4a") << "1.2.3.4a" << false;
        QTest::newRow("6: 192.168.1.1x") << "192.168.1.1x" << false;
        QTest::newRow("6: three parts") << "1.2.3a" << true;
        // Only octets make an address: "1.2.300" is a name, and "4a" is short.
        QTest::newRow("6: third part not an octet") << "1.2.300.4a" << true;

        // 7. A label may begin with a number of at most 255 before letters.
        QTest::newRow("7: 2fast") << "2fast" << true;
        QTest::newRow("7: 255fast.com") << "255fast.com" << true;
        QTest::newRow("7: 256fast.com") << "256fast.com" << false;
        QTest::newRow("7: 300fast") << "300fast" << false;
        QTest::newRow("7: 1000fast") << "1000fast" << false;
        QTest::newRow("7: leading zeros make four digits") << "0099fast" << false;
        QTest::newRow("7: in a later label") << "www.300fast.com" << false;
        QTest::newRow("7: IPv6 text 300a::1") << "300a::1" << false;
        QTest::newRow("7: IPv6 text 20a1::1") << "20a1::1" << true;

        // 8. Everything else.
        QTest::newRow("8: host name") << "proxy.example.com" << true;
        QTest::newRow("8: capitals") << "Proxy.Example.COM" << true;
        QTest::newRow("8: single label") << "localhost" << true;
        QTest::newRow("8: trailing hyphen while typing") << "my-" << true;
    }

    void rule()
    {
        QFETCH(QString, text);
        QFETCH(bool, allowed);

        QCOMPARE(mtproxyPublicHostInputAllowed(text), allowed);

        // The validator answers the rule and nothing else, and leaves the
        // field's text and cursor alone.
        PublicHostInputValidator validator;
        QString edited = text;
        int cursor = int(text.size() / 2);
        QCOMPARE(validator.validate(edited, cursor),
                 allowed ? QValidator::Acceptable : QValidator::Invalid);
        QCOMPARE(edited, text);
        QCOMPARE(cursor, int(text.size() / 2));

        // fixup keeps the base behaviour: nothing changes.
        validator.fixup(edited);
        QCOMPARE(edited, text);
    }
};

QTEST_GUILESS_MAIN(TestPublicHostInputValidator)
#include "tst_publichostinputvalidator.moc"
