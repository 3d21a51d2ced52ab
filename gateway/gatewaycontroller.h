#pragma once

#include "core/errorcode.h"
#include "settings/gatewayenvironment.h"

#include <QByteArray>
#include <QFuture>
#include <QJsonObject>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

class QThreadPool;
class SecureAppSettingsRepository;

// One request of the client to the hosted service's API gateway, through the
// transport library's C interface: a library client made from the
// environment, the relay state restored from the settings, the exchange on
// the gateway's own thread pool, the trace logged, the state saved back when
// it changed and the library's code mapped to an error code.
//
// Each request has a cancel token of its own: cancel() raises this
// controller's, shutdown() every live one (the program calls it at quit).
// A cancelled request ends with ApiConfigTimeoutError.
class GatewayController : public QObject
{
    Q_OBJECT

public:
    using Result = std::pair<corvane::ErrorCode, QByteArray>;

    // The repository is not owned and may be null: then no relay state is
    // read or written.
    GatewayController(const corvane::GatewayEnvironment &environment, int requestTimeoutMsecs,
                      bool isStrictKillSwitchEnabled,
                      SecureAppSettingsRepository *appSettingsRepository,
                      QObject *parent = nullptr);
    // A request still running is cancelled and waited for: it uses this
    // controller until it ends.
    ~GatewayController() override;

    // Blocks in a nested event loop without user input until the request has
    // ended; fills responseBody in every case. When the loop ends because the
    // application quits, the request is cancelled first.
    corvane::ErrorCode post(const QString &endpoint, const QJsonObject &body,
                            QByteArray &responseBody);
    // The future carries exactly one result and is completed on a thread of
    // threadPool(); continuations without a context object run there.
    QFuture<Result> postAsync(const QString &endpoint, const QJsonObject &body);

    // Raises the cancel token of this controller's request in flight, from any thread.
    void cancel();
    // Raises every live token, then waits until the pool is idle. Requests
    // started meanwhile are cancelled at once; later ones run normally.
    static void shutdown();

    // The pool gateway requests run on: one blocked request (a dead relay can
    // hold it for minutes) must not starve the program's global pool.
    static QThreadPool *threadPool();

    // The library's result code as an error code; code 0 is judged by the
    // reply's status fields.
    static corvane::ErrorCode mapResultCode(int code, const QByteArray &body);

    // The configuration the library client is made from, and the options of
    // a post (which relay list it uses); public for the tests of their tables.
    static QJsonObject libraryConfig(const corvane::GatewayEnvironment &environment,
                                     int requestTimeoutMsecs);
    static QJsonObject libraryOptions(const QJsonObject &body);

    // The environment a request of a service is sent to: the development
    // deployment for a test purchase, else what the settings select.
    static corvane::GatewayEnvironment environmentFor(const SecureAppSettingsRepository *repository,
                                                      bool isTestPurchase);
    // A service's request as the service controllers make it: a controller for
    // the purchase kind's environment with the strict kill switch as stored,
    // and a blocking post(). The repository may be null.
    static corvane::ErrorCode postWithSettings(SecureAppSettingsRepository *repository,
                                               bool isTestPurchase, int requestTimeoutMsecs,
                                               const QString &endpoint, const QJsonObject &body,
                                               QByteArray &responseBody);
    // Test seam: replaces the repository's choice in environmentFor(), so
    // requests of test purchases reach a fake gateway too; an empty function
    // restores the default. Changes nothing else.
    using EnvironmentSource = std::function<corvane::GatewayEnvironment(bool isTestPurchase)>;
    static void setEnvironmentSourceForTesting(EnvironmentSource source);
    // Test seam: divides the relay limits of new library clients (relay
    // request, list storage, health check) by `divisor`, so the worst-case
    // wait of a request against dead relays is measured in seconds instead of
    // minutes; 1 (or less) restores them. The request timeout is a constructor
    // argument already. Changes nothing else.
    static void setRelayLimitDivisorForTesting(int divisor);

private:
    struct InFlight;

    Result executePost(const QString &endpoint, const QJsonObject &body,
                       std::uintptr_t cancelToken);
    void prepareRequest();
    QStringList requestHosts() const;
    void persistState();
    void logTrace(int code, const QString &path, const QString &trace) const;

    QString m_gatewayEndpoint;
    bool m_strictKillSwitch = false;
    SecureAppSettingsRepository *m_appSettingsRepository = nullptr;
    std::uintptr_t m_client = 0;
    bool m_noHostedService = false;
    QByteArray m_lastPersistedState;
    QMutex m_stateMutex;

    // The tokens of this controller's requests and how many are running; held
    // by each task too, so the last one to finish may outlive the controller.
    std::shared_ptr<InFlight> m_inFlight;
};
