// Who may sit at the other end of the privileged service's sockets.
#include "tests/support/foreignpeer.h"
#include "vpn/peercredentials.h"

#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <sys/socket.h>
#include <unistd.h>

class tst_PeerCredentials : public QObject
{
    Q_OBJECT
private slots:
    void trustedUid_data();
    void trustedUid();
    void peerOfConnectedSocket();
    void unreadableDescriptor_data();
    void unreadableDescriptor();
    void tcpPeer_data();
    void tcpPeer();
};

void tst_PeerCredentials::trustedUid_data()
{
    QTest::addColumn<uint>("uid");
    QTest::addColumn<bool>("trusted");

    QTest::newRow("root") << 0u << true;
    QTest::newRow("this user") << uint(::getuid()) << true;
    if (::getuid() != 65534)
        QTest::newRow("nobody") << 65534u << false;
    if (::getuid() != 1)
        QTest::newRow("daemon") << 1u << false;
}

void tst_PeerCredentials::trustedUid()
{
    QFETCH(uint, uid);
    QFETCH(bool, trusted);
    QCOMPARE(PeerCredentials::isTrustedUid(uid_t(uid)), trusted);
}

void tst_PeerCredentials::peerOfConnectedSocket()
{
    int fds[2];
    QCOMPARE(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
    QCOMPARE(PeerCredentials::peerUid(fds[0]), std::optional<uid_t>(::getuid()));
    QString reason;
    QVERIFY(PeerCredentials::isTrustedPeer(fds[1], &reason));
    QVERIFY(reason.isEmpty());
    ::close(fds[0]);
    ::close(fds[1]);
}

void tst_PeerCredentials::unreadableDescriptor_data()
{
    QTest::addColumn<int>("fd");
    QTest::newRow("negative") << -1;
    QTest::newRow("closed") << 100000;
}

void tst_PeerCredentials::unreadableDescriptor()
{
    QFETCH(int, fd);
    QVERIFY(!PeerCredentials::peerUid(fd));
    QString reason;
    QVERIFY(!PeerCredentials::isTrustedPeer(fd, &reason));
    QCOMPARE(reason, QStringLiteral("the peer's credentials cannot be read"));
}

void tst_PeerCredentials::tcpPeer_data()
{
    QTest::addColumn<QString>("listenOn");
    QTest::addColumn<QString>("connectTo");
    QTest::addColumn<bool>("asNobody");
    QTest::addColumn<bool>("peerGone");
    QTest::addColumn<int>("uid"); // -1: unknown

    const int self = int(::getuid());
    QTest::newRow("this user") << "127.0.0.1"
                               << "127.0.0.1" << false << false << self;
    QTest::newRow("this user over IPv6") << "::1"
                                         << "::1" << false << false << self;
    // A dual-stack socket sees the IPv4 peer as a mapped IPv6 address.
    QTest::newRow("this user, mapped address") << "any"
                                               << "127.0.0.1" << false << false << self;
    // What a closed socket leaves behind is reported as root's: never taken.
    QTest::newRow("this user, already gone") << "127.0.0.1"
                                             << "127.0.0.1" << false << true << -1;
    QTest::newRow("nobody") << "127.0.0.1"
                            << "127.0.0.1" << true << false << 65534;
    QTest::newRow("nobody, already gone") << "127.0.0.1"
                                          << "127.0.0.1" << true << true << -1;
}

void tst_PeerCredentials::tcpPeer()
{
    QFETCH(QString, listenOn);
    QFETCH(QString, connectTo);
    QFETCH(bool, asNobody);
    QFETCH(bool, peerGone);
    QFETCH(int, uid);
    const int self = int(::getuid());
    if (asNobody && !ForeignPeer::canRun())
        QSKIP("needs root to connect as another user (nobody) with setpriv");

    QTcpServer server;
    // "any" is Qt's dual-stack address; "::" would be IPv6 only.
    const QHostAddress address = listenOn == QLatin1String("any") ? QHostAddress(QHostAddress::Any)
                                                                  : QHostAddress(listenOn);
    if (!server.listen(address, 0))
        QSKIP(qPrintable(QStringLiteral("cannot listen on %1 here").arg(listenOn)));

    QTcpSocket own;
    QProcess nobody;
    if (asNobody) {
        QVERIFY(connectTo == QLatin1String("127.0.0.1"));
        ForeignPeer::start(nobody, server.serverPort(), "hello",
                           peerGone ? ForeignPeer::Then::Leave : ForeignPeer::Then::WaitForClose);
        QVERIFY2(nobody.waitForStarted(10000), qPrintable(nobody.errorString()));
        if (peerGone)
            QVERIFY(nobody.waitForFinished(30000));
    } else {
        own.connectToHost(QHostAddress(connectTo), server.serverPort());
        QVERIFY(own.waitForConnected(10000));
        if (peerGone) {
            own.close();
            QCOMPARE(own.state(), QAbstractSocket::UnconnectedState);
        }
    }
    QVERIFY(server.waitForNewConnection(30000));
    QTcpSocket *accepted = server.nextPendingConnection();
    QVERIFY(accepted);

    const std::optional<uid_t> found = PeerCredentials::tcpPeerUid(accepted->socketDescriptor());
    QString reason;
    const bool trusted = PeerCredentials::isTrustedTcpPeer(accepted->socketDescriptor(), &reason);
    // The servers that answer this user alone refuse root as well.
    QString ownReason;
    const bool ownUser = PeerCredentials::isOwnTcpPeer(accepted->socketDescriptor(), &ownReason);
    accepted->abort();
    QCOMPARE(ownUser, uid == self);
    if (!ownUser && uid >= 0)
        QCOMPARE(ownReason, QStringLiteral("the peer runs as uid %1, not as this user").arg(uid));
    if (nobody.state() != QProcess::NotRunning)
        QVERIFY(nobody.waitForFinished(30000));

    if (uid < 0) {
        QVERIFY2(!found, qPrintable(QString::number(found.value_or(0))));
        QVERIFY(!trusted);
        QCOMPARE(reason, QStringLiteral("no open socket at the other end is known to the kernel"));
    } else {
        QCOMPARE(found, std::optional<uid_t>(uid_t(uid)));
        QCOMPARE(trusted, PeerCredentials::isTrustedUid(uid_t(uid)));
        if (!trusted)
            QVERIFY2(reason.contains(QStringLiteral("uid %1").arg(uid)), qPrintable(reason));
    }
}

QTEST_GUILESS_MAIN(tst_PeerCredentials)
#include "tst_peercredentials.moc"
