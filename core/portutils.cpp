/*
 * Tests loopback ports by briefly listening on them, and searches or waits for a port with
 * whatever test the caller passes in. Nothing stays reserved between calls.
 */
#include "portutils.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <QThread>

namespace corvane::portUtils {

namespace {
constexpr int lowestPort = 1024;
constexpr int highestPort = 65535;
constexpr int pollIntervalMs = 200;
} // namespace

bool isPortAvailable(int port)
{
    if (port < lowestPort || port > highestPort)
        return false;
    QTcpServer server;
    const bool listening =
            server.listen(QHostAddress(QHostAddress::LocalHost), static_cast<quint16>(port));
    server.close();
    return listening;
}

std::optional<int> findFirstAvailablePort(int firstPort, int lastPort,
                                          const std::function<bool(int)> &isAvailable)
{
    // A range wholly outside the limits becomes empty: 80 to 443 turns into 1024 to 443, and the
    // result is nullopt.
    const int first = qMax(firstPort, lowestPort);
    const int last = qMin(lastPort, highestPort);
    for (int port = first; port <= last; ++port) {
        if (isAvailable(port))
            return port;
    }
    return std::nullopt;
}

bool waitForPort(int port, int timeoutMs, const std::function<bool(int)> &isAvailable)
{
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        if (isAvailable(port))
            return true;
        // Checked only after a failed test, so a 500 ms limit tests at about 0, 200, 400 and 600
        // ms before giving up.
        if (timer.elapsed() >= timeoutMs)
            return false;
        QThread::msleep(pollIntervalMs);
    }
}

} // namespace corvane::portUtils
