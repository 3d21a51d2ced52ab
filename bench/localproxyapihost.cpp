// Serves the local proxy's control API for the wrk figure: the fake
// privileged service runs in this process on its own thread, the proxy is
// switched on for a premium owner, so every ping asks the service about its
// engine. Prints "READY <api port>" and serves until its standard input closes.
#include "core/secureqsettings.h"
#include "fakeprivilegedservice.h"
#include "settings/secureappsettingsrepository.h"
#include "settings/secureserversrepository.h"
#include "vpn/ipcclient.h"
#include "vpn/localproxycontroller.h"

#include <QCoreApplication>
#include <QDir>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTemporaryDir>

#include <cstdio>
#include <unistd.h>

namespace {

// Port 0 makes the system choose an unused loopback port. The listener closes when the function
// returns, so the caller gets only a number that was free a moment ago, not a reservation.
quint16 freePort()
{
    QTcpServer server;
    server.listen(QHostAddress(QHostAddress::LocalHost), 0);
    return server.serverPort();
}

// The inner client configuration is turned into compact JSON text first, because "last_config"
// holds a string and not a nested object.
QJsonObject premiumOwner()
{
    const QJsonObject client{
        { "inbounds",
          QJsonArray{ QJsonObject{
                  { "listen", "127.0.0.1" }, { "port", 1080 }, { "protocol", "socks" } } } },
        { "outbounds", QJsonArray{ QJsonObject{ { "protocol", "vless" } } } }
    };
    return QJsonObject{
        { "config_version", 2 },
        { "name", "Bench" },
        { "api_config", QJsonObject{ { "service_type", "corvane-premium" } } },
        { "containers",
          QJsonArray{ QJsonObject{ { "container", "corvane-xray" },
                                   { "xray",
                                     QJsonObject{ { "last_config",
                                                    QString::fromUtf8(QJsonDocument(client).toJson(
                                                            QJsonDocument::Compact)) } } } } } }
    };
}

} // namespace

int main(int argc, char **argv)
{
    // The temporary home is declared first, so it is destroyed last, after the service and the
    // store. The environment is set before any Qt application or settings object exists that might
    // read it.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    QCoreApplication app(argc, argv);

    const QString socket = home.filePath(QStringLiteral("svc"));
    FakePrivilegedService service(socket);
    if (!service.start()) {
        std::fprintf(stderr, "fake service: %s\n", qPrintable(service.errorString()));
        return 1;
    }
    // Points the client at the fake service's socket; this has to happen before the controller
    // below is switched on.
    IpcClient::setServiceSocketPathForTesting(socket);
    IpcClient::setWaitsForTesting(5000, -1, -1);

    SecureQSettings store(QStringLiteral("BenchOrg"), QStringLiteral("LocalProxyApi"));
    SecureAppSettingsRepository settings(&store);
    SecureServersRepository servers(&store);
    const QString owner =
            servers.addServer(QString(), premiumOwner(), serverConfigUtils::ApiV2Premium).id;

    LocalProxyController controller(&servers, &settings, nullptr);
    const quint16 apiPort = freePort();
    // The API port is fixed before enable(), so that the port printed after READY is the one being
    // served.
    controller.setControlApiPortForTesting(apiPort);
    if (!controller.enable(owner, freePort()) || !controller.isEnabled() ||
        controller.runningProxyPort() == 0) {
        std::fprintf(stderr, "the local proxy did not start\n");
        return 1;
    }
    // Output to a pipe is block-buffered, so without the flush a waiting parent would not see the
    // line.
    std::printf("READY %u\n", unsigned(apiPort));
    std::fflush(stdout);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    // Input bytes are read and dropped, otherwise the notifier would keep firing for them; end of
    // input (0) or an error (negative) ends the loop.
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[64];
        if (read(STDIN_FILENO, buffer, sizeof(buffer)) <= 0)
            app.quit();
    });
    const int result = app.exec();
    // The proxy is switched off while the service it talks to is still running.
    controller.disable();
    service.stop();
    return result;
}
