/*
 * Mirrors the tunnel's state into flags and a button text, and splits a click on the connect
 * button into steps. The click reaches toggleConnection(), which closes a connection that is up or
 * changing, or else checks the default server and emits prepareConfig. Opening is a separate step:
 * openConnection() has to be called once the configuration is ready. The resulting states come
 * back through onConnectionStateChanged(), the one place that changes m_state and the two flags
 * after construction.
 */
#include "app/ui/connectionuicontroller.h"

#include "app/services/applicationaccess.h"
#include "configs/containerconfig.h"
#include "settings/serverscontroller.h"
#include "vpn/connectioncontroller.h"

#include <QNetworkAccessManager>

using corvane::ErrorCode;

ConnectionUiController::ConnectionUiController(ConnectionController *connectionController,
                                               ServersController *serversController,
                                               QObject *parent)
    : QObject(parent), m_connectionController(connectionController),
      m_serversController(serversController), m_connectionStateText(tr("Connect"))
{
    // A signal does not replay what happened before the connection was made: until the first
    // change arrives the object shows Disconnected with the text "Connect".
    connect(m_connectionController, &ConnectionController::connectionStateChanged, this,
            &ConnectionUiController::onConnectionStateChanged);
    // The toggle runs after the QML click handler has returned, and a burst of
    // clicks is handled one at a time, each seeing the flags the last one left.
    connect(this, &ConnectionUiController::connectButtonClicked, this,
            &ConnectionUiController::toggleConnection, Qt::QueuedConnection);
}

// Preparing must be tested before the flags: it also sets m_isConnectionInProgress, so in the
// other order a click while preparing would call closeConnection().
void ConnectionUiController::toggleConnection()
{
    // A configuration being prepared cannot be cancelled from the button.
    if (m_state == Vpn::Preparing) {
        emit preparingConfig();
        return;
    }
    // Besides a tunnel that is up, this covers Connecting, Reconnecting and Disconnecting, so a
    // click during an attempt abandons it instead of starting another.
    if (m_isConnectionInProgress || m_isConnected) {
        closeConnection();
        return;
    }

    const QString serverId = m_serversController->getDefaultServerId();
    if (serverId.isEmpty())
        return;

    // Checked before prepareConfig is emitted, so no preparation starts for a server that cannot
    // be connected.
    const ErrorCode code = m_connectionController->isConnectionSupported(serverId);
    if (code != ErrorCode::NoError) {
        notifyConnectionBlocked(code);
        return;
    }
    emit prepareConfig();
}

void ConnectionUiController::openConnection()
{
    // The id is not carried over from toggleConnection(): whichever server is the default by now
    // is the one opened.
    const QString serverId = m_serversController->getDefaultServerId();
    if (serverId.isEmpty()) {
        // Undoes the Preparing that the shell reported before the validation.
        m_connectionController->setConnectionState(Vpn::Disconnected);
        return;
    }
    // NoError produces no signal here; progress shows through the state changes.
    const ErrorCode code = m_connectionController->openConnection(serverId);
    if (code != ErrorCode::NoError)
        notifyConnectionBlocked(code);
}

void ConnectionUiController::closeConnection()
{
    m_connectionController->closeConnection();
}

// Blocks only if every test agrees; a missing piece of information means the revocation is
// allowed. The running tunnel is taken to be the default container of the default server, as no
// record of what was opened is kept here.
bool ConnectionUiController::isRevokeBlockedDuringActiveConnection(const QString &serverId,
                                                                   int containerIndex,
                                                                   const QString &clientId) const
{
    // contains() is true for an empty text, so without this test an empty id would match every
    // stored one.
    if (clientId.isEmpty())
        return false;
    if (!m_isConnected && !m_isConnectionInProgress)
        return false;
    if (serverId != m_serversController->getDefaultServerId())
        return false;
    const corvane::DockerContainer container = m_serversController->getDefaultContainer(serverId);
    if (containerIndex != static_cast<int>(container))
        return false;
    const auto admin = m_serversController->selfHostedAdminConfig(serverId);
    if (!admin)
        return false;
    const QString storedClientId = admin->containerConfig(container).protocolConfig.clientId();
    if (storedClientId.isEmpty())
        return false;
    // Containment, not equality: a stored id "xabcx" blocks the revocation of "abc", while "ABC"
    // does not match it.
    return storedClientId.contains(clientId, Qt::CaseSensitive);
}

ErrorCode ConnectionUiController::getLastConnectionError() const
{
    return m_connectionController->lastConnectionError();
}

void ConnectionUiController::notifyConnectionBlocked(ErrorCode code)
{
    // toggleConnection() and openConnection() both report through here, so a given code leads to
    // the same signal at either step.
    switch (code) {
    case ErrorCode::LegacyApiV1NotSupportedError:
        emit unsupportedConnectDrawerRequested();
        break;
    case ErrorCode::NoInstalledContainersError:
        emit noInstalledContainers();
        break;
    default:
        emit connectionErrorOccurred(code);
        break;
    }
}

void ConnectionUiController::onConnectionStateChanged(Vpn::ConnectionState state)
{
    m_state = state;
    // Cleared up front, so only the Connected case has to set it. The progress flag has no such
    // reset: each case must assign it, or the previous state's value stays.
    m_isConnected = false;
    m_connectionStateText = tr("Connecting...");

    switch (state) {
    case Vpn::Connected: {
        // No connection opened before the tunnel may carry a request after it.
        if (QNetworkAccessManager *manager = corvane::appAccess::networkManager())
            manager->clearConnectionCache();
        m_isConnectionInProgress = false;
        m_isConnected = true;
        m_connectionStateText = tr("Connected");
        break;
    }
    case Vpn::Preparing:
        m_isConnectionInProgress = true;
        m_connectionStateText = tr("Preparing...");
        break;
    case Vpn::Connecting:
        m_isConnectionInProgress = true;
        m_connectionStateText = tr("Connecting...");
        break;
    case Vpn::Disconnecting:
        m_isConnectionInProgress = true;
        m_connectionStateText = tr("Disconnecting...");
        break;
    case Vpn::Reconnecting:
        m_isConnectionInProgress = true;
        m_connectionStateText = tr("Reconnecting...");
        break;
    case Vpn::Disconnected:
        m_isConnectionInProgress = false;
        m_connectionStateText = tr("Connect");
        break;
    case Vpn::Unknown:
    case Vpn::Error:
        m_isConnectionInProgress = false;
        m_connectionStateText = tr("Connect");
        // The flags and the text are already updated, so a slot handling the error reads the new
        // values, although connectionStateChanged follows only afterwards.
        emit connectionErrorOccurred(getLastConnectionError());
        break;
    }

    // The three properties share this signal. It is emitted even when the same state arrives
    // twice, which onTranslationsUpdated() relies on to refresh the text.
    emit connectionStateChanged();
}

void ConnectionUiController::onTranslationsUpdated()
{
    // Only the text depends on the language; re-applying Unknown or Error
    // must not report the failure a second time.
    const bool failed = m_state == Vpn::Unknown || m_state == Vpn::Error;
    // This runs the whole handler again, so for Connected it also clears the network manager's
    // connection cache.
    if (!failed) {
        onConnectionStateChanged(m_state);
        return;
    }
    // Must stay the same text as in the Unknown and Error case, which this branch stands in for.
    m_connectionStateText = tr("Connect");
    emit connectionStateChanged();
}
