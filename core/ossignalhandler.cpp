#include "ossignalhandler.h"

#include <QCoreApplication>
#include <QDebug>
#include <QProcess>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <pthread.h>
#include <sys/signalfd.h>
#include <unistd.h>

namespace {

bool initialized = false;
int signalFd = -1;
QSocketNotifier *socketNotifier = nullptr;

sigset_t terminationSignals()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    return set;
}

void readSignal()
{
    if (signalFd < 0)
        return;
    signalfd_siginfo info;
    const ssize_t n = ::read(signalFd, &info, sizeof info);
    if (n != static_cast<ssize_t>(sizeof info))
        return;
    if (info.ssi_signo == SIGINT || info.ssi_signo == SIGTERM)
        QCoreApplication::quit();
}

void cleanUp()
{
    if (socketNotifier) {
        socketNotifier->setEnabled(false);
        socketNotifier->deleteLater();
        socketNotifier = nullptr;
    }
    if (signalFd >= 0) {
        ::close(signalFd);
        signalFd = -1;
    }
}

void setupUnixSignalHandler(QCoreApplication *app)
{
    const sigset_t set = terminationSignals();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);

    signalFd = ::signalfd(-1, &set, SFD_NONBLOCK | SFD_CLOEXEC);
    if (signalFd < 0) {
        const int error = errno;
        // Without a descriptor nobody would read the signals: give them back their
        // default action rather than leave a program that cannot be stopped.
        pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
        // Plain formatted text: descriptors may be exhausted here (the likely cause), and the
        // stream form needs one for its checks in the sanitizer build.
        qWarning("OsSignalHandler::setup(): cannot open a signal descriptor: %s - SIGINT and "
                 "SIGTERM end the program at once",
                 std::strerror(error));
        return;
    }

    socketNotifier = new QSocketNotifier(signalFd, QSocketNotifier::Read, app);
    QObject::connect(socketNotifier, &QSocketNotifier::activated, app, readSignal);
}

} // namespace

OsSignalHandler::OsSignalHandler(QObject *parent) : QObject(parent) { }

void OsSignalHandler::blockTerminationSignals()
{
    const sigset_t set = terminationSignals();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

void OsSignalHandler::setup()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app) {
        qWarning() << "OsSignalHandler::setup(): no application object yet";
        return;
    }
    if (initialized)
        return;
    initialized = true;

    setupUnixSignalHandler(app);
    QObject::connect(app, &QCoreApplication::aboutToQuit, app, cleanUp, Qt::DirectConnection);
}

void OsSignalHandler::unblockTerminationSignalsInChild(QProcess &process)
{
    // Runs in the child between fork and exec: only async-signal-safe calls here.
    process.setChildProcessModifier([] {
        sigset_t set;
        sigemptyset(&set);
        sigaddset(&set, SIGINT);
        sigaddset(&set, SIGTERM);
        sigprocmask(SIG_UNBLOCK, &set, nullptr);
    });
}
