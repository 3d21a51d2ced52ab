#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

// Reading and adjusting the Xray client configuration that the local proxy runs.
namespace corvane::xrayConfigUtils {

// Sets "port" of the first inbound in place; false, with the configuration unchanged,
// when there is no first inbound object.
bool setInboundPort(QJsonObject &config, int port);

// The client configuration text kept in "last_config" of the first Xray container of a
// stored server entry that has a non-empty one; not parsed here.
std::optional<QString> extractLastConfig(const QJsonObject &serverConfig);

} // namespace corvane::xrayConfigUtils
