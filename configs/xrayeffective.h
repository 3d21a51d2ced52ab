#pragma once

#include <QJsonObject>
#include <QString>

namespace corvane {
struct XrayServerConfig;
}

// Turns stored Xray settings (spelled as the settings editor and older entries
// spell them) into the values Xray's own JSON expects. Every writer of Xray
// JSON goes through these, so the server file, the client configuration and
// the comparison views cannot disagree.
namespace corvane::xrayEffective {

QString security(const XrayServerConfig &config);
QString clientFlow(const XrayServerConfig &config);
QString serverFlow(const XrayServerConfig &config);
QString network(const XrayServerConfig &config);
QString xhttpMode(const QString &storedMode);
QString xhttpModeSent(const XrayServerConfig &config);
QString sessionSeqPlacement(const QString &storedPlacement);
QString uplinkDataPlacement(const QString &storedPlacement);
QString xPaddingPlacement(const QString &storedPlacement);
QString xPaddingMethod(const QString &storedMethod);
QString range(const QString &min, const QString &max);
// Writes key = "min-max" unless both are empty; an empty bound takes its default.
void putRangeIfAny(QJsonObject &target, const char *key, QString min, QString max,
                   const char *defaultMin, const char *defaultMax);

} // namespace corvane::xrayEffective
