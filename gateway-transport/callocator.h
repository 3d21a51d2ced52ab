#pragma once

#include <cstddef>
#include <string_view>

// Memory that crosses the C boundary: result bodies and traces, exported
// state texts and the host copies handed to the before-request callback. The
// caller frees it with the library's own functions, which call std::free.
namespace cabi::CAllocator {

// Allocates like std::malloc; must return memory that std::free accepts.
using AllocateFn = void *(*)(std::size_t size);

// Test seam: replaces the allocator (nullptr restores std::malloc), so tests
// can make an allocation fail and check what the caller then sees.
void setAllocateForTesting(AllocateFn allocate) noexcept;

void *allocate(std::size_t size) noexcept;
void release(void *memory) noexcept;

// A NUL-terminated copy of text in C memory; nullptr when none could be had.
char *copyText(std::string_view text) noexcept;

} // namespace cabi::CAllocator
