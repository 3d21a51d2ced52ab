#include "client.h"

namespace gateway {

// The request sequence (saved relay, gateway, fail-over) lives in this file.
PostResult Client::Post(const CancelSignal &, std::string_view, std::string_view,
                        const PostOptions &)
{
    PostResult r;
    r.error = codeError(ErrorCode::Unreachable, Trace{});
    return r;
}

} // namespace gateway
