/*
 * Adds clients to an Xray server's JSON file inside a container and builds the matching client
 * profile. One path edits the client list of the file it has read; the setup path generates the
 * whole file from the settings and carries the existing clients over. Keys come from files in the
 * container, while shell scripts make the certificate, swap the server file and roll it back,
 * reporting through printed markers. Unless setup asks for a plain upload, a new file is staged,
 * tested, swapped in and kept only when the service runs on it. The profile is built after the
 * server file is settled.
 */
#include "server/xrayconfigurator.h"

#include "configs/sanitizenativeconfig.h"
#include "configs/xrayeffective.h"
#include "core/logger.h"
#include "core/protocolconstants.h"
#include "server/livepause.h"
#include "server/scriptsplicing.h"
#include "server/scriptvars.h"
#include "server/servicecheck.h"
#include "server/sshsession.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <QUuid>

#include <atomic>

using corvane::ContainerConfig;
using corvane::DnsSettings;
using corvane::DockerContainer;
using corvane::ErrorCode;
using corvane::ProtocolConfig;
using corvane::ServerCredentials;
using corvane::XrayClientConfig;
using corvane::XrayClientOutboundInputs;
using corvane::XrayProtocolConfig;
using corvane::XrayServerConfig;
namespace x = corvane::protocols::xray;

namespace {

Logger &xrayConfiguratorLogger()
{
    static Logger instance(QStringLiteral("XrayConfigurator"));
    return instance;
}

// Pause between two read attempts, in milliseconds. It is shared by all configurators of the
// process, and atomic so that it can be changed while another thread is reading.
std::atomic<long long> readPauseMs{ 500 };

void readPause()
{
    corvane::livePause(std::chrono::milliseconds(readPauseMs.load()));
}

// The new file waits here until xray has tested it, so a broken upload never touches the live
// path. The later mv is a plain rename only while both paths lie on the same file system.
const QString stagedPath = QStringLiteral("/opt/corvane/xray/server.new.json");

// The -s test needs a file with at least one byte, so a missing file and an empty one both answer
// absent. A file holding just a line break answers present.
const QString presenceProbe = QStringLiteral(
        "if [ -s %1 ]; then echo corvane_config=present; else echo corvane_config=absent; fi");

// Certificate and key are made together, and only when one of them lacks
// content: issued profiles pin the certificate.
const QString tlsScript = QStringLiteral(
        R"sh(has_key() { [ -f "$1" ] && [ -n "$(tr -d '[:space:]' < "$1" 2>/dev/null)" ]; }
CERT=%1
KEY=%2
if has_key "$CERT" && has_key "$KEY"; then
    echo corvane_tls=present
else
    openssl req -x509 -newkey rsa:2048 -nodes -days 3650 -subj "/CN=corvane-xray" -keyout "$KEY" -out "$CERT" || true
    if has_key "$CERT" && has_key "$KEY"; then
        echo corvane_tls=created
    else
        echo corvane_tls=failed
        exit 1
    fi
fi
FP=$(openssl x509 -noout -fingerprint -sha256 -in "$CERT" 2>/dev/null | sed 's/.*Fingerprint=//' | tr -d ':' | tr 'A-F' 'a-f')
if [ -z "$FP" ]; then
    echo corvane_tls=failed
    exit 1
fi
echo "corvane_tls_fp=$FP"
exit 0
)sh");

// A backup that could not be taken, or a move that failed, prints no marker:
// the swap must not be reported when the live file did not change.
const QString applyScript = QStringLiteral(R"sh(LIVE=%1
STAGED=%2
BACKUP="$LIVE.bak"
if [ ! -s "$STAGED" ]; then
    echo corvane_apply=missing
    exit 0
fi
if ! xray -test -format json -config "$STAGED" > /tmp/xray_test.log 2>&1; then
    echo corvane_apply=invalid
    rm -f "$STAGED"
    exit 0
fi
if [ -f "$LIVE" ]; then
    cp "$LIVE" "$BACKUP" || exit 1
fi
mv "$STAGED" "$LIVE" && echo corvane_apply=swapped
)sh");

// Copies the backup instead of moving it, so the backup is still there if the restart that follows
// fails. Without a backup the live file is left as it is and the marker says so.
const QString restoreScript = QStringLiteral(R"sh(LIVE=%1
BACKUP="$LIVE.bak"
if [ -f "$BACKUP" ]; then
    cp "$BACKUP" "$LIVE" && echo corvane_restore=done
else
    echo corvane_restore=nobackup
fi
)sh");

const QString cleanUpScript = QStringLiteral("rm -f %1.bak");

// The value of a key file: line breaks removed, every other blank kept.
QString keyValue(const QByteArray &bytes)
{
    QString value = QString::fromUtf8(bytes);
    value.remove(QLatin1Char('\n'));
    value.remove(QLatin1Char('\r'));
    return value;
}

// Client ids are credentials: logs get a short hash to tell them apart.
QString idForLog(const QString &id)
{
    // Twelve hex digits are the first six bytes of the hash: enough to match log lines, not enough
    // to recover the id.
    return QString::fromLatin1(
            QCryptographicHash::hash(id.toUtf8(), QCryptographicHash::Sha256).toHex().left(12));
}

QString freshClientId()
{
    // QUuid takes its bits from the system's secure random source.
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QString indented(const QJsonObject &document)
{
    return QString::fromUtf8(QJsonDocument(document).toJson(QJsonDocument::Indented));
}

} // namespace

XrayConfigurator::XrayConfigurator(SshSession *session, QObject *parent)
    : ConfiguratorBase(session, parent)
{
}

// Changes the pause for the whole process, not for one configurator, and it stays changed until
// the next call.
void XrayConfigurator::setReadPauseForTests(std::chrono::milliseconds pause)
{
    readPauseMs.store(pause.count());
}

// ---------------------------------------------------------------------------
// Server file upkeep

ErrorCode XrayConfigurator::runMarkerScript(const ServerCredentials &credentials,
                                            DockerContainer container, const QString &script,
                                            QString &output) const
{
    // Cleared first, so a caller that reuses one string for two scripts, as the rollback does,
    // cannot find a marker of the earlier run in it.
    output.clear();
    if (!m_sshSession)
        return ErrorCode::InternalError;
    QMutex mutex;
    // The same callback is passed for both output arguments, so markers and tool messages gather
    // in one string under the lock. The line feed after each chunk keeps the start of the next one
    // at the start of a line, where fingerprintFromTlsOutput looks for its prefix.
    const SshSession::OutputCallback collect = [&output, &mutex](const QString &chunk,
                                                                 libssh::Client &) {
        QMutexLocker lock(&mutex);
        output += chunk;
        output += QLatin1Char('\n');
        return ErrorCode::NoError;
    };
    const ErrorCode result =
            m_sshSession->runContainerScript(credentials, container, script, collect, collect);
    // Waits for a callback that is still appending, so the caller does not read output while it
    // changes.
    QMutexLocker lock(&mutex);
    return result;
}

// Reads one key file in up to three attempts. Only an empty value is tried again, since the
// container may not have written the file yet; a failed read is returned at once. With the default
// pause, a file that stays empty costs two pauses, about one second, before XrayKeysReadFailed.
// The operation text is used for the log alone.
ErrorCode XrayConfigurator::readKeyFile(DockerContainer container,
                                        const ServerCredentials &credentials, const QString &path,
                                        QString &value, const char *operation) const
{
    value.clear();
    if (!m_sshSession)
        return ErrorCode::InternalError;
    for (int attempt = 1; attempt <= 3; ++attempt) {
        if (attempt > 1)
            readPause();
        ErrorCode error = ErrorCode::NoError;
        const QByteArray bytes =
                m_sshSession->getTextFileFromContainer(container, credentials, path, error);
        if (error != ErrorCode::NoError) {
            xrayConfiguratorLogger().error()
                    << QStringLiteral("Xray %1: ssh failed path=%2 error=%3")
                               .arg(QLatin1String(operation), path)
                               .arg(int(error));
            return error;
        }
        // The emptiness test runs on the value without line breaks, so a file holding only a line
        // feed counts as empty and is read again.
        value = keyValue(bytes);
        if (!value.isEmpty())
            return ErrorCode::NoError;
    }
    xrayConfiguratorLogger().error() << QStringLiteral("Xray %1: key file empty path=%2")
                                                .arg(QLatin1String(operation), path);
    return ErrorCode::XrayKeysReadFailed;
}

ErrorCode XrayConfigurator::readContainerKeyFile(DockerContainer container,
                                                 const ServerCredentials &credentials,
                                                 const QString &path, QString &value) const
{
    return readKeyFile(container, credentials, path, value, "readContainerKeyFile");
}

// Reads the public key first and the short id only when that worked. Both outputs are cleared up
// front, but after a failed second read the public key is already filled, so callers must go by
// the error and not by the strings.
ErrorCode XrayConfigurator::readRealityKeyFiles(DockerContainer container,
                                                const ServerCredentials &credentials,
                                                QString &publicKey, QString &shortId) const
{
    publicKey.clear();
    shortId.clear();
    const ErrorCode error =
            readKeyFile(container, credentials, x::PublicKeyPath, publicKey, "readRealityKeyFiles");
    if (error != ErrorCode::NoError)
        return error;
    return readKeyFile(container, credentials, x::shortidPath, shortId, "readRealityKeyFiles");
}

// Returns the client list the next server file should carry: the clients of the live file, with
// flow applied, plus clientId when it is not listed yet. If the file lists A and B, asking for A
// gives two entries and asking for C gives three. On error the list is empty and must not be
// written, as that would drop the clients already issued.
QJsonArray XrayConfigurator::collectServerClients(const ServerCredentials &credentials,
                                                  DockerContainer container, const QString &flow,
                                                  const QString &clientId, ErrorCode &error) const
{
    error = ErrorCode::NoError;
    if (!m_sshSession) {
        error = ErrorCode::InternalError;
        return {};
    }
    QString text;
    // Unlike readKeyFile, this loop also repeats after a failed read, because the presence probe
    // below decides what an unreadable file means. A file of blanks only counts as not read.
    for (int attempt = 1; attempt <= 3 && text.isEmpty(); ++attempt) {
        if (attempt > 1)
            readPause();
        ErrorCode readError = ErrorCode::NoError;
        const QString read = QString::fromUtf8(m_sshSession->getTextFileFromContainer(
                container, credentials, x::serverConfigPath, readError));
        if (readError == ErrorCode::NoError && !read.trimmed().isEmpty())
            text = read;
    }

    QJsonArray clients;
    if (!text.isEmpty()) {
        const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
        // Text that is there but is not a JSON object stops the work. Treating it as an empty list
        // would overwrite a file whose clients could not be read.
        if (!document.isObject()) {
            error = ErrorCode::XrayServerConfigInvalid;
            return {};
        }
        clients = XrayServerConfig::clientsFromServerInboundJson(document.object());
    } else {
        // Nothing readable: only a file that is really absent or empty may
        // start a new list, or its clients would be dropped.
        QString output;
        const ErrorCode probed = runMarkerScript(
                credentials, container, presenceProbe.arg(QString(x::serverConfigPath)), output);
        // A new list needs a clear answer: the script ran, printed its marker and did not say
        // present. No marker at all is refused too, since silence proves nothing about the file.
        if (probed != ErrorCode::NoError || !output.contains(QLatin1String("corvane_config=")) ||
            output.contains(QLatin1String("corvane_config=present"))) {
            error = ErrorCode::XrayServerConfigInvalid;
            return {};
        }
    }

    clients = XrayServerConfig::applyFlowToClients(clients, flow,
                                                   corvane::XrayClientListFilter::WithId);
    // A negative index means the id is not in the list. The check keeps repeated setups from
    // adding the same client again.
    if (!clientId.isEmpty() && XrayServerConfig::indexOfClient(clients, clientId) < 0)
        clients.append(XrayServerConfig::makeClientEntry(clientId, flow));
    return clients;
}

// Finds the fingerprint line in the script output and returns it as 64 lower-case hex digits, or
// an empty string. The first line with the prefix decides, so a malformed value there is not made
// up for by a later line. Other output, such as messages from openssl, is passed over.
QString XrayConfigurator::fingerprintFromTlsOutput(const QString &output)
{
    static const QLatin1String prefix("corvane_tls_fp=");
    const QStringList lines = output.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QString trimmed = line.trimmed();
        if (!trimmed.startsWith(prefix))
            continue;
        QString fingerprint = trimmed.mid(prefix.size());
        fingerprint.remove(QLatin1Char(':'));
        fingerprint.remove(QLatin1Char(' '));
        fingerprint = fingerprint.toLower();
        // A SHA-256 value has 32 bytes, hence 64 hex digits. Written in pairs with colons it has
        // 95 characters, and 64 are left once the 31 colons are removed.
        if (fingerprint.size() != 64)
            return {};
        for (const QChar c : std::as_const(fingerprint)) {
            if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                  (c >= QLatin1Char('a') && c <= QLatin1Char('f'))))
                return {};
        }
        return fingerprint;
    }
    return {};
}

// Makes sure the container has a certificate and key, and returns the certificate's fingerprint
// for the client to pin. Each failure of the script, its markers or the fingerprint is reported as
// XrayTlsNotSupported, with fingerprint left empty.
ErrorCode XrayConfigurator::ensureTlsCertificate(const ServerCredentials &credentials,
                                                 DockerContainer container,
                                                 QString &fingerprint) const
{
    fingerprint.clear();
    QString output;
    const ErrorCode run =
            runMarkerScript(credentials, container,
                            tlsScript.arg(QString(x::tlsCertPath), QString(x::tlsKeyPath)), output);
    if (run != ErrorCode::NoError)
        return ErrorCode::XrayTlsNotSupported;
    if (!output.contains(QLatin1String("corvane_tls=present")) &&
        !output.contains(QLatin1String("corvane_tls=created")))
        return ErrorCode::XrayTlsNotSupported;
    // The marker alone is not enough: the script prints present or created before it computes the
    // fingerprint, and that step can still fail.
    const QString found = fingerprintFromTlsOutput(output);
    if (found.isEmpty())
        return ErrorCode::XrayTlsNotSupported;
    fingerprint = found;
    return ErrorCode::NoError;
}

// Replaces the live server file and proves that the service runs on it. A file that is missing or
// fails xray's own test gives XrayServerConfigRejected and leaves the live file alone. After the
// swap there are three outcomes: the new file serves, the old one is back and serves
// (XrayServerConfigRolledBack), or neither could be shown to serve (XrayServerNotServing). A
// rollback is an error for the caller, because the requested change is not in force.
ErrorCode XrayConfigurator::uploadServerConfigAtomically(const ServerCredentials &credentials,
                                                         DockerContainer container,
                                                         const QJsonObject &serverConfig) const
{
    if (!m_sshSession)
        return ErrorCode::InternalError;
    const ErrorCode staged =
            m_sshSession->uploadTextFileToContainer(container, credentials, indented(serverConfig),
                                                    stagedPath, libssh::ScpOverwriteExisting);
    if (staged != ErrorCode::NoError)
        return staged;

    QString output;
    const ErrorCode applied =
            runMarkerScript(credentials, container,
                            applyScript.arg(QString(x::serverConfigPath), stagedPath), output);
    if (applied != ErrorCode::NoError)
        return applied;
    if (output.contains(QLatin1String("corvane_apply=missing")) ||
        output.contains(QLatin1String("corvane_apply=invalid")))
        return ErrorCode::XrayServerConfigRejected;
    // The script ends without a marker when the backup or the move failed. No restart is tried
    // then, since there is no confirmed new file to restart on.
    if (!output.contains(QLatin1String("corvane_apply=swapped")))
        return ErrorCode::XrayServerConfigInvalid;

    // The backup is removed only after the new file has proved itself; until then it is the only
    // copy of the old one. The result of the removal is ignored because the service already runs
    // on the new file.
    if (restartAndServe(credentials, container)) {
        QString ignored;
        runMarkerScript(credentials, container, cleanUpScript.arg(QString(x::serverConfigPath)),
                        ignored);
        return ErrorCode::NoError;
    }

    // The new file does not serve: put the old one back and restart on it.
    // The backup stays, so the file that served is never lost.
    const ErrorCode restored = runMarkerScript(
            credentials, container, restoreScript.arg(QString(x::serverConfigPath)), output);
    if (restored == ErrorCode::NoError && output.contains(QLatin1String("corvane_restore=done")) &&
        restartAndServe(credentials, container))
        return ErrorCode::XrayServerConfigRolledBack;
    return ErrorCode::XrayServerNotServing;
}

// The session is tested first, so a null one gives false and is not dereferenced.
bool XrayConfigurator::restartAndServe(const ServerCredentials &credentials,
                                       DockerContainer container) const
{
    // Restarted only when Docker says so, and serving only when the engine
    // stays up on the new file.
    return m_sshSession &&
            corvane::ServiceCheck::restartAndCheck(*m_sshSession, credentials, container) ==
            ErrorCode::NoError;
}

// ---------------------------------------------------------------------------
// Client issuance

ProtocolConfig XrayConfigurator::createConfig(const ServerCredentials &credentials,
                                              DockerContainer container,
                                              const ContainerConfig &containerConfig,
                                              const DnsSettings &dnsSettings, ErrorCode &error)
{
    // Issues a client in two steps: prepareServerConfig enters an id in the server file, then
    // buildClientProtocolConfig makes the profile for that id. On failure an empty
    // XrayProtocolConfig is returned and error tells why.
    const XrayProtocolConfig *xray = containerConfig.getXrayProtocolConfig();
    if (!xray) {
        xrayConfiguratorLogger().error() << "No XrayProtocolConfig found";
        error = ErrorCode::InternalError;
        return XrayProtocolConfig();
    }
    // A third-party profile that already has its client part is handed back unchanged. This return
    // does not set error, so the caller has to pass in NoError.
    if (xray->serverConfig.isThirdPartyConfig && xray->hasClientConfig()) {
        xrayConfiguratorLogger().info()
                << "Xray createConfig: returning existing third-party client config "
                   "without server SSH";
        return *xray;
    }

    const QString clientId =
            prepareServerConfig(credentials, container, containerConfig, dnsSettings, error);
    // An empty id without an error is possible: a third-party config with no client part is
    // skipped by applyServerSettingsToRemote, which reports success. It becomes InternalError
    // here, so no profile is built without an id.
    if (error != ErrorCode::NoError || clientId.isEmpty()) {
        xrayConfiguratorLogger().error() << "Failed to prepare server config";
        if (error == ErrorCode::NoError)
            error = ErrorCode::InternalError;
        return XrayProtocolConfig();
    }
    // The empty strings make the builder fetch the keys or the fingerprint itself, because
    // prepareServerConfig hands back nothing but the id.
    return buildClientProtocolConfig(credentials, container, xray->serverConfig, clientId, error,
                                     QString(), QString(), QString());
}

// The DNS step comes first, so sanitizeNativeConfig sees the text in the form it will be used. The
// result is stored only when it differs from what was there.
ProtocolConfig
XrayConfigurator::processConfigWithLocalSettings(const corvane::ConnectionSettings &settings,
                                                 ProtocolConfig protocolConfig)
{
    applyDnsToNativeConfig(settings.dnsSettings, protocolConfig);
    const QString stored = protocolConfig.nativeConfig();
    const QString repaired = corvane::sanitizeNativeConfig(stored);
    if (repaired != stored)
        protocolConfig.setNativeConfig(repaired);
    return protocolConfig;
}

QString XrayConfigurator::prepareServerConfig(const ServerCredentials &credentials,
                                              DockerContainer container,
                                              const ContainerConfig &containerConfig,
                                              const DnsSettings &dnsSettings, ErrorCode &error)
{
    // The work is done on a copy, so the caller's const config stays as it is. The profile that
    // applyServerSettingsToRemote puts into the copy is dropped, and only the id is passed on.
    ContainerConfig copy = containerConfig;
    QString clientId;
    error = applyServerSettingsToRemote(credentials, container, copy, dnsSettings, clientId);
    return error == ErrorCode::NoError && !clientId.isEmpty() ? clientId : QString();
}

// Adds or refreshes one client in the existing server file and leaves the rest of the document as
// read, then stores the new profile in containerConfig. The file must already exist and parse;
// creating it is the work of writeServerConfigForSetup. containerConfig changes only at the very
// end, so a failed call leaves it as it was.
ErrorCode XrayConfigurator::applyServerSettingsToRemote(const ServerCredentials &credentials,
                                                        DockerContainer container,
                                                        ContainerConfig &containerConfig,
                                                        const DnsSettings &dnsSettings,
                                                        QString &clientId)
{
    Q_UNUSED(dnsSettings)
    const XrayProtocolConfig *xray = containerConfig.getXrayProtocolConfig();
    if (!xray) {
        xrayConfiguratorLogger().error() << "No XrayProtocolConfig found";
        return ErrorCode::InternalError;
    }
    const XrayServerConfig &settings = xray->serverConfig;
    if (settings.isThirdPartyConfig) {
        xrayConfiguratorLogger().info()
                << "Xray applyServerSettings: skipped (third-party/native profile)";
        return ErrorCode::NoError;
    }
    if (!m_sshSession)
        return ErrorCode::InternalError;

    const QString flow = corvane::xrayEffective::serverFlow(settings);
    QString publicKey;
    QString shortId;
    // The keys are read before anything is written, so a missing key file stops the call while the
    // server is still unchanged. They are kept for the profile below, which saves a second read.
    if (corvane::xrayEffective::security(settings) == x::securityReality) {
        const ErrorCode keys = readRealityKeyFiles(container, credentials, publicKey, shortId);
        if (keys != ErrorCode::NoError) {
            xrayConfiguratorLogger().error()
                    << QStringLiteral("Xray applyServerSettings: readRealityKeyFiles failed, "
                                      "error=%1")
                               .arg(int(keys));
            return keys;
        }
    }

    ErrorCode readError = ErrorCode::NoError;
    const QByteArray bytes = m_sshSession->getTextFileFromContainer(container, credentials,
                                                                    x::serverConfigPath, readError);
    if (readError != ErrorCode::NoError) {
        xrayConfiguratorLogger().error()
                << QStringLiteral("Xray applyServerSettings: getTextFileFromContainer "
                                  "failed, error=%1 path=%2")
                           .arg(int(readError))
                           .arg(QString(x::serverConfigPath));
        return readError;
    }
    xrayConfiguratorLogger().info()
            << QStringLiteral("Xray applyServerSettings: read server config, bytes=%1")
                       .arg(bytes.size());

    const QJsonDocument parsed = QJsonDocument::fromJson(bytes);
    if (parsed.isNull() || !parsed.isObject()) {
        xrayConfiguratorLogger().error() << "Failed to parse server config JSON";
        return ErrorCode::XrayServerConfigInvalid;
    }
    // The untouched copy is kept to tell later whether the edit changed anything.
    const QJsonObject asRead = parsed.object();
    QJsonObject document = asRead;
    QJsonArray clients = XrayServerConfig::clientsFromServerInboundJson(document);

    // The id file is read whatever the choice; its failure only leaves it empty.
    QString storedId;
    if (readContainerKeyFile(container, credentials, x::uuidPath, storedId) != ErrorCode::NoError)
        storedId.clear();

    // The id in the container's id file goes to the first profile; once a profile with an id
    // exists, or when that file gave nothing, a new id is made. With A in the file and in the
    // list, the first call updates A's entry and the list keeps its length. A call with a profile
    // already issued appends a new id, so one client becomes two and A keeps working.
    QString chosen;
    const bool issuedBefore = xray->hasClientConfig() && !xray->clientConfig->clientId.isEmpty();
    if (!issuedBefore && !storedId.isEmpty()) {
        chosen = storedId;
        const int index = XrayServerConfig::indexOfClient(clients, chosen);
        if (index >= 0)
            clients.replace(
                    index, XrayServerConfig::applyFlowToClient(clients.at(index).toObject(), flow));
        else
            clients.append(XrayServerConfig::makeClientEntry(chosen, flow));
    } else {
        chosen = freshClientId();
        clients.append(XrayServerConfig::makeClientEntry(chosen, flow));
    }

    // Anything but zero means the list could not be put into the document, so nothing is uploaded.
    if (XrayServerConfig::setClientsInServerInboundJson(document, clients) != 0)
        return ErrorCode::XrayServerConfigInvalid;

    // The comparison is by JSON content, not by spacing or key order. It is equal only when the
    // stored id was already listed with the same entry, and skipping the upload then spares
    // connected clients a restart.
    if (document != asRead) {
        const ErrorCode uploaded = uploadServerConfigAtomically(credentials, container, document);
        if (uploaded != ErrorCode::NoError)
            return uploaded;
        xrayConfiguratorLogger().info()
                << "Xray applyServerSettings: server config uploaded and container "
                   "restarted";
    }
    // Set once the server file holds the id, so it is filled even if the profile cannot be built
    // below. prepareServerConfig still returns an empty id in that case.
    clientId = chosen;

    ErrorCode built = ErrorCode::NoError;
    const XrayProtocolConfig profile = buildClientProtocolConfig(
            credentials, container, settings, chosen, built, publicKey, shortId, QString());
    if (built != ErrorCode::NoError) {
        xrayConfiguratorLogger().error()
                << QStringLiteral("Xray applyServerSettings: buildClientProtocolConfig "
                                  "failed, error=%1")
                           .arg(int(built));
        return built;
    }
    // xray and settings were taken from the value that is replaced here, so nothing after this
    // line may use them.
    containerConfig.protocolConfig = profile;
    xrayConfiguratorLogger().info()
            << QStringLiteral("Xray applyServerSettings: done, clientId=%1").arg(idForLog(chosen));
    return ErrorCode::NoError;
}

// Generates the complete server file from the settings, so manual edits to the live file are not
// carried over; only its client list is. All keys and the client list are collected before the
// upload, and a failure among them leaves the server file as it was. The profile is stored in
// containerConfig last.
ErrorCode XrayConfigurator::writeServerConfigForSetup(const ServerCredentials &credentials,
                                                      DockerContainer container,
                                                      ContainerConfig &containerConfig,
                                                      const DnsSettings &dnsSettings,
                                                      bool atomicUpload)
{
    Q_UNUSED(dnsSettings)
    const XrayProtocolConfig *xray = containerConfig.getXrayProtocolConfig();
    if (!xray) {
        xrayConfiguratorLogger().error()
                << "Xray writeServerConfigForSetup: missing XrayProtocolConfig";
        return ErrorCode::InternalError;
    }
    const XrayServerConfig &settings = xray->serverConfig;
    if (settings.isThirdPartyConfig) {
        xrayConfiguratorLogger().info()
                << "Xray writeServerConfigForSetup: skipped (third-party/native profile)";
        return ErrorCode::NoError;
    }
    if (!m_sshSession)
        return ErrorCode::InternalError;

    QString clientId;
    // The id file is required here, unlike in applyServerSettingsToRemote, where a failed read
    // leads to a fresh id.
    ErrorCode error = readContainerKeyFile(container, credentials, x::uuidPath, clientId);
    if (error != ErrorCode::NoError)
        return error;

    const QString security = corvane::xrayEffective::security(settings);
    QString fingerprint;
    QString privateKey;
    QString publicKey;
    QString shortId;
    if (security == x::securityTls) {
        error = ensureTlsCertificate(credentials, container, fingerprint);
        if (error != ErrorCode::NoError)
            return error;
    } else if (security == x::securityReality) {
        // The first pair spells out its type so that the others can be written as plain braces.
        // The loop stops at the first file that cannot be read. Under TLS it does not run, and the
        // three strings stay empty.
        for (const auto &[path, value] :
             { std::pair<QLatin1String, QString *>(x::PrivateKeyPath, &privateKey),
               { x::PublicKeyPath, &publicKey },
               { x::shortidPath, &shortId } }) {
            error = readContainerKeyFile(container, credentials, path, *value);
            if (error != ErrorCode::NoError)
                return error;
        }
    }

    const QString flow = corvane::xrayEffective::serverFlow(settings);
    // This must come before the upload, which overwrites the list it reads.
    const QJsonArray clients = collectServerClients(credentials, container, flow, clientId, error);
    if (error != ErrorCode::NoError) {
        xrayConfiguratorLogger().error()
                << QStringLiteral("Xray writeServerConfigForSetup: collecting the "
                                  "server's clients failed, error=%1")
                           .arg(int(error));
        return error;
    }

    const QJsonObject document = settings.toServerInboundJson(
            corvane::XrayServerInboundInputs{ clients, privateKey, shortId });
    // The plain upload writes straight to the live path, with no test, no backup and no restart in
    // this method. The atomic one does all three and can report a rollback.
    if (atomicUpload) {
        error = uploadServerConfigAtomically(credentials, container, document);
    } else {
        error = m_sshSession->uploadTextFileToContainer(container, credentials, indented(document),
                                                        x::serverConfigPath,
                                                        libssh::ScpOverwriteExisting);
    }
    if (error != ErrorCode::NoError)
        return error;

    // The server file is already in place at this point, so an error from here on does not undo
    // it. Handing over the keys and fingerprint gathered above keeps the builder from fetching
    // them again.
    ErrorCode built = ErrorCode::NoError;
    const XrayProtocolConfig profile = buildClientProtocolConfig(
            credentials, container, settings, clientId, built, publicKey, shortId, fingerprint);
    if (built != ErrorCode::NoError) {
        xrayConfiguratorLogger().error()
                << QStringLiteral("Xray writeServerConfigForSetup: "
                                  "buildClientProtocolConfig failed, error=%1")
                           .arg(int(built));
        return built;
    }
    containerConfig.protocolConfig = profile;
    xrayConfiguratorLogger().info()
            << QStringLiteral("Xray writeServerConfigForSetup: done, clientId=%1")
                       .arg(idForLog(clientId));
    return ErrorCode::NoError;
}

// Builds the client profile for an id that the server file should already list. The key strings
// are taken by value because missing ones are filled in here. The method does not reset error when
// it has nothing to fetch, so callers must pass in NoError.
XrayProtocolConfig XrayConfigurator::buildClientProtocolConfig(
        const ServerCredentials &credentials, DockerContainer container,
        const XrayServerConfig &serverConfig, const QString &clientId, ErrorCode &error,
        QString publicKey, QString shortId, QString fingerprint) const
{
    const QString security = corvane::xrayEffective::security(serverConfig);
    // If either value is missing, both are read again, so the pair comes from the same pass over
    // the container.
    if (security == x::securityReality && (publicKey.isEmpty() || shortId.isEmpty())) {
        error = readRealityKeyFiles(container, credentials, publicKey, shortId);
        if (error != ErrorCode::NoError)
            return XrayProtocolConfig();
    } else if (security == x::securityTls && !serverConfig.isThirdPartyConfig &&
               fingerprint.isEmpty()) {
        error = ensureTlsCertificate(credentials, container, fingerprint);
        if (error != ErrorCode::NoError)
            return XrayProtocolConfig();
        if (fingerprint.isEmpty()) {
            error = ErrorCode::XrayTlsNotSupported;
            return XrayProtocolConfig();
        }
    }

    XrayProtocolConfig profile;
    // Set before toClientOutboundJson is called, because that method runs on this profile and not
    // on the serverConfig argument.
    profile.serverConfig = serverConfig;
    XrayClientOutboundInputs inputs;
    inputs.address = credentials.hostName;
    inputs.clientId = clientId;
    inputs.publicKey = publicKey;
    inputs.shortId = shortId;
    // Empty unless TLS is in use, as no other branch fetches a fingerprint.
    inputs.pinnedPeerCertSha256 = fingerprint;
    const QJsonObject document = profile.toClientOutboundJson(inputs);

    XrayClientConfig client;
    client.config = QString::fromUtf8(QJsonDocument(document).toJson(QJsonDocument::Compact));
    client.localPort = x::defaultLocalProxyPort;
    client.clientId = clientId;
    profile.setClientConfig(client);
    return profile;
}
