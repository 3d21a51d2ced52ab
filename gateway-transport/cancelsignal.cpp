/*
 * Implements a one-shot signal whose copies share one heap state. Raising it stores the cause,
 * sets the flag and copies the wakers under the mutex, then calls them; subscribing takes the same
 * mutex, so a waker is either in that copy or runs at once, and none is missed.
 */
#include "cancelsignal.h"

#include <atomic>
#include <map>
#include <mutex>

namespace gateway {

struct CancelSignal::State
{
    std::atomic<bool> fired{ false };
    std::mutex mu; // guards cause, wakers and nextId
    std::string cause;
    std::map<int, std::function<void()>> wakers;
    // Starts at 1 because subscribe() returns 0 when it stored nothing.
    int nextId = 1;
};

CancelSignal CancelSignal::create()
{
    CancelSignal s;
    s.m_state = std::make_shared<State>();
    return s;
}

void CancelSignal::cancel(const std::string &cause) const
{
    if (!m_state)
        return;
    std::map<int, std::function<void()>> wakers;
    {
        std::lock_guard lock(m_state->mu);
        if (m_state->fired.load())
            return;
        m_state->cause = cause;
        m_state->fired.store(true);
        // Unsubscribing after this copy no longer stops the call, so whatever a waker captures
        // must still be usable then.
        wakers = m_state->wakers;
    }
    // Outside the lock: a waker may unsubscribe from its own thread meanwhile.
    for (auto &[id, wake] : wakers)
        wake();
}

bool CancelSignal::fired() const noexcept
{
    return m_state && m_state->fired.load();
}

std::string CancelSignal::cause() const
{
    if (!m_state)
        return {};
    std::lock_guard lock(m_state->mu);
    return m_state->cause;
}

int CancelSignal::subscribe(std::function<void()> wake) const
{
    if (!m_state)
        return 0;
    std::unique_lock lock(m_state->mu);
    if (m_state->fired.load()) {
        // Unlocked first, since a waker that calls cause() or unsubscribe() would lock the same
        // mutex again.
        lock.unlock();
        wake();
        return 0;
    }
    const int id = m_state->nextId++;
    m_state->wakers.emplace(id, std::move(wake));
    return id;
}

void CancelSignal::unsubscribe(int id) const
{
    if (!m_state || id == 0)
        return;
    std::lock_guard lock(m_state->mu);
    m_state->wakers.erase(id);
}

} // namespace gateway
