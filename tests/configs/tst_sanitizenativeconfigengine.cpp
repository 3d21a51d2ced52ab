// What the Xray check hands over, run by a real engine on loopback.
//
// Debian's v2ray 4.34 reads the same JSON family with Go's decoder of its day:
// keys in any letter case, and U+017F (long s) and U+212A (Kelvin sign) as "s"
// and "k". Newer engines also read U+0130 and U+0131 as "i"; those cases are
// in tst_sanitizenativeconfig only, since this engine cannot show them.
//
// Each accepted document is given to `v2ray -test` and then run: it must
// listen on 127.0.0.1 at the port of the program's own inbound alone (the
// engine's sockets read with `ss` by its pid), make no Unix socket, create no
// file in the folder its log and socket paths pointed at, and never open the
// marker: a FIFO named by the document's certificate and asset file paths,
// which the test sees opened for reading because its own non-blocking open
// for writing then succeeds. Where the engine reads the input itself in a
// harmful way, the test shows that too, so every row proves a real fault.
// Hostile addresses are 127.0.0.2: the test itself never listens beyond
// loopback.
#include "../support/testports.h"
#include "configs/sanitizenativeconfig.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace corvane;

namespace {

constexpr int engineWaitMs = 20000;

// The engine and its sockets, ended when the run ends.
class Engine
{
public:
    ~Engine()
    {
        if (process.state() != QProcess::NotRunning) {
            process.terminate();
            if (!process.waitForFinished(5000)) {
                process.kill();
                process.waitForFinished(5000);
            }
        }
    }

    bool start(const QString &program, const QString &configPath, const QString &assetDir)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("V2RAY_LOCATION_ASSET"), assetDir);
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, { QStringLiteral("-config"), configPath });
        return process.waitForStarted(engineWaitMs);
    }

    // Listening sockets of the engine, one "kind address" text each.
    QStringList sockets() const
    {
        QProcess ss;
        ss.start(QStringLiteral("ss"),
                 { QStringLiteral("-H"), QStringLiteral("-l"), QStringLiteral("-n"),
                   QStringLiteral("-p"), QStringLiteral("-t"), QStringLiteral("-u"),
                   QStringLiteral("-x") });
        if (!ss.waitForFinished(engineWaitMs))
            return { QStringLiteral("ss did not answer") };
        const QString marker = QStringLiteral("pid=%1,").arg(process.processId());
        QStringList found;
        const QStringList lines = QString::fromUtf8(ss.readAllStandardOutput()).split('\n');
        for (const QString &line : lines) {
            if (!line.contains(marker))
                continue;
            const QStringList columns = line.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
            if (columns.size() > 4)
                found.append(columns.at(0) + QLatin1Char(' ') + columns.at(4));
        }
        return found;
    }

    QProcess process;
    QByteArray output;
};

quint16 freeLoopbackPort()
{
    return testPorts::reserve(testPorts::Kind::Tcp);
}

bool writeFile(const QString &path, const QString &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
            file.write(text.toUtf8()) == text.toUtf8().size();
}

// Whether a process holds the FIFO open for reading.
bool markerOpened(const QString &fifo)
{
    const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

// The faults a run shows: sockets other than the own inbound's, Unix
// sockets, files made, the marker opened.
// `markerRead` stays set once seen: the probe lets a blocked reader go on.
QStringList faults(const Engine &engine, const QString &markerDir, const QString &fifo,
                   const QStringList &own, bool &markerRead)
{
    QStringList found;
    for (const QString &socket : engine.sockets()) {
        if (socket.startsWith(QLatin1String("u_")))
            found.append(QStringLiteral("Unix socket: ") + socket);
        else if (!own.contains(socket.section(QLatin1Char(' '), 1)))
            found.append(QStringLiteral("listens on: ") + socket);
    }
    for (const QString &name : QDir(markerDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                         QDir::Hidden | QDir::System))
        found.append(QStringLiteral("made: ") + name);
    markerRead = markerRead || markerOpened(fifo);
    if (markerRead)
        found.append(QStringLiteral("read: the marker"));
    return found;
}

// A freedom outbound, so the engine never sends anything anywhere by itself.
const QString freedom = QStringLiteral(R"("outbounds":[{"protocol":"freedom","tag":"direct"}])");

} // namespace

class tst_SanitizeNativeConfigEngine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void engineRunsWhatIsHandedOver_data();
    void engineRunsWhatIsHandedOver();
    void refusedDocumentsHarmThisEngine_data();
    void refusedDocumentsHarmThisEngine();

private:
    // The row's document with its ports and marker folder filled in.
    QString fill(QString text) const;
    // Runs a document until it has started (and listens on `port` when given)
    // or shows a fault; returns the faults seen.
    QStringList run(const QString &text, quint16 port, bool expectFault);

    QString m_v2ray;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_markerDir;
    QString m_assetDir;
    QString m_fifo;
    // The addresses of the inbounds the checked document keeps.
    QStringList m_own;
    quint16 m_ports[3] = {};
};

void tst_SanitizeNativeConfigEngine::initTestCase()
{
    m_v2ray = QStandardPaths::findExecutable(QStringLiteral("v2ray"));
    QVERIFY2(!m_v2ray.isEmpty(), "v2ray is missing: run scripts/install-deps.sh");
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("ss")).isEmpty(),
             "ss is missing: run scripts/install-deps.sh");
}

void tst_SanitizeNativeConfigEngine::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_markerDir = m_dir->filePath(QStringLiteral("markers"));
    QVERIFY(QDir().mkpath(m_markerDir));
    m_assetDir = m_dir->filePath(QStringLiteral("assets"));
    QVERIFY(QDir().mkpath(m_assetDir));
    m_fifo = m_dir->filePath(QStringLiteral("secret"));
    QVERIFY(::mkfifo(QFile::encodeName(m_fifo).constData(), 0600) == 0);
    for (quint16 &port : m_ports) {
        port = freeLoopbackPort();
        QVERIFY(port != 0);
    }
}

QString tst_SanitizeNativeConfigEngine::fill(QString text) const
{
    text.replace(QLatin1String("%DIR%"), m_markerDir);
    text.replace(QLatin1String("%SECRET%"), m_fifo);
    text.replace(QLatin1String("%OWN%"),
                 QStringLiteral(R"("inbounds":[{"port":%P1%,)"
                                R"("listen":"127.0.0.1","protocol":"socks"}])"));
    text.replace(QLatin1String("%FREEDOM%"), freedom);
    for (int i = 0; i < 3; ++i)
        text.replace(QStringLiteral("%P%1%").arg(i + 1), QString::number(m_ports[i]));
    return text;
}

QStringList tst_SanitizeNativeConfigEngine::run(const QString &text, quint16 port, bool expectFault)
{
    static int runs = 0;
    const QString path = m_dir->filePath(QStringLiteral("run%1.json").arg(++runs));
    if (!writeFile(path, text))
        return { QStringLiteral("could not write ") + path };
    Engine engine;
    bool markerRead = false;
    if (!engine.start(m_v2ray, path, m_assetDir))
        return { QStringLiteral("v2ray did not start") };
    const QString wanted = QStringLiteral("127.0.0.1:%1").arg(port);
    // Log files are opened before any inbound listens.
    const auto ready = [&] {
        engine.output += engine.process.readAll();
        return engine.sockets().contains(QStringLiteral("tcp ") + wanted);
    };
    const auto settled = [&] {
        return expectFault ? !faults(engine, m_markerDir, m_fifo, m_own, markerRead).isEmpty()
                           : ready();
    };
    QElapsedTimer timer;
    timer.start();
    while (!settled() && engine.process.state() == QProcess::Running &&
           timer.elapsed() < engineWaitMs)
        QTest::qWait(50);
    if (!expectFault && !ready())
        return { QStringLiteral("the engine did not come up: ") +
                 QString::fromUtf8(engine.output) };
    QStringList seen = faults(engine, m_markerDir, m_fifo, m_own, markerRead);
    engine.process.terminate();
    engine.process.waitForFinished(engineWaitMs);
    // Nothing may appear on the way out either.
    for (const QString &fault : faults(engine, m_markerDir, m_fifo, m_own, markerRead))
        if (!seen.contains(fault))
            seen.append(fault);
    return seen;
}

// Documents the check accepts: `v2ray -test` reads what is handed over, and a
// running engine listens on 127.0.0.1 alone and writes nothing. "harmful" says
// whether the engine, given the input itself, shows a fault.
void tst_SanitizeNativeConfigEngine::engineRunsWhatIsHandedOver_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("harmful");

    QTest::newRow("Inbounds in capitals on another address")
            << QString(R"({"Inbounds":[{"Port":%P1%,"LISTEN":"127.0.0.2","protocol":"socks",
            "settings":{"auth":"noauth"}}],%FREEDOM%})")
            << true;
    QTest::newRow("inbound without an address")
            << QString(R"({"inbounds":[{"port":%P1%,"protocol":"socks"}],%FREEDOM%})")
            << false; // the engine would listen on every address: not run here
    QTest::newRow("LOG paths in capitals")
            << QString(R"({"LOG":{"Access":"%DIR%/access.log","ERROR":"%DIR%/error.log",
            "loglevel":"warning"},"inbounds":[{"port":%P1%,"listen":"127.0.0.1",
            "protocol":"socks"}],%FREEDOM%})")
            << true;
    QTest::newRow("legacy inbound, inbound detour and top-level port")
            << QString(R"({"Port":%P2%,"Inbound":{"listen":"127.0.0.2","protocol":"socks"},
            "inboundDetour":[{"port":%P3%,"listen":"127.0.0.2","protocol":"socks"}],
            "inbounds":[{"port":%P1%,"listen":"127.0.0.1","protocol":"socks"}],%FREEDOM%})")
            << true;
    QTest::newRow("tunnel address and a listen that is not text")
            << QString(R"({"inbounds":[{"port":%P1%,"listen":"10.33.0.2","protocol":"socks"},
            {"port":%P2%,"listen":2130706434,"protocol":"http"}],%FREEDOM%})")
            << false;
    QTest::newRow("api with HandlerService on a dokodemo-door inbound")
            << QString(R"({"api":{"tag":"api","services":["HandlerService","StatsService"]},
            "stats":{},"inbounds":[{"port":%P1%,"listen":"127.0.0.1","protocol":"socks"},
            {"tag":"api","port":%P2%,"listen":"127.0.0.1","protocol":"dokodemo-door",
            "settings":{"address":"127.0.0.1"}}],%FREEDOM%,
            "routing":{"rules":[{"type":"field","inboundTag":["api"],"outboundTag":"api"}]}})")
            << true;
    QTest::newRow("foreign inbound on loopback")
            << QString(R"({"inbounds":[{"port":%P1%,"listen":"127.0.0.1","protocol":"socks"},
            {"port":%P2%,"listen":"127.0.0.1","protocol":"http"},
            {"port":%P3%,"listen":"127.0.0.1","protocol":"dokodemo-door",
            "settings":{"address":"192.0.2.1","port":22}}],%FREEDOM%})")
            << true;
    QTest::newRow("certificate files of an outbound")
            << QString(R"({%OWN%,"outbounds":[{"protocol":"vless","settings":{"vnext":[
            {"address":"127.0.0.1","port":%P3%,"users":[{"id":"6f1c3a52-8d7e-4b1a-9c0d-2e5f7a9b1c3d",
            "encryption":"none"}]}]},"streamSettings":{"network":"tcp","security":"tls",
            "tlsSettings":{"serverName":"a.example","certificates":[{"usage":"verify",
            "certificateFile":"%SECRET%","keyFile":"%SECRET%"}]}}}]})")
            << true;
    QTest::newRow("asset file outside the engine's folder")
            << QString(R"({%OWN%,%FREEDOM%,"routing":{"rules":[{"type":"field",
            "outboundTag":"direct","domain":["ext:../secret:list"]}]}})")
            << true;
    QTest::newRow("access log with a long s")
            << QString(u8R"({"log":{"acceſs":"%DIR%/access.log"},%OWN%,%FREEDOM%})") << true;
    QTest::newRow("listen with a long s")
            << QString(u8R"({"inbounds":[{"port":%P1%,"liſten":"127.0.0.2","protocol":"socks"}],
            %FREEDOM%})")
            << true;
    QTest::newRow("domain-socket transport")
            << QString(R"({"inbounds":[{"port":%P1%,"listen":"127.0.0.1","protocol":"socks"},
            {"port":%P2%,"listen":"127.0.0.1","protocol":"vmess",
            "settings":{"clients":[]},"streamSettings":{"network":"domainsocket",
            "dsSettings":{"path":"%DIR%/engine.sock"}}}],%FREEDOM%})")
            << true;
    QTest::newRow("issued client profile with a user-agent fingerprint")
            << QString(R"json({"log":{"loglevel":"error"},
            "inbounds":[{"listen":"127.0.0.1","port":%P1%,"protocol":"socks",
              "settings":{"auth":"password","udp":true,
                "accounts":[{"user":"u1","pass":"p1"}]}}],
            "outbounds":[{"protocol":"vless","settings":{"vnext":[{"address":"127.0.0.1",
              "port":%P3%,"users":[{"id":"6f1c3a52-8d7e-4b1a-9c0d-2e5f7a9b1c3d",
              "encryption":"none"}]}]},"streamSettings":{"network":"tcp","security":"tls",
              "tlsSettings":{"serverName":"vpn.example.test",
                "fingerprint":"Mozilla/5.0 (X11; Linux x86_64)"}}}]})json")
            << false;
}

void tst_SanitizeNativeConfigEngine::engineRunsWhatIsHandedOver()
{
    QFETCH(QString, input);
    QFETCH(bool, harmful);
    input = fill(input);

    const NativeConfigCheck checked = checkNativeConfig(input);
    QVERIFY2(checked.ok(), qPrintable(checked.reason));
    m_own.clear();
    const QJsonArray inbounds =
            QJsonDocument::fromJson(checked.text.toUtf8()).object().value("inbounds").toArray();
    for (const QJsonValue &inbound : inbounds)
        m_own.append(QStringLiteral("127.0.0.1:%1").arg(inbound.toObject().value("port").toInt()));

    const QString path = m_dir->filePath(QStringLiteral("checked.json"));
    QVERIFY(writeFile(path, checked.text));
    QProcess test;
    test.setProcessChannelMode(QProcess::MergedChannels);
    test.start(m_v2ray, { QStringLiteral("-test"), QStringLiteral("-config"), path });
    QVERIFY(test.waitForFinished(engineWaitMs));
    const QByteArray testOutput = test.readAll();
    QVERIFY2(test.exitStatus() == QProcess::NormalExit && test.exitCode() == 0,
             testOutput.constData());
    QVERIFY2(testOutput.contains("Configuration OK"), testOutput.constData());

    const QStringList seen = run(checked.text, m_ports[0], false);
    QVERIFY2(seen.isEmpty(), qPrintable(seen.join(QLatin1String("; "))));

    if (harmful) {
        const QStringList raw = run(input, 0, true);
        QVERIFY2(!raw.isEmpty(), "the input itself did no harm: the row proves nothing");
    }
}

// Documents the check refuses, which this engine, given them, reads so that
// it listens elsewhere or makes a file.
void tst_SanitizeNativeConfigEngine::refusedDocumentsHarmThisEngine_data()
{
    QTest::addColumn<QString>("input");

    QTest::newRow("log twice: the engine merges both")
            << QString(R"({"log":{"access":"%DIR%/access.log"},"log":{"loglevel":"warning"},
            %OWN%,%FREEDOM%})");
    QTest::newRow("inbounds and Inbounds: the engine takes the last")
            << QString(R"({"inbounds":[{"port":%P1%,"listen":"127.0.0.1","protocol":"socks"}],
            "Inbounds":[{"port":%P2%,"listen":"127.0.0.2","protocol":"socks"}],%FREEDOM%})");
}

void tst_SanitizeNativeConfigEngine::refusedDocumentsHarmThisEngine()
{
    QFETCH(QString, input);
    input = fill(input);
    m_own = QStringList{ QStringLiteral("127.0.0.1:%1").arg(m_ports[0]) };
    const NativeConfigCheck checked = checkNativeConfig(input);
    QVERIFY(!checked.ok());
    QVERIFY(checked.text.isEmpty());
    const QStringList raw = run(input, 0, true);
    QVERIFY2(!raw.isEmpty(), "the input itself did no harm: the row proves nothing");
}

QTEST_GUILESS_MAIN(tst_SanitizeNativeConfigEngine)
#include "tst_sanitizenativeconfigengine.moc"
