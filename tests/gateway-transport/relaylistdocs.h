#pragma once

// Relay-list documents made the way the storage side makes them, with the
// openssl CLI (SHA-512 of the PEM file for key and IV, `enc -aes-256-cbc
// -base64`), so our decoder is checked against a real tool, not against itself.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace testsupport {

inline QByteArray runOpenssl(const QStringList &args, const QByteArray &input = {})
{
    QProcess p;
    p.start(QStringLiteral("openssl"), args);
    if (!p.waitForStarted(30000))
        return {};
    p.write(input);
    p.closeWriteChannel();
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return p.readAllStandardOutput();
}

// The 128 hex digits of SHA-512 over the file's bytes.
inline QByteArray sha512HexOfFile(const QString &path)
{
    const QByteArray out = runOpenssl(
            { QStringLiteral("dgst"), QStringLiteral("-sha512"), QStringLiteral("-r"), path });
    return out.left(128);
}

// `json` encrypted for the key in pemPath; base64 with a line feed every 64
// characters, or on one line.
inline QByteArray encryptListDocument(const QString &pemPath, const QByteArray &json,
                                      bool lineBreaks)
{
    const QByteArray hex = sha512HexOfFile(pemPath);
    if (hex.size() != 128)
        return {};
    QStringList args{ QStringLiteral("enc"),    QStringLiteral("-aes-256-cbc"),
                      QStringLiteral("-K"),     QString::fromLatin1(hex.mid(0, 64)),
                      QStringLiteral("-iv"),    QString::fromLatin1(hex.mid(64, 32)),
                      QStringLiteral("-base64") };
    if (!lineBreaks)
        args << QStringLiteral("-A");
    return runOpenssl(args, json);
}

} // namespace testsupport
