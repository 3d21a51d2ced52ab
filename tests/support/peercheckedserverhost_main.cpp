// A loopback server of the program that checks who connects, run by tests as
// another account: it prints "port <n>", reads each accepted connection's
// request up to its blank line, answers "welcome" and closes it. "self"
// answers its own account alone; "root-or-self" answers root too.
#include "vpn/peercheckedtcpserver.h"

#include <QCoreApplication>
#include <QTcpSocket>

#include <cstdio>
#include <memory>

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
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            // Closed with the request still unread, the socket would reset the
            // connection, and a relay in between may drop the answer with it.
            auto request = std::make_shared<QByteArray>();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, request] {
                request->append(socket->readAll());
                if (!request->contains("\r\n\r\n"))
                    return;
                socket->write("welcome\n");
                socket->disconnectFromHost();
            });
        }
    });
    std::printf("port %u\n", unsigned(server.serverPort()));
    std::fflush(stdout);
    return app.exec();
}
