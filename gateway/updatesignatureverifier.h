#pragma once

#include <QByteArray>

#include <memory>

// Checks a detached SHA-256 signature over data fed in pieces, so an
// installer of any size is verified without being held in memory. The
// signature is the DER form `openssl dgst -sha256 -sign` writes; RSA
// (PKCS#1 v1.5) or ECDSA, as the public key says. OpenSSL stays out of this
// header.
class UpdateSignatureVerifier
{
public:
    UpdateSignatureVerifier();
    ~UpdateSignatureVerifier();
    UpdateSignatureVerifier(const UpdateSignatureVerifier &) = delete;
    UpdateSignatureVerifier &operator=(const UpdateSignatureVerifier &) = delete;

    // Takes the public key (PEM SubjectPublicKeyInfo) and starts a new digest;
    // false when the key cannot be read or used with SHA-256.
    [[nodiscard]] bool begin(const QByteArray &publicKeyPem);
    // Feeds the next piece; false when no digest was begun or it failed.
    [[nodiscard]] bool update(const char *data, qsizetype size);
    [[nodiscard]] bool update(const QByteArray &data)
    {
        return update(data.constData(), data.size());
    }
    // True only when the signature matches everything fed since begin(). Ends
    // the digest: a new begin() is needed before the next check.
    [[nodiscard]] bool verify(const QByteArray &signatureDer);

    // Whether the text is a public key this class can check signatures with.
    static bool isUsableKey(const QByteArray &publicKeyPem);

private:
    struct State;
    std::unique_ptr<State> m_state;
};
