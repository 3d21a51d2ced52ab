/*
 * Hands out C memory through one replaceable allocation function, held in an atomic pointer so
 * that it can be swapped while other threads allocate.
 */
#include "callocator.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace cabi::CAllocator {

namespace {
std::atomic<AllocateFn> g_allocate{ nullptr };
} // namespace

void setAllocateForTesting(AllocateFn allocate) noexcept
{
    g_allocate.store(allocate, std::memory_order_release);
}

void *allocate(std::size_t size) noexcept
{
    if (AllocateFn fn = g_allocate.load(std::memory_order_acquire))
        return fn(size);
    return std::malloc(size);
}

void release(void *memory) noexcept
{
    std::free(memory);
}

char *copyText(std::string_view text) noexcept
{
    // At this size, adding one for the NUL would wrap to 0.
    if (text.size() == static_cast<std::size_t>(-1))
        return nullptr;
    auto *copy = static_cast<char *>(allocate(text.size() + 1));
    if (!copy)
        return nullptr;
    // An empty view may hold a null pointer, which memcpy must not be given.
    if (!text.empty())
        std::memcpy(copy, text.data(), text.size());
    copy[text.size()] = '\0';
    return copy;
}

} // namespace cabi::CAllocator
