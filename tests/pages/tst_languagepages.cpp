// The window in the languages that stretch it most, played with the
// program's own translations: a language read from right to left mirrors the
// window and turns the icons that point along the line, and no label of any
// page is cut in a language with long words or in one read from right to left.
#include "pagesweepfixture.h"

#include "app/corecontroller.h"
#include "app/corvaneapplication.h"
#include "app/ui/languageuicontroller.h"
#include "models/languagemodel.h"
#include "tests/ui/installuitestsupport.h"

#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace apipages;
using namespace pagesweep;
using Language = LanguageSettings::AvailableLanguageEnum;

Q_DECLARE_METATYPE(LanguageSettings::AvailableLanguageEnum)

namespace {

// Half a pixel of rounding either way, and the pixel a text's outline may take.
constexpr qreal kSlack = 1.5;

void changeLanguage(ScenarioRunner &runner, Language language)
{
    runner.root()->findChild<LanguageUiController *>()->changeLanguage(language);
}

qreal sceneLeft(QQuickItem *item)
{
    return item->mapToScene(QPointF(0, 0)).x();
}

// The image an item shows for `file` (a kit control draws its icons itself).
QQuickItem *imageOf(QQuickItem *item, const QString &file)
{
    for (QQuickItem *child : item->childItems()) {
        if (child->inherits("QQuickImage") &&
            child->property("source").toUrl().toString().endsWith(file))
            return child;
        if (QQuickItem *found = imageOf(child, file))
            return found;
    }
    return nullptr;
}

// The shown text item that reads `text`.
QQuickItem *textItem(QQuickItem *item, const QString &text)
{
    if (!item->isVisible())
        return nullptr;
    if (item->inherits("QQuickText") && item->property("text").toString() == text)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = textItem(child, text))
            return found;
    }
    return nullptr;
}

// The page file (or kit file) that declares the item, for the fault list.
QString declaredIn(QQuickItem *item)
{
    for (QQuickItem *at = item; at; at = at->parentItem()) {
        if (const QQmlContext *context = qmlContext(at)) {
            const QString file = context->baseUrl().fileName();
            if (!file.isEmpty())
                return file;
        }
    }
    return QStringLiteral("?");
}

// The item lies in something that scrolls sideways: its place beyond the
// window's edge is reached by scrolling.
bool scrollsSideways(QQuickItem *item)
{
    for (QQuickItem *at = item->parentItem(); at; at = at->parentItem()) {
        if (at->inherits("QQuickFlickable") &&
            at->property("contentWidth").toReal() > at->width() + kSlack)
            return true;
    }
    return false;
}

// Every shown text under `item` that is cut: painted wider or taller than its
// box, cut to fewer lines than it has, or reaching past the window's side.
// A text the kit elides on purpose is allowed to be shorter.
void cutTexts(QQuickItem *item, qreal windowWidth, QStringList &out)
{
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    if (item->inherits("QQuickText") && !item->property("text").toString().trimmed().isEmpty()) {
        const bool elides = item->property("elide").toInt() != Qt::ElideNone;
        const qreal paintedWidth = item->property("contentWidth").toReal();
        const qreal paintedHeight = item->property("contentHeight").toReal();
        const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        QString fault;
        if (!elides && item->property("truncated").toBool())
            fault = QStringLiteral("cut to fewer lines");
        else if (!elides && paintedWidth > item->width() + kSlack)
            fault = QStringLiteral("%1 px wide in a box of %2")
                            .arg(paintedWidth)
                            .arg(item->width());
        else if (!elides && paintedHeight > item->height() + kSlack)
            fault = QStringLiteral("%1 px tall in a box of %2")
                            .arg(paintedHeight)
                            .arg(item->height());
        else if ((box.left() < -kSlack || box.right() > windowWidth + kSlack) &&
                 !scrollsSideways(item))
            fault = QStringLiteral("reaches from x %1 to %2 in a window %3 px wide")
                            .arg(box.left())
                            .arg(box.right())
                            .arg(windowWidth);
        if (!fault.isEmpty())
            out << QStringLiteral("%1 \"%2\" (%3): %4")
                            .arg(declaredIn(item), item->property("text").toString().left(60),
                                 item->objectName(), fault);
    }
    for (QQuickItem *child : item->childItems())
        cutTexts(child, windowWidth, out);
}

// The application settings page pushed over the settings page, with what the
// right-to-left check looks at on both.
struct ApplicationPage
{
    QQuickItem *serversRow = nullptr;
    QQuickItem *chevron = nullptr;
    QQuickItem *back = nullptr;
    QQuickItem *arrow = nullptr;
};

bool openApplicationPage(ScenarioRunner &runner, ApplicationPage &page)
{
    PageController *pages = runner.root()->pageController();
    emit pages->goToPage(PageLoader::PageSettings, false);
    if (!QTest::qWaitFor([&] { return isCurrentPage(runner, PageLoader::PageSettings); }, 10000))
        return false;
    page.serversRow = onCurrentPage(runner, QStringLiteral("settingsServersRow"));
    page.chevron = page.serversRow ? imageOf(page.serversRow, QStringLiteral("/chevron-right.svg"))
                                   : nullptr;
    emit pages->goToPage(PageLoader::PageSettingsApplication, false);
    if (!QTest::qWaitFor([&] { return isCurrentPage(runner, PageLoader::PageSettingsApplication); },
                         10000))
        return false;
    settle(runner);
    page.back = onCurrentPage(runner, QStringLiteral("applicationBackButton"));
    page.arrow = page.back ? imageOf(page.back, QStringLiteral("/arrow-left.svg")) : nullptr;
    return page.chevron && page.arrow;
}

} // namespace

class TestLanguagePages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void directionFollowsTheLanguage();
    void rightToLeftMirrorsTheWindow();
    void noTextIsCut_data();
    void noTextIsCut();

private:
    installui::Server m_server;
    QString m_why;
    FakeApiGateway m_gateway;
};

void TestLanguagePages::initTestCase()
{
    QVERIFY2(m_gateway.start(), qPrintable(m_gateway.errorString()));
    m_server.start(m_why);
}

// Persian, Arabic and Urdu read from right to left and mirror the window;
// every other language of the list lays it out from left to right, also
// right after one of those three.
void TestLanguagePages::directionFollowsTheLanguage()
{
    ScenarioRunner runner(QStringLiteral("direction"));
    QVERIFY(runner.load());
    const QSet<Language> rightToLeft = { Language::Persian, Language::Arabic, Language::Urdu };
    const QMetaEnum languages = QMetaEnum::fromType<Language>();
    QObject *window = runner.window();
    for (int i = 0; i < languages.keyCount(); ++i) {
        const auto language = Language(languages.value(i));
        changeLanguage(runner, language);
        const bool mirrored = rightToLeft.contains(language);
        QVERIFY2(QGuiApplication::layoutDirection() ==
                         (mirrored ? Qt::RightToLeft : Qt::LeftToRight),
                 languages.key(i));
        QQmlExpression expression(qmlContext(window), window,
                                  QStringLiteral("LayoutMirroring.enabled"));
        QVERIFY2(expression.evaluate().toBool() == mirrored, languages.key(i));
    }
    changeLanguage(runner, Language::English);
}

// Arabic mirrors the window: the back button and the switches move to the
// other side, the back arrow and the rows' chevrons turn, and the texts are
// the Arabic ones; English lays it out as before.
void TestLanguagePages::rightToLeftMirrorsTheWindow()
{
    ScenarioRunner runner(QStringLiteral("right-to-left"));
    SecureServersRepository(runner.settings())
            .addServer(QString(), serversamples::selfHostedAdmin(QStringLiteral("Own")),
                       serverConfigUtils::ConfigType::SelfHostedAdmin);
    QVERIFY(runner.load());
    QTRY_VERIFY(isCurrentPage(runner, PageLoader::PageHome));
    PageController *pages = runner.root()->pageController();
    ApplicationPage page;
    QVERIFY(openApplicationPage(runner, page));
    QQuickItem *back = page.back;
    const QString englishServers = page.serversRow->property("text").toString();
    const qreal width = runner.window()->width();
    const qreal englishLeft = sceneLeft(back);
    QVERIFY2(englishLeft < width / 2, qPrintable(QString::number(englishLeft)));
    QVERIFY(!page.arrow->property("mirror").toBool());
    QVERIFY(!page.chevron->property("mirror").toBool());
    QQuickItem *toggle = onCurrentPage(runner, QStringLiteral("autoStartRowSwitch"));
    QVERIFY(toggle);
    auto *indicator = toggle->property("indicator").value<QQuickItem *>();
    QVERIFY(indicator && sceneLeft(indicator) > width / 2);

    // Chosen on the language sheet, which closes as the window turns.
    QVERIFY(runner.click(QStringLiteral("languageRow")));
    QObject *sheet = runner.findObject(QStringLiteral("languageDrawer"));
    QTRY_VERIFY(sheet->property("opened").toBool());
    QVERIFY(runner.click(QStringLiteral("languageChoice%1").arg(int(Language::Arabic))));
    QTRY_COMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    QTRY_VERIFY(!sheet->property("visible").toBool());
    settle(runner);
    QTRY_COMPARE(sceneLeft(back), width - englishLeft - back->width());
    QVERIFY(page.arrow->property("mirror").toBool());
    QVERIFY(page.chevron->property("mirror").toBool());
    // The switch stands where the row ends, left of its text.
    QTRY_VERIFY(sceneLeft(indicator) + indicator->width() < width / 2);
    const QString arabicServers = page.serversRow->property("text").toString();
    QVERIFY2(arabicServers != englishServers &&
                     arabicServers.front().script() == QChar::Script_Arabic,
             qPrintable(arabicServers));
    QVERIFY(ScenarioRunner::looksDrawn(runner.shot(QStringLiteral("arabic-application"))));
    emit pages->closePage();
    QTRY_VERIFY(isCurrentPage(runner, PageLoader::PageSettings));
    settle(runner);
    QVERIFY(ScenarioRunner::looksDrawn(runner.shot(QStringLiteral("arabic-settings"))));
    emit pages->goToPageHome();
    QTRY_VERIFY(isCurrentPage(runner, PageLoader::PageHome));
    settle(runner);
    QVERIFY(ScenarioRunner::looksDrawn(runner.shot(QStringLiteral("arabic-home"))));
    // A Latin name lines up with the Arabic texts, at the right.
    QQuickItem *serverName = textItem(runner.window()->contentItem(), QStringLiteral("Own"));
    QVERIFY(serverName);
    QCOMPARE(serverName->property("effectiveHorizontalAlignment").toInt(), int(Qt::AlignRight));

    QVERIFY(openApplicationPage(runner, page));
    QVERIFY(page.chevron->property("mirror").toBool());
    back = page.back;
    changeLanguage(runner, Language::English);
    QTRY_COMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    settle(runner);
    QTRY_COMPARE(sceneLeft(back), englishLeft);
    QVERIFY(!page.arrow->property("mirror").toBool());
    QVERIFY(!page.chevron->property("mirror").toBool());
    QCOMPARE(page.serversRow->property("text").toString(), englishServers);
    QCOMPARE(runner.problems(), QStringList{});
}

// Long words (Russian, Ukrainian), right to left (Arabic, Persian) and a tall
// script with extra line height (Burmese).
void TestLanguagePages::noTextIsCut_data()
{
    QTest::addColumn<Language>("language");
    QTest::newRow("Russian") << Language::Russian;
    QTest::newRow("Arabic") << Language::Arabic;
    QTest::newRow("Ukrainian") << Language::Ukrainian;
    QTest::newRow("Persian") << Language::Persian;
    QTest::newRow("Burmese") << Language::Burmese;
}

// Every page of the enumeration, pushed over the store of every kind of
// server as the page sweep does, in the language.
void TestLanguagePages::noTextIsCut()
{
    if (!m_server)
        QSKIP(qPrintable(m_why));
    QFETCH(Language, language);
    ScenarioRunner runner(QStringLiteral("cut-texts"));
    const Store store = openOverTheStore(runner, m_server.credentials(), m_gateway);
    QVERIFY(!store.admin.isEmpty());
    changeLanguage(runner, language);
    settle(runner);

    QStringList cut;
    for (const PageLoader::PageEnum page : sweptPages()) {
        const QString key = pageKey(page);
        const QString failure = pushFromHome(runner, store, page);
        QVERIFY2(failure.isEmpty(), qPrintable(key + QStringLiteral(": ") + failure));
        QVERIFY2(QTest::qWaitFor([&] { return isCurrentPage(runner, page); }, 10000),
                 qPrintable(key));
        QQuickItem *stack = runner.findItem(QStringLiteral("pageStackView"));
        QTRY_VERIFY(!stack->property("busy").toBool());
        settle(runner);
        QStringList here;
        cutTexts(runner.window()->contentItem(), runner.window()->width(), here);
        for (const QString &text : std::as_const(here))
            cut << key + QStringLiteral(": ") + text;
        runner.takeProblems();
    }
    // The window's direction is the application's: the next test starts in
    // English.
    changeLanguage(runner, Language::English);
    cut.removeDuplicates();
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

CORVANE_SCENARIO_MAIN(TestLanguagePages)

#include "tst_languagepages.moc"
