#pragma once

#include "vpn/connectionstate.h"

#include <QObject>
#include <QString>

// The application's notification object: announces connection changes and
// carries the requests that come back from wherever the notifications are
// shown. The concrete kind for this platform is the tray handler; the
// signal wiring makes one through create() and connects it.
class NotificationHandler : public QObject
{
    Q_OBJECT

public:
    enum Message {
        None = 0,
        UnsecuredNetwork = 1,
    };
    Q_ENUM(Message)

    // The tray handler, with the composition root as its parent.
    static NotificationHandler *create(QObject *parent);
    // The handler alive now; null when there is none.
    static NotificationHandler *instance();

    ~NotificationHandler() override;

    void unsecuredNetworkNotification(const QString &networkName);
    void messageClickHandle();

public slots:
    virtual void setConnectionState(Vpn::ConnectionState state);
    virtual void onTranslationsUpdated();

signals:
    void notificationShown(const QString &title, const QString &message);
    void notificationClicked(NotificationHandler::Message message);
    void raiseRequested();
    void connectRequested();
    void disconnectRequested();

protected:
    explicit NotificationHandler(QObject *parent);

    virtual void notify(Message type, const QString &title, const QString &message,
                        int timerMsec) = 0;
    virtual void notifyInternal(Message type, const QString &title, const QString &message,
                                int timerMsec);

private:
    Message m_lastMessage = None;
    bool m_connected = false;
};
