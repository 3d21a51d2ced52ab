#pragma once

#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QtGlobal>

// Collects Qt's log messages from every thread while it lives, so a test can
// check which warnings were raised and how often; the messages are still
// printed through the handler it replaced.
class MessageCatcher
{
public:
    struct Message
    {
        QtMsgType type;
        QString text;
    };

    MessageCatcher()
    {
        QMutexLocker lock(&mutex());
        current() = this;
        m_previous = qInstallMessageHandler(&MessageCatcher::handle);
    }
    ~MessageCatcher()
    {
        QMutexLocker lock(&mutex());
        qInstallMessageHandler(m_previous);
        current() = nullptr;
    }
    MessageCatcher(const MessageCatcher &) = delete;
    MessageCatcher &operator=(const MessageCatcher &) = delete;

    QList<Message> messages() const
    {
        QMutexLocker lock(&mutex());
        return m_messages;
    }
    // How many messages of this type had exactly this text.
    int count(QtMsgType type, const QString &text) const
    {
        int n = 0;
        for (const Message &message : messages())
            n += (message.type == type && message.text == text) ? 1 : 0;
        return n;
    }
    int countContaining(QtMsgType type, const QString &part) const
    {
        int n = 0;
        for (const Message &message : messages())
            n += (message.type == type && message.text.contains(part)) ? 1 : 0;
        return n;
    }
    // Every text, for failure output.
    QString dump() const
    {
        QString all;
        for (const Message &message : messages())
            all += QString::number(int(message.type)) + QLatin1Char(' ') + message.text +
                    QLatin1Char('\n');
        return all;
    }
    void clear()
    {
        QMutexLocker lock(&mutex());
        m_messages.clear();
    }

private:
    static QMutex &mutex()
    {
        static QMutex m;
        return m;
    }
    static MessageCatcher *&current()
    {
        static MessageCatcher *c = nullptr;
        return c;
    }
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        QtMessageHandler previous = nullptr;
        {
            QMutexLocker lock(&mutex());
            if (MessageCatcher *catcher = current()) {
                catcher->m_messages.append({ type, text });
                previous = catcher->m_previous;
            }
        }
        if (previous)
            previous(type, context, text);
    }

    QtMessageHandler m_previous = nullptr;
    QList<Message> m_messages;
};
