/*
 * Ties the shared editor to one MTProxy configuration, which the updates replace and getConfig
 * writes back into the object last loaded.
 */
#include "models/mtproxyconfigmodel.h"

using namespace corvane;

// The traits allow 19 workers, clean the stored tag on an object load and leave empty fields alone
// on a protocol load.
MtProxyConfigModel::MtProxyConfigModel(QObject *parent)
    : MtProtoProxyConfigModel(Traits{ QLatin1String("mtproxy"), 19, true, false }, parent)
{
    bind(fieldsOf(m_protocolConfig));
}

void MtProxyConfigModel::updateModel(DockerContainer, const MtProxyProtocolConfig &protocolConfig)
{
    loadProtocolConfig(m_protocolConfig, protocolConfig);
}

void MtProxyConfigModel::updateModel(const QJsonObject &config)
{
    loadConfigObject(m_protocolConfig, config);
}

QJsonObject MtProxyConfigModel::getConfig()
{
    return writeConfigObject(m_protocolConfig);
}

QString MtProxyConfigModel::normalizeFakeTlsDomainInput(const QString &input) const
{
    return MtProtoProxyConfigModel::normalizeFakeTlsDomainInput(input);
}
