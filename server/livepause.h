#pragma once

#include <chrono>

namespace corvane {

// Waits for the given time without stopping the calling thread's events: a
// nested event loop that holds back user input runs meanwhile, as during the
// SSH calls around a pause, so a window on this thread keeps drawing. A
// thread without an event loop of its own simply sleeps.
void livePause(std::chrono::milliseconds pause);

} // namespace corvane
