/*
 * Seals a request body for the gateway and holds the matching decryption. buildEnvelope draws a
 * fresh AES key and IV, encrypts the body with them, encrypts the key material with the gateway's
 * RSA key, and puts both into one JSON text. The raw key and IV stay in the Envelope, since
 * aesDecryptCBC needs the same pair to read data sealed with them. Parsed public keys pass through
 * a one-entry cache that all threads share under a mutex.
 */
#include "envelope.h"

#include "jsonwriter.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>

#include <cstring>
#include <memory>
#include <mutex>

namespace gateway {

namespace {

struct PkeyFree
{
    void operator()(EVP_PKEY *p) const { EVP_PKEY_free(p); }
};
using PkeyPtr = std::unique_ptr<EVP_PKEY, PkeyFree>;

// One deleter for three OpenSSL types; the pointer type picks the overload.
struct CtxFree
{
    void operator()(EVP_CIPHER_CTX *c) const { EVP_CIPHER_CTX_free(c); }
    void operator()(EVP_PKEY_CTX *c) const { EVP_PKEY_CTX_free(c); }
    void operator()(BIO *b) const { BIO_free(b); }
};

// The reason of the newest OpenSSL error, and the queue emptied so a later
// failure on this thread reads its own cause.
std::string opensslCause(const char *fallback)
{
    unsigned long last = 0;
    for (unsigned long e; (e = ERR_get_error()) != 0;)
        last = e;
    if (last) {
        if (const char *reason = ERR_reason_error_string(last))
            return reason;
    }
    return fallback;
}

// Goes from PEM block to DER bytes to key, then checks that nothing follows the key and that it is
// RSA. The caller owns the returned key.
Result<PkeyPtr> readPublicKey(std::string_view pem)
{
    using R = Result<PkeyPtr>;
    std::unique_ptr<BIO, CtxFree> bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
    if (!bio)
        return R::failure("pem decode failed");
    char *name = nullptr, *header = nullptr;
    unsigned char *data = nullptr;
    long len = 0;
    // The first block whatever its label; text around it is ignored.
    if (PEM_read_bio(bio.get(), &name, &header, &data, &len) != 1) {
        ERR_clear_error();
        return R::failure("pem decode failed");
    }
    OPENSSL_free(name);
    OPENSSL_free(header);
    // d2i_PUBKEY moves p past what it consumed, so a copy is passed: data must keep the start for
    // OPENSSL_free, and p short of data + len means extra bytes. The comparison has to come before
    // the free.
    const unsigned char *p = data;
    PkeyPtr key(d2i_PUBKEY(nullptr, &p, len));
    const bool trailing = key && p != data + len;
    OPENSSL_free(data);
    if (!key)
        return R::failure("parse pkix: " + opensslCause("not a SubjectPublicKeyInfo"));
    if (trailing)
        return R::failure("parse pkix: trailing data after the public key");
    if (EVP_PKEY_get_base_id(key.get()) != EVP_PKEY_RSA)
        return R::failure("not an RSA public key");
    return R(std::move(key));
}

// OpenSSL 3's decoders take several times longer than the RSA encryption
// itself, and every post of a client reads the same PEM text: the last key
// read is kept, keyed by the exact bytes, and shared (EVP_PKEY is reference
// counted and safe to encrypt with from several threads).
Result<PkeyPtr> cachedPublicKey(std::string_view pem)
{
    static std::mutex mu;
    static std::string lastPem;
    static EVP_PKEY *lastKey = nullptr;
    {
        // Held for the lookup only; parsing runs unlocked, so two threads that miss together both
        // parse and the later one's key stays cached.
        std::lock_guard lock(mu);
        // The extra reference belongs to the returned PkeyPtr, so a key in use survives its
        // replacement in the cache.
        if (lastKey && lastPem == pem && EVP_PKEY_up_ref(lastKey) == 1)
            return Result<PkeyPtr>(PkeyPtr(lastKey));
    }
    auto key = readPublicKey(pem);
    if (!key)
        return key;
    std::lock_guard lock(mu);
    // The cache takes a reference of its own before letting go of the old key. A failed parse
    // never gets here and leaves the cached key in place.
    if (EVP_PKEY_up_ref(key.value().get()) == 1) {
        EVP_PKEY_free(lastKey);
        lastKey = key.value().get();
        lastPem.assign(pem);
    }
    return key;
}

// Null for any length but 16, 24 or 32; the callers of cbc test for that first and report the
// size.
const EVP_CIPHER *aesCbc(std::size_t keyLength)
{
    switch (keyLength) {
    case 16:
        return EVP_aes_128_cbc();
    case 24:
        return EVP_aes_192_cbc();
    case 32:
        return EVP_aes_256_cbc();
    default:
        return nullptr;
    }
}

std::string invalidKeySize(std::size_t n)
{
    return "invalid AES key size " + std::to_string(n);
}

// CBC over whole blocks; our own padding on both sides.
Result<std::string> cbc(bool encrypt, std::string_view in, std::string_view key,
                        std::string_view iv)
{
    using R = Result<std::string>;
    std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx)
        return R::failure("aes: " + opensslCause("no cipher context"));
    const auto *k = reinterpret_cast<const unsigned char *>(key.data());
    const auto *v = reinterpret_cast<const unsigned char *>(iv.data());
    if (EVP_CipherInit_ex(ctx.get(), aesCbc(key.size()), nullptr, k, v, encrypt ? 1 : 0) != 1 ||
        EVP_CIPHER_CTX_set_padding(ctx.get(), 0) != 1)
        return R::failure("aes: " + opensslCause("cipher set-up failed"));
    std::string out(in.size(), '\0');
    int n = 0;
    if (!in.empty() &&
        EVP_CipherUpdate(ctx.get(), reinterpret_cast<unsigned char *>(out.data()), &n,
                         reinterpret_cast<const unsigned char *>(in.data()),
                         static_cast<int>(in.size())) != 1)
        return R::failure("aes: " + opensslCause("cipher failed"));
    int tail = 0;
    // With padding off this adds nothing for whole blocks and fails on a leftover partial one, so
    // callers pass multiples of 16.
    if (EVP_CipherFinal_ex(ctx.get(), reinterpret_cast<unsigned char *>(out.data()) + n, &tail) !=
        1)
        return R::failure("aes: " + opensslCause("cipher failed"));
    out.resize(static_cast<std::size_t>(n + tail));
    return R(std::move(out));
}

} // namespace

bool secureRandom(std::string &out, std::size_t count)
{
    out.assign(count, '\0');
    if (count == 0)
        return true;
    if (RAND_bytes(reinterpret_cast<unsigned char *>(out.data()), static_cast<int>(count)) != 1) {
        ERR_clear_error();
        out.clear();
        return false;
    }
    return true;
}

std::string base64Encode(std::string_view bytes)
{
    // Four characters per started group of three bytes, plus the NUL that EVP_EncodeBlock writes
    // but does not count: 32 bytes need 45, and the resize leaves 44.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char *>(out.data()),
                                  reinterpret_cast<const unsigned char *>(bytes.data()),
                                  static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

// Goes past the cache, so a check neither uses nor replaces the key that posts share.
Status parsePublicKey(std::string_view pem)
{
    auto key = readPublicKey(pem);
    if (!key)
        return Status::failure(key.error());
    return success();
}

Result<std::string> aesEncryptCBC(std::string_view plain, std::string_view key, std::string_view iv)
{
    if (!aesCbc(key.size()))
        return Result<std::string>::failure(invalidKeySize(key.size()));
    if (iv.size() < 16)
        return Result<std::string>::failure("iv too short");
    // For example, 20 bytes get 12 bytes of value 12 and become 32.
    const std::size_t pad = 16 - plain.size() % 16; // 1 to 16: a whole block when aligned
    std::string padded(plain);
    padded.append(pad, static_cast<char>(pad));
    // Only the first 16 bytes of a longer iv count; buildEnvelope passes 32. Decryption cuts it
    // the same way, or the first block would not match.
    return cbc(true, padded, key, iv.substr(0, 16));
}

Result<std::string> aesDecryptCBC(std::string_view cipher, std::string_view key,
                                  std::string_view iv)
{
    using R = Result<std::string>;
    if (!aesCbc(key.size()))
        return R::failure(invalidKeySize(key.size()));
    // Refusing empty input here is what makes p.back() below valid.
    if (iv.size() < 16 || cipher.empty() || cipher.size() % 16 != 0)
        return R::failure("bad ciphertext/iv length");
    auto plain = cbc(false, cipher, key, iv.substr(0, 16));
    if (!plain)
        return plain;
    std::string &p = plain.value();
    // For 32 decrypted bytes ending in 12, bytes 20 to 31 must all be 12 and the first 20 are the
    // result.
    const auto n = static_cast<unsigned char>(p.back());
    if (n == 0 || n > 16 || n > p.size())
        return R::failure("bad padding");
    // Every padding byte is checked: a last byte alone would take one foreign
    // reply in sixteen for an answer; the full check leaves about 1 in 256.
    for (std::size_t i = p.size() - n; i < p.size(); ++i) {
        if (static_cast<unsigned char>(p[i]) != n)
            return R::failure("bad padding");
    }
    return R(std::string(p.data(), p.size() - n));
}

std::string newRequestID()
{
    std::string b;
    if (!secureRandom(b, 16))
        return {};
    // Sets the version 4 and variant bits of a random UUID: 0xAB becomes 0x4B in byte 6, and 0xFF
    // becomes 0xBF in byte 8.
    b[6] = static_cast<char>((static_cast<unsigned char>(b[6]) & 0x0F) | 0x40);
    b[8] = static_cast<char>((static_cast<unsigned char>(b[8]) & 0x3F) | 0x80);
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            out += '-';
        const auto c = static_cast<unsigned char>(b[static_cast<std::size_t>(i)]);
        out += hex[c >> 4];
        out += hex[c & 0xF];
    }
    return out;
}

Result<Envelope> buildEnvelope(std::string_view body, std::string_view publicKeyPem)
{
    using R = Result<Envelope>;
    auto key = cachedPublicKey(publicKeyPem);
    if (!key)
        return R::failure("invalid gateway public key: " + key.error());

    Envelope env;
    std::string salt;
    // Without the secure source there is no envelope (no weaker fallback).
    if (!secureRandom(env.key, 32) || !secureRandom(env.iv, 32) || !secureRandom(salt, 8))
        return R::failure("random: secure random source failed");

    // This text must fit into a single RSA block. PKCS #1 v1.5 padding takes at least 11 bytes, so
    // a 2048-bit key leaves 245; the base64 texts alone need 44 + 44 + 12 = 100, and with the
    // member names a 1024-bit key's 117 are too few.
    std::string keys = "{\"aes_key\":";
    json::appendString(keys, base64Encode(env.key));
    keys += ",\"aes_iv\":";
    json::appendString(keys, base64Encode(env.iv));
    keys += ",\"aes_salt\":";
    json::appendString(keys, base64Encode(salt));
    keys += '}';

    std::unique_ptr<EVP_PKEY_CTX, CtxFree> ctx(EVP_PKEY_CTX_new(key.value().get(), nullptr));
    std::size_t outLen = 0;
    if (!ctx || EVP_PKEY_encrypt_init(ctx.get()) != 1 ||
        EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) != 1)
        return R::failure("rsa encrypt: " + opensslCause("set-up failed"));
    const auto *in = reinterpret_cast<const unsigned char *>(keys.data());
    // With a null output this only asks for the buffer size; the second call stores the real
    // length in outLen.
    if (EVP_PKEY_encrypt(ctx.get(), nullptr, &outLen, in, keys.size()) != 1)
        return R::failure("rsa encrypt: " + opensslCause("failed"));
    std::string wrapped(outLen, '\0');
    if (EVP_PKEY_encrypt(ctx.get(), reinterpret_cast<unsigned char *>(wrapped.data()), &outLen, in,
                         keys.size()) != 1)
        return R::failure("rsa encrypt: " + opensslCause("failed"));
    wrapped.resize(outLen);
    OPENSSL_cleanse(keys.data(), keys.size());

    auto api = aesEncryptCBC(body, env.key, env.iv);
    if (!api)
        return R::failure(api.error());

    env.body = "{\"key_payload\":";
    json::appendString(env.body, base64Encode(wrapped));
    env.body += ",\"api_payload\":";
    json::appendString(env.body, base64Encode(api.value()));
    env.body += '}';

    // The id stands beside the body, not in it; empty means the random source failed.
    env.requestId = newRequestID();
    if (env.requestId.empty())
        return R::failure("request id: secure random source failed");
    return R(std::move(env));
}

} // namespace gateway
