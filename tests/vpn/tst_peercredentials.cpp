// Who may sit at the other end of the privileged service's sockets.
#include "vpn/peercredentials.h"

#include <QtTest>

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

QTEST_GUILESS_MAIN(tst_PeerCredentials)
#include "tst_peercredentials.moc"
