/*
 * Converts settings text to JSON integers in base 10: "443" gives 443, while "4x" or an empty text
 * gives 0.
 */
#include "configs/xrayjsonnumbers.h"

namespace corvane::xrayJsonNumbers {

qint32 toInt32(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

qint64 toInt64(const QString &text)
{
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok, 10);
    return ok ? value : 0;
}

} // namespace corvane::xrayJsonNumbers
