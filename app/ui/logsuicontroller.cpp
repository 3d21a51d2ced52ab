/*
 * Feeds the log viewer and exports the logs, keeping file reading and archive building on worker
 * threads and their results on this object's thread. A load replaces the shown text and, for the
 * app log, records the file and offset where it ended; the live tail then reads on from that
 * offset once a second. When the tail can no longer be continued it emits reloadRequired, and the
 * receiver is expected to call load again. Exports run one at a time under a busy flag, with the
 * bytes produced on a worker and saved afterwards on this object's thread.
 */
#include "app/ui/logsuicontroller.h"

#include "app/services/logscontroller.h"
#include "app/services/settingscontroller.h"
#include "app/services/systemcontroller.h"
#include "core/logger.h"

#include <QClipboard>
#include <QDateTime>
#include <QFile>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QtConcurrent>

#include <cmath>
#include <utility>

namespace {

Logger logsUiControllerLogger(QStringLiteral("LogsUiController"));

// Relies on LogsController::files listing the newest file last; an empty result means there is no
// app log yet.
QString newestAppLogFile()
{
    const QStringList files = LogsController::files(LogsController::App);
    return files.isEmpty() ? QString() : files.constLast();
}

bool isTunnel(const QString &stream)
{
    return stream == QLatin1String("tunnel");
}

} // namespace

LogsUiController::LogsUiController(SettingsController *settingsController, QObject *parent)
    : QObject(parent), m_settingsController(settingsController)
{
    // Only configured here: ticks begin with startLiveTail.
    m_liveTailTimer.setInterval(1000);
    m_liveTailTimer.setSingleShot(false);
    connect(&m_liveTailTimer, &QTimer::timeout, this, &LogsUiController::onLiveTailTimeout);
    // The cast fails under a plain QCoreApplication, which has no application states; the live
    // tail then simply runs without pausing.
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::applicationStateChanged, this,
                &LogsUiController::onApplicationStateChanged);
    }
}

QString LogsUiController::appLogSize() const
{
    return formatSize(LogsController::size(LogsController::App));
}

QString LogsUiController::tunnelLogSize() const
{
    return formatSize(LogsController::size(LogsController::Tunnel));
}

bool LogsUiController::hasLogs() const
{
    return LogsController::size(LogsController::App) > 0 ||
            LogsController::size(LogsController::Tunnel) > 0;
}

QString LogsUiController::viewerStream() const
{
    return m_viewerStream;
}

void LogsUiController::setViewerStream(const QString &stream)
{
    if (m_viewerStream == stream)
        return;
    m_viewerStream = stream;
    emit viewerStreamChanged();
}

bool LogsUiController::isBusy() const
{
    return m_busy;
}

QString LogsUiController::formatSize(qint64 bytes) const
{
    // Without a settings controller the numbers follow the default locale instead of the interface
    // language.
    const QLocale locale =
            m_settingsController ? m_settingsController->getAppLanguage() : QLocale();
    if (bytes < 1024)
        return tr("%1 B").arg(locale.toString(bytes));
    if (bytes < 1048576) {
        // Adding 0.5 before the floor rounds to the nearest whole: 1536 bytes is 1.5, shown as 2
        // KB. Just below the next limit, 1048575 bytes still counts as KB and rounds to 1024.
        const auto kib = static_cast<qint64>(std::floor(double(bytes) / 1024.0 + 0.5));
        return tr("%1 KB").arg(locale.toString(kib));
    }
    return tr("%1 MB").arg(locale.toString(double(bytes) / 1048576.0, 'f', 1));
}

QString LogsUiController::loadedText() const
{
    return m_loadedText;
}

void LogsUiController::setLiveTailIntervalForTesting(int msecs)
{
    m_liveTailTimer.setInterval(msecs);
}

void LogsUiController::refreshSizes()
{
    emit sizesChanged();
}

void LogsUiController::load(const QString &stream)
{
    // Numbers each request. If load runs twice quickly, the first result arrives with generation 1
    // while the counter stands at 2 and is dropped, whichever worker ends first.
    const qint64 generation = ++m_loadGeneration;
    const bool tunnel = isTunnel(stream);

    auto *watcher = new QFutureWatcher<LoadResult>(this);
    connect(watcher, &QFutureWatcherBase::finished, this,
            [this, watcher, generation, tunnel, stream] {
                // Deferred, because the watcher is still emitting the signal that runs this
                // lambda.
                watcher->deleteLater();
                // Not cancelled, only outrun: a newer request owns the viewer now.
                if (generation != m_loadGeneration || watcher->future().resultCount() == 0)
                    return;
                const LoadResult result = watcher->result();
                m_loadedText = result.text;
                // Only the app log has a live tail. Taking the end position of this very read lets
                // the next tick go on right after the shown text, with no gap or repeat.
                if (!tunnel) {
                    m_liveTailPath = result.path;
                    m_liveTailOffset = result.endPos;
                }
                emit streamLoaded(stream, result.text);
            });
    // The worker captures just the flag, not this, so it touches no member and may still be
    // running when the controller is destroyed.
    watcher->setFuture(QtConcurrent::run([tunnel] {
        LoadResult result;
        // Noted before the read: if the log rotates in between, the older path is stored, and the
        // next tick sees a different newest file and asks for a reload.
        if (!tunnel)
            result.path = newestAppLogFile();
        result.text = LogsController::readTail(
                tunnel ? LogsController::Tunnel : LogsController::App, &result.endPos, tailBudget);
        return result;
    }));
}

void LogsUiController::startLiveTail()
{
    // Starts at the file's present end, so earlier lines come only from load(). A load that
    // finishes later moves the offset to where its own read ended.
    m_liveTailActive = true;
    m_liveTailPath = newestAppLogFile();
    m_liveTailOffset = LogsController::fileSize(m_liveTailPath);
    m_liveTailTimer.start();
}

void LogsUiController::stopLiveTail()
{
    // Clearing the flag matters as much as stopping the timer: otherwise the next return to the
    // foreground would start it again.
    m_liveTailActive = false;
    m_liveTailTimer.stop();
}

void LogsUiController::onLiveTailTimeout()
{
    const QString path = newestAppLogFile();
    QFile file(path);
    // A file that is missing or cannot be opened counts as size 0, which the next check treats as
    // cleared if something had been read before.
    const qint64 size = file.open(QIODevice::ReadOnly) ? file.size() : 0;

    // Rotated, replaced or cleared: what is shown no longer matches the file.
    if (path != m_liveTailPath || size < m_liveTailOffset) {
        // Updated before the signal, so the following tick does not ask again while the reload is
        // still running.
        m_liveTailPath = path;
        m_liveTailOffset = size;
        emit reloadRequired();
        return;
    }
    if (size == m_liveTailOffset || !file.seek(m_liveTailOffset))
        return;

    // Reads up to the size measured above; bytes written since then wait for the next tick.
    QByteArray bytes = file.read(size - m_liveTailOffset);
    // Half a line stays in the file until the logger has finished it.
    const qsizetype lastLineFeed = bytes.lastIndexOf('\n');
    if (lastLineFeed < 0)
        return;
    // With offset 100 and size 130, a last line feed at index 19 yields 20 bytes and moves the
    // offset to 120; the other 10 are read again later. Cutting at a line feed also never splits a
    // UTF-8 character, since that byte does not occur inside a longer sequence.
    bytes.truncate(lastLineFeed + 1);
    m_liveTailOffset += bytes.size();

    const QString text = QString::fromUtf8(bytes);
    m_loadedText += text;
    // Keeps the shown text from growing without end: past the limit the viewer is told to load a
    // fresh tail, which replaces the text, instead of appending.
    if (m_loadedText.size() > maxShownCharacters)
        emit reloadRequired();
    else
        emit appended(text);
}

void LogsUiController::onApplicationStateChanged(Qt::ApplicationState state)
{
    // The flag, not the timer, tells whether the tail is wanted, because the timer is also stopped
    // during a pause.
    if (!m_liveTailActive)
        return;
    switch (state) {
    case Qt::ApplicationSuspended:
    case Qt::ApplicationHidden:
        m_liveTailTimer.stop();
        break;
    // An inactive window may still be visible, so losing focus does not pause the tail. Moving
    // between active and inactive finds the timer running and changes nothing.
    case Qt::ApplicationInactive:
    case Qt::ApplicationActive:
        // Lines written while paused came in unseen: show a fresh tail.
        if (!m_liveTailTimer.isActive()) {
            m_liveTailTimer.start();
            emit reloadRequired();
        }
        break;
    }
}

void LogsUiController::copyLoaded()
{
    QString text = m_loadedText;
    if (text.size() > tailBudget) {
        text = text.right(tailBudget);
        // A cut line would be misread: the copy starts at a line start.
        const qsizetype lineFeed = text.indexOf(QLatin1Char('\n'));
        // Without a line feed the index is -1, so mid(0) keeps the whole cut text rather than
        // copying nothing.
        text = text.mid(lineFeed + 1);
    }
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

QString LogsUiController::defaultFileName(const QString &kind) const
{
    const QString product = QStringLiteral("VadevodIVE");
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // A kind other than "all" or "tunnel" is named as the app log, matching the stream that
    // exportStream would pick for it.
    if (kind == QLatin1String("all"))
        return QStringLiteral("%1-logs-%2.zip").arg(product, stamp);
    const QString stream = isTunnel(kind) ? QStringLiteral("tunnel") : QStringLiteral("app");
    return QStringLiteral("%1-%2-%3.log").arg(product, stream, stamp);
}

void LogsUiController::exportStream(const QString &stream, const QString &fileName)
{
    const LogsController::Stream which =
            isTunnel(stream) ? LogsController::Tunnel : LogsController::App;
    // The producer runs on a worker and the consumer back on this object's thread, so both capture
    // their values by copy; the arguments are gone by then.
    runExport([which] { return LogsController::readAll(which); },
              [fileName](const QByteArray &bytes, bool *cancelled) {
                  return SystemController::saveFile(fileName, bytes, QStringLiteral("text/plain"),
                                                    cancelled);
              });
}

void LogsUiController::saveAll(const QString &fileName)
{
    runExport([] { return LogsController::zipAll(); },
              [fileName](const QByteArray &bytes, bool *cancelled) {
                  // An archive is never empty: no bytes means it could not be
                  // built, and an empty file must not pass for one.
                  if (bytes.isEmpty())
                      return false;
                  return SystemController::saveFile(fileName, bytes,
                                                    QStringLiteral("application/zip"), cancelled);
              });
}

void LogsUiController::shareStream(const QString &stream)
{
    Q_UNUSED(stream)
}

void LogsUiController::runExport(Producer producer, Consumer consumer)
{
    // A second request during an export is ignored and gets no exportFinished of its own.
    if (m_busy)
        return;
    setBusy(true);

    auto *watcher = new QFutureWatcher<QByteArray>(this);
    // Connected before setFuture, so that even a producer that ends at once is noticed.
    connect(watcher, &QFutureWatcherBase::finished, this,
            [this, watcher, consumer = std::move(consumer)] {
                watcher->deleteLater();
                const QByteArray bytes =
                        watcher->future().resultCount() > 0 ? watcher->result() : QByteArray();
                bool cancelled = false;
                const bool ok = consumer(bytes, &cancelled);
                if (!ok) {
                    logsUiControllerLogger.info() << "LogsUiController: save or share"
                                                  << (cancelled ? "was cancelled" : "failed");
                }
                // Cleared before the result is announced, so a handler of exportFinished can start
                // the next export straight away. The cancelled flag is passed on only with a
                // failure; a success reports false for it.
                setBusy(false);
                emit exportFinished(ok, ok ? false : cancelled);
            });
    watcher->setFuture(QtConcurrent::run(std::move(producer)));
}

void LogsUiController::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    emit busyChanged();
}
