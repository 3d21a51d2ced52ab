#pragma once

#include <array>
#include <string>
#include <string_view>

namespace gateway {

struct attemptResult;

// Bodies that make a 404 final: the gateway says the account or session is
// gone, which no other route will change.
inline constexpr std::array<std::string_view, 5> noBypassBodyPatterns = {
    "No active configuration found for",
    "No non-revoked public key found for",
    "Account not found.",
    "QR session not found",
    "Session not found",
};
inline constexpr std::string_view updateRequestPattern = "client version update is required";
inline constexpr std::string_view subscriptionMessage422 =
        "Failed to retrieve subscription information. Is it activated?";
// A captive portal or a relay's error page decrypts to garbage at best; an
// answer that mentions this is never taken as final.
inline constexpr std::string_view htmlMarker = "html";

// A reply in the clear that names the marker: a captive portal's or a
// relay's page, never an encrypted answer. Replies carry no MAC, so without
// this test about one such page in 256 whose length is a multiple of the
// cipher block would pass the padding check and decrypt to garbage.
bool isPlainHtmlPage(std::string_view raw);

// The reply's own status fields: "http_status" when it is a JSON number
// (fraction dropped toward zero), else -1; "message" when it is a string,
// white space trimmed, else empty.
struct ApiStatus
{
    int status = -1;
    std::string message;
};
ApiStatus apiStatus(std::string_view body);

// "none" for a negative status, else the status in decimal.
std::string apiStatusText(std::string_view body);

// True when an attempt's outcome is not final and the next route is tried.
// The TLS flag is tested by the callers before it.
bool shouldBypassProxy(int outcome, std::string_view body, bool decrypted);

// The acceptance rule: no TLS failure and nothing to bypass.
bool isAccepted(const attemptResult &result);

} // namespace gateway
