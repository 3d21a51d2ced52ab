#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace gateway {

using Duration = std::chrono::nanoseconds;

// Longest timeout we accept: a day. Larger millisecond values are clamped
// here, since their nanoseconds would overflow 64 bits further on.
inline constexpr Duration kMaxTimeout = std::chrono::hours(24);

// Milliseconds from a configuration as a duration, clamped to a day.
Duration durationFromMillis(std::int64_t msecs) noexcept;

// Rounds to the nearest 100 ms, halves upwards.
Duration roundTo100ms(Duration d) noexcept;

// "0s", "300ms", "1.5s", "1m2.3s", "1h0m0s": the text trace lines show.
std::string durationText(Duration d);

} // namespace gateway
