/*
 * Declares the source object that a client's calls on the privileged interface arrive at. It keeps
 * no script of its own: its slots pass their name and arguments to the FakePrivilegedService,
 * whose pointer it holds. Only the name of a redirected slot is stored here, handed over by the
 * source map just before it has rawTextReply() invoked.
 */
#pragma once

#include "rep_ipc_interface_source.h"

class FakePrivilegedService;

// The fake service's `IpcInterface` source: every slot records itself and
// answers through FakePrivilegedService's script.
class FakeIpcInterface : public IpcInterfaceSource
{
    Q_OBJECT
public:
    // The service is not owned and must outlive this object; the parent is separate from it.
    explicit FakeIpcInterface(FakePrivilegedService *service, QObject *parent = nullptr);

    // Lets the source map ask the service which slots have a raw text reply.
    FakePrivilegedService *service() const { return m_service; }
    // The slot whose call is next answered by rawTextReply().
    void setRawSlot(const QString &slot) { m_rawSlot = slot; }

    // Publishes this source on `host`, with the scripted quirks (a signature
    // the client refuses; answers of the wrong type).
    bool publishOn(QRemoteObjectHostBase *host, bool invalidSignature);

    // Has to be invokable, because the source map finds it by name in the meta-object; a plain
    // method would give index -1.
    Q_INVOKABLE QString rawTextReply();

public Q_SLOTS:
    int createPrivilegedProcess() override;
    int routeAddList(QString gw, QStringList ips) override;
    bool clearSavedRoutes() override;
    bool routeDeleteList(QString gw, QStringList ip) override;
    bool flushDns() override;
    void resetIpStack() override;
    bool checkAndInstallDriver() override;
    QStringList getTapList() override;
    void cleanUp() override;
    void setLogsEnabled(bool enabled) override;
    void clearLogs() override;
    bool createTun(QString dev, QString subnet) override;
    bool deleteTun(QString dev) override;
    bool StartRoutingIpv6() override;
    bool StopRoutingIpv6() override;
    bool disableKillSwitch() override;
    bool disableAllTraffic() override;
    bool refreshKillSwitch(bool enabled) override;
    bool addKillSwitchAllowedRange(QStringList ranges) override;
    bool resetKillSwitchAllowedRange(QStringList ranges) override;
    bool enablePeerTraffic(QJsonObject configStr) override;
    bool enableKillSwitch(QJsonObject excludeAddr, int vpnAdapterIndex) override;
    bool updateResolvers(QString ifname, QList<QHostAddress> resolvers) override;
    bool restoreResolvers() override;
    bool xrayStart(QString config) override;
    bool xrayStop() override;
    qint64 xrayStartOwned(QString config) override;
    bool xrayStopOwned(qlonglong token) override;
    qint64 xrayCurrentToken() override;
    bool isTcpPortAvailable(int port) override;
    bool startNetworkCheck(QString serverIpv4Gateway, QString deviceIpv4Address) override;
    bool stopNetworkCheck() override;

private:
    bool reply(const QString &slot, const QVariantList &args = {});

    FakePrivilegedService *m_service;
    // Holds one name at a time: each redirected call overwrites it, and rawTextReply() reads it
    // first thing.
    QString m_rawSlot;
};
