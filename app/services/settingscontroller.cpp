/*
 * Gives the settings pages one place to read and change the program's options. Many methods pass
 * straight to the app settings repository, and a false from a setter is the repository's refusal
 * handed on. Others keep something outside the store in step with it: logging also drives the
 * client's logger and the service's, and autostart is held by Autostart rather than by the
 * repository. Clearing and restoring change the stores first and emit the split tunneling signals
 * only after that has succeeded, so listeners are not told of a change that was refused.
 */
#include "settingscontroller.h"

#include "app/services/autostart.h"
#include "app/services/buildinfo.h"
#include "app/services/logscontroller.h"
#include "core/logger.h"
#include "settings/appversion.h"
#include "settings/backupcheck.h"
#include "settings/secureappsettingsrepository.h"
#include "settings/secureserversrepository.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace {

Logger settingsControllerLogger(QStringLiteral("SettingsController"));

// Logging left on is switched off after this many calendar days.
constexpr int loggingDays = 14;

// A number of a backup: values read from the settings file are text, and the
// program's own backups hold them so ("2"); 0 when it is neither.
int backupNumber(const QJsonValue &value)
{
    // QJsonValue::toInt() does not parse text, it returns the default, so strings need their own
    // conversion: "2" gives 2 and "abc" gives 0.
    if (value.isString()) {
        bool ok = false;
        const int number = value.toString().toInt(&ok);
        return ok ? number : 0;
    }
    return value.toInt(0);
}

} // namespace

// The app settings repository is used already in the initialiser list, so it must be valid and
// ready to read when this runs. Developer mode starts on when the development gateway was left
// switched on.
SettingsController::SettingsController(SecureServersRepository *serversRepository,
                                       SecureAppSettingsRepository *appSettingsRepository,
                                       QObject *parent)
    : QObject(parent), m_serversRepository(serversRepository),
      m_appSettingsRepository(appSettingsRepository),
      m_appVersion(QStringLiteral("%1 (%2, %3)")
                           .arg(QLatin1String(corvane::appVersion),
                                QLatin1String(corvane::buildInfo::sourceRevision),
                                QLatin1String(corvane::buildInfo::buildDate))),
      m_devModeEnabled(appSettingsRepository->isDevGatewayEnv())
{
}

bool SettingsController::isCorvaneDnsEnabled() const
{
    return m_appSettingsRepository->useCorvaneDns();
}

bool SettingsController::toggleCorvaneDns(bool enabled)
{
    return m_appSettingsRepository->setUseCorvaneDns(enabled);
}

QString SettingsController::getPrimaryDns() const
{
    return m_appSettingsRepository->primaryDns();
}

bool SettingsController::setPrimaryDns(const QString &dns)
{
    return m_appSettingsRepository->setPrimaryDns(dns);
}

QString SettingsController::getSecondaryDns() const
{
    return m_appSettingsRepository->secondaryDns();
}

bool SettingsController::setSecondaryDns(const QString &dns)
{
    return m_appSettingsRepository->setSecondaryDns(dns);
}

bool SettingsController::isLoggingEnabled() const
{
    return m_appSettingsRepository->isSaveLogs();
}

bool SettingsController::toggleLogging(bool enabled)
{
    // Logging is on only with the date it goes off by itself, so the date is
    // stored first; a refusal of either leaves logging as it was.
    if (enabled && !m_appSettingsRepository->setLogEnableDate(QDateTime::currentDateTime()))
        return false;
    // Returning here leaves both loggers untouched. A date stored just above does no harm without
    // the flag, because checkIfNeedDisableLogs() looks at the flag first.
    if (!m_appSettingsRepository->setSaveLogs(enabled))
        return false;
    if (enabled) {
        // The setting stays on and the service is still asked: the user's
        // choice holds even when this side cannot write its file.
        if (!Logger::init(false))
            settingsControllerLogger.warning() << "Initialization of debug subsystem failed";
        Logger::setServiceLogsEnabled(true);
    } else {
        // Reached only once the off setting is stored, so logging does not stop now and come back
        // at the next start.
        Logger::deInit();
        Logger::setServiceLogsEnabled(false);
    }
    return true;
}

void SettingsController::clearLogs()
{
    LogsController::clear(LogsController::App);
    LogsController::clear(LogsController::Tunnel);
}

void SettingsController::checkIfNeedDisableLogs()
{
    // With logging off the stored date has no meaning, and m_loggingDisableDate keeps its former
    // value.
    if (!m_appSettingsRepository->isSaveLogs())
        return;
    // Logging switched on at 10:00 on day 1 ends at 10:00 on day 15: a check at 09:59 that day
    // keeps it, one at 10:00 ends it. Adding days to an invalid date leaves it invalid, which the
    // test below relies on.
    m_loggingDisableDate = m_appSettingsRepository->getLogEnableDate().addDays(loggingDays);
    // No date: logging was switched on before dates were kept, or the date
    // was lost; it has run long enough either way.
    if (!m_loggingDisableDate.isValid() || m_loggingDisableDate <= QDateTime::currentDateTime()) {
        // A refusal keeps logging on, as stored; the next start tries again.
        toggleLogging(false);
        // Both logs are emptied whatever toggleLogging() returned.
        clearLogs();
    }
}

bool SettingsController::isAutoConnectEnabled() const
{
    return m_appSettingsRepository->isAutoConnect();
}

bool SettingsController::toggleAutoConnect(bool enabled)
{
    return m_appSettingsRepository->setAutoConnect(enabled);
}

bool SettingsController::isAutoStartEnabled() const
{
    return Autostart::isAutostart();
}

void SettingsController::toggleAutoStart(bool enabled)
{
    // Switching autostart off also forgets the start-minimised choice, so switching it on again
    // later does not bring that choice back. Switching it on leaves the choice as stored.
    Autostart::setAutostart(enabled);
    if (!enabled)
        toggleStartMinimized(false);
}

bool SettingsController::isStartMinimizedEnabled() const
{
    // The stored choice counts only while autostart is on, so this can be false although the
    // repository holds true.
    return isAutoStartEnabled() && m_appSettingsRepository->isStartMinimized();
}

bool SettingsController::toggleStartMinimized(bool enabled)
{
    // Autostart is not checked here: the choice is stored even while it is off, and
    // isStartMinimizedEnabled() goes on reporting false until it is on.
    return m_appSettingsRepository->setStartMinimized(enabled);
}

bool SettingsController::isScreenshotsEnabled() const
{
    return m_appSettingsRepository->isScreenshotsEnabled();
}

bool SettingsController::toggleScreenshotsEnabled(bool enabled)
{
    return m_appSettingsRepository->setScreenshotsEnabled(enabled);
}

bool SettingsController::isNewsNotificationsEnabled() const
{
    return m_appSettingsRepository->isNewsNotifications();
}

bool SettingsController::toggleNewsNotificationsEnabled(bool enabled)
{
    return m_appSettingsRepository->setNewsNotifications(enabled);
}

bool SettingsController::isAutoUpdateCheckEnabled() const
{
    return m_appSettingsRepository->isAutoUpdateCheckEnabled();
}

bool SettingsController::toggleAutoUpdateCheckEnabled(bool enabled)
{
    return m_appSettingsRepository->setAutoUpdateCheckEnabled(enabled);
}

bool SettingsController::isKillSwitchEnabled() const
{
    return m_appSettingsRepository->isKillSwitchEnabled();
}

bool SettingsController::toggleKillSwitch(bool enabled)
{
    return m_appSettingsRepository->setKillSwitchEnabled(enabled);
}

bool SettingsController::isStrictKillSwitchEnabled() const
{
    return m_appSettingsRepository->isStrictKillSwitchEnabled();
}

bool SettingsController::toggleStrictKillSwitch(bool enabled)
{
    return m_appSettingsRepository->setStrictKillSwitchEnabled(enabled);
}

QString SettingsController::getInstallationUuid(bool createIfMissing) const
{
    return m_appSettingsRepository->getInstallationUuid(createIfMissing);
}

QString SettingsController::devGatewayEndpoint() const
{
    return m_appSettingsRepository->devGatewayEndpoint();
}

QString SettingsController::devGatewayProxyStorages() const
{
    return m_appSettingsRepository->devGatewayProxyStorages();
}

QString SettingsController::devGatewayPublicKey() const
{
    return m_appSettingsRepository->devGatewayPublicKey();
}

bool SettingsController::setDevGatewayConfig(const QString &endpoint, const QString &proxyStorages,
                                             const QString &publicKey)
{
    return m_appSettingsRepository->setDevGatewayConfig(endpoint, proxyStorages, publicKey);
}

bool SettingsController::isDevGatewayEnv() const
{
    return m_appSettingsRepository->isDevGatewayEnv();
}

bool SettingsController::toggleDevGatewayEnv(bool enabled)
{
    // Switching the gateway does not touch m_devModeEnabled, which reads this setting only at
    // construction.
    return m_appSettingsRepository->toggleDevGatewayEnv(enabled);
}

void SettingsController::enableDevMode()
{
    // Kept in memory only: after a restart the mode is on again only if the development gateway
    // is.
    m_devModeEnabled = true;
}

bool SettingsController::isDevModeEnabled() const
{
    return m_devModeEnabled;
}

bool SettingsController::isHomeAdLabelVisible() const
{
    return m_appSettingsRepository->isHomeAdLabelVisible();
}

bool SettingsController::disableHomeAdLabel()
{
    return m_appSettingsRepository->disableHomeAdLabel();
}

QLocale SettingsController::getAppLanguage() const
{
    return m_appSettingsRepository->getAppLanguage();
}

bool SettingsController::setAppLanguage(const QLocale &locale)
{
    return m_appSettingsRepository->setAppLanguage(locale);
}

int SettingsController::unsupportedFormatConfigsSkippedCount() const
{
    return m_serversRepository->unsupportedFormatConfigsCount();
}

QString SettingsController::nextAvailableServerName() const
{
    return m_serversRepository->nextAvailableServerName();
}

QString SettingsController::getAppVersion() const
{
    return m_appVersion;
}

QString SettingsController::getPlatform() const
{
    // Also written into each backup as "AppPlatform".
    return QStringLiteral("Linux");
}

// The servers are cleared only after the app settings were. If either step refuses, no signal goes
// out and autostart stays as it is.
bool SettingsController::clearSettings()
{
    // A file the store may not write is refused before anything changed.
    if (!m_appSettingsRepository->clearSettings() || !m_serversRepository->clearServers())
        return false;

    // Listeners are handed the reset values directly, the mode before the switch in each pair.
    emit siteSplitTunnelingRouteModeChanged(corvane::route_mode_ns::VpnOnlyForwardSites);
    emit siteSplitTunnelingToggled(false);
    emit appSplitTunnelingRouteModeChanged(corvane::apps_route_mode_ns::VpnAllExceptApps);
    emit appSplitTunnelingToggled(false);

    // Autostart lives outside the cleared stores, so it has to be switched off separately.
    toggleAutoStart(false);
    return true;
}

QByteArray SettingsController::backupAppConfig()
{
    // If the repository's bytes do not parse as a JSON object, this is an empty object and the
    // backup holds only the entries added below.
    QJsonObject backup =
            QJsonDocument::fromJson(m_appSettingsRepository->backupAppConfig()).object();
    // insert() replaces a key that is already there, so these entries carry what the getters
    // report now, with the switches as JSON booleans even where the repository gave text.
    backup.insert(QStringLiteral("AppPlatform"), getPlatform());
    backup.insert(QStringLiteral("Conf/autoStart"), isAutoStartEnabled());
    backup.insert(QStringLiteral("Conf/killSwitchEnabled"), isKillSwitchEnabled());
    backup.insert(QStringLiteral("Conf/strictKillSwitchEnabled"), isStrictKillSwitchEnabled());
    backup.insert(QStringLiteral("Conf/useCorvaneDns"), isCorvaneDnsEnabled());
    return QJsonDocument(backup).toJson(QJsonDocument::Indented);
}

corvane::ErrorCode SettingsController::restoreAppConfigFromData(const QByteArray &data)
{
    // The data is checked as a whole before anything is written, so a rejected backup changes no
    // setting.
    const backupCheck::CheckedBackup checked = backupCheck::check(data);
    if (checked.error != corvane::ErrorCode::NoError)
        return checked.error;
    return restoreCheckedBackup(checked.object);
}

// Expects an object that has already passed backupCheck::check(); nothing here repeats that check.
corvane::ErrorCode SettingsController::restoreCheckedBackup(const QJsonObject &backup)
{
    // This comes first because a refusal must leave the cache, autostart and listeners alone.
    if (!m_appSettingsRepository->restoreAppConfig(backup))
        return corvane::ErrorCode::RestoreBackupInvalidError;
    // The restore went through the other repository, so the servers one must drop what it holds
    // before the signals below make listeners read again.
    m_serversRepository->invalidateCache();

    // Only a JSON true switches autostart on; a missing key counts as off. It has to follow the
    // restore, because switching off also writes the start-minimised setting, which the restore
    // could otherwise overwrite.
    toggleAutoStart(backup.value(QStringLiteral("Conf/autoStart")).toBool(false));

    // Both 1 and "1" give mode 1, and a missing key gives 0. The flag below goes through text for
    // the same reason: true, "true" and "True" all count as on, while a missing key becomes empty
    // text and counts as off.
    const int mode = backupNumber(backup.value(QStringLiteral("Conf/routeMode")));
    // Older backups and other platforms wrote the flag as text.
    const bool enabled = backup.value(QStringLiteral("Conf/sitesSplitTunnelingEnabled"))
                                 .toVariant()
                                 .toString()
                                 .toLower() == QLatin1String("true");
    // Sent last, when the stores already hold the restored values, with the mode before the switch
    // as in clearSettings().
    emit siteSplitTunnelingRouteModeChanged(static_cast<corvane::RouteMode>(mode));
    emit siteSplitTunnelingToggled(enabled);
    return corvane::ErrorCode::NoError;
}
