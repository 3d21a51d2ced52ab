// The kit's shader effects drawn by a real GL renderer (Mesa, on an X server
// of the test's own): a picture tinted in one colour, a glow round a box and
// the busy overlay's backdrop within its rounded corners. The offscreen
// renderer of the other tests draws none of them.
#include "../support/xvfbdisplay.h"

#include <QImage>
#include <QQuickView>
#include <QRegularExpression>
#include <QSGRendererInterface>
#include <QTest>

#include <memory>

namespace {

bool isRed(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60;
}

} // namespace

class tst_Effects : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tintedPicture();
    void glow_data();
    void glow();
    void roundedBackdrop_data();
    void roundedBackdrop();

private:
    std::unique_ptr<QQuickView> m_view;
    QImage m_shot;
};

void tst_Effects::initTestCase()
{
    // A shader that does not load or does not match its item says so once,
    // as the item is first drawn.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("(?i)shader|qsb")));
    m_view = std::make_unique<QQuickView>();
    m_view->setSource(QUrl(QStringLiteral("qrc:/Effects.qml")));
    QVERIFY2(m_view->status() == QQuickView::Ready, "the effects page did not load");
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    QCOMPARE(m_view->rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);
    m_shot = m_view->grabWindow().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(m_shot.size(), QSize(240, 120));
}

// The check mark's strokes in the given colour, nothing else round them.
void tst_Effects::tintedPicture()
{
    int red = 0;
    int other = 0;
    for (int y = 36; y < 84; ++y) {
        for (int x = 10; x < 58; ++x) {
            const QRgb pixel = m_shot.pixel(x, y);
            if (isRed(pixel))
                ++red;
            else if (qGreen(pixel) > 60 || qBlue(pixel) > 60)
                ++other;
        }
    }
    QVERIFY2(red > 40, qPrintable(QString::number(red)));
    QCOMPARE(other, 0);
}

void tst_Effects::glow_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("highest");
    // The box is at 80,40 and 40 by 40; the glow reaches 12 beyond it.
    QTest::newRow("over the box") << QPoint(100, 60) << 250 << 255;
    QTest::newRow("just beyond its edge") << QPoint(123, 60) << 40 << 250;
    QTest::newRow("past its reach") << QPoint(135, 60) << 0 << 5;
    QTest::newRow("left of the box") << QPoint(76, 60) << 40 << 250;
}

void tst_Effects::glow()
{
    QFETCH(QPoint, point);
    QFETCH(int, lowest);
    QFETCH(int, highest);
    const int green = qGreen(m_shot.pixel(point));
    QVERIFY2(green >= lowest && green <= highest, qPrintable(QString::number(green)));
    QVERIFY(qRed(m_shot.pixel(point)) < 5);
}

void tst_Effects::roundedBackdrop_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("white");
    // The backdrop is at 150,20 and 80 by 80, with corners of radius 24.
    QTest::newRow("middle") << QPoint(190, 60) << true;
    QTest::newRow("edge's middle") << QPoint(151, 60) << true;
    QTest::newRow("top left corner") << QPoint(152, 22) << false;
    QTest::newRow("bottom right corner") << QPoint(228, 98) << false;
}

// What lies behind shows within the rounded corners only: outside them the
// black cover stays, although the square behind is white there too.
void tst_Effects::roundedBackdrop()
{
    QFETCH(QPoint, point);
    QFETCH(bool, white);
    const int shown = qGray(m_shot.pixel(point));
    if (white)
        QVERIFY2(shown > 200, qPrintable(QString::number(shown)));
    else
        QVERIFY2(shown < 30, qPrintable(QString::number(shown)));
}

int main(int argc, char *argv[])
{
    return execOnOwnDisplay<tst_Effects>(argc, argv, QSGRendererInterface::OpenGL);
}

#include "tst_effects.moc"
