/*
 * Keeps a tray icon, its menu and its balloon messages in step with the connection state. The
 * constructor builds the menu, fills in the texts, sets the first picture and only then shows the
 * icon. Later states arrive through setConnectionState(), which updates the tray by way of
 * setTrayState() and setTrayIcon() before the base class handles them. Clicks travel the other
 * way, as signals that ask for the window, a connection or its end, while the website and quit
 * entries act directly.
 */
#include "app/systemtraynotificationhandler.h"

#include "app/services/buildaddresses.h"
#include "app/services/linkopener.h"
#include "core/logger.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QMetaEnum>
#include <QPixmap>
#include <QUrl>

namespace {

// Built on first use, so it doesn't depend on the order in which static objects are initialised.
Logger &systemTrayNotificationHandlerLogger()
{
    static Logger instance(QStringLiteral("SystemTrayNotificationHandler"));
    return instance;
}

const QString productName = QStringLiteral("VadevodIVE");
const QString trayPicturePath = QStringLiteral(":/images/tray/%1");

// Empty means the desktop is asked; true or false replaces its answer for the whole process.
std::optional<bool> trayAvailableOverride;

} // namespace

SystemTrayNotificationHandler::SystemTrayNotificationHandler(QObject *parent)
    : NotificationHandler(parent), m_menu(std::make_unique<QMenu>()),
      m_systemTrayIcon(new QSystemTrayIcon(parent)),
      m_websiteUrl(corvane::buildAddresses::value(corvane::buildAddresses::Address::Website))
{
    // The entries are created without text; onTranslationsUpdated() below fills them in, so the
    // wording is kept in one place. All of them must exist before that call and before
    // setTrayState(), which use the pointers unchecked.
    m_trayActionShow =
            m_menu->addAction(QIcon(QStringLiteral(":/images/tray/application.png")), QString());
    connect(m_trayActionShow, &QAction::triggered, this,
            &SystemTrayNotificationHandler::raiseRequested);
    m_menu->addSeparator();
    m_trayActionConnect = m_menu->addAction(QString());
    connect(m_trayActionConnect, &QAction::triggered, this,
            &SystemTrayNotificationHandler::connectRequested);
    m_trayActionDisconnect = m_menu->addAction(QString());
    connect(m_trayActionDisconnect, &QAction::triggered, this,
            &SystemTrayNotificationHandler::disconnectRequested);
    m_menu->addSeparator();
    m_trayActionVisitWebSite =
            m_menu->addAction(QIcon(QStringLiteral(":/images/tray/link.png")), QString());
    // The address comes from the build settings or a translation: it goes
    // through the one link check, which opens only https pages.
    connect(
            m_trayActionVisitWebSite, &QAction::triggered, m_trayActionVisitWebSite,
            [this] { LinkOpener::openExternal(QUrl(m_websiteUrl, QUrl::StrictMode)); },
            Qt::DirectConnection);
    // A build without a website has nothing to visit.
    m_trayActionVisitWebSite->setVisible(!m_websiteUrl.isEmpty());
    m_trayActionQuit =
            m_menu->addAction(QIcon(QStringLiteral(":/images/tray/cancel.png")), QString());
    connect(m_trayActionQuit, &QAction::triggered, this, &QCoreApplication::quit);
    onTranslationsUpdated();

    // The picture first: an icon shown without one is refused with a warning.
    setTrayState(Vpn::Disconnected);
    // The icon doesn't take ownership of the menu, which is why the destructor has to detach it.
    m_systemTrayIcon->setContextMenu(m_menu.get());
    connect(m_systemTrayIcon, &QSystemTrayIcon::activated, this,
            &SystemTrayNotificationHandler::onTrayActivated);
    m_systemTrayIcon->show();
}

SystemTrayNotificationHandler::~SystemTrayNotificationHandler()
{
    // The icon belongs to the parent and may outlive this handler by a
    // moment; it must not keep pointing at the menu that goes now.
    if (m_systemTrayIcon) {
        // The menu is still alive here, since members are destroyed after the destructor's body.
        // The QPointer is null if the parent has already deleted the icon.
        m_systemTrayIcon->setContextMenu(nullptr);
        m_systemTrayIcon->hide();
    }
}

bool SystemTrayNotificationHandler::isSystemTrayAvailable()
{
    if (trayAvailableOverride)
        return *trayAvailableOverride;
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void SystemTrayNotificationHandler::setSystemTrayAvailableForTesting(std::optional<bool> available)
{
    trayAvailableOverride = available;
}

// The constructor calls setTrayState() instead, so the starting picture doesn't pass through the
// base class as a change of state.
void SystemTrayNotificationHandler::setConnectionState(Vpn::ConnectionState state)
{
    setTrayState(state);
    NotificationHandler::setConnectionState(state);
}

// Safe to repeat, as each call replaces the texts in the current language. The product name is
// joined on outside tr() and so stays the same in every language.
void SystemTrayNotificationHandler::onTranslationsUpdated()
{
    m_trayActionShow->setText(tr("Show") + QLatin1Char(' ') + productName);
    m_trayActionConnect->setText(tr("Connect"));
    m_trayActionDisconnect->setText(tr("Disconnect"));
    m_trayActionVisitWebSite->setText(tr("Visit Website"));
    m_trayActionQuit->setText(tr("Quit") + QLatin1Char(' ') + productName);
}

void SystemTrayNotificationHandler::updateWebsiteUrl(const QString &newWebsiteUrl)
{
    systemTrayNotificationHandlerLogger().debug() << "Updated website URL:" << newWebsiteUrl;
    // The menu entry reads this member when it is clicked, so a new address needs no new
    // connection; an empty one hides the entry.
    m_websiteUrl = newWebsiteUrl;
    m_trayActionVisitWebSite->setVisible(!m_websiteUrl.isEmpty());
}

void SystemTrayNotificationHandler::onTrayActivated(QSystemTrayIcon::ActivationReason reason)
{
    // Other reasons, such as a request for the context menu or a middle click, don't raise the
    // window.
    if (reason == QSystemTrayIcon::DoubleClick || reason == QSystemTrayIcon::Trigger)
        emit raiseRequested();
}

void SystemTrayNotificationHandler::setTrayState(Vpn::ConnectionState state)
{
    // Starts from the default picture with connecting disabled, and each case changes only what
    // differs. Error gives the error picture with Connect enabled, Connected the active picture
    // with Disconnect enabled; a state on the way keeps both starting values.
    QString icon = m_trayIconDefault;
    bool canConnect = false;
    switch (state) {
    case Vpn::Disconnected:
        canConnect = true;
        break;
    case Vpn::Error:
        icon = m_trayIconError;
        canConnect = true;
        break;
    case Vpn::Connected:
        icon = m_trayIconActive;
        break;
    default:
        // Every state on the way, Unknown and any other value: Disconnect is
        // the one action that makes sense.
        break;
    }
    // valueToKey() returns null for a value the enum doesn't name, and the log then shows its
    // number.
    const char *name = QMetaEnum::fromType<Vpn::ConnectionState>().valueToKey(state);
    systemTrayNotificationHandlerLogger().info()
            << "Tray shows the state"
            << (name ? QString::fromLatin1(name) : QString::number(int(state)));
    // The two are always set to opposite values, so exactly one of them can be clicked.
    m_trayActionConnect->setEnabled(canConnect);
    m_trayActionDisconnect->setEnabled(!canConnect);
    setTrayIcon(trayPicturePath.arg(icon));
}

void SystemTrayNotificationHandler::setTrayIcon(const QString &path)
{
    // Stored before the picture is loaded, so trayIconPath() reports the path even when no image
    // can be read from it.
    m_trayIconPath = path;
    const QImage picture =
            QImage(path).scaled(128, 128, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QIcon icon(QPixmap::fromImage(picture));
    // Marks the picture as a mask, which lets the platform recolour it to suit the place where it
    // is shown.
    icon.setIsMask(true);
    m_systemTrayIcon->setIcon(icon);
}

// The kind of message is ignored: every balloon looks the same apart from its title, text and
// duration, and the tray's own picture isn't touched.
void SystemTrayNotificationHandler::notify(Message, const QString &title, const QString &message,
                                           int timerMsec)
{
    // The balloon carries the connected picture of the tray.
    m_systemTrayIcon->showMessage(title, message, QIcon(trayPicturePath.arg(m_trayIconActive)),
                                  timerMsec);
}
