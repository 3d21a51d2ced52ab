/*
 * Makes real key pairs with the openssl command line tool, signs one fixed buffer and checks which
 * combinations UpdateSignatureVerifier accepts. Each check goes through begin with a PEM public
 * key, update with the data in pieces, and verify with the signature. The keys and the buffer are
 * made once in initTestCase, and the data functions and tests that follow read them from the
 * shared temporary directory and m_data. An openssl program that QProcess can find must be
 * installed, or the set-up fails and no test runs.
 */
#include "gateway/updatesignatureverifier.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened reads as empty, so callers see a missing key or signature as an
    // empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// The signature check against keys and signatures the openssl CLI makes, as
// the release side would.
class tst_UpdateSignatureVerifier : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void verifies_data();
    void verifies();
    void unusableKeys_data();
    void unusableKeys();
    void misuse();

private:
    bool openssl(const QStringList &args);
    QByteArray sign(const QString &key, const QByteArray &data);

    QTemporaryDir m_dir;
    // The message that gets signed. Tests alter only copies of it, because later rows sign it
    // again and expect the same bytes.
    QByteArray m_data;
};

bool tst_UpdateSignatureVerifier::openssl(const QStringList &args)
{
    QProcess p;
    // The arguments name files without a path, so openssl reads and writes them in the temporary
    // directory.
    p.setWorkingDirectory(m_dir.path());
    p.start("openssl", args);
    // waitForFinished is also false when the program could not start or ran over 60 seconds. The
    // exit code means something only after a normal exit, so the exit status is checked before it.
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

QByteArray tst_UpdateSignatureVerifier::sign(const QString &key, const QByteArray &data)
{
    QFile f(m_dir.filePath("data"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(data) != data.size())
        return {};
    // Closing flushes what is still buffered; otherwise openssl, a separate process, could sign a
    // shorter file.
    f.close();
    // A failed run returns here, so the data.sig of an earlier call is never taken for the new
    // signature.
    if (!openssl({ "dgst", "-sha256", "-sign", key, "-out", "data.sig", "data" }))
        return {};
    return readAll(m_dir.filePath("data.sig"));
}

void tst_UpdateSignatureVerifier::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(openssl({ "genpkey", "-algorithm", "RSA", "-pkeyopt", "rsa_keygen_bits:2048", "-out",
                      "rsa.key" }));
    // A second RSA key of another size: its signatures are 384 bytes long, those of the 2048-bit
    // key 256.
    QVERIFY(openssl({ "genpkey", "-algorithm", "RSA", "-pkeyopt", "rsa_keygen_bits:3072", "-out",
                      "rsa2.key" }));
    QVERIFY(openssl({ "genpkey", "-algorithm", "EC", "-pkeyopt", "ec_paramgen_curve:P-256", "-out",
                      "ec.key" }));
    QVERIFY(openssl({ "genpkey", "-algorithm", "EC", "-pkeyopt", "ec_paramgen_curve:P-384", "-out",
                      "ec384.key" }));
    QVERIFY(openssl({ "genpkey", "-algorithm", "ED25519", "-out", "ed.key" }));
    for (const char *name : { "rsa", "rsa2", "ec", "ec384", "ed" })
        QVERIFY(openssl({ "pkey", "-in", QString("%1.key").arg(name), "-pubout", "-out",
                          QString("%1.pub").arg(name) }));
    // Not a multiple of any piece size used below.
    m_data.resize(300 * 1000 + 7);
    // The first term repeats every 256 bytes and the second changes every 128, so neighbouring
    // blocks differ and a piece lost or fed twice changes the digest.
    for (int i = 0; i < m_data.size(); ++i)
        m_data[i] = char((i * 131) ^ (i >> 7));
}

void tst_UpdateSignatureVerifier::verifies_data()
{
    QTest::addColumn<QString>("signer");
    QTest::addColumn<QString>("checker");
    QTest::addColumn<QString>("change"); // what happens between signing and checking
    QTest::addColumn<int>("piece");
    QTest::addColumn<bool>("valid");

    for (const char *key : { "rsa", "ec", "ec384" }) {
        for (int piece : { 1 << 20, 4096, 1 }) {
            if (piece == 1 && QByteArray(key) != "ec")
                continue; // byte by byte once is enough
            QTest::addRow("%s, pieces of %d", key, piece) << key << key << "" << piece << true;
        }
        QTest::addRow("%s, one byte changed", key) << key << key << "byte" << 4096 << false;
        QTest::addRow("%s, one byte cut", key) << key << key << "cut" << 4096 << false;
        QTest::addRow("%s, byte appended", key) << key << key << "append" << 4096 << false;
        QTest::addRow("%s, signature changed", key) << key << key << "sig" << 4096 << false;
        QTest::addRow("%s, signature cut", key) << key << key << "sigcut" << 4096 << false;
        QTest::addRow("%s, no signature", key) << key << key << "nosig" << 4096 << false;
    }
    // In the rows from here on data and signature stay untouched, so only the wrong key can make
    // the check fail.
    QTest::newRow("RSA, another RSA key") << "rsa2"
                                          << "rsa"
                                          << "" << 4096 << false;
    QTest::newRow("EC, another EC key") << "ec384"
                                        << "ec"
                                        << "" << 4096 << false;
    QTest::newRow("RSA signature, EC key") << "rsa"
                                           << "ec"
                                           << "" << 4096 << false;
    QTest::newRow("EC signature, RSA key") << "ec"
                                           << "rsa"
                                           << "" << 4096 << false;
}

void tst_UpdateSignatureVerifier::verifies()
{
    QFETCH(QString, signer);
    QFETCH(QString, checker);
    QFETCH(QString, change);
    QFETCH(int, piece);
    QFETCH(bool, valid);

    QByteArray signature = sign(signer + ".key", m_data);
    // Without this a failed signing would give an empty signature, and the rows that expect a
    // refusal would pass for the wrong reason.
    QVERIFY(!signature.isEmpty());
    QByteArray data = m_data;
    // The changes come after signing. "byte" flips the lowest bit of byte 150003 of 300007. "sig"
    // flips a bit near the end, which in an EC signature lies inside its second number, so the
    // encoding still parses and the mathematics has to refuse it.
    if (change == "byte")
        data[data.size() / 2] = char(data[data.size() / 2] ^ 1);
    else if (change == "cut")
        data.chop(1);
    else if (change == "append")
        data.append('\0');
    else if (change == "sig")
        signature[signature.size() - 3] = char(signature[signature.size() - 3] ^ 0x10);
    else if (change == "sigcut")
        signature.chop(1);
    else if (change == "nosig")
        signature.clear();

    UpdateSignatureVerifier verifier;
    // The key is accepted in every row, also where the key type does not fit the signature; the
    // mismatch shows only in verify.
    QVERIFY(verifier.begin(readAll(m_dir.filePath(checker + ".pub"))));
    // With pieces of 4096 the 300007 bytes make 73 full pieces and a last one of 999; a piece of 1
    // << 20 takes everything in one call.
    for (qsizetype at = 0; at < data.size(); at += piece)
        QVERIFY(verifier.update(data.constData() + at, qMin<qsizetype>(piece, data.size() - at)));
    QCOMPARE(verifier.verify(signature), valid);
}

void tst_UpdateSignatureVerifier::unusableKeys_data()
{
    QTest::addColumn<QByteArray>("pem");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not PEM") << QByteArray("not a key");
    QTest::newRow("private key, not a public one") << readAll(m_dir.filePath("rsa.key"));
    // Signed data of this key type cannot be hashed apart first, and the
    // release side's `openssl dgst -sha256 -sign` cannot make its signatures.
    QTest::newRow("Ed25519") << readAll(m_dir.filePath("ed.pub"));
    QByteArray cut = readAll(m_dir.filePath("rsa.pub"));
    // Takes off the closing END line and some of the base64 text before it.
    cut.chop(40);
    QTest::newRow("cut short") << cut;
}

void tst_UpdateSignatureVerifier::unusableKeys()
{
    QFETCH(QByteArray, pem);
    QVERIFY(!UpdateSignatureVerifier::isUsableKey(pem));
    UpdateSignatureVerifier verifier;
    // begin has to agree with isUsableKey, and after a refused begin the object acts as if nothing
    // was begun: the next two calls fail although data and signature are good.
    QVERIFY(!verifier.begin(pem));
    QVERIFY(!verifier.update(m_data));
    QVERIFY(!verifier.verify(sign("rsa.key", m_data)));
}

void tst_UpdateSignatureVerifier::misuse()
{
    const QByteArray pub = readAll(m_dir.filePath("rsa.pub"));
    const QByteArray signature = sign("rsa.key", m_data);
    QVERIFY(UpdateSignatureVerifier::isUsableKey(pub));

    // One object goes through all the stages, since what is tested is the state it carries from
    // call to call.
    UpdateSignatureVerifier verifier;
    // Nothing begun: nothing is fed or verified.
    QVERIFY(!verifier.update(m_data));
    QVERIFY(!verifier.verify(signature));

    QVERIFY(verifier.begin(pub));
    QVERIFY(verifier.update(m_data));
    QVERIFY(verifier.verify(signature));
    // A verify ends the digest: checking again needs a new begin.
    QVERIFY(!verifier.verify(signature));
    QVERIFY(!verifier.update(m_data));

    // A new begin starts from nothing, not from the data fed before.
    QVERIFY(verifier.begin(pub));
    QVERIFY(verifier.update(m_data.left(10)));
    // Begins again while a digest with 10 bytes is still open. If those bytes stayed, the digest
    // would cover 300017 bytes and the good signature would fail.
    QVERIFY(verifier.begin(pub));
    QVERIFY(verifier.update(m_data));
    QVERIFY(verifier.verify(signature));
}

QTEST_GUILESS_MAIN(tst_UpdateSignatureVerifier)
#include "tst_updatesignatureverifier.moc"
