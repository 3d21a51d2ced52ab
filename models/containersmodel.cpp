/*
 * Presents the fixed list of container kinds as rows and answers, for each row, facts about the
 * kind and its state on one server. Kind facts come from ContainerUtils, while m_containers,
 * replaced as a whole by updateModel(), says what is installed and how it is configured. The row
 * number is the enumeration value, so lookups by plain int go through data(int, int) and share the
 * checks of the main data(). m_processedContainerIndex is kept apart from the map and survives an
 * update.
 */
#include "models/containersmodel.h"

#include "core/containerutils.h"

using corvane::DockerContainer;
using corvane::ServiceType;
namespace cu = corvane::ContainerUtils;

ContainersModel::ContainersModel(QObject *parent) : QAbstractListModel(parent) { }

namespace {

// Fixed for the run: the enumeration does not change, and data() asks often.
int containerCount()
{
    static const int count = int(cu::allContainers().size());
    return count;
}

} // namespace

int ContainersModel::rowCount(const QModelIndex &) const
{
    return containerCount();
}

QVariant ContainersModel::data(const QModelIndex &index, int role) const
{
    // An index of a proxy model must be mapped to this model first, or the answer is an invalid
    // QVariant. The range check has to precede the cast below, which would turn any row number
    // into a kind.
    if (!index.isValid() || index.model() != this || index.column() != 0 || index.row() < 0 ||
        index.row() >= containerCount())
        return {};

    const auto c = static_cast<DockerContainer>(index.row()); // row r is value r
    const auto installed = m_containers.constFind(c);
    const bool isInstalled = installed != m_containers.cend();
    // The short circuit keeps cend() from being dereferenced. A kind that is not installed thus
    // counts as not imported, so an absent Cwg also gets the legacy label below.
    const bool imported = isInstalled && installed->protocolConfig.isThirdPartyConfig();

    switch (role) {
    case NameRole:
        // The first CWG container is only offered for configurations brought
        // in from elsewhere; one this program installed is the legacy kind.
        if (c == DockerContainer::Cwg && !imported)
            return QStringLiteral("CorvaneWG Legacy");
        return cu::containerHumanNames().value(c);
    case DescriptionRole:
        return cu::containerDescriptions().value(c);
    case DetailedDescriptionRole:
        return cu::containerDetailedDescriptions().value(c);
    case ServiceTypeRole:
        return int(cu::containerService(c));
    case ConfigRole:
        if (c == DockerContainer::None || !isInstalled)
            return QJsonObject();
        return installed->toJson();
    case IsThirdPartyConfigRole:
        return imported;
    case DockerContainerRole:
        return int(c);
    case ContainerStringRole:
        return cu::containerToString(c);
    case IsEasySetupContainerRole:
        return cu::isEasySetupContainer(c);
    case EasySetupHeaderRole:
        return cu::easySetupHeader(c);
    case EasySetupDescriptionRole:
        return cu::easySetupDescription(c);
    case EasySetupOrderRole:
        return cu::easySetupOrder(c);
    case IsInstallationAllowedRole:
        return isInstallationAllowed(c);
    case IsInstalledRole:
        return isInstalled;
    case IsCurrentlyProcessedRole:
        // At the initial -1 no row matches, as rows start at 0.
        return int(c) == m_processedContainerIndex;
    case IsSupportedRole:
        return cu::isSupportedByCurrentPlatform(c);
    case IsShareableRole:
        return cu::isShareable(c);
    case IsUnsupportedContainerRole:
        return cu::isUnsupportedContainer(c);
    case InstallPageOrderRole:
        return cu::installPageOrder(c);
    case IsVpnContainerRole:
        return cu::containerService(c) == ServiceType::Vpn;
    case IsServiceContainerRole:
        return cu::containerService(c) == ServiceType::Other;
    case IsIpsecRole:
        return c == DockerContainer::Ipsec;
    case IsDnsRole:
        return c == DockerContainer::Dns;
    case IsSftpRole:
        return c == DockerContainer::Sftp;
    case IsTorWebsiteRole:
        return c == DockerContainer::TorWebSite;
    case IsSocks5ProxyRole:
        return c == DockerContainer::Socks5Proxy;
    case IsMtProxyRole:
        return c == DockerContainer::MtProxy;
    case IsTelemtRole:
        return c == DockerContainer::Telemt;
    case IsTProxyRole:
        return c == DockerContainer::TProxy;
    default:
        // Qt's own roles such as Qt::DisplayRole end here, and so does the number left free in
        // Roles: IsCurrentlyProcessedRole is 271, IsSupportedRole 273.
        return {};
    }
}

QVariant ContainersModel::data(int row, int role) const
{
    // index() gives an invalid index for a row outside the list, for instance -1, so the lookups
    // below get an invalid QVariant.
    return data(index(row, 0), role);
}

QHash<int, QByteArray> ContainersModel::roleNames() const
{
    // Delegates bind to these names, so renaming one breaks the QML that uses it. A new role needs
    // an enumerator, a case in data() and an entry here.
    return {
        { NameRole, "name" },
        { DescriptionRole, "description" },
        { DetailedDescriptionRole, "detailedDescription" },
        { ServiceTypeRole, "serviceType" },
        { ConfigRole, "config" },
        { IsThirdPartyConfigRole, "isThirdPartyConfig" },
        { DockerContainerRole, "dockerContainer" },
        { ContainerStringRole, "containerString" },
        { IsEasySetupContainerRole, "isEasySetupContainer" },
        { EasySetupHeaderRole, "easySetupHeader" },
        { EasySetupDescriptionRole, "easySetupDescription" },
        { EasySetupOrderRole, "easySetupOrder" },
        { IsInstallationAllowedRole, "isInstallationAllowed" },
        { IsInstalledRole, "isInstalled" },
        { IsCurrentlyProcessedRole, "isCurrentlyProcessed" },
        { IsSupportedRole, "isSupported" },
        { IsShareableRole, "isShareable" },
        { IsUnsupportedContainerRole, "isUnsupportedContainer" },
        { InstallPageOrderRole, "installPageOrder" },
        { IsVpnContainerRole, "isVpnContainer" },
        { IsServiceContainerRole, "isServiceContainer" },
        { IsIpsecRole, "isIpsec" },
        { IsDnsRole, "isDns" },
        { IsSftpRole, "isSftp" },
        { IsTorWebsiteRole, "isTorWebsite" },
        { IsSocks5ProxyRole, "isSocks5Proxy" },
        { IsMtProxyRole, "isMtProxy" },
        { IsTelemtRole, "isTelemt" },
        { IsTProxyRole, "isTProxy" },
    };
}

void ContainersModel::updateModel(
        const QMap<corvane::DockerContainer, corvane::ContainerConfig> &containers)
{
    // A full reset is sent although the row count stays the same, because a new map can alter the
    // answers of any row. The map is replaced, not merged: a kind missing from it becomes not
    // installed.
    beginResetModel();
    m_containers = containers;
    endResetModel();
}

void ContainersModel::setProcessedContainerIndex(int containerIndex)
{
    m_processedContainerIndex = containerIndex;
}

QString ContainersModel::getProcessedContainerName() const
{
    // Takes the plain human name, so for Cwg it can differ from NameRole with its legacy label.
    return cu::containerHumanNames().value(static_cast<DockerContainer>(m_processedContainerIndex));
}

QJsonObject ContainersModel::getContainerConfig(int containerIndex) const
{
    // An unknown row, None and a kind that is not installed all end as an empty object.
    return data(containerIndex, ConfigRole).toJsonObject();
}

bool ContainersModel::isSupportedByCurrentPlatform(int containerIndex) const
{
    return data(containerIndex, IsSupportedRole).toBool();
}

bool ContainersModel::isServiceContainer(int containerIndex) const
{
    // Validity is checked separately because an invalid QVariant converts to 0, which could pass
    // for an enumerator.
    const QVariant type = data(containerIndex, ServiceTypeRole);
    return type.isValid() && type.toInt() == int(ServiceType::Other);
}

bool ContainersModel::hasInstalledServices() const
{
    for (auto it = m_containers.cbegin(); it != m_containers.cend(); ++it) {
        if (cu::containerService(it.key()) == ServiceType::Other)
            return true;
    }
    return false;
}

bool ContainersModel::hasInstalledProtocols() const
{
    // The keys alone decide, as in hasInstalledServices(). The two are not opposites: an empty map
    // makes both false, and a server with a kind of each makes both true.
    for (auto it = m_containers.cbegin(); it != m_containers.cend(); ++it) {
        if (cu::containerService(it.key()) == ServiceType::Vpn)
            return true;
    }
    return false;
}

bool ContainersModel::isInstallationAllowed(corvane::DockerContainer container) const
{
    // New installs take the second CWG container; the first is kept for
    // servers that already run it.
    if (container == DockerContainer::Cwg)
        return false;
    // Judges the kind, not the server: m_containers is not consulted, so an installed kind can
    // still be reported as allowed.
    return !cu::isUnsupportedContainer(container);
}
