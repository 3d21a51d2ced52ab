#include "transportreasons.h"

namespace gateway {

int classifyTransportError(const CancelSignal &, const TransportError &)
{
    return sendResult::Failed;
}
bool isTLSError(const TransportError &)
{
    return false;
}
std::string tlsReason(const TransportError &)
{
    return "handshake failed";
}
std::string connReason(const TransportError &)
{
    return "other";
}
ErrorCode finalCode(const attemptResult &)
{
    return ErrorCode::Unreachable;
}

} // namespace gateway
