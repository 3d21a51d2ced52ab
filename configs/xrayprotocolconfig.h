#pragma once

#include "core/protocolconstants.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <optional>

// The Xray settings of one container. The records below belong together: the
// server settings nest the XHTTP, XMUX, padding and mKCP parts, and the
// protocol record joins them with the optional issued client part. Settings
// are text (numbers included); an empty text means "not set" and is filled by
// applyDefaults or by the fallbacks used when Xray JSON is written.
namespace corvane {

// Which end of the connection a "streamSettings" object is built for.
enum class XrayStreamSide : int { Server = 0, Client = 1 };

// Which entries a client-list operation keeps.
enum class XrayClientListFilter : int { All = 0, WithId = 1 };

struct XrayXPaddingConfig
{
    QString xPaddingBytesMin;
    QString xPaddingBytesMax;
    bool xPaddingObfsMode = true;
    QString xPaddingKey;
    QString xPaddingHeader;
    QString xPaddingPlacement;
    QString xPaddingMethod;

    QJsonObject toJson() const;
    static XrayXPaddingConfig fromJson(const QJsonObject &json);
};

// Ranges start as "0" rather than empty: "0" means "not limited" to Xray.
struct XrayXmuxConfig
{
    bool xmuxEnabled = true;
    QString xmuxMaxConcurrencyMin = QStringLiteral("0");
    QString xmuxMaxConcurrencyMax = QStringLiteral("0");
    QString xmuxMaxConnectionsMin = QStringLiteral("0");
    QString xmuxMaxConnectionsMax = QStringLiteral("0");
    QString xmuxCMaxReuseTimesMin = QStringLiteral("0");
    QString xmuxCMaxReuseTimesMax = QStringLiteral("0");
    QString xmuxHMaxRequestTimesMin = QStringLiteral("0");
    QString xmuxHMaxRequestTimesMax = QStringLiteral("0");
    QString xmuxHMaxReusableSecsMin = QStringLiteral("0");
    QString xmuxHMaxReusableSecsMax = QStringLiteral("0");
    QString xmuxHKeepAlivePeriod;

    QJsonObject toJson() const;
    static XrayXmuxConfig fromJson(const QJsonObject &json);
};

struct XrayXhttpConfig
{
    QString xhttpMode;
    QString xhttpHost;
    QString xhttpPath;
    bool xhttpDisableGrpc = true;
    bool xhttpDisableSse = true;
    QString xhttpSessionPlacement;
    QString xhttpSessionKey;
    QString xhttpSeqPlacement;
    QString xhttpSeqKey;
    QString xhttpUplinkDataPlacement;
    QString xhttpUplinkDataKey;
    QString xhttpUplinkMethod;
    QString xhttpUplinkChunkSize;
    QString xhttpScMinPostsIntervalMsMin;
    QString xhttpScMinPostsIntervalMsMax;
    XrayXmuxConfig xmux;
    QString xhttpScMaxBufferedPosts;
    QString xhttpScMaxEachPostBytesMin;
    QString xhttpScMaxEachPostBytesMax;
    QString xhttpScStreamUpServerSecsMin;
    QString xhttpScStreamUpServerSecsMax;
    XrayXPaddingConfig xPadding;

    QJsonObject toJson() const;
    static XrayXhttpConfig fromJson(const QJsonObject &json);
};

struct XrayMkcpConfig
{
    QString mkcpTti;
    QString mkcpMtu;
    QString mkcpUplinkCapacity;
    QString mkcpDownlinkCapacity;
    QString mkcpCwndMultiplier;
    QString mkcpMaxSendingWindow;

    QJsonObject toJson() const;
    static XrayMkcpConfig fromJson(const QJsonObject &json);
};

// What only the server side knows when it writes its file; never stored.
struct XrayServerInboundInputs
{
    QJsonArray clients;
    QString privateKey;
    QString shortId;
};

struct XrayServerConfig
{
    QString port;
    QString transportProto;
    QString subnetAddress;
    QString site;
    bool isThirdPartyConfig = false;
    qint32 xraySettingsVersion = 0;
    QString xraySecurity;
    QString xrayFlow;
    QString xraySni;
    QString xrayAlpn;
    QString xrayFingerprint = protocols::xray::defaultFingerprint;
    QString xrayTransport;
    XrayXhttpConfig xhttp;
    XrayMkcpConfig mkcp;

    // Fills empty settings with their defaults; a set value is never changed.
    // fillFlow: also give an empty flow the default (only a reset to defaults
    // does this, so that "no flow" chosen by the user survives other paths).
    void applyDefaults(bool fillFlow);

    QJsonObject streamSettingsJson(XrayStreamSide side) const;
    QJsonObject serverStreamSettings() const;
    QJsonObject clientStreamSettings() const;
    // The whole server file of the Xray container.
    QJsonObject toServerInboundJson(const XrayServerInboundInputs &inputs) const;

    // Client list of an existing server file.
    static QJsonArray clientsFromServerInboundJson(const QJsonObject &serverFile);
    // 0 on success; 1 no "inbounds", 2 empty "inbounds", 4 first inbound
    // without "settings". The file is changed only on success.
    static int setClientsInServerInboundJson(QJsonObject &serverFile, const QJsonArray &clients);
    static QJsonObject makeClientEntry(const QString &id, const QString &flow);
    static QJsonObject applyFlowToClient(const QJsonObject &entry, const QString &flow);
    static int indexOfClient(const QJsonArray &clients, const QString &id);
    static QString firstClientId(const QJsonArray &clients);
    static QJsonArray applyFlowToClients(const QJsonArray &clients, const QString &flow,
                                         XrayClientListFilter filter);

    // Reads an existing server file back into these settings; what the file
    // does not mention keeps its value. 0 read, 1 no "inbounds", 2 empty
    // "inbounds", 3 first inbound without "streamSettings" (nothing changed).
    static int fromServerInboundJson(const QJsonObject &serverFile, XrayServerConfig &settings);

    // Canonical views for deciding what an edit touches: the server file, and
    // what issued client profiles depend on. Built without applying defaults.
    QJsonObject serverView() const;
    QJsonObject issuedConfigView() const;
    // Both compare copies with defaults applied (an empty flow stays empty).
    bool hasEqualServerSettings(const XrayServerConfig &other) const;
    bool breaksIssuedConfigs(const XrayServerConfig &other) const;

    QJsonObject toJson() const;
    static XrayServerConfig fromJson(const QJsonObject &json);
};

// The issued client part.
struct XrayClientConfig
{
    QString config;
    QString localPort;
    QString clientId;

    QJsonObject toJson() const;
    static XrayClientConfig fromJson(const QJsonObject &json);

    // The VLESS user id and the local inbound port of a client document;
    // empty when it has none.
    static QString idFromNativeJson(const QJsonObject &document);
    static QString localPortFromNativeJson(const QJsonObject &document);
};

// Per-client values of the client configuration; never stored.
struct XrayClientOutboundInputs
{
    QString address;
    QString clientId;
    QString publicKey;
    QString shortId;
    QString pinnedPeerCertSha256;

    // The values a client document was built from; no value when the document
    // names no server address or user id.
    static std::optional<XrayClientOutboundInputs>
    fromClientNativeJson(const QJsonObject &document);
};

struct XrayProtocolConfig
{
    XrayServerConfig serverConfig;
    std::optional<XrayClientConfig> clientConfig;
    // Set while the server settings still have to be derived from the client
    // document in clientConfig; not stored.
    bool needsHydration = false;

    bool hasClientConfig() const { return clientConfig.has_value(); }
    void setClientConfig(const XrayClientConfig &config);
    void clearClientConfig();

    // The client configuration the engine runs: a local SOCKS inbound and one
    // VLESS outbound to the server.
    QJsonObject toClientOutboundJson(const XrayClientOutboundInputs &inputs) const;

    // Derives the server settings from a client document; false (and nothing
    // changed) when the document has no outbound with stream settings.
    bool fromClientOutboundJson(const QJsonObject &document);
    // Derives the server settings from the client part's document and clears
    // needsHydration on success.
    bool hydrateServerConfigFromClientNative();
    // Rebuilds the client part's document from the current settings. True also
    // when an imported or chained document is deliberately left as it is.
    bool regenerateClientConfigFromNative();

    // The stored form; reading migrates older and imported entries.
    QJsonObject toJson() const;
    static XrayProtocolConfig fromJson(const QJsonObject &json);
};

} // namespace corvane
