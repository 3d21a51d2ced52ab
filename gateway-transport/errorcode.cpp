#include "errorcode.h"

namespace gateway {

namespace {
// Static texts: the C interface hands them out without copying.
constexpr const char *kTexts[] = {
    "no error",
    "cancelled",
    "invalid argument",
    "gateway public key missing or invalid",
    "request timed out",
    "tls error",
    "gateway unreachable",
    "response decryption failed",
};
} // namespace

const char *errorText(int code) noexcept
{
    if (code < 0 || code >= static_cast<int>(sizeof kTexts / sizeof kTexts[0]))
        return "unknown error";
    return kTexts[code];
}

} // namespace gateway
