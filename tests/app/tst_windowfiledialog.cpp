// The window's file chooser: Qt's file dialog in a window of its own, the name
// filter applied from the first listing, "Open" disabled until a file is
// chosen, and the answer handed back through the QML face.
#include "app/windowfiledialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Opens the QFileDialog behind a WindowFileDialog, works it through its own widgets or through the
// face's accept() and reject(), and checks the folder, the listing and the chosen file. Before
// each test init() prepares a temporary home with four empty files and makes a different folder
// the current one, so a dialog that opened in the current folder would be noticed. The helpers
// find the dialog's inner widgets by type or by Qt's object names, because QFileDialog has no
// accessors for them.
bool touch(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

// Looks the button up by its role, so a changed label does not matter: Open when choosing a file,
// Save when saving. Null when the dialog has no button box or neither button.
QPushButton *acceptButton(QFileDialog *dialog)
{
    auto *box = dialog->findChild<QDialogButtonBox *>();
    if (!box)
        return nullptr;
    QPushButton *open = box->button(QDialogButtonBox::Open);
    return open ? open : box->button(QDialogButtonBox::Save);
}

// The names the dialog's file list shows now.
QStringList listed(QFileDialog *dialog)
{
    auto *view = dialog->findChild<QAbstractItemView *>(QStringLiteral("listView"));
    if (!view || !view->model())
        return {};
    QStringList names;
    // The model holds a tree of folders; the rows under the view's root index are the ones of the
    // folder shown.
    const QModelIndex root = view->rootIndex();
    for (int row = 0; row < view->model()->rowCount(root); ++row)
        names << view->model()->index(row, 0, root).data().toString();
    // Sorted, so the comparison does not depend on the order the view uses.
    names.sort();
    return names;
}

} // namespace

class TestWindowFileDialog : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_elsewhere.isValid());
        for (const char *name : { "ca.crt", "office.conf", "home.vpn", "notes.txt" })
            QVERIFY(touch(m_dir.filePath(name)));
        // The user's home is the folder with the files; the program runs
        // from another one, which the dialog never opens in.
        qputenv("HOME", QFile::encodeName(m_dir.path()));
        // QStandardPaths reads user-dirs.dirs from this folder, so the real user's settings cannot
        // send Documents elsewhere.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(".config")));
        // The folders last for the whole run, and startFolder() creates Documents in some rows.
        // Left behind, it would become the start folder of later tests that expect home.
        QDir(m_dir.filePath("Documents")).removeRecursively();
        QDir::setCurrent(m_elsewhere.path());
    }

    void startFolder_data();
    void startFolder();
    void openChoosesAnExistingFile();
    void cancelKeepsTheChoice();
    void saveAddsTheSuffix();
    void answeredFromOutside();

private:
    // Made once for the test object and shared by its tests, which is why init() puts the contents
    // back each time.
    QTemporaryDir m_dir;
    QTemporaryDir m_elsewhere;
};

void TestWindowFileDialog::startFolder_data()
{
    QTest::addColumn<bool>("documents");
    QTest::addColumn<QString>("proposed"); // relative to home; empty: none
    QTest::addColumn<QString>("expected"); // relative to home
    QTest::newRow("Documents when there is one") << true << ""
                                                 << "Documents";
    QTest::newRow("home without Documents") << false << ""
                                            << "";
    // Documents exists in this row too, so it shows that the folder of a proposed file goes first.
    QTest::newRow("the proposed file's folder") << true << "Documents/keys/office.conf"
                                                << "Documents/keys";
}

void TestWindowFileDialog::startFolder()
{
    QFETCH(bool, documents);
    QFETCH(QString, proposed);
    QFETCH(QString, expected);
    if (documents)
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("Documents")));
    const QDir home(m_dir.path());
    // Creates the folder alone, here Documents/keys; the proposed file itself does not exist.
    if (!proposed.isEmpty())
        QVERIFY(home.mkpath(QFileInfo(proposed).path()));
    const QUrl file = proposed.isEmpty() ? QUrl() : QUrl::fromLocalFile(home.filePath(proposed));
    const QString folder = QDir::cleanPath(home.filePath(expected));
    QCOMPARE(QDir::cleanPath(WindowFileDialog::startFolder(file)), folder);

    // The dialog itself opens there.
    WindowFileDialog face;
    // Set before open(), since the dialog takes its first folder from the proposed file.
    face.setSelectedFile(file);
    face.open();
    QVERIFY(face.fileDialog());
    QCOMPARE(face.fileDialog()->directory().absolutePath(), folder);
    face.reject();
}

void TestWindowFileDialog::openChoosesAnExistingFile()
{
    WindowFileDialog face;
    face.setAcceptLabel(QStringLiteral("Open"));
    face.setNameFilters({ QStringLiteral("Configurations (*.vpn *.ovpn *.conf *.json)") });
    QSignalSpy visible(&face, &WindowFileDialog::visibleChanged);
    QSignalSpy accepted(&face, &WindowFileDialog::accepted);
    QCOMPARE(face.fileMode(), 0);
    face.open();
    QVERIFY(face.isVisible());
    QCOMPARE(visible.size(), 1);

    QFileDialog *dialog = face.fileDialog();
    QVERIFY(dialog);
    // A window of its own, sized by itself, not a part of the program's window.
    QVERIFY(dialog->isWindow());
    QVERIFY(dialog->isVisible());
    // Home itself, because init() removed Documents.
    QCOMPARE(dialog->directory().absolutePath(), QDir(m_dir.path()).absolutePath());

    // The filter holds from the first listing.
    QTRY_COMPARE_WITH_TIMEOUT(listed(dialog), (QStringList{ "home.vpn", "office.conf" }), 30000);

    QPushButton *open = acceptButton(dialog);
    QVERIFY(open);
    QVERIFY(!open->isEnabled());
    // Qt's internal name for the field where a file name is typed.
    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    name->setText(QStringLiteral("office.conf"));
    // The button follows the typed name with a delay, and a click on a disabled button does
    // nothing, so this waits first.
    QTRY_VERIFY(open->isEnabled());
    // The whole name is there to read.
    QCOMPARE(name->text(), QStringLiteral("office.conf"));

    open->click();
    QTRY_COMPARE(accepted.size(), 1);
    QVERIFY(!face.isVisible());
    // Only the bare name was typed; the answer is the full path within the dialog's folder.
    QCOMPARE(face.selectedFile(), QUrl::fromLocalFile(m_dir.filePath("office.conf")));
}

void TestWindowFileDialog::cancelKeepsTheChoice()
{
    WindowFileDialog face;
    const QUrl before = QUrl::fromLocalFile(m_dir.filePath("home.vpn"));
    face.setSelectedFile(before);
    QSignalSpy rejected(&face, &WindowFileDialog::rejected);
    QSignalSpy accepted(&face, &WindowFileDialog::accepted);
    face.open();
    QVERIFY(face.fileDialog());
    // Goes through the face, as an answer from QML would, and must leave the earlier choice as it
    // was.
    face.reject();
    QCOMPARE(rejected.size(), 1);
    QCOMPARE(accepted.size(), 0);
    QVERIFY(!face.isVisible());
    QCOMPARE(face.selectedFile(), before);
}

void TestWindowFileDialog::saveAddsTheSuffix()
{
    WindowFileDialog face;
    face.setSaveMode(true);
    QCOMPARE(face.fileMode(), 2);
    // Given with its dot: "settings" has to become "settings.backup", with one dot and not two.
    face.setDefaultSuffix(QStringLiteral(".backup"));
    face.setNameFilters({ QStringLiteral("Backup files (*.backup)") });
    // Proposes the name, so Save becomes enabled without typing. Neither "settings" nor
    // "settings.backup" exists, so no question about overwriting comes up.
    face.setSelectedFile(QUrl::fromLocalFile(m_dir.filePath("settings")));
    QSignalSpy accepted(&face, &WindowFileDialog::accepted);
    face.open();
    QFileDialog *dialog = face.fileDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
    QPushButton *save = acceptButton(dialog);
    QVERIFY(save);
    QTRY_VERIFY(save->isEnabled());
    save->click();
    QTRY_COMPARE(accepted.size(), 1);
    QCOMPARE(face.selectedFile(), QUrl::fromLocalFile(m_dir.filePath("settings.backup")));
}

// What the page tests do: the choice set on the face, then accept().
void TestWindowFileDialog::answeredFromOutside()
{
    WindowFileDialog face;
    face.open();
    const QUrl chosen = QUrl::fromLocalFile(m_dir.filePath("home.vpn"));
    // Set after open() and without touching the dialog's widgets; accept() has to hand back this
    // choice at once, hence plain comparisons without waiting.
    face.setSelectedFile(chosen);
    QSignalSpy accepted(&face, &WindowFileDialog::accepted);
    face.accept();
    QCOMPARE(accepted.size(), 1);
    QCOMPARE(face.selectedFile(), chosen);
    QVERIFY(!face.isVisible());
}

int main(int argc, char *argv[])
{
    // The platform plugin is picked when the application object is constructed, so the variable is
    // set before that. A platform chosen by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    TestWindowFileDialog test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowfiledialog.moc"
