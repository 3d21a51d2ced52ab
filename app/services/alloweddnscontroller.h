#pragma once

#include "core/settingchange.h"

#include <QString>
#include <QStringList>

class SecureAppSettingsRepository;

// The DNS servers that stay reachable while the kill switch blocks the rest.
// The list lives in the settings only: every operation reads it there and
// stores its change at once, so a restore or a reset is never undone. Only
// address literals are kept, in canonical form, and never one twice.
class AllowedDnsController
{
public:
    // The repository is not owned and must outlive the controller.
    explicit AllowedDnsController(SecureAppSettingsRepository *appSettingsRepository);

    QStringList getCurrentDnsServers() const;
    // Unchanged, with nothing stored, when ip is no address literal or is
    // listed already.
    corvane::SettingChange addDns(const QString &ip);
    // Appends the address literals not listed yet (or replaces the list) and
    // stores the result, also when nothing was added; false when the store
    // refused it.
    bool addDnsList(const QStringList &ips, bool replaceExisting);
    // An index out of range changes and stores nothing.
    corvane::SettingChange removeDns(int index);

private:
    corvane::SettingChange store(const QStringList &servers);

    SecureAppSettingsRepository *m_appSettingsRepository;
};
