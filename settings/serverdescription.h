#pragma once

#include "configs/apiv2serverconfig.h"
#include "configs/legacyapiserverconfig.h"
#include "configs/nativeserverconfig.h"
#include "configs/selfhostedadminserverconfig.h"
#include "configs/selfhosteduserserverconfig.h"
#include "configs/servercredentials.h"
#include "core/containerenum.h"

#include <QDateTime>
#include <QJsonArray>
#include <QString>

namespace corvane {

// The display-ready summary of one stored server, as the server list shows it.
struct ServerDescription
{
    QString serverId; // set by the servers facade, not by the builders
    QString name;
    QString description;
    QString hostName;
    qint32 configVersion = 0; // 0 self-hosted and native, 1 old gateway, 2 gateway
    ServerCredentials serverCredentials;
    bool hasWriteAccess = false;
    bool primaryDnsIsCorvaneDns = false;
    DockerContainer defaultContainer = DockerContainer::None;
    bool hasInstalledContainers = false;
    bool isServerFromLegacyApi = false;
    bool isServerFromApiV2 = false;
    bool isServerFromGatewayApi = false;
    bool isPremium = false;
    bool isCountrySelectionAvailable = false;
    QJsonArray availableCountries;
    QString serverCountryCode;
    QString serverCountryCodeL10n;
    bool isAdVisible = false;
    QString adHeader;
    QString adDescription;
    QString adEndpoint;
    bool isRenewalAvailable = false;
    bool isSubscriptionExpired = false;
    bool isSubscriptionExpiringSoon = false;
    QString collapsedDescription; // the summary under the default server's name
    QString expandedDescription; // the same without the protocol name
};

// Pure functions of the entry and the user's built-in DNS setting; the
// gateway kinds ignore the setting.
ServerDescription buildServerDescription(const SelfHostedAdminServerConfig &config,
                                         bool useCorvaneDns);
ServerDescription buildServerDescription(const SelfHostedUserServerConfig &config,
                                         bool useCorvaneDns);
ServerDescription buildServerDescription(const NativeServerConfig &config, bool useCorvaneDns);
ServerDescription buildServerDescription(const ApiV2ServerConfig &config, bool useCorvaneDns);
ServerDescription buildServerDescription(const LegacyApiServerConfig &config, bool useCorvaneDns);

// As above, with the moment the subscription's end date is compared with.
ServerDescription buildServerDescription(const ApiV2ServerConfig &config, bool useCorvaneDns,
                                         const QDateTime &nowUtc);

} // namespace corvane
