#pragma once

#include "configs/connectionsettings.h"
#include "configs/containerconfig.h"
#include "configs/dnssettings.h"
#include "configs/exportsettings.h"
#include "configs/protocolconfig.h"
#include "configs/servercredentials.h"
#include "core/containerenum.h"
#include "core/errorcode.h"
#include "core/protocolenum.h"

#include <QObject>

#include <functional>
#include <memory>

class SshSession;

// Turns one container of a server into a client profile. With an SSH session
// a derived configurator registers a new client on the server; without one it
// only adapts a stored profile before a connection or an export.
//
// The configurators themselves live with the SSH layer above this library;
// they make themselves known through registerConfigurator(), so that the
// connection road, which must not depend on that layer, can still make them.
class ConfiguratorBase : public QObject
{
    Q_OBJECT
public:
    // Makes the configurator of one protocol on a session (or none).
    using Creator = std::function<std::unique_ptr<ConfiguratorBase>(SshSession *session)>;

    // session is not owned and may be null for local post-processing.
    explicit ConfiguratorBase(SshSession *session, QObject *parent = nullptr);

    // The configurator of proto, without parent, owned by the caller; null for
    // protocols that have none and for those whose configurator is not
    // registered in this program.
    static std::unique_ptr<ConfiguratorBase> create(corvane::Proto proto, SshSession *session);

    // Registers (or replaces, or with an empty creator removes) the maker of
    // proto's configurator. Only OpenVpn, WireGuard, Cwg, Ikev2, Xray and SSXray
    // have configurators: any other protocol is refused with false.
    static bool registerConfigurator(corvane::Proto proto, Creator creator);

    // Registers a client on the server and returns the container's protocol
    // configuration with its issued client part; error says whether it counts.
    virtual corvane::ProtocolConfig createConfig(const corvane::ServerCredentials &credentials,
                                                 corvane::DockerContainer container,
                                                 const corvane::ContainerConfig &containerConfig,
                                                 const corvane::DnsSettings &dnsSettings,
                                                 corvane::ErrorCode &error) = 0;
    virtual corvane::ProtocolConfig
    processConfigWithLocalSettings(const corvane::ConnectionSettings &settings,
                                   corvane::ProtocolConfig protocolConfig);
    virtual corvane::ProtocolConfig
    processConfigWithExportSettings(const corvane::ExportSettings &settings,
                                    corvane::ProtocolConfig protocolConfig);

    // Puts the DNS pair in place of "$PRIMARY_DNS" and "$SECONDARY_DNS" in the
    // native client text; a configuration without a client part is left alone.
    void applyDnsToNativeConfig(const corvane::DnsSettings &dnsSettings,
                                corvane::ProtocolConfig &protocolConfig);

protected:
    SshSession *m_sshSession = nullptr;
};
