// A fake privileged service a developer can start by hand: it serves the
// interface on the service's socket (or the one given), prints every call it
// receives and answers like FakePrivilegedService's defaults. Program 1 runs
// the given OpenVPN executable; program 3 prints the given tun2socks text.
#include "fakeprivilegedservice.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QJsonObject>
#include <QTextStream>
#include <QTimer>

#include <csignal>
#include <cstdio>

namespace {

volatile std::sig_atomic_t quitRequested = 0;

// Configurations and keys pass through here: long texts and JSON objects are
// shown by their size only.
QString describe(const FakeCall &call)
{
    QStringList args;
    for (const QVariant &arg : call.args) {
        if (arg.metaType() == QMetaType::fromType<QJsonObject>()) {
            args << QStringLiteral("<object, %1 keys>").arg(arg.toJsonObject().size());
        } else if (arg.metaType() == QMetaType::fromType<QString>() && arg.toString().size() > 64) {
            args << QStringLiteral("<text, %1 chars>").arg(arg.toString().size());
        } else {
            QString text;
            QDebug(&text).noquote() << arg;
            args << text;
        }
    }
    const QString where = call.process == 0 ? QStringLiteral("service")
                                            : QStringLiteral("process %1").arg(call.process);
    return QStringLiteral("%1: %2(%3)").arg(where, call.slot, args.join(QStringLiteral(", ")));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("fakeprivilegedservice"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
            QStringLiteral("Stand-in for the privileged service, for development and tests."));
    parser.addHelpOption();
    const QCommandLineOption socketOption(
            QStringLiteral("socket"), QStringLiteral("Local socket path to serve on."),
            QStringLiteral("path"), QStringLiteral("/tmp/local:VadevodIveIpcInterface"));
    const QCommandLineOption openvpnOption(QStringLiteral("openvpn"),
                                           QStringLiteral("Executable run as program 1."),
                                           QStringLiteral("path"),
                                           QStringLiteral("/usr/sbin/openvpn"));
    const QCommandLineOption tun2socksOption(
            QStringLiteral("tun2socks-output"),
            QStringLiteral("Text program 3 prints on standard error when started."),
            QStringLiteral("text"), QStringLiteral("[STACK] tun://tun2 <-> socks5://127.0.0.1\n"));
    parser.addOption(socketOption);
    parser.addOption(openvpnOption);
    parser.addOption(tun2socksOption);
    parser.process(app);

    FakePrivilegedService service(parser.value(socketOption));
    if (QFileInfo(parser.value(openvpnOption)).isExecutable())
        service.setProgramExecutable(1, parser.value(openvpnOption));
    FakeProgramScript tun2socks;
    tun2socks.output.append(
            { 0, QProcess::StandardError, parser.value(tun2socksOption).toUtf8() });
    service.setProgramScript(3, tun2socks);
    service.setCallObserver([](const FakeCall &call) {
        QTextStream(stdout) << describe(call) << Qt::endl;
    });

    if (!service.start()) {
        QTextStream(stderr) << "fakeprivilegedservice: " << service.errorString() << Qt::endl;
        return 1;
    }
    QTextStream(stdout) << "serving on " << service.socketPath() << Qt::endl;

    // A signal handler may only set a flag; the loop looks at it.
    std::signal(SIGINT, [](int) { quitRequested = 1; });
    std::signal(SIGTERM, [](int) { quitRequested = 1; });
    QTimer quitCheck;
    QObject::connect(&quitCheck, &QTimer::timeout, &app, [] {
        if (quitRequested)
            QCoreApplication::quit();
    });
    quitCheck.start(100);
    return app.exec();
}
