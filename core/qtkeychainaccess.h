#pragma once

#include "core/settingskeychain.h"

// The system keychain (Secret Service or KWallet over D-Bus) through qtkeychain.
class QtKeychainAccess : public SettingsKeychain
{
public:
    std::unique_ptr<KeychainJob> createReadJob(const QString &service, const QString &key) override;
    std::unique_ptr<KeychainJob> createWriteJob(const QString &service, const QString &key,
                                                const QByteArray &data) override;
};
