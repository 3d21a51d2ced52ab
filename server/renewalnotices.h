#pragma once

#include "core/errorcode.h"

#include <QDateTime>
#include <QObject>
#include <QString>

// Where a failed renewal of a server's certificates is told, whichever
// operation met it (listing clients, issuing, applying settings): the
// operation itself goes on, but the administrator must learn of it before
// clients are refused. One object for the process; report() may be called
// from any thread, and receivers on another thread get the signal queued.
class RenewalNotices : public QObject
{
    Q_OBJECT

public:
    static RenewalNotices *instance();

    // `end` is when clients will be refused (invalid when it could not be
    // read).
    void report(corvane::ErrorCode code, const QDateTime &end);
    // The text shown: the code's own text and the date.
    static QString message(corvane::ErrorCode code, const QDateTime &end);

signals:
    void renewalFailed(int code, const QString &message);

private:
    RenewalNotices() = default;
};
