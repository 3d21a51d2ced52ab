#pragma once

#include "configs/sftpprotocolconfig.h"
#include "core/containerenum.h"

#include <QObject>
#include <QString>

// The editor behind the SFTP storage page: port and login of the account.
// The user name reads as the default while it is empty, but is saved as set.
class SftpConfigModel : public QObject
{
    Q_OBJECT

    Q_PROPERTY(QString port READ port WRITE setPort NOTIFY changed)
    Q_PROPERTY(QString username READ username WRITE setUsername NOTIFY changed)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY changed)

public:
    explicit SftpConfigModel(QObject *parent = nullptr);

    QString port() const { return m_protocolConfig.port; }
    void setPort(const QString &value);
    QString username() const;
    void setUsername(const QString &value);
    QString password() const { return m_protocolConfig.password; }
    void setPassword(const QString &value);

public slots:
    void updateModel(corvane::DockerContainer container,
                     const corvane::SftpProtocolConfig &protocolConfig);
    corvane::SftpProtocolConfig getProtocolConfig() const { return m_protocolConfig; }

signals:
    void changed();

private:
    void setText(QString corvane::SftpProtocolConfig::*member, const QString &value);

    corvane::SftpProtocolConfig m_protocolConfig;
};
