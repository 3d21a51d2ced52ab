#include "sshtestserver.h"

#include <QDir>
#include <QFile>
#include <QTest>

// The loopback SSH server every SSH test relies on, checked with OpenSSH's
// own client.
class TestSshTestServer : public QObject
{
    Q_OBJECT

private slots:
    void keyLoginRunsAndRecordsCommands();
    void passwordLogins();
    void partialSuccessUserNeedsBothMethods();
};

namespace {

#define START_SERVER(server)                                                                       \
    do {                                                                                           \
        if (const QString why = SshTestServer::whyUnavailable((server).options()); !why.isEmpty()) \
            QSKIP(qPrintable(why));                                                                \
        QVERIFY2((server).start(), qPrintable((server).errorString()));                            \
    } while (false)

SshTestServer::Options plainOptions()
{
    SshTestServer::Options options;
    if (!SshTestServer::isRoot()) {
        options.users.clear();
        options.rootPassword = false;
    }
    return options;
}

} // namespace

void TestSshTestServer::keyLoginRunsAndRecordsCommands()
{
    SshTestServer server(plainOptions());
    START_SERVER(server);
    const SshTestServer::Key key =
            server.generateKey(SshTestServer::KeyType::Ed25519, server.keyUser());
    QVERIFY2(!key.privateKey.isEmpty(), qPrintable(server.errorString()));

    int status = -1;
    QString errors;
    const QString output =
            server.runSsh(server.keyUser(), key.privateKeyPath,
                          QStringLiteral("echo hello; echo oops >&2; exit 3"), &status, &errors);
    QCOMPARE(output, QStringLiteral("hello\n"));
    QVERIFY2(errors.contains(QStringLiteral("oops")), qPrintable(errors));
    QCOMPARE(status, 3);

    // The sudo shim only drops its options; the shims come first on PATH.
    const QString sudo = server.runSsh(server.keyUser(), key.privateKeyPath,
                                       QStringLiteral("sudo -S -n -u root printf '%s|' a 'b c'"));
    QCOMPARE(sudo, QStringLiteral("a|b c|"));

    const QString multiLine = QStringLiteral("echo one \\\ntwo");
    QCOMPARE(server.runSsh(server.keyUser(), key.privateKeyPath, multiLine),
             QStringLiteral("one two\n"));
    QCOMPARE(server.commandLog(),
             QStringList({ QStringLiteral("echo hello; echo oops >&2; exit 3"),
                           QStringLiteral("sudo -S -n -u root printf '%s|' a 'b c'"), multiLine }));
    server.clearCommandLog();
    QVERIFY(server.commandLog().isEmpty());
}

void TestSshTestServer::passwordLogins()
{
    SshTestServer server(plainOptions());
    if (!SshTestServer::isRoot())
        QSKIP("password logins on the test server need root");
    START_SERVER(server);
    const SshTestServer::User user = server.user(SshTestServer::Role::PasswordAndKey);
    QVERIFY(!user.name.isEmpty());

    int status = -1;
    QString errors;
    QCOMPARE(server.runSshWithPassword(user.name, user.password, QString(),
                                       QStringLiteral("id -un; echo $HOME; ls -A ~ | wc -l"),
                                       &status, &errors),
             QStringLiteral("%1\n/run/sshtestserver/home/%1\n0\n").arg(user.name));
    QCOMPARE(status, 0);
    QCOMPARE(server.runSshWithPassword(QStringLiteral("root"), server.rootPassword(), QString(),
                                       QStringLiteral("id -u; ls -A ~ | wc -l; ls -A /tmp | wc -l"),
                                       &status, &errors),
             QStringLiteral("0\n0\n0\n"));

    server.runSshWithPassword(user.name, user.password + QStringLiteral("x"), QString(),
                              QStringLiteral("true"), &status, &errors);
    QCOMPARE(status, 255);
    QVERIFY2(errors.contains(QStringLiteral("Permission denied")), qPrintable(errors));
}

void TestSshTestServer::partialSuccessUserNeedsBothMethods()
{
    SshTestServer server(plainOptions());
    if (!SshTestServer::isRoot())
        QSKIP("test users on the test server need root");
    START_SERVER(server);
    const SshTestServer::User user = server.user(SshTestServer::Role::PartialSuccess);
    const SshTestServer::Key key = server.generateKey(SshTestServer::KeyType::Ed25519, user.name);
    int status = -1;
    QString errors;
    server.runSshWithPassword(user.name, user.password, QString(), QStringLiteral("true"), &status,
                              &errors);
    QCOMPARE(status, 255);
    server.runSsh(user.name, key.privateKeyPath, QStringLiteral("true"), &status, &errors);
    QCOMPARE(status, 255);
    QCOMPARE(server.runSshWithPassword(user.name, user.password, key.privateKeyPath,
                                       QStringLiteral("id -un"), &status, &errors),
             user.name + QLatin1Char('\n'));
}

QTEST_GUILESS_MAIN(TestSshTestServer)
#include "tst_sshtestserver.moc"
