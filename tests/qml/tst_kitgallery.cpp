// A page holding every type of the control kit, drawn offscreen by the
// software scene graph: it loads without a QML warning and its screenshot
// shows the controls, with and without popups open.
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickView>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// How much of a screenshot differs from the page's background colour, and
// how many colours it holds.
struct Coverage
{
    double drawn = 0;
    int colours = 0;
};

Coverage coverage(const QImage &image, QRgb background)
{
    QSet<QRgb> colours;
    qint64 drawn = 0;
    qint64 total = 0;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) {
            const QRgb pixel = image.pixel(x, y);
            colours.insert(pixel);
            drawn += (pixel & 0xFFFFFF) != (background & 0xFFFFFF) ? 1 : 0;
            ++total;
        }
    }
    return { double(drawn) / double(total), int(colours.size()) };
}

} // namespace

class tst_KitGallery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void loadsWithoutWarnings();
    void screenshotShowsTheKit();
    void screenshotWithPopups_data();
    void screenshotWithPopups();
    void heldKeyClicksOnce_data();
    void heldKeyClicksOnce();
    void cleanupTestCase();

private:
    std::unique_ptr<QQuickView> makeView();
    std::unique_ptr<QQuickView> m_view;
};

void tst_KitGallery::initTestCase()
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QQuickStyle::setStyle(QStringLiteral("Basic"));
}

std::unique_ptr<QQuickView> tst_KitGallery::makeView()
{
    auto view = std::make_unique<QQuickView>();
    view->engine()->addImportPath(QStringLiteral("qrc:/ui/qml/Modules"));
    view->setSource(QUrl(QStringLiteral("qrc:/KitGallery.qml")));
    return view;
}

void tst_KitGallery::loadsWithoutWarnings()
{
    // Any warning while the page is built or first drawn is a fault of the kit.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    m_view = makeView();
    QCOMPARE(m_view->status(), QQuickView::Ready);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

void tst_KitGallery::screenshotShowsTheKit()
{
    QVERIFY(m_view);
    const QImage shot = m_view->grabWindow();
    QVERIFY(!shot.isNull());
    QCOMPARE(shot.size(), QSize(1280, 1400));
    shot.save(QDir::temp().filePath(QStringLiteral("kitgallery.png")));
    const Coverage seen = coverage(shot, qRgb(0x10, 0x10, 0x12));
    // Dark controls on a dark page still cover a good part of it, in many
    // colours (text anti-aliasing alone gives dozens).
    QVERIFY2(seen.drawn > 0.10, qPrintable(QString::number(seen.drawn)));
    QVERIFY2(seen.colours > 100, qPrintable(QString::number(seen.colours)));
}

void tst_KitGallery::screenshotWithPopups_data()
{
    QTest::addColumn<QString>("popup");
    for (const char *name : { "sheet", "alert", "snackbar", "captcha", "loading" })
        QTest::newRow(name) << QString::fromLatin1(name);
}

void tst_KitGallery::screenshotWithPopups()
{
    QFETCH(QString, popup);
    QVERIFY(m_view);
    const QImage before = m_view->grabWindow();
    QObject *object = m_view->rootObject()->property(qPrintable(popup)).value<QObject *>();
    QVERIFY(object);
    if (popup == QLatin1String("snackbar"))
        QMetaObject::invokeMethod(object, "show", Q_ARG(QVariant, QStringLiteral("Copied")),
                                  Q_ARG(QVariant, QString()));
    else
        QMetaObject::invokeMethod(object, "open");
    QTRY_VERIFY_WITH_TIMEOUT(object->property("opened").toBool(), 10000);
    const QImage shot = m_view->grabWindow();
    shot.save(QDir::temp().filePath(QStringLiteral("kitgallery-%1.png").arg(popup)));
    QVERIFY(shot != before);
    QMetaObject::invokeMethod(object, "close");
    QTRY_VERIFY_WITH_TIMEOUT(!object->property("visible").toBool(), 10000);
}

void tst_KitGallery::heldKeyClicksOnce_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("signal");
    QTest::newRow("button") << QStringLiteral("primaryButton") << QByteArray(SIGNAL(clicked()));
    QTest::newRow("chip") << QStringLiteral("chip") << QByteArray(SIGNAL(clicked()));
    QTest::newRow("list row") << QStringLiteral("listItem") << QByteArray(SIGNAL(clicked()));
    QTest::newRow("check box") << QStringLiteral("checkBox") << QByteArray(SIGNAL(toggled()));
    QTest::newRow("switch") << QStringLiteral("switch") << QByteArray(SIGNAL(toggled()));
}

// A held Enter sends repeats; the control acts on the first press alone.
void tst_KitGallery::heldKeyClicksOnce()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, signal);
    QVERIFY(m_view);
    m_view->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(m_view.get()));
    auto *control = m_view->rootObject()->findChild<QQuickItem *>(name);
    QVERIFY(control);
    control->forceActiveFocus(Qt::TabFocusReason);
    QVERIFY(control->hasActiveFocus());
    QSignalSpy spy(control, signal.constData());
    const auto key = [this](QEvent::Type type, bool repeat) {
        QKeyEvent event(type, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), repeat);
        QGuiApplication::sendEvent(m_view.get(), &event);
    };
    key(QEvent::KeyPress, false);
    for (int i = 0; i < 3; ++i)
        key(QEvent::KeyPress, true);
    key(QEvent::KeyRelease, false);
    QCOMPARE(spy.count(), 1);
}

void tst_KitGallery::cleanupTestCase()
{
    m_view.reset();
}

QTEST_MAIN(tst_KitGallery)

#include "tst_kitgallery.moc"
