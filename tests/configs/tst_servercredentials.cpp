#include "configs/servercredentials.h"

#include <QTest>
#include <QVariant>

using namespace corvane;

class tst_ServerCredentials : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void copyAndMove();
    void typeNames();
};

void tst_ServerCredentials::defaults()
{
    const ServerCredentials credentials;
    QVERIFY(credentials.hostName.isEmpty());
    QVERIFY(credentials.userName.isEmpty());
    QVERIFY(credentials.secretData.isEmpty());
    QCOMPARE(credentials.port, 22);
}

void tst_ServerCredentials::copyAndMove()
{
    ServerCredentials source{ QStringLiteral("203.0.113.5"), QStringLiteral("root"),
                              QStringLiteral("-----BEGIN OPENSSH PRIVATE KEY-----"), 2222 };
    ServerCredentials copy = source;
    copy.userName = QStringLiteral("admin");
    QCOMPARE(source.userName, QStringLiteral("root"));

    // A move hands the texts over and keeps the port where it was.
    const ServerCredentials moved = std::move(source);
    QCOMPARE(moved.hostName, QStringLiteral("203.0.113.5"));
    QCOMPARE(moved.port, 2222);
    QVERIFY(source.hostName.isEmpty()); // NOLINT(bugprone-use-after-move)
    QVERIFY(source.userName.isEmpty());
    QVERIFY(source.secretData.isEmpty());
    QCOMPARE(source.port, 2222);
}

void tst_ServerCredentials::typeNames()
{
    // Known under its qualified name from the start; the short spelling only
    // after the start-up registration.
    const QMetaType qualified = QMetaType::fromType<ServerCredentials>();
    QCOMPARE(QByteArray(qualified.name()), QByteArray("corvane::ServerCredentials"));
    QVERIFY(!QMetaType::fromName("ServerCredentials").isValid());

    registerServerCredentialsMetaType();
    registerServerCredentialsMetaType();
    QCOMPARE(QMetaType::fromName("ServerCredentials").id(), qualified.id());
    QCOMPARE(QMetaType::fromName("corvane::ServerCredentials").id(), qualified.id());
    QVERIFY(!qualified.isEqualityComparable());

    const QVariant value = QVariant::fromValue(
            ServerCredentials{ QStringLiteral("host"), QStringLiteral("user"), QString(), 22 });
    QCOMPARE(value.value<ServerCredentials>().userName, QStringLiteral("user"));
}

QTEST_GUILESS_MAIN(tst_ServerCredentials)
#include "tst_servercredentials.moc"
