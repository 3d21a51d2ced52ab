// One post's fail-over on loopback with the real libcurl client:
//  - every peer hangs (socat listeners): the post must end within the sum of
//    its limits, plus 5 % (direct 200 ms, 4 storage URLs x 200 ms, 5 health
//    checks x 100 ms, 5 relay attempts x 200 ms);
//  - every peer refuses (closed ports, 8 storage URLs, 20 relays): the post
//    must end in 50 ms or less.
// Relays come from the cached list (every storage URL fails), as after a restart.
// Each next to its baseline: the same waits made bare with libcurl, one after
// the other (barewaits.h); the hanging post's limit is its ratio to them.

#include "barewaits.h"
#include "baselinereporter.h"
#include "client.h"
#include "hanglistener.h"
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;

namespace {

std::string publicKeyPem()
{
    static const std::string pem = [] {
        std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_RSA_gen(2048), EVP_PKEY_free);
        std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), BIO_free);
        PEM_write_bio_PUBKEY(bio.get(), key.get());
        char *data = nullptr;
        const long n = BIO_get_mem_data(bio.get(), &data);
        return std::string(data, std::size_t(n));
    }();
    return pem;
}

std::string stateWithRelays(const std::vector<std::string> &relays)
{
    std::string s = "{\"version\":1,\"proxy_lists\":{\"service__country_\":[";
    for (std::size_t i = 0; i < relays.size(); ++i)
        s += (i ? ",\"" : "\"") + relays[i] + "\"";
    return s + "]}}";
}

void runPosts(benchmark::State &state, gateway::Config cfg, const std::vector<std::string> &relays,
              double limitMs)
{
    double worst = 0;
    for (auto _ : state) {
        gateway::Client client(cfg);
        if (!client.ImportState(stateWithRelays(relays)).ok()) {
            state.SkipWithError("state refused");
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        const auto r = client.Post(gateway::CancelSignal(), "v1/test", "{}", {});
        const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                        .count();
        state.SetIterationTime(ms / 1000.0);
        worst = std::max(worst, ms);
        if (r.ok()) {
            state.SkipWithError("a dead peer answered");
            return;
        }
    }
    state.counters["worst_ms"] = worst;
    state.counters["limit_ms"] = limitMs;
    state.counters["worst/limit"] = worst / limitMs;
}

void BM_FailoverAllHanging(benchmark::State &state)
{
    HangListener storage, relays;
    if (!storage.start() || !relays.start()) {
        state.SkipWithError("socat did not listen");
        return;
    }
    gateway::Config cfg;
    cfg.PublicKeyPEM = publicKeyPem();
    cfg.GatewayEndpoint = relays.url().toStdString() + "/gateway";
    for (int i = 0; i < 4; ++i)
        cfg.S3PrimaryEndpoints.push_back(storage.url().toStdString() + "/bucket" +
                                         std::to_string(i));
    cfg.RequestTimeout = 200ms;
    cfg.ProxyStorageTimeout = 200ms;
    cfg.ProxyHealthTimeout = 100ms;
    cfg.ProxyRequestTimeout = 200ms;
    std::vector<std::string> list;
    for (int i = 0; i < 5; ++i)
        list.push_back(relays.url().toStdString() + "/relay" + std::to_string(i));
    const double sum = 200 + 4 * 200 + 5 * 100 + 5 * 200;
    runPosts(state, cfg, list, sum * 1.05);
}

void runBareWaits(benchmark::State &state, const std::string &url, const std::vector<long> &limits)
{
    int answered = 0;
    for (auto _ : state)
        state.SetIterationTime(bareWaitsMs(url, limits, answered) / 1000.0);
    if (answered)
        state.SkipWithError("a dead peer answered");
}

// Direct, 4 storage URLs, 5 health checks and 5 relay attempts.
void BM_BareWaitsAllHanging(benchmark::State &state)
{
    HangListener peer;
    if (!peer.start()) {
        state.SkipWithError("socat did not listen");
        return;
    }
    std::vector<long> limits(5, 200);
    limits.insert(limits.end(), 5, 100);
    limits.insert(limits.end(), 5, 200);
    runBareWaits(state, peer.url().toStdString() + "/bare", limits);
}

// Direct, 8 storage URLs and 20 relays, each refused once.
void BM_BareWaitsAllRefusing(benchmark::State &state)
{
    runBareWaits(state, "http://127.0.0.1:" + std::to_string(HangListener::closedPort()),
                 std::vector<long>(29, 200));
}

void BM_FailoverAllRefusing(benchmark::State &state)
{
    gateway::Config cfg;
    cfg.PublicKeyPEM = publicKeyPem();
    auto closed = [] { return "http://127.0.0.1:" + std::to_string(HangListener::closedPort()); };
    cfg.GatewayEndpoint = closed();
    for (int i = 0; i < 8; ++i)
        cfg.S3PrimaryEndpoints.push_back(closed());
    std::vector<std::string> list;
    for (int i = 0; i < 20; ++i)
        list.push_back(closed());
    runPosts(state, cfg, list, 50);
}

} // namespace

BENCHMARK(BM_FailoverAllHanging)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FailoverAllRefusing)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_BareWaitsAllHanging)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BareWaitsAllRefusing)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

int main(int argc, char **argv)
{
    // The hanging post ends within the sum of its limits plus 5 %.
    return runWithBaselines(
            argc, argv,
            { { "BM_FailoverAllHanging/iterations:5/manual_time",
                "BM_BareWaitsAllHanging/iterations:3/manual_time", 1.05 },
              { "BM_FailoverAllRefusing/iterations:50/manual_time",
                "BM_BareWaitsAllRefusing/iterations:50/manual_time" } },
            { { "BM_FailoverAllRefusing/iterations:50/manual_time", nullptr, 0.05 } });
}
