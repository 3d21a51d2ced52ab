#pragma once

#include <QObject>
#include <QSharedPointer>

#include <memory>

class QLocale;
class QQmlApplicationEngine;
class DirectionalTranslator;
class SecureQSettings;
class VpnConnection;

class SecureAppSettingsRepository;
class SecureServersRepository;

class AllowedDnsController;
class AppSplitTunnelingController;
class ConnectionController;
class ExportController;
class ImportController;
class InstallController;
class IpSplitTunnelingController;
class LocalProxyController;
class NewsController;
class ServersController;
class ServicesCatalogController;
class SettingsController;
class StorePurchaseController;
class SubscriptionController;
class UpdateController;
class UsersController;

class ContainersModel;
class CwgConfigModel;
class OpenVpnConfigModel;
class ProtocolsModel;
class ServersModel;
class SftpConfigModel;
class Socks5ProxyConfigModel;
class TorConfigModel;
class WireGuardConfigModel;
class XrayConfigModel;
class XrayConfigSnapshotsModel;
class MtProxyConfigModel;
class TelemtConfigModel;
class TProxyConfigModel;
class ClientManagementModel;
class NewsModel;
class LanguageModel;
class IpSplitTunnelingModel;
class AllowedDnsModel;
class AppSplitTunnelingModel;
class ApiAccountInfoModel;
class ApiBenefitsModel;
class ApiCountryListModel;
class ApiCountryModel;
class ApiDevicesModel;
class ApiServicesModel;
class ApiSubscriptionPlansModel;

class FocusController;
class NetworkReachabilityController;
class PageController;
class SystemController;

class AllowedDnsUiController;
class ApiNewsUiController;
class AppSplitTunnelingUiController;
class ConnectionUiController;
class ExportUiController;
class ImportUiController;
class InstallUiController;
class IpSplitTunnelingUiController;
class LanguageUiController;
class LocalProxyUiController;
class LogsUiController;
class ServersUiController;
class ServicesCatalogUiController;
class SettingsUiController;
class SubscriptionUiController;
class UpdateUiController;

class CoreSignalHandlers;
class NotificationHandler;

// The composition root: creates the repositories, the back-end controllers,
// the models and the user-interface controllers in a fixed order, publishes
// them to QML, and carries the start-up actions that need several of them.
// Everything it makes is its Qt child, except the plain back-end classes,
// which it keeps for the life of the process.
class CoreController : public QObject
{
    Q_OBJECT

public:
    CoreController(const QSharedPointer<VpnConnection> &vpnConnection, SecureQSettings *settings,
                   QQmlApplicationEngine *engine, QObject *parent = nullptr, bool flag = false);
    ~CoreController() override;

    PageController *pageController() const;
    // The tray handler that the signal wiring made; null before it ran.
    NotificationHandler *notificationHandler() const;

    // Hands the loaded window to the file chooser and tells the window when
    // its first frame is on screen; before the window is first drawn.
    void setQmlRoot();
    void checkForAppUpdates();
    // Switches the privileged service's own log to the stored setting. It waits
    // for the service (up to its wait, in a nested loop), so the application
    // calls it once the window is on screen, never before the first frame.
    void applyServiceLogSetting();
    // Starts following the computer's network reachability. Loading the
    // reachability backend asks the system's network service, so the
    // application calls it once the window is on screen; until then the pages
    // see access.
    void watchNetworkReachability();
    void openConnectionByIndex(int index);
    void importConfigFromData(const QString &data);
    void updateTranslator(const QLocale &locale);
    void setQmlContextProperty(const QString &name, QObject *object);

    SecureAppSettingsRepository *appSettingsRepository() const;
    SecureServersRepository *serversRepository() const;
    // The start's server rows are all in the list (told by startRowsIn()).
    bool hasStartRows() const { return m_startRowsIn; }

signals:
    void translationsUpdated();
    void websiteUrlChanged(const QString &newUrl);
    // The start's server rows are all in the list: the home page has what it
    // shows of them.
    void startRowsIn();

private:
    bool m_startRowsIn = false;
    // The wiring reaches everything the root holds, as it runs.
    friend class CoreSignalHandlers;

    void initRepositories();
    void initCoreControllers();
    void initModels();
    void initControllers();
    void initSignalHandlers();
    void initSettingsProblemMessages();
    void initAndroidController();
    void initAppleController();
    void initLogging();

    QQmlApplicationEngine *m_engine;
    SecureQSettings *m_settings;
    QSharedPointer<VpnConnection> m_vpnConnection;
    DirectionalTranslator *m_translator = nullptr;

    SecureServersRepository *m_serversRepository = nullptr;
    SecureAppSettingsRepository *m_appSettingsRepository = nullptr;

    // Back-end controllers. The plain classes have no Qt parent; the root keeps
    // them until its own end, after its children.
    ServersController *m_serversController = nullptr;
    std::unique_ptr<AppSplitTunnelingController> m_appSplitTunnelingController;
    UsersController *m_usersController = nullptr;
    IpSplitTunnelingController *m_ipSplitTunnelingController = nullptr;
    std::unique_ptr<AllowedDnsController> m_allowedDnsController;
    std::unique_ptr<ServicesCatalogController> m_servicesCatalogController;
    std::unique_ptr<SubscriptionController> m_subscriptionController;
    std::unique_ptr<StorePurchaseController> m_storePurchaseController;
    std::unique_ptr<NewsController> m_newsController;
    UpdateController *m_updateController = nullptr;
    InstallController *m_installController = nullptr;
    ExportController *m_exportController = nullptr;
    ImportController *m_importController = nullptr;
    ConnectionController *m_connectionController = nullptr;
    SettingsController *m_settingsController = nullptr;
    LocalProxyController *m_localProxyController = nullptr;

    // Models
    ContainersModel *m_containersModel = nullptr;
    ContainersModel *m_defaultServerContainersModel = nullptr;
    ServersModel *m_serversModel = nullptr;
    LanguageModel *m_languageModel = nullptr;
    IpSplitTunnelingModel *m_ipSplitTunnelingModel = nullptr;
    AllowedDnsModel *m_allowedDnsModel = nullptr;
    AppSplitTunnelingModel *m_appSplitTunnelingModel = nullptr;
    ProtocolsModel *m_protocolsModel = nullptr;
    OpenVpnConfigModel *m_openVpnConfigModel = nullptr;
    WireGuardConfigModel *m_wireGuardConfigModel = nullptr;
    CwgConfigModel *m_cwgConfigModel = nullptr;
    XrayConfigModel *m_xrayConfigModel = nullptr;
    XrayConfigSnapshotsModel *m_xrayConfigSnapshotsModel = nullptr;
    TorConfigModel *m_torConfigModel = nullptr;
    SftpConfigModel *m_sftpConfigModel = nullptr;
    Socks5ProxyConfigModel *m_socks5ProxyConfigModel = nullptr;
    MtProxyConfigModel *m_mtProxyConfigModel = nullptr;
    TelemtConfigModel *m_telemtConfigModel = nullptr;
    TProxyConfigModel *m_tProxyConfigModel = nullptr;
    ClientManagementModel *m_clientManagementModel = nullptr;
    ApiServicesModel *m_apiServicesModel = nullptr;
    ApiCountryModel *m_apiCountryModel = nullptr;
    ApiCountryListModel *m_apiCountryListModel = nullptr;
    ApiCountryListModel *m_apiConfigsCountryListModel = nullptr;
    ApiSubscriptionPlansModel *m_apiSubscriptionPlansModel = nullptr;
    ApiBenefitsModel *m_apiBenefitsModel = nullptr;
    ApiAccountInfoModel *m_apiAccountInfoModel = nullptr;
    ApiDevicesModel *m_apiDevicesModel = nullptr;
    NewsModel *m_newsModel = nullptr;

    // User-interface controllers
    ConnectionUiController *m_connectionUiController = nullptr;
    FocusController *m_focusController = nullptr;
    InstallUiController *m_installUiController = nullptr;
    ImportUiController *m_importUiController = nullptr;
    ExportUiController *m_exportUiController = nullptr;
    LanguageUiController *m_languageUiController = nullptr;
    SettingsUiController *m_settingsUiController = nullptr;
    LocalProxyUiController *m_localProxyUiController = nullptr;
    LogsUiController *m_logsUiController = nullptr;
    PageController *m_pageController = nullptr;
    ServersUiController *m_serversUiController = nullptr;
    IpSplitTunnelingUiController *m_ipSplitTunnelingUiController = nullptr;
    AllowedDnsUiController *m_allowedDnsUiController = nullptr;
    AppSplitTunnelingUiController *m_appSplitTunnelingUiController = nullptr;
    SystemController *m_systemController = nullptr;
    NetworkReachabilityController *m_networkReachabilityController = nullptr;
    ServicesCatalogUiController *m_servicesCatalogUiController = nullptr;
    SubscriptionUiController *m_subscriptionUiController = nullptr;
    ApiNewsUiController *m_apiNewsUiController = nullptr;
    UpdateUiController *m_updateUiController = nullptr;

    CoreSignalHandlers *m_signalHandlers = nullptr;
    NotificationHandler *m_notificationHandler = nullptr;
};
