/*
 * Keeps two copies of a WireGuard configuration: the one the setters edit and the one taken at
 * load. updateModel fills both, and getProtocolConfig compares them to decide what the edits mean
 * for the client part. That call is more than a getter: it canonicalises the working copy and may
 * clear the client part or change its cascade entry there. fieldErrors and asciiForms only read
 * the working copy, so bindings can evaluate them again after each change.
 */
#include "models/wireguardconfigmodel.h"

#include "core/protocolconstants.h"
#include "models/cascadefields.h"

using namespace corvane;

WireGuardConfigModel::WireGuardConfigModel(QObject *parent) : QObject(parent) { }

void WireGuardConfigModel::updateModel(DockerContainer container,
                                       const WireGuardProtocolConfig &protocolConfig)
{
    m_container = container;
    m_protocolConfig.serverConfig = protocolConfig.serverConfig;
    m_protocolConfig.clientConfig = protocolConfig.clientConfig;

    if (m_protocolConfig.serverConfig.subnetAddress.isEmpty())
        m_protocolConfig.serverConfig.subnetAddress = protocols::wireguard::defaultSubnetAddress;

    // The pages always edit a client part, even before one was issued.
    if (!m_protocolConfig.clientConfig)
        m_protocolConfig.clientConfig = WireGuardClientConfig{};
    // Covers a client part that was loaded without an MTU as well as one made just above.
    if (m_protocolConfig.clientConfig->mtu.isEmpty())
        m_protocolConfig.clientConfig->mtu = protocols::wireguard::defaultMtu;

    // Taken after the defaults, so that an unedited load compares equal.
    m_loadedConfig = m_protocolConfig;
    emit changed();
}

WireGuardProtocolConfig WireGuardConfigModel::getProtocolConfig()
{
    auto &client = m_protocolConfig.clientConfig;
    // Runs before the comparisons, so that they and the returned copy use the canonical texts. The
    // optional client part is passed as a plain pointer, null when absent.
    cascadeFields::canonicalise(m_protocolConfig.serverConfig, client ? &*client : nullptr);
    const WireGuardServerConfig &server = m_protocolConfig.serverConfig;
    const WireGuardServerConfig &loaded = m_loadedConfig.serverConfig;
    // Compared with the load, not with the previous call, since m_loadedConfig is written only in
    // updateModel. This result is tested first below: once the settings differ, the client part is
    // cleared and a cascade edit made at the same time is not applied to it.
    const bool settingsEqual = server.hasEqualServerSettings(loaded);
    // Host and port form one entry, so a change of either counts as a new one.
    const bool cascadeSame = server.cascadeEndpoint == loaded.cascadeEndpoint &&
            server.cascadePort == loaded.cascadePort;

    // A profile issued for another subnet or port no longer connects; a new
    // cascade entry only moves its Endpoint line.
    if (!settingsEqual)
        m_protocolConfig.clearClientConfig();
    else if (!cascadeSame && m_protocolConfig.clientConfig &&
             cascadeFields::isAcceptable(server.cascadeEndpoint, server.cascadePort))
        m_protocolConfig.clientConfig->setCascade(server.cascadeEndpoint, server.cascadePort);
    return m_protocolConfig;
}

QVariantMap WireGuardConfigModel::fieldErrors() const
{
    const auto &client = m_protocolConfig.clientConfig;
    return cascadeFields::fieldErrors(m_protocolConfig.serverConfig, client ? &*client : nullptr);
}

QVariantMap WireGuardConfigModel::asciiForms() const
{
    const auto &client = m_protocolConfig.clientConfig;
    return cascadeFields::asciiForms(m_protocolConfig.serverConfig, client ? &*client : nullptr);
}

bool WireGuardConfigModel::isServerSettingsEqual() const
{
    return m_protocolConfig.serverConfig.hasEqualServerSettings(m_loadedConfig.serverConfig);
}

// One body for the four server texts, chosen by pointer to member; an equal value returns before
// the signal.
void WireGuardConfigModel::setServerText(QString WireGuardServerConfig::*member,
                                         const QString &value)
{
    QString &stored = m_protocolConfig.serverConfig.*member;
    if (stored == value)
        return;
    stored = value;
    emit changed();
}

void WireGuardConfigModel::setSubnetAddress(const QString &value)
{
    setServerText(&WireGuardServerConfig::subnetAddress, value);
}

void WireGuardConfigModel::setPort(const QString &value)
{
    setServerText(&WireGuardServerConfig::port, value);
}

void WireGuardConfigModel::setCascadeEndpoint(const QString &value)
{
    setServerText(&WireGuardServerConfig::cascadeEndpoint, value);
}

void WireGuardConfigModel::setCascadePort(const QString &value)
{
    setServerText(&WireGuardServerConfig::cascadePort, value);
}

QString WireGuardConfigModel::clientMtu() const
{
    return m_protocolConfig.clientConfig ? m_protocolConfig.clientConfig->mtu
                                         : QString(protocols::wireguard::defaultMtu);
}

void WireGuardConfigModel::setClientMtu(const QString &value)
{
    // Making the part is itself a change: the property may read differently
    // and the saved configuration now carries a client part.
    const bool created = !m_protocolConfig.clientConfig;
    if (created)
        m_protocolConfig.clientConfig = WireGuardClientConfig{};
    // The client part exists by now, made above if need be, so it can be dereferenced.
    QString &stored = m_protocolConfig.clientConfig->mtu;
    if (stored == value && !created)
        return;
    stored = value;
    emit changed();
}

QString WireGuardConfigModel::clientHostName() const
{
    return m_protocolConfig.clientConfig ? m_protocolConfig.clientConfig->hostName : QString();
}

QString WireGuardConfigModel::clientPort() const
{
    const int port = m_protocolConfig.clientConfig ? m_protocolConfig.clientConfig->port : 0;
    // The client part holds its port as a number, and 0 or less reads as no port: 51820 shows as
    // "51820", 0 as an empty text and not as "0".
    return port > 0 ? QString::number(port) : QString();
}

QString WireGuardConfigModel::clientCascadeEndpoint() const
{
    return m_protocolConfig.clientConfig ? m_protocolConfig.clientConfig->cascadeEndpoint
                                         : QString();
}

void WireGuardConfigModel::setClientCascadeEndpoint(const QString &value)
{
    // The stored port goes along unchanged because setClientCascadeTexts takes the pair;
    // setClientCascadePort does the same with the stored host.
    if (m_protocolConfig.clientConfig)
        setClientCascadeTexts(value, m_protocolConfig.clientConfig->cascadePort);
}

void WireGuardConfigModel::setClientCascadeTexts(const QString &endpoint, const QString &port)
{
    // The order matters: without a client part the && stops before the dereference, and changed()
    // is emitted only when the helper returns true.
    if (m_protocolConfig.clientConfig &&
        cascadeFields::setCascadeTexts(*m_protocolConfig.clientConfig, endpoint, port))
        emit changed();
}

QString WireGuardConfigModel::clientCascadePort() const
{
    return m_protocolConfig.clientConfig ? m_protocolConfig.clientConfig->cascadePort : QString();
}

void WireGuardConfigModel::setClientCascadePort(const QString &value)
{
    // Tested here as well as in setClientCascadeTexts, because the stored endpoint is read from
    // the client part before that call.
    if (m_protocolConfig.clientConfig)
        setClientCascadeTexts(m_protocolConfig.clientConfig->cascadeEndpoint, value);
}
