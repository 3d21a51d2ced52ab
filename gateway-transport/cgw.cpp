// The C interface over gateway::Client: handles in, results out, nothing
// thrown across. Every entry point looks its handles up in the process-wide
// table with the kind it expects, so a wrong, stale or foreign handle is an
// invalid argument and never reaches an object.

#include "cgw.h"

#include "abijson.h"
#include "callocator.h"
#include "cancelbox.h"
#include "cgwbridge.h"
#include "clientbox.h"
#include "errorcode.h"
#include "handletable.h"

#include <openssl/crypto.h>

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

static_assert(sizeof(cgw_handle) == sizeof(void *), "handles are pointer-sized");
static_assert(std::is_same_v<cgw_handle, std::uintptr_t>);

namespace {

using cabi::CAllocator::copyText;
using cabi::CAllocator::release;

std::string_view textOf(const char *text)
{
    return text ? std::string_view(text) : std::string_view();
}

cgw_result invalidResult()
{
    return cgw_result{ static_cast<int>(gateway::ErrorCode::InvalidArgument), nullptr, 0, nullptr,
                       0 };
}

int errorCodeOf(const gateway::PostResult &post)
{
    if (const auto *error = std::get_if<gateway::Error>(&post.error))
        return static_cast<int>(error->Code);
    if (std::holds_alternative<gateway::CancelledError>(post.error))
        return static_cast<int>(gateway::ErrorCode::Cancelled);
    return static_cast<int>(gateway::ErrorCode::NoError);
}

std::string traceOf(const gateway::PostResult &post)
{
    if (const auto *error = std::get_if<gateway::Error>(&post.error))
        return error->Trace.String();
    if (const auto *cancelled = std::get_if<gateway::CancelledError>(&post.error))
        return cancelled->Trace.String();
    return post.Trace.String();
}

// The record handed to the caller. When the body cannot be copied the post
// reports an invalid argument with nothing attached: code 0 with a NULL body
// would read as an empty successful reply. A trace that cannot be copied is
// only lost; the code still tells what happened.
cgw_result makeResult(int code, std::string_view body, std::string_view trace)
{
    cgw_result result{ code, nullptr, 0, nullptr, 0 };
    if (!body.empty()) {
        result.body = copyText(body);
        if (!result.body)
            return invalidResult();
        result.body_len = body.size();
    }
    if (!trace.empty()) {
        result.trace = copyText(trace);
        if (result.trace)
            result.trace_len = trace.size();
    }
    return result;
}

} // namespace

extern "C" void cgw_bridge_before_request(cgw_before_request_fn fn, const char *host,
                                          void *user_data)
{
    if (fn)
        fn(host, user_data);
}

extern "C" {

int cgw_abi_version(void)
{
    return 2;
}

cgw_handle cgw_client_create(const char *config_json, const cgw_client_options *options)
{
    try {
        auto cfg = cabi::AbiJson::decodeConfig(textOf(config_json));
        if (!cfg)
            return 0;
        if (options && options->before_request) {
            const cgw_before_request_fn fn = options->before_request;
            void *const userData = options->user_data;
            cfg->OnBeforeRequest = [fn, userData](const std::string &host) {
                char *copy = copyText(host);
                // Without memory for the copy the callback still runs, on our
                // own text: it lives as long as the call, which is all the
                // callback may rely on.
                cgw_bridge_before_request(fn, copy ? copy : host.c_str(), userData);
                release(copy);
            };
        }
        auto box = std::make_shared<cabi::clientBox>();
        box->client = std::make_shared<gateway::Client>(std::move(*cfg));
        return cabi::HandleTable::instance().insert(std::move(box));
    } catch (...) {
        return 0;
    }
}

void cgw_client_destroy(cgw_handle client)
{
    // A running post holds its own reference; the client goes with the last.
    auto box = cabi::HandleTable::instance().remove<cabi::clientBox>(client);
    box.reset();
}

cgw_result cgw_post(cgw_handle client, const char *path, const char *body_json,
                    const char *options_json, cgw_handle cancel)
{
    // Posts run on the callers' pool threads, which may end at any time, also
    // after OpenSSL's exit handler ran, and then their per-thread random
    // generators and error queue would never be freed. So a post leaves none
    // behind; the next post on the thread makes them again.
    struct ThreadStateRelease
    {
        ~ThreadStateRelease() { OPENSSL_thread_stop(); }
    } releaseThreadState;
    try {
        const auto box = cabi::HandleTable::instance().find<cabi::clientBox>(client);
        if (!box)
            return invalidResult();
        const gateway::PostOptions options = cabi::AbiJson::decodeOptions(textOf(options_json));
        // A signal that never fires unless the handle is a token, live or raised.
        gateway::CancelSignal signal;
        if (const auto token = cabi::HandleTable::instance().find<cabi::cancelBox>(cancel))
            signal = token->ctx;
        const gateway::PostResult post =
                box->client->Post(signal, textOf(path), textOf(body_json), options);
        return makeResult(errorCodeOf(post), post.ok() ? std::string_view(post.body) : "",
                          traceOf(post));
    } catch (...) {
        return invalidResult();
    }
}

void cgw_result_free(cgw_result *result)
{
    if (!result)
        return;
    release(result->body);
    release(result->trace);
    result->body = nullptr;
    result->body_len = 0;
    result->trace = nullptr;
    result->trace_len = 0;
}

cgw_handle cgw_cancel_create(void)
{
    try {
        return cabi::HandleTable::instance().insert(std::make_shared<cabi::cancelBox>());
    } catch (...) {
        return 0;
    }
}

void cgw_cancel_cancel(cgw_handle cancel)
{
    try {
        if (const auto token = cabi::HandleTable::instance().find<cabi::cancelBox>(cancel))
            token->cancel();
    } catch (...) {
    }
}

void cgw_cancel_destroy(cgw_handle cancel)
{
    try {
        if (const auto token = cabi::HandleTable::instance().find<cabi::cancelBox>(cancel)) {
            token->cancel();
            cabi::HandleTable::instance().remove<cabi::cancelBox>(cancel);
        }
    } catch (...) {
    }
}

char *cgw_export_state(cgw_handle client)
{
    try {
        const auto box = cabi::HandleTable::instance().find<cabi::clientBox>(client);
        if (!box)
            return nullptr;
        return copyText(box->client->ExportState());
    } catch (...) {
        return nullptr;
    }
}

int cgw_import_state(cgw_handle client, const char *state_json)
{
    try {
        const auto box = cabi::HandleTable::instance().find<cabi::clientBox>(client);
        if (!box)
            return static_cast<int>(gateway::ErrorCode::InvalidArgument);
        return box->client->ImportState(textOf(state_json))
                ? 0
                : static_cast<int>(gateway::ErrorCode::InvalidArgument);
    } catch (...) {
        return static_cast<int>(gateway::ErrorCode::InvalidArgument);
    }
}

void cgw_string_free(char *text)
{
    release(text);
}

const char *cgw_error_string(int code)
{
    return gateway::errorText(code);
}

} // extern "C"
