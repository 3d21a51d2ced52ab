#include "ipcclient.h"

#include "vpn/peercheckedlocalclientio.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QRemoteObjectPendingCallWatcher>
#include <QThreadStorage>
#include <QTimer>

#include <algorithm>
#include <atomic>

namespace {

// The service's fixed address: the socket "/tmp/local:VadevodIveIpcInterface";
// process n listens on the same path followed by "_n".
constexpr auto kServiceName = "local:VadevodIveIpcInterface";
constexpr int kServiceWaitMs = 1000;
constexpr int kShortReplyWaitMs = 1000;
constexpr int kLongReplyWaitMs = 30000;

std::atomic<int> serviceWait{ kServiceWaitMs };
std::atomic<int> shortReplyWait{ kShortReplyWaitMs };
std::atomic<int> longReplyWait{ kLongReplyWaitMs };

QMutex socketPathMutex;
QString socketPathOverride;

// The end of this thread's overall limit, on the monotonic clock: a step of
// the wall clock must neither stretch nor cut a wait.
thread_local QDeadlineTimer overallDeadline(QDeadlineTimer::Forever);

// The waits of this thread now on its stack, innermost last.
thread_local QList<IpcClient::Party> waitStack;
thread_local IpcClient::Party lastSilent = IpcClient::Party::None;
// Objects to delete once no wait is on the stack, and work to run then.
thread_local QList<QPointer<QObject>> deferredDeletes;
struct DeferredWork
{
    QPointer<QObject> context;
    std::function<void()> work;
};
thread_local QList<DeferredWork> deferredWork;
thread_local bool flushPosted = false;

void flushDeferred();

// Posted to the event loop: a queued call may also be delivered inside a later
// nested wait, so it looks again and leaves the work for that wait's end.
void postFlush()
{
    if (flushPosted || (deferredDeletes.isEmpty() && deferredWork.isEmpty()))
        return;
    flushPosted = true;
    QMetaObject::invokeMethod(
            IpcClient::Instance(),
            [] {
                flushPosted = false;
                flushDeferred();
            },
            Qt::QueuedConnection);
}

void flushDeferred()
{
    if (!waitStack.isEmpty())
        return;
    const QList<QPointer<QObject>> objects = std::exchange(deferredDeletes, {});
    for (const QPointer<QObject> &object : objects)
        if (object)
            object->deleteLater();
    const QList<DeferredWork> work = std::exchange(deferredWork, {});
    for (const DeferredWork &item : work) {
        if (!waitStack.isEmpty()) {
            // The work before this one waited: the rest waits for its end.
            deferredWork.append(item);
            continue;
        }
        if (item.context)
            item.work();
    }
    postFlush();
}

// Marks one wait on the stack for as long as it lives.
class WaitFrame
{
public:
    explicit WaitFrame(IpcClient::Party party) { waitStack.append(party); }
    ~WaitFrame()
    {
        waitStack.removeLast();
        if (waitStack.isEmpty())
            postFlush();
    }
    WaitFrame(const WaitFrame &) = delete;
    WaitFrame &operator=(const WaitFrame &) = delete;
};

// One client per thread; QThreadStorage deletes it when its thread ends (for
// the main thread, when the application object goes).
QThreadStorage<IpcClient *> clients;

// A node URL on the peer-checked transport for a socket path.
QUrl checkedUrl(const QString &socketPath)
{
    QUrl url;
    url.setScheme(PeerCheckedLocalClientIo::scheme());
    url.setPath(socketPath);
    return url;
}

} // namespace

IpcClient::IpcClient() : m_node(std::make_unique<QRemoteObjectNode>())
{
    PeerCheckedLocalClientIo::registerScheme();
    // Returns at once whether or not the service listens; the node keeps trying.
    m_node->connectToNode(checkedUrl(serviceSocketPath()));
    m_interface.reset(m_node->acquire<IpcInterfaceReplica>());
    if (m_interface)
        connect(m_interface.data(), &QRemoteObjectReplica::stateChanged, this,
                &IpcClient::onInterfaceStateChanged);
}

void IpcClient::onInterfaceStateChanged(QRemoteObjectReplica::State state,
                                        QRemoteObjectReplica::State)
{
    if (state == QRemoteObjectReplica::Valid) {
        m_wasValid = true;
        m_lost = false;
        return;
    }
    if (!m_wasValid || m_lost)
        return;
    m_lost = true;
    qWarning().noquote() << "IpcClient: the connection to the privileged service closed";
    emit serviceLost();
}

bool IpcClient::serviceLostNow()
{
    return Instance()->m_lost;
}

bool IpcClient::serviceConnectedNow()
{
    const QSharedPointer<IpcInterfaceReplica> replica = Instance()->m_interface;
    return replica && !Instance()->m_lost && replica->isReplicaValid();
}

IpcClient::Party IpcClient::waitingOn()
{
    return waitStack.isEmpty() ? Party::None : waitStack.last();
}

IpcClient::Party IpcClient::lastUnanswered()
{
    return lastSilent;
}

void IpcClient::forgetUnanswered()
{
    lastSilent = Party::None;
}

int IpcClient::waitsOnStack()
{
    return int(waitStack.size());
}

void IpcClient::deleteWhenNoWait(QObject *object)
{
    if (!object)
        return;
    if (waitStack.isEmpty()) {
        object->deleteLater();
        return;
    }
    deferredDeletes.append(object);
}

void IpcClient::whenNoWait(QObject *context, std::function<void()> work)
{
    if (waitStack.isEmpty()) {
        work();
        return;
    }
    deferredWork.append({ context, std::move(work) });
}

bool IpcClient::waitForSource(QRemoteObjectReplica *replica, int ms, Party party)
{
    const auto reached = [replica] { return replica->state() == QRemoteObjectReplica::Valid; };
    return waitUntil(ms, party, reached, [replica](QEventLoop &loop) {
        connect(replica, &QRemoteObjectReplica::stateChanged, &loop,
                [&loop](QRemoteObjectReplica::State state) {
                    if (state == QRemoteObjectReplica::Valid)
                        loop.quit();
                });
    });
}

bool IpcClient::waitForCall(const QRemoteObjectPendingCall &call, int ms, Party party)
{
    const auto answered = [&call] {
        return call.isFinished() && call.error() == QRemoteObjectPendingCall::NoError;
    };
    if (call.isFinished())
        return answered();
    // Lives as long as the wait that arms it.
    QRemoteObjectPendingCallWatcher watcher(call);
    return waitUntil(ms, party, answered, [&watcher](QEventLoop &loop) {
        connect(&watcher, &QRemoteObjectPendingCallWatcher::finished, &loop, &QEventLoop::quit);
    });
}

bool IpcClient::waitUntil(int ms, Party party, const std::function<bool()> &done,
                          const std::function<void(QEventLoop &)> &arm)
{
    if (done())
        return true;
    IpcClient *client = Instance();
    if (!client->m_lost && ms > 0) {
        const WaitFrame frame(party);
        QEventLoop loop;
        arm(loop);
        // A service that goes away answers nothing more, nor do the
        // processes it ran.
        connect(client, &IpcClient::serviceLost, &loop, &QEventLoop::quit);
        QTimer timer;
        timer.setSingleShot(true);
        connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        timer.start(ms);
        // Once: a thread told to quit returns from every new loop at once.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    const bool finished = done();
    // What the service's loss cut short is told as that loss, not as silence.
    lastSilent = finished || client->m_lost ? Party::None : party;
    return finished;
}

int IpcClient::limited(int ms)
{
    if (overallDeadline.isForever())
        return ms;
    return int(std::clamp<qint64>(overallDeadline.remainingTime(), 0, ms));
}

IpcClient::OverallLimit::OverallLimit(int ms) : OverallLimit(QDeadlineTimer(qMax(ms, 0))) { }

IpcClient::OverallLimit::OverallLimit(QDeadlineTimer deadline) : m_previous(overallDeadline)
{
    overallDeadline = qMin(m_previous, deadline);
}

IpcClient::OverallLimit::~OverallLimit()
{
    overallDeadline = m_previous;
}

IpcClient::~IpcClient()
{
    m_interface.reset();
    m_node.reset();
    // The node closes its connections with deleteLater(); at the end of a thread
    // no event loop runs again, so they are deleted here or never.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

IpcClient *IpcClient::Instance()
{
    if (!clients.hasLocalData())
        clients.setLocalData(new IpcClient);
    return clients.localData();
}

QSharedPointer<IpcInterfaceReplica> IpcClient::availableInterface()
{
    const QSharedPointer<IpcInterfaceReplica> replica = Instance()->m_interface;
    // A service seen to go is not waited for again until it is back.
    if (!replica || Instance()->m_lost ||
        !waitForSource(replica.data(), serviceWaitMs(), Party::Service) ||
        !replica->isReplicaValid())
        return {};
    return replica;
}

bool IpcClient::serviceAnswers()
{
    return !availableInterface().isNull();
}

QSharedPointer<IpcInterfaceReplica> IpcClient::Interface()
{
    const QSharedPointer<IpcInterfaceReplica> replica = Instance()->m_interface;
    if (!replica) {
        qCritical().noquote() << "IpcClient::Interface(): Failed to acquire replica";
        return {};
    }
    if (Instance()->m_lost || !waitForSource(replica.data(), serviceWaitMs(), Party::Service)) {
        qCritical().noquote() << "IpcClient::Interface(): Failed to initialize replica";
        return {};
    }
    if (!replica->isReplicaValid())
        qWarning().noquote() << "IpcClient::Interface(): Replica is invalid";
    return replica;
}

QSharedPointer<IpcProcessInterfaceReplica> IpcClient::CreatePrivilegedProcess()
{
    const QSharedPointer<IpcInterfaceReplica> service = availableInterface();
    if (!service)
        return {};

    const std::optional<int> number =
            waitForReply(service->createPrivilegedProcess(), ReplyWait::Long);
    if (!number) {
        qCritical().noquote() << "Failed to create privileged process";
        return {};
    }

    auto *node = new QRemoteObjectNode;
    node->connectToNode(checkedUrl(processSocketPath(*number)));
    // Wrapped at once, so every later failure frees both.
    QSharedPointer<IpcProcessInterfaceReplica> process(
            node->acquire<IpcProcessInterfaceReplica>(),
            [node](IpcProcessInterfaceReplica *replica) {
                delete replica;
                // The last calls (a close() or kill() without reply) are still in
                // the socket's buffer; they go now, before the node can go with
                // its thread.
                const auto transports = node->findChildren<PeerCheckedLocalClientIo *>();
                for (PeerCheckedLocalClientIo *transport : transports)
                    transport->flushWrites(replyWaitMs(ReplyWait::Short));
                node->deleteLater();
            });

    if (!waitForSource(process.data(), processNodeWaitMs(), Party::Process)) {
        qCritical().noquote()
                << "IpcClient::CreatePrivilegedProcess(): Failed to initialize replica";
        return {};
    }
    if (!process->isReplicaValid()) {
        qCritical().noquote() << "IpcClient::CreatePrivilegedProcess(): Replica is invalid";
        return {};
    }
    return process;
}

QString IpcClient::serviceSocketPath()
{
    {
        QMutexLocker lock(&socketPathMutex);
        if (!socketPathOverride.isEmpty())
            return socketPathOverride;
    }
    return QStringLiteral("/tmp/%1").arg(QLatin1String(kServiceName));
}

QString IpcClient::processSocketPath(int number)
{
    return QStringLiteral("%1_%2").arg(serviceSocketPath()).arg(number);
}

QUrl IpcClient::serviceUrl()
{
    return QUrl(QStringLiteral("local:") + serviceSocketPath());
}

QUrl IpcClient::processUrl(int number)
{
    return QUrl(QStringLiteral("local:") + processSocketPath(number));
}

int IpcClient::serviceWaitMs()
{
    return limited(serviceWait.load());
}

int IpcClient::replyWaitMs(ReplyWait wait)
{
    return limited(wait == ReplyWait::Short ? shortReplyWait.load() : longReplyWait.load());
}

int IpcClient::processNodeWaitMs()
{
    return limited(longReplyWait.load());
}

void IpcClient::setServiceSocketPathForTesting(const QString &path)
{
    QMutexLocker lock(&socketPathMutex);
    socketPathOverride = path;
}

void IpcClient::setWaitsForTesting(int serviceMs, int shortReplyMs, int longReplyMs)
{
    serviceWait.store(serviceMs < 0 ? kServiceWaitMs : serviceMs);
    shortReplyWait.store(shortReplyMs < 0 ? kShortReplyWaitMs : shortReplyMs);
    longReplyWait.store(longReplyMs < 0 ? kLongReplyWaitMs : longReplyMs);
}
