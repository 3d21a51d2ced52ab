/*
 * Puts the outcome of an exchange into one trace line; the TLS flag is tested before the outcome,
 * and whatever is not a timeout, cancellation or failure gets the HTTP line.
 */
#include "sendresult.h"

#include "transportreasons.h"

namespace gateway {

std::string sendResult::describe() const
{
    if (tls)
        return "tls: " + tlsReason(error);
    switch (outcome) {
    case Timeout:
        return "timeout after " + durationText(roundTo100ms(elapsed)) + " in " + phase;
    case Cancelled:
        return "cancelled";
    case Failed:
        return "connect failed: " + connReason(error) + ", in " + phase;
    default:
        break;
    }
    return "http " + std::to_string(status) + ", " + std::to_string(body.size()) + " bytes, " +
            durationText(roundTo100ms(elapsed));
}

} // namespace gateway
