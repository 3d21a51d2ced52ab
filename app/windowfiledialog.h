#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>

class QFileDialog;
class QQuickItem;
class QQuickWindow;

// The window's file chooser: Qt's file dialog in a window of its own, behind
// the QML face that the main window declares and SystemController fills (the
// properties and signals of Qt Quick's FileDialog that they use). Qt Quick's
// own dialog is drawn inside the program's window, which is too narrow for it:
// its buttons and filter were cut off and the file name shown in part.
//
// The name filters are set before the first listing, so they apply from the
// first opening; in an open dialog "Open" stays disabled until a file is
// chosen (the file dialog's own rule for an existing file). A desktop's own
// dialog is used where its platform theme offers one.
class WindowFileDialog : public QObject
{
    Q_OBJECT
    // The window's title.
    Q_PROPERTY(QString acceptLabel READ acceptLabel WRITE setAcceptLabel NOTIFY acceptLabelChanged)
    Q_PROPERTY(
            QStringList nameFilters READ nameFilters WRITE setNameFilters NOTIFY nameFiltersChanged)
    Q_PROPERTY(QString defaultSuffix READ defaultSuffix WRITE setDefaultSuffix NOTIFY
                       defaultSuffixChanged)
    Q_PROPERTY(bool isSaveMode READ isSaveMode WRITE setSaveMode NOTIFY fileModeChanged)
    // As Qt Quick's FileDialog counts them: 0 opens a file, 2 saves one.
    Q_PROPERTY(int fileMode READ fileMode NOTIFY fileModeChanged)
    Q_PROPERTY(QUrl selectedFile READ selectedFile WRITE setSelectedFile NOTIFY selectedFileChanged)
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibleChanged)

public:
    explicit WindowFileDialog(QObject *parent = nullptr);
    ~WindowFileDialog() override;

    static void registerQmlType();
    // Where the dialog opens: the folder of the file proposed, else the
    // user's Documents folder, else home; never the folder the program was
    // started from (the source tree, under `make run`).
    static QString startFolder(const QUrl &proposed);

    QString acceptLabel() const { return m_acceptLabel; }
    void setAcceptLabel(const QString &label);
    QStringList nameFilters() const { return m_nameFilters; }
    void setNameFilters(const QStringList &filters);
    QString defaultSuffix() const { return m_defaultSuffix; }
    void setDefaultSuffix(const QString &suffix);
    bool isSaveMode() const { return m_saveMode; }
    void setSaveMode(bool saveMode);
    int fileMode() const { return m_saveMode ? 2 : 0; }
    QUrl selectedFile() const { return m_selectedFile; }
    void setSelectedFile(const QUrl &file);
    bool isVisible() const;

    // Shows the dialog (raises it when it is open already).
    Q_INVOKABLE void open();
    // Closes it as its buttons would: accepted with the file chosen in it.
    Q_INVOKABLE void accept();
    Q_INVOKABLE void reject();

    // The file dialog while it is shown, else null; for tests.
    QFileDialog *fileDialog() const { return m_dialog.get(); }

signals:
    void accepted();
    void rejected();
    void acceptLabelChanged();
    void nameFiltersChanged();
    void defaultSuffixChanged();
    void fileModeChanged();
    void selectedFileChanged();
    void visibleChanged();

private:
    void finish(bool isAccepted);

    QString m_acceptLabel;
    QStringList m_nameFilters;
    QString m_defaultSuffix;
    bool m_saveMode = false;
    QUrl m_selectedFile;
    std::unique_ptr<QFileDialog> m_dialog;
    // Where the keyboard was in the program's window: it goes back there when
    // the dialog closes, as it did from a dialog drawn inside the window.
    QPointer<QQuickWindow> m_window;
    QPointer<QQuickItem> m_focusItem;
};
