// buildEnvelope with an RSA-4096 gateway key and a 2 KB body (the issue's
// figure: at most 0.3 ms), next to its parts: the RSA-4096 PKCS#1 v1.5
// encryption of 140 bytes alone and the AES-256-CBC of 2 KB alone.
#include "baselinereporter.h"
#include "envelope.h"

#include <benchmark/benchmark.h>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

std::string g_pem;
EVP_PKEY *g_key = nullptr;
const std::string g_body(2048, 'b');

bool makeKey()
{
    g_key = EVP_RSA_gen(4096);
    if (!g_key)
        return false;
    BIO *bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PUBKEY(bio, g_key);
    char *data = nullptr;
    const long n = BIO_get_mem_data(bio, &data);
    g_pem.assign(data, std::size_t(n));
    BIO_free(bio);
    return !g_pem.empty();
}

void BM_BuildEnvelope_RSA4096_2KB(benchmark::State &state)
{
    for (auto _ : state) {
        auto env = gateway::buildEnvelope(g_body, g_pem);
        if (!env.ok()) {
            state.SkipWithError(env.error().c_str());
            break;
        }
        benchmark::DoNotOptimize(env);
    }
}
BENCHMARK(BM_BuildEnvelope_RSA4096_2KB)->Unit(benchmark::kMicrosecond);

void BM_RsaEncrypt140_RSA4096(benchmark::State &state)
{
    const std::string msg(140, 'k');
    EVP_PKEY_CTX *ctx = EVP_PKEY_CTX_new(g_key, nullptr);
    EVP_PKEY_encrypt_init(ctx);
    EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_PKCS1_PADDING);
    unsigned char out[512];
    for (auto _ : state) {
        size_t len = sizeof out;
        EVP_PKEY_encrypt(ctx, out, &len, reinterpret_cast<const unsigned char *>(msg.data()),
                         msg.size());
        benchmark::DoNotOptimize(out);
    }
    EVP_PKEY_CTX_free(ctx);
}
BENCHMARK(BM_RsaEncrypt140_RSA4096)->Unit(benchmark::kMicrosecond);

void BM_AesEncrypt_2KB(benchmark::State &state)
{
    const std::string key(32, 'k'), iv(32, 'i');
    for (auto _ : state)
        benchmark::DoNotOptimize(gateway::aesEncryptCBC(g_body, key, iv));
}
BENCHMARK(BM_AesEncrypt_2KB)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (!makeKey()) {
        std::fprintf(stderr, "no RSA-4096 key\n");
        return 1;
    }
    // The envelope against its bare RSA step (which dominates it) and its
    // bare AES step, from the same run.
    const int exitCode =
            runWithBaselines(argc, argv,
                             { { "BM_BuildEnvelope_RSA4096_2KB", "BM_RsaEncrypt140_RSA4096" },
                               { "BM_BuildEnvelope_RSA4096_2KB", "BM_AesEncrypt_2KB" } },
                             { { "BM_BuildEnvelope_RSA4096_2KB", nullptr, 0.3e-3 } });
    EVP_PKEY_free(g_key);
    return exitCode;
}
