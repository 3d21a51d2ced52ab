/*
 * Completes server settings with defaults and keeps the optional issued client part of the
 * protocol record. Filling works in place and touches empty texts only, so running it twice gives
 * the same result as once. The order matters, because the transport chosen early decides whether
 * the XHTTP part is filled at all.
 */
#include "configs/xrayprotocolconfig.h"

#include "core/protocolconstants.h"
#include "core/protocolutils.h"

namespace corvane {

namespace x = protocols::xray;

namespace {

void fillIfEmpty(QString &member, const QString &value)
{
    if (member.isEmpty())
        member = value;
}

} // namespace

void XrayServerConfig::applyDefaults(bool fillFlow)
{
    fillIfEmpty(port, x::defaultPort);
    fillIfEmpty(transportProto,
                ProtocolUtils::transportProtoToString(
                        ProtocolUtils::defaultTransportProto(Proto::Xray), Proto::Xray));
    // The transport has to be filled before the XHTTP test below, which would otherwise see an
    // empty text and not the default that applies.
    fillIfEmpty(xrayTransport, x::defaultTransport);
    fillIfEmpty(xraySecurity, x::defaultSecurity);
    if (fillFlow)
        fillIfEmpty(xrayFlow, x::defaultFlow);
    // The server name falls back to the masking site. The site itself gets no default here, so
    // when both are empty the server name stays empty.
    fillIfEmpty(xraySni, site);
    fillIfEmpty(xrayAlpn, x::defaultAlpn);
    fillIfEmpty(xrayFingerprint, x::defaultFingerprint);

    // XHTTP settings only matter, and are only filled, for the XHTTP transport.
    if (xrayTransport != x::transportXhttp)
        return;
    fillIfEmpty(xhttp.xhttpHost, x::defaultXhttpHost);
    fillIfEmpty(xhttp.xhttpMode, x::defaultXhttpMode);
    fillIfEmpty(xhttp.xhttpUplinkMethod, x::defaultXhttpUplinkMethod);
    fillIfEmpty(xhttp.xhttpSessionPlacement, x::defaultXhttpSessionPlacement);
    fillIfEmpty(xhttp.xhttpSessionKey, x::defaultXhttpSessionKey);
    fillIfEmpty(xhttp.xhttpSeqPlacement, x::defaultXhttpSeqPlacement);
    fillIfEmpty(xhttp.xhttpUplinkDataPlacement, x::defaultXhttpUplinkDataPlacement);
    fillIfEmpty(xhttp.xhttpScMaxEachPostBytesMin, x::defaultXhttpScMaxEachPostBytesMin);
    fillIfEmpty(xhttp.xhttpScMaxEachPostBytesMax, x::defaultXhttpScMaxEachPostBytesMax);
    fillIfEmpty(xhttp.xhttpScMinPostsIntervalMsMin, x::defaultXhttpScMinPostsIntervalMsMin);
    fillIfEmpty(xhttp.xhttpScMinPostsIntervalMsMax, x::defaultXhttpScMinPostsIntervalMsMax);
    fillIfEmpty(xhttp.xhttpScStreamUpServerSecsMin, x::defaultXhttpScStreamUpServerSecsMin);
    fillIfEmpty(xhttp.xhttpScStreamUpServerSecsMax, x::defaultXhttpScStreamUpServerSecsMax);
    fillIfEmpty(xhttp.xPadding.xPaddingPlacement, x::defaultXPaddingPlacement);
    fillIfEmpty(xhttp.xPadding.xPaddingMethod, x::defaultXPaddingMethod);
}

void XrayProtocolConfig::setClientConfig(const XrayClientConfig &config)
{
    // An existing client part is updated member by member. A member added to XrayClientConfig must
    // be added here too, or it would keep its old value on an update while the first assignment
    // copies it.
    if (clientConfig) {
        clientConfig->config = config.config;
        clientConfig->localPort = config.localPort;
        clientConfig->clientId = config.clientId;
    } else {
        clientConfig = config;
    }
}

void XrayProtocolConfig::clearClientConfig()
{
    clientConfig.reset();
}

} // namespace corvane
