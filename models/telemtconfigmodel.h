#pragma once

#include "configs/telemtprotocolconfig.h"
#include "core/containerenum.h"
#include "models/mtprotoproxyconfigmodel.h"

// The editor behind the Telemt settings page: MTProxy's editor with Telemt's
// own switches and user name, its own defaults and its larger worker bound.
class TelemtConfigModel : public MtProtoProxyConfigModel
{
    Q_OBJECT

    Q_PROPERTY(bool maskEnabled READ maskEnabled WRITE setMaskEnabled NOTIFY changed)
    Q_PROPERTY(bool tlsEmulation READ tlsEmulation WRITE setTlsEmulation NOTIFY changed)
    Q_PROPERTY(bool useMiddleProxy READ useMiddleProxy WRITE setUseMiddleProxy NOTIFY changed)
    Q_PROPERTY(QString userName READ userName WRITE setUserName NOTIFY changed)

public:
    explicit TelemtConfigModel(QObject *parent = nullptr);

    bool maskEnabled() const { return m_protocolConfig.maskEnabled; }
    bool tlsEmulation() const { return m_protocolConfig.tlsEmulation; }
    bool useMiddleProxy() const { return m_protocolConfig.useMiddleProxy; }
    // The user the main secret is registered under; the default while empty.
    QString userName() const;

public slots:
    void setMaskEnabled(bool enabled);
    void setTlsEmulation(bool enabled);
    void setUseMiddleProxy(bool enabled);
    void setUserName(const QString &userName);

    void updateModel(corvane::DockerContainer container,
                     const corvane::TelemtProtocolConfig &protocolConfig);
    void updateModel(const QJsonObject &config);
    QJsonObject getConfig();
    corvane::TelemtProtocolConfig getProtocolConfig() const { return m_protocolConfig; }

private:
    corvane::TelemtProtocolConfig m_protocolConfig;
};
