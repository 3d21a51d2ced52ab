#pragma once

#include "app/notificationhandler.h"

#include <QPointer>
#include <QString>
#include <QSystemTrayIcon>

#include <memory>
#include <optional>

class QAction;
class QMenu;

// The notification handler of this platform: a tray icon whose picture and
// menu follow the connection state, and balloon messages for connection
// changes. The icon's Qt parent is the handler's parent; the menu is owned
// here.
//
// Test seams (nothing else changes): trayIconPath() is the resource path of
// the picture last set, so the state table can be checked without the
// pictures; setSystemTrayAvailableForTesting() overrides whether a tray host
// exists (CI has none), which decides what closing the window does.
class SystemTrayNotificationHandler : public NotificationHandler
{
    Q_OBJECT

public:
    explicit SystemTrayNotificationHandler(QObject *parent);
    ~SystemTrayNotificationHandler() override;

    // Whether the desktop shows a tray: without one the window is the only
    // way back into the program, so it is never hidden for the tray's sake.
    static bool isSystemTrayAvailable();
    static void setSystemTrayAvailableForTesting(std::optional<bool> available);

    void setTrayState(Vpn::ConnectionState state);
    void setTrayIcon(const QString &path);
    QString trayIconPath() const { return m_trayIconPath; }
    QString websiteUrl() const { return m_websiteUrl; }

public slots:
    void setConnectionState(Vpn::ConnectionState state) override;
    void onTranslationsUpdated() override;
    void updateWebsiteUrl(const QString &newWebsiteUrl);
    void onTrayActivated(QSystemTrayIcon::ActivationReason reason);

protected:
    void notify(Message type, const QString &title, const QString &message, int timerMsec) override;

private:
    std::unique_ptr<QMenu> m_menu;
    // Owned by the parent, which may delete it first.
    QPointer<QSystemTrayIcon> m_systemTrayIcon;

    QAction *m_trayActionShow = nullptr;
    QAction *m_trayActionConnect = nullptr;
    QAction *m_trayActionDisconnect = nullptr;
    QAction *m_trayActionVisitWebSite = nullptr;
    QAction *m_trayActionQuit = nullptr;

    const QString m_trayIconActive = QStringLiteral("active.png");
    const QString m_trayIconDefault = QStringLiteral("default.png");
    const QString m_trayIconError = QStringLiteral("error.png");

    QString m_websiteUrl;
    QString m_trayIconPath;
};
