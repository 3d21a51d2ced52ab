#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace gateway {

// The random order of one post: each post makes its own engine, so
// concurrent posts share nothing and take no lock. Seeded from
// std::random_device, or from Config::ShuffleSeed in tests. The shuffle is
// our own Fisher-Yates over mt19937_64 (whose output the standard fixes), so a
// seed gives the same order with every standard library.
class ShuffleEngine
{
public:
    explicit ShuffleEngine(std::optional<std::uint64_t> seed);

    // Puts the entries into a uniformly random order.
    void shuffle(std::vector<std::string> &entries);

    // Uniform in [0, n); n must be > 0.
    std::uint64_t below(std::uint64_t n);

private:
    std::mt19937_64 m_gen;
};

} // namespace gateway
