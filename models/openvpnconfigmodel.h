/*
 * Declares a QObject whose properties read straight from the working configuration, so the getters
 * cannot drift from what will be handed out. All properties share the one changed() signal, so a
 * single edit makes QML read them all again. That matters because a new port also alters
 * fieldErrors, and a load alters the editability flags. A configuration goes in through
 * updateModel() and the edited one comes back from getProtocolConfig().
 */
#pragma once

#include "configs/openvpnprotocolconfig.h"
#include "core/containerenum.h"

#include <QObject>
#include <QString>
#include <QVariantMap>

// The editor behind the OpenVPN settings page: a working copy of one OpenVPN
// configuration and the copy taken when it was loaded. Port, transport and
// removal are offered only for the OpenVPN container itself.
class OpenVpnConfigModel : public QObject
{
    Q_OBJECT

    Q_PROPERTY(QString subnetAddress READ subnetAddress WRITE setSubnetAddress NOTIFY changed)
    Q_PROPERTY(QString transportProto READ transportProto WRITE setTransportProto NOTIFY changed)
    Q_PROPERTY(QString port READ port WRITE setPort NOTIFY changed)
    Q_PROPERTY(bool autoNegotiateEncryprion READ autoNegotiateEncryprion WRITE
                       setAutoNegotiateEncryprion NOTIFY changed)
    Q_PROPERTY(QString hash READ hash WRITE setHash NOTIFY changed)
    Q_PROPERTY(QString cipher READ cipher WRITE setCipher NOTIFY changed)
    Q_PROPERTY(bool tlsAuth READ tlsAuth WRITE setTlsAuth NOTIFY changed)
    Q_PROPERTY(bool blockDns READ blockDns WRITE setBlockDns NOTIFY changed)
    Q_PROPERTY(QString additionalClientCommands READ additionalClientCommands WRITE
                       setAdditionalClientCommands NOTIFY changed)
    Q_PROPERTY(QString additionalServerCommands READ additionalServerCommands WRITE
                       setAdditionalServerCommands NOTIFY changed)
    Q_PROPERTY(bool isPortEditable READ isPortEditable NOTIFY changed)
    Q_PROPERTY(bool isTransportProtoEditable READ isTransportProtoEditable NOTIFY changed)
    Q_PROPERTY(bool hasRemoveButton READ hasRemoveButton NOTIFY changed)
    // Property name to the message its field shows; nothing is saved while
    // the map is not empty.
    Q_PROPERTY(QVariantMap fieldErrors READ fieldErrors NOTIFY changed)

public:
    explicit OpenVpnConfigModel(QObject *parent = nullptr);

    // Built anew from the working copy on each call, so it needs no upkeep in the setters.
    QVariantMap fieldErrors() const;

    QString subnetAddress() const { return m_protocolConfig.serverConfig.subnetAddress; }
    void setSubnetAddress(const QString &value);
    QString transportProto() const { return m_protocolConfig.serverConfig.transportProto; }
    void setTransportProto(const QString &value);
    QString port() const { return m_protocolConfig.serverConfig.port; }
    // The port is text and the setter takes any text, so a half-typed or unusable value can be
    // held here; fieldErrors() is where it is judged.
    void setPort(const QString &value);
    // The server's "ncp_disable", negated.
    bool autoNegotiateEncryprion() const { return !m_protocolConfig.serverConfig.ncpDisable; }
    void setAutoNegotiateEncryprion(bool value);
    QString hash() const { return m_protocolConfig.serverConfig.hash; }
    void setHash(const QString &value);
    QString cipher() const { return m_protocolConfig.serverConfig.cipher; }
    void setCipher(const QString &value);
    bool tlsAuth() const { return m_protocolConfig.serverConfig.tlsAuth; }
    void setTlsAuth(bool value);
    // Reads true while there is no client part; writing it makes one.
    bool blockDns() const;
    void setBlockDns(bool value);
    // Stored in the server part although it concerns the client, so it does not go away with the
    // client part.
    QString additionalClientCommands() const
    {
        return m_protocolConfig.serverConfig.additionalClientConfig;
    }
    void setAdditionalClientCommands(const QString &value);
    QString additionalServerCommands() const
    {
        return m_protocolConfig.serverConfig.additionalServerConfig;
    }
    void setAdditionalServerCommands(const QString &value);

    // Follows the container of the last load. Before the first load that is None, so this and the
    // two flags below read false.
    bool isPortEditable() const { return m_container == corvane::DockerContainer::OpenVpn; }
    bool isTransportProtoEditable() const
    {
        return m_container == corvane::DockerContainer::OpenVpn;
    }
    bool hasRemoveButton() const { return m_container == corvane::DockerContainer::OpenVpn; }

public slots:
    // Replaces the working copy and the baseline together, so edits not yet fetched are lost.
    void updateModel(corvane::DockerContainer container,
                     const corvane::OpenVpnProtocolConfig &protocolConfig);
    // Not const, because it may clear the working copy's client part before returning the
    // configuration by value.
    corvane::OpenVpnProtocolConfig getProtocolConfig();

signals:
    // Emitted after the new value is stored, so a handler that reads a property gets the new
    // state.
    void changed();

private:
    // Pointers to members let one body serve the fields of one type; a new text or flag property
    // needs only a one-line setter.
    void setServerText(QString corvane::OpenVpnServerConfig::*member, const QString &value);
    void setServerFlag(bool corvane::OpenVpnServerConfig::*member, bool value);

    corvane::DockerContainer m_container = corvane::DockerContainer::None;
    corvane::OpenVpnProtocolConfig m_protocolConfig;
    // The baseline for the comparison in getProtocolConfig(). Only updateModel() writes it;
    // updating it in a setter would hide that edit from the comparison.
    corvane::OpenVpnProtocolConfig m_loadedConfig;
};
