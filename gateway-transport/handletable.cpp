#include "handletable.h"

#include <limits>
#include <new>

namespace cabi {

HandleTable &HandleTable::instance() noexcept
{
    // Never destroyed: a thread still inside an entry point while the
    // process exits must not find the table gone.
    static HandleTable *const table = new HandleTable;
    return *table;
}

std::uintptr_t HandleTable::insertAny(HandleKind kind, std::shared_ptr<void> object) noexcept
{
    if (!object)
        return 0;
    std::lock_guard lock(m_mutex);
    // At the top of the range the counter would wrap into numbers already
    // issued; refusing is the only way never to reuse one.
    if (m_next == std::numeric_limits<std::uintptr_t>::max())
        return 0;
    const std::uintptr_t handle = m_next;
    try {
        m_entries.emplace(handle, Entry{ kind, std::move(object) });
    } catch (...) {
        return 0;
    }
    ++m_next;
    return handle;
}

std::shared_ptr<void> HandleTable::findAny(std::uintptr_t handle, HandleKind kind) const noexcept
{
    if (handle == 0)
        return {};
    std::lock_guard lock(m_mutex);
    const auto it = m_entries.find(handle);
    if (it == m_entries.end() || it->second.kind != kind)
        return {};
    return it->second.object;
}

std::shared_ptr<void> HandleTable::removeAny(std::uintptr_t handle, HandleKind kind) noexcept
{
    if (handle == 0)
        return {};
    std::shared_ptr<void> object;
    std::lock_guard lock(m_mutex);
    const auto it = m_entries.find(handle);
    if (it == m_entries.end() || it->second.kind != kind)
        return {};
    object = std::move(it->second.object);
    m_entries.erase(it);
    return object;
}

std::size_t HandleTable::size() const noexcept
{
    std::lock_guard lock(m_mutex);
    return m_entries.size();
}

} // namespace cabi
