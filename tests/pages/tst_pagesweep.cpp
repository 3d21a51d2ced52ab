// Every page of the page enumeration, pushed in the window over one store of
// every kind of server: each must load without a QML warning and name every
// control it offers. The server the user administers is the loopback SSH test
// server (root only), so what a page asks of its server on opening is really
// asked; the hosted service answers from the fake API gateway.
#include "pagesweepfixture.h"

#include "app/corvaneapplication.h"
#include "core/secureqsettings.h"
#include "tests/ui/installuitestsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QQmlContext>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

using namespace apipages;
using namespace pagesweep;

namespace {

// The contents of the sheets, drawers and menus a page declares: they lie
// over the window rather than under the page, and are made while closed.
QList<QQuickItem *> popupContents(QQuickItem *page)
{
    QList<QQuickItem *> out;
    for (QObject *object : page->findChildren<QObject *>()) {
        if (!object->inherits("QQuickPopup"))
            continue;
        if (auto *content = object->property("contentItem").value<QQuickItem *>())
            out << content;
    }
    return out;
}

// The unnamed controls under `item` that a page or component file declares:
// the control kit's own parts (a text field's context menu, a sheet's drag
// area) are the kit's business.
QStringList unnamedDeclaredByPages(QQuickItem *item)
{
    QStringList out;
    int inChildren = 0;
    for (QQuickItem *child : item->childItems()) {
        out << unnamedDeclaredByPages(child);
        inChildren += int(ScenarioRunner::unnamedInteractiveItems(child).size());
    }
    const QStringList here = ScenarioRunner::unnamedInteractiveItems(item);
    const QQmlContext *context = qmlContext(item);
    const bool byKit = context && context->baseUrl().path().contains(QLatin1String("/Controls2/"));
    // The runner lists an item before what lies under it.
    if (here.size() > inChildren && !byKit)
        out.prepend(here.first());
    return out;
}

} // namespace

class TestPageSweep : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyValueHasItsFile();
    void everyPageLoadsOverTheStore();

private:
    installui::Server m_server;
    QString m_why;
    FakeApiGateway m_gateway;
};

void TestPageSweep::initTestCase()
{
    QVERIFY2(m_gateway.start(), qPrintable(m_gateway.errorString()));
    m_server.start(m_why);
}

// The page files are the enumeration's keys: one for each value but three,
// and nothing else beside the start page's own.
void TestPageSweep::everyValueHasItsFile()
{
    const QMetaEnum meta = QMetaEnum::fromType<PageLoader::PageEnum>();
    QCOMPARE(meta.keyCount(), 74);
    QStringList expected;
    for (int i = 0; i < meta.keyCount(); ++i) {
        QCOMPARE(meta.value(i), i);
        if (!pagesWithoutFile().contains(i))
            expected << QString::fromLatin1(meta.key(i)) + QStringLiteral(".qml");
    }
    QStringList files = QDir(QStringLiteral(":/ui/qml/Pages2"))
                                .entryList({ QStringLiteral("*.qml") }, QDir::Files, QDir::Name);
    expected.sort();
    QCOMPARE(files, expected);
    for (const int page : pagesWithoutFile())
        QVERIFY(!QFileInfo::exists(QStringLiteral(":/ui/qml/Pages2/%1.qml").arg(pageKey(page))));
}

void TestPageSweep::everyPageLoadsOverTheStore()
{
    if (!m_server)
        QSKIP(qPrintable(m_why));
    ScenarioRunner runner(QStringLiteral("page-sweep"));
    const Store store = openOverTheStore(runner, m_server.credentials(), m_gateway);
    QVERIFY(!store.admin.isEmpty());

    PageController *pages = runner.root()->pageController();

    QSignalSpy errors(pages, qOverload<const QString &>(&PageController::showErrorMessage));
    QStringList faults;
    QStringList swept;
    for (const PageLoader::PageEnum page : sweptPages()) {
        const QString key = pageKey(page);
        const QString failure = pushFromHome(runner, store, page);
        if (!failure.isEmpty())
            faults << key + QStringLiteral(": ") + failure;
        if (!QTest::qWaitFor([&] { return isCurrentPage(runner, page); }, 10000)) {
            faults << key + QStringLiteral(": not shown (") + currentPage(runner) +
                            QLatin1Char(')');
            continue;
        }
        settle(runner);
        auto *item = runner.findItem(QStringLiteral("pageStackView"))
                             ->property("currentItem")
                             .value<QQuickItem *>();
        if (!item || item->objectName() != pagePath(page))
            faults << key + QStringLiteral(": the pushed page is not named by its path");
        for (const QString &unnamed : ScenarioRunner::unnamedInteractiveItems(item))
            faults << key + QStringLiteral(": unnamed ") + unnamed;
        for (QQuickItem *content : popupContents(item)) {
            for (const QString &unnamed : unnamedDeclaredByPages(content))
                faults << key + QStringLiteral(": unnamed in a sheet: ") + unnamed;
        }
        for (const QString &problem : runner.takeProblems())
            faults << key + QStringLiteral(": ") + problem;
        // Not a fault of the page: a server the page asks may refuse.
        for (const QList<QVariant> &error : std::as_const(errors))
            qInfo().noquote() << key << "showed the error" << error.value(0).toString();
        errors.clear();
        swept << key;
    }
    // The enumeration's page files, the start page's own aside.
    QCOMPARE(swept.size(), 70);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    QCOMPARE(runner.problems(), QStringList{});
}

CORVANE_SCENARIO_MAIN(TestPageSweep)

#include "tst_pagesweep.moc"
