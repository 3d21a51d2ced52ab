#pragma once

#include <QString>

// How the hosted-service models show a date the gateway sends as ISO 8601.
namespace apiDates {

// The local calendar day of an ISO 8601 date-time (with or without
// milliseconds) as "d MMM yyyy" with English month names, e.g. "5 Mar 2026";
// empty for an empty or unreadable text.
QString localDayText(const QString &isoDateTime);

} // namespace apiDates
