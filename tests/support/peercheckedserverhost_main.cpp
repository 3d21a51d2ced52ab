// A loopback server of the program that checks who connects, run by tests as
// another account: it prints "port <n>", answers each accepted connection
// with "welcome" and closes it. "self" answers its own account alone;
// "root-or-self" answers root too.
#include "vpn/peercheckedtcpserver.h"

#include <QCoreApplication>
#include <QTcpSocket>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const bool selfOnly = app.arguments().value(1) == QLatin1String("self");
    PeerCheckedTcpServer server(QStringLiteral("Test server"), nullptr,
                                selfOnly ? PeerCheckedTcpServer::Peers::SelfOnly
                                         : PeerCheckedTcpServer::Peers::RootOrSelf);
    if (!server.listen(QHostAddress::LocalHost, 0))
        return 1;
    QObject::connect(&server, &QTcpServer::newConnection, [&server] {
        while (QTcpSocket *socket = server.nextPendingConnection()) {
            socket->write("welcome\n");
            socket->disconnectFromHost();
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    std::printf("port %u\n", unsigned(server.serverPort()));
    std::fflush(stdout);
    return app.exec();
}
