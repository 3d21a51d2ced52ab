#pragma once

#include "models/languagemodel.h"

#include <QLocale>
#include <QObject>
#include <QString>

class SettingsController;

// The QML face of the interface language: maps the fourteen interface
// languages to and from locales, stores the user's choice, names the current
// language in its own script, gives the extra line height its script needs,
// and builds the language-dependent addresses of the website, the
// documentation and the hosting-service site. It holds the objects it works
// on; none of them is owned. GUI thread only.
class LanguageUiController : public QObject
{
    Q_OBJECT

    Q_PROPERTY(QString currentLanguageName READ getCurrentLanguageName NOTIFY translationsUpdated)
    Q_PROPERTY(int currentLanguageIndex READ getCurrentLanguageIndex NOTIFY translationsUpdated)
    Q_PROPERTY(int lineHeightAppend READ getLineHeightAppend NOTIFY translationsUpdated)

public:
    LanguageUiController(SettingsController *settingsController, LanguageModel *languageModel,
                         QObject *parent = nullptr);

    // English for a value outside the table.
    static QLocale languageEnumToLocale(LanguageSettings::AvailableLanguageEnum language);
    // The language's own name; empty for a value outside the table.
    QString getLocalLanguageName(LanguageSettings::AvailableLanguageEnum language) const;

    // Fits the lines of a text item holding Burmese to its syllables
    // (app/ui/syllablelines.h); the item's fitter, which it owns.
    Q_INVOKABLE QObject *syllableLineFitter(QObject *textItem) const;

public slots:
    void changeLanguage(LanguageSettings::AvailableLanguageEnum language);
    void onAppLanguageChanged(const QLocale &locale);

    // The stored language's table value; a language outside the table is English (0).
    int getCurrentLanguageIndex() const;
    LanguageSettings::AvailableLanguageEnum getSystemLanguageEnum() const;
    QString getCurrentLanguageName() const;
    int getLineHeightAppend() const;

    // The Russian interface gets the mirrors, which take the page as "m-path".
    // Empty when the build sets no website (nor, in Russian, a mirror); the
    // documentation and hosting addresses are empty when the build set
    // neither the site nor its mirror (either stands in for the other).
    QString getCurrentSiteUrl(const QString &path = QString()) const;
    QString getCurrentDocsUrl(const QString &path = QString()) const;
    QString getCurrentHostUrl(const QString &path = QString()) const;
    // Fixed per build, whatever the language: the SFTP mounting instructions
    // (empty when the build set none) and the Tor Browser download page.
    QString getSftpInstructionsUrl() const;
    QString getTorBrowserUrl() const;
    // The messaging service's public page of a handle; empty when the build
    // set no address for the service, or unless the handle is only letters,
    // digits and underscores, since it comes from gateway data and would
    // otherwise reshape the address.
    QString getMessagingUrl(const QString &handle) const;

signals:
    void updateTranslations(const QLocale &locale);
    void translationsUpdated();
    // A language the settings store refused; it stays as it was.
    void errorOccurred(const QString &errorMessage);

private:
    bool isRussianInterface() const;

    SettingsController *m_settingsController;
    LanguageModel *m_languageModel;
};
