#pragma once

#include <QJsonArray>
#include <QJsonObject>

// Walking the outbounds of an Xray client document, including documents made
// elsewhere whose outbounds dial through one another.
namespace corvane::xrayOutbounds {

// The outbound through which the document first reaches the network: the end
// of the dialer-proxy chain that starts at the first outbound. Loops and
// unknown tags end the walk; duplicate tags resolve to their first outbound.
QJsonObject entryOutbound(const QJsonArray &outbounds);

// The first vnext entry of the given outbound, or else of the first outbound
// in the array that has one (a fragmenting or freedom hop has none).
QJsonObject vnextEntryFor(const QJsonObject &outbound, const QJsonArray &outbounds);

} // namespace corvane::xrayOutbounds
