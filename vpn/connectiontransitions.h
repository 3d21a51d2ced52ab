#pragma once

#include "vpn/connectionstate.h"

// The state changes the connection object may show. The window and the tray
// follow only the connection object, and it passes on only these; anything
// else (a late report of a replaced runner, a runner that reports Disconnected
// after it already failed) is dropped.
namespace ConnectionTransitions {

// Whether the window may go from `from` to `to`. A repeat of a state is
// allowed only for Disconnected: a Disconnect pressed while disconnected is
// still answered.
bool allowed(Vpn::ConnectionState from, Vpn::ConnectionState to);

} // namespace ConnectionTransitions
