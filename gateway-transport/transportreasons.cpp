/*
 * Sorts failed exchanges into an outcome, a short reason text and a final error code. Small
 * predicates over TransportError do the matching; isTLSError and tlsReason use the same ones,
 * while connReason goes by error kind, errno and TLS alerts. Several tests overlap and the first
 * match wins, so their order decides which text appears.
 */
#include "transportreasons.h"

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509_vfy.h>

#include <cerrno>

namespace gateway {

namespace {

bool unknownAuthority(const TransportError &e)
{
    return e.x509Result >= X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT &&
            e.x509Result <= X509_V_ERR_UNABLE_TO_VERIFY_LEAF_SIGNATURE; // 18 to 21
}

bool hostnameMismatch(const TransportError &e)
{
    return e.hostnameMismatch || e.x509Result == X509_V_ERR_HOSTNAME_MISMATCH;
}

bool certificateInvalid(const TransportError &e)
{
    switch (e.x509Result) {
    case X509_V_ERR_CERT_NOT_YET_VALID:
    case X509_V_ERR_CERT_HAS_EXPIRED:
    case X509_V_ERR_INVALID_PURPOSE:
    case X509_V_ERR_INVALID_CA:
        return true;
    default:
        return false;
    }
}

// The peer answered something that is not a TLS record.
bool recordHeaderError(const TransportError &e)
{
    return e.sslReason == "wrong version number" || e.sslReason == "packet length too long";
}

bool verificationFailure(const TransportError &e)
{
    // Catches the certificate results that the narrower tests leave out.
    return e.x509Result != X509_V_OK || hostnameMismatch(e);
}

bool tlsAlert(const TransportError &e)
{
    // OpenSSL codes a received alert as SSL_AD_REASON_OFFSET plus the alert number: alert 40 is
    // reason 1040.
    if (e.sslError && ERR_GET_LIB(e.sslError) == ERR_LIB_SSL &&
        ERR_GET_REASON(e.sslError) >= SSL_AD_REASON_OFFSET)
        return true;
    return e.sslReason.find(" alert ") != std::string::npos;
}

} // namespace

int classifyTransportError(const CancelSignal &signal, const TransportError &error)
{
    // The signal comes first, so an exchange cancelled by the caller is not reported as a timeout.
    if (signal.fired())
        return sendResult::Cancelled;
    if (error.kind == TransportError::Kind::Deadline || error.timeout)
        return sendResult::Timeout;
    return sendResult::Failed;
}

bool isTLSError(const TransportError &e)
{
    return unknownAuthority(e) || hostnameMismatch(e) || certificateInvalid(e) ||
            recordHeaderError(e) || verificationFailure(e);
}

std::string tlsReason(const TransportError &e)
{
    if (unknownAuthority(e))
        return "unknown certificate authority";
    if (hostnameMismatch(e))
        return "certificate hostname mismatch";
    if (certificateInvalid(e))
        return "certificate invalid";
    if (recordHeaderError(e))
        return "server did not speak tls";
    // Must stay behind the narrower tests: it holds for every nonzero x509Result and would hide
    // their texts.
    if (verificationFailure(e))
        return "certificate verification failed";
    // Reached only by errors for which isTLSError is false.
    return "handshake failed";
}

std::string connReason(const TransportError &e)
{
    if (!e.isError())
        return "unknown";
    if (e.kind == TransportError::Kind::NameLookup)
        return "dns lookup failed";
    // The errno is more exact than the kind, so it goes first: a closed stream with ECONNRESET
    // reads "connection reset", not "connection closed".
    switch (e.sysErrno) {
    case ECONNREFUSED:
        return "connection refused";
    case ECONNRESET:
    case EPIPE:
        return "connection reset";
    case EHOSTUNREACH:
    case ENETUNREACH:
    case ENETDOWN:
        return "network unreachable";
    default:
        break;
    }
    if (tlsAlert(e))
        return "tls alert";
    if (e.kind == TransportError::Kind::Closed)
        return "connection closed";
    return "other";
}

ErrorCode finalCode(const attemptResult &r)
{
    if (r.send.tls)
        return ErrorCode::TlsError;
    switch (r.send.outcome) {
    case sendResult::Timeout:
        return ErrorCode::TimedOut;
    case sendResult::Failed:
        return ErrorCode::Unreachable;
    case sendResult::Cancelled:
        return ErrorCode::Cancelled; // the post tests its signal first
    default:
        break;
    }
    // For a reply only decryption counts; neither the HTTP status nor the status in the body
    // changes the code.
    return r.decrypted ? ErrorCode::NoError : ErrorCode::DecryptionFailed;
}

} // namespace gateway
