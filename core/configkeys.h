/*
 * Supplies the key texts through which stored configurations are written and read, so that both
 * sides use one spelling. The constants are compile-time values with no state or start-up order,
 * grouped by the record they serve, and several serve more than one record. A changed text orphans
 * entries already stored: the Xray readers, for example, treat the key as absent and report
 * nothing. Spelling styles are mixed, so a text cannot be derived from its constant's name. The
 * one function lists the CWG keys for code that copies them in bulk.
 */
#pragma once

#include <QLatin1String>
#include <QStringList>

// JSON keys of stored configurations. Each constant holds exactly its key text
// and is named after the record member stored under it.
namespace corvane::configKey {

// For Xray the value is a string, not a nested object: either a native client document or the
// compact JSON of a wrapper that can hold "config", "local_port" and "clientId".
inline constexpr QLatin1String lastConfig("last_config");

// Container entries and server entries.
inline constexpr QLatin1String container("container");
inline constexpr QLatin1String containers("containers");
inline constexpr QLatin1String configVersion("config_version");
inline constexpr QLatin1String formatVersion("format_version");
inline constexpr QLatin1String sendPayload("send_payload");

// Members shared by the protocol configurations.
inline constexpr QLatin1String port("port");
// Separate from xray_transport: breaksIssuedConfigs() leaves this one out of its comparison, while
// a change of it still counts in hasEqualServerSettings().
inline constexpr QLatin1String transportProto("transport_proto");
// Xray settings write it just when true, and an absent key reads as false. When set, the server
// settings are taken from the client document again on each read that finds a client.
inline constexpr QLatin1String isThirdPartyConfig("isThirdPartyConfig");
// Its presence also marks the wrapper form of Xray's last_config; an object with "outbounds" but
// without this key is taken as a native client document.
inline constexpr QLatin1String config("config");
inline constexpr QLatin1String hostName("hostName");
inline constexpr QLatin1String clientId("clientId");
inline constexpr QLatin1String userName("userName");
inline constexpr QLatin1String password("password");

// Tunnel subnets and cascades of the WireGuard family and OpenVPN.
inline constexpr QLatin1String cascadeEndpoint("cascade_endpoint");
inline constexpr QLatin1String cascadePort("cascade_port");
inline constexpr QLatin1String protocolVersion("protocol_version");
inline constexpr QLatin1String subnetAddress("subnet_address");
inline constexpr QLatin1String subnetMask("subnet_mask");
inline constexpr QLatin1String subnetCidr("subnet_cidr");

// Issued WireGuard-family client profiles.
inline constexpr QLatin1String clientIp("client_ip");
inline constexpr QLatin1String clientPrivKey("client_priv_key");
inline constexpr QLatin1String clientPubKey("client_pub_key");
inline constexpr QLatin1String serverPubKey("server_pub_key");
inline constexpr QLatin1String pskKey("psk_key");
inline constexpr QLatin1String allowedIps("allowed_ips");
inline constexpr QLatin1String persistentKeepAlive("persistent_keep_alive");
inline constexpr QLatin1String mtu("mtu");
inline constexpr QLatin1String isObfuscationEnabled("isObfuscationEnabled");

// The CWG obfuscation parameters; cwgProtocolKeys() lists them in their fixed order.
inline constexpr QLatin1String junkPacketCount("Jc");
inline constexpr QLatin1String junkPacketMinSize("Jmin");
inline constexpr QLatin1String junkPacketMaxSize("Jmax");
// The short texts give no hint of the constant's name. S1 to S4 and H1 to H4 both run init,
// response, a third kind, transport, and the third is named cookie reply for S3 but underload for
// H3.
inline constexpr QLatin1String initPacketJunkSize("S1");
inline constexpr QLatin1String responsePacketJunkSize("S2");
inline constexpr QLatin1String cookieReplyPacketJunkSize("S3");
inline constexpr QLatin1String transportPacketJunkSize("S4");
inline constexpr QLatin1String initPacketMagicHeader("H1");
inline constexpr QLatin1String responsePacketMagicHeader("H2");
inline constexpr QLatin1String underloadPacketMagicHeader("H3");
inline constexpr QLatin1String transportPacketMagicHeader("H4");
inline constexpr QLatin1String specialJunk1("I1");
inline constexpr QLatin1String specialJunk2("I2");
inline constexpr QLatin1String specialJunk3("I3");
inline constexpr QLatin1String specialJunk4("I4");
inline constexpr QLatin1String specialJunk5("I5");
// This key and the eight after it are spelled like their constants with a capital first letter,
// unlike the short ones above.
inline constexpr QLatin1String headerProtectionKey("HeaderProtectionKey");
inline constexpr QLatin1String contentPaddingAddition("ContentPaddingAddition");
inline constexpr QLatin1String rekeyAfterTime("RekeyAfterTime");
inline constexpr QLatin1String rekeyTimeout("RekeyTimeout");
inline constexpr QLatin1String rejectAfterTime("RejectAfterTime");
inline constexpr QLatin1String keepaliveTimeout("KeepaliveTimeout");
inline constexpr QLatin1String maxHandshakeAttempts("MaxHandshakeAttempts");
inline constexpr QLatin1String randomTrailers("RandomTrailers");
inline constexpr QLatin1String disableCookies("DisableCookies");

// OpenVPN.
inline constexpr QLatin1String cipher("cipher");
inline constexpr QLatin1String hash("hash");
inline constexpr QLatin1String ncpDisable("ncp_disable");
inline constexpr QLatin1String tlsAuth("tls_auth");
inline constexpr QLatin1String additionalClientConfig("additional_client_config");
inline constexpr QLatin1String additionalServerConfig("additional_server_config");
inline constexpr QLatin1String blockOutsideDns("block_outside_dns");

// IKEv2 and the onion web site.
inline constexpr QLatin1String cert("cert");
// Xray settings share this key: there it is the REALITY "dest", and also the server name when
// xray_sni is empty.
inline constexpr QLatin1String site("site");

// The 25 CWG obfuscation keys in the order along which import, the gateway
// reader and the tunnel daemon copy them. A new list on every call.
inline QStringList cwgProtocolKeys()
{
    return {
        junkPacketCount,
        junkPacketMinSize,
        junkPacketMaxSize,
        initPacketJunkSize,
        responsePacketJunkSize,
        cookieReplyPacketJunkSize,
        transportPacketJunkSize,
        initPacketMagicHeader,
        responsePacketMagicHeader,
        underloadPacketMagicHeader,
        transportPacketMagicHeader,
        specialJunk1,
        specialJunk2,
        specialJunk3,
        specialJunk4,
        specialJunk5,
        headerProtectionKey,
        contentPaddingAddition,
        rekeyAfterTime,
        rekeyTimeout,
        rejectAfterTime,
        keepaliveTimeout,
        maxHandshakeAttempts,
        randomTrailers,
        disableCookies,
    };
}

// Stored Xray settings (the shared keys above serve them too).
inline constexpr QLatin1String xraySettingsVersion("xray_settings_version");
// The Xray settings from here on are stored as JSON strings even when they are numeric, apart from
// the on/off switches and the nested objects. A JSON number under a text key reads as empty text,
// or as the fallback for the xmux keys.
inline constexpr QLatin1String xraySecurity("xray_security");
inline constexpr QLatin1String xrayFlow("xray_flow");
inline constexpr QLatin1String xraySni("xray_sni");
inline constexpr QLatin1String xrayAlpn("xray_alpn");
inline constexpr QLatin1String xrayFingerprint("xray_fingerprint");
inline constexpr QLatin1String xrayTransport("xray_transport");
// Nested object that is written on every save, even with no text set, because its switches are
// stored in both states.
inline constexpr QLatin1String xhttp("xhttp");
// Nested object, left out altogether when none of the mkcp_ values is set.
inline constexpr QLatin1String mkcp("mkcp");
inline constexpr QLatin1String xhttpMode("xhttp_mode");
inline constexpr QLatin1String xhttpHost("xhttp_host");
inline constexpr QLatin1String xhttpPath("xhttp_path");
// Missing inside a stored xhttp object, it keeps the record's starting value, whereas a missing
// xhttp_disable_sse reads as false.
inline constexpr QLatin1String xhttpDisableGrpc("xhttp_disable_grpc");
inline constexpr QLatin1String xhttpDisableSse("xhttp_disable_sse");
inline constexpr QLatin1String xhttpSessionPlacement("xhttp_session_placement");
inline constexpr QLatin1String xhttpSessionKey("xhttp_session_key");
inline constexpr QLatin1String xhttpSeqPlacement("xhttp_seq_placement");
inline constexpr QLatin1String xhttpSeqKey("xhttp_seq_key");
inline constexpr QLatin1String xhttpUplinkDataPlacement("xhttp_uplink_data_placement");
inline constexpr QLatin1String xhttpUplinkDataKey("xhttp_uplink_data_key");
inline constexpr QLatin1String xhttpUplinkMethod("xhttp_uplink_method");
inline constexpr QLatin1String xhttpUplinkChunkSize("xhttp_uplink_chunk_size");
inline constexpr QLatin1String xhttpScMinPostsIntervalMsMin("xhttp_sc_min_posts_interval_ms_min");
inline constexpr QLatin1String xhttpScMinPostsIntervalMsMax("xhttp_sc_min_posts_interval_ms_max");
// Lies inside the xhttp object, not beside it.
inline constexpr QLatin1String xmux("xmux");
inline constexpr QLatin1String xhttpScMaxBufferedPosts("xhttp_sc_max_buffered_posts");
inline constexpr QLatin1String xhttpScMaxEachPostBytesMin("xhttp_sc_max_each_post_bytes_min");
inline constexpr QLatin1String xhttpScMaxEachPostBytesMax("xhttp_sc_max_each_post_bytes_max");
inline constexpr QLatin1String xhttpScStreamUpServerSecsMin("xhttp_sc_stream_up_server_secs_min");
inline constexpr QLatin1String xhttpScStreamUpServerSecsMax("xhttp_sc_stream_up_server_secs_max");
// Also nested in xhttp. Mind the capital P: the keys inside the object start with lower-case
// "xpadding_".
inline constexpr QLatin1String xPadding("xPadding");
// Absent from a stored xmux object it means enabled, so false has to be written out.
inline constexpr QLatin1String xmuxEnabled("xmux_enabled");
inline constexpr QLatin1String xmuxMaxConcurrencyMin("xmux_max_concurrency_min");
inline constexpr QLatin1String xmuxMaxConcurrencyMax("xmux_max_concurrency_max");
inline constexpr QLatin1String xmuxMaxConnectionsMin("xmux_max_connections_min");
inline constexpr QLatin1String xmuxMaxConnectionsMax("xmux_max_connections_max");
inline constexpr QLatin1String xmuxCMaxReuseTimesMin("xmux_c_max_reuse_times_min");
inline constexpr QLatin1String xmuxCMaxReuseTimesMax("xmux_c_max_reuse_times_max");
inline constexpr QLatin1String xmuxHMaxRequestTimesMin("xmux_h_max_request_times_min");
inline constexpr QLatin1String xmuxHMaxRequestTimesMax("xmux_h_max_request_times_max");
inline constexpr QLatin1String xmuxHMaxReusableSecsMin("xmux_h_max_reusable_secs_min");
inline constexpr QLatin1String xmuxHMaxReusableSecsMax("xmux_h_max_reusable_secs_max");
// A single value, not a range; when absent it reads as empty text, where the range ends above read
// as "0".
inline constexpr QLatin1String xmuxHKeepAlivePeriod("xmux_h_keep_alive_period");
inline constexpr QLatin1String xPaddingBytesMin("xpadding_bytes_min");
inline constexpr QLatin1String xPaddingBytesMax("xpadding_bytes_max");
// Absent from a stored xPadding object it means true.
inline constexpr QLatin1String xPaddingObfsMode("xpadding_obfs_mode");
inline constexpr QLatin1String xPaddingKey("xpadding_key");
inline constexpr QLatin1String xPaddingHeader("xpadding_header");
inline constexpr QLatin1String xPaddingPlacement("xpadding_placement");
inline constexpr QLatin1String xPaddingMethod("xpadding_method");
inline constexpr QLatin1String mkcpTti("mkcp_tti");
inline constexpr QLatin1String mkcpMtu("mkcp_mtu");
inline constexpr QLatin1String mkcpUplinkCapacity("mkcp_uplink_capacity");
inline constexpr QLatin1String mkcpDownlinkCapacity("mkcp_downlink_capacity");
inline constexpr QLatin1String mkcpCwndMultiplier("mkcp_cwnd_multiplier");
inline constexpr QLatin1String mkcpMaxSendingWindow("mkcp_max_sending_window");
// Stored inside the wrapper under last_config. For a native client document it is not stored but
// read from the document.
inline constexpr QLatin1String localPort("local_port");

// Server entries.
inline constexpr QLatin1String description("description");
inline constexpr QLatin1String defaultContainer("defaultContainer");
inline constexpr QLatin1String dns1("dns1");
inline constexpr QLatin1String dns2("dns2");
inline constexpr QLatin1String name("name");
inline constexpr QLatin1String nameOverriddenByUser("nameOverriddenByUser");
inline constexpr QLatin1String crc("crc");

// The VPN configuration of one connection attempt (dns1, dns2, hostName,
// description and config_version above serve it too).
inline constexpr QLatin1String protocol("protocol");
inline constexpr QLatin1String killSwitchOption("killSwitchOption");
inline constexpr QLatin1String allowedDnsServers("allowedDnsServers");
inline constexpr QLatin1String splitTunnelType("splitTunnelType");
inline constexpr QLatin1String splitTunnelSites("splitTunnelSites");
inline constexpr QLatin1String appSplitTunnelType("appSplitTunnelType");
inline constexpr QLatin1String splitTunnelApps("splitTunnelApps");
inline constexpr QLatin1String vpnServer("vpnServer");

// One entry of a gateway entry's "send_payload" array, and its two transports.
inline constexpr QLatin1String sendPayloadEndpoint("endpoint");
// Same text as the protocol key above; the two belong to different objects, so the constant chosen
// should match the object being read.
inline constexpr QLatin1String sendPayloadProtocol("protocol");
inline constexpr QLatin1String sendPayloadTimeoutMs("timeout_ms");
// Key inside one array entry; the array itself lies under "send_payload".
inline constexpr QLatin1String sendPayloadData("payload");
inline constexpr QLatin1String sendPayloadExpectedResponse("expected_response");
// This and "tcp" are transport names used as values, unlike the keys around them.
inline constexpr QLatin1String protoUdp("udp");
inline constexpr QLatin1String protoTcp("tcp");

// Rows of a container's client table ("allowed_ips" is allowedIps above).
inline constexpr QLatin1String userData("userData");
// Rows mix spellings: these keys are in camel case, while "allowed_ips" has an underscore.
inline constexpr QLatin1String clientName("clientName");
inline constexpr QLatin1String creationDate("creationDate");
inline constexpr QLatin1String latestHandshake("latestHandshake");
inline constexpr QLatin1String dataReceived("dataReceived");
inline constexpr QLatin1String dataSent("dataSent");

} // namespace corvane::configKey
