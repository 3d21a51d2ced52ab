#include "baselinereporter.h"
#include "core/errorcode.h"

#include <benchmark/benchmark.h>

// errorString runs on every error shown to the user and every logged error.
static void BM_ErrorString(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(errorString(corvane::error_code_ns::ServerCancelInstallation));
}
BENCHMARK(BM_ErrorString);

// The baseline: the same text made without the translation look-ups.
static void BM_BareMessageText(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(QStringLiteral("ErrorCode: %1. ").arg(204u) +
                                 QStringLiteral("Installation canceled by user"));
}
BENCHMARK(BM_BareMessageText);

int main(int argc, char **argv)
{
    return runWithBaselines(argc, argv, { { "BM_ErrorString", "BM_BareMessageText" } });
}
