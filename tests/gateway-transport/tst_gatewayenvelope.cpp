// The request envelope read back by the openssl CLI, replies made by the CLI
// read by us, the public-key rules and the padding check.
#define OPENSSL_SUPPRESS_DEPRECATED // RAND_set_rand_method: the one way to make RAND_bytes fail
#include "envelope.h"

#include <openssl/rand.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace gateway;

namespace {

// Copies with an explicit length, so NUL bytes inside keys, IVs and ciphertext survive; a copy
// from a plain C string would stop at the first one.
QByteArray bytes(const std::string &s)
{
    return QByteArray(s.data(), qsizetype(s.size()));
}

// The reverse of bytes(), again by length and not by terminator, since ciphertext made by the CLI
// may hold NUL bytes.
std::string str(const QByteArray &b)
{
    return std::string(b.constData(), std::size_t(b.size()));
}

} // namespace

// Cross-checks the envelope code against an independent implementation, the openssl command line
// tool. The tests share one temporary directory and one 2048-bit RSA key pair; initTestCase makes
// both, so it has to succeed before the other tests mean anything. The private half stays in
// k2048.pem for the CLI, the public half is kept in m_pub2048 for buildEnvelope.
class TestGatewayEnvelope : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Runs the openssl CLI; its stdout, or a failed test.
    QByteArray openssl(const QStringList &arguments, const QByteArray &input = {},
                       bool *ok = nullptr)
    {
        // With `ok` given, success is reported there and nothing is logged. Without it a failure
        // only logs a warning with the tool's stderr, and the caller notices through its own
        // checks on the returned output.
        QProcess p;
        p.setWorkingDirectory(m_dir.path());
        p.start(QStringLiteral("openssl"), arguments);
        p.write(input);
        // Sends end of file. Commands that read their data from stdin, such as enc without -in,
        // would otherwise wait for more input until the timeout.
        p.closeWriteChannel();
        // Waits up to two minutes. The result is false if the tool did not start or did not finish
        // in time.
        const bool finished = p.waitForFinished(120000);
        // The exit code has a meaning only after a normal exit, so a crash is ruled out first.
        const bool success =
                finished && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        if (ok)
            *ok = success;
        else if (!success)
            qWarning() << "openssl" << arguments << "failed:" << p.readAllStandardError();
        return p.readAllStandardOutput();
    }

    // A fresh RSA key pair of `bits`; the public PEM, the private key in `keyFile`.
    QByteArray rsaKey(int bits, const QString &keyFile)
    {
        bool ok = false;
        // The key goes to a file and not to stdout, because the tests later pass its path to the
        // CLI with -inkey or -in.
        openssl({ "genpkey", "-algorithm", "RSA", "-pkeyopt",
                  QStringLiteral("rsa_keygen_bits:%1").arg(bits), "-out", keyFile },
                {}, &ok);
        if (!ok)
            return {};
        // pkey -pubout writes the SubjectPublicKeyInfo form, headed BEGIN PUBLIC KEY, which is the
        // form buildEnvelope accepts.
        return openssl({ "pkey", "-in", keyFile, "-pubout" });
    }

    // Public PEM of k2048.pem, written once in initTestCase and only read after that.
    QByteArray m_pub2048;

private slots:
    void initTestCase()
    {
        // A failed check here ends initTestCase, and Qt Test then skips the test functions instead
        // of running them without a key.
        QVERIFY(m_dir.isValid());
        m_pub2048 = rsaKey(2048, path("k2048.pem"));
        QVERIFY(m_pub2048.startsWith("-----BEGIN PUBLIC KEY-----"));
    }

    void envelopeReadByOpenssl_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("empty") << QByteArray();
        // Exactly one AES block long, so the padding has to add a second full block: 16 bytes
        // become 32.
        QTest::newRow("16 bytes") << QByteArray("{\"a\":\"0123456\"}!");
        QTest::newRow("1 KB") << QByteArray(1024, 'j');
        // Catches a body that gets HTML-escaped on the way: the decrypted text must have <, > and
        // & unchanged.
        QTest::newRow("JSON with <>&") << QByteArray(R"({"q":"<a>&</a>","n":1})");
    }
    void envelopeReadByOpenssl()
    {
        // Takes one envelope apart in the order a receiver would: outer JSON, RSA-wrapped key
        // material, then the body under the unwrapped AES key. Each stage uses what the CLI
        // recovered in the stage before, not the values held in the Envelope.
        QFETCH(QByteArray, body);
        auto env = buildEnvelope(str(body), str(m_pub2048));
        QVERIFY2(env.ok(), env.error().c_str());
        const Envelope &e = env.value();
        QCOMPARE(e.key.size(), 32u);
        QCOMPARE(e.iv.size(), 32u);

        QJsonParseError err;
        const QJsonDocument doc = QJsonDocument::fromJson(bytes(e.body), &err);
        QCOMPARE(err.error, QJsonParseError::NoError);
        // QJsonObject returns its keys sorted, so this proves which members exist but not their
        // order. The next two checks look at the raw text for that.
        QCOMPARE(doc.object().keys(), (QStringList{ "api_payload", "key_payload" }));
        QVERIFY(e.body.rfind("{\"key_payload\":\"", 0) == 0); // member order as sent
        // Finds the end of the first value directly followed by the second member, so there is no
        // whitespace and nothing between the two.
        QVERIFY(bytes(e.body).contains("\",\"api_payload\":\""));

        // Key material: RSA PKCS#1 v1.5 undone by the CLI.
        const QByteArray wrapped = QByteArray::fromBase64(doc["key_payload"].toString().toLatin1());
        // RSA output is as long as the modulus: 2048 bits are 256 bytes.
        QCOMPARE(wrapped.size(), 256);
        QFile f(path("kp.bin"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(wrapped);
        // Closing flushes the file; the CLI would otherwise read it before the bytes are there.
        f.close();
        const QByteArray keys =
                openssl({ "pkeyutl", "-decrypt", "-inkey", path("k2048.pem"), "-pkeyopt",
                          "rsa_padding_mode:pkcs1", "-in", path("kp.bin") });
        // The length is fixed: 44 + 44 + 12 base64 characters for 32, 32 and 8 bytes, plus 40
        // characters of names and punctuation. The short-key rows in keyRows_data depend on this
        // number.
        QCOMPARE(keys.size(), 140);
        const QJsonObject k = QJsonDocument::fromJson(keys).object();
        QCOMPARE(k.keys(), (QStringList{ "aes_iv", "aes_key", "aes_salt" }));
        QVERIFY(keys.startsWith("{\"aes_key\":\""));
        const QByteArray aesKey = QByteArray::fromBase64(k["aes_key"].toString().toLatin1());
        const QByteArray aesIv = QByteArray::fromBase64(k["aes_iv"].toString().toLatin1());
        QCOMPARE(aesKey.size(), 32);
        QCOMPARE(aesIv.size(), 32); // all 32 travel, AES uses 16
        QCOMPARE(QByteArray::fromBase64(k["aes_salt"].toString().toLatin1()).size(), 8);
        // Ties the unwrapped values to the Envelope's own copies, which the sender needs later to
        // decrypt the reply.
        QCOMPARE(aesKey, bytes(e.key));
        QCOMPARE(aesIv, bytes(e.iv));

        // The body: AES-256-CBC under the key and the first 16 IV bytes.
        const QByteArray api = QByteArray::fromBase64(doc["api_payload"].toString().toLatin1());
        // PKCS#7 padding adds 1 to 16 bytes, so the result is longer than the body even on a block
        // boundary: 0 gives 16, 16 gives 32, 1024 gives 1040.
        QCOMPARE(api.size(), (body.size() / 16 + 1) * 16);
        QFile a(path("ap.bin"));
        QVERIFY(a.open(QIODevice::WriteOnly));
        a.write(api);
        a.close();
        // The CLI wants key and IV in hex, and strips the padding itself, so the output can be
        // compared with the body directly.
        const QByteArray plain = openssl({ "enc", "-d", "-aes-256-cbc", "-K", aesKey.toHex(), "-iv",
                                           aesIv.left(16).toHex(), "-in", path("ap.bin") });
        QCOMPARE(plain, body);
    }

    void cliRepliesDecrypt_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("short JSON") << QByteArray(R"({"http_status":200})");
        // A multiple of the block size: 32 bytes must come as 48, with the last block all padding.
        QTest::newRow("exactly 32") << QByteArray(32, 'r');
        QTest::newRow("binary 1000") << QByteArray(1000, '\x01');
    }
    void cliRepliesDecrypt()
    {
        QFETCH(QByteArray, reply);
        // The reply is encrypted under the key and IV of the request's envelope, so one envelope
        // serves both directions.
        auto env = buildEnvelope("{}", str(m_pub2048));
        QVERIFY(env.ok());
        const QByteArray cipher =
                openssl({ "enc", "-aes-256-cbc", "-K", bytes(env.value().key).toHex(), "-iv",
                          bytes(env.value().iv).left(16).toHex() },
                        reply);
        QCOMPARE(cipher.size(), (reply.size() / 16 + 1) * 16);
        // Gets the whole 32-byte IV while the CLI was given 16 bytes, so this also shows that only
        // the first 16 count.
        auto plain = aesDecryptCBC(str(cipher), env.value().key, env.value().iv);
        QVERIFY2(plain.ok(), plain.error().c_str());
        QCOMPARE(bytes(plain.value()), reply);
        // And ours is what the CLI makes, byte for byte.
        QCOMPARE(bytes(aesEncryptCBC(str(reply), env.value().key, env.value().iv).value()), cipher);
    }

    void keyRows_data()
    {
        QTest::addColumn<int>("bits"); // 0: use pem as given
        QTest::addColumn<QByteArray>("pem");
        QTest::addColumn<QString>("error"); // empty: works; else the start of the error
        // The smallest size that fits, counted in whole bytes. PKCS#1 v1.5 padding takes 11 bytes:
        // 1208 bits are 151 bytes, which leaves 140, exactly the length of the key JSON.
        QTest::newRow("RSA 1208 bits works") << 1208 << QByteArray() << "";
        // 1200 bits are 150 bytes, which leaves 139, one less than the key JSON needs. The key
        // itself parses, so the error comes from the encrypt step.
        QTest::newRow("RSA 1200 bits is too short") << 1200 << QByteArray() << "rsa encrypt: ";
        QTest::newRow("no PEM block")
                << 0 << QByteArray("just text") << "invalid gateway public key: pem decode failed";
        QTest::newRow("empty") << 0 << QByteArray()
                               << "invalid gateway public key: pem decode failed";
        QTest::newRow("bad base64 in the block")
                << 0 << QByteArray("-----BEGIN PUBLIC KEY-----\n!!!!\n-----END PUBLIC KEY-----\n")
                << "invalid gateway public key: pem decode failed";
        // AAAA is valid base64 for three zero bytes, so the PEM stage passes and the failure moves
        // on to the DER parse, with a different error than the row above.
        QTest::newRow("garbage DER")
                << 0 << QByteArray("-----BEGIN PUBLIC KEY-----\nAAAA\n-----END PUBLIC KEY-----\n")
                << "invalid gateway public key: parse pkix: ";
    }
    void keyRows()
    {
        QFETCH(int, bits);
        QFETCH(QByteArray, pem);
        QFETCH(QString, error);
        // A nonzero size replaces the row's PEM with a new key. If the CLI fails, pem is empty and
        // the row fails on the wrong error text.
        if (bits)
            pem = rsaKey(bits, path(QStringLiteral("k%1.pem").arg(bits)));
        auto env = buildEnvelope("{}", str(pem));
        if (error.isEmpty()) {
            QVERIFY2(env.ok(), env.error().c_str());
            QCOMPARE(bytes(env.value().body).size() > 0, true);
        } else {
            QVERIFY(!env.ok());
            // Only the start is fixed, as further detail may follow it.
            QVERIFY2(QString::fromStdString(env.error()).startsWith(error), env.error().c_str());
            // A prefix such as "rsa encrypt: " must be followed by some detail; only messages that
            // end in "failed" are complete as they stand.
            QVERIFY(QString::fromStdString(env.error()).size() > error.size() ||
                    error.endsWith("failed"));
        }
    }

    void keyForms()
    {
        // Prints the private key as PEM; the last check of this test uses it as an input that must
        // be refused.
        const QByteArray key = openssl({ "pkey", "-in", path("k2048.pem") });
        // Text around the block is ignored.
        QVERIFY(buildEnvelope("{}", "comment line\n" + str(m_pub2048) + "trailer\n").ok());
        // A bare PKCS#1 RSA key is not a SubjectPublicKeyInfo.
        const QByteArray pkcs1 = openssl({ "rsa", "-in", path("k2048.pem"), "-RSAPublicKey_out" });
        // Makes sure the CLI really produced this form. Empty output would be refused too, but for
        // a missing PEM block and not for its contents.
        QVERIFY(pkcs1.startsWith("-----BEGIN RSA PUBLIC KEY-----"));
        auto e1 = buildEnvelope("{}", str(pkcs1));
        QVERIFY(!e1.ok());
        QVERIFY2(e1.error().rfind("invalid gateway public key: parse pkix: ", 0) == 0,
                 e1.error().c_str());
        // A certificate first: that block is used, and it is no SubjectPublicKeyInfo.
        const QByteArray cert = openssl(
                { "req", "-x509", "-key", path("k2048.pem"), "-subj", "/CN=x", "-days", "1" });
        QVERIFY(cert.startsWith("-----BEGIN CERTIFICATE-----"));
        // The good key comes second, so success here would mean that the search had gone on past
        // the first block.
        auto e2 = buildEnvelope("{}", str(cert + m_pub2048));
        QVERIFY(!e2.ok());
        QVERIFY2(e2.error().rfind("invalid gateway public key: parse pkix: ", 0) == 0,
                 e2.error().c_str());
        // An EC key parses but is not RSA.
        openssl({ "genpkey", "-algorithm", "EC", "-pkeyopt", "ec_paramgen_curve:P-256", "-out",
                  path("ec.pem") });
        const QByteArray ecPub = openssl({ "pkey", "-in", path("ec.pem"), "-pubout" });
        auto e3 = buildEnvelope("{}", str(ecPub));
        QVERIFY(!e3.ok());
        // Compared in full, because this message has no variable part.
        QCOMPARE(QString::fromStdString(e3.error()),
                 "invalid gateway public key: not an RSA public key");
        QVERIFY(parsePublicKey(str(m_pub2048)).ok());
        QVERIFY(!parsePublicKey(str(key)).ok()); // a private key block is not a public key
    }

    void freshPerEnvelope()
    {
        // Same body and same public key twice, so whatever differs below comes from fresh random
        // values.
        auto a = buildEnvelope("{\"same\":1}", str(m_pub2048));
        auto b = buildEnvelope("{\"same\":1}", str(m_pub2048));
        QVERIFY(a.ok() && b.ok());
        const QJsonObject ja = QJsonDocument::fromJson(bytes(a.value().body)).object();
        const QJsonObject jb = QJsonDocument::fromJson(bytes(b.value().body)).object();
        // PKCS#1 v1.5 encryption pads with random bytes, so this would differ even for a repeated
        // AES key. That is why the keys are also compared directly below.
        QVERIFY(ja["key_payload"] != jb["key_payload"]);
        // AES-CBC gives the same output for the same key, IV and text, so a difference here shows
        // that key or IV changed.
        QVERIFY(ja["api_payload"] != jb["api_payload"]);
        QVERIFY(a.value().requestId != b.value().requestId);
        QVERIFY(a.value().key != b.value().key);
    }

    void requestIds()
    {
        // The form of a version 4 UUID: the third group starts with the version digit 4, the
        // fourth with 8, 9, a or b, which carry the variant bits.
        const QRegularExpression form(QStringLiteral(
                "^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
        QSet<QString> seen;
        for (int i = 0; i < 200; ++i) {
            const QString id = QString::fromStdString(newRequestID());
            QVERIFY2(form.match(id).hasMatch(), qPrintable(id));
            seen.insert(id);
        }
        // The set drops duplicates, so a single repeated id would make it smaller than 200.
        QCOMPARE(seen.size(), 200);
    }

    void encryptSizes_data()
    {
        QTest::addColumn<int>("plain");
        QTest::addColumn<int>("cipher");
        // The sizes sit on both sides of a block boundary: up to 15 bytes fit in one block with
        // their padding, and 16 already need a second one.
        QTest::newRow("0") << 0 << 16;
        QTest::newRow("1") << 1 << 16;
        QTest::newRow("15") << 15 << 16;
        QTest::newRow("16") << 16 << 32;
        QTest::newRow("17") << 17 << 32;
    }
    void encryptSizes()
    {
        QFETCH(int, plain);
        QFETCH(int, cipher);
        const std::string key(32, 'k'), iv(32, 'i');
        auto c = aesEncryptCBC(std::string(std::size_t(plain), 'p'), key, iv);
        QVERIFY(c.ok());
        QCOMPARE(int(c.value().size()), cipher);
        // One block of 16 bytes becomes 24 base64 characters, six groups of four with the =
        // padding included.
        if (plain == 0)
            QCOMPARE(base64Encode(c.value()).size(), 24u);
        QCOMPARE(int(aesDecryptCBC(c.value(), key, iv).value().size()), plain);
    }

    // Replies that must not count as decrypted, made with raw AES (no padding
    // added by the tool) so the last block's bytes are exactly as written.
    void decryptRejects_data()
    {
        QTest::addColumn<QByteArray>("plainBlocks"); // encrypted as they stand; empty: use raw
        QTest::addColumn<QByteArray>("raw"); // taken as ciphertext directly
        QTest::addColumn<QString>("error");
        QTest::addColumn<QByteArray>("expected"); // plain text when accepted
        const QByteArray block15(15, 'x');
        // In the raw rows plainBlocks stays empty, which sends raw to the decryptor untouched.
        QTest::newRow("15 bytes") << QByteArray() << QByteArray(15, 'c')
                                  << "bad ciphertext/iv length" << QByteArray();
        // Zero is a multiple of 16, so a test on the remainder alone would let it pass; valid
        // ciphertext has at least one block.
        QTest::newRow("0 bytes") << QByteArray() << QByteArray() << "bad ciphertext/iv length"
                                 << QByteArray();
        QTest::newRow("17 bytes") << QByteArray() << QByteArray(17, 'c')
                                  << "bad ciphertext/iv length" << QByteArray();
        // The last byte gives the padding length, and PKCS#7 has no length of zero.
        QTest::newRow("last byte 0") << QByteArray(31, 'a') + QByteArray(1, '\0') << QByteArray()
                                     << "bad padding" << QByteArray();
        // 17 is more than a block, so it is refused even though the 32-byte text would be long
        // enough to cut that much.
        QTest::newRow("last byte 17") << QByteArray(31, 'a') + QByteArray(1, '\x11') << QByteArray()
                                      << "bad padding" << QByteArray();
        // The last byte asks for four padding bytes, and one of the four is 3. Looking at the last
        // byte alone would accept this.
        QTest::newRow("padding bytes differ, valid last byte")
                << QByteArray(28, 'a') + QByteArray("\x04\x03\x04\x04", 4) << QByteArray()
                << "bad padding" << QByteArray();
        // Length 1 with a single byte 1 is valid padding whatever the text before it, so the check
        // cannot tell a foreign reply of this kind from a real one. 31 bytes remain.
        QTest::newRow("foreign reply, last byte 0x01 passes")
                << QByteArray(31, 'a') + QByteArray(1, '\x01') << QByteArray() << ""
                << QByteArray(31, 'a');
        QTest::newRow("whole block of padding") << QByteArray(16, 'a') + QByteArray(16, '\x10')
                                                << QByteArray() << "" << QByteArray(16, 'a');
        // The only block is all padding, so the result is an empty text and still a success.
        QTest::newRow("padding 16 over 16 bytes")
                << QByteArray(16, '\x10') << QByteArray() << "" << QByteArray();
    }
    void decryptRejects()
    {
        QFETCH(QByteArray, plainBlocks);
        QFETCH(QByteArray, raw);
        QFETCH(QString, error);
        QFETCH(QByteArray, expected);
        const QByteArray key(32, 'K'), iv(32, 'V');
        QByteArray cipher = raw;
        if (!plainBlocks.isEmpty()) {
            // With -nopad the input has to be whole blocks; the rows use 16 or 32 bytes.
            cipher = openssl({ "enc", "-aes-256-cbc", "-nopad", "-K", key.toHex(), "-iv",
                               iv.left(16).toHex() },
                             plainBlocks);
            QCOMPARE(cipher.size(), plainBlocks.size());
        }
        auto r = aesDecryptCBC(str(cipher), str(key), str(iv));
        if (error.isEmpty()) {
            QVERIFY2(r.ok(), r.error().c_str());
            QCOMPARE(bytes(r.value()), expected);
        } else {
            QVERIFY(!r.ok());
            QCOMPARE(QString::fromStdString(r.error()), error);
        }
    }

    void cipherArguments_data()
    {
        QTest::addColumn<int>("keyLength");
        QTest::addColumn<int>("ivLength");
        QTest::addColumn<bool>("works");
        QTest::newRow("AES-256") << 32 << 16 << true;
        QTest::newRow("AES-128") << 16 << 16 << true;
        // AES-192 together with an IV longer than a block: the surplus bytes must not cause a
        // refusal.
        QTest::newRow("AES-192") << 24 << 32 << true;
        QTest::newRow("key of 31") << 31 << 16 << false;
        QTest::newRow("no key") << 0 << 16 << false;
        // A short IV is an error with its own message; it is not filled up.
        QTest::newRow("IV of 15") << 32 << 15 << false;
    }
    void cipherArguments()
    {
        QFETCH(int, keyLength);
        QFETCH(int, ivLength);
        QFETCH(bool, works);
        const std::string key(std::size_t(keyLength), 'k'), iv(std::size_t(ivLength), 'i');
        auto c = aesEncryptCBC("hello", key, iv);
        QCOMPARE(c.ok(), works);
        if (works) {
            QCOMPARE(aesDecryptCBC(c.value(), key, iv).value(), std::string("hello"));
        } else {
            // The ciphertext is one whole block, so its length cannot be the reason for the
            // refusal; the key or the IV is.
            QVERIFY(!aesDecryptCBC(std::string(16, 'c'), key, iv).ok());
            QVERIFY(!c.error().empty());
        }
        if (ivLength < 16)
            QCOMPARE(QString::fromStdString(c.error()), "iv too short");
    }

    void randomFailureFailsTheEnvelope()
    {
        // Static, because OpenSSL keeps the pointer and not a copy of the table.
        static RAND_METHOD broken = {};
        // RAND_bytes passes this result on, and 0 stands for failure.
        broken.bytes = [](unsigned char *, int) { return 0; };
        broken.status = [] { return 0; };
        const RAND_METHOD *before = RAND_get_rand_method();
        QVERIFY(RAND_set_rand_method(&broken) == 1);
        // All three calls run before anything is checked. A failed QVERIFY returns from the
        // function at once, which would leave the broken source installed for later tests.
        auto env = buildEnvelope("{}", str(m_pub2048));
        const std::string id = newRequestID();
        std::string out;
        const bool drew = secureRandom(out, 8);
        RAND_set_rand_method(before);
        QVERIFY(!env.ok());
        QCOMPARE(QString::fromStdString(env.error()), "random: secure random source failed");
        // newRequestID has no error value; an empty string is how it reports the failure.
        QVERIFY(id.empty());
        QVERIFY(!drew);
        // Proves that the original source is back in place and that the failure left nothing
        // behind.
        QVERIFY(buildEnvelope("{}", str(m_pub2048)).ok());
    }
};

QTEST_GUILESS_MAIN(TestGatewayEnvelope)
#include "tst_gatewayenvelope.moc"
