#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QObject>
#include <QString>

#include <functional>

// Opaque to this program: callers pass null and controllers ignore them.
class Device;
class Keys;

// What a WireGuard-family runner needs of the program that makes its tunnels:
// activate, deactivate, status and logs, answered through signals. Created,
// owned and used on the VPN thread by one runner.
class ControllerImpl : public QObject
{
    Q_OBJECT
public:
    ControllerImpl();
    ~ControllerImpl() override;

    virtual void initialize(const Device *device, const Keys *keys) = 0;
    virtual void activate(const QJsonObject &vpnConfiguration) = 0;
    virtual void deactivate() = 0;
    virtual void checkStatus() = 0;
    // The controller takes the callback over and calls it exactly once, with the
    // log text or with empty text.
    virtual void getBackendLogs(std::function<void(const QString &)> &&callback) = 0;
    virtual void cleanupBackendLogs() = 0;
    virtual bool multihopSupported() { return false; }
    virtual bool silentServerSwitchingSupported() const { return true; }

signals:
    void initialized(bool status, bool connected, const QDateTime &connectionDate);
    void connected(const QString &pubkey, const QDateTime &connectionTimestamp = QDateTime());
    void disconnected();
    void statusUpdated(const QString &serverIpv4Gateway, const QString &deviceIpv4Address,
                       quint64 txBytes, quint64 rxBytes);
    // The tunnel program could not make the tunnel. `errorCode` is the low eight
    // bits of its code, or -1 when it gave none. Without this a runner would wait
    // in Connecting for ever.
    void backendFailure(int errorCode);
};
