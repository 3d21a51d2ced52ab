#pragma once

#include "exchange/linkparameters.h"
#include "exchange/shadowsocksserverobject.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// Shadowsocks share links: ss:// for one server (the SIP002 form and the
// older all-base64 form) and ssd:// subscriptions, read into the small Xray
// client configuration every link becomes (the local SOCKS inbound and one
// "shadowsocks" outbound tagged "PROXY").
namespace corvane::serialization {

namespace ss {

// The SIP002 form: ss://base64url(method:password)@host:port#name, fully
// percent-encoded.
QString Serialize(const ShadowSocksServerObject &server, const QString &alias);

// The configuration of `link` (whose scheme the caller has checked), or an
// empty object when the link does not name a method, a password, a host and a
// port in 1..65535, or names a plugin: then `errorMessage` says why and
// `alias` is left alone. SIP002 user information is read both as base64url
// and as the plain percent-encoded "method:password". Otherwise `alias` takes the link's name,
// after the caller's own alias and "_" when that is not empty.
// A cipher the engine does not speak, TLS or a transport other than TCP is
// refused as a setting not carried; `report`, when given, gets the notice
// lines of parameters left out.
QJsonObject Deserialize(const QString &link, QString &alias, QString &errorMessage,
                        LinkReport *report = nullptr);

// The reader's table: one row per parameter it knows, and what it does with
// it; tests walk it row by row.
std::span<const linkParameters::Parameter> Parameters();

} // namespace ss

namespace ssd {

// Name of each server of a subscription: airport, remarks, rate.
extern const QString SSD_DEFAULT_NAME_PATTERN;

// One (server name, configuration) pair per usable server of the
// subscription, in its order. A refused link (also one without a method or a
// password) gives an empty list and one message in `logs`; skipped servers
// (also those without an address or with port 0) only add their messages. `groupName`
// takes the provider's name as soon as that has been checked.
// Keys the table does not list, and its hints, add a line naming them.
QList<std::pair<QString, QJsonObject>> Deserialize(const QString &link, QString &groupName,
                                                   QStringList &logs);

// The reader's table: each key of the subscription and of its servers, and
// what the reader does with it; tests walk it row by row.
std::span<const linkParameters::Parameter> Keys();

} // namespace ssd

} // namespace corvane::serialization
