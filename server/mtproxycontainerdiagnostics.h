#pragma once

#include <QString>

// What one diagnostics run of an MTProxy or Telemt container found. The
// defaults are what a run that reported nothing leaves: no listener, no
// upstream, no client count (-1), no refresh time.
struct MtProxyContainerDiagnostics
{
    bool portReachable = false; // a listening TCP socket on the proxy port
    bool upstreamReachable = false; // the messaging service answered 200 within 5 s
    qint32 clientsConnected = -1; // distinct public sources of established connections
    QString lastConfigRefresh; // the proxy configuration file's time, or "unknown"
    QString statsEndpoint;

    // Fills a value from the lines the diagnostics command prints: only
    // "yes" counts for the two flags, a count that is not a 32-bit decimal
    // number is 0, a later line of the same name wins.
    static MtProxyContainerDiagnostics fromOutput(const QString &output);
};
