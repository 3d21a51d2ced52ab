/*
 * Gives the text for a phase number and falls back to "tcp connect" for numbers outside 0 to 5.
 */
#include "phasetracker.h"

namespace gateway {

const char *phaseTracker::phaseName(int phase) noexcept
{
    // Indexed by the Phase values, so the order must follow the enum; Start and TcpConnect share
    // one text.
    static constexpr const char *kNames[6] = { "tcp connect",          "dns lookup",
                                               "tcp connect",          "tls handshake",
                                               "waiting for response", "reading response" };
    if (phase < 0 || phase > 5)
        return "tcp connect";
    return kNames[phase];
}

} // namespace gateway
