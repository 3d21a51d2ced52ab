// Writes the settings file that bench_startup.sh starts the program on: a
// server list of N servers and a site list of M sites, in the stored form the
// program reads (written by QSettings, as the program's store writes it). A
// user with a server list has started the program before, so the file also
// holds what every start writes when it is missing (the permissions marker,
// the installation id, the route modes): a start on it is a returning user's
// start, which leaves the file as it is.
//
//   benchsettingsfile <file> <servers> <sites>
#include "serverlistfixture.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStringList>
#include <QVariantMap>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    bool serversOk = false;
    bool sitesOk = false;
    const int servers = argc == 4 ? QString::fromLocal8Bit(argv[2]).toInt(&serversOk) : -1;
    const int sites = argc == 4 ? QString::fromLocal8Bit(argv[3]).toInt(&sitesOk) : -1;
    if (!serversOk || !sitesOk || servers < 0 || sites < 0) {
        std::fprintf(stderr, "usage: benchsettingsfile <file> <servers> <sites>\n");
        return 2;
    }
    QSettings settings(QString::fromLocal8Bit(argv[1]), QSettings::IniFormat);
    settings.setValue("permFixed", true);
    settings.setValue("Conf/installationUuid", "5b0f5a6e-3f0c-4c55-9a4e-2d8e8f1c0b7a");
    settings.setValue("Conf/routeMode", 1);
    settings.setValue("Conf/appsRouteMode", 2);
    if (servers > 0) {
        settings.setValue("Servers/serversList", benchfixture::serversListJson(servers));
        settings.setValue("Servers/defaultServerId", "server-0");
    }
    if (sites > 0) {
        // The list of the "only these sites through the VPN" mode, switched on.
        QVariantMap map;
        for (int i = 0; i < sites; ++i)
            map.insert(QStringLiteral("service-%1.example.com").arg(i),
                       QStringList{ QStringLiteral("198.51.100.%1").arg(i % 250) });
        settings.setValue("Conf/sitesSplitTunnelingEnabled", true);
        settings.setValue("Conf/ForwardSites", map);
    }
    settings.sync();
    return settings.status() == QSettings::NoError ? 0 : 1;
}
