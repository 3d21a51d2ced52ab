#include "persistedstate.h"

namespace gateway {

std::string encodeState(const persistedState &)
{
    return "{\"version\":1}";
}
Result<persistedState> decodeState(std::string_view)
{
    return Result<persistedState>::failure("not implemented");
}

} // namespace gateway
