#pragma once

#include <QAbstractSocket>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>

class QTcpServer;
class QTcpSocket;

// The receiving end of the OpenVPN client's management interface. The client
// program is told to connect out ("--management-client"), so this side listens
// on a loopback port, takes exactly one connection, stops listening, and then
// exchanges newline-terminated lines with it. Lives on the VPN thread; nothing
// here blocks.
class ManagementServer : public QObject
{
    Q_OBJECT
public:
    explicit ManagementServer(QObject *parent = nullptr);
    ~ManagementServer() override;

    // Listens on `host` and the low 16 bits of `port`; false (logged) when that fails.
    bool start(const QString &host, unsigned int port);
    // Stops listening; an accepted connection stays open.
    void stop();

    bool isOpen() const;
    // The accepted connection while it is open, else null.
    QPointer<QTcpSocket> socket() const;

    // One whole line of incoming text including its line end, decoded as UTF-8,
    // or a null string when no whole line has arrived yet. A line that has only
    // partly arrived stays buffered until its end comes, so a caller never sees
    // a line cut in two (a state line split across two reads would otherwise
    // lose the word it is tested for).
    QString readLine();
    // Writes `command` and "\n"; the byte count the write reported (negative on
    // a write error), 0 when no connection is open.
    qint64 writeCommand(const QString &command);

signals:
    void readyRead();
    void serverStarted();
    // The accepted connection closed (OpenVPN ended, or the peer went away).
    void connectionClosed();

private slots:
    void onAcceptError(QAbstractSocket::SocketError socketError);
    void onNewConnection();
    void onReadyRead();
    void onSocketDisconnected();
    void onSocketError(QAbstractSocket::SocketError socketError);

private:
    // Each start makes a new server; a replaced one is deleted on the next event-loop run.
    QSharedPointer<QTcpServer> m_tcpServer;
    QPointer<QTcpSocket> m_socket;
};
