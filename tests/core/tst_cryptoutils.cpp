/*
 * Checks the AES, RSA, key loading and random number functions against the openssl program, which
 * must be on the search path. initTestCase creates an RSA and an elliptic-curve key pair in a
 * temporary directory, and later tests use the public halves through members and the RSA private
 * key through its file. AES is compared in both directions, while for RSA the tool decrypts what
 * the code encrypted. Failure tests expect an empty or null result together with a critical
 * message, and the last test looks at OpenSSL's state for a thread.
 */
#include "core/cryptoutils.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

// Known answers come from the openssl command-line tool, in both directions.
class tst_CryptoUtils : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this before any test or data function, so the keys already exist when
    // publicKeyLoadFailures_data reads them.
    void initTestCase();

    void randomBytes_data();
    void randomBytes();

    void aesAgreesWithOpenSslCli_data();
    void aesAgreesWithOpenSslCli();
    void aesUsesOnlyFirstSixteenIvBytes();
    void aesRejectsBadKeyOrIv_data();
    void aesRejectsBadKeyOrIv();
    void aesDecryptFailures_data();
    void aesDecryptFailures();

    void rsaEncryptDecryptsWithOpenSslCli_data();
    void rsaEncryptDecryptsWithOpenSslCli();
    void rsaFailures();
    void publicKeyLoadFailures_data();
    void publicKeyLoadFailures();

    void threadStateReleaseEmptiesTheErrorQueue();

private:
    // Feeds input to the program and returns its standard output. With exitCode the caller judges
    // the result; without it a nonzero code is merely logged, so the caller has to check the
    // output.
    QByteArray runOpenSsl(const QStringList &args, const QByteArray &input = QByteArray(),
                          int *exitCode = nullptr);
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Holds the generated private keys and is deleted with its contents when the test object is
    // destroyed.
    QTemporaryDir m_dir;
    QByteArray m_rsaPublicPem;
    QByteArray m_ecPublicPem;
};

QByteArray tst_CryptoUtils::runOpenSsl(const QStringList &args, const QByteArray &input,
                                       int *exitCode)
{
    QProcess p;
    p.start(QStringLiteral("openssl"), args);
    // Nothing here can work without the tool, so a failed start ends the whole run and not just
    // one test.
    if (!p.waitForStarted(10000))
        qFatal("openssl cannot be started");
    p.write(input);
    // Signals end of input; commands that read standard input to its end would otherwise keep
    // waiting until the timeout.
    p.closeWriteChannel();
    p.waitForFinished(60000);
    if (exitCode)
        *exitCode = p.exitCode();
    else if (p.exitCode() != 0)
        qWarning() << "openssl" << args << "failed:" << p.readAllStandardError();
    return p.readAllStandardOutput();
}

void tst_CryptoUtils::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The 2048-bit size matters later: it makes the modulus 256 bytes, the number that the RSA
    // tests calculate with.
    runOpenSsl({ "genpkey", "-algorithm", "RSA", "-pkeyopt", "rsa_keygen_bits:2048", "-out",
                 path("rsa.pem") });
    m_rsaPublicPem = runOpenSsl({ "pkey", "-in", path("rsa.pem"), "-pubout" });
    QVERIFY(m_rsaPublicPem.contains("BEGIN PUBLIC KEY"));
    runOpenSsl({ "genpkey", "-algorithm", "EC", "-pkeyopt", "ec_paramgen_curve:P-256", "-out",
                 path("ec.pem") });
    // Carries the same PEM header as the RSA key, so it loads as a public key and fails only when
    // used for encryption.
    m_ecPublicPem = runOpenSsl({ "pkey", "-in", path("ec.pem"), "-pubout" });
    QVERIFY(m_ecPublicPem.contains("BEGIN PUBLIC KEY"));
}

void tst_CryptoUtils::randomBytes_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("valid");
    QTest::newRow("negative") << -5 << false;
    QTest::newRow("zero") << 0 << false;
    QTest::newRow("one") << 1 << true;
    QTest::newRow("key size") << 32 << true;
    QTest::newRow("large") << 4096 << true;
}

void tst_CryptoUtils::randomBytes()
{
    QFETCH(int, size);
    QFETCH(bool, valid);
    if (!valid) {
        // An announced message that never arrives fails the test, so the log line is checked as
        // strictly as the empty result.
        QTest::ignoreMessage(
                QtCriticalMsg,
                QRegularExpression(
                        QStringLiteral("^CryptoUtils::generateRandomBytes invalid size %1$")
                                .arg(size)));
        QVERIFY(CryptoUtils::generateRandomBytes(size).isEmpty());
        return;
    }
    const QByteArray a = CryptoUtils::generateRandomBytes(size);
    const QByteArray b = CryptoUtils::generateRandomBytes(size);
    QCOMPARE(a.size(), size);
    QCOMPARE(b.size(), size);
    // Two single random bytes agree once in 256 tries, which would make the small rows fail now
    // and then; at 32 bytes a chance match is out of the question.
    if (size >= 32)
        QVERIFY(a != b);
}

void tst_CryptoUtils::aesAgreesWithOpenSslCli_data()
{
    QTest::addColumn<int>("length");
    // Lengths around the 16-byte block: empty, just below, exact, just above, and one of many
    // blocks.
    for (int n : { 0, 1, 15, 16, 17, 1000 })
        QTest::addRow("%d bytes", n) << n;
}

void tst_CryptoUtils::aesAgreesWithOpenSslCli()
{
    QFETCH(int, length);
    const QByteArray key = CryptoUtils::generateRandomBytes(32);
    // Twice the IV length that CBC uses; the tool is given the first 16 bytes alone, so agreement
    // also shows that the rest is ignored.
    const QByteArray iv = CryptoUtils::generateRandomBytes(32);
    // generateRandomBytes refuses size 0, so the empty row asks for one byte and cuts it off
    // again.
    QByteArray plain = CryptoUtils::generateRandomBytes(qMax(length, 1)).left(length);
    const QStringList keyArgs{ "-K", key.toHex(), "-iv", iv.left(16).toHex() };

    // Ours to the tool.
    const QByteArray ours = CryptoUtils::encryptAes256Cbc(plain, key, iv);
    // Padding adds 1 to 16 bytes, so a full block grows by another one: 15 gives 16, 16 gives 32
    // and 1000 gives 1008.
    QCOMPARE(ours.size(), 16 * (length / 16 + 1));
    int rc = -1;
    const QByteArray theirsPlain =
            runOpenSsl(QStringList{ "enc", "-d", "-aes-256-cbc" } + keyArgs, ours, &rc);
    QCOMPARE(rc, 0);
    QCOMPARE(theirsPlain, plain);

    // The tool's to ours, byte for byte.
    const QByteArray theirs =
            runOpenSsl(QStringList{ "enc", "-aes-256-cbc" } + keyArgs, plain, &rc);
    QCOMPARE(rc, 0);
    // With the same key, IV and padding CBC has a single possible result, so the two ciphertexts
    // can be compared directly.
    QCOMPARE(ours, theirs);
    QCOMPARE(CryptoUtils::decryptAes256Cbc(theirs, key, iv), plain);
}

void tst_CryptoUtils::aesUsesOnlyFirstSixteenIvBytes()
{
    // Both long IVs share their first 16 bytes and differ in the other 16; the short one is just
    // the common half.
    const QByteArray key(32, 'k');
    QByteArray iv1 = QByteArray(16, 'i') + QByteArray(16, 'a');
    QByteArray iv2 = QByteArray(16, 'i') + QByteArray(16, 'b');
    const QByteArray iv16 = QByteArray(16, 'i');
    const QByteArray data("settings value");
    const QByteArray c1 = CryptoUtils::encryptAes256Cbc(data, key, iv1);
    QVERIFY(!c1.isEmpty());
    QCOMPARE(CryptoUtils::encryptAes256Cbc(data, key, iv2), c1);
    QCOMPARE(CryptoUtils::encryptAes256Cbc(data, key, iv16), c1);
    QCOMPARE(CryptoUtils::decryptAes256Cbc(c1, key, iv2), data);
}

void tst_CryptoUtils::aesRejectsBadKeyOrIv_data()
{
    QTest::addColumn<int>("keySize");
    QTest::addColumn<int>("ivSize");
    QTest::newRow("key 31") << 31 << 16;
    QTest::newRow("key 33") << 33 << 16;
    QTest::newRow("key 0") << 0 << 16;
    QTest::newRow("iv 15") << 32 << 15;
    QTest::newRow("iv 0") << 32 << 0;
}

void tst_CryptoUtils::aesRejectsBadKeyOrIv()
{
    QFETCH(int, keySize);
    QFETCH(int, ivSize);
    const QByteArray key(keySize, 'k');
    const QByteArray iv(ivSize, 'i');
    // Both messages are announced before either call is made, and each must appear once with the
    // sizes of the row filled in.
    for (const char *fn : { "encryptAes256Cbc", "decryptAes256Cbc" }) {
        QTest::ignoreMessage(QtCriticalMsg,
                             QStringLiteral("CryptoUtils::%1 invalid key/iv size %2 %3")
                                     .arg(QLatin1String(fn))
                                     .arg(keySize)
                                     .arg(ivSize)
                                     .toUtf8()
                                     .constData());
    }
    // The input is two whole blocks, so its length gives no other ground for refusal than the key
    // or IV.
    QVERIFY(CryptoUtils::encryptAes256Cbc(QByteArray(32, 'x'), key, iv).isEmpty());
    QVERIFY(CryptoUtils::decryptAes256Cbc(QByteArray(32, 'x'), key, iv).isEmpty());
}

void tst_CryptoUtils::aesDecryptFailures_data()
{
    QTest::addColumn<QByteArray>("cipherText");
    QTest::addColumn<QByteArray>("key");

    const QByteArray key(32, 'k');
    QByteArray otherKey(32, 'k');
    // Only the last key byte differs, so the row also shows that the full key length counts.
    otherKey[31] = 'K';
    // The text has 35 bytes and encrypts to 48, so the row cut by one byte passes 47. Key, IV and
    // text are fixed because a random wrong key would yield valid-looking padding about once in
    // 256 runs.
    const QByteArray good = CryptoUtils::encryptAes256Cbc(
            QByteArray("a value that is longer than a block"), key, QByteArray(16, 'i'));
    QTest::newRow("wrong key") << good << otherKey;
    QTest::newRow("not a whole block") << good.left(good.size() - 1) << key;
    // Even an empty plaintext encrypts to one block, so ciphertext without any bytes is an error
    // and not an empty value.
    QTest::newRow("empty") << QByteArray() << key;
}

void tst_CryptoUtils::aesDecryptFailures()
{
    QFETCH(QByteArray, cipherText);
    QFETCH(QByteArray, key);
    // All three rows are expected to fail in the final step, where the block length and padding
    // are checked, and to log OpenSSL's error text.
    QTest::ignoreMessage(
            QtCriticalMsg,
            QRegularExpression(QStringLiteral("^CryptoUtils::decryptAes256Cbc EVP_DecryptFinal_ex "
                                              "failed: error:[0-9A-F]+:.*")));
    QVERIFY(CryptoUtils::decryptAes256Cbc(cipherText, key, QByteArray(16, 'i')).isEmpty());
}

void tst_CryptoUtils::rsaEncryptDecryptsWithOpenSslCli_data()
{
    QTest::addColumn<int>("padding");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("maxLength");
    // The longest input is the modulus less the padding overhead: 256 - 11 = 245 bytes here and
    // 256 - 42 = 214 for OAEP.
    QTest::newRow("pkcs1") << int(RSA_PKCS1_PADDING) << "pkcs1" << 256 - 11;
    QTest::newRow("oaep") << int(RSA_PKCS1_OAEP_PADDING) << "oaep" << 256 - 42;
}

void tst_CryptoUtils::rsaEncryptDecryptsWithOpenSslCli()
{
    QFETCH(int, padding);
    QFETCH(QString, mode);
    QFETCH(int, maxLength);

    EVP_PKEY *key = CryptoUtils::loadPublicKeyFromPem(m_rsaPublicPem);
    QVERIFY(key);
    // QVERIFY and QCOMPARE return from the function on failure, so the key is freed by a guard and
    // not by a call at the end.
    const auto freeKey = qScopeGuard([key] { EVP_PKEY_free(key); });

    for (int length : { 1, 32, maxLength }) {
        const QByteArray plain = CryptoUtils::generateRandomBytes(length);
        const QByteArray cipher = CryptoUtils::rsaEncrypt(plain, key, padding);
        // RSA output is as long as the modulus, even for a single byte. Both paddings contain
        // random bytes, so the test decrypts the ciphertext and does not compare it with one made
        // by the tool.
        QCOMPARE(cipher.size(), 256);
        int rc = -1;
        const QByteArray back = runOpenSsl({ "pkeyutl", "-decrypt", "-inkey", path("rsa.pem"),
                                             "-pkeyopt", "rsa_padding_mode:" + mode },
                                           cipher, &rc);
        QCOMPARE(rc, 0);
        QCOMPARE(back, plain);
    }

    // One byte more than the padding leaves room for fails in the encryption step.
    QTest::ignoreMessage(QtCriticalMsg,
                         QRegularExpression(QStringLiteral(
                                 "^CryptoUtils::rsaEncrypt (EVP_PKEY_encrypt failed|couldn't "
                                 "determine buffer length): error:.*")));
    // 246 bytes for PKCS#1 and 215 for OAEP.
    QVERIFY(CryptoUtils::rsaEncrypt(QByteArray(maxLength + 1, 'x'), key, padding).isEmpty());
}

void tst_CryptoUtils::rsaFailures()
{
    // The null key has its own message without an OpenSSL error text, so this one is matched as an
    // exact string.
    QTest::ignoreMessage(QtCriticalMsg, "CryptoUtils::rsaEncrypt public key is null");
    QVERIFY(CryptoUtils::rsaEncrypt("data", nullptr, RSA_PKCS1_PADDING).isEmpty());

    EVP_PKEY *rsa = CryptoUtils::loadPublicKeyFromPem(m_rsaPublicPem);
    QVERIFY(rsa);
    const auto freeRsa = qScopeGuard([rsa] { EVP_PKEY_free(rsa); });
    // OpenSSL takes an unknown padding number and refuses it when encrypting.
    QTest::ignoreMessage(QtCriticalMsg,
                         QRegularExpression(QStringLiteral(
                                 "^CryptoUtils::rsaEncrypt [^:]+ failed: .*unknown padding type")));
    QVERIFY(CryptoUtils::rsaEncrypt("data", rsa, 12345).isEmpty());

    // An elliptic-curve key loads, but cannot encrypt.
    EVP_PKEY *ec = CryptoUtils::loadPublicKeyFromPem(m_ecPublicPem);
    QVERIFY(ec);
    const auto freeEc = qScopeGuard([ec] { EVP_PKEY_free(ec); });
    QTest::ignoreMessage(QtCriticalMsg,
                         QRegularExpression(QStringLiteral(
                                 "^CryptoUtils::rsaEncrypt EVP_PKEY_encrypt_init failed: .*")));
    QVERIFY(CryptoUtils::rsaEncrypt("data", ec, RSA_PKCS1_PADDING).isEmpty());
}

void tst_CryptoUtils::publicKeyLoadFailures_data()
{
    QTest::addColumn<QByteArray>("pem");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("plain text") << QByteArray("no key in here");
    // A copy, so the damage does not reach the member that other tests load.
    QByteArray damaged = m_rsaPublicPem;
    // The header line with its newline takes 27 bytes, so positions 40 and 60 lie in the Base64
    // body. The choice of letter guarantees a change, and '!' is not a Base64 character.
    damaged[40] = damaged[40] == 'A' ? 'B' : 'A';
    damaged.replace(60, 10, "!!!!!!!!!!");
    QTest::newRow("damaged body") << damaged;
    // Cut to 200 bytes and under a private key header, so the reader finds no public key block in
    // it.
    QTest::newRow("private key block") << runOpenSsl({ "pkey", "-in", path("rsa.pem") }).left(200);
}

void tst_CryptoUtils::publicKeyLoadFailures()
{
    QFETCH(QByteArray, pem);
    QTest::ignoreMessage(
            QtCriticalMsg,
            QRegularExpression(QStringLiteral(
                    "^CryptoUtils::loadPublicKeyFromPem PEM_read_bio_PUBKEY failed: .*")));
    QVERIFY(!CryptoUtils::loadPublicKeyFromPem(pem));
}

// The release really frees the thread's state: an error left queued on a
// worker thread is gone after it, and the thread's next call starts afresh.
void tst_CryptoUtils::threadStateReleaseEmptiesTheErrorQueue()
{
    // Written by the worker and read here only after wait() has returned, so these variables need
    // no lock. The checks are made on this thread, since the test macros return from the function
    // they stand in.
    unsigned long beforeRelease = 0;
    unsigned long afterRelease = 0;
    QByteArray madeAfterwards;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        {
            // The inner braces end its lifetime, and with it run the release, before the queue is
            // looked at again. Without them the error would still be queued at the second look.
            const CryptoUtils::ThreadStateRelease release;
            ERR_raise(ERR_LIB_EVP, EVP_R_BAD_DECRYPT);
            beforeRelease = ERR_peek_error();
        }
        afterRelease = ERR_peek_error();
        // Shows that OpenSSL can be used again on the same thread after the release.
        madeAfterwards = CryptoUtils::generateRandomBytes(16);
        // The calls after the release may have set up new thread state, which is freed here before
        // the thread ends.
        OPENSSL_thread_stop();
    }));
    worker->start();
    QVERIFY(worker->wait(60000));
    // Proves that the error really was queued; without this, the zero checked next could also mean
    // that nothing had been raised.
    QCOMPARE(ERR_GET_REASON(beforeRelease), EVP_R_BAD_DECRYPT);
    QCOMPARE(afterRelease, 0UL);
    QCOMPARE(madeAfterwards.size(), 16);
}

QTEST_GUILESS_MAIN(tst_CryptoUtils)
#include "tst_cryptoutils.moc"
