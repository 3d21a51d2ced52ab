#pragma once

#include <QString>

// Settings hold numbers as text; Xray's JSON wants numbers. A text that is not
// a decimal number of the stated width becomes 0, never an error.
namespace corvane::xrayJsonNumbers {

qint32 toInt32(const QString &text);
qint64 toInt64(const QString &text);

} // namespace corvane::xrayJsonNumbers
