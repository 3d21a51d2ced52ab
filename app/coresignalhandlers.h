#pragma once

#include <QList>
#include <QObject>
#include <QString>

class ApiCountryListModel;
class QTimer;
class CoreController;

// The one place where the objects that the composition root made are
// connected to each other, in handler groups that run once, in a fixed
// order, right after everything was built. The order matters: where two
// groups connect to the same signal, the earlier group's reaction runs
// first. Every callable looks the root's objects up when it runs.
class CoreSignalHandlers : public QObject
{
    Q_OBJECT

public:
    CoreSignalHandlers(CoreController *coreController, QObject *parent);

    void initAllHandlers();

    void initErrorMessagesHandler();
    void initSettingsSplitTunnelingHandler();
    void initInstallControllerHandler();
    void initExportControllerHandler();
    void initImportControllerHandler();
    void initApiCountryModelUpdateHandler();
    void initCountryListSortModeHandler();
    void initCountryListStateHandler();
    void initSubscriptionRefreshHandler();
    void initAdminConfigRevokedHandler();
    void initPassphraseRequestHandler();
    void initTranslationsUpdatedHandler();
    void initLanguageHandler();
    void initAutoConnectHandler();
    void initCorvaneDnsToggledHandler();
    void initServersModelUpdateHandler();
    void initClientManagementModelUpdateHandler();
    void initSitesModelUpdateHandler();
    void initAllowedDnsModelUpdateHandler();
    void initAppSplitTunnelingModelUpdateHandler();
    void initPrepareConfigHandler();
    void initUnsupportedConnectDrawerHandler();
    void initBackNavigationHandler();
    void initStrictKillSwitchHandler();
    void initNotificationHandler();
    void initUpdateFoundHandler();
    void initLocalProxyHandler();

    // A connection asked for at start (the "connect" option) takes the place
    // of the automatic one: one start, one toggle.
    void cancelAutoConnect();

private:
    // Steps A: a connection is asked for the default server.
    void prepareConfig();
    // Steps B: a validator answered.
    void onConfigValidated(bool isValid);
    // The tray's Connect: the connection opens directly, but a server that
    // cannot connect says why instead of failing in silence.
    void connectFromTray();
    void migrateFavoriteLocations();
    // The location picker and the configuration-files list.
    QList<ApiCountryListModel *> countryLists() const;

    CoreController *m_coreController;
    // The server whose configuration is being validated. Validators answer
    // late (a pool task, a captcha the user solves minutes later); an answer
    // opens the connection only while that server is still the default.
    QString m_validatingServerId;
    // The automatic connection's wait, while it runs.
    QTimer *m_autoConnectTimer = nullptr;
};
