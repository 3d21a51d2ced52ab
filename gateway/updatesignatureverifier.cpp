/*
 * Verifies a detached signature with OpenSSL's EVP calls while the signed data arrives in pieces.
 * begin() loads the key and opens a digest context, update() feeds it, and verify() closes it. The
 * context pointer doubles as the state: while it is null, update() and verify() answer false, so a
 * failed begin() or update() also fails the verification that follows.
 */
#include "gateway/updatesignatureverifier.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <limits>

namespace {

struct PkeyDeleter
{
    void operator()(EVP_PKEY *key) const { EVP_PKEY_free(key); }
};
struct MdCtxDeleter
{
    void operator()(EVP_MD_CTX *ctx) const { EVP_MD_CTX_free(ctx); }
};
struct BioDeleter
{
    void operator()(BIO *bio) const { BIO_free(bio); }
};

std::unique_ptr<EVP_PKEY, PkeyDeleter> readPublicKey(const QByteArray &pem)
{
    // BIO_new_mem_buf() takes an int length, so a longer text is refused before the cast could
    // truncate it.
    if (pem.isEmpty() || pem.size() > std::numeric_limits<int>::max())
        return nullptr;
    std::unique_ptr<BIO, BioDeleter> bio(BIO_new_mem_buf(pem.constData(), int(pem.size())));
    if (!bio)
        return nullptr;
    return std::unique_ptr<EVP_PKEY, PkeyDeleter>(
            PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
}

} // namespace

struct UpdateSignatureVerifier::State
{
    std::unique_ptr<EVP_PKEY, PkeyDeleter> key;
    std::unique_ptr<EVP_MD_CTX, MdCtxDeleter> ctx;
};

UpdateSignatureVerifier::UpdateSignatureVerifier() : m_state(std::make_unique<State>()) { }

UpdateSignatureVerifier::~UpdateSignatureVerifier() = default;

bool UpdateSignatureVerifier::begin(const QByteArray &publicKeyPem)
{
    // Dropped first, so that a key that cannot be read leaves no earlier digest open for update()
    // or verify().
    m_state->ctx.reset();
    m_state->key = readPublicKey(publicKeyPem);
    if (!m_state->key)
        return false;
    std::unique_ptr<EVP_MD_CTX, MdCtxDeleter> ctx(EVP_MD_CTX_new());
    // Key types without a separate digest step (Ed25519) fail here: the
    // release side signs with `openssl dgst -sha256`, which they cannot.
    if (!ctx ||
        EVP_DigestVerifyInit(ctx.get(), nullptr, EVP_sha256(), nullptr, m_state->key.get()) != 1)
        return false;
    m_state->ctx = std::move(ctx);
    return true;
}

bool UpdateSignatureVerifier::update(const char *data, qsizetype size)
{
    if (!m_state->ctx)
        return false;
    if (size <= 0)
        return true;
    if (EVP_DigestVerifyUpdate(m_state->ctx.get(), data, size_t(size)) != 1) {
        m_state->ctx.reset();
        return false;
    }
    return true;
}

bool UpdateSignatureVerifier::verify(const QByteArray &signatureDer)
{
    if (!m_state->ctx)
        return false;
    const auto *sig = reinterpret_cast<const unsigned char *>(signatureDer.constData());
    // An empty signature fails without reaching OpenSSL. Only 1 means a match; the call reports a
    // mismatch or an error with other values.
    const bool ok = !signatureDer.isEmpty() &&
            EVP_DigestVerifyFinal(m_state->ctx.get(), sig, size_t(signatureDer.size())) == 1;
    m_state->ctx.reset();
    return ok;
}

bool UpdateSignatureVerifier::isUsableKey(const QByteArray &publicKeyPem)
{
    UpdateSignatureVerifier probe;
    return probe.begin(publicKeyPem);
}
