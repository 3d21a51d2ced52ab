#pragma once

#include <QString>

namespace corvane {

// Repairs an Xray client document before the engine runs it: user-agent texts
// in TLS/REALITY fingerprints become "firefox", every inbound listens on
// 127.0.0.1 only, and log file paths are dropped (the engine runs as root).
// Returns the input unchanged, byte for byte, when nothing needed repair;
// text that is not a JSON object is returned as it is.
QString sanitizeNativeConfig(const QString &config);

} // namespace corvane
