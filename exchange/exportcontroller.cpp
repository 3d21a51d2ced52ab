#include "exchange/exportcontroller.h"

#include "configs/configuratorbase.h"
#include "configs/selfhostedadminserverconfig.h"
#include "core/containerutils.h"
#include "exchange/qrcodeutils.h"
#include "exchange/vless.h"
#include "server/sshsession.h"
#include "settings/secureappsettingsrepository.h"
#include "settings/secureserversrepository.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <memory>
#include <optional>

using corvane::ContainerConfig;
using corvane::DockerContainer;
using corvane::ErrorCode;
using corvane::ProtocolConfig;
using corvane::SelfHostedAdminServerConfig;
using corvane::ServerCredentials;

namespace {

// Checked before an Issuance is made, so an entry that lacks the host, user name, secret or a
// positive port is refused before any configurator runs.
bool credentialsComplete(const ServerCredentials &credentials)
{
    return !credentials.hostName.isEmpty() && !credentials.userName.isEmpty() &&
            !credentials.secretData.isEmpty() && credentials.port > 0;
}

// Line feeds only, and one line feed after every piece: the text as the
// native clients and the QR codes expect it, whatever the server wrote.
QString normalisedLines(QString text)
{
    text.remove(QLatin1Char('\r'));
    QString result;
    result.reserve(text.size() + 1);
    // split keeps empty pieces, so blank lines survive and the result is one character longer than
    // the text without its carriage returns. "a\r\nb" becomes "a\nb\n", "a\n" becomes "a\n\n", and
    // an empty text becomes a single line feed.
    for (const QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        result += line;
        result += QLatin1Char('\n');
    }
    return result;
}

// The entry's key and its QR series: both carry the compressed entry.
void fillKey(ExportController::ExportResult &result, const SelfHostedAdminServerConfig &entry)
{
    // qCompress puts a four-byte size before the zlib stream, the layout that
    // cappedInflate::uncompress reads. The 8 is the zlib compression level.
    const QByteArray compressed =
            qCompress(QJsonDocument(entry.toJson()).toJson(QJsonDocument::Indented), 8);
    result.config = ExportController::generateVpnUrl(compressed);
    result.qrCodes = ExportController::generateQrCodesFromConfig(compressed);
}

// One client issued over a session of its own. The configurator is declared
// after the session it points to, so it goes first when both are released.
struct Issuance
{
    std::unique_ptr<SshSession> session = std::make_unique<SshSession>();
    std::unique_ptr<ConfiguratorBase> configurator;
    ProtocolConfig issued;
    ErrorCode error = ErrorCode::NoError;

    // The constructor does the whole issue, so callers must look at error before they use issued.
    // The configurator stays alive with the object because generateNativeConfig still needs it to
    // process the issued configuration.
    Issuance(const ServerCredentials &credentials, DockerContainer container,
             const ContainerConfig &containerConfig, const corvane::DnsSettings &dns)
    {
        configurator = ConfiguratorBase::create(corvane::ContainerUtils::defaultProtocol(container),
                                                session.get());
        // A container whose protocol has no configurator (a retired one, or
        // None) cannot issue a client.
        if (!configurator) {
            error = ErrorCode::InternalError;
            return;
        }
        issued = configurator->createConfig(credentials, container, containerConfig, dns, error);
    }
};

} // namespace

// Both repositories must be valid and outlive the controller, since the export methods dereference
// the stored pointers directly.
ExportController::ExportController(SecureServersRepository *serversRepository,
                                   SecureAppSettingsRepository *appSettingsRepository,
                                   QObject *parent)
    : QObject(parent), m_serversRepository(serversRepository),
      m_appSettingsRepository(appSettingsRepository)
{
}

QString ExportController::generateVpnUrl(const QByteArray &payload)
{
    return QStringLiteral("vpn://%1")
            .arg(QString::fromLatin1(payload.toBase64(QByteArray::Base64UrlEncoding |
                                                      QByteArray::OmitTrailingEquals)));
}

// The payload is passed on as it is: compressed bytes when called from fillKey, plain UTF-8 text
// when called from generateTextConfig.
QList<QString> ExportController::generateQrCodesFromConfig(const QByteArray &payload)
{
    return qrCodeUtils::generateQrCodeImageSeries(payload);
}

// Issues no client and keeps the login data and all containers in the key, so whoever holds it can
// administer the server. generateConnectionConfig is the counterpart that removes them.
ExportController::ExportResult ExportController::generateFullAccessConfig(const QString &serverId)
{
    ExportResult result;
    std::optional<SelfHostedAdminServerConfig> entry =
            m_serversRepository->selfHostedAdminConfig(serverId);
    if (!entry) {
        result.errorCode = ErrorCode::InternalError;
        return result;
    }
    // Iterates by reference, because clearing a copy would leave the stored client configurations
    // in the exported key.
    for (ContainerConfig &container : entry->containers)
        container.protocolConfig.clearClientConfig();
    fillKey(result, *entry);
    return result;
}

// Makes a key for one container. A new client is issued for it, then the entry is cut down to that
// container and loses its login data. Every successful call for a container that is not of type
// Other issues another client, so repeating the call is not free of effects on the server.
ExportController::ExportResult ExportController::generateConnectionConfig(const QString &serverId,
                                                                          int containerIndex,
                                                                          const QString &clientName)
{
    ExportResult result;
    const auto container = static_cast<DockerContainer>(containerIndex);
    std::optional<SelfHostedAdminServerConfig> entry =
            m_serversRepository->selfHostedAdminConfig(serverId);
    if (!entry || !credentialsComplete(entry->credentials())) {
        result.errorCode = ErrorCode::InternalError;
        return result;
    }

    ContainerConfig containerConfig = entry->containerConfig(container);
    // A service of type Other has no client to issue, so its stored configuration goes into the
    // key unchanged.
    if (corvane::ContainerUtils::containerService(container) != corvane::ServiceType::Other) {
        const Issuance issuance(
                entry->credentials(), container, containerConfig,
                { m_appSettingsRepository->primaryDns(), m_appSettingsRepository->secondaryDns() });
        if (issuance.error != ErrorCode::NoError) {
            result.errorCode = issuance.error;
            return result;
        }
        containerConfig.protocolConfig = issuance.issued;
        // A client without an id cannot be announced, but the export still goes on.
        const QString clientId = issuance.issued.clientId();
        if (!clientId.isEmpty())
            emit appendClientRequested(serverId, clientId, clientName, container);
    }

    // Worked out before the entry is cut down below, so getDnsPair sees it as stored.
    const QPair<QString, QString> dns = entry->getDnsPair(m_appSettingsRepository->useCorvaneDns(),
                                                          m_appSettingsRepository->primaryDns(),
                                                          m_appSettingsRepository->secondaryDns());
    // Reduced to what a user of this one container needs; with no user name,
    // password or port the entry reads back as a user entry.
    entry->containers.clear();
    entry->containers.insert(container, containerConfig);
    // The default has to name the one container left in the map. The host name is kept, as the
    // client must still know where to connect.
    entry->defaultContainer = container;
    entry->dns1 = dns.first;
    entry->dns2 = dns.second;
    entry->userName.clear();
    entry->password.clear();
    entry->port = 0;
    fillKey(result, *entry);
    return result;
}

// Issues a client and returns its configuration as a JSON object. OpenVPN, WireGuard and Cwg text
// is wrapped as the member "config", while Xray's text is parsed and becomes the object itself.
// The container configuration comes from the caller; credentials and DNS choice come from the
// stored entry and the settings.
ExportController::NativeConfigResult
ExportController::generateNativeConfig(const QString &serverId, DockerContainer container,
                                       const ContainerConfig &containerConfig,
                                       const QString &clientName)
{
    NativeConfigResult result;
    // Returns before the entry is looked up, with an empty config and the error code at its
    // initial value. Callers that test only errorCode will see no failure.
    if (corvane::ContainerUtils::containerService(container) == corvane::ServiceType::Other)
        return result;
    const corvane::Proto protocol = corvane::ContainerUtils::defaultProtocol(container);

    const std::optional<SelfHostedAdminServerConfig> entry =
            m_serversRepository->selfHostedAdminConfig(serverId);
    if (!entry || !credentialsComplete(entry->credentials())) {
        result.errorCode = ErrorCode::InternalError;
        return result;
    }
    const QPair<QString, QString> dns = entry->getDnsPair(m_appSettingsRepository->useCorvaneDns(),
                                                          m_appSettingsRepository->primaryDns(),
                                                          m_appSettingsRepository->secondaryDns());

    // The copy makes the container field agree with the container argument, whatever the caller's
    // configuration held.
    ContainerConfig workingCopy = containerConfig;
    workingCopy.container = container;
    const Issuance issuance(
            entry->credentials(), container, workingCopy,
            { m_appSettingsRepository->primaryDns(), m_appSettingsRepository->secondaryDns() });
    if (issuance.error != ErrorCode::NoError) {
        result.errorCode = issuance.error;
        return result;
    }

    // The client was issued with the addresses from the settings; this step hands over the pair
    // getDnsPair chose for this entry, for the final text.
    corvane::ExportSettings exportSettings;
    exportSettings.dnsSettings = { dns.first, dns.second };
    const QString nativeText =
            issuance.configurator->processConfigWithExportSettings(exportSettings, issuance.issued)
                    .nativeConfig();

    switch (protocol) {
    case corvane::Proto::OpenVpn:
    case corvane::Proto::WireGuard:
    case corvane::Proto::Cwg:
        result.config = QJsonObject{ { QStringLiteral("config"), nativeText } };
        break;
    case corvane::Proto::Xray:
        // Text that is not a JSON object gives an empty object and no error here.
        // generateXrayConfig then finds no outbounds and reports InternalError.
        result.config = QJsonDocument::fromJson(nativeText.toUtf8()).object();
        break;
    default:
        return result;
    }
    const QString clientId = issuance.issued.clientId();
    if (!clientId.isEmpty())
        emit appendClientRequested(serverId, clientId, clientName, container);
    return result;
}

// The common path of the OpenVPN, WireGuard and Cwg exports. It reads the entry for the
// container's configuration; generateNativeConfig reads it again and checks the credentials.
ExportController::ExportResult ExportController::generateTextConfig(const QString &serverId,
                                                                    DockerContainer container,
                                                                    const QString &clientName)
{
    ExportResult result;
    const std::optional<SelfHostedAdminServerConfig> entry =
            m_serversRepository->selfHostedAdminConfig(serverId);
    if (!entry) {
        result.errorCode = ErrorCode::InternalError;
        return result;
    }
    const NativeConfigResult native = generateNativeConfig(
            serverId, container, entry->containerConfig(container), clientName);
    if (native.errorCode != ErrorCode::NoError) {
        result.errorCode = native.errorCode;
        return result;
    }
    // Only the wrapped text protocols have a "config" member. Without one, toString() gives an
    // empty string and the result is a single line feed.
    result.config = normalisedLines(native.config.value(QStringLiteral("config")).toString());
    if (container == DockerContainer::OpenVpn) {
        // OpenVPN text is given to the series generator uncompressed, unlike the key in fillKey.
        result.qrCodes = generateQrCodesFromConfig(result.config.toUtf8());
    } else {
        // One code or none: a text too long for one code is shown without.
        const QString image = qrCodeUtils::generatePlainQrCodeImage(result.config.toUtf8());
        if (!image.isEmpty())
            result.qrCodes.append(image);
    }
    return result;
}

ExportController::ExportResult ExportController::generateOpenVpnConfig(const QString &serverId,
                                                                       const QString &clientName)
{
    return generateTextConfig(serverId, DockerContainer::OpenVpn, clientName);
}

ExportController::ExportResult ExportController::generateWireGuardConfig(const QString &serverId,
                                                                         const QString &clientName)
{
    return generateTextConfig(serverId, DockerContainer::WireGuard, clientName);
}

ExportController::ExportResult ExportController::generateCwgConfig(const QString &serverId,
                                                                   int container,
                                                                   const QString &clientName)
{
    // The container number comes from the caller here, so a container of another kind is refused
    // before a client is issued for it.
    if (!corvane::ContainerUtils::isCwgContainer(static_cast<DockerContainer>(container))) {
        ExportResult result;
        result.errorCode = ErrorCode::InternalError;
        return result;
    }
    return generateTextConfig(serverId, static_cast<DockerContainer>(container), clientName);
}

// Gives the same client in two forms: the full JSON in config and a VLESS link in
// nativeConfigString. The link is made last, so an InternalError from that step arrives with
// config already filled and the client already issued; callers should go by errorCode.
ExportController::ExportResult ExportController::generateXrayConfig(const QString &serverId,
                                                                    const QString &clientName)
{
    ExportResult result;
    const std::optional<SelfHostedAdminServerConfig> entry =
            m_serversRepository->selfHostedAdminConfig(serverId);
    if (!entry) {
        result.errorCode = ErrorCode::InternalError;
        return result;
    }
    const NativeConfigResult native =
            generateNativeConfig(serverId, DockerContainer::Xray,
                                 entry->containerConfig(DockerContainer::Xray), clientName);
    if (native.errorCode != ErrorCode::NoError) {
        result.errorCode = native.errorCode;
        return result;
    }
    // Indented JSON already ends in a line feed, so normalisedLines leaves a blank line at the
    // end.
    result.config = normalisedLines(
            QString::fromUtf8(QJsonDocument(native.config).toJson(QJsonDocument::Indented)));

    // The link describes the first outbound only. A missing or empty array skips ServerOf, because
    // first() must not be called on an empty array.
    const QJsonArray outbounds = native.config.value(QStringLiteral("outbounds")).toArray();
    QString reason;
    const std::optional<corvane::serialization::VlessServerObject> link = outbounds.isEmpty()
            ? std::nullopt
            : corvane::serialization::vless::ServerOf(outbounds.first().toObject(), reason);
    if (!link) {
        result.errorCode = ErrorCode::InternalError;
        return result;
    }
    result.nativeConfigString =
            corvane::serialization::vless::Serialize(*link, QStringLiteral("VadevodIVE"));
    // Settings that the link cannot carry do not fail the export; they are named in a notice
    // beside it. Calling first() is valid here because a link exists only when the outbounds are
    // not empty.
    if (const QStringList leftOut =
                corvane::serialization::vless::LeftOut(outbounds.first().toObject());
        !leftOut.isEmpty())
        result.nativeConfigNotice =
                tr("The config string leaves out the mKCP settings %1: whoever imports it "
                   "runs the engine's defaults for them.")
                        .arg(leftOut.join(QLatin1String(", ")));
    return result;
}

// Like the next two methods, only turns the container number into the enum and emits a signal, so
// no outcome is returned. The cast checks no range, so the number must be a DockerContainer value.
void ExportController::updateClientManagementModel(const QString &serverId, int containerIndex)
{
    emit updateClientsRequested(serverId, static_cast<DockerContainer>(containerIndex));
}

// The argument order changes on the way: row comes first here, the server id first in the signal.
void ExportController::revokeConfig(int row, const QString &serverId, int containerIndex)
{
    emit revokeClientRequested(serverId, row, static_cast<DockerContainer>(containerIndex));
}

// Here too the signal puts the server id before the row. The new name is passed on as given, even
// when empty.
void ExportController::renameClient(int row, const QString &clientName, const QString &serverId,
                                    int containerIndex)
{
    emit renameClientRequested(serverId, row, clientName,
                               static_cast<DockerContainer>(containerIndex));
}
