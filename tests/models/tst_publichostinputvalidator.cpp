/*
 * Feeds sample hosts to PublicHostInputValidator and checks that it answers Acceptable or
 * Intermediate while leaving text and cursor alone.
 */
#include "models/publichostinputvalidator.h"

#include <QtTest>

// The validator puts the editors' public-host verdict on a field: the page's
// acceptableInput then says what the editor would say, and nothing typed or
// pasted is dropped or changed.
class TestPublicHostInputValidator : public QObject
{
    Q_OBJECT

private slots:
    void verdict_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("acceptable");

        // Empty text is accepted too, so a field left blank does not count as an error.
        for (const char *good :
             { "", "vpn.example.com", "203.0.113.7", "10.0.0.1", "2001:db8::1", "[2001:db8::1]" })
            QTest::addRow("'%s'", good) << QString::fromLatin1(good) << true;
        QTest::newRow("internationalised name") << QString::fromUtf8("bücher.example") << true;
        for (const char *bad :
             { "10.0.", "a", "-", "::", "::1", "127.0.0.1", "0.0.0.0", " vpn.example.com",
               "vpn example.com", "fe80::1", "224.0.0.1", "vpn.example.com\n" })
            QTest::addRow("'%s'", bad) << QString::fromLatin1(bad) << false;
        QTest::newRow("ten thousand characters") << QString(10000, u'a') << false;
    }

    void verdict()
    {
        QFETCH(QString, text);
        QFETCH(bool, acceptable);

        PublicHostInputValidator validator;
        QString edited = text;
        // The cursor starts in the middle, at 7 for the 15 characters of vpn.example.com, so a
        // move to either end would show.
        int cursor = int(text.size() / 2);
        // A bad host gives Intermediate, not Invalid: Qt text fields refuse an edit that makes the
        // text Invalid, which would drop what the user typed.
        QCOMPARE(validator.validate(edited, cursor),
                 acceptable ? QValidator::Acceptable : QValidator::Intermediate);
        QCOMPARE(edited, text);
        QCOMPARE(cursor, int(text.size() / 2));
        validator.fixup(edited);
        QCOMPARE(edited, text);
    }
};

QTEST_GUILESS_MAIN(TestPublicHostInputValidator)
#include "tst_publichostinputvalidator.moc"
