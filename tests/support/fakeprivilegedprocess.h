#pragma once

#include "fakeprivilegedservice.h"
#include "rep_ipc_process_interface_source.h"

#include <QPointer>
#include <QTimer>

// One process object of the fake service. Program ids map to a script or to a
// real executable (FakePrivilegedService); a real program is a QProcess whose
// signals are passed on, a scripted one plays its output on timers. For a
// scripted program terminate() ends it normally with code 0 and kill() or
// close() end it as a crash with code 9.
class FakePrivilegedProcess : public IpcProcessInterfaceSource
{
    Q_OBJECT
public:
    FakePrivilegedProcess(FakePrivilegedService *service, int number, QObject *parent = nullptr);
    ~FakePrivilegedProcess() override;

    bool publishOn(QRemoteObjectHostBase *host, bool invalidSignature);

public Q_SLOTS:
    void start() override;
    void terminate() override;
    void kill() override;
    void close() override;
    void setArguments(QStringList arguments) override;
    void setInputChannelMode(QProcess::InputChannelMode mode) override;
    void setNativeArguments(QString arguments) override;
    void setProcessChannelMode(QProcess::ProcessChannelMode mode) override;
    void setProgram(int programId) override;
    void setWorkingDirectory(QString dir) override;
    QByteArray readAll() override;
    QByteArray readAllStandardError() override;
    QByteArray readAllStandardOutput() override;
    bool waitForFinished() override;
    bool waitForFinished(int msecs) override;
    bool waitForStarted() override;
    bool waitForStarted(int msecs) override;

private:
    void record(const QString &slot, const QVariantList &args = {});
    void startScripted(const FakeProgramScript &script);
    void playNext();
    void finishScripted(int exitCode, QProcess::ExitStatus status);
    void setScriptedState(QProcess::ProcessState state);
    bool waitForScripted(int msecs, bool finished);

    FakePrivilegedService *m_service;
    const int m_number;
    int m_programId = 0;
    QStringList m_arguments;
    QString m_workingDirectory;

    QProcess *m_real = nullptr;

    FakeProgramScript m_script;
    int m_nextOutput = 0;
    QTimer m_outputTimer;
    QProcess::ProcessState m_state = QProcess::NotRunning;
    bool m_everStarted = false;
    QByteArray m_stdout;
    QByteArray m_stderr;
};
