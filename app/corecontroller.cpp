#include "app/corecontroller.h"

#include "app/coresignalhandlers.h"
#include "app/notificationhandler.h"
#include "app/systemtraynotificationhandler.h"

#include "app/services/alloweddnscontroller.h"
#include "app/services/applicationaccess.h"
#include "app/services/directionaltranslator.h"
#include "app/services/focuscontroller.h"
#include "app/services/linkopener.h"
#include "app/services/networkreachabilitycontroller.h"
#include "app/services/pagecontroller.h"
#include "app/services/settingscontroller.h"
#include "app/services/systemcontroller.h"
#include "app/ui/alloweddnsuicontroller.h"
#include "app/ui/apinewsuicontroller.h"
#include "app/ui/appsplittunnelinguicontroller.h"
#include "app/ui/connectionuicontroller.h"
#include "app/ui/exportuicontroller.h"
#include "app/ui/importuicontroller.h"
#include "app/ui/installuicontroller.h"
#include "app/ui/ipsplittunnelinguicontroller.h"
#include "app/ui/languageuicontroller.h"
#include "app/ui/localproxyuicontroller.h"
#include "app/ui/logsuicontroller.h"
#include "app/ui/serversuicontroller.h"
#include "app/ui/servicescataloguicontroller.h"
#include "app/ui/settingsuicontroller.h"
#include "app/ui/subscriptionuicontroller.h"
#include "app/ui/updateuicontroller.h"
#include "core/logger.h"
#include "core/secureqsettings.h"
#include "exchange/exportcontroller.h"
#include "exchange/importcontroller.h"
#include "gateway/countrycatalog.h"
#include "gateway/newscontroller.h"
#include "gateway/servicescatalogcontroller.h"
#include "gateway/storepurchasecontroller.h"
#include "gateway/subscriptioncontroller.h"
#include "gateway/updatecontroller.h"
#include "models/alloweddnsmodel.h"
#include "models/apiaccountinfomodel.h"
#include "models/apibenefitsmodel.h"
#include "models/apicountrylistmodel.h"
#include "models/apicountrymodel.h"
#include "models/apidevicesmodel.h"
#include "models/apiservicesmodel.h"
#include "models/apisubscriptionplansmodel.h"
#include "models/appsplittunnelingmodel.h"
#include "models/clientmanagementmodel.h"
#include "models/containersmodel.h"
#include "models/cwgconfigmodel.h"
#include "models/ipsplittunnelingmodel.h"
#include "models/languagemodel.h"
#include "models/mtproxyconfigmodel.h"
#include "models/newsmodel.h"
#include "models/openvpnconfigmodel.h"
#include "models/protocolsmodel.h"
#include "models/serversmodel.h"
#include "models/sftpconfigmodel.h"
#include "models/socks5proxyconfigmodel.h"
#include "models/telemtconfigmodel.h"
#include "models/torconfigmodel.h"
#include "models/tproxyconfigmodel.h"
#include "models/wireguardconfigmodel.h"
#include "models/xrayconfigmodel.h"
#include "models/xrayconfigsnapshotsmodel.h"
#include "server/installcontroller.h"
#include "server/userscontroller.h"
#include "settings/secureappsettingsrepository.h"
#include "settings/secureserversrepository.h"
#include "settings/serverscontroller.h"
#include "vpn/appsplittunnelingcontroller.h"
#include "vpn/connectioncontroller.h"
#include "vpn/ipsplittunnelingcontroller.h"
#include "vpn/localproxycontroller.h"
#include "vpn/vpnconnection.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QGuiApplication>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QThreadPool>
#include <QTranslator>

namespace {

Logger &coreControllerLogger()
{
    static Logger instance(QStringLiteral("CoreController"));
    return instance;
}

} // namespace

CoreController::CoreController(const QSharedPointer<VpnConnection> &vpnConnection,
                               SecureQSettings *settings, QQmlApplicationEngine *engine,
                               QObject *parent, bool flag)
    : QObject(parent), m_engine(engine), m_settings(settings), m_vpnConnection(vpnConnection)
{
    initRepositories();
    initCoreControllers();
    initModels();
    initControllers();
    initSignalHandlers();
    if (!flag) {
        initAndroidController();
        initAppleController();
    }
    initLogging();

    m_translator = new DirectionalTranslator(this);
    updateTranslator(m_appSettingsRepository->getAppLanguage());
}

CoreController::~CoreController()
{
    // Pool tasks that the controllers started (a configuration check, a
    // container query) use the repositories: they end before anything goes.
    // The application object has waited already; a root made on its own
    // (tests, tools) must not free memory under a running task either.
    QThreadPool::globalInstance()->waitForDone();

    // The Qt children hold pointers to the plain back-end controllers, so they
    // go first. A copy: each deletion changes the list.
    const QObjectList ownChildren = children();
    qDeleteAll(ownChildren);
}

void CoreController::initRepositories()
{
    m_serversRepository = new SecureServersRepository(m_settings, this);
    m_appSettingsRepository = new SecureAppSettingsRepository(m_settings, this);
    // The connection object was made without repositories and has not been
    // reached by any queued call yet, so this direct call is safe.
    if (m_vpnConnection)
        m_vpnConnection->setRepositories(m_serversRepository, m_appSettingsRepository);
}

void CoreController::initCoreControllers()
{
    auto *s = m_serversRepository;
    auto *a = m_appSettingsRepository;
    m_serversController = new ServersController(s, a, this);
    m_appSplitTunnelingController = std::make_unique<AppSplitTunnelingController>(a);
    m_usersController = new UsersController(s, this);
    m_ipSplitTunnelingController = new IpSplitTunnelingController(a, this);
    m_allowedDnsController = std::make_unique<AllowedDnsController>(a);
    m_servicesCatalogController = std::make_unique<ServicesCatalogController>(a);
    m_subscriptionController = std::make_unique<SubscriptionController>(s, a);
    m_storePurchaseController = std::make_unique<StorePurchaseController>(s, a);
    m_newsController = std::make_unique<NewsController>(a, s);
    // The application's one network manager, for the download of an update.
    m_updateController = new UpdateController(a, corvane::appAccess::networkManager(), this);
    m_installController = new InstallController(s, a, this);
    m_exportController = new ExportController(s, a, this);
    m_importController = new ImportController(s, a, this);
    m_connectionController = new ConnectionController(s, a, m_vpnConnection.data(), this);
    m_settingsController = new SettingsController(s, a, this);
    m_localProxyController = new LocalProxyController(s, a, m_subscriptionController.get(), this);
}

void CoreController::initModels()
{
    m_containersModel = new ContainersModel(this);
    setQmlContextProperty(QStringLiteral("ContainersModel"), m_containersModel);
    m_defaultServerContainersModel = new ContainersModel(this);
    setQmlContextProperty(QStringLiteral("DefaultServerContainersModel"),
                          m_defaultServerContainersModel);
    m_serversModel = new ServersModel(this);
    setQmlContextProperty(QStringLiteral("ServersModel"), m_serversModel);
    m_languageModel = new LanguageModel(this);
    setQmlContextProperty(QStringLiteral("LanguageModel"), m_languageModel);
    m_ipSplitTunnelingModel = new IpSplitTunnelingModel(this);
    setQmlContextProperty(QStringLiteral("IpSplitTunnelingModel"), m_ipSplitTunnelingModel);
    m_allowedDnsModel = new AllowedDnsModel(this);
    setQmlContextProperty(QStringLiteral("AllowedDnsModel"), m_allowedDnsModel);
    m_appSplitTunnelingModel = new AppSplitTunnelingModel(this);
    setQmlContextProperty(QStringLiteral("AppSplitTunnelingModel"), m_appSplitTunnelingModel);
    m_protocolsModel = new ProtocolsModel(this);
    setQmlContextProperty(QStringLiteral("ProtocolsModel"), m_protocolsModel);
    m_openVpnConfigModel = new OpenVpnConfigModel(this);
    setQmlContextProperty(QStringLiteral("OpenVpnConfigModel"), m_openVpnConfigModel);
    m_wireGuardConfigModel = new WireGuardConfigModel(this);
    setQmlContextProperty(QStringLiteral("WireGuardConfigModel"), m_wireGuardConfigModel);
    m_cwgConfigModel = new CwgConfigModel(this);
    setQmlContextProperty(QStringLiteral("CwgConfigModel"), m_cwgConfigModel);
    m_xrayConfigModel = new XrayConfigModel(this);
    setQmlContextProperty(QStringLiteral("XrayConfigModel"), m_xrayConfigModel);
    m_xrayConfigSnapshotsModel =
            new XrayConfigSnapshotsModel(m_appSettingsRepository, m_xrayConfigModel, this);
    setQmlContextProperty(QStringLiteral("XrayConfigSnapshotsModel"), m_xrayConfigSnapshotsModel);
    m_torConfigModel = new TorConfigModel(this);
    setQmlContextProperty(QStringLiteral("TorConfigModel"), m_torConfigModel);
    m_sftpConfigModel = new SftpConfigModel(this);
    setQmlContextProperty(QStringLiteral("SftpConfigModel"), m_sftpConfigModel);
    m_socks5ProxyConfigModel = new Socks5ProxyConfigModel(this);
    setQmlContextProperty(QStringLiteral("Socks5ProxyConfigModel"), m_socks5ProxyConfigModel);
    m_mtProxyConfigModel = new MtProxyConfigModel(this);
    setQmlContextProperty(QStringLiteral("MtProxyConfigModel"), m_mtProxyConfigModel);
    m_telemtConfigModel = new TelemtConfigModel(this);
    setQmlContextProperty(QStringLiteral("TelemtConfigModel"), m_telemtConfigModel);
    m_tProxyConfigModel = new TProxyConfigModel(this);
    setQmlContextProperty(QStringLiteral("TProxyConfigModel"), m_tProxyConfigModel);
    m_clientManagementModel = new ClientManagementModel(this);
    setQmlContextProperty(QStringLiteral("ClientManagementModel"), m_clientManagementModel);
    m_apiServicesModel = new ApiServicesModel(this);
    setQmlContextProperty(QStringLiteral("ApiServicesModel"), m_apiServicesModel);
    m_apiCountryModel = new ApiCountryModel(this);
    setQmlContextProperty(QStringLiteral("ApiCountryModel"), m_apiCountryModel);
    // The two location lists over the one country model: the location
    // picker and the configuration-files page.
    // Both read the one compiled-in country catalog, parsed once.
    const countryCatalog::Catalog catalog = countryCatalog::Catalog::bundled();
    m_apiCountryListModel =
            new ApiCountryListModel(m_apiCountryModel, QStringLiteral("picker"), catalog, this);
    setQmlContextProperty(QStringLiteral("ApiCountryListModel"), m_apiCountryListModel);
    m_apiConfigsCountryListModel = new ApiCountryListModel(
            m_apiCountryModel, QStringLiteral("nativeConfigs"), catalog, this);
    setQmlContextProperty(QStringLiteral("ApiConfigsCountryListModel"),
                          m_apiConfigsCountryListModel);
    m_apiSubscriptionPlansModel = new ApiSubscriptionPlansModel(this);
    setQmlContextProperty(QStringLiteral("ApiSubscriptionPlansModel"), m_apiSubscriptionPlansModel);
    m_apiBenefitsModel = new ApiBenefitsModel(this);
    setQmlContextProperty(QStringLiteral("ApiBenefitsModel"), m_apiBenefitsModel);
    m_apiAccountInfoModel = new ApiAccountInfoModel(this);
    setQmlContextProperty(QStringLiteral("ApiAccountInfoModel"), m_apiAccountInfoModel);
    m_apiDevicesModel = new ApiDevicesModel(this);
    setQmlContextProperty(QStringLiteral("ApiDevicesModel"), m_apiDevicesModel);
    m_newsModel = new NewsModel(m_appSettingsRepository, this);
    setQmlContextProperty(QStringLiteral("NewsModel"), m_newsModel);
}

void CoreController::initControllers()
{
    m_connectionUiController =
            new ConnectionUiController(m_connectionController, m_serversController, this);
    setQmlContextProperty(QStringLiteral("ConnectionController"), m_connectionUiController);

    // Not published: it filters the engine's windows and offers QML nothing.
    if (m_engine)
        m_focusController = new FocusController(m_engine, this);

    m_installUiController = new InstallUiController(
            m_installController, m_serversController, m_settingsController, m_protocolsModel,
            m_usersController, m_cwgConfigModel, m_wireGuardConfigModel, m_openVpnConfigModel,
            m_xrayConfigModel, m_torConfigModel, m_sftpConfigModel, m_socks5ProxyConfigModel,
            m_mtProxyConfigModel, m_telemtConfigModel, m_tProxyConfigModel, m_connectionController,
            this);
    setQmlContextProperty(QStringLiteral("InstallController"), m_installUiController);

    m_importUiController = new ImportUiController(m_importController, this);
    setQmlContextProperty(QStringLiteral("ImportController"), m_importUiController);

    m_exportUiController = new ExportUiController(m_exportController, this);
    setQmlContextProperty(QStringLiteral("ExportController"), m_exportUiController);

    m_languageUiController = new LanguageUiController(m_settingsController, m_languageModel, this);
    setQmlContextProperty(QStringLiteral("LanguageUiController"), m_languageUiController);

    m_settingsUiController =
            new SettingsUiController(m_settingsController, m_serversController, this);
    setQmlContextProperty(QStringLiteral("SettingsController"), m_settingsUiController);

    m_localProxyUiController = new LocalProxyUiController(m_localProxyController, this);
    setQmlContextProperty(QStringLiteral("LocalProxyController"), m_localProxyUiController);

    m_logsUiController = new LogsUiController(m_settingsController, this);
    setQmlContextProperty(QStringLiteral("LogsController"), m_logsUiController);

    // The start-minimised choice is asked at the time of the question, so a
    // later change in the settings counts. Without a tray nothing could bring
    // a hidden window back, so it is shown.
    SettingsController *settingsController = m_settingsController;
    m_pageController = new PageController(
            m_serversController,
            [settingsController] {
                return settingsController->isStartMinimizedEnabled() &&
                        SystemTrayNotificationHandler::isSystemTrayAvailable();
            },
            this);
    setQmlContextProperty(QStringLiteral("PageController"), m_pageController);
    // The kit's links (GC.openLink) reach the desktop only through this.
    setQmlContextProperty(QStringLiteral("LinkOpener"), new LinkOpener(this));

    m_serversUiController =
            new ServersUiController(m_serversController, m_settingsController, m_serversModel,
                                    m_containersModel, m_defaultServerContainersModel, this);
    setQmlContextProperty(QStringLiteral("ServersUiController"), m_serversUiController);

    m_ipSplitTunnelingUiController = new IpSplitTunnelingUiController(
            m_ipSplitTunnelingController, m_ipSplitTunnelingModel, this);
    setQmlContextProperty(QStringLiteral("IpSplitTunnelingController"),
                          m_ipSplitTunnelingUiController);

    m_allowedDnsUiController =
            new AllowedDnsUiController(m_allowedDnsController.get(), m_allowedDnsModel, this);
    setQmlContextProperty(QStringLiteral("AllowedDnsController"), m_allowedDnsUiController);

    m_appSplitTunnelingUiController = new AppSplitTunnelingUiController(
            m_appSplitTunnelingController.get(), m_appSplitTunnelingModel, this);
    setQmlContextProperty(QStringLiteral("AppSplitTunnelingController"),
                          m_appSplitTunnelingUiController);

    m_systemController = new SystemController(this);
    setQmlContextProperty(QStringLiteral("SystemController"), m_systemController);

    m_networkReachabilityController = new NetworkReachabilityController(this);
    setQmlContextProperty(QStringLiteral("NetworkReachabilityController"),
                          m_networkReachabilityController);
    // The same object under the second name the pages use.
    setQmlContextProperty(QStringLiteral("NetworkReachability"), m_networkReachabilityController);

    m_servicesCatalogUiController = new ServicesCatalogUiController(
            m_servicesCatalogController.get(), m_apiServicesModel, this);
    setQmlContextProperty(QStringLiteral("ServicesCatalogUiController"),
                          m_servicesCatalogUiController);

    m_subscriptionUiController = new SubscriptionUiController(
            m_serversController, m_apiServicesModel, m_servicesCatalogController.get(),
            m_subscriptionController.get(), m_storePurchaseController.get(),
            m_apiSubscriptionPlansModel, m_apiBenefitsModel, m_apiAccountInfoModel,
            m_apiCountryModel, m_apiDevicesModel, m_settingsController, m_connectionController,
            this);
    setQmlContextProperty(QStringLiteral("SubscriptionUiController"), m_subscriptionUiController);

    m_apiNewsUiController = new ApiNewsUiController(m_newsModel, m_newsController.get(), this);
    setQmlContextProperty(QStringLiteral("ApiNewsController"), m_apiNewsUiController);

    m_updateUiController = new UpdateUiController(m_updateController, this);
    setQmlContextProperty(QStringLiteral("UpdateController"), m_updateUiController);
}

void CoreController::initSignalHandlers()
{
    m_signalHandlers = new CoreSignalHandlers(this, this);
    m_signalHandlers->initAllHandlers();
    initSettingsProblemMessages();
    // A long list's rows come from a worker after the window shows; the news
    // of the service wait for them.
    m_serversUiController->updateModelAtStart([this] {
        m_startRowsIn = true;
        emit startRowsIn();
        if (m_serversUiController->hasServersFromGatewayApi())
            m_apiNewsUiController->fetchNews(false);
    });
}

void CoreController::initSettingsProblemMessages()
{
    // Queued: what the store found while the program started (a damaged file
    // copied aside) is shown once the window's event loop runs; later
    // problems may be met on the connection's thread.
    const auto show = [page = m_pageController](const QString &message) {
        emit page->showLastingMessage(message);
    };
    connect(m_settings, &SecureQSettings::problemFound, m_pageController, show,
            Qt::QueuedConnection);
    const QStringList found = m_settings->problems();
    if (!found.isEmpty())
        QMetaObject::invokeMethod(
                m_pageController, [show, found] { show(found.join(u'\n')); }, Qt::QueuedConnection);
}

void CoreController::initAndroidController()
{
    // Nothing to set up on this platform.
}

void CoreController::initAppleController()
{
    // Nothing to set up on this platform.
}

void CoreController::initLogging()
{
    const bool saveLogs = m_appSettingsRepository->isSaveLogs();
    if (saveLogs && !Logger::init(false))
        coreControllerLogger().warning() << "Initialization of debug subsystem failed";
}

void CoreController::applyServiceLogSetting()
{
    Logger::setServiceLogsEnabled(m_appSettingsRepository->isSaveLogs());
}

void CoreController::watchNetworkReachability()
{
    if (m_networkReachabilityController)
        m_networkReachabilityController->attachToNetworkInformation();
}

PageController *CoreController::pageController() const
{
    return m_pageController;
}

NotificationHandler *CoreController::notificationHandler() const
{
    return m_notificationHandler;
}

void CoreController::setQmlRoot()
{
    QObject *root = m_engine ? m_engine->rootObjects().value(0) : nullptr;
    // The file chooser lives in the window; without a window it answers "".
    if (m_engine && m_systemController)
        m_systemController->setQmlRoot(root);
    // Once the window's first frame is on screen, the QML makes what that
    // frame did not show, and the next frame draws unseen what later frames
    // will first need (firstFrameDrawn, warmUpDrawn); once that frame is on
    // screen too, no more. Only frames drawn after the first one is told
    // count for the second.
    if (auto *window = qobject_cast<QQuickWindow *>(root)) {
        constexpr auto once = Qt::ConnectionType(Qt::SingleShotConnection | Qt::QueuedConnection);
        connect(
                window, &QQuickWindow::frameSwapped, window,
                [window] {
                    window->setProperty("firstFrameDrawn", true);
                    connect(
                            window, &QQuickWindow::frameSwapped, window,
                            [window] { window->setProperty("warmUpDrawn", true); }, once);
                },
                once);
    }
}

void CoreController::checkForAppUpdates()
{
    if (m_appSettingsRepository->isAutoUpdateCheckEnabled())
        m_updateController->checkForUpdates();
}

void CoreController::openConnectionByIndex(int index)
{
    // An index outside the list gives an empty id: nothing happens.
    const QString serverId = m_serversUiController->getServerId(index);
    if (serverId.isEmpty())
        return;
    // The tunnel goes to the default server: it does not change under a
    // running tunnel or attempt, and the toggle would stop that one.
    if (m_connectionController->isBusy()) {
        coreControllerLogger().info() << "a server chosen while a connection runs is left as it is";
        return;
    }
    // Refused by the store, the tunnel would go to the old default.
    if (!m_serversController->setDefaultServer(serverId)) {
        emit m_pageController->showErrorMessage(errorMessage(corvane::ErrorCode::SettingNotSaved));
        return;
    }
    m_signalHandlers->cancelAutoConnect();
    // The same action as the connect button.
    m_connectionUiController->toggleConnection();
}

void CoreController::importConfigFromData(const QString &data)
{
    // The data is a configuration with its keys: it is never logged. A text
    // that is not recognised ends here, with the adaptor's error signal.
    if (m_importUiController->extractConfigFromData(data))
        m_importUiController->importConfig();
}

void CoreController::updateTranslator(const QLocale &locale)
{
    if (!m_translator->isEmpty())
        QCoreApplication::removeTranslator(m_translator);

    QStringList files;
    QDirIterator it(QStringLiteral(":/translations"), { QStringLiteral("vadevodive_*.qm") },
                    QDir::Files);
    while (it.hasNext())
        files << it.next();

    const QString localeName = locale.name();
    const QString language = localeName.section(QLatin1Char('_'), 0, 0);
    QString file = QStringLiteral(":/translations/vadevodive_%1.qm").arg(localeName);
    const QString languagePrefix = QStringLiteral(":/translations/vadevodive_") + language;
    for (const QString &candidate : std::as_const(files)) {
        if (candidate.contains(languagePrefix)) {
            file = candidate;
            break;
        }
    }

    m_translator->setRightToLeft(locale.textDirection() == Qt::RightToLeft);
    if (m_translator->load(file)) {
        QCoreApplication::installTranslator(m_translator);
    } else if (m_translator->load(QStringLiteral(":/translations/vadevodive_en.qm"))) {
        QCoreApplication::installTranslator(m_translator);
    }
    coreControllerLogger().info() << "Interface translation:"
                                  << (m_translator->filePath().isEmpty()
                                              ? QStringLiteral("none, source texts")
                                              : m_translator->filePath());

    // A language read from right to left mirrors the window; the direction is
    // set before the texts change, so the new texts are laid out once.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::setLayoutDirection(locale.textDirection());

    if (m_engine)
        m_engine->retranslate();
    emit translationsUpdated();
    if (m_languageUiController)
        emit websiteUrlChanged(m_languageUiController->getCurrentSiteUrl(QString()));
}

void CoreController::setQmlContextProperty(const QString &name, QObject *object)
{
    if (m_engine)
        m_engine->rootContext()->setContextProperty(name, object);
}

SecureAppSettingsRepository *CoreController::appSettingsRepository() const
{
    return m_appSettingsRepository;
}

SecureServersRepository *CoreController::serversRepository() const
{
    return m_serversRepository;
}
