#pragma once

#include "core/errorcode.h"

#include <QFuture>
#include <QJsonArray>
#include <QJsonObject>

#include <functional>
#include <utility>

class GatewayController;
class SecureAppSettingsRepository;
class SecureServersRepository;

// The hosted service's news for the services the user has stored, fetched
// from the API gateway. Made once and kept for the life of the process; each
// call makes its own gateway request and reads the stored servers afresh.
class NewsController
{
public:
    using Result = std::pair<corvane::ErrorCode, QJsonArray>;

    // Neither repository is owned.
    NewsController(SecureAppSettingsRepository *appSettingsRepository,
                   SecureServersRepository *serversRepository);

    // Called on the GUI thread. The future is finished at once when nothing
    // is to be asked; otherwise it is completed on a thread of the gateway's
    // pool, and the gateway controller is deleted later on this thread.
    QFuture<Result> fetchNews();

    // The distinct non-empty country codes and service types of the stored
    // gateway services, as {"user_country_code": [...], "service_type": [...]},
    // in no particular order; an empty object when there are none.
    QJsonObject getServicesList() const;

    // Test seam: called with each gateway controller right after it is made,
    // so a test can watch where it is destroyed. Changes nothing else.
    using ControllerObserver = std::function<void(GatewayController *)>;
    static void setControllerObserverForTesting(ControllerObserver observer);

private:
    SecureAppSettingsRepository *m_appSettingsRepository = nullptr;
    SecureServersRepository *m_serversRepository = nullptr;
};
