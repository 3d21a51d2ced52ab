#pragma once

#include "result.h"

#include <string>
#include <string_view>

namespace gateway {

// One request's encrypted body with the key material to read its reply.
// Made once per request, read by all its attempts.
struct Envelope
{
    std::string body; // outer JSON {"key_payload","api_payload"}
    std::string key; // 32 bytes, AES-256
    std::string iv; // 32 bytes; AES uses the first 16
    std::string requestId; // UUID v4 text
};

Result<Envelope> buildEnvelope(std::string_view body, std::string_view publicKeyPem);

// Checks that the first PEM block is an RSA SubjectPublicKeyInfo; the key
// itself stays inside OpenSSL (see envelope.cpp), callers only need the verdict.
Status parsePublicKey(std::string_view pem);

Result<std::string> aesEncryptCBC(std::string_view plain, std::string_view key,
                                  std::string_view iv);
Result<std::string> aesDecryptCBC(std::string_view cipher, std::string_view key,
                                  std::string_view iv);

// A random version-4 UUID, lower-case, 36 characters; empty when the secure
// random source failed.
std::string newRequestID();

// Fills out with secure random bytes; false when the source failed.
[[nodiscard]] bool secureRandom(std::string &out, std::size_t count);

std::string base64Encode(std::string_view bytes);

} // namespace gateway
