// The OpenVPN runner against the fake privileged service: its command line and
// private profile, start failures, the management dialogue with a stand-in
// OpenVPN, stop and clean-up, and a real openvpn client reaching a real
// point-to-point openvpn server on loopback.
#include "fakeprivilegedservice.h"
#include "messagecatcher.h"
#include "openvpnpeer.h"
#include "vpn/ipcclient.h"
#include "vpn/openvpnprotocol.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

using corvane::ErrorCode;

namespace {

// Each test builds a JSON configuration, constructs a runner from it and calls start(), then
// learns the management port and process number from the calls the fake service recorded. Most
// dialogue tests then connect a socket to that port, prove themselves with the secret from the
// written profile, send management lines and compare the signals, written commands and service
// calls that follow. One service object is shared by the whole run, so init() restarts it where
// needed and clears its script and records. Port and process number come out of those records, so
// they must be read before a test calls clearCalls().
constexpr int kOpenVpnProgram = 1;

// The profile text sits one level down, under "openvpn_config_data" and then "config";
// startFailures removes the outer key to get a configuration without a profile. The kill switch
// option is the text "true" or "false", not a JSON boolean, and is off unless a test asks for it.
QJsonObject configuration(const QString &profile,
                          const QString &killSwitch = QStringLiteral("false"))
{
    QJsonObject openVpn;
    openVpn.insert(QStringLiteral("config"), profile);
    QJsonObject config;
    config.insert(QStringLiteral("hostName"), QStringLiteral("127.0.0.1"));
    config.insert(QStringLiteral("protocol"), QStringLiteral("openvpn"));
    config.insert(QStringLiteral("killSwitchOption"), killSwitch);
    config.insert(QStringLiteral("openvpn_config_data"), openVpn);
    return config;
}

const QString plainProfile = QStringLiteral("client\ndev null\nremote 127.0.0.1 1194\n");

// Turns the first argument of each recorded signal into an int, because the tests compare against
// QList<int> literals and QTest data columns. The order of emission is kept, and repeated states
// stay in the list.
QList<int> statesOf(const QSignalSpy &spy)
{
    QList<int> states;
    for (const QList<QVariant> &args : spy)
        states << int(args.at(0).value<Vpn::ConnectionState>());
    return states;
}

// A runner whose port probe always fails, so it falls back to the fixed port.
class NoFreePortRunner : public OpenVpnProtocol
{
public:
    using OpenVpnProtocol::OpenVpnProtocol;

protected:
    // Refuses whatever port is asked about, so selectMgmtPort() cannot settle on a probed one,
    // however many are free on the machine.
    bool managementPortIsFree(unsigned int) const override { return false; }
};

// Waits, with this thread's events running (calls leave through them), until
// the service has recorded a call of `slot`.
bool waitForCall(const FakePrivilegedService &service, const QString &slot)
{
    // qWaitFor evaluates the condition again between rounds of event processing and gives up after
    // five seconds with false. The records are searched from the beginning, so a call made before
    // this function was entered satisfies it at once; clear the records first when a new call is
    // meant.
    return QTest::qWaitFor(
            [&] {
                for (const FakeCall &call : service.calls())
                    if (call.slot == slot)
                        return true;
                return false;
            },
            5000);
}

// The call that set the privileged process's arguments. Process calls carry no
// reply, so they are waited for: the runner's "start" comes after them.
FakeCall argumentsCall(const FakePrivilegedService &service)
{
    // The result is not checked: after a timeout the search below simply finds nothing, and the
    // caller's comparison fails on the empty value. "start" is the last of the three process
    // calls, so once it is recorded "setArguments" is there too.
    waitForCall(service, QStringLiteral("start"));
    // The first match wins. In a test that starts a runner twice without clearing the records,
    // this gives the process of the first start. Process number 0 marks calls to the service
    // itself and is passed over.
    for (const FakeCall &call : service.calls())
        if (call.process != 0 && call.slot == QLatin1String("setArguments"))
            return call;
    return {};
}

// With no recorded call the argument list is empty; value(0) then gives an invalid variant and the
// result is an empty list instead of an out-of-range access.
QStringList argumentsOf(const FakePrivilegedService &service)
{
    return argumentsCall(service).args.value(0).toStringList();
}

// The number of the privileged process the runner started.
int processOf(const FakePrivilegedService &service)
{
    return argumentsCall(service).process;
}

// Stops the service and waits until this thread's client has noticed.
bool stopService(FakePrivilegedService &service)
{
    // The replica notices the loss through this thread's events, some time after stop() returns. A
    // runner started before that could still see a valid replica and take another path than the
    // one for an absent service, so callers check the result.
    service.stop();
    const QSharedPointer<IpcInterfaceReplica> replica = IpcClient::Instance()->interfaceReplica();
    return QTest::qWaitFor([&] { return !replica || !replica->isReplicaValid(); }, 5000);
}

quint16 managementPortOf(const FakePrivilegedService &service)
{
    const QStringList arguments = argumentsOf(service);
    const qsizetype at = arguments.indexOf(QStringLiteral("--management"));
    return at >= 0 ? quint16(arguments.value(at + 2).toUInt()) : 0;
}

// Stands in for the OpenVPN client's end of the management connection.
struct FakeManagementClient
{
    // Belongs to the test's own thread, like the runner's end of the connection. Both ends
    // therefore move only while events are processed or a blocking wait such as waitForConnected()
    // runs.
    QTcpSocket socket;
    // Collects across calls, so a condition that is polled repeatedly sees the whole text each
    // time and not just the bytes that came since the last poll.
    QByteArray received;

    bool connectTo(quint16 port)
    {
        socket.connectToHost(QHostAddress::LocalHost, port);
        return socket.waitForConnected(5000);
    }
    // The runner reads on this thread: tests wait for what it does with the
    // bytes (QTRY_*), never a fixed time.
    void send(const QByteArray &bytes)
    {
        // flush() hands the bytes to the system at once where it can, instead of leaving them to
        // the next turn of the event loop. That helps each chunk of a test to arrive as a read of
        // its own.
        socket.write(bytes);
        socket.flush();
    }
    // Everything the runner has written so far, kept until cleared.
    QByteArray receivedSoFar()
    {
        received += socket.readAll();
        return received;
    }
    // Reads what is still waiting in the socket before emptying the buffer; clearing the buffer
    // alone would let those bytes turn up in the next comparison.
    void clearReceived()
    {
        receivedSoFar();
        received.clear();
    }
    // Proves to be the OpenVPN the runner started, as the real one does: the
    // greeting, then the one-time secret of the profile at `profilePath` out
    // of the echo history the runner asks for.
    bool prove(const QString &profilePath)
    {
        // The secret is read from the file on disk, so the runner must still exist: it removes its
        // profile when it is destroyed.
        const QString secret = echoSecretOf(profilePath);
        send(">INFO:OpenVPN Management Interface Version 5 -- type 'help' for more info\r\n");
        if (!QTest::qWaitFor([&] { return receivedSoFar() == "echo all\n"; }, 10000))
            return false;
        send("1797150700," + secret.toLatin1() + "\r\nEND\r\n");
        // The comparison covers everything received since the connection was made, so it also
        // shows the order: the runner asks for state and log messages only after it has seen the
        // secret and the END line. Call this on a fresh client, since earlier bytes in the buffer
        // would spoil the match.
        if (!QTest::qWaitFor([&] { return receivedSoFar() == "echo all\nstate on\nlog on\n"; },
                             10000))
            return false;
        // From here on the tests see only commands written after the proof. managementDialogue
        // relies on this when it expects exactly "bytecount 1" or nothing.
        clearReceived();
        return true;
    }
    // Takes the first line that begins with "echo " and drops those five characters; splitting at
    // the newline has already removed the line end. A file that cannot be opened, or one without
    // such a line, gives an empty string.
    static QString echoSecretOf(const QString &profilePath)
    {
        QFile file(profilePath);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        for (const QByteArray &line : file.readAll().split('\n'))
            if (line.startsWith("echo "))
                return QString::fromLatin1(line.mid(5));
        return {};
    }
};

// Whether a process runs with `text` in its command line.
bool commandLineRuns(const QString &text)
{
    // With -f pgrep matches against the full command line, and "--" keeps a text that begins with
    // a dash from being read as an option. pgrep leaves itself out of its matches and exits with 0
    // only when it found a process.
    QProcess pgrep;
    pgrep.start(QStringLiteral("pgrep"), { QStringLiteral("-f"), QStringLiteral("--"), text });
    pgrep.waitForFinished(10000);
    return pgrep.exitStatus() == QProcess::NormalExit && pgrep.exitCode() == 0;
}

} // namespace

// QTest finds the private slots through the meta-object and runs them in the order declared. A
// slot whose name ends in _data fills the table for the slot without that ending, which then runs
// once per row. initTestCase() and cleanupTestCase() frame the whole run, while init() and
// cleanup() frame each row. Runners are local to their tests; the service and its folder outlive
// them.
class tst_OpenVpnProtocol : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void commandLineAndPrivateProfile();
    void importedProfileIsCleaned();
    void startFailures_data();
    void startFailures();
    void noFreePortFallsBack();
    void serverAddressReachesTheServiceTyped_data();
    void serverAddressReachesTheServiceTyped();
    void prepare_data();
    void prepare();
    void managementDialogue_data();
    void managementDialogue();
    void fatalLineEndsTheAttempt();
    void killSwitchRefusedEndsTheAttempt();
    void unprovenPeerIsNotBelieved_data();
    void unprovenPeerIsNotBelieved();
    void stopBeforeOpenVpnConnected();
    void stopAfterConnected();
    void secondStopDoesNothing();
    void processEndUnaskedIsAFailure();
    void realOpenVpnConnectsAndDisconnects();
    void realOpenVpnArmsKillSwitchAtAnyVerbosity_data();
    void realOpenVpnArmsKillSwitchAtAnyVerbosity();

private:
    // Holds the service's socket, and the wrapper script and log path of the tests with a real
    // openvpn. Declared before m_service so that it is destroyed after it: the socket's folder
    // must not go while the service still uses it.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Created once but started by init(), because some rows stop it and the next one needs it
    // running again.
    std::unique_ptr<FakePrivilegedService> m_service;
};

void tst_OpenVpnProtocol::initTestCase()
{
    // QSignalSpy stores signal arguments as variants, which needs their types known to the
    // meta-type system before the first spy is made.
    qRegisterMetaType<Vpn::ConnectionState>();
    qRegisterMetaType<corvane::ErrorCode>();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // This thread's client is made with the first call and keeps this path.
    const QString socketPath = m_dir->filePath(QStringLiteral("svc"));
    // Has to come before any runner or client call on this thread; a later change of path would
    // not reach a client that already exists.
    IpcClient::setServiceSocketPathForTesting(socketPath);
    IpcClient::setWaitsForTesting(300, 300, 3000);
    m_service = std::make_unique<FakePrivilegedService>(socketPath);
}

void tst_OpenVpnProtocol::init()
{
    // The "service absent" and "absent" rows leave the service stopped, and nothing in those tests
    // starts it again. Doing it here keeps the rows independent of their order, also when one is
    // run alone.
    if (!m_service->isRunning())
        QVERIFY2(m_service->start(), qPrintable(m_service->errorString()));
    // The client finds a restarted service on its own; until then it waits
    // for no service it saw go.
    QTRY_VERIFY_WITH_TIMEOUT(!IpcClient::serviceLostNow(), 10000);
    // Tests script refusals and missing replies without undoing them, so a refused
    // addKillSwitchAllowedRange, say, has to end here. The records are cleared last among the two,
    // so a test starts from an empty list.
    m_service->resetScript();
    m_service->clearCalls();
    // Put back by hand because the "no process node" row switches it off.
    m_service->setPublishProcessNodes(true);
    // Program 1 runs until it is told to stop.
    m_service->setProgramScript(kOpenVpnProgram, FakeProgramScript{});
}

// QTest calls this after a failed row as well. A failing QVERIFY or QCOMPARE returns from the test
// function at once, so anything that must happen between rows belongs here or in init(), not at
// the end of a test.
void tst_OpenVpnProtocol::cleanup()
{
    m_service->releaseHeldCalls();
}

void tst_OpenVpnProtocol::cleanupTestCase()
{
    // The service goes first, while its folder still exists and before the client's settings are
    // changed.
    m_service.reset();
    IpcClient::setServiceSocketPathForTesting({});
    IpcClient::setWaitsForTesting(-1, -1, -1);
}

void tst_OpenVpnProtocol::commandLineAndPrivateProfile()
{
    // Declared outside the block so that both paths can still be checked after the runner, which
    // owns the files, has been destroyed at its end.
    QString path;
    QString folder;
    {
        OpenVpnProtocol runner(configuration(plainProfile));
        path = runner.configPath();
        folder = QFileInfo(path).absolutePath();
        QVERIFY(QFile::exists(path));
        // Each hex digit of the mask is one class in Qt's permission flags: owner, user, group,
        // other. The mask keeps all four, so the folder has to come out as 0x7700; a single bit
        // for group or other, or a missing one for the owner, fails the comparison.
        QCOMPARE(QFileInfo(folder).permissions() & 0x7777,
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser |
                         QFile::WriteUser | QFile::ExeUser);
        // The mask keeps just the group and other digits, and both must be zero. What the owner
        // may do with the file is shown by opening it below.
        QCOMPARE(QFileInfo(path).permissions() & 0x0077, QFileDevice::Permissions());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The rewritten profile, then the one-time secret of this run.
        const QString written = QString::fromUtf8(file.readAll());
        // startsWith() fixes the order: "nobind" first, then the given profile unchanged, then the
        // echo line. prove() depends on that line, since it reads the secret from it.
        QVERIFY2(written.startsWith("nobind\n" + plainProfile + "echo "), qPrintable(written));
        // The pattern ends at the end of the file, so the echo line must be the last one and hold
        // exactly 64 lower-case hex digits.
        QVERIFY2(QRegularExpression("\\necho [0-9a-f]{64}\\n$").match(written).hasMatch(),
                 qPrintable(written));
        // A second runner from the same configuration, not started, shows that the secret differs
        // from runner to runner and is not derived from the profile.
        OpenVpnProtocol other(configuration(plainProfile));
        QVERIFY(FakeManagementClient::echoSecretOf(other.configPath()) !=
                FakeManagementClient::echoSecretOf(path));

        QSignalSpy states(&runner, &VpnProtocol::connectionStateChanged);
        QCOMPARE(runner.start(), ErrorCode::NoError);
        // Connecting is all that start() may report here, since nothing has connected to the
        // management port yet.
        QCOMPARE(statesOf(states), QList<int>{ Vpn::Connecting });

        // This waits for the recorded "start", which is why the exact lists of process calls
        // further down can be compared without another wait.
        const QStringList arguments = argumentsOf(*m_service);
        QCOMPARE(arguments.size(), 6);
        QCOMPARE(arguments.mid(0, 4),
                 (QStringList{ "--config", path, "--management", "127.0.0.1" }));
        const uint port = arguments.at(4).toUInt();
        // The port is chosen at run time, so only its range can be checked. A text that is no
        // number would convert to 0 and fail here too.
        QVERIFY2(port >= 15001 && port <= 65000, qPrintable(arguments.at(4)));
        QCOMPARE(arguments.at(5), QStringLiteral("--management-client"));

        const int process = processOf(*m_service);
        // The order matters: the program and its arguments have to be set before the process is
        // told to start.
        QCOMPARE(m_service->callNames(process),
                 (QStringList{ "setProgram", "setArguments", "start" }));
        for (const FakeCall &call : m_service->calls())
            if (call.process == process && call.slot == QLatin1String("setProgram"))
                QCOMPARE(call.args.value(0).toInt(), kOpenVpnProgram);
        // Process 0 stands for the service itself. The kill switch left by an earlier attempt is
        // released first, then the server's address is let through, and only then is a process
        // asked for, so OpenVPN can reach its server from its first packet.
        QCOMPARE(m_service->callNames(0),
                 (QStringList{ "disableKillSwitch", "addKillSwitchAllowedRange",
                               "createPrivilegedProcess" }));
        for (const FakeCall &call : m_service->calls())
            if (call.slot == QLatin1String("addKillSwitchAllowedRange"))
                QCOMPARE(call.args.value(0).toStringList(), QStringList{ "127.0.0.1" });
    }
    // The profile and its folder go with the runner.
    QVERIFY(!QFile::exists(path));
    QVERIFY(!QFileInfo::exists(folder));
}

// The four added lines each write a directive in a different form: plain, split by a tab,
// indented, and with leading dashes. All must vanish without a trace, leaving the same text that
// plainProfile alone would give.
void tst_OpenVpnProtocol::importedProfileIsCleaned()
{
    const QString imported = plainProfile +
            QStringLiteral("up /tmp/evil.sh\nplugin\t/tmp/evil.so\n   log /tmp/evil.log\n"
                           "--status /tmp/evil.status\n");
    // Must be made before the runner, because the profile is rewritten, and the warning logged, in
    // the runner's constructor. One warning names all four directives in the order they stood in
    // the profile.
    MessageCatcher messages;
    OpenVpnProtocol runner(configuration(imported));
    QFile file(runner.configPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(file.readAll()).startsWith("nobind\n" + plainProfile + "echo "));
    QCOMPARE(messages.count(QtWarningMsg,
                            QStringLiteral("OpenVpnProtocol: directives left out of the "
                                           "profile: up, plugin, log, status")),
             1);
}

// The "failure" text selects what startFailures sets up; the other columns say what start()
// returns, what lastError() keeps, which states are emitted and whether the runner got as far as
// asking for a process.
void tst_OpenVpnProtocol::startFailures_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("lastError");
    QTest::addColumn<QList<int>>("states");
    QTest::addColumn<bool>("processAsked");

    // In the rows that fail on the profile or the server address the only state is Error:
    // Connecting is not reported until those steps have passed.
    QTest::newRow("no profile") << "no profile" << int(ErrorCode::OpenVpnConfigMissing)
                                << int(ErrorCode::OpenVpnConfigMissing) << QList<int>{ Vpn::Error }
                                << false;
    // A profile the reader cannot classify without doubt is not written.
    QTest::newRow("profile refused")
            << "profile refused" << int(ErrorCode::OpenVpnConfigMissing)
            << int(ErrorCode::OpenVpnConfigMissing) << QList<int>{ Vpn::Error } << false;
    // Stored before the import read every file the profile names.
    QTest::newRow("profile naming a file")
            << "profile naming a file" << int(ErrorCode::OpenVpnProfileImportAgain)
            << int(ErrorCode::OpenVpnProfileImportAgain) << QList<int>{ Vpn::Error } << false;
    // The file is written by the constructor and deleted by the test before start(), so start()
    // has to look at the disk again and not rely on the path it holds.
    QTest::newRow("profile vanished")
            << "profile vanished" << int(ErrorCode::OpenVpnConfigMissing)
            << int(ErrorCode::OpenVpnConfigMissing) << QList<int>{ Vpn::Error } << false;
    // Refused or unanswered: the error is recorded, so the window can say it.
    QTest::newRow("server exception refused")
            << "exception refused" << int(ErrorCode::CorvaneServiceConnectionFailed)
            << int(ErrorCode::CorvaneServiceConnectionFailed) << QList<int>{ Vpn::Error } << false;
    // No reply must count as a refusal. Carrying on as if the address had been let through would
    // start an OpenVPN that may not reach its server.
    QTest::newRow("server exception unanswered")
            << "exception unanswered" << int(ErrorCode::CorvaneServiceConnectionFailed)
            << int(ErrorCode::CorvaneServiceConnectionFailed) << QList<int>{ Vpn::Error } << false;
    // The one row with two states. The request for a process is recorded, but the process cannot
    // be reached, so Connecting has already been emitted and Error must follow it.
    QTest::newRow("no process node")
            << "no process node" << int(ErrorCode::CorvaneServiceConnectionFailed)
            << int(ErrorCode::CorvaneServiceConnectionFailed)
            << QList<int>{ Vpn::Connecting, Vpn::Error } << true;
    QTest::newRow("service absent")
            << "service absent" << int(ErrorCode::CorvaneServiceConnectionFailed)
            << int(ErrorCode::CorvaneServiceConnectionFailed) << QList<int>{ Vpn::Error } << false;
}

// The order of the set-up matters: the service is scripted or stopped first, the message catcher
// comes before the runner, and the spy is attached before start(), which emits its states while it
// runs.
void tst_OpenVpnProtocol::startFailures()
{
    QFETCH(QString, failure);
    QFETCH(int, code);
    QFETCH(int, lastError);
    QFETCH(QList<int>, states);
    QFETCH(bool, processAsked);

    // plainProfile has three lines, so the line added here is the fourth, which the expected
    // warning names. In the refused case the quoted word touches the path after it, and the reader
    // will not guess where the directive ends.
    QJsonObject config = configuration(
            failure == QLatin1String("profile refused")
                    ? plainProfile + QStringLiteral("\"up\"/tmp/evil.sh\n")
                    : (failure == QLatin1String("profile naming a file")
                               ? plainProfile + QStringLiteral("ca /etc/ssl/certs/ca.pem\n")
                               : plainProfile));
    if (failure == QLatin1String("no profile"))
        config.remove(QStringLiteral("openvpn_config_data"));
    if (failure == QLatin1String("exception refused"))
        m_service->setReply(QStringLiteral("addKillSwitchAllowedRange"), false);
    if (failure == QLatin1String("exception unanswered"))
        m_service->setNoReply(QStringLiteral("addKillSwitchAllowedRange"));
    if (failure == QLatin1String("no process node"))
        m_service->setPublishProcessNodes(false);
    if (failure == QLatin1String("service absent"))
        QVERIFY(stopService(*m_service));

    MessageCatcher messages;
    OpenVpnProtocol runner(config);
    // An empty path is how the runner shows, before start(), that it wrote no profile.
    if (failure == QLatin1String("no profile") || failure == QLatin1String("profile refused"))
        QVERIFY(runner.configPath().isEmpty());
    if (failure == QLatin1String("profile refused"))
        QCOMPARE(messages.count(QtWarningMsg,
                                QStringLiteral("OpenVpnProfileSanitizer: profile refused: line 4: "
                                               "a quote touching other text")),
                 1);
    // Checks the removal itself, because a file that was already missing would make the row pass
    // for another reason.
    if (failure == QLatin1String("profile vanished"))
        QVERIFY(QFile::remove(runner.configPath()));
    QSignalSpy stateSpy(&runner, &VpnProtocol::connectionStateChanged);

    QCOMPARE(int(runner.start()), code);
    QCOMPARE(int(runner.lastError()), lastError);
    QCOMPARE(statesOf(stateSpy), states);
    // Compares in both directions: the request must be there for "no process node" and must be
    // absent in all other rows.
    QCOMPARE(m_service->callNames(0).contains(QStringLiteral("createPrivilegedProcess")),
             processAsked);
    // Nothing was run.
    for (const FakeCall &call : m_service->calls())
        QCOMPARE(call.process, 0);
    // At least one, not exactly one, as start() may try the service more than once. prepare() is
    // held to the opposite: it must not log this message.
    if (failure == QLatin1String("service absent"))
        QVERIFY(messages.count(
                        QtWarningMsg,
                        QStringLiteral("IpcClient::withInterface(): Service is not running")) >= 1);
}

// Two steps: first the fallback is chosen when every probe fails, then start() meets a fallback
// port that is taken and has to report it before any process is requested.
void tst_OpenVpnProtocol::noFreePortFallsBack()
{
    NoFreePortRunner runner(configuration(plainProfile));
    QCOMPARE(runner.selectMgmtPort(), OpenVpnProtocol::fallbackManagementPort);

    // With the fixed port taken as well, the runner cannot listen. The test
    // runs in a network namespace of its own, so the port is this test's.
    QTcpServer holder;
    QVERIFY2(holder.listen(QHostAddress::LocalHost,
                           quint16(OpenVpnProtocol::fallbackManagementPort)),
             qPrintable(holder.errorString()));
    QSignalSpy states(&runner, &VpnProtocol::connectionStateChanged);
    QCOMPARE(runner.start(), ErrorCode::OpenVpnManagementServerError);
    QCOMPARE(runner.lastError(), ErrorCode::OpenVpnManagementServerError);
    QCOMPARE(statesOf(states), QList<int>{ Vpn::Error });
    // An OpenVPN started without a listening management port would have nobody to report to, so
    // the failure must come before the request for a process.
    QVERIFY(!m_service->callNames(0).contains(QStringLiteral("createPrivilegedProcess")));
}

// What the privileged service is given for the server: only the one literal,
// whatever text the stored entry holds.
void tst_OpenVpnProtocol::serverAddressReachesTheServiceTyped_data()
{
    QTest::addColumn<QString>("hostName");
    // Empty: the attempt ends before the service hears of the server.
    QTest::addColumn<QString>("allowed");
    QTest::newRow("IPv4") << "192.0.2.7"
                          << "192.0.2.7";
    // The service gets the address in its shortest lower-case form, which shows that it was parsed
    // and written out anew and not passed on as text.
    QTest::newRow("IPv6 in capitals, long") << "2001:DB8:0:0:0:0:0:1"
                                            << "2001:db8::1";
    // A scope is kept when it names an interface; lo exists on the machine that runs the test. The
    // two rows with shell text in the same place must fail.
    QTest::newRow("IPv6 with an interface") << "fe80::1%lo"
                                            << "fe80::1%lo";
    // Names are resolved before the service hears of them. The test also accepts ::1, since the
    // system decides which loopback address comes first.
    QTest::newRow("a name") << "localhost"
                            << "127.0.0.1";
    QTest::newRow("shell in the scope") << "fe80::1%;touch${IFS}marker;"
                                        << "";
    QTest::newRow("command in the scope") << "fe80::1%$(id)"
                                          << "";
    QTest::newRow("leading blank") << " 1.1.1.1"
                                   << "";
    // Some system functions read 1.1.1 as 1.1.0.1. Such short forms have to be refused, or the
    // address let through might not be the one the user meant.
    QTest::newRow("short form") << "1.1.1"
                                << "";
    // Two valid addresses in one entry are refused as a whole; neither of them may reach the
    // service.
    QTest::newRow("two addresses") << "1.1.1.1 2.2.2.2"
                                   << "";
}

void tst_OpenVpnProtocol::serverAddressReachesTheServiceTyped()
{
    QFETCH(QString, hostName);
    QFETCH(QString, allowed);
    QJsonObject config = configuration(plainProfile, QStringLiteral("true"));
    config.insert(QStringLiteral("hostName"), hostName);
    OpenVpnProtocol runner(config);
    // From here the records hold only what start() causes, so the refused rows can compare the
    // complete list of service calls.
    m_service->clearCalls();
    const ErrorCode started = runner.start();
    if (allowed.isEmpty()) {
        // The single disableKillSwitch shows where the attempt stops: after the clean-up, before
        // an address is let through or a process created.
        QCOMPARE(started, ErrorCode::HostNameNotResolved);
        // Only the clean-up of an attempt before it.
        QCOMPARE(m_service->callNames(0), QStringList{ "disableKillSwitch" });
        return;
    }
    QCOMPARE(started, ErrorCode::NoError);
    // A separate wait makes sure the loop below has at least one call to look at; with an empty
    // list it would pass without checking anything.
    QVERIFY(waitForCall(*m_service, QStringLiteral("addKillSwitchAllowedRange")));
    for (const FakeCall &call : m_service->calls()) {
        if (call.slot == QLatin1String("addKillSwitchAllowedRange")) {
            const QStringList ranges = call.args.value(0).toStringList();
            QVERIFY(ranges == QStringList{ allowed } ||
                    (hostName == QLatin1String("localhost") &&
                     ranges == QStringList{ QStringLiteral("::1") }));
        }
    }
    runner.stop();
}

// The "calls" column is the full list of service calls in order, so a row also shows which later
// step was skipped: with an adapter present, checkAndInstallDriver is not asked.
void tst_OpenVpnProtocol::prepare_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("calls");

    QTest::newRow("an adapter exists") << "taps" << 0 << QStringList{ "getTapList" };
    // The test has no branch for "driver true": this row runs on the replies the fake service
    // gives after init(), and the expected calls show that its adapter list is empty and the
    // driver check succeeds.
    QTest::newRow("driver installed")
            << "driver true" << 0 << QStringList{ "getTapList", "checkAndInstallDriver" };
    QTest::newRow("driver not installed")
            << "driver false" << int(ErrorCode::OpenVpnTapAdapterError)
            << QStringList{ "getTapList", "checkAndInstallDriver" };
    // A missing answer is not taken for an empty list; otherwise the runner would go on to install
    // a driver for adapters that may exist.
    QTest::newRow("adapter list unanswered")
            << "taps unanswered" << int(ErrorCode::InternalError) << QStringList{ "getTapList" };
    QTest::newRow("service absent")
            << "absent" << int(ErrorCode::CorvaneServiceConnectionFailed) << QStringList();
}

void tst_OpenVpnProtocol::prepare()
{
    QFETCH(QString, script);
    QFETCH(int, code);
    QFETCH(QStringList, calls);

    if (script == QLatin1String("taps"))
        m_service->setReply(QStringLiteral("getTapList"), QStringList{ "tap0" });
    if (script == QLatin1String("driver false"))
        m_service->setReply(QStringLiteral("checkAndInstallDriver"), false);
    if (script == QLatin1String("taps unanswered"))
        m_service->setNoReply(QStringLiteral("getTapList"));
    if (script == QLatin1String("absent"))
        QVERIFY(stopService(*m_service));

    MessageCatcher messages;
    OpenVpnProtocol runner(configuration(plainProfile));
    // Leaves out anything recorded while the runner was constructed, so the list below belongs to
    // prepare() alone.
    m_service->clearCalls();
    QCOMPARE(int(runner.prepare()), code);
    QCOMPARE(m_service->callNames(0), calls);
    // start() logs this warning when the service is gone, prepare() has to report the same
    // condition through its return value alone.
    if (script == QLatin1String("absent"))
        QCOMPARE(messages.countContaining(QtWarningMsg, QStringLiteral("Service is not running")),
                 0);
}

// "chunks" are sent one by one to a runner that has already accepted the peer; the remaining
// columns except "killSwitch" describe everything seen afterwards. Empty expectations are checked
// as strictly as filled ones: an empty "serviceCalls" means that the service must not be called.
void tst_OpenVpnProtocol::managementDialogue_data()
{
    QTest::addColumn<QList<QByteArray>>("chunks");
    QTest::addColumn<QString>("killSwitch");
    QTest::addColumn<QByteArray>("commands");
    QTest::addColumn<QList<int>>("states");
    QTest::addColumn<QString>("routeGateway");
    QTest::addColumn<QString>("localAddress");
    QTest::addColumn<QString>("vpnGateway");
    QTest::addColumn<QList<int>>("errors");
    QTest::addColumn<QStringList>("bytes");
    QTest::addColumn<QStringList>("serviceCalls");

    const QByteArray greeting =
            ">INFO:OpenVPN Management Interface Version 5 -- type 'help' for more info\r\n";
    // The fields after the state name are the detail, the tunnel's local IPv4 address, the
    // server's address and its port. The tunnel address is empty here, which is harmless with the
    // kill switch off and ends the attempt with it on.
    const QByteArray connected = ">STATE:1797150701,CONNECTED,SUCCESS,,127.0.0.1,1194,,\r\n";
    const QByteArray push = ">LOG:1797150701,,PUSH: Received control message: 'PUSH_REPLY,route "
                            "10.8.0.1,topology net30,ifconfig 10.8.0.6 10.8.0.5,ifconfig-ipv6 "
                            "fd00::2/64 fd00::1,peer-id 0'\r\n";

    // The greeting was answered while the peer proved itself.
    QTest::newRow("second greeting")
            << QList<QByteArray>{ greeting } << "false" << QByteArray() << QList<int>() << ""
            << ""
            << "" << QList<int>() << QStringList() << QStringList();
    // Greeting and state arrive in one read, so the runner has to split its input into lines and
    // handle both. Once connected it asks for byte counts every second.
    QTest::newRow("connected") << QList<QByteArray>{ greeting + connected } << "false"
                               << QByteArray("bytecount 1\n") << QList<int>{ Vpn::Connected } << ""
                               << ""
                               << "" << QList<int>() << QStringList() << QStringList();
    // The first read ends in "CONNEC" without a line end. The runner must keep that piece until
    // "TED,SUCCESS" completes the line; handling it early would lose the connection report.
    QTest::newRow("connected line split over two reads")
            << QList<QByteArray>{ ">STATE:1797150701,CONNEC", "TED,SUCCESS,,127.0.0.1,1194,,\r\n" }
            << "false" << QByteArray("bytecount 1\n") << QList<int>{ Vpn::Connected } << ""
            << ""
            << "" << QList<int>() << QStringList() << QStringList();
    // Three states in one read come out as three signals in the same order, and "bytecount 1" is
    // written once, for CONNECTED.
    QTest::newRow("reconnecting, then exiting")
            << QList<QByteArray>{ connected +
                                  ">STATE:1797150702,RECONNECTING,ping-restart,,,,,\r\n"
                                  ">STATE:1797150703,EXITING,SIGTERM,,,,,\r\n" }
            << "false" << QByteArray("bytecount 1\n")
            << QList<int>{ Vpn::Connected, Vpn::Reconnecting, Vpn::Disconnecting } << ""
            << ""
            << "" << QList<int>() << QStringList() << QStringList();
    QTest::newRow("default gateway, both forms")
            << QList<QByteArray>{ ">LOG:1,,net_route_v4_best_gw query: dst 0.0.0.0\r\n"
                                  ">LOG:1,,net_route_v4_best_gw result: via 192.0.2.1 dev eth0\r\n"
                                  ">LOG:1,,ROUTE_GATEWAY 192.0.2.7/255.255.255.0 IFACE=eth0\r\n"
                                  ">LOG:1,,net_route_v4_best_gw query: dst 0.0.0.0\r\n" }
            << "false" << QByteArray() << QList<int>() << "192.0.2.7"
            << ""
            << "" << QList<int>() << QStringList() << QStringList();
    QTest::newRow("pushed addresses, kill switch off")
            << QList<QByteArray>{ push } << "false" << QByteArray() << QList<int>() << ""
            << "10.8.0.6"
            << "10.8.0.5" << QList<int>() << QStringList() << QStringList();
    // The kill switch is armed when OpenVPN reports the connection, before
    // the runner does, whatever the profile's verbosity.
    const QByteArray connectedWithAddress =
            ">STATE:1797150702,CONNECTED,SUCCESS,10.8.0.6,127.0.0.1,1194,,\r\n";
    // The addresses are read from the pushed options and kept, but the service is not called:
    // options alone do not mean that the tunnel is up.
    QTest::newRow("pushed options alone arm nothing")
            << QList<QByteArray>{ push } << "true" << QByteArray() << QList<int>() << ""
            << "10.8.0.6"
            << "10.8.0.5" << QList<int>() << QStringList() << QStringList();
    QTest::newRow("pushed addresses, connected, kill switch on")
            << QList<QByteArray>{ push + connectedWithAddress } << "true"
            << QByteArray("bytecount 1\n") << QList<int>{ Vpn::Connected } << ""
            << "10.8.0.6"
            << "10.8.0.5" << QList<int>() << QStringList() << QStringList{ "enableKillSwitch" };
    // Without the log line the local address comes from the STATE line. The gateway stays empty,
    // because that line does not carry one, and the kill switch is armed all the same.
    QTest::newRow("connected without the pushed options logged, kill switch on")
            << QList<QByteArray>{ connectedWithAddress } << "true" << QByteArray("bytecount 1\n")
            << QList<int>{ Vpn::Connected } << ""
            << "10.8.0.6"
            << "" << QList<int>() << QStringList() << QStringList{ "enableKillSwitch" };
    // The fourth field is empty and the ninth holds the IPv6 address. It is a tunnel address like
    // any other, so the kill switch can be armed, and it is kept in lower case.
    QTest::newRow("connected over IPv6 only, kill switch on")
            << QList<QByteArray>{ ">STATE:1,CONNECTED,SUCCESS,,127.0.0.1,1194,,,FD00::2\r\n" }
            << "true" << QByteArray("bytecount 1\n") << QList<int>{ Vpn::Connected } << ""
            << "fd00::2"
            << "" << QList<int>() << QStringList() << QStringList{ "enableKillSwitch" };
    // Rather no connection than one the user believes protected.
    QTest::newRow("connected, no tunnel address, kill switch on")
            << QList<QByteArray>{ connected } << "true" << QByteArray("signal SIGTERM\n")
            << QList<int>{ Vpn::Error } << ""
            << ""
            << "" << QList<int>{ ErrorCode::KillSwitchAddressesUnknown } << QStringList()
            << QStringList{ "disableKillSwitch" };
    // The field starts with a valid address but has more behind it. It is refused as a whole and
    // treated like a missing address, so no part of it reaches the service.
    QTest::newRow("connected, a tunnel address that is no literal, kill switch on")
            << QList<QByteArray>{ ">STATE:1,CONNECTED,SUCCESS,10.8.0.6 ;id,127.0.0.1,1194,,\r\n" }
            << "true" << QByteArray("signal SIGTERM\n") << QList<int>{ Vpn::Error } << ""
            << ""
            << "" << QList<int>{ ErrorCode::KillSwitchAddressesUnknown } << QStringList()
            << QStringList{ "disableKillSwitch" };
    // The options carry no ifconfig, so both addresses must stay empty; being pushed options is
    // not enough to set anything.
    QTest::newRow("push without addresses arms nothing")
            << QList<QByteArray>{ ">LOG:1,,PUSH: Received control message: 'PUSH_REPLY,cipher "
                                  "AES-256-GCM,tun-mtu 1500'\r\n" }
            << "true" << QByteArray() << QList<int>() << ""
            << ""
            << "" << QList<int>() << QStringList() << QStringList();
    // A fatal error ends the attempt: OpenVPN is told to exit and the kill
    // switch is released; what follows is not read.
    QTest::newRow("fatal error")
            << QList<QByteArray>{ ">FATAL:Cannot open TUN/TAP dev /dev/net/tun\r\n", connected }
            << "false" << QByteArray("signal SIGTERM\n") << QList<int>{ Vpn::Error } << ""
            << ""
            << "" << QList<int>{ ErrorCode::OpenVpnUnknownError } << QStringList()
            << QStringList{ "disableKillSwitch" };
    // The same ending as any fatal error, but this text has an error code of its own, which lets
    // the user be told what is wrong.
    QTest::newRow("fatal error, adapters in use")
            << QList<QByteArray>{ ">FATAL:All tap-windows6 adapters on this system are currently "
                                  "in use or disabled.\r\n" }
            << "false" << QByteArray("signal SIGTERM\n") << QList<int>{ Vpn::Error } << ""
            << ""
            << "" << QList<int>{ ErrorCode::OpenVpnAdaptersInUseError } << QStringList()
            << QStringList{ "disableKillSwitch" };
    // OpenVPN sends running totals, the signal carries differences. 100,50 counts from zero;
    // 300,80 gives 200,30; the line with a single number is skipped and leaves the totals alone;
    // 350,80 then gives 50,0 against 300,80.
    QTest::newRow("byte counts as increments")
            << QList<QByteArray>{ connected +
                                  ">BYTECOUNT:100,50\r\n>BYTECOUNT:300,80\r\n"
                                  ">BYTECOUNT:300\r\n>BYTECOUNT:350,80\r\n" }
            << "false" << QByteArray("bytecount 1\n") << QList<int>{ Vpn::Connected } << ""
            << ""
            << "" << QList<int>() << QStringList{ "100,50", "200,30", "50,0" } << QStringList();
    // An empty line and one of blanks come before the state line in the same read. Taking an empty
    // line for the end of the input would leave CONNECTED unread.
    QTest::newRow("a blank line does not hold back the rest")
            << QList<QByteArray>{ "\r\n  \r\n" + connected } << "false"
            << QByteArray("bytecount 1\n") << QList<int>{ Vpn::Connected } << ""
            << ""
            << "" << QList<int>() << QStringList() << QStringList();
}

// Starts a runner, proves the peer, plays the row's chunks and compares everything visible from
// outside in one list. A new kind of effect belongs in both "observed" and "expected" at the same
// position.
void tst_OpenVpnProtocol::managementDialogue()
{
    QFETCH(QList<QByteArray>, chunks);
    QFETCH(QString, killSwitch);
    QFETCH(QByteArray, commands);
    QFETCH(QList<int>, states);
    QFETCH(QString, routeGateway);
    QFETCH(QString, localAddress);
    QFETCH(QString, vpnGateway);
    QFETCH(QList<int>, errors);
    QFETCH(QStringList, bytes);
    QFETCH(QStringList, serviceCalls);

    OpenVpnProtocol runner(configuration(plainProfile, killSwitch));
    QCOMPARE(runner.start(), ErrorCode::NoError);
    FakeManagementClient openvpn;
    QVERIFY(openvpn.connectTo(managementPortOf(*m_service)));
    QVERIFY(openvpn.prove(runner.configPath()));

    // Attached after the proof, so Connecting from start() is not in the lists and the rows name
    // only what their chunks cause.
    QSignalSpy stateSpy(&runner, &VpnProtocol::connectionStateChanged);
    QSignalSpy errorSpy(&runner, &VpnProtocol::protocolError);
    QSignalSpy byteSpy(&runner, &VpnProtocol::bytesChanged);
    // Comes after managementPortOf(), which needs the recorded arguments, and removes the calls of
    // start() from the comparison.
    m_service->clearCalls();

    for (qsizetype i = 0; i < chunks.size(); ++i) {
        // Pacing, not a wait for a result: each chunk arrives as a read of its own.
        if (i > 0)
            QTest::qWait(100);
        openvpn.send(chunks.at(i));
    }

    // Everything the dialogue shows, one line per kind, so that one wait
    // covers what must appear and a failure names what differs.
    const auto join = [](const auto &values) {
        // Every value goes through QVariant so that lists of numbers and of states give the same
        // kind of text; an empty list gives an empty string.
        QStringList texts;
        for (const auto &value : values)
            texts << QVariant(value).toString();
        return texts.join(QLatin1Char(' '));
    };
    // Reads the live objects anew at each call. That is what allows QTRY_COMPARE to poll it, and
    // it costs no data, since receivedSoFar() and the spies keep what they have collected.
    const auto observed = [&] {
        QList<int> gotErrors;
        for (const QList<QVariant> &args : errorSpy)
            gotErrors << args.at(0).value<corvane::ErrorCode>();
        QStringList gotBytes;
        for (const QList<QVariant> &args : byteSpy)
            gotBytes << QStringLiteral("%1,%2")
                                .arg(args.at(0).toULongLong())
                                .arg(args.at(1).toULongLong());
        return QStringList{ "commands: " + QString::fromLatin1(openvpn.receivedSoFar()),
                            "states: " + join(statesOf(stateSpy)),
                            "route gateway: " + runner.routeGateway(),
                            "local address: " + runner.vpnLocalAddress(),
                            "vpn gateway: " + runner.vpnGateway(),
                            "errors: " + join(gotErrors),
                            "bytes: " + gotBytes.join(QLatin1Char(' ')),
                            "service calls: " + m_service->callNames(0).join(QLatin1Char(' ')) };
    };
    const QStringList expected{ "commands: " + QString::fromLatin1(commands),
                                "states: " + join(states),
                                "route gateway: " + routeGateway,
                                "local address: " + localAddress,
                                "vpn gateway: " + vpnGateway,
                                "errors: " + join(errors),
                                "bytes: " + bytes.join(QLatin1Char(' ')),
                                "service calls: " + serviceCalls.join(QLatin1Char(' ')) };
    // Polls until the complete picture matches, so the order in which commands, signals and
    // service calls arrive relative to each other does not matter.
    QTRY_COMPARE_WITH_TIMEOUT(observed(), expected, 10000);
    // Nothing more follows.
    QTest::qWait(100);
    // The wait above ends at the first match. This second look catches effects that come later,
    // such as a command written twice or a state after the final one.
    QCOMPARE(observed(), expected);
    for (const FakeCall &call : m_service->calls()) {
        if (call.slot != QLatin1String("enableKillSwitch"))
            continue;
        // Looks at the arguments only in rows that arm the kill switch; the list of call names has
        // already shown whether there should be such a call. Both server entries must be the
        // loopback address from the configuration.
        const QJsonObject excluded = call.args.value(0).toJsonObject();
        QCOMPARE(excluded.value(QStringLiteral("vpnServer")).toString(),
                 QStringLiteral("127.0.0.1"));
        QCOMPARE(excluded.value(QStringLiteral("hostName")).toString(),
                 QStringLiteral("127.0.0.1"));
        QCOMPARE(call.args.value(1).toInt(), 0);
    }
}

// The CONNECTED line travels in the same packet as the fatal one, so it is already in the runner's
// buffer when the attempt ends. It must be dropped, and so must lines that arrive later.
void tst_OpenVpnProtocol::fatalLineEndsTheAttempt()
{
    OpenVpnProtocol runner(configuration(plainProfile));
    QCOMPARE(runner.start(), ErrorCode::NoError);
    FakeManagementClient openvpn;
    QVERIFY(openvpn.connectTo(managementPortOf(*m_service)));
    QVERIFY(openvpn.prove(runner.configPath()));
    QSignalSpy stateSpy(&runner, &VpnProtocol::connectionStateChanged);
    QSignalSpy errorSpy(&runner, &VpnProtocol::protocolError);

    openvpn.send(">FATAL:something broke\r\n>STATE:1,CONNECTED,SUCCESS,,,,,\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(errorSpy.count(), 1, 10000);
    QCOMPARE(runner.lastError(), ErrorCode::OpenVpnUnknownError);

    // Later data lets nothing through: the attempt is over.
    openvpn.send(">LOG:1,,anything\r\n>STATE:2,CONNECTED,SUCCESS,,,,,\r\n");
    QTRY_VERIFY_WITH_TIMEOUT(openvpn.receivedSoFar().contains("signal SIGTERM"), 10000);
    // The absence of an effect cannot be waited for, so this gives the runner a fixed time in
    // which to do something wrong.
    QTest::qWait(200);
    // One Error and one protocolError for the whole dialogue: neither the two CONNECTED lines nor
    // the end of the attempt may add another.
    QCOMPARE(statesOf(stateSpy), QList<int>{ Vpn::Error });
    QCOMPARE(errorSpy.count(), 1);
}

void tst_OpenVpnProtocol::killSwitchRefusedEndsTheAttempt()
{
    // Scripted before the start, though it takes effect only when OpenVPN reports CONNECTED, as
    // that is when the runner arms the kill switch.
    m_service->setReply(QStringLiteral("enableKillSwitch"), false);
    OpenVpnProtocol runner(configuration(plainProfile, QStringLiteral("true")));
    QCOMPARE(runner.start(), ErrorCode::NoError);
    FakeManagementClient openvpn;
    QVERIFY(openvpn.connectTo(managementPortOf(*m_service)));
    QVERIFY(openvpn.prove(runner.configPath()));
    QSignalSpy stateSpy(&runner, &VpnProtocol::connectionStateChanged);
    QSignalSpy errorSpy(&runner, &VpnProtocol::protocolError);

    // The tunnel address is valid here. That separates this case, where the service says no and
    // the error is KillSwitchNotArmed, from the rows of managementDialogue that lack a usable
    // address.
    openvpn.send(">STATE:1,CONNECTED,SUCCESS,10.8.0.6,127.0.0.1,1194,,\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(errorSpy.count(), 1, 10000);
    QCOMPARE(runner.lastError(), ErrorCode::KillSwitchNotArmed);
    QTRY_VERIFY_WITH_TIMEOUT(openvpn.receivedSoFar().contains("signal SIGTERM"), 10000);
    // Never reported as connected.
    QCOMPARE(statesOf(stateSpy), QList<int>{ Vpn::Error });
}

// Another program on this machine (or one relayed by a root engine) that
// reaches the management port first: nothing it says moves the runner, it
// learns nothing and cannot stop OpenVPN, and the real OpenVPN still gets in.
void tst_OpenVpnProtocol::unprovenPeerIsNotBelieved_data()
{
    QTest::addColumn<QByteArray>("lines");
    // One line for each thing the test looks at: a state, a route gateway, tunnel addresses and an
    // error. If the runner believed any of them, at least one of the checks would show it.
    const QByteArray believed = ">STATE:1,CONNECTED,SUCCESS,,,,,\r\n"
                                ">LOG:1,,ROUTE_GATEWAY 192.0.2.9/255.255.255.0 IFACE=eth0\r\n"
                                ">LOG:1,,PUSH: Received control message: 'PUSH_REPLY,"
                                "ifconfig 10.8.0.6 10.8.0.5'\r\n>FATAL:x\r\n";
    const QByteArray greeting = ">INFO:OpenVPN Management Interface Version 5\r\n";
    // Without the greeting the runner has no reason to ask for the echo history, so the lines come
    // before any question.
    QTest::newRow("no greeting") << believed;
    // The history ends without having held a secret, which settles the matter: the peer has had
    // its chance and is dropped.
    QTest::newRow("no secret") << greeting + "END\r\n" + believed;
    QTest::newRow("a wrong secret") << greeting + "1,0123456789abcdef\r\nEND\r\n" + believed;
    // No END line follows, so the proof is still open. The lines must be ignored in the meantime,
    // and the connection is not yet dropped.
    QTest::newRow("lines before the history ends") << greeting + believed;
}

void tst_OpenVpnProtocol::unprovenPeerIsNotBelieved()
{
    QFETCH(QByteArray, lines);
    OpenVpnProtocol runner(configuration(plainProfile, QStringLiteral("true")));
    QCOMPARE(runner.start(), ErrorCode::NoError);
    // Port and process number are taken from the recorded calls, so both must be read before
    // clearCalls() below.
    const quint16 port = managementPortOf(*m_service);
    const int process = processOf(*m_service);
    // Attached after start(), so its Connecting is not counted and any signal at all is a failure.
    QSignalSpy stateSpy(&runner, &VpnProtocol::connectionStateChanged);
    QSignalSpy errorSpy(&runner, &VpnProtocol::protocolError);
    m_service->clearCalls();

    FakeManagementClient impostor;
    QVERIFY(impostor.connectTo(port));
    impostor.send(lines);
    // The runner answers at most with its question, never with its secret.
    QTest::qWait(300);
    QVERIFY(impostor.receivedSoFar().isEmpty() || impostor.receivedSoFar() == "echo all\n");
    QCOMPARE(stateSpy.count(), 0);
    QCOMPARE(errorSpy.count(), 0);
    QCOMPARE(runner.routeGateway(), QString());
    QCOMPARE(runner.vpnLocalAddress(), QString());
    QCOMPARE(m_service->callNames(0), QStringList());

    // Dropped once it fails to prove itself; the real one connects after it.
    if (lines.contains("END")) {
        // The runner has to let go of the failed peer by itself; the test does not close the
        // impostor's socket.
        QTRY_VERIFY_WITH_TIMEOUT(impostor.socket.state() == QAbstractSocket::UnconnectedState,
                                 10000);
        // A new connection to the same port, with the secret this time, shows that the failed
        // attempt neither used up the secret nor stopped the listening.
        FakeManagementClient openvpn;
        QVERIFY(openvpn.connectTo(port));
        QVERIFY(openvpn.prove(runner.configPath()));
        // This line carries a tunnel address because the kill switch is on; without one the runner
        // would end the attempt instead of connecting.
        openvpn.send(">STATE:1,CONNECTED,SUCCESS,10.8.0.6,127.0.0.1,1194,,\r\n");
        QTRY_VERIFY_WITH_TIMEOUT(runner.isConnected(), 10000);
    } else {
        // Stopping is never asked of an unproven peer: the process is closed.
        runner.stop();
        // Here the peer is still connected but unproven. A "signal SIGTERM" sent to it would not
        // reach OpenVPN, which would go on running.
        QVERIFY(!impostor.receivedSoFar().contains("signal"));
        QVERIFY(waitForCall(*m_service, QStringLiteral("close")));
        // The records were cleared after the start, so this is everything the process was told
        // since then.
        QCOMPARE(m_service->callNames(process), QStringList{ "close" });
    }
}

void tst_OpenVpnProtocol::stopBeforeOpenVpnConnected()
{
    OpenVpnProtocol runner(configuration(plainProfile));
    QCOMPARE(runner.start(), ErrorCode::NoError);
    // Read before the records are cleared, because both values are looked up in them.
    const int process = processOf(*m_service);
    const quint16 port = managementPortOf(*m_service);
    QSignalSpy stateSpy(&runner, &VpnProtocol::connectionStateChanged);
    m_service->clearCalls();

    // No management connection: "signal SIGTERM" cannot be written, so the
    // process is closed instead.
    runner.stop();
    // stop() emits both states before it returns, so they can be compared without waiting, unlike
    // the call to the process below.
    QCOMPARE(statesOf(stateSpy), (QList<int>{ Vpn::Disconnecting, Vpn::Disconnected }));
    QVERIFY(waitForCall(*m_service, QStringLiteral("close")));
    QCOMPARE(m_service->callNames(process), QStringList{ "close" });
    QCOMPARE(m_service->callNames(0), QStringList{ "disableKillSwitch" });

    // The port no longer listens.
    QTcpSocket late;
    // The port number was saved before the stop. A server left listening would accept this
    // connection, and a later start could then find the port taken.
    late.connectToHost(QHostAddress::LocalHost, port);
    QVERIFY(!late.waitForConnected(2000));
}

void tst_OpenVpnProtocol::stopAfterConnected()
{
    OpenVpnProtocol runner(configuration(plainProfile));
    QCOMPARE(runner.start(), ErrorCode::NoError);
    const int process = processOf(*m_service);
    FakeManagementClient openvpn;
    QVERIFY(openvpn.connectTo(managementPortOf(*m_service)));
    QVERIFY(openvpn.prove(runner.configPath()));
    openvpn.send(">STATE:1,CONNECTED,SUCCESS,,,,,\r\n");
    QTRY_VERIFY_WITH_TIMEOUT(runner.isConnected(), 10000);
    // "bytecount 1" has to arrive before the buffer is cleared. Otherwise it could come in after
    // clearReceived() and spoil the exact comparison with "signal SIGTERM" below.
    QTRY_COMPARE_WITH_TIMEOUT(openvpn.receivedSoFar(), QByteArray("bytecount 1\n"), 10000);
    openvpn.clearReceived();
    m_service->clearCalls();

    QSignalSpy stateSpy(&runner, &VpnProtocol::connectionStateChanged);
    runner.stop();
    QTRY_COMPARE_WITH_TIMEOUT(openvpn.receivedSoFar(), QByteArray("signal SIGTERM\n"), 10000);
    QCOMPARE(statesOf(stateSpy), (QList<int>{ Vpn::Disconnecting, Vpn::Disconnected }));
    // No "close" this time: OpenVPN has been asked to exit over the management connection and is
    // left to end by itself.
    QCOMPARE(m_service->callNames(process), QStringList());
    QCOMPARE(m_service->callNames(0), QStringList{ "disableKillSwitch" });
}

// Stopping an attempt that is already stopped must be silent: no states, which the window would
// show again, and no calls to the service. The guard that ensures this must not outlive the next
// start, or that attempt could not be stopped.
void tst_OpenVpnProtocol::secondStopDoesNothing()
{
    OpenVpnProtocol runner(configuration(plainProfile));
    QCOMPARE(runner.start(), ErrorCode::NoError);
    runner.stop();
    m_service->clearCalls();
    QSignalSpy stateSpy(&runner, &VpnProtocol::connectionStateChanged);
    runner.stop();
    QCOMPARE(stateSpy.count(), 0);
    QVERIFY(m_service->calls().isEmpty());

    // A new start clears the guard.
    QCOMPARE(runner.start(), ErrorCode::NoError);
    m_service->clearCalls();
    runner.stop();
    QVERIFY(m_service->callNames(0).contains(QStringLiteral("disableKillSwitch")));
}

// OpenVPN ending unasked ends the attempt in Error, with its own code, and
// what it was given is taken back.
void tst_OpenVpnProtocol::processEndUnaskedIsAFailure()
{
    // The program writes one line and exits with code 1 without connecting to the management port,
    // so the end of the process is the runner's only sign that something is wrong.
    FakeProgramScript exits;
    exits.output = { { 100, QProcess::StandardOutput, "bye\n" } };
    exits.exitCode = 1;
    m_service->setProgramScript(kOpenVpnProgram, exits);

    OpenVpnProtocol runner(configuration(plainProfile));
    // Attached before start(), as the program may end soon after it and the test wants Connecting
    // as well.
    QSignalSpy stateSpy(&runner, &VpnProtocol::connectionStateChanged);
    QCOMPARE(runner.start(), ErrorCode::NoError);
    QTRY_VERIFY_WITH_TIMEOUT(statesOf(stateSpy).contains(Vpn::Error), 5000);
    // Only the first two states are fixed: the failure must come directly after Connecting. States
    // after the error are left open.
    QCOMPARE(statesOf(stateSpy).mid(0, 2), (QList<int>{ Vpn::Connecting, Vpn::Error }));
    QCOMPARE(runner.lastError(), ErrorCode::OpenVpnStopped);
    QVERIFY(m_service->callNames().contains("disableKillSwitch"));
}

void tst_OpenVpnProtocol::realOpenVpnConnectsAndDisconnects()
{
    const QString openvpn = OpenVpnPeer::program();
    if (openvpn.isEmpty())
        QFAIL("openvpn is not installed: run scripts/install-deps.sh");
    OpenVpnPeer peer;
    QVERIFY2(peer.start(), qPrintable(peer.errorString()));
    // Until now program 1 was a script inside the fake service; from here the service runs the
    // real binary under the same number, and the runner is not aware of the difference.
    m_service->setProgramExecutable(kOpenVpnProgram, openvpn);

    // Lines OpenVPN would obey as root: a program to run, a plugin that does
    // not exist (OpenVPN would refuse to start) and a log file that would
    // take its output. None of them may reach it.
    const QString logFile = m_dir->filePath(QStringLiteral("must-not-exist.log"));
    // The same kinds of spelling as in importedProfileIsCleaned: tabs, indentation and leading
    // dashes. If the false "up" program or a missing plugin got through, OpenVPN would not
    // connect, and a log directive would leave the file behind.
    const QString profile = peer.clientProfile(
            { QStringLiteral("up /bin/false"), QStringLiteral("plugin\t/nonexistent/plugin.so"),
              QStringLiteral("   log ") + logFile, QStringLiteral("--log-append ") + logFile,
              QStringLiteral(" \t--plugin /nonexistent/other.so init") });

    OpenVpnProtocol runner(configuration(profile));
    QSignalSpy stateSpy(&runner, &VpnProtocol::connectionStateChanged);
    QSignalSpy byteSpy(&runner, &VpnProtocol::bytesChanged);
    QSignalSpy errorSpy(&runner, &VpnProtocol::protocolError);

    // The time is printed for information and not compared with a limit; the limit is the 30
    // seconds of the wait below.
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(runner.start(), ErrorCode::NoError);
    QTRY_VERIFY2_WITH_TIMEOUT(runner.isConnected(), qPrintable(peer.serverLog()), 30000);
    qInfo().noquote() << "start to CONNECTED against the loopback server:" << clock.elapsed()
                      << "ms";
    QCOMPARE(errorSpy.count(), 0);
    QVERIFY(!QFile::exists(logFile));
    // The client saw the machine's default gateway when it could find one.
    qInfo().noquote() << "route gateway:" << runner.routeGateway();

    // Traffic (the peers ping each other every second) is counted.
    QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                // Both directions have to be above zero in the same signal, which shows that
                // received and sent bytes are both taken from the report.
                for (const QList<QVariant> &args : byteSpy)
                    if (args.at(0).toULongLong() > 0 && args.at(1).toULongLong() > 0)
                        return true;
                return false;
            }(),
            10000);

    // A disconnect asks OpenVPN to exit, and it does.
    const QString configPath = runner.configPath();
    // The path is unique to this runner, so it identifies its OpenVPN among others on the machine,
    // the test's server included. Seeing the process now gives the check after the stop its
    // meaning: the path must disappear, not merely be absent.
    QVERIFY(commandLineRuns(configPath));
    runner.stop();
    // The runner is Disconnected as soon as stop() returns, while the process needs some time to
    // exit, hence the separate wait for its command line to go.
    QCOMPARE(runner.connectionState(), Vpn::Disconnected);
    QTRY_VERIFY_WITH_TIMEOUT(!commandLineRuns(configPath), 10000);
    // The start and the end of the sequence are fixed. What lies between them may vary with what
    // the real OpenVPN reports while it exits.
    QCOMPARE(statesOf(stateSpy).mid(0, 2), (QList<int>{ Vpn::Connecting, Vpn::Connected }));
    QCOMPARE(statesOf(stateSpy).last(), int(Vpn::Disconnected));
    QVERIFY(!QFile::exists(logFile));
}

// OpenVPN logs the pushed options only from verbosity 3; the kill switch is
// armed with the same addresses at its default and below.
void tst_OpenVpnProtocol::realOpenVpnArmsKillSwitchAtAnyVerbosity_data()
{
    // Each row holds the line to add to the client's profile; an empty one leaves OpenVPN at its
    // own default verbosity.
    QTest::addColumn<QString>("verb");
    QTest::newRow("no verb") << QString();
    QTest::newRow("verb 1") << QStringLiteral("verb 1");
    QTest::newRow("verb 3") << QStringLiteral("verb 3");
}

void tst_OpenVpnProtocol::realOpenVpnArmsKillSwitchAtAnyVerbosity()
{
    QFETCH(QString, verb);
    const QString openvpn = OpenVpnPeer::program();
    if (openvpn.isEmpty())
        QFAIL("openvpn is not installed: run scripts/install-deps.sh");
    OpenVpnPeer peer;
    peer.setServerArguments(
            { QStringLiteral("--push"), QStringLiteral("ifconfig 10.8.0.6 10.8.0.5") });
    QVERIFY2(peer.start(), qPrintable(peer.errorString()));
    // A null device cannot take the pushed addresses; OpenVPN is told to
    // leave them unset, and still reports them as it would a device's.
    const QString wrapper = m_dir->filePath(QStringLiteral("openvpn-noexec"));
    // Written anew for each row; WriteOnly truncates the file of the row before.
    QFile script(wrapper);
    QVERIFY(script.open(QIODevice::WriteOnly));
    // "exec" replaces the shell with OpenVPN, so the process the service started is OpenVPN itself
    // and not a shell in front of it. "$@" in quotes passes the runner's arguments on unchanged,
    // and the additional option comes after them.
    script.write(
            QStringLiteral("#!/bin/sh\nexec %1 \"$@\" --ifconfig-noexec\n").arg(openvpn).toUtf8());
    // The script has to be closed before it is run: its text may still be in the file's buffer,
    // and the system can refuse to execute a file that is open for writing.
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    m_service->setProgramExecutable(kOpenVpnProgram, wrapper);

    QString profile = peer.clientProfile();
    // The peer's own setting has to go first, or the row without "verb" would still run at 3 and
    // the row with 1 would carry two settings.
    profile.remove(QStringLiteral("verb 3\n"));
    if (!verb.isEmpty())
        profile += verb + QLatin1Char('\n');
    OpenVpnProtocol runner(configuration(profile, QStringLiteral("true")));
    QSignalSpy errorSpy(&runner, &VpnProtocol::protocolError);
    QCOMPARE(runner.start(), ErrorCode::NoError);
    // Ends on an error as well as on success, so a refused kill switch shows at once in the next
    // check and not after 30 seconds.
    QTRY_VERIFY2_WITH_TIMEOUT(runner.isConnected() || !errorSpy.isEmpty(),
                              qPrintable(peer.serverLog()), 30000);
    QCOMPARE(errorSpy.count(), 0);
    // The same address at all three settings. Below verbosity 3 it can only have come from the
    // STATE line, since the pushed options are not logged there.
    QCOMPARE(runner.vpnLocalAddress(), QStringLiteral("10.8.0.6"));

    QList<FakeCall> armed;
    for (const FakeCall &call : m_service->calls())
        if (call.slot == QLatin1String("enableKillSwitch"))
            armed << call;
    // Exactly one call, also at verbosity 3, where the address is reported twice: in the logged
    // options and in the state.
    QCOMPARE(armed.size(), 1);
    QCOMPARE(armed.first().args.value(0).toJsonObject().value(QStringLiteral("vpnServer")),
             QJsonValue(QStringLiteral("127.0.0.1")));
    runner.stop();
}

// Runs the tests under a QCoreApplication, so no display is needed, while sockets and timers still
// have an event loop. The generated file has to be included below because the test class, with its
// Q_OBJECT, is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_OpenVpnProtocol)
#include "tst_openvpnprotocol.moc"
