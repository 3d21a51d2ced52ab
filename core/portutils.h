#pragma once

#include <functional>
#include <optional>

// Finding a usable TCP port on the loopback address for the local proxy. The search and
// the wait take the availability test from the caller (the privileged service's probe,
// or isPortAvailable when the service is absent); the test must be callable.
namespace corvane::portUtils {

// Whether a TCP server can listen on 127.0.0.1 at the port right now; ports outside
// 1024..65535 never are. The answer can be stale at once.
bool isPortAvailable(int port);

// The lowest port in [firstPort, lastPort], clamped to 1024..65535, that the test accepts.
std::optional<int> findFirstAvailablePort(int firstPort, int lastPort,
                                          const std::function<bool(int)> &isAvailable);

// Repeats the test every 200 ms until it accepts the port or timeoutMs has passed; the
// test always runs at least once. Blocks the calling thread.
bool waitForPort(int port, int timeoutMs, const std::function<bool(int)> &isAvailable);

} // namespace corvane::portUtils
