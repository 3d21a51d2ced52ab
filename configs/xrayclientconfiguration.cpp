// The client configuration the engine runs on this computer, and reading its
// per-client values back.
#include "configs/xrayeffective.h"
#include "configs/xrayjsonnumbers.h"
#include "configs/xrayoutbounds.h"
#include "configs/xrayprotocolconfig.h"
#include "core/protocolconstants.h"

namespace corvane {

namespace x = protocols::xray;

// The document is built from the inside out: user, vnext entry, stream, outbound, then the whole.
// Shared values come from the stored settings and constants, per-client values from inputs. The
// nesting matches what XrayClientOutboundInputs::fromClientNativeJson reads, so a built document
// can be taken apart and rebuilt; change the two together.
QJsonObject XrayProtocolConfig::toClientOutboundJson(const XrayClientOutboundInputs &inputs) const
{
    const XrayServerConfig &settings = serverConfig;

    QJsonObject user;
    user.insert(QLatin1String("id"), inputs.clientId);
    user.insert(QLatin1String("encryption"), QStringLiteral("none"));
    // The key is left out when no flow applies. A stored flow is dropped under XHTTP or mKCP, for
    // example, because clientFlow returns it only for the raw transport with TLS or REALITY.
    const QString flow = xrayEffective::clientFlow(settings);
    if (!flow.isEmpty())
        user.insert(QLatin1String("flow"), flow);

    QJsonObject vnext;
    vnext.insert(QLatin1String("address"), inputs.address);
    // Only an empty port takes the default; text that is not a number, such as "44x", becomes 0
    // here.
    vnext.insert(QLatin1String("port"),
                 xrayJsonNumbers::toInt32(settings.port.isEmpty() ? QString(x::defaultPort)
                                                                  : settings.port));
    vnext.insert(QLatin1String("users"), QJsonArray{ user });

    QJsonObject stream = settings.clientStreamSettings();
    // The effective security is tested, not the stored one: mKCP with stored REALITY yields none,
    // so no REALITY keys are added.
    const QString security = xrayEffective::security(settings);
    if (security == x::securityReality) {
        // value() returns a copy, so the extended section has to be inserted back into stream, or
        // the added keys would be lost.
        QJsonObject reality = stream.value(QLatin1String("realitySettings")).toObject();
        reality.insert(QLatin1String("publicKey"), inputs.publicKey);
        reality.insert(QLatin1String("shortId"), inputs.shortId);
        reality.insert(QLatin1String("spiderX"), QString());
        stream.insert(QLatin1String("realitySettings"), reality);
    } else if (security == x::securityTls && !settings.isThirdPartyConfig &&
               !inputs.pinnedPeerCertSha256.isEmpty()) {
        // Our servers use a self-signed certificate: the client pins it instead
        // of trusting a certificate authority.
        QJsonObject tls = stream.value(QLatin1String("tlsSettings")).toObject();
        tls.insert(QLatin1String("pinnedPeerCertSha256"), inputs.pinnedPeerCertSha256);
        stream.insert(QLatin1String("tlsSettings"), tls);
    }

    QJsonObject outbound;
    outbound.insert(QLatin1String("protocol"), QStringLiteral("vless"));
    outbound.insert(QLatin1String("settings"),
                    QJsonObject{ { QLatin1String("vnext"), QJsonArray{ vnext } } });
    outbound.insert(QLatin1String("streamSettings"), stream);

    // The local proxy is reachable from this computer only.
    QJsonObject inbound;
    inbound.insert(QLatin1String("listen"), QString(x::defaultLocalListenAddr));
    inbound.insert(QLatin1String("port"), QString(x::defaultLocalProxyPort).toInt());
    inbound.insert(QLatin1String("protocol"), QStringLiteral("socks"));
    inbound.insert(QLatin1String("settings"), QJsonObject{ { QLatin1String("udp"), true } });

    QJsonObject document;
    document.insert(QLatin1String("log"),
                    QJsonObject{ { QLatin1String("loglevel"), QStringLiteral("error") } });
    document.insert(QLatin1String("inbounds"), QJsonArray{ inbound });
    document.insert(QLatin1String("outbounds"), QJsonArray{ outbound });
    return document;
}

std::optional<XrayClientOutboundInputs>
XrayClientOutboundInputs::fromClientNativeJson(const QJsonObject &document)
{
    const QJsonArray outbounds = document.value(QLatin1String("outbounds")).toArray();
    if (outbounds.isEmpty())
        return std::nullopt;
    // The entry outbound may be a hop that names no server of its own. vnextEntryFor then takes
    // the server from another outbound, while the stream values below still come from the entry.
    const QJsonObject entry = xrayOutbounds::entryOutbound(outbounds);
    const QJsonObject vnext = xrayOutbounds::vnextEntryFor(entry, outbounds);
    const QJsonArray users = vnext.value(QLatin1String("users")).toArray();
    if (users.isEmpty())
        return std::nullopt;

    XrayClientOutboundInputs inputs;
    inputs.address = vnext.value(QLatin1String("address")).toString();
    inputs.clientId = users.at(0).toObject().value(QLatin1String("id")).toString();
    if (inputs.address.isEmpty() || inputs.clientId.isEmpty())
        return std::nullopt;

    // Missing sections read as empty objects and end as empty texts, so a document without REALITY
    // or a pinned certificate is still accepted; only the address and the user id are required.
    const QJsonObject stream = entry.value(QLatin1String("streamSettings")).toObject();
    const QJsonObject reality = stream.value(QLatin1String("realitySettings")).toObject();
    inputs.publicKey = reality.value(QLatin1String("publicKey")).toString();
    inputs.shortId = reality.value(QLatin1String("shortId")).toString();
    inputs.pinnedPeerCertSha256 = stream.value(QLatin1String("tlsSettings"))
                                          .toObject()
                                          .value(QLatin1String("pinnedPeerCertSha256"))
                                          .toString();
    return inputs;
}

} // namespace corvane
