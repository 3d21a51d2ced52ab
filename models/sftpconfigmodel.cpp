/*
 * Holds one SFTP configuration for editing: a load replaces the whole copy, the setters go through
 * setText, and getProtocolConfig hands back the edited copy.
 */
#include "models/sftpconfigmodel.h"

#include "core/protocolconstants.h"

using namespace corvane;

SftpConfigModel::SftpConfigModel(QObject *parent) : QObject(parent) { }

void SftpConfigModel::updateModel(DockerContainer, const SftpProtocolConfig &protocolConfig)
{
    m_protocolConfig = protocolConfig;
    // The container's account has this name when none was recorded.
    if (m_protocolConfig.userName.isEmpty())
        m_protocolConfig.userName = protocols::sftp::defaultUserName;
    emit changed();
}

// Takes a pointer to member so that one body serves port, user name and password; writing back the
// value already stored raises no signal.
void SftpConfigModel::setText(QString SftpProtocolConfig::*member, const QString &value)
{
    QString &stored = m_protocolConfig.*member;
    if (stored == value)
        return;
    stored = value;
    emit changed();
}

void SftpConfigModel::setPort(const QString &value)
{
    setText(&SftpProtocolConfig::port, value);
}

QString SftpConfigModel::username() const
{
    // Needed although updateModel fills an empty name: setUsername can clear it again afterwards.
    return m_protocolConfig.userName.isEmpty() ? QString(protocols::sftp::defaultUserName)
                                               : m_protocolConfig.userName;
}

void SftpConfigModel::setUsername(const QString &value)
{
    setText(&SftpProtocolConfig::userName, value);
}

void SftpConfigModel::setPassword(const QString &value)
{
    setText(&SftpProtocolConfig::password, value);
}
