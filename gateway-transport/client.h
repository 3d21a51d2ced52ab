#pragma once

#include "cancelsignal.h"
#include "config.h"
#include "envelope.h"
#include "errors.h"
#include "persistedstate.h"
#include "result.h"
#include "sendresult.h"
#include "shuffleengine.h"
#include "trace.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace gateway {

// The relay list a post asks for.
struct PostOptions
{
    std::string serviceType;
    std::string userCountryCode;
};

// What a post gives back: the decrypted reply and trace on success, else an
// error object that carries the trace.
struct PostResult
{
    std::string body;
    gateway::Trace Trace;
    std::variant<std::monostate, Error, CancelledError> error;

    bool ok() const { return std::holds_alternative<std::monostate>(error); }
};

// The library's client: configuration, HTTP client, working relay and relay
// lists. Every call runs on its caller's thread; posts on one client may run
// at the same time and share only the state under mu.
class Client
{
public:
    explicit Client(Config cfg);

    const Config &config() const { return cfg; }

    std::string ExportState() const;
    // Replaces working relay and relay lists; a refused text changes nothing.
    Status ImportState(std::string_view text);

    // One whole request (envelope, routes, fail-over). Blocks.
    PostResult Post(const CancelSignal &signal, std::string_view path, std::string_view body,
                    const PostOptions &options);

    // One HTTP exchange with its own deadline.
    sendResult send(const CancelSignal &signal, std::string_view method, std::string_view url,
                    Duration timeout, std::string_view body, std::string_view requestId);

    // A POST of the envelope to joinURL(base, path) and the reply's decryption.
    attemptResult attempt(const CancelSignal &signal, std::string_view base, std::string_view path,
                          Duration timeout, const Envelope &envelope);

    std::string getWorkingProxy() const;
    void setWorkingProxy(const std::string &relay);
    // Empties the working relay only when it still is relay.
    void clearWorkingProxy(const std::string &relay);

    std::optional<std::vector<std::string>> proxyList(const std::string &key) const;
    void setProxyList(const std::string &key, std::vector<std::string> relays);

    // The request sequence's pieces (requestsequence.cpp, relaylists.cpp,
    // healthcheck.cpp). The engine is the post's own, for every shuffle.
    std::pair<bool, attemptResult> tracedAttempt(const CancelSignal &signal, Trace &trace,
                                                 std::string_view label, std::string_view base,
                                                 Duration timeout, std::string_view path,
                                                 const Envelope &envelope);
    attemptResult failover(const CancelSignal &signal, Trace &trace, std::string_view path,
                           const std::string &excludedRelay, const Envelope &envelope,
                           const PostOptions &options, attemptResult last, ShuffleEngine &engine);
    std::vector<std::string> resolveProxyList(const CancelSignal &signal, Trace &trace,
                                              std::string_view serviceType,
                                              std::string_view userCountryCode,
                                              ShuffleEngine &engine);
    // The first relay whose health check passes and its 0-based position;
    // ("", -1) when none does or the signal fired.
    std::pair<std::string, int> pickHealthyProxy(const CancelSignal &signal, Trace &trace,
                                                 const std::vector<std::string> &relays);

    // The time every exchange and post reads: Config::Clock, else the steady clock.
    std::chrono::steady_clock::time_point now() const
    {
        return cfg.Clock ? cfg.Clock() : std::chrono::steady_clock::now();
    }

private:
    Config cfg;
    std::shared_ptr<Doer> http;

    mutable std::mutex mu; // guards workingProxy and proxyLists only
    std::string workingProxy;
    ProxyLists proxyLists;
};

} // namespace gateway
