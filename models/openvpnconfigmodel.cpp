/*
 * Keeps two copies of a configuration: a working one that the setters edit and a baseline taken at
 * the end of a load. Loading fills empty server fields with defaults and makes sure a client part
 * exists before the baseline is taken. Text and flag setters go through two shared helpers that
 * signal only when the stored value differs. When the configuration is handed out, the working
 * server settings are compared with the baseline, and a difference drops the client part. Each
 * load overwrites both copies, so it has to come before the edits.
 */
#include "models/openvpnconfigmodel.h"

#include "core/protocolconstants.h"
#include "models/fieldchecks.h"

using namespace corvane;

namespace {

// Replaces only an empty text, so whatever was stored, valid or not, survives the load unchanged.
void fillWhenEmpty(QString &text, QLatin1String value)
{
    if (text.isEmpty())
        text = value;
}

} // namespace

OpenVpnConfigModel::OpenVpnConfigModel(QObject *parent) : QObject(parent) { }

QVariantMap OpenVpnConfigModel::fieldErrors() const
{
    QVariantMap errors;
    fieldChecks::putError(errors, QStringLiteral("port"),
                          fieldChecks::portError(m_protocolConfig.serverConfig.port));
    return errors;
}

void OpenVpnConfigModel::updateModel(DockerContainer container,
                                     const OpenVpnProtocolConfig &protocolConfig)
{
    m_container = container;
    m_protocolConfig.serverConfig = protocolConfig.serverConfig;
    m_protocolConfig.clientConfig = protocolConfig.clientConfig;

    OpenVpnServerConfig &server = m_protocolConfig.serverConfig;
    fillWhenEmpty(server.subnetAddress, protocols::openvpn::defaultSubnetAddress);
    fillWhenEmpty(server.port, protocols::openvpn::defaultPort);
    // Only the OpenVPN container itself runs over UDP; the others carry it in TCP.
    fillWhenEmpty(server.transportProto,
                  container == DockerContainer::OpenVpn ? protocols::openvpn::defaultTransportProto
                                                        : QLatin1String("tcp"));
    fillWhenEmpty(server.cipher, protocols::openvpn::defaultCipher);
    fillWhenEmpty(server.hash, protocols::openvpn::defaultHash);

    // The page always edits a client part, even before one was issued.
    if (!m_protocolConfig.clientConfig)
        m_protocolConfig.clientConfig = OpenVpnClientConfig{};
    // A loaded false turns into true when the server part has extra client lines; without such
    // lines it stays false.
    if (!m_protocolConfig.clientConfig->blockOutsideDns && !server.additionalClientConfig.isEmpty())
        m_protocolConfig.clientConfig->blockOutsideDns = true;

    // Taken after the defaults, so that an unedited load compares equal.
    m_loadedConfig = m_protocolConfig;
    // Sent even when the same configuration is loaded again, because the container may differ and
    // the editability flags depend on it.
    emit changed();
}

// Not a plain read: on a difference the client part is cleared in the working copy itself. The
// baseline stays as it was, so setting the old values back later does not restore that part.
OpenVpnProtocolConfig OpenVpnConfigModel::getProtocolConfig()
{
    // A profile issued for other server settings no longer connects; the
    // client-side extra lines alone leave it usable.
    if (!m_protocolConfig.serverConfig.hasEqualServerSettings(m_loadedConfig.serverConfig))
        m_protocolConfig.clearClientConfig();
    return m_protocolConfig;
}

// The member pointer picks the field, so compare, store and notify are written once for the text
// properties. The value is stored as given, without trimming or checking.
void OpenVpnConfigModel::setServerText(QString OpenVpnServerConfig::*member, const QString &value)
{
    QString &stored = m_protocolConfig.serverConfig.*member;
    // An equal value ends here without a signal, so a page that writes back what it has just read
    // cannot start a loop.
    if (stored == value)
        return;
    stored = value;
    emit changed();
}

void OpenVpnConfigModel::setServerFlag(bool OpenVpnServerConfig::*member, bool value)
{
    bool &stored = m_protocolConfig.serverConfig.*member;
    if (stored == value)
        return;
    stored = value;
    emit changed();
}

void OpenVpnConfigModel::setSubnetAddress(const QString &value)
{
    setServerText(&OpenVpnServerConfig::subnetAddress, value);
}

void OpenVpnConfigModel::setTransportProto(const QString &value)
{
    setServerText(&OpenVpnServerConfig::transportProto, value);
}

void OpenVpnConfigModel::setPort(const QString &value)
{
    setServerText(&OpenVpnServerConfig::port, value);
}

void OpenVpnConfigModel::setAutoNegotiateEncryprion(bool value)
{
    // The stored flag has the opposite sense: switching negotiation on with true stores ncpDisable
    // as false.
    setServerFlag(&OpenVpnServerConfig::ncpDisable, !value);
}

void OpenVpnConfigModel::setHash(const QString &value)
{
    setServerText(&OpenVpnServerConfig::hash, value);
}

void OpenVpnConfigModel::setCipher(const QString &value)
{
    setServerText(&OpenVpnServerConfig::cipher, value);
}

void OpenVpnConfigModel::setTlsAuth(bool value)
{
    setServerFlag(&OpenVpnServerConfig::tlsAuth, value);
}

void OpenVpnConfigModel::setAdditionalClientCommands(const QString &value)
{
    setServerText(&OpenVpnServerConfig::additionalClientConfig, value);
}

void OpenVpnConfigModel::setAdditionalServerCommands(const QString &value)
{
    setServerText(&OpenVpnServerConfig::additionalServerConfig, value);
}

bool OpenVpnConfigModel::blockDns() const
{
    return m_protocolConfig.clientConfig ? m_protocolConfig.clientConfig->blockOutsideDns : true;
}

void OpenVpnConfigModel::setBlockDns(bool value)
{
    // Making the part is itself a change: the property may read differently
    // and the saved configuration now carries a client part.
    const bool created = !m_protocolConfig.clientConfig;
    if (created)
        m_protocolConfig.clientConfig = OpenVpnClientConfig{};
    // Bound only now, because the reference needs an existing client part to point into.
    bool &stored = m_protocolConfig.clientConfig->blockOutsideDns;
    if (stored == value && !created)
        return;
    stored = value;
    emit changed();
}
