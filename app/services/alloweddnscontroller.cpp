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

corvane::SettingChange AllowedDnsController::addDns(const QString &ip)
{
    // Kept in canonical form, so one server is listed once however it is written.
    const std::optional<QString> address = corvane::DnsServerAddress::canonical(ip);
    QStringList servers = getCurrentDnsServers();
    if (!address || servers.contains(*address))
        return corvane::SettingChange::Unchanged;
    servers.append(*address);
    return store(servers);
}

bool AllowedDnsController::addDnsList(const QStringList &ips, bool replaceExisting)
{
    QStringList servers = replaceExisting ? QStringList() : getCurrentDnsServers();
    for (const QString &address : corvane::DnsServerAddress::validOnly(ips)) {
        if (!servers.contains(address))
            servers.append(address);
    }
    return store(servers) == corvane::SettingChange::Stored;
}

corvane::SettingChange AllowedDnsController::removeDns(int index)
{
    QStringList servers = getCurrentDnsServers();
    if (index < 0 || index >= servers.size())
        return corvane::SettingChange::Unchanged;
    servers.removeAt(index);
    return store(servers);
}

corvane::SettingChange AllowedDnsController::store(const QStringList &servers)
{
    return m_appSettingsRepository->setAllowedDnsServers(servers) ? corvane::SettingChange::Stored
                                                                  : corvane::SettingChange::Refused;
}
