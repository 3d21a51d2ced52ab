/*
 * Carries a Qt Remote Objects client connection over a local socket whose peer must pass a
 * credential check. The node calls connectToServer(); the socket's connected signal then leads to
 * onConnected(), which sets m_trusted or hands the peer to refusePeer(). That flag gates
 * readyRead, both writes and isOpen(), so each new attempt starts with it cleared. Lost
 * connections, refusals and the errors listed in onError() end in shouldReconnect, which leaves
 * the retry to the node.
 */
#include "peercheckedlocalclientio.h"

#include "vpn/peercredentials.h"

#include <QDeadlineTimer>
#include <QTimer>
#include <QtRemoteObjects/QtROClientFactory>

#include <mutex>

PeerCheckedLocalClientIo::PeerCheckedLocalClientIo(QObject *parent)
    : QtROClientIoDevice(parent), m_socket(new QLocalSocket(this))
{
    // Nothing from an unchecked peer reaches the node.
    connect(m_socket, &QLocalSocket::readyRead, this, [this] {
        if (m_trusted)
            emit readyRead();
    });
    connect(m_socket, &QLocalSocket::errorOccurred, this, &PeerCheckedLocalClientIo::onError);
    connect(m_socket, &QLocalSocket::stateChanged, this, &PeerCheckedLocalClientIo::onStateChanged);
    // The descriptor is only readable once connected() comes, after the state change.
    connect(m_socket, &QLocalSocket::connected, this, &PeerCheckedLocalClientIo::onConnected);
}

PeerCheckedLocalClientIo::~PeerCheckedLocalClientIo()
{
    // Called here because the virtual doClose() still resolves to this class; from a base
    // destructor it no longer would.
    close();
}

QString PeerCheckedLocalClientIo::scheme()
{
    return QStringLiteral("peerlocal");
}

void PeerCheckedLocalClientIo::registerScheme()
{
    static std::once_flag once;
    std::call_once(once, [] {
        QtROClientFactory::instance()->registerType<PeerCheckedLocalClientIo>(scheme());
    });
}

QIODevice *PeerCheckedLocalClientIo::connection() const
{
    return m_socket;
}

void PeerCheckedLocalClientIo::connectToServer()
{
    if (isOpen())
        return;
    m_trusted = false;
    // A refused peer may still be connected until its drop runs.
    if (m_socket->state() != QLocalSocket::UnconnectedState)
        m_socket->abort();
    // The URL's path is the socket file: "peerlocal:/tmp/a.sock" gives "/tmp/a.sock".
    m_socket->connectToServer(url().path());
}

bool PeerCheckedLocalClientIo::isOpen() const
{
    if (isClosing())
        return false;
    // While connecting the node must not start a second attempt; writes wait for the check.
    return m_socket->state() == QLocalSocket::ConnectingState ||
            (m_trusted && m_socket->state() == QLocalSocket::ConnectedState);
}

void PeerCheckedLocalClientIo::write(const QByteArray &data)
{
    // Data written before the check passes is dropped, not queued.
    if (m_trusted)
        QtROClientIoDevice::write(data);
}

void PeerCheckedLocalClientIo::write(const QByteArray &data, qint64 size)
{
    if (m_trusted)
        QtROClientIoDevice::write(data, size);
}

void PeerCheckedLocalClientIo::flushWrites(int waitMs)
{
    if (!m_trusted || m_socket->state() != QLocalSocket::ConnectedState)
        return;
    // One deadline spans all rounds: with waitMs 500 and a first round of 200 ms, the next waits
    // at most 300.
    const QDeadlineTimer deadline(waitMs);
    while (m_socket->bytesToWrite() > 0 && !deadline.hasExpired()) {
        if (!m_socket->waitForBytesWritten(int(deadline.remainingTime())))
            break;
    }
}

void PeerCheckedLocalClientIo::doClose()
{
    if (m_socket->state() == QLocalSocket::ConnectedState) {
        // Connected before the disconnect call, which may emit disconnected at once. Deletion
        // waits for that signal so pending bytes can still leave; an unconnected socket would
        // never send it.
        connect(m_socket, &QLocalSocket::disconnected, this, &QObject::deleteLater);
        m_socket->disconnectFromServer();
    } else {
        deleteLater();
    }
}

void PeerCheckedLocalClientIo::doDisconnectFromServer()
{
    m_socket->disconnectFromServer();
}

void PeerCheckedLocalClientIo::onStateChanged(QLocalSocket::LocalSocketState state)
{
    // Our own close also passes through ClosingState; without the isClosing() test it would be cut
    // short and reported as a lost connection.
    if (state == QLocalSocket::ClosingState && !isClosing()) {
        m_trusted = false;
        m_socket->abort();
        emit shouldReconnect(this);
    }
}

void PeerCheckedLocalClientIo::onConnected()
{
    QString reason;
    if (!PeerCredentials::isTrustedPeer(m_socket->socketDescriptor(), &reason)) {
        refusePeer(reason);
        return;
    }
    m_trusted = true;
    // A later refusal, after this accepted peer, is logged again.
    m_refusalLogged = false;
    initializeDataStream();
    // Bytes that came before the check had their readyRead held back by the constructor's filter,
    // so it is repeated here, once the data stream is ready to read them.
    if (m_socket->bytesAvailable() > 0)
        emit readyRead();
}

void PeerCheckedLocalClientIo::onError(QLocalSocket::LocalSocketError error)
{
    switch (error) {
    case QLocalSocket::ServerNotFoundError:
    case QLocalSocket::ConnectionRefusedError:
    case QLocalSocket::ConnectionError:
    case QLocalSocket::PeerClosedError:
    case QLocalSocket::UnknownSocketError:
        // Not there (yet): the node tries again after its retry interval.
        m_trusted = false;
        emit shouldReconnect(this);
        break;
    default:
        break;
    }
}

void PeerCheckedLocalClientIo::refusePeer(const QString &reason)
{
    // One warning per refused peer, not one per retry of the node.
    if (!m_refusalLogged) {
        qWarning().noquote() << QStringLiteral(
                                        "PeerCheckedLocalClientIo::onConnected(): refusing %1: %2")
                                        .arg(url().path(), reason);
        m_refusalLogged = true;
    }
    // Dropped outside the state-change handler; the node then treats it as a lost connection.
    QTimer::singleShot(0, this, [this] {
        // A new attempt may have passed the check before this ran; that connection is kept.
        if (m_trusted)
            return;
        m_socket->abort();
        emit shouldReconnect(this);
    });
}
