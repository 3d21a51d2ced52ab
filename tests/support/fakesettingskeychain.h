#pragma once

#include "core/keychainjob.h"
#include "core/settingskeychain.h"

#include <QHash>
#include <QMetaObject>
#include <QMutex>
#include <QPointer>
#include <QSemaphore>
#include <QTimer>

#include <atomic>

// A keychain for the settings store's tests. Entries live in memory; the mode
// decides how every job answers: at once, with an error, after a delay, or
// never (the store's own time limit must end the wait).
class FakeSettingsKeychain : public SettingsKeychain
{
public:
    enum class Mode { Answer, Fail, Slow, Hang };

    void setMode(Mode mode, int delayMs = 0)
    {
        m_mode = mode;
        m_delayMs = delayMs;
    }

    void setEntry(const QString &key, const QByteArray &data)
    {
        QMutexLocker locker(&m_mutex);
        m_entries.insert(key, data);
    }
    QByteArray entry(const QString &key) const
    {
        QMutexLocker locker(&m_mutex);
        return m_entries.value(key);
    }
    bool hasEntry(const QString &key) const
    {
        QMutexLocker locker(&m_mutex);
        return m_entries.contains(key);
    }

    int reads() const { return m_reads; }
    int writes() const { return m_writes; }
    QString lastService() const
    {
        QMutexLocker locker(&m_mutex);
        return m_lastService;
    }

    // Released once for every job that starts; a hanging job is already
    // among those failHungJobs() ends by then.
    QSemaphore started;

    // Ends every job that hangs so far with an error, in the job's own thread,
    // and every job that starts later fails at once.
    void failHungJobs()
    {
        QMutexLocker locker(&m_mutex);
        m_mode = Mode::Fail;
        for (const QPointer<KeychainJob> &job : std::as_const(m_hung)) {
            if (job)
                QMetaObject::invokeMethod(
                        job, [job] { static_cast<Job *>(job.data())->fail(); },
                        Qt::QueuedConnection);
        }
        m_hung.clear();
    }

    std::unique_ptr<KeychainJob> createReadJob(const QString &service, const QString &key) override
    {
        ++m_reads;
        return std::make_unique<Job>(this, service, key, QByteArray(), false);
    }
    std::unique_ptr<KeychainJob> createWriteJob(const QString &service, const QString &key,
                                                const QByteArray &data) override
    {
        ++m_writes;
        return std::make_unique<Job>(this, service, key, data, true);
    }

private:
    class Job : public KeychainJob
    {
    public:
        Job(FakeSettingsKeychain *owner, const QString &service, const QString &key,
            const QByteArray &data, bool write)
            : m_owner(owner), m_service(service), m_key(key), m_data(data), m_write(write)
        {
        }

        void start() override
        {
            // A test that sees the start may fail the hung jobs at once: the
            // job is listed before the start is announced, under the same lock
            // as the mode, or it would hang past failHungJobs().
            QMutexLocker locker(&m_owner->m_mutex);
            const Mode mode = m_owner->m_mode.load();
            if (mode == Mode::Hang)
                m_owner->m_hung.append(QPointer<KeychainJob>(this));
            locker.unlock();
            m_owner->started.release();
            switch (mode) {
            case Mode::Answer:
                answer();
                break;
            case Mode::Fail:
                fail();
                break;
            case Mode::Slow:
                QTimer::singleShot(m_owner->m_delayMs.load(), this, [this] { answer(); });
                break;
            case Mode::Hang:
                break;
            }
        }

        void fail()
        {
            finish(Result::Failed, QByteArray(), QStringLiteral("fake keychain failure"));
        }

    private:
        void answer()
        {
            QMutexLocker locker(&m_owner->m_mutex);
            m_owner->m_lastService = m_service;
            if (m_write) {
                m_owner->m_entries.insert(m_key, m_data);
                locker.unlock();
                finish(Result::Ok, QByteArray(), QString());
                return;
            }
            const auto found = m_owner->m_entries.constFind(m_key);
            if (found == m_owner->m_entries.constEnd()) {
                locker.unlock();
                finish(Result::NotFound, QByteArray(), QStringLiteral("Entry not found"));
                return;
            }
            const QByteArray data = found.value();
            locker.unlock();
            finish(Result::Ok, data, QString());
        }

        FakeSettingsKeychain *m_owner;
        QString m_service;
        QString m_key;
        QByteArray m_data;
        bool m_write;
    };

    mutable QMutex m_mutex;
    QHash<QString, QByteArray> m_entries;
    QString m_lastService;
    QList<QPointer<KeychainJob>> m_hung;
    std::atomic<Mode> m_mode{ Mode::Answer };
    std::atomic<int> m_delayMs{ 0 };
    std::atomic<int> m_reads{ 0 };
    std::atomic<int> m_writes{ 0 };
};
