/*
 * Presents one container configuration to QML as a list of at most one row, whose roles are worked
 * out on each read from the stored copy. data() finds the protocol first, then maps it to a name,
 * a settings page or a yes/no flag, or hands out the client's configuration text. The page lookups
 * return PageLoader values as plain ints. updateModel() alone replaces the stored configuration,
 * inside a model reset, so views drop what they read before.
 */
#include "models/protocolsmodel.h"

#include "core/protocolutils.h"
#include "models/pageloader.h"

using corvane::Proto;

ProtocolsModel::ProtocolsModel(QObject *parent) : QAbstractListModel(parent) { }

int ProtocolsModel::rowCount(const QModelIndex &) const
{
    return m_containerConfig.container == corvane::DockerContainer::None ? 0 : 1;
}

QVariant ProtocolsModel::data(const QModelIndex &index, int role) const
{
    // Only row 0, column 0 of this very model has data. The row count is checked too, so an index
    // kept from before None was loaded gives nothing.
    if (!index.isValid() || index.model() != this || index.column() != 0 || index.row() != 0 ||
        rowCount() == 0)
        return {};

    const Proto p = getProtocolType();
    switch (role) {
    case ProtocolNameRole:
        return corvane::ProtocolUtils::protocolHumanNames().value(p);
    case ServerProtocolPageRole:
        return serverProtocolPage(p);
    case ClientProtocolPageRole:
        return clientProtocolPage(p);
    case ProtocolIndexRole:
        // A plain number, so QML can compare it without knowing the enum type.
        return int(p);
    case ProtocolStringRole:
        return corvane::ProtocolUtils::protoToString(p);
    case RawConfigRole:
        return getRawConfig();
    case IsClientProtocolExistsRole:
        return isClientProtocolExists();
    case IsWireGuardRole:
        // This and the flags below compare with one protocol each, so at most one of them is true.
        // For Dns or TorWebSite none is.
        return p == Proto::WireGuard;
    case IsCwgRole:
        return p == Proto::Cwg;
    case IsOpenVpnRole:
        return p == Proto::OpenVpn;
    case IsXrayRole:
        return p == Proto::Xray;
    case IsSftpRole:
        return p == Proto::Sftp;
    case IsIpsecRole:
        return p == Proto::Ikev2;
    case IsSocks5ProxyRole:
        return p == Proto::Socks5Proxy;
    case IsMtProxyRole:
        return p == Proto::MtProxy;
    case IsTelemtRole:
        return p == Proto::Telemt;
    case IsTProxyRole:
        return p == Proto::TProxy;
    // Roles outside the enum, Qt::DisplayRole included, give an invalid QVariant.
    default:
        return {};
    }
}

// QML reaches a role only by the name given here, so a new role needs an entry in this table as
// well as a case in data().
QHash<int, QByteArray> ProtocolsModel::roleNames() const
{
    return {
        { ProtocolNameRole, "protocolName" },
        { ServerProtocolPageRole, "serverProtocolPage" },
        { ClientProtocolPageRole, "clientProtocolPage" },
        { ProtocolIndexRole, "protocolIndex" },
        { ProtocolStringRole, "protocolString" },
        { RawConfigRole, "rawConfig" },
        { IsClientProtocolExistsRole, "isClientProtocolExists" },
        { IsWireGuardRole, "isWireGuard" },
        { IsCwgRole, "isCwg" },
        { IsOpenVpnRole, "isOpenVpn" },
        { IsXrayRole, "isXray" },
        { IsSftpRole, "isSftp" },
        { IsIpsecRole, "isIpsec" },
        { IsSocks5ProxyRole, "isSocks5Proxy" },
        { IsMtProxyRole, "isMtProxy" },
        { IsTelemtRole, "isTelemt" },
        { IsTProxyRole, "isTProxy" },
    };
}

corvane::Proto ProtocolsModel::getProtocolType() const
{
    return m_containerConfig.getProtocolType();
}

bool ProtocolsModel::isClientProtocolExists() const
{
    const corvane::ProtocolConfig &config = m_containerConfig.protocolConfig;
    // Both are needed: a client part whose native text is empty counts as no client configuration.
    return config.hasClientConfig() && !config.nativeConfig().isEmpty();
}

// Depends on the argument alone, not on the loaded container, so a page can be looked up for any
// protocol.
int ProtocolsModel::serverProtocolPage(corvane::Proto protocol) const
{
    switch (protocol) {
    case Proto::WireGuard:
        return PageLoader::PageProtocolWireGuardSettings;
    case Proto::Cwg:
        return PageLoader::PageProtocolCwgSettings;
    case Proto::Ikev2:
        return PageLoader::PageProtocolIKev2Settings;
    case Proto::Xray:
        return PageLoader::PageProtocolXraySettings;
    case Proto::TorWebSite:
        return PageLoader::PageServiceTorWebsiteSettings;
    case Proto::Dns:
        return PageLoader::PageServiceDnsSettings;
    case Proto::Sftp:
        return PageLoader::PageServiceSftpSettings;
    case Proto::Socks5Proxy:
        return PageLoader::PageServiceSocksProxySettings;
    case Proto::MtProxy:
        return PageLoader::PageServiceMtProxySettings;
    case Proto::Telemt:
        return PageLoader::PageServiceTelemtSettings;
    case Proto::TProxy:
        return PageLoader::PageServiceTProxySettings;
    // OpenVpn has no case of its own and lands here, together with any protocol not listed above.
    default:
        return PageLoader::PageProtocolOpenVpnSettings;
    }
}

int ProtocolsModel::clientProtocolPage(corvane::Proto protocol) const
{
    switch (protocol) {
    case Proto::WireGuard:
        return PageLoader::PageProtocolWireGuardClientSettings;
    case Proto::Cwg:
        return PageLoader::PageProtocolCwgClientSettings;
    default:
        // Only the WireGuard family has a page of its own for the client side.
        return PageLoader::PageProtocolOpenVpnSettings;
    }
}

QString ProtocolsModel::getRawConfig() const
{
    QString text = m_containerConfig.protocolConfig.nativeConfig();
    // Turns CR LF line ends into bare line feeds. The text is a local copy, so the stored
    // configuration keeps its own.
    text.remove(QLatin1Char('\r'));
    QString out;
    // Splitting gives one part more than there are line feeds, and each part gets one, so the
    // result is exactly one character longer: "a\nb" becomes "a\nb\n", and an empty text becomes a
    // single line feed.
    out.reserve(text.size() + 1);
    // Every part, the empty last one of a text ending in a line feed included,
    // gets its own line feed: the pages show the text the way it was shown.
    for (const QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        out += line;
        out += QLatin1Char('\n');
    }
    return out;
}

void ProtocolsModel::updateModel(const corvane::ContainerConfig &containerConfig)
{
    // The row count may go from 0 to 1 or back, and every role may change, so a reset covers both;
    // the assignment has to stay between the two calls.
    beginResetModel();
    m_containerConfig = containerConfig;
    endResetModel();
}
