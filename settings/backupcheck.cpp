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
        return { corvane::ErrorCode::RestoreBackupTooLargeError, {}, {} };
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return { corvane::ErrorCode::OpenError, {}, {} };
    // Asked again of the open file: it may have grown since.
    if (file.size() > maxSize)
        return { corvane::ErrorCode::RestoreBackupTooLargeError, {}, {} };
    return check(file.readAll());
}

CheckedBackup check(const QByteArray &data)
{
    using corvane::ErrorCode;
    if (data.size() > maxSize)
        return { ErrorCode::RestoreBackupTooLargeError, {}, {} };
    QJsonObject backup = QJsonDocument::fromJson(data).object();
    if (backup.isEmpty())
        return { ErrorCode::RestoreBackupInvalidError, {}, {} };

    // The list is kept as JSON text (or, in some backups, as the array
    // itself, which is stored as text, the form the server list is read in).
    // Anything else would be stored as it is and read as no list at all.
    const QString listKey = QStringLiteral("Servers/serversList");
    const QJsonValue list = backup.value(listKey);
    QJsonArray servers;
    bool rewrite = false;
    if (list.isArray()) {
        servers = list.toArray();
        rewrite = true;
    } else if (list.isString() && !list.toString().isEmpty()) {
        const QJsonDocument document = QJsonDocument::fromJson(list.toString().toUtf8());
        if (!document.isArray())
            return { ErrorCode::RestoreBackupInvalidError, {}, {} };
        servers = document.array();
    } else if (!list.isUndefined() && !list.isString()) {
        return { ErrorCode::RestoreBackupInvalidError, {}, {} };
    }
    if (servers.size() > maxServers)
        return { ErrorCode::RestoreBackupTooLargeError, {}, {} };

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
    if (!cut && !rewrite)
        return { ErrorCode::NoError, data, backup };
    backup.insert(listKey,
                  QString::fromUtf8(QJsonDocument(servers).toJson(QJsonDocument::Indented)));
    return { ErrorCode::NoError, QJsonDocument(backup).toJson(QJsonDocument::Indented), backup };
}

} // namespace backupCheck
