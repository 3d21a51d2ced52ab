#pragma once

#include "core/errorcode.h"

#include <QString>

namespace corvane {

// The outcome of checking an Xray client document for the engine: the text to
// hand over, or why the document was refused.
struct NativeConfigCheck
{
    // Compact JSON written anew from the checked document; empty when refused.
    QString text;
    ErrorCode error = ErrorCode::NoError;
    // Why the document was refused, for the log; names keys, never values.
    QString reason;
    // Whether the checked document differs from what was read.
    bool changed = false;

    bool ok() const { return error == ErrorCode::NoError; }
};

// Checks and repairs an Xray client document before the engine, which runs as
// root, is given it. The engine matches JSON keys without regard to case and
// with Unicode case folding, so keys are matched here the same way.
//
// Refused (ImportInvalidConfigError, with a reason): text that is not a JSON
// object; two keys in one object that the engine would take for the same name;
// a non-ASCII key at the top level or in an inbound, "log" or "api"; a
// domain-socket inbound; "inbounds", "log" or "api" of the wrong JSON type.
//
// Repaired: user-agent texts in TLS/REALITY fingerprints become "firefox";
// every inbound listens on 127.0.0.1; "api" and "metrics" listen on 127.0.0.1
// (keeping their port); log file paths are dropped; the legacy inbound forms
// ("inbound", "inboundDetour", a top-level "port") are removed; the keys this
// function looks at are written in their canonical spelling.
//
// The text is always the document serialised anew, never the input text.
NativeConfigCheck checkNativeConfig(const QString &config);

// The repaired text of checkNativeConfig. Returns the input unchanged, byte
// for byte, when it is empty or nothing needed repair; returns an empty text
// (and logs the reason) when the document is refused. Callers that start the
// engine use checkNativeConfig, which also tells why.
QString sanitizeNativeConfig(const QString &config);

} // namespace corvane
