/*
 * Stores a Telemt container's client settings as a JSON snapshot inside the container and rebuilds
 * them from there. The read-back works in layers on one config object: the snapshot first, then
 * the secret file, then the TOML file. Some later values overwrite earlier ones and others only
 * fill empty fields, so the order of the layers decides which value wins. A layer that can't be
 * read or used is passed over, and the read-back still ends with NoError.
 */
#include "server/telemtinstaller.h"

#include "server/proxysettingssnapshot.h"
#include "server/sshsession.h"

#include <QRegularExpression>

using corvane::ContainerConfig;
using corvane::DockerContainer;
using corvane::ErrorCode;
using corvane::ServerCredentials;
using corvane::TelemtProtocolConfig;

namespace {

// Written without the leading slash for the upload and with it for the read-back below. Both must
// go on naming the same file, or the read-back would miss what the upload stored.
const QString kTelemtSnapshotUploadPath = QStringLiteral("data/corvane-telemt-client.json");
const QString kTelemtSnapshotPath = QStringLiteral("/data/corvane-telemt-client.json");
const QString kTelemtSecretPath = QStringLiteral("/data/secret");
const QString kTomlPath = QStringLiteral("/data/config.toml");

bool isTelemtHex32(const QString &text)
{
    // The pattern alone isn't enough: "$" also matches just before a final newline, so 32 digits
    // plus "\n" would pass. The size test closes that gap.
    static const QRegularExpression hex32(QStringLiteral("^[0-9a-fA-F]{32}$"));
    return text.size() == 32 && hex32.match(text).hasMatch();
}

// A value as the configure script writes it: a quoted text up to its last
// quote, or a bare word with an end-of-line comment cut off.
QString tomlValue(const QString &raw)
{
    // Searching for the last quote cuts off a comment behind it and keeps a "#" inside the quotes:
    // "a #b" # note gives a #b. With no second quote, closing is 0 and everything after the first
    // one is taken.
    if (raw.startsWith(QLatin1Char('"'))) {
        const qsizetype closing = raw.lastIndexOf(QLatin1Char('"'));
        return closing > 0 ? raw.mid(1, closing - 1) : raw.mid(1);
    }
    // The marker includes the blank, so 443 # note gives 443, while a#b stays whole.
    const qsizetype comment = raw.indexOf(QLatin1String(" #"));
    return comment >= 0 ? raw.left(comment).trimmed() : raw;
}

} // namespace

TelemtInstaller::TelemtInstaller(QObject *parent) : InstallerBase(parent) { }

void TelemtInstaller::uploadClientSettingsSnapshot(SshSession &session,
                                                   const ServerCredentials &credentials,
                                                   DockerContainer container,
                                                   const ContainerConfig &config)
{
    const TelemtProtocolConfig *telemt = config.getTelemtProtocolConfig();
    if (!telemt)
        return;
    corvane::ProxySettingsSnapshot::upload(
            session, credentials, container, telemt->toJson(), kTelemtSnapshotUploadPath,
            QStringLiteral("TelemtInstaller::uploadClientSettingsSnapshot failed"));
}

ErrorCode TelemtInstaller::extractConfigFromContainer(DockerContainer container,
                                                      const ServerCredentials &credentials,
                                                      SshSession &sshSession,
                                                      ContainerConfig &config)
{
    TelemtProtocolConfig *telemt = config.getTelemtProtocolConfig();
    // Another container, or a config without Telemt settings, is left untouched and counts as
    // success.
    if (container != DockerContainer::Telemt || !telemt)
        return ErrorCode::NoError;

    ErrorCode read = ErrorCode::NoError;
    const QByteArray snapshot =
            sshSession.getTextFileFromContainer(container, credentials, kTelemtSnapshotPath, read);
    // The merge works on a JSON copy, so the live settings are replaced only when both the read
    // and the merge succeeded.
    QJsonObject merged = telemt->toJson();
    if (read == ErrorCode::NoError && corvane::ProxySettingsSnapshot::mergeInto(snapshot, merged))
        *telemt = TelemtProtocolConfig::fromJson(merged);

    const QString secret =
            QString::fromUtf8(sshSession.getTextFileFromContainer(container, credentials,
                                                                  kTelemtSecretPath, read))
                    .trimmed();
    // The format check decides here, not the read code: empty or cut-off bytes fail it, and the
    // secret from the snapshot stays.
    if (isTelemtHex32(secret))
        telemt->secret = secret;

    const QByteArray toml =
            sshSession.getTextFileFromContainer(container, credentials, kTomlPath, read);
    // Has to follow the secret file, because applyTomlSettings takes a user's secret only while
    // config.secret is still empty.
    if (read == ErrorCode::NoError && !toml.trimmed().isEmpty())
        applyTomlSettings(toml, *telemt);
    return ErrorCode::NoError;
}

void TelemtInstaller::applyTomlSettings(const QByteArray &toml, TelemtProtocolConfig &config)
{
    const QLatin1String trueText("true");
    QString section;
    bool userTaken = false;
    for (const QByteArray &rawLine : toml.split('\n')) {
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            // Kept with its brackets and compared whole below; keys under a section not named
            // there are skipped.
            section = line;
            continue;
        }
        // Only the first "=" splits the line, so a value may hold more of them: k = a=b gives the
        // value a=b.
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        const QString key = line.left(equals).trimmed();
        const QString value = tomlValue(line.mid(equals + 1).trimmed());

        if (section == QLatin1String("[access.users]")) {
            if (key.startsWith(QLatin1String("extra"))) {
                // The snapshot may have filled this list already, so a secret it holds isn't added
                // twice.
                if (isTelemtHex32(value) && !config.additionalSecrets.contains(value))
                    config.additionalSecrets.append(value);
            } else if (!userTaken) {
                // The first user with a usable secret is the one the
                // program made; one without keeps the place open.
                config.userName = key;
                // With a secret already known, the first user gives only its name. Without one,
                // the search goes on: a = "xyz" followed by b with 32 hex digits ends with user b
                // and its secret. If no user qualifies, the last name read stays.
                if (!config.secret.isEmpty()) {
                    userTaken = true;
                } else if (isTelemtHex32(value)) {
                    config.secret = value;
                    userTaken = true;
                }
            }
        } else if (section == QLatin1String("[general.modes]")) {
            if (key == QLatin1String("tls"))
                config.transportMode =
                        value == trueText ? QStringLiteral("faketls") : QStringLiteral("standard");
        } else if (section == QLatin1String("[censorship]")) {
            if (key == QLatin1String("tls_domain"))
                config.tlsDomain = value;
            else if (key == QLatin1String("mask"))
                config.maskEnabled = value == trueText;
            else if (key == QLatin1String("tls_emulation"))
                config.tlsEmulation = value == trueText;
        } else if (section == QLatin1String("[general]")) {
            if (key == QLatin1String("use_middle_proxy")) {
                config.useMiddleProxy = value == trueText;
            } else if (key == QLatin1String("middle_proxy_nat_ip")) {
                // An address in the file is what turns NAT on; an empty one leaves both the
                // address and the flag as they were.
                if (!value.isEmpty()) {
                    config.natExternalIp = value;
                    config.natEnabled = true;
                }
            } else if (key == QLatin1String("ad_tag") && config.tag.isEmpty()) {
                // The tag, like the public host and the port below, only fills an empty field,
                // whereas the switches above overwrite what the snapshot gave.
                config.tag = value;
            }
        } else if (section == QLatin1String("[general.links]")) {
            if (key == QLatin1String("public_host") && config.publicHost.isEmpty())
                config.publicHost = value;
        } else if (section == QLatin1String("[server]")) {
            if (key == QLatin1String("port") && config.port.isEmpty())
                config.port = value;
        }
    }
}
