// The one road to the desktop's browser and mail program: which addresses it
// hands on, seen from URL handlers that stand in for the desktop, and the QML
// singleton the pages call.
#include "app/services/linkopener.h"
#include "consolecapture.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>
#include <QUrl>

#include <memory>

// Stands in for the desktop: records what it is asked to open.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened.append(url); }
};

class TestLinkOpener : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init() { m_desktop.opened.clear(); }

    void addresses_data();
    void addresses();
    void fromQml();

private:
    // Every scheme a refused row uses has a handler too, so a refusal shows as
    // nothing recorded rather than as a desktop that had nowhere to go.
    const QStringList m_schemes{ "https",      "http", "mailto",     "file",
                                 "javascript", "ftp",  "vadevodive", "data" };
    UrlRecorder m_desktop;
};

void TestLinkOpener::initTestCase()
{
    for (const QString &scheme : m_schemes)
        QDesktopServices::setUrlHandler(scheme, &m_desktop, "open");
}

void TestLinkOpener::cleanupTestCase()
{
    for (const QString &scheme : m_schemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

void TestLinkOpener::addresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("opens");

    QTest::newRow("https page") << "https://vadevodive.example.invalid/faq?lang=en#top" << true;
    QTest::newRow("https upper-case scheme") << "HTTPS://example.org/" << true;
    QTest::newRow("mailto plain address") << "mailto:support@example.org" << true;

    QTest::newRow("http") << "http://example.org/" << false;
    QTest::newRow("https without host") << "https:///etc/passwd" << false;
    QTest::newRow("https with a user part") << "https://user@evil.example/" << false;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("ftp") << "ftp://example.org/file" << false;
    QTest::newRow("custom scheme") << "vadevodive://import?data=abc" << false;
    QTest::newRow("data") << "data:text/html,<b>x</b>" << false;
    QTest::newRow("no scheme") << "example.org" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("not strictly valid") << "https://exa mple.org/" << false;

    QTest::newRow("mailto with a query") << "mailto:support@example.org?subject=hi" << false;
    QTest::newRow("mailto with an attachment")
            << "mailto:support@example.org?attach=/home/user/.ssh/id_ed25519" << false;
    QTest::newRow("mailto escaped question mark")
            << "mailto:support@example.org%3Fbcc=x@y.z" << false;
    QTest::newRow("mailto escaped ampersand") << "mailto:a@example.org%26b@example.org" << false;
    QTest::newRow("mailto with a slash") << "mailto:a/b@example.org" << false;
    QTest::newRow("mailto two recipients") << "mailto:a@example.org,b@example.org" << false;
    QTest::newRow("mailto with a fragment") << "mailto:a@example.org#x" << false;
    QTest::newRow("mailto without address") << "mailto:" << false;
    QTest::newRow("mailto without at") << "mailto:support" << false;
    QTest::newRow("mailto two ats") << "mailto:a@b@example.org" << false;
    QTest::newRow("mailto with authority") << "mailto://a@example.org" << false;
}

void TestLinkOpener::addresses()
{
    QFETCH(QString, address);
    QFETCH(bool, opens);

    const LinkOpener opener;
    ConsoleCapture console;
    const bool opened = opener.open(address);
    console.restore();
    QCOMPARE(opened, opens);
    // A refusal is logged by scheme alone: the address may carry a path or a
    // secret that has no place in the log.
    const QByteArray log = console.out() + console.err();
    QCOMPARE(log.contains("Refused to open an address"), !opens);
    if (!opens && address.size() > 12)
        QVERIFY2(!log.contains(address.mid(address.indexOf(':') + 1).toUtf8()), log.constData());
    QCOMPARE(LinkOpener::isAllowed(QUrl(address, QUrl::StrictMode)), opens);
    if (opens)
        QCOMPARE(m_desktop.opened, QList<QUrl>{ QUrl(address, QUrl::StrictMode) });
    else
        QCOMPARE(m_desktop.opened, QList<QUrl>{});
}

// The pages reach the same check through the singleton, as one function.
void TestLinkOpener::fromQml()
{
    LinkOpener::registerQmlType();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQml\nimport LinkOpener 1.0\nQtObject {\n"
                      "  property bool page: LinkOpener.open(\"https://example.org/news\")\n"
                      "  property bool script: LinkOpener.open(\"javascript:alert(1)\")\n"
                      "}\n",
                      QUrl(QStringLiteral("qrc:/linkopenerscene.qml")));
    ConsoleCapture console;
    std::unique_ptr<QObject> object(component.create());
    console.restore();
    QVERIFY(console.err().contains("Refused to open an address with scheme javascript") ||
            console.out().contains("Refused to open an address with scheme javascript"));
    QVERIFY2(object, qPrintable(component.errorString()));
    QCOMPARE(object->property("page").toBool(), true);
    QCOMPARE(object->property("script").toBool(), false);
    QCOMPARE(m_desktop.opened, QList<QUrl>{ QUrl(QStringLiteral("https://example.org/news")) });
}

QTEST_MAIN(TestLinkOpener)
#include "tst_linkopener.moc"
