#include "utils.h"

#include "ossignalhandler.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonParseError>
#include <QProcess>
#include <QRandomGenerator64>

namespace {

constexpr char randomAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr quint64 randomAlphabetSize = sizeof(randomAlphabet) - 1;
static_assert(randomAlphabetSize == 62);

constexpr int pgrepTimeoutMs = 30000;
// pkill ends as soon as it has signalled; the limit only guards against a hung system.
constexpr int pkillTimeoutMs = 30000;

bool readsAsProcessId(const QByteArray &line)
{
    bool ok = false;
    const qulonglong pid = line.trimmed().toULongLong(&ok);
    return ok && pid != 0;
}

} // namespace

QString Utils::SafeBase64Decode(QString text)
{
    text.replace(QLatin1Char('-'), QLatin1Char('+')).replace(QLatin1Char('_'), QLatin1Char('/'));
    // The default decoder is lenient: it skips characters outside the alphabet and
    // accepts missing padding.
    return QString::fromUtf8(QByteArray::fromBase64(text.toUtf8()));
}

QString Utils::cutToCodePoints(const QString &text, int maxCodePoints)
{
    qsizetype end = 0;
    for (int points = 0; points < maxCodePoints && end < text.size(); ++points) {
        const bool pair = text.at(end).isHighSurrogate() && end + 1 < text.size() &&
                text.at(end + 1).isLowSurrogate();
        end += pair ? 2 : 1;
    }
    return text.left(end);
}

QString Utils::JsonToString(const QJsonObject &json, QJsonDocument::JsonFormat format)
{
    return QString::fromUtf8(QJsonDocument(json).toJson(format));
}

QString Utils::JsonToString(const QJsonArray &json, QJsonDocument::JsonFormat format)
{
    return QString::fromUtf8(QJsonDocument(json).toJson(format));
}

QJsonObject Utils::JsonFromString(const QString &text)
{
    return QJsonDocument::fromJson(text.trimmed().toUtf8()).object();
}

QString Utils::VerifyJsonString(const QString &text)
{
    QJsonParseError error;
    QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error == QJsonParseError::NoError)
        return QString();
    qDebug() << QStringLiteral("WARNING: Json parse returns: ") + error.errorString();
    return jsonFaultText(error, text.toUtf8());
}

// An offset at the end of the data says it was cut short; one inside it is
// where the parser gave up, at or just after the unexpected text (counted
// from 1, in bytes).
QString Utils::jsonFaultText(const QJsonParseError &error, const QByteArray &data)
{
    qsizetype contentEnd = data.size();
    while (contentEnd > 0 && QChar::isSpace(uchar(data.at(contentEnd - 1))))
        --contentEnd;
    if (contentEnd == 0)
        return QCoreApplication::translate("QObject", "the data is empty");
    if (error.error == QJsonParseError::DeepNesting ||
        error.error == QJsonParseError::DocumentTooLarge)
        return QCoreApplication::translate("QObject",
                                           "the data is nested too deeply or is too large");
    if (error.offset >= contentEnd)
        return QCoreApplication::translate("QObject", "the data ends before it is complete");
    return QCoreApplication::translate("QObject", "unexpected text near position %1")
            .arg(error.offset + 1);
}

QString Utils::getRandomString(int length)
{
    return randomString(length, [] { return QRandomGenerator64::system()->generate64(); });
}

QString Utils::randomString(int length, const std::function<quint64()> &draw)
{
    QString result;
    if (length <= 0)
        return result;
    result.reserve(length);
    for (int i = 0; i < length; ++i) {
        // Six bits give 0..63; redrawing 62 and 63 keeps every character equally likely.
        quint64 index = draw() & 0x3f;
        while (index >= randomAlphabetSize)
            index = draw() & 0x3f;
        result.append(QLatin1Char(randomAlphabet[index]));
    }
    return result;
}

QString Utils::executable(const QString &baseName, bool absPath)
{
    if (!absPath)
        return baseName;
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + baseName;
}

QString Utils::usrExecutable(const QString &baseName)
{
    const QString sbin = QStringLiteral("/usr/sbin/") + baseName;
    if (QFileInfo::exists(sbin))
        return sbin;
    return QStringLiteral("/usr/bin/") + baseName;
}

QString Utils::openVpnExecPath()
{
    return executable(QStringLiteral("openvpn"), true);
}

QString Utils::tun2socksPath()
{
    return executable(QStringLiteral("tun2socks"), true);
}

QString Utils::wireguardExecPath()
{
    return usrExecutable(QStringLiteral("wg-quick"));
}

QString Utils::certUtilPath()
{
    return QString();
}

bool Utils::initializePath(const QString &path)
{
    QDir dir;
    if (!dir.mkpath(path))
        qWarning().noquote() << QStringLiteral("Cannot initialize path: '%1'").arg(path);
    return QFileInfo(path).isDir();
}

bool Utils::createEmptyFile(const QString &path)
{
    QFile file(path);
    const bool opened = file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.close();
    return opened;
}

bool Utils::processIsRunning(const QString &name, bool fullCommandLine)
{
    QStringList arguments;
    if (fullCommandLine)
        arguments << QStringLiteral("-f");
    // "--" keeps a name that begins with a dash from being read as an option.
    arguments << QStringLiteral("--") << name;

    QProcess process;
    OsSignalHandler::unblockTerminationSignalsInChild(process);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("pgrep"), arguments);
    if (!process.waitForStarted())
        return false;
    const bool finished = process.waitForFinished(pgrepTimeoutMs);
    if (finished && process.exitStatus() != QProcess::NormalExit)
        return false;

    // After the time limit the answer comes from what was printed so far. Every line is
    // one process; the full-command-line form looks at the first line only, the other
    // form answers true as soon as one line names a process.
    const QList<QByteArray> lines = process.readAll().split('\n');
    if (fullCommandLine)
        return readsAsProcessId(lines.value(0));
    for (const QByteArray &line : lines) {
        if (readsAsProcessId(line))
            return true;
    }
    return false;
}

bool Utils::killProcessByName(const QString &name)
{
    qDebug().noquote() << "Kill process" << name;
    QProcess process;
    OsSignalHandler::unblockTerminationSignalsInChild(process);
    process.start(QStringLiteral("pkill"), { QStringLiteral("--"), name });
    if (!process.waitForStarted())
        return false;
    if (!process.waitForFinished(pkillTimeoutMs))
        return false;
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

void Utils::logException(const std::exception &e)
{
    qCritical().noquote() << QString::fromUtf8(e.what());
    try {
        std::rethrow_if_nested(e);
    } catch (const std::exception &nested) {
        logException(nested);
    } catch (...) {
    }
}

void Utils::logException(const std::exception_ptr &ptr)
{
    if (!ptr)
        return;
    try {
        std::rethrow_exception(ptr);
    } catch (const std::exception &e) {
        logException(e);
    } catch (...) {
    }
}
