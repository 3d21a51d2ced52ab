#pragma once

#include "exchange/linkparameters.h"
#include "exchange/streamsettingsobject.h"
#include "exchange/vmessserverobject.h"

#include <QJsonObject>
#include <QList>
#include <QString>

// The vmess:// share link in its two forms, read into the small Xray client
// configuration every link becomes: the local SOCKS inbound and one "vmess"
// outbound tagged "PROXY".
namespace corvane::serialization {

// The base64-JSON form: "vmess://" and base64 of a JSON object with short keys.
namespace vmess {

// The configuration of `link`. `errorMessage` is cleared first. A link that
// cannot be read, or that names no address, user id or port in 1..65535, or a
// transport or security we do not carry, leaves the reason there and gives an
// empty object. `alias` is set only when a configuration comes back: the
// link's remark, after the caller's own alias and "_" when that is not blank.
// `report`, when given, gets the notice lines of what the link names and the
// reader leaves out.
QJsonObject Deserialize(const QString &link, QString &alias, QString &errorMessage,
                        LinkReport *report = nullptr);

// The link of the first user of `server` with `transfer` as its transport, in
// the current version of the form, standard base64 with padding.
QString Serialize(const StreamSettingsObject &transfer, const VMessServerObject &server,
                  const QString &alias);

// The keys of the base64-JSON form the reader reads; others are named in
// the notice.
const QStringList &vmessJsonKeys();

} // namespace vmess

// The URL form: vmess://<transport>[+tls]:<id>-<alterId>@<host>:<port>?<query>#<name>.
namespace vmess_new {

// The transports the URL form may name.
extern const QList<QString> NetworkType;
// The only values of "allowInsecure" that turn certificate checks off, in any
// letter case; every other value, and a missing parameter, keeps them on.
extern const QList<QString> TrueTypes;

// The configuration of `link`, or an empty object with the reason in
// `errorMessage` (written only on failure): also a link without a host, a
// port in 1..65535 or a user id. `alias` is set as soon as the URL
// is valid: the link's name, after the caller's own alias and "_" when that
// is not empty.
// `report`, when given, gets the notice lines of what the link names and the
// reader leaves out.
QJsonObject Deserialize(const QString &link, QString &alias, QString &errorMessage,
                        LinkReport *report = nullptr);

// The parameters the URL form's query may name and what the reader does with
// each; others are named in the notice.
std::span<const linkParameters::Parameter> Parameters();

} // namespace vmess_new

} // namespace corvane::serialization
