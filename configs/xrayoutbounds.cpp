/*
 * Finds the outbound a client document dials first and the server entry that goes with it. Callers
 * run entryOutbound first and pass its result to vnextEntryFor, which searches the whole array
 * when that outbound has no server. Nothing is kept between calls, and missing keys read as empty
 * values rather than errors.
 */
#include "configs/xrayoutbounds.h"

#include <QHash>
#include <QSet>

namespace corvane::xrayOutbounds {

namespace {

QString dialerProxyOf(const QJsonObject &outbound)
{
    return outbound.value(QLatin1String("streamSettings"))
            .toObject()
            .value(QLatin1String("sockopt"))
            .toObject()
            .value(QLatin1String("dialerProxy"))
            .toString();
}

QJsonArray vnextOf(const QJsonObject &outbound)
{
    return outbound.value(QLatin1String("settings"))
            .toObject()
            .value(QLatin1String("vnext"))
            .toArray();
}

} // namespace

QJsonObject entryOutbound(const QJsonArray &outbounds)
{
    if (outbounds.isEmpty())
        return QJsonObject();

    QHash<QString, QJsonObject> byTag;
    for (const QJsonValue &value : outbounds) {
        const QJsonObject outbound = value.toObject();
        const QString tag = outbound.value(QLatin1String("tag")).toString();
        if (!tag.isEmpty() && !byTag.contains(tag))
            byTag.insert(tag, outbound);
    }

    QJsonObject current = outbounds.at(0).toObject();
    QSet<QString> visited{ current.value(QLatin1String("tag")).toString() };
    // Each pass moves to a known tag not seen before, so the walk must end. If "proxy" dials
    // through "frag" and "frag" names "proxy" again, the second step finds "proxy" in visited and
    // "frag" is returned.
    for (;;) {
        const QString next = dialerProxyOf(current);
        if (next.isEmpty() || visited.contains(next) || !byTag.contains(next))
            return current;
        visited.insert(next);
        current = byTag.value(next);
    }
}

QJsonObject vnextEntryFor(const QJsonObject &outbound, const QJsonArray &outbounds)
{
    const QJsonArray own = vnextOf(outbound);
    if (!own.isEmpty())
        return own.at(0).toObject();
    for (const QJsonValue &value : outbounds) {
        const QJsonArray vnext = vnextOf(value.toObject());
        if (!vnext.isEmpty())
            return vnext.at(0).toObject();
    }
    return QJsonObject();
}

} // namespace corvane::xrayOutbounds
