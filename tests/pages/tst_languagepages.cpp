// The window in the languages that stretch it most, played with the
// program's own translations: a language read from right to left mirrors the
// window and turns the icons that point along the line, and no label of any
// page is cut in a language with long words or in one read from right to left,
// nor any menu item, sheet or buy button in any language.
#include "pagesweepfixture.h"

#include "app/corecontroller.h"
#include "app/corvaneapplication.h"
#include "app/showntexts.h"
#include "app/ui/languageuicontroller.h"
#include "models/languagemodel.h"
#include "tests/ui/installuitestsupport.h"
#include "textfaults.h"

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

using textfaults::kSlack;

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

// The language's catalogue file, or empty for English.
QString catalogueSuffix(Language language)
{
    switch (language) {
    case Language::Russian:
        return QStringLiteral("ru_RU");
    case Language::China_cn:
        return QStringLiteral("zh_CN");
    case Language::Persian:
        return QStringLiteral("fa_IR");
    case Language::Arabic:
        return QStringLiteral("ar_EG");
    case Language::Burmese:
        return QStringLiteral("my_MM");
    case Language::Urdu:
        return QStringLiteral("ur_PK");
    case Language::Hindi:
        return QStringLiteral("hi_IN");
    case Language::Ukrainian:
        return QStringLiteral("uk_UA");
    case Language::Indonesian:
        return QStringLiteral("id_ID");
    case Language::Korean:
        return QStringLiteral("ko_KR");
    case Language::Thai:
        return QStringLiteral("th_TH");
    case Language::French:
        return QStringLiteral("fr_FR");
    case Language::Spanish:
        return QStringLiteral("es_ES");
    default:
        return QString();
    }
}

// The program's own whole texts in the language (the English sources for
// English).
QSet<QString> ownTexts(Language language)
{
    return textfaults::ownTexts(catalogueSuffix(language));
}

// Every shown text under `item` that is cut (textfaults::cutTexts), judged
// from the facts the program itself gives of its texts.
void cutTexts(QQuickItem *item, qreal windowWidth, const QSet<QString> &own, QStringList &out)
{
    out << textfaults::cutTexts(ShownTexts::collect(item), windowWidth, own);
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
    void noMenuOrSheetIsCut_data();
    void noMenuOrSheetIsCut();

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
    QCOMPARE(SecureServersRepository(runner.settings())
                     .addServer(QString(), serversamples::selfHostedAdmin(QStringLiteral("Own")),
                                serverConfigUtils::ConfigType::SelfHostedAdmin)
                     .error,
             corvane::ErrorCode::NoError);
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

// Long words (Russian, Ukrainian), right to left (Arabic, Persian, Urdu, the
// longest labels) and a tall script with extra line height (Burmese).
void TestLanguagePages::noTextIsCut_data()
{
    QTest::addColumn<Language>("language");
    QTest::newRow("Russian") << Language::Russian;
    QTest::newRow("Arabic") << Language::Arabic;
    QTest::newRow("Ukrainian") << Language::Ukrainian;
    QTest::newRow("Persian") << Language::Persian;
    QTest::newRow("Burmese") << Language::Burmese;
    QTest::newRow("Urdu") << Language::Urdu;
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

    const QSet<QString> own = ownTexts(language);
    QVERIFY(!own.isEmpty());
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
        cutTexts(runner.window()->contentItem(), runner.window()->width(), own, here);
        for (const QString &text : std::as_const(here))
            cut << key + QStringLiteral(": ") + text;
        runner.takeProblems();
    }
    // The window's direction is the application's: the next test starts in
    // English.
    changeLanguage(runner, Language::English);
    cut.removeDuplicates();
    for (const QString &text : std::as_const(cut))
        qWarning().noquote() << "cut:" << text;
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

// Every language of the list.
void TestLanguagePages::noMenuOrSheetIsCut_data()
{
    QTest::addColumn<Language>("language");
    const QMetaEnum languages = QMetaEnum::fromType<Language>();
    for (int i = 0; i < languages.keyCount(); ++i)
        QTest::newRow(languages.key(i)) << Language(languages.value(i));
}

// The pages' menus, the home page's sheets and the buy button of a paid plan,
// opened at the window's default width: no item of theirs is cut, and none of
// the program's own texts is elided.
void TestLanguagePages::noMenuOrSheetIsCut()
{
    if (!m_server)
        QSKIP(qPrintable(m_why));
    QFETCH(Language, language);
    ScenarioRunner runner(QStringLiteral("cut-menus"));
    const Store store = openOverTheStore(runner, m_server.credentials(), m_gateway);
    QVERIFY(!store.admin.isEmpty());
    changeLanguage(runner, language);
    settle(runner);
    const QSet<QString> own = ownTexts(language);
    QVERIFY(!own.isEmpty());
    const qreal width = runner.window()->width();
    QStringList cut;
    // What is drawn of the popup (its box, not only its content).
    const auto check = [&](const QString &key, QObject *popup) {
        auto *content = popup->property("contentItem").value<QQuickItem *>();
        QQuickItem *drawn = content ? content->parentItem() : nullptr;
        if (!drawn) {
            cut << key + QStringLiteral(": nothing drawn");
            return;
        }
        const QRectF box = drawn->mapRectToScene(QRectF(0, 0, drawn->width(), drawn->height()));
        if (!QRectF(0, 0, width, runner.window()->height())
                     .adjusted(-kSlack, -kSlack, kSlack, kSlack)
                     .contains(box))
            cut << key +
                            QStringLiteral(": drawn at %1, %2 to %3, %4, out of the window")
                                    .arg(box.left())
                                    .arg(box.top())
                                    .arg(box.right())
                                    .arg(box.bottom());
        QStringList here;
        cutTexts(drawn, width, own, here);
        for (const QString &text : std::as_const(here))
            cut << key + QStringLiteral(": ") + text;
    };

    // The home page makes its sheets after the window's first frame.
    QQuickItem *home = runner.findItem(pagePath(PageLoader::PageHome));
    QVERIFY(home);
    for (const char *name :
         { "serversSheet", "protocolsSheet", "apiProtocolDrawer", "splitTunnelingDrawer" }) {
        QObject *sheet = nullptr;
        QTRY_VERIFY2((sheet = home->property(name).value<QObject *>()), name);
        QVERIFY(QMetaObject::invokeMethod(sheet, "open"));
        QTRY_VERIFY2(sheet->property("opened").toBool(), name);
        settle(runner);
        check(QLatin1String(name), sheet);
        QMetaObject::invokeMethod(sheet, "close");
        QTRY_VERIFY2(!sheet->property("visible").toBool(), name);
    }

    struct PageMenu
    {
        PageLoader::PageEnum page;
        const char *button;
        const char *menu;
    };
    const PageMenu menus[] = {
        { PageLoader::PageSettingsSplitTunneling, "addSitePanelMoreButton", "sitesMenu" },
        { PageLoader::PageSettingsKillSwitchExceptions, "dnsExceptionsPanelMoreButton",
          "dnsExceptionsMenu" },
        { PageLoader::PageSettingsLogViewer, "logViewerMenuButton", "logViewerMenu" },
    };
    for (const PageMenu &menu : menus) {
        const QString key = QLatin1String(menu.menu);
        const QString failure = pushFromHome(runner, store, menu.page);
        QVERIFY2(failure.isEmpty(), qPrintable(key + QStringLiteral(": ") + failure));
        QVERIFY2(QTest::qWaitFor([&] { return isCurrentPage(runner, menu.page); }, 10000),
                 qPrintable(key));
        settle(runner);
        QObject *popup = runner.findObject(key);
        QVERIFY2(popup, qPrintable(key));
        QVERIFY2(runner.click(QLatin1String(menu.button)), menu.button);
        QTRY_VERIFY2(popup->property("opened").toBool(), qPrintable(key));
        settle(runner);
        check(key, popup);
        QMetaObject::invokeMethod(popup, "close");
        QTRY_VERIFY2(!popup->property("visible").toBool(), qPrintable(key));
    }

    // A paid plan: the button names its period and price.
    QJsonObject catalogue = QJsonDocument::fromJson(catalogueReply()).object();
    QJsonArray services = catalogue.value("services").toArray();
    QJsonObject premium = services.at(0).toObject();
    QJsonObject description = premium.value("service_description").toObject();
    description.insert("subscription_plans",
                       QJsonArray{ QJsonObject{ { "billing_period", "month" },
                                                { "price_label", "$5" },
                                                { "checkout_url", "https://shop.example/buy" } } });
    premium.insert("service_description", description);
    services.replace(0, premium);
    catalogue.insert("services", services);
    m_gateway.setRoute("/v1/services", FakeApiGateway::Reply::json(compact(catalogue)));
    const QString failure = pushFromHome(runner, store, PageLoader::PageSetupWizardApiPremiumInfo);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QTRY_VERIFY(isCurrentPage(runner, PageLoader::PageSetupWizardApiPremiumInfo));
    settle(runner);
    QQuickItem *purchase = onCurrentPage(runner, QStringLiteral("purchaseButton"));
    QVERIFY(purchase);
    QVERIFY2(purchase->property("text").toString().contains(QLatin1String("$5")),
             qPrintable(purchase->property("text").toString()));
    QStringList here;
    cutTexts(purchase, width, own, here);
    for (const QString &text : std::as_const(here))
        cut << QStringLiteral("purchaseButton: ") + text;

    changeLanguage(runner, Language::English);
    cut.removeDuplicates();
    for (const QString &text : std::as_const(cut))
        qWarning().noquote() << "cut:" << text;
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

CORVANE_SCENARIO_MAIN(TestLanguagePages)

#include "tst_languagepages.moc"
