#include "alloweddnscontroller.h"

#include "core/dnsserveraddress.h"
#include "settings/secureappsettingsrepository.h"

AllowedDnsController::AllowedDnsController(SecureAppSettingsRepository *appSettingsRepository)
    : m_appSettingsRepository(appSettingsRepository)
{
}

// Every operation starts from the stored list: a restore or a reset changes
// it behind this class, and a copy kept here would be written back over it.
QStringList AllowedDnsController::getCurrentDnsServers() const
{
    return m_appSettingsRepository->getAllowedDnsServers();
}

bool AllowedDnsController::addDns(const QString &ip)
{
    // Kept in canonical form, so one server is listed once however it is written.
    const std::optional<QString> address = corvane::DnsServerAddress::canonical(ip);
    QStringList servers = getCurrentDnsServers();
    if (!address || servers.contains(*address))
        return false;
    servers.append(*address);
    m_appSettingsRepository->setAllowedDnsServers(servers);
    return true;
}

void AllowedDnsController::addDnsList(const QStringList &ips, bool replaceExisting)
{
    QStringList servers = replaceExisting ? QStringList() : getCurrentDnsServers();
    for (const QString &address : corvane::DnsServerAddress::validOnly(ips)) {
        if (!servers.contains(address))
            servers.append(address);
    }
    m_appSettingsRepository->setAllowedDnsServers(servers);
}

void AllowedDnsController::removeDns(int index)
{
    QStringList servers = getCurrentDnsServers();
    if (index < 0 || index >= servers.size())
        return;
    servers.removeAt(index);
    m_appSettingsRepository->setAllowedDnsServers(servers);
}
