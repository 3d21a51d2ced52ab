#pragma once

#include "vpn/ipcclient.h"
#include "vpn/vpnprotocol.h"

#include <QHostAddress>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QSharedPointer>
#include <QString>
#include <QTimer>

#include <optional>

// The runner of Xray and SS-Xray connections. The privileged service runs the
// Xray engine (under an owner token) and a tun2socks process that joins the
// TUN device "tun2" to the engine's local SOCKS inbound; once tun2socks says
// its stack is up, the device gets its address, resolvers, routes and kill
// switch, and the runner reports Connected. Lives on the VPN thread.
class XrayProtocol : public VpnProtocol
{
    Q_OBJECT
public:
    explicit XrayProtocol(const QJsonObject &configuration, QObject *parent = nullptr);
    ~XrayProtocol() override;

    corvane::ErrorCode start() override;
    void stop() override;
    void onServiceLost() override;

    // Test seam: the pause before a busy TUN device is tried again (400 ms);
    // a value below 0 restores it.
    static void setBusyRetryDelayForTesting(int ms);

private:
    corvane::ErrorCode startEngineAndTunnel();
    corvane::ErrorCode startTun2Socks();
    corvane::ErrorCode setupRouting();

    // The handlers take the number of the tun2socks start the signal came
    // from: a signal still queued from a process that has since been replaced
    // or stopped is ignored.
    void onTun2SocksErrorOutput(quint64 generation);
    void onTun2SocksFinished(quint64 generation, int exitCode, QProcess::ExitStatus exitStatus);
    void retryTun2Socks();
    // The error, then stop(): the attempt ends in Error, and the clean-up's
    // Disconnected comes after it.
    void failWith(corvane::ErrorCode code);

    QJsonObject xrayConfig;
    // Why the configuration was refused at construction; start() then fails.
    QString configRefusal;
    int splitTunnelType = 0;
    QList<QHostAddress> dnsServers;
    QString remoteAddress;
    QString socksUser;
    QString socksPassword;
    int socksPort = 10808;
    QSharedPointer<IpcProcessInterfaceReplica> tun2socksProcess;
    int busyRetryCount = 0;
    qint64 xrayToken = 0;
    // The token stop() ended; and the engine start still awaited, if any.
    qint64 stoppedToken = 0;
    std::optional<QRemoteObjectPendingReply<qint64>> pendingEngineStart;

    // The pending busy retry; stop() cancels it, so tun2socks never comes
    // back after a disconnect.
    QTimer busyRetryTimer;
    // Set by stop(), cleared by start(). Every wait for the service runs a
    // nested event loop in which a queued disconnect may run stop(); after a
    // wait this tells the caller not to go on building the tunnel, and the
    // handlers not to report an end that the stop itself caused.
    bool stopped = false;
    // Numbers the tun2socks starts (see the handlers).
    quint64 tun2socksGeneration = 0;
};
