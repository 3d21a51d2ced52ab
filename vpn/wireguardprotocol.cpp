#include "wireguardprotocol.h"

#include "core/configkeys.h"
#include "core/networkutilities.h"
#include "vpn/localsocketcontroller.h"

#include <QDebug>
#include <QThread>

WireguardProtocol::WireguardProtocol(const QJsonObject &configuration, QObject *parent)
    : VpnProtocol(configuration, parent), m_impl(std::make_unique<LocalSocketController>())
{
    connect(m_impl.get(), &ControllerImpl::connected, this,
            [this](const QString &, const QDateTime &) {
                setConnectionState(Vpn::ConnectionState::Connected);
            });
    connect(m_impl.get(), &ControllerImpl::statusUpdated, this,
            [this](const QString &gateway, const QString &deviceAddress, quint64, quint64) {
                onStatusUpdated(gateway, deviceAddress);
            });
    connect(m_impl.get(), &ControllerImpl::disconnected, this, [this] {
        // The daemon ended an attempt it had not made yet ("disconnected", or
        // its socket closed): that is a failure, not a Disconnect.
        const Vpn::ConnectionState state = connectionState();
        if (!stopRequested() && state != Vpn::Connected && state != Vpn::Error &&
            state != Vpn::Disconnected) {
            setLastError(corvane::ErrorCode::TunnelDaemonEndedConnection);
            stop();
            return;
        }
        setConnectionState(Vpn::ConnectionState::Disconnected);
    });
    connect(m_impl.get(), &ControllerImpl::backendFailure, this,
            &WireguardProtocol::onBackendFailure);
    connect(m_impl.get(), &ControllerImpl::initialized, this, [this](bool status, bool, QDateTime) {
        // The daemon never came: an attempt waiting for it ends now, with a
        // word on what did not answer.
        if (!status && !stopRequested() && connectionState() != Vpn::Error)
            setLastError(corvane::ErrorCode::TunnelDaemonNotAnswering);
    });
    m_impl->initialize(nullptr, nullptr);
}

WireguardProtocol::~WireguardProtocol()
{
    stop();
    QThread::msleep(destructorWaitMs);
    m_impl.reset();
}

corvane::ErrorCode WireguardProtocol::start()
{
    resetStopGuard();
    return startMzImpl();
}

void WireguardProtocol::stop()
{
    if (guardStop())
        return;
    stopMzImpl();
}

corvane::ErrorCode WireguardProtocol::startMzImpl()
{
    using namespace corvane;
    const QString protocolKey = m_rawConfig.value(QLatin1String("protocol")).toString() +
            QStringLiteral("_config_data");
    QJsonObject client = m_rawConfig.value(protocolKey).toObject();
    const QString clientHost = client.value(configKey::hostName).toString();
    const QString serverHost = m_rawConfig.value(configKey::hostName).toString();
    const QString clientAddress = NetworkUtilities::getIPAddress(clientHost);
    const QString serverAddress = NetworkUtilities::getIPAddress(serverHost);
    if ((!clientHost.isEmpty() && clientAddress.isEmpty()) ||
        (!serverHost.isEmpty() && serverAddress.isEmpty())) {
        qWarning().noquote() << "WireguardProtocol: the server's name does not resolve";
        setLastError(ErrorCode::HostNameNotResolved);
        return ErrorCode::HostNameNotResolved;
    }
    client.insert(configKey::hostName, clientAddress);
    m_rawConfig.insert(protocolKey, client);
    m_rawConfig.insert(configKey::hostName, serverAddress);
    // Checked here so that a value that does not parse ends the attempt with
    // an error instead of a request that is never sent.
    const LocalSocketController::ActivateRequest request =
            LocalSocketController::activateRequest(m_rawConfig);
    if (!request.error.ok()) {
        qWarning().noquote() << "WireguardProtocol: the connection's" << request.error.field
                             << request.error.reason;
        setLastError(request.error.code);
        return request.error.code;
    }
    m_impl->activate(m_rawConfig);
    return ErrorCode::NoError;
}

corvane::ErrorCode WireguardProtocol::stopMzImpl()
{
    m_impl->deactivate();
    return corvane::ErrorCode::NoError;
}

void WireguardProtocol::onStatusUpdated(const QString &gateway, const QString &deviceAddress)
{
    const QString previousGateway = m_vpnGateway;
    const QString previousLocalAddress = m_vpnLocalAddress;
    if (!gateway.isEmpty())
        m_vpnGateway = gateway;
    if (!deviceAddress.isEmpty())
        m_vpnLocalAddress = deviceAddress;
    if (m_vpnGateway != previousGateway || m_vpnLocalAddress != previousLocalAddress)
        emit tunnelAddressesUpdated(m_vpnGateway, m_vpnLocalAddress);
}

void WireguardProtocol::onBackendFailure(int errorCode)
{
    // The daemon could not make the tunnel: the attempt is over. Left alone it
    // would stay in Connecting for ever, as nothing else ends it.
    qWarning() << "WireguardProtocol: the tunnel daemon reported a backend failure, code"
               << errorCode;
    if (stopRequested())
        return;
    setLastError(corvane::ErrorCode::TunnelDaemonBackendFailure);
    emit protocolError(corvane::ErrorCode::TunnelDaemonBackendFailure);
    // Whatever the daemon holds of the tunnel (its kill switch included) goes.
    stop();
}

corvane::ErrorCode WireguardProtocol::timeoutError() const
{
    const auto *controller = qobject_cast<const LocalSocketController *>(m_impl.get());
    if (controller && controller->state() != LocalSocketController::Ready)
        return corvane::ErrorCode::TunnelDaemonNotAnswering;
    return corvane::ErrorCode::ConnectionTimeoutError;
}
