#pragma once

#include "configs/socks5proxyprotocolconfig.h"
#include "core/containerenum.h"

#include <QObject>
#include <QString>

// The editor behind the SOCKS5 proxy page: port and login of the proxy user,
// stored exactly as written (the page trims before it writes).
class Socks5ProxyConfigModel : public QObject
{
    Q_OBJECT

    Q_PROPERTY(QString port READ port WRITE setPort NOTIFY changed)
    Q_PROPERTY(QString username READ username WRITE setUsername NOTIFY changed)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY changed)

public:
    explicit Socks5ProxyConfigModel(QObject *parent = nullptr);

    QString port() const { return m_protocolConfig.port; }
    void setPort(const QString &value);
    QString username() const;
    void setUsername(const QString &value);
    QString password() const { return m_protocolConfig.password; }
    void setPassword(const QString &value);

public slots:
    void updateModel(corvane::DockerContainer container,
                     const corvane::Socks5ProxyProtocolConfig &protocolConfig);
    corvane::Socks5ProxyProtocolConfig getProtocolConfig() const { return m_protocolConfig; }

signals:
    void changed();

private:
    void setText(QString corvane::Socks5ProxyProtocolConfig::*member, const QString &value);

    corvane::Socks5ProxyProtocolConfig m_protocolConfig;
};
