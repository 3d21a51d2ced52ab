// A fake tunnel daemon a developer (or a test running it as another user) can
// start by hand: it listens on the given socket, answers like a working daemon
// (FakeTunnelDaemon::standardScript) and prints the type of every request, never
// its keys.
#include "faketunneldaemon.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QJsonObject>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
            QStringLiteral("Fake tunnel daemon for development and tests"));
    parser.addHelpOption();
    const QCommandLineOption socketOption(
            QStringLiteral("socket"), QStringLiteral("Socket path to listen on."),
            QStringLiteral("path"), QStringLiteral("/tmp/vadevodive.socket"));
    parser.addOption(socketOption);
    parser.process(app);

    FakeTunnelDaemon daemon(parser.value(socketOption));
    daemon.standardScript();
    QObject::connect(&daemon, &FakeTunnelDaemon::requestReceived, [](const QJsonObject &request) {
        std::printf("request: %s\n", qPrintable(request.value(QLatin1String("type")).toString()));
        std::fflush(stdout);
    });
    if (!daemon.start()) {
        std::fprintf(stderr, "cannot listen: %s\n", qPrintable(daemon.errorString()));
        return 1;
    }
    // Anyone may connect: the point of running it as another user is to be refused.
    QFile::setPermissions(daemon.socketPath(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                  QFileDevice::ReadOther | QFileDevice::WriteOther |
                                  QFileDevice::ReadGroup | QFileDevice::WriteGroup);
    std::printf("listening\n");
    std::fflush(stdout);
    return app.exec();
}
