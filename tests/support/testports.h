#pragma once

#include <QFile>
#include <QHostAddress>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QUdpSocket>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// Loopback ports for a test to hand to another listener (a peer program, the
// product itself) or to connect to with nobody listening.
//
// A port taken from a probe socket bound to port 0 and closed again lies in
// the kernel's ephemeral range, and the next connection or port-0 bind of any
// process can be given it between the probe and its use; with a whole test
// suite running at once that happens. These ports come from outside that
// range, so no connection is ever given one, and each is claimed for the life
// of the test process under an abstract Unix socket named after it, so no
// other test program that asks here is handed the same port.
namespace testPorts {

enum class Kind { Tcp, Udp, TcpAndUdp };

namespace detail {

// The kernel's range for connections' own ends and port-0 binds.
inline std::pair<int, int> ephemeralRange()
{
    QFile file(QStringLiteral("/proc/sys/net/ipv4/ip_local_port_range"));
    if (file.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> fields = file.readAll().simplified().split(' ');
        bool lowOk = false;
        bool highOk = false;
        if (fields.size() == 2) {
            const int low = fields.at(0).toInt(&lowOk);
            const int high = fields.at(1).toInt(&highOk);
            if (lowOk && highOk && low <= high)
                return { low, high };
        }
    }
    return { 32768, 60999 };
}

// Claims `port` among every test process of this network namespace until the
// returned socket is closed or the process ends; -1 when another process
// holds it.
inline int claim(quint16 port)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = "vadevodive-test-port-" + QByteArray::number(port);
    // A leading zero byte puts the name in the abstract namespace: no file,
    // and it goes away with its last holder.
    std::memcpy(address.sun_path + 1, name.constData(), size_t(name.size()));
    const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + size_t(name.size()));
    if (::bind(fd, reinterpret_cast<const sockaddr *>(&address), length) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

inline bool isFree(quint16 port, Kind kind)
{
    if (kind != Kind::Udp) {
        QTcpServer tcp;
        if (!tcp.listen(QHostAddress::LocalHost, port))
            return false;
    }
    if (kind != Kind::Tcp) {
        QUdpSocket udp;
        if (!udp.bind(QHostAddress::LocalHost, port))
            return false;
    }
    return true;
}

} // namespace detail

// A loopback port that nothing listens on, outside the ephemeral range and
// handed to no other test process; 0 when none is found.
inline quint16 reserve(Kind kind = Kind::TcpAndUdp)
{
    const auto [low, high] = detail::ephemeralRange();
    // Below the range when there is room there, else above it.
    const bool below = low > 21000;
    const int first = below ? 20000 : high + 1;
    const int last = below ? low - 1 : 65535;
    if (first > last)
        return 0;
    for (int attempt = 0; attempt < 2000; ++attempt) {
        const auto port =
                quint16(first + int(QRandomGenerator::global()->bounded(last - first + 1)));
        const int claim = detail::claim(port);
        if (claim < 0)
            continue;
        if (detail::isFree(port, kind))
            return port; // the claim stays open on purpose until the process ends
        ::close(claim);
    }
    return 0;
}

} // namespace testPorts
