#pragma once

#include "configs/mtproxyprotocolconfig.h"
#include "core/containerenum.h"
#include "models/mtprotoproxyconfigmodel.h"

// The editor behind the MTProxy settings page: one MTProxy configuration in
// memory with the page's sanitisers and validators (shared with Telemt).
class MtProxyConfigModel : public MtProtoProxyConfigModel
{
    Q_OBJECT

public:
    explicit MtProxyConfigModel(QObject *parent = nullptr);

public slots:
    void updateModel(corvane::DockerContainer container,
                     const corvane::MtProxyProtocolConfig &protocolConfig);
    void updateModel(const QJsonObject &config);
    QJsonObject getConfig();
    corvane::MtProxyProtocolConfig getProtocolConfig() const { return m_protocolConfig; }

    // The page of this proxy cleans pasted addresses itself.
    QString normalizeFakeTlsDomainInput(const QString &input) const;

private:
    corvane::MtProxyProtocolConfig m_protocolConfig;
};
