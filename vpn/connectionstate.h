#pragma once

#include <QObject>

// The tunnel states that the runners, the connection object and the user
// interface share. A fixed underlying type keeps every integer a valid value.
namespace Vpn {
Q_NAMESPACE

enum ConnectionState : int {
    Unknown = 0,
    Disconnected = 1,
    Preparing = 2,
    Connecting = 3,
    Connected = 4,
    Disconnecting = 5,
    Reconnecting = 6,
    Error = 7,
};
Q_ENUM_NS(ConnectionState)

} // namespace Vpn

Q_DECLARE_METATYPE(Vpn::ConnectionState)
