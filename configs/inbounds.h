#pragma once

#include "core/errorcode.h"

#include <QJsonObject>
#include <QString>

// The local SOCKS inbound of an Xray client document: what credentials it
// demands, and securing it before the engine runs the document. Used by the
// Xray runner and by configuration import, so it lives below both.
namespace corvane::serialization::inbounds {

// Port of the local SOCKS inbound when a document names none.
inline constexpr int defaultSocksPort = 10808;

struct InboundCredentials
{
    QString user;
    QString pass;
    int port = defaultSocksPort;

    bool operator==(const InboundCredentials &) const = default;
};

// The outcome of EnsureInboundAuth: the credentials, or an error code with a
// message for the log (the document is then unchanged).
struct InboundAuthResult
{
    InboundCredentials credentials;
    corvane::ErrorCode error = corvane::ErrorCode::NoError;
    QString errorMessage;

    bool ok() const { return error == corvane::ErrorCode::NoError; }
};

// The local SOCKS inbound every share link's configuration starts with:
// {"listen": "127.0.0.1", "port": 10808, "protocol": "socks",
//  "settings": {"udp": true}}. EnsureInboundAuth secures it before a run.
QJsonObject GenerateInboundEntry();

// The user, password and port of the first inbound whose protocol is "socks"
// (in any letter case); empty texts and port 10808 when there is none.
InboundCredentials GetInboundCredentials(const QJsonObject &config);

// Gives the first SOCKS inbound of `config` a port that is free on 127.0.0.1
// now (probed anew on every call) and password authentication: an account
// that has both a user and a password is kept, otherwise a single new one with
// a random 16-digit user and 32-digit password replaces the accounts. Returns
// exactly what the inbound now demands. Without a SOCKS inbound nothing
// changes. When no local port can be bound the result carries InternalError
// and a message, and `config` is left as it was.
[[nodiscard]] InboundAuthResult EnsureInboundAuth(QJsonObject &config);

// Leaves `config` with only its first SOCKS inbound (the one EnsureInboundAuth
// secures), or none: an engine that runs as root must not listen anywhere
// else for any local account. Returns how many inbounds were left out.
int KeepOnlyOwnInbound(QJsonObject &config);

// Removes the accounts of every inbound: the document's author must hold no
// key to an engine run as root. EnsureInboundAuth then makes fresh ones.
void DropInboundAccounts(QJsonObject &config);

} // namespace corvane::serialization::inbounds
