#pragma once

#include "exchange/linkparameters.h"
#include "exchange/trojanobject.h"

#include <QJsonObject>
#include <QString>

// The trojan:// share link: password, host and port, a query of TLS,
// transport and REALITY parameters, and the name as the fragment. Read into
// the small Xray client configuration every link becomes (the local SOCKS
// inbound and one "trojan" outbound tagged "PROXY").
namespace corvane::serialization::trojan {

// The link of `server`, fully percent-encoded, with `alias` as its name.
QString Serialize(const TrojanObject &server, const QString &alias);

// The configuration of `link`. A link that does not start with "trojan://",
// names no host, password or port in 1..65535, a transport we do not carry or
// REALITY without its public key is refused: an empty object, the reason in `errorMessage`.
// Otherwise `alias` becomes the link's name. Without a "security" parameter the stream uses TLS,
// the protocol's default.
// A security other than tls, none, reality or xtls, an HTTP camouflage header
// on raw TCP and ech are refused as settings not carried; `report`, when
// given, gets the notice lines of parameters left out (the certificate is
// always checked, whatever "allowInsecure" says).
QJsonObject Deserialize(const QString &link, QString &alias, QString &errorMessage,
                        LinkReport *report = nullptr);

// The server object the reader fills for `link`: what the link says of the
// server beside the configuration (its TLS name and flags), as the writer
// takes it back.
TrojanObject ServerOf(const QString &link);

// The reader's table: one row per parameter it knows, and what it does with
// it; tests walk it row by row.
std::span<const linkParameters::Parameter> Parameters();

} // namespace corvane::serialization::trojan
