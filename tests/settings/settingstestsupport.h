#pragma once

#include "core/secureqsettings.h"
#include "settings/secureappsettingsrepository.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include <memory>

namespace settingstest {

inline const QString org = QStringLiteral("SettingsTests");

// A settings file per test function and data row, so rows never share state.
inline QString appName()
{
    QString name = QString::fromLatin1(QTest::currentTestFunction());
    if (QTest::currentDataTag())
        name += QLatin1Char('-') +
                QString::fromLatin1(QTest::currentDataTag())
                        .replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")),
                                 QStringLiteral("_"));
    return name;
}

// Qt keeps the parsed file of every settings object in the process until the
// file changes on disk; moving its time stamp makes the next settings object
// read the text again, as a new run of the program would.
inline void forgetParsedCopy(const QString &app)
{
    const QString path = QSettings(org, app).fileName();
    QFile file(path);
    if (file.open(QIODevice::ReadWrite))
        file.setFileTime(file.fileTime(QFileDevice::FileModificationTime).addSecs(-100),
                         QFileDevice::FileModificationTime);
}

// The settings store of one test with the application-settings repository on
// it, reopened from the file on request: the store's cache would otherwise
// hide a write that never reached the file. Reopening makes a new store and a
// new repository, so pointers taken before are stale afterwards.
class SettingsFile
{
public:
    explicit SettingsFile(QString app = appName()) : m_app(std::move(app)) { open(); }
    ~SettingsFile() { close(); }

    SecureQSettings *store() const { return m_store.get(); }
    SecureAppSettingsRepository *repo() const { return m_repo.get(); }
    const QString &app() const { return m_app; }

    void reopen()
    {
        close();
        forgetParsedCopy(m_app);
        open();
    }

    // The keys in the file itself, past every cache.
    QStringList keysOnDisk()
    {
        close();
        QStringList keys;
        {
            QSettings raw(org, m_app);
            keys = raw.allKeys();
        }
        forgetParsedCopy(m_app);
        open();
        return keys;
    }

    // A value as QSettings itself reads it from the file (the reader of
    // earlier versions), past every cache.
    QVariant valueOnDisk(const QString &key)
    {
        close();
        QVariant value;
        {
            QSettings raw(org, m_app);
            value = raw.value(key);
        }
        forgetParsedCopy(m_app);
        open();
        return value;
    }

    // Writes keys straight into the file, as an older run of the program would.
    void writeRaw(const QVariantMap &values)
    {
        close();
        {
            QSettings raw(org, m_app);
            for (auto it = values.cbegin(); it != values.cend(); ++it)
                raw.setValue(it.key(), it.value());
            raw.sync();
        }
        forgetParsedCopy(m_app);
        open();
    }

private:
    void open()
    {
        m_store = std::make_unique<SecureQSettings>(org, m_app, nullptr, true);
        m_repo = std::make_unique<SecureAppSettingsRepository>(m_store.get());
    }
    void close()
    {
        m_repo.reset();
        m_store.reset();
    }

    QString m_app;
    std::unique_ptr<SecureQSettings> m_store;
    std::unique_ptr<SecureAppSettingsRepository> m_repo;
};

inline void initTestEnvironment()
{
    QStandardPaths::setTestModeEnabled(true);
    // No real keychain is ever reached from these tests.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/corvane-test-bus");
}

// Makes the settings file a link to what it held, so the store reads on and
// refuses every change (it never writes through a link); the returned guard
// puts the file back. A file not written yet is written first.
[[nodiscard]] inline auto refuseWrites(SecureQSettings *store)
{
    if (!QFile::exists(store->fileName()))
        store->setValue(QStringLiteral("Test/fileMade"), true);
    store->flush();
    const QString path = store->fileName();
    const QString target = path + QStringLiteral(".held");
    if (QFile::rename(path, target))
        QFile::link(target, path);
    return qScopeGuard([path, target] {
        QFile::remove(path);
        QFile::rename(target, path);
    });
}

} // namespace settingstest
