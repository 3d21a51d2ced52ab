#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class SettingsController;

// The QML adaptor of the logs, published by the composition root: sizes,
// the viewer's tail of a stream, the live tail of the client log, copy, and
// exports of one stream or of both as a zip. Reading and packing run on the
// global thread pool; every field is touched on the GUI thread only. The
// settings facade is not owned.
class LogsUiController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString appLogSize READ appLogSize NOTIFY sizesChanged)
    Q_PROPERTY(QString tunnelLogSize READ tunnelLogSize NOTIFY sizesChanged)
    Q_PROPERTY(bool hasLogs READ hasLogs NOTIFY sizesChanged)
    Q_PROPERTY(
            QString viewerStream READ viewerStream WRITE setViewerStream NOTIFY viewerStreamChanged)
    Q_PROPERTY(bool busy READ isBusy NOTIFY busyChanged)

public:
    // What one background load produced. `path` is the client log file the
    // text came from (empty for the tunnel stream); `endPos` is where it ends.
    struct LoadResult
    {
        QString text;
        QString path;
        qint64 endPos = 0;
    };

    // The viewer never loads more than this of a stream's end, and a copy
    // holds at most as many characters.
    static constexpr qint64 tailBudget = 524288;
    // Past this many characters shown, the viewer loads a fresh tail.
    static constexpr qsizetype maxShownCharacters = 2097152;

    LogsUiController(SettingsController *settingsController, QObject *parent = nullptr);

    QString appLogSize() const;
    QString tunnelLogSize() const;
    bool hasLogs() const;
    QString viewerStream() const;
    void setViewerStream(const QString &stream);
    bool isBusy() const;

    // The size in the application language's number format.
    QString formatSize(qint64 bytes) const;

    // What the viewer shows now: the last tail plus what was appended since.
    QString loadedText() const;

    // Test seam: the live tail's period (1000 ms); changes nothing else.
    void setLiveTailIntervalForTesting(int msecs);

public slots:
    // The size texts are translated: a new language asks the pages to read
    // them again.
    void refreshSizes();

    void load(const QString &stream);
    void startLiveTail();
    void stopLiveTail();
    void copyLoaded();
    void exportStream(const QString &stream, const QString &fileName);
    void saveAll(const QString &fileName);
    // There is no share sheet on this platform.
    void shareStream(const QString &stream);
    QString defaultFileName(const QString &kind) const;

    void onApplicationStateChanged(Qt::ApplicationState state);

signals:
    void sizesChanged();
    void viewerStreamChanged();
    void busyChanged();
    void streamLoaded(const QString &stream, const QString &text);
    void appended(const QString &text);
    void reloadRequired();
    void exportFinished(bool success, bool cancelled);

private:
    using Producer = std::function<QByteArray()>;
    using Consumer = std::function<bool(const QByteArray &bytes, bool *cancelled)>;

    void onLiveTailTimeout();
    void runExport(Producer producer, Consumer consumer);
    void setBusy(bool busy);

    SettingsController *m_settingsController;
    QString m_viewerStream = QStringLiteral("app");
    QString m_loadedText;
    qint64 m_loadGeneration = 0;
    bool m_busy = false;
    QTimer m_liveTailTimer;
    bool m_liveTailActive = false;
    QString m_liveTailPath;
    qint64 m_liveTailOffset = 0;
};
