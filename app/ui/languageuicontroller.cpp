/*
 * Converts between the stored interface locale and the app's language enumeration, and builds the
 * web addresses that depend on it. One table serves both directions: changeLanguage turns a table
 * value into a locale for the settings store, and the getters turn the stored locale back into a
 * value, a name or a line height. No language is cached here, so each getter reads the settings
 * store afresh. A stored change arrives through onAppLanguageChanged, while the bound properties
 * are re-read on translationsUpdated. The address getters yield an empty string when there is
 * nothing to link to.
 */
#include "app/ui/languageuicontroller.h"

#include "app/services/buildaddresses.h"
#include "app/services/buildinfo.h"
#include "app/services/settingscontroller.h"
#include "app/ui/syllablelines.h"
#include "core/errorcode.h"

#include <QQmlEngine>
#include <QRegularExpression>

#include <array>
#include <utility>

using LanguageSettings::AvailableLanguageEnum;

namespace {

// The table's order is the enumeration's; a locale made from the language
// alone takes Qt's likely territory (ru_RU, zh_CN, ...), whose name selects
// the translation file.
constexpr std::array<std::pair<AvailableLanguageEnum, QLocale::Language>, 14> languages{ {
        { AvailableLanguageEnum::English, QLocale::English },
        { AvailableLanguageEnum::Russian, QLocale::Russian },
        { AvailableLanguageEnum::China_cn, QLocale::Chinese },
        { AvailableLanguageEnum::Ukrainian, QLocale::Ukrainian },
        { AvailableLanguageEnum::Persian, QLocale::Persian },
        { AvailableLanguageEnum::Arabic, QLocale::Arabic },
        { AvailableLanguageEnum::Burmese, QLocale::Burmese },
        { AvailableLanguageEnum::Urdu, QLocale::Urdu },
        { AvailableLanguageEnum::Hindi, QLocale::Hindi },
        { AvailableLanguageEnum::Spanish, QLocale::Spanish },
        { AvailableLanguageEnum::Korean, QLocale::Korean },
        { AvailableLanguageEnum::French, QLocale::French },
        { AvailableLanguageEnum::Thai, QLocale::Thai },
        { AvailableLanguageEnum::Indonesian, QLocale::Indonesian },
} };

// Compares the language alone and ignores script and territory, so es_MX gives Spanish just as
// es_ES does. A locale whose language has no row, such as de_DE, gives English.
AvailableLanguageEnum languageOfLocale(const QLocale &locale)
{
    for (const auto &[language, localeLanguage] : languages) {
        if (locale.language() == localeLanguage)
            return language;
    }
    return AvailableLanguageEnum::English;
}

// Burmese script needs taller lines than the control kit's base heights.
constexpr int burmeseLineHeightAppend = 10;

// Carries no leading "?" or "&": getCurrentSiteUrl puts the separator in, since the query may come
// first or follow another parameter.
const QString trackingQuery = QStringLiteral("utm_source=app&utm_campaign=corvane_hello");

// The mirror for the Russian interface, the site otherwise; either stands in
// for the other when the build set only one, and neither gives no address.
QString withPath(corvane::buildAddresses::Address site, corvane::buildAddresses::Address mirror,
                 bool preferMirror, const QString &path)
{
    const QString siteBase = corvane::buildAddresses::value(site);
    const QString mirrorBase = corvane::buildAddresses::value(mirror);
    // With site S, mirror M and the path "start", a preferred mirror gives "M?m-path=/start" and
    // the site gives "S/start". The mirror takes the page as a parameter, the site as part of its
    // path.
    if (!mirrorBase.isEmpty() && (preferMirror || siteBase.isEmpty()))
        return path.isEmpty() ? mirrorBase : QStringLiteral("%1?m-path=/%2").arg(mirrorBase, path);
    // Getting here with an empty site means the mirror is empty too, because a lone mirror was
    // already used above.
    if (siteBase.isEmpty())
        return QString();
    // The two-argument arg() fills both places in one pass, so a percent sequence inside the path
    // is not taken for a placeholder.
    return path.isEmpty() ? siteBase : QStringLiteral("%1/%2").arg(siteBase, path);
}

} // namespace

LanguageUiController::LanguageUiController(SettingsController *settingsController,
                                           LanguageModel *languageModel, QObject *parent)
    : QObject(parent), m_settingsController(settingsController), m_languageModel(languageModel)
{
}

QLocale LanguageUiController::languageEnumToLocale(AvailableLanguageEnum language)
{
    for (const auto &[value, localeLanguage] : languages) {
        if (value == language)
            return QLocale(localeLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    }
    // Reached only for a number cast to the enumeration that has no row in the table.
    return QLocale(QLocale::English, QLocale::AnyScript, QLocale::AnyTerritory);
}

QString LanguageUiController::getLocalLanguageName(AvailableLanguageEnum language) const
{
    // One list of the own names: the language page's model holds it.
    return m_languageModel->getLocalLanguageName(language);
}

QObject *LanguageUiController::syllableLineFitter(QObject *textItem) const
{
    SyllableLineFitter *fitter = SyllableLineFitter::of(textItem);
    // An object without a parent that is returned from an invokable method may be claimed by the
    // QML engine and garbage-collected. Fixing C++ ownership keeps the fitter alive for as long as
    // its text item holds it.
    if (fitter)
        QQmlEngine::setObjectOwnership(fitter, QQmlEngine::CppOwnership);
    return fitter;
}

void LanguageUiController::changeLanguage(AvailableLanguageEnum language)
{
    // Success emits nothing here; updateTranslations goes out from onAppLanguageChanged. Only a
    // refusal is answered on the spot, with the error first and then the signal that makes the
    // bindings drop the choice that was not stored.
    if (m_settingsController->setAppLanguage(languageEnumToLocale(language)))
        return;
    emit errorOccurred(errorMessage(corvane::ErrorCode::SettingNotSaved));
    // The language list reads the stored language again.
    emit translationsUpdated();
}

void LanguageUiController::onAppLanguageChanged(const QLocale &locale)
{
    emit updateTranslations(locale);
}

int LanguageUiController::getCurrentLanguageIndex() const
{
    // The result is the enumeration's own value, not a position searched for in the table, so the
    // page's list has to follow the enumeration's order.
    return int(languageOfLocale(m_settingsController->getAppLanguage()));
}

AvailableLanguageEnum LanguageUiController::getSystemLanguageEnum() const
{
    return languageOfLocale(QLocale::system());
}

QString LanguageUiController::getCurrentLanguageName() const
{
    // The cast back is sound because languageOfLocale returns nothing but values from the table.
    return getLocalLanguageName(AvailableLanguageEnum(getCurrentLanguageIndex()));
}

int LanguageUiController::getLineHeightAppend() const
{
    // Tests the stored locale directly, so the extra height depends on the language and not on the
    // territory: 10 for Burmese, 0 for the rest.
    return m_settingsController->getAppLanguage().language() == QLocale::Burmese
            ? burmeseLineHeightAppend
            : 0;
}

QString LanguageUiController::getCurrentSiteUrl(const QString &path) const
{
    using corvane::buildAddresses::Address;
    // Does not go through withPath, because its fallback runs one way only: a Russian interface
    // without a mirror falls back to the site, but another language never falls back to the
    // mirror.
    const QString mirror = corvane::buildAddresses::value(Address::WebsiteMirror);
    if (isRussianInterface() && !mirror.isEmpty())
        return path.isEmpty() ? QStringLiteral("%1?%2").arg(mirror, trackingQuery)
                              : QStringLiteral("%1?m-path=%2&%3").arg(mirror, path, trackingQuery);
    // A build without a website has no link to it.
    const QString site = corvane::buildAddresses::value(Address::Website);
    if (site.isEmpty())
        return QString();
    // The page goes before the query: site S with the path "faq" gives "S/faq?" followed by the
    // tracking query.
    return path.isEmpty() ? QStringLiteral("%1?%2").arg(site, trackingQuery)
                          : QStringLiteral("%1/%2?%3").arg(site, path, trackingQuery);
}

QString LanguageUiController::getCurrentDocsUrl(const QString &path) const
{
    using corvane::buildAddresses::Address;
    return withPath(Address::Docs, Address::DocsMirror, isRussianInterface(), path);
}

QString LanguageUiController::getCurrentHostUrl(const QString &path) const
{
    using corvane::buildAddresses::Address;
    return withPath(Address::Hosting, Address::HostingMirror, isRussianInterface(), path);
}

QString LanguageUiController::getSftpInstructionsUrl() const
{
    return corvane::buildAddresses::value(corvane::buildAddresses::Address::SftpInstructions);
}

QString LanguageUiController::getTorBrowserUrl() const
{
    return QString::fromUtf8(corvane::buildInfo::torBrowserUrl);
}

QString LanguageUiController::getMessagingUrl(const QString &handle) const
{
    // Anchored whole: "$" alone would also accept a trailing line break.
    static const QRegularExpression plainHandle(
            QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9_]+")));
    const QString base =
            corvane::buildAddresses::value(corvane::buildAddresses::Address::Messaging);
    // The pattern needs at least one character, so an empty handle is turned down as well.
    // "news_1" passes, while "a/b" and "a?b" give no address.
    if (base.isEmpty() || !plainHandle.match(handle).hasMatch())
        return QString();
    return QStringLiteral("%1/%2").arg(base, handle);
}

bool LanguageUiController::isRussianInterface() const
{
    // Decides between mirror and site for the website, documentation and hosting addresses; a
    // Russian locale of whatever territory counts.
    return m_settingsController->getAppLanguage().language() == QLocale::Russian;
}
