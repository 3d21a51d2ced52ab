#pragma once

#include <QRegularExpression>
#include <QString>

#include <chrono>
#include <optional>

// A duration as the transport prints it ("700ms", "0.25ms", "1.5s", "2m0.5s",
// "1h0m3s"), in milliseconds; nothing for any other text.
inline std::optional<double> durationTextMs(const QString &text)
{
    static const QRegularExpression form(QRegularExpression::anchoredPattern(
            QStringLiteral("(-?)(?:(\\d+)h)?(?:(\\d+)m)?(\\d+(?:\\.\\d+)?)(ms|s)")));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    // Hours and minutes come only with seconds, as the transport writes them.
    const bool longForm = !m.captured(2).isEmpty() || !m.captured(3).isEmpty();
    if (longForm && m.captured(5) != QLatin1String("s"))
        return std::nullopt;
    double ms = m.captured(4).toDouble() * (m.captured(5) == QLatin1String("s") ? 1000.0 : 1.0);
    ms += m.captured(3).toDouble() * 60000.0 + m.captured(2).toDouble() * 3600000.0;
    return m.captured(1).isEmpty() ? ms : -ms;
}

// Texts that carry a measured duration ("timeout after 700ms in …") are compared
// with the duration as a pattern: the time itself depends on the machine's load,
// but it must lie in [atLeast, below), bounds around the deadline it reports on.
// In `expected`, "<duration>" stands for the duration.
inline bool matchesWithDuration(const QString &actual, const QString &expected,
                                std::chrono::milliseconds atLeast, std::chrono::milliseconds below)
{
    const QString durationMarker = QStringLiteral("<duration>");
    const qsizetype at = expected.indexOf(durationMarker);
    if (at < 0)
        return actual == expected;
    const QString pattern = QRegularExpression::escape(expected.left(at)) +
            QStringLiteral("(\\S+)") +
            QRegularExpression::escape(expected.mid(at + durationMarker.size()));
    const QRegularExpressionMatch m =
            QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(actual);
    if (!m.hasMatch())
        return false;
    const std::optional<double> ms = durationTextMs(m.captured(1));
    return ms && *ms >= double(atLeast.count()) && *ms < double(below.count());
}

// The same, for a line anywhere in a multi-line trace.
inline bool traceHasLineWithDuration(const QString &trace, const QString &expected,
                                     std::chrono::milliseconds atLeast,
                                     std::chrono::milliseconds below)
{
    for (const QString &line : trace.split(QLatin1Char('\n'))) {
        if (matchesWithDuration(line, expected, atLeast, below))
            return true;
    }
    return false;
}
