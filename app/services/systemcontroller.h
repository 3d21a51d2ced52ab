#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

// The one file chooser of the window and the whole-file helpers that the
// user-interface controllers read and write with.
class SystemController : public QObject
{
    Q_OBJECT

public:
    explicit SystemController(QObject *parent = nullptr);

    // Writes through QSaveFile with mode 0600: a failed write keeps the
    // previous file whole, and nothing we write is readable by other users.
    // Every export goes through here; keep it the only write path. On success
    // the folder holding the file is opened for the user. `mimeType` and `ok`
    // are for platforms with a share sheet and are not used here. On failure
    // `error`, when given, receives the system's reason.
    static bool saveFile(const QString &fileName, const QByteArray &data,
                         const QString &mimeType = QString(), bool *ok = nullptr,
                         QString *error = nullptr);
    // The text as UTF-8 through the form above.
    static bool saveFile(const QString &fileName, const QString &text);

    // Where a save dialog starts: the documents folder when it exists, else
    // the home folder; an absolute path either way.
    Q_INVOKABLE static QString defaultSaveFolder();

    // The whole file; on failure `data` is left as it was.
    static bool readFile(const QString &fileName, QByteArray &data);
    // The whole file decoded as UTF-8 (invalid sequences become U+FFFD).
    static bool readFile(const QString &fileName, QString &text);

public slots:
    // Opens the window's file dialog and waits for it in a nested event loop.
    // Gives the chosen local path, or "" when the dialog was cancelled or
    // there is none. A file to save gets `defaultSuffix` when its own name
    // has no suffix.
    QString getFileName(const QString &acceptLabel, const QString &nameFilter,
                        const QString &selectedFile = QString(), bool isSaveMode = false,
                        const QString &defaultSuffix = QString());

    void setQmlRoot(QObject *qmlRoot);

    bool isAuthenticated() const;
    void sendTouch(float x, float y);

signals:
    // Emitted by the window's dialog: true on accept, false on cancel.
    void fileDialogClosed(bool isAccepted);

private:
    QPointer<QObject> m_qmlRoot;
};
