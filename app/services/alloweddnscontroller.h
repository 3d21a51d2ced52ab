#pragma once

#include <QString>
#include <QStringList>

class SecureAppSettingsRepository;

// The DNS servers that stay reachable while the kill switch blocks the rest.
// The list lives in the settings only: every operation reads it there and
// stores its change at once, so a restore or a reset is never undone. Addresses are checked by the
// caller; this class stores any text unchanged and never holds one twice.
class AllowedDnsController
{
public:
    // The repository is not owned and must outlive the controller.
    explicit AllowedDnsController(SecureAppSettingsRepository *appSettingsRepository);

    QStringList getCurrentDnsServers() const;
    // false, with nothing stored, when ip is listed already.
    bool addDns(const QString &ip);
    // Appends what is not listed yet (or replaces the list) and stores the
    // result, also when nothing was added.
    void addDnsList(const QStringList &ips, bool replaceExisting);
    // An index out of range changes and stores nothing.
    void removeDns(int index);

private:
    SecureAppSettingsRepository *m_appSettingsRepository;
};
