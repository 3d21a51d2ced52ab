#pragma once

#include <atomic>

namespace gateway {

// How far one exchange has got. The HTTP client may report from its own
// threads, so the number is atomic.
struct phaseTracker
{
    enum Phase : int {
        Start = 0,
        DnsLookup = 1,
        TcpConnect = 2,
        TlsHandshake = 3,
        WaitingForResponse = 4,
        ReadingResponse = 5,
    };

    std::atomic<int> current{ Start };

    void set(Phase p) noexcept { current.store(p, std::memory_order_relaxed); }
    int get() const noexcept { return current.load(std::memory_order_relaxed); }
    const char *name() const noexcept { return phaseName(get()); }

    static const char *phaseName(int phase) noexcept;
};

} // namespace gateway
