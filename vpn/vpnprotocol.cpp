/*
 * Gives the protocol runners their common ground: picking the runner for a container, and keeping
 * its state, last error, traffic totals and time limits. State changes go through
 * setConnectionState, which drops repeats, ends the attempt timer once an outcome is reached and
 * then signals the change. An error or a timeout takes the same path, by way of setLastError. The
 * first error or guarded stop also starts one deadline for the whole ending, which holds until
 * resetStopGuard clears it for another run.
 */
#include "vpn/vpnprotocol.h"

#include "vpn/ipcclient.h"
#include "vpn/openvpnprotocol.h"
#include "vpn/wireguardprotocol.h"
#include "vpn/xrayprotocol.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTimer>

#include <atomic>

using corvane::DockerContainer;
using corvane::ErrorCode;

namespace {
// Negative means no override; 0 is a real value and makes the timer fire as soon as the event loop
// runs.
std::atomic<int> attemptTimeoutOverride{ -1 };
} // namespace

VpnProtocol::VpnProtocol(const QJsonObject &configuration, QObject *parent)
    : QObject(parent), m_rawConfig(configuration), m_timeoutTimer(new QTimer(this))
{
    // One start gives at most one timeout; a repeating timer would call onTimeout again during a
    // long clean-up.
    m_timeoutTimer->setSingleShot(true);
    connect(m_timeoutTimer, &QTimer::timeout, this, &VpnProtocol::onTimeout);
}

VpnProtocol::~VpnProtocol() = default;

// The runner is created without a parent, so the caller owns it and must also handle a null
// result.
VpnProtocol *VpnProtocol::factory(DockerContainer container, const QJsonObject &configuration)
{
    Q_UNUSED(configuration)
    // Containers without a tunnel of their own get no runner, which the
    // connection object reports as Error.
    switch (container) {
    case DockerContainer::Cwg:
    case DockerContainer::Cwg2:
    case DockerContainer::WireGuard:
        // WireGuard family: through the tunnel daemon. Both CWG containers use the
        // WireGuard runner too; the tunnel daemon tells the protocols apart.
        return new WireguardProtocol(configuration);

    case DockerContainer::OpenVpn:
        // OpenVPN: a privileged process driven over its management interface.
        return new OpenVpnProtocol(configuration);

    case DockerContainer::Xray:
    case DockerContainer::SSXray:
        // Xray: the engine inside the privileged service with a TUN device.
        return new XrayProtocol(configuration);

    default:
        return nullptr;
    }
}

ErrorCode VpnProtocol::prepare()
{
    return ErrorCode::NoError;
}

bool VpnProtocol::isConnected() const
{
    return m_connectionState == Vpn::Connected;
}

// Not the opposite of isConnected(): in Connecting or Error, for example, both return false.
bool VpnProtocol::isDisconnected() const
{
    return m_connectionState == Vpn::Disconnected;
}

ErrorCode VpnProtocol::lastError() const
{
    return m_lastError;
}

Vpn::ConnectionState VpnProtocol::connectionState() const
{
    return m_connectionState;
}

QString VpnProtocol::textConnectionState() const
{
    return textConnectionState(m_connectionState);
}

QString VpnProtocol::textConnectionState(Vpn::ConnectionState state)
{
    switch (state) {
    case Vpn::Unknown:
        return QCoreApplication::translate("VpnProtocol", "Unknown");
    case Vpn::Disconnected:
        return QCoreApplication::translate("VpnProtocol", "Disconnected");
    case Vpn::Preparing:
        return QCoreApplication::translate("VpnProtocol", "Preparing");
    case Vpn::Connecting:
        return QCoreApplication::translate("VpnProtocol", "Connecting...");
    case Vpn::Connected:
        return QCoreApplication::translate("VpnProtocol", "Connected");
    case Vpn::Disconnecting:
        return QCoreApplication::translate("VpnProtocol", "Disconnecting...");
    case Vpn::Reconnecting:
        return QCoreApplication::translate("VpnProtocol", "Reconnecting...");
    case Vpn::Error:
        return QCoreApplication::translate("VpnProtocol", "Error");
    }
    return QString();
}

QString VpnProtocol::routeGateway() const
{
    return m_routeGateway;
}

QString VpnProtocol::vpnLocalAddress() const
{
    return m_vpnLocalAddress;
}

QString VpnProtocol::vpnGateway() const
{
    return m_vpnGateway;
}

void VpnProtocol::onTimeout()
{
    qDebug() << "Timeout";
    emit timeoutTimerEvent();
    // The error first: the attempt ends in Error, and what stop() reports
    // after it belongs to the clean-up.
    setLastError(timeoutError());
    stop();
}

// Names whichever party a call is waiting on at this moment, so it has to be asked before stop()
// can begin waits of its own. With no wait pending, the attempt simply ran out of time.
ErrorCode VpnProtocol::timeoutError() const
{
    switch (IpcClient::waitingOn()) {
    case IpcClient::Party::Service:
        return ErrorCode::ServiceNotAnswering;
    case IpcClient::Party::Process:
        return ErrorCode::TunnelProcessNotAnswering;
    case IpcClient::Party::None:
        break;
    }
    return ErrorCode::ConnectionTimeoutError;
}

// Only the first call sets the deadline. If setLastError starts it and guardStop follows two
// seconds later, the stop gets what is left, not a fresh limit.
void VpnProtocol::startEndLimit()
{
    if (m_endDeadline.isForever())
        m_endDeadline = QDeadlineTimer(IpcClient::replyWaitMs(IpcClient::ReplyWait::Long));
}

void VpnProtocol::onServiceLost() { }

int VpnProtocol::attemptTimeoutMs()
{
    const int ms = attemptTimeoutOverride.load();
    return ms < 0 ? timeoutMs : ms;
}

// Affects the next startTimeoutTimer(); a timer already running keeps its interval. Any negative
// value removes the override.
void VpnProtocol::setAttemptTimeoutForTesting(int ms)
{
    attemptTimeoutOverride.store(ms < 0 ? -1 : ms);
}

bool VpnProtocol::timeoutTimerActive() const
{
    return m_timeoutTimer->isActive();
}

// Takes running totals and signals increments: after a total of 1000, a report of 1500 emits 500,
// and a following report of 200 emits 200.
void VpnProtocol::setBytesChanged(qulonglong receivedBytes, qulonglong sentBytes)
{
    // A total below the last one means the runner's counter started again (a
    // restarted process or daemon): the new total is then all that is new, and
    // the unsigned difference would report about 1.8e19 bytes.
    const quint64 receivedIncrement =
            receivedBytes >= m_receivedBytes ? receivedBytes - m_receivedBytes : receivedBytes;
    const quint64 sentIncrement = sentBytes >= m_sentBytes ? sentBytes - m_sentBytes : sentBytes;
    emit bytesChanged(receivedIncrement, sentIncrement);
    m_receivedBytes = receivedBytes;
    m_sentBytes = sentBytes;
}

void VpnProtocol::setConnectionState(Vpn::ConnectionState state)
{
    qDebug().noquote() << "VpnProtocol::setConnectionState" << textConnectionState(state);
    // Disconnecting is refused after Disconnected because no later change would be due to bring
    // the state back from it.
    if (state == m_connectionState ||
        (state == Vpn::Disconnecting && m_connectionState == Vpn::Disconnected))
        return;

    // Stored before the signal, so a directly connected slot that reads connectionState() sees the
    // new state.
    m_connectionState = state;
    if (state == Vpn::Connected || state == Vpn::Disconnected || state == Vpn::Error)
        stopTimeoutTimer();
    // Totals survive Error and Reconnecting; after Disconnected the next report counts from zero.
    if (state == Vpn::Disconnected) {
        m_receivedBytes = 0;
        m_sentBytes = 0;
    }
    qDebug().noquote() << QStringLiteral("Connection state: '%1'").arg(textConnectionState());
    emit connectionStateChanged(state);
}

// The code is stored before the state changes, so slots reacting to Error can already read it. A
// second error replaces the code and signals it, but the state change is not repeated. NoError
// leaves state and deadline alone.
void VpnProtocol::setLastError(ErrorCode error)
{
    m_lastError = error;
    emit lastErrorChanged(error);
    if (error != ErrorCode::NoError) {
        startEndLimit();
        setConnectionState(Vpn::Error);
        qCritical().noquote() << "VpnProtocol error, code" << static_cast<int>(error)
                              << errorString(error);
    }
}

// Returns whether a stop was already under way: false for the first caller, true for later ones
// until resetStopGuard().
bool VpnProtocol::guardStop()
{
    const bool wasSet = m_stopGuard;
    m_stopGuard = true;
    startEndLimit();
    return wasSet;
}

void VpnProtocol::resetStopGuard()
{
    m_stopGuard = false;
    // Back to Forever, the value startEndLimit() takes as unset; otherwise the next ending would
    // inherit an old, perhaps expired, deadline.
    m_endDeadline = QDeadlineTimer(QDeadlineTimer::Forever);
}

// Calling this while the timer runs starts the full interval again.
void VpnProtocol::startTimeoutTimer()
{
    m_timeoutTimer->start(attemptTimeoutMs());
}

void VpnProtocol::stopTimeoutTimer()
{
    m_timeoutTimer->stop();
}
