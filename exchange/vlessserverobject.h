#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

namespace corvane::serialization {

// One VLESS server as a vless:// link carries it. The defaults are those of
// our own Xray servers (REALITY with the vision flow).
struct VlessServerObject
{
    QString address;
    QString id; // the user id, a UUID
    int port = 0; // every writer sets it: 0 is no port anyone serves on
    QString flow = QStringLiteral("xtls-rprx-vision");
    QString encryption = QStringLiteral("none");
    QString network = QStringLiteral("tcp");
    QString security = QStringLiteral("reality");
    QString serverName; // "sni"
    QString publicKey; // "pbk"
    QString shortId; // "sid"
    QString fingerprint = QStringLiteral("chrome"); // "fp"
    QString spiderX;
    QList<QString> alpn; // under TLS
    // The transport's own fields: the XHTTP and WebSocket path and host, the
    // gRPC service name, and the XHTTP mode (for gRPC "multi" or nothing).
    QString path;
    QString host;
    QString serviceName;
    QString mode;
    // The server certificate's SHA-256 that a TLS client pins ("pcs"): our
    // servers' certificates are self-signed, so without it nothing connects.
    QString pinnedPeerCertSha256;
    // REALITY's post-quantum verification key ("pqv").
    QString mldsa65Verify;
    // gRPC's authority header ("authority").
    QString authority;
    // mKCP's seed and packet camouflage ("seed", "headerType").
    QString seed;
    QString headerType;
    // Every XHTTP setting beyond path, host and mode, as the engine names
    // them ("extra", a JSON object).
    QJsonObject xhttpExtra;

    bool operator==(const VlessServerObject &) const = default;
};

} // namespace corvane::serialization
