#pragma once

#include <QObject>

class QProcess;

// Turns SIGINT and SIGTERM into an orderly quit of the event loop. The signals are read
// synchronously from a signal descriptor on the main thread, so no code of ours runs in
// an asynchronous signal context.
class OsSignalHandler : public QObject
{
    Q_OBJECT

public:
    explicit OsSignalHandler(QObject *parent = nullptr);

    // Blocks SIGINT and SIGTERM for the calling thread. The program calls it first in
    // main, before any thread exists: every later thread inherits the blocked set, so a
    // process-directed signal can never land on a thread that would die of it.
    static void blockTerminationSignals();

    // Opens the signal descriptor and quits the application when one of the two signals
    // arrives; later calls do nothing. Needs the application object.
    static void setup();

    // A blocked signal mask survives exec, so children would ignore the requests to stop.
    // Every process the program starts through QProcess goes through this first; it
    // replaces any child modifier set before.
    static void unblockTerminationSignalsInChild(QProcess &process);
};
