#pragma once

#include "duration.h"
#include "transporterror.h"

#include <string>

namespace gateway {

// Outcome of one HTTP exchange.
struct sendResult
{
    enum Outcome : int { Response = 0, Timeout = 1, Cancelled = 2, Failed = 3 };

    int outcome = Response;
    bool tls = false; // failed in TLS; only when no reply came
    TransportError error; // kind None for a clean response
    int status = 0; // HTTP status, 0 when none came
    std::string body; // raw reply body, at most 32 MiB
    std::string phase; // phase name reached when the exchange ended
    Duration elapsed{ 0 };

    // One line for the trace: "http 200, 32 bytes, 100ms", "tls: ...", ...
    std::string describe() const;
};

// Outcome of one attempt: an exchange carrying an envelope, and its decryption.
struct attemptResult
{
    sendResult send;
    std::string body; // decrypted reply when decrypted, else the raw body
    bool decrypted = false;

    // The exchange's description, then for a reply what it was (requestsequence.cpp).
    std::string describe() const;
};

} // namespace gateway
