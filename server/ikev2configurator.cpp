/*
 * Issues an IKEv2 client by running certificate tools inside the container and packing their
 * output into a profile. prepareIkev2Config() works in a fixed order: create the certificate,
 * export it as a bundle, read the bundle and the CA file back; the first error ends it.
 * ConnectionData carries the host, id, password and both files from there to the generators.
 * createConfig() stores the JSON form, while genMobileConfig() and genStrongSwanConfig() fill
 * templates from the application's resources.
 */
#include "server/ikev2configurator.h"

#include "core/logger.h"
#include "core/utils.h"
#include "server/sshsession.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QMutexLocker>
#include <QUuid>

using corvane::ErrorCode;
using corvane::Ikev2ProtocolConfig;
using corvane::ProtocolConfig;

namespace {

// Built on first use, so it does not depend on the order in which static objects of different
// source files are initialized.
Logger &ikev2ConfiguratorLogger()
{
    static Logger instance(QStringLiteral("Ikev2Configurator"));
    return instance;
}

const QString kCaFile = QStringLiteral("/etc/ipsec.d/ca_cert_base64.p12");
// Printed after a certificate command only when it went through.
const QString kDoneMarker = QStringLiteral("corvane_certificate=ok");

// Runs one certificate command in the container: NoError only when its
// marker came back.
ErrorCode runCertificateStep(SshSession &session, const corvane::ServerCredentials &credentials,
                             corvane::DockerContainer container, const QString &command)
{
    QString output;
    // Guards output, which the callback appends to and the check at the end reads, whichever
    // thread delivers the chunks.
    QMutex mutex;
    const SshSession::OutputCallback collect = [&output, &mutex](const QString &chunk,
                                                                 libssh::Client &) {
        QMutexLocker lock(&mutex);
        // The chunks are joined before the search, because the marker may arrive split, as
        // "corvane_cert" and "ificate=ok".
        output += chunk;
        return ErrorCode::NoError;
    };
    // The && lets echo run only when the command exits with 0. The marker therefore reports the
    // command's own success, apart from the error code for running the script.
    const ErrorCode run = session.runContainerScript(
            credentials, container, command + QStringLiteral(" && echo ") + kDoneMarker, collect,
            nullptr);
    if (run != ErrorCode::NoError)
        return run;
    QMutexLocker lock(&mutex);
    return output.contains(kDoneMarker) ? ErrorCode::NoError
                                        : ErrorCode::ServerCertificateNotIssued;
}

// Returns an empty text when the resource cannot be opened; the callers then return an empty
// profile.
QString readResource(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ikev2ConfiguratorLogger().warning() << "missing template" << path;
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

// The host as it may stand inside a JSON string: the host name is the user's
// entry, and the profile is read by another program's JSON parser.
QString jsonStringContent(const QString &value)
{
    // Qt's JSON writer does the escaping, and the wrapping is cut off again: 6 bytes in front and
    // 2 behind. For the host ab the text is 10 bytes long, and mid(6, 2) leaves ab.
    const QByteArray quoted = QJsonDocument(QJsonObject{ { QStringLiteral("v"), value } })
                                      .toJson(QJsonDocument::Compact);
    // {"v":"…"}
    return QString::fromUtf8(quoted.mid(6, quoted.size() - 8));
}

} // namespace

Ikev2Configurator::Ikev2Configurator(SshSession *session, QObject *parent)
    : ConfiguratorBase(session, parent)
{
}

QString Ikev2Configurator::certificateCommand(const QString &clientId)
{
    // The client id fills all three %1 places: the nickname, the common name and the alternative
    // name. exportCommand() later finds the certificate by that nickname. The CA named after -c
    // must already be in the database, and <( ) is a bash feature, so a plain POSIX shell does not
    // run this line. The certificate is valid for 120 months.
    return QStringLiteral("certutil -z <(head -c 1024 /dev/urandom) -S -c \"IKEv2 VPN CA\" -n "
                          "\"%1\" -s \"O=IKEv2 VPN,CN=%1\" -k rsa -g 3072 -v 120 -d "
                          "sql:/etc/ipsec.d -t \",,\" --keyUsage digitalSignature,keyEncipherment "
                          "--extKeyUsage serverAuth,clientAuth -8 \"%1\"")
            .arg(clientId);
}

QString Ikev2Configurator::exportCommand(const QString &password, const QString &clientId,
                                         const QString &bundlePath)
{
    // One arg() call with three values replaces them in a single pass, so a "%2" inside the
    // password would not be taken for a placeholder.
    return QStringLiteral("pk12util -W \"%1\" -d sql:/etc/ipsec.d -n \"%2\" -o \"%3\"")
            .arg(password, clientId, bundlePath);
}

Ikev2Configurator::ConnectionData
Ikev2Configurator::prepareIkev2Config(const corvane::ServerCredentials &credentials,
                                      corvane::DockerContainer container, ErrorCode &error)
{
    ConnectionData data;
    data.host = credentials.hostName;
    // Letters and digits only, so it stands in the commands as it is.
    data.clientId = Utils::getRandomString(16);
    // The random id is part of the file name, so each issuance writes a bundle of its own.
    const QString bundlePath =
            QStringLiteral("/opt/corvane/ikev2/clients/%1.p12").arg(data.clientId);

    error = runCertificateStep(*m_sshSession, credentials, container,
                               certificateCommand(data.clientId));
    if (error != ErrorCode::NoError)
        return data;
    // Needs the certificate of the step before, which it looks up in the database by the client
    // id.
    error = runCertificateStep(*m_sshSession, credentials, container,
                               exportCommand(data.password, data.clientId, bundlePath));
    if (error != ErrorCode::NoError)
        return data;
    data.clientCert =
            m_sshSession->getTextFileFromContainer(container, credentials, bundlePath, error);
    if (error != ErrorCode::NoError)
        return data;
    data.caCert = m_sshSession->getTextFileFromContainer(container, credentials, kCaFile, error);
    if (error != ErrorCode::NoError)
        return data;
    // A file that is not there reads as empty: a profile without its
    // certificate is no profile.
    if (data.clientCert.isEmpty() || data.caCert.isEmpty()) {
        ikev2ConfiguratorLogger().error()
                << "the certificate files of an issuance are missing or empty";
        error = ErrorCode::ServerCertificateNotIssued;
        return data;
    }

    // Only the sizes go to the log, as the bundle holds the client's private key.
    ikev2ConfiguratorLogger().debug()
            << "Ikev2Configurator::ConnectionData client cert size:" << int(data.clientCert.size());
    ikev2ConfiguratorLogger().debug()
            << "Ikev2Configurator::ConnectionData ca cert size:" << int(data.caCert.size());
    return data;
}

ProtocolConfig Ikev2Configurator::createConfig(const corvane::ServerCredentials &credentials,
                                               corvane::DockerContainer container,
                                               const corvane::ContainerConfig &containerConfig,
                                               const corvane::DnsSettings &dnsSettings,
                                               ErrorCode &error)
{
    Q_UNUSED(dnsSettings)
    const ConnectionData data = prepareIkev2Config(credentials, container, error);
    // What was gathered before the error is dropped; the caller gets a default IKEv2 profile and
    // the error code.
    if (error != ErrorCode::NoError)
        return ProtocolConfig(Ikev2ProtocolConfig{});

    Ikev2ProtocolConfig config;
    // Server settings the container already has are carried over whole; otherwise only the host
    // name is filled in.
    if (const auto *stored =
                std::get_if<Ikev2ProtocolConfig>(&containerConfig.protocolConfig.variant))
        config.serverConfig = stored->serverConfig;
    else
        config.serverConfig.hostName = data.host;
    // The values are matched to the members of Ikev2ClientConfig by position, so reordering those
    // members would silently mix them up. The client id is given twice, for two different members.
    config.clientConfig = corvane::Ikev2ClientConfig{
        genIkev2Config(data), data.host,
        data.clientId,        QString::fromLatin1(data.clientCert.toBase64()),
        data.password,        data.clientId,
    };
    return ProtocolConfig(config);
}

QString Ikev2Configurator::genIkev2Config(const ConnectionData &data)
{
    // The password is the one the bundle was exported with, so the two must come from the same
    // ConnectionData. QJsonObject escapes the values, so the host needs no treatment here.
    const QJsonObject profile{
        { QStringLiteral("hostName"), data.host },
        { QStringLiteral("userName"), data.clientId },
        { QStringLiteral("cert"), QString::fromLatin1(data.clientCert.toBase64()) },
        { QStringLiteral("password"), data.password },
    };
    return QString::fromUtf8(QJsonDocument(profile).toJson(QJsonDocument::Indented));
}

QString Ikev2Configurator::genMobileConfig(const ConnectionData &data)
{
    const QString text = readResource(QStringLiteral(":/server_scripts/ipsec/mobileconfig.plist"));
    return text.isEmpty() ? QString() : fillMobileConfig(text, data);
}

QString Ikev2Configurator::genStrongSwanConfig(const ConnectionData &data)
{
    const QString text = readResource(QStringLiteral(":/server_scripts/ipsec/strongswan.profile"));
    return text.isEmpty() ? QString() : fillStrongSwanConfig(text, data);
}

QString Ikev2Configurator::fillMobileConfig(const QString &templateText, const ConnectionData &data)
{
    QString text = templateText;
    text.replace(QLatin1String("$CLIENT_NAME"), data.clientId);
    // One UUID for every place of this placeholder, unlike $(UUID_GEN) below, where each place
    // gets its own.
    text.replace(QLatin1String("$UUID1"), QUuid::createUuid().toString());
    // The host is the user's entry; a property list is XML.
    text.replace(QLatin1String("$SERVER_ADDR"), data.host.toHtmlEscaped());
    const QLatin1String uuidGen("$(UUID_GEN)");
    for (qsizetype at = text.indexOf(uuidGen); at >= 0; at = text.indexOf(uuidGen, at)) {
        const QString uuid = QUuid::createUuid().toString();
        text.replace(at, uuidGen.size(), uuid);
        // Continues behind the inserted text: a placeholder found at 100 is replaced by 38
        // characters, and the next search starts at 138.
        at += uuid.size();
    }
    text.replace(QLatin1String("$P12_BASE64"), QString::fromLatin1(data.clientCert.toBase64()));
    // The CA file goes in as the text it was read as, while the client bundle is raw bytes and is
    // encoded above. The escaping keeps the property list well formed whatever the file contains.
    text.replace(QLatin1String("$CA_BASE64"), QString::fromLatin1(data.caCert).toHtmlEscaped());
    return text;
}

QString Ikev2Configurator::fillStrongSwanConfig(const QString &templateText,
                                                const ConnectionData &data)
{
    QString text = templateText;
    text.replace(QLatin1String("$CLIENT_NAME"), data.clientId);
    text.replace(QLatin1String("$UUID"), QUuid::createUuid().toString());
    // This template is JSON, so the host is escaped for a JSON string and not for XML as in
    // fillMobileConfig().
    text.replace(QLatin1String("$SERVER_ADDR"), jsonStringContent(data.host));
    QString bundle = QString::fromLatin1(data.clientCert.toBase64());
    // A JSON string may not contain a raw line break, so the bundle has to stand on one line.
    bundle.remove(QLatin1Char('\r'));
    bundle.remove(QLatin1Char('\n'));
    text.replace(QLatin1String("$P12_BASE64"), bundle);
    return text;
}
