/*
 * Announces connection changes and unsecured networks, and reports clicks on those messages back
 * as a signal. Both announcing methods end in notifyInternal(), which records the message type
 * before the concrete handler's notify() is called, and messageClickHandle() uses that record up.
 */
#include "app/notificationhandler.h"

#include "app/systemtraynotificationhandler.h"
#include "core/logger.h"

namespace {

Logger &notificationHandlerLogger()
{
    static Logger instance(QStringLiteral("NotificationHandler"));
    return instance;
}

// Not owned: the constructor points it at the newest handler and the destructor clears it.
NotificationHandler *currentHandler = nullptr;

} // namespace

NotificationHandler *NotificationHandler::create(QObject *parent)
{
    return new SystemTrayNotificationHandler(parent);
}

NotificationHandler *NotificationHandler::instance()
{
    return currentHandler;
}

NotificationHandler::NotificationHandler(QObject *parent) : QObject(parent)
{
    currentHandler = this;
}

NotificationHandler::~NotificationHandler()
{
    // A handler made later may have replaced this one, and its pointer has to survive.
    if (currentHandler == this)
        currentHandler = nullptr;
}

void NotificationHandler::unsecuredNetworkNotification(const QString &networkName)
{
    notificationHandlerLogger().debug() << "Unsecured network notification shown";
    notifyInternal(UnsecuredNetwork, tr("VadevodIVE notification"),
                   tr("Unsecured network detected: ") + networkName, 2000);
}

void NotificationHandler::messageClickHandle()
{
    notificationHandlerLogger().debug() << "Message clicked";
    if (m_lastMessage == None) {
        // The logger has no level above error.
        notificationHandlerLogger().error() << "Random message clicked received";
        return;
    }
    const Message clicked = m_lastMessage;
    // Cleared before the signal, so a type recorded by a slot that shows a new message is not
    // wiped.
    m_lastMessage = None;
    emit notificationClicked(clicked);
}

void NotificationHandler::setConnectionState(Vpn::ConnectionState state)
{
    QString title;
    QString message;
    switch (state) {
    case Vpn::Connected:
        m_connected = true;
        title = tr("VadevodIVE");
        message = tr("VPN Connected");
        break;
    case Vpn::Disconnected:
        // A failed attempt never announced a connection, so it is not told
        // as a disconnection either.
        if (!m_connected)
            return;
        m_connected = false;
        title = tr("VadevodIVE");
        message = tr("VPN Disconnected");
        break;
    // The state m_connected stays as it is here, so a disconnection after an intermediate state is
    // still announced.
    default:
        return;
    }
    // Type None also overwrites an earlier UnsecuredNetwork, so a click after this emits no
    // notificationClicked().
    notifyInternal(None, title, message, 2000);
}

void NotificationHandler::onTranslationsUpdated() { }

void NotificationHandler::notifyInternal(Message type, const QString &title, const QString &message,
                                         int timerMsec)
{
    m_lastMessage = type;
    emit notificationShown(title, message);
    notify(type, title, message, timerMsec);
}
