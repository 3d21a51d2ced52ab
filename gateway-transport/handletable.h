#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace cabi {

// What a handle stands for; every entry point names the kind it expects.
enum class HandleKind { Client, Cancel };

// The process-wide table from handle to object. Numbers come from one
// counter that starts at 1 and never reuses a number, so a stale handle can
// never reach a newer object. Objects are shared: a lookup hands out a
// reference that keeps the object alive after the handle has been removed,
// which is how a post outlives a concurrent destroy of its client.
class HandleTable
{
public:
    static HandleTable &instance() noexcept;

    // Registers object under a new number; 0 when none can be issued.
    template <typename Box> std::uintptr_t insert(std::shared_ptr<Box> object) noexcept
    {
        return insertAny(Box::kKind, std::move(object));
    }

    // The object behind handle when it is of Box's kind; null otherwise
    // (0, a number never issued, a removed handle, another kind).
    template <typename Box> std::shared_ptr<Box> find(std::uintptr_t handle) const noexcept
    {
        return std::static_pointer_cast<Box>(findAny(handle, Box::kKind));
    }

    // Removes handle when it is of Box's kind and returns its object, so the
    // caller decides where the last reference goes; null otherwise.
    template <typename Box> std::shared_ptr<Box> remove(std::uintptr_t handle) noexcept
    {
        return std::static_pointer_cast<Box>(removeAny(handle, Box::kKind));
    }

    std::size_t size() const noexcept;

    HandleTable() = default;
    HandleTable(const HandleTable &) = delete;
    HandleTable &operator=(const HandleTable &) = delete;

private:
    struct Entry
    {
        HandleKind kind;
        std::shared_ptr<void> object;
    };

    std::uintptr_t insertAny(HandleKind kind, std::shared_ptr<void> object) noexcept;
    std::shared_ptr<void> findAny(std::uintptr_t handle, HandleKind kind) const noexcept;
    std::shared_ptr<void> removeAny(std::uintptr_t handle, HandleKind kind) noexcept;

    mutable std::mutex m_mutex;
    std::unordered_map<std::uintptr_t, Entry> m_entries;
    std::uintptr_t m_next = 1;
};

} // namespace cabi
