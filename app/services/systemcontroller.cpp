#include "systemcontroller.h"

#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>
#include <QVariant>

namespace {

const char fileDialogName[] = "mainFileDialog";

// Pages propose plain paths; the dialog wants a URL.
QUrl toFileUrl(const QString &file)
{
    if (file.startsWith(QLatin1String("file:")))
        return QUrl(file);
    return QUrl::fromLocalFile(file);
}

} // namespace

SystemController::SystemController(QObject *parent) : QObject(parent) { }

bool SystemController::saveFile(const QString &fileName, const QByteArray &data,
                                const QString &mimeType, bool *ok, QString *error)
{
    Q_UNUSED(mimeType)
    Q_UNUSED(ok)

    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning().noquote() << "SystemController::saveFile: cannot open" << fileName;
        if (error)
            *error = file.errorString();
        return false;
    }
    // QSaveFile would take over an old file's mode, or the umask's for a new
    // one; exports may hold keys, so they are always the owner's alone.
    const bool written = file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
            file.write(data) == data.size() && file.commit();
    if (!written) {
        qWarning().noquote() << "SystemController::saveFile: write failed" << fileName;
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return false;
    }

    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(fileName).absolutePath()));
    return true;
}

bool SystemController::saveFile(const QString &fileName, const QString &text)
{
    return saveFile(fileName, text.toUtf8(), QStringLiteral("text/plain"));
}

QString SystemController::defaultSaveFolder()
{
    const QFileInfo documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    if (!documents.filePath().isEmpty() && documents.isDir())
        return documents.absoluteFilePath();
    return QDir::homePath();
}

bool SystemController::readFile(const QString &fileName, QByteArray &data)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    data = file.readAll();
    return true;
}

bool SystemController::readFile(const QString &fileName, QString &text)
{
    QByteArray data;
    if (!readFile(fileName, data))
        return false;
    text = QString::fromUtf8(data);
    return true;
}

QString SystemController::getFileName(const QString &acceptLabel, const QString &nameFilter,
                                      const QString &selectedFile, bool isSaveMode,
                                      const QString &defaultSuffix)
{
    if (!m_qmlRoot)
        return QString();
    QPointer<QObject> dialog = m_qmlRoot->findChild<QObject *>(QLatin1String(fileDialogName));
    if (!dialog)
        return QString();

    dialog->setProperty("acceptLabel", acceptLabel);
    dialog->setProperty("nameFilters", QStringList{ nameFilter });
    dialog->setProperty("defaultSuffix", defaultSuffix);
    dialog->setProperty("isSaveMode", isSaveMode);
    if (!selectedFile.isEmpty())
        dialog->setProperty("selectedFile", toFileUrl(selectedFile));

    QMetaObject::invokeMethod(dialog, "open");

    bool isAccepted = false;
    QEventLoop loop;
    const auto closed = connect(
            this, &SystemController::fileDialogClosed, this,
            [&](bool accepted) {
                isAccepted = accepted;
                loop.quit();
            },
            Qt::DirectConnection);
    // A window torn down while the dialog is open must not leave us waiting.
    const auto gone = connect(dialog, &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec();
    disconnect(closed);
    disconnect(gone);

    if (!isAccepted || !dialog)
        return QString();
    QString path = QUrl(dialog->property("selectedFile").toUrl().toString()).toLocalFile();
    // Qt's own dialog leaves the suffix out whenever a dot appears anywhere in
    // the path (a home such as "/home/jane.doe"), and the page's name filter
    // then hides the saved file. The file's own name decides here.
    QString suffix = defaultSuffix;
    if (suffix.startsWith(QLatin1Char('.')))
        suffix.remove(0, 1);
    if (isSaveMode && !path.isEmpty() && !suffix.isEmpty() &&
        !QFileInfo(path).fileName().contains(QLatin1Char('.')))
        path += QLatin1Char('.') + suffix;
    return path;
}

void SystemController::setQmlRoot(QObject *qmlRoot)
{
    m_qmlRoot = qmlRoot;
}

bool SystemController::isAuthenticated() const
{
    return true;
}

void SystemController::sendTouch(float x, float y)
{
    Q_UNUSED(x) // Only touch platforms forward synthetic touches.
    Q_UNUSED(y)
}
