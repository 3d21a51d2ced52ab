/*
 * Shuffles string lists: shuffle goes from the last entry down and swaps each with a partner drawn
 * through below.
 */
#include "shuffleengine.h"

#include <utility>

namespace gateway {

namespace {

std::uint64_t randomSeed()
{
    std::random_device rd;
    return (std::uint64_t(rd()) << 32) ^ std::uint64_t(rd());
}

} // namespace

ShuffleEngine::ShuffleEngine(std::optional<std::uint64_t> seed) : m_gen(seed ? *seed : randomSeed())
{
}

std::uint64_t ShuffleEngine::below(std::uint64_t n)
{
    // Rejection keeps it uniform: draws in the incomplete top range are redone.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % n;
    // For n = 10 the limit is UINT64_MAX - 5, a multiple of 10, so the 6 highest draws are
    // repeated.
    std::uint64_t x;
    do {
        x = m_gen();
    } while (x >= limit);
    return x % n;
}

void ShuffleEngine::shuffle(std::vector<std::string> &entries)
{
    // Stops at i = 1, so empty and single-entry lists use up no random numbers.
    for (std::size_t i = entries.size(); i > 1; --i) {
        const std::size_t j = std::size_t(below(i));
        if (j != i - 1)
            std::swap(entries[i - 1], entries[j]);
    }
}

} // namespace gateway
