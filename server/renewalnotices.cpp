/*
 * Builds the text about a failed certificate renewal and sends it to the receivers of one
 * process-wide object; report gets its text from message and emits it.
 */
#include "server/renewalnotices.h"

#include <QLocale>

RenewalNotices *RenewalNotices::instance()
{
    static RenewalNotices notices;
    return &notices;
}

void RenewalNotices::report(corvane::ErrorCode code, const QDateTime &end)
{
    emit renewalFailed(int(code), message(code, end));
}

QString RenewalNotices::message(corvane::ErrorCode code, const QDateTime &end)
{
    const QString text = errorString(code);
    // Without a readable end date the error's own text stands alone.
    if (!end.isValid())
        return text;
    // The day is taken in UTC, whatever the local time zone, and written in the default locale's
    // long form.
    const QString date = QLocale().toString(end.toUTC().date(), QLocale::LongFormat);
    return text + QLatin1Char(' ') +
            (code == corvane::ErrorCode::ServerCertificateAuthorityEnding
                     ? QObject::tr("Reinstall before %1.").arg(date)
                     : QObject::tr("Clients will be refused from %1.").arg(date));
}
