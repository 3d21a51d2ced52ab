/*
 * Extends the MTProxy editor with three switches and a user name while the configuration itself
 * lives in this class, so the base reaches it through the fields bound in the constructor and
 * through the load and write helpers that are passed m_protocolConfig.
 */
#include "models/telemtconfigmodel.h"

#include "core/protocolconstants.h"

using namespace corvane;

TelemtConfigModel::TelemtConfigModel(QObject *parent)
    : MtProtoProxyConfigModel(Traits{ QLatin1String("telemt"), 32, false, true }, parent)
{
    // m_protocolConfig is built only after the base constructor returns, so its fields are handed
    // over here and not in the base initialiser.
    bind(fieldsOf(m_protocolConfig));
}

QString TelemtConfigModel::userName() const
{
    // The default is given to the reader only; this call does not write it into m_protocolConfig.
    return m_protocolConfig.userName.isEmpty() ? QString(protocols::telemt::defaultUserName)
                                               : m_protocolConfig.userName;
}

void TelemtConfigModel::setMaskEnabled(bool enabled)
{
    setFlag(&m_protocolConfig.maskEnabled, enabled);
}

void TelemtConfigModel::setTlsEmulation(bool enabled)
{
    setFlag(&m_protocolConfig.tlsEmulation, enabled);
}

void TelemtConfigModel::setUseMiddleProxy(bool enabled)
{
    setFlag(&m_protocolConfig.useMiddleProxy, enabled);
}

void TelemtConfigModel::setUserName(const QString &userName)
{
    setText(&m_protocolConfig.userName, userName);
}

void TelemtConfigModel::updateModel(DockerContainer, const TelemtProtocolConfig &protocolConfig)
{
    loadProtocolConfig(m_protocolConfig, protocolConfig);
}

void TelemtConfigModel::updateModel(const QJsonObject &config)
{
    loadConfigObject(m_protocolConfig, config);
}

QJsonObject TelemtConfigModel::getConfig()
{
    return writeConfigObject(m_protocolConfig);
}
