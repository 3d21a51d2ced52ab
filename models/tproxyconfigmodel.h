#pragma once

#include "configs/tproxyprotocolconfig.h"
#include "core/containerenum.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

// The editor behind the TProxy settings page: one web-proxy configuration in
// memory, with the checks of its host name, ACME e-mail address, ports and
// worker count. Its setters refuse what the checks refuse. Lives on the GUI
// thread.
class TProxyConfigModel : public QObject
{
    Q_OBJECT

    Q_PROPERTY(QString port READ getPort WRITE setPort NOTIFY changed)
    Q_PROPERTY(QString httpPort READ getHttpPort WRITE setHttpPort NOTIFY changed)
    Q_PROPERTY(QString secret READ getSecret WRITE setSecret NOTIFY changed)
    Q_PROPERTY(QString hostname READ getHostname WRITE setHostname NOTIFY changed)
    Q_PROPERTY(QString acmeEmail READ getAcmeEmail WRITE setAcmeEmail NOTIFY changed)
    Q_PROPERTY(QString carrierMode READ getCarrierMode WRITE setCarrierMode NOTIFY changed)
    Q_PROPERTY(QString workers READ getWorkers WRITE setWorkers NOTIFY changed)
    Q_PROPERTY(QString tgLink READ tgLink NOTIFY changed)
    Q_PROPERTY(QString tmeLink READ tmeLink NOTIFY changed)
    Q_PROPERTY(bool isEnabled READ isEnabled WRITE setEnabled NOTIFY changed)

public:
    explicit TProxyConfigModel(QObject *parent = nullptr);

    QString tgLink() const { return m_protocolConfig.tgLink; }
    QString tmeLink() const { return m_protocolConfig.tmeLink; }
    bool isEnabled() const { return m_protocolConfig.isEnabled; }

public slots:
    QString getPort() const;
    void setPort(const QString &port);
    QString getHttpPort() const;
    void setHttpPort(const QString &port);
    QString getSecret() const { return m_protocolConfig.secret; }
    void setSecret(const QString &secret);
    QString getHostname() const { return m_protocolConfig.hostname; }
    void setHostname(const QString &hostname);
    QString getAcmeEmail() const { return m_protocolConfig.acmeEmail; }
    void setAcmeEmail(const QString &email);
    QString getCarrierMode() const;
    void setCarrierMode(const QString &mode);
    QString getWorkers() const;
    void setWorkers(const QString &workers);
    void setEnabled(bool enabled);

    void updateModel(corvane::DockerContainer container,
                     const corvane::TProxyProtocolConfig &protocolConfig);
    void updateModel(const QJsonObject &config);
    QJsonObject getConfig();
    corvane::TProxyProtocolConfig getProtocolConfig() const { return m_protocolConfig; }

    void generateSecret();
    bool validateAndSetSecret(const QString &rawSecret);

    QString defaultPort() const;
    QString defaultHttpPort() const;
    QString defaultWorkers() const;
    QString carrierModeHttps() const;
    int maxWorkers() const;

    // The host name a certificate is issued for: the message its field
    // shows (empty when it may be saved) and the ASCII form it is saved as,
    // where that differs from the text typed.
    bool isValidHostname(const QString &host) const;
    QString hostnameError(const QString &text) const;
    QString hostnameAsciiForm(const QString &text) const;

    bool isValidAcmeEmail(const QString &email) const;
    bool isAcmeEmailTypingIncomplete(const QString &text) const;
    QString sanitizeAcmeEmailFieldText(const QString &input) const;

    bool isValidCarrierMode(const QString &mode) const;
    QString carrierModeLabel(const QString &mode) const;

    QString sanitizeWorkersFieldText(const QString &input) const;
    QString portError(const QString &text) const;

signals:
    void changed();

private:
    void setText(QString *field, const QString &value);

    QJsonObject m_config;
    corvane::TProxyProtocolConfig m_protocolConfig;
};
