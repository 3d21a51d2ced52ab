#include "logger.h"

#include "privatefiles.h"
#include "servicelogcontrol.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QMetaEnum>
#include <QMutex>
#include <QReadWriteLock>
#include <QStandardPaths>
#include <QTextStream>
#include <QThread>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <utility>

#include <unistd.h>
#include <vector>

namespace {

// Functions rather than namespace-scope objects: named loggers of other files may write
// lines while the program is still loading.
QString appName()
{
    return QStringLiteral("VadevodIVE");
}

QString logFileName()
{
    return QStringLiteral("%1.log").arg(appName());
}

QString serviceLogFileName()
{
    return QStringLiteral("%1.log").arg(QStringLiteral("VadevodIVE-service"));
}

// State every line touches, shared by all threads. Lines are written under the lock
// held shared: each is one write() on a descriptor opened for appending, which the
// kernel keeps whole, so lines never interleave or tear and writers never wait for
// one another. Opening, closing and emptying the file hold it exclusively.
// Made on first use and never destroyed: lines may still be logged while the program's
// static and thread-local objects are torn down.
struct LogState
{
    QReadWriteLock lock;
    // Guards the QFile object on the rare path where a line goes through it.
    QMutex fallbackMutex;
    std::unique_ptr<QFile> file = std::make_unique<QFile>();
    bool fileIsServiceLog = false;
    // Guarded by its own mutex: the path is read inside the locked section too.
    QMutex overrideMutex;
    QString systemLogDirOverride;
};

LogState &state()
{
    static LogState *const s = new LogState;
    return *s;
}

struct PendingLine
{
    QByteArray text;
    bool isError;
};

// Qt may log from inside the locked section (a file operation that warns); the message
// handler then runs on the thread that already holds the lock. Such lines wait here and
// are written, in order, before the lock is released. Both are trivially destructible so
// logging from thread-local destructors stays safe.
thread_local bool t_holdsLock = false;
thread_local std::vector<PendingLine> *t_pending = nullptr;

// Bounds a chain of messages that log further messages while being written.
constexpr std::size_t maxPendingLines = 64;

// False when nothing could be written (the caller then goes through QFile,
// which reports the fault); a partial write is finished here.
bool writeAll(int fd, const QByteArray &bytes)
{
    if (fd < 0)
        return false;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return done > 0;
        done += n;
    }
    return true;
}

void writeToFileLocked(const QByteArray &text)
{
    QFile &file = *state().file;
    // One write() of the whole line on the append-only descriptor: the line
    // is in the file when the call returns, without a copy into QFile's
    // buffer first.
    if (file.isOpen() && !writeAll(file.handle(), text)) {
        QMutexLocker locker(&state().fallbackMutex);
        file.write(text);
        file.flush();
    }
}

// One fwrite() per line: the stream's own lock keeps console lines whole, so
// this needs not hold the file's lock.
void writeToConsole(const PendingLine &line)
{
    std::FILE *console = line.isError ? stderr : stdout;
    std::fwrite(line.text.constData(), 1, static_cast<std::size_t>(line.text.size()), console);
    std::fflush(console);
}

void emitLocked(const PendingLine &line)
{
    writeToFileLocked(line.text);
    writeToConsole(line);
}

void drainPendingLocked()
{
    if (!t_pending)
        return;
    for (std::size_t i = 0; i < t_pending->size() && i < maxPendingLines; ++i) {
        const PendingLine line = (*t_pending)[i]; // the vector may grow while this is written
        emitLocked(line);
    }
    delete t_pending;
    t_pending = nullptr;
}

// Held shared to write lines, exclusively to open, close or empty the file.
class LockedSection
{
public:
    enum Mode { Shared, Exclusive };
    explicit LockedSection(Mode mode = Exclusive)
    {
        if (mode == Shared)
            state().lock.lockForRead();
        else
            state().lock.lockForWrite();
        t_holdsLock = true;
    }
    ~LockedSection()
    {
        drainPendingLocked();
        t_holdsLock = false;
        state().lock.unlock();
    }
    LockedSection(const LockedSection &) = delete;
    LockedSection &operator=(const LockedSection &) = delete;
};

void writeLine(QByteArray text, bool isError)
{
    if (t_holdsLock) {
        if (!t_pending)
            t_pending = new std::vector<PendingLine>;
        t_pending->push_back({ std::move(text), isError });
        return;
    }
    {
        LockedSection section(LockedSection::Shared);
        writeToFileLocked(text);
    }
    writeToConsole({ text, isError });
}

const char *levelTag(Logger::LogLevel level)
{
    switch (level) {
    case Logger::Trace:
        return "[TRACE]";
    case Logger::Debug:
        return "[DEBUG]";
    case Logger::Info:
        return "[INFO]";
    case Logger::Warning:
        return "[WARNING]";
    case Logger::Error:
        return "[ERROR]";
    }
    return "";
}

// "[yyyy-MM-dd hh:mm:ss.zzzZ]" of now, in UTC. The text up to the second is
// kept per thread and made anew once a second: formatting a QDateTime cost
// more than the rest of a line.
void appendTimeStamp(QByteArray &line)
{
    thread_local time_t cachedSecond = -1;
    thread_local char cachedPrefix[64];
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    if (now.tv_sec != cachedSecond) {
        tm utc{};
        ::gmtime_r(&now.tv_sec, &utc);
        std::snprintf(cachedPrefix, sizeof(cachedPrefix), "[%04d-%02d-%02d %02d:%02d:%02d.",
                      utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min,
                      utc.tm_sec);
        cachedSecond = now.tv_sec;
    }
    const int ms = int(now.tv_nsec / 1000000);
    const char tail[] = { char('0' + ms / 100), char('0' + ms / 10 % 10), char('0' + ms % 10), 'Z',
                          ']' };
    line.append(cachedPrefix);
    line.append(tail, sizeof(tail));
}

bool isNoise(const QString &message)
{
    bool blank = true;
    for (const QChar c : message) {
        if (!c.isSpace()) {
            blank = false;
            break;
        }
    }
    if (blank)
        return true;
    if (message.contains(QLatin1String("OpenType support missing for")))
        return true;
    static const QLatin1String prefixes[] = {
        QLatin1String("Unknown property"),
        QLatin1String("Could not create pixmap"),
        QLatin1String("Populating font"),
        QLatin1String("stale focus object"),
    };
    for (const QLatin1String &prefix : prefixes) {
        if (message.startsWith(prefix))
            return true;
    }
    return false;
}

// The data location holds the user's whole data when the organisation or application
// name is unset; only a location that is clearly this program's own may be removed.
bool isOwnDataLocation(const QString &location)
{
    const QString org = QCoreApplication::organizationName();
    const QString app = QCoreApplication::applicationName();
    if (org.isEmpty() || app.isEmpty() || org.contains(QLatin1Char('/')) ||
        app.contains(QLatin1Char('/')))
        return false;
    return location.endsWith(QLatin1Char('/') + org + QLatin1Char('/') + app);
}

} // namespace

struct Logger::LogStreamer::Data
{
    QString buffer;
    // Made at the first manipulator or floating-point value; until then text
    // and integers are appended directly, as a stream per line cost more than
    // the rest of the line together. Once made, everything goes through it,
    // so the order holds and manipulators apply as before.
    std::unique_ptr<QTextStream> stream;

    QTextStream &textStream()
    {
        if (!stream)
            stream = std::make_unique<QTextStream>(&buffer,
                                                   QIODevice::WriteOnly | QIODevice::Append);
        return *stream;
    }
    template <typename T> void number(T value)
    {
        if (stream)
            *stream << value << ' ';
        else
            buffer += QString::number(value) + QLatin1Char(' ');
    }
    void text(const QString &text)
    {
        if (stream) {
            *stream << text;
        } else {
            buffer += text;
        }
    }
};

Logger::LogStreamer::LogStreamer(Logger *logger, LogLevel level)
    : m_logger(logger), m_logLevel(level), m_data(std::make_unique<Data>())
{
}

Logger::LogStreamer::~LogStreamer()
{
    if (m_data->stream)
        m_data->stream->flush();
    const QByteArray text = std::move(m_data->buffer).trimmed().toUtf8();
    const QByteArray name = m_logger ? m_logger->m_classNameUtf8 : QByteArray();
    QByteArray line;
    line.reserve(64 + name.size() + text.size());
    appendTimeStamp(line);
    line += ' ';
    line += levelTag(m_logLevel);
    line += " VadevodIVE ";
    line += name;
    line += " : ";
    line += text;
    line += '\n';
    writeLine(std::move(line), m_logLevel == Error);
}

Logger::LogStreamer &Logger::LogStreamer::item(const QString &text)
{
    m_data->text(text);
    m_data->text(QStringLiteral(" "));
    return *this;
}

// Numbers go through the stream once there is one, so manipulators such as Qt::hex apply
// to them.
Logger::LogStreamer &Logger::LogStreamer::operator<<(int value)
{
    m_data->number(value);
    return *this;
}

Logger::LogStreamer &Logger::LogStreamer::operator<<(unsigned int value)
{
    m_data->number(value);
    return *this;
}

Logger::LogStreamer &Logger::LogStreamer::operator<<(long value)
{
    m_data->number(value);
    return *this;
}

Logger::LogStreamer &Logger::LogStreamer::operator<<(unsigned long value)
{
    m_data->number(value);
    return *this;
}

Logger::LogStreamer &Logger::LogStreamer::operator<<(long long value)
{
    m_data->number(static_cast<qlonglong>(value));
    return *this;
}

Logger::LogStreamer &Logger::LogStreamer::operator<<(unsigned long long value)
{
    m_data->number(static_cast<qulonglong>(value));
    return *this;
}

Logger::LogStreamer &Logger::LogStreamer::operator<<(double value)
{
    // The stream's own notation for floating-point values.
    m_data->textStream() << value << ' ';
    return *this;
}

Logger::LogStreamer &Logger::LogStreamer::operator<<(const char *text)
{
    return item(QString::fromUtf8(text));
}

Logger::LogStreamer &Logger::LogStreamer::operator<<(const QString &text)
{
    return item(text);
}

Logger::LogStreamer &Logger::LogStreamer::operator<<(const QByteArray &bytes)
{
    return item(QString::fromUtf8(bytes));
}

Logger::LogStreamer &Logger::LogStreamer::operator<<(const void *pointer)
{
    return item(QStringLiteral("0x") +
                QString::number(reinterpret_cast<quintptr>(pointer), 16).toLower());
}

Logger::LogStreamer &Logger::LogStreamer::operator<<(const QJsonObject &object)
{
    return item(QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented)));
}

Logger::LogStreamer &Logger::LogStreamer::operator<<(const QList<QString> &list)
{
    return item(QLatin1Char('[') + list.join(QLatin1Char(',')) + QLatin1Char(']'));
}

Logger::LogStreamer &Logger::LogStreamer::operator<<(QTextStream &(*manipulator)(QTextStream &))
{
    m_data->textStream() << manipulator;
    return *this;
}

void Logger::LogStreamer::addMetaEnum(unsigned long long value, const QMetaObject *metaObject,
                                      const char *enumName)
{
    QString text;
    const int index = metaObject ? metaObject->indexOfEnumerator(enumName) : -1;
    if (index < 0) {
        text = QString::fromUtf8(enumName) + QLatin1Char('(') + QString::number(value) +
                QLatin1Char(')');
        m_data->text(text);
        return;
    }
    const QMetaEnum metaEnum = metaObject->enumerator(index);
    if (metaEnum.scope())
        text += QString::fromUtf8(metaEnum.scope()) + QStringLiteral("::");
    const char *key = metaEnum.valueToKey(static_cast<int>(value));
    if (key && !metaEnum.isScoped()) {
        text += QString::fromUtf8(key);
    } else {
        text += QString::fromUtf8(metaEnum.name());
        if (key)
            text += QStringLiteral("::") + QString::fromUtf8(key);
        else
            text += QLatin1Char('(') + QString::number(value) + QLatin1Char(')');
    }
    m_data->text(text);
}

Logger::Logger(const QString &className) : QObject(nullptr), m_classNameUtf8(className.toUtf8()) { }

Logger *Logger::Instance()
{
    static Logger *const instance = [] {
        auto *logger = new Logger(QString());
        // The user interface reads this object; it belongs with the application object.
        if (QCoreApplication *app = QCoreApplication::instance())
            logger->moveToThread(app->thread());
        return logger;
    }();
    return instance;
}

Logger::LogStreamer Logger::error()
{
    return LogStreamer(this, Error);
}

Logger::LogStreamer Logger::warning()
{
    return LogStreamer(this, Warning);
}

Logger::LogStreamer Logger::info()
{
    return LogStreamer(this, Info);
}

Logger::LogStreamer Logger::debug()
{
    return LogStreamer(this, Debug);
}

QString Logger::sensitive(const QString &)
{
    return QStringLiteral("XXXXXXXX");
}

bool Logger::init(bool isServiceLogger)
{
    const QString dir = isServiceLogger ? systemLogDir() : userLogsDir();
    const QString fileName = isServiceLogger ? serviceLogFileName() : logFileName();
    // The user's log holds site names, addresses and host names: it is the
    // user's alone, whatever the umask, and so is its folder.
    if (isServiceLogger ? !QDir().mkpath(dir) : !PrivateFiles::makePrivateFolder(dir))
        return false;
    const QString path = dir + QLatin1Char('/') + fileName;
    if (!isServiceLogger && !PrivateFiles::makePrivateFile(path)) {
        qWarning() << "Cannot open log file:" << fileName;
        return false;
    }

    // Opened before the current log is touched, so a failure leaves logging as it was.
    auto file = std::make_unique<QFile>(path);
    {
        LockedSection section;
        if (!file->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
            // Runs under the lock: the handler's line is written once the lock is released.
            qWarning() << "Cannot open log file:" << fileName;
            return false;
        }
        LogState &s = state();
        s.file.swap(file);
        s.fileIsServiceLog = isServiceLogger;
    }
    qInstallMessageHandler(messageHandler);
    return true;
}

void Logger::deInit()
{
    LockedSection section;
    state().file->close();
}

void Logger::clearLogs(bool isServiceLogger)
{
    const QString path = isServiceLogger ? serviceLogsFilePath() : userLogsFilePath();
    bool reopen = false;
    bool reopenServiceLog = false;
    {
        LockedSection section;
        LogState &s = state();
        reopen = s.file->isOpen();
        reopenServiceLog = s.fileIsServiceLog;
        s.file->close();

        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            file.resize(0);
            file.close();
        }
    }
    // Reopen the log that was being written, not the one just emptied: clearing the
    // service's log must not redirect the program's own lines into it.
    if (reopen)
        init(reopenServiceLog);
}

void Logger::cleanUp()
{
    clearLogs(false);
    // The log folder is about to go; reopening the log later would bring it back.
    deInit();
    const QString location = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (isOwnDataLocation(location)) {
        QDir(location).removeRecursively();
    } else {
        qWarning().noquote() << "Logger::cleanUp(): refusing to remove" << location
                             << "as it is not the program's own data folder";
    }
    clearLogs(true);
}

bool Logger::setServiceLogsEnabled(bool enabled)
{
    ServiceLogControl *control = ServiceLogControl::instance();
    if (control && control->setServiceLogsEnabled(enabled)) {
        qDebug() << "Logger::setServiceLogsEnabled(): Logs transitioned to be"
                 << (enabled ? "enabled" : "disabled");
        return true;
    }
    qWarning() << "Logger::setServiceLogsEnabled(): Service is not running";
    return false;
}

void Logger::clearServiceLogs()
{
    ServiceLogControl *control = ServiceLogControl::instance();
    if (control && control->clearServiceLogs()) {
        qDebug() << "Logger::clearServiceLogs(): Logs cleared";
        return;
    }
    qWarning() << "Logger::clearServiceLogs(): Service is not running";
}

QString Logger::userLogsDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
            QStringLiteral("/log");
}

QString Logger::userLogsFilePath()
{
    return userLogsDir() + QLatin1Char('/') + logFileName();
}

QString Logger::systemLogDir()
{
    {
        QMutexLocker locker(&state().overrideMutex);
        if (!state().systemLogDirOverride.isEmpty())
            return state().systemLogDirOverride;
    }
    return QStringLiteral("/var/log/%1").arg(appName());
}

QString Logger::serviceLogsFilePath()
{
    return systemLogDir() + QLatin1Char('/') + serviceLogFileName();
}

void Logger::setSystemLogDirForTests(const QString &dir)
{
    QMutexLocker locker(&state().overrideMutex);
    state().systemLogDirOverride = dir;
}

void messageHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (isNoise(message))
        return;

    Logger *logger = Logger::Instance();
    switch (type) {
    case QtDebugMsg:
        logger->debug() << message;
        break;
    case QtWarningMsg:
        logger->warning() << message;
        break;
    case QtCriticalMsg:
        logger->error() << message;
        break;
    case QtInfoMsg:
        logger->info() << message;
        break;
    case QtFatalMsg:
        logger->error() << message;
        // A fatal message raised inside the locked section would otherwise be lost.
        if (t_holdsLock)
            drainPendingLocked();
        std::abort();
    }
}
