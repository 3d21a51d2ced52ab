#include "core/errorcode.h"

#include <benchmark/benchmark.h>

// errorString runs on every error shown to the user and every logged error.
static void BM_ErrorString(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(errorString(corvane::error_code_ns::ServerCancelInstallation));
}
BENCHMARK(BM_ErrorString);

BENCHMARK_MAIN();
