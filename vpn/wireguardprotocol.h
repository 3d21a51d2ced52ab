#pragma once

#include "vpn/vpnprotocol.h"

#include <QJsonObject>

#include <memory>

class ControllerImpl;

// The runner of the WireGuard family (WireGuard and both CWG containers). It
// makes no tunnel itself: the tunnel daemon does, through the controller this
// runner owns. The runner hands it the VPN configuration with the server's
// host resolved to an address and turns its answers into connection states
// and tunnel addresses. Lives on the VPN thread.
class WireguardProtocol : public VpnProtocol
{
    Q_OBJECT
public:
    explicit WireguardProtocol(const QJsonObject &configuration, QObject *parent = nullptr);
    ~WireguardProtocol() override;

    corvane::ErrorCode start() override;
    void stop() override;

    corvane::ErrorCode startMzImpl();
    corvane::ErrorCode stopMzImpl();

    // How long the destructor lets the daemon's connection settle, in ms.
    static constexpr int destructorWaitMs = 200;

    // Test seam: the controller behind the runner, so a test can wait until
    // it has reached the daemon instead of sleeping.
    const ControllerImpl *controllerForTesting() const { return m_impl.get(); }

protected:
    corvane::ErrorCode timeoutError() const override;

private:
    void onStatusUpdated(const QString &gateway, const QString &deviceAddress);
    void onBackendFailure(int errorCode);

    std::unique_ptr<ControllerImpl> m_impl;
};
