/*
 * Runs the hosted-service actions of the interface: it takes a call from a page, sends the
 * matching request through the subscription controller, and turns the returned error code into
 * signals, a bool or refilled models. Import and update requests can be interrupted by a captcha;
 * the request is then held in m_captchaState, and the answer or a new image picks it up from
 * there. Success after a captcha goes through the same reporting helpers as success without one,
 * so listeners need no second path. The country and device models are built from the account
 * model, so getAccountInfo has to run before they are filled. The key text and its QR codes are
 * held together and replaced or cleared as a pair.
 */
#include "app/ui/subscriptionuicontroller.h"

#include "app/services/applicationaccess.h"
#include "app/services/settingscontroller.h"
#include "app/services/systemcontroller.h"
#include "core/logger.h"
#include "exchange/qrcodeutils.h"
#include "gateway/servicescatalogcontroller.h"
#include "gateway/storepurchasecontroller.h"
#include "models/apiaccountinfomodel.h"
#include "models/apibenefitsmodel.h"
#include "models/apicountrymodel.h"
#include "models/apidevicesmodel.h"
#include "models/apiservicesmodel.h"
#include "models/apisubscriptionplansmodel.h"
#include "settings/serverscontroller.h"
#include "vpn/connectioncontroller.h"

#include <QClipboard>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QJsonObject>
#include <QTimer>

using corvane::ErrorCode;

namespace {

// A function-local static is built on the first call, so the logger does not depend on the order
// in which static objects of other files are initialised.
Logger &subscriptionUiControllerLogger()
{
    static Logger instance(QStringLiteral("SubscriptionUiController"));
    return instance;
}

const QLatin1String kVpnScheme("vpn://");

// Used when an answer has been sent: the gateway may then ask for a captcha, reject the answer or
// hand out a fresh image, and in each case the flow can go on if a valid challenge came along. A
// first request tests for ApiCaptchaRequiredError alone.
bool isCaptchaCode(ErrorCode code)
{
    return code == ErrorCode::ApiCaptchaRequiredError ||
            code == ErrorCode::ApiCaptchaInvalidError || code == ErrorCode::ApiCaptchaRefreshError;
}

} // namespace

// The pointers are stored as given and used by later calls, so the objects behind them must
// outlive this controller.
SubscriptionUiController::SubscriptionUiController(
        ServersController *serversController, ApiServicesModel *apiServicesModel,
        ServicesCatalogController *servicesCatalogController,
        SubscriptionController *subscriptionController,
        StorePurchaseController *storePurchaseController,
        ApiSubscriptionPlansModel *apiSubscriptionPlansModel, ApiBenefitsModel *apiBenefitsModel,
        ApiAccountInfoModel *apiAccountInfoModel, ApiCountryModel *apiCountryModel,
        ApiDevicesModel *apiDevicesModel, SettingsController *settingsController,
        ConnectionController *connectionController, QObject *parent)
    : QObject(parent), m_serversController(serversController), m_apiServicesModel(apiServicesModel),
      m_servicesCatalogController(servicesCatalogController),
      m_subscriptionController(subscriptionController),
      m_storePurchaseController(storePurchaseController),
      m_apiSubscriptionPlansModel(apiSubscriptionPlansModel), m_apiBenefitsModel(apiBenefitsModel),
      m_apiAccountInfoModel(apiAccountInfoModel), m_apiCountryModel(apiCountryModel),
      m_apiDevicesModel(apiDevicesModel), m_settingsController(settingsController),
      m_connectionController(connectionController)
{
    // The composition root may not have made the catalogue model yet.
    if (m_apiServicesModel)
        connect(m_apiServicesModel, &ApiServicesModel::serviceSelectionChanged, this,
                &SubscriptionUiController::onServiceSelectionChanged);
    // Made first, so the default server is chosen before any page reacts to the report.
    connect(this, &SubscriptionUiController::installServerFromApiFinished, this,
            [this](const QString &, int preferredDefaultServerIndex) {
                // The index travels with the signal; a negative one, as emitInstallSuccess sends,
                // selects the last server in the list.
                applyDefaultServerAfterInstall(preferredDefaultServerIndex);
            });
    // This signal carries no index, so -1 is passed and the last server in the list is taken.
    connect(this, &SubscriptionUiController::backgroundPurchaseCompleted, this,
            [this](const QString &) { applyDefaultServerAfterInstall(-1); });
}

// Keeps the plans and benefits in step with the selected service. currentActivePlanInfo searches
// this same plans model, so its answer depends on the selection made here.
void SubscriptionUiController::onServiceSelectionChanged()
{
    const ApiServicesModel::ApiServicesData selected = m_apiServicesModel->selectedServiceData();
    m_apiSubscriptionPlansModel->updateModel(selected.subscriptionPlans);
    m_apiBenefitsModel->updateModel(selected.benefits);
}

// Returns false just for a failed request, in which case the services model keeps its previous
// content. An empty catalogue still counts as success.
bool SubscriptionUiController::fillAvailableServices()
{
    QJsonObject response;
    const ErrorCode code = m_servicesCatalogController->fillAvailableServices(response);
    if (code != ErrorCode::NoError) {
        emit errorOccurred(code);
        return false;
    }
    m_apiServicesModel->updateModel(response);
    // Row 0 exists only if the catalogue has at least one entry, so an empty one gets no selection
    // here.
    if (m_apiServicesModel->rowCount() > 0)
        m_apiServicesModel->setServiceIndex(0);
    return true;
}

// A false result does not have to mean failure: when a captcha is needed, captchaRequired is
// emitted instead of errorOccurred, and the outcome follows later from onCaptchaSolved or
// onRefreshCaptchaRequested.
bool SubscriptionUiController::importFreeFromGateway()
{
    const QString countryCode = m_apiServicesModel->getCountryCode();
    const QString serviceType = m_apiServicesModel->getSelectedServiceType();
    const QString serviceProtocol = m_apiServicesModel->getSelectedServiceProtocol();

    // Country, type and protocol together identify a service. The check comes before the request,
    // so a service that is already stored is not requested a second time.
    if (m_serversController->isServerFromApiAlreadyExists(countryCode, serviceType,
                                                          serviceProtocol)) {
        emit errorOccurred(ErrorCode::ApiConfigAlreadyAdded);
        return false;
    }

    // Generated here and not inside the gateway call, because the same data must be kept in the
    // captcha state and sent again with the answer.
    const SubscriptionController::ProtocolData protocolData =
            SubscriptionController::generateProtocolData(serviceProtocol);
    SubscriptionController::CaptchaInfo challenge;
    const ErrorCode code = m_subscriptionController->importServiceFromGateway(
            countryCode, serviceType, serviceProtocol, protocolData, challenge);
    if (code == ErrorCode::NoError) {
        emitInstallSuccess();
        return true;
    }
    // Both conditions are needed: a captcha code without a usable challenge leaves nothing to
    // show, so it falls through to errorOccurred.
    if (code == ErrorCode::ApiCaptchaRequiredError && challenge.isValid) {
        CaptchaState state;
        state.mode = CaptchaState::Import;
        state.userCountryCode = countryCode;
        state.serviceType = serviceType;
        state.serviceProtocol = serviceProtocol;
        state.importProtocolData = protocolData;
        enterCaptchaFlow(state, challenge);
        return false;
    }
    emit errorOccurred(code);
    return false;
}

// Works like the free import but holds no captcha state, so a captcha code ends in errorOccurred
// like other failures. A used address is reported through trialEmailError instead, which lets the
// page show it with the email input.
bool SubscriptionUiController::importTrialFromGateway(const QString &email)
{
    emit trialEmailError(QString());
    const ErrorCode code = m_subscriptionController->importTrialFromGateway(
            m_apiServicesModel->getCountryCode(), m_apiServicesModel->getSelectedServiceType(),
            m_apiServicesModel->getSelectedServiceProtocol(), email);
    if (code == ErrorCode::NoError) {
        emitInstallSuccess();
        return true;
    }
    if (code == ErrorCode::ApiTrialAlreadyUsedError) {
        emit trialEmailError(tr("This email address has already been used to activate a trial. "
                                "Like the service? Upgrade to Premium"));
        return false;
    }
    emit errorOccurred(code);
    return false;
}

bool SubscriptionUiController::importPremiumFromStore(const QString &storeProductId)
{
    // No application store on this platform.
    Q_UNUSED(storeProductId.trimmed())
    return false;
}

bool SubscriptionUiController::restoreServiceFromStore()
{
    return true;
}

// The caller must test for storeProductId separately: hasActivePlan becomes true as soon as the
// store reports an active product, even if no plan in the model matches it.
QVariantMap SubscriptionUiController::currentActivePlanInfo()
{
    QVariantMap info{ { QStringLiteral("hasActivePlan"), false } };
    const QStringList productIds = m_storePurchaseController->resolveActiveStoreProductIds();
    if (productIds.isEmpty())
        return info;
    info.insert(QStringLiteral("hasActivePlan"), true);
    // The first product with a row in the plans model wins. With products A and B where just B is
    // listed, A yields a negative row and is skipped, then B supplies the id, price and period.
    for (const QString &productId : productIds) {
        const int row = m_apiSubscriptionPlansModel->rowForStoreProductId(productId);
        if (row < 0)
            continue;
        const QVariantMap plan = m_apiSubscriptionPlansModel->planAt(row);
        info.insert(QStringLiteral("storeProductId"), productId);
        info.insert(QStringLiteral("priceAmount"), plan.value(QStringLiteral("priceAmount")));
        info.insert(QStringLiteral("billingPeriod"), plan.value(QStringLiteral("billingPeriod")));
        break;
    }
    return info;
}

// Serves a country change, a configuration reload and a plain refresh; the arguments decide which
// success signal follows. With an empty code and name, reloadServiceConfig false and a stored
// country of "DE", the request goes out for "DE" and success ends in updateServerFromApiFinished.
bool SubscriptionUiController::updateServiceFromGateway(const QString &serverId,
                                                        const QString &newCountryCode,
                                                        const QString &newCountryName,
                                                        bool reloadServiceConfig)
{
    QString countryCode = newCountryCode;
    bool refreshNeeded = false;
    // Read before the request, since a successful update may change the stored entry and the
    // expired state would no longer be visible. Without a stored entry the given country code is
    // used unchanged and no refresh is reported.
    if (const auto stored = m_serversController->apiV2Config(serverId)) {
        refreshNeeded = stored->apiConfig.subscriptionExpiredByServer ||
                stored->apiConfig.isSubscriptionExpired();
        // A reload or a plain refresh keeps the current country.
        if (countryCode.isEmpty())
            countryCode = stored->apiConfig.serverCountryCode;
    }

    SubscriptionController::CaptchaInfo challenge;
    SubscriptionController::ProtocolData protocolData;
    // The false is the connect-event flag, the same value that is stored in the captcha state
    // below. The call fills protocolData, which has to accompany a later captcha answer.
    const ErrorCode code = m_subscriptionController->updateServiceFromGateway(
            serverId, countryCode, false, &challenge, &protocolData);
    if (code == ErrorCode::NoError) {
        emitUpdateSuccess(refreshNeeded, reloadServiceConfig, newCountryName);
        return true;
    }
    if (code == ErrorCode::ApiCaptchaRequiredError && challenge.isValid) {
        // The country name and both flags are kept along with the request, so that success after
        // the captcha can emit the same signals as the direct path above.
        CaptchaState state;
        state.mode = CaptchaState::Update;
        state.serverId = serverId;
        state.countryCode = countryCode;
        state.countryName = newCountryName;
        state.isConnectEvent = false;
        state.reloadServiceConfig = reloadServiceConfig;
        state.subscriptionRefreshNeeded = refreshNeeded;
        state.resumeConnect = false;
        state.updateProtocolData = protocolData;
        enterCaptchaFlow(state, challenge);
        return false;
    }
    // Expiry has a signal of its own and is not reported through errorOccurred as well.
    if (code == ErrorCode::ApiSubscriptionExpiredError) {
        emit subscriptionExpiredOnServer();
        return false;
    }
    emit errorOccurred(code);
    return false;
}

// Checks the default server before a connection. Each path through this method emits
// configValidated once, as its last signal, so a waiting caller gets an answer. After a captcha
// that answer is false, and a second configValidated(true) follows if the challenge is solved.
void SubscriptionUiController::validateConfig()
{
    const QString serverId = m_serversController->getDefaultServerId();
    if (serverId.isEmpty()) {
        emit configValidated(false);
        return;
    }
    const bool hasConfig = m_serversController->hasInstalledContainers(serverId);

    SubscriptionController::CaptchaInfo challenge;
    SubscriptionController::ProtocolData protocolData;
    const ErrorCode code = m_subscriptionController->validateAndUpdateConfig(
            serverId, hasConfig, &challenge, &protocolData);
    if (code == ErrorCode::NoError) {
        emit configValidated(true);
        return;
    }
    if (code == ErrorCode::ApiCaptchaRequiredError && challenge.isValid) {
        // The country name, reload and refresh fields keep their defaults: with resumeConnect set,
        // emitCaptchaUpdateSuccess returns before it reads them.
        CaptchaState state;
        state.mode = CaptchaState::Update;
        state.serverId = serverId;
        state.countryCode = storedServerCountryCode(serverId);
        state.isConnectEvent = true;
        state.resumeConnect = true;
        state.updateProtocolData = protocolData;
        // Comes before configValidated(false), so a listener that reacts to the false result
        // already finds isCaptchaAwaitingUser() true and can tell a pause from a failure.
        enterCaptchaFlow(state, challenge);
        emit configValidated(false);
        return;
    }
    if (code == ErrorCode::ApiSubscriptionExpiredError) {
        emit subscriptionExpiredOnServer();
        emit configValidated(false);
        return;
    }
    emit errorOccurred(code);
    emit configValidated(false);
}

// Combines the stored entry's country codes with the countries and issued configurations in the
// account model. That model must already hold the account of this serverId, or the list would
// describe another one. With no stored entry both codes stay empty.
void SubscriptionUiController::updateApiCountryModel(const QString &serverId)
{
    QString currentCountryCode;
    QString userCountryCode;
    if (const auto stored = m_serversController->apiV2Config(serverId)) {
        currentCountryCode = stored->apiConfig.serverCountryCode;
        userCountryCode = stored->apiConfig.userCountryCode;
    }
    m_apiCountryModel->setServerId(serverId);
    m_apiCountryModel->updateModel(m_apiAccountInfoModel->getAvailableCountries(),
                                   currentCountryCode, userCountryCode,
                                   m_apiAccountInfoModel->getIssuedConfigsInfo());
}

// Takes the issued configurations from the account model, so it shows the state of the last
// successful getAccountInfo.
void SubscriptionUiController::updateApiDevicesModel()
{
    // Read only: asking for the devices must not make this installation an id.
    m_apiDevicesModel->updateModel(m_apiAccountInfoModel->getIssuedConfigsInfo(),
                                   m_settingsController->getInstallationUuid(false));
}

// With reload set, the call waits first and afterwards refills the country and device models too.
// Without it just the account model is updated, and the caller refreshes the other two itself when
// a page needs them.
bool SubscriptionUiController::getAccountInfo(const QString &serverId, bool reload)
{
    if (reload) {
        // The gateway needs a moment after a change before the account shows it.
        QEventLoop wait;
        // The timer is started before exec, yet its quit is delivered inside the loop, so even a
        // delay of 0 ends the wait. User input is held back meanwhile, so no second action can
        // start from the page.
        QTimer::singleShot(m_accountReloadDelayMsecs, &wait, &QEventLoop::quit);
        wait.exec(QEventLoop::ExcludeUserInputEvents);
    }

    QJsonObject accountInfo;
    const ErrorCode code = m_subscriptionController->getAccountInfo(serverId, accountInfo);
    if (code != ErrorCode::NoError) {
        emit errorOccurred(code);
        return false;
    }
    // Looked up after the request, because the wait and the blocking call let other events run,
    // and the entry may have gone by then.
    const auto stored = m_serversController->apiV2Config(serverId);
    if (!stored) {
        emit errorOccurred(ErrorCode::InternalError);
        return false;
    }
    m_apiAccountInfoModel->updateModel(accountInfo, stored->toJson());
    // The order matters: both updates read the account model, which was filled just above.
    if (reload) {
        updateApiCountryModel(serverId);
        updateApiDevicesModel();
    }
    return true;
}

void SubscriptionUiController::removeApiConfig(const QString &serverId)
{
    if (!m_subscriptionController->removeApiConfig(serverId)) {
        emit errorOccurred(ErrorCode::SettingNotSaved);
        return;
    }
    emit apiConfigRemoved(tr("API config removed"));
}

void SubscriptionUiController::removeServer(const QString &serverId)
{
    // The name is fetched first, because after the removal the entry it comes from no longer
    // exists.
    const QString name = m_serversController->notificationDisplayName(serverId);
    const ErrorCode code = m_subscriptionController->removeServer(serverId);
    if (code == ErrorCode::NoError)
        emit apiServerRemoved(tr("Server '%1' was removed").arg(name));
    else if (code == ErrorCode::SettingNotSaved)
        emit errorOccurred(code);
}

void SubscriptionUiController::applyDefaultServerAfterInstall(int index)
{
    // The server of a running tunnel or attempt stays the default.
    if (m_connectionController->isBusy())
        return;
    // With three servers, -1 gives row 2 and an index of 1 gives row 1. Using -1 for a fresh
    // install relies on the new server being appended at the end of the list.
    const int row = index < 0 ? m_serversController->getServersCount() - 1 : index;
    const QString serverId = m_serversController->getServerId(row);
    // An empty id means there is no server to choose, which is not an error here. Just a default
    // that could not be saved goes on to the report below.
    if (serverId.isEmpty() || m_serversController->setDefaultServer(serverId))
        return;
    // Told after the report of the install, which would replace it.
    QMetaObject::invokeMethod(
            this, [this] { emit errorOccurred(ErrorCode::SettingNotSaved); }, Qt::QueuedConnection);
}

// Shared by the free import, the trial and both captcha paths. The name is that of the service
// selected at this moment, and -1 stands for the newly added last server.
void SubscriptionUiController::emitInstallSuccess()
{
    emit installServerFromApiFinished(
            tr("%1 installed successfully.").arg(m_apiServicesModel->getSelectedServiceName()), -1);
}

// The refresh signal comes in addition to the result; after it exactly one of the three result
// signals is sent, with a reload taking precedence over a country change. With both flags true and
// the name "Spain", subscriptionRefreshNeeded is followed by reloadServerFromApiFinished, and the
// name goes unused.
void SubscriptionUiController::emitUpdateSuccess(bool subscriptionRefreshNeeded,
                                                 bool reloadServiceConfig,
                                                 const QString &countryName)
{
    // The parameter has the same name as the signal and hides it, so the emit has to go through
    // this->.
    if (subscriptionRefreshNeeded)
        emit this->subscriptionRefreshNeeded();
    if (reloadServiceConfig) {
        emit reloadServerFromApiFinished(tr("API config reloaded"));
        return;
    }
    if (!countryName.isEmpty()) {
        emit changeApiCountryFinished(
                tr("Successfully changed the country of connection to %1").arg(countryName));
        return;
    }
    emit updateServerFromApiFinished();
}

QString SubscriptionUiController::storedServerCountryCode(const QString &serverId) const
{
    const auto stored = m_serversController->apiV2Config(serverId);
    return stored ? stored->apiConfig.serverCountryCode : QString();
}

// Captcha flow.

void SubscriptionUiController::enterCaptchaFlow(
        CaptchaState state, const SubscriptionController::CaptchaInfo &challenge)
{
    // The state must be stored with awaitingUser set before the challenge is shown, since a
    // handler of captchaRequired may answer at once and onCaptchaSolved ignores an idle flow's
    // answer.
    state.awaitingUser = true;
    m_captchaState = state;
    continueCaptchaFlow(challenge);
}

// Shows a challenge without touching the held request, so it also serves for the next image after
// a wrong answer. A caller whose protocol data has changed must store it first.
void SubscriptionUiController::continueCaptchaFlow(
        const SubscriptionController::CaptchaInfo &challenge)
{
    // The gateway's own hint is preferred; the translated text stands in when it sent none.
    const QString hint = challenge.hint.isEmpty()
            ? tr("Enter the digits from the image to continue")
            : challenge.hint;
    emit captchaRequired(challenge.captchaId, challenge.captchaImage, hint);
}

// Clears the flag alone. The remaining fields keep their old values until enterCaptchaFlow
// replaces the whole state, so they mean something only while awaitingUser is true. The flag drops
// before the signal, so a handler already sees the flow as ended.
void SubscriptionUiController::finishCaptchaFlow()
{
    m_captchaState.awaitingUser = false;
    emit captchaFlowDismissRequested();
}

// Sends the answer with the data of the interrupted request. An import is completed here; an
// update goes to resolveUpdateCaptcha, which has more ways to report its result.
void SubscriptionUiController::onCaptchaSolved(const QString &captchaId, const QString &solution)
{
    if (!m_captchaState.awaitingUser) {
        // A dialog left open from an earlier flow closes.
        emit captchaFlowDismissRequested();
        return;
    }
    if (m_captchaState.mode == CaptchaState::Update) {
        resolveUpdateCaptcha(captchaId, solution);
        return;
    }

    // A copy, because the gateway call lets queued work run and another request could replace the
    // held state in the meantime.
    const CaptchaState request = m_captchaState;
    SubscriptionController::CaptchaInfo challenge;
    const ErrorCode code = m_subscriptionController->resolveImportServiceCaptcha(
            request.userCountryCode, request.serviceType, request.serviceProtocol,
            request.importProtocolData, captchaId, solution, &challenge);
    if (code == ErrorCode::NoError) {
        // The dialog is told to close before the result is reported, so a message or page change
        // does not appear beneath it.
        finishCaptchaFlow();
        emitInstallSuccess();
        return;
    }
    // A rejected answer that brings a new image keeps the flow open: awaitingUser stays true and
    // the user can try again. The same code without a valid challenge ends the flow with an error.
    if (isCaptchaCode(code) && challenge.isValid) {
        continueCaptchaFlow(challenge);
        return;
    }
    finishCaptchaFlow();
    emit errorOccurred(code);
}

// The update counterpart of the import branch in onCaptchaSolved. It also passes on whether the
// request came from a connection attempt, and it reports expiry through the dedicated signal.
void SubscriptionUiController::resolveUpdateCaptcha(const QString &captchaId,
                                                    const QString &solution)
{
    const CaptchaState request = m_captchaState;
    SubscriptionController::CaptchaInfo challenge;
    const ErrorCode code = m_subscriptionController->resolveUpdateServiceCaptcha(
            request.serverId, request.countryCode, request.isConnectEvent,
            request.updateProtocolData, captchaId, solution, &challenge);
    if (code == ErrorCode::NoError) {
        emitCaptchaUpdateSuccess(request);
        return;
    }
    if (isCaptchaCode(code) && challenge.isValid) {
        continueCaptchaFlow(challenge);
        return;
    }
    finishCaptchaFlow();
    if (code == ErrorCode::ApiSubscriptionExpiredError)
        emit subscriptionExpiredOnServer();
    else
        emit errorOccurred(code);
}

// Takes the request as a parameter and not from m_captchaState, so the report matches the request
// that actually succeeded. For a flow begun by validateConfig the result is configValidated(true),
// which supersedes the false sent when the captcha appeared; other updates report as they would
// without a captcha.
void SubscriptionUiController::emitCaptchaUpdateSuccess(const CaptchaState &request)
{
    finishCaptchaFlow();
    if (request.resumeConnect) {
        emit configValidated(true);
        return;
    }
    emitUpdateSuccess(request.subscriptionRefreshNeeded, request.reloadServiceConfig,
                      request.countryName);
}

// Gets a new image by repeating the interrupted request, so the reply may be a challenge, a
// success or an unrelated error, and each must be handled. With no flow waiting there is nothing
// to repeat.
void SubscriptionUiController::onRefreshCaptchaRequested()
{
    if (!m_captchaState.awaitingUser)
        return;

    const CaptchaState request = m_captchaState;
    SubscriptionController::CaptchaInfo challenge;
    if (request.mode == CaptchaState::Update) {
        SubscriptionController::ProtocolData protocolData;
        const ErrorCode code = m_subscriptionController->updateServiceFromGateway(
                request.serverId, request.countryCode, request.isConnectEvent, &challenge,
                &protocolData);
        if (code == ErrorCode::ApiCaptchaRequiredError && challenge.isValid) {
            // The answer must go with the keys of the request that fetched this image.
            m_captchaState.updateProtocolData = protocolData;
            continueCaptchaFlow(challenge);
            return;
        }
        if (code == ErrorCode::NoError) {
            emitCaptchaUpdateSuccess(request);
            return;
        }
        finishCaptchaFlow();
        if (code == ErrorCode::ApiSubscriptionExpiredError)
            emit subscriptionExpiredOnServer();
        else
            emit errorOccurred(code);
        return;
    }

    // Reuses the protocol data held since the first attempt. That is why this branch, unlike the
    // update above, has nothing to store before it shows the new image.
    const ErrorCode code = m_subscriptionController->importServiceFromGateway(
            request.userCountryCode, request.serviceType, request.serviceProtocol,
            request.importProtocolData, challenge);
    if (code == ErrorCode::ApiCaptchaRequiredError && challenge.isValid) {
        continueCaptchaFlow(challenge);
        return;
    }
    // The gateway may let the repeated request through: the server is stored by now, so the
    // flow ends and reports as an answered challenge does. An answer to the closed dialog then
    // finds the flow idle and imports nothing twice.
    finishCaptchaFlow();
    if (code == ErrorCode::NoError)
        emitInstallSuccess();
    else
        emit errorOccurred(code);
}

// Service keys, native configurations and devices.

ErrorCode SubscriptionUiController::loadVpnKey(const QString &serverId)
{
    // Success means a key that is not empty: an empty one returned with NoError becomes
    // ApiConfigEmptyError. The callers emit the error, which lets exportVpnKey choose its own
    // code.
    QString key;
    const ErrorCode code = m_subscriptionController->prepareVpnKeyExport(serverId, key);
    if (code != ErrorCode::NoError || key.isEmpty()) {
        // Never leave another service's key on the page, to be shown or copied as this one's.
        const bool held = !m_vpnKey.isEmpty() || !m_qrCodes.isEmpty();
        // The test for held content has to come before the clearing, as both members are empty
        // afterwards. Listeners are notified only when something was there to drop.
        m_vpnKey.clear();
        m_qrCodes.clear();
        if (held)
            emit vpnKeyExportReady();
        return code != ErrorCode::NoError ? code : ErrorCode::ApiConfigEmptyError;
    }

    m_vpnKey = key;
    // Scanning apps read the payload without the scheme.
    QString payload = key;
    payload.remove(kVpnScheme, Qt::CaseSensitive);
    m_qrCodes = qrCodeUtils::generateQrCodeImageSeries(payload.toUtf8());
    // Just the sizes go to the log, because the key itself grants access to the service and must
    // stay out of it.
    subscriptionUiControllerLogger().debug() << "service key prepared:" << key.size()
                                             << "characters," << int(m_qrCodes.size()) << "codes";
    // Sent after both members are set, because one signal announces the key, the codes and their
    // count, and bindings read them right away.
    emit vpnKeyExportReady();
    return ErrorCode::NoError;
}

void SubscriptionUiController::prepareVpnKeyExport(const QString &serverId)
{
    const ErrorCode code = loadVpnKey(serverId);
    if (code != ErrorCode::NoError)
        emit errorOccurred(code);
}

bool SubscriptionUiController::exportVpnKey(const QString &serverId, const QString &fileName)
{
    // Checked before the key is loaded, so a missing file name costs no request and leaves the
    // held key and codes as they were.
    if (fileName.isEmpty()) {
        emit errorOccurred(ErrorCode::PermissionsError);
        return false;
    }
    // Only the key of this service is written, never one held from an earlier call.
    if (loadVpnKey(serverId) != ErrorCode::NoError) {
        emit errorOccurred(ErrorCode::ApiConfigEmptyError);
        return false;
    }
    return SystemController::saveFile(fileName, m_vpnKey);
}

// Copies what the last loadVpnKey left behind, so prepareVpnKeyExport has to succeed first; after
// a failed load the held text is empty.
void SubscriptionUiController::copyVpnKeyToClipboard()
{
    if (QClipboard *clipboard = corvane::appAccess::clipboard())
        clipboard->setText(m_vpnKey, QClipboard::Clipboard);
}

// Returns at once; the link or an error arrives by signal later. Several requests can run side by
// side, since each has its own watcher.
void SubscriptionUiController::getRenewalLink(const QString &serverId)
{
    if (serverId.isEmpty()) {
        emit errorOccurred(ErrorCode::InternalError);
        return;
    }
    // Parented to this controller, so a watcher whose request is still running is destroyed along
    // with it.
    auto *watcher = new QFutureWatcher<SubscriptionController::RenewalLink>(this);
    connect(watcher, &QFutureWatcher<SubscriptionController::RenewalLink>::finished, this,
            [this, watcher] {
                // The future has finished by now, so result() does not block. The watcher is
                // removed with deleteLater because this code runs inside its own signal.
                const SubscriptionController::RenewalLink result = watcher->future().result();
                watcher->deleteLater();
                if (result.first != ErrorCode::NoError) {
                    emit errorOccurred(result.first);
                    return;
                }
                if (!result.second.isEmpty())
                    emit renewalLinkReceived(result.second);
            });
    // Set after the connect, so that a future which finishes very quickly cannot complete before
    // anyone listens.
    watcher->setFuture(m_subscriptionController->getRenewalLink(serverId));
}

bool SubscriptionUiController::exportNativeConfig(const QString &serverId,
                                                  const QString &serverCountryCode,
                                                  const QString &fileName)
{
    // Checked first, because the request makes the gateway issue a configuration, which would be
    // wasted without a file to write it to.
    if (fileName.isEmpty()) {
        emit errorOccurred(ErrorCode::PermissionsError);
        return false;
    }
    QString nativeConfig;
    const ErrorCode code =
            m_subscriptionController->exportNativeConfig(serverId, serverCountryCode, nativeConfig);
    if (code != ErrorCode::NoError) {
        emit errorOccurred(code);
        return false;
    }
    // A reply without a configuration would leave an empty file reported as saved.
    if (nativeConfig.isEmpty()) {
        emit errorOccurred(ErrorCode::ApiConfigEmptyError);
        return false;
    }
    // The outcome is held back until the account has been reloaded. The return value speaks for
    // the file alone: a failed reload emits its own error but does not turn a saved file into a
    // failure.
    const bool saved = SystemController::saveFile(fileName, nativeConfig);
    // The gateway has issued a configuration either way; the account shows it.
    getAccountInfo(serverId, true);
    return saved;
}

// Does not reload the account. The issued configurations in the account model stay as they were
// until the caller runs getAccountInfo, preferably with reload set so the gateway has time to
// catch up. The two device calls below behave the same way.
bool SubscriptionUiController::revokeNativeConfig(const QString &serverId,
                                                  const QString &serverCountryCode)
{
    const ErrorCode code =
            m_subscriptionController->revokeNativeConfig(serverId, serverCountryCode);
    if (code != ErrorCode::NoError) {
        emit errorOccurred(code);
        return false;
    }
    return true;
}

bool SubscriptionUiController::deactivateDevice(const QString &serverId)
{
    const ErrorCode code = m_subscriptionController->deactivateDevice(serverId);
    if (code != ErrorCode::NoError) {
        emit errorOccurred(code);
        return false;
    }
    return true;
}

// Takes a uuid and a country code besides the server, to single out one entry among the issued
// configurations.
bool SubscriptionUiController::deactivateExternalDevice(const QString &serverId,
                                                        const QString &uuid,
                                                        const QString &serverCountryCode)
{
    const ErrorCode code =
            m_subscriptionController->deactivateExternalDevice(serverId, uuid, serverCountryCode);
    if (code != ErrorCode::NoError) {
        emit errorOccurred(code);
        return false;
    }
    return true;
}

// Success sends no signal, so a page that shows the protocol has to read currentProtocol again
// afterwards.
void SubscriptionUiController::setCurrentProtocol(const QString &serverId,
                                                  const QString &protocolName)
{
    if (!m_subscriptionController->setCurrentProtocol(serverId, protocolName))
        emit errorOccurred(ErrorCode::SettingNotSaved);
}

// This and the two getters below keep no copy here; they ask the subscription controller on each
// call, so a change made by setCurrentProtocol cannot leave a stale value in this class.
bool SubscriptionUiController::isVlessProtocol(const QString &serverId)
{
    return m_subscriptionController->isVlessProtocol(serverId);
}

QString SubscriptionUiController::currentProtocol(const QString &serverId)
{
    return m_subscriptionController->currentProtocol(serverId);
}

QStringList SubscriptionUiController::availableProtocols(const QString &serverId)
{
    return m_subscriptionController->availableProtocols(serverId);
}
