/*
 * Wraps a QFileDialog in an object QML can drive, one dialog at a time. The setters store values,
 * and open() copies them into a newly built dialog, so a change to label, filters, suffix or mode
 * during display waits for the next open(); only the selected file is passed on at once. However
 * the dialog ends, its finished signal leads to finish(), which drops it, restores the focus and
 * reports the outcome. A non-null m_dialog is what counts as visible.
 */
#include "app/windowfiledialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QWindow>
#include <QtQml>

WindowFileDialog::WindowFileDialog(QObject *parent) : QObject(parent) { }

// Defined here, where QFileDialog is a complete type; the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
WindowFileDialog::~WindowFileDialog() = default;

void WindowFileDialog::registerQmlType()
{
    qmlRegisterType<WindowFileDialog>("WindowFileDialog", 1, 0, "WindowFileDialog");
}

QString WindowFileDialog::startFolder(const QUrl &proposed)
{
    // The file need not exist: /home/u/a.conf gives /home/u.
    if (proposed.isLocalFile() && !proposed.toLocalFile().isEmpty())
        return QFileInfo(proposed.toLocalFile()).absolutePath();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

void WindowFileDialog::setAcceptLabel(const QString &label)
{
    if (label == m_acceptLabel)
        return;
    m_acceptLabel = label;
    emit acceptLabelChanged();
}

void WindowFileDialog::setNameFilters(const QStringList &filters)
{
    if (filters == m_nameFilters)
        return;
    m_nameFilters = filters;
    emit nameFiltersChanged();
}

void WindowFileDialog::setDefaultSuffix(const QString &suffix)
{
    if (suffix == m_defaultSuffix)
        return;
    m_defaultSuffix = suffix;
    emit defaultSuffixChanged();
}

void WindowFileDialog::setSaveMode(bool saveMode)
{
    if (saveMode == m_saveMode)
        return;
    m_saveMode = saveMode;
    emit fileModeChanged();
}

void WindowFileDialog::setSelectedFile(const QUrl &file)
{
    if (file == m_selectedFile)
        return;
    m_selectedFile = file;
    // finish() has already emptied m_dialog when it calls this, so the closing dialog is not
    // touched.
    if (m_dialog && file.isLocalFile())
        m_dialog->selectFile(file.toLocalFile());
    emit selectedFileChanged();
}

bool WindowFileDialog::isVisible() const
{
    return m_dialog != nullptr;
}

void WindowFileDialog::open()
{
    if (m_dialog) {
        m_dialog->raise();
        m_dialog->activateWindow();
        return;
    }
    m_dialog = std::make_unique<QFileDialog>();
    QFileDialog *dialog = m_dialog.get();
    dialog->setAcceptMode(m_saveMode ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(m_saveMode ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // As before this dialog: the pages that save choose and name the file.
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    // The page's words ("Open config file") name the window; the button keeps
    // its short "Open" or "Save".
    if (!m_acceptLabel.isEmpty())
        dialog->setWindowTitle(m_acceptLabel);
    // Before the folder is read, so the first listing is already filtered.
    if (!m_nameFilters.isEmpty())
        dialog->setNameFilters(m_nameFilters);
    // Drops one leading dot, so ".conf" and "conf" both become "conf".
    QString suffix = m_defaultSuffix;
    if (suffix.startsWith(QLatin1Char('.')))
        suffix.remove(0, 1);
    dialog->setDefaultSuffix(suffix);
    const QString proposed =
            m_selectedFile.isLocalFile() ? m_selectedFile.toLocalFile() : QString();
    dialog->setDirectory(startFolder(m_selectedFile));
    // When saving, the name may be of a file yet to be made; when opening, only an existing file
    // is preselected.
    if (!proposed.isEmpty() && (m_saveMode || QFileInfo(proposed).isFile()))
        dialog->selectFile(proposed);
    dialog->setWindowModality(Qt::ApplicationModal);
    connect(dialog, &QDialog::finished, this,
            [this](int result) { finish(result == QDialog::Accepted); });
    // Over the program's window, as its child on the desktop.
    m_window = qobject_cast<QQuickWindow *>(QGuiApplication::focusWindow());
    // Read before show(), after which the dialog itself may hold the focus.
    m_focusItem = m_window ? m_window->activeFocusItem() : nullptr;
    // Forces the native window into being; before that windowHandle() is null and no transient
    // parent could be set.
    dialog->winId();
    if (QWindow *handle = dialog->windowHandle())
        handle->setTransientParent(m_window);
    dialog->show();
    emit visibleChanged();
}

// Through QDialog: the file dialog's own checks belong to its buttons; an
// answer given from outside (the page tests) is taken as it stands.
void WindowFileDialog::accept()
{
    // QFileDialog makes done() protected, hence the cast. It emits finished, so finish() has run
    // by the time this returns.
    if (m_dialog)
        static_cast<QDialog *>(m_dialog.get())->done(QDialog::Accepted);
}

void WindowFileDialog::reject()
{
    if (m_dialog)
        static_cast<QDialog *>(m_dialog.get())->done(QDialog::Rejected);
}

void WindowFileDialog::finish(bool isAccepted)
{
    if (!m_dialog)
        return;
    // Must be read before the dialog is given up below.
    const QStringList chosen = m_dialog->selectedFiles();
    // Deleted once its own signal has returned.
    m_dialog.release()->deleteLater();
    // Both are QPointers, null if the window or item was destroyed meanwhile.
    if (m_window) {
        m_window->requestActivate();
        if (m_focusItem)
            m_focusItem->forceActiveFocus();
    }
    // Stored before the signals below, so their handlers read the new file; a rejection keeps the
    // old one.
    if (isAccepted && !chosen.isEmpty())
        setSelectedFile(QUrl::fromLocalFile(chosen.constFirst()));
    emit visibleChanged();
    if (isAccepted)
        emit accepted();
    else
        emit rejected();
}
