#pragma once

#include "doer.h"

#include <memory>

namespace gateway {

// The default HTTP client over libcurl: one process-wide share handle for
// connections, TLS sessions and DNS; certificates checked against the
// system's trust store (SSL_CERT_FILE / SSL_CERT_DIR honoured) and the host
// name; the proxy chosen from the environment at each exchange; no redirects;
// replies decoded, the cap counted on decoded bytes.
class CurlDoer : public Doer
{
public:
    CurlDoer();
    ~CurlDoer() override;
    HttpResponse Do(const HttpRequest &request) override;

    // The instance every client without its own HTTP client shares.
    static std::shared_ptr<Doer> shared();
};

} // namespace gateway
