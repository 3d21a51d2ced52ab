#include "settings/backupcheck.h"

#include "core/utils.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace backupCheck {

CheckedBackup readFile(const QString &fileName)
{
    if (QFileInfo(fileName).size() > maxSize)
        return { corvane::ErrorCode::RestoreBackupTooLargeError, {} };
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return { corvane::ErrorCode::OpenError, {} };
    // Asked again of the open file: it may have grown since.
    if (file.size() > maxSize)
        return { corvane::ErrorCode::RestoreBackupTooLargeError, {} };
    return check(file.readAll());
}

CheckedBackup check(const QByteArray &data)
{
    using corvane::ErrorCode;
    if (data.size() > maxSize)
        return { ErrorCode::RestoreBackupTooLargeError, {} };
    QJsonObject backup = QJsonDocument::fromJson(data).object();
    if (backup.isEmpty())
        return { ErrorCode::RestoreBackupInvalidError, {} };

    // The list is kept as JSON text (or, in some backups, as the array itself).
    const QString listKey = QStringLiteral("Servers/serversList");
    const QJsonValue list = backup.value(listKey);
    QJsonArray servers = list.isArray() ? list.toArray()
                                        : QJsonDocument::fromJson(list.toString().toUtf8()).array();
    if (servers.size() > maxServers)
        return { ErrorCode::RestoreBackupTooLargeError, {} };

    bool cut = false;
    for (qsizetype i = 0; i < servers.size(); ++i) {
        QJsonObject server = servers.at(i).toObject();
        bool cutHere = false;
        for (const QString &key : { QStringLiteral("description"), QStringLiteral("name") }) {
            const QJsonValue name = server.value(key);
            if (name.isString() && name.toString().size() > maxServerNameLength) {
                server.insert(key, Utils::cutToCodePoints(name.toString(), maxServerNameLength));
                cutHere = true;
            }
        }
        if (cutHere) {
            servers.replace(i, server);
            cut = true;
        }
    }
    if (!cut)
        return { ErrorCode::NoError, data, backup };
    backup.insert(listKey,
                  list.isArray() ? QJsonValue(servers)
                                 : QJsonValue(QString::fromUtf8(QJsonDocument(servers).toJson(
                                           QJsonDocument::Indented))));
    return { ErrorCode::NoError, QJsonDocument(backup).toJson(QJsonDocument::Indented), backup };
}

} // namespace backupCheck
