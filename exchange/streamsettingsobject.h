#pragma once

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>

// Typed Xray "streamSettings" for the links that describe a server field by
// field (vmess). Every object starts at the engine's defaults and writes only
// what differs from them, so a link that names nothing special yields "{}" and
// the engine's own defaults apply. Nothing here reads JSON back and nothing is
// validated: the links decide what goes in.
namespace corvane::serialization {

namespace transfer {

struct SockoptObject
{
    int mark = 0;
    bool tcpFastOpen = false;
    QString tproxy = QStringLiteral("off");
    int tcpKeepAliveInterval = 0;

    bool operator==(const SockoptObject &) const = default;
    QJsonObject toJson() const;
};

// One certificate entry of TLS and XTLS.
struct CertificateObject
{
    QString usage = QStringLiteral("encipherment");
    QString certificateFile;
    QString keyFile;
    QList<QString> certificate;
    QList<QString> key;

    bool operator==(const CertificateObject &) const = default;
    QJsonObject toJson() const;
};

struct TLSObject
{
    QString serverName;
    bool allowInsecure = false;
    bool enableSessionResumption = false;
    bool disableSystemRoot = false;
    QList<QString> alpn;
    QList<QString> pinnedPeerCertificateChainSha256;
    QList<CertificateObject> certificates;
    // The client hello to imitate ("chrome", "firefox", ...); empty is Go's own.
    QString fingerprint;

    bool operator==(const TLSObject &) const = default;
    QJsonObject toJson() const;
};

struct XTLSObject
{
    QString serverName;
    bool allowInsecure = false;
    bool enableSessionResumption = false;
    bool disableSystemRoot = false;
    QList<QString> alpn;
    QList<CertificateObject> certificates;

    bool operator==(const XTLSObject &) const = default;
    QJsonObject toJson() const;
};

// The request half of raw TCP's HTTP camouflage header.
struct HTTPRequestObject
{
    HTTPRequestObject();

    QString version = QStringLiteral("1.1");
    QString method = QStringLiteral("GET");
    QList<QString> path{ QStringLiteral("/") };
    QMap<QString, QList<QString>> headers;

    bool operator==(const HTTPRequestObject &) const = default;
    QJsonObject toJson() const;
};

// The response half of the same header.
struct HTTPResponseObject
{
    HTTPResponseObject();

    QString version = QStringLiteral("1.1");
    QString status = QStringLiteral("200");
    QString reason = QStringLiteral("OK");
    QMap<QString, QList<QString>> headers;

    bool operator==(const HTTPResponseObject &) const = default;
    QJsonObject toJson() const;
};

// Raw TCP's camouflage header. "type" is always written: the engine needs it
// to tell an HTTP header from none once the object is there at all.
struct TCPHeader_Internal
{
    QString type = QStringLiteral("none");
    HTTPRequestObject request;
    HTTPResponseObject response;

    bool operator==(const TCPHeader_Internal &) const = default;
    QJsonObject toJson() const;
};

struct TCPObject
{
    TCPHeader_Internal header;

    bool operator==(const TCPObject &) const = default;
    QJsonObject toJson() const;
};

// Packet camouflage of mKCP and QUIC.
struct PacketHeaderObject
{
    QString type = QStringLiteral("none");

    bool operator==(const PacketHeaderObject &) const = default;
    QJsonObject toJson() const;
};

struct KCPObject
{
    int mtu = 1350;
    int tti = 50;
    int uplinkCapacity = 5;
    int downlinkCapacity = 20;
    bool congestion = false;
    int readBufferSize = 2;
    int writeBufferSize = 2;
    QString seed;
    PacketHeaderObject header;

    bool operator==(const KCPObject &) const = default;
    QJsonObject toJson() const;
};

struct WebSocketObject
{
    QString path = QStringLiteral("/");
    QMap<QString, QString> headers;
    int maxEarlyData = 0;
    bool useBrowserForwarding = false;
    QString earlyDataHeaderName;

    bool operator==(const WebSocketObject &) const = default;
    QJsonObject toJson() const;
};

// The HTTP/2 transport.
struct HttpObject
{
    QList<QString> host;
    QString path = QStringLiteral("/");
    QString method = QStringLiteral("PUT");
    QMap<QString, QList<QString>> headers;

    bool operator==(const HttpObject &) const = default;
    QJsonObject toJson() const;
};

struct DomainSocketObject
{
    QString path = QStringLiteral("/");

    bool operator==(const DomainSocketObject &) const = default;
    QJsonObject toJson() const;
};

struct QuicObject
{
    QString security = QStringLiteral("none");
    QString key;
    PacketHeaderObject header;

    bool operator==(const QuicObject &) const = default;
    QJsonObject toJson() const;
};

struct GrpcObject
{
    QString serviceName;
    bool multiMode = false;
    QString authority;

    bool operator==(const GrpcObject &) const = default;
    QJsonObject toJson() const;
};

// XHTTP: the three settings a share link carries (the rest keep the engine's
// defaults).
struct XhttpObject
{
    QString path;
    QString host;
    QString mode;

    bool operator==(const XhttpObject &) const = default;
    QJsonObject toJson() const;
};

} // namespace transfer

struct StreamSettingsObject
{
    QString network = QStringLiteral("tcp");
    QString security = QStringLiteral("none");
    transfer::SockoptObject sockopt;
    transfer::TLSObject tlsSettings;
    transfer::XTLSObject xtlsSettings;
    transfer::TCPObject tcpSettings;
    transfer::KCPObject kcpSettings;
    transfer::WebSocketObject wsSettings;
    transfer::HttpObject httpSettings;
    transfer::DomainSocketObject dsSettings;
    transfer::QuicObject quicSettings;
    transfer::GrpcObject grpcSettings;
    transfer::XhttpObject xhttpSettings;

    bool operator==(const StreamSettingsObject &) const = default;
    QJsonObject toJson() const;
};

} // namespace corvane::serialization
