/*
 * Stores the proxy's settings in its container, reads them back from there, and runs a one-line
 * health check on the server. The read-back layers each source onto the caller's configuration in
 * a fixed order, and the start script is consulted only when the meta file named no transport
 * mode. Mode, domain and NAT values found later overwrite earlier ones, a tag or public host is
 * filled in only while empty, and additional secrets add up. For the health check, the names the
 * shell line prints must stay those that MtProxyContainerDiagnostics::fromOutput looks for.
 */
#include "server/mtproxyinstaller.h"

#include "core/containerutils.h"
#include "server/proxysettingssnapshot.h"
#include "server/scriptdefaults.h"
#include "server/sshsession.h"

#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>

using corvane::ContainerConfig;
using corvane::DockerContainer;
using corvane::ErrorCode;
using corvane::MtProxyProtocolConfig;
using corvane::ServerCredentials;

namespace {

// The upload takes the path without a leading slash and the read-back below takes it with one;
// change the two together.
const QString kSnapshotUploadPath = QStringLiteral("data/corvane-mtproxy-client.json");
const QString kSnapshotPath = QStringLiteral("/data/corvane-mtproxy-client.json");
const QString kSecretPath = QStringLiteral("/data/secret");
const QString kMetaPath = QStringLiteral("/data/mtproxy-meta");
const QString kStartScriptPath = QStringLiteral("/opt/corvane/start.sh");

bool isHex32(const QString &text)
{
    static const QRegularExpression hex32(QStringLiteral("^[0-9a-fA-F]{32}$"));
    // The size test is not redundant: "$" also matches before a final line break, so 32 digits
    // followed by "\n" would pass the pattern alone.
    return text.size() == 32 && hex32.match(text).hasMatch();
}

// Appends the 32-digit secrets of a comma-separated list that are not there
// yet; letter case counts, as the proxy compares secrets as given.
void appendSecrets(const QString &list, QStringList &secrets)
{
    for (const QString &part : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString secret = part.trimmed();
        // The test runs against the growing list, so a secret repeated within one list is added
        // once too. Parts of another length or with other characters are dropped without an error.
        if (isHex32(secret) && !secrets.contains(secret))
            secrets.append(secret);
    }
}

// The proxy-secret download the configure script uses: the service answers
// it only when the server can reach the service at all.
QString proxySecretUrl()
{
    for (const auto &[name, value] : corvane::ScriptDefaults::vars()) {
        if (name == QLatin1String("$TG_PROXY_SECRET_URL"))
            return value;
    }
    // An empty address results when the script defaults do not list the name.
    return {};
}

// The meta file the configure script writes. True when it named a transport
// mode, which makes it the last source; without one only the tag, the public
// host and the additional secrets it gave stay.
bool applyMetaFile(const QByteArray &content, MtProxyProtocolConfig &config)
{
    // These values wait here until the whole file is read, because they may be applied only if a
    // mode turns up, and the mode line can stand anywhere.
    QString mode, domain, workersMode, workers, natInternal, natExternal;
    bool natEnabled = false;
    for (const QByteArray &rawLine : content.split('\n')) {
        const QString line = QString::fromUtf8(rawLine).trimmed();
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        // Only the first "=" divides the line, so a value may contain more of them. The key is not
        // trimmed on its right: "mode =x" gives "mode " and matches nothing below.
        const QString key = line.left(equals);
        const QString value = line.mid(equals + 1).trimmed();
        // The tag and public host are written straight into config, but only while it has none, so
        // a value from the snapshot wins over the one in this file. Of two lines with the same
        // waiting key, the later one counts.
        if (key == QLatin1String("mode"))
            mode = value;
        else if (key == QLatin1String("domain"))
            domain = value;
        else if (key == QLatin1String("workers_mode"))
            workersMode = value;
        else if (key == QLatin1String("workers"))
            workers = value;
        else if (key == QLatin1String("nat_internal"))
            natInternal = value;
        else if (key == QLatin1String("nat_external"))
            natExternal = value;
        else if (key == QLatin1String("nat_enabled"))
            natEnabled = value == QLatin1String("1");
        else if (key == QLatin1String("tag") && config.tag.isEmpty())
            config.tag = value;
        else if (key == QLatin1String("public_host") && config.publicHost.isEmpty())
            config.publicHost = value;
        else if (key == QLatin1String("additional"))
            appendSecrets(value, config.additionalSecrets);
    }
    // Returning false sends extractConfigFromContainer on to the start script; the waiting values
    // are discarded.
    if (mode.isEmpty())
        return false;

    config.transportMode = mode;
    // An empty domain does not erase the one config already has.
    if (!domain.isEmpty())
        config.tlsDomain = domain;
    if (!workersMode.isEmpty()) {
        config.workersMode = workersMode;
        // A worker count means something only in manual mode; in another mode config keeps its
        // earlier number.
        if (workersMode == QLatin1String("manual") && !workers.isEmpty())
            config.workers = workers;
    }
    // Without "nat_enabled=1" the NAT settings already in config stay, and the two addresses read
    // here are ignored.
    if (natEnabled) {
        config.natEnabled = true;
        config.natInternalIp = natInternal;
        config.natExternalIp = natExternal;
    }
    return true;
}

// The start script as the start-up step filled it: its tests and options
// still carry the values it was filled with.
void applyStartScript(const QString &script, MtProxyProtocolConfig &config)
{
    // The left word is the value filled in, the right one is the script's fixed text: '[
    // "standard" = "faketls" ]' captures "standard".
    static const QRegularExpression modeRe(
            QStringLiteral("\\[ \"(standard|faketls)\" = \"faketls\" \\]"));
    static const QRegularExpression domRe(QStringLiteral("--domain ([A-Za-z0-9.\\-]+)"));
    static const QRegularExpression tagRe(QStringLiteral("-P ([0-9a-fA-F]{32})"));
    static const QRegularExpression addRe(
            QStringLiteral("echo \"([0-9a-fA-F,]+)\" \\| tr ',' ' '"));
    static const QRegularExpression natRe(QStringLiteral("NAT_VALUE=\"([0-9.]+):([0-9.]+)\""));

    const QRegularExpressionMatch mode = modeRe.match(script);
    if (mode.hasMatch()) {
        config.transportMode = mode.captured(1);
        // A "--domain" option counts only in faketls mode; otherwise config keeps the domain it
        // had.
        if (mode.captured(1) == QLatin1String("faketls")) {
            const QRegularExpressionMatch domain = domRe.match(script);
            if (domain.hasMatch())
                config.tlsDomain = domain.captured(1);
        }
    }
    const QRegularExpressionMatch tag = tagRe.match(script);
    // As with the meta file, a tag that is already known is kept.
    if (tag.hasMatch() && config.tag.isEmpty())
        config.tag = tag.captured(1);
    const QRegularExpressionMatch additional = addRe.match(script);
    // The pattern takes any run of hexadecimal digits and commas; appendSecrets then sorts out
    // what is not 32 digits long or already listed.
    if (additional.hasMatch())
        appendSecrets(additional.captured(1), config.additionalSecrets);
    const QRegularExpressionMatch nat = natRe.match(script);
    // Both addresses come from one match, so NAT is switched on only with the pair complete.
    if (nat.hasMatch()) {
        config.natEnabled = true;
        config.natInternalIp = nat.captured(1);
        config.natExternalIp = nat.captured(2);
    }
}

} // namespace

MtProxyInstaller::MtProxyInstaller(QObject *parent) : InstallerBase(parent) { }

void MtProxyInstaller::uploadClientSettingsSnapshot(SshSession &session,
                                                    const ServerCredentials &credentials,
                                                    DockerContainer container,
                                                    const ContainerConfig &config)
{
    const MtProxyProtocolConfig *mtProxy = config.getMtProxyProtocolConfig();
    if (!mtProxy)
        return;
    corvane::ProxySettingsSnapshot::upload(
            session, credentials, container, mtProxy->toJson(), kSnapshotUploadPath,
            QStringLiteral("MtProxyInstaller::uploadClientSettingsSnapshot failed"));
}

ErrorCode MtProxyInstaller::extractConfigFromContainer(DockerContainer container,
                                                       const ServerCredentials &credentials,
                                                       SshSession &sshSession,
                                                       ContainerConfig &config)
{
    // This points into config, so every step below changes the caller's object directly.
    MtProxyProtocolConfig *mtProxy = config.getMtProxyProtocolConfig();
    if (container != DockerContainer::MtProxy || !mtProxy)
        return ErrorCode::NoError;

    ErrorCode read = ErrorCode::NoError;
    const QByteArray snapshot =
            sshSession.getTextFileFromContainer(container, credentials, kSnapshotPath, read);
    // The snapshot is merged over the current settings in JSON form, and the result replaces them
    // only when mergeInto accepts it; otherwise they stay untouched.
    QJsonObject merged = mtProxy->toJson();
    if (read == ErrorCode::NoError && corvane::ProxySettingsSnapshot::mergeInto(snapshot, merged))
        *mtProxy = MtProxyProtocolConfig::fromJson(merged);

    // The secret file is what the proxy really runs with.
    const QString secret = QString::fromUtf8(sshSession.getTextFileFromContainer(
                                                     container, credentials, kSecretPath, read))
                                   .trimmed();
    // The shape of the text decides instead of the read's error code: a failed or empty read does
    // not give 32 hexadecimal digits, and the earlier secret stays.
    if (isHex32(secret))
        mtProxy->secret = secret;

    const QByteArray meta =
            sshSession.getTextFileFromContainer(container, credentials, kMetaPath, read);
    // applyMetaFile must stay last in this condition, since it changes the settings as it is
    // evaluated. Even when it returns false, the tag, public host and secrets it found are kept
    // for the start script to add to.
    if (read == ErrorCode::NoError && !meta.trimmed().isEmpty() && applyMetaFile(meta, *mtProxy))
        return ErrorCode::NoError;

    const QByteArray startScript =
            sshSession.getTextFileFromContainer(container, credentials, kStartScriptPath, read);
    if (read == ErrorCode::NoError && !startScript.trimmed().isEmpty())
        applyStartScript(QString::fromUtf8(startScript), *mtProxy);
    return ErrorCode::NoError;
}

QString MtProxyInstaller::diagnosticsCommand(DockerContainer container, int port)
{
    QString configFile;
    // Each of the two proxies keeps its configuration in a file of its own, whose time is reported
    // as CONF_TIME.
    if (container == DockerContainer::MtProxy)
        configFile = QStringLiteral("/data/proxy-multi.conf");
    else if (container == DockerContainer::Telemt)
        configFile = QStringLiteral("/data/config.toml");
    else
        return {};

    const QString name = corvane::ContainerUtils::containerToString(container);
    // The port is an int, so only its digits, and a minus sign if negative, can reach the shell
    // line.
    const QString portText = QString::number(port);
    // The client count takes the first "src=" of each established conntrack entry, which is the
    // side that opened the connection; the entry's second "src=" belongs to the reply direction.
    // substr from position 5 cuts off the four characters "src=". Private, loopback and link-local
    // sources are then dropped and the rest made unique, so three connections from one public
    // source count as 1. "grep -c ." prints 0 when nothing is left. For the time, cut removes the
    // fraction of a second that stat prints after the dot.
    return QStringLiteral("CN=") + name + QStringLiteral("; ") +
            QStringLiteral("PORT_OK=$(sudo ss -tlnp 2>/dev/null | grep -q :") + portText +
            QStringLiteral(" && echo yes || echo no); ") +
            QStringLiteral("TG_OK=$(curl -s --max-time 5 -o /dev/null -w '%{http_code}' ") +
            proxySecretUrl() +
            QStringLiteral(" 2>/dev/null | grep -q '200' && echo yes || echo no); ") +
            QStringLiteral("CLIENTS=$(") + QStringLiteral("sudo conntrack -L -p tcp --dport ") +
            portText +
            QStringLiteral(" 2>/dev/null | grep ESTABLISHED | awk '{for(i=1;i<=NF;i++) if($i ~ "
                           "/^src=/){print substr($i,5); break}}'") +
            QStringLiteral(" | grep -vE "
                           "'^(10\\.|127\\.|169\\.254\\.|192\\.168\\.|172\\.(1[6-9]|2[0-9]|3[01])"
                           "\\.|::1$|fe80:|f[cd][0-9a-f][0-9a-f]:)'") +
            QStringLiteral(" | sort -u | grep -c .); ") +
            QStringLiteral("CONF_TIME=$(sudo docker exec \"$CN\" sh -c 'stat -c \"%y\" ") +
            configFile +
            QStringLiteral(" 2>/dev/null | cut -d. -f1' 2>/dev/null || echo unknown); ") +
            QStringLiteral("echo \"PORT_OK=${PORT_OK}\"; ") +
            QStringLiteral("echo \"TG_OK=${TG_OK}\"; ") +
            QStringLiteral("echo \"CLIENTS=${CLIENTS:-0}\"; ") +
            QStringLiteral("echo \"CONF_TIME=${CONF_TIME}\"; ") +
            QStringLiteral("echo \"STATS=\";");
}

ErrorCode MtProxyInstaller::queryDiagnostics(SshSession &session,
                                             const ServerCredentials &credentials,
                                             DockerContainer container, int port,
                                             MtProxyContainerDiagnostics &diagnostics)
{
    diagnostics = MtProxyContainerDiagnostics();
    const QString command = diagnosticsCommand(container, port);
    // An empty command is diagnosticsCommand's sign for a container it does not know.
    if (command.isEmpty())
        return ErrorCode::InternalError;

    QString output;
    QMutex mutex;
    // Chunks need not end at line breaks, so they are only joined here and parsed once the run is
    // over. Output and mutex are captured by reference and must outlive the run.
    const SshSession::OutputCallback collect = [&output, &mutex](const QString &chunk,
                                                                 libssh::Client &) {
        QMutexLocker lock(&mutex);
        output += chunk;
        return ErrorCode::NoError;
    };
    const ErrorCode run = session.runScript(credentials, command, collect, {});
    if (run != ErrorCode::NoError)
        return run;
    // The text is read under the same lock that the callback appends under.
    QMutexLocker lock(&mutex);
    diagnostics = MtProxyContainerDiagnostics::fromOutput(output);
    return ErrorCode::NoError;
}
