#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// One read or write of a keychain entry. The settings store waits for
// `finished` with a time limit of its own; a job that outlives the wait is
// deleted by the store and must not touch the store afterwards.
class KeychainJob : public QObject
{
    Q_OBJECT

public:
    enum class Result { Pending, Ok, NotFound, Failed };

    using QObject::QObject;

    // Starts the job. It may finish before start() returns.
    virtual void start() = 0;

    Result result() const { return m_result; }
    QByteArray data() const { return m_data; }
    QString errorText() const { return m_errorText; }

signals:
    void finished();

protected:
    void finish(Result result, const QByteArray &data, const QString &errorText)
    {
        m_result = result;
        m_data = data;
        m_errorText = errorText;
        emit finished();
    }

private:
    Result m_result = Result::Pending;
    QByteArray m_data;
    QString m_errorText;
};
