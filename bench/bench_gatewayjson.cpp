// The transport library's JSON reader on one object of 2,000 and 20,000
// members (a saved state of that size), next to nlohmann's own parser on the
// same text.
#include "baselinereporter.h"
#include "jsonread.h"

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <string>

namespace {

std::string objectOf(int members)
{
    std::string text = "{";
    for (int i = 0; i < members; ++i) {
        if (i)
            text += ',';
        text += "\"relay-" + std::to_string(i) + "\":\"https://relay-" + std::to_string(i) +
                ".example.net/api\"";
    }
    return text + "}";
}

void BM_ReadObject(benchmark::State &state)
{
    const std::string text = objectOf(int(state.range(0)));
    for (auto _ : state) {
        const auto value = gateway::json::parse(text);
        if (!value || value->size() != std::size_t(state.range(0)))
            state.SkipWithError("wrong member count");
    }
}
BENCHMARK(BM_ReadObject)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

// The baseline: nlohmann's parser into its sorted object.
void BM_PlainParse(benchmark::State &state)
{
    const std::string text = objectOf(int(state.range(0)));
    for (auto _ : state) {
        const auto value = nlohmann::json::parse(text, nullptr, false);
        if (value.size() != std::size_t(state.range(0)))
            state.SkipWithError("wrong member count");
    }
}
BENCHMARK(BM_PlainParse)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Linear reading makes the first ratio about 10x; at most twice that.
    return runWithBaselines(argc, argv,
                            { { "BM_ReadObject/20000", "BM_ReadObject/2000", 20.0 },
                              { "BM_ReadObject/2000", "BM_PlainParse/2000" },
                              { "BM_ReadObject/20000", "BM_PlainParse/20000" } });
}
