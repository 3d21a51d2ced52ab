#pragma once

#include <QString>
#include <QTcpServer>

// A loopback TCP server that takes a connection only from a socket owned by
// root or by this user: any local user can reach a loopback port, and the
// servers built on this one drive engines that run as root. The owner is
// checked on the bare descriptor, before a socket object exists, so nothing
// from another user is ever read; a refused connection is closed at once.
class PeerCheckedTcpServer : public QTcpServer
{
public:
    enum class Peers { RootOrSelf, SelfOnly };

    // `name` says in the log which server refused a connection. `peers`
    // SelfOnly refuses root too.
    explicit PeerCheckedTcpServer(const QString &name, QObject *parent = nullptr,
                                  Peers peers = Peers::RootOrSelf);

protected:
    void incomingConnection(qintptr handle) override;

private:
    QString m_name;
    Peers m_peers;
};
