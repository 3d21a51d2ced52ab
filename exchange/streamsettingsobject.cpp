/*
 * Converts the transport settings of a connection, from socket options and TLS to the separate
 * transports, into JSON objects. Each toJson gives its own object to a DefaultSuppressingWriter of
 * the same type, names one key per field and returns the writer's result, so the conversion
 * changes nothing in the object. StreamSettingsObject stands at the top and gathers the blocks of
 * the transports under their keys. The keys are plain strings, independent of the C++ names:
 * renaming a field leaves the JSON as it was, and a new field stays out of it until it gets a line
 * here.
 */
#include "exchange/streamsettingsobject.h"

#include "exchange/defaultsuppressingwriter.h"

namespace corvane::serialization {

namespace transfer {

namespace {

// Default request headers of the HTTP camouflage: what a browser sends.
QMap<QString, QList<QString>> defaultRequestHeaders()
{
    // Every header maps to a list, even where there is one value; Host and User-Agent offer two.
    // QMap sorts by key, so the order written here has no effect: Accept-Encoding comes first when
    // the map is walked.
    return {
        { QStringLiteral("Host"),
          { QStringLiteral("www.bing.com"), QStringLiteral("www.wikipedia.org") } },
        { QStringLiteral("User-Agent"),
          { QStringLiteral("Mozilla/5.0 (Windows NT 10.0; WOW64) AppleWebKit/537.36 (KHTML, like "
                           "Gecko) Chrome/53.0.2785.143 Safari/537.36"),
            QStringLiteral("Mozilla/5.0 (iPhone; CPU iPhone OS 10_0_2 like Mac OS X) "
                           "AppleWebKit/601.1 (KHTML, like Gecko) CriOS/53.0.2785.109 "
                           "Mobile/14A456 Safari/601.1.46") } },
        { QStringLiteral("Accept-Encoding"), { QStringLiteral("gzip, deflate") } },
        { QStringLiteral("Connection"), { QStringLiteral("keep-alive") } },
        { QStringLiteral("Pragma"), { QStringLiteral("no-cache") } },
    };
}

QMap<QString, QList<QString>> defaultResponseHeaders()
{
    // Again lists throughout, with two values for Content-Type and one for each of the others.
    return {
        { QStringLiteral("Content-Type"),
          { QStringLiteral("application/octet-stream"), QStringLiteral("video/mpeg") } },
        { QStringLiteral("Transfer-Encoding"), { QStringLiteral("chunked") } },
        { QStringLiteral("Connection"), { QStringLiteral("keep-alive") } },
        { QStringLiteral("Pragma"), { QStringLiteral("no-cache") } },
    };
}

} // namespace

// A new request already carries the camouflage headers. Code that wants only its own must replace
// the whole map, since setting one key leaves the other defaults in place.
HTTPRequestObject::HTTPRequestObject() : headers(defaultRequestHeaders()) { }

// Works as for the request, but with the response's own set, so the two maps can be changed
// independently.
HTTPResponseObject::HTTPResponseObject() : headers(defaultResponseHeaders()) { }

QJsonObject SockoptObject::toJson() const
{
    // The writer is tied to this object when it is made, and the put calls name members of the
    // class instead of passing values. A pointer to a member of an unrelated class does not fit
    // its type, but a misspelt key would go unnoticed by the compiler.
    DefaultSuppressingWriter<SockoptObject> w(*this);
    w.put("mark", &SockoptObject::mark);
    w.put("tcpFastOpen", &SockoptObject::tcpFastOpen);
    w.put("tproxy", &SockoptObject::tproxy);
    w.put("tcpKeepAliveInterval", &SockoptObject::tcpKeepAliveInterval);
    return w.result();
}

QJsonObject CertificateObject::toJson() const
{
    DefaultSuppressingWriter<CertificateObject> w(*this);
    w.put("usage", &CertificateObject::usage);
    w.put("certificateFile", &CertificateObject::certificateFile);
    w.put("keyFile", &CertificateObject::keyFile);
    w.put("certificate", &CertificateObject::certificate);
    w.put("key", &CertificateObject::key);
    return w.result();
}

QJsonObject TLSObject::toJson() const
{
    // The list differs from that of XTLSObject by two keys, the pinned certificate chain hashes
    // and the fingerprint. A field added to both structures needs a line in both functions.
    DefaultSuppressingWriter<TLSObject> w(*this);
    w.put("serverName", &TLSObject::serverName);
    w.put("allowInsecure", &TLSObject::allowInsecure);
    w.put("enableSessionResumption", &TLSObject::enableSessionResumption);
    w.put("disableSystemRoot", &TLSObject::disableSystemRoot);
    w.put("alpn", &TLSObject::alpn);
    w.put("pinnedPeerCertificateChainSha256", &TLSObject::pinnedPeerCertificateChainSha256);
    w.put("certificates", &TLSObject::certificates);
    w.put("fingerprint", &TLSObject::fingerprint);
    return w.result();
}

QJsonObject XTLSObject::toJson() const
{
    // Separate from TLSObject's function although the first keys are the same, because the member
    // pointers belong to another class.
    DefaultSuppressingWriter<XTLSObject> w(*this);
    w.put("serverName", &XTLSObject::serverName);
    w.put("allowInsecure", &XTLSObject::allowInsecure);
    w.put("enableSessionResumption", &XTLSObject::enableSessionResumption);
    w.put("disableSystemRoot", &XTLSObject::disableSystemRoot);
    w.put("alpn", &XTLSObject::alpn);
    w.put("certificates", &XTLSObject::certificates);
    return w.result();
}

QJsonObject HTTPRequestObject::toJson() const
{
    // The headers go out through the same put as the plain fields, so the defaults set by the
    // constructor are part of what the writer sees.
    DefaultSuppressingWriter<HTTPRequestObject> w(*this);
    w.put("version", &HTTPRequestObject::version);
    w.put("method", &HTTPRequestObject::method);
    w.put("path", &HTTPRequestObject::path);
    w.put("headers", &HTTPRequestObject::headers);
    return w.result();
}

QJsonObject HTTPResponseObject::toJson() const
{
    DefaultSuppressingWriter<HTTPResponseObject> w(*this);
    w.put("version", &HTTPResponseObject::version);
    w.put("status", &HTTPResponseObject::status);
    w.put("reason", &HTTPResponseObject::reason);
    w.put("headers", &HTTPResponseObject::headers);
    return w.result();
}

QJsonObject TCPHeader_Internal::toJson() const
{
    DefaultSuppressingWriter<TCPHeader_Internal> w(*this);
    // The type is passed as a value through putAlways, apart from the two fields below it. Turning
    // this into a put would make its presence depend on how the writer treats defaults, and a
    // reader needs the type to know what the header is.
    w.putAlways("type", type);
    w.put("request", &TCPHeader_Internal::request);
    w.put("response", &TCPHeader_Internal::response);
    return w.result();
}

QJsonObject TCPObject::toJson() const
{
    DefaultSuppressingWriter<TCPObject> w(*this);
    w.put("header", &TCPObject::header);
    return w.result();
}

QJsonObject PacketHeaderObject::toJson() const
{
    DefaultSuppressingWriter<PacketHeaderObject> w(*this);
    // Here the type goes through the ordinary put, unlike the type of the TCP header, so the two
    // header kinds must not be assumed to look alike in the JSON.
    w.put("type", &PacketHeaderObject::type);
    return w.result();
}

QJsonObject KCPObject::toJson() const
{
    // The numbers are written as they stand; no range or relation between them is checked at this
    // point, so whoever fills the object answers for them.
    DefaultSuppressingWriter<KCPObject> w(*this);
    w.put("mtu", &KCPObject::mtu);
    w.put("tti", &KCPObject::tti);
    w.put("uplinkCapacity", &KCPObject::uplinkCapacity);
    w.put("downlinkCapacity", &KCPObject::downlinkCapacity);
    w.put("congestion", &KCPObject::congestion);
    w.put("readBufferSize", &KCPObject::readBufferSize);
    w.put("writeBufferSize", &KCPObject::writeBufferSize);
    w.put("seed", &KCPObject::seed);
    w.put("header", &KCPObject::header);
    return w.result();
}

QJsonObject WebSocketObject::toJson() const
{
    DefaultSuppressingWriter<WebSocketObject> w(*this);
    w.put("path", &WebSocketObject::path);
    w.put("headers", &WebSocketObject::headers);
    w.put("maxEarlyData", &WebSocketObject::maxEarlyData);
    w.put("useBrowserForwarding", &WebSocketObject::useBrowserForwarding);
    w.put("earlyDataHeaderName", &WebSocketObject::earlyDataHeaderName);
    return w.result();
}

QJsonObject HttpObject::toJson() const
{
    DefaultSuppressingWriter<HttpObject> w(*this);
    w.put("host", &HttpObject::host);
    w.put("path", &HttpObject::path);
    w.put("method", &HttpObject::method);
    w.put("headers", &HttpObject::headers);
    return w.result();
}

QJsonObject DomainSocketObject::toJson() const
{
    DefaultSuppressingWriter<DomainSocketObject> w(*this);
    w.put("path", &DomainSocketObject::path);
    return w.result();
}

QJsonObject QuicObject::toJson() const
{
    DefaultSuppressingWriter<QuicObject> w(*this);
    w.put("security", &QuicObject::security);
    w.put("key", &QuicObject::key);
    w.put("header", &QuicObject::header);
    return w.result();
}

QJsonObject GrpcObject::toJson() const
{
    DefaultSuppressingWriter<GrpcObject> w(*this);
    w.put("serviceName", &GrpcObject::serviceName);
    w.put("multiMode", &GrpcObject::multiMode);
    w.put("authority", &GrpcObject::authority);
    return w.result();
}

QJsonObject XhttpObject::toJson() const
{
    // Only these three settings are carried; anything else meant for this transport would need a
    // field and a line of its own.
    DefaultSuppressingWriter<XhttpObject> w(*this);
    w.put("path", &XhttpObject::path);
    w.put("host", &XhttpObject::host);
    w.put("mode", &XhttpObject::mode);
    return w.result();
}

} // namespace transfer

QJsonObject StreamSettingsObject::toJson() const
{
    // No line looks at the network or security value to choose a block: all of them are offered to
    // the writer. If the network is "ws" and the TCP settings were filled as well, nothing here
    // holds those back, so the code that fills the object should set only the blocks that belong
    // to its network.
    DefaultSuppressingWriter<StreamSettingsObject> w(*this);
    w.put("network", &StreamSettingsObject::network);
    w.put("security", &StreamSettingsObject::security);
    w.put("sockopt", &StreamSettingsObject::sockopt);
    w.put("tlsSettings", &StreamSettingsObject::tlsSettings);
    w.put("xtlsSettings", &StreamSettingsObject::xtlsSettings);
    w.put("tcpSettings", &StreamSettingsObject::tcpSettings);
    w.put("kcpSettings", &StreamSettingsObject::kcpSettings);
    w.put("wsSettings", &StreamSettingsObject::wsSettings);
    w.put("httpSettings", &StreamSettingsObject::httpSettings);
    w.put("dsSettings", &StreamSettingsObject::dsSettings);
    w.put("quicSettings", &StreamSettingsObject::quicSettings);
    w.put("grpcSettings", &StreamSettingsObject::grpcSettings);
    w.put("xhttpSettings", &StreamSettingsObject::xhttpSettings);
    return w.result();
}

} // namespace corvane::serialization
