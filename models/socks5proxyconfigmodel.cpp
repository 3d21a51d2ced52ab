/*
 * Keeps one SOCKS5 proxy configuration in memory for a page to edit: updateModel replaces it
 * whole, the setters change one text each through setText, and getProtocolConfig returns the
 * result.
 */
#include "models/socks5proxyconfigmodel.h"

using namespace corvane;

Socks5ProxyConfigModel::Socks5ProxyConfigModel(QObject *parent) : QObject(parent) { }

void Socks5ProxyConfigModel::updateModel(DockerContainer,
                                         const Socks5ProxyProtocolConfig &protocolConfig)
{
    m_protocolConfig = protocolConfig;
    // Emitted even when the loaded values equal the old ones, unlike in setText.
    emit changed();
}

void Socks5ProxyConfigModel::setText(QString Socks5ProxyProtocolConfig::*member,
                                     const QString &value)
{
    QString &stored = m_protocolConfig.*member;
    if (stored == value)
        return;
    stored = value;
    emit changed();
}

void Socks5ProxyConfigModel::setPort(const QString &value)
{
    setText(&Socks5ProxyProtocolConfig::port, value);
}

QString Socks5ProxyConfigModel::username() const
{
    // An empty name reads as empty here, while SftpConfigModel shows a default.
    return m_protocolConfig.userName;
}

void Socks5ProxyConfigModel::setUsername(const QString &value)
{
    setText(&Socks5ProxyProtocolConfig::userName, value);
}

void Socks5ProxyConfigModel::setPassword(const QString &value)
{
    setText(&Socks5ProxyProtocolConfig::password, value);
}
