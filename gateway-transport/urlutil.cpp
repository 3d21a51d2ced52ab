#include "urlutil.h"

namespace gateway {

std::string joinURL(std::string_view base, std::string_view path)
{
    return std::string(base) + "/" + std::string(path);
}
UrlParts parseURL(std::string_view)
{
    return {};
}
std::string environmentProxyFor(std::string_view)
{
    return {};
}
bool usesEnvironmentProxy(std::string_view url)
{
    return !environmentProxyFor(url).empty();
}

} // namespace gateway
