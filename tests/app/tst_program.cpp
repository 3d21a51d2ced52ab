// The program as a process: start-up, the single instance, the quit paths and
// the settings file, each run with folders of its own.
#include "tests/settings/serverentrysamples.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalServer>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <csignal>
#include <limits>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr int startTimeoutMs = 120000;

// Lines that say the QML did not load or run cleanly. Qt 6.4's offscreen
// plug-in reports a missing GL context on some machines; that is not ours.
bool isQmlProblem(const QString &line)
{
    if (line.contains(QLatin1String("failed to acquire GL context")))
        return false;
    return line.contains(QLatin1String("qrc:")) || line.contains(QLatin1String("file:")) ||
            line.contains(QLatin1String("ReferenceError")) ||
            line.contains(QLatin1String("TypeError")) || line.contains(QLatin1String(" qml:")) ||
            line.contains(QLatin1String(" js:"));
}

mode_t modeOf(const QString &path)
{
    struct stat st
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    return st.st_mode & 07777;
}

// One start of the program with private folders. Output of both streams is
// collected together.
class Program
{
public:
    explicit Program(const QString &root) : m_root(root)
    {
        for (const char *dir : { "config", "data", "runtime", "tmp", "home" })
            QDir().mkpath(m_root + QLatin1Char('/') + QLatin1String(dir));
        ::chmod(QFile::encodeName(runtimeDir()).constData(), 0700);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", m_root + "/home");
        env.insert("XDG_CONFIG_HOME", configDir());
        env.insert("XDG_DATA_HOME", m_root + "/data");
        env.insert("XDG_RUNTIME_DIR", runtimeDir());
        env.insert("TMPDIR", m_root + "/tmp");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        // Never meet an installed service or daemon.
        env.insert("CORVANE_SERVICE_SOCKET", m_root + "/no-service");
        env.insert("CORVANE_DAEMON_SOCKET", m_root + "/no-daemon");
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
    }
    ~Program()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(10000);
        }
    }

    QString configDir() const { return m_root + "/config"; }
    QString runtimeDir() const { return m_root + "/runtime"; }
    QString tmpDir() const { return m_root + "/tmp"; }
    QString settingsFile() const { return configDir() + "/Corvane/VadevodIVE.conf"; }

    void setEnv(const QString &name, const QString &value)
    {
        QProcessEnvironment env = m_process.processEnvironment();
        if (value.isNull())
            env.remove(name);
        else
            env.insert(name, value);
        m_process.setProcessEnvironment(env);
    }

    void start(const QStringList &args = {})
    {
        m_process.start(QStringLiteral(CORVANE_PROGRAM), args);
        QVERIFY2(m_process.waitForStarted(10000), qPrintable(m_process.errorString()));
    }

    QString output()
    {
        m_output += QString::fromUtf8(m_process.readAll());
        return m_output;
    }

    bool waitForOutput(const QString &text, int timeoutMs = startTimeoutMs)
    {
        QElapsedTimer timer;
        timer.start();
        while (!output().contains(text)) {
            if (m_process.state() == QProcess::NotRunning || timer.elapsed() > timeoutMs)
                return output().contains(text);
            m_process.waitForReadyRead(200);
        }
        return true;
    }

    // The exit code, or -1000 when the process did not end in time or crashed.
    int waitForExit(int timeoutMs = startTimeoutMs)
    {
        // waitForFinished() fails on a process that has already ended.
        if (running() && !m_process.waitForFinished(timeoutMs))
            return -1000;
        output();
        if (m_process.exitStatus() != QProcess::NormalExit)
            return -1000;
        return m_process.exitCode();
    }

    // One start that quits after its first frame: the milliseconds from the
    // start to that frame (the program writes the monotonic time of its first
    // frame to a file), or -1 when it did not draw or exit cleanly.
    qint64 startToFirstFrameMs()
    {
        const QString stamp = m_root + QStringLiteral("/first-frame");
        QFile::remove(stamp);
        setEnv(QStringLiteral("CORVANE_FIRST_FRAME_FILE"), stamp);
        setEnv(QStringLiteral("CORVANE_QUIT_AFTER_FIRST_FRAME"), QStringLiteral("1"));
        QElapsedTimer clock;
        clock.start();
        const qint64 startedAt = clock.msecsSinceReference();
        start();
        if (waitForExit() != 0)
            return -1;
        QFile file(stamp);
        if (!file.open(QIODevice::ReadOnly))
            return -1;
        bool ok = false;
        const qint64 frameAt = file.readAll().trimmed().toLongLong(&ok);
        return ok ? frameAt - startedAt : -1;
    }

    qint64 pid() const { return m_process.processId(); }
    QString root() const { return m_root; }
    bool running() const { return m_process.state() != QProcess::NotRunning; }

private:
    QString m_root;
    QProcess m_process;
    QString m_output;
};

// A fake peer program (the tunnel daemon or the privileged service) that
// prints what reaches it.
class Peer
{
public:
    Peer(const QString &program, const QStringList &args)
    {
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(program, args);
    }
    ~Peer()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(5000)) {
                m_process.kill();
                m_process.waitForFinished(5000);
            }
        }
    }
    bool waitForOutput(const QString &text, int timeoutMs = startTimeoutMs)
    {
        QElapsedTimer timer;
        timer.start();
        while (!output().contains(text)) {
            if (m_process.state() == QProcess::NotRunning || timer.elapsed() > timeoutMs)
                return output().contains(text);
            m_process.waitForReadyRead(200);
        }
        return true;
    }
    QString output()
    {
        m_output += QString::fromUtf8(m_process.readAll());
        return m_output;
    }

private:
    QProcess m_process;
    QString m_output;
};

QString runWg(const QStringList &args, const QByteArray &input = {})
{
    QProcess wg;
    wg.start(QStringLiteral("wg"), args);
    if (!wg.waitForStarted(10000))
        return {};
    wg.write(input);
    wg.closeWriteChannel();
    wg.waitForFinished(10000);
    return QString::fromLatin1(wg.readAllStandardOutput()).trimmed();
}

// A client configuration with keys that wg made.
QString wireGuardText()
{
    const QString serverKey = runWg({ QStringLiteral("pubkey") },
                                    runWg({ QStringLiteral("genkey") }).toLatin1() + '\n');
    return QStringLiteral("[Interface]\nPrivateKey = %1\nAddress = 10.8.1.2/32\nDNS = 1.1.1.1\n\n"
                          "[Peer]\nPublicKey = %2\nEndpoint = 203.0.113.10:51820\n"
                          "AllowedIPs = 0.0.0.0/0\n")
            .arg(runWg({ QStringLiteral("genkey") }), serverKey);
}

// The fake daemon and service for one program, on sockets in its folders.
// The product asks the service itself whether it runs, so the fake passes
// under its own name.
struct TunnelPeers
{
    explicit TunnelPeers(Program &program)
        : daemon(QStringLiteral(CORVANE_FAKE_DAEMON),
                 { "--socket", program.root() + "/daemon.sock" }),
          service(QStringLiteral(CORVANE_FAKE_SERVICE),
                  { "--socket", program.root() + "/service.sock" })
    {
        program.setEnv("CORVANE_DAEMON_SOCKET", program.root() + "/daemon.sock");
        program.setEnv("CORVANE_SERVICE_SOCKET", program.root() + "/service.sock");
    }
    bool ready() { return daemon.waitForOutput("listening", 20000); }

    Peer daemon;
    Peer service;
};

} // namespace

class TestProgram : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void firstFrame_data();
    void firstFrame();
    void firstFrameWaitsForNoService();
    void firstFrameWithoutServiceAsSoonAsWithIt();
    void startLoadsNoGatewayTransport();
    void failedMainQmlExitsMinusOne();
    void terminationSignals_data();
    void terminationSignals();
    void secondStartRaisesTheFirst();
    void startMinimizedUntilRaised();
    void staleSocketAfterCrash();
    void twoStartsAtOnceLeaveOne();
    void foreignRuntimeFolderDoesNotEndAStart();
    void settingsFileIsPrivate_data();
    void settingsFileIsPrivate();
    void cleanupOption();
    void importDataIsNeverLogged();
    void changeRightBeforeQuitIsKept();
    void damagedSettingsFileIsKept();
    void invalidConnectIndexIsIgnored();
    void storedLanguage_data();
    void storedLanguage();
    void connectOptionReachesConnected();
    void closeWhileConnected_data();
    void closeWhileConnected();
    void startMinimizedWithoutTrayShowsTheWindow();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestProgram::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestProgram::firstFrame_data()
{
    QTest::addColumn<int>("servers");
    QTest::newRow("no server") << 0;
    QTest::newRow("three servers") << 3;
}

// The window loads, draws and the program ends cleanly, with nothing said
// about the QML.
void TestProgram::firstFrame()
{
    QFETCH(int, servers);
    Program program(m_dir->path());
    if (servers > 0) {
        QJsonArray list;
        for (int i = 0; i < servers; ++i)
            list.append(serversamples::selfHostedAdmin(QStringLiteral("Server %1").arg(i)));
        QDir().mkpath(program.configDir() + "/Corvane");
        QSettings file(program.settingsFile(), QSettings::IniFormat);
        file.setValue("Servers/serversList",
                      QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact)));
        file.sync();
        QCOMPARE(file.status(), QSettings::NoError);
    }
    program.setEnv("CORVANE_QUIT_AFTER_FIRST_FRAME", "1");
    program.start();
    QCOMPARE(program.waitForExit(), 0);

    const QString output = program.output();
    QVERIFY2(output.contains("Started VadevodIVE version"), qPrintable(output));
    for (const QString &line : output.split('\n'))
        QVERIFY2(!isQmlProblem(line), qPrintable(line));
    // The orderly shutdown ran to its end.
    QVERIFY2(output.contains("SSH pool done"), qPrintable(output));
    if (servers > 0) {
        QSettings file(program.settingsFile(), QSettings::IniFormat);
        const QJsonArray stored =
                QJsonDocument::fromJson(file.value("Servers/serversList").toByteArray()).array();
        QCOMPARE(stored.size(), servers);
    }
}

// Without the privileged service the window still comes first: the program
// asks for the service (and waits for it) only once the first frame is drawn.
// The last line before the first frame is "Started …" (logged when the
// window's file is loaded); a wait for the service before it would show as
// the service's absence logged before that line.
void TestProgram::firstFrameWaitsForNoService()
{
    Program program(m_dir->path());
    program.setEnv("CORVANE_QUIT_AFTER_FIRST_FRAME", "1");
    program.start();
    QCOMPARE(program.waitForExit(), 0);
    const QString output = program.output();
    const qsizetype started = output.indexOf("Started VadevodIVE version");
    QVERIFY2(started >= 0, qPrintable(output));
    const qsizetype absent = output.indexOf("Service is not running");
    QVERIFY2(absent < 0 || absent > started, qPrintable(output));
}

// The gateway transport library and libcurl under it are loaded at the first
// gateway request, not with the program: a start without one maps neither.
void TestProgram::startLoadsNoGatewayTransport()
{
    Program program(m_dir->path());
    program.start();
    QVERIFY2(program.waitForOutput("Started VadevodIVE version"), qPrintable(program.output()));
    QFile maps(QStringLiteral("/proc/%1/maps").arg(program.pid()));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    QVERIFY(mapped.contains("libQt6Core"));
    QVERIFY2(!mapped.contains("libcgw"), "the gateway transport library is loaded at start");
    QVERIFY2(!mapped.contains("libcurl"), "libcurl is loaded at start");
}

// Without the privileged service the first frame comes at most 1.5 times as
// late as with it. Each side counts its fastest of up to five interleaved
// starts: load only ever slows a start, so the fastest starts compare what
// the program itself does, and a machine busy with other tests cannot fail
// the check. Both sides wait five seconds for the service instead of one:
// this build starts in seconds, where one wait of a second could hide, and
// five cannot. The allowance covers what varies between any two starts of
// the same program, service or not (fork, exec and the loading of the
// libraries under a loaded scheduler): tens of milliseconds.
void TestProgram::firstFrameWithoutServiceAsSoonAsWithIt()
{
    constexpr int maxPairs = 5;
    constexpr qint64 allowanceMs = 100;
    const auto withinLimit = [](qint64 without, qint64 with) {
        return without * 2 <= with * 3 + 2 * allowanceMs;
    };

    const QString socket = m_dir->path() + QStringLiteral("/service.sock");
    Peer service(QStringLiteral(CORVANE_FAKE_SERVICE), { QStringLiteral("--socket"), socket });
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(socket), startTimeoutMs);

    qint64 fastestWith = std::numeric_limits<qint64>::max();
    qint64 fastestWithout = std::numeric_limits<qint64>::max();
    for (int pair = 1; pair <= maxPairs; ++pair) {
        Program up(m_dir->path() + QStringLiteral("/with-service"));
        up.setEnv(QStringLiteral("CORVANE_SERVICE_SOCKET"), socket);
        up.setEnv(QStringLiteral("CORVANE_SERVICE_WAIT_MS"), QStringLiteral("5000"));
        const qint64 with = up.startToFirstFrameMs();
        QVERIFY2(with >= 0, qPrintable(up.output()));
        Program down(m_dir->path() + QStringLiteral("/without-service"));
        down.setEnv(QStringLiteral("CORVANE_SERVICE_WAIT_MS"), QStringLiteral("5000"));
        const qint64 without = down.startToFirstFrameMs();
        QVERIFY2(without >= 0, qPrintable(down.output()));

        fastestWith = qMin(fastestWith, with);
        fastestWithout = qMin(fastestWithout, without);
        qInfo("start pair %d: first frame %lld ms with the service, %lld ms without", pair,
              static_cast<long long>(with), static_cast<long long>(without));
        if (withinLimit(fastestWithout, fastestWith))
            break;
    }
    qInfo("fastest first frame: %lld ms with the service, %lld ms without (%.2fx; at most 1.5x "
          "+ %lld ms)",
          static_cast<long long>(fastestWith), static_cast<long long>(fastestWithout),
          double(fastestWithout) / double(qMax<qint64>(1, fastestWith)),
          static_cast<long long>(allowanceMs));
    QVERIFY(withinLimit(fastestWithout, fastestWith));
}

void TestProgram::failedMainQmlExitsMinusOne()
{
    Program program(m_dir->path());
    program.setEnv("CORVANE_MAIN_QML", "qrc:/ui/qml/NoSuchFile.qml");
    program.start();
    // exit(-1) reaches the parent as 255.
    QCOMPARE(program.waitForExit(), 255);
    QVERIFY2(program.output().contains("The main QML file failed to load"),
             qPrintable(program.output()));
}

void TestProgram::terminationSignals_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
}

void TestProgram::terminationSignals()
{
    QFETCH(int, signal);
    Program program(m_dir->path());
    program.start();
    QVERIFY2(program.waitForOutput("Started VadevodIVE"), qPrintable(program.output()));
    QCOMPARE(::kill(pid_t(program.pid()), signal), 0);
    QCOMPARE(program.waitForExit(), 0);
    // Through the application's own shutdown, not a default signal death.
    QVERIFY2(program.output().contains("Cancelling gateway requests"),
             qPrintable(program.output()));
    QVERIFY2(program.output().contains("SSH pool done"), qPrintable(program.output()));
}

void TestProgram::secondStartRaisesTheFirst()
{
    Program first(m_dir->path());
    first.start();
    QVERIFY2(first.waitForOutput("Started VadevodIVE"), qPrintable(first.output()));

    Program second(m_dir->path());
    QElapsedTimer timer;
    timer.start();
    second.start();
    QCOMPARE(second.waitForExit(), 0);
    // It waits about a second before it goes, and starts nothing of its own.
    QVERIFY(timer.elapsed() >= 900);
    QVERIFY2(second.output().contains("VadevodIVE is already running"),
             qPrintable(second.output()));
    QVERIFY2(!second.output().contains("Started VadevodIVE"), qPrintable(second.output()));

    QVERIFY2(first.waitForOutput("raising the main window"), qPrintable(first.output()));
    QCOMPARE(::kill(pid_t(first.pid()), SIGTERM), 0);
    QCOMPARE(first.waitForExit(), 0);
}

// With start minimised (and the autostart entry it needs) no frame is drawn
// until a second start raises the window; the first frame then ends the run.
void TestProgram::startMinimizedUntilRaised()
{
    Program first(m_dir->path());
    QDir().mkpath(first.configDir() + "/Corvane");
    {
        QSettings file(first.settingsFile(), QSettings::IniFormat);
        file.setValue("Conf/startMinimized", true);
    }
    QDir().mkpath(first.configDir() + "/autostart");
    QFile entry(first.configDir() + "/autostart/VadevodIVE.desktop");
    QVERIFY(entry.open(QIODevice::WriteOnly));
    entry.write("[Desktop Entry]\nType=Application\nName=VadevodIVE\nExec=vadevodive\n");
    entry.close();
    first.setEnv("CORVANE_QUIT_AFTER_FIRST_FRAME", "1");
    // Only a tray can bring a hidden window back.
    first.setEnv("CORVANE_SYSTEM_TRAY", "1");
    first.start();
    QVERIFY2(first.waitForOutput("Started VadevodIVE"), qPrintable(first.output()));

    Program second(m_dir->path());
    second.start();
    QCOMPARE(second.waitForExit(), 0);
    // Still there: a shown window would have drawn and ended the first run.
    QVERIFY2(second.output().contains("VadevodIVE is already running"),
             qPrintable(second.output()));
    QCOMPARE(first.waitForExit(), 0);
    QVERIFY2(first.output().contains("raising the main window"), qPrintable(first.output()));
}

// A crashed instance leaves its socket file; the next start takes the name
// over, and the start after that is a second instance again.
void TestProgram::staleSocketAfterCrash()
{
    Program first(m_dir->path());
    const QByteArray path = QFile::encodeName(first.runtimeDir() + "/VadevodIVEInstance");
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(fd >= 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        qstrncpy(address.sun_path, path.constData(), sizeof(address.sun_path));
        QCOMPARE(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)), 0);
        ::close(fd);
    }
    QVERIFY(QFile::exists(QString::fromLocal8Bit(path)));

    first.start();
    QVERIFY2(first.waitForOutput("Started VadevodIVE"), qPrintable(first.output()));

    Program second(m_dir->path());
    second.start();
    QCOMPARE(second.waitForExit(), 0);
    QVERIFY2(second.output().contains("VadevodIVE is already running"),
             qPrintable(second.output()));

    QCOMPARE(::kill(pid_t(first.pid()), SIGTERM), 0);
    QCOMPARE(first.waitForExit(), 0);
}

// Two starts at the same moment, again and again: every time exactly one
// becomes the program and the other raises it and ends.
void TestProgram::twoStartsAtOnceLeaveOne()
{
    for (int round = 0; round < 6; ++round) {
        Program a(m_dir->path());
        Program b(m_dir->path());
        a.start();
        b.start();
        QElapsedTimer waited;
        waited.start();
        while (a.running() && b.running() && waited.elapsed() < startTimeoutMs)
            QTest::qWait(50);
        QVERIFY2(a.running() != b.running(),
                 qPrintable(QStringLiteral("round %1: %2 / %3")
                                    .arg(round)
                                    .arg(a.output(), b.output())));
        Program &stays = a.running() ? a : b;
        Program &ends = a.running() ? b : a;
        QVERIFY2(ends.waitForExit() == 0, qPrintable(ends.output()));
        QVERIFY2(ends.output().contains("VadevodIVE is already running"),
                 qPrintable(ends.output()));
        QVERIFY2(!ends.output().contains("Started VadevodIVE"), qPrintable(ends.output()));
        QVERIFY2(stays.waitForOutput("Started VadevodIVE"), qPrintable(stays.output()));
        QVERIFY(stays.running());
        // Killed outright: the quit paths have their own tests, and the lock
        // it leaves is a crashed run's, which the next round must take over.
        QCOMPARE(::kill(pid_t(stays.pid()), SIGKILL), 0);
        QCOMPARE(stays.waitForExit(), -1000);
    }
}

// Without XDG_RUNTIME_DIR Qt falls back to a folder in the temporary folder.
// Another user who made that folder first, with a socket of the name in it,
// must not be able to end our starts.
void TestProgram::foreignRuntimeFolderDoesNotEndAStart()
{
    if (::geteuid() != 0)
        QSKIP("giving the folder to another user needs root");
    const passwd *nobody = ::getpwnam("nobody");
    QVERIFY(nobody);
    const passwd *me = ::getpwuid(::geteuid());
    QVERIFY(me);

    Program program(m_dir->path());
    program.setEnv("XDG_RUNTIME_DIR", QString());
    const QString foreign = program.tmpDir() + "/runtime-" + QString::fromLocal8Bit(me->pw_name);
    QVERIFY(QDir().mkpath(foreign));
    QLocalServer squatter;
    QVERIFY(squatter.listen(foreign + "/VadevodIVEInstance"));
    const QByteArray folder = QFile::encodeName(foreign);
    QCOMPARE(::chmod(folder.constData(), 0777), 0);
    QCOMPARE(::chown(folder.constData(), nobody->pw_uid, nobody->pw_gid), 0);

    program.start();
    QVERIFY2(program.waitForOutput("Started VadevodIVE"), qPrintable(program.output()));
    QVERIFY2(program.output().contains("running without the single-instance guard"),
             qPrintable(program.output()));
    QVERIFY(!squatter.hasPendingConnections());
    QCOMPARE(::kill(pid_t(program.pid()), SIGTERM), 0);
    QCOMPARE(program.waitForExit(), 0);
}

void TestProgram::settingsFileIsPrivate_data()
{
    QTest::addColumn<bool>("existsOpen");
    QTest::newRow("new file") << false;
    // Made or changed by another tool with open modes.
    QTest::newRow("open file and folder") << true;
}

void TestProgram::settingsFileIsPrivate()
{
    QFETCH(bool, existsOpen);
    Program program(m_dir->path());
    const QString folder = program.configDir() + "/Corvane";
    const QString second = folder + "/VadevodIVE/VadevodIVE.conf";
    if (existsOpen) {
        QVERIFY(QDir().mkpath(folder + "/VadevodIVE"));
        for (const QString &path : { program.settingsFile(), second }) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[General]\nkept=1\n");
        }
        QCOMPARE(::chmod(QFile::encodeName(program.settingsFile()).constData(), 0644), 0);
        QCOMPARE(::chmod(QFile::encodeName(second).constData(), 0666), 0);
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    }
    program.setEnv("CORVANE_QUIT_AFTER_FIRST_FRAME", "1");
    program.start();
    QCOMPARE(program.waitForExit(), 0);

    QCOMPARE(modeOf(program.settingsFile()), mode_t(0600));
    QCOMPARE(modeOf(folder), mode_t(0700));
    QSettings file(program.settingsFile(), QSettings::IniFormat);
    QCOMPARE(file.value("permFixed").toBool(), true);
    if (existsOpen) {
        QCOMPARE(file.value("kept").toInt(), 1);
        QCOMPARE(modeOf(second), mode_t(0600));
    }
}

void TestProgram::cleanupOption()
{
    Program program(m_dir->path());
    const QString logFolder = m_dir->path() + "/data/Corvane/VadevodIVE/log";
    QVERIFY(QDir().mkpath(logFolder));
    {
        QFile log(logFolder + "/VadevodIVE.log");
        QVERIFY(log.open(QIODevice::WriteOnly));
        log.write("an old line\n");
    }
    program.start({ "-c" });
    QCOMPARE(program.waitForExit(), 0);
    QVERIFY2(!program.output().contains("Started VadevodIVE"), qPrintable(program.output()));
    QVERIFY(!QFile::exists(logFolder + "/VadevodIVE.log") ||
            QFileInfo(logFolder + "/VadevodIVE.log").size() == 0);
}

// The data of the import option is a configuration with its keys.
void TestProgram::importDataIsNeverLogged()
{
    Program program(m_dir->path());
    program.setEnv("CORVANE_QUIT_AFTER_FIRST_FRAME", "1");
    const QString data = QStringLiteral("vpn://SecretKeyMaterialXyzzy0123456789");
    program.start({ "--import", data });
    QCOMPARE(program.waitForExit(), 0);
    QVERIFY(!program.output().contains("SecretKeyMaterialXyzzy"));
    QDirIterator files(m_dir->path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY2(!file.readAll().contains("SecretKeyMaterialXyzzy"), qPrintable(file.fileName()));
    }
}

// A large settings file is written in the background; a change made just
// before the program ends (here the ids the start gives stored servers that
// had none, then the first frame ends the run) is in the file the next start
// reads.
void TestProgram::changeRightBeforeQuitIsKept()
{
    Program program(m_dir->path());
    QDir().mkpath(program.configDir() + "/Corvane");
    // Stored by an older run without its id.
    const QJsonObject server = serversamples::selfHostedAdmin(QStringLiteral("Office"));
    {
        QSettings file(program.settingsFile(), QSettings::IniFormat);
        file.setValue("Conf/padding", QString(400 * 1024, QLatin1Char('p')));
        file.setValue("Servers/serversList",
                      QString::fromUtf8(
                              QJsonDocument(QJsonArray{ server }).toJson(QJsonDocument::Compact)));
    }
    program.setEnv("CORVANE_QUIT_AFTER_FIRST_FRAME", "1");
    program.start();
    QCOMPARE(program.waitForExit(), 0);

    QSettings file(program.settingsFile(), QSettings::IniFormat);
    const QJsonArray list =
            QJsonDocument::fromJson(file.value("Servers/serversList").toByteArray()).array();
    QCOMPARE(list.size(), 1);
    QVERIFY(!list.at(0).toObject().value("storageServerId").toString().isEmpty());
    QCOMPARE(file.value("Conf/padding").toString().size(), 400 * 1024);
}

// A settings file cut short by a crash: the program keeps a copy of it as it
// was before anything writes to it, says where, and keeps the servers it
// could read.
void TestProgram::damagedSettingsFileIsKept()
{
    Program program(m_dir->path());
    QDir().mkpath(program.configDir() + "/Corvane");
    {
        QSettings file(program.settingsFile(), QSettings::IniFormat);
        QJsonArray list;
        for (const char *name : { "First", "Second" })
            list.append(serversamples::selfHostedAdmin(QString::fromLatin1(name)));
        file.setValue("Servers/serversList", QJsonDocument(list).toJson());
    }
    QFile file(program.settingsFile());
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray damaged = file.readAll();
    damaged.chop(40);
    QVERIFY(file.resize(0));
    QCOMPARE(file.write(damaged), damaged.size());
    file.close();

    program.setEnv("CORVANE_QUIT_AFTER_FIRST_FRAME", "1");
    program.start();
    QCOMPARE(program.waitForExit(), 0);

    const QStringList copies = QDir(program.configDir() + "/Corvane")
                                       .entryList({ "VadevodIVE.conf.damaged-*" }, QDir::Files);
    QCOMPARE(copies.size(), 1);
    QFile copy(program.configDir() + "/Corvane/" + copies.first());
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), damaged);
    QVERIFY2(program.output().contains(copies.first()), qPrintable(program.output()));
    // The damaged list stays in the file as it was until the user changes it.
    QSettings stored(program.settingsFile(), QSettings::IniFormat);
    QSettings kept(program.configDir() + "/Corvane/" + copies.first(), QSettings::IniFormat);
    QCOMPARE(stored.value("Servers/serversList"), kept.value("Servers/serversList"));
}

void TestProgram::invalidConnectIndexIsIgnored()
{
    Program program(m_dir->path());
    program.setEnv("CORVANE_QUIT_AFTER_FIRST_FRAME", "1");
    program.start({ "--connect", "x" });
    QCOMPARE(program.waitForExit(), 0);
}

void TestProgram::storedLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("loaded");
    QTest::newRow("uk_UA") << "uk_UA"
                           << ":/translations/vadevodive_uk_UA.qm";
    // Any country variant of a language takes that language's file.
    QTest::newRow("fr_CA") << "fr_CA"
                           << ":/translations/vadevodive_fr_FR.qm";
    // English shows the source texts: there is no English file.
    QTest::newRow("en_US") << "en_US"
                           << "none, source texts";
}

void TestProgram::storedLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, loaded);
    Program program(m_dir->path());
    QDir().mkpath(program.configDir() + "/Corvane");
    {
        QSettings file(program.settingsFile(), QSettings::IniFormat);
        file.setValue("Conf/appLanguage", language);
    }
    program.setEnv("CORVANE_QUIT_AFTER_FIRST_FRAME", "1");
    program.start();
    QCOMPARE(program.waitForExit(), 0);
    QVERIFY2(program.output().contains("Interface translation: " + loaded),
             qPrintable(program.output()));
}

// The connect option with an imported configuration: the whole road in the
// program, to the fake daemon's handshake; SIGTERM then disconnects first.
void TestProgram::connectOptionReachesConnected()
{
    Program program(m_dir->path());
    TunnelPeers peers(program);
    QVERIFY(peers.ready());
    program.start({ "--import", wireGuardText(), "--connect", "0" });
    QVERIFY2(program.waitForOutput("Tray shows the state Connected"), qPrintable(program.output()));
    QVERIFY2(peers.daemon.waitForOutput("request: activate", 20000),
             qPrintable(peers.daemon.output()));
    QVERIFY(!peers.daemon.output().contains("request: deactivate"));

    QCOMPARE(::kill(pid_t(program.pid()), SIGTERM), 0);
    QCOMPARE(program.waitForExit(), 0);
    QVERIFY2(peers.daemon.waitForOutput("request: deactivate", 20000),
             qPrintable(peers.daemon.output()));
}

void TestProgram::closeWhileConnected_data()
{
    QTest::addColumn<bool>("tray");
    QTest::newRow("no tray: the close quits") << false;
    QTest::newRow("tray: the close hides") << true;
}

// A window of the test's own that closes itself once connected.
void TestProgram::closeWhileConnected()
{
    QFETCH(bool, tray);
    Program program(m_dir->path());
    const QString qml = m_dir->filePath("closing.qml");
    {
        QFile file(qml);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"(import QtQuick
import QtQuick.Window
Window {
    id: root
    width: 200
    height: 100
    onVisibleChanged: console.log("window visible " + visible)
    Connections {
        target: PageController
        function onHideMainWindow() { root.hide() }
    }
    Connections {
        target: ConnectionController
        function onConnectionStateChanged() {
            if (ConnectionController.isConnected)
                root.close()
        }
    }
}
)");
    }
    program.setEnv("CORVANE_MAIN_QML", QUrl::fromLocalFile(qml).toString());
    program.setEnv("CORVANE_SYSTEM_TRAY", tray ? "1" : "0");
    TunnelPeers peers(program);
    QVERIFY(peers.ready());
    program.start({ "--import", wireGuardText(), "--connect", "0" });
    QVERIFY2(program.waitForOutput("Tray shows the state Connected"), qPrintable(program.output()));

    if (!tray) {
        QCOMPARE(program.waitForExit(), 0);
        QVERIFY2(program.output().contains("SSH pool done"), qPrintable(program.output()));
        QVERIFY2(peers.daemon.waitForOutput("request: deactivate", 20000),
                 qPrintable(peers.daemon.output()));
        return;
    }
    QVERIFY2(program.waitForOutput("window visible false"), qPrintable(program.output()));
    // Still running, the tunnel still up.
    QTest::qWait(300);
    QVERIFY2(!program.output().contains("SSH pool done"), qPrintable(program.output()));
    QVERIFY(!peers.daemon.output().contains("request: deactivate"));
    QCOMPARE(::kill(pid_t(program.pid()), SIGTERM), 0);
    QCOMPARE(program.waitForExit(), 0);
    QVERIFY(peers.daemon.waitForOutput("request: deactivate", 20000));
}

// Start minimised without a tray: nothing could bring the window back, so it
// is shown, and its first frame ends the run.
void TestProgram::startMinimizedWithoutTrayShowsTheWindow()
{
    Program program(m_dir->path());
    QDir().mkpath(program.configDir() + "/Corvane");
    {
        QSettings file(program.settingsFile(), QSettings::IniFormat);
        file.setValue("Conf/startMinimized", true);
    }
    QDir().mkpath(program.configDir() + "/autostart");
    QFile entry(program.configDir() + "/autostart/VadevodIVE.desktop");
    QVERIFY(entry.open(QIODevice::WriteOnly));
    entry.write("[Desktop Entry]\nType=Application\nName=VadevodIVE\nExec=vadevodive\n");
    entry.close();
    program.setEnv("CORVANE_QUIT_AFTER_FIRST_FRAME", "1");
    program.setEnv("CORVANE_SYSTEM_TRAY", "0");
    program.start();
    QCOMPARE(program.waitForExit(), 0);
}

QTEST_GUILESS_MAIN(TestProgram)
#include "tst_program.moc"
