#pragma once

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QtGlobal>

#include <memory>

class QTextStream;
struct QMetaObject;

// One log-line format for the whole program: "[time UTC] [LEVEL] VadevodIVE <name> : text".
// Every line goes to the log file while file logging is on, and always to the console
// (standard error for errors). Components with a name of their own keep a file-local
// Logger; everything else logs through Qt's message functions, which messageHandler
// routes here once file logging has been initialised.
class Logger : public QObject
{
    Q_OBJECT

public:
    // A fixed underlying type keeps values outside the five levels defined; they print
    // an empty tag.
    enum LogLevel : int { Trace = 0, Debug = 1, Info = 2, Warning = 3, Error = 4 };

    // One line under construction: every value streamed in is followed by one blank;
    // the destructor writes the finished line.
    class LogStreamer
    {
    public:
        LogStreamer(Logger *logger, LogLevel level);
        ~LogStreamer();

        LogStreamer(const LogStreamer &) = delete;
        LogStreamer &operator=(const LogStreamer &) = delete;
        LogStreamer(LogStreamer &&) = delete;
        LogStreamer &operator=(LogStreamer &&) = delete;

        // Every integer type has its own overload, so signed values keep their sign
        // and no call is ambiguous; floating-point values are not truncated.
        LogStreamer &operator<<(int value);
        LogStreamer &operator<<(unsigned int value);
        LogStreamer &operator<<(long value);
        LogStreamer &operator<<(unsigned long value);
        LogStreamer &operator<<(long long value);
        LogStreamer &operator<<(unsigned long long value);
        LogStreamer &operator<<(double value);
        LogStreamer &operator<<(const char *text);
        LogStreamer &operator<<(const QString &text);
        LogStreamer &operator<<(const QByteArray &bytes);
        LogStreamer &operator<<(const void *pointer);
        LogStreamer &operator<<(const QJsonObject &object);
        LogStreamer &operator<<(const QList<QString> &list);
        LogStreamer &operator<<(QTextStream &(*manipulator)(QTextStream &));

        // Appends the symbolic name of an enumeration value (no blank after it).
        void addMetaEnum(unsigned long long value, const QMetaObject *metaObject,
                         const char *enumName);

    private:
        struct Data;
        LogStreamer &item(const QString &text);

        Logger *m_logger;
        LogLevel m_logLevel;
        std::unique_ptr<Data> m_data;
    };

    explicit Logger(const QString &className);

    // The unnamed logger that Qt's messages are written through.
    static Logger *Instance();

    LogStreamer error();
    LogStreamer warning();
    LogStreamer info();
    LogStreamer debug();

    static QString sensitive(const QString &value);

    // false: the user's log; true: the privileged service's log.
    static bool init(bool isServiceLogger = false);
    static void deInit();
    static void clearLogs(bool isServiceLogger);
    static void cleanUp();

    static bool setServiceLogsEnabled(bool enabled);
    static void clearServiceLogs();

    static QString userLogsDir();
    static QString userLogsFilePath();
    static QString systemLogDir();
    static QString serviceLogsFilePath();

    // Test seam: tests point the service log's folder at a private directory instead of
    // /var/log; an empty text restores the real folder. Changes nothing else.
    static void setSystemLogDirForTests(const QString &dir);

private:
    QString m_className;
    QByteArray m_classNameUtf8; // m_className as every line writes it
};

void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);
