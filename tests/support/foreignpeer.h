#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <unistd.h>

// A TCP client run as the user nobody, for tests of the checks that refuse
// peers of other users. Needs root (setpriv); callers skip with a clear message
// otherwise. The client connects to 127.0.0.1:<port>, sends its text and then
// either leaves at once or waits until the other end closes, printing "closed",
// or "open" when nothing happened for 30 seconds.
namespace ForeignPeer {

enum class Then { Leave, WaitForClose };

inline bool canRun()
{
    return ::geteuid() == 0;
}

inline void start(QProcess &process, quint16 port, const QByteArray &text, Then then)
{
    static const char script[] = R"(
import socket, sys
s = socket.create_connection(("127.0.0.1", int(sys.argv[1])))
s.sendall(sys.argv[2].encode())
if sys.argv[3] == "leave":
    sys.exit(0)
s.settimeout(30)
try:
    print("closed" if s.recv(100) == b"" else "got data", flush=True)
except ConnectionResetError:
    print("closed", flush=True)
except socket.timeout:
    print("open", flush=True)
)";
    process.start(QStringLiteral("setpriv"),
                  { QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                    QStringLiteral("--clear-groups"), QStringLiteral("/usr/bin/python3"),
                    QStringLiteral("-c"), QString::fromLatin1(script), QString::number(port),
                    QString::fromUtf8(text),
                    then == Then::Leave ? QStringLiteral("leave") : QStringLiteral("wait") });
}

} // namespace ForeignPeer
