/*
 * Wraps OpenSSL for random bytes, AES-256-CBC, public key loading and RSA encryption, logging each
 * failure where it occurs. The functions clear the thread's error queue before their first OpenSSL
 * call, so the logged reason belongs to the current operation and not to an earlier one. Contexts
 * and BIOs sit in unique_ptr handles, which release them on every early return. Decrypting an
 * encrypted empty text also gives an empty array, so emptiness alone does not prove that
 * decryption failed.
 */
#include "core/cryptoutils.h"

#include <QDebug>

#include <limits>
#include <memory>

#include <openssl/bio.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>

namespace {

// Only the earliest entry leaves the thread's error queue: it names the call
// that failed, later entries are consequences.
QByteArray lastOpenSslError()
{
    // With a null buffer the message lies in storage that OpenSSL reuses, so it is copied into the
    // QByteArray at once.
    return QByteArray(ERR_error_string(ERR_get_error(), nullptr));
}

// Freeing the context also clears the key material it holds, on the error paths as well.
struct CipherCtxFree
{
    void operator()(EVP_CIPHER_CTX *ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
struct PkeyCtxFree
{
    void operator()(EVP_PKEY_CTX *ctx) const { EVP_PKEY_CTX_free(ctx); }
};
struct BioFree
{
    void operator()(BIO *bio) const { BIO_free(bio); }
};

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree>;
using PkeyCtx = std::unique_ptr<EVP_PKEY_CTX, PkeyCtxFree>;
using Bio = std::unique_ptr<BIO, BioFree>;

constexpr int aesKeySize = 32;
constexpr int aesBlockSize = 16;

// One routine for both directions: the two differ only in the EVP calls and
// the words of their messages.
QByteArray aes256Cbc(bool encrypt, const QByteArray &data, const QByteArray &key,
                     const QByteArray &iv)
{
    const char *fn = encrypt ? "CryptoUtils::encryptAes256Cbc" : "CryptoUtils::decryptAes256Cbc";
    const char *verb = encrypt ? "Encrypt" : "Decrypt";

    // Entries left by earlier OpenSSL calls on this thread would otherwise be reported first, as
    // the cause of a failure here.
    ERR_clear_error();
    // EVP receives bare pointers without lengths and reads 32 key bytes and 16 vector bytes, so
    // shorter arrays would be read past their end. A longer vector is accepted and its tail
    // ignored.
    if (key.size() != aesKeySize || iv.size() < aesBlockSize) {
        qCritical().noquote() << fn << "invalid key/iv size" << key.size() << iv.size();
        return {};
    }

    // EVP counts in int; a larger input would be cut short without a word.
    if (data.size() > std::numeric_limits<int>::max() - aesBlockSize) {
        qCritical().noquote() << fn << "input too large" << data.size();
        return {};
    }

    CipherCtx ctx(EVP_CIPHER_CTX_new());
    if (!ctx) {
        qCritical().noquote() << QStringLiteral("%1 EVP_CIPHER_CTX_new failed:").arg(fn)
                              << lastOpenSslError();
        return {};
    }

    const auto *k = reinterpret_cast<const unsigned char *>(key.constData());
    const auto *v = reinterpret_cast<const unsigned char *>(iv.constData());
    // The init call leaves PKCS#7 padding on, which is the EVP default; the buffer size below
    // relies on at most one added block.
    const int initOk = encrypt ? EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, k, v)
                               : EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, k, v);
    if (initOk != 1) {
        qCritical().noquote() << QStringLiteral("%1 EVP_%2Init_ex failed:").arg(fn, verb)
                              << lastOpenSslError();
        return {};
    }

    // Padding adds at most one block on the way in; the output of the way
    // out is never longer than its input plus a block either.
    QByteArray out(data.size() + aesBlockSize, Qt::Uninitialized);
    auto *o = reinterpret_cast<unsigned char *>(out.data());
    const auto *in = reinterpret_cast<const unsigned char *>(data.constData());
    int updateLen = 0;
    const int updateOk = encrypt ? EVP_EncryptUpdate(ctx.get(), o, &updateLen, in, data.size())
                                 : EVP_DecryptUpdate(ctx.get(), o, &updateLen, in, data.size());
    if (updateOk != 1) {
        qCritical().noquote() << QStringLiteral("%1 EVP_%2Update failed:").arg(fn, verb)
                              << lastOpenSslError();
        return {};
    }

    int finalLen = 0;
    // The last block is written directly behind what the update produced, so the offset must be
    // updateLen and not the input size.
    const int finalOk = encrypt ? EVP_EncryptFinal_ex(ctx.get(), o + updateLen, &finalLen)
                                : EVP_DecryptFinal_ex(ctx.get(), o + updateLen, &finalLen);
    // When decrypting, an input that is not a multiple of 16 bytes or has bad padding, as a wrong
    // key usually causes, fails only here. The bytes already written by the update are then
    // discarded.
    if (finalOk != 1) {
        qCritical().noquote() << QStringLiteral("%1 EVP_%2Final_ex failed:").arg(fn, verb)
                              << lastOpenSslError();
        return {};
    }

    // The buffer was sized for the worst case. Encrypting 20 bytes allocates 36, the update writes
    // 16 and the final call 16, so 32 remain; decrypting those 32 gives 16 and then 4, which is 20
    // again.
    out.resize(updateLen + finalLen);
    return out;
}

} // namespace

namespace CryptoUtils {

QByteArray generateRandomBytes(int size)
{
    if (size < 1) {
        qCritical().noquote() << "CryptoUtils::generateRandomBytes invalid size" << size;
        return {};
    }
    ERR_clear_error();
    QByteArray bytes(size, Qt::Uninitialized);
    // The buffer starts uninitialised, so it may be returned only after this call reports success.
    if (RAND_bytes(reinterpret_cast<unsigned char *>(bytes.data()), size) != 1) {
        qCritical().noquote() << "CryptoUtils::generateRandomBytes RAND_bytes failed:"
                              << lastOpenSslError();
        return {};
    }
    return bytes;
}

QByteArray encryptAes256Cbc(const QByteArray &data, const QByteArray &key, const QByteArray &iv)
{
    return aes256Cbc(true, data, key, iv);
}

QByteArray decryptAes256Cbc(const QByteArray &data, const QByteArray &key, const QByteArray &iv)
{
    return aes256Cbc(false, data, key, iv);
}

EVP_PKEY *loadPublicKeyFromPem(const QByteArray &pem)
{
    ERR_clear_error();
    // The BIO takes its length as an int, and a negative length would make it measure the data as
    // a C string.
    if (pem.size() > std::numeric_limits<int>::max()) {
        qCritical().noquote() << "CryptoUtils::loadPublicKeyFromPem input too large" << pem.size();
        return nullptr;
    }
    // The BIO reads the caller's bytes in place without copying them, so pem must outlive it,
    // which holds within this function.
    Bio bio(BIO_new_mem_buf(pem.constData(), static_cast<int>(pem.size())));
    if (!bio) {
        qCritical().noquote() << "CryptoUtils::loadPublicKeyFromPem BIO_new_mem_buf failed:"
                              << lastOpenSslError();
        return nullptr;
    }
    // The parsed key is independent of the BIO, which is freed on return while the key passes to
    // the caller.
    EVP_PKEY *key = PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr);
    if (!key) {
        qCritical().noquote() << "CryptoUtils::loadPublicKeyFromPem PEM_read_bio_PUBKEY failed:"
                              << lastOpenSslError();
    }
    return key;
}

// Encrypts a single RSA block and does no splitting: data longer than the key size and padding
// allow makes EVP_PKEY_encrypt fail and gives an empty result.
QByteArray rsaEncrypt(const QByteArray &data, EVP_PKEY *publicKey, int padding)
{
    if (!publicKey) {
        qCritical().noquote() << "CryptoUtils::rsaEncrypt public key is null";
        return {};
    }

    ERR_clear_error();
    PkeyCtx ctx(EVP_PKEY_CTX_new(publicKey, nullptr));
    if (!ctx) {
        qCritical().noquote() << "CryptoUtils::rsaEncrypt EVP_PKEY_CTX_new failed:"
                              << lastOpenSslError();
        return {};
    }
    if (EVP_PKEY_encrypt_init(ctx.get()) <= 0) {
        qCritical().noquote() << "CryptoUtils::rsaEncrypt EVP_PKEY_encrypt_init failed:"
                              << lastOpenSslError();
        return {};
    }
    // Must follow the encrypt init, because the padding is a setting of the operation begun there.
    if (EVP_PKEY_CTX_set_rsa_padding(ctx.get(), padding) <= 0) {
        qCritical().noquote() << "CryptoUtils::rsaEncrypt EVP_PKEY_CTX_set_rsa_padding failed:"
                              << lastOpenSslError();
        return {};
    }

    const auto *in = reinterpret_cast<const unsigned char *>(data.constData());
    size_t outLen = 0;
    // With a null output this call only reports the largest size the result can have; nothing is
    // encrypted yet.
    if (EVP_PKEY_encrypt(ctx.get(), nullptr, &outLen, in, static_cast<size_t>(data.size())) <= 0) {
        qCritical().noquote() << "CryptoUtils::rsaEncrypt couldn't determine buffer length:"
                              << lastOpenSslError();
        return {};
    }
    QByteArray out(static_cast<qsizetype>(outLen), Qt::Uninitialized);
    if (EVP_PKEY_encrypt(ctx.get(), reinterpret_cast<unsigned char *>(out.data()), &outLen, in,
                         static_cast<size_t>(data.size())) <= 0) {
        qCritical().noquote() << "CryptoUtils::rsaEncrypt EVP_PKEY_encrypt failed:"
                              << lastOpenSslError();
        return {};
    }
    // The second call replaced outLen with the number of bytes written, which may be below the
    // reported maximum.
    out.resize(static_cast<qsizetype>(outLen));
    return out;
}

// Acts on the thread that runs the destructor, so the object must be a local of the job whose
// state it releases.
ThreadStateRelease::~ThreadStateRelease()
{
    OPENSSL_thread_stop();
}

} // namespace CryptoUtils
