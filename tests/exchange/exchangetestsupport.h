#pragma once

#include "exchange/importcontroller.h"
#include "settings/secureserversrepository.h"
#include "tests/settings/settingstestsupport.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>

#include <memory>

namespace exchangetest {

// The formats as the import controller stores them in ImportResult::configType.
enum Format : int {
    Corvane = 0,
    OpenVpn = 1,
    WireGuard = 2,
    Cwg = 3,
    Xray = 4,
    ShadowSocks = 5,
    Backup = 6,
    XraySettings = 7,
    Invalid = 8,
};

inline QJsonObject obj(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

inline QByteArray indented(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

// An import controller on a private settings file and server list.
class Importer
{
public:
    Importer()
        : m_file(std::make_unique<settingstest::SettingsFile>()),
          m_servers(std::make_unique<SecureServersRepository>(m_file->store())),
          m_controller(std::make_unique<ImportController>(m_servers.get(), m_file->repo()))
    {
        // A run outside CTest's private HOME finds the list of the run before.
        m_servers->clearServers();
    }

    ImportController &controller() { return *m_controller; }
    SecureServersRepository &servers() { return *m_servers; }
    SecureQSettings *store() { return m_file->store(); }

private:
    std::unique_ptr<settingstest::SettingsFile> m_file;
    std::unique_ptr<SecureServersRepository> m_servers;
    std::unique_ptr<ImportController> m_controller;
};

// Runs a program to its end; fails the test when it cannot start or exits
// non-zero. Returns its standard output.
inline QByteArray run(const QString &program, const QStringList &args, const QByteArray &input = {},
                      int timeoutMs = 60000)
{
    QProcess process;
    process.start(program, args);
    if (!process.waitForStarted(timeoutMs)) {
        qWarning() << program << "did not start";
        return QByteArray("<not started>");
    }
    if (!input.isEmpty())
        process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(timeoutMs);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        qWarning() << program << args << "failed:" << process.readAllStandardError();
    return process.readAllStandardOutput();
}

// A self-hosted user entry as an export of this program would carry it.
inline QJsonObject sampleEntry(int descriptionSize = 20)
{
    QJsonObject entry = obj(R"({"hostName":"198.51.100.7","defaultContainer":"corvane-openvpn",
        "containers":[{"container":"corvane-openvpn",
                       "openvpn":{"last_config":"{\"config\":\"client\\ndev tun\\nauth-user-pass\\n\"}"}}]})");
    entry.insert(QStringLiteral("description"), QString(descriptionSize, QLatin1Char('d')));
    return entry;
}

// Letters that do not compress away, the same for a seed.
inline QString randomText(int size, quint32 seed)
{
    QRandomGenerator random(seed);
    QString text;
    for (int i = 0; i < size; ++i)
        text += QChar(u'a' + random.bounded(26));
    return text;
}

} // namespace exchangetest
