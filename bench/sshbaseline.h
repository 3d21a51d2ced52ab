#pragma once

// The baseline of an operation on the loopback test server: a key login of
// the bare SSH client and as many bare commands (`true`) as the operation
// opened channels, each on the same connection. What the operation costs
// beyond it is its own work: scripts, keys, tables, and any extra login.
#include "server/sshclient.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <cmath>

inline void runBareLoginAndChannels(benchmark::State &state,
                                    const corvane::ServerCredentials &credentials,
                                    double channelsPerOperation)
{
    const int channels = int(std::lround(channelsPerOperation));
    if (channels <= 0) {
        state.SkipWithError("no channel count: run the operation's benchmark first");
        return;
    }
    for (auto _ : state) {
        libssh::Client client;
        bool ok = client.connectToHost(credentials) == corvane::ErrorCode::NoError;
        for (int i = 0; ok && i < channels; ++i)
            ok = client.executeCommand(QStringLiteral("true"), {}, {}) ==
                    corvane::ErrorCode::NoError;
        client.disconnectFromHost();
        if (!ok) {
            state.SkipWithError("bare login or command failed");
            break;
        }
    }
    state.counters["channels_per_op"] = channels;
}
