#include "client.h"

#include "curldoer.h"

namespace gateway {

Client::Client(Config c) : cfg(std::move(c))
{
    if (cfg.RequestTimeout <= Duration::zero())
        cfg.RequestTimeout = kDefaultRequestTimeout;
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
    return {};
}

Status Client::ImportState(std::string_view)
{
    return Status::failure("not implemented");
}

sendResult Client::send(const CancelSignal &, std::string_view, std::string_view, Duration,
                        std::string_view, std::string_view)
{
    return {};
}

attemptResult Client::attempt(const CancelSignal &, std::string_view, std::string_view, Duration,
                              const Envelope &)
{
    return {};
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
    if (workingProxy == relay)
        workingProxy.clear();
}

std::optional<std::vector<std::string>> Client::proxyList(const std::string &key) const
{
    std::lock_guard lock(mu);
    auto it = proxyLists.find(key);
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
