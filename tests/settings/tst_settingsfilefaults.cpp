// The settings file when it is not as the program left it: damaged files are
// copied aside and read as far as they go, and a file that cannot be written
// says so to the user. The unwritable cases need a folder that even root
// cannot write: as root the test runs in its own mount namespace and mounts
// what it needs there; elsewhere it uses file modes and skips what needs root.
#include "core/secureqsettings.h"
#include "models/xrayconfigsnapshotsmodel.h"
#include "settings/backupcheck.h"
#include "settings/secureappsettingsrepository.h"
#include "settings/secureserversrepository.h"
#include "tests/settings/serverentrysamples.h"
#include "tests/settings/settingstestsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <memory>

using namespace settingstest;
using namespace serversamples;
namespace scu = serverConfigUtils;

namespace {

const QString listKey = QStringLiteral("Servers/serversList");

// Set by main() before any thread exists (a mount namespace needs that).
bool privateMounts = false;

// The hosted services whose favorite locations the files hold.
const QString favoritesService = QStringLiteral("service-1");
const QString otherService = QStringLiteral("service-2");

QString settingsPath(const QString &app)
{
    return QSettings(org, app).fileName();
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QStringList damagedCopies(const QString &app)
{
    const QFileInfo info(settingsPath(app));
    return QDir(info.absolutePath())
            .entryList({ info.fileName() + QStringLiteral(".damaged-*") }, QDir::Files);
}

// One run of the program over the file: the store and both repositories.
struct Run
{
    explicit Run(const QString &app)
        : store(std::make_unique<SecureQSettings>(org, app, nullptr, true)),
          appSettings(std::make_unique<SecureAppSettingsRepository>(store.get())),
          servers(std::make_unique<SecureServersRepository>(store.get()))
    {
        // As a start does: favorites of the older single-list form go to
        // every service.
        if (appSettings->hasLegacyFavoriteLocations())
            appSettings->migrateLegacyFavoriteLocations({ favoritesService });
    }
    ~Run()
    {
        servers.reset();
        appSettings.reset();
        store.reset();
    }
    QStringList descriptions() const
    {
        QStringList out;
        for (const QString &id : servers->orderedServerIds())
            out << servers->serverJsonById(id)->value("description").toString();
        return out;
    }

    std::unique_ptr<SecureQSettings> store;
    std::unique_ptr<SecureAppSettingsRepository> appSettings;
    std::unique_ptr<SecureServersRepository> servers;
};

enum class Damage { CutShort, BrokenSection, BinaryNoise, Empty, BrokenList };

using namespace corvane::route_mode_ns;
using corvane::apps_route_mode_ns::VpnOnlyForwardApps;

QStringList xrayConfigIds(const Run &run)
{
    QStringList ids;
    for (const QJsonValue &config : run.appSettings->xraySavedConfigs())
        ids << config.toObject().value("id").toString();
    return ids;
}

// Every value of a full settings file that a start reads, by name, as text.
QMap<QString, QString> readableValues(const Run &run)
{
    const auto sites = [&](corvane::RouteMode mode) {
        return run.appSettings->vpnSites(mode).keys().join(u' ');
    };
    QStringList apps;
    for (const corvane::InstalledAppInfo &app : run.appSettings->vpnApps(VpnOnlyForwardApps))
        apps << app.appName;
    const QString defaultId = run.servers->defaultServerId();
    QStringList readNews = run.appSettings->getReadNewsIds();
    readNews.sort();
    return { { "servers", run.descriptions().join(u' ') },
             { "default",
               defaultId.isEmpty()
                       ? QString()
                       : run.servers->serverJsonById(defaultId)->value("description").toString() },
             { "primaryDns", run.appSettings->primaryDns() },
             { "routeMode", QString::number(run.appSettings->routeMode()) },
             { "forwardSites", sites(VpnOnlyForwardSites) },
             { "exceptSites", sites(VpnAllExceptSites) },
             { "apps", apps.join(u' ') },
             { "allowedDns", run.appSettings->getAllowedDnsServers().join(u' ') },
             { "favorites", run.appSettings->favoriteLocations(favoritesService).join(u' ') },
             { "otherFavorites", run.appSettings->favoriteLocations(otherService).join(u' ') },
             { "readNews", readNews.join(u' ') },
             { "xrayConfigs", xrayConfigIds(run).join(u' ') } };
}

// The change each row makes after its first read: a server added, and each
// list that a damaged value may stand in changed as the program changes it.
void changeEveryList(const Run &run, QMap<QString, QString> &expected)
{
    QCOMPARE(run.servers->addServer({}, selfHostedUser("added"), scu::SelfHostedUser).error,
             corvane::ErrorCode::NoError);
    run.appSettings->setFavoriteLocations(otherService, { "it" });
    expected.insert("otherFavorites", "it");
    run.appSettings->setReadNewsIds(run.appSettings->getReadNewsIds() << "n3");
    expected.insert("readNews", expected.value("readNews") + " n3");
    QJsonArray configs = run.appSettings->xraySavedConfigs();
    configs.append(QJsonObject{ { "id", "x4" }, { "displayName", "Four" } });
    run.appSettings->setXraySavedConfigs(configs);
    QStringList ids = expected.value("xrayConfigs").split(u' ', Qt::SkipEmptyParts);
    expected.insert("xrayConfigs", (ids << "x4").join(u' '));
}

// A file holding a value of every list and a few of the other settings.
QMap<QString, QString> writeFullFile(const QString &app)
{
    Run run(app);
    for (int i = 1; i <= 6; ++i) {
        // Marks the test failed and goes on: this function answers a value.
        const auto added = run.servers->addServer({}, selfHostedUser(QStringLiteral("s%1").arg(i)),
                                                  scu::SelfHostedUser);
        QTest::qVerify(added.error == corvane::ErrorCode::NoError, "added.error == NoError", "",
                       __FILE__, __LINE__);
    }
    run.servers->setDefaultServer(run.servers->serverIdAt(1));
    run.appSettings->setPrimaryDns(QStringLiteral("9.9.9.9"));
    run.appSettings->setRouteMode(VpnAllExceptSites);
    run.appSettings->addVpnSites(VpnOnlyForwardSites,
                                 { { "alpha.example.com", { "192.0.2.1" } },
                                   { "beta.example.com", {} },
                                   { "gamma.example.com", { "192.0.2.3", "192.0.2.4" } } });
    run.appSettings->addVpnSites(VpnAllExceptSites, { { "delta.example.com", { "192.0.2.9" } } });
    run.appSettings->setVpnApps(
            VpnOnlyForwardApps,
            { { "firefox", {}, "/usr/bin/firefox" }, { "curl", {}, "/usr/bin/curl" } });
    run.appSettings->setAllowedDnsServers({ "1.1.1.1", "8.8.8.8" });
    run.appSettings->setFavoriteLocations(favoritesService, { "de", "fr" });
    run.appSettings->setReadNewsIds({ "n1", "n2" });
    run.appSettings->setXraySavedConfigs(
            { QJsonObject{ { "id", "x1" }, { "displayName", "One" } },
              QJsonObject{ { "id", "x2" }, { "displayName", "Two" } },
              QJsonObject{ { "id", "x3" }, { "displayName", "Three" } } });
    return readableValues(run);
}

// The line of the file that holds `key=`.
qsizetype lineOf(const QByteArray &bytes, const QByteArray &key)
{
    const qsizetype at = bytes.indexOf("\n" + key + '=');
    return at < 0 ? -1 : at + 1;
}

qsizetype lineEnd(const QByteArray &bytes, qsizetype at)
{
    return bytes.indexOf('\n', at);
}

// The value of the line that holds `key=`, given another text.
void replaceValue(QByteArray &bytes, const QByteArray &key, const QByteArray &value)
{
    const qsizetype at = lineOf(bytes, key);
    QVERIFY(at > 0);
    const qsizetype start = at + key.size() + 1;
    bytes.replace(start, lineEnd(bytes, at) - start, value);
}

QByteArray valueOf(const QByteArray &bytes, const QByteArray &key)
{
    const qsizetype at = lineOf(bytes, key);
    const qsizetype start = at + key.size() + 1;
    return at < 0 ? QByteArray() : bytes.mid(start, lineEnd(bytes, at) - start);
}

// Damage of the kinds a file meets (a byte lost, letters written over, a cut),
// each kept inside valid UTF-8 text.
using Mutilate = std::function<void(QByteArray &)>;

} // namespace

using Change = std::function<void(SecureAppSettingsRepository &)>;

Q_DECLARE_METATYPE(Damage)
Q_DECLARE_METATYPE(Mutilate)
Q_DECLARE_METATYPE(Change)

class tst_SettingsFileFaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initTestEnvironment(); }

    void damagedFileIsKeptAndReadAsFarAsItGoes_data();
    void damagedFileIsKeptAndReadAsFarAsItGoes();
    void soundFileIsNotCopied();
    void emptyListIsNeverWrittenOverAnUnreadableOne();

    void textDamageIsNoticedAndWhatIsReadableKept_data();
    void textDamageIsNoticedAndWhatIsReadableKept();
    void unrelatedChangeKeepsWhatIsReadable_data()
    {
        textDamageIsNoticedAndWhatIsReadableKept_data();
    }
    void unrelatedChangeKeepsWhatIsReadable();
    void cutFileKeepsItsListsThroughAnUnrelatedChange_data();
    void cutFileKeepsItsListsThroughAnUnrelatedChange();
    void noiseOverAListIsToldOrReadWhole_data();
    void noiseOverAListIsToldOrReadWhole();
    void restoreOfAWrongFormIsRefused_data();
    void restoreOfAWrongFormIsRefused();
    void damagedRouteModeKeepsTrafficInTheTunnel();
    void copyOnAFullDiskIsTriedAgainOnceThereIsRoom();
    void sameDamageIsCopiedAndToldOnce();
    void changeBeforeAnyReadKeepsTheDamagedList_data();
    void changeBeforeAnyReadKeepsTheDamagedList();
    void damagedListWithoutCopyIsNeverWrittenOver();

    void unwritableFileIsReportedOnce_data();
    void unwritableFileIsReportedOnce();
};

void tst_SettingsFileFaults::damagedFileIsKeptAndReadAsFarAsItGoes_data()
{
    QTest::addColumn<Damage>("damage");
    // The servers a start must still list: the entries the damage left whole.
    QTest::addColumn<QStringList>("readable");
    // The change before the next start: a server added, or a DNS address.
    QTest::addColumn<bool>("unrelated");
    for (const bool unrelated : { false, true }) {
        const char *change = unrelated ? "DNS changed" : "server added";
        QTest::addRow("cut short, %s", change)
                << Damage::CutShort << QStringList{ "first" } << unrelated;
        QTest::addRow("broken section, %s", change)
                << Damage::BrokenSection << QStringList{ "first", "second" } << unrelated;
        QTest::addRow("binary noise, %s", change)
                << Damage::BinaryNoise << QStringList{ "first" } << unrelated;
        QTest::addRow("empty file, %s", change) << Damage::Empty << QStringList{} << unrelated;
        QTest::addRow("list with a lost quote, %s", change)
                << Damage::BrokenList << QStringList{ "first" } << unrelated;
    }
}

void tst_SettingsFileFaults::damagedFileIsKeptAndReadAsFarAsItGoes()
{
    QFETCH(Damage, damage);
    QFETCH(QStringList, readable);
    QFETCH(bool, unrelated);
    const QString app = appName();
    const QString path = settingsPath(app);
    {
        Run run(app);
        run.appSettings->setPrimaryDns(QStringLiteral("9.9.9.9"));
        QCOMPARE(run.servers->addServer({}, selfHostedUser("first"), scu::SelfHostedUser).error,
                 corvane::ErrorCode::NoError);
        QCOMPARE(run.servers->addServer({}, selfHostedUser("second"), scu::SelfHostedUser).error,
                 corvane::ErrorCode::NoError);
    }
    QByteArray bytes = readAll(path);
    QVERIFY(bytes.endsWith("\n"));
    const qsizetype second = bytes.indexOf("second");
    QVERIFY(second > 0);
    switch (damage) {
    case Damage::CutShort:
        bytes.chop(40);
        break;
    case Damage::BrokenSection:
        bytes.replace("[Servers]", "[Servers");
        break;
    case Damage::BinaryNoise:
        for (qsizetype i = second - 20; i < second + 60; ++i)
            bytes[i] = char((i * 37) & 0xff);
        break;
    case Damage::Empty:
        bytes.clear();
        break;
    case Damage::BrokenList:
        // A quote lost inside the list: the file reads, the list does not.
        bytes.replace("second\\\"", "second");
        break;
    }
    writeAll(path, bytes);
    forgetParsedCopy(app);

    QString newId;
    {
        Run run(app);
        QCOMPARE(run.descriptions(), readable);
        // The user hears where the copy is; the copy is the file as it was.
        const QStringList copies = damagedCopies(app);
        QCOMPARE(copies.size(), 1);
        const QString copy = QFileInfo(path).absolutePath() + u'/' + copies.first();
        QCOMPARE(readAll(copy), bytes);
        struct stat st;
        QCOMPARE(::stat(QFile::encodeName(copy).constData(), &st), 0);
        QCOMPARE(st.st_mode & 07777, mode_t(0600));
        QCOMPARE(run.store->problems().size(), 1);
        QVERIFY2(run.store->problems().first().contains(copy),
                 qPrintable(run.store->problems().first()));

        // One change, then the next start.
        if (unrelated)
            run.appSettings->setPrimaryDns(QStringLiteral("8.8.8.8"));
        else
            newId = run.servers->addServer({}, selfHostedUser("added"), scu::SelfHostedUser).id;
    }
    forgetParsedCopy(app);
    Run next(app);
    QCOMPARE(next.descriptions(), unrelated ? readable : readable + QStringList{ "added" });
    QVERIFY(next.store->problems().isEmpty());
    QCOMPARE(damagedCopies(app).size(), 1);
}

void tst_SettingsFileFaults::soundFileIsNotCopied()
{
    const QString app = appName();
    {
        Run run(app);
        QCOMPARE(run.servers->addServer({}, selfHostedUser("only"), scu::SelfHostedUser).error,
                 corvane::ErrorCode::NoError);
    }
    forgetParsedCopy(app);
    Run run(app);
    QCOMPARE(run.descriptions(), QStringList{ "only" });
    QVERIFY(run.store->problems().isEmpty());
    QVERIFY(damagedCopies(app).isEmpty());
}

// With nothing whole in it, the list that did not parse stays in the file
// until the user adds a server or resets the program.
void tst_SettingsFileFaults::emptyListIsNeverWrittenOverAnUnreadableOne()
{
    const QString app = appName();
    const QByteArray broken("[{\"description\": \"lost\", \"hostName\": ");
    {
        QSettings raw(org, app);
        raw.setValue(listKey, broken);
    }
    forgetParsedCopy(app);
    {
        Run run(app);
        QCOMPARE(run.servers->serversCount(), 0);
        run.servers->setDefaultServer(QStringLiteral("nothing"));
        run.appSettings->setPrimaryDns(QStringLiteral("9.9.9.9"));
    }
    forgetParsedCopy(app);
    QCOMPARE(QSettings(org, app).value(listKey).toByteArray(), broken);
    {
        Run run(app);
        run.servers->clearServers();
    }
    forgetParsedCopy(app);
    QCOMPARE(QJsonDocument::fromJson(QSettings(org, app).value(listKey).toByteArray()).array(),
             QJsonArray());
}

void tst_SettingsFileFaults::textDamageIsNoticedAndWhatIsReadableKept_data()
{
    QTest::addColumn<Mutilate>("mutilate");
    // The values a start need not read any more: the damaged ones, and those
    // the file no longer holds. Every other value reads as it was written.
    QTest::addColumn<QStringList>("lost");
    // The servers still listed, when not all of them.
    QTest::addColumn<QStringList>("servers");
    // Whether the file is damaged: else a value of an older form, read as
    // what it says, no copy made and nothing told.
    QTest::addColumn<bool>("damaged");
    // The saved XRay configurations a start reads, by id.
    QTest::addColumn<QString>("xrayConfigs");

    const QStringList all{ "s1", "s2", "s3", "s4", "s5", "s6" };
    const QString xrayAll = QStringLiteral("x1 x2 x3");
    QTest::newRow("closing quote of the application list lost") << Mutilate([](QByteArray &b) {
        const qsizetype end = lineEnd(b, lineOf(b, "ForwardApps"));
        QCOMPARE(b.at(end - 1), '"');
        b.remove(end - 1, 1);
    }) << QStringList{ "apps" } << all << true << xrayAll;
    QTest::newRow("opening quote of the server list lost") << Mutilate([](QByteArray &b) {
        const qsizetype at = lineOf(b, "serversList");
        QVERIFY(b.mid(at).startsWith("serversList=\"@ByteArray("));
        b.remove(at + 12, 1);
    }) << QStringList{} << all << true << xrayAll;
    QTest::newRow("backslash at the end of a line")
            << Mutilate([](QByteArray &b) { b.insert(lineEnd(b, lineOf(b, "primaryDns")), '\\'); })
            << QStringList{ "primaryDns" } << all << true << xrayAll;
    QTest::newRow("letters over a site list") << Mutilate([](QByteArray &b) {
        const qsizetype at = b.indexOf("@Variant(", lineOf(b, "ForwardSites"));
        QVERIFY(at > 0);
        b.replace(at + 17, 40, QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMN"));
        QVERIFY(lineEnd(b, at) > at + 60);
    }) << QStringList{ "forwardSites" } << all << true
                                              << xrayAll;
    QTest::newRow("cut inside a site list") << Mutilate([](QByteArray &b) {
        const qsizetype at = lineOf(b, "ForwardSites");
        b.truncate(at + (lineEnd(b, at) - at) / 2);
    }) << QStringList{ "forwardSites", "allowedDns", "primaryDns", "routeMode", "servers",
                       "default",      "favorites",  "readNews",}
                                            << QStringList{} << true << QString();
    for (const int k : { 1, 3, 6 }) {
        QStringList left = all;
        left.removeAt(k - 1);
        QTest::addRow("server entry %d of 6 broken", k) << Mutilate([k](QByteArray &b) {
            // The quote that closes the entry's name.
            const QByteArray name = "\\\"s" + QByteArray::number(k) + "\\\"";
            const qsizetype at = b.indexOf(name);
            QVERIFY(at > 0);
            b.remove(at + name.size() - 2, 2);
        }) << QStringList{} << left << true << xrayAll;
    }
    QTest::newRow("letters over the favorites") << Mutilate([](QByteArray &b) {
        const qsizetype at = b.indexOf("@Variant(", lineOf(b, "favoriteLocations"));
        QVERIFY(at > 0);
        b.replace(at + 17, 12, QByteArray("ABCDEFGHIJKL"));
        QVERIFY(lineEnd(b, at) > at + 30);
    }) << QStringList{ "favorites" } << all << true
                                                << xrayAll;
    QTest::newRow("bytes where the favorites are expected") << Mutilate([](QByteArray &b) {
        replaceValue(b, "favoriteLocations", "@ByteArray(de fr)");
    }) << QStringList{ "favorites" } << all << true << xrayAll;
    QTest::newRow("a map where the read news are expected") << Mutilate([](QByteArray &b) {
        replaceValue(b, "readIds", valueOf(b, "favoriteLocations"));
    }) << QStringList{ "readNews" } << all << true << xrayAll;
    QTest::newRow("semicolon in the primary DNS")
            << Mutilate([](QByteArray &b) { replaceValue(b, "primaryDns", "9.9.9.9;1.1.1.1"); })
            << QStringList{ "primaryDns" } << all << true << xrayAll;
    QTest::newRow("semicolon in the allowed DNS list") << Mutilate([](QByteArray &b) {
        replaceValue(b, "allowedDnsServers", "1.1.1.1; 8.8.8.8, 9.9.9.9");
    }) << QStringList{ "allowedDns" } << all << true << xrayAll;
    QTest::newRow("route mode that is no mode")
            << Mutilate([](QByteArray &b) { replaceValue(b, "routeMode", "7"); })
            << QStringList{ "routeMode" } << all << true << xrayAll;
    QTest::newRow("favorites in the older single-list form")
            << Mutilate([](QByteArray &b) { replaceValue(b, "favoriteLocations", "de, fr"); })
            << QStringList{} << all << false << xrayAll;
    QTest::newRow("XRay configurations absent") << Mutilate([](QByteArray &b) {
        const qsizetype at = lineOf(b, "savedConfigs");
        QVERIFY(at > 0);
        b.remove(at, lineEnd(b, at) - at + 1);
    }) << QStringList{} << all << false << QString();
    QTest::newRow("XRay configurations as plain text") << Mutilate([](QByteArray &b) {
        QByteArray value = valueOf(b, "savedConfigs");
        QVERIFY(value.startsWith("\"@ByteArray(") && value.endsWith(")\""));
        replaceValue(b, "savedConfigs", '"' + value.mid(12, value.size() - 14) + '"');
    }) << QStringList{} << all << false << xrayAll;
    QTest::newRow("XRay configurations not JSON") << Mutilate([](QByteArray &b) {
        replaceValue(b, "savedConfigs", "@ByteArray(x1 x2 x3)");
    }) << QStringList{} << all << true << QString();
    QTest::newRow("XRay configurations of another shape") << Mutilate([](QByteArray &b) {
        replaceValue(b, "savedConfigs", R"x("@ByteArray({\"id\":\"x1\"})")x");
    }) << QStringList{} << all << true << QString();
    QTest::newRow("one XRay configuration broken among good ones") << Mutilate([](QByteArray &b) {
        // The quote that closes the second one's name.
        const qsizetype at = b.indexOf(R"(\"Two\")");
        QVERIFY(at > 0);
        b.remove(at + 5, 2);
    }) << QStringList{} << all << true << QStringLiteral("x1 x3");
}

void tst_SettingsFileFaults::textDamageIsNoticedAndWhatIsReadableKept()
{
    QFETCH(Mutilate, mutilate);
    QFETCH(QStringList, lost);
    QFETCH(QStringList, servers);
    QFETCH(bool, damaged);
    QFETCH(QString, xrayConfigs);
    const QString app = appName();
    const QString path = settingsPath(app);
    QMap<QString, QString> expected = writeFullFile(app);
    QCOMPARE(expected.value("servers"), QStringLiteral("s1 s2 s3 s4 s5 s6"));
    QCOMPARE(expected.value("apps"), QStringLiteral("firefox curl"));
    QCOMPARE(expected.value("xrayConfigs"), QStringLiteral("x1 x2 x3"));
    expected.insert("xrayConfigs", xrayConfigs);
    QByteArray bytes = readAll(path);
    mutilate(bytes);
    if (QTest::currentTestFailed())
        return;
    writeAll(path, bytes);
    forgetParsedCopy(app);

    const auto compareReadable = [&](const Run &run, const QStringList &added) {
        QMap<QString, QString> read = readableValues(run);
        QCOMPARE(read.value("servers"), (servers + added).join(u' '));
        for (const QString &name : std::as_const(lost))
            read.remove(name);
        for (auto it = read.cbegin(); it != read.cend(); ++it) {
            if (it.key() != QLatin1String("servers") && it.key() != QLatin1String("default"))
                QCOMPARE(it.value(), expected.value(it.key()));
        }
        // The default stays where it was while its server is listed.
        if (servers.contains("s2"))
            QCOMPARE(read.value("default"), QStringLiteral("s2"));
    };
    {
        Run run(app);
        compareReadable(run, {});
        const QStringList copies = damagedCopies(app);
        if (damaged) {
            // One copy, byte for byte, and the user told where it is, once.
            QCOMPARE(copies.size(), 1);
            const QString copy = QFileInfo(path).absolutePath() + u'/' + copies.first();
            QCOMPARE(readAll(copy), bytes);
            QCOMPARE(run.store->problems().size(), 1);
            QVERIFY2(run.store->problems().first().contains(copy),
                     qPrintable(run.store->problems().first()));
        } else {
            QCOMPARE(copies, QStringList{});
            QCOMPARE(run.store->problems(), QStringList{});
        }
        // One change, then the next start.
        changeEveryList(run, expected);
    }
    forgetParsedCopy(app);
    {
        Run next(app);
        compareReadable(next, { "added" });
        QCOMPARE(next.store->problems(), QStringList{});
        QCOMPARE(damagedCopies(app).size(), damaged ? 1 : 0);
    }
}

// Damage that stays in the file from one start to the next (nothing changed
// in between) is copied and told once.
void tst_SettingsFileFaults::sameDamageIsCopiedAndToldOnce()
{
    const QString app = appName();
    const QString path = settingsPath(app);
    writeFullFile(app);
    QByteArray bytes = readAll(path);
    const qsizetype name = bytes.indexOf("\\\"s3\\\"");
    QVERIFY(name > 0);
    bytes.remove(name + 4, 2);
    writeAll(path, bytes);
    for (int start = 0; start < 3; ++start) {
        forgetParsedCopy(app);
        Run run(app);
        QCOMPARE(run.descriptions(), (QStringList{ "s1", "s2", "s4", "s5", "s6" }));
        QCOMPARE(run.store->problems().size(), start == 0 ? 1 : 0);
        QCOMPARE(damagedCopies(app).size(), 1);
    }
    QCOMPARE(readAll(path), bytes);
}

// A change made before anything read the damaged list (the first thing a
// start does with it) still leaves it in a copy, told to the user, before
// the file is written.
void tst_SettingsFileFaults::changeBeforeAnyReadKeepsTheDamagedList_data()
{
    QTest::addColumn<Mutilate>("mutilate");
    QTest::addColumn<Change>("change");
    const auto mapOver = [](const QByteArray &key) {
        return Mutilate(
                [key](QByteArray &b) { replaceValue(b, key, valueOf(b, "favoriteLocations")); });
    };
    const Mutilate lettersOverSites = [](QByteArray &b) {
        const qsizetype at = b.indexOf("@Variant(", lineOf(b, "ForwardSites"));
        QVERIFY(at > 0);
        b.replace(at + 17, 40, QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMN"));
    };
    QTest::newRow("site removed from a damaged site list")
            << lettersOverSites << Change([](SecureAppSettingsRepository &app) {
                   app.removeVpnSite(VpnOnlyForwardSites, "x");
               });
    QTest::newRow("site added to a damaged site list")
            << lettersOverSites << Change([](SecureAppSettingsRepository &app) {
                   app.addVpnSite(VpnOnlyForwardSites, "x.example.com", {});
               });
    QTest::newRow("applications set over a map")
            << mapOver("ForwardApps") << Change([](SecureAppSettingsRepository &app) {
                   app.setVpnApps(VpnOnlyForwardApps, { { "curl", {}, "/usr/bin/curl" } });
               });
    QTest::newRow("allowed DNS set over a map")
            << mapOver("allowedDnsServers") << Change([](SecureAppSettingsRepository &app) {
                   app.setAllowedDnsServers({ "9.9.9.9" });
               });
    QTest::newRow("favorite set over bytes") << Mutilate([](QByteArray &b) {
        replaceValue(b, "favoriteLocations", "@ByteArray(de fr)");
    }) << Change([](SecureAppSettingsRepository &app) {
        app.setFavoriteLocations(otherService, { "it" });
    });
    QTest::newRow("news read over a map")
            << mapOver("readIds")
            << Change([](SecureAppSettingsRepository &app) { app.setReadNewsIds({ "n3" }); });
    QTest::newRow("XRay configuration saved over text that is not JSON")
            << Mutilate([](QByteArray &b) {
                   replaceValue(b, "savedConfigs", "@ByteArray(x1 x2 x3)");
               })
            << Change([](SecureAppSettingsRepository &app) {
                   app.setXraySavedConfigs({ QJsonObject{ { "id", "x4" } } });
               });
}

void tst_SettingsFileFaults::changeBeforeAnyReadKeepsTheDamagedList()
{
    QFETCH(Mutilate, mutilate);
    QFETCH(Change, change);
    const QString app = appName();
    const QString path = settingsPath(app);
    writeFullFile(app);
    QByteArray bytes = readAll(path);
    mutilate(bytes);
    if (QTest::currentTestFailed())
        return;
    writeAll(path, bytes);
    forgetParsedCopy(app);
    {
        // The store and the one repository, nothing else reading first.
        SecureQSettings store(org, app, nullptr, true);
        SecureAppSettingsRepository appSettings(&store);
        change(appSettings);
        store.setValue("Conf/primaryDns", "8.8.4.4");
        store.flush();
        const QStringList copies = damagedCopies(app);
        QCOMPARE(copies.size(), 1);
        QCOMPARE(readAll(QFileInfo(path).absolutePath() + u'/' + copies.first()), bytes);
        QCOMPARE(store.problems().size(), 1);
    }
}

// Damaged saved XRay configurations of which no copy can be kept (the
// folder cannot be written) are never written over: the list shows what is
// whole in them, and a change is refused before it shows.
void tst_SettingsFileFaults::damagedListWithoutCopyIsNeverWrittenOver()
{
    const QString app = appName();
    const QString path = settingsPath(app);
    const QString folder = QFileInfo(path).absolutePath();
    {
        Run run(app);
        run.appSettings->setPrimaryDns(QStringLiteral("9.9.9.9"));
        QVERIFY(run.appSettings->setXraySavedConfigs(
                { QJsonObject{ { "id", "x1" } },
                  QJsonObject{ { "id", "x2" }, { "displayName", "Two" } },
                  QJsonObject{ { "id", "x3" } } }));
    }
    QByteArray bytes = readAll(path);
    const qsizetype at = bytes.indexOf(R"(\"Two\")");
    QVERIFY(at > 0);
    bytes.remove(at + 5, 2);
    writeAll(path, bytes);

    QString mountPoint;
    auto undo = qScopeGuard([&] {
        if (!mountPoint.isEmpty())
            ::umount2(QFile::encodeName(mountPoint).constData(), MNT_DETACH);
        ::chmod(QFile::encodeName(folder).constData(), 0700);
    });
    const QByteArray f = QFile::encodeName(folder);
    if (privateMounts) {
        QCOMPARE(::mount(f.constData(), f.constData(), nullptr, MS_BIND, nullptr), 0);
        mountPoint = folder;
        QCOMPARE(
                ::mount(nullptr, f.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr),
                0);
    } else if (::geteuid() != 0) {
        QCOMPARE(::chmod(f.constData(), 0500), 0);
    } else {
        QSKIP("root without a private mount namespace cannot make a read-only folder");
    }
    forgetParsedCopy(app);

    Run run(app);
    XrayConfigSnapshotsModel model(run.appSettings.get(), nullptr);
    QCOMPARE(model.rowCount(), 2);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    model.createFromCurrent(corvane::XrayServerConfig());
    QVERIFY(!model.importFromJson(QStringLiteral(R"({"id":"x4"})")));
    model.removeConfig(0);
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(removed.count(), 0);
    QCOMPARE(run.store->problems().size(), 1);
    QVERIFY2(run.store->problems().first().contains(QStringLiteral("could not be kept")),
             qPrintable(run.store->problems().first()));
    run.store->flush();
    QCOMPARE(readAll(path), bytes);
    QCOMPARE(damagedCopies(app), QStringList{});
}

// The damage of the table, then one change that touches no damaged value (a
// DNS address, a flag) and the next start: every value reads as it read
// before the change, the damage is neither copied nor told again, and the
// damaged lines are still in the file.
void tst_SettingsFileFaults::unrelatedChangeKeepsWhatIsReadable()
{
    QFETCH(Mutilate, mutilate);
    QFETCH(bool, damaged);
    const QString app = appName();
    const QString path = settingsPath(app);
    writeFullFile(app);
    QByteArray bytes = readAll(path);
    mutilate(bytes);
    if (QTest::currentTestFailed())
        return;
    writeAll(path, bytes);
    forgetParsedCopy(app);

    QMap<QString, QString> before;
    QByteArrayList damage;
    {
        Run run(app);
        before = readableValues(run);
        QCOMPARE(damagedCopies(app).size(), damaged ? 1 : 0);
        run.appSettings->setSecondaryDns(QStringLiteral("1.0.0.1"));
        run.appSettings->setSitesSplitTunnelingEnabled(true);
        run.store->flush();
    }
    for (int start = 0; start < 2; ++start) {
        forgetParsedCopy(app);
        Run next(app);
        QCOMPARE(readableValues(next), before);
        QCOMPARE(next.appSettings->secondaryDns(), QStringLiteral("1.0.0.1"));
        QCOMPARE(next.store->problems(), QStringList{});
        QCOMPARE(damagedCopies(app).size(), damaged ? 1 : 0);
        next.appSettings->setSitesSplitTunnelingEnabled(start == 0);
    }
}

// A file cut short (a write cut off) loses only what was cut: an unrelated
// change and two more starts list every entry the first start listed.
void tst_SettingsFileFaults::cutFileKeepsItsListsThroughAnUnrelatedChange_data()
{
    QTest::addColumn<int>("cut");
    QTest::addColumn<int>("servers");
    for (const int cut : { 2, 40, 3000 })
        QTest::addRow("%d bytes cut", cut) << cut << 100;
}

void tst_SettingsFileFaults::cutFileKeepsItsListsThroughAnUnrelatedChange()
{
    QFETCH(int, cut);
    QFETCH(int, servers);
    const QString app = appName();
    const QString path = settingsPath(app);
    {
        Run run(app);
        run.appSettings->setPrimaryDns(QStringLiteral("9.9.9.9"));
        for (int i = 0; i < servers; ++i)
            QCOMPARE(run.servers
                             ->addServer({}, selfHostedUser(QStringLiteral("s%1").arg(i)),
                                         scu::SelfHostedUser)
                             .error,
                     corvane::ErrorCode::NoError);
    }
    QByteArray bytes = readAll(path);
    // Cut inside the server list, and all that followed it gone.
    bytes.truncate(lineEnd(bytes, lineOf(bytes, "serversList")) - cut);
    writeAll(path, bytes);
    forgetParsedCopy(app);

    QStringList listed;
    {
        Run run(app);
        listed = run.descriptions();
        QVERIFY2(listed.size() > servers / 2, qPrintable(QString::number(listed.size())));
        QCOMPARE(run.store->problems().size(), 1);
        run.appSettings->setPrimaryDns(QStringLiteral("8.8.8.8"));
    }
    for (int start = 0; start < 2; ++start) {
        forgetParsedCopy(app);
        Run next(app);
        QCOMPARE(next.descriptions(), listed);
        QVERIFY(!next.servers->defaultServerId().isEmpty());
        QCOMPARE(next.appSettings->primaryDns(), QStringLiteral("8.8.8.8"));
        QCOMPARE(next.store->problems(), QStringList{});
        QCOMPARE(damagedCopies(app).size(), 1);
    }
}

// Random printable letters over a stretch of a stored list (seeded): the
// damage is copied and told, or what is read is not an empty list; an
// unrelated change and the next start read the same again.
void tst_SettingsFileFaults::noiseOverAListIsToldOrReadWhole_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<quint32>("seed");
    const std::pair<const char *, const char *> lists[] = {
        { "ForwardSites", "forwardSites" },
        { "ExceptSites", "exceptSites" },
        { "ForwardApps", "apps" },
        { "allowedDnsServers", "allowedDns" },
        { "favoriteLocations", "favorites" },
        { "savedConfigs", "xrayConfigs" },
        { "serversList", "servers" },
    };
    for (const auto &[key, name] : lists) {
        for (quint32 seed = 1; seed <= 12; ++seed)
            QTest::addRow("%s, seed %u", key, seed) << QByteArray(key) << QString(name) << seed;
    }
}

void tst_SettingsFileFaults::noiseOverAListIsToldOrReadWhole()
{
    QFETCH(QByteArray, key);
    QFETCH(QString, name);
    QFETCH(quint32, seed);
    const QString app = appName();
    const QString path = settingsPath(app);
    const QMap<QString, QString> written = writeFullFile(app);
    QByteArray bytes = readAll(path);
    const qsizetype line = lineOf(bytes, key);
    QVERIFY(line > 0);
    const qsizetype start = line + key.size() + 1;
    const qsizetype size = lineEnd(bytes, line) - start;
    QRandomGenerator random(seed);
    const qsizetype length = 1 + random.bounded(qMin<qsizetype>(size, 40));
    const qsizetype at = start + random.bounded(size - length + 1);
    for (qsizetype i = at; i < at + length; ++i)
        bytes[i] = char(0x20 + random.bounded(0x7f - 0x20));
    writeAll(path, bytes);
    forgetParsedCopy(app);

    const auto count = [](const QString &entries) {
        return entries.split(u' ', Qt::SkipEmptyParts).size();
    };
    QMap<QString, QString> first;
    {
        Run run(app);
        first = readableValues(run);
        const bool told = !run.store->problems().isEmpty() && damagedCopies(app).size() == 1;
        // Noise may also make valid text of another entry (a name that is
        // no longer its name), but never an empty list untold.
        QVERIFY2(told || count(first.value(name)) > 0 || count(written.value(name)) == 0,
                 qPrintable(QString::fromUtf8(valueOf(bytes, key))));
        run.appSettings->setSecondaryDns(QStringLiteral("1.0.0.1"));
    }
    forgetParsedCopy(app);
    Run next(app);
    QCOMPARE(readableValues(next), first);
    QCOMPARE(next.store->problems(), QStringList{});
}

// A backup is checked in the form each repository reads before anything of
// it is stored: a list or mode of another form refuses it.
void tst_SettingsFileFaults::restoreOfAWrongFormIsRefused_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("value");
    QTest::newRow("site list as a list")
            << QStringLiteral("Conf/ForwardSites") << QJsonValue(QJsonArray{ "a" });
    QTest::newRow("site list as text")
            << QStringLiteral("Conf/ExceptSites") << QJsonValue("a.example.com");
    QTest::newRow("application list as an object")
            << QStringLiteral("Conf/ForwardApps")
            << QJsonValue(QJsonObject{ { "appName", "curl" } });
    QTest::newRow("application list of texts")
            << QStringLiteral("Conf/ExceptApps") << QJsonValue(QJsonArray{ "x" });
    QTest::newRow("allowed DNS as an object") << QStringLiteral("Conf/allowedDnsServers")
                                              << QJsonValue(QJsonObject{ { "a", "1.1.1.1" } });
    QTest::newRow("allowed DNS of numbers")
            << QStringLiteral("Conf/allowedDnsServers") << QJsonValue(QJsonArray{ 1, 2 });
    QTest::newRow("favorites as a number")
            << QStringLiteral("Conf/favoriteLocations") << QJsonValue(3);
    QTest::newRow("favorites of objects") << QStringLiteral("Conf/favoriteLocations")
                                          << QJsonValue(QJsonObject{ { "s", QJsonObject{} } });
    QTest::newRow("route mode that is no mode")
            << QStringLiteral("Conf/routeMode") << QJsonValue(7);
    QTest::newRow("route mode as words") << QStringLiteral("Conf/routeMode") << QJsonValue("all");
    QTest::newRow("applications mode as a list")
            << QStringLiteral("Conf/appsRouteMode") << QJsonValue(QJsonArray{ 1 });
    QTest::newRow("server list as an object")
            << QStringLiteral("Servers/serversList") << QJsonValue(QJsonObject{ { "a", 1 } });
    QTest::newRow("server list of bare values")
            << QStringLiteral("Servers/serversList") << QJsonValue(QJsonArray{ 1, "s" });
    QTest::newRow("server list text of bare values")
            << QStringLiteral("Servers/serversList") << QJsonValue("[1, \"s\"]");
    QTest::newRow("default server as a number")
            << QStringLiteral("Servers/defaultServerId") << QJsonValue(2);
    QTest::newRow("a flag as an object")
            << QStringLiteral("Conf/autoConnect") << QJsonValue(QJsonObject{});
}

void tst_SettingsFileFaults::restoreOfAWrongFormIsRefused()
{
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);
    const QString app = appName();
    writeFullFile(app);
    forgetParsedCopy(app);
    Run run(app);
    const QByteArray sound = run.appSettings->backupAppConfig();
    QCOMPARE(backupCheck::check(sound).error, corvane::ErrorCode::NoError);
    // Lists of one item and empty ones, as a file read back holds them.
    {
        run.appSettings->setAllowedDnsServers({ "1.1.1.1" });
        run.appSettings->setVpnApps(VpnOnlyForwardApps, {});
        run.store->flush();
        forgetParsedCopy(app);
        Run again(app);
        const QByteArray backup = again.appSettings->backupAppConfig();
        QCOMPARE(backupCheck::check(backup).error, corvane::ErrorCode::NoError);
    }
    QJsonObject backup = QJsonDocument::fromJson(sound).object();
    backup.insert(key, value);
    const QByteArray wrong = QJsonDocument(backup).toJson();
    QCOMPARE(backupCheck::check(wrong).error, corvane::ErrorCode::RestoreBackupInvalidError);
}

// A route mode that is not one of the modes is told and read as "all sites"
// (everything through the tunnel) until the user chooses; nothing writes a
// mode over it meanwhile.
void tst_SettingsFileFaults::damagedRouteModeKeepsTrafficInTheTunnel()
{
    const QString app = appName();
    const QString path = settingsPath(app);
    writeFullFile(app);
    QByteArray bytes = readAll(path);
    replaceValue(bytes, "routeMode", "@Variant(\\0\\0\\0\\x2)");
    bytes.replace("[Conf]\n", "[Conf]\nappsRouteMode=x\n");
    writeAll(path, bytes);
    forgetParsedCopy(app);
    {
        Run run(app);
        QCOMPARE(run.appSettings->routeMode(), VpnAllSites);
        QVERIFY(run.appSettings->isRouteModeDamaged());
        QCOMPARE(run.appSettings->appsRouteMode(), corvane::apps_route_mode_ns::VpnAllApps);
        QVERIFY(run.appSettings->isAppsRouteModeDamaged());
        QCOMPARE(run.store->problems().size(), 1);
        QCOMPARE(damagedCopies(app).size(), 1);
        run.appSettings->setPrimaryDns(QStringLiteral("8.8.8.8"));
    }
    QCOMPARE(valueOf(readAll(path), "routeMode"), valueOf(bytes, "routeMode"));
    forgetParsedCopy(app);
    Run next(app);
    QVERIFY(next.appSettings->isRouteModeDamaged());
    QVERIFY(next.store->problems().isEmpty());
    next.appSettings->setRouteMode(VpnOnlyForwardSites);
    QVERIFY(!next.appSettings->isRouteModeDamaged());
    QCOMPARE(next.appSettings->routeMode(), VpnOnlyForwardSites);
}

// A damaged server list whose copy does not fit on the disk: a server added
// is refused where it is added, and nothing is written over the list; once
// there is room, the next one is copied, then stored.
void tst_SettingsFileFaults::copyOnAFullDiskIsTriedAgainOnceThereIsRoom()
{
    if (!privateMounts)
        QSKIP("a full disk is simulated with a tiny tmpfs, which needs root");
    const QString app = appName();
    const QString path = settingsPath(app);
    const QString folder = QFileInfo(path).absolutePath();
    writeFullFile(app);
    QByteArray bytes = readAll(path);
    const qsizetype name = bytes.indexOf("\\\"s3\\\"");
    QVERIFY(name > 0);
    bytes.remove(name + 4, 2);

    const QByteArray f = QFile::encodeName(folder);
    QCOMPARE(::mount("tmpfs", f.constData(), "tmpfs", 0, "size=64k,mode=0700"), 0);
    auto undo = qScopeGuard([&] { ::umount2(f.constData(), MNT_DETACH); });
    writeAll(path, bytes);
    const QString fillerPath = folder + QStringLiteral("/filler");
    {
        QFile filler(fillerPath);
        QVERIFY(filler.open(QIODevice::WriteOnly));
        while (filler.write(QByteArray(512, 'x')) > 0 && filler.flush()) { }
    }
    forgetParsedCopy(app);

    Run run(app);
    QCOMPARE(run.descriptions(), (QStringList{ "s1", "s2", "s4", "s5", "s6" }));
    QCOMPARE(damagedCopies(app), QStringList{});
    QVERIFY2(run.store->problems().join(u' ').contains(QStringLiteral("could not be kept")),
             qPrintable(run.store->problems().join(u' ')));
    QCOMPARE(run.servers->addServer({}, selfHostedUser("refused"), scu::SelfHostedUser).error,
             corvane::ErrorCode::SettingNotSaved);
    QCOMPARE(run.descriptions(), (QStringList{ "s1", "s2", "s4", "s5", "s6" }));
    run.store->flush();
    QCOMPARE(readAll(path), bytes);

    QVERIFY(QFile::remove(fillerPath));
    QCOMPARE(run.servers->addServer({}, selfHostedUser("added"), scu::SelfHostedUser).error,
             corvane::ErrorCode::NoError);
    run.store->flush();
    const QStringList copies = damagedCopies(app);
    QCOMPARE(copies.size(), 1);
    QCOMPARE(readAll(folder + u'/' + copies.first()), bytes);
    forgetParsedCopy(app);
    Run next(app);
    QCOMPARE(next.descriptions(), (QStringList{ "s1", "s2", "s4", "s5", "s6", "added" }));
}

void tst_SettingsFileFaults::unwritableFileIsReportedOnce_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    // A link refuses the change at once; otherwise it holds for the session.
    QTest::addColumn<QString>("sessionValue");
    QTest::newRow("read-only folder") << "folder"
                                      << "cannot be written"
                                      << "1.0.0.1";
    QTest::newRow("symbolic link") << "link"
                                   << "symbolic link"
                                   << "9.9.9.9";
    QTest::newRow("full disk") << "full"
                               << "disk is full"
                               << "1.0.0.1";
    // Written on the store's writer thread: the same check, the same message.
    QTest::newRow("full disk, large file") << "full-large"
                                           << "disk is full"
                                           << "1.0.0.1";
    // A site added to a long list: the list is turned into its stored form
    // on the writer thread, and the failure is still told.
    QTest::newRow("full disk, site added to a long list") << "full-sites"
                                                          << "disk is full"
                                                          << "1.0.0.1";
}

void tst_SettingsFileFaults::unwritableFileIsReportedOnce()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QFETCH(QString, sessionValue);
    const QString app = appName();
    const QString path = settingsPath(app);
    const QString folder = QFileInfo(path).absolutePath();
    const bool sites = kind.endsWith(QLatin1String("-sites"));
    const bool large = sites || kind.endsWith(QLatin1String("-large"));
    const auto siteMode = corvane::route_mode_ns::VpnOnlyForwardSites;
    {
        Run run(app);
        run.appSettings->setPrimaryDns(QStringLiteral("9.9.9.9"));
        if (sites) {
            QMap<QString, QStringList> many;
            for (int i = 0; i < 1000; ++i)
                many.insert(QStringLiteral("site-%1.test").arg(i), { "192.0.2.1" });
            run.appSettings->addVpnSites(siteMode, many);
        } else if (large) {
            run.appSettings->setValue(QStringLiteral("Conf/padding"),
                                      QString(SecureQSettings::backgroundWriteSize, u'p'));
        }
    }
    const QByteArray before = readAll(path);
    QVERIFY(!before.isEmpty());

    QString mountPoint;
    auto undo = qScopeGuard([&] {
        if (!mountPoint.isEmpty())
            ::umount2(QFile::encodeName(mountPoint).constData(), MNT_DETACH);
        ::chmod(QFile::encodeName(folder).constData(), 0700);
    });
    if (kind == QLatin1String("folder")) {
        if (privateMounts) {
            // Root writes through any mode: the folder is made read-only by a mount.
            const QByteArray f = QFile::encodeName(folder);
            QCOMPARE(::mount(f.constData(), f.constData(), nullptr, MS_BIND, nullptr), 0);
            mountPoint = folder;
            QCOMPARE(::mount(nullptr, f.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY,
                             nullptr),
                     0);
        } else if (::geteuid() != 0) {
            QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0500), 0);
            QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0400), 0);
        } else {
            QSKIP("root without a private mount namespace cannot make a read-only folder");
        }
    } else if (kind == QLatin1String("link")) {
        const QString target = folder + QStringLiteral("/target.conf");
        QVERIFY(QFile::rename(path, target));
        QVERIFY(QFile::link(target, path));
    } else {
        if (!privateMounts)
            QSKIP("a full disk is simulated with a tiny tmpfs, which needs root");
        // A tmpfs just big enough for the file as it is.
        const QByteArray f = QFile::encodeName(folder);
        const QByteArray options = large ? "size=320k,mode=0700" : "size=8k,mode=0700";
        QCOMPARE(::mount("tmpfs", f.constData(), "tmpfs", 0, options.constData()), 0);
        mountPoint = folder;
        writeAll(path, before);
        QFile filler(folder + QStringLiteral("/filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        while (filler.write(QByteArray(512, 'x')) > 0 && filler.flush()) { }
        filler.close();
    }
    forgetParsedCopy(app);

    Run run(app);
    if (sites) {
        QCOMPARE(run.appSettings->addVpnSite(siteMode, QString(4000, 'x') + ".test", {}),
                 corvane::SettingChange::Stored);
    } else {
        run.appSettings->setPrimaryDns(QStringLiteral("8.8.8.8"));
        // A link is refused at once; the other faults show when the write goes out.
        QCOMPARE(run.servers->addServer({}, selfHostedUser(QString(4000, 'x')), scu::SelfHostedUser)
                         .error,
                 kind == QLatin1String("link") ? corvane::ErrorCode::SettingNotSaved
                                               : corvane::ErrorCode::NoError);
    }
    // Writes go out from the event loop: the failure shows there.
    QTRY_COMPARE_WITH_TIMEOUT(run.store->problems().size(), 1, 30000);
    const QString message = run.store->problems().first();
    QVERIFY2(message.contains(path) && message.contains(reason), qPrintable(message));
    // Once per run, however many writes fail after.
    QSignalSpy problems(run.store.get(), &SecureQSettings::problemFound);
    run.appSettings->setPrimaryDns(QStringLiteral("1.0.0.1"));
    QCoreApplication::processEvents();
    QCOMPARE(problems.count(), 0);
    QCOMPARE(run.store->problems(), QStringList{ message });
    QCOMPARE(run.appSettings->primaryDns(), sessionValue);
}

int main(int argc, char **argv)
{
    // A mount namespace of our own, made while this is the only thread.
    if (::geteuid() == 0 && ::unshare(CLONE_NEWNS) == 0 &&
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0)
        privateMounts = true;
    QCoreApplication app(argc, argv);
    tst_SettingsFileFaults test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_settingsfilefaults.moc"
