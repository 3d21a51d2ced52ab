#include "vpn/peercheckedtcpserver.h"

#include "vpn/peercredentials.h"

#include <QDebug>

#include <unistd.h>

PeerCheckedTcpServer::PeerCheckedTcpServer(const QString &name, QObject *parent)
    : QTcpServer(parent), m_name(name)
{
}

void PeerCheckedTcpServer::incomingConnection(qintptr handle)
{
    QString reason;
    if (!PeerCredentials::isTrustedTcpPeer(handle, &reason)) {
        qWarning().noquote() << m_name << "refused a connection:" << reason;
        ::close(int(handle));
        return;
    }
    QTcpServer::incomingConnection(handle);
}
