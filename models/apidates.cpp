#include "models/apidates.h"

#include "configs/apiutils.h"

#include <QDateTime>
#include <QLocale>

namespace apiDates {

QString localDayText(const QString &isoDateTime)
{
    // The same reading as the end-date tests, so a date that counts as
    // expired is also one that is shown.
    const QDateTime utc = apiUtils::subscriptionEndUtcFromString(isoDateTime);
    if (!utc.isValid())
        return QString();
    // The C locale names months in English whatever the user's locale is.
    return QLocale::c().toString(utc.toLocalTime(), QStringLiteral("d MMM yyyy"));
}

} // namespace apiDates
