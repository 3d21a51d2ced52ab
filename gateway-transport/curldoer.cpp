#include "curldoer.h"

namespace gateway {

CurlDoer::CurlDoer() = default;
CurlDoer::~CurlDoer() = default;

HttpResponse CurlDoer::Do(const HttpRequest &)
{
    HttpResponse r;
    r.error.kind = TransportError::Kind::Other;
    r.error.message = "not implemented";
    return r;
}

std::shared_ptr<Doer> CurlDoer::shared()
{
    static std::shared_ptr<Doer> doer = std::make_shared<CurlDoer>();
    return doer;
}

} // namespace gateway
