/*
 * Parses the NAME=value lines of a diagnostics run into a value that starts from the struct's
 * defaults, so a missing line leaves its field as it was and an unknown line is passed over.
 */
#include "server/mtproxycontainerdiagnostics.h"

#include <QStringList>

MtProxyContainerDiagnostics MtProxyContainerDiagnostics::fromOutput(const QString &output)
{
    MtProxyContainerDiagnostics result;
    for (const QString &line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const auto valueAfter = [&line](QLatin1String prefix) {
            // Trimming also drops the "\r" of a CRLF line, which would otherwise keep "yes\r" from
            // counting as "yes".
            return line.mid(prefix.size()).trimmed();
        };
        if (line.startsWith(QLatin1String("PORT_OK="))) {
            result.portReachable = valueAfter(QLatin1String("PORT_OK=")) == QLatin1String("yes");
        } else if (line.startsWith(QLatin1String("TG_OK="))) {
            result.upstreamReachable = valueAfter(QLatin1String("TG_OK=")) == QLatin1String("yes");
        } else if (line.startsWith(QLatin1String("CLIENTS="))) {
            bool ok = false;
            const qint32 count = valueAfter(QLatin1String("CLIENTS=")).toInt(&ok, 10);
            // An empty "CLIENTS=" gives 0 as well; -1 remains only when no such line came.
            result.clientsConnected = ok ? count : 0;
        } else if (line.startsWith(QLatin1String("CONF_TIME="))) {
            result.lastConfigRefresh = valueAfter(QLatin1String("CONF_TIME="));
        } else if (line.startsWith(QLatin1String("STATS="))) {
            result.statsEndpoint = valueAfter(QLatin1String("STATS="));
        }
    }
    return result;
}
