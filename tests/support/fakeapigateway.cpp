/*
 * Runs a Python script as a local HTTP gateway for tests and exchanges data with it through files
 * in a temporary folder. Starting creates the folder and the RSA key pair, launches the script and
 * waits until it prints its port. After that, setRoute() rewrites the file of planned replies, and
 * requests() reads the log of what arrived. A successful start has to come before routes are set.
 * Stopping ends the process but keeps the folder, so requests can still be read until the next
 * start replaces it.
 */
#include "fakeapigateway.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>

#ifndef FAKEAPIGATEWAY_SCRIPT
#error "FAKEAPIGATEWAY_SCRIPT must name tests/support/fakeapigateway.py"
#endif

FakeApiGateway::Reply FakeApiGateway::Reply::json(const QByteArray &jsonText, int status)
{
    Reply r;
    r.kind = QStringLiteral("text");
    r.body = jsonText;
    r.status = status;
    return r;
}

// Same kind as json(): the body is passed on as it is, and the separate name only makes the intent
// of a test clearer.
FakeApiGateway::Reply FakeApiGateway::Reply::text(const QByteArray &plain, int status)
{
    return json(plain, status);
}

FakeApiGateway::Reply FakeApiGateway::Reply::otherKey(const QByteArray &plain)
{
    Reply r;
    r.kind = QStringLiteral("other_key");
    r.body = plain;
    return r;
}

FakeApiGateway::Reply FakeApiGateway::Reply::html(const QByteArray &page, int status)
{
    Reply r;
    r.kind = QStringLiteral("html");
    r.body = page;
    r.status = status;
    return r;
}

FakeApiGateway::Reply FakeApiGateway::Reply::raw(const QByteArray &bytes, int status)
{
    Reply r;
    r.kind = QStringLiteral("raw");
    r.body = bytes;
    r.status = status;
    return r;
}

FakeApiGateway::Reply FakeApiGateway::Reply::hang()
{
    Reply r;
    r.kind = QStringLiteral("hang");
    return r;
}

// The body is fixed, valid JSON, so a client that fails on this reply fails because of the cut and
// not because of the content.
FakeApiGateway::Reply FakeApiGateway::Reply::closeMidBody()
{
    Reply r;
    r.kind = QStringLiteral("close_mid_body");
    r.body = "{\"http_status\":200,\"message\":\"cut short\"}";
    return r;
}

// Sends only the wanted size, so that a huge body need not pass through the routes file.
FakeApiGateway::Reply FakeApiGateway::Reply::oversize(qint64 bytes)
{
    Reply r;
    r.kind = QStringLiteral("oversize");
    r.size = bytes;
    return r;
}

FakeApiGateway::FakeApiGateway() = default;

FakeApiGateway::~FakeApiGateway()
{
    stop();
}

// Runs in the temporary folder, which must exist already. The channels are merged so that the
// error text of a failed run ends up in m_error; a start failure, a timeout, a crash and a nonzero
// exit code all count as failure.
bool FakeApiGateway::openssl(const QStringList &arguments)
{
    QProcess process;
    process.setWorkingDirectory(m_dir->path());
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("openssl"), arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        m_error = QStringLiteral("openssl %1 failed: %2")
                          .arg(arguments.join(QLatin1Char(' ')),
                               QString::fromLocal8Bit(process.readAll()));
        return false;
    }
    return true;
}

// The steps run from left to right and stop at the first failure, so a failed key generation never
// launches the script.
bool FakeApiGateway::start(int rsaBits)
{
    return makeFolder() &&
            openssl({ QStringLiteral("genpkey"), QStringLiteral("-algorithm"),
                      QStringLiteral("RSA"), QStringLiteral("-pkeyopt"),
                      QStringLiteral("rsa_keygen_bits:%1").arg(rsaBits), QStringLiteral("-out"),
                      privateKeyPath() }) &&
            launch();
}

bool FakeApiGateway::startWithKey(const QString &privateKeyFile)
{
    if (!makeFolder())
        return false;
    // QFile::copy() refuses to overwrite, which is no obstacle here because makeFolder() has just
    // created an empty folder.
    if (!QFile::copy(privateKeyFile, privateKeyPath())) {
        m_error = QStringLiteral("cannot copy the key %1").arg(privateKeyFile);
        return false;
    }
    return launch();
}

bool FakeApiGateway::makeFolder()
{
    // The old process must end first: replacing m_dir deletes the folder whose files it was given.
    stop();
    m_dir = std::make_unique<QTemporaryDir>();
    if (!m_dir->isValid()) {
        m_error = QStringLiteral("no temporary folder: %1").arg(m_dir->errorString());
        return false;
    }
    return true;
}

bool FakeApiGateway::launch()
{
    // Derived from the private key here, so a generated and a supplied key take the same path and
    // the pair always matches.
    if (!openssl({ QStringLiteral("pkey"), QStringLiteral("-in"), privateKeyPath(),
                   QStringLiteral("-pubout"), QStringLiteral("-out"), publicKeyPath() }))
        return false;
    // Both files are put in place before the script starts, so it begins with no routes and an
    // empty request log.
    m_routes = {};
    writeRoutes();
    clearRequests();

    // Keeps the READY line on standard output apart from the messages that log() takes from
    // standard error.
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.start(python(),
                    { QStringLiteral(FAKEAPIGATEWAY_SCRIPT), privateKeyPath(),
                      m_dir->filePath(QStringLiteral("routes.json")),
                      m_dir->filePath(QStringLiteral("requests.jsonl")) });
    if (!m_process.waitForStarted(30000)) {
        m_error = QStringLiteral("%1 did not start: %2").arg(python(), m_process.errorString());
        return false;
    }
    QByteArray out;
    QDeadlineTimer deadline(30000);
    // Output can arrive in pieces, so it is collected until a full line is there. The loop also
    // ends after 30 seconds or when the process exits, so a script that fails early does not use
    // up the whole wait.
    while (!out.contains('\n') && !deadline.hasExpired() &&
           m_process.state() == QProcess::Running) {
        m_process.waitForReadyRead(200);
        out += m_process.readAllStandardOutput();
    }
    const QByteArray line = out.left(out.indexOf('\n')).trimmed();
    if (!line.startsWith("READY ")) {
        m_error = QStringLiteral("fake gateway did not come up: %1").arg(log());
        stop();
        return false;
    }
    // Skips the six characters of "READY ", so "READY 8123" gives 8123. Text that is no number
    // converts to 0, which counts as failure.
    m_port = quint16(line.mid(6).toUInt());
    return m_port != 0;
}

void FakeApiGateway::stop()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        // Asks politely first and kills only after ten seconds without an exit.
        if (!m_process.waitForFinished(10000)) {
            m_process.kill();
            m_process.waitForFinished(10000);
        }
    }
    m_port = 0;
}

QString FakeApiGateway::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

QString FakeApiGateway::publicKeyPath() const
{
    return m_dir ? m_dir->filePath(QStringLiteral("gateway.pub.pem")) : QString();
}

QString FakeApiGateway::privateKeyPath() const
{
    return m_dir ? m_dir->filePath(QStringLiteral("gateway.key.pem")) : QString();
}

QByteArray FakeApiGateway::publicKeyPem() const
{
    QFile f(publicKeyPath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void FakeApiGateway::setRoute(const QString &path, const Reply &reply)
{
    QJsonObject r;
    r.insert(QStringLiteral("kind"), reply.kind);
    r.insert(QStringLiteral("status"), reply.status);
    r.insert(QStringLiteral("delay_ms"), reply.delayMs);
    // Raw bytes need not be valid UTF-8, so they travel as base64; the other kinds go as JSON
    // text.
    if (reply.kind == QLatin1String("raw"))
        r.insert(QStringLiteral("raw_b64"), QString::fromLatin1(reply.body.toBase64()));
    else
        r.insert(QStringLiteral("text"), QString::fromUtf8(reply.body));
    if (reply.kind == QLatin1String("oversize"))
        r.insert(QStringLiteral("size"), double(reply.size));
    // A second reply for the same path replaces the first, and the whole table is written again.
    m_routes.insert(path, r);
    writeRoutes();
}

void FakeApiGateway::clearRoutes()
{
    m_routes = {};
    writeRoutes();
}

void FakeApiGateway::writeRoutes()
{
    // Replaced in one rename, so the gateway never reads half a file.
    QSaveFile f(m_dir->filePath(QStringLiteral("routes.json")));
    if (f.open(QIODevice::WriteOnly)) {
        f.write(QJsonDocument(m_routes).toJson(QJsonDocument::Compact));
        f.commit();
    }
}

QList<FakeApiGateway::Request> FakeApiGateway::requests() const
{
    QList<Request> out;
    if (!m_dir)
        return out;
    QFile f(m_dir->filePath(QStringLiteral("requests.jsonl")));
    if (!f.open(QIODevice::ReadOnly))
        return out;
    const QList<QByteArray> lines = f.readAll().split('\n');
    for (const QByteArray &line : lines) {
        // The log ends with a line break, so splitting leaves an empty last piece.
        if (line.trimmed().isEmpty())
            continue;
        const QJsonObject o = QJsonDocument::fromJson(line).object();
        Request r;
        r.method = o.value(QStringLiteral("method")).toString();
        r.path = o.value(QStringLiteral("path")).toString();
        r.contentType = o.value(QStringLiteral("content_type")).toString();
        r.requestId = o.value(QStringLiteral("request_id")).toString();
        r.body = QByteArray::fromBase64(o.value(QStringLiteral("body_b64")).toString().toLatin1());
        r.error = o.value(QStringLiteral("error")).toString();
        out.append(r);
    }
    return out;
}

void FakeApiGateway::clearRequests()
{
    if (!m_dir)
        return;
    QFile f(m_dir->filePath(QStringLiteral("requests.jsonl")));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.close();
}

QString FakeApiGateway::log()
{
    // Reading takes the text out of the process buffer, so a second call returns only what was
    // printed since.
    return QString::fromLocal8Bit(m_process.readAllStandardError());
}
