#pragma once

#include "cancelsignal.h"
#include "errorcode.h"
#include "sendresult.h"
#include "transporterror.h"

#include <string>

namespace gateway {

// Outcome 1 (timeout), 2 (cancelled) or 3 (failed) of a failed exchange.
int classifyTransportError(const CancelSignal &signal, const TransportError &error);
bool isTLSError(const TransportError &error);
// Short reason texts for the trace lines.
std::string tlsReason(const TransportError &error);
std::string connReason(const TransportError &error);
// The code a request ends with when this was its final attempt.
ErrorCode finalCode(const attemptResult &result);

} // namespace gateway
