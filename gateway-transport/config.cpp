#include "config.h"

namespace gateway {

Result<Config> configFromJson(std::string_view)
{
    return Result<Config>::failure("not implemented");
}

} // namespace gateway
