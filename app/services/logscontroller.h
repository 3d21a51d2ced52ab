#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// The program's two logs seen as streams: the client's own log and the
// privileged service's log, which is where the tunnels report. Static
// operations only, safe on any thread: the logs viewer reads and exports on
// the global thread pool while the logger keeps appending.
class LogsController
{
public:
    enum Stream : int { App = 0, Tunnel = 1 };

    LogsController() = delete;

    // The stream's files, oldest first; today one file per stream.
    static QStringList files(Stream stream);
    // App truncates the client log; Tunnel asks the privileged service to
    // empty its own log (nothing happens while the service is absent).
    static void clear(Stream stream);

    // 0 for a file that cannot be opened for reading.
    static qint64 fileSize(const QString &path);
    static qint64 size(Stream stream);

    // At most maxBytes of the end of the files (newest last), cut at a line
    // start, or at a character start when the window holds no line feed.
    // Reads each file once and never more than the budget plus one byte.
    // endPos, when given, receives where the newest file was read up to, so a
    // follower knows where new lines will begin (0 when it could not be read).
    static QByteArray tailOfFiles(const QStringList &files, qint64 maxBytes, qint64 *endPos);
    static QByteArray read(Stream stream, qint64 maxBytes, qint64 *endPos);
    static QString readTail(Stream stream, qint64 *endPos, qint64 maxBytes);
    static QByteArray readAll(Stream stream);

    // A deflated zip archive of the entries, in order, built in memory and
    // dated now. Empty when it cannot be built (the reason is logged): an
    // archive is never empty, so callers must not save empty bytes as one.
    static QByteArray zipFiles(const QList<QPair<QString, QByteArray>> &entries);
    // "app.log" then "tunnel.log", both present even when empty, each dated
    // like its file (now for a missing one). Empty on failure, as zipFiles.
    static QByteArray zipAll();
};
