#pragma once

namespace gateway {

// Result codes of one request; the numbers cross the C boundary unchanged.
enum class ErrorCode : int {
    NoError = 0,
    Cancelled = 1,
    InvalidArgument = 2,
    PublicKeyInvalid = 3,
    TimedOut = 4,
    TlsError = 5,
    Unreachable = 6,
    DecryptionFailed = 7,
};

// The fixed text of a code; "unknown error" for anything outside 0 to 7.
// The returned texts are static and never freed.
const char *errorText(int code) noexcept;
inline const char *errorText(ErrorCode code) noexcept
{
    return errorText(static_cast<int>(code));
}

} // namespace gateway
