#pragma once

#include <QJsonObject>
#include <QMetaType>
#include <QString>

namespace corvane {

// The container of an SFTP file store: its published port and the SFTP account's login.
struct SftpProtocolConfig
{
    QString port;
    QString userName;
    QString password;

    QJsonObject toJson() const;
    static SftpProtocolConfig fromJson(const QJsonObject &json);
};

} // namespace corvane

Q_DECLARE_METATYPE(corvane::SftpProtocolConfig)
