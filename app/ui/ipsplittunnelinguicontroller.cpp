#include "app/ui/ipsplittunnelinguicontroller.h"

#include "app/services/systemcontroller.h"
#include "configs/wireguardclientvalues.h"
#include "core/errorcode.h"
#include "core/logger.h"
#include "models/ipsplittunnelingmodel.h"
#include "vpn/ipsplittunnelingcontroller.h"

#include <algorithm>

namespace {

Logger ipSplitTunnelingUiControllerLogger(QStringLiteral("IpSplitTunnelingUiController"));

} // namespace

IpSplitTunnelingUiController::IpSplitTunnelingUiController(
        IpSplitTunnelingController *ipSplitTunnelingController,
        IpSplitTunnelingModel *ipSplitTunnelingModel, QObject *parent)
    : QObject(parent), m_ipSplitTunnelingController(ipSplitTunnelingController),
      m_ipSplitTunnelingModel(ipSplitTunnelingModel)
{
    // The composition root may publish the adaptor before the list and its
    // model exist; the shell's next updateModel fills it then.
    if (m_ipSplitTunnelingController && m_ipSplitTunnelingModel)
        updateModel();
}

void IpSplitTunnelingUiController::updateModel()
{
    m_ipSplitTunnelingModel->updateModel(m_ipSplitTunnelingController->getCurrentSites());
}

void IpSplitTunnelingUiController::toggleSplitTunneling(bool enabled)
{
    if (!m_ipSplitTunnelingController->toggleSplitTunneling(enabled))
        emit errorOccurred(errorMessage(corvane::ErrorCode::SettingNotSaved));
    emit isSplitTunnelingEnabledChanged();
}

bool IpSplitTunnelingUiController::isSplitTunnelingEnabled() const
{
    return m_ipSplitTunnelingController->isSplitTunnelingEnabled();
}

void IpSplitTunnelingUiController::setRouteMode(int routeMode)
{
    if (!m_ipSplitTunnelingController->setRouteMode(static_cast<corvane::RouteMode>(routeMode)))
        emit errorOccurred(errorMessage(corvane::ErrorCode::SettingNotSaved));
    // Also on a refusal: the page reads back the stored mode.
    emit routeModeChanged();
}

int IpSplitTunnelingUiController::getRouteMode() const
{
    return m_ipSplitTunnelingController->getRouteMode();
}

// Said where IPv6 sites are added: only the WireGuard-based tunnels carry
// them (the tunnel daemon routes IPv6 ranges), while the OpenVPN and Xray
// tunnels route through an IPv4 gateway and block IPv6.
QString IpSplitTunnelingUiController::withIpv6Note(const QString &message, bool ipv6) const
{
    if (!ipv6)
        return message;
    return message + QLatin1Char(' ') +
            tr("IPv6 sites are routed through WireGuard-based tunnels only: OpenVPN and Xray "
               "tunnels block IPv6, so these sites cannot be reached through them.");
}

bool IpSplitTunnelingUiController::holdsIpv6(const QStringList &sites)
{
    return std::any_of(sites.cbegin(), sites.cend(), [](const QString &site) {
        const std::optional<corvane::AddressPrefix> range = corvane::AddressPrefix::parse(site);
        return range && range->isIpv6();
    });
}

// What became of a change of the list: `done` once it is stored.
void IpSplitTunnelingUiController::tell(corvane::SettingChange change, const QString &done)
{
    if (change == corvane::SettingChange::Stored)
        emit finished(done);
    else if (change == corvane::SettingChange::Refused)
        emit errorOccurred(errorMessage(corvane::ErrorCode::SettingNotSaved));
}

void IpSplitTunnelingUiController::addSite(const QString &hostname)
{
    const corvane::SettingChange change = m_ipSplitTunnelingController->addSite(hostname);
    tell(change,
         withIpv6Note(tr("New site added: %1").arg(hostname),
                      holdsIpv6({ m_ipSplitTunnelingController->normalizeHostname(hostname) })));
}

void IpSplitTunnelingUiController::removeSite(int index)
{
    // Read before removing, so the message names what went.
    const QString site =
            m_ipSplitTunnelingModel
                    ->data(m_ipSplitTunnelingModel->index(index), IpSplitTunnelingModel::UrlRole)
                    .toString();
    tell(m_ipSplitTunnelingController->removeSite(site), tr("Site removed: %1").arg(site));
}

void IpSplitTunnelingUiController::removeSites()
{
    tell(m_ipSplitTunnelingController->removeSites() ? corvane::SettingChange::Stored
                                                     : corvane::SettingChange::Refused,
         tr("Site list cleared!"));
}

void IpSplitTunnelingUiController::importSites(const QString &fileName, bool replaceExisting)
{
    QByteArray data;
    if (!SystemController::readFile(fileName, data)) {
        emit errorOccurred(tr("Can't open file: %1").arg(fileName));
        return;
    }
    QString message;
    if (!m_ipSplitTunnelingController->importSitesFromJson(data, replaceExisting, message)) {
        emit errorOccurred(message.isEmpty() ? errorMessage(corvane::ErrorCode::SettingNotSaved)
                                             : message);
        return;
    }
    QStringList sites;
    for (const IpSplitTunnelingController::Site &site :
         m_ipSplitTunnelingController->getCurrentSites())
        sites << site.first;
    emit finished(withIpv6Note(tr("Import completed"), holdsIpv6(sites)));
}

void IpSplitTunnelingUiController::exportSites(const QString &fileName)
{
    if (!fileName.isEmpty() &&
        SystemController::saveFile(fileName, m_ipSplitTunnelingController->exportSitesToJson(),
                                   QStringLiteral("text/plain"))) {
        emit finished(tr("Export completed"));
        return;
    }
    ipSplitTunnelingUiControllerLogger.info()
            << "IpSplitTunnelingUiController::exportSites: save or share was cancelled or "
               "failed";
    // The user chose a file and it was not written: say so, or they would
    // take the missing file for a written one.
    if (!fileName.isEmpty())
        emit errorOccurred(tr("Can't save file: %1").arg(fileName));
}
