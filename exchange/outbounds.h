#pragma once

#include "exchange/shadowsocksserverobject.h"
#include "exchange/trojanobject.h"

#include <QJsonObject>
#include <QList>
#include <QString>

// The outbound half of the small Xray client configuration that every share
// link becomes: the outbound entry and the "settings" objects of its
// protocols. Ports are JSON numbers, everything else text.
namespace corvane::serialization::outbounds {

// All six members are always written, also when a text is empty or an object
// has no members, so every reader of the document finds them.
QJsonObject GenerateOutboundEntry(const QString &tag, const QString &protocol,
                                  const QJsonObject &settings, const QJsonObject &streamSettings,
                                  const QJsonObject &mux, const QString &sendThrough);

QJsonObject GenerateShadowSocksServerOUT(const QString &address, int port, const QString &method,
                                         const QString &password);
// {"servers": [one server object per element, in list order]}.
QJsonObject GenerateShadowSocksOUT(const QList<ShadowSocksServerObject> &servers);

QJsonObject GenerateTrojanServerOUT(const QString &address, int port, const QString &password);
// {"servers": [...]}: address, port and password of each element; its name
// and flags are not part of the outbound.
QJsonObject GenerateTrojanOUT(const QList<TrojanObject> &servers);

// {"servers": [{"address", "port"}]}, with "users": [{"user", "pass"}] in the
// server only when `authenticate` is set.
QJsonObject GenerateHTTPSOCKSOut(const QString &address, int port, bool authenticate,
                                 const QString &user, const QString &pass);

QJsonObject GenerateFreedomOUT(const QString &domainStrategy, const QString &redirect);

// {"response": {"type": "http"}} when `httpResponse`, else type "none".
QJsonObject GenerateBlackHoleOUT(bool httpResponse);

} // namespace corvane::serialization::outbounds
