/*
 * Serves a line-based JSON protocol on a local socket and answers each request from a table of
 * responders keyed by the request's "type". Incoming bytes collect in a buffer per socket; each
 * complete line is parsed, recorded, announced by signal and then passed to its responder, whose
 * chunks are written back. Tests fill the table before or between requests, read the recorded
 * requests afterwards, and can push unsolicited bytes to the latest client. Socket work depends on
 * the event loop, or on pump() where none is running.
 */
#include "faketunneldaemon.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

FakeTunnelDaemon::FakeTunnelDaemon(const QString &socketPath, QObject *parent)
    : QObject(parent), m_socketPath(socketPath)
{
}

FakeTunnelDaemon::~FakeTunnelDaemon()
{
    stop();
}

bool FakeTunnelDaemon::start()
{
    stop();
    // A socket file left behind by an earlier run would make listen() fail with the address in
    // use.
    QFile::remove(m_socketPath);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_socketPath)) {
        m_error = m_server->errorString();
        delete m_server;
        m_server = nullptr;
        return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, &FakeTunnelDaemon::onNewConnection);
    return true;
}

void FakeTunnelDaemon::stop()
{
    if (!m_server)
        return;
    const auto sockets = m_server->findChildren<QLocalSocket *>();
    for (QLocalSocket *socket : sockets) {
        // Detached first, so that neither abort() nor the deletion with the server, which owns
        // these sockets, calls back into this object.
        socket->disconnect(this);
        socket->abort();
    }
    m_server->close();
    delete m_server;
    m_server = nullptr;
    m_buffers.clear();
}

void FakeTunnelDaemon::setResponder(const QString &type, Responder responder)
{
    m_responders.insert(type, std::move(responder));
}

void FakeTunnelDaemon::setReplies(const QString &type, const QList<QByteArray> &chunks)
{
    setResponder(type, [chunks](const QJsonObject &, int) { return chunks; });
}

void FakeTunnelDaemon::clearScript()
{
    m_responders.clear();
}

void FakeTunnelDaemon::standardScript(const QString &gateway)
{
    // Shared by the three responders, which outlive this call: the last activate request, empty
    // while inactive, and the traffic counter.
    auto activated = std::make_shared<QJsonObject>();
    auto counter = std::make_shared<quint64>(0);
    setResponder(QStringLiteral("status"),
                 [activated, counter, gateway](const QJsonObject &, int index) {
                     // The first status request ever gets "not connected", even after an
                     // activation. With a tunnel active, the next ones report 1000 sent and 2000
                     // received, then 2000 and 4000; deactivation does not reset the counter.
                     if (index == 0 || activated->isEmpty())
                         return QList<QByteArray>{ line(
                                 { { "type", "status" }, { "connected", false } }) };
                     *counter += 1000;
                     return QList<QByteArray>{ line(
                             { { "type", "status" },
                               { "serverIpv4Gateway", gateway },
                               { "deviceIpv4Address", activated->value("deviceIpv4Address") },
                               { "txBytes", double(*counter) },
                               { "rxBytes", double(*counter * 2) } }) };
                 });
    setResponder(QStringLiteral("activate"), [activated](const QJsonObject &request, int) {
        *activated = request;
        return QList<QByteArray>{ line(
                { { "type", "connected" }, { "pubkey", request.value("serverPublicKey") } }) };
    });
    setResponder(QStringLiteral("deactivate"), [activated](const QJsonObject &, int) {
        *activated = QJsonObject();
        return QList<QByteArray>();
    });
}

void FakeTunnelDaemon::send(const QByteArray &chunk)
{
    if (!m_client)
        return;
    m_client->write(chunk);
    m_client->flush();
}

void FakeTunnelDaemon::closeClient()
{
    if (m_client)
        m_client->disconnectFromServer();
}

void FakeTunnelDaemon::pump(int ms)
{
    // Bytes that have already arrived are handled without waiting.
    if (m_client && (m_client->bytesAvailable() > 0 || m_client->waitForReadyRead(ms)))
        onReadyRead(m_client);
}

QStringList FakeTunnelDaemon::requestTypes() const
{
    QStringList types;
    for (const QJsonObject &request : m_requests)
        types.append(request.value(QLatin1String("type")).toString());
    return types;
}

int FakeTunnelDaemon::count(const QString &type) const
{
    return int(requestTypes().count(type));
}

void FakeTunnelDaemon::clearRequests()
{
    m_requests.clear();
    m_rawRequests.clear();
}

bool FakeTunnelDaemon::waitForRequests(const QString &type, int wanted, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    // Counts requests since the last clearRequests(), including those received before this call.
    while (count(type) < wanted) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

QByteArray FakeTunnelDaemon::line(const QJsonObject &reply)
{
    return QJsonDocument(reply).toJson(QJsonDocument::Compact) + '\n';
}

void FakeTunnelDaemon::onNewConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        ++m_connections;
        if (m_closeOnConnect) {
            socket->disconnectFromServer();
            socket->deleteLater();
            continue;
        }
        m_client = socket;
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // The buffer is keyed by address, so a later socket at the same address must not inherit
        // an unfinished line.
        connect(socket, &QObject::destroyed, this, [this, socket] { m_buffers.remove(socket); });
        emit clientConnected();
        // Data that arrived before readyRead was connected would otherwise wait for the next
        // signal.
        if (socket->bytesAvailable() > 0)
            onReadyRead(socket);
    }
}

void FakeTunnelDaemon::onReadyRead(QLocalSocket *socket)
{
    QByteArray &buffer = m_buffers[socket];
    buffer.append(socket->readAll());
    qsizetype end;
    // One read may hold several requests or part of one; an unfinished tail stays buffered until
    // its newline comes.
    while ((end = buffer.indexOf('\n')) >= 0) {
        const QByteArray raw = buffer.left(end);
        buffer.remove(0, end + 1);
        // Malformed JSON becomes an empty object, is still recorded, and has the empty type.
        const QJsonObject request = QJsonDocument::fromJson(raw).object();
        m_rawRequests.append(raw);
        m_requests.append(request);
        emit requestReceived(request);
        const QString type = request.value(QLatin1String("type")).toString();
        // Zero-based per type, counted even without a responder and not restarted by
        // clearRequests().
        const int index = m_typeCounts.value(type, 0);
        m_typeCounts[type] = index + 1;
        const auto responder = m_responders.constFind(type);
        if (responder == m_responders.constEnd())
            continue;
        const QList<QByteArray> chunks = (*responder)(request, index);
        for (const QByteArray &chunk : chunks) {
            socket->write(chunk);
            socket->flush();
        }
    }
}
