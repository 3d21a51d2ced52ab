#pragma once

#include "core/errorcode.h"
#include "models/pageloader.h"

#include <QMargins>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>

class ServersController;

// The navigation hub between the controllers and the QML window: turns a page
// value into its file, and carries the requests to push, close and show pages
// and messages. It decides nothing about the stack itself; the start page does.
class PageController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int safeAreaTopMargin READ getSafeAreaTopMargin NOTIFY safeAreaTopMarginChanged)
    Q_PROPERTY(int safeAreaBottomMargin READ getSafeAreaBottomMargin NOTIFY
                       safeAreaBottomMarginChanged)
    Q_PROPERTY(int imeHeight READ getImeHeight NOTIFY imeHeightChanged)

public:
    // Where the start-minimised choice comes from (the settings facade). Taken
    // as a function so this controller needs nothing above it.
    using StartMinimizedQuery = std::function<bool()>;

    // `serversController` is not owned and must outlive the controller.
    PageController(ServersController *serversController, StartMinimizedQuery isStartMinimized,
                   QObject *parent = nullptr);

    // The user text of an error code with a link to its help article (the
    // number as plain text when the build set no documentation site); what
    // `showErrorMessage(ErrorCode)` hands to the snackbar. A build without a
    // hosted service is no error: that code becomes a plain notification.
    static QString errorMessageText(corvane::ErrorCode code);
    // The same link before a message of the caller's (a reader's reason, a
    // fingerprint): plain text, which the snackbar escapes as it draws it.
    static QString errorMessageText(corvane::ErrorCode code, const QString &message);

public slots:
    bool isStartPageVisible() const;
    QString getPagePath(PageLoader::PageEnum page) const;

    void closeWindow();
    void hideWindow();

    unsigned int getInitialPageNavigationBarColor() const;
    void updateNavigationBarColor(int color);

    void showOnStartup();
    bool shouldStartMinimized() const;

    bool isTriggeredByConnectButton() const;
    void setTriggeredByConnectButton(bool trigger);

    void closeApplication();

    bool isEdgeToEdgeEnabled() const;
    int getStatusBarHeight() const;
    int getNavigationBarHeight() const;

    int getSafeAreaTopMargin() const;
    int getSafeAreaBottomMargin() const;
    void setSafeAreaMargins(const QMargins &margins);

    int getImeHeight() const;

signals:
    void goToPage(PageLoader::PageEnum page, bool slide = true,
                  const QVariantMap &pageProperties = QVariantMap());
    void goToStartPage();
    void goToPageHome();
    void goToPageSettings();
    void goToPageViewConfig();
    void goToPageSettingsServerServices();
    void goToPageSettingsBackup();
    void goToShareConnectionPage(const QString &headerText, const QString &configContentHeaderText,
                                 const QString &configCaption, const QString &configExtension,
                                 const QString &configFileName);
    void closePage();
    void restorePageHomeState(bool isContainerInstalled = false);

    void showErrorMessage(corvane::ErrorCode errorCode);
    void showErrorMessage(const QString &errorMessage);
    void showNotificationMessage(const QString &message);
    // Shown as an error that stays until the user closes it, and comes back
    // when a message shown over it goes: the store's word on a damaged file,
    // which names the only place the user's data survives.
    void showLastingMessage(const QString &message);

    void showBusyIndicator(bool visible);
    void disableControls(bool disabled);
    void disableTabBar(bool disabled);

    void hideMainWindow();
    void raiseMainWindow();

    void showPassphraseRequestDrawer();
    void passphraseRequestDrawerClosed(const QString &passphrase);
    void unsupportedConnectDrawerRequested();

    void escapePressed();

    void imeHeightChanged(int height);
    void safeAreaTopMarginChanged();
    void safeAreaBottomMarginChanged();

private slots:
    void onShowErrorMessage(corvane::ErrorCode errorCode);

private:
    ServersController *m_serversController;
    StartMinimizedQuery m_isStartMinimized;
    QMargins m_safeAreaMargins;
    int m_imeHeight = 0;
    bool m_isTriggeredByConnectButton = false;
};
