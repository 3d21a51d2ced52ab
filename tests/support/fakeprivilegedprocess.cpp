/*
 * Plays the part of one privileged process for a remote client. Each slot is first recorded with
 * the service under this object's number, then acts on a real QProcess if start() created one, or
 * else on a small state machine fed by a script. The client has to set program, arguments and
 * directory before start(), which is where they are used. Scripted output collects in two buffers,
 * is announced by signals and is emptied by the read slots. The waiting slots run a nested event
 * loop so that the output timer can go on.
 */
#include "fakeprivilegedprocess.h"

#include <QEventLoop>
#include <QRemoteObjectHost>

namespace {

// Published instead of a process object when the script asks for an invalid
// replica: the type name the client looks for, with a definition of its own.
class MismatchedProcessInterface : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("RemoteObject Type", "IpcProcessInterface")
    Q_CLASSINFO("RemoteObject Signature", "0000000000000000000000000000000000000000")
public:
    using QObject::QObject;
public Q_SLOTS:
    void start() { }
};

} // namespace

FakePrivilegedProcess::FakePrivilegedProcess(FakePrivilegedService *service, int number,
                                             QObject *parent)
    : IpcProcessInterfaceSource(parent), m_service(service), m_number(number)
{
    // Single shot, because playNext() starts it anew for each chunk that has a delay.
    m_outputTimer.setSingleShot(true);
    connect(&m_outputTimer, &QTimer::timeout, this, &FakePrivilegedProcess::playNext);
}

// Disconnects before killing, so the end of the real program is not passed on through an object
// under destruction. The wait, at most 3000 ms, lets the program end before its QProcess is
// deleted as a child of this object.
FakePrivilegedProcess::~FakePrivilegedProcess()
{
    if (m_real) {
        m_real->disconnect(this);
        m_real->kill();
        m_real->waitForFinished(3000);
    }
}

bool FakePrivilegedProcess::publishOn(QRemoteObjectHostBase *host, bool invalidSignature)
{
    // The generated typed map cannot take the overloaded waitFor* slots, so the
    // object is published through its meta-object, which carries the signature.
    if (invalidSignature)
        return host->enableRemoting(new MismatchedProcessInterface(this));
    return host->enableRemoting(this);
}

// Called before a slot acts, so a delay or hold in the script also postpones the effect. A test
// that sees the call in the record can therefore not assume that it has already taken effect.
void FakePrivilegedProcess::record(const QString &slot, const QVariantList &args)
{
    m_service->handleCall(m_number, slot, args);
}

void FakePrivilegedProcess::start()
{
    // Recorded even when the call is then ignored because a program is running. A real program is
    // started once per object, as m_real stays set after it ends; a scripted one can be started
    // again.
    record(QStringLiteral("start"));
    if (m_real || m_state != QProcess::NotRunning)
        return;

    // An executable set for the program id wins over a script for the same id.
    const QString executable = m_service->programExecutable(m_programId);
    if (!executable.isEmpty()) {
        m_real = new QProcess(this);
        m_real->setProgram(executable);
        m_real->setArguments(m_arguments);
        if (!m_workingDirectory.isEmpty())
            m_real->setWorkingDirectory(m_workingDirectory);
        // Connected before start(), so signals sent during the launch, such as a failure to start,
        // reach the client too.
        connect(m_real, &QProcess::errorOccurred, this, &FakePrivilegedProcess::errorOccurred);
        connect(m_real, &QProcess::finished, this, &FakePrivilegedProcess::finished);
        connect(m_real, &QProcess::readyRead, this, &FakePrivilegedProcess::readyRead);
        connect(m_real, &QProcess::readyReadStandardError, this,
                &FakePrivilegedProcess::readyReadStandardError);
        connect(m_real, &QProcess::readyReadStandardOutput, this,
                &FakePrivilegedProcess::readyReadStandardOutput);
        connect(m_real, &QProcess::started, this, &FakePrivilegedProcess::started);
        connect(m_real, &QProcess::stateChanged, this, &FakePrivilegedProcess::stateChanged);
        m_real->start();
        return;
    }

    bool found = false;
    const FakeProgramScript script = m_service->programScript(m_programId, &found);
    // An id with neither executable nor script behaves like a missing program: an error is sent,
    // the state stays NotRunning, and the wait slots return false at once.
    if (!found || script.failToStart) {
        emit errorOccurred(QProcess::FailedToStart);
        return;
    }
    startScripted(script);
}

void FakePrivilegedProcess::startScripted(const FakeProgramScript &script)
{
    // A fresh copy for each start, because playNext() changes the delays in it.
    m_script = script;
    m_nextOutput = 0;
    m_everStarted = true;
    // Goes through Starting so that clients see the same sequence of states as from a QProcess.
    setScriptedState(QProcess::Starting);
    setScriptedState(QProcess::Running);
    emit started();
    playNext();
}

// Plays chunks until one has to wait. With "a" after 0 ms, "b" after 50 ms and exit code 3, "a" is
// sent at once, the timer is set to 50, and on its timeout "b" is sent and the process finishes
// with 3.
void FakePrivilegedProcess::playNext()
{
    // A slot connected to one of the signals may have ended the process in the meantime; the rest
    // of the output is then dropped.
    if (m_state != QProcess::Running)
        return;
    if (m_nextOutput >= m_script.output.size()) {
        // Without an exit code the program stays running after its last chunk until terminate(),
        // kill() or close() ends it.
        if (m_script.exitCode)
            finishScripted(*m_script.exitCode, QProcess::NormalExit);
        return;
    }
    const FakeProgramScript::Output &chunk = m_script.output.at(m_nextOutput);
    if (chunk.delayMs > 0 && !m_outputTimer.isActive()) {
        m_outputTimer.start(chunk.delayMs);
        // Played when the timer fires; a zero delay goes on below.
        m_script.output[m_nextOutput].delayMs = 0;
        return;
    }
    // Moved on before the signals and the recursive call, which must find the following chunk.
    ++m_nextOutput;
    if (chunk.channel == QProcess::StandardError) {
        m_stderr += chunk.data;
        emit readyReadStandardError();
    } else {
        // Standard output also counts for readyRead(), since readAll() and readAllStandardOutput()
        // empty the same buffer; whichever is called first gets the data.
        m_stdout += chunk.data;
        emit readyReadStandardOutput();
        emit readyRead();
    }
    playNext();
}

void FakePrivilegedProcess::finishScripted(int exitCode, QProcess::ExitStatus status)
{
    // Makes a repeated kill(), or one before start(), send no second or stray finished().
    if (m_state == QProcess::NotRunning)
        return;
    m_outputTimer.stop();
    // The state changes before finished() is sent, so a listener already sees NotRunning, and a
    // waiting loop is woken by stateChanged().
    setScriptedState(QProcess::NotRunning);
    emit finished(exitCode, status);
}

void FakePrivilegedProcess::setScriptedState(QProcess::ProcessState state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged(state);
}

void FakePrivilegedProcess::terminate()
{
    record(QStringLiteral("terminate"));
    if (m_real)
        m_real->terminate();
    else
        finishScripted(0, QProcess::NormalExit);
}

void FakePrivilegedProcess::kill()
{
    record(QStringLiteral("kill"));
    if (m_real)
        m_real->kill();
    else
        finishScripted(9, QProcess::CrashExit);
}

void FakePrivilegedProcess::close()
{
    record(QStringLiteral("close"));
    if (m_real)
        m_real->close();
    else
        finishScripted(9, QProcess::CrashExit);
}

void FakePrivilegedProcess::setArguments(QStringList arguments)
{
    record(QStringLiteral("setArguments"), { arguments });
    // Used by the next start() of a real program; a script ignores the arguments, which can be
    // checked in the record.
    m_arguments = arguments;
}

void FakePrivilegedProcess::setInputChannelMode(QProcess::InputChannelMode mode)
{
    // Only recorded: neither a real program nor a script is given the mode.
    record(QStringLiteral("setInputChannelMode"), { QVariant::fromValue(mode) });
}

void FakePrivilegedProcess::setNativeArguments(QString arguments)
{
    record(QStringLiteral("setNativeArguments"), { arguments });
}

void FakePrivilegedProcess::setProcessChannelMode(QProcess::ProcessChannelMode mode)
{
    record(QStringLiteral("setProcessChannelMode"), { QVariant::fromValue(mode) });
}

void FakePrivilegedProcess::setProgram(int programId)
{
    record(QStringLiteral("setProgram"), { programId });
    // Resolved in start(), so the script or executable for this id can still be set after this
    // call.
    m_programId = programId;
}

void FakePrivilegedProcess::setWorkingDirectory(QString dir)
{
    record(QStringLiteral("setWorkingDirectory"), { dir });
    m_workingDirectory = dir;
}

QByteArray FakePrivilegedProcess::readAll()
{
    record(QStringLiteral("readAll"));
    if (m_real)
        return m_real->readAll();
    // Hands out what has collected and leaves the buffer empty, so no byte is returned twice.
    return std::exchange(m_stdout, {});
}

QByteArray FakePrivilegedProcess::readAllStandardError()
{
    record(QStringLiteral("readAllStandardError"));
    if (m_real)
        return m_real->readAllStandardError();
    return std::exchange(m_stderr, {});
}

QByteArray FakePrivilegedProcess::readAllStandardOutput()
{
    record(QStringLiteral("readAllStandardOutput"));
    if (m_real)
        return m_real->readAllStandardOutput();
    return std::exchange(m_stdout, {});
}

// The overloads without a time are recorded without arguments and wait
// QProcess's default 30000 ms.
bool FakePrivilegedProcess::waitForFinished()
{
    record(QStringLiteral("waitForFinished"));
    return m_real ? m_real->waitForFinished() : waitForScripted(30000, true);
}

bool FakePrivilegedProcess::waitForFinished(int msecs)
{
    record(QStringLiteral("waitForFinished"), { msecs });
    return m_real ? m_real->waitForFinished(msecs) : waitForScripted(msecs, true);
}

bool FakePrivilegedProcess::waitForStarted()
{
    record(QStringLiteral("waitForStarted"));
    return m_real ? m_real->waitForStarted() : waitForScripted(30000, false);
}

bool FakePrivilegedProcess::waitForStarted(int msecs)
{
    record(QStringLiteral("waitForStarted"), { msecs });
    return m_real ? m_real->waitForStarted(msecs) : waitForScripted(msecs, false);
}

// Waits for the end (finished true) or for the running state (false) of a scripted program. Events
// of this thread are still handled meanwhile, so the output timer fires and further calls can come
// in.
bool FakePrivilegedProcess::waitForScripted(int msecs, bool finished)
{
    // Like QProcess: false when there is nothing to wait for.
    const auto done = [this, finished] {
        return finished ? m_state == QProcess::NotRunning : m_state == QProcess::Running;
    };
    if (!m_everStarted)
        return false;
    if (finished && m_state == QProcess::NotRunning)
        return false;
    if (done())
        return true;
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    // The loop is the context object, so the connection ends with it and the captured locals are
    // not used after this method returns.
    connect(this, &FakePrivilegedProcess::stateChanged, &loop, [&] {
        if (done())
            loop.quit();
    });
    // A negative time, which QProcess takes as no limit, is 30000 ms here, so a script without an
    // exit code cannot block for ever.
    deadline.start(msecs < 0 ? 30000 : msecs);
    loop.exec();
    // Asks the state again rather than why the loop ended: after a timeout this gives false.
    return done();
}

#include "fakeprivilegedprocess.moc"
