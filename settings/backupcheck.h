#pragma once

#include "core/errorcode.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// The checks a backup passes before anything of it is stored. A backup comes
// from outside and is bounded, each limit checked before its work: the file's
// size before it is read, the number of servers before any is stored; server
// names are cut to their limit, not refused. Nothing here touches a setting,
// so it runs on any thread.
namespace backupCheck {

inline constexpr qint64 maxSize = 64 * 1024 * 1024;
inline constexpr int maxServers = 10000;
inline constexpr int maxServerNameLength = 256;

struct CheckedBackup
{
    corvane::ErrorCode error = corvane::ErrorCode::NoError;
    // The backup to store: the data given, or a copy with names cut; and the
    // same already parsed, so the window's thread does not parse it again.
    QByteArray data;
    QJsonObject object;
};

// RestoreBackupTooLargeError over a limit, RestoreBackupInvalidError when it
// is not a backup at all.
CheckedBackup check(const QByteArray &data);
// The same for a file, refused by its size before it is read; OpenError when
// it cannot be read.
CheckedBackup readFile(const QString &fileName);

} // namespace backupCheck
