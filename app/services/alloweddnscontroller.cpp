#include "alloweddnscontroller.h"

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
    if (m_dnsServers.contains(ip))
        return false;
    m_dnsServers.append(ip);
    store();
    return true;
}

void AllowedDnsController::addDnsList(const QStringList &ips, bool replaceExisting)
{
    if (replaceExisting)
        m_dnsServers.clear();
    for (const QString &ip : ips) {
        if (!m_dnsServers.contains(ip))
            m_dnsServers.append(ip);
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
