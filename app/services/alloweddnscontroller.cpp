#include "alloweddnscontroller.h"

#include "core/dnsserveraddress.h"
#include "settings/secureappsettingsrepository.h"

AllowedDnsController::AllowedDnsController(SecureAppSettingsRepository *appSettingsRepository)
    : m_appSettingsRepository(appSettingsRepository),
      m_dnsServers(appSettingsRepository->getAllowedDnsServers())
{
}

QStringList AllowedDnsController::getCurrentDnsServers() const
{
    return m_dnsServers;
}

bool AllowedDnsController::addDns(const QString &ip)
{
    // Kept in canonical form, so one server is listed once however it is written.
    const std::optional<QString> address = corvane::DnsServerAddress::canonical(ip);
    if (!address || m_dnsServers.contains(*address))
        return false;
    m_dnsServers.append(*address);
    store();
    return true;
}

void AllowedDnsController::addDnsList(const QStringList &ips, bool replaceExisting)
{
    if (replaceExisting)
        m_dnsServers.clear();
    for (const QString &address : corvane::DnsServerAddress::validOnly(ips)) {
        if (!m_dnsServers.contains(address))
            m_dnsServers.append(address);
    }
    store();
}

void AllowedDnsController::removeDns(int index)
{
    if (index < 0 || index >= m_dnsServers.size())
        return;
    m_dnsServers.removeAt(index);
    store();
}

void AllowedDnsController::store()
{
    m_appSettingsRepository->setAllowedDnsServers(m_dnsServers);
}
