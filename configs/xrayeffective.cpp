#include "configs/xrayeffective.h"

#include "configs/xrayprotocolconfig.h"
#include "core/protocolconstants.h"

namespace corvane::xrayEffective {

namespace x = protocols::xray;

namespace {

bool sameIgnoringCase(const QString &text, QLatin1String word)
{
    return text.compare(word, Qt::CaseInsensitive) == 0;
}

} // namespace

QString security(const XrayServerConfig &config)
{
    // mKCP cannot carry REALITY: such a server runs without it.
    if (config.xrayTransport == x::transportMkcp && config.xraySecurity == x::securityReality)
        return x::securityNone;
    return config.xraySecurity;
}

QString clientFlow(const XrayServerConfig &config)
{
    // Flow control only exists for raw TCP under TLS or REALITY.
    const bool rawTransport =
            config.xrayTransport.isEmpty() || config.xrayTransport == x::transportRaw;
    const bool secured =
            config.xraySecurity == x::securityTls || config.xraySecurity == x::securityReality;
    return rawTransport && secured ? config.xrayFlow : QString();
}

QString serverFlow(const XrayServerConfig &config)
{
    // The UDP/443 variant is a client-side choice; the server knows only the base flow.
    static const QLatin1String suffix("-udp443");
    QString flow = clientFlow(config);
    if (flow.endsWith(suffix))
        flow.chop(suffix.size());
    return flow;
}

QString network(const XrayServerConfig &config)
{
    if (config.xrayTransport == x::transportXhttp)
        return x::networkXhttp;
    if (config.xrayTransport == x::transportMkcp)
        return x::networkKcp;
    return x::networkTcp;
}

QString xhttpMode(const QString &storedMode)
{
    const QString mode = storedMode.trimmed();
    if (mode.isEmpty())
        return QStringLiteral("auto");
    // The named modes are Xray's words in lower case, so lower-casing covers
    // them and every other text alike.
    return mode.toLower();
}

QString xhttpModeSent(const XrayServerConfig &config)
{
    return xhttpMode(config.xhttp.xhttpMode);
}

QString sessionSeqPlacement(const QString &storedPlacement)
{
    if (storedPlacement.isEmpty() || sameIgnoringCase(storedPlacement, QLatin1String("None")))
        return QString();
    return storedPlacement.toLower();
}

QString uplinkDataPlacement(const QString &storedPlacement)
{
    if (storedPlacement.isEmpty())
        return QStringLiteral("body");
    return storedPlacement.toLower();
}

QString xPaddingPlacement(const QString &storedPlacement)
{
    static const QLatin1String queryInHeader("queryInHeader");
    const QString placement = storedPlacement.trimmed();
    if (placement.isEmpty())
        return QString(x::defaultXPaddingPlacement).toLower();
    // Containment first: older entries carry the word inside longer texts.
    if (placement.contains(queryInHeader, Qt::CaseInsensitive) ||
        sameIgnoringCase(placement, QLatin1String("Query in header")))
        return queryInHeader;
    return placement.toLower();
}

QString xPaddingMethod(const QString &storedMethod)
{
    const QString method = storedMethod.trimmed();
    // "Random" and "Zero" are editor names that Xray does not know; they pad like repeat-x.
    if (method.isEmpty() || sameIgnoringCase(method, QLatin1String("Random")) ||
        sameIgnoringCase(method, QLatin1String("Zero")))
        return QStringLiteral("repeat-x");
    return method.toLower();
}

QString range(const QString &min, const QString &max)
{
    return min + QLatin1Char('-') + max;
}

void putRangeIfAny(QJsonObject &target, const char *key, QString min, QString max,
                   const char *defaultMin, const char *defaultMax)
{
    if (min.isEmpty() && max.isEmpty())
        return;
    if (min.isEmpty())
        min = QString::fromUtf8(defaultMin);
    if (max.isEmpty())
        max = QString::fromUtf8(defaultMax);
    target.insert(QString::fromUtf8(key), range(min, max));
}

} // namespace corvane::xrayEffective
