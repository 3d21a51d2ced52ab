#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// A stand-in for the hosted API gateway on a free port of 127.0.0.1
// (tests/support/fakeapigateway.py under Debian's /usr/bin/python3 with its
// python3-cryptography). Each run makes its own RSA key pair with the openssl
// CLI; the client under test is given publicKeyPem(). The gateway opens the
// request envelope (both payloads, whole PKCS#7 padding checked), records the
// request and answers as the route of its path says.
class FakeApiGateway
{
public:
    // One answer, chosen per request path.
    struct Reply
    {
        QString kind = QStringLiteral("echo");
        int status = 200;
        int delayMs = 0;
        QByteArray body; // json / text / html / raw / other_key content
        qint64 size = 0; // oversize only

        // The decrypted request body sent back under the request's key.
        static Reply echo() { return {}; }
        // A JSON text (sent as it stands) under the request's key.
        static Reply json(const QByteArray &jsonText, int status = 200);
        // Any bytes under the request's key.
        static Reply text(const QByteArray &plain, int status = 200);
        // Encrypted, but under a key the client never sent.
        static Reply otherKey(const QByteArray &plain = "{\"http_status\":200}");
        // A plain HTML page (empty: a small 502-style page).
        static Reply html(const QByteArray &page = {}, int status = 200);
        // Bytes sent in the clear, as they stand.
        static Reply raw(const QByteArray &bytes, int status = 200);
        // Accepts the request and never answers.
        static Reply hang();
        // Announces a body, sends half of it and closes the connection.
        static Reply closeMidBody();
        // `bytes` bytes of "A" in the clear.
        static Reply oversize(qint64 bytes);

        Reply withDelay(int ms) const
        {
            Reply r = *this;
            r.delayMs = ms;
            return r;
        }
        Reply withStatus(int httpStatus) const
        {
            Reply r = *this;
            r.status = httpStatus;
            return r;
        }
    };

    // One request as the gateway saw it.
    struct Request
    {
        QString method;
        QString path;
        QString contentType; // empty when the header was missing
        QString requestId; // X-Client-Request-ID, empty when missing
        QByteArray body; // the decrypted request body
        QString error; // why the envelope was refused; empty when it opened
    };

    FakeApiGateway();
    ~FakeApiGateway();
    FakeApiGateway(const FakeApiGateway &) = delete;
    FakeApiGateway &operator=(const FakeApiGateway &) = delete;

    // The interpreter that has Debian's Python modules.
    static QString python() { return QStringLiteral("/usr/bin/python3"); }

    // Makes the key pair and starts the gateway; false with errorString().
    // `rsaBits` below 1208 gives a key too short for the envelope.
    bool start(int rsaBits = 2048);
    // The same with a key pair made beforehand: the private key's PEM file.
    bool startWithKey(const QString &privateKeyFile);
    void stop();

    quint16 port() const { return m_port; }
    // "http://127.0.0.1:<port>" without a trailing slash.
    QString baseUrl() const;
    QByteArray publicKeyPem() const;
    QString publicKeyPath() const;
    QString privateKeyPath() const;
    QString errorString() const { return m_error; }

    // Routes take effect from the next request on.
    void setRoute(const QString &path, const Reply &reply);
    void clearRoutes();

    // Every request so far, oldest first.
    QList<Request> requests() const;
    int requestCount() const { return int(requests().size()); }
    void clearRequests();

    // What the gateway printed on stderr, for failure output.
    QString log();

private:
    bool makeFolder();
    bool launch();
    bool openssl(const QStringList &arguments);
    void writeRoutes();

    std::unique_ptr<QTemporaryDir> m_dir;
    QProcess m_process;
    QJsonObject m_routes;
    quint16 m_port = 0;
    QString m_error;
};
