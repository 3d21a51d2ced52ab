#pragma once

#include "core/errorcode.h"

#include <QString>
#include <QStringList>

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
    // Where the parts left out of the document were: key names and indexes,
    // never values.
    QStringList dropped;

    bool ok() const { return error == ErrorCode::NoError; }
};

// Writes an Xray client document anew for the engine, which runs as root,
// from an allow-list of what the program knows: "log" (its level), "dns",
// "fakedns", "routing", "policy", the program's own SOCKS or HTTP inbounds
// (listening on 127.0.0.1), and outbounds of the protocols and transports the
// program carries, with their stream settings. Everything else (the API,
// statistics, reverse proxies, observatories, other inbounds, files named by
// path, asset files outside the engine's own) is left out and named in
// `dropped` and in the log. The engine matches JSON keys without regard to
// case and with Unicode case folding, so keys are matched here the same way
// and written in the engine's own spelling.
//
// Dial options "interface", "mark" and "tcpcongestion" are left out too.
//
// Refused (ImportInvalidConfigError, with a reason): text that is not a JSON
// object, two keys in one object that the engine would take for the same
// name (which of them wins is not ours to guess), and a "freedom" outbound
// whose "redirect" leads to this machine (loopback, any-address or
// "localhost"), where the engine would connect as root for whoever uses it.
//
// Repaired besides: user-agent texts in TLS/REALITY fingerprints become
// "firefox".
//
// The text is always the document serialised anew, never the input text.
NativeConfigCheck checkNativeConfig(const QString &config);

// The engine's names of what checkNativeConfig keeps: the document's
// sections, the outbound protocols, and the transports and securities of an
// outbound's stream. Tests walk them, so a name added here is tried.
struct NativeConfigKept
{
    QStringList sections;
    QStringList outboundProtocols;
    QStringList networks;
    QStringList securities;
};
NativeConfigKept nativeConfigKept();

// The repaired text of checkNativeConfig. Returns the input unchanged, byte
// for byte, when it is empty or nothing needed repair; returns an empty text
// (and logs the reason) when the document is refused. Callers that start the
// engine use checkNativeConfig, which also tells why.
QString sanitizeNativeConfig(const QString &config);

} // namespace corvane
