#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QLocalServer;
class QLocalSocket;

// A stand-in for the tunnel daemon: a local socket server on the caller's
// thread speaking newline-delimited JSON. It records every request line (raw
// and parsed) in order and answers as scripted. A reply is a list of chunks,
// each written and flushed on its own, so a test can split a line over reads,
// join two replies in one write, end lines with CRLF or send garbage.
//
// Nothing answers by default; standardScript() makes it behave like a working
// daemon: the first status -> not connected, activate -> connected with the
// server key, later status -> gateway, device address and growing counters.
class FakeTunnelDaemon : public QObject
{
    Q_OBJECT
public:
    // Chunks to write for one request; `index` counts requests of its type from 0.
    using Responder = std::function<QList<QByteArray>(const QJsonObject &request, int index)>;

    explicit FakeTunnelDaemon(const QString &socketPath, QObject *parent = nullptr);
    ~FakeTunnelDaemon() override;

    bool start();
    void stop();
    QString socketPath() const { return m_socketPath; }
    QString errorString() const { return m_error; }

    // Answers of one request type ("status", "activate", ...).
    void setResponder(const QString &type, Responder responder);
    void setReplies(const QString &type, const QList<QByteArray> &chunks);
    void clearScript();
    void standardScript(const QString &gateway = QStringLiteral("10.8.1.1"));
    // Drops every connection as soon as it is accepted.
    void setCloseOnConnect(bool close) { m_closeOnConnect = close; }

    // Writes to the newest connection now.
    void send(const QByteArray &chunk);
    // Closes the newest connection.
    void closeClient();
    // Reads what the newest connection has sent, waiting up to `ms` for it,
    // without returning to the event loop (for checks made inside a signal).
    void pump(int ms);

    QList<QJsonObject> requests() const { return m_requests; }
    QList<QByteArray> rawRequests() const { return m_rawRequests; }
    QStringList requestTypes() const;
    int count(const QString &type) const;
    int connectionCount() const { return m_connections; }
    void clearRequests();
    // Spins the event loop until `count` requests of `type` have arrived.
    bool waitForRequests(const QString &type, int count, int timeoutMs = 5000);

    // One reply line: compact JSON and a line feed.
    static QByteArray line(const QJsonObject &reply);

signals:
    void requestReceived(const QJsonObject &request);
    void clientConnected();

private:
    void onNewConnection();
    void onReadyRead(QLocalSocket *socket);

    QString m_socketPath;
    QString m_error;
    QLocalServer *m_server = nullptr;
    QPointer<QLocalSocket> m_client;
    QHash<QLocalSocket *, QByteArray> m_buffers;
    QHash<QString, Responder> m_responders;
    QHash<QString, int> m_typeCounts;
    QList<QJsonObject> m_requests;
    QList<QByteArray> m_rawRequests;
    bool m_closeOnConnect = false;
    int m_connections = 0;
};
