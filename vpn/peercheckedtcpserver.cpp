/*
 * Finds out who owns the far end of each incoming connection, then passes the descriptor on to
 * QTcpServer or closes it.
 */
#include "vpn/peercheckedtcpserver.h"

#include "vpn/peercredentials.h"

#include <QDebug>

#include <unistd.h>

PeerCheckedTcpServer::PeerCheckedTcpServer(const QString &name, QObject *parent, Peers peers)
    : QTcpServer(parent), m_name(name), m_peers(peers)
{
}

void PeerCheckedTcpServer::incomingConnection(qintptr handle)
{
    QString reason;
    // Under SelfOnly a peer with uid 0 passes only if this program itself runs as root.
    const bool trusted = m_peers == Peers::SelfOnly
            ? PeerCredentials::isOwnTcpPeer(handle, &reason)
            : PeerCredentials::isTrustedTcpPeer(handle, &reason);
    if (!trusted) {
        qWarning().noquote() << m_name << "refused a connection:" << reason;
        ::close(int(handle));
        return;
    }
    QTcpServer::incomingConnection(handle);
}
