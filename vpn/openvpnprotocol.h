#pragma once

#include "vpn/managementserver.h"
#include "vpn/vpnprotocol.h"

#include <QJsonObject>
#include <QSharedPointer>
#include <QString>

#include <memory>

class IpcProcessInterfaceReplica;
class QTemporaryDir;
class QTemporaryFile;
struct OpenVpnManagementLine;

// The runner of the OpenVPN container. It writes the client profile into a
// private folder, listens for OpenVPN's management connection on a loopback
// port, has the privileged service run the OpenVPN client (program 1) with that
// profile, and follows the management output: states, the machine's default
// gateway, the pushed tunnel addresses and the traffic totals. It lets the VPN
// server through the kill switch, arms the switch when asked, and releases it
// on stop. Lives on the VPN thread; the waits for the service block it.
class OpenVpnProtocol : public VpnProtocol
{
    Q_OBJECT
public:
    explicit OpenVpnProtocol(const QJsonObject &configuration, QObject *parent = nullptr);
    ~OpenVpnProtocol() override;

    // Writes the profile file, rewritten from an allow-list of client directives
    // (OpenVpnProfileSanitizer); a refused profile leaves no file.
    void readOpenVpnConfiguration(const QJsonObject &configuration);
    QString configPath() const;

    corvane::ErrorCode prepare() override;
    corvane::ErrorCode start() override;
    void stop() override;
    void onServiceLost() override;

    void sendInitialData();
    void sendByteCount();
    // Asks OpenVPN to exit; true when the command could be written.
    bool sendTermSignal();
    void sendManagementCommand(const QString &command);

    void updateRouteGateway(const QString &line);
    void updateVpnGateway(const QString &line);
    void cleanupResources();
    void killOpenVpnProcess();
    bool openVpnProcessIsRunning() const;
    // A free loopback port between 15001 and 65000, or 57775 after 100 misses.
    unsigned int selectMgmtPort();
    void disconnectFromManagementServer();

    static QString defaultConfigPath();
    static QString defaultConfigFileName();

    static constexpr unsigned int fallbackManagementPort = 57775;

public slots:
    void onReadyReadDataFromManagementServer();

protected:
    // Whether a loopback port can be bound right now; a seam for the fallback port.
    virtual bool managementPortIsFree(unsigned int port) const;

private:
    void onManagementClosed();
    void applyRouteGateway(const OpenVpnManagementLine &line);
    // Whether `line` may be believed: only once the peer read back the
    // profile's one-time secret from OpenVPN's echo history. Handles the
    // lines of that exchange and drops a peer that fails it.
    bool checkPeer(const QString &line);
    void applyPushedAddresses(const OpenVpnManagementLine &line);
    // Arms the kill switch, when it is on, for the connection OpenVPN just
    // reported. False when it could not: the attempt has then ended with the
    // reason, rather than going on unprotected.
    bool armKillSwitch(const OpenVpnManagementLine &line);
    void endAttempt(corvane::ErrorCode error);
    // OpenVPN ended without being asked: the attempt ends in Error.
    void failOnItsOwn();

    QString m_managementHost = QStringLiteral("127.0.0.1");
    unsigned int m_managementPort = fallbackManagementPort;
    ManagementServer m_managementServer;
    QString m_configFileName;
    QString m_echoSecret;
    enum class Peer { Unknown, EchoAsked, SecretSeen, Trusted };
    Peer m_peer = Peer::Unknown;
    unsigned int m_activePort = 0;
    // What start reports when there is no profile to run, and the line of
    // the profile it is about.
    corvane::ErrorCode m_profileError = corvane::ErrorCode::OpenVpnConfigMissing;
    QString m_profileErrorDetail;
    QJsonObject m_configData;
    // The server's address as resolved at start: the one literal the
    // privileged service is given for it.
    QString m_serverAddress;
    // The profile lives in a folder only this user can enter; both go with the runner.
    std::unique_ptr<QTemporaryDir> m_profileDir;
    std::unique_ptr<QTemporaryFile> m_profileFile;
    QSharedPointer<IpcProcessInterfaceReplica> m_openVpnProcess;
    // A FATAL line ended the attempt; the closing that follows is its echo.
    bool m_fatalSeen = false;
    // OpenVPN's last FATAL or error log line, logged when it ends on its own.
    QString m_lastLogError;
};
