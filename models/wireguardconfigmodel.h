#pragma once

#include "configs/wireguardprotocolconfig.h"
#include "core/containerenum.h"

#include <QObject>
#include <QString>
#include <QVariantMap>

// The editor behind the WireGuard server and client settings pages: a working
// copy of one WireGuard configuration and the copy taken when it was loaded.
class WireGuardConfigModel : public QObject
{
    Q_OBJECT

    Q_PROPERTY(QString subnetAddress READ subnetAddress WRITE setSubnetAddress NOTIFY changed)
    Q_PROPERTY(QString port READ port WRITE setPort NOTIFY changed)
    Q_PROPERTY(QString cascadeEndpoint READ cascadeEndpoint WRITE setCascadeEndpoint NOTIFY changed)
    Q_PROPERTY(QString cascadePort READ cascadePort WRITE setCascadePort NOTIFY changed)
    Q_PROPERTY(QString clientMtu READ clientMtu WRITE setClientMtu NOTIFY changed)
    Q_PROPERTY(QString clientHostName READ clientHostName NOTIFY changed)
    Q_PROPERTY(QString clientPort READ clientPort NOTIFY changed)
    Q_PROPERTY(QString clientCascadeEndpoint READ clientCascadeEndpoint WRITE
                       setClientCascadeEndpoint NOTIFY changed)
    Q_PROPERTY(QString clientCascadePort READ clientCascadePort WRITE setClientCascadePort NOTIFY
                       changed)
    // Property name to the message its field shows; nothing is saved while
    // the map holds a field of the part being saved.
    Q_PROPERTY(QVariantMap fieldErrors READ fieldErrors NOTIFY changed)
    // Property name to the ASCII form a host field will be saved as, where it
    // differs from the text typed.
    Q_PROPERTY(QVariantMap asciiForms READ asciiForms NOTIFY changed)

public:
    explicit WireGuardConfigModel(QObject *parent = nullptr);

    QString subnetAddress() const { return m_protocolConfig.serverConfig.subnetAddress; }
    void setSubnetAddress(const QString &value);
    QString port() const { return m_protocolConfig.serverConfig.port; }
    void setPort(const QString &value);
    QString cascadeEndpoint() const { return m_protocolConfig.serverConfig.cascadeEndpoint; }
    void setCascadeEndpoint(const QString &value);
    QString cascadePort() const { return m_protocolConfig.serverConfig.cascadePort; }
    void setCascadePort(const QString &value);

    // Reads the default MTU while there is no client part; writing it makes one.
    QString clientMtu() const;
    void setClientMtu(const QString &value);
    // The other client properties read empty while there is no client part,
    // and their setters then do nothing.
    QString clientHostName() const;
    QString clientPort() const;
    QString clientCascadeEndpoint() const;
    void setClientCascadeEndpoint(const QString &value);
    QString clientCascadePort() const;
    void setClientCascadePort(const QString &value);

    QVariantMap fieldErrors() const;
    QVariantMap asciiForms() const;

public slots:
    void updateModel(corvane::DockerContainer container,
                     const corvane::WireGuardProtocolConfig &protocolConfig);
    corvane::WireGuardProtocolConfig getProtocolConfig();
    bool isServerSettingsEqual() const;

signals:
    void changed();

private:
    void setServerText(QString corvane::WireGuardServerConfig::*member, const QString &value);
    // Keeps both texts as typed; the Endpoint line moves only to an entry
    // that passes the checks.
    void setClientCascadeTexts(const QString &endpoint, const QString &port);

    corvane::DockerContainer m_container = corvane::DockerContainer::None;
    corvane::WireGuardProtocolConfig m_protocolConfig;
    corvane::WireGuardProtocolConfig m_loadedConfig;
};
