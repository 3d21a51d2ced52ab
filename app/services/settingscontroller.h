#pragma once

#include "core/errorcode.h"
#include "core/routemodes.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QLocale>
#include <QObject>
#include <QString>

class SecureAppSettingsRepository;
class SecureServersRepository;

// The one facade over the user's preferences: reads and writes them through
// the two repositories, switches logging on and off (and off by itself 14
// days after it was switched on), makes and restores backups, and keeps the
// autostart entry and the start-minimised flag in step.
class SettingsController : public QObject
{
    Q_OBJECT

public:
    // The repositories are not owned and must outlive the controller.
    SettingsController(SecureServersRepository *serversRepository,
                       SecureAppSettingsRepository *appSettingsRepository,
                       QObject *parent = nullptr);

    // Every setter that returns bool is false when the settings store
    // refused the change (or, for a DNS server, the text is no address):
    // nothing changed then.
    bool isCorvaneDnsEnabled() const;
    bool toggleCorvaneDns(bool enabled);
    QString getPrimaryDns() const;
    bool setPrimaryDns(const QString &dns);
    QString getSecondaryDns() const;
    bool setSecondaryDns(const QString &dns);

    bool isLoggingEnabled() const;
    bool toggleLogging(bool enabled);
    void clearLogs();
    // Switches logging off and clears both logs once 14 days have passed
    // since it was switched on; a missing date counts as passed.
    void checkIfNeedDisableLogs();

    bool isAutoConnectEnabled() const;
    bool toggleAutoConnect(bool enabled);
    // Autostart is on exactly when the desktop entry exists.
    bool isAutoStartEnabled() const;
    // Switching off also stores start minimised as off.
    void toggleAutoStart(bool enabled);
    // Only meaningful with autostart: false whenever the entry is missing.
    bool isStartMinimizedEnabled() const;
    bool toggleStartMinimized(bool enabled);

    bool isScreenshotsEnabled() const;
    bool toggleScreenshotsEnabled(bool enabled);
    bool isNewsNotificationsEnabled() const;
    bool toggleNewsNotificationsEnabled(bool enabled);
    bool isAutoUpdateCheckEnabled() const;
    bool toggleAutoUpdateCheckEnabled(bool enabled);
    bool isKillSwitchEnabled() const;
    bool toggleKillSwitch(bool enabled);
    bool isStrictKillSwitchEnabled() const;
    bool toggleStrictKillSwitch(bool enabled);

    QString getInstallationUuid(bool createIfMissing) const;

    QString devGatewayEndpoint() const;
    QString devGatewayProxyStorages() const;
    QString devGatewayPublicKey() const;
    bool setDevGatewayConfig(const QString &endpoint, const QString &proxyStorages,
                             const QString &publicKey);
    bool isDevGatewayEnv() const;
    bool toggleDevGatewayEnv(bool enabled);
    // Developer mode lives in memory only.
    void enableDevMode();
    bool isDevModeEnabled() const;

    bool isHomeAdLabelVisible() const;
    bool disableHomeAdLabel();
    QLocale getAppLanguage() const;
    bool setAppLanguage(const QLocale &locale);

    int unsupportedFormatConfigsSkippedCount() const;
    QString nextAvailableServerName() const;

    // "<version> (<revision>, <build date>)".
    QString getAppVersion() const;
    QString getPlatform() const;

    // Forgets every setting but the installation id and every server, resets
    // split tunnelling through the signals below and removes the autostart
    // entry. False, with nothing changed, when the settings store refused it.
    bool clearSettings();
    // The settings backup, with the platform and the switches the settings
    // file does not hold (autostart) or that a backup must carry, as
    // indented JSON.
    QByteArray backupAppConfig();
    // RestoreBackupInvalidError, with nothing changed, when the data is not a
    // backup the settings store accepts; RestoreBackupTooLargeError when it is
    // over a limit (settings/backupcheck.h). The check, then the store below.
    corvane::ErrorCode restoreAppConfigFromData(const QByteArray &data);
    // Stores a backup that backupCheck::check() passed.
    corvane::ErrorCode restoreCheckedBackup(const QJsonObject &backup);

signals:
    void siteSplitTunnelingRouteModeChanged(corvane::RouteMode mode);
    void siteSplitTunnelingToggled(bool enabled);
    void appSplitTunnelingRouteModeChanged(corvane::AppsRouteMode mode);
    void appSplitTunnelingToggled(bool enabled);

private:
    SecureServersRepository *m_serversRepository;
    SecureAppSettingsRepository *m_appSettingsRepository;
    QString m_appVersion;
    QDateTime m_loggingDisableDate;
    bool m_devModeEnabled = false;
};
