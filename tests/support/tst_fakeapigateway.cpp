/*
 * Seals JSON requests into RSA-wrapped, AES-encrypted envelopes, posts them to one local
 * FakeApiGateway and checks both what comes back and what the gateway recorded. seal() builds an
 * envelope with the gateway's public key and keeps the AES key and IV, so a test can later open
 * the answer with aesCbc(). post() blocks until the reply ends and flattens it into an Answer. The
 * gateway and the network manager live as long as the test object, so routes and recorded requests
 * carry over unless a test clears them.
 */
#include "fakeapigateway.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>

#include <memory>

// The fake gateway is checked with an envelope sealed here by OpenSSL itself,
// independent of the library it will test, so a fault in either shows.
namespace {

struct Sealed
{
    QByteArray body; // the outer JSON
    QByteArray key;
    QByteArray iv;
};

// AES-256-CBC in either direction. Returns an empty array when OpenSSL refuses the input, for
// example on wrong padding while decrypting, or on a length that is not whole blocks with padding
// off.
QByteArray aesCbc(bool encrypt, const QByteArray &key, const QByteArray &iv, const QByteArray &in,
                  bool pad = true)
{
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                        EVP_CIPHER_CTX_free);
    EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr,
                      reinterpret_cast<const unsigned char *>(key.constData()),
                      reinterpret_cast<const unsigned char *>(iv.constData()), encrypt ? 1 : 0);
    EVP_CIPHER_CTX_set_padding(ctx.get(), pad ? 1 : 0);
    // Padding adds at most one block of 16 bytes, so 32 spare bytes are enough for both calls. The
    // true length, n + m, is set once they have run.
    QByteArray out(in.size() + 32, '\0');
    int n = 0, m = 0;
    auto *o = reinterpret_cast<unsigned char *>(out.data());
    if (EVP_CipherUpdate(ctx.get(), o, &n, reinterpret_cast<const unsigned char *>(in.constData()),
                         int(in.size())) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), o + n, &m) != 1)
        return {};
    out.resize(n + m);
    return out;
}

QByteArray random(int n)
{
    QByteArray b(n, '\0');
    RAND_bytes(reinterpret_cast<unsigned char *>(b.data()), n);
    return b;
}

// `padded` false encrypts `body` (whole blocks) as it stands, to put a broken
// padding on the wire.
Sealed seal(const QByteArray &pem, const QByteArray &body, bool padded = true)
{
    Sealed s;
    s.key = random(32);
    // 32 random bytes are sent as the IV, but an AES block has 16, so sealing and opening both use
    // the first 16 only.
    s.iv = random(32);
    const QByteArray keys = "{\"aes_key\":\"" + s.key.toBase64() + "\",\"aes_iv\":\"" +
            s.iv.toBase64() + "\",\"aes_salt\":\"" + random(8).toBase64() + "\"}";
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(pem.constData(), int(pem.size())),
                                                  BIO_free);
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> pkey(
            PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
    std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> ctx(
            EVP_PKEY_CTX_new(pkey.get(), nullptr), EVP_PKEY_CTX_free);
    EVP_PKEY_encrypt_init(ctx.get());
    EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING);
    size_t len = 0;
    // With a null output this call only reports the largest size the result may have. The second
    // call writes the bytes and sets len to the size really used.
    EVP_PKEY_encrypt(ctx.get(), nullptr, &len,
                     reinterpret_cast<const unsigned char *>(keys.constData()),
                     size_t(keys.size()));
    QByteArray rsa(qsizetype(len), '\0');
    EVP_PKEY_encrypt(ctx.get(), reinterpret_cast<unsigned char *>(rsa.data()), &len,
                     reinterpret_cast<const unsigned char *>(keys.constData()),
                     size_t(keys.size()));
    rsa.resize(qsizetype(len));
    const QByteArray api = aesCbc(true, s.key, s.iv.left(16), body, padded);
    // The order of the two members matters: the "members swapped" row sends the same values the
    // other way round and expects a refusal.
    s.body = "{\"key_payload\":\"" + rsa.toBase64() + "\",\"api_payload\":\"" + api.toBase64() +
            "\"}";
    return s;
}

struct Answer
{
    int status = 0;
    QByteArray body;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
};

Answer post(QNetworkAccessManager &nam, const QString &url, const QByteArray &body,
            int timeoutMs = 20000)
{
    QNetworkRequest req{ QUrl(url) };
    req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
    req.setRawHeader("X-Client-Request-ID", "0b6f3d2e-8a41-4c7e-9f10-5d2a7c3e9b84");
    req.setTransferTimeout(timeoutMs);
    std::unique_ptr<QNetworkReply> reply(nam.post(req, body));
    QSignalSpy done(reply.get(), &QNetworkReply::finished);
    // The wait outlasts the transfer timeout by 10 s, so a silent server ends through the reply's
    // own timeout, which leaves an error to inspect, and not through the spy giving up.
    if (!reply->isFinished())
        done.wait(timeoutMs + 10000);
    Answer a;
    // Without a response header the attribute is an invalid QVariant and the status becomes 0,
    // which the hang test relies on.
    a.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    a.body = reply->readAll();
    a.error = reply->error();
    return a;
}

} // namespace

// Lets a Reply travel through the QVariant in which Qt Test keeps a data column.
Q_DECLARE_METATYPE(FakeApiGateway::Reply)

class tst_FakeApiGateway : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void answersPerRoute_data();
    void answersPerRoute();
    void refusesBadEnvelopes_data();
    void refusesBadEnvelopes();
    void hangAndCutShort();
    void oversize();

private:
    FakeApiGateway m_gw;
    QNetworkAccessManager m_nam;
};

void tst_FakeApiGateway::initTestCase()
{
    QVERIFY2(m_gw.start(), qPrintable(m_gw.errorString()));
    QVERIFY(m_gw.publicKeyPem().startsWith("-----BEGIN PUBLIC KEY-----"));
}

void tst_FakeApiGateway::answersPerRoute_data()
{
    QTest::addColumn<FakeApiGateway::Reply>("reply");
    QTest::addColumn<int>("status");
    // True: the body must open under the request's key. False with a plain text: the body must
    // equal it byte for byte. False with an empty one: the body must be whole AES blocks that do
    // not open to the JSON of the route.
    QTest::addColumn<bool>("underRequestKey");
    QTest::addColumn<QByteArray>("plain"); // expected plain text ("" = the request body)

    QTest::newRow("echo") << FakeApiGateway::Reply::echo() << 200 << true << QByteArray();
    // The body speaks of 404 while the route sends 201, so a mix-up of the HTTP status and the
    // status inside the JSON would show.
    QTest::newRow("json 201") << FakeApiGateway::Reply::json("{\"http_status\":404}", 201) << 201
                              << true << QByteArray("{\"http_status\":404}");
    QTest::newRow("delay") << FakeApiGateway::Reply::json("{}").withDelay(300) << 200 << true
                           << QByteArray("{}");
    QTest::newRow("html") << FakeApiGateway::Reply::html("<html>x</html>", 502) << 502 << false
                          << QByteArray("<html>x</html>");
    // The length is given because the data starts with a zero byte, where a C string would end.
    QTest::newRow("raw") << FakeApiGateway::Reply::raw(QByteArray("\x00\x01\x02", 3)) << 200
                         << false << QByteArray("\x00\x01\x02", 3);
    QTest::newRow("other key") << FakeApiGateway::Reply::otherKey("{\"a\":1}") << 200 << false
                               << QByteArray();
}

void tst_FakeApiGateway::answersPerRoute()
{
    QFETCH(FakeApiGateway::Reply, reply);
    QFETCH(int, status);
    QFETCH(bool, underRequestKey);
    QFETCH(QByteArray, plain);

    // The row's name makes the request differ from row to row, as in {"n":"json 201"}, so an echo
    // left from an earlier row cannot pass.
    const QByteArray request = "{\"n\":\"" + QByteArray(QTest::currentDataTag()) + "\"}";
    m_gw.clearRequests();
    m_gw.setRoute(QStringLiteral("/v1/route"), reply);
    const Sealed s = seal(m_gw.publicKeyPem(), request);
    const Answer a = post(m_nam, m_gw.baseUrl() + QStringLiteral("/v1/route"), s.body);
    QCOMPARE(a.status, status);

    // Done for unencrypted answers too: the 14 bytes of the html row are no whole block, so this
    // gives an empty array, which that branch does not look at.
    const QByteArray opened = aesCbc(false, s.key, s.iv.left(16), a.body);
    if (underRequestKey) {
        QCOMPARE(opened, plain.isEmpty() ? request : plain);
    } else if (!plain.isEmpty()) {
        QCOMPARE(a.body, plain);
    } else {
        QCOMPARE(a.body.size() % 16, 0);
        // A wrong key mostly breaks the padding, giving an empty array, and otherwise yields
        // noise. Neither equals the JSON.
        QVERIFY(opened != "{\"a\":1}");
    }

    const QList<FakeApiGateway::Request> seen = m_gw.requests();
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].method, QStringLiteral("POST"));
    QCOMPARE(seen[0].path, QStringLiteral("/v1/route"));
    QCOMPARE(seen[0].contentType, QStringLiteral("application/json"));
    QCOMPARE(seen[0].requestId, QStringLiteral("0b6f3d2e-8a41-4c7e-9f10-5d2a7c3e9b84"));
    // The recorded body is the decrypted text, so this also proves that the gateway opened the
    // envelope.
    QCOMPARE(seen[0].body, request);
    QVERIFY(seen[0].error.isEmpty());
}

void tst_FakeApiGateway::refusesBadEnvelopes_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("error");
    QTest::newRow("not json") << 0 << QStringLiteral("body is not JSON");
    // Last byte a valid 1, the byte before it wrong: a check of the last byte
    // alone would take it.
    QTest::newRow("padding wrong before the last byte") << 1 << QStringLiteral("bad padding");
    QTest::newRow("members swapped") << 2 << QStringLiteral("outer members");
}

void tst_FakeApiGateway::refusesBadEnvelopes()
{
    QFETCH(int, variant);
    QFETCH(QString, error);
    m_gw.clearRequests();
    m_gw.clearRoutes();
    QByteArray body;
    if (variant == 0) {
        body = "not json";
    } else if (variant == 1) {
        // The last byte, 3, claims three padding bytes. Bytes 14 and 15 agree, but byte 13 holds
        // 9, so PKCS#7 padding is broken although the end looks right.
        QByteArray block(16, 'x');
        block[13] = '\x09';
        block[14] = '\x03';
        block[15] = '\x03';
        body = seal(m_gw.publicKeyPem(), block, /*padded=*/false).body;
    } else {
        const Sealed s = seal(m_gw.publicKeyPem(), "{}");
        const QJsonObject o = QJsonDocument::fromJson(s.body).object();
        // Joined by hand so that the order on the wire is the one written here. Base64 needs no
        // JSON escaping.
        body = "{\"api_payload\":\"" + o.value("api_payload").toString().toLatin1() +
                "\",\"key_payload\":\"" + o.value("key_payload").toString().toLatin1() + "\"}";
    }
    const Answer a = post(m_nam, m_gw.baseUrl() + QStringLiteral("/v1/x"), body);
    QCOMPARE(a.status, 400);
    QVERIFY(a.body.startsWith("bad envelope: "));
    // A refused request is still recorded, with the reason in its error field.
    const QList<FakeApiGateway::Request> seen = m_gw.requests();
    QCOMPARE(seen.size(), 1);
    QVERIFY2(seen[0].error.contains(error), qPrintable(seen[0].error));
}

void tst_FakeApiGateway::hangAndCutShort()
{
    m_gw.setRoute(QStringLiteral("/hang"), FakeApiGateway::Reply::hang());
    m_gw.setRoute(QStringLiteral("/cut"), FakeApiGateway::Reply::closeMidBody());
    const Sealed s = seal(m_gw.publicKeyPem(), "{}");
    // The route gives no answer, so the 500 ms transfer timeout aborts the request: no status, and
    // the error Qt uses for a cancelled operation.
    const Answer hung = post(m_nam, m_gw.baseUrl() + QStringLiteral("/hang"), s.body, 500);
    QCOMPARE(hung.status, 0);
    QCOMPARE(hung.error, QNetworkReply::OperationCanceledError);
    const Answer cut = post(m_nam, m_gw.baseUrl() + QStringLiteral("/cut"), s.body);
    QCOMPARE(cut.error, QNetworkReply::RemoteHostClosedError);
    QVERIFY(cut.body.size() < 48);
}

void tst_FakeApiGateway::oversize()
{
    m_gw.setRoute(QStringLiteral("/big"), FakeApiGateway::Reply::oversize(3 * 1024 * 1024 + 1));
    const Sealed s = seal(m_gw.publicKeyPem(), "{}");
    const Answer a = post(m_nam, m_gw.baseUrl() + QStringLiteral("/big"), s.body);
    QCOMPARE(a.status, 200);
    QCOMPARE(a.body.size(), 3 * 1024 * 1024 + 1);
    // The body is 3145729 times the letter A and no envelope, so it is compared as received,
    // without decrypting.
    QCOMPARE(a.body.count('A'), a.body.size());
}

QTEST_GUILESS_MAIN(tst_FakeApiGateway)
#include "tst_fakeapigateway.moc"
