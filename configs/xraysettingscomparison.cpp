// Whether an edit of Xray settings changes the server file, and whether it
// leaves client profiles issued before it unusable.
#include "configs/xrayeffective.h"
#include "configs/xrayprotocolconfig.h"
#include "core/protocolconstants.h"

namespace corvane {

namespace x = protocols::xray;

QJsonObject XrayServerConfig::serverView() const
{
    QJsonObject view;
    view.insert(QLatin1String("port"), port.isEmpty() ? QString(x::defaultPort) : port);
    view.insert(QLatin1String("transportProto"), transportProto);
    view.insert(QLatin1String("flow"), xrayEffective::serverFlow(*this));
    view.insert(QLatin1String("streamSettings"), serverStreamSettings());
    // The REALITY object of the server file without its key material, which
    // settings do not hold.
    if (xrayEffective::security(*this) == x::securityReality) {
        QJsonObject reality;
        reality.insert(QLatin1String("dest"), site);
        reality.insert(QLatin1String("serverName"), xraySni.isEmpty() ? site : xraySni);
        view.insert(QLatin1String("reality"), reality);
    }
    return view;
}

QJsonObject XrayServerConfig::issuedConfigView() const
{
    // Issued profiles do not depend on the published transport, on server-side
    // buffering or on mKCP tuning: the engines negotiate or ignore those.
    QJsonObject view = serverView();
    view.remove(QLatin1String("transportProto"));
    QJsonObject stream = view.value(QLatin1String("streamSettings")).toObject();
    if (stream.contains(QLatin1String("xhttpSettings"))) {
        QJsonObject xhttpSettings = stream.value(QLatin1String("xhttpSettings")).toObject();
        xhttpSettings.remove(QLatin1String("scMaxBufferedPosts"));
        xhttpSettings.remove(QLatin1String("scStreamUpServerSecs"));
        stream.insert(QLatin1String("xhttpSettings"), xhttpSettings);
    }
    stream.remove(QLatin1String("kcpSettings"));
    view.insert(QLatin1String("streamSettings"), stream);
    return view;
}

namespace {

XrayServerConfig withDefaults(const XrayServerConfig &config)
{
    XrayServerConfig copy = config;
    // No flow default: an empty flow is a choice and must compare as one.
    copy.applyDefaults(false);
    return copy;
}

} // namespace

bool XrayServerConfig::hasEqualServerSettings(const XrayServerConfig &other) const
{
    return withDefaults(*this).serverView() == withDefaults(other).serverView();
}

bool XrayServerConfig::breaksIssuedConfigs(const XrayServerConfig &other) const
{
    return withDefaults(*this).issuedConfigView() != withDefaults(other).issuedConfigView();
}

} // namespace corvane
