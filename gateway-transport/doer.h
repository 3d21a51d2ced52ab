#pragma once

#include "cancelsignal.h"
#include "duration.h"
#include "phasetracker.h"
#include "transporterror.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace gateway {

// Cap on the bytes of one reply body, counted after content decoding.
inline constexpr std::size_t kMaxBodyBytes = 32u * 1024u * 1024u;

struct HttpRequest
{
    std::string method;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // The exchange ends when this passes, wherever it is.
    std::chrono::steady_clock::time_point deadline;
    // Fires when the request's own signal fires; aborts the exchange at once.
    CancelSignal signal;
    // Progress is reported here; may be null.
    phaseTracker *phases = nullptr;
    std::size_t maxBodyBytes = kMaxBodyBytes;
};

// Time points of an exchange, from its start, in microseconds; -1 when the
// exchange did not get there.
struct PhaseTimes
{
    std::int64_t nameLookup = -1;
    std::int64_t connect = -1;
    std::int64_t tlsHandshake = -1;
    std::int64_t requestWritten = -1;
    std::int64_t firstByte = -1;
    std::int64_t total = -1;
};

struct HttpResponse
{
    // True when an HTTP reply (status line and headers) arrived; the body
    // may still have failed half-way, then error says why.
    bool gotResponse = false;
    int status = 0;
    std::string body; // at most maxBodyBytes, decoded
    bool truncated = false; // the body was cut at the cap
    TransportError error;
    PhaseTimes times;
};

// Performs one HTTP request and returns its response: the seam behind every
// exchange of the library. Must be callable from several threads at once.
class Doer
{
public:
    virtual ~Doer() = default;
    virtual HttpResponse Do(const HttpRequest &request) = 0;
};

} // namespace gateway
