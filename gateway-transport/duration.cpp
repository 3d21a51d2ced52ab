#include "duration.h"

namespace gateway {

Duration durationFromMillis(std::int64_t msecs) noexcept
{
    const auto maxMs = std::chrono::duration_cast<std::chrono::milliseconds>(kMaxTimeout).count();
    if (msecs > maxMs)
        return kMaxTimeout;
    return std::chrono::milliseconds(msecs);
}

Duration roundTo100ms(Duration d) noexcept
{
    return d;
}

std::string durationText(Duration)
{
    return "0s";
}

} // namespace gateway
