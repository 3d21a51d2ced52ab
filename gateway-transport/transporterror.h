#pragma once

#include <string>

namespace gateway {

// What went wrong in one HTTP exchange, as the HTTP client saw it. The
// reason texts of the trace are derived from these fields alone, so a
// scripted Doer can fake any failure by filling them.
struct TransportError
{
    enum class Kind {
        None, // no error
        BadRequest, // the request could not be built (URL did not parse)
        Deadline, // the per-exchange deadline passed
        Cancelled, // the exchange was aborted on request
        NameLookup, // the host name did not resolve
        Connect, // TCP connection failed
        Tls, // TLS handshake or certificate failure
        Send, // writing the request failed
        Receive, // reading the reply failed
        Closed, // the peer closed the stream (expected or not)
        Other,
    };

    Kind kind = Kind::None;
    int sysErrno = 0; // errno of the failing socket call, 0 when none
    long x509Result = 0; // X509_V_ERR_* of the peer check, 0 (X509_V_OK) when none
    unsigned long sslError = 0; // packed OpenSSL error code, 0 when none
    std::string sslReason; // OpenSSL's reason text, empty when none
    bool hostnameMismatch = false; // the HTTP client's own host-name check failed
    bool timeout = false; // some layer said it was a timeout
    std::string message; // one-line human text, for logs and errors

    bool isError() const noexcept { return kind != Kind::None; }
};

} // namespace gateway
