/*
 * Carries the pages' settings to the settings facade and tells the pages what became of them.
 * Setters hand the facade's answer to stored(), which reports a refusal, and several then signal
 * so that bindings read the stored value again. A restore is the one long path: startRestore
 * checks the backup on a worker, finishRestore stores it on this object's thread, announceRestore
 * signals the pages and endRestore lifts m_restoring, which keeps a second restore out until then.
 * Backups and exported logs both leave through saveToFile.
 */
#include "app/ui/settingsuicontroller.h"

#include "app/services/buildaddresses.h"
#include "app/services/buildinfo.h"
#include "app/services/logscontroller.h"
#include "app/services/pagecontroller.h"
#include "app/services/settingscontroller.h"
#include "app/services/systemcontroller.h"
#include "core/dnsserveraddress.h"
#include "core/logger.h"
#include "core/protocolconstants.h"
#include "settings/appversion.h"
#include "settings/backupcheck.h"

#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QSslSocket>
#include <QSysInfo>
#include <QtConcurrent>

using corvane::ErrorCode;

namespace {

Logger settingsUiControllerLogger(QStringLiteral("SettingsUiController"));

const QString programName = QStringLiteral("VadevodIVE");

// "<product> (<architecture>)": what a reader of a log asks first.
QString systemLine()
{
    // The two-argument arg() fills both places in one pass, so a percent sign inside the product
    // name is not taken for a place marker.
    return QStringLiteral("%1 (%2)").arg(QSysInfo::prettyProductName(),
                                         QSysInfo::currentCpuArchitecture());
}

} // namespace

// The steps below go straight to the facade and signal nothing, as no page can be connected to an
// object still under construction. A null facade skips them.
SettingsUiController::SettingsUiController(SettingsController *settingsController,
                                           ServersController *serversController, QObject *parent)
    : QObject(parent), m_settingsController(settingsController),
      m_serversController(serversController)
{
    // The composition root may publish the adaptor before the facade exists.
    if (!m_settingsController)
        return;
    m_settingsController->checkIfNeedDisableLogs();
    // Developer mode is not stored; the selected development gateway is, and
    // it is only reachable from developer mode.
    if (m_settingsController->isDevGatewayEnv())
        m_settingsController->enableDevMode();
}

// Each change the store refuses is told, and its page reads the stored value
// back: the changed signals follow a refusal too, with the stored value.
bool SettingsUiController::stored(bool saved)
{
    // The value passes through unchanged, so a caller can wrap a facade call and still branch on
    // the result, as toggleLogging and saveDevGatewayConfig do. The DNS setters call this with a
    // plain false just to raise the same message.
    if (!saved)
        emit saveFailed(errorMessage(corvane::ErrorCode::SettingNotSaved));
    return saved;
}

void SettingsUiController::toggleCorvaneDns(bool enable)
{
    stored(m_settingsController->toggleCorvaneDns(enable));
    // Carries the value read back, not `enable`. If switching on is refused while the stored value
    // is off, the signal says false and the page's switch falls back.
    emit corvaneDnsToggled(m_settingsController->isCorvaneDnsEnabled());
}

bool SettingsUiController::isCorvaneDnsEnabled() const
{
    return m_settingsController->isCorvaneDnsEnabled();
}

QString SettingsUiController::getPrimaryDns() const
{
    return m_settingsController->getPrimaryDns();
}

// A refusal ends in one of two ways: a text that dnsServerError rejects too is dropped without a
// message, while a valid address that still was not stored raises saveFailed.
void SettingsUiController::setPrimaryDns(const QString &dns)
{
    // A pasted address comes with the blanks around it; one inside stays refused.
    const QString address = dns.trimmed();
    // The page checks the text first (dnsServerError); only a refusal of the
    // store is news to the user.
    if (!m_settingsController->setPrimaryDns(address) && dnsServerError(address).isEmpty())
        stored(false);
    // Sent after a refusal as well, so that the field's binding reads getPrimaryDns again and
    // drops a text that was not stored.
    emit primaryDnsChanged();
}

QString SettingsUiController::dnsServerError(const QString &text) const
{
    return corvane::DnsServerAddress::isValid(text.trimmed())
            ? QString()
            : tr("Enter an IPv4 or IPv6 address, such as 1.1.1.1 or 2606:4700:4700::1111");
}

QString SettingsUiController::getSecondaryDns() const
{
    return m_settingsController->getSecondaryDns();
}

void SettingsUiController::setSecondaryDns(const QString &dns)
{
    // A pasted address comes with the blanks around it; one inside stays refused.
    const QString address = dns.trimmed();
    // Unlike for the primary server, an empty text is a proper entry here. Its refusal is
    // therefore told as a failure of the store, without asking dnsServerError, whereas a refused
    // "abc" stays silent.
    if (!m_settingsController->setSecondaryDns(address) &&
        (address.isEmpty() || dnsServerError(address).isEmpty()))
        stored(false);
    emit secondaryDnsChanged();
}

bool SettingsUiController::isLoggingEnabled() const
{
    return m_settingsController->isLoggingEnabled();
}

void SettingsUiController::toggleLogging(bool enable)
{
    // The facade call has to stand first in the condition. With `enable` first, the short circuit
    // would skip it on switching off, and logging would stay on. The header lines are written only
    // once the switch to on was accepted.
    if (stored(m_settingsController->toggleLogging(enable)) && enable) {
        settingsUiControllerLogger.info()
                << QStringLiteral("Logging has enabled on %1 version %2 %3")
                           .arg(programName, QLatin1String(corvane::appVersion),
                                QLatin1String(corvane::buildInfo::sourceRevision));
        settingsUiControllerLogger.info() << systemLine();
    }
    emit loggingStateChanged();
}

void SettingsUiController::clearLogs()
{
    m_settingsController->clearLogs();
    // Written after the emptying; the other way round these lines would be deleted with the rest.
    settingsUiControllerLogger.info()
            << QStringLiteral("Started %1 version %2 %3")
                       .arg(programName, QLatin1String(corvane::appVersion),
                            QLatin1String(corvane::buildInfo::sourceRevision));
    settingsUiControllerLogger.info() << systemLine();
    // The version of the library loaded at run time, which can differ from the one Qt was built
    // against.
    settingsUiControllerLogger.info()
            << QStringLiteral("SSL backend: %1").arg(QSslSocket::sslLibraryVersionString());
}

bool SettingsUiController::exportLogsFile(const QString &fileName)
{
    // The log is read into memory before saveToFile looks at the name, even when that name is
    // empty. The last argument only labels the log line of a failure.
    return saveToFile(fileName, LogsController::readAll(LogsController::App), "exportLogsFile");
}

QString SettingsUiController::getDefaultPrimaryDns() const
{
    return corvane::protocols::dns::publicPrimaryDns;
}

QString SettingsUiController::getDefaultSecondaryDns() const
{
    return corvane::protocols::dns::publicSecondaryDns;
}

QString SettingsUiController::getContactAddress(const QString &contact) const
{
    using corvane::buildAddresses::Address;
    // Names match exactly, case included: "email" finds its address, "Email" falls through to the
    // empty string.
    if (contact == QLatin1String("chatGroup"))
        return corvane::buildAddresses::value(Address::ChatGroup);
    if (contact == QLatin1String("supportBot"))
        return corvane::buildAddresses::value(Address::SupportBot);
    if (contact == QLatin1String("email"))
        return corvane::buildAddresses::value(Address::SupportEmail);
    if (contact == QLatin1String("sourceCode"))
        return corvane::buildAddresses::value(Address::Source);
    return QString();
}

QString SettingsUiController::getAppVersion() const
{
    return m_settingsController->getAppVersion();
}

bool SettingsUiController::isAutoConnectEnabled() const
{
    return m_settingsController->isAutoConnectEnabled();
}

void SettingsUiController::toggleAutoConnect(bool enable)
{
    // The page reads this switch back itself after a change.
    stored(m_settingsController->toggleAutoConnect(enable));
}

bool SettingsUiController::isAutoStartEnabled() const
{
    return m_settingsController->isAutoStartEnabled();
}

void SettingsUiController::toggleAutoStart(bool enable)
{
    // The signals below carry no value and go out whatever the facade did; the bindings then read
    // both switches back.
    m_settingsController->toggleAutoStart(enable);
    // Switching autostart off switches start minimised off with it.
    emit autoStartChanged();
    emit startMinimizedChanged();
}

bool SettingsUiController::isStartMinimizedEnabled() const
{
    return m_settingsController->isStartMinimizedEnabled();
}

void SettingsUiController::toggleStartMinimized(bool enable)
{
    stored(m_settingsController->toggleStartMinimized(enable));
    emit startMinimizedChanged();
}

bool SettingsUiController::isScreenshotsEnabled() const
{
    return m_settingsController->isScreenshotsEnabled();
}

void SettingsUiController::toggleScreenshotsEnabled(bool enable)
{
    // No signal follows, so a page has to read isScreenshotsEnabled itself to learn of a refusal.
    // The news and update-check switches below work the same way.
    stored(m_settingsController->toggleScreenshotsEnabled(enable));
}

bool SettingsUiController::isNewsNotificationsEnabled() const
{
    return m_settingsController->isNewsNotificationsEnabled();
}

void SettingsUiController::toggleNewsNotificationsEnabled(bool enable)
{
    stored(m_settingsController->toggleNewsNotificationsEnabled(enable));
}

bool SettingsUiController::isAutoUpdateCheckEnabled() const
{
    return m_settingsController->isAutoUpdateCheckEnabled();
}

void SettingsUiController::toggleAutoUpdateCheckEnabled(bool enable)
{
    stored(m_settingsController->toggleAutoUpdateCheckEnabled(enable));
}

bool SettingsUiController::isKillSwitchEnabled() const
{
    return m_settingsController->isKillSwitchEnabled();
}

bool SettingsUiController::isStrictKillSwitchEnabled() const
{
    return m_settingsController->isStrictKillSwitchEnabled();
}

void SettingsUiController::toggleKillSwitch(bool enable)
{
    // The store comes before both signals, since both are answered from it: the first makes the
    // binding read the switch, the second is computed from it. With strict mode stored as on,
    // switching off sends false and switching on again sends true.
    stored(m_settingsController->toggleKillSwitch(enable));
    emit killSwitchEnabledChanged();
    // The tunnel follows this signal: strict blocking without the kill switch
    // would block with nothing to let through.
    emit strictKillSwitchEnabledChanged(m_settingsController->isKillSwitchEnabled() &&
                                        m_settingsController->isStrictKillSwitchEnabled());
}

void SettingsUiController::toggleStrictKillSwitch(bool enable)
{
    // After a refusal the signal carries the state still in force, worked out as in
    // toggleKillSwitch, and not `enable`. A refused switch to on thus sends false if strict mode
    // was stored as off.
    if (stored(m_settingsController->toggleStrictKillSwitch(enable)))
        emit strictKillSwitchEnabledChanged(enable);
    else
        emit strictKillSwitchEnabledChanged(m_settingsController->isKillSwitchEnabled() &&
                                            m_settingsController->isStrictKillSwitchEnabled());
}

QString SettingsUiController::getInstallationUuid() const
{
    return m_settingsController->getInstallationUuid(true);
}

void SettingsUiController::enableDevMode()
{
    m_settingsController->enableDevMode();
    // This is the notify signal of isDevModeEnabled, so it has to follow the facade call; sent
    // earlier, bindings would read the old value.
    emit devModeEnabled();
}

bool SettingsUiController::isDevModeEnabled() const
{
    return m_settingsController->isDevModeEnabled();
}

QString SettingsUiController::getDevGatewayEndpoint() const
{
    return m_settingsController->devGatewayEndpoint();
}

QString SettingsUiController::getDevGatewayProxyStorages() const
{
    return m_settingsController->devGatewayProxyStorages();
}

QString SettingsUiController::getDevGatewayPublicKey() const
{
    return m_settingsController->devGatewayPublicKey();
}

bool SettingsUiController::saveDevGatewayConfig(const QString &endpoint,
                                                const QString &proxyStorages,
                                                const QString &publicKey)
{
    const bool saved =
            stored(m_settingsController->setDevGatewayConfig(endpoint, proxyStorages, publicKey));
    // The three values share this notify signal, so one emission refreshes them all. After a
    // refusal the fields go back to what is stored.
    emit devGatewayConfigChanged();
    return saved;
}

bool SettingsUiController::isDevGatewayEnv() const
{
    return m_settingsController->isDevGatewayEnv();
}

void SettingsUiController::toggleDevGatewayEnv(bool enabled)
{
    stored(m_settingsController->toggleDevGatewayEnv(enabled));
    // Reads the value back, so a refused switch returns to its stored position.
    emit devGatewayEnvChanged(m_settingsController->isDevGatewayEnv());
}

bool SettingsUiController::isHomeAdLabelVisible() const
{
    return m_settingsController->isHomeAdLabelVisible();
}

void SettingsUiController::disableHomeAdLabel()
{
    stored(m_settingsController->disableHomeAdLabel());
    emit isHomeAdLabelVisibleChanged(m_settingsController->isHomeAdLabelVisible());
}

bool SettingsUiController::backupAppConfig(const QString &fileName)
{
    return saveToFile(fileName, m_settingsController->backupAppConfig(), "backupAppConfig");
}

void SettingsUiController::restoreAppConfig(const QString &fileName)
{
    // The name is captured by value: the worker may run after this call has returned, when the
    // caller's string can be gone.
    startRestore([fileName] { return backupCheck::readFile(fileName); });
}

void SettingsUiController::restoreAppConfigFromData(const QByteArray &data)
{
    // Takes the same path as a file, minus the reading. The captured QByteArray shares its bytes
    // with the caller's, so the copy costs little.
    startRestore([data] { return backupCheck::check(data); });
}

bool SettingsUiController::isRestoring() const
{
    return m_restoring;
}

// Can be defined outside the header because both callers are in this source file. `check` must
// return a CheckedBackup and must not touch this object, since it runs on a thread pool thread.
template <typename Check> void SettingsUiController::startRestore(Check check)
{
    // The flag is read and written on the GUI thread only, so it needs no lock. An ignored request
    // gets no restoreEnded of its own; the one that comes belongs to the running restore.
    if (m_restoring) {
        settingsUiControllerLogger.warning()
                << "A restore is running already; the new one is ignored";
        return;
    }
    m_restoring = true;
    emit isRestoringChanged();
    using Checked = backupCheck::CheckedBackup;
    // Being a child, the watcher goes with this object if that is destroyed during the check.
    auto *watcher = new QFutureWatcher<Checked>(this);
    // With `this` as context the handler runs on this object's thread, where the settings may be
    // stored, and is not called once the object is gone.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        const Checked checked = watcher->result();
        // Not a plain delete, because the watcher is the sender of the signal being handled.
        watcher->deleteLater();
        finishRestore(checked.error, checked.object);
    });
    // Set only after the connection, as Qt asks, so that the end of a very short check cannot be
    // missed.
    watcher->setFuture(QtConcurrent::run(std::move(check)));
}

void SettingsUiController::finishRestore(ErrorCode checkError, const QJsonObject &backup)
{
    // A failed check keeps restoreCheckedBackup from being called, so the stored settings stay as
    // they were. A failure of the storing itself comes out through the same `result`.
    const ErrorCode result = checkError != ErrorCode::NoError
            ? checkError
            : m_settingsController->restoreCheckedBackup(backup);
    if (result != ErrorCode::NoError) {
        // Told before the flag is lifted: a page hears the error first and restoreEnded last.
        emit errorOccurred(result);
        endRestore();
        return;
    }
    // The backup is stored. The pages follow in a turn of the event loop of
    // their own (the new home page alone takes a while), so the window draws
    // in between; a second restore is still refused until then.
    QMetaObject::invokeMethod(
            this,
            [this] {
                announceRestore();
                endRestore();
            },
            Qt::QueuedConnection);
}

void SettingsUiController::announceRestore()
{
    // These signals are sent by hand because no setter ran: the restore changed the stored values
    // behind the bindings, which read them again only when told.
    emit appLanguageChanged();
    emit corvaneDnsToggled(m_settingsController->isCorvaneDnsEnabled());
    emit restoreBackupFinished();
    emit autoStartChanged();
    emit startMinimizedChanged();

    // A warning after the success: the rest of the backup is in place, but
    // servers stored by a newer program were left out.
    if (m_settingsController->unsupportedFormatConfigsSkippedCount() > 0)
        emit errorOccurred(ErrorCode::RestoreBackupUnsupportedConfigsSkipped);
}

void SettingsUiController::endRestore()
{
    // The flag falls before the signals, since bindings read it on the first one and a handler of
    // either may start the next restore at once.
    m_restoring = false;
    emit isRestoringChanged();
    emit restoreEnded();
}

bool SettingsUiController::clearSettings()
{
    // A refusal ends with saveFailed alone. The signals that make the pages read the defaults go
    // out only after the facade accepted the reset.
    if (!m_settingsController->clearSettings()) {
        emit saveFailed(errorMessage(corvane::ErrorCode::SettingNotSaved));
        return false;
    }
    emit autoStartChanged();
    emit startMinimizedChanged();
    emit resetLanguageToSystem();
    emit changeSettingsFinished(tr("All settings have been reset to default values"));
    return true;
}

bool SettingsUiController::isCameraPresent() const
{
    return false;
}

bool SettingsUiController::isOnTv() const
{
    return false;
}

bool SettingsUiController::isNotificationPermissionGranted() const
{
    return true;
}

// There is nothing to ask for, as isNotificationPermissionGranted answers true at all times.
void SettingsUiController::requestNotificationPermission() { }

// Has three outcomes: a written file gives true and no message, an empty name gives false and a
// log line, and a failed write gives false, a log line and saveFailed.
bool SettingsUiController::saveToFile(const QString &fileName, const QByteArray &data,
                                      const char *operation)
{
    QString reason;
    // The name is tested first, so a cancelled dialog never reaches saveFile. In the message
    // further down, a relative name is made absolute and shown with the system's separators: on
    // Windows, C:/logs/a.txt reads C:\logs\a.txt.
    if (!fileName.isEmpty() &&
        SystemController::saveFile(fileName, data, QStringLiteral("text/plain"), nullptr, &reason))
        return true;

    settingsUiControllerLogger.info()
            << QStringLiteral("SettingsUiController::%1: save or share was cancelled or "
                              "failed")
                       .arg(QLatin1String(operation));
    // The page holds back its "saved" notification on false; the error is the
    // one message the user gets. A cancelled dialog hands over no name and
    // needs none.
    // It names the file and the system's reason, so the user can choose another place.
    if (!fileName.isEmpty())
        emit saveFailed(PageController::errorMessageText(
                ErrorCode::OpenError,
                tr("The file %1 could not be saved: %2")
                        .arg(QDir::toNativeSeparators(QFileInfo(fileName).absoluteFilePath()),
                             reason)));
    return false;
}
