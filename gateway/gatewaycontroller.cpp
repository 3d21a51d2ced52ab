/*
 * Sends JSON requests through the gateway transport library on a thread pool and turns its result
 * codes into the program's error codes. Each request gets a cancel token and a pool task, which
 * runs the exchange, saves the library's state and retires the token; the blocking form waits for
 * the same task with an event loop running. Tokens are listed twice, per controller for cancel()
 * and process-wide for shutdown(). Tasks use the controller's members, so its destructor waits for
 * them before it destroys the client. Under a strict kill switch the hosts' addresses are
 * submitted for permission before the request is queued.
 */
#include "gateway/gatewaycontroller.h"

#include "configs/apiutils.h"
#include "core/networkutilities.h"
#include "gateway/cgwlibrary.h"
#include "settings/secureappsettingsrepository.h"
#include "vpn/ipcclient.h"

#include <QEventLoop>
#include <QFutureWatcher>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutexLocker>
#include <QPromise>
#include <QSet>
#include <QThread>
#include <QThreadPool>
#include <QUrl>
#include <QWaitCondition>

#include <algorithm>
#include <atomic>

namespace {

const QLatin1String legacyEndpointPlaceholder("%1");
const QLatin1String cgwTraceFailoverMarker("suspicious");
// The constructor reads the state under this name and persistState() writes it; with differing
// names the saved state would not be found again.
const QString cgwStateName = QStringLiteral("cgw_state");

namespace cgwStateKey {
const QLatin1String workingProxy("working_proxy");
}

namespace cgwConfigKey {
const QLatin1String gatewayEndpoint("gateway_endpoint");
const QLatin1String publicKeyPem("public_key_pem");
const QLatin1String s3PrimaryEndpoints("s3_primary_endpoints");
const QLatin1String s3FallbackEndpoints("s3_fallback_endpoints");
const QLatin1String isDevEnvironment("is_dev_environment");
const QLatin1String requestTimeoutMsecs("request_timeout_msecs");
const QLatin1String proxyRequestTimeoutMsecs("proxy_request_timeout_msecs");
const QLatin1String proxyStorageTimeoutMsecs("proxy_storage_timeout_msecs");
const QLatin1String proxyHealthTimeoutMsecs("proxy_health_timeout_msecs");
} // namespace cgwConfigKey

namespace cgwOptionsKey {
const QLatin1String serviceType("service_type");
const QLatin1String userCountryCode("user_country_code");
} // namespace cgwOptionsKey

// These hold for a divisor of 1; libraryConfig() divides them, so a divisor of 10 gives 600, 600
// and 100.
constexpr int proxyRequestTimeoutMsecs = 6000;
constexpr int proxyStorageTimeoutMsecs = 6000;
constexpr int proxyHealthTimeoutMsecs = 1000;

// The library's result codes this file tells apart.
enum LibraryCode : int {
    LibNoError = 0,
    LibCancelled = 1,
    LibInvalidArgument = 2,
    LibPublicKey = 3,
    LibTimeout = 4,
    LibTls = 5,
    LibUnreachable = 6,
    LibDecryption = 7,
};

// The separator is a comma and a space together: "a, b" gives two entries, "a,b" only one.
QJsonArray splitEndpoints(const QString &joined)
{
    QJsonArray urls;
    for (const QString &url : joined.split(QStringLiteral(", "), Qt::SkipEmptyParts))
        urls.append(url);
    return urls;
}

QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Every live cancel token of the process, so shutdown() can raise them all.
struct TokenRegistry
{
    // Guards both fields together, so that no token slips past a shutdown: it is either in the set
    // when shutdown() walks it, or createToken() sees the raised depth and cancels it at once.
    QMutex mutex;
    QSet<std::uintptr_t> live;
    // A count and not a flag, so with overlapping shutdown() calls new tokens stay cancelled until
    // the last call is done.
    int shutdownDepth = 0;
};

TokenRegistry &tokens()
{
    static TokenRegistry registry;
    return registry;
}

std::uintptr_t createToken()
{
    const std::uintptr_t token = cgwLibrary::cancelCreate();
    TokenRegistry &registry = tokens();
    QMutexLocker lock(&registry.mutex);
    registry.live.insert(token);
    // A request made while the program drains the pool would hold up its quit.
    if (registry.shutdownDepth > 0)
        cgwLibrary::cancelCancel(token);
    return token;
}

void destroyToken(std::uintptr_t token)
{
    {
        TokenRegistry &registry = tokens();
        QMutexLocker lock(&registry.mutex);
        // Taken out under the lock before it is destroyed; otherwise shutdown() could raise a
        // token that is already gone.
        registry.live.remove(token);
    }
    cgwLibrary::cancelDestroy(token);
}

// Read when a client's configuration is built, so a change reaches only controllers made
// afterwards.
std::atomic<int> relayLimitDivisor{ 1 };

QMutex environmentSourceMutex;
GatewayController::EnvironmentSource environmentSource;

} // namespace

// Shared by a controller and its tasks. Each task holds its own reference, because it still has to
// unlock the mutex after the count reaches zero, when the destructor may already have gone on and
// released the controller's reference.
struct GatewayController::InFlight
{
    QMutex mutex;
    QWaitCondition idle;
    QList<std::uintptr_t> tokens;
    // Counts a request from before it is queued until its task's last step, which is longer than
    // its token stays in the list.
    int running = 0;
};

GatewayController::GatewayController(const corvane::GatewayEnvironment &environment,
                                     int requestTimeoutMsecs, bool isStrictKillSwitchEnabled,
                                     SecureAppSettingsRepository *appSettingsRepository,
                                     QObject *parent)
    : QObject(parent), m_gatewayEndpoint(environment.gatewayEndpoint),
      m_strictKillSwitch(isStrictKillSwitchEnabled), m_appSettingsRepository(appSettingsRepository),
      m_noHostedService(!environment.hasHostedService()), m_inFlight(std::make_shared<InFlight>())
{
    // Nothing to reach and nothing wrong: every request answers at once that
    // this build has no hosted service.
    if (m_noHostedService)
        return;
    m_client = cgwLibrary::clientCreate(
            compact(libraryConfig(environment, requestTimeoutMsecs)).constData(), nullptr);
    // The object stays usable without a client: each request then answers ApiConfigDownloadError,
    // and the state functions have nothing to export.
    if (!m_client) {
        qCritical().noquote()
                << "GatewayController: failed to create gateway client (missing key or endpoint?)";
        return;
    }

    if (!m_appSettingsRepository)
        return;
    // A text the library accepts is remembered as the last one saved, so an unchanged export later
    // causes no write.
    const QByteArray stored = m_appSettingsRepository->readGatewayProxyUrls(cgwStateName);
    // A refused state is no reason to stop: the client starts without relay
    // knowledge, and the first exchange's export replaces the stored text.
    if (!stored.isEmpty() && cgwLibrary::importState(m_client, stored.constData()) == 0)
        m_lastPersistedState = stored;
}

GatewayController::~GatewayController()
{
    // Cancelling first keeps the wait below short. The client is destroyed last, because running
    // tasks still post through it and export its state.
    cancel();
    {
        QMutexLocker lock(&m_inFlight->mutex);
        // The wait releases the mutex, which the tasks need in order to count down; the loop also
        // covers wake-ups that come while others still run.
        while (m_inFlight->running > 0)
            m_inFlight->idle.wait(&m_inFlight->mutex);
    }
    cgwLibrary::clientDestroy(m_client);
}

// Blocks its caller but runs a local event loop, so timers and queued signals are still handled
// while user input is held back. Calling code must expect other slots to run before this returns.
corvane::ErrorCode GatewayController::post(const QString &endpoint, const QJsonObject &body,
                                           QByteArray &responseBody)
{
    QFuture<Result> future = postAsync(endpoint, body);
    if (!future.isFinished()) {
        QFutureWatcher<Result> watcher;
        QEventLoop loop;
        // Connected before the future is set, or a finish in between would go unnoticed.
        connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
        watcher.setFuture(future);
        // An already finished future skips the loop. If it finishes just after this test, the
        // watcher learns of it through an event, which the loop then delivers.
        if (!future.isFinished())
            loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // The loop also ends when the application quits: the request must not
    // keep the program waiting then.
    if (!future.isFinished()) {
        // This raises every token of this controller, not just the one for this request. The wait
        // after it is still needed, since result() is read next.
        cancel();
        future.waitForFinished();
    }
    const Result result = future.result();
    responseBody = result.second;
    return result.first;
}

QFuture<GatewayController::Result> GatewayController::postAsync(const QString &endpoint,
                                                                const QJsonObject &body)
{
    if (m_noHostedService)
        return QtFuture::makeReadyFuture(
                Result{ corvane::ErrorCode::ApiServiceNotInThisBuild, QByteArray() });
    // Runs on the calling thread, so the permission is asked for before the request can start; the
    // caller pays for the name lookups and the wait for the reply.
    prepareRequest();

    const std::uintptr_t token = createToken();
    const std::shared_ptr<InFlight> inFlight = m_inFlight;
    {
        // Recorded before the task is queued, so cancel() and the destructor also cover a request
        // that still waits for a free thread.
        QMutexLocker lock(&inFlight->mutex);
        inFlight->tokens.append(token);
        ++inFlight->running;
    }

    // QPromise can be moved but not copied; the shared pointer keeps the task's lambda copyable.
    auto promise = std::make_shared<QPromise<Result>>();
    QFuture<Result> future = promise->future();
    promise->start();
    threadPool()->start([this, endpoint, body, token, inFlight, promise] {
        const Result result = executePost(endpoint, body, token);
        {
            // Off the list before the token is destroyed, so cancel(), which walks the list under
            // the same mutex, cannot touch a dead one.
            QMutexLocker lock(&inFlight->mutex);
            inFlight->tokens.removeOne(token);
        }
        destroyToken(token);
        promise->addResult(result);
        promise->finish();
        // Last: a controller waiting in its destructor may go right after.
        QMutexLocker lock(&inFlight->mutex);
        --inFlight->running;
        inFlight->idle.wakeAll();
    });
    return future;
}

// Raises the tokens without waiting and leaves them listed; each task removes its own when its
// exchange has returned. Requests made later get fresh tokens and are not affected.
void GatewayController::cancel()
{
    QMutexLocker lock(&m_inFlight->mutex);
    for (const std::uintptr_t token : std::as_const(m_inFlight->tokens))
        cgwLibrary::cancelCancel(token);
}

void GatewayController::shutdown()
{
    TokenRegistry &registry = tokens();
    {
        QMutexLocker lock(&registry.mutex);
        ++registry.shutdownDepth;
        for (const std::uintptr_t token : std::as_const(registry.live))
            cgwLibrary::cancelCancel(token);
    }
    // Waits without the registry lock, because finishing tasks need it in destroyToken(); holding
    // it here would deadlock. Once the depth drops back to zero, new requests run normally again.
    threadPool()->waitForDone();
    QMutexLocker lock(&registry.mutex);
    --registry.shutdownDepth;
}

QThreadPool *GatewayController::threadPool()
{
    static QThreadPool *const pool = [] {
        // Destroyed at exit like Qt's own global pool; shutdown() has drained it by then.
        static QThreadPool instance;
        instance.setObjectName(QStringLiteral("GatewayRequests"));
        // Tasks block for a whole exchange, so the core count alone is not the limit: two cores
        // still give 4 threads, sixteen give 16.
        instance.setMaxThreadCount(std::max(4, QThread::idealThreadCount()));
        return &instance;
    }();
    return pool;
}

corvane::ErrorCode GatewayController::mapResultCode(int code, const QByteArray &body)
{
    using corvane::ErrorCode;
    switch (code) {
    case LibNoError:
        // A completed exchange is not yet a success: the reply body decides the final code.
        return apiUtils::checkApiResponseErrors(body);
    // Callers cannot tell a cancelled request from one that timed out, as both give the same code.
    case LibCancelled:
    case LibTimeout:
        return ErrorCode::ApiConfigTimeoutError;
    case LibPublicKey:
        return ErrorCode::ApiMissingCgwPublicKey;
    case LibTls:
        return ErrorCode::ApiConfigSslError;
    case LibDecryption:
        return ErrorCode::ApiConfigDecryptionError;
    // cgwLibrary::post() answers with this same code 2 when the library could not be loaded, so
    // that case also ends as a download error, as do codes unknown to this program.
    case LibInvalidArgument:
    case LibUnreachable:
    default:
        return ErrorCode::ApiConfigDownloadError;
    }
}

QJsonObject GatewayController::libraryConfig(const corvane::GatewayEnvironment &environment,
                                             int requestTimeoutMsecs)
{
    // Loaded once, so the three relay limits of one client agree even if the divisor changes
    // meanwhile. The request timeout itself is not divided.
    const int divisor = relayLimitDivisor.load();
    return {
        { cgwConfigKey::gatewayEndpoint, environment.gatewayEndpoint },
        { cgwConfigKey::publicKeyPem, QString::fromUtf8(environment.publicKeyPem) },
        { cgwConfigKey::s3PrimaryEndpoints, splitEndpoints(environment.s3PrimaryEndpoints) },
        { cgwConfigKey::s3FallbackEndpoints, splitEndpoints(environment.s3FallbackEndpoints) },
        { cgwConfigKey::isDevEnvironment, environment.isDevEnvironment },
        { cgwConfigKey::requestTimeoutMsecs, requestTimeoutMsecs },
        { cgwConfigKey::proxyRequestTimeoutMsecs, proxyRequestTimeoutMsecs / divisor },
        { cgwConfigKey::proxyStorageTimeoutMsecs, proxyStorageTimeoutMsecs / divisor },
        { cgwConfigKey::proxyHealthTimeoutMsecs, proxyHealthTimeoutMsecs / divisor },
    };
}

QJsonObject GatewayController::libraryOptions(const QJsonObject &body)
{
    // Both keys always present; anything but a text reads as empty.
    return {
        { cgwOptionsKey::serviceType, body.value(cgwOptionsKey::serviceType).toString() },
        { cgwOptionsKey::userCountryCode, body.value(cgwOptionsKey::userCountryCode).toString() },
    };
}

corvane::GatewayEnvironment
GatewayController::environmentFor(const SecureAppSettingsRepository *repository,
                                  bool isTestPurchase)
{
    {
        // The source is called with the mutex held, so it must not set a new source itself: this
        // mutex is not recursive. While one is set, the repository is not asked.
        QMutexLocker lock(&environmentSourceMutex);
        if (environmentSource)
            return environmentSource(isTestPurchase);
    }
    return repository ? repository->gatewayEnvironment(isTestPurchase)
                      : corvane::GatewayEnvironment{};
}

corvane::ErrorCode GatewayController::postWithSettings(SecureAppSettingsRepository *repository,
                                                       bool isTestPurchase, int requestTimeoutMsecs,
                                                       const QString &endpoint,
                                                       const QJsonObject &body,
                                                       QByteArray &responseBody)
{
    // The controller lives for this one request. What the library learned is carried over by the
    // repository: this one saves its state there, and the next one's constructor imports it.
    GatewayController gateway(environmentFor(repository, isTestPurchase), requestTimeoutMsecs,
                              repository && repository->isStrictKillSwitchEnabled(), repository);
    return gateway.post(endpoint, body, responseBody);
}

void GatewayController::setRelayLimitDivisorForTesting(int divisor)
{
    // Zero and negative values become 1, which keeps the divisions in libraryConfig() defined.
    relayLimitDivisor.store(std::max(1, divisor));
}

void GatewayController::setEnvironmentSourceForTesting(EnvironmentSource source)
{
    QMutexLocker lock(&environmentSourceMutex);
    environmentSource = std::move(source);
}

// Runs on a pool thread. It reads m_client without a lock, which works because the constructor has
// set it before a task can exist and the destructor waits for the tasks.
GatewayController::Result GatewayController::executePost(const QString &endpoint,
                                                         const QJsonObject &body,
                                                         std::uintptr_t cancelToken)
{
    if (!m_client) {
        return { m_noHostedService ? corvane::ErrorCode::ApiServiceNotInThisBuild
                                   : corvane::ErrorCode::ApiConfigDownloadError,
                 QByteArray() };
    }

    QString path = endpoint;
    // An endpoint "%1v1/news" is sent as "v1/news"; the library already has the gateway address
    // from its configuration.
    path.remove(legacyEndpointPlaceholder);
    const QJsonObject options = libraryOptions(body);

    // The byte arrays behind these constData() pointers are temporaries that last until the end of
    // this statement, just long enough for the call.
    cgw_result result =
            cgwLibrary::post(m_client, path.toUtf8().constData(), compact(body).constData(),
                             compact(options).constData(), cancelToken);
    // Everything needed is copied out before resultFree() gives the buffers back. Copying by
    // length keeps zero bytes inside the body.
    const int code = result.code;
    const QByteArray reply =
            result.body ? QByteArray(result.body, qsizetype(result.body_len)) : QByteArray();
    const QString trace =
            result.trace ? QString::fromUtf8(result.trace, qsizetype(result.trace_len)) : QString();
    cgwLibrary::resultFree(&result);

    if (!trace.isEmpty())
        logTrace(code, path, trace);
    persistState();
    return { mapResultCode(code, reply), reply };
}

void GatewayController::logTrace(int code, const QString &path, const QString &trace) const
{
    // One arg() call with all three texts fills them in a single pass; with chained calls, a "%1"
    // inside the path or the trace would be replaced as well.
    QString message = QStringLiteral("%1 %2\n%3").arg(QStringLiteral("cgw trace:"), path, trace);
    message.replace(QLatin1Char('\n'), QStringLiteral("\n    "));
    if (code != LibNoError)
        qWarning().noquote() << message;
    else if (trace.contains(cgwTraceFailoverMarker))
        qInfo().noquote() << message;
    else
        qDebug().noquote() << message;
}

void GatewayController::persistState()
{
    if (!m_client || !m_appSettingsRepository)
        return;
    char *exported = cgwLibrary::exportState(m_client);
    if (!exported)
        return;
    const QByteArray state(exported);
    cgwLibrary::stringFree(exported);

    // Tasks of one controller can end together; the lock keeps the comparison, the write and the
    // remembered text in step.
    QMutexLocker lock(&m_stateMutex);
    if (state == m_lastPersistedState)
        return;
    m_appSettingsRepository->writeGatewayProxyUrls(cgwStateName, state);
    m_lastPersistedState = state;
}

// Lists the relay recorded as working, if there is one, then the gateway. The relay is read from
// the library's exported state; if that is not a JSON object, the gateway alone remains.
QStringList GatewayController::requestHosts() const
{
    QStringList hosts;
    if (m_client) {
        if (char *exported = cgwLibrary::exportState(m_client)) {
            const QJsonObject state = QJsonDocument::fromJson(QByteArray(exported)).object();
            cgwLibrary::stringFree(exported);
            const QString workingProxy = state.value(cgwStateKey::workingProxy).toString();
            if (!workingProxy.isEmpty())
                hosts.append(QUrl(workingProxy).host(QUrl::FullyDecoded));
        }
    }
    hosts.append(QUrl(m_gatewayEndpoint).host(QUrl::FullyDecoded));
    // A URL without a host leaves an empty text here, which must not go on to a name lookup.
    hosts.removeAll(QString());
    hosts.removeDuplicates();
    return hosts;
}

// Does nothing unless the strict kill switch is on. A failure here does not stop the request:
// hosts that give no address are passed over, and a refused permission is only logged.
void GatewayController::prepareRequest()
{
    if (!m_strictKillSwitch)
        return;

    QStringList addresses;
    for (const QString &host : requestHosts()) {
        const QString address = NetworkUtilities::getIPAddress(host);
        if (!address.isEmpty())
            addresses.append(address);
    }
    if (addresses.isEmpty())
        return;

    IpcClient::withInterface([&addresses](const QSharedPointer<IpcInterfaceReplica> &replica) {
        const std::optional<bool> allowed = IpcClient::waitForReply(
                replica->addKillSwitchAllowedRange(addresses), IpcClient::ReplyWait::Short);
        // No answer and a refusal are treated alike, since a missing value reads as false.
        if (!allowed.value_or(false)) {
            qWarning().noquote() << "GatewayController::prepareRequest(): Failed to execute "
                                    "remote addKillSwitchAllowedRange call";
        }
    });
}
