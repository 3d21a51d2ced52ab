// Journeys around backups, on a virtual display and by the keyboard: a
// backup restored from the start page and its server's WireGuard access
// shared as a QR code and a file; a backup saved from the settings; sites
// routed through the tunnel.
#include "app/services/settingscontroller.h"
#include "configs/selfhostedadminserverconfig.h"
#include "configs/serverconfigutils.h"
#include "core/protocolconstants.h"
#include "core/secureqsettings.h"
#include "loopbackserver.h"
#include "realusedriver.h"
#include "server/installerbase.h"
#include "settings/secureappsettingsrepository.h"
#include "settings/secureserversrepository.h"
#include "tests/server/wireguardtestcontainer.h"
#include "tests/settings/serverentrysamples.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

#include <memory>

using corvane::DockerContainer;

namespace {

// The window's base colour, under every page.
constexpr QRgb baseColour = qRgb(0x10, 0x10, 0x12);
// The busy overlay's panel, centred in the window.
constexpr int overlayPanel = 96;

bool tabBarShown(const QImage &image)
{
    const int band = 16;
    if (image.height() <= band)
        return false;
    for (int y = image.height() - band; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != baseColour)
                return true;
        }
    }
    return false;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
            file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int luma(QRgb pixel)
{
    return (qRed(pixel) * 299 + qGreen(pixel) * 587 + qBlue(pixel) * 114) / 1000;
}

// The sum of the brightness steps between neighbouring pixels of an area:
// sharp text and borders make large steps, a blurred picture small ones.
qint64 edgeEnergy(const QImage &image, const QRect &area)
{
    qint64 sum = 0;
    const QRect inside = area.intersected(image.rect().adjusted(0, 0, -1, -1));
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const int here = luma(image.pixel(x, y));
            sum += qAbs(here - luma(image.pixel(x + 1, y))) +
                    qAbs(here - luma(image.pixel(x, y + 1)));
        }
    }
    return sum;
}

qint64 edgeEnergy(const QImage &image, const QList<QRect> &areas)
{
    qint64 sum = 0;
    for (const QRect &area : areas)
        sum += edgeEnergy(image, area);
    return sum;
}

double meanLuma(const QImage &image, const QRect &area)
{
    qint64 sum = 0;
    qint64 count = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            sum += luma(image.pixel(x, y));
            ++count;
        }
    }
    return count ? double(sum) / count : 0;
}

QRect panelRect(const QImage &image)
{
    return QRect((image.width() - overlayPanel) / 2, (image.height() - overlayPanel) / 2,
                 overlayPanel, overlayPanel);
}

// The panel's own picture, clear of its rounded corners, its edge and the
// spinner in its middle: four bands along its sides.
QList<QRect> panelBands(const QImage &image)
{
    const QPoint o = panelRect(image).topLeft();
    return { QRect(o + QPoint(16, 4), QSize(64, 24)), QRect(o + QPoint(16, 68), QSize(64, 24)),
             QRect(o + QPoint(4, 16), QSize(24, 64)), QRect(o + QPoint(68, 16), QSize(24, 64)) };
}

// The page around the panel, dimmed by the overlay but not blurred.
QList<QRect> aroundPanel(const QImage &image)
{
    const QRect panel = panelRect(image);
    return { QRect(0, 0, image.width(), panel.top() - 8),
             QRect(0, panel.bottom() + 8, image.width(), image.height() - panel.bottom() - 8) };
}

// The busy overlay is on screen: the page around the panel is dimmed
// against `page`, the same page before the overlay.
bool overlayShown(const QImage &frame, const QImage &page)
{
    if (frame.size() != page.size())
        return false;
    const QRect top(0, 0, frame.width(), panelRect(frame).top() - 8);
    return meanLuma(frame, top) < meanLuma(page, top) * 0.75 &&
            !RealUse::alike(frame.copy(panelRect(frame)), page.copy(panelRect(page)));
}

// Why the overlay's panel does not show `page` blurred, or empty when it
// does: its picture must be far smoother than the page at that place, more
// than the dimming alone makes the page around it.
QString whyNotBlurred(const QImage &during, const QImage &page)
{
    const qint64 panelBefore = edgeEnergy(page, panelBands(page));
    const qint64 panelDuring = edgeEnergy(during, panelBands(during));
    const qint64 aroundBefore = edgeEnergy(page, aroundPanel(page));
    const qint64 aroundDuring = edgeEnergy(during, aroundPanel(during));
    const QString figures =
            QStringLiteral("edge energy behind the panel %1 -> %2, around it %3 -> %4")
                    .arg(panelBefore)
                    .arg(panelDuring)
                    .arg(aroundBefore)
                    .arg(aroundDuring);
    qInfo().noquote() << "overlay:" << figures;
    // The page must show something sharp behind the panel, or no blur can
    // be told from none.
    if (panelBefore < 2000 || aroundBefore == 0)
        return QStringLiteral("nothing sharp behind the panel: ") + figures;
    const double panelRatio = double(panelDuring) / double(panelBefore);
    const double aroundRatio = double(aroundDuring) / double(aroundBefore);
    if (aroundRatio > 0.8)
        return QStringLiteral("the page around the panel is not dimmed: ") + figures;
    if (panelRatio * 2 > aroundRatio)
        return QStringLiteral("the panel is not blurred: ") + figures;
    return QString();
}

// The loopback server (root only: the fake containers are namespaces) with
// root's password login, WireGuard configured and its interface up.
std::unique_ptr<SshTestServer> startWireGuardServer(QString &why)
{
    auto server = realuse::startLoopbackServer(why);
    if (!server)
        return nullptr;
    if (!WireGuardTestContainer::prepare(*server, DockerContainer::WireGuard,
                                         QStringLiteral("/opt/corvane/wireguard/wg0.conf"),
                                         QStringLiteral("/opt/corvane/wireguard"),
                                         QStringLiteral("wg0"))) {
        why = QStringLiteral("the WireGuard container did not come up");
        return nullptr;
    }
    return server;
}

// The backup the program itself writes for a user who administers `server`
// with WireGuard installed: the server stored through the servers store and
// the backup made by the settings facade, on a settings file of this test.
QByteArray backupOf(const SshTestServer &server)
{
    SecureQSettings settings(QStringLiteral("CorvaneBackupFixture"), QStringLiteral("fixture"));
    settings.clearSettings();
    SecureServersRepository servers(&settings);
    SecureAppSettingsRepository app(&settings);
    corvane::SelfHostedAdminServerConfig entry;
    entry.description = QStringLiteral("Loopback");
    entry.hostName = server.host();
    entry.userName = QStringLiteral("root");
    entry.password = server.rootPassword();
    entry.port = server.port();
    InstallerBase base;
    entry.containers.insert(
            DockerContainer::WireGuard,
            base.createBaseConfig(DockerContainer::WireGuard,
                                  QString(corvane::protocols::wireguard::defaultPort).toInt(),
                                  corvane::TransportProto::Udp));
    entry.defaultContainer = DockerContainer::WireGuard;
    servers.setDefaultServer(
            servers.addServer(QString(), entry.toJson(), serverConfigUtils::SelfHostedAdmin).id);
    return SettingsController(&servers, &app).backupAppConfig();
}

// A backup of `count` administered servers on documentation addresses.
QByteArray backupOfMany(int count)
{
    QJsonArray list;
    for (int i = 0; i < count; ++i) {
        corvane::SelfHostedAdminServerConfig entry;
        entry.description = QStringLiteral("Server %1").arg(i);
        entry.hostName = QStringLiteral("192.0.2.%1").arg(i % 250 + 1);
        entry.userName = QStringLiteral("root");
        entry.password = QStringLiteral("secret");
        entry.port = 22;
        QJsonObject json = entry.toJson();
        json.insert(QStringLiteral("storageServerId"), QStringLiteral("server-%1").arg(i));
        list.append(json);
    }
    const QJsonObject backup{
        { QStringLiteral("Servers/serversList"),
          QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Indented)) },
        { QStringLiteral("Servers/defaultServerId"), QStringLiteral("server-0") },
    };
    return QJsonDocument(backup).toJson(QJsonDocument::Indented);
}

// The site routed through the tunnel, from a documentation range.
constexpr char site[] = "198.51.100.0/24";

// A VLESS link, as a user pastes one; the program keeps it as an Xray server.
QString xrayLink()
{
    return QStringLiteral("vless://6b2f3a8e-4c1d-4e5f-9a7b-1c2d3e4f5a6b@203.0.113.5:443"
                          "?encryption=none&type=tcp&security=none#Sites");
}

// The privileged service's calls that route exactly the site, one a line as
// the fake service prints them.
QStringList siteRoutes(const QString &calls)
{
    QStringList found;
    for (const QString &line : calls.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("service: routeAddList(")) &&
            line.contains(QStringLiteral("QList(%1))").arg(QLatin1String(site))))
            found << line;
    }
    return found;
}

bool startProgram(RealUse &use, const QStringList &arguments = {})
{
    return use.startDisplay() && use.startFakes() && use.start(arguments);
}

bool keysStep(RealUse &use, const QString &name, const QStringList &keys)
{
    const QImage before = use.lastShot();
    return use.step(
            name, [&] { return use.keys(keys); }, [&] { return use.changedAndSettled(before); });
}

QStringList tabs(int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << QStringLiteral("Tab");
    return names;
}

} // namespace

class TestBackupJourneys : public QObject
{
    Q_OBJECT

private slots:
    void restoreAndShareWireGuard();
    void restoreThousandServers();
    void backupFileIsPrivate();
    void sitesRoutedViaVpn();
};

// A backup file in the folder the program starts in, chosen in the real file
// dialog from the start page, brings back an administered server; its
// WireGuard access shared from the share page shows a QR code that reads
// back as exactly the file saved through the save dialog, and the server
// holds the new client. While the export runs, the busy overlay shows the
// page behind its panel blurred.
// A backup of 1,000 servers restored from the start page: it is read and
// checked on a worker, so every step's lateness stays under the journey's
// limit, and the home page comes with every server stored.
void TestBackupJourneys::restoreThousandServers()
{
    RealUse use(QStringLiteral("restore-thousand"));
    QVERIFY(writeFile(use.homeDir() + QStringLiteral("/thousand.backup"), backupOfMany(1000)));
    QVERIFY2(startProgram(use), qPrintable(use.errorString()));
    QVERIFY2(keysStep(use, QStringLiteral("get-started"), { "Return" }),
             qPrintable(use.errorString()));
    // The file dialog is a window of its own: the backup's name is typed
    // there and Return opens it.
    QVERIFY2(use.openDialog(QStringLiteral("file-dialog"), tabs(4) << "Return"),
             qPrintable(use.errorString()));
    QVERIFY2(use.step(
                     QStringLiteral("restored"),
                     [&] {
                         return use.dialogType(QStringLiteral("thousand.backup")) &&
                                 use.dialogKeys({ "Return" });
                     },
                     [&] {
                         return use.storedServers().size() == 1000 && tabBarShown(use.grabNow());
                     }),
             qPrintable(use.errorString()));
}

void TestBackupJourneys::restoreAndShareWireGuard()
{
    QString why;
    const std::unique_ptr<SshTestServer> server = startWireGuardServer(why);
    QVERIFY2(server, qPrintable(why));

    RealUse use(QStringLiteral("restore-share"));
    QVERIFY(writeFile(use.homeDir() + QStringLiteral("/loopback.backup"), backupOf(*server)));
    QVERIFY2(startProgram(use), qPrintable(use.errorString()));
    QCOMPARE(use.storedServers().size(), 0);

    QVERIFY2(keysStep(use, QStringLiteral("get-started"), { "Return" }),
             qPrintable(use.errorString()));
    // Past the key field, its paste button and two cards to "Restore from backup".
    QVERIFY2(use.openDialog(QStringLiteral("file-dialog"), tabs(4) << "Return"),
             qPrintable(use.errorString()));
    // The dialog, a window of its own, lists the one backup file there; its
    // name is typed and Return opens it.
    QVERIFY2(use.step(
                     QStringLiteral("restored"),
                     [&] {
                         return use.dialogType(QStringLiteral("loopback.backup")) &&
                                 use.dialogKeys({ "Return" });
                     },
                     [&] { return use.storedServers().size() == 1 && tabBarShown(use.grabNow()); }),
             qPrintable(use.errorString()));
    const QJsonObject restored = use.storedServers().at(0).toObject();
    QCOMPARE(restored.value("hostName").toString(), server->host());
    QCOMPARE(restored.value("port").toInt(), int(server->port()));
    // The documents folder, which the save dialog below suggests, comes only
    // now: the open dialog above lists folders first, and the backup file was
    // to be the only entry there.
    const QString documents = use.homeDir() + QStringLiteral("/Documents");
    QVERIFY(QDir().mkpath(documents));

    // Past the home page's connect button, split-tunnelling button and
    // server drawer, and the home tab, to the share tab.
    QVERIFY2(keysStep(use, QStringLiteral("share-page"), tabs(5) << "Return"),
             qPrintable(use.errorString()));
    // Past the menu button, the two views, the user name, server and
    // protocol to the format.
    QVERIFY2(keysStep(use, QStringLiteral("formats"), tabs(7) << "Return"),
             qPrintable(use.errorString()));
    // The sheet's rows are not in the Tab chain (only its back button is):
    // the WireGuard row, the second, is clicked.
    const QImage formats = use.lastShot();
    QVERIFY2(use.step(
                     QStringLiteral("wireguard-format"), [&] { return use.click(120, 651); },
                     [&] { return use.changedAndSettled(formats); }),
             qPrintable(use.errorString()));
    // The closed sheet gives the focus back to the format: Share is next.
    QVERIFY2(keysStep(use, QStringLiteral("share-focused"), { "Tab" }),
             qPrintable(use.errorString()));
    const QImage sharePage = use.lastShot();
    QVERIFY2(use.longStep(
                     QStringLiteral("exported"), [&] { return use.keys({ "Return" }); },
                     [&] {
                         return use.changedAndSettled(sharePage) &&
                                 !overlayShown(use.grabNow(), sharePage);
                     },
                     [&](const QImage &frame) { return overlayShown(frame, sharePage); }),
             qPrintable(use.errorString()));
    const QString blur = whyNotBlurred(use.duringShot(), sharePage);
    QVERIFY2(blur.isEmpty(), qPrintable(blur + QStringLiteral(" in ") + use.duringShotPath()));
    // The QR card ends below the window; nothing under it takes the focus,
    // so the keyboard cannot scroll it into view: the mouse wheel does.
    const QImage exported = use.lastShot();
    QVERIFY2(use.step(
                     QStringLiteral("qr-in-view"), [&] { return use.wheel(190, 400, 5); },
                     [&] { return use.changedAndSettled(exported); }),
             qPrintable(use.errorString()));
    const QStringList codes = RealUse::decodeQrCodes(use.lastShotPath());
    QVERIFY2(codes.size() == 1, qPrintable(use.lastShotPath()));

    // Share: the save dialog suggests the documents folder and the
    // format's own name, in its name field, where Return saves.
    QVERIFY2(use.openDialog(QStringLiteral("save-dialog"), tabs(2) << "Return"),
             qPrintable(use.errorString()));
    const QString saved = documents + QStringLiteral("/corvane_for_wireguard.conf");
    QVERIFY2(use.step(
                     QStringLiteral("saved"), [&] { return use.dialogKeys({ "Return" }); },
                     [&] { return QFileInfo(saved).size() > 0; }),
             qPrintable(use.errorString()));
    QVERIFY2(use.quit(), qPrintable(use.errorString()));

    const QString text = QString::fromUtf8(readFile(saved));
    QCOMPARE(codes.at(0), text);
    // The client exists on the server: its key is in the interface file.
    const QString privateKey = text.section(QStringLiteral("PrivateKey = "), 1).section('\n', 0, 0);
    QVERIFY2(!privateKey.isEmpty(), qPrintable(text));
    QProcess wg;
    wg.start(QStringLiteral("wg"), { QStringLiteral("pubkey") });
    QVERIFY(wg.waitForStarted(10000));
    wg.write(privateKey.toLatin1() + '\n');
    wg.closeWriteChannel();
    QVERIFY(wg.waitForFinished(10000));
    const QString publicKey = QString::fromLatin1(wg.readAllStandardOutput()).trimmed();
    QVERIFY(!publicKey.isEmpty());
    const QString interface = WireGuardTestContainer::file(
            *server, DockerContainer::WireGuard, QStringLiteral("/opt/corvane/wireguard/wg0.conf"));
    QVERIFY2(interface.contains(publicKey), qPrintable(interface));
}

// The backup page saves to the suggested file in the documents folder; the
// file holds the servers' passwords and keys, so only its owner may read it,
// also where it replaces an older backup that others could read.
void TestBackupJourneys::backupFileIsPrivate()
{
    RealUse use(QStringLiteral("backup-private"));
    const QJsonObject server = serversamples::withId(
            serversamples::selfHostedAdmin(QStringLiteral("Own")), QStringLiteral("own-server"));
    use.setSetting(QStringLiteral("Servers/serversList"),
                   QString::fromUtf8(serversamples::compact(QJsonArray{ server })));
    use.setSetting(QStringLiteral("Servers/defaultServerId"), QStringLiteral("own-server"));
    const QString documents = use.homeDir() + QStringLiteral("/Documents");
    const QString file = documents + QStringLiteral("/VadevodIVE.backup");
    QVERIFY(writeFile(file, "{}"));
    QVERIFY(QFile::setPermissions(
            file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    QVERIFY2(startProgram(use), qPrintable(use.errorString()));

    // Past the home page's connect button, split-tunnelling button and
    // server drawer, the home and share tabs, to the settings tab.
    QVERIFY2(keysStep(use, QStringLiteral("settings"), tabs(6) << "Return"),
             qPrintable(use.errorString()));
    // Servers, Connection, Application, Backup.
    QVERIFY2(keysStep(use, QStringLiteral("backup-page"), tabs(4) << "Return"),
             qPrintable(use.errorString()));
    // Past the back button to "Make a backup".
    QVERIFY2(use.openDialog(QStringLiteral("save-dialog"), tabs(2) << "Return"),
             qPrintable(use.errorString()));
    // The suggested name is in the dialog's name field, where Return saves.
    // The older file is replaced as it is.
    QVERIFY2(use.step(
                     QStringLiteral("saved"), [&] { return use.dialogKeys({ "Return" }); },
                     [&] { return QFileInfo(file).size() > 2; }),
             qPrintable(use.errorString()));
    QVERIFY2(use.quit(), qPrintable(use.errorString()));

    struct stat status = {};
    QCOMPARE(::stat(QFile::encodeName(file).constData(), &status), 0);
    QCOMPARE(status.st_mode & 07777, mode_t(0600));
    QCOMPARE(status.st_uid, ::getuid());
    // And it is the backup: the stored server with its password.
    const QJsonObject backup = QJsonDocument::fromJson(readFile(file)).object();
    const QJsonArray servers =
            QJsonDocument::fromJson(backup.value("Servers/serversList").toString().toUtf8())
                    .array();
    QCOMPARE(servers.size(), 1);
    QCOMPARE(servers.at(0).toObject().value("password").toString(), QStringLiteral("secret"));
}

// Sites split tunnelling "Via VPN" with one subnet, then Connect: the
// privileged service is asked to route that subnet, and only it, into the
// tunnel; Disconnect clears the routes again.
void TestBackupJourneys::sitesRoutedViaVpn()
{
    RealUse use(QStringLiteral("sites-via-vpn"));
    // An Xray server: the privileged service (the fake here) sets up its
    // tunnel and routes, where WireGuard's daemon would route by itself.
    QVERIFY2(startProgram(use, { QStringLiteral("--import"), xrayLink() }),
             qPrintable(use.errorString()));
    QVERIFY(tabBarShown(use.lastShot()));

    // Past the connect button to the split-tunnelling button: its sheet.
    QVERIFY2(keysStep(use, QStringLiteral("split-sheet"), tabs(2) << "Return"),
             qPrintable(use.errorString()));
    QVERIFY2(keysStep(use, QStringLiteral("sites-page"), { "Tab", "Return" }),
             qPrintable(use.errorString()));
    // Past the back button to the switch.
    QVERIFY2(use.step(
                     QStringLiteral("split-on"), [&] { return use.keys(tabs(2) << "Return"); },
                     [&] {
                         return use.setting(QStringLiteral("Conf/sitesSplitTunnelingEnabled"))
                                 .toBool();
                     }),
             qPrintable(use.errorString()));
    QVERIFY2(use.step(
                     QStringLiteral("via-vpn"),
                     [&] {
                         return use.keys({ "Tab", "Return" });
                     },
                     [&] { return use.setting(QStringLiteral("Conf/routeMode")).toInt() == 1; }),
             qPrintable(use.errorString()));
    // Past "Directly" to the site field; Return adds what was typed.
    QVERIFY2(use.step(
                     QStringLiteral("site-added"),
                     [&] {
                         return use.keys(tabs(2)) && use.type(QLatin1String(site)) &&
                                 use.keys({ "Return" });
                     },
                     [&] {
                         return use.setting(QStringLiteral("Conf/ForwardSites"))
                                 .toMap()
                                 .contains(QLatin1String(site));
                     }),
             qPrintable(use.errorString()));
    // Back home; the focus comes back to the split-tunnelling button.
    QVERIFY2(keysStep(use, QStringLiteral("home"), { "Escape" }), qPrintable(use.errorString()));
    QVERIFY2(use.step(
                     QStringLiteral("connect"),
                     [&] {
                         return use.keys({ "shift+Tab", "Return" });
                     },
                     [&] { return !siteRoutes(use.serviceOutput()).isEmpty(); }),
             qPrintable(use.errorString()));
    QVERIFY2(use.step(
                     QStringLiteral("disconnect"), [&] { return use.keys({ "Return" }); },
                     [&] {
                         return use.serviceOutput().contains(QLatin1String("clearSavedRoutes"));
                     }),
             qPrintable(use.errorString()));
    QVERIFY2(use.quit(), qPrintable(use.errorString()));

    const QString calls = use.serviceOutput();
    // The site's route goes through the tunnel's own address.
    const QString tunAddress = calls.section(QStringLiteral("createTun("), 1)
                                       .section(QLatin1Char('\n'), 0, 0)
                                       .section(QStringLiteral("QString, "), 2)
                                       .section(QLatin1Char(')'), 0, 0);
    QVERIFY2(!tunAddress.isEmpty(), qPrintable(calls));
    const QStringList routes = siteRoutes(calls);
    QCOMPARE(routes.size(), 1);
    QVERIFY2(routes.at(0).contains(QStringLiteral("QString, ") + tunAddress), qPrintable(calls));
    // "Via VPN": the rest of the traffic is not routed into the tunnel.
    QVERIFY2(!calls.contains(QLatin1String("128.0.0.0/1")), qPrintable(calls));
}

QTEST_GUILESS_MAIN(TestBackupJourneys)
#include "tst_backupjourneys.moc"
