#pragma once

// The baseline of a connection over the fake tunnel daemon: the requests the
// connection sent, written again over a plain local socket, one after the
// other, each waited for until its answer line has come (the daemon's
// standard script answers "status" and "activate", nothing else). The daemon
// serves from this thread, so the waits spin the event loop.
#include "faketunneldaemon.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTimer>

inline bool bareDaemonRoundTrips(const QString &socketPath, const QList<QByteArray> &requests)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(5000))
        return false;
    QByteArray received;
    for (const QByteArray &request : requests) {
        const QString type =
                QJsonDocument::fromJson(request).object().value(QLatin1String("type")).toString();
        socket.write(request + '\n');
        socket.flush();
        if (type != QLatin1String("status") && type != QLatin1String("activate"))
            continue;
        QEventLoop loop;
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
        QObject::connect(&socket, &QLocalSocket::readyRead, &loop, [&] {
            received += socket.readAll();
            if (received.contains('\n'))
                loop.quit();
        });
        QObject::connect(&socket, &QLocalSocket::disconnected, &loop, &QEventLoop::quit);
        received += socket.readAll();
        if (!received.contains('\n')) {
            limit.start(5000);
            loop.exec();
        }
        const qsizetype end = received.indexOf('\n');
        if (end < 0)
            return false;
        received.remove(0, end + 1);
    }
    // Leave the daemon as a disconnect would.
    socket.write(R"({"type":"deactivate"})"
                 "\n");
    socket.flush();
    socket.disconnectFromServer();
    return true;
}

// The benchmark of it: `requests` against a daemon of its own with the
// standard script.
inline void runBareDaemonRoundTrips(benchmark::State &state, const QList<QByteArray> &requests)
{
    QTemporaryDir dir;
    FakeTunnelDaemon daemon(dir.filePath(QStringLiteral("bare.socket")));
    daemon.standardScript();
    if (requests.isEmpty() || !daemon.start()) {
        state.SkipWithError("no requests recorded, or no fake daemon");
        return;
    }
    for (auto _ : state) {
        if (!bareDaemonRoundTrips(daemon.socketPath(), requests)) {
            state.SkipWithError("the daemon did not answer");
            break;
        }
    }
    state.counters["requests"] = double(requests.size());
}
