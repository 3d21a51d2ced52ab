#include "sendresult.h"

namespace gateway {

std::string sendResult::describe() const
{
    return {};
}

} // namespace gateway
