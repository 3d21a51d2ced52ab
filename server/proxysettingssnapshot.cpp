/*
 * Saves a JSON object as a file in a container and lays such a saved text back over a current
 * object. upload returns nothing, so the log is the one place where its failure shows. mergeInto
 * works on bytes the caller has already read and touches the current object only once they have
 * parsed as a JSON object.
 */
#include "server/proxysettingssnapshot.h"

#include "core/errorcode.h"
#include "core/logger.h"
#include "server/sshsession.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QMetaEnum>

namespace corvane::ProxySettingsSnapshot {

namespace {

Logger &proxySettingsSnapshotLogger()
{
    static Logger instance(QStringLiteral("ProxySettingsSnapshot"));
    return instance;
}

} // namespace

void upload(SshSession &session, const ServerCredentials &credentials, DockerContainer container,
            const QJsonObject &json, const QString &path, const QString &failureText)
{
    const QString text = QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact));
    const ErrorCode result = session.uploadTextFileToContainer(container, credentials, text, path,
                                                               libssh::ScpOverwriteExisting);
    if (result != ErrorCode::NoError) {
        // The snapshot holds the proxy secrets: only the failure is told.
        const char *name = QMetaEnum::fromType<ErrorCode>().valueToKey(int(result));
        // valueToKey gives null for a number that is no member of the enumeration; the log then
        // shows the number itself.
        proxySettingsSnapshotLogger().warning()
                << failureText << (name ? QString::fromLatin1(name) : QString::number(int(result)));
    }
}

bool mergeInto(const QByteArray &snapshot, QJsonObject &current)
{
    if (snapshot.trimmed().isEmpty())
        return false;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(snapshot, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return false;
    const QJsonObject object = document.object();
    // Only top-level members are merged: {"a":1,"b":2} under the snapshot {"b":3} becomes
    // {"a":1,"b":3}, and a nested object is replaced whole.
    for (auto it = object.begin(); it != object.end(); ++it)
        current.insert(it.key(), it.value());
    return true;
}

} // namespace corvane::ProxySettingsSnapshot
