#pragma once

#include "core/errorcode.h"
#include "vpn/connectionstate.h"

#include <QObject>
#include <QString>

class ConnectionController;
class ServersController;

// The QML adaptor of the connection, published by the composition root. It
// holds the objects it works on; none of them is owned.
//
// It turns the connect button into check, prepare and open, keeps the flags
// every page reads to know whether a tunnel is up or being changed, and tells
// the shell through signals why a connection was refused. The state itself
// belongs to the tunnel runtime: this class only mirrors what arrives.
class ConnectionUiController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isConnected READ isConnected NOTIFY connectionStateChanged)
    Q_PROPERTY(
            bool isConnectionInProgress READ isConnectionInProgress NOTIFY connectionStateChanged)
    Q_PROPERTY(QString connectionStateText READ connectionStateText NOTIFY connectionStateChanged)

public:
    ConnectionUiController(ConnectionController *connectionController,
                           ServersController *serversController, QObject *parent = nullptr);

    bool isConnected() const { return m_isConnected; }
    bool isConnectionInProgress() const { return m_isConnectionInProgress; }
    QString connectionStateText() const { return m_connectionStateText; }

    Vpn::ConnectionState getCurrentConnectionState() const { return m_state; }
    // 905 opens the drawer that offers to remove the server, 902 the easy
    // installation; every other code is an error for the user.
    void notifyConnectionBlocked(corvane::ErrorCode code);

public slots:
    void toggleConnection();
    void openConnection();
    void closeConnection();
    // Whether the client about to be revoked is the one the running tunnel
    // uses: revoking it would cut the user's own connection.
    bool isRevokeBlockedDuringActiveConnection(const QString &serverId, int containerIndex,
                                               const QString &clientId) const;
    corvane::ErrorCode getLastConnectionError() const;
    void onConnectionStateChanged(Vpn::ConnectionState state);
    // The text is translated when a state is applied, so a new language needs
    // the current state applied once more.
    void onTranslationsUpdated();

signals:
    void connectionStateChanged();
    void connectionErrorOccurred(corvane::ErrorCode errorCode);
    void connectButtonClicked();
    void preparingConfig();
    void prepareConfig();
    void unsupportedConnectDrawerRequested();
    void noInstalledContainers();

private:
    ConnectionController *m_connectionController;
    ServersController *m_serversController;
    bool m_isConnected = false;
    bool m_isConnectionInProgress = false;
    QString m_connectionStateText;
    Vpn::ConnectionState m_state = Vpn::Disconnected;
};
