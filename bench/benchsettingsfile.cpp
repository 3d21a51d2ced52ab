// Writes the settings file that bench_startup.sh starts the program on: a
// server list of N servers and a site list of M sites, made the way a user
// makes them. One server of each of ten kinds a user imports (a WireGuard and
// a CWG file, an OpenVPN profile, an Xray configuration, four share links,
// and two keys: an own server's and a hosted service's) goes through the
// program's own importer into its own store; the list is then that mix
// repeated, each entry with a name and an address of its own, the default
// server at 73% of the list. The sites go in through the settings repository,
// the "only these sites through the VPN" mode switched on. A user with a
// server list has started the program before, so the file also holds what
// every start writes when it is missing (the permissions marker, the
// installation id, the route modes): a start on it is a returning user's
// start, which leaves the file as it is.
//
//   benchsettingsfile <file> <servers> <sites>
#include "core/routemodes.h"
#include "core/secureqsettings.h"
#include "exchange/exportcontroller.h"
#include "exchange/importcontroller.h"
#include "settings/secureappsettingsrepository.h"
#include "settings/secureserversrepository.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>

namespace {

QString base64(const QByteArray &text)
{
    return QString::fromLatin1(text.toBase64());
}

QString vpnKey(const QJsonObject &entry)
{
    return ExportController::generateVpnUrl(
            qCompress(QJsonDocument(entry).toJson(QJsonDocument::Compact), 8));
}

const QString wireGuardFile =
        QStringLiteral("[Interface]\n"
                       "PrivateKey = UGssMrnRPmlrzdMl5NpWO3DVEPRlqzKyvp1cvyYc9GM=\n"
                       "Address = 10.8.1.2/32\n"
                       "DNS = 1.1.1.1\n"
                       "%1"
                       "\n"
                       "[Peer]\n"
                       "PublicKey = dGVzdC1zZXJ2ZXItcHVibGljLWtleS0wMDAwMDAwMDA=\n"
                       "Endpoint = 203.0.113.5:51820\n"
                       "AllowedIPs = 0.0.0.0/0, ::/0\n"
                       "PersistentKeepalive = 25\n");

// What a user imports: the text and the name of the file it came in.
struct Sample
{
    const char *kind;
    QString text;
    QString fileName;
};

QList<Sample> samples()
{
    const QJsonObject own{
        { "format_version", 1 },
        { "description", "Own server" },
        { "hostName", "192.0.2.10" },
        { "defaultContainer", "corvane-wireguard" },
        { "dns1", "1.1.1.1" },
        { "containers",
          QJsonArray{ QJsonObject{ { "container", "corvane-wireguard" },
                                   { "wireguard", QJsonObject{ { "port", "51820" } } } },
                      QJsonObject{ { "container", "corvane-dns" } } } },
    };
    const QJsonObject service{
        { "format_version", 1 },
        { "config_version", 2 },
        { "name", "Hosted service" },
        { "description", "Hosted" },
        { "hostName", "203.0.113.50" },
        // What the service hands out with the key, and what tells it apart on import.
        { "auth_data", QJsonObject{ { "api_key", "bench-api-key" } } },
        { "api_config",
          QJsonObject{
                  { "service_type", "corvane-premium" },
                  { "service_protocol", "cwg" },
                  { "user_country_code", "DE" },
                  { "server_country_code", "nl" },
                  { "server_country_name", "Netherlands" },
                  { "available_countries",
                    QJsonArray{ QJsonObject{ { "server_country_code", "nl" } },
                                QJsonObject{ { "server_country_code", "fi" } } } },
                  { "subscription", QJsonObject{ { "end_date", "2099-01-01T00:00:00Z" } } } } },
    };
    const QString ssUser = QString::fromLatin1(
            QByteArray("aes-256-gcm:pw")
                    .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    return {
        { "wireguard file", wireGuardFile.arg(QString()), "home.conf" },
        { "cwg file",
          wireGuardFile.arg("Jc = 4\nJmin = 40\nJmax = 70\nS1 = 0\nS2 = 0\n"
                            "H1 = 1\nH2 = 2\nH3 = 3\nH4 = 4\n"),
          "office.conf" },
        { "openvpn profile",
          "client\ndev tun\nproto udp\nremote 203.0.113.4 1194\nnobind\nauth-user-pass\n"
          "<ca>\n-----BEGIN CERTIFICATE-----\nMIIB\n-----END CERTIFICATE-----\n</ca>\n",
          "travel.ovpn" },
        { "xray configuration",
          R"({"inbounds":[{"port":10808,"protocol":"socks"}],
              "outbounds":[{"protocol":"vless","settings":{"vnext":[{"address":"203.0.113.9",
              "port":443,"users":[{"id":"9b1deb4d-3b7d-4bad-9bdd-2b0d7b3dcb6d"}]}]}}]})",
          "xray.json" },
        { "vless link",
          "vless://9b1deb4d-3b7d-4bad-9bdd-2b0d7b3dcb6d@203.0.113.6:443"
          "?type=tcp&security=tls&sni=v.example#Vless",
          QString() },
        { "vmess link",
          "vmess://" +
                  base64(R"({"v":"2","ps":"Vmess","add":"203.0.113.7","port":"443","id":"u-1",)"
                         R"("net":"ws","host":"w.example","path":"/w","tls":"tls"})"),
          QString() },
        { "trojan link", "trojan://pw@203.0.113.8:443?type=ws&sni=t.example#Trojan", QString() },
        { "shadowsocks link", "ss://" + ssUser + "@203.0.113.9:8388#Shadow", QString() },
        { "own server key", vpnKey(own), QString() },
        { "service key", vpnKey(service), QString() },
    };
}

// The entry made anew for the list's i-th place: its own id, name and address.
QJsonObject placed(QJsonObject entry, int i)
{
    const QString name = QStringLiteral("Server %1").arg(i);
    entry.insert("storageServerId", QStringLiteral("server-%1").arg(i));
    entry.insert(entry.contains("name") ? "name" : "description", name);
    entry.insert("hostName", QStringLiteral("198.51.%1.%2").arg(i / 250 % 250).arg(i % 250 + 1));
    return entry;
}

} // namespace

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
    // The program's store, in a folder of its own: never the user's file.
    QTemporaryDir config;
    if (!config.isValid())
        return 1;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QString path;
    {
        SecureQSettings store(QStringLiteral("Corvane"), QStringLiteral("VadevodIVE"));
        path = store.fileName();
        SecureServersRepository serversRepository(&store);
        SecureAppSettingsRepository appSettings(&store);
        store.setValue("permFixed", true);
        store.setValue("Conf/installationUuid", "5b0f5a6e-3f0c-4c55-9a4e-2d8e8f1c0b7a");
        appSettings.setRouteMode(corvane::route_mode_ns::VpnOnlyForwardSites);
        appSettings.setAppsRouteMode(corvane::apps_route_mode_ns::VpnAllExceptApps);

        if (servers > 0) {
            ImportController importer(&serversRepository, &appSettings);
            QList<QJsonObject> kinds;
            for (const Sample &sample : samples()) {
                const ImportController::ImportResult result =
                        importer.extractConfigFromData(sample.text, sample.fileName);
                const int before = serversRepository.serversCount();
                if (result.errorCode == corvane::ErrorCode::NoError)
                    importer.importConfig(
                            result.isNativeWireGuardConfig
                                    ? importer.processNativeWireGuardConfig(result.config)
                                    : result.config);
                if (serversRepository.serversCount() != before + 1) {
                    std::fprintf(stderr, "the importer did not take the %s (error %d)\n",
                                 sample.kind, int(result.errorCode));
                    return 1;
                }
                const QString id = serversRepository.serverIdAt(before);
                kinds.append(
                        SecureServersRepository::plainJson(*serversRepository.serverJsonById(id)));
            }
            // The mix repeated, stored as the repository stores a list.
            QJsonArray list;
            for (int i = 0; i < servers; ++i)
                list.append(placed(kinds.at(i % kinds.size()), i));
            store.setValue("Servers/serversList", QJsonDocument(list).toJson());
            store.setValue("Servers/defaultServerId",
                           QStringLiteral("server-%1").arg(qint64(servers) * 73 / 100));
            serversRepository.invalidateCache();
        }
        if (sites > 0) {
            QMap<QString, QStringList> map;
            for (int i = 0; i < sites; ++i)
                map.insert(QStringLiteral("service-%1.example.com").arg(i),
                           QStringList{ QStringLiteral("198.51.100.%1").arg(i % 250) });
            appSettings.addVpnSites(corvane::route_mode_ns::VpnOnlyForwardSites, map);
            appSettings.setSitesSplitTunnelingEnabled(true);
        }
        store.flush();
        if (!store.problems().isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(store.problems().join('\n')));
            return 1;
        }
    }
    const QString target = QString::fromLocal8Bit(argv[1]);
    QFile::remove(target);
    return QFile::copy(path, target) ? 0 : 1;
}
