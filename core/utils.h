#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QObject>
#include <QString>

#include <exception>
#include <functional>

// Small stateless helpers shared by several subsystems: URL-safe base64, JSON text,
// random strings, executable paths, directories and empty files, process checks, and
// logging of exceptions. Nothing here throws; failures come back as empty or false.
class Utils : public QObject
{
    Q_OBJECT

public:
    static QString SafeBase64Decode(QString text);
    static QString JsonToString(const QJsonObject &json, QJsonDocument::JsonFormat format);
    static QString JsonToString(const QJsonArray &json, QJsonDocument::JsonFormat format);
    static QJsonObject JsonFromString(const QString &text);
    // Empty when the text is a JSON document, else the parser's complaint in
    // the user's language (jsonFaultText); the parser's own text goes to the log.
    static QString VerifyJsonString(const QString &text);
    // What is wrong with `data`, which the parser refused with `error`, in the
    // user's language: Qt's own text is English and names its grammar.
    static QString jsonFaultText(const QJsonParseError &error, const QByteArray &data);

    // Drawn from the system's secure random source; empty for lengths below 1.
    static QString getRandomString(int length);

    // The text's first `maxCodePoints` code points: a surrogate pair is kept
    // whole or left out, never cut in half.
    static QString cutToCodePoints(const QString &text, int maxCodePoints);
    // The same with the 64-bit draws supplied by the caller (tests check the rejection
    // of the two values that do not map to a character).
    static QString randomString(int length, const std::function<quint64()> &draw);

    static QString executable(const QString &baseName, bool absPath);
    static QString usrExecutable(const QString &baseName);
    static QString openVpnExecPath();
    static QString tun2socksPath();
    static QString wireguardExecPath();
    static QString certUtilPath();

    static bool initializePath(const QString &path);
    static bool createEmptyFile(const QString &path);

    static bool processIsRunning(const QString &name, bool fullCommandLine = false);
    static bool killProcessByName(const QString &name);

    static void logException(const std::exception &e);
    static void logException(const std::exception_ptr &ptr);
};
