/*
 * Stores a TProxy container's client settings as a JSON snapshot inside the container and rebuilds
 * them from there. The read-back layers the snapshot, the secret file and the meta file on one
 * config object, then builds the links that are still empty from the result. Ports in the meta
 * file replace earlier ones, while the user's own choices are only filled in where empty.
 * Published ports can also be taken from a line of docker's container listing, in a separate step
 * that needs no session.
 */
#include "server/tproxyinstaller.h"

#include "server/proxysettingssnapshot.h"
#include "server/scriptdefaults.h"
#include "server/sshsession.h"

#include <QRegularExpression>

using corvane::ContainerConfig;
using corvane::DockerContainer;
using corvane::ErrorCode;
using corvane::ServerCredentials;
using corvane::TProxyProtocolConfig;

namespace {

// This and the absolute path below must go on naming the same file, or the read-back would not
// find the uploaded snapshot.
const QString kTProxySnapshotUploadPath = QStringLiteral("data/corvane-tproxy-client.json");
const QString kTProxySnapshotPath = QStringLiteral("/data/corvane-tproxy-client.json");
const QString kTProxySecretPath = QStringLiteral("/data/secret");
const QString kTProxyMetaPath = QStringLiteral("/data/tproxy-meta");

bool isTProxyHex32(const QString &text)
{
    // "$" also matches before a final newline, so the size test is needed to hold the text to
    // exactly 32 characters.
    static const QRegularExpression hex32(QStringLiteral("^[0-9a-fA-F]{32}$"));
    return text.size() == 32 && hex32.match(text).hasMatch();
}

// The messaging service's short-link host, the one the configure script
// prints its HTTPS link on.
QString linkHost()
{
    // The first entry with this name wins; without one the host is empty, and the HTTPS link would
    // be built without a host.
    for (const auto &[name, value] : corvane::ScriptDefaults::vars()) {
        if (name == QLatin1String("$TG_LINK_HOST"))
            return value;
    }
    return {};
}

// The meta file the configure script writes. What the user chose (host name,
// e-mail, carrier, workers) stays; the ports are what the container serves.
void applyTProxyMetaFile(const QByteArray &content, TProxyProtocolConfig &config)
{
    for (const QByteArray &rawLine : content.split('\n')) {
        const QString line = QString::fromUtf8(rawLine).trimmed();
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        // The key is not trimmed on its right side, so the names below match only when "=" follows
        // them directly, as in http_port=80.
        const QString key = line.left(equals);
        const QString value = line.mid(equals + 1).trimmed();
        // Holds a reference to this round's value, so it must not outlive the loop body.
        const auto fillIfEmpty = [&value](QString &field) {
            if (field.isEmpty())
                field = value;
        };
        // With port 443 from the snapshot, https_port=8443 makes it 8443, and an empty https_port=
        // leaves 443. A hostname line changes nothing once a host name is set.
        if (key == QLatin1String("hostname"))
            fillIfEmpty(config.hostname);
        else if (key == QLatin1String("email"))
            fillIfEmpty(config.acmeEmail);
        else if (key == QLatin1String("carrier"))
            fillIfEmpty(config.carrierMode);
        else if (key == QLatin1String("workers"))
            fillIfEmpty(config.workers);
        else if (key == QLatin1String("http_port") && !value.isEmpty())
            config.httpPort = value;
        else if (key == QLatin1String("https_port") && !value.isEmpty())
            config.port = value;
    }
}

void buildMissingLinks(TProxyProtocolConfig &config)
{
    // A link needs both parts; with either one empty, both links stay as they are.
    if (config.hostname.isEmpty() || config.secret.isEmpty())
        return;
    // Both values go in through one arg call, so a "%2" inside the host name is not taken for a
    // placeholder.
    const QString query =
            QStringLiteral("?server=%1&secret=%2").arg(config.hostname, config.secret);
    // A link that is already set, for example from the snapshot, is kept and not rebuilt.
    if (config.tgLink.isEmpty())
        config.tgLink = QStringLiteral("tg://webproxy") + query;
    if (config.tmeLink.isEmpty())
        config.tmeLink =
                QStringLiteral("https://") + linkHost() + QStringLiteral("/webproxy") + query;
}

} // namespace

TProxyInstaller::TProxyInstaller(QObject *parent) : InstallerBase(parent) { }

void TProxyInstaller::uploadClientSettingsSnapshot(SshSession &session,
                                                   const ServerCredentials &credentials,
                                                   DockerContainer container,
                                                   const ContainerConfig &config)
{
    const TProxyProtocolConfig *tProxy = config.getTProxyProtocolConfig();
    if (!tProxy)
        return;
    corvane::ProxySettingsSnapshot::upload(
            session, credentials, container, tProxy->toJson(), kTProxySnapshotUploadPath,
            QStringLiteral("TProxyInstaller::uploadClientSettingsSnapshot failed"));
}

void TProxyInstaller::applyDockerPublishedPorts(const QString &dockerPsLine,
                                                TProxyProtocolConfig &config)
{
    static const QRegularExpression httpsRe(QStringLiteral(":(\\d+)->443/(tcp|udp)"));
    static const QRegularExpression httpRe(QStringLiteral(":(\\d+)->80/(tcp|udp)"));
    // Only the first match counts when the line lists the same port for several addresses.
    const QRegularExpressionMatch https = httpsRe.match(dockerPsLine);
    if (https.hasMatch())
        config.port = https.captured(1);
    const QRegularExpressionMatch http = httpRe.match(dockerPsLine);
    if (http.hasMatch())
        config.httpPort = http.captured(1);
}

ErrorCode TProxyInstaller::extractConfigFromContainer(DockerContainer container,
                                                      const ServerCredentials &credentials,
                                                      SshSession &sshSession,
                                                      ContainerConfig &config)
{
    TProxyProtocolConfig *tProxy = config.getTProxyProtocolConfig();
    if (container != DockerContainer::TProxy || !tProxy)
        return ErrorCode::NoError;

    ErrorCode read = ErrorCode::NoError;
    const QByteArray snapshot =
            sshSession.getTextFileFromContainer(container, credentials, kTProxySnapshotPath, read);
    // Merged on a copy, so a failed read or merge leaves the settings as they came in.
    QJsonObject merged = tProxy->toJson();
    if (read == ErrorCode::NoError && corvane::ProxySettingsSnapshot::mergeInto(snapshot, merged))
        *tProxy = TProxyProtocolConfig::fromJson(merged);

    const QString secret =
            QString::fromUtf8(sshSession.getTextFileFromContainer(container, credentials,
                                                                  kTProxySecretPath, read))
                    .trimmed();
    // Empty or incomplete bytes fail this check, which keeps the secret already in the config.
    if (isTProxyHex32(secret))
        tProxy->secret = secret;

    const QByteArray meta =
            sshSession.getTextFileFromContainer(container, credentials, kTProxyMetaPath, read);
    if (read == ErrorCode::NoError && !meta.trimmed().isEmpty())
        applyTProxyMetaFile(meta, *tProxy);

    // Comes last because the host name may come from the meta file and the secret from its own
    // file; any earlier, the links could be skipped or built from older values.
    buildMissingLinks(*tProxy);
    return ErrorCode::NoError;
}
