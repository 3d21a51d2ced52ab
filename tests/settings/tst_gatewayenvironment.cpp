/*
 * Checks which gateway settings the repository hands out: the built-in production set, the
 * built-in development set, or an override kept in the settings file. Tests write through the
 * repository, often reopen the file so that values must come from disk, and compare the fields of
 * gatewayEnvironment(). Passing true picks the development set even while an override is on; with
 * false the stored flag decides between override and production. initTestCase() has to run first,
 * because it makes the RSA key in m_pem that the key and backup tests use.
 */
#include "settings/gatewaybuildconfig.h"
#include "settings/secureappsettingsrepository.h"
#include "tests/settings/settingstestsupport.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

using namespace settingstest;
using corvane::GatewayEnvironment;
namespace built = corvane::gatewayBuildConfig;

namespace {

// The four keys that make up the override. The backup test loops over this list, so a further
// override key is covered only once it is added here.
const QStringList devKeys{ "Conf/devGatewayEnv", "Conf/devGatewayEndpoint",
                           "Conf/devGatewayPublicKey", "Conf/devGatewayProxyStorages" };

// Runs openssl with the given input; the exit code, or -1 when it did not run.
int openssl(const QStringList &args, const QByteArray &input, QByteArray *output = nullptr)
{
    QProcess process;
    process.start(QStringLiteral("openssl"), args);
    // Both waits are bounded, so an openssl that is missing or hangs yields -1 instead of blocking
    // the run.
    if (!process.waitForStarted(10000))
        return -1;
    process.write(input);
    // Closing the channel sends end of file; a command reading its key from standard input would
    // otherwise wait for more until the timeout.
    process.closeWriteChannel();
    if (!process.waitForFinished(120000))
        return -1;
    if (output)
        *output = process.readAllStandardOutput();
    // A crash also gives -1, since exitCode() means nothing unless the process ended normally.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

} // namespace

class tst_GatewayEnvironment : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void nothingStoredGivesProduction();
    void developmentSetIgnoresTheOverride();
    void emptyOverrideGivesEmptyFields();
    void overrideIsPassedOnUnchanged();
    void overrideKeyDecodesToPemThatOpensslAccepts();
    void keyDecodingSkipsCharactersOutsideTheAlphabet();
    void overrideKeysNeverTravelInABackup();

private:
    // Public half of a fresh RSA key as PEM text, filled by initTestCase() and only read
    // afterwards.
    QByteArray m_pem;
};

void tst_GatewayEnvironment::initTestCase()
{
    initTestEnvironment();
    // A failure in initTestCase() makes Qt Test skip the test functions, so none runs with an
    // empty m_pem.
    QVERIFY2(!QStandardPaths::findExecutable("openssl").isEmpty(),
             "openssl is installed by scripts/install-deps.sh");
    QByteArray privateKey;
    QCOMPARE(openssl({ "genpkey", "-algorithm", "RSA", "-pkeyopt", "rsa_keygen_bits:4096" }, {},
                     &privateKey),
             0);
    QCOMPARE(openssl({ "pkey", "-pubout" }, privateKey, &m_pem), 0);
    QVERIFY(m_pem.startsWith("-----BEGIN PUBLIC KEY-----\n"));
}

void tst_GatewayEnvironment::nothingStoredGivesProduction()
{
    SettingsFile file;
    const GatewayEnvironment env = file.repo()->gatewayEnvironment(false);
    QCOMPARE(env.gatewayEndpoint, QString::fromUtf8(built::prodGatewayEndpoint));
    QVERIFY(env.gatewayEndpoint.endsWith('/'));
    QCOMPARE(env.publicKeyPem, QByteArray::fromBase64(built::prodPublicKeyBase64));
    QCOMPARE(env.s3PrimaryEndpoints, QString::fromUtf8(built::prodStoragePrimary));
    QCOMPARE(env.s3FallbackEndpoints, QString::fromUtf8(built::prodStorageFallback));
    QVERIFY(!env.s3PrimaryEndpoints.isEmpty());
    QVERIFY(!env.s3FallbackEndpoints.isEmpty());
    QVERIFY(!env.isDevEnvironment);
    QCOMPARE(file.keysOnDisk(), QStringList());
}

void tst_GatewayEnvironment::developmentSetIgnoresTheOverride()
{
    SettingsFile file;
    file.repo()->setDevGatewayConfig("http://override.test:80/", "https://o.test/", "AAAA");
    file.repo()->toggleDevGatewayEnv(true);
    // The override is stored and switched on, so only the argument can explain the built-in values
    // that come back.
    const GatewayEnvironment env = file.repo()->gatewayEnvironment(true);
    QCOMPARE(env.gatewayEndpoint, QString::fromUtf8(built::devGatewayEndpoint));
    QCOMPARE(env.publicKeyPem, QByteArray::fromBase64(built::devPublicKeyBase64));
    QCOMPARE(env.s3PrimaryEndpoints, QString::fromUtf8(built::devStorage));
    QCOMPARE(env.s3FallbackEndpoints, QString());
    QVERIFY(env.isDevEnvironment);
}

void tst_GatewayEnvironment::emptyOverrideGivesEmptyFields()
{
    SettingsFile file;
    file.repo()->toggleDevGatewayEnv(true);
    file.reopen();
    // With the flag on and nothing else stored, the text fields stay empty rather than falling
    // back to production values.
    const GatewayEnvironment expected{ {}, {}, {}, {}, true };
    QCOMPARE(file.repo()->gatewayEnvironment(false), expected);

    file.repo()->toggleDevGatewayEnv(false);
    QVERIFY(!file.repo()->gatewayEnvironment(false).isDevEnvironment);
}

void tst_GatewayEnvironment::overrideIsPassedOnUnchanged()
{
    SettingsFile file;
    // Nothing is validated: not the scheme, not the trailing "/", not the list.
    const QString storages = QStringLiteral("https://a.test/, http://b.test, , ftp://c");
    file.repo()->setDevGatewayConfig("http://10.0.0.1:8080", storages, "");
    file.repo()->toggleDevGatewayEnv(true);
    file.reopen();
    const GatewayEnvironment env = file.repo()->gatewayEnvironment(false);
    QCOMPARE(env.gatewayEndpoint, QStringLiteral("http://10.0.0.1:8080"));
    QCOMPARE(env.s3PrimaryEndpoints, storages);
    QCOMPARE(env.s3FallbackEndpoints, QString());
    QCOMPARE(env.publicKeyPem, QByteArray());
    QVERIFY(env.isDevEnvironment);
}

void tst_GatewayEnvironment::overrideKeyDecodesToPemThatOpensslAccepts()
{
    // The stored form of a gateway key: one line of base64 over the PEM text.
    const QByteArray base64 = m_pem.toBase64();
    // A 4096-bit key is 550 bytes of DER, hence 736 base64 characters on 12 lines; with header and
    // footer the PEM has 800 bytes, and encoding those gives 267 * 4 = 1068.
    QCOMPARE(base64.size(), 1068);

    SettingsFile file;
    file.repo()->setDevGatewayConfig("http://gw.test:80/", "https://s.test/",
                                     QString::fromLatin1(base64));
    file.repo()->toggleDevGatewayEnv(true);
    file.reopen();
    const QByteArray pem = file.repo()->gatewayEnvironment(false).publicKeyPem;
    QCOMPARE(pem, m_pem);
    QCOMPARE(openssl({ "pkey", "-pubin", "-noout" }, pem), 0);
    // And the check is real: a damaged key is refused.
    QVERIFY(openssl({ "pkey", "-pubin", "-noout" }, pem.left(400)) != 0);
}

void tst_GatewayEnvironment::keyDecodingSkipsCharactersOutsideTheAlphabet()
{
    QByteArray messy = m_pem.toBase64();
    // i runs 1000, 903, 806 and so on down to 30; odd positions get a line break, even ones a
    // space and a star. Going from the back keeps each insert at its offset in the clean text.
    for (int i = 1000; i > 0; i -= 97)
        messy.insert(i, i % 2 ? "\n" : " *");
    SettingsFile file;
    file.repo()->setDevGatewayConfig("http://gw.test:80/", "", QString::fromLatin1(messy));
    file.repo()->toggleDevGatewayEnv(true);
    QCOMPARE(file.repo()->gatewayEnvironment(false).publicKeyPem, m_pem);
}

// A settings backup may come from someone else: it must never switch this
// client to another gateway, and this client's override never leaves in one.
void tst_GatewayEnvironment::overrideKeysNeverTravelInABackup()
{
    SettingsFile file;
    file.repo()->setDevGatewayConfig("http://mine.test:80/", "https://mine.test/", "AAAA");
    file.repo()->toggleDevGatewayEnv(true);
    file.repo()->setPrimaryDns("9.9.9.9");
    const QJsonObject backup = QJsonDocument::fromJson(file.repo()->backupAppConfig()).object();
    QCOMPARE(backup.value("Conf/primaryDns").toString(), QStringLiteral("9.9.9.9"));
    for (const QString &key : devKeys)
        QVERIFY2(!backup.contains(key), qPrintable(key));

    // The ordinary DNS entry proves that the restore took effect, so unchanged gateway values
    // cannot come from a restore that did nothing.
    QJsonObject foreign{ { "Conf/primaryDns", "8.8.8.8" },
                         { "Conf/devGatewayEnv", true },
                         { "Conf/devGatewayEndpoint", "http://attacker.test:80/" },
                         { "Conf/devGatewayPublicKey", QString::fromLatin1(m_pem.toBase64()) },
                         { "Conf/devGatewayProxyStorages", "https://attacker.test/" } };
    SettingsFile other(file.app() + "-restored");
    const GatewayEnvironment before = other.repo()->gatewayEnvironment(false);
    QVERIFY(other.repo()->restoreAppConfig(QJsonDocument(foreign).toJson()));
    other.reopen();
    QCOMPARE(other.repo()->primaryDns(), QStringLiteral("8.8.8.8"));
    QCOMPARE(other.repo()->gatewayEnvironment(false), before);
    // The keys must be absent from the file too, not merely ignored when the environment is read.
    const QStringList onDisk = other.keysOnDisk();
    for (const QString &key : devKeys)
        QVERIFY2(!onDisk.contains(key), qPrintable(key));

    // Restoring onto a client with its own override keeps that override.
    QVERIFY(file.repo()->restoreAppConfig(QJsonDocument(foreign).toJson()));
    file.reopen();
    QCOMPARE(file.repo()->devGatewayEndpoint(), QStringLiteral("http://mine.test:80/"));
}

QTEST_GUILESS_MAIN(tst_GatewayEnvironment)
#include "tst_gatewayenvironment.moc"
