/*
 * Drives the installation UI controller through its public calls, then compares the signals it
 * emitted, logged as text, and what the server list holds afterwards. Each test row gets a fresh
 * controller stack and signal log, while one loopback SSH server, and a second with a password
 * user started on first need, live for the whole run. A test decides how docker, apt-get or uname
 * behaves on a server by writing a shim script, and the cleanup after the row undoes that. Tests
 * that need the main server skip when it could not start; the others still run.
 */
#include "core/hostport.h"
#include "installuitestsupport.h"
#include "server/knownhosts.h"
#include "server/registerconfigurators.h"
#include "tests/settings/settingstestsupport.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

using namespace corvane;
using namespace installui;

namespace {

// A macro and not a helper function, because QSKIP returns from the function it is expanded in:
// inside a helper it would leave just the helper, and the test would go on without a server. It
// therefore belongs in the test body itself, ahead of the first use of m_server. The do/while
// (false) lets it stand as one statement with its semicolon.
#define REQUIRE_SERVER()                                                                           \
    do {                                                                                           \
        if (!m_server)                                                                             \
            QSKIP(qPrintable(m_why));                                                              \
    } while (false)

// Records the reboot instead of doing it: the test server's commands run on
// this machine.
const QByteArray kRebootShim = R"SH(#!/bin/sh
printf '%s\n' "reboot $*" >>"$(dirname "$0")/../log/reboot"
)SH";
// Fails as apt-get does when another process holds the dpkg lock: the reason goes to stderr and
// the exit code is 100, apt-get's code for an error. Nothing is written to the log folder, as no
// package work took place.
const QByteArray kFailingPackageShim = R"SH(#!/bin/sh
echo "E: Could not get lock /var/lib/dpkg/lock-frontend" >&2
exit 100
)SH";
// A package upgrade that takes its time, as a real one does.
const QByteArray kSlowPackageShim = R"SH(#!/bin/sh
/bin/sleep 1
printf '%s\n' "apt-get $*" >>"$(dirname "$0")/../log/packages"
)SH";
// What some cloud images answer to a login as root.
const QByteArray kLoginAsUserShim = R"SH(#!/bin/sh
printf 'Please login as the user "debian" rather than the user "root".\n\n'
)SH";

// The program's translation of a language; a text its catalogue does not
// hold comes back marked, so every text asked for differs from the English.
class CatalogueTranslator : public QTranslator
{
public:
    // Qt reads an empty result as "no translation" and shows the source text instead. Such a gap
    // would stay English and hide code that compares server output with a translated text, so this
    // override never hands an empty result on for a real source text.
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        // With no catalogue entry, a source such as "Server '%1' was rebooted" comes back whole
        // between the two quotation marks. arg() fills the placeholder of the pattern alone, so
        // the %1 inside the source text survives for the caller to fill in later.
        const QString text = QTranslator::translate(context, sourceText, disambiguation, n);
        return text.isEmpty() ? QStringLiteral("\u00ab%1\u00bb").arg(QString::fromUtf8(sourceText))
                              : text;
    }
};

} // namespace

// The installation UI controller: the typed credentials, the SSH check, the
// installation on a new or a stored server and the server actions, over the
// real installer on the loopback SSH server.
class TestInstallUiController : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first test. The server started here is shared by all tests, so
    // whatever one of them changes on it has to be undone in cleanup() or be acceptable to the
    // next.
    void initTestCase()
    {
        // Comes before anything that could ask for a standard path: from here on QStandardPaths
        // answers with test locations, which keeps the run away from the real user's files.
        QStandardPaths::setTestModeEnabled(true);
        // The type has to be known to the meta-object system before a signal argument of this type
        // can be recorded in a QVariant or sent through a queued connection.
        qRegisterMetaType<ErrorCode>();
        registerConfigurators();
        // A server that does not start is no failure of the run. start() leaves the reason in
        // m_why, the plain return lets the remaining tests begin, and REQUIRE_SERVER shows that
        // reason as the skip message.
        if (!m_server.start(m_why))
            return;
        // Has to be in place before any test calls rebootServer: the command is really executed on
        // this machine, and without the shim it would reach the system's own reboot.
        QVERIFY(installtest::writeFile(m_server.shim("reboot"), kRebootShim, true));
    }

    // Qt Test calls this before each data row, not just before each test function, so typed
    // credentials, stored entries and logged signals do not carry over from one row to the next.
    void init()
    {
        // The log listens to the controller inside the stack, so the stack is built first;
        // cleanup() takes them down in the opposite order.
        m_stack = std::make_unique<Stack>();
        m_log = std::make_unique<SignalLog>(&m_stack->controller);
        // Shims and command log live on the shared server. Clearing the log here lets a test
        // compare the whole command log with an exact list, or demand that it is empty.
        if (m_server) {
            m_server.restoreShims();
            m_server->clearCommandLog();
        }
    }

    // Also runs after a row that failed or was skipped, which is why shims and containers are put
    // back here and not at the end of the tests: a failed QVERIFY returns at once and would step
    // over such lines.
    void cleanup()
    {
        // The log goes first, as it refers to the controller that the stack owns.
        m_log.reset();
        m_stack.reset();
        if (m_server) {
            m_server.restoreShims();
            m_server.removeContainers();
        }
        // Only wrongInstallationUser writes this shim, but the login server outlives the test.
        // Left behind, it would answer the "uname -a" of later SSH checks with the request to log
        // in as another user. When there is no such file, remove() just returns false.
        if (m_loginServer)
            QFile::remove(m_loginServer->folder() + "/shims/uname");
    }

    // --- credentials of a new server ------------------------------------------

    void credentials_data()
    {
        QTest::addColumn<QStringList>("typed"); // host texts in order; "" clears in between
        QTest::addColumn<QString>("host");
        // A 0 here means that the text yields no usable port. That is different from a text
        // without a colon, which keeps the port held so far, 22 at the start.
        QTest::addColumn<int>("port");
        QTest::newRow("address alone") << QStringList{ "192.0.2.10" } << "192.0.2.10" << 22;
        QTest::newRow("address and port")
                << QStringList{ "192.0.2.10:2222" } << "192.0.2.10" << 2222;
        QTest::newRow("letters after the colon")
                << QStringList{ "192.0.2.10:ssh" } << "192.0.2.10" << 0;
        QTest::newRow("nothing after the colon")
                << QStringList{ "host.example:" } << "host.example" << 0;
        // 4294967318 is 4294967296 + 22, so a conversion that wraps at 32 bits would turn it into
        // a believable port 22. The row demands that it counts as no port.
        QTest::newRow("beyond a 32-bit int")
                << QStringList{ "host.example:4294967318" } << "host.example" << 0;
        // A port outside 1-65535 is no port (the host field says so), never
        // one wrapped into range.
        QTest::newRow("beyond 65535") << QStringList{ "127.0.0.1:99999" } << "127.0.0.1" << 0;
        QTest::newRow("port zero") << QStringList{ "127.0.0.1:0" } << "127.0.0.1" << 0;
        // Cut down to 16 unsigned bits, -22 would become 65514, a port within range; the sign must
        // make the text invalid instead.
        QTest::newRow("negative") << QStringList{ "127.0.0.1:-22" } << "127.0.0.1" << 0;
        QTest::newRow("highest") << QStringList{ "127.0.0.1:65535" } << "127.0.0.1" << 65535;
        QTest::newRow("lowest") << QStringList{ "127.0.0.1:1" } << "127.0.0.1" << 1;
        // A text the host field refuses keeps no port: nothing is stored.
        QTest::newRow("several colons: refused, no port taken from the middle")
                << QStringList{ "192.0.2.10:2222:99" } << "192.0.2.10:2222:99" << 0;
        // The first text sets port 2222. The second has several colons but no brackets, so none of
        // them separates a port: the whole text becomes the host, its last "1" is not read as a
        // port, and 2222 stays.
        QTest::newRow("IPv6 literal: the whole address, the port typed before")
                << QStringList{ "192.0.2.10:2222", "2001:db8::1" } << "2001:db8::1" << 2222;
        // The leading empty text makes the test call the clearing method, so the port is the
        // default 22. The address is typed with "0DB8" and expected back as "db8", which shows
        // that the host is stored in a normalised spelling.
        QTest::newRow("IPv6 literal alone: port 22")
                << QStringList{ "", "2001:0DB8::1" } << "2001:db8::1" << 22;
        // Brackets mark where the address ends, so the colon after them does separate a port,
        // unlike the colons within.
        QTest::newRow("IPv6 literal in brackets with port")
                << QStringList{ "[2001:db8::1]:2222" } << "2001:db8::1" << 2222;
        QTest::newRow("no colon keeps the port typed before")
                << QStringList{ "192.0.2.10:2222", "192.0.2.11" } << "192.0.2.11" << 2222;
        // Differs from the row before by the clearing in between: 2222 is set, then dropped with
        // the rest of the credentials, so the last text without a port gets 22 and not 2222.
        QTest::newRow("a clearing gives back port 22")
                << QStringList{ "192.0.2.10:2222", "", "192.0.2.11" } << "192.0.2.11" << 22;
    }
    // The controller offers no direct view of the credentials it holds, so the test types the
    // texts in order, has addEmptyServer store the result and reads the stored entry. The host
    // column is compared only in rows with a port, since the others leave no entry to read.
    void credentials()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, host);
        QFETCH(int, port);
        InstallUiController &c = m_stack->controller;
        for (const QString &text : typed) {
            if (text.isEmpty())
                c.clearProcessedServerCredentials();
            else
                c.setProcessedServerCredentials(text, "admin", "a password");
        }
        // The stored entry shows what the controller held (a port of 0 is
        // stored as no port).
        c.addEmptyServer();
        if (port == 0) {
            // Without a port the entry is not one the list keeps.
            QCOMPARE(m_stack->serversController.getServersCount(), 0);
            return;
        }
        // The test began with an empty list, so the entry just added is at index 0. If it were
        // missing, storedJson would give an empty object and the comparisons below would fail with
        // readable values.
        const QJsonObject stored = storedJson(0);
        QCOMPARE(stored.value("hostName").toString(), host);
        QCOMPARE(stored.value("port").toInt(0), port);
        QCOMPARE(stored.value("userName").toString(), QStringLiteral("admin"));
        QCOMPARE(stored.value("password").toString(), QStringLiteral("a password"));
    }

    // The host field refuses what the credentials would not keep as a port.
    void hostFieldError_data()
    {
        QTest::addColumn<QString>("typed");
        // Says whether the field must show an error. The rows mirror those of credentials_data: a
        // text that ends up without a port there has to be refused here, so the user learns of it
        // before pressing on.
        QTest::addColumn<bool>("refused");
        QTest::newRow("address alone") << "192.0.2.10" << false;
        QTest::newRow("port in range") << "192.0.2.10:2222" << false;
        QTest::newRow("highest port") << "192.0.2.10:65535" << false;
        QTest::newRow("port too high") << "127.0.0.1:99999" << true;
        QTest::newRow("port zero") << "127.0.0.1:0" << true;
        QTest::newRow("letters") << "127.0.0.1:ssh" << true;
        QTest::newRow("nothing after the colon") << "host.example:" << true;
        QTest::newRow("IPv6 address alone") << "2001:db8::1" << false;
        QTest::newRow("IPv6 address with port") << "[2001:db8::1]:22" << false;
        QTest::newRow("IPv6 address, port too high") << "[2001:db8::1]:99999" << true;
        // Each number after the first colon has to be looked at as part of one text: 22 alone
        // would be a valid port, but with a second separator behind it the text as a whole is
        // refused.
        QTest::newRow("two port separators") << "127.0.0.1:22:99999" << true;
        // The brackets belong to IPv6 literals. Around an IPv4 address they are refused, although
        // the address and the port 22 would each be valid alone.
        QTest::newRow("IPv4 in brackets") << "[192.0.2.10]:22" << true;
        QTest::newRow("short IPv4 form") << "1.1.1" << true;
        // The port is fine here, so the refusal has to come from the semicolon in the name, a
        // character that a shell would take as the end of a command.
        QTest::newRow("shell text in the name") << "vps;id:22" << true;
    }
    void hostFieldError()
    {
        QFETCH(QString, typed);
        QFETCH(bool, refused);
        // An empty string means that the text is accepted; anything else is the message to show.
        // The first comparison checks just that, the rest checks which message it is.
        const QString error = m_stack->controller.hostFieldError(typed);
        QCOMPARE(error.isEmpty(), !refused);
        if (!refused)
            return;
        // The message is about what was typed: a port only when one was,
        // otherwise the field itself by name.
        const corvane::HostPort::Fault fault = corvane::HostPort::parse(typed).fault;
        // The parser's own verdict selects the expected message. "vps;id:22" is refused for its
        // name, so it must not be told about ports, while a port such as 99999 must get the port
        // message word for word.
        if (fault == corvane::HostPort::Fault::Port)
            QCOMPARE(error, QStringLiteral("The port must lie between 1 and 65535"));
        else
            QVERIFY2(error.startsWith(QStringLiteral("The server IP address")), qPrintable(error));
    }

    void addEmptyServer_data()
    {
        // The one thing that differs between the rows is whether a tunnel is up. A new server
        // becomes the default unless that would take the default away from the server in use.
        QTest::addColumn<bool>("connected");
        QTest::newRow("no tunnel: the new server is the default") << false;
        QTest::newRow("tunnel up: the default stays") << true;
    }
    void addEmptyServer()
    {
        QFETCH(bool, connected);
        InstallUiController &c = m_stack->controller;
        c.setProcessedServerCredentials("192.0.2.10:2222", "admin", "a password");
        c.addEmptyServer();
        // The first entry is added with no tunnel in both rows and so becomes the default in both.
        // That gives the second step a known default to keep or to replace.
        const QString first = m_stack->serversController.getServerId(0);
        QCOMPARE(m_stack->serversController.getDefaultServerId(), first);
        m_stack->setConnected(connected);
        // Drops the signal of the first addition, so the comparison below sees exactly one entry,
        // that of the second.
        m_log->entries.clear();

        c.setProcessedServerCredentials("192.0.2.11", "admin", "another password");
        c.addEmptyServer();
        QCOMPARE(m_stack->serversController.getServersCount(), 2);
        const QString second = m_stack->serversController.getServerId(1);
        QCOMPARE(m_stack->serversController.getDefaultServerId(), connected ? first : second);
        QCOMPARE(m_log->entries,
                 QStringList{ SignalLog::entry("installServerFinished",
                                               { "Server added successfully" }) });
        // The typed credentials went with the stored server.
        c.addEmptyServer();
        // Nothing is left to store: an entry without credentials is not kept.
        QCOMPARE(m_stack->serversController.getServersCount(), 2);
    }

    // --- the SSH check -----------------------------------------------------------

    void sshCheck_data()
    {
        QTest::addColumn<QString>("secret"); // "password", "key", "encrypted key"
        // The text is given to setEncryptedPassphrase; an empty one stands for a dismissed sheet.
        // With the prefix "now:" the answer is given inside the signal handler, before the request
        // has returned to the controller.
        QTest::addColumn<QString>("answer"); // the sheet's text; "now:" answers at the request
        QTest::addColumn<bool>("expected");
        // How many times the passphrase may be requested. A wrong passphrase counts 1, so it ends
        // the check with an error and does not bring up a second request.
        QTest::addColumn<int>("asked");
        QTest::newRow("password") << "password" << QString() << true << 0;
        QTest::newRow("plain key") << "key" << QString() << true << 0;
        QTest::newRow("protected key, right passphrase") << "encrypted key"
                                                         << "open sesame" << true << 1;
        QTest::newRow("protected key, answered at once") << "encrypted key"
                                                         << "now:open sesame" << true << 1;
        QTest::newRow("protected key, sheet dismissed") << "encrypted key"
                                                        << "" << false << 1;
        QTest::newRow("protected key, wrong passphrase") << "encrypted key"
                                                         << "open says me" << false << 1;
    }
    void sshCheck()
    {
        QFETCH(QString, secret);
        QFETCH(QString, answer);
        QFETCH(bool, expected);
        QFETCH(int, asked);
        REQUIRE_SERVER();
        // Uses the second server because this test needs a user who can log in both with a
        // password and with a key.
        startLoginServer();
        const SshTestServer::User user = m_loginServer->user(SshTestServer::Role::PasswordAndKey);
        QString secretData = user.password;
        if (secret != "password") {
            // Both key rows generate an Ed25519 key for the same user. The passphrase "open
            // sesame" protects just the second kind, so the row with "open says me" differs from
            // the successful one in the answer alone.
            const SshTestServer::Key key = m_loginServer->generateKey(
                    secret == "key" ? SshTestServer::KeyType::Ed25519
                                    : SshTestServer::KeyType::Ed25519Passphrase,
                    user.name, secret == "key" ? QString() : QStringLiteral("open sesame"));
            QVERIFY(!key.privateKey.isEmpty());
            secretData = key.privateKey;
        }
        InstallUiController &c = m_stack->controller;
        const QString hostText =
                QStringLiteral("%1:%2").arg(m_loginServer->host()).arg(m_loginServer->port());
        c.setProcessedServerCredentials(hostText, user.name, secretData);
        // Settles the question about the server's key beforehand. Otherwise the check would stop
        // there and the log would hold a confirmation request in place of the passphrase signals
        // under test.
        confirmLoginServerKey(c);

        // The sheet answers from the event loop, as the page does, or at once.
        connect(&c, &InstallUiController::passphraseRequestStarted, this, [&c, answer] {
            // "now:open sesame" loses its first four characters and is answered while the signal
            // is still being emitted. An answer that arrives before the controller has begun to
            // wait must not get lost.
            if (answer.startsWith("now:"))
                c.setEncryptedPassphrase(answer.mid(4));
            else
                QTimer::singleShot(50, &c, [&c, answer] { c.setEncryptedPassphrase(answer); });
        });
        // Cleared right before the check, so the comparison after it covers the commands of this
        // one check.
        m_loginServer->clearCommandLog();
        // The call returns its result directly, yet the delayed answer comes from a timer 50 ms
        // later on the same thread. It can succeed only by processing events while it waits for
        // the passphrase.
        QCOMPARE(c.checkSshConnection(), expected);

        QStringList expectedLog;
        // Each request has to be closed by a matching finished signal, also when the sheet is
        // dismissed or the passphrase is wrong. The error comes after that pair.
        for (int i = 0; i < asked; ++i)
            expectedLog << SignalLog::entry("passphraseRequestStarted")
                        << SignalLog::entry("passphraseRequestFinished");
        if (!expected)
            expectedLog << SignalLog::entry("installationErrorOccurred",
                                            { QString::number(ErrorCode::SshPrivateKeyError) });
        QCOMPARE(m_log->entries, expectedLog);
        // A successful check runs exactly one command. A key that could not be opened must not
        // lead to a login at all, so the command log then stays empty.
        QCOMPARE(m_loginServer->commandLog(), expected ? QStringList{ "uname -a" } : QStringList());
        if (!expected)
            return;

        // An opened key took the protected one's place: the next check does
        // not ask, and the stored server holds the key without protection.
        m_log->entries.clear();
        QVERIFY(c.checkSshConnection());
        QVERIFY(m_log->entries.isEmpty());
        c.addEmptyServer();
        const QString stored =
                m_stack->serversController
                        .getServerCredentials(m_stack->serversController.getServerId(0))
                        .secretData;
        if (secret == "password") {
            QCOMPARE(stored, secretData);
        } else {
            QVERIFY(stored.contains("PRIVATE KEY"));
            // Holds for the protected key alone: what is stored must differ from what was typed,
            // as the opened key has replaced it. For a plain key it is enough that a private key
            // is stored.
            if (secret == "encrypted key")
                QVERIFY(stored != secretData);
        }
    }

    // The first connection shows the server's key and logs in only once the
    // user has confirmed that very key.
    void firstConnectionAsksForTheKey()
    {
        // Three attempts follow: without an answer, with the wrong key and with the right one.
        // Each checks the signals and what was saved, and the first two also check that no command
        // ran, because refusing after the login would be too late.
        REQUIRE_SERVER();
        startLoginServer();
        const SshTestServer::User user = m_loginServer->user(SshTestServer::Role::PasswordAndKey);
        InstallUiController &c = m_stack->controller;
        const QString host = m_loginServer->host();
        const int port = m_loginServer->port();
        // The login server is shared, and an earlier test may have left its key saved. With a
        // saved key the first check would log in without asking.
        corvane::KnownHosts::forget(host, port);
        ServerCredentials typed;
        typed.hostName = host;
        typed.port = port;
        typed.userName = user.name;
        QString shown;
        // Reads the key that the server presents without saving it. The storedFingerprint check
        // after the wrong confirmation relies on this, as it expects nothing to be saved for the
        // host.
        QCOMPARE(corvane::KnownHosts::serverFingerprint(typed, shown), ErrorCode::NoError);
        c.setProcessedServerCredentials(QStringLiteral("%1:%2").arg(host).arg(port), user.name,
                                        user.password);
        m_loginServer->clearCommandLog();
        m_log->entries.clear();

        QVERIFY(!c.checkSshConnection());
        // The signal carries the fingerprint, the kind of key and the path of the public key file
        // on the server, which lets the user compare the two there.
        QCOMPARE(m_log->entries,
                 QStringList{ SignalLog::entry(
                         "serverKeyConfirmationRequested",
                         { shown, "ED25519", "/etc/ssh/ssh_host_ed25519_key.pub" }) });
        QVERIFY(m_loginServer->commandLog().isEmpty());

        // Another key than the one the server shows: no login, nothing kept.
        m_log->entries.clear();
        // Has the shape of a real fingerprint: a SHA-256 digest is 256 bits, and in base64 without
        // padding that takes 43 characters of 6 bits each. It can therefore be turned down only
        // for being a different key, not for its form.
        c.confirmServerKey(QStringLiteral("SHA256:") + QString(43, QLatin1Char('A')));
        QVERIFY(!c.checkSshConnection());
        QCOMPARE(m_log->entries.size(), 1);
        QVERIFY2(m_log->entries.first().startsWith("serverKeyChanged("),
                 qPrintable(m_log->entries.first()));
        QVERIFY(m_loginServer->commandLog().isEmpty());
        QCOMPARE(corvane::KnownHosts::storedFingerprint(host, port), QString());

        // The key shown, confirmed: logged in and kept; no question after.
        m_log->entries.clear();
        c.confirmServerKey(shown);
        QVERIFY(c.checkSshConnection());
        // Read between two checks: the first logs in thanks to the confirmation and saves the key,
        // the second has to pass on the saved key alone. The empty log afterwards shows that
        // neither of them asked.
        QCOMPARE(corvane::KnownHosts::storedFingerprint(host, port), shown);
        QVERIFY(c.checkSshConnection());
        QVERIFY(m_log->entries.isEmpty());
    }

    // The server prints its request in English whatever language the window
    // shows: it is recognised in every language.
    void wrongInstallationUser_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QString();
        QTest::newRow("Russian") << QStringLiteral("ru_RU");
        QTest::newRow("Arabic") << QStringLiteral("ar_EG");
    }

    // The shim answers "uname -a", the command the SSH check runs, with the request to use another
    // account. The connection itself works, so the controller can tell only from the output that
    // this user will not do.
    void wrongInstallationUser()
    {
        REQUIRE_SERVER();
        QFETCH(QString, language);
        CatalogueTranslator translator;
        // The English row installs no translator at all. For the others the catalogue has to load,
        // or the row would quietly test English once more.
        if (!language.isEmpty()) {
            QVERIFY(translator.load(
                    QStringLiteral(":/translations/vadevodive_%1.qm").arg(language)));
            QVERIFY(QCoreApplication::installTranslator(&translator));
        }
        startLoginServer();
        QVERIFY(installtest::writeFile(m_loginServer->folder() + "/shims/uname", kLoginAsUserShim,
                                       true));
        const SshTestServer::User user = m_loginServer->user(SshTestServer::Role::PasswordAndKey);
        InstallUiController &c = m_stack->controller;
        c.setProcessedServerCredentials(
                QStringLiteral("%1:%2").arg(m_loginServer->host()).arg(m_loginServer->port()),
                user.name, user.password);
        confirmLoginServerKey(c);
        // The result is kept in a variable so that the translator can be taken out before the
        // first check that may return from the test early.
        const bool usable = c.checkSshConnection();
        QCoreApplication::removeTranslator(&translator);
        QVERIFY(!usable);
        // The shim ends its text with two line breaks and the signal carries it without them. The
        // user sees the server's own words, not a translated message.
        QCOMPARE(m_log->entries,
                 QStringList{ SignalLog::entry("wrongInstallationUser",
                                               { "Please login as the user \"debian\" rather than "
                                                 "the user \"root\"." }) });
    }

    // --- installation on a new server ------------------------------------------

    // The Figure's installation: a new server whose docker takes its time.
    void newServerFreshInstallation()
    {
        // Installs with an empty server id, which selects the path for a new server: connect with
        // the typed credentials, install, then create the entry and make it the default.
        REQUIRE_SERVER();
        QVERIFY(m_server.replaceDocker(slowDocker("0.3")));
        InstallUiController &c = m_stack->controller;
        setTypedCredentials();
        const int port = freeTcpPort();
        // probeWhile runs the installation and reports whether the event loop stayed responsive
        // meanwhile. Its result is checked after the signals, so that an installation that failed
        // is reported as such first.
        const bool live = probeWhile("a slow installation on a new server", [&] {
            c.install(DockerContainer::Xray, port, TransportProto::Tcp, QString());
        });
        QCOMPARE(m_log->entries,
                 QStringList{ SignalLog::entry(
                         "installServerFinished",
                         { humanName(DockerContainer::Xray) + " installed successfully. " }) });
        // Speaks of figures above because this message holds none itself; a reader has to look for
        // them earlier in the test output.
        QVERIFY2(live, "the window froze (figures above)");

        QCOMPARE(m_stack->serversController.getServersCount(), 1);
        const QString id = m_stack->serversController.getServerId(0);
        QCOMPARE(m_stack->serversController.getDefaultServerId(), id);
        QCOMPARE(m_stack->serversController.getServerContainersMap(id).keys(),
                 QList<DockerContainer>{ DockerContainer::Xray });
        QVERIFY(m_server->containerRunning("corvane-xray"));
        expectCredentialsCleared();
    }

    void newServerAdoptsWhatRuns_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::newRow("no tunnel") << false;
        QTest::newRow("tunnel up") << true;
    }
    void newServerAdoptsWhatRuns()
    {
        // Three containers are running, and one of them is the very one asked for. Nothing is
        // installed; the new entry takes over all three, and the message names both facts.
        QFETCH(bool, connected);
        REQUIRE_SERVER();
        // The server the user connects through meanwhile; never contacted.
        const QString previous =
                m_server.addEntry(m_stack->servers, {}, DockerContainer::None, closedPort());
        m_stack->serversController.setDefaultServer(previous);
        // The published port 38080 is the one passed to install() below, so the request matches
        // the running container.
        QVERIFY(m_server.runContainer("corvane-socks5proxy", "-p 38080:38080/tcp"));
        QVERIFY(m_server.runContainer("corvane-sftp", "-p 2222:22/tcp"));
        QVERIFY(m_server.runContainer("corvane-tproxy", "-p 8443:443/tcp -p 8080:80/tcp"));
        m_stack->setConnected(connected);

        setTypedCredentials();
        m_stack->controller.install(DockerContainer::Socks5Proxy, 38080, TransportProto::Tcp,
                                    QString());
        QCOMPARE(m_log->entries,
                 QStringList{ SignalLog::entry(
                         "installServerFinished",
                         { humanName(DockerContainer::Socks5Proxy) +
                           " is already installed on the server. \nAdded containers that were "
                           "already installed on the server" }) });
        QCOMPARE(m_stack->serversController.getServersCount(), 2);
        const QString id = m_stack->serversController.getServerId(1);
        QCOMPARE(m_stack->serversController.getServerContainersMap(id).size(), 3);
        // The same rule as for addEmptyServer: with a tunnel up the previous server stays the
        // default, otherwise the new one takes over.
        QCOMPARE(m_stack->serversController.getDefaultServerId(), connected ? previous : id);
    }

    void storedHostAndPortIsNotInstalledAgain()
    {
        // Of the two entries, the first shares just the host with the typed server and the second
        // shares host and port. The expected argument "1" is the zero-based position of the
        // second, so a comparison by host alone would report 0 and fail.
        REQUIRE_SERVER();
        m_server.addEntry(m_stack->servers, {}, DockerContainer::None, closedPort());
        m_server.addEntry(m_stack->servers, {});
        m_server->clearCommandLog();
        // Another user name, the same host and port.
        m_stack->controller.setProcessedServerCredentials(
                QStringLiteral("127.0.0.1:%1").arg(m_server->port()), "someone-else", "a password");
        m_stack->controller.install(DockerContainer::Socks5Proxy, 38080, TransportProto::Tcp,
                                    QString());
        QCOMPARE(m_log->entries, QStringList{ SignalLog::entry("serverAlreadyExists", { "1" }) });
        QCOMPARE(m_stack->serversController.getServersCount(), 2);
        // The duplicate has to be found in the list before the server is contacted: no command may
        // have run, though the typed user and password would not have matched anyway.
        QVERIFY(m_server->commandLog().isEmpty());
        expectCredentialsCleared();
    }

    void failedInstallationKeepsTheCredentials()
    {
        // Calls install() twice on one controller and types the credentials once. The second call
        // can work only if the failure left them in place, and the success has to clear them.
        REQUIRE_SERVER();
        QVERIFY(m_server.replaceDocker(kFailingBuildDocker));
        setTypedCredentials();
        InstallUiController &c = m_stack->controller;
        const int port = freeTcpPort();
        c.install(DockerContainer::Socks5Proxy, port, TransportProto::Tcp, QString());
        QCOMPARE(m_log->entries.size(), 1);
        QVERIFY2(m_log->entries.first().startsWith("installationErrorOccurred("),
                 qPrintable(m_log->entries.first()));
        // Leaves open which error a failed build reports, but the code must not be 0: the page
        // would then be told of an error that has no cause.
        QVERIFY(m_log->entries.first() != SignalLog::entry("installationErrorOccurred", { "0" }));
        QCOMPARE(m_stack->serversController.getServersCount(), 0);

        // The page goes back; the next Install reads the same credentials.
        m_server.restoreShims();
        // Drops the error of the first attempt. The port is deliberately the same for both, as the
        // failed attempt must not stand in the way of a second one.
        m_log->entries.clear();
        c.install(DockerContainer::Socks5Proxy, port, TransportProto::Tcp, QString());
        QCOMPARE(m_log->entries,
                 QStringList{ SignalLog::entry("installServerFinished",
                                               { humanName(DockerContainer::Socks5Proxy) +
                                                 " installed successfully. " }) });
        QCOMPARE(m_stack->serversController.getServersCount(), 1);
        // The port is part of what had to survive the failure. Had it fallen back to the default
        // 22, the entry would not match the test server's port.
        QCOMPARE(m_stack->serversController
                         .getServerCredentials(m_stack->serversController.getServerId(0))
                         .port,
                 int(m_server->port()));
        expectCredentialsCleared();
    }

    // --- installation on a stored server ----------------------------------------

    void storedServer_data()
    {
        QTest::addColumn<QStringList>("running"); // fake containers that run before
        QTest::addColumn<QList<DockerContainer>>("stored"); // containers of the entry
        QTest::addColumn<DockerContainer>("container");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<bool>("installed");
        // True when the installation comes across containers that the entry did not hold yet,
        // apart from the one asked for. The message then has a second sentence.
        QTest::addColumn<bool>("note");
        QTest::addColumn<DockerContainer>("defaultAfter");
        const QList<DockerContainer> none;
        // Both services run and the entry knows neither. The one asked for is reported as already
        // installed, the other causes the note, and no default container is set, as a service is
        // not something to connect through.
        QTest::newRow("service adopted beside another")
                << QStringList{ "corvane-socks5proxy", "corvane-sftp" } << none
                << DockerContainer::Socks5Proxy << false << false << true << DockerContainer::None;
        // Nothing is new to the entry here, so the note has to be absent even though a running
        // container was found.
        QTest::newRow("service the entry holds, nothing else")
                << QStringList{ "corvane-socks5proxy" }
                << QList<DockerContainer>{ DockerContainer::Socks5Proxy }
                << DockerContainer::Socks5Proxy << false << false << false << DockerContainer::None;
        // The VPN container is installed but does not become the default while a tunnel is up. In
        // the row after this one there is no tunnel, and it does.
        QTest::newRow("VPN container while connected")
                << QStringList() << none << DockerContainer::Xray << true << true << false
                << DockerContainer::None;
        QTest::newRow("VPN container beside an adopted service")
                << QStringList{ "corvane-sftp" } << none << DockerContainer::Xray << false << true
                << true << DockerContainer::Xray;
    }
    void storedServer()
    {
        QFETCH(QStringList, running);
        QFETCH(QList<DockerContainer>, stored);
        QFETCH(DockerContainer, container);
        QFETCH(bool, connected);
        QFETCH(bool, installed);
        QFETCH(bool, note);
        QFETCH(DockerContainer, defaultAfter);
        REQUIRE_SERVER();
        // Port mappings for the containers a row may list as running. A name missing here would be
        // started with no options, so a new row with another container needs its mapping added.
        const QMap<QString, QString> options{
            { "corvane-socks5proxy", "-p 38080:38080/tcp" },
            { "corvane-sftp", "-p 2222:22/tcp" },
        };
        for (const QString &name : running)
            QVERIFY(m_server.runContainer(name, options.value(name)));
        QList<ContainerConfig> configs;
        // Uses the same port 38080 as the running container and the later request, so the stored
        // entry agrees with what is found on the server.
        for (DockerContainer c : stored)
            configs << Server::baseConfig(c, 38080);
        const QString id = m_server.addEntry(m_stack->servers, configs);
        m_stack->setConnected(connected);
        // Typed for another server: a stored server's installation forgets it.
        m_stack->controller.setProcessedServerCredentials("192.0.2.10:2222", "admin", "secret");

        // For the services the port has to be that of the container already running. Xray is newly
        // installed in each of its rows and so needs a port nobody occupies.
        const int port = container == DockerContainer::Xray ? freeTcpPort() : 38080;
        m_stack->controller.install(container, port, TransportProto::Tcp, id);

        QString message = humanName(container) +
                (installed ? " installed successfully. " : " is already installed on the server. ");
        if (note)
            message += "\nAlready installed containers were found on the server. All installed "
                       "containers have been added to the application";
        // The second argument of the signal tells a service from a VPN container: true for the
        // proxy rows, false for Xray.
        const bool service = ContainerUtils::containerService(container) == ServiceType::Other;
        QCOMPARE(m_log->entries,
                 QStringList{ SignalLog::entry("installContainerFinished",
                                               { message, SignalLog::text(service) }) });
        QVERIFY(m_stack->serversController.getServerContainersMap(id).contains(container));
        QCOMPARE(m_stack->serversController.getDefaultContainer(id), defaultAfter);
        expectCredentialsCleared();
    }

    void storedServerMustBeAdministered()
    {
        // The id is not in the list, so there are no credentials to log in with. The call must end
        // with an error and must not fall back to the path for a new server, which an empty id
        // would select.
        REQUIRE_SERVER();
        m_stack->controller.install(DockerContainer::Socks5Proxy, 38080, TransportProto::Tcp,
                                    "no-such-id");
        QCOMPARE(m_log->entries,
                 QStringList{ SignalLog::entry("installationErrorOccurred",
                                               { QString::number(ErrorCode::InternalError) }) });
        QVERIFY(m_server->commandLog().isEmpty());
    }

    // --- scan and server actions -------------------------------------------------

    void scan()
    {
        // Four scans in a row, logged in order: nothing is running, so false; a container has
        // appeared, so true; it is in the entry by now, so false again; an unknown id, so an error
        // and no finished signal.
        REQUIRE_SERVER();
        const QString id = m_server.addEntry(m_stack->servers, {});
        InstallUiController &c = m_stack->controller;
        c.scanServerForInstalledContainers(id);
        QVERIFY(m_server.runContainer("corvane-socks5proxy", "-p 38080:38080/tcp"));
        c.scanServerForInstalledContainers(id);
        c.scanServerForInstalledContainers(id);
        c.scanServerForInstalledContainers("no-such-id");
        QCOMPARE(m_log->entries,
                 (QStringList{ SignalLog::entry("scanServerFinished", { "false" }),
                               SignalLog::entry("scanServerFinished", { "true" }),
                               SignalLog::entry("scanServerFinished", { "false" }),
                               SignalLog::entry("installationErrorOccurred",
                                                { QString::number(ErrorCode::InternalError) }) }));
    }

    void serverActions_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("situation"); // "", "unreachable", "packages fail"
        // An empty value means that the action must fail. The row then checks only for an error
        // signal, and its text column is not used.
        QTest::addColumn<QString>("signal"); // empty: an error
        QTest::addColumn<QString>("text");
        QTest::newRow("reboot") << "reboot"
                                << ""
                                << "rebootServerFinished"
                                << "Server '%1' was rebooted";
        QTest::newRow("reboot, server unreachable") << "reboot"
                                                    << "unreachable" << QString() << QString();
        QTest::newRow("package upgrade") << "packages"
                                         << ""
                                         << "updateServerPackagesFinished"
                                         << "Packages on server '%1' were updated";
        QTest::newRow("package upgrade fails") << "packages"
                                               << "packages fail" << QString() << QString();
        QTest::newRow("remove all containers")
                << "remove all"
                << ""
                << "removeAllContainersFinished"
                << "All containers from server '%1' have been removed";
        QTest::newRow("remove the server") << "remove server"
                                           << ""
                                           << "removeServerFinished"
                                           << "Server '%1' was removed";
    }
    void serverActions()
    {
        QFETCH(QString, action);
        QFETCH(QString, situation);
        QFETCH(QString, signal);
        QFETCH(QString, text);
        REQUIRE_SERVER();
        // The last argument is the port of the entry. A closed port makes the server unreachable,
        // while 0 leaves the entry on the test server's own port.
        const QString id = m_server.addEntry(
                m_stack->servers, { Server::baseConfig(DockerContainer::Socks5Proxy, 38080) },
                DockerContainer::None, situation == "unreachable" ? closedPort() : 0);
        QVERIFY(m_server.runContainer("corvane-socks5proxy", "-p 38080:38080/tcp"));
        if (situation == "packages fail")
            QVERIFY(installtest::writeFile(m_server.shim("apt-get"), kFailingPackageShim, true));
        // Read before the action, since removing the server also removes the entry the name comes
        // from. The check that it is not empty matters because a message with an empty name would
        // otherwise match too.
        const QString name = m_stack->serversController.notificationDisplayName(id);
        QVERIFY(!name.isEmpty());
        m_server->clearCommandLog();

        InstallUiController &c = m_stack->controller;
        if (action == "reboot")
            c.rebootServer(id);
        else if (action == "packages")
            c.updateServerPackages(id);
        else if (action == "remove all")
            c.removeAllContainers(id);
        else
            c.removeServer(id);

        if (signal.isEmpty()) {
            // Exactly one signal: a failed action must not report an error and then also say that
            // it finished.
            QCOMPARE(m_log->entries.size(), 1);
            QVERIFY2(m_log->entries.first().startsWith("installationErrorOccurred("),
                     qPrintable(m_log->entries.first()));
            QVERIFY(m_log->entries.first() !=
                    SignalLog::entry("installationErrorOccurred", { "0" }));
            return;
        }
        QCOMPARE(m_log->entries,
                 QStringList{ SignalLog::entry(signal.toLatin1(), { text.arg(name) }) });
        if (action == "remove server") {
            QCOMPARE(m_stack->serversController.getServersCount(), 0);
            // The name was read while the entry still existed.
            QVERIFY(m_stack->serversController.notificationDisplayName(id) != name);
        }
        // The running container was listed in the entry from the start, so an empty map shows that
        // the action updated the entry and not just the server.
        if (action == "remove all")
            QVERIFY(m_stack->serversController.getServerContainersMap(id).isEmpty());
        // The whole action is a single command. The && chain prints the marker only when reboot
        // exists and exits with 0, so its presence in the output tells an accepted reboot from a
        // connection that merely dropped.
        if (action == "reboot")
            QCOMPARE(m_server->commandLog(),
                     QStringList{ "sudo sh -c 'command -v reboot >/dev/null && reboot && "
                                  "echo corvane_reboot=accepted'" });
    }

    // The saved key is the user's to forget (the next login keeps the key
    // then shown), and goes with the last server entry that reaches it.
    void serverKeyIsForgotten()
    {
        // Both entries point to the same host and port and so share one saved key. The test goes
        // through its life: saved by a login, held against a changed server, forgotten by the
        // user, saved anew, and dropped with the last entry.
        REQUIRE_SERVER();
        const QString first = m_server.addEntry(m_stack->servers, {});
        const QString second = m_server.addEntry(m_stack->servers, {});
        const ServerCredentials credentials =
                m_stack->serversController.getServerCredentials(first);
        // Asks the store afresh at each call, so the same expression can be compared before and
        // after each step.
        const auto stored = [&] {
            return corvane::KnownHosts::storedFingerprint(credentials.hostName, credentials.port);
        };
        InstallUiController &c = m_stack->controller;
        // Any action that logs in would do here; it makes sure that a key is saved before the
        // server changes its own.
        c.rebootServer(first);
        const QString before = stored();
        QVERIFY(!before.isEmpty());

        // A rebuilt server: refused, with both fingerprints for the user.
        QVERIFY2(m_server->restartWithNewHostKey(), qPrintable(m_server->errorString()));
        QString now;
        QCOMPARE(corvane::KnownHosts::serverFingerprint(credentials, now), ErrorCode::NoError);
        // Without this the refusal below could not be told from an ordinary login: the restart
        // must really have produced a different key.
        QVERIFY(now != before);
        m_log->entries.clear();
        c.rebootServer(first);
        QCOMPARE(m_log->entries.size(), 1);
        const QString refused = m_log->entries.first();
        QVERIFY2(refused.startsWith("serverKeyChanged(") && refused.contains(before) &&
                         refused.contains(now),
                 qPrintable(refused));
        // The refused connection must not replace the saved key, or a second attempt would be let
        // through without the user having decided anything.
        QCOMPARE(stored(), before);
        m_log->entries.clear();

        c.forgetServerKey(first);
        QCOMPARE(m_log->entries.size(), 1);
        QVERIFY2(m_log->entries.first().startsWith("forgetServerKeyFinished("),
                 qPrintable(m_log->entries.first()));
        QCOMPARE(stored(), QString());
        c.rebootServer(first);
        // After the user forgot the old key, one login is enough to save the new one, with no
        // further confirmation for an entry that is already stored.
        QCOMPARE(stored(), now);

        // Another entry still reaches the host: the key stays.
        c.removeServer(first);
        // The key belongs to host and port, not to an entry. Deleting it with the first entry
        // would leave the second without the key it is checked against.
        QVERIFY(!stored().isEmpty());
        c.removeServer(second);
        QCOMPARE(stored(), QString());
    }

    // The SFTP container's key is asked for as a new server's is: nothing is
    // kept and sshfs does not start until the user trusted the key shown; a
    // changed one is reported with the container's own two keys, and
    // "Forget" forgets that key only.
    void sftpMountAsksForTheKey()
    {
        // The drive is mounted from a different SSH server than the one administered, so there are
        // two keys on one host, told apart by port. The test checks that each step touches only
        // the key of the container's port.
        REQUIRE_SERVER();
        startLoginServer();
        // The second server stands for the SFTP container of the first.
        const QString id = m_server.addEntry(m_stack->servers, {});
        const ServerCredentials server = m_stack->serversController.getServerCredentials(id);
        const int sftpPort = m_loginServer->port();
        const QString port = QString::number(sftpPort);
        const QString host = server.hostName;
        corvane::KnownHosts::forget(host, sftpPort);
        ServerCredentials sftp;
        sftp.hostName = host;
        sftp.port = sftpPort;
        sftp.userName = QStringLiteral("sftpuser");
        QString shown;
        QCOMPARE(corvane::KnownHosts::serverFingerprint(sftp, shown), ErrorCode::NoError);
        QTemporaryDir dir;
        const QString started = dir.filePath("started");
        // This script takes the place of sshfs. It first reads a line from its standard input,
        // where it expects the password, and then creates the file "started" beside itself, which
        // is how the test can tell whether the program was launched.
        QVERIFY(installtest::writeFile(
                dir.filePath("sshfs"),
                "#!/bin/sh\nread -r password; : >\"$(dirname \"$0\")/started\"\n", true));
        m_stack->installer.setSshfsProgramForTesting(dir.filePath("sshfs"));
        // Reports success without opening anything, so a mount does not bring up a file manager on
        // the machine that runs the tests.
        m_stack->installer.setUrlOpenerForTesting([](const QUrl &) { return true; });
        InstallUiController &c = m_stack->controller;
        // Taken before the first mount and compared again at the end, to show that forgetting the
        // container's key left the server's key as it was.
        const QString serverKey = corvane::KnownHosts::storedFingerprint(host, server.port);

        // Asked, twice while not answered: nothing kept, sshfs not started.
        for (int i = 0; i < 2; ++i) {
            m_log->entries.clear();
            c.mountSftpDrive(id, port, "secret", "sftpuser");
            QCOMPARE(m_log->entries,
                     QStringList{ SignalLog::entry(
                             "serverKeyConfirmationRequested",
                             { shown, "ED25519", "/etc/ssh/ssh_host_ed25519_key.pub" }) });
            QCOMPARE(corvane::KnownHosts::storedFingerprint(host, sftpPort), QString());
            QVERIFY(!QFile::exists(started));
        }

        // Another key than the one asked about counts as no answer.
        m_log->entries.clear();
        c.confirmServerKey(QStringLiteral("SHA256:") + QString(43, QLatin1Char('A')));
        c.mountSftpDrive(id, port, "secret", "sftpuser");
        // Differs from checkSshConnection, where confirming a wrong key is reported as a changed
        // key. Here the question is simply put again.
        QCOMPARE(m_log->entries.size(), 1);
        QVERIFY2(m_log->entries.first().startsWith("serverKeyConfirmationRequested("),
                 qPrintable(m_log->entries.first()));
        QCOMPARE(corvane::KnownHosts::storedFingerprint(host, sftpPort), QString());
        QVERIFY(!QFile::exists(started));

        // Trusted: kept, then mounted.
        m_log->entries.clear();
        c.confirmServerKey(shown);
        c.mountSftpDrive(id, port, "secret", "sftpuser");
        QVERIFY2(m_log->entries.isEmpty(), qPrintable(m_log->entries.join('\n')));
        QCOMPARE(corvane::KnownHosts::storedFingerprint(host, sftpPort), shown);
        // The mount call returns before the program has done its work, so the file is polled for,
        // up to 30 seconds, and not checked once.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(started), 30000);

        // The container rebuilt: refused with its own two keys.
        QVERIFY2(m_loginServer->restartWithNewHostKey(), qPrintable(m_loginServer->errorString()));
        QString now;
        QCOMPARE(corvane::KnownHosts::serverFingerprint(sftp, now), ErrorCode::NoError);
        // The marker is left over from the successful mount. It has to go, or the later check that
        // sshfs was not started would find the old file.
        QFile::remove(started);
        m_log->entries.clear();
        c.mountSftpDrive(id, port, "secret", "sftpuser");
        QCOMPARE(m_log->entries.size(), 1);
        const QString refused = m_log->entries.first();
        QVERIFY2(refused.startsWith("serverKeyChanged(") && refused.contains(shown) &&
                         refused.contains(now),
                 qPrintable(refused));
        QVERIFY(!QFile::exists(started));

        // "Forget" forgets the container's key, not the server's.
        QVERIFY(!c.forgetRefusedServerKey().isEmpty());
        QCOMPARE(corvane::KnownHosts::storedFingerprint(host, sftpPort), QString());
        QCOMPARE(corvane::KnownHosts::storedFingerprint(host, server.port), serverKey);
        // Once only: nothing is left to forget.
        QCOMPARE(c.forgetRefusedServerKey(), QString());
    }

    // Another page's changed key (the share pages, the connection's profile
    // check) is shown as the server pages show it, and can be forgotten.
    void changedKeyOfAnotherPage()
    {
        // The page concerned has met the changed key by itself and only hands over the server id.
        // The controller has to find both fingerprints and remember the refusal, so that
        // forgetRefusedServerKey works as after a connection of its own.
        REQUIRE_SERVER();
        const QString id = m_server.addEntry(m_stack->servers, {});
        const ServerCredentials credentials = m_stack->serversController.getServerCredentials(id);
        InstallUiController &c = m_stack->controller;
        // Saves the key that the server has now; without a saved key there would be nothing for
        // the new one to differ from.
        c.rebootServer(id);
        const QString before =
                corvane::KnownHosts::storedFingerprint(credentials.hostName, credentials.port);
        QVERIFY(!before.isEmpty());
        QVERIFY2(m_server->restartWithNewHostKey(), qPrintable(m_server->errorString()));
        QString now;
        QCOMPARE(corvane::KnownHosts::serverFingerprint(credentials, now), ErrorCode::NoError);

        m_log->entries.clear();
        c.reportServerKeyChanged(id);
        QCOMPARE(m_log->entries.size(), 1);
        const QString shown = m_log->entries.first();
        QVERIFY2(shown.startsWith("serverKeyChanged(") && shown.contains(before) &&
                         shown.contains(now),
                 qPrintable(shown));
        QVERIFY(!c.forgetRefusedServerKey().isEmpty());
        QCOMPARE(corvane::KnownHosts::storedFingerprint(credentials.hostName, credentials.port),
                 QString());
        // Ends with the saved key equal to the one the shared server shows from now on.
        c.rebootServer(id);
        QCOMPARE(corvane::KnownHosts::storedFingerprint(credentials.hostName, credentials.port),
                 now);
    }

    // A change the settings store refuses is told with its error, never as
    // done; the list stays as stored, and the same change goes through once
    // the store writes again.
    void storeRefusalIsToldNotFinished_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("finished");
        // Entries in the list once the change has gone through. The test starts with one, so
        // adding gives 2 and removing gives 0.
        QTest::addColumn<int>("countAfter");
        QTest::newRow("add a server")
                << "add"
                << SignalLog::entry("installServerFinished", { "Server added successfully" }) << 2;
        // "Server 1" is the display name of an entry that was added without a description.
        QTest::newRow("remove a server")
                << "remove"
                << SignalLog::entry("removeServerFinished", { "Server 'Server 1' was removed" })
                << 0;
    }
    void storeRefusalIsToldNotFinished()
    {
        QFETCH(QString, change);
        QFETCH(QString, finished);
        QFETCH(int, countAfter);
        InstallUiController &c = m_stack->controller;
        c.setProcessedServerCredentials("192.0.2.10", "admin", "a password");
        c.addEmptyServer();
        const QString first = m_stack->serversController.getServerId(0);
        QVERIFY(!first.isEmpty());
        // Run twice, first refused and then allowed. Adding types its credentials each time, so
        // the second run does not depend on whether the refused one kept them.
        const auto apply = [&] {
            if (change == QLatin1String("add")) {
                c.setProcessedServerCredentials("192.0.2.11", "admin", "another password");
                c.addEmptyServer();
            } else {
                c.removeServer(first);
            }
        };
        m_log->entries.clear();
        {
            // Writes are refused for as long as this object lives, so the inner braces set the
            // span: the closing one lets the store write again before the checks and the second
            // try.
            const auto restore = settingstest::refuseWrites(&m_stack->settings);
            apply();
        }
        QCOMPARE(m_log->entries,
                 QStringList{ SignalLog::entry("installationErrorOccurred",
                                               { QString::number(ErrorCode::SettingNotSaved) }) });
        QCOMPARE(m_stack->serversController.getServersCount(), 1);
        // The refused addition must not have moved the default either, which would then point to
        // an entry that was never stored.
        QCOMPARE(m_stack->serversController.getDefaultServerId(), first);
        // A new repository reads from the settings themselves. The controller's list alone could
        // look right while the stored one had changed, or the other way round.
        QCOMPARE(SecureServersRepository(&m_stack->settings).orderedServerIds(),
                 QStringList{ first });

        m_log->entries.clear();
        apply();
        QCOMPARE(m_log->entries, QStringList{ finished });
        QCOMPARE(m_stack->serversController.getServersCount(), countAfter);
    }

    // A server installed while the settings store refuses: the error, not the
    // report of success, and the typed credentials stay for the next try.
    void installRefusedByTheStoreIsTold()
    {
        // The container is installed on the server before the entry fails to be saved. A second
        // try then finds it running, which is why the final message says "already installed", with
        // no note about other containers.
        REQUIRE_SERVER();
        setTypedCredentials();
        InstallUiController &c = m_stack->controller;
        const int port = freeTcpPort();
        {
            const auto restore = settingstest::refuseWrites(&m_stack->settings);
            c.install(DockerContainer::Socks5Proxy, port, TransportProto::Tcp, QString());
        }
        QCOMPARE(m_log->entries,
                 QStringList{ SignalLog::entry("installationErrorOccurred",
                                               { QString::number(ErrorCode::SettingNotSaved) }) });
        QCOMPARE(m_stack->serversController.getServersCount(), 0);

        m_log->entries.clear();
        // The credentials are not typed again, so this call reaches the server only because the
        // failed save left them in the controller.
        c.install(DockerContainer::Socks5Proxy, port, TransportProto::Tcp, QString());
        QCOMPARE(m_log->entries,
                 QStringList{ SignalLog::entry("installServerFinished",
                                               { humanName(DockerContainer::Socks5Proxy) +
                                                 " is already installed on the server. " }) });
        QCOMPARE(m_stack->serversController.getServersCount(), 1);
        expectCredentialsCleared();
    }

    void removeServerWithoutIdDoesNothing()
    {
        // An empty id must neither fall back to the first or default server nor raise an error: no
        // signal at all, and the one entry stays.
        m_stack->controller.setProcessedServerCredentials("192.0.2.10", "admin", "a password");
        m_stack->controller.addEmptyServer();
        m_log->entries.clear();
        m_stack->controller.removeServer(QString());
        QVERIFY(m_log->entries.isEmpty());
        QCOMPARE(m_stack->serversController.getServersCount(), 1);
    }

    // The Figure's server update: a package upgrade that takes its time.
    void slowPackageUpgradeKeepsTheWindowLive()
    {
        REQUIRE_SERVER();
        // The script sleeps for a second, long enough for a blocked event loop to show up in the
        // probe.
        QVERIFY(installtest::writeFile(m_server.shim("apt-get"), kSlowPackageShim, true));
        const QString id = m_server.addEntry(m_stack->servers, {});
        const bool live = probeWhile("a slow package upgrade",
                                     [&] { m_stack->controller.updateServerPackages(id); });
        QCOMPARE(m_log->entries.size(), 1);
        QVERIFY2(m_log->entries.first().startsWith("updateServerPackagesFinished("),
                 qPrintable(m_log->entries.first()));
        QVERIFY2(live, "the window froze (figures above)");
    }

    void mountSftpDriveReportsFailures()
    {
        // Needs no server: the unknown id has to be reported before any connection is tried.
        m_stack->controller.mountSftpDrive("no-such-id", "2222", "a password", "sftp_user");
        QCOMPARE(m_log->entries.size(), 1);
        QVERIFY2(m_log->entries.first().startsWith("installationErrorOccurred("),
                 qPrintable(m_log->entries.first()));
    }

    // --- the check before connecting ----------------------------------------------

    void validateConfig_data()
    {
        QTest::addColumn<QString>("server"); // "none", "empty", "with profile"
        // Signals in the order they must arrive. A server without a container first names the
        // reason and then gives the verdict, as whoever started the connection waits for
        // configValidated in any case.
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("no default server")
                << "none" << QStringList{ SignalLog::entry("configValidated", { "false" }) };
        QTest::newRow("no container")
                << "empty"
                << QStringList{ SignalLog::entry(
                                        "installationErrorOccurred",
                                        { QString::number(ErrorCode::NoInstalledContainersError) }),
                                SignalLog::entry("configValidated", { "false" }) };
        QTest::newRow("profile issued")
                << "with profile" << QStringList{ SignalLog::entry("configValidated", { "true" }) };
    }
    void validateConfig()
    {
        QFETCH(QString, server);
        QFETCH(QStringList, expected);
        if (server != "none") {
            QList<ContainerConfig> containers;
            DockerContainer defaultContainer = DockerContainer::None;
            // A client id together with a config text makes up an issued profile. The entry points
            // to a closed port, so the expected "true" has to come from the stored profile and
            // cannot depend on a login.
            if (server == "with profile") {
                WireGuardProtocolConfig wg;
                wg.serverConfig.port = "51820";
                WireGuardClientConfig client;
                client.clientId = "client-id";
                client.config = "[Interface]\n";
                wg.clientConfig = client;
                containers << ContainerConfig{ DockerContainer::WireGuard, wg };
                defaultContainer = DockerContainer::WireGuard;
            }
            const QString id = addEntryWithoutServer(containers, defaultContainer);
            m_stack->serversController.setDefaultServer(id);
        }
        m_stack->controller.validateConfig();
        if (server == "none") {
            // Answered at once, not later.
            QCOMPARE(m_log->entries, expected);
            return;
        }
        // For an existing server the answer comes later, through the event loop. Waiting for the
        // number of entries first lets the comparison after it show the whole difference if a
        // signal is wrong.
        QTRY_COMPARE_WITH_TIMEOUT(m_log->entries.size(), expected.size(), 60000);
        QCOMPARE(m_log->entries, expected);
    }

private:
    // Joins host and port into one text, as a user would type it, so the port of the test server
    // goes through the same parsing as in the credentials tests.
    void setTypedCredentials()
    {
        const ServerCredentials typed = m_server.credentials();
        m_stack->controller.setProcessedServerCredentials(
                QStringLiteral("%1:%2").arg(typed.hostName).arg(typed.port), typed.userName,
                typed.secretData);
    }

    // What the controller still holds for a new server, seen through the
    // entry that addEmptyServer stores from it.
    void expectCredentialsCleared()
    {
        // Clears the signal log and calls the controller once more, so it has to be the last step
        // of a test, after the comparisons of the log.
        const int before = m_stack->serversController.getServersCount();
        m_log->entries.clear();
        m_stack->controller.addEmptyServer();
        // Empty credentials make no entry the list keeps; typed ones would.
        QCOMPARE(m_stack->serversController.getServersCount(), before);
    }

    // The lookup may find nothing, in which case an empty object is returned and the comparisons
    // of the caller fail instead of the test crashing.
    QJsonObject storedJson(int index) const
    {
        const auto json =
                m_stack->servers.serverJsonById(m_stack->serversController.getServerId(index));
        return json ? *json : QJsonObject();
    }

    // Writes the entry straight to the repository, past the controller, so no signal is logged and
    // no connection is made. The caller gets the id of the new entry and sets the default server
    // itself.
    QString addEntryWithoutServer(const QList<ContainerConfig> &containers,
                                  DockerContainer defaultContainer)
    {
        SelfHostedAdminServerConfig server;
        server.hostName = QStringLiteral("127.0.0.1");
        server.userName = QStringLiteral("admin");
        server.password = QStringLiteral("a password");
        server.port = closedPort();
        server.description = QStringLiteral("Stored");
        server.defaultContainer = defaultContainer;
        // Keyed by container, so a list that names the same container twice would leave just the
        // later configuration.
        for (const ContainerConfig &config : containers)
            server.containers.insert(config.container, config);
        return m_stack->servers
                .addServer(QString(), server.toJson(),
                           serverConfigUtils::ConfigType::SelfHostedAdmin)
                .id;
    }

    // A second server with a password user, started on first use.
    // The wizard's question answered yes, when it will be asked: the key the
    // login server shows.
    void confirmLoginServerKey(InstallUiController &c)
    {
        ServerCredentials typed;
        typed.hostName = m_loginServer->host();
        typed.port = m_loginServer->port();
        typed.userName = m_loginServer->user(SshTestServer::Role::PasswordAndKey).name;
        // The login server outlives the single test, so its key may be saved already. No question
        // will come up then, and a confirmation given ahead would have nothing to answer.
        if (!corvane::KnownHosts::storedFingerprint(typed.hostName, typed.port).isEmpty())
            return;
        QString fingerprint;
        QCOMPARE(corvane::KnownHosts::serverFingerprint(typed, fingerprint), ErrorCode::NoError);
        c.confirmServerKey(fingerprint);
    }

    // Does nothing when the server is already running, so each test that needs it can call this
    // without regard to the order of the tests.
    void startLoginServer()
    {
        if (m_loginServer)
            return;
        SshTestServer::Options options;
        // Starts without shims, so commands such as uname give their real answer until a test
        // writes a shim of its own.
        options.shims = {};
        options.users = { SshTestServer::Role::PasswordAndKey };
        options.rootPassword = false;
        auto server = std::make_unique<SshTestServer>(options);
        if (!server->start())
            QFAIL(qPrintable(server->errorString()));
        // Handed to the member only after a successful start: a pointer that is set means a
        // running server, and after a failed start the next test tries again.
        m_loginServer = std::move(server);
    }

    Server m_server;
    QString m_why;
    std::unique_ptr<SshTestServer> m_loginServer;
    // Declared before the log on purpose or not, the order matters: members are destroyed in
    // reverse, so the log goes before the controller it listens to, also when cleanup() did not
    // get to run.
    std::unique_ptr<Stack> m_stack;
    std::unique_ptr<SignalLog> m_log;
};

// Creates a QCoreApplication and no window system connection, which is enough for the timers and
// nested event loops used here. The include below it is needed because the class with Q_OBJECT is
// defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestInstallUiController)
#include "tst_installuicontroller.moc"
