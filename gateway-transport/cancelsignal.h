#pragma once

#include <functional>
#include <memory>
#include <string>

namespace gateway {

// A cancellation signal shared by whoever holds a copy. A default-made signal
// never fires; create() makes one that cancel() raises. Once raised it stays
// raised. Waiters register a wake-up call, which runs on the thread that
// raises the signal (or at once, when it has already fired).
class CancelSignal
{
public:
    CancelSignal() = default;
    static CancelSignal create();

    // Raises the signal with a cause; only the first cause counts.
    void cancel(const std::string &cause = "context canceled") const;
    bool fired() const noexcept;
    std::string cause() const;

    // Returns an id for unsubscribe(); 0 for a signal that can never fire.
    int subscribe(std::function<void()> wake) const;
    void unsubscribe(int id) const;

    bool canFire() const noexcept { return static_cast<bool>(m_state); }

private:
    struct State;
    std::shared_ptr<State> m_state;
};

} // namespace gateway
