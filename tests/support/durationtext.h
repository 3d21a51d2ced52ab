#pragma once

#include <QRegularExpression>
#include <QString>

// Texts that carry a measured duration ("timeout after 700ms in …") are compared
// with the duration as a pattern: the time itself depends on the machine's load.
// In `expected`, "<duration>" stands for any duration the transport prints.
inline bool matchesWithDuration(const QString &actual, const QString &expected)
{
    const QString durationMarker = QStringLiteral("<duration>");
    const qsizetype at = expected.indexOf(durationMarker);
    if (at < 0)
        return actual == expected;
    const QString pattern = QRegularExpression::escape(expected.left(at)) +
            QStringLiteral("\\d+(\\.\\d+)?m?s") +
            QRegularExpression::escape(expected.mid(at + durationMarker.size()));
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern))
            .match(actual)
            .hasMatch();
}

// The same, for a line anywhere in a multi-line trace.
inline bool traceHasLineWithDuration(const QString &trace, const QString &expected)
{
    for (const QString &line : trace.split(QLatin1Char('\n'))) {
        if (matchesWithDuration(line, expected))
            return true;
    }
    return false;
}
