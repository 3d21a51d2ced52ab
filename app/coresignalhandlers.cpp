/*
 * Joins the controllers, settings stores and list models held by the core controller through Qt
 * signals and slots. One init call runs the numbered groups in order: a group reads pointers from
 * the core controller and connects them, and some also apply stored values at once or start a
 * timer. After that the work happens in the slots. The longest path is a connect request: the
 * configuration is validated for the default server, the answer is compared with the server it was
 * asked for, and only then is the tunnel opened. The objects must therefore exist before the init
 * call.
 */
#include "app/coresignalhandlers.h"

#include "app/corecontroller.h"
#include "app/notificationhandler.h"
#include "app/services/focuscontroller.h"
#include "app/services/pagecontroller.h"
#include "app/services/settingscontroller.h"
#include "app/systemtraynotificationhandler.h"
#include "app/ui/alloweddnsuicontroller.h"
#include "app/ui/apinewsuicontroller.h"
#include "app/ui/appsplittunnelinguicontroller.h"
#include "app/ui/connectionuicontroller.h"
#include "app/ui/exportuicontroller.h"
#include "app/ui/installuicontroller.h"
#include "app/ui/ipsplittunnelinguicontroller.h"
#include "app/ui/languageuicontroller.h"
#include "app/ui/logsuicontroller.h"
#include "app/ui/serversuicontroller.h"
#include "app/ui/settingsuicontroller.h"
#include "app/ui/subscriptionuicontroller.h"
#include "app/ui/updateuicontroller.h"
#include "configs/serverconfigutils.h"
#include "core/logger.h"
#include "exchange/exportcontroller.h"
#include "exchange/importcontroller.h"
#include "models/apicountrylistmodel.h"
#include "models/apicountrymodel.h"
#include "models/clientmanagementmodel.h"
#include "models/pageloader.h"
#include "server/installcontroller.h"
#include "server/renewalnotices.h"
#include "server/userscontroller.h"
#include "settings/secureappsettingsrepository.h"
#include "settings/secureserversrepository.h"
#include "settings/serverscontroller.h"
#include "vpn/appsplittunnelingcontroller.h"
#include "vpn/connectioncontroller.h"
#include "vpn/ipsplittunnelingcontroller.h"
#include "vpn/localproxycontroller.h"

#include <QCoreApplication>
#include <QLocale>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent>

using corvane::ErrorCode;

namespace {

// The logger is a function-local static, so it is built at the first message and not during static
// initialization, where its order against other globals would be open. C++ also makes that first
// construction thread-safe.
Logger &coreSignalHandlersLogger()
{
    static Logger instance(QStringLiteral("CoreSignalHandlers"));
    return instance;
}

} // namespace

// Only keeps the pointer; nothing is connected yet, so this object can be built while the core
// controller is still creating its parts. The pointer is used later without a null check and is
// not deleted here.
CoreSignalHandlers::CoreSignalHandlers(CoreController *coreController, QObject *parent)
    : QObject(parent), m_coreController(coreController)
{
}

// Meant to run once: the connections are made without Qt::UniqueConnection, so a second run would
// double them and create a second notification handler. The order counts where groups share a
// signal, because Qt calls direct slots in the order they were connected. After
// restoreBackupFinished, for example, group 7 sets the sort modes, group 8 reloads the favourites
// and group 16 starts the server list update.
void CoreSignalHandlers::initAllHandlers()
{
    initErrorMessagesHandler();
    initSettingsSplitTunnelingHandler();
    initInstallControllerHandler();
    initExportControllerHandler();
    initImportControllerHandler();
    initApiCountryModelUpdateHandler();
    initCountryListSortModeHandler();
    initCountryListStateHandler();
    initSubscriptionRefreshHandler();
    initAdminConfigRevokedHandler();
    initPassphraseRequestHandler();
    initTranslationsUpdatedHandler();
    initLanguageHandler();
    initAutoConnectHandler();
    initCorvaneDnsToggledHandler();
    initServersModelUpdateHandler();
    initClientManagementModelUpdateHandler();
    initSitesModelUpdateHandler();
    initAllowedDnsModelUpdateHandler();
    initAppSplitTunnelingModelUpdateHandler();
    initPrepareConfigHandler();
    initUnsupportedConnectDrawerHandler();
    initBackNavigationHandler();
    initStrictKillSwitchHandler();
    // The four hooks of mobile builds have nothing to connect on this platform.
    initNotificationHandler();
    initUpdateFoundHandler();
    initLocalProxyHandler();
}

// Group 1.
void CoreSignalHandlers::initErrorMessagesHandler()
{
    CoreController *root = m_coreController;
    // The error signal carries only a code, so the detail is fetched from the connection
    // controller inside the slot, before the state is changed below. With `this` as context the
    // connection ends when this object is destroyed.
    connect(root->m_connectionUiController, &ConnectionUiController::connectionErrorOccurred, this,
            [root](ErrorCode errorCode) {
                // The tunnel program's own line follows the text, as it wrote it.
                const QString detail = root->m_connectionController->lastConnectionErrorDetail();
                // Without a detail the plain code is enough for the message. With one, the text
                // becomes "message (detail)". The two-argument arg() fills both places in one
                // pass, so a percent sequence inside the tunnel's own line is not taken for a
                // placeholder.
                if (detail.isEmpty())
                    emit root->m_pageController->showErrorMessage(errorCode);
                else
                    emit root->m_pageController->showErrorMessage(PageController::errorMessageText(
                            errorCode,
                            QStringLiteral("%1 (%2)").arg(errorMessage(errorCode), detail)));
                // Runs for both kinds of message, so a reported connection error ends in the
                // Disconnected state whichever branch showed it.
                root->m_connectionController->setConnectionState(Vpn::Disconnected);
            });
    // showErrorMessage has an overload for a code and one for a text, so its bare address would be
    // ambiguous to connect(). The overload has to be named to match what the signal carries.
    const auto showError = qOverload<ErrorCode>(&PageController::showErrorMessage);
    connect(root->m_subscriptionUiController, &SubscriptionUiController::errorOccurred,
            root->m_pageController, showError);
    connect(root->m_settingsUiController, &SettingsUiController::errorOccurred,
            root->m_pageController, showError);
    // The language controller reports a ready text and not a code, hence the other overload.
    connect(root->m_languageUiController, &LanguageUiController::errorOccurred,
            root->m_pageController, qOverload<const QString &>(&PageController::showErrorMessage));
}

// Group 2.
void CoreSignalHandlers::initSettingsSplitTunnelingHandler()
{
    // One direction only: a change announced by the settings controller is passed to the
    // controller that applies it, sites to the IP one and apps to the app one. The way back to the
    // screens is in groups 18 and 20, which listen to the settings repository.
    CoreController *root = m_coreController;
    SettingsController *settings = root->m_settingsController;
    connect(settings, &SettingsController::siteSplitTunnelingRouteModeChanged, this,
            [root](corvane::RouteMode mode) {
                root->m_ipSplitTunnelingController->setRouteMode(mode);
            });
    connect(settings, &SettingsController::siteSplitTunnelingToggled, this, [root](bool enabled) {
        root->m_ipSplitTunnelingController->toggleSplitTunneling(enabled);
    });
    connect(settings, &SettingsController::appSplitTunnelingRouteModeChanged, this,
            [root](corvane::AppsRouteMode mode) {
                root->m_appSplitTunnelingController->setRouteMode(mode);
            });
    connect(settings, &SettingsController::appSplitTunnelingToggled, this, [root](bool enabled) {
        root->m_appSplitTunnelingController->toggleSplitTunneling(enabled);
    });
}

// Group 3.
void CoreSignalHandlers::initInstallControllerHandler()
{
    // Traffic goes both ways here: the busy state travels from the installer to its UI controller,
    // and a cancel request travels from the UI controller back to the installer.
    CoreController *root = m_coreController;
    InstallUiController *installUi = root->m_installUiController;
    connect(root->m_installController, &InstallController::serverIsBusy, installUi,
            &InstallUiController::serverIsBusy);
    connect(installUi, &InstallUiController::cancelInstallation, root->m_installController,
            &InstallController::cancelInstallation);
    // An empty id is the page being left: the credentials typed for a new
    // server stay for a retry.
    connect(root->m_serversUiController, &ServersUiController::processedServerIdChanged, installUi,
            [installUi](const QString &serverId) {
                if (!serverId.isEmpty())
                    installUi->clearProcessedServerCredentials();
            });
    // A service installed from a server's page brings that page back on its
    // Services tab.
    PageController *pageController = root->m_pageController;
    // The container argument is ignored; the flag alone decides. An installation that is not a
    // service install causes no navigation from here.
    connect(installUi, &InstallUiController::installContainerFinished, pageController,
            [pageController](const QString &, bool isServiceInstall) {
                if (isServiceInstall)
                    emit pageController->goToPageSettingsServerServices();
            });
    // A renewal that failed while the program touched a server: the
    // operation went on, the administrator is told with the date.
    connect(RenewalNotices::instance(), &RenewalNotices::renewalFailed, pageController,
            [pageController](int code, const QString &message) {
                // The notice carries its code as an int, which is cast back to build the usual
                // error text around the message. The page controller is the context object, so a
                // notice raised on another thread is queued to the page controller's thread
                // instead of touching the interface from the worker.
                emit pageController->showErrorMessage(PageController::errorMessageText(
                        static_cast<corvane::ErrorCode>(code), message));
            });
}

// Group 4.
void CoreSignalHandlers::initExportControllerHandler()
{
    // The export controller does not call the users controller itself: it emits requests, and this
    // group carries them out. The answers to a revocation come back through group 17.
    CoreController *root = m_coreController;
    ExportController *exporter = root->m_exportController;
    UsersController *users = root->m_usersController;
    InstallUiController *installUi = root->m_installUiController;
    // A changed server key met by the share pages is shown as the server
    // pages show it: both keys and the way to forget the saved one.
    connect(root->m_exportUiController, &ExportUiController::serverKeyChanged, installUi,
            &InstallUiController::reportServerKeyChanged);
    connect(exporter, &ExportController::appendClientRequested, users,
            [users](const QString &serverId, const QString &clientId, const QString &clientName,
                    corvane::DockerContainer container) {
                users->appendClient(serverId, clientId, clientName, container);
            });
    connect(exporter, &ExportController::updateClientsRequested, users,
            [users, installUi](const QString &serverId, corvane::DockerContainer container) {
                // Of the possible results only a changed host key is picked out here, because it
                // needs the dialog of the install pages and the server id. Other codes get no
                // extra handling in this slot.
                if (users->updateClients(serverId, container) ==
                    corvane::ErrorCode::SshHostKeyChangedError)
                    installUi->reportServerKeyChanged(serverId);
            });
    // Started and forgotten: the share page keeps its busy overlay until
    // revokeFinished, which is what keeps a second revocation from being
    // asked for with a row that the first one shifts.
    connect(exporter, &ExportController::revokeClientRequested, this,
            [root](const QString &serverId, int row, corvane::DockerContainer container) {
                // The pointer is read here, on the thread of this object, and the id, row and
                // container are captured by value, so the worker does not depend on the arguments
                // of a signal that has already returned. The row is a position in the client list,
                // which is why two revocations must not overlap: after row 2 is removed, the old
                // row 3 is row 2.
                UsersController *target = root->m_usersController;
                (void)QtConcurrent::run(QThreadPool::globalInstance(),
                                        [target, serverId, row, container] {
                                            target->revokeClient(serverId, row, container);
                                        });
            });
    connect(exporter, &ExportController::renameClientRequested, users,
            [users, installUi](const QString &serverId, int row, const QString &clientName,
                               corvane::DockerContainer container) {
                // Renaming uses the same row addressing but starts no worker of its own, and its
                // result is at hand at once, so a changed key can be reported directly.
                if (users->renameClient(serverId, row, clientName, container, false) ==
                    corvane::ErrorCode::SshHostKeyChangedError)
                    installUi->reportServerKeyChanged(serverId);
            });
}

// Group 5.
void CoreSignalHandlers::initImportControllerHandler()
{
    CoreController *root = m_coreController;
    // Makes the freshly imported server the default and the one being looked at. While a
    // connection is busy both steps are skipped, since the return comes before either of them.
    connect(root->m_importController, &ImportController::importFinished, this, [root] {
        // A running tunnel or attempt keeps its default server.
        if (root->m_connectionController->isBusy())
            return;
        // The signal names no server, so the last entry of the list is taken as the imported one:
        // with three servers the index is 2. This holds only as long as an import appends to the
        // end of the list.
        ServersController *servers = root->m_serversController;
        const QString id = servers->getServerId(servers->getServersCount() - 1);
        if (!id.isEmpty() && !servers->setDefaultServer(id)) {
            // Imported, but the default stays: told after the report of the
            // import, which would replace it.
            QMetaObject::invokeMethod(
                    root->m_pageController,
                    [root] {
                        emit root->m_pageController->showErrorMessage(
                                errorMessage(corvane::ErrorCode::SettingNotSaved));
                    },
                    Qt::QueuedConnection);
        }
        // Done whether or not the default could be stored, because the server itself was imported.
        // Unlike the other controllers used in this slot, this one is checked for null first.
        if (root->m_serversUiController)
            root->m_serversUiController->setProcessedServerId(id);
    });
}

// Group 6.
void CoreSignalHandlers::initApiCountryModelUpdateHandler()
{
    CoreController *root = m_coreController;
    // Fills the country model for the server whose page is open, not for the default server. With
    // no such server, or one without an API v2 configuration, the model keeps what it had.
    connect(root->m_serversUiController, &ServersUiController::updateApiCountryModel, this, [root] {
        const QString id = root->m_serversUiController->getProcessedServerId();
        if (id.isEmpty())
            return;
        const auto config = root->m_serversRepository->apiV2Config(id);
        if (!config)
            return;
        // The id goes in before the countries: group 8 reloads the favourites on serverIdChanged
        // and looks them up by this id. With the calls swapped, the new countries would arrive
        // while the model still named the previous service.
        root->m_apiCountryModel->setServerId(id);
        root->m_apiCountryModel->updateModel(config->apiConfig.availableCountries,
                                             config->apiConfig.serverCountryCode,
                                             config->apiConfig.userCountryCode);
    });
}

// Group 7.
void CoreSignalHandlers::initCountryListSortModeHandler()
{
    // Keeps the sort mode of each country list equal to the one in the settings store, in both
    // directions. The mode is stored per list id, so the two lists can be sorted differently.
    CoreController *root = m_coreController;
    SecureAppSettingsRepository *appSettings = root->m_appSettingsRepository;
    const QList<ApiCountryListModel *> lists = countryLists();
    // Applied before the connections, so the stored mode is not written back.
    const auto applyStored = [appSettings, lists] {
        for (ApiCountryListModel *list : lists)
            list->setSortMode(appSettings->countryListSortMode(list->listId()));
    };
    applyStored();
    for (ApiCountryListModel *list : lists) {
        // Suppose 0 is stored and the user picks 1. The values differ, so 1 is written and the
        // slot returns. If the write is refused, an error is shown and the list is set back to 0;
        // the signal this raises finds 0 equal to 0 and stops, without another write or message.
        // The comparison must stay first, or the revert would try to write again.
        connect(list, &ApiCountryListModel::sortModeChanged, this, [root, appSettings, list] {
            const int stored = appSettings->countryListSortMode(list->listId());
            if (list->sortMode() == stored ||
                appSettings->setCountryListSortMode(list->listId(), list->sortMode()))
                return;
            // Refused by the store: the list goes back to the stored order
            // (which signals again, and ends above).
            emit root->m_pageController->showErrorMessage(
                    errorMessage(corvane::ErrorCode::SettingNotSaved));
            list->setSortMode(stored);
        });
    }
    // A restored backup and a cleared store both change the stored modes behind the lists, so they
    // are read again. The slot's own comparison with the stored mode keeps this from being written
    // back.
    connect(root->m_settingsUiController, &SettingsUiController::restoreBackupFinished, this,
            applyStored);
    connect(appSettings, &SecureAppSettingsRepository::settingsCleared, this, applyStored);
}

// Group 8.
void CoreSignalHandlers::initCountryListStateHandler()
{
    // Favourites are stored per service, while both country lists show those of the service set in
    // the country model. The model's server id is therefore the key for loading and for saving,
    // and a change of it reloads the lists.
    CoreController *root = m_coreController;
    SecureAppSettingsRepository *appSettings = root->m_appSettingsRepository;
    ApiCountryModel *countries = root->m_apiCountryModel;

    const QList<ApiCountryListModel *> lists = countryLists();

    // Must come before the first load, which reads only the per-service favourites; entries still
    // in the old single list would be missing from it.
    migrateFavoriteLocations();
    // The favourites of the service whose countries are shown.
    const auto load = [appSettings, countries, lists] {
        const QStringList favourites = appSettings->favoriteLocations(countries->serverId());
        for (ApiCountryListModel *list : lists)
            list->setFavorites(favourites);
    };
    load();
    connect(countries, &ApiCountryModel::serverIdChanged, this, load);
    connect(root->m_settingsUiController, &SettingsUiController::restoreBackupFinished, this,
            [this, load] {
                // A backup may bring the old single list back, so the migration is repeated, again
                // ahead of the load.
                migrateFavoriteLocations();
                load();
            });
    connect(appSettings, &SecureAppSettingsRepository::settingsCleared, this, load);
    connect(root->m_serversRepository, &SecureServersRepository::serverRemoved, this,
            [appSettings, countries](const QString &serverId, int) {
                // Favourites the store kept of a removed server are read by
                // no one; the store told the user of its refusal itself.
                appSettings->removeFavoriteLocations(serverId);
                // If the removed server is the one shown, its id is taken out of the model, so
                // later favourites are not saved under a server that is gone. The stored entry is
                // removed first, because the id change triggers a reload.
                if (countries->serverId() == serverId)
                    countries->setServerId(QString());
            });
    // A favourite set in one list shows at once in the other; the list that
    // emitted is not told again.
    for (ApiCountryListModel *list : lists) {
        // The loop variable is captured along with the whole set, so the slot knows which list
        // spoke. The connection is made for each list, and either one can be the source.
        connect(list, &ApiCountryListModel::favoritesChanged, this,
                [root, appSettings, countries, lists, list, load](const QStringList &codes) {
                    // Saving comes before sharing: the other list sees a new favourite only once
                    // the store has taken it. On refusal load() resets both lists, including the
                    // one that emitted, which already shows the choice that was not saved.
                    if (!appSettings->setFavoriteLocations(countries->serverId(), codes)) {
                        // Every list shows the stored favourites again.
                        emit root->m_pageController->showErrorMessage(
                                errorMessage(corvane::ErrorCode::SettingNotSaved));
                        load();
                        return;
                    }
                    for (ApiCountryListModel *other : lists) {
                        if (other != list)
                            other->setFavorites(codes);
                    }
                });
    }
}

// The one place that names the country lists. Sort mode, favourites and interface language are all
// applied to what it returns, so a list added here gets all three. The groups copy the result
// while connecting, so the pointers must be set by then.
QList<ApiCountryListModel *> CoreSignalHandlers::countryLists() const
{
    return { m_coreController->m_apiCountryListModel,
             m_coreController->m_apiConfigsCountryListModel };
}

// Called at start and again after a backup is restored; the check for an old list makes a repeated
// call cheap.
void CoreSignalHandlers::migrateFavoriteLocations()
{
    // Steps M: an old single favourites list goes to every service entry.
    // Asked first: the server list is not read through at every start.
    if (!m_coreController->m_appSettingsRepository->hasLegacyFavoriteLocations())
        return;
    SecureServersRepository *servers = m_coreController->m_serversRepository;
    QStringList ids;
    // Only servers with an API v2 configuration receive the old favourites. With servers a, b and
    // c, where b is self-hosted, the list passed on is a, c, in the order of the server list.
    for (const QString &id : servers->orderedServerIds()) {
        if (servers->apiV2Config(id))
            ids << id;
    }
    m_coreController->m_appSettingsRepository->migrateLegacyFavoriteLocations(ids);
}

// Group 9.
void CoreSignalHandlers::initSubscriptionRefreshHandler()
{
    CoreController *root = m_coreController;
    connect(root->m_subscriptionUiController, &SubscriptionUiController::subscriptionRefreshNeeded,
            this, [root] {
                // The refresh is asked for without naming a server, so the default is looked up
                // when the signal arrives and not when it is connected. With no default server
                // nothing is requested.
                const QString id = root->m_serversController->getDefaultServerId();
                if (!id.isEmpty())
                    root->m_subscriptionUiController->getAccountInfo(id, false);
            });
}

// Group 10.
void CoreSignalHandlers::initAdminConfigRevokedHandler()
{
    CoreController *root = m_coreController;
    UsersController *users = root->m_usersController;
    InstallController *install = root->m_installController;
    // Direct: the installation goes on only after the users controller has
    // finished with the server, on whatever thread the installer runs.
    const auto revokeByConfig =
            qOverload<const QString &, const corvane::ContainerConfig &, corvane::DockerContainer>(
                    &UsersController::revokeClient);
    // An automatic connection would queue the call if the installer emitted from a worker, and the
    // installer would run on before the client was revoked. Direct makes the emit return only when
    // the slot has. The slot therefore runs on the installer's thread, which any change to it must
    // allow for.
    connect(install, &InstallController::clientRevocationRequested, users, revokeByConfig,
            Qt::DirectConnection);
    connect(install, &InstallController::clientAppendRequested, users,
            &UsersController::appendClient, Qt::DirectConnection);
    // The return path: once an administrator configuration is revoked, the installer drops the
    // profile it cached, which would otherwise still name the revoked client.
    connect(users, &UsersController::adminConfigRevoked, install,
            &InstallController::clearCachedProfile);
}

// Group 11.
void CoreSignalHandlers::initPassphraseRequestHandler()
{
    // A round trip: the install side asks, the page controller shows the drawer, and closing the
    // drawer hands the answer back to the install side.
    CoreController *root = m_coreController;
    connect(root->m_installUiController, &InstallUiController::passphraseRequestStarted,
            root->m_pageController, &PageController::showPassphraseRequestDrawer);
    connect(root->m_pageController, &PageController::passphraseRequestDrawerClosed,
            root->m_installUiController, &InstallUiController::setEncryptedPassphrase);
}

// Group 12.
void CoreSignalHandlers::initTranslationsUpdatedHandler()
{
    // The language controller only requests the change; the core controller does the work.
    // Whatever shows translated text listens to translationsUpdated and not to the request, so it
    // does not re-read its texts while the old translator may still be installed.
    CoreController *root = m_coreController;
    connect(root->m_languageUiController, &LanguageUiController::updateTranslations, root,
            &CoreController::updateTranslator);
    connect(root, &CoreController::translationsUpdated, root->m_languageUiController,
            &LanguageUiController::translationsUpdated);
    connect(root, &CoreController::translationsUpdated, root->m_connectionUiController,
            &ConnectionUiController::onTranslationsUpdated);
    // The size texts are translated.
    connect(root, &CoreController::translationsUpdated, root->m_logsUiController,
            &LogsUiController::refreshSizes);
    // The location names follow the interface language.
    const auto applyLanguage = [root, lists = countryLists()] {
        // Only the language counts, not the region: both German for Germany and German for Austria
        // give "de". AnyLanguageCode lets a language without a two-letter code still yield a
        // longer one.
        const QString code = QLocale::languageToCode(
                root->m_settingsController->getAppLanguage().language(), QLocale::AnyLanguageCode);
        for (ApiCountryListModel *list : lists)
            list->setUiLanguage(code);
    };
    // Called once by hand, because the lists need a language from the start, before any
    // translationsUpdated arrives.
    applyLanguage();
    connect(root, &CoreController::translationsUpdated, this, applyLanguage);
}

// Group 13.
void CoreSignalHandlers::initLanguageHandler()
{
    // Language changes reach the language controller from two sides. The repository's signal is
    // connected straight to the slot, while the settings page's signal is answered by reading the
    // current language from the settings controller.
    CoreController *root = m_coreController;
    LanguageUiController *language = root->m_languageUiController;
    connect(root->m_appSettingsRepository, &SecureAppSettingsRepository::appLanguageChanged,
            language, &LanguageUiController::onAppLanguageChanged);
    connect(root->m_settingsUiController, &SettingsUiController::resetLanguageToSystem, language,
            [language] { language->changeLanguage(language->getSystemLanguageEnum()); });
    connect(root->m_settingsUiController, &SettingsUiController::appLanguageChanged, language,
            [root, language] {
                language->onAppLanguageChanged(root->m_settingsController->getAppLanguage());
            });
}

// Group 14.
void CoreSignalHandlers::initAutoConnectHandler()
{
    // Both conditions are looked at once, at start: switching the option on later, or adding a
    // first server, does not arm the timer during this run. The timer pointer is non-null only
    // while an automatic connect is pending.
    CoreController *root = m_coreController;
    if (!root->m_settingsUiController->isAutoConnectEnabled())
        return;
    if (root->m_serversController->getDefaultServerId().isEmpty())
        return;
    m_autoConnectTimer = new QTimer(this);
    m_autoConnectTimer->setObjectName(QStringLiteral("autoConnectTimer"));
    m_autoConnectTimer->setSingleShot(true);
    m_autoConnectTimer->setTimerType(Qt::PreciseTimer);
    connect(m_autoConnectTimer, &QTimer::timeout, this, [this, root] {
        // The timer is the sender of the signal being handled, so it must not be deleted outright
        // here; deleteLater waits for the event loop. Clearing the member at once makes a later
        // cancelAutoConnect a no-op.
        m_autoConnectTimer->deleteLater();
        m_autoConnectTimer = nullptr;
        // Only from rest: a toggle of a connection that something else
        // started would take it down again.
        if (root->m_connectionUiController->getCurrentConnectionState() != Vpn::Disconnected)
            return;
        root->m_connectionUiController->toggleConnection();
    });
    // One second, counted from here; the timeout needs a running event loop, so it cannot fire in
    // the middle of the remaining init calls.
    m_autoConnectTimer->start(1000);
}

// May be called at any time: when the timer was never armed, has fired or was already cancelled,
// the member is null and nothing happens.
void CoreSignalHandlers::cancelAutoConnect()
{
    if (!m_autoConnectTimer)
        return;
    // Stopped before the deferred deletion, since the timer would otherwise stay alive and could
    // still fire. Its slot uses the member, which is null by then.
    m_autoConnectTimer->stop();
    m_autoConnectTimer->deleteLater();
    m_autoConnectTimer = nullptr;
}

// Group 15.
void CoreSignalHandlers::initCorvaneDnsToggledHandler()
{
    // The server list is rebuilt when this DNS option changes, although no server was edited.
    CoreController *root = m_coreController;
    connect(root->m_appSettingsRepository, &SecureAppSettingsRepository::useCorvaneDnsChanged,
            root->m_serversUiController, &ServersUiController::updateModel);
}

// Group 16.
void CoreSignalHandlers::initServersModelUpdateHandler()
{
    CoreController *root = m_coreController;
    SecureServersRepository *servers = root->m_serversRepository;
    ServersUiController *serversUi = root->m_serversUiController;
    // Single changes to the store are passed on one by one, so the server list can follow them
    // without a full rebuild. Only a restored backup, further down, takes the way of a full
    // update.
    connect(servers, &SecureServersRepository::serverAdded, serversUi,
            &ServersUiController::onServerAdded);
    connect(servers, &SecureServersRepository::serverEdited, serversUi,
            &ServersUiController::onServerEdited);
    connect(servers, &SecureServersRepository::serverRemoved, serversUi,
            &ServersUiController::onServerRemoved);
    connect(servers, &SecureServersRepository::defaultServerChanged, serversUi,
            &ServersUiController::onDefaultServerChanged);
    // A second slot on serverAdded, connected after the one that updates the server list and so
    // called after it. News are fetched only if the new server has an API v2 configuration.
    connect(servers, &SecureServersRepository::serverAdded, this, [root](const QString &serverId) {
        if (root->m_serversRepository->apiV2Config(serverId))
            root->m_apiNewsUiController->fetchNews(false);
    });
    connect(root->m_settingsUiController, &SettingsUiController::restoreBackupFinished, this,
            [root] {
                // A restored list may hold a thousand servers: its rows are
                // built on a worker while the window goes on.
                root->m_serversUiController->updateModelInBackground([root] {
                    // Part of the callback handed to the background update, and not placed after
                    // that call: the call returns while the rows are still being built, so the
                    // question would be answered from the old list.
                    if (root->m_serversUiController->hasServersFromGatewayApi())
                        root->m_apiNewsUiController->fetchNews(false);
                });
            });
}

// Group 17.
void CoreSignalHandlers::initClientManagementModelUpdateHandler()
{
    // Results of the users controller go to the client list model, whether the request came from
    // the share page or elsewhere.
    CoreController *root = m_coreController;
    UsersController *users = root->m_usersController;
    connect(users, &UsersController::clientsUpdated, root->m_clientManagementModel,
            &ClientManagementModel::updateModel);
    connect(users, &UsersController::clientRenamed, root->m_clientManagementModel,
            &ClientManagementModel::updateClientName);
    // Closes the loop opened in group 4: the revocation runs on a worker, and this signal tells
    // the export side that it has ended and the busy overlay can go.
    connect(users, &UsersController::revokeFinished, root->m_exportController,
            &ExportController::revokeFinished);
}

// Group 18.
void CoreSignalHandlers::initSitesModelUpdateHandler()
{
    // The site list, the switch and the route mode all lead to the same updateModel, so the screen
    // follows the repository whoever made the change, including the settings signals of group 2.
    CoreController *root = m_coreController;
    SecureAppSettingsRepository *appSettings = root->m_appSettingsRepository;
    IpSplitTunnelingUiController *sites = root->m_ipSplitTunnelingUiController;
    connect(appSettings, &SecureAppSettingsRepository::sitesChanged, sites,
            &IpSplitTunnelingUiController::updateModel);
    connect(appSettings, &SecureAppSettingsRepository::sitesSplitTunnelingEnabledChanged, sites,
            &IpSplitTunnelingUiController::updateModel);
    connect(appSettings, &SecureAppSettingsRepository::routeModeChanged, sites,
            &IpSplitTunnelingUiController::updateModel);
}

// Group 19.
void CoreSignalHandlers::initAllowedDnsModelUpdateHandler()
{
    CoreController *root = m_coreController;
    connect(root->m_appSettingsRepository, &SecureAppSettingsRepository::allowedDnsServersChanged,
            root->m_allowedDnsUiController, &AllowedDnsUiController::updateModel);
}

// Group 20.
void CoreSignalHandlers::initAppSplitTunnelingModelUpdateHandler()
{
    // The same pattern as for sites: three stored values, one refresh of the app list.
    CoreController *root = m_coreController;
    SecureAppSettingsRepository *appSettings = root->m_appSettingsRepository;
    AppSplitTunnelingUiController *apps = root->m_appSplitTunnelingUiController;
    connect(appSettings, &SecureAppSettingsRepository::appsChanged, apps,
            &AppSplitTunnelingUiController::updateModel);
    connect(appSettings, &SecureAppSettingsRepository::appsSplitTunnelingEnabledChanged, apps,
            &AppSplitTunnelingUiController::updateModel);
    connect(appSettings, &SecureAppSettingsRepository::appsRouteModeChanged, apps,
            &AppSplitTunnelingUiController::updateModel);
}

// Group 21.
void CoreSignalHandlers::initPrepareConfigHandler()
{
    // The path of a connect request: prepareConfig picks a validator by server kind, that
    // validator answers through configValidated, and onConfigValidated opens the connection or
    // drops the state. Both validators share one answer slot, so the slot cannot tell them apart
    // and relies on the remembered server id.
    CoreController *root = m_coreController;
    connect(root->m_connectionUiController, &ConnectionUiController::prepareConfig, this,
            &CoreSignalHandlers::prepareConfig);
    connect(root->m_subscriptionUiController, &SubscriptionUiController::configValidated, this,
            &CoreSignalHandlers::onConfigValidated);
    connect(root->m_installUiController, &InstallUiController::configValidated, this,
            &CoreSignalHandlers::onConfigValidated);
}

void CoreSignalHandlers::prepareConfig()
{
    CoreController *root = m_coreController;
    // Set before anything else, so the interface shows that work has begun. Each way out must
    // leave this state again: the missing default server does so just below, the validators
    // through onConfigValidated.
    root->m_connectionController->setConnectionState(Vpn::Preparing);
    const QString id = root->m_serversController->getDefaultServerId();
    if (id.isEmpty()) {
        root->m_connectionController->setConnectionState(Vpn::Disconnected);
        return;
    }
    // Remembered before a validator starts, because the answer carries only a bool, and a
    // validator that answers within the call must already find the id.
    m_validatingServerId = id;
    const serverConfigUtils::ConfigType kind = root->m_serversRepository->serverKind(id);
    // Servers from either kind of API subscription are checked by the subscription side, the
    // others by the install side.
    if (serverConfigUtils::isApiV2Subscription(kind) ||
        serverConfigUtils::isLegacyApiSubscription(kind))
        root->m_subscriptionUiController->validateConfig();
    else
        root->m_installUiController->validateConfig();
}

// Opens the connection only for a success that still fits the request. For example, validation
// starts for server a, the user makes b the default, then the success for a arrives: the ids
// differ, the event is logged, nothing is opened, and the state leaves Preparing.
void CoreSignalHandlers::onConfigValidated(bool isValid)
{
    CoreController *root = m_coreController;
    ConnectionUiController *connection = root->m_connectionUiController;
    if (isValid && !m_validatingServerId.isEmpty() &&
        root->m_serversController->getDefaultServerId() == m_validatingServerId) {
        // One answer per request: a second success opens nothing more.
        m_validatingServerId.clear();
        connection->openConnection();
        return;
    }
    if (isValid)
        coreSignalHandlersLogger().info()
                << "A validation answered for a server that is no longer the default; "
                   "nothing is opened";
    // A stale answer must not report a live tunnel as gone.
    const bool tunnelBusy = connection->isConnected() ||
            (connection->isConnectionInProgress() &&
             connection->getCurrentConnectionState() != Vpn::Preparing);
    // Preparing counts as a connection in progress but has no tunnel behind it, so it is left out
    // of the busy test and is reset here. A connected tunnel, or one in any other stage of
    // progress, keeps its state.
    if (!tunnelBusy)
        root->m_connectionController->setConnectionState(Vpn::Disconnected);
}

// Group 22.
void CoreSignalHandlers::initUnsupportedConnectDrawerHandler()
{
    // The drawer can be asked for while a subscription is checked or by the connection side
    // itself; both requests end at the same member of the page controller.
    CoreController *root = m_coreController;
    connect(root->m_subscriptionUiController,
            &SubscriptionUiController::unsupportedConnectDrawerRequested, root->m_pageController,
            &PageController::unsupportedConnectDrawerRequested);
    connect(root->m_connectionUiController,
            &ConnectionUiController::unsupportedConnectDrawerRequested, root->m_pageController,
            &PageController::unsupportedConnectDrawerRequested);
}

// Group 23.
void CoreSignalHandlers::initBackNavigationHandler()
{
    CoreController *root = m_coreController;
    // The focus controller is optional. Without it there is no source of back requests, and
    // connecting a null sender would only produce a Qt warning.
    if (!root->m_focusController)
        return;
    connect(root->m_focusController, &FocusController::backRequested, root->m_pageController,
            &PageController::escapePressed);
}

// Group 24.
void CoreSignalHandlers::initStrictKillSwitchHandler()
{
    CoreController *root = m_coreController;
    connect(root->m_settingsUiController, &SettingsUiController::strictKillSwitchEnabledChanged,
            root->m_connectionController, &ConnectionController::onKillSwitchModeChanged);
}

// Group 29.
void CoreSignalHandlers::initNotificationHandler()
{
    // The handler is created here and not with the other controllers, then stored in the core
    // controller for use elsewhere. Everything below depends on it, so creation comes first.
    CoreController *root = m_coreController;
    NotificationHandler *handler = NotificationHandler::create(root);
    root->m_notificationHandler = handler;

    connect(root->m_connectionController, &ConnectionController::connectionStateChanged, handler,
            &NotificationHandler::setConnectionState);
    connect(handler, &NotificationHandler::raiseRequested, root->m_pageController,
            &PageController::raiseMainWindow);
    // Connecting takes a detour through this class for a support check, while disconnecting, which
    // needs none, goes straight to the connection controller of the interface.
    connect(handler, &NotificationHandler::connectRequested, this,
            &CoreSignalHandlers::connectFromTray);
    connect(handler, &NotificationHandler::disconnectRequested, root->m_connectionUiController,
            &ConnectionUiController::closeConnection);
    connect(root, &CoreController::translationsUpdated, handler,
            &NotificationHandler::onTranslationsUpdated);
    // create() returns the base type, and only the tray variant has a website address to update.
    // With another kind of handler the cast gives null and the connection is left out.
    if (auto *tray = qobject_cast<SystemTrayNotificationHandler *>(handler)) {
        connect(root, &CoreController::websiteUrlChanged, tray,
                &SystemTrayNotificationHandler::updateWebsiteUrl);
    }
}

// A shorter path than prepareConfig: no Preparing state and no validator, only the check whether
// the default server's connection is supported. With no default server the check is skipped and
// openConnection is still called.
void CoreSignalHandlers::connectFromTray()
{
    CoreController *root = m_coreController;
    const QString id = root->m_serversController->getDefaultServerId();
    if (!id.isEmpty()) {
        const ErrorCode code = root->m_connectionController->isConnectionSupported(id);
        if (code != ErrorCode::NoError) {
            // The tray has no place for an error, so it is shown through the page controller; the
            // state is then set to Disconnected, in the same order as in group 1.
            emit root->m_pageController->showErrorMessage(code);
            root->m_connectionController->setConnectionState(Vpn::Disconnected);
            return;
        }
    }
    // Without the button's preparation: the stored configuration is opened.
    root->m_connectionUiController->openConnection();
}

// Group 30.
void CoreSignalHandlers::initUpdateFoundHandler()
{
    CoreController *root = m_coreController;
    connect(root->m_updateUiController, &UpdateUiController::updateFound, this, [root] {
        emit root->m_pageController->goToPage(PageLoader::PageUpdate, true, QVariantMap());
    });
}

// Group 31.
void CoreSignalHandlers::initLocalProxyHandler()
{
    // The proxy hears of a VPN connection when it is requested, not once it is up, so it can react
    // before the tunnel exists. If it stops because of that, stoppedByVpn carries the notice to
    // the user.
    CoreController *root = m_coreController;
    LocalProxyController *proxy = root->m_localProxyController;
    connect(root->m_connectionController, &ConnectionController::openConnectionRequested, proxy,
            [proxy] { proxy->onVpnConnectionRequested(); });
    connect(proxy, &LocalProxyController::stoppedByVpn, root->m_pageController,
            &PageController::showNotificationMessage);
    // aboutToQuit is sent when the main event loop is ending, while the controllers still exist,
    // so the proxy is switched off before they are torn down. The check covers a run without an
    // application object.
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, proxy, &LocalProxyController::disable);
}
