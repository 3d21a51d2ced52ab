#pragma once

#include "cancelsignal.h"
#include "duration.h"
#include "errorcode.h"
#include "trace.h"

#include <chrono>
#include <string>

namespace gateway {

// How a request ends with codes 3 to 7.
struct Error
{
    ErrorCode Code = ErrorCode::NoError;
    gateway::Trace Trace;
};

// How a request ends when its cancellation signal fired.
struct CancelledError
{
    std::string Err;
    gateway::Trace Trace;
};

// Appends "result: <code text>" and wraps code and trace.
Error codeError(ErrorCode code, Trace trace);

// Appends "cancelled after <time since start>" and wraps the signal's cause.
CancelledError cancelledError(const CancelSignal &signal, Trace trace, Duration sinceStart);
CancelledError cancelledError(const CancelSignal &signal, Trace trace,
                              std::chrono::steady_clock::time_point start);

} // namespace gateway
