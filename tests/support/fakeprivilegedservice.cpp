#include "fakeprivilegedservice.h"

#include "fakeipcinterface.h"
#include "fakeprivilegedprocess.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QLocalSocket>
#include <QMutexLocker>
#include <QRemoteObjectHost>
#include <QUrl>

namespace {

// Builds the address for both the interface and the process nodes: "/tmp/s" becomes
// "local:/tmp/s".
QUrl hostUrl(const QString &socketPath)
{
    return QUrl(QStringLiteral("local:") + socketPath);
}

} // namespace

FakePrivilegedService::FakePrivilegedService(const QString &socketPath, QObject *parent)
    : QObject(parent), m_socketPath(socketPath)
{
    m_thread.setObjectName(QStringLiteral("FakePrivilegedService"));
    // Lives on the service thread as the target for queued work. It has no parent, because an
    // object with a parent cannot be moved to another thread.
    m_context = new QObject;
    m_context->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_context, &QObject::deleteLater);
    m_thread.start();
}

// Stops first, as the teardown needs the thread's event loop; only then may the loop quit and the
// thread be waited for.
FakePrivilegedService::~FakePrivilegedService()
{
    stop();
    m_thread.quit();
    m_thread.wait();
}

// Returns when the work is done, so lambdas may capture the caller's locals by reference. On the
// service thread the work is run directly, because a blocking call queued to the own thread would
// deadlock. The caller must not hold m_mutex, which the work may lock.
void FakePrivilegedService::runOnServiceThread(const std::function<void()> &work) const
{
    if (QThread::currentThread() == &m_thread)
        work();
    else
        QMetaObject::invokeMethod(m_context, work, Qt::BlockingQueuedConnection);
}

bool FakePrivilegedService::start()
{
    {
        QMutexLocker lock(&m_mutex);
        if (m_running)
            return true;
        // Left true by stop(); without the reset, delays and holds would end at once after a
        // restart.
        m_stopping = false;
    }
    bool ok = false;
    runOnServiceThread([this, &ok] {
        // Never take the place of a service that answers there (a real one on a
        // developer's machine); a socket file left by a dead one would block the listen.
        QLocalSocket probe;
        probe.connectToServer(m_socketPath);
        if (probe.waitForConnected(200)) {
            QMutexLocker lock(&m_mutex);
            m_error = QStringLiteral("a service already listens on %1").arg(m_socketPath);
            return;
        }
        QFile::remove(m_socketPath);
        // Created here rather than in the constructor, so that the host and its sockets belong to
        // the service thread.
        m_host = new QRemoteObjectHost;
        if (!m_host->setHostUrl(hostUrl(m_socketPath))) {
            QMutexLocker lock(&m_mutex);
            m_error = QStringLiteral("cannot listen on %1").arg(m_socketPath);
            delete m_host;
            m_host = nullptr;
            return;
        }
        bool invalid = false;
        {
            // Copied under a short lock: publishing can ask the source map for type names, which
            // locks m_mutex again through rawTextReply(). A later setInvalidReplica() counts from
            // the next start.
            QMutexLocker lock(&m_mutex);
            invalid = m_invalidReplica;
        }
        m_interface = new FakeIpcInterface(this);
        ok = m_interface->publishOn(m_host, invalid);
        if (!ok) {
            QMutexLocker lock(&m_mutex);
            m_error = QStringLiteral("cannot publish the interface");
        }
    });
    if (!ok) {
        // Removes what a failed attempt left behind, such as a host that listens without a
        // published interface.
        runOnServiceThread([this] { teardown(); });
        return false;
    }
    QMutexLocker lock(&m_mutex);
    m_running = true;
    return true;
}

void FakePrivilegedService::stop()
{
    {
        QMutexLocker lock(&m_mutex);
        // Held calls return first, so the service thread is free for the teardown.
        m_stopping = true;
        m_changed.wakeAll();
    }
    // Also works when nothing was started, as deleting null pointers does nothing.
    runOnServiceThread([this] { teardown(); });
    QMutexLocker lock(&m_mutex);
    m_running = false;
}

// Has to run on the service thread, where the objects live. The script, the recorded calls and the
// counters survive it.
void FakePrivilegedService::teardown()
{
    QHash<int, ProcessNode> processes;
    {
        QMutexLocker lock(&m_mutex);
        // Takes the nodes out under the lock and deletes them outside it, because ending a real
        // program can take up to 3000 ms.
        processes.swap(m_processes);
    }
    for (const ProcessNode &node : std::as_const(processes)) {
        // The host goes first, so it never refers to a deleted source; the same order holds for
        // the interface below.
        delete node.host;
        delete node.process;
    }
    delete m_host;
    m_host = nullptr;
    delete m_interface;
    m_interface = nullptr;
}

bool FakePrivilegedService::isRunning() const
{
    QMutexLocker lock(&m_mutex);
    return m_running;
}

QString FakePrivilegedService::socketPath() const
{
    return m_socketPath;
}

QString FakePrivilegedService::errorString() const
{
    QMutexLocker lock(&m_mutex);
    return m_error;
}

void FakePrivilegedService::setReply(const QString &slot, const QVariant &value)
{
    QMutexLocker lock(&m_mutex);
    // A fixed reply wins over a reply function for the same slot; an invalid QVariant counts as no
    // reply. Both apply to the interface's slots, not to those of process objects.
    m_replies.insert(slot, value);
}

void FakePrivilegedService::setReplyFunction(const QString &slot,
                                             std::function<QVariant(const QVariantList &)> function)
{
    QMutexLocker lock(&m_mutex);
    m_replyFunctions.insert(slot, std::move(function));
}

void FakePrivilegedService::setReplyDelay(const QString &slot, int ms)
{
    QMutexLocker lock(&m_mutex);
    m_delays.insert(slot, ms);
}

void FakePrivilegedService::setNoReply(const QString &slot)
{
    QMutexLocker lock(&m_mutex);
    // A hold outweighs a delay set for the same slot and stays in the script after
    // releaseHeldCalls(), so the next call is held again.
    m_holds.insert(slot, true);
}

void FakePrivilegedService::setRawTextReply(const QString &slot, const QString &text)
{
    QMutexLocker lock(&m_mutex);
    m_rawReplies.insert(slot, text);
}

void FakePrivilegedService::setInvalidReplica(bool invalid)
{
    QMutexLocker lock(&m_mutex);
    m_invalidReplica = invalid;
}

void FakePrivilegedService::setInvalidProcessReplica(bool invalid)
{
    QMutexLocker lock(&m_mutex);
    m_invalidProcessReplica = invalid;
}

void FakePrivilegedService::releaseHeldCalls()
{
    QMutexLocker lock(&m_mutex);
    // Each held call remembers the generation it began in. If that was 4, raising it to 5 frees
    // the call, while a call arriving later remembers 5 and waits.
    ++m_releaseGeneration;
    m_changed.wakeAll();
}

int FakePrivilegedService::heldCallCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_held;
}

// Clears the script only: recorded calls, the observer, running processes and the xray token stay,
// and calls already held go on waiting.
void FakePrivilegedService::resetScript()
{
    QMutexLocker lock(&m_mutex);
    m_replies.clear();
    m_delays.clear();
    m_holds.clear();
    m_rawReplies.clear();
    m_replyFunctions.clear();
    m_scripts.clear();
    m_executables.clear();
    m_publishProcessNodes = true;
    m_invalidReplica = false;
    m_invalidProcessReplica = false;
}

void FakePrivilegedService::setProgramScript(int programId, const FakeProgramScript &script)
{
    QMutexLocker lock(&m_mutex);
    m_scripts.insert(programId, script);
}

void FakePrivilegedService::setProgramExecutable(int programId, const QString &path)
{
    QMutexLocker lock(&m_mutex);
    m_executables.insert(programId, path);
}

void FakePrivilegedService::setPublishProcessNodes(bool publish)
{
    QMutexLocker lock(&m_mutex);
    m_publishProcessNodes = publish;
}

void FakePrivilegedService::setNextProcessNumber(int number)
{
    QMutexLocker lock(&m_mutex);
    m_nextProcess = number;
}

QList<int> FakePrivilegedService::processNumbers() const
{
    QMutexLocker lock(&m_mutex);
    // Holds published nodes only, so a number given out without a node is missing. The hash has no
    // order, hence the sort.
    QList<int> numbers = m_processes.keys();
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

QList<FakeCall> FakePrivilegedService::calls() const
{
    QMutexLocker lock(&m_mutex);
    return m_calls;
}

QStringList FakePrivilegedService::callNames(int process) const
{
    QMutexLocker lock(&m_mutex);
    QStringList names;
    for (const FakeCall &call : m_calls) {
        if (call.process == process)
            names << call.slot;
    }
    return names;
}

void FakePrivilegedService::clearCalls()
{
    QMutexLocker lock(&m_mutex);
    m_calls.clear();
}

// Searches the whole record, so a call made earlier satisfies it at once; use clearCalls() first
// to wait for a new one. Calls of the interface and of process objects are not told apart.
bool FakePrivilegedService::waitForCall(const QString &slot, int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    QMutexLocker lock(&m_mutex);
    for (;;) {
        for (const FakeCall &call : m_calls) {
            if (call.slot == slot)
                return true;
        }
        // Releases the mutex while waiting. Other calls wake it as well, but the deadline is fixed
        // at the start, so they do not extend the wait.
        if (!m_changed.wait(&m_mutex, deadline))
            return false;
    }
}

void FakePrivilegedService::setCallObserver(std::function<void(const FakeCall &)> observer)
{
    QMutexLocker lock(&m_mutex);
    m_observer = std::move(observer);
}

void FakePrivilegedService::emitNetworkChanged()
{
    // Waits for the service thread, so it blocks as long as a call is held there. The interface
    // pointer is used on that thread only and is null when nothing is published.
    runOnServiceThread([this] {
        if (m_interface)
            emit m_interface->networkChanged();
    });
}

void FakePrivilegedService::emitWakeup()
{
    runOnServiceThread([this] {
        if (m_interface)
            emit m_interface->wakeup();
    });
}

void FakePrivilegedService::emitConnectionLose()
{
    runOnServiceThread([this] {
        if (m_interface)
            emit m_interface->connectionLose();
    });
}

// Records the call, picks its scripted reply, waits out a delay or hold, then runs the callbacks.
// An invalid result means that the script has no answer and the caller uses its own.
QVariant FakePrivilegedService::handleCall(int process, const QString &slot,
                                           const QVariantList &args)
{
    std::function<void(const FakeCall &)> observer;
    FakeCall call{ process, slot, args };
    QVariant scripted;
    std::function<QVariant(const QVariantList &)> replyFunction;
    {
        QMutexLocker lock(&m_mutex);
        // Recorded before the wait, so waitForCall() can see a call that is still held.
        m_calls.append(call);
        m_changed.wakeAll();
        observer = m_observer;
        if (process == 0) {
            // Picked on arrival: a reply set while this call is held counts only for later calls.
            scripted = m_replies.value(slot);
            if (!scripted.isValid())
                replyFunction = m_replyFunctions.value(slot);
        }
        // Delays and holds apply to the process objects' calls too.
        {
            const int delay = m_delays.value(slot, 0);
            const bool hold = m_holds.value(slot, false);
            if (delay > 0 || hold) {
                // Blocks the service thread, as a busy service would; stop()
                // and releaseHeldCalls() end the wait early.
                QDeadlineTimer deadline =
                        hold ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(delay);
                const quint64 generation = m_releaseGeneration;
                ++m_held;
                // The condition is shared with new calls and releases, so each wake-up is checked
                // again; the wait itself gives false once the delay has run out.
                while (!m_stopping && generation == m_releaseGeneration) {
                    if (!m_changed.wait(&m_mutex, deadline))
                        break;
                }
                --m_held;
            }
        }
    }
    // Both callbacks run without the lock, so they may use the service's setters and getters, and
    // after the wait, on the thread that made the call.
    if (observer)
        observer(call);
    if (replyFunction)
        scripted = replyFunction(args);
    return scripted;
}

// The optional tells a slot without a raw reply from one whose raw reply is an empty text.
std::optional<QString> FakePrivilegedService::rawTextReply(const QString &slot) const
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_rawReplies.constFind(slot);
    if (it == m_rawReplies.constEnd())
        return std::nullopt;
    return *it;
}

bool FakePrivilegedService::invalidProcessReplica() const
{
    QMutexLocker lock(&m_mutex);
    return m_invalidProcessReplica;
}

FakeProgramScript FakePrivilegedService::programScript(int programId, bool *found) const
{
    QMutexLocker lock(&m_mutex);
    *found = m_scripts.contains(programId);
    return m_scripts.value(programId);
}

QString FakePrivilegedService::programExecutable(int programId) const
{
    QMutexLocker lock(&m_mutex);
    // Gives an empty string for an unknown id, which start() takes as a sign to look for a script.
    return m_executables.value(programId);
}

// Has to run on the service thread, as it does when called from the interface's slot, because the
// new objects belong to the calling thread.
int FakePrivilegedService::createProcess()
{
    int number = 0;
    bool publish = true;
    bool invalid = false;
    {
        QMutexLocker lock(&m_mutex);
        number = m_nextProcess++;
        publish = m_publishProcessNodes;
        invalid = m_invalidProcessReplica;
    }
    if (!publish)
        return number;

    // The address a client derives from the number: socket "/tmp/s" and number 3 give "/tmp/s_3".
    const QString path = QStringLiteral("%1_%2").arg(m_socketPath).arg(number);
    QFile::remove(path);
    ProcessNode node;
    node.host = new QRemoteObjectHost;
    node.process = new FakePrivilegedProcess(this, number);
    if (!node.host->setHostUrl(hostUrl(path)) || !node.process->publishOn(node.host, invalid)) {
        qWarning().noquote() << "FakePrivilegedService: cannot publish process node" << path;
        delete node.host;
        delete node.process;
        // The number is returned even though no node exists, so the failure shows when the client
        // connects.
        return number;
    }
    QMutexLocker lock(&m_mutex);
    const ProcessNode previous = m_processes.take(number);
    m_processes.insert(number, node);
    lock.unlock();
    delete previous.host;
    delete previous.process;
    return number;
}

qint64 FakePrivilegedService::startXray()
{
    QMutexLocker lock(&m_mutex);
    // Replaces any current token, which makes the earlier one stale. After tokens 5 and 6,
    // stopXray(5) is refused, stopXray(6) succeeds once, and a second stopXray(6) is refused.
    m_xrayToken = m_nextToken++;
    return m_xrayToken;
}

qint64 FakePrivilegedService::currentXrayToken() const
{
    QMutexLocker lock(&m_mutex);
    return m_xrayToken;
}

bool FakePrivilegedService::stopXray(qint64 token)
{
    QMutexLocker lock(&m_mutex);
    // 0 stands for nothing running, so it must be refused by itself; it would otherwise equal the
    // cleared token and report a stop.
    if (token == 0 || token != m_xrayToken)
        return false;
    m_xrayToken = 0;
    return true;
}
