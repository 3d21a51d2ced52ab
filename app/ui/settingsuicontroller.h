#pragma once

#include "core/errorcode.h"

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QString>

class ServersController;
class SettingsController;

// The QML face of the application settings: forwards to the settings facade,
// adds the change signals that bindings need, writes backups and exported
// logs to files, writes the header lines of a fresh log, and tells the shell
// what to refresh after a restore or a reset. It holds the objects it works
// on; none of them is owned. GUI thread only.
class SettingsUiController : public QObject
{
    Q_OBJECT

    Q_PROPERTY(QString primaryDns READ getPrimaryDns WRITE setPrimaryDns NOTIFY primaryDnsChanged)
    Q_PROPERTY(QString secondaryDns READ getSecondaryDns WRITE setSecondaryDns NOTIFY
                       secondaryDnsChanged)
    Q_PROPERTY(bool isLoggingEnabled READ isLoggingEnabled WRITE toggleLogging NOTIFY
                       loggingStateChanged)
    Q_PROPERTY(bool isNotificationPermissionGranted READ isNotificationPermissionGranted NOTIFY
                       onNotificationStateChanged)
    Q_PROPERTY(bool isKillSwitchEnabled READ isKillSwitchEnabled WRITE toggleKillSwitch NOTIFY
                       killSwitchEnabledChanged)
    Q_PROPERTY(bool strictKillSwitchEnabled READ isStrictKillSwitchEnabled WRITE
                       toggleStrictKillSwitch NOTIFY strictKillSwitchEnabledChanged)
    Q_PROPERTY(bool isDevModeEnabled READ isDevModeEnabled NOTIFY devModeEnabled)
    Q_PROPERTY(bool isRestoring READ isRestoring NOTIFY isRestoringChanged)
    Q_PROPERTY(QString devGatewayEndpoint READ getDevGatewayEndpoint NOTIFY devGatewayConfigChanged)
    Q_PROPERTY(QString devGatewayProxyStorages READ getDevGatewayProxyStorages NOTIFY
                       devGatewayConfigChanged)
    Q_PROPERTY(
            QString devGatewayPublicKey READ getDevGatewayPublicKey NOTIFY devGatewayConfigChanged)
    Q_PROPERTY(bool isDevGatewayEnv READ isDevGatewayEnv WRITE toggleDevGatewayEnv NOTIFY
                       devGatewayEnvChanged)
    Q_PROPERTY(
            bool isHomeAdLabelVisible READ isHomeAdLabelVisible NOTIFY isHomeAdLabelVisibleChanged)
    Q_PROPERTY(bool autoStartEnabled READ isAutoStartEnabled NOTIFY autoStartChanged)
    Q_PROPERTY(bool startMinimized READ isStartMinimizedEnabled NOTIFY startMinimizedChanged)

public:
    // Switches logging off when its period has run out, and switches
    // developer mode on while the development gateway is selected, so that
    // developer mode survives a restart.
    SettingsUiController(SettingsController *settingsController,
                         ServersController *serversController, QObject *parent = nullptr);

public slots:
    void toggleCorvaneDns(bool enable);
    bool isCorvaneDnsEnabled() const;
    QString getPrimaryDns() const;
    void setPrimaryDns(const QString &dns);
    QString getSecondaryDns() const;
    void setSecondaryDns(const QString &dns);
    // The resolver pair the settings store falls back to, which "Restore
    // default" writes back.
    QString getDefaultPrimaryDns() const;
    QString getDefaultSecondaryDns() const;
    // Why a DNS server field's text cannot be stored, or "" when it can: the
    // one DNS check (an IPv4 or IPv6 address literal), as the store applies it.
    QString dnsServerError(const QString &text) const;

    bool isLoggingEnabled() const;
    // Enabling writes two header lines (program, version, system) to the log.
    void toggleLogging(bool enable);
    // Empties both logs and starts the client log with three header lines.
    void clearLogs();
    // True when the client log was written to fileName; false and
    // saveFailed() when it was not. An empty name is a cancelled
    // dialog: false and no error.
    bool exportLogsFile(const QString &fileName);

    QString getAppVersion() const;
    // The contact addresses fixed by the build: "chatGroup", "supportBot",
    // "sourceCode" (web addresses) and "email" (a plain address); empty for
    // any other name and for one the build does not set.
    QString getContactAddress(const QString &contact) const;
    bool isAutoConnectEnabled() const;
    void toggleAutoConnect(bool enable);
    bool isAutoStartEnabled() const;
    void toggleAutoStart(bool enable);
    bool isStartMinimizedEnabled() const;
    void toggleStartMinimized(bool enable);
    bool isScreenshotsEnabled() const;
    void toggleScreenshotsEnabled(bool enable);
    bool isNewsNotificationsEnabled() const;
    void toggleNewsNotificationsEnabled(bool enable);
    bool isAutoUpdateCheckEnabled() const;
    void toggleAutoUpdateCheckEnabled(bool enable);

    bool isKillSwitchEnabled() const;
    bool isStrictKillSwitchEnabled() const;
    // Off also turns strict mode off for the tunnel (the stored strict value
    // is kept for the next time the kill switch is on).
    void toggleKillSwitch(bool enable);
    void toggleStrictKillSwitch(bool enable);

    // The installation id, made and stored on the first request.
    QString getInstallationUuid() const;

    void enableDevMode();
    bool isDevModeEnabled() const;
    QString getDevGatewayEndpoint() const;
    QString getDevGatewayProxyStorages() const;
    QString getDevGatewayPublicKey() const;
    // False when the store refused it (told through saveFailed()).
    bool saveDevGatewayConfig(const QString &endpoint, const QString &proxyStorages,
                              const QString &publicKey);
    bool isDevGatewayEnv() const;
    void toggleDevGatewayEnv(bool enabled);

    bool isHomeAdLabelVisible() const;
    void disableHomeAdLabel();

    // As backupAppConfig: true when the backup was written to fileName.
    bool backupAppConfig(const QString &fileName);
    // The backup is read and checked on a worker, so the window keeps
    // drawing; it is stored back on this thread, and the pages hear of it in
    // the next turn of the event loop. Each ends with
    // restoreEnded(), after restoreBackupFinished() or errorOccurred(). A
    // restore asked for while one runs is ignored.
    void restoreAppConfig(const QString &fileName);
    void restoreAppConfigFromData(const QByteArray &data);
    bool isRestoring() const;
    // Every setting to its default and no servers; the installation id stays.
    // False when the store refused it (told through saveFailed()).
    bool clearSettings();

    // Questions that only other platforms answer differently.
    bool isCameraPresent() const;
    bool isOnTv() const;
    bool isNotificationPermissionGranted() const;
    void requestNotificationPermission();

signals:
    void corvaneDnsToggled(bool enabled);
    void primaryDnsChanged();
    void secondaryDnsChanged();
    void loggingStateChanged();
    void killSwitchEnabledChanged();
    void strictKillSwitchEnabledChanged(bool enabled);
    void devModeEnabled();
    void devGatewayConfigChanged();
    void devGatewayEnvChanged(bool enabled);
    void isHomeAdLabelVisibleChanged(bool visible);
    void autoStartChanged();
    void startMinimizedChanged();

    void errorOccurred(corvane::ErrorCode errorCode);
    // A backup or log file not written (the snackbar's text, naming the file
    // and the reason), or a setting the store refused.
    void saveFailed(const QString &message);
    void restoreBackupFinished();
    void restoreEnded();
    void isRestoringChanged();
    void changeSettingsFinished(const QString &finishedMessage);
    void appLanguageChanged();
    void resetLanguageToSystem();

    // Emitted on other platforms only; declared so the pages bind the same way.
    void saveFile(const QString &fileName, const QString &data);
    void importBackupFromOutside(const QString &filePath);
    void loggingDisableByWatcher();
    void onNotificationStateChanged();
    void activityPaused();
    void activityResumed();

private:
    // `saved` passed on; false is told through saveFailed().
    bool stored(bool saved);
    bool saveToFile(const QString &fileName, const QByteArray &data, const char *operation);
    template <typename Check> void startRestore(Check check);
    void finishRestore(corvane::ErrorCode checkError, const QJsonObject &backup);
    // The signals of a stored backup, for the pages.
    void announceRestore();
    void endRestore();

    SettingsController *m_settingsController;
    ServersController *m_serversController;
    bool m_restoring = false;
};
