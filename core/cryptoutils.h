#pragma once

#include <QByteArray>

// OpenSSL's key type, declared here so that callers need no OpenSSL header.
typedef struct evp_pkey_st EVP_PKEY;

// Stateless helpers over OpenSSL's EVP interface. A failure is one critical
// log line and an empty result (or a null key); nothing throws.
namespace CryptoUtils {

// `size` bytes from the system's secure random source.
[[nodiscard]] QByteArray generateRandomBytes(int size);

// AES-256-CBC with PKCS#7 padding. The key must be 32 bytes; the vector at
// least 16, of which only the first 16 are used.
[[nodiscard]] QByteArray encryptAes256Cbc(const QByteArray &data, const QByteArray &key,
                                          const QByteArray &iv);
[[nodiscard]] QByteArray decryptAes256Cbc(const QByteArray &data, const QByteArray &key,
                                          const QByteArray &iv);

// A SubjectPublicKeyInfo PEM block. The caller owns the key (EVP_PKEY_free).
[[nodiscard]] EVP_PKEY *loadPublicKeyFromPem(const QByteArray &pem);

// RSA encryption with the caller's OpenSSL padding constant, passed through
// as given. The key stays the caller's.
[[nodiscard]] QByteArray rsaEncrypt(const QByteArray &data, EVP_PKEY *publicKey, int padding);

// Gives back what OpenSSL keeps for the calling thread (its random
// generators, its error queue) when the scope ends; the next call on the
// thread makes them again. A pool job that uses OpenSSL holds one: OpenSSL
// frees a thread's state at the thread's very end, after Qt's wait for the
// thread has returned, so at exit that could run beside OpenSSL's own
// clean-up, which frees the same state.
class ThreadStateRelease
{
public:
    ThreadStateRelease() = default;
    ~ThreadStateRelease();
    ThreadStateRelease(const ThreadStateRelease &) = delete;
    ThreadStateRelease &operator=(const ThreadStateRelease &) = delete;
};

} // namespace CryptoUtils
