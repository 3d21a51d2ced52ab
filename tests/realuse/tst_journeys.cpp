// Journeys through the whole program as a user takes them: on a virtual
// display, by the keyboard, with one program start a journey. Each journey is
// a CTest test of its own (the function's name is its argument).
#include "realusedriver.h"

#include <QTest>

namespace {

// The window's base colour, under every page.
constexpr QRgb baseColour = qRgb(0x10, 0x10, 0x12);

// Whether the tab bar (a surface of another colour along the bottom edge) is
// on screen: the bottom rows are the base colour on a page without it.
bool tabBarShown(const QImage &image)
{
    const int band = 16;
    if (image.height() <= band)
        return false;
    for (int y = image.height() - band; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != baseColour)
                return true;
        }
    }
    return false;
}

} // namespace

class TestJourneys : public QObject
{
    Q_OBJECT

private slots:
    void firstStart();
};

// With nothing stored the window opens on the setup start page, without the
// tab bar, and a session end leaves nothing stored.
void TestJourneys::firstStart()
{
    RealUse use(QStringLiteral("first-start"));
    QVERIFY2(use.startDisplay(), qPrintable(use.errorString()));
    QVERIFY2(use.startFakes(), qPrintable(use.errorString()));
    QVERIFY2(use.start(), qPrintable(use.errorString()));
    QVERIFY2(!tabBarShown(use.lastShot()), qPrintable(use.lastShotPath()));
    QVERIFY2(use.quit(), qPrintable(use.errorString()));
    QCOMPARE(use.storedServers().size(), 0);
}

QTEST_GUILESS_MAIN(TestJourneys)
#include "tst_journeys.moc"
