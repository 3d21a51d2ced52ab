/*
 * Converts configured milliseconds to nanosecond durations without overflow, and rounds and prints
 * durations of either sign.
 */
#include "duration.h"

#include <cstdio>

namespace gateway {

Duration durationFromMillis(std::int64_t msecs) noexcept
{
    // 86400000 ms; the comparison is made in milliseconds, before the conversion to nanoseconds
    // could overflow.
    constexpr auto maxMs =
            std::chrono::duration_cast<std::chrono::milliseconds>(kMaxTimeout).count();
    if (msecs > maxMs)
        return kMaxTimeout;
    if (msecs < -maxMs) // only its sign matters (a default applies), keep it in range
        return -kMaxTimeout;
    return std::chrono::milliseconds(msecs);
}

Duration roundTo100ms(Duration d) noexcept
{
    constexpr std::int64_t step = 100'000'000;
    const std::int64_t ns = d.count();
    std::int64_t q = ns / step;
    // Division truncates towards zero, so the remainder has the sign of ns and halves move away
    // from zero: 250 ms gives 2 and 50 ms, hence 300 ms, and -250 ms gives -300 ms.
    const std::int64_t r = ns % step;
    if (r >= step / 2)
        ++q;
    else if (r <= -step / 2)
        --q;
    return Duration(q * step);
}

namespace {

// Whole part, then the fraction of `frac` over `scale` with trailing zeros cut.
std::string withFraction(std::uint64_t whole, std::uint64_t frac, std::uint64_t scale)
{
    std::string out = std::to_string(whole);
    if (frac) {
        std::string digits;
        // Starts one digit below scale to keep leading zeros: 50000000 over 1000000000 gives
        // 050000000, cut to 05.
        for (std::uint64_t s = scale / 10; s; s /= 10) {
            digits += static_cast<char>('0' + (frac / s) % 10);
        }
        while (!digits.empty() && digits.back() == '0')
            digits.pop_back();
        out += '.';
        out += digits;
    }
    return out;
}

} // namespace

std::string durationText(Duration d)
{
    std::int64_t ns = d.count();
    if (ns == 0)
        return "0s";
    std::string sign;
    std::uint64_t u;
    if (ns < 0) {
        sign = "-";
        // Negated as unsigned, since the smallest 64-bit value has no positive counterpart.
        u = 0 - static_cast<std::uint64_t>(ns);
    } else {
        u = static_cast<std::uint64_t>(ns);
    }
    constexpr std::uint64_t ms = 1'000'000, s = 1'000'000'000;
    if (u < s)
        return sign + withFraction(u / ms, u % ms, ms) + "ms";
    const std::uint64_t hours = u / (3600 * s);
    u -= hours * 3600 * s;
    const std::uint64_t minutes = u / (60 * s);
    u -= minutes * 60 * s;
    std::string out = sign;
    if (hours)
        out += std::to_string(hours) + "h";
    // Zero minutes still show after hours: 3600 s prints as 1h0m0s.
    if (hours || minutes)
        out += std::to_string(minutes) + "m";
    out += withFraction(u / s, u % s, s) + "s";
    return out;
}

} // namespace gateway
