#pragma once

#include "rep_ipc_interface_replica.h"
#include "rep_ipc_process_interface_replica.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QRemoteObjectNode>
#include <QSharedPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

class QEventLoop;

// This thread's client of the privileged service: one remote-object node
// connected to the service and the replica of its `IpcInterface`. Made on first
// use in a thread and destroyed when that thread ends; a client, its node and
// its replicas are used only on that thread. Every wait (1000 ms for the
// service, 1 s or 30 s for a reply, 30 s for a process node) blocks the calling
// thread in a nested event loop.
//
// Each socket is opened by the client and its peer checked before use
// (PeerCheckedLocalClientIo): a peer that is neither root nor this user counts
// as no service at all.
class IpcClient : public QObject
{
    Q_OBJECT
public:
    // How long a caller waits for a reply: 1000 ms or 30000 ms.
    enum class ReplyWait { Short, Long };
    // Who a wait is for: the service itself, or one of the processes it runs.
    enum class Party { None, Service, Process };

    ~IpcClient() override;

    // This thread's client, made on first use. Never null; never waits.
    static IpcClient *Instance();

    // This thread's replica (null only when it could not be acquired), for
    // callers that test availability themselves.
    QSharedPointer<IpcInterfaceReplica> interfaceReplica() const { return m_interface; }

    // The replica after waiting up to 1000 ms for the service, or null; a
    // replica that reports itself invalid is returned with a warning.
    static QSharedPointer<IpcInterfaceReplica> Interface();

    // Whether the service itself answers on its socket within the service wait:
    // its source reached and the replica valid. A process that merely carries
    // the service's name does not pass; never logs.
    static bool serviceAnswers();

    // Asks the service for a new privileged process and returns the replica of
    // that process once its node is reached, or null. Releasing the last copy
    // deletes the replica at once and the process node on this thread's next
    // event-loop run.
    static QSharedPointer<IpcProcessInterfaceReplica> CreatePrivilegedProcess();

    // Runs `action(replica)` when the service answers within 1000 ms and the
    // replica is valid; otherwise skips it with the warning
    // "IpcClient::withInterface(): Service is not running".
    template <typename Action> static void withInterface(Action &&action)
    {
        const QSharedPointer<IpcInterfaceReplica> replica = availableInterface();
        if (!replica) {
            qWarning().noquote() << "IpcClient::withInterface(): Service is not running";
            return;
        }
        std::forward<Action>(action)(replica);
    }

    // As above, returning the action's result, or `defaultValue` (silently) when the
    // service is not available.
    template <typename Action, typename T> static T withInterface(Action &&action, T defaultValue)
    {
        const QSharedPointer<IpcInterfaceReplica> replica = availableInterface();
        if (!replica)
            return defaultValue;
        return std::forward<Action>(action)(replica);
    }

    // Waits for `reply` as long as `wait` says and returns its value converted to
    // T (a value that cannot be converted gives T's default: 0, false or empty),
    // or nothing when no reply arrived in time. The wait ends at once when the
    // service goes away: a dead service answers nothing.
    template <typename T>
    static std::optional<T> waitForReply(QRemoteObjectPendingReply<T> reply, ReplyWait wait,
                                         Party party = Party::Service)
    {
        if (!waitForCall(reply, replyWaitMs(wait), party))
            return std::nullopt;
        return replyValue<T>(reply.QRemoteObjectPendingCall::returnValue());
    }

    // Whether this thread's service was reached once and is gone now (its
    // connection closed and not yet back).
    static bool serviceLostNow();

    // Whether this thread's replica is connected to the service this moment;
    // never waits (a client this call makes has not connected yet).
    static bool serviceConnectedNow();

    // The party of the innermost wait of this thread that is still on the
    // stack, or None: what has not answered when a limit strikes inside it.
    static Party waitingOn();
    // The party of this thread's last wait when that wait ran out of time
    // without an answer; None once a later wait was answered.
    static Party lastUnanswered();
    // Forgets it: a new attempt's failures are judged by its own waits.
    static void forgetUnanswered();
    // How many waits of this thread are on its stack now.
    static int waitsOnStack();

    // Objects whose slots wait here may be on the stack below a nested wait:
    // `object` is deleted (deleteLater) only once no wait of this thread is
    // left on the stack, so none of its frames resumes on freed memory.
    static void deleteWhenNoWait(QObject *object);
    // Runs `work` now when no wait of this thread is on the stack, otherwise
    // from the event loop once the outermost one has returned; dropped when
    // `context` goes first.
    static void whenNoWait(QObject *context, std::function<void()> work);

    // While one lives on a thread, every wait of that thread's client (for the
    // service, a reply or a process node) ends by the same point in time:
    // the calls of a clean-up share one limit instead of one each.
    class OverallLimit
    {
    public:
        explicit OverallLimit(int ms);
        ~OverallLimit();
        OverallLimit(const OverallLimit &) = delete;
        OverallLimit &operator=(const OverallLimit &) = delete;

        // The same limit ending at `deadline`.
        explicit OverallLimit(QDeadlineTimer deadline);

    private:
        QDeadlineTimer m_previous;
    };

    // The reply conversion on its own: another type is converted where Qt can,
    // anything else gives T's default. A text reads as true only when it says
    // "true" or "1": Qt would take any other non-empty text, an error message
    // included, for true, and a kill switch must not pass for enabled on that.
    template <typename T> static T replyValue(const QVariant &value)
    {
        if (value.metaType() == QMetaType::fromType<T>())
            return value.value<T>();
        if constexpr (std::is_same_v<T, bool>) {
            if (value.metaType() == QMetaType::fromType<QString>() ||
                value.metaType() == QMetaType::fromType<QByteArray>()) {
                const QString text = value.toString().trimmed().toLower();
                return text == QLatin1String("true") || text == QLatin1String("1");
            }
        }
        T result{};
        if (!value.isValid() ||
            !QMetaType::convert(value.metaType(), value.constData(), QMetaType::fromType<T>(),
                                &result))
            return T{};
        return result;
    }

    // Addresses: the service's local socket and node URL, and those of process `number`.
    static QString serviceSocketPath();
    static QString processSocketPath(int number);
    static QUrl serviceUrl();
    static QUrl processUrl(int number);

    // The waits, in milliseconds: for the service (1000), for a reply (1000 or
    // 30000), for a process node (30000).
    static int serviceWaitMs();
    static int replyWaitMs(ReplyWait wait);
    static int processNodeWaitMs();

    // Test seams, changing nothing else. The socket path of the service (that of
    // process n is this path followed by "_n"), so tests run in parallel and
    // never meet an installed service; read when a thread's client is made. An
    // empty path restores the default.
    static void setServiceSocketPathForTesting(const QString &path);
    // The waits: for the service, a short reply and a long reply (also used for a
    // process node). A value below 0 restores the default.
    static void setWaitsForTesting(int serviceMs, int shortReplyMs, int longReplyMs);

signals:
    // The service's connection closed after the service had been reached.
    void serviceLost();

private:
    IpcClient();
    void onInterfaceStateChanged(QRemoteObjectReplica::State state,
                                 QRemoteObjectReplica::State oldState);
    // The wait of waitForReply: until the call finishes, `ms` pass or the
    // service goes away.
    static bool waitForCall(const QRemoteObjectPendingCall &call, int ms, Party party);
    // Until `replica` is valid, `ms` pass or the service goes away, counted as
    // a wait of `party`.
    static bool waitForSource(QRemoteObjectReplica *replica, int ms, Party party);
    // The one wait both are made of: runs this thread's event loop until `done`
    // answers true, `ms` pass or the service goes away; `arm` connects what
    // may end it to the loop. Records the party left silent.
    static bool waitUntil(int ms, Party party, const std::function<bool()> &done,
                          const std::function<void(QEventLoop &)> &arm);
    // `ms` cut to what is left of this thread's overall limit, if one is set.
    static int limited(int ms);

    // The replica when the service is available (replica exists, source reached
    // within the wait, replica valid), else null; never logs.
    static QSharedPointer<IpcInterfaceReplica> availableInterface();

    // Lives as long as the client; the replica is released before it.
    std::unique_ptr<QRemoteObjectNode> m_node;
    QSharedPointer<IpcInterfaceReplica> m_interface;
    bool m_wasValid = false;
    bool m_lost = false;
};
