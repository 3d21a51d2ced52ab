#pragma once

#include <QJsonObject>
#include <QMetaType>
#include <QString>

namespace corvane {

// The web site published as an onion service: its onion host name.
struct TorServerConfig
{
    QString site;

    QJsonObject toJson() const;
    static TorServerConfig fromJson(const QJsonObject &json);
};

struct TorProtocolConfig
{
    TorServerConfig serverConfig;

    QJsonObject toJson() const { return serverConfig.toJson(); }
    static TorProtocolConfig fromJson(const QJsonObject &json)
    {
        return TorProtocolConfig{ TorServerConfig::fromJson(json) };
    }
};

} // namespace corvane

Q_DECLARE_METATYPE(corvane::TorProtocolConfig)
