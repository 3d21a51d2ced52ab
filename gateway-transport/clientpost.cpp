/*
 * Runs one post as a chain of attempts that stops at the first accepted reply: the saved relay if
 * there is one, then the gateway directly, then failover over the storage lists. The body is
 * sealed once, and that same envelope is handed to each stage. A trace travels along and ends up
 * in the result on success, failure and cancellation alike. The signal is looked at between the
 * steps, and a cancel outranks whatever the last attempt returned.
 */
#include "client.h"

#include "transportreasons.h"
#include "urlutil.h"

namespace gateway {

// One request from start to end: the saved relay, the gateway, then the
// relays of the storage lists, one after the other on the caller's thread.
PostResult Client::Post(const CancelSignal &signal, std::string_view path, std::string_view body,
                        const PostOptions &options)
{
    const auto start = now();
    PostResult out;
    Trace trace;
    auto cancelled = [&]() -> PostResult {
        // The trace is moved away here, so this and failed() serve only as the last act of the
        // post. out is captured by reference, hence the explicit move on return.
        out.error = cancelledError(signal, std::move(trace), now() - start);
        out.Trace = std::get<CancelledError>(out.error).Trace;
        return std::move(out);
    };
    auto failed = [&](ErrorCode code) -> PostResult {
        out.error = codeError(code, std::move(trace));
        out.Trace = std::get<Error>(out.error).Trace;
        return std::move(out);
    };

    if (signal.fired())
        return cancelled();
    auto envelope = buildEnvelope(body, cfg.PublicKeyPEM);
    if (!envelope) {
        trace.add("envelope: " + envelope.error());
        return failed(ErrorCode::PublicKeyInvalid);
    }
    const Envelope &env = envelope.value();
    trace.add("request " + env.requestId);
    if (usesEnvironmentProxy(cfg.GatewayEndpoint))
        trace.add("http proxy taken from the environment");
    if (signal.fired())
        return cancelled();

    const std::string relay = getWorkingProxy();
    bool accepted = false;
    attemptResult result;
    if (!relay.empty()) {
        std::tie(accepted, result) = tracedAttempt(signal, trace, "saved proxy", relay,
                                                   cfg.ProxyRequestTimeout, path, env);
        // Comes before the verdict, so a cancelled attempt does not cost the saved relay its
        // place.
        if (signal.fired())
            return cancelled();
        if (!accepted) {
            clearWorkingProxy(relay);
            trace.add("saved proxy dropped");
        }
    }
    if (!accepted) {
        std::tie(accepted, result) = tracedAttempt(signal, trace, "direct", cfg.GatewayEndpoint,
                                                   cfg.RequestTimeout, path, env);
        if (signal.fired())
            return cancelled();
        if (!accepted) {
            ShuffleEngine engine(cfg.ShuffleSeed);
            result = failover(signal, trace, path, relay, env, options, std::move(result), engine);
            if (signal.fired())
                return cancelled();
        }
    }

    const ErrorCode code = finalCode(result);
    if (code != ErrorCode::NoError)
        return failed(code);
    // A decrypted reply ends the post with code 0 even when the rule rejected
    // it: the caller judges the body.
    out.body = std::move(result.body);
    out.Trace = std::move(trace);
    return out;
}

} // namespace gateway
