#pragma once

#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QThread>
#include <QVariant>
#include <QWaitCondition>

#include <functional>
#include <optional>

class QRemoteObjectHost;
class FakeIpcInterface;
class FakePrivilegedProcess;

// One call that reached the fake service: `process` is 0 for the service's own
// interface, else the number of the process object whose node it came through.
struct FakeCall
{
    int process = 0;
    QString slot;
    QVariantList args;
};

// What a scripted program does once started: its output, chunk by chunk (each
// after its delay from the previous one), then, when `exitCode` is set, a normal
// exit with that code. `failToStart` makes start() report FailedToStart instead.
struct FakeProgramScript
{
    struct Output
    {
        int delayMs = 0;
        QProcess::ProcessChannel channel = QProcess::StandardOutput;
        QByteArray data;
    };
    QList<Output> output;
    std::optional<int> exitCode;
    bool failToStart = false;
};

// A stand-in for the privileged service, for tests and for running the program
// on a development machine. It serves `IpcInterface` on a local socket and every
// process object it creates on "<socket>_<n>", with sources generated from the
// product's own interface files; it records every call with its arguments in
// order and answers as scripted. All of it runs on a thread of its own, so the
// client's blocking waits behave as against the real service; every public
// function may be called from any thread.
//
// Default answers: true for every bool, the number of addresses for
// routeAddList, an empty tap list, a new owner token for xrayStartOwned (which
// xrayCurrentToken reports and xrayStopOwned accepts), and for
// createPrivilegedProcess the next process number (1, 2, ...), whose node is
// published before the answer leaves.
class FakePrivilegedService : public QObject
{
    Q_OBJECT
public:
    explicit FakePrivilegedService(const QString &socketPath, QObject *parent = nullptr);
    ~FakePrivilegedService() override;

    // Listens and publishes the service; false (with errorString()) when the socket cannot be made.
    bool start();
    // Stops serving, ends every process and releases every held call.
    void stop();
    bool isRunning() const;
    QString socketPath() const;
    QString errorString() const;

    // Scripted answers for a slot of the service interface, by name. A value is
    // converted to the slot's type (what cannot be converted gives its default).
    void setReply(const QString &slot, const QVariant &value);
    // The answer leaves after `ms` milliseconds (also for a process object's
    // slot of that name).
    void setReplyDelay(const QString &slot, int ms);
    // The call is held and never answered until releaseHeldCalls() or stop().
    void setNoReply(const QString &slot);
    // The answer is this text whatever the slot's type, as a service built from
    // another definition might send; such calls are recorded without arguments.
    void setRawTextReply(const QString &slot, const QString &text);
    // The answer is computed per call from its arguments, on the service's
    // thread (say a real listen test for isTcpPortAvailable); a fixed reply
    // set with setReply() wins over it.
    void setReplyFunction(const QString &slot,
                          std::function<QVariant(const QVariantList &)> function);
    // Publish the service (and process objects) with a definition signature the
    // client does not accept. Takes effect at the next start().
    void setInvalidReplica(bool invalid);
    void setInvalidProcessReplica(bool invalid);
    void releaseHeldCalls();
    int heldCallCount() const;
    // Forgets every scripted answer and program (not the recorded calls).
    void resetScript();

    // Programs by id: a script, or a real executable run with the arguments the
    // client sets (say program 1 as /usr/sbin/openvpn). A program with neither
    // fails to start.
    void setProgramScript(int programId, const FakeProgramScript &script);
    void setProgramExecutable(int programId, const QString &path);
    // false: createPrivilegedProcess answers, but no process node appears.
    void setPublishProcessNodes(bool publish);
    void setNextProcessNumber(int number);
    QList<int> processNumbers() const;

    QList<FakeCall> calls() const;
    // The slot names of the calls through `process` (0: the service interface), in order.
    QStringList callNames(int process = 0) const;
    void clearCalls();
    // Waits until a call of `slot` (through any node) has been recorded.
    bool waitForCall(const QString &slot, int timeoutMs) const;
    // Called on the service's thread for every recorded call (for the developer program).
    void setCallObserver(std::function<void(const FakeCall &)> observer);

    // The service's signals.
    void emitNetworkChanged();
    void emitWakeup();
    void emitConnectionLose();

    // --- Used by the sources on the service's thread. ---
    // Records the call, applies the scripted delay or hold and returns the
    // scripted value (invalid when none).
    QVariant handleCall(int process, const QString &slot, const QVariantList &args);
    template <typename T>
    T answer(int process, const QString &slot, const QVariantList &args, T fallback)
    {
        const QVariant scripted = handleCall(process, slot, args);
        if (!scripted.isValid())
            return fallback;
        T value{};
        QMetaType::convert(scripted.metaType(), scripted.constData(), QMetaType::fromType<T>(),
                           &value);
        return value;
    }
    std::optional<QString> rawTextReply(const QString &slot) const;
    bool invalidProcessReplica() const;
    FakeProgramScript programScript(int programId, bool *found) const;
    QString programExecutable(int programId) const;
    // createPrivilegedProcess: the number to answer, after publishing its node.
    int createProcess();
    qint64 startXray();
    qint64 currentXrayToken() const;
    bool stopXray(qint64 token);

private:
    void runOnServiceThread(const std::function<void()> &work) const;
    void teardown();

    const QString m_socketPath;
    QThread m_thread;
    QObject *m_context = nullptr; // lives on m_thread

    mutable QMutex m_mutex;
    mutable QWaitCondition m_changed;
    QString m_error;
    bool m_running = false;
    bool m_stopping = false;
    quint64 m_releaseGeneration = 0;
    int m_held = 0;
    QList<FakeCall> m_calls;
    QHash<QString, QVariant> m_replies;
    QHash<QString, int> m_delays;
    QHash<QString, bool> m_holds;
    QHash<QString, QString> m_rawReplies;
    QHash<QString, std::function<QVariant(const QVariantList &)>> m_replyFunctions;
    bool m_invalidReplica = false;
    bool m_invalidProcessReplica = false;
    QHash<int, FakeProgramScript> m_scripts;
    QHash<int, QString> m_executables;
    bool m_publishProcessNodes = true;
    int m_nextProcess = 1;
    qint64 m_nextToken = 1000;
    qint64 m_xrayToken = 0;
    std::function<void(const FakeCall &)> m_observer;

    // Service-thread objects.
    QRemoteObjectHost *m_host = nullptr;
    FakeIpcInterface *m_interface = nullptr;
    struct ProcessNode
    {
        QRemoteObjectHost *host = nullptr;
        FakePrivilegedProcess *process = nullptr;
    };
    QHash<int, ProcessNode> m_processes; // guarded by m_mutex for reads from other threads
};
