#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class KeychainJob;

// The system keychain as the settings store sees it: a maker of read and
// write jobs for one service. The real one goes through qtkeychain; tests
// put a fake in its place.
class SettingsKeychain
{
public:
    virtual ~SettingsKeychain() = default;

    virtual std::unique_ptr<KeychainJob> createReadJob(const QString &service,
                                                       const QString &key) = 0;
    virtual std::unique_ptr<KeychainJob> createWriteJob(const QString &service, const QString &key,
                                                        const QByteArray &data) = 0;
};
