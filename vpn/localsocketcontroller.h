#pragma once

#include "configs/wireguardclientvalues.h"
#include "vpn/controllerimpl.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocalSocket>
#include <QString>
#include <QTimer>

#include <functional>

// The client of the tunnel daemon: the separate root program that makes
// WireGuard and CWG tunnels. One JSON object per line in each direction over a
// local stream socket; requests are fire-and-forget and every answer arrives
// as a signal. Lives on the VPN thread with the runner that owns it.
//
// The activate request carries the private and pre-shared keys, and the
// fallback socket lies in /tmp where anyone may create it, so a daemon is used
// only when the peer of the socket runs as root or as this user.
class LocalSocketController final : public ControllerImpl
{
    Q_OBJECT
public:
    enum State { Idle = 0, Initializing = 1, Ready = 2 };

    // Connection attempts after the first one before the controller gives up.
    static constexpr int maxRetries = 10;

    LocalSocketController();
    ~LocalSocketController() override;

    void initialize(const Device *device, const Keys *keys) override;
    void activate(const QJsonObject &vpnConfiguration) override;
    void deactivate() override;
    void checkStatus() override;
    void getBackendLogs(std::function<void(const QString &)> &&callback) override;
    void cleanupBackendLogs() override;
    bool multihopSupported() override { return true; }

    State state() const { return m_state; }
    // Whether an activate request waits for the daemon's first answer.
    bool activationQueued() const { return !m_queuedActivate.isEmpty(); }
    // The address given to the last activate request.
    QString deviceAddress() const { return m_deviceIpv4Address; }

    // The activate request, or why there is none. The daemon runs as root and
    // may write its configuration from these fields, so every value is parsed
    // into a typed value first (corvane::WireGuardClientValues for the client
    // part, corvane::DnsServerAddress for resolvers) and the request is written
    // from those; a value that does not parse refuses the whole request
    // (ImportInvalidConfigError, naming the field).
    struct ActivateRequest
    {
        QJsonObject json; // empty when refused
        corvane::WireGuardValueError error;
    };
    // Pure; any thread.
    static ActivateRequest activateRequest(const QJsonObject &vpnConfiguration);
    // "allowedIPAddressRanges" of that request.
    static QJsonArray allowedIpAddressRanges(const QList<corvane::AddressPrefix> &allowedIps,
                                             int splitTunnelType,
                                             const QList<corvane::AddressPrefix> &splitTunnelSites);
    // One "allowedIPAddressRanges" element.
    static QJsonObject addressRange(const corvane::AddressPrefix &entry);

    // The socket tried now: the system path when it exists, else the one in /tmp.
    static QString socketPath();
    static int retryIntervalMs();

    // Test seams, changing nothing else. The daemon's socket path (an empty text
    // restores the two fixed paths), so tests run in parallel against their own
    // fake daemon; and the wait between connection attempts (below 0 restores
    // 500 ms). Read at every connection attempt.
    static void setSocketPathForTesting(const QString &path);
    static void setRetryIntervalForTesting(int ms);

private:
    void initializeInternal();
    void daemonConnected();
    void errorOccurred(QLocalSocket::LocalSocketError socketError);
    void disconnectInternal();
    void readData();
    void parseCommand(const QByteArray &line);
    void write(const QJsonObject &json);
    void releaseLogsCallback();

    State m_state = Idle;
    QLocalSocket *m_socket;
    QByteArray m_buffer;
    QString m_deviceIpv4Address;
    std::function<void(const QString &)> m_logsCallback;
    QTimer m_retryTimer;
    int m_connectionRetry = 0;
    // Set once the connected peer passed the owner check; nothing is written before.
    bool m_peerTrusted = false;
    // A broken connection reports itself twice (error, then disconnected); it is
    // handled once per connection attempt.
    bool m_failureHandled = false;
    // Set while the controller drops its own socket, whose signals then mean nothing.
    bool m_resetting = false;
    // An activate asked for before the daemon answered its first status: sent
    // then, or dropped (with initialized(false)) when the daemon never comes.
    QJsonObject m_queuedActivate;
};
