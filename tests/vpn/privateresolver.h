#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <memory>
#include <unistd.h>
#include <vector>

// A name resolver the test owns: the test binary runs in a private mount and
// network namespace, where /etc/hosts, /etc/resolv.conf and
// /etc/nsswitch.conf are replaced by the test's own files and a real dnsmasq
// on 127.0.0.1:53 answers from a hosts file. Lookups never reach the
// machine's resolver or any network, and dnsmasq's query log shows every
// lookup that was made.
namespace privateresolver {

inline const char *markerVariable = "CORVANE_PRIVATE_RESOLVER";
// "1" when the test was started by root, before any user namespace made it
// look like root.
inline const char *rootVariable = "CORVANE_PRIVATE_RESOLVER_ROOT";

// Root can always make the namespaces: there a missing resolver is a broken
// machine or test, and tests that need it fail instead of skipping (CI runs
// as root, where a skip would hide it).
inline bool startedAsRoot()
{
    const char *value = std::getenv(rootVariable);
    return value && value[0] == '1';
}

// Call first in main(): runs this same binary again inside new namespaces
// (as root directly, otherwise as root of a new user namespace). When the
// namespaces cannot be made, returns and the binary runs as it is, with the
// resolver unavailable.
inline void reexecInNamespaces(int argc, char **argv)
{
    if (std::getenv(markerVariable))
        return;
    const bool root = geteuid() == 0;
    setenv(rootVariable, root ? "1" : "0", 1);
    const char *probe = root ? "unshare --mount --net true >/dev/null 2>&1"
                             : "unshare --user --map-root-user --mount --net true >/dev/null 2>&1";
    if (std::system(probe) != 0) {
        setenv(markerVariable, "unavailable", 1);
        return;
    }
    // The binary's own path: /proc/self/exe would name unshare once it runs.
    char self[4096] = {};
    if (readlink("/proc/self/exe", self, sizeof(self) - 1) <= 0) {
        setenv(markerVariable, "unavailable", 1);
        return;
    }
    setenv(markerVariable, "inside", 1);
    std::vector<const char *> args{ "unshare" };
    if (!root) {
        args.push_back("--user");
        args.push_back("--map-root-user");
    }
    for (const char *arg : { "--mount", "--net", "--" })
        args.push_back(arg);
    args.push_back(self);
    for (int i = 1; i < argc; ++i)
        args.push_back(argv[i]);
    args.push_back(nullptr);
    execvp("unshare", const_cast<char *const *>(args.data()));
    // exec failed: carry on without the resolver.
    setenv(markerVariable, "unavailable", 1);
}

class Resolver
{
public:
    // hostsLines: lines of a hosts file ("10.0.0.1 name.test"); names under
    // ".test" that are not listed get "no such name".
    bool start(const QStringList &hostsLines)
    {
        if (qgetenv(markerVariable) != "inside") {
            m_error =
                    QStringLiteral("no private network namespace (needs root or user namespaces)");
            return false;
        }
        m_dir = std::make_unique<QTemporaryDir>();
        if (!m_dir->isValid())
            return fail(QStringLiteral("no temporary folder"));
        if (QProcess::execute(QStringLiteral("ip"), { "link", "set", "lo", "up" }) != 0)
            return fail(QStringLiteral("cannot bring up loopback"));
        if (!write("hosts", "127.0.0.1 localhost\n") ||
            !write("nsswitch.conf", "hosts: files dns\n") ||
            !write("resolv.conf", "nameserver 127.0.0.1\noptions timeout:1 attempts:1\n") ||
            !write("dns-hosts", hostsLines.join(QLatin1Char('\n')).toUtf8() + "\n"))
            return fail(QStringLiteral("cannot write the resolver files"));
        for (const char *name : { "hosts", "nsswitch.conf", "resolv.conf" }) {
            const QString target = QStringLiteral("/etc/") + QLatin1String(name);
            if (QProcess::execute(QStringLiteral("mount"), { "--bind", path(name), target }) != 0)
                return fail(QStringLiteral("cannot bind-mount over ") + target);
        }
        m_dnsmasq.setProgram(QStringLiteral("dnsmasq"));
        m_dnsmasq.setArguments(
                { "--keep-in-foreground", "--conf-file=/dev/null", "--no-resolv", "--no-hosts",
                  "--addn-hosts=" + path("dns-hosts"), "--listen-address=127.0.0.1",
                  "--bind-interfaces", "--port=53", "--local=/test/", "--log-queries",
                  "--log-facility=" + path("queries.log"), "--user=root", "--group=root",
                  "--pid-file=" + path("dnsmasq.pid"), "--cache-size=0" });
        m_dnsmasq.setProcessChannelMode(QProcess::ForwardedChannels);
        m_dnsmasq.start();
        if (!m_dnsmasq.waitForStarted(5000))
            return fail(QStringLiteral("dnsmasq does not start: ") + m_dnsmasq.errorString());
        // Ready once it has logged its start.
        for (int i = 0; i < 100 && !queryLog().contains(QLatin1String("started")); ++i)
            QTest::qWait(50);
        if (!queryLog().contains(QLatin1String("started")))
            return fail(QStringLiteral("dnsmasq did not report its start"));
        return true;
    }

    ~Resolver()
    {
        if (m_dnsmasq.state() != QProcess::NotRunning) {
            m_dnsmasq.terminate();
            m_dnsmasq.waitForFinished(5000);
        }
    }

    QString errorString() const { return m_error; }

    // How many IPv4 (A) queries dnsmasq has received for the name.
    int ipv4Queries(const QString &name) const
    {
        const QRegularExpression line(
                QStringLiteral("query\\[A\\] %1 from").arg(QRegularExpression::escape(name)));
        return int(queryLog().count(line));
    }

    QString queryLog() const
    {
        QFile file(path("queries.log"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    QString path(const char *name) const { return m_dir->filePath(QLatin1String(name)); }
    bool write(const char *name, const QByteArray &content)
    {
        QFile file(path(name));
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    }
    bool fail(const QString &error)
    {
        m_error = error;
        return false;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    QProcess m_dnsmasq;
    QString m_error;
};

} // namespace privateresolver

// In a test function that needs the resolver: skips it when the resolver is
// missing, or fails it when the test was started as root.
#define REQUIRE_PRIVATE_RESOLVER(resolverUp, resolver)                                             \
    do {                                                                                           \
        if (!(resolverUp)) {                                                                       \
            const QByteArray why =                                                                 \
                    "needs the private resolver: " + (resolver).errorString().toUtf8();            \
            if (privateresolver::startedAsRoot())                                                  \
                QFAIL(why.constData());                                                            \
            QSKIP(why.constData());                                                                \
        }                                                                                          \
    } while (false)
