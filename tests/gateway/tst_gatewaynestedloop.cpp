#include "fakeapigateway.h"
#include "gateway/gatewaycontroller.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

using corvane::ErrorCode;

namespace {

class KeyWindow : public QWindow
{
public:
    int keys = 0;

protected:
    void keyPressEvent(QKeyEvent *) override { ++keys; }
};

} // namespace

// The blocking post's nested loop with a real window system (offscreen): user
// input waits until the request has ended, everything else runs.
class tst_GatewayNestedLoop : public QObject
{
    Q_OBJECT

private slots:
    void userInputWaitsTimersRun();
};

void tst_GatewayNestedLoop::userInputWaitsTimersRun()
{
    FakeApiGateway gateway;
    QVERIFY2(gateway.start(), qPrintable(gateway.errorString()));
    gateway.setRoute("/v1/slow", FakeApiGateway::Reply::echo().withDelay(800));

    KeyWindow window;
    window.resize(100, 100);
    window.show();
    window.requestActivate();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(QGuiApplication::focusWindow(), &window);

    GatewayController controller(corvane::GatewayEnvironment{ gateway.baseUrl() + "/",
                                                              gateway.publicKeyPem(), "", "",
                                                              true },
                                 6000, false, nullptr);
    bool returned = false;
    bool timerDuringPost = false;
    int keysDuringPost = -1;
    // A key press arrives while the request runs; a later timer looks whether it got through.
    QTimer::singleShot(50, this, [&] {
        QWindowSystemInterface::handleKeyEvent(&window, QEvent::KeyPress, Qt::Key_A, Qt::NoModifier,
                                               QStringLiteral("a"));
    });
    QTimer::singleShot(300, this, [&] {
        timerDuringPost = !returned;
        keysDuringPost = window.keys;
    });
    QByteArray reply;
    QCOMPARE(controller.post("%1v1/slow", {}, reply), ErrorCode::NoError);
    returned = true;
    QVERIFY(timerDuringPost);
    QCOMPARE(keysDuringPost, 0);
    // Delivered once the loop that excluded it is gone.
    QTRY_COMPARE(window.keys, 1);
}

QTEST_MAIN(tst_GatewayNestedLoop)
#include "tst_gatewaynestedloop.moc"
