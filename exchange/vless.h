#pragma once

#include "exchange/linkparameters.h"
#include "exchange/vlessserverobject.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

// The vless:// share link: written from a VlessServerObject, read into the
// small Xray client configuration every link becomes (the local SOCKS
// inbound and one "vless" outbound). The reader understands more parameters
// than the writer emits.
namespace corvane::serialization::vless {

// The link in fully encoded form; the alias, when given, is its fragment.
QString Serialize(const VlessServerObject &server, const QString &alias);

// The server of a "vless" outbound of an Xray client configuration, as a link
// carries it: what the outbound leaves out takes the engine's default (no
// flow, no security). Refused, with the reason in `errorMessage`, when it
// names no address, no user id or no port in 1..65535.
std::optional<VlessServerObject> ServerOf(const QJsonObject &outbound, QString &errorMessage);

// The settings of a "vless" outbound that a link has no parameter for and
// that differ from what the engine uses without them, by name: the mKCP
// tuning values (the link carries only the seed and the header). Whoever
// imports the link runs the engine's defaults instead.
QStringList LeftOut(const QJsonObject &outbound);

// The client configuration of `link`, or an empty object with `errorMessage`
// saying why the link was refused: no host, port in 1..65535 or user id, a
// transport, security or setting we do not carry, REALITY without its public
// key, XHTTP settings ("extra") that are unknown or of the wrong kind. The
// reason never quotes the link. `alias` takes the link's name when it has one
// and is left as it was otherwise. `report`, when given, gets the notice lines
// of parameters left out and says whether a refusal was for a setting not
// carried.
QJsonObject Deserialize(const QString &link, QString &alias, QString &errorMessage,
                        LinkReport *report = nullptr);

// The reader's table: one row per parameter it knows, and what it does with
// it; tests walk it row by row.
std::span<const linkParameters::Parameter> Parameters();

} // namespace corvane::serialization::vless
