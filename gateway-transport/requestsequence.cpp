/*
 * Judges request attempts and walks through relays until one gives an answer that counts as final.
 * Client::tracedAttempt makes and records a single attempt, while Client::failover fetches a relay
 * list, shuffles it, tries a relay picked as healthy first and then the others in order. Both rely
 * on isAccepted, which joins the TLS flag with shouldBypassProxy; that function goes by the status
 * inside the decrypted body, not by the HTTP status. An accepted relay in failover becomes the
 * working proxy, and if none is accepted the latest result goes back to the caller.
 */
#include "requestsequence.h"

#include "client.h"
#include "jsonwriter.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace gateway {

namespace {

bool contains(std::string_view haystack, std::string_view needle)
{
    return haystack.find(needle) != std::string_view::npos;
}

std::string trimmed(const std::string &s)
{
    static constexpr std::string_view space = " \t\n\v\f\r";
    const auto first = s.find_first_not_of(space);
    // Empty or all white space: npos as the start position would make substr throw.
    if (first == std::string::npos)
        return {};
    const auto last = s.find_last_not_of(space);
    return s.substr(first, last - first + 1);
}

std::string position(std::size_t i, std::size_t n)
{
    return std::to_string(i) + "/" + std::to_string(n);
}

} // namespace

ApiStatus apiStatus(std::string_view body)
{
    // Bodies that are not a JSON object keep the defaults, status -1 and an empty message.
    ApiStatus out;
    const auto doc = nlohmann::json::parse(body, nullptr, false);
    if (doc.is_discarded() || !doc.is_object())
        return out;
    const auto status = doc.find("http_status");
    if (status != doc.end()) {
        // In nlohmann::json is_number_integer also holds for unsigned values, so the inner test
        // must pick the type to read; a huge unsigned value read as signed would wrap.
        if (status->is_number_integer() || status->is_number_unsigned()) {
            // Far outside any status: read as none rather than wrapped.
            if (status->is_number_unsigned()) {
                const auto v = status->get<std::uint64_t>();
                if (v <= std::uint64_t(std::numeric_limits<int>::max()))
                    out.status = int(v);
            } else {
                const auto v = status->get<std::int64_t>();
                if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
                    out.status = int(v);
            }
        } else if (status->is_number_float()) {
            // The range is tested before the cast, since converting a double that does not fit
            // into int is undefined. 404.9 becomes 404.
            const double v = std::trunc(status->get<double>());
            if (std::isfinite(v) && v >= double(std::numeric_limits<int>::min()) &&
                v <= double(std::numeric_limits<int>::max()))
                out.status = int(v);
        }
    }
    const auto message = doc.find("message");
    if (message != doc.end() && message->is_string())
        out.message = trimmed(message->get<std::string>());
    return out;
}

bool isPlainHtmlPage(std::string_view raw)
{
    // Ciphertext is valid UTF-8 with a negligible chance once it is two
    // blocks long, and holds the marker with a smaller one still.
    return contains(raw, htmlMarker) && json::isUtf8(raw);
}

std::string apiStatusText(std::string_view body)
{
    const int status = apiStatus(body).status;
    return status < 0 ? std::string("none") : std::to_string(status);
}

// The order of the tests matters: an undecrypted reply, a timeout, a cancellation or the HTML
// marker sends the request on to the next route whatever status the body holds. Only after these
// does the body's own status decide.
bool shouldBypassProxy(int outcome, std::string_view body, bool decrypted)
{
    if (!decrypted)
        return true;
    if (outcome == sendResult::Timeout || outcome == sendResult::Cancelled)
        return true;
    if (contains(body, htmlMarker))
        return true;
    const ApiStatus api = apiStatus(body);
    switch (api.status) {
    case 402:
    case 408:
    case 409:
        return false;
    // A 404 is final only if one of the patterns occurs somewhere in the body: "Account not
    // found." ends the search, any other 404 moves on.
    case 404:
        for (std::string_view pattern : noBypassBodyPatterns) {
            if (contains(body, pattern))
                return false;
        }
        return true;
    // Here the trimmed message must equal the known text exactly, unlike the substring searches
    // for 404 and 501.
    case 422:
        return api.message != subscriptionMessage422;
    case 501:
        return !contains(body, updateRequestPattern);
    // Other statuses, a missing one (-1) included, are final unless the exchange failed. A
    // decrypted reply with status 500 is thus accepted.
    default:
        return outcome == sendResult::Failed;
    }
}

bool isAccepted(const attemptResult &result)
{
    return !result.send.tls &&
            !shouldBypassProxy(result.send.outcome, result.body, result.decrypted);
}

std::string attemptResult::describe() const
{
    std::string text = send.describe();
    // Without a clean reply there is no body to judge, so the exchange's own text is enough.
    if (send.outcome != sendResult::Response || send.tls)
        return text;
    if (decrypted)
        return text + ", api status " + apiStatusText(body);
    if (contains(send.body, htmlMarker))
        return text + ", html instead of an answer";
    return text + ", undecryptable";
}

// Only judges and records: unlike failover it does not save the relay, so the caller must act on
// the returned flag.
std::pair<bool, attemptResult> Client::tracedAttempt(const CancelSignal &signal, Trace &trace,
                                                     std::string_view label, std::string_view base,
                                                     Duration timeout, std::string_view path,
                                                     const Envelope &envelope)
{
    attemptResult result = attempt(signal, base, path, timeout, envelope);
    const bool accepted = isAccepted(result);
    trace.add(std::string(label) + ": " + result.describe() +
              (accepted ? ", accepted" : ", suspicious"));
    return { accepted, std::move(result) };
}

// The caller passes in its latest result as last, so there is something to return when no relay
// gets tried; each rejected attempt then replaces it.
attemptResult Client::failover(const CancelSignal &signal, Trace &trace, std::string_view path,
                               const std::string &excludedRelay, const Envelope &envelope,
                               const PostOptions &options, attemptResult last,
                               ShuffleEngine &engine)
{
    std::vector<std::string> relays =
            resolveProxyList(signal, trace, options.serviceType, options.userCountryCode, engine);
    // The saved relay has just failed this post: leave it out before the shuffle.
    if (!excludedRelay.empty())
        std::erase(relays, excludedRelay);
    engine.shuffle(relays);
    const std::size_t n = relays.size();
    if (n == 0) {
        trace.add("failover: no proxies to try");
        return last;
    }

    // k is a zero-based index, so the trace shows k + 1: k = 2 of 5 relays reads "proxy 3/5".
    const auto [healthy, k] = pickHealthyProxy(signal, trace, relays);
    if (!healthy.empty()) {
        attemptResult result = attempt(signal, healthy, path, cfg.ProxyRequestTimeout, envelope);
        const std::string line =
                "proxy " + position(std::size_t(k) + 1, n) + ": " + result.describe();
        if (isAccepted(result)) {
            setWorkingProxy(healthy);
            trace.add(line + ", accepted");
            return result;
        }
        trace.add(line + ", rejected");
        last = std::move(result);
    }

    // Trace positions follow the shuffled list, so the number of a skipped relay is simply
    // missing. The skip goes by value, which also passes over duplicates of the healthy relay.
    for (std::size_t i = 0; i < n; ++i) {
        if (signal.fired())
            return last;
        // Tried first already; with no healthy relay this skips empty entries.
        if (relays[i] == healthy)
            continue;
        attemptResult result = attempt(signal, relays[i], path, cfg.ProxyRequestTimeout, envelope);
        const bool accepted = isAccepted(result);
        // The line is built before result is moved into last, as describe needs its contents.
        const std::string line = "proxy " + position(i + 1, n) + ": " + result.describe();
        last = std::move(result);
        if (accepted) {
            setWorkingProxy(relays[i]);
            trace.add(line + ", accepted");
            return last;
        }
        trace.add(line + ", rejected");
    }
    trace.add("failover: all " + std::to_string(n) + " proxies rejected");
    return last;
}

} // namespace gateway
