#include "vpn/managementserver.h"

#include "vpn/peercheckedtcpserver.h"

#include <QDebug>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

ManagementServer::ManagementServer(QObject *parent) : QObject(parent) { }

// The servers (and the accepted socket, a child of the server that took it)
// are children of this object and go with it.
ManagementServer::~ManagementServer() = default;

bool ManagementServer::start(const QString &host, unsigned int port)
{
    if (m_tcpServer)
        m_tcpServer->close();
    // The connection of an earlier start belongs to a process being ended:
    // its closing must not count as the end of the new one.
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->abort();
        m_socket->deleteLater();
        m_socket = nullptr;
    }

    m_tcpServer = QSharedPointer<QTcpServer>(
            new PeerCheckedTcpServer(QStringLiteral("Management server"), this),
            &QObject::deleteLater);
    m_tcpServer->setMaxPendingConnections(1);
    connect(m_tcpServer.data(), &QTcpServer::acceptError, this, &ManagementServer::onAcceptError);
    connect(m_tcpServer.data(), &QTcpServer::newConnection, this,
            &ManagementServer::onNewConnection);

    // A null address would make the server listen on every interface.
    const QHostAddress address(host);
    if (address.isNull()) {
        qDebug().noquote() << QString("Can't start TCP server, %1,%2")
                                      .arg(int(QAbstractSocket::UnknownSocketError))
                                      .arg(QStringLiteral("not an address: ") + host);
        return false;
    }
    if (!m_tcpServer->listen(address, static_cast<quint16>(port & 0xFFFFu))) {
        qDebug().noquote() << QString("Can't start TCP server, %1,%2")
                                      .arg(int(m_tcpServer->serverError()))
                                      .arg(m_tcpServer->errorString());
        return false;
    }
    emit serverStarted();
    return true;
}

void ManagementServer::stop()
{
    if (m_tcpServer)
        m_tcpServer->close();
}

bool ManagementServer::isOpen() const
{
    return m_socket && m_socket->isOpen();
}

QPointer<QTcpSocket> ManagementServer::socket() const
{
    return isOpen() ? m_socket : QPointer<QTcpSocket>();
}

QString ManagementServer::readLine()
{
    if (!isOpen()) {
        qDebug().noquote() << "Socket is not opened";
        return {};
    }
    if (!m_socket->canReadLine())
        return {};
    return QString::fromUtf8(m_socket->readLine());
}

qint64 ManagementServer::writeCommand(const QString &command)
{
    if (!isOpen())
        return 0;
    const QByteArray bytes = (command + QLatin1Char('\n')).toUtf8();
    // Sent as a C string: nothing after an embedded NUL leaves.
    const qint64 written = m_socket->write(bytes.constData());
    m_socket->flush();
    return written;
}

void ManagementServer::onAcceptError(QAbstractSocket::SocketError socketError)
{
    qDebug().noquote() << QString("Accept error: %1").arg(int(socketError));
}

void ManagementServer::onNewConnection()
{
    // A refused peer leaves nothing pending: it changes nothing here.
    QTcpSocket *socket = m_tcpServer ? m_tcpServer->nextPendingConnection() : nullptr;
    if (!socket)
        return;
    qDebug().noquote() << "New incoming connection";
    m_socket = socket;
    // One peer only: the next connection needs the next start().
    m_tcpServer->close();
    connect(m_socket.data(), &QTcpSocket::disconnected, this,
            &ManagementServer::onSocketDisconnected);
    connect(m_socket.data(), &QTcpSocket::errorOccurred, this, &ManagementServer::onSocketError);
    connect(m_socket.data(), &QTcpSocket::readyRead, this, &ManagementServer::onReadyRead);
}

void ManagementServer::onReadyRead()
{
    emit readyRead();
}

void ManagementServer::onSocketDisconnected()
{
    if (m_socket)
        m_socket->deleteLater();
    emit connectionClosed();
}

void ManagementServer::onSocketError(QAbstractSocket::SocketError socketError)
{
    Q_UNUSED(socketError)
    qDebug().noquote() << QString("Management server error: %1")
                                  .arg(m_socket ? m_socket->errorString() : QString());
}
