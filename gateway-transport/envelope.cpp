#include "envelope.h"

namespace gateway {

Result<Envelope> buildEnvelope(std::string_view, std::string_view)
{
    return Result<Envelope>::failure("not implemented");
}
Status parsePublicKey(std::string_view)
{
    return Status::failure("not implemented");
}
Result<std::string> aesEncryptCBC(std::string_view, std::string_view, std::string_view)
{
    return Result<std::string>::failure("not implemented");
}
Result<std::string> aesDecryptCBC(std::string_view, std::string_view, std::string_view)
{
    return Result<std::string>::failure("not implemented");
}
std::string newRequestID()
{
    return {};
}
bool secureRandom(std::string &, std::size_t)
{
    return false;
}
std::string base64Encode(std::string_view)
{
    return {};
}

} // namespace gateway
