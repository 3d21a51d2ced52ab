// The language adaptor over the real settings facade on a private settings
// file: the fourteen-language table both ways, languages outside it, the
// system language, the extra line height, the travel of a language change,
// and the web addresses built from this build's address settings.
#include "app/services/buildaddresses.h"
#include "app/services/buildinfo.h"
#include "app/services/settingscontroller.h"
#include "app/ui/languageuicontroller.h"
#include "models/languagemodel.h"
#include "settings/secureserversrepository.h"
#include "tests/settings/settingstestsupport.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <cstdio>
#include <memory>

using LanguageSettings::AvailableLanguageEnum;

namespace {

// Set in a copy of this binary that only reports the system language it sees.
const char probeVariable[] = "CORVANE_SYSTEM_LANGUAGE_PROBE";
// The website and its mirror as a build that sets them would give them.
const char testWebsite[] = "https://www.example.org";
// The mirrors end in a file name, so a page cannot be appended as a further path segment. The
// expected rows pass it in an "m-path" query argument instead.
const char testWebsiteMirror[] = "https://mirror.example.org/site/index.html";
const char testDocs[] = "https://docs.example.org";
const char testDocsMirror[] = "https://mirror.example.org/docs/index.html";
const char testHosting[] = "https://hosting.example.org";
const char testHostingMirror[] = "https://mirror.example.org/hosting/index.html";
const char testMessaging[] = "https://messaging.example.org";

} // namespace

// Members are built in the order declared here and destroyed in reverse. The repository takes the
// file's store, the facade takes pointers to the repository and the file's settings, and the
// controller takes pointers to the facade and the model, so each member must stay below those it
// is given.
struct LanguageWorld
{
    LanguageWorld()
        : file(settingstest::appName()), servers(file.store()), facade(&servers, file.repo()),
          ui(&facade, &model)
    {
    }

    settingstest::SettingsFile file;
    SecureServersRepository servers;
    SettingsController facade;
    LanguageModel model;
    LanguageUiController ui;
};

// Qt Test runs the private slots as test functions and calls a function once for each row of the
// slot with the same name plus "_data". Every test builds its own LanguageWorld, so no stored
// language carries over from one row to the next.
class tst_LanguageUiController : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this once before the first test function, so the environment is prepared
    // before any LanguageWorld opens a settings file.
    void initTestCase() { settingstest::initTestEnvironment(); }

    void languageTable_data();
    void languageTable();
    void outsideTheTable_data();
    void outsideTheTable();
    void systemLanguage_data();
    void systemLanguage();
    void languageChangeTravels();
    void refusedLanguageStays();
    void addresses_data();
    void messagingHandle_data();
    void messagingHandle();
    void addresses();
    void addressesWithoutArgumentFromQml();
};

// Each row's tag is the number of its enum value, and languageTable() checks the two against each
// other. Moving a language in the enum without moving its row here fails the test.
void tst_LanguageUiController::languageTable_data()
{
    QTest::addColumn<AvailableLanguageEnum>("language");
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<QString>("ownName");
    QTest::addColumn<QString>("otherTerritory"); // the same language elsewhere

    QTest::newRow("0") << AvailableLanguageEnum::English << "en_US"
                       << "English"
                       << "en_GB";
    QTest::newRow("1") << AvailableLanguageEnum::Russian << "ru_RU"
                       << "Русский"
                       << "ru_UA";
    // Both territories are Chinese to QLocale although they are usually written in different
    // scripts, so a stored "zh_TW" still has to land on this one row.
    QTest::newRow("2") << AvailableLanguageEnum::China_cn << "zh_CN"
                       << "简体中文"
                       << "zh_TW";
    // A bare code such as "uk" names no territory and leaves QLocale to fill one in. The rows for
    // Burmese, Hindi, Thai and Indonesian use the same form.
    QTest::newRow("3") << AvailableLanguageEnum::Ukrainian << "uk_UA"
                       << "Українська"
                       << "uk";
    QTest::newRow("4") << AvailableLanguageEnum::Persian << "fa_IR"
                       << "فارسی"
                       << "fa_AF";
    QTest::newRow("5") << AvailableLanguageEnum::Arabic << "ar_EG"
                       << "العربية"
                       << "ar_SA";
    QTest::newRow("6") << AvailableLanguageEnum::Burmese << "my_MM"
                       << "မြန်မာဘာသာ"
                       << "my";
    QTest::newRow("7") << AvailableLanguageEnum::Urdu << "ur_PK"
                       << "اُرْدُوْ"
                       << "ur_IN";
    QTest::newRow("8") << AvailableLanguageEnum::Hindi << "hi_IN"
                       << "हिन्दी"
                       << "hi";
    QTest::newRow("9") << AvailableLanguageEnum::Spanish << "es_ES"
                       << "Español"
                       << "es_MX";
    QTest::newRow("10") << AvailableLanguageEnum::Korean << "ko_KR"
                        << "한국어"
                        << "ko_KP";
    QTest::newRow("11") << AvailableLanguageEnum::French << "fr_FR"
                        << "Français"
                        << "fr_CA";
    QTest::newRow("12") << AvailableLanguageEnum::Thai << "th_TH"
                        << "ไทย"
                        << "th";
    QTest::newRow("13") << AvailableLanguageEnum::Indonesian << "id_ID"
                        << "Bahasa Indonesia"
                        << "id";
}

void tst_LanguageUiController::languageTable()
{
    QFETCH(AvailableLanguageEnum, language);
    QFETCH(QString, localeName);
    QFETCH(QString, ownName);
    QFETCH(QString, otherTerritory);
    // One number serves as the row tag, the row in the language model and the index the controller
    // reports. The checks below hold only while the enum, the model and the controller agree on
    // the order.
    const int index = int(language);
    QCOMPARE(QString::fromLatin1(QTest::currentDataTag()), QString::number(index));

    QCOMPARE(LanguageUiController::languageEnumToLocale(language).name(), localeName);

    LanguageWorld world;
    QCOMPARE(world.ui.getLocalLanguageName(language), ownName);
    // The language page lists the same names in the same order.
    QCOMPARE(world.model.data(world.model.index(index), LanguageModel::NameRole).toString(),
             ownName);

    // Stored as the locale's name, read back as the same row.
    world.ui.changeLanguage(language);
    // Read from the repository instead of the controller, so the check sees what was really stored
    // and not a value the controller might merely remember.
    QCOMPARE(world.file.repo()->getAppLanguage().name(), localeName);
    QCOMPARE(world.ui.getCurrentLanguageIndex(), index);
    // property() looks the value up by name through the meta-object, as a QML binding does, so
    // these lines cover the property declarations as well as the getters behind them.
    QCOMPARE(world.ui.property("currentLanguageIndex").toInt(), index);
    QCOMPARE(world.ui.property("currentLanguageName").toString(), ownName);
    // Burmese is the one row that asks for extra line height: row 6 expects 10, while row 7, Urdu,
    // is back at 0.
    QCOMPARE(world.ui.property("lineHeightAppend").toInt(),
             language == AvailableLanguageEnum::Burmese ? 10 : 0);

    // The row is found by the language alone.
    world.facade.setAppLanguage(QLocale(otherTerritory));
    // With "ru_UA" stored the index must still be 1 and the name "Русский". A comparison of whole
    // locale names would find no row for it, since the table holds "ru_RU".
    QCOMPARE(world.ui.getCurrentLanguageIndex(), index);
    QCOMPARE(world.ui.getCurrentLanguageName(), ownName);
}

// Two real languages the table lacks, and the C locale, which QLocale treats as a language of its
// own and not as English.
void tst_LanguageUiController::outsideTheTable_data()
{
    QTest::addColumn<QString>("stored");
    QTest::newRow("German") << "de_DE";
    QTest::newRow("Japanese") << "ja_JP";
    QTest::newRow("the C locale") << "C";
}

void tst_LanguageUiController::outsideTheTable()
{
    QFETCH(QString, stored);
    LanguageWorld world;
    // Stored through the facade because changeLanguage() takes an enum value and so has no way to
    // name a locale outside the table.
    world.facade.setAppLanguage(QLocale(stored));
    // Zero is also the index of English, so an unknown language shows as a valid row and the
    // caller gets no sign that a fallback took place.
    QCOMPARE(world.ui.getCurrentLanguageIndex(), 0);
    QCOMPARE(world.ui.getCurrentLanguageName(), "English");
    QCOMPARE(world.ui.getLineHeightAppend(), 0);

    // The last row of the table is 13, Indonesian, so 14 is the first value past the end. The cast
    // imitates a number arriving from outside the enum, and -1 below covers the other end.
    const auto beyond = AvailableLanguageEnum(14);
    QCOMPARE(LanguageUiController::languageEnumToLocale(beyond).name(), "en_US");
    QCOMPARE(LanguageUiController::languageEnumToLocale(AvailableLanguageEnum(-1)).name(), "en_US");
    // The two lookups differ for a value outside the table: the locale falls back to en_US, but
    // the name is empty and does not fall back to "English".
    QCOMPARE(world.ui.getLocalLanguageName(beyond), QString());
}

// The rows cover an exact match, a known language in another territory (fa_AF gives Persian, en_GB
// gives English) and a language the table lacks, where German falls back to English.
void tst_LanguageUiController::systemLanguage_data()
{
    QTest::addColumn<QString>("system");
    QTest::addColumn<AvailableLanguageEnum>("expected");
    QTest::newRow("German") << "de_DE" << AvailableLanguageEnum::English;
    QTest::newRow("Korean") << "ko_KR" << AvailableLanguageEnum::Korean;
    QTest::newRow("Persian of Afghanistan") << "fa_AF" << AvailableLanguageEnum::Persian;
    QTest::newRow("British English") << "en_GB" << AvailableLanguageEnum::English;
    QTest::newRow("Indonesian") << "id_ID" << AvailableLanguageEnum::Indonesian;
}

// Qt reads the system locale from the environment once per process, so each
// row asks a copy of this binary started with that locale.
void tst_LanguageUiController::systemLanguage()
{
    QFETCH(QString, system);
    QFETCH(AvailableLanguageEnum, expected);

    // The copy starts from the full environment of this process, so whatever the binary needs in
    // order to load and run is still there; just the locale variables and the probe switch differ.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(probeVariable), QStringLiteral("1"));
    // LC_ALL outranks LANG and the single LC_ categories, so a locale set on the machine running
    // the test cannot win over the row's. LANGUAGE is removed below because it can name preferred
    // languages of its own.
    environment.insert(QStringLiteral("LC_ALL"), system + QStringLiteral(".UTF-8"));
    environment.insert(QStringLiteral("LANG"), system + QStringLiteral(".UTF-8"));
    environment.remove(QStringLiteral("LANGUAGE"));
    QProcess probe;
    probe.setProcessEnvironment(environment);
    // Started without arguments: the environment variable alone makes main() take the probe
    // branch.
    probe.start(QCoreApplication::applicationFilePath(), {});
    // False when the copy could not be started or is still running after 60 seconds, so a hanging
    // probe ends as a failed row and does not block the run.
    QVERIFY(probe.waitForFinished(60000));
    QCOMPARE(probe.exitCode(), 0);
    // The probe prints a locale name, a space and a number, for example "fa_AF 4". Anything else
    // written to its standard output that holds a space would change the number of parts and fail
    // the next check.
    const QStringList answer = QString::fromUtf8(probe.readAllStandardOutput()).split(' ');
    QCOMPARE(answer.size(), 2);
    // Proves that the probe saw the requested locale. Without this the German row could pass on a
    // machine where the setting had no effect, since English is expected there anyway.
    QCOMPARE(answer.at(0), QLocale(system).name());
    QCOMPARE(answer.at(1).toInt(), int(expected));
}

// The store's change reaches onAppLanguageChanged (the shell connects them),
// which asks for the translation of the new locale.
void tst_LanguageUiController::languageChangeTravels()
{
    LanguageWorld world;
    // The test makes this connection itself; the store's signal then leads to the update signal
    // counted below.
    connect(world.file.repo(), &SecureAppSettingsRepository::appLanguageChanged, &world.ui,
            &LanguageUiController::onAppLanguageChanged);
    QSignalSpy update(&world.ui, &LanguageUiController::updateTranslations);

    world.ui.changeLanguage(AvailableLanguageEnum::French);
    // Counted right after the call with no event loop in between, so the whole chain from store to
    // signal has to run before changeLanguage() returns.
    QCOMPARE(update.count(), 1);
    QCOMPARE(update.at(0).at(0).value<QLocale>().name(), "fr_FR");
}

// A language the store refuses is told, travels nowhere, and the language
// list reads the stored one again.
void tst_LanguageUiController::refusedLanguageStays()
{
    LanguageWorld world;
    connect(world.file.repo(), &SecureAppSettingsRepository::appLanguageChanged, &world.ui,
            &LanguageUiController::onAppLanguageChanged);
    // French is stored while writes still work, and before the spies exist. The later checks can
    // then tell "kept the old value" from "fell back to English", and this first change is not
    // counted.
    world.ui.changeLanguage(AvailableLanguageEnum::French);
    QSignalSpy update(&world.ui, &LanguageUiController::updateTranslations);
    QSignalSpy reread(&world.ui, &LanguageUiController::translationsUpdated);
    QSignalSpy errors(&world.ui, &LanguageUiController::errorOccurred);
    {
        // The block limits the life of this object to the single refused change; it is destroyed
        // before the checks below read the settings again.
        const auto restore = settingstest::refuseWrites(world.file.store());
        world.ui.changeLanguage(AvailableLanguageEnum::Spanish);
    }
    QCOMPARE(update.count(), 0);
    // The reread signal is sent although nothing changed. A list that already shows the user's new
    // choice needs it to go back to the stored language.
    QCOMPARE(reread.count(), 1);
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).toString(),
             QStringLiteral("The setting could not be saved; it stays as it was."));
    QCOMPARE(world.ui.property("currentLanguageIndex").toInt(), int(AvailableLanguageEnum::French));
    QCOMPARE(world.file.repo()->getAppLanguage().name(), "fr_FR");
}

// The builder column begins with "site", "docs" or "host", which picks the method to call. An
// optional ending such as " without mirror" says which addresses addresses() leaves unset, so new
// rows must keep to these exact words.
void tst_LanguageUiController::addresses_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("builder");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");

    const QString site = QString::fromLatin1(testWebsite);
    const QString docs = QString::fromLatin1(testDocs);
    const QString host = QString::fromLatin1(testHosting);
    const QString siteMirror = QString::fromLatin1(testWebsiteMirror);
    const QString docsMirror = QString::fromLatin1(testDocsMirror);
    const QString hostMirror = QString::fromLatin1(testHostingMirror);
    // Just the website rows expect this tracking query; the documentation and hosting addresses
    // are expected without it.
    const QString query = QStringLiteral("utm_source=app&utm_campaign=corvane_hello");

    QTest::newRow("en site front page") << "en_US"
                                        << "site"
                                        << "" << site + "?" + query;
    QTest::newRow("en site policy") << "en_US"
                                    << "site"
                                    << "policy" << site + "/policy?" + query;
    QTest::newRow("ru site front page") << "ru_RU"
                                        << "site"
                                        << "" << siteMirror + "?" + query;
    // On the mirror the page becomes the first query argument and the tracking query is joined
    // with "&" instead of a second "?". The website sends "policy" without a leading slash, unlike
    // the documentation and hosting mirrors.
    QTest::newRow("ru site policy") << "ru_RU"
                                    << "site"
                                    << "policy" << siteMirror + "?m-path=policy&" + query;

    QTest::newRow("en docs bare") << "en_US"
                                  << "docs"
                                  << "" << docs;
    QTest::newRow("en docs guide") << "en_US"
                                   << "docs"
                                   << "starter-guide" << docs + "/starter-guide";
    QTest::newRow("en docs nested path") << "en_US"
                                         << "docs"
                                         << "documentation/instructions/local-proxy"
                                         << docs + "/documentation/instructions/local-proxy";
    QTest::newRow("ru docs bare") << "ru_RU"
                                  << "docs"
                                  << "" << docsMirror;
    // Here the mirror argument does start with a slash: "ru/documentation" is expected as
    // "m-path=/ru/documentation", and its slashes stay unescaped.
    QTest::newRow("ru docs nested path")
            << "ru_RU"
            << "docs"
            << "ru/documentation/instructions/local-proxy"
            << docsMirror + "?m-path=/ru/documentation/instructions/local-proxy";

    QTest::newRow("en host bare") << "en_US"
                                  << "host"
                                  << "" << host;
    QTest::newRow("en host path") << "en_US"
                                  << "host"
                                  << "pricing" << host + "/pricing";
    QTest::newRow("ru host bare") << "ru_RU"
                                  << "host"
                                  << "" << hostMirror;
    QTest::newRow("ru host path") << "ru_RU"
                                  << "host"
                                  << "pricing" << hostMirror + "?m-path=/pricing";

    // Only Russian uses the mirrors; a Russian of another territory is still Russian.
    QTest::newRow("ko docs path") << "ko_KR"
                                  << "docs"
                                  << "faq" << docs + "/faq";
    QTest::newRow("ru_UA docs path") << "ru_UA"
                                     << "docs"
                                     << "faq" << docsMirror + "?m-path=/faq";
    // Ukrainian gets the website itself, so the choice of mirror depends on the Russian language
    // and not on a wider group of languages.
    QTest::newRow("uk site policy") << "uk_UA"
                                    << "site"
                                    << "policy" << site + "/policy?" + query;

    // A build without a website links to none; without a mirror, Russian
    // gets the website itself.
    QTest::newRow("en no website") << "en_US"
                                   << "site without website"
                                   << "policy"
                                   << "";
    QTest::newRow("ru no website") << "ru_RU"
                                   << "site without website"
                                   << ""
                                   << "";
    QTest::newRow("ru no mirror") << "ru_RU"
                                  << "site without mirror"
                                  << "policy" << site + "/policy?" + query;

    // Documentation and hosting: no address without the site and its
    // mirror, so a link to a place the build never named is not made.
    QTest::newRow("en docs, none set") << "en_US"
                                       << "docs without both"
                                       << "faq"
                                       << "";
    QTest::newRow("ru docs, none set") << "ru_RU"
                                       << "docs without both"
                                       << ""
                                       << "";
    QTest::newRow("en host, none set") << "en_US"
                                       << "host without both"
                                       << ""
                                       << "";
    QTest::newRow("ru host, none set") << "ru_RU"
                                       << "host without both"
                                       << "pricing"
                                       << "";
    QTest::newRow("ru docs without mirror") << "ru_RU"
                                            << "docs without mirror"
                                            << "faq" << docs + "/faq";
    // The fallback works in both directions: an English user gets the mirror when it is the one
    // address set, and the path then takes the mirror's "m-path" form.
    QTest::newRow("en docs, only the mirror") << "en_US"
                                              << "docs without website"
                                              << "faq" << docsMirror + "?m-path=/faq";
    QTest::newRow("en host, only the mirror") << "en_US"
                                              << "host without website"
                                              << "" << hostMirror;
}

void tst_LanguageUiController::addresses()
{
    QFETCH(QString, locale);
    QFETCH(QString, builder);
    QFETCH(QString, path);
    QFETCH(QString, expected);

    using corvane::buildAddresses::Address;
    // The addresses are set through free functions and outlive a LanguageWorld. A failing QCOMPARE
    // returns at once, so the guard is what restores them for the next row on every way out.
    const auto reset = qScopeGuard([] { corvane::buildAddresses::resetForTesting(); });
    // The endings are decoded into two switches: "docs without mirror" gives website on and mirror
    // off, "docs without both" turns both off, and a plain "docs" leaves both on.
    const bool withWebsite = !builder.endsWith(QLatin1String(" without website")) &&
            !builder.endsWith(QLatin1String(" without both"));
    const bool withMirror = !builder.endsWith(QLatin1String(" without mirror")) &&
            !builder.endsWith(QLatin1String(" without both"));
    // The website's own rows take its mirror away with it, as before.
    const bool siteMirror =
            withMirror && (withWebsite || !builder.startsWith(QLatin1String("site")));
    // An empty string stands for an address the build did not set.
    const auto set = [](Address address, bool on, const char *value) {
        corvane::buildAddresses::setForTesting(address,
                                               on ? QString::fromLatin1(value) : QString());
    };
    set(Address::Website, withWebsite, testWebsite);
    set(Address::WebsiteMirror, siteMirror, testWebsiteMirror);
    set(Address::Docs, withWebsite, testDocs);
    set(Address::DocsMirror, withMirror, testDocsMirror);
    set(Address::Hosting, withWebsite, testHosting);
    set(Address::HostingMirror, withMirror, testHostingMirror);

    LanguageWorld world;
    world.facade.setAppLanguage(QLocale(locale));
    QString url;
    if (builder.startsWith(QLatin1String("site")))
        url = world.ui.getCurrentSiteUrl(path);
    else if (builder.startsWith(QLatin1String("docs")))
        url = world.ui.getCurrentDocsUrl(path);
    else
        url = world.ui.getCurrentHostUrl(path);
    QCOMPARE(url, expected);
    // A row that expects no link ends here, because an empty QUrl is not valid and would fail the
    // checks below.
    if (expected.isEmpty())
        return;
    // Strict mode reports a malformed address where the default tolerant mode would repair it, so
    // a badly joined path or query shows up here.
    QVERIFY2(QUrl(url, QUrl::StrictMode).isValid(), qPrintable(url));
    QCOMPARE(QUrl(url, QUrl::StrictMode).scheme(), QStringLiteral("https"));
}

// Some rows aim at patterns that look strict enough. In a regular expression "$" also matches
// before a final line break, which would let "bot\n" through, and a general test for letters would
// accept the "ö" of the last row.
void tst_LanguageUiController::messagingHandle_data()
{
    QTest::addColumn<QString>("handle");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("letters, digits, underscore") << "Support_Bot2" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("path") << "bot/../../evil" << false;
    QTest::newRow("query") << "bot?start=1" << false;
    QTest::newRow("other host") << "@evil.example" << false;
    QTest::newRow("trailing line break") << "bot\n" << false;
    QTest::newRow("space") << "support bot" << false;
    QTest::newRow("non-ASCII letter") << QString::fromUtf8("b\xc3\xb6t") << false;
}

// A handle from gateway data goes into the messaging address only when it
// cannot change which page that address names.
void tst_LanguageUiController::messagingHandle()
{
    QFETCH(QString, handle);
    QFETCH(bool, accepted);

    using corvane::buildAddresses::Address;
    const auto reset = qScopeGuard([] { corvane::buildAddresses::resetForTesting(); });
    LanguageWorld world;
    // A build that set no address for the service makes no link at all.
    corvane::buildAddresses::setForTesting(Address::Messaging, QString());
    // Checked for every row, so even the acceptable "Support_Bot2" gives an empty string while no
    // messaging address is set.
    QCOMPARE(world.ui.getMessagingUrl(handle), QString());
    corvane::buildAddresses::setForTesting(Address::Messaging, QString::fromLatin1(testMessaging));
    const QString url = world.ui.getMessagingUrl(handle);
    // A refused handle gives an empty string and not the bare messaging address, so no link to the
    // service's front page appears in its place.
    if (!accepted) {
        QCOMPARE(url, QString());
        return;
    }
    QCOMPARE(url, QString::fromLatin1(testMessaging) + "/" + handle);
    QCOMPARE(QUrl(url, QUrl::StrictMode).scheme(), QStringLiteral("https"));
}

// QML calls the builders with no argument; the default must reach it.
void tst_LanguageUiController::addressesWithoutArgumentFromQml()
{
    LanguageWorld world;
    world.facade.setAppLanguage(QLocale(QStringLiteral("en_US")));
    // The methods are looked up by name and argument types at run time, as QML does. A call
    // without arguments is found only if the default is part of the declaration the meta-object
    // compiler sees.
    for (const char *method : { "getCurrentSiteUrl", "getCurrentDocsUrl", "getCurrentHostUrl" }) {
        QString url;
        // invokeMethod() returns false when no matching method is found; the method name is passed
        // as the message to show which of them it was.
        QVERIFY2(QMetaObject::invokeMethod(&world.ui, method, Q_RETURN_ARG(QString, url)), method);
        QString withEmpty;
        QMetaObject::invokeMethod(&world.ui, method, Q_RETURN_ARG(QString, withEmpty),
                                  Q_ARG(QString, QString()));
        QCOMPARE(url, withEmpty);
    }
}

// Written by hand because the same binary plays two parts: the test run, and the probe that
// systemLanguage() starts.
int main(int argc, char **argv)
{
    // This has to come before the tests are run. Otherwise each probe would run the whole suite,
    // reach systemLanguage() and start further copies of itself.
    if (qEnvironmentVariableIsSet(probeVariable)) {
        QCoreApplication app(argc, argv);
        // The system language needs neither the settings nor the model.
        LanguageUiController ui(nullptr, nullptr);
        // The name comes first and the enum number second, separated by one space;
        // systemLanguage() splits the answer in that order.
        const QByteArray answer = QStringLiteral("%1 %2")
                                          .arg(QLocale::system().name())
                                          .arg(int(ui.getSystemLanguageEnum()))
                                          .toUtf8();
        // Writes exactly the bytes of the answer, with no line break or terminating zero.
        // Returning from main() flushes the stream before the parent reads it.
        fwrite(answer.constData(), 1, size_t(answer.size()), stdout);
        return 0;
    }
    QCoreApplication app(argc, argv);
    tst_LanguageUiController test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_languageuicontroller.moc"
