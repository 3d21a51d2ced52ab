#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class QHttpServer;
class QHttpServerRequest;
class QHttpServerResponse;
class SecureAppSettingsRepository;
class SecureServersRepository;
class ServiceConfigFetcher;

// The local proxy: an Xray engine inside the privileged service, run with the
// client configuration of one of the user's premium gateway servers (the
// owner), its first inbound on a free port of 127.0.0.1, plus a small HTTP
// control API on 127.0.0.1 that local programs use to start, stop and query
// the engine.
//
// Everything runs on the main thread, the API's request handlers included.
// Every call to the privileged service blocks: up to 1000 ms for the service
// and up to 30000 ms for the reply. The proxy starts switched off in every run.
class LocalProxyController : public QObject
{
    Q_OBJECT

public:
    static constexpr quint16 defaultApiPort = 49490;
    static constexpr quint16 defaultProxyPort = 10808;
    static constexpr int fallbackFirstPort = 10809;
    static constexpr int fallbackLastPort = 65535;
    static constexpr int lowestPort = 1024;
    static constexpr int highestPort = 65535;
    // How long a busy candidate port is waited for; probed every 200 ms.
    static constexpr int busyPortWaitMs = 800;

    // None of the three is owned; all must outlive the controller. The fetcher
    // may be null, then an owner without a stored configuration cannot start.
    LocalProxyController(SecureServersRepository *servers, SecureAppSettingsRepository *settings,
                         ServiceConfigFetcher *gateway, QObject *parent = nullptr);
    ~LocalProxyController() override;

    bool isSupported() const;
    bool isEnabled() const;
    int port() const;
    QString ownerId() const;
    bool isPortUserDefined() const;
    int activePort() const;
    bool isPortBusy(int port) const;

    // Stores the port as the user's choice; restarts the engine for a new
    // port while the proxy is on. False for a port outside 1024..65535, and
    // when the settings store refused it (settingNotSaved()).
    bool setPort(int port);
    // Switches the proxy on for the owner. False when refused (see the
    // checks, and settingNotSaved()); true otherwise, even when the start
    // then fails, which switches the proxy off again and emits startFailed.
    bool enable(const QString &ownerId, int port);
    // Switches the proxy off; the owner stays stored.
    void disable();

    // Used by the control API.
    bool startXray();
    bool stopXray();
    int runningProxyPort() const;

    // The control API's port while it listens, else 0.
    quint16 apiPort() const;
    // The port the control API is opened on when the proxy is switched on.
    quint16 controlApiPort() const;
    // Test seam, changing nothing else: the control API's port (0 restores
    // the default), so tests run in parallel on random free loopback ports.
    void setControlApiPortForTesting(quint16 port);

public slots:
    void onServerEdited(const QString &serverId);
    void onServerRemoved(const QString &serverId);
    void onVpnConnectionRequested();

signals:
    void stateChanged();
    void startFailed(const QString &message);
    // The settings store refused the port or the owner the user chose.
    void settingNotSaved();
    void stoppedByVpn(const QString &message);

private:
    struct BuiltConfig
    {
        QString text;
        // 0 when the port could not be written into the configuration.
        int port = 0;
    };

    bool isPortAvailable(int port) const;
    std::optional<int> selectProxyPort() const;
    std::optional<BuiltConfig> buildXrayConfig() const;
    std::optional<QString> fetchXrayConfigFromGateway(const QString &ownerId) const;

    bool startXrayEngine(const QString &config);
    bool stopXrayEngine();
    bool isXrayEngineRunning() const;

    bool restartXray();
    bool syncXray();
    void setActivePort(int port);

    void start();
    void stop();
    void disableWithError(const QString &message);

    bool startApi(quint16 port);
    void stopApi();
    // The browser guard: no Origin header, and a Host of 127.0.0.1 or
    // localhost at the API's port.
    bool isRequestAllowed(const QHttpServerRequest &request) const;
    QHttpServerResponse apiReply(bool ok, bool withProxyPort) const;
    // Runs an allowed request's action; refuses the others with 403.
    template <typename Action>
    QHttpServerResponse handleApiRequest(const QHttpServerRequest &request, Action &&action);

    SecureServersRepository *m_servers;
    SecureAppSettingsRepository *m_settings;
    ServiceConfigFetcher *m_gateway;
    bool m_enabled = false;
    QHttpServer *m_apiServer = nullptr;
    quint16 m_apiPort = 0;
    qint64 m_ownerToken = 0;
    quint16 m_lastSyncedPort = 0;
    int m_activePort = 0;
    quint16 m_controlApiPort = defaultApiPort;
    // Calls to the service wait in nested event loops, in which the next
    // request or a stop of the API can arrive.
    int m_requestDepth = 0;
    bool m_apiActionRunning = false;
    QList<QHttpServer *> m_retiredApiServers;
};
