#include "client.h"

#include "urlutil.h"

namespace gateway {

// Relays are probed one at a time in the shuffled order; the first healthy
// one ends the pass. Only the status counts, never the body.
std::pair<std::string, int> Client::pickHealthyProxy(const CancelSignal &signal, Trace &trace,
                                                     const std::vector<std::string> &relays)
{
    const std::size_t n = relays.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (signal.fired())
            return { std::string(), -1 };
        const sendResult r = send(signal, "GET", joinURL(relays[i], "lmbd-health"),
                                  cfg.ProxyHealthTimeout, {}, {});
        const std::string at = "health " + std::to_string(i + 1) + "/" + std::to_string(n) + ": ";
        if (r.outcome == sendResult::Response && !r.tls && r.status < 400) {
            trace.add(at + "ok");
            return { relays[i], int(i) };
        }
        trace.add(at + r.describe());
    }
    return { std::string(), -1 };
}

} // namespace gateway
