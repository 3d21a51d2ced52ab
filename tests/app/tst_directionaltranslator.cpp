// The catalogue's texts in a right-to-left language read right to left
// whatever they start with, and what is filled into them keeps its own order.
#include "app/services/directionaltranslator.h"

#include <QTest>

namespace {

// Invisible Unicode controls: the right-to-left mark, the first-strong and left-to-right isolate
// openers, and the one closer that ends either isolate. As named constants they stay visible in
// the expected texts below.
const QChar rlm(0x200F);
const QChar fsi(0x2068);
const QChar lri(0x2066);
const QChar pdi(0x2069);

// One closer ends both kinds of isolate, so only the opener varies between callers.
QString isolated(QChar opener, const QString &piece)
{
    return opener + piece + pdi;
}

} // namespace

class TestDirectionalTranslator : public QObject
{
    Q_OBJECT

private slots:
    void rightToLeftForm_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        // The first strong letter is Latin and would turn the paragraph left to right, so a mark
        // is expected in front.
        QTest::newRow("Latin word first")
                << QStringLiteral("VPN کنیکٹ ہے") << rlm + QStringLiteral("VPN کنیکٹ ہے");
        // The mark stands outside the isolate, so filling in %1 cannot displace it.
        QTest::newRow("placeholder first")
                << QStringLiteral("%1 از سرور حذف شود؟")
                << rlm + isolated(fsi, QStringLiteral("%1")) + QStringLiteral(" از سرور حذف شود؟");
        // The first letter already sets the direction. %L2 is wrapped whole, its L included.
        QTest::newRow("Arabic first: placeholders isolated, no mark")
                << QStringLiteral("حذف %1 و %L2")
                << QStringLiteral("حذف ") + isolated(fsi, QStringLiteral("%1")) +
                        QStringLiteral(" و ") + isolated(fsi, QStringLiteral("%L2"));
        // An address written in the text gets the fixed left-to-right opener, while a placeholder,
        // whose value comes later, gets the first-strong one.
        QTest::newRow("addresses left to right")
                << QStringLiteral("مثال 1.1.1.1 أو 2606:4700:4700::1111")
                << QStringLiteral("مثال ") + isolated(lri, QStringLiteral("1.1.1.1")) +
                        QStringLiteral(" أو ") +
                        isolated(lri, QStringLiteral("2606:4700:4700::1111"));
        QTest::newRow("number first")
                << QStringLiteral("%n دقیقه")
                << rlm + isolated(fsi, QStringLiteral("%n")) + QStringLiteral(" دقیقه");
        // A link's address inside a tag stays whole.
        QTest::newRow("placeholder inside a tag")
                << QStringLiteral("استخدم <a href=\"%1\">Tor</a> %2")
                << QStringLiteral("استخدم <a href=\"%1\">Tor</a> ") + isolated(fsi, "%2");
        // Without a right-to-left letter even %1 stays bare.
        QTest::newRow("no right-to-left letter: as it is")
                << QStringLiteral("https://example.org/%1")
                << QStringLiteral("https://example.org/%1");
        QTest::newRow("Latin only with a number")
                << QStringLiteral("Port %1") << QStringLiteral("Port %1");
        // A percent sign with no number or n after it is not a placeholder, so nothing is wrapped.
        QTest::newRow("percent sign after Arabic")
                << QStringLiteral("تم 100%") << QStringLiteral("تم 100%");
    }

    void rightToLeftForm()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const QString form = DirectionalTranslator::rightToLeftForm(text);
        QCOMPARE(form, expected);
        // Qt lays the paragraph out right to left.
        if (form != text || text.front().direction() == QChar::DirAL ||
            text.front().direction() == QChar::DirR)
            QVERIFY(form.isRightToLeft());
        // Filled in, the placeholders' marks stay around the value.
        if (form.contains(isolated(fsi, QStringLiteral("%1"))))
            QVERIFY(form.arg(QStringLiteral("Box")).contains(isolated(fsi, "Box")));
    }
};

// Only strings are handled, so no GUI application is started.
QTEST_GUILESS_MAIN(TestDirectionalTranslator)
#include "tst_directionaltranslator.moc"
