#include "vpn/connectiontransitions.h"

#include <array>

namespace {

using namespace Vpn;

constexpr int stateCount = Error + 1;

// Rows: from; columns: to, in the order of the enumeration
// (Unknown, Disconnected, Preparing, Connecting, Connected, Disconnecting,
// Reconnecting, Error).
constexpr std::array<std::array<bool, stateCount>, stateCount> table{ {
        // Unknown: the start; anything but a tunnel that was never made.
        { false, true, true, true, false, true, false, true },
        // Disconnected: a new attempt, or a repeated Disconnect answered.
        { false, true, true, true, false, true, false, true },
        // Preparing: the configuration is fetched before the attempt starts.
        { false, true, false, true, false, true, false, true },
        // Connecting: a new attempt replacing this one shows no change.
        { false, true, false, false, true, true, true, true },
        // Connected.
        { false, true, false, true, false, true, true, true },
        // Disconnecting: only its end, or a new attempt.
        { false, true, false, true, false, false, false, true },
        // Reconnecting: the runner starts again under the same attempt.
        { false, true, false, true, true, true, false, true },
        // Error: the attempt is over; a Disconnect or a new attempt follows.
        { false, true, true, true, false, true, false, false },
} };

} // namespace

bool ConnectionTransitions::allowed(ConnectionState from, ConnectionState to)
{
    if (from < Unknown || from > Error || to < Unknown || to > Error)
        return false;
    return table[from][to];
}
