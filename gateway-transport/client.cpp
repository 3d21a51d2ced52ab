/*
 * Carries out single HTTP exchanges for the gateway client and keeps the relay state that posts
 * share. The constructor settles timeouts and the HTTP client once; send() then runs one exchange
 * and classifies its outcome, and attempt() adds the envelope and the decryption of the reply. The
 * working relay and the relay lists are read and written in short locked sections that hand out
 * copies, so no lock is held during an exchange here.
 */
#include "client.h"

#include "curldoer.h"
#include "requestsequence.h"
#include "transportreasons.h"
#include "urlutil.h"

#include <algorithm>

namespace gateway {

Client::Client(Config c) : cfg(std::move(c))
{
    if (cfg.RequestTimeout <= Duration::zero())
        cfg.RequestTimeout = kDefaultRequestTimeout;
    // Must follow the line that settles RequestTimeout, as it inherits that value: with both
    // configured as 0, both end up as kDefaultRequestTimeout.
    if (cfg.ProxyRequestTimeout <= Duration::zero())
        cfg.ProxyRequestTimeout = cfg.RequestTimeout;
    if (cfg.ProxyStorageTimeout <= Duration::zero())
        cfg.ProxyStorageTimeout = kDefaultProxyStorageTimeout;
    if (cfg.ProxyHealthTimeout <= Duration::zero())
        cfg.ProxyHealthTimeout = kDefaultProxyHealthTimeout;
    if (!cfg.HTTPClient)
        cfg.HTTPClient = CurlDoer::shared();
    http = cfg.HTTPClient;
}

std::string Client::ExportState() const
{
    persistedState state;
    {
        std::lock_guard lock(mu);
        state.workingProxy = workingProxy;
        state.proxyLists = proxyLists;
    }
    // Written outside the lock: posts never wait on a slow export.
    return encodeState(state);
}

Status Client::ImportState(std::string_view text)
{
    // Parsing ends before the lock is taken, so it holds up no post; both members then change
    // under one lock, and an export sees either the old pair or the new one.
    auto decoded = decodeState(text);
    if (!decoded)
        return Status::failure(decoded.error());
    persistedState state = std::move(decoded).value();
    std::lock_guard lock(mu);
    workingProxy = std::move(state.workingProxy);
    proxyLists = std::move(state.proxyLists);
    return success();
}

sendResult Client::send(const CancelSignal &signal, std::string_view method, std::string_view url,
                        Duration timeout, std::string_view body, std::string_view requestId)
{
    const UrlParts parts = parseURL(url);
    // The callback runs before the clocks are read, so the time it takes counts neither against
    // the deadline nor in the elapsed time.
    if (parts.ok && cfg.OnBeforeRequest)
        cfg.OnBeforeRequest(parts.host);

    const auto start = std::chrono::steady_clock::now();
    // Elapsed times come from the client's clock (a test seam); the deadline
    // stays on the real one, which the HTTP client waits on.
    const auto clockStart = now();
    phaseTracker phases;

    sendResult result;
    if (!parts.ok || (parts.scheme != "http" && parts.scheme != "https")) {
        result.outcome = sendResult::Failed;
        result.error.kind = TransportError::Kind::BadRequest;
        result.error.message = parts.ok ? "unsupported protocol scheme \"" + parts.scheme + "\""
                                        : "invalid URL \"" + std::string(url) + "\"";
        return result;
    }

    HttpRequest request;
    request.method = std::string(method);
    request.url = std::string(url);
    request.body = std::string(body);
    request.headers.emplace_back("Content-Type", "application/json");
    if (!requestId.empty())
        request.headers.emplace_back("X-Client-Request-ID", std::string(requestId));
    // The cap bounds the sum: a timeout above kMaxTimeout gives a deadline of start + kMaxTimeout.
    request.deadline = start + std::min(timeout, kMaxTimeout);
    request.signal = signal;
    // Points to a local of this call, so the HTTP client must not use it after Do() returns.
    request.phases = &phases;

    HttpResponse response = http->Do(request);
    result.elapsed = now() - clockStart;
    result.phase = phases.name();
    result.error = std::move(response.error);
    // Without a response the error alone decides the outcome, and status and body stay as they
    // were made.
    if (!response.gotResponse) {
        result.outcome = classifyTransportError(signal, result.error);
        result.tls = isTLSError(result.error);
        return result;
    }
    result.status = response.status;
    result.body = std::move(response.body);
    if (result.body.size() > kMaxBodyBytes) // a Doer that ignored the cap
        result.body.resize(kMaxBodyBytes);
    // An exchange can break off after the response has begun; status and body are then kept, but
    // the outcome comes from the error.
    result.outcome = result.error.isError() ? classifyTransportError(signal, result.error)
                                            : sendResult::Response;
    return result;
}

attemptResult Client::attempt(const CancelSignal &signal, std::string_view base,
                              std::string_view path, Duration timeout, const Envelope &envelope)
{
    attemptResult result;
    result.send =
            send(signal, "POST", joinURL(base, path), timeout, envelope.body, envelope.requestId);
    // Tried whatever the outcome and status: a relay may answer 4xx with an
    // encrypted gateway reply. A page in the clear is not decrypted at all.
    auto plain = isPlainHtmlPage(result.send.body)
            ? Result<std::string>::failure("a page in the clear")
            : aesDecryptCBC(result.send.body, envelope.key, envelope.iv);
    if (plain) {
        result.body = std::move(plain).value();
        result.decrypted = true;
    } else {
        // The raw reply is kept for the caller, who must check decrypted before taking the body
        // for gateway content.
        result.body = result.send.body;
    }
    return result;
}

std::string Client::getWorkingProxy() const
{
    std::lock_guard lock(mu);
    return workingProxy;
}

void Client::setWorkingProxy(const std::string &relay)
{
    std::lock_guard lock(mu);
    workingProxy = relay;
}

void Client::clearWorkingProxy(const std::string &relay)
{
    std::lock_guard lock(mu);
    // Another post may have stored a new relay meanwhile: if A fails after B was set, clearing A
    // leaves B in place.
    if (workingProxy == relay)
        workingProxy.clear();
}

std::optional<std::vector<std::string>> Client::proxyList(const std::string &key) const
{
    std::lock_guard lock(mu);
    auto it = proxyLists.find(key);
    // nullopt means no list was stored under this key, which differs from a stored list that is
    // empty.
    if (it == proxyLists.end())
        return std::nullopt;
    return it->second;
}

void Client::setProxyList(const std::string &key, std::vector<std::string> relays)
{
    std::lock_guard lock(mu);
    proxyLists[key] = std::move(relays);
}

} // namespace gateway
