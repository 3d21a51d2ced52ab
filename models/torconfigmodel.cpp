/*
 * Edits one text of a Tor configuration, the site; loading and setting both write that field alone
 * and announce it through changed().
 */
#include "models/torconfigmodel.h"

using namespace corvane;

TorConfigModel::TorConfigModel(QObject *parent) : QObject(parent) { }

void TorConfigModel::updateModel(DockerContainer, const TorProtocolConfig &protocolConfig)
{
    m_protocolConfig.serverConfig.site = protocolConfig.serverConfig.site;
    emit changed();
}

void TorConfigModel::setSite(const QString &value)
{
    if (m_protocolConfig.serverConfig.site == value)
        return;
    m_protocolConfig.serverConfig.site = value;
    emit changed();
}
