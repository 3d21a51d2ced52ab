#pragma once

namespace corvane {

// The state of one container as the server's Docker reports it, passed around
// as an int (queued signals, QML). Never renumber.
enum DockerContainerStatus : int {
    NotFound = 0,
    Running = 1,
    Stopped = 2, // exited, created or paused
    Unknown = 3, // any other state, or the server could not be asked
};

} // namespace corvane
