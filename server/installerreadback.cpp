#include "server/installerreadback.h"

#include "server/sshsession.h"

#include <QMutex>
#include <QMutexLocker>

namespace corvane::InstallerReadback {

QMap<QString, QString> parseWireGuardStyle(const QByteArray &text)
{
    QMap<QString, QString> values;
    const QString separator = QStringLiteral(" = ");
    for (const QString &raw : QString::fromUtf8(text).split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')))
            continue;
        // A value that itself holds " = " gives three parts and is dropped
        // whole rather than cut short.
        const QStringList parts = line.split(separator);
        if (parts.size() != 2)
            continue;
        values.insert(parts.at(0).trimmed(), parts.at(1).trimmed());
    }
    return values;
}

QString collectOutput(SshSession &sshSession, const ServerCredentials &credentials,
                      const QString &command, ErrorCode &errorCode)
{
    QString output;
    QMutex mutex;
    // Both streams go into one text, so what the command says on either is
    // read the same way.
    const SshSession::OutputCallback collect = [&output, &mutex](const QString &chunk,
                                                                 libssh::Client &) {
        QMutexLocker lock(&mutex);
        output += chunk + QLatin1Char('\n');
        return ErrorCode::NoError;
    };
    errorCode = sshSession.runScript(credentials, command, collect, collect);
    QMutexLocker lock(&mutex);
    return output;
}

} // namespace corvane::InstallerReadback
