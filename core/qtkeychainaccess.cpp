#include "core/qtkeychainaccess.h"

#include "core/keychainjob.h"

#include <QPointer>

#include <qt6keychain/keychain.h>

namespace {

// Wraps one qtkeychain job. When the store stops waiting and deletes the
// wrapper while the job still runs, the job is handed over to qtkeychain's
// own auto-delete, so it is freed once D-Bus answers and never reports into
// a wrapper that no longer exists.
class QtKeychainJob : public KeychainJob
{
public:
    explicit QtKeychainJob(QKeychain::Job *job) : m_job(job)
    {
        m_job->setAutoDelete(false);
        connect(m_job, &QKeychain::Job::finished, this, [this](QKeychain::Job *job) {
            m_running = false;
            const QKeychain::Error error = job->error();
            QByteArray data;
            if (auto *read = qobject_cast<QKeychain::ReadPasswordJob *>(job))
                data = read->binaryData();
            if (error == QKeychain::NoError)
                finish(Result::Ok, data, QString());
            else if (error == QKeychain::EntryNotFound)
                finish(Result::NotFound, QByteArray(), job->errorString());
            else
                finish(Result::Failed, QByteArray(), job->errorString());
        });
    }

    ~QtKeychainJob() override
    {
        if (!m_job)
            return;
        m_job->disconnect(this);
        if (m_running)
            m_job->setAutoDelete(true);
        else
            m_job->deleteLater();
    }

    void start() override
    {
        m_running = true;
        m_job->start();
    }

private:
    QPointer<QKeychain::Job> m_job;
    bool m_running = false;
};

} // namespace

std::unique_ptr<KeychainJob> QtKeychainAccess::createReadJob(const QString &service,
                                                             const QString &key)
{
    auto *job = new QKeychain::ReadPasswordJob(service);
    job->setKey(key);
    return std::make_unique<QtKeychainJob>(job);
}

std::unique_ptr<KeychainJob>
QtKeychainAccess::createWriteJob(const QString &service, const QString &key, const QByteArray &data)
{
    auto *job = new QKeychain::WritePasswordJob(service);
    job->setKey(key);
    job->setBinaryData(data);
    return std::make_unique<QtKeychainJob>(job);
}
