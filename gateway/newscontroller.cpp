/*
 * Fetches news for the stored gateway services without blocking the caller. fetchNews() asks
 * getServicesList() which countries and service types are stored, ends at once when there are
 * none, and otherwise posts them through a gateway controller made for this one call. The reply is
 * turned into a JSON array in a continuation, which also keeps that controller alive until the
 * request has ended.
 */
#include "gateway/newscontroller.h"

#include "configs/apidefs.h"
#include "gateway/applanguage.h"
#include "gateway/gatewaycontroller.h"
#include "gateway/gatewaypayloadbuilder.h"
#include "settings/secureappsettingsrepository.h"
#include "settings/secureserversrepository.h"

#include <QFuture>
#include <QJsonDocument>
#include <QSharedPointer>

namespace {

constexpr int newsRequestTimeoutMsecs = 6000;

// Returned by reference, so the setter and fetchNews() work on the same static object, built on
// first use.
NewsController::ControllerObserver &controllerObserver()
{
    static NewsController::ControllerObserver observer;
    return observer;
}

// A result without a request: the future is already finished, so a plain then() on it runs at once
// on the calling thread.
QFuture<NewsController::Result> finished(corvane::ErrorCode code)
{
    return QtFuture::makeReadyFuture(NewsController::Result{ code, QJsonArray() });
}

// An array is the list itself; an object carries it under "news". Anything
// else is read as no news: the exchange itself succeeded.
QJsonArray newsFromReply(const QByteArray &reply)
{
    // Text that is not JSON gives a null document, which is neither array nor object and falls
    // through to the empty list. So [1,2] gives two items, {"news":[1]} gives one, and
    // {"news":"x"} gives none.
    const QJsonDocument document = QJsonDocument::fromJson(reply);
    if (document.isArray())
        return document.array();
    if (document.isObject()) {
        const QJsonValue news = document.object().value(QLatin1String("news"));
        if (news.isArray())
            return news.toArray();
    }
    return {};
}

} // namespace

NewsController::NewsController(SecureAppSettingsRepository *appSettingsRepository,
                               SecureServersRepository *serversRepository)
    : m_appSettingsRepository(appSettingsRepository), m_serversRepository(serversRepository)
{
}

void NewsController::setControllerObserverForTesting(ControllerObserver observer)
{
    controllerObserver() = std::move(observer);
}

QJsonObject NewsController::getServicesList() const
{
    if (!m_serversRepository)
        return {};

    const QStringList countryCodes = m_serversRepository->serviceKeyCountryCodes();
    const QStringList serviceTypes = m_serversRepository->serviceKeyTypes();
    // Empty only when both lists are. With one service type and no country code the object still
    // has both members, one an empty array, which addField() later leaves out of the request.
    if (countryCodes.isEmpty() && serviceTypes.isEmpty())
        return {};
    return QJsonObject{ { apiDefs::key::userCountryCode, QJsonArray::fromStringList(countryCodes) },
                        { apiDefs::key::serviceType, QJsonArray::fromStringList(serviceTypes) } };
}

QFuture<NewsController::Result> NewsController::fetchNews()
{
    // Checked before getServicesList(), which returns an empty object for a null repository too;
    // the error would otherwise pass for a user without services.
    if (!m_serversRepository) {
        qWarning().noquote() << "SecureServersRepository is null, skip fetchNews";
        return finished(corvane::ErrorCode::InternalError);
    }

    const QJsonObject services = getServicesList();
    if (services.isEmpty()) {
        qDebug().noquote() << "No Gateway stacks, skip fetchNews";
        return finished(corvane::ErrorCode::NoError);
    }

    // Deleted on this thread once the continuation lets go, whichever pool
    // thread that happens on.
    QSharedPointer<GatewayController> gatewayController(
            new GatewayController(GatewayController::environmentFor(m_appSettingsRepository, false),
                                  newsRequestTimeoutMsecs,
                                  m_appSettingsRepository &&
                                          m_appSettingsRepository->isStrictKillSwitchEnabled(),
                                  m_appSettingsRepository),
            &QObject::deleteLater);
    // Runs before postAsync(), so the observer sees the controller before its request has started.
    if (controllerObserver())
        controllerObserver()(gatewayController.data());

    const QJsonObject body =
            GatewayPayloadBuilder(m_appSettingsRepository)
                    .addField(apiDefs::key::locale,
                              apiUtils::getAppLanguageCode(m_appSettingsRepository))
                    .addField(apiDefs::key::userCountryCode,
                              services.value(apiDefs::key::userCountryCode))
                    .addField(apiDefs::key::serviceType, services.value(apiDefs::key::serviceType))
                    .build();

    // The captured pointer is what keeps the controller alive after this function returns. Without
    // it the controller would be deleted from the event loop, and its destructor cancels a request
    // still running. The lambda is mutable because it resets its own copy. On an error the code is
    // passed on with an empty list.
    return gatewayController->postAsync(QStringLiteral("%1v1/news"), body)
            .then([gatewayController](const GatewayController::Result &result) mutable {
                Result news{ result.first, QJsonArray() };
                if (result.first == corvane::ErrorCode::NoError)
                    news.second = newsFromReply(result.second);
                // Released here rather than whenever the future drops the
                // continuation.
                gatewayController.reset();
                return news;
            });
}
