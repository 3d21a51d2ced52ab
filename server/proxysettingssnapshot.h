#pragma once

#include "configs/servercredentials.h"
#include "core/containerenum.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

class SshSession;

// The settings snapshot that the messaging-service proxies keep inside their
// container: the protocol configuration as the program last saved it, so a
// later read of the server gives those settings back rather than a guess from
// the scripts' files.
namespace corvane::ProxySettingsSnapshot {

// Writes json as compact UTF-8 text to path (relative to the container's
// root), replacing an earlier snapshot. A failure is logged as
// "<failureText> <error name>" and otherwise ignored.
void upload(SshSession &session, const ServerCredentials &credentials, DockerContainer container,
            const QJsonObject &json, const QString &path, const QString &failureText);

// Copies the members of the snapshot text over current when it is a JSON
// object; false (current untouched) for empty, broken or non-object text.
bool mergeInto(const QByteArray &snapshot, QJsonObject &current);

} // namespace corvane::ProxySettingsSnapshot
