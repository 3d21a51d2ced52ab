#pragma once

#include <QDir>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QRandomGenerator>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

// A copy of `sleep` under a name no other process has, so tests can look for it and kill
// it by name without touching anything else on the machine. Whatever is still running
// is stopped by process id when the copy goes away.
class SleepCopy
{
public:
    SleepCopy()
    {
        // Process names are cut at 15 characters; this one stays below.
        static const char alphabet[] = "abcdefghijklmnopqrstuvwxyz";
        m_name = QStringLiteral("csl");
        for (int i = 0; i < 10; ++i)
            m_name += QLatin1Char(alphabet[QRandomGenerator::global()->bounded(26)]);
        m_path = QDir::tempPath() + QLatin1Char('/') + m_name;
        m_ready = QFile::copy(QStringLiteral("/usr/bin/sleep"), m_path) &&
                QFile::setPermissions(m_path, QFile::ReadOwner | QFile::ExeOwner);
    }
    ~SleepCopy()
    {
        stopAll();
        QFile::remove(m_path);
    }
    SleepCopy(const SleepCopy &) = delete;
    SleepCopy &operator=(const SleepCopy &) = delete;

    bool isReady() const { return m_ready; }
    QString name() const { return m_name; }
    QString path() const { return m_path; }

    // Starts one copy sleeping for a minute; the caller may prepare the process first.
    QProcess *start(const std::function<void(QProcess &)> &prepare = {})
    {
        auto process = std::make_unique<QProcess>();
        if (prepare)
            prepare(*process);
        process->start(m_path, { QStringLiteral("60") });
        if (!process->waitForStarted())
            return nullptr;
        m_processes.push_back(std::move(process));
        return m_processes.back().get();
    }

    void stopAll()
    {
        for (auto &process : m_processes) {
            if (process->state() != QProcess::NotRunning) {
                process->kill(); // SIGKILL to this process id only
                process->waitForFinished();
            }
        }
        m_processes.clear();
    }

private:
    QString m_name;
    QString m_path;
    bool m_ready = false;
    std::vector<std::unique_ptr<QProcess>> m_processes;
};
