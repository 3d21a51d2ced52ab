#include "app/services/systemcontroller.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// Set in the environment of the child that writes under a file-size limit.
const char childTargetVariable[] = "TST_SYSTEMCONTROLLER_WRITE_TO";

int permissionBits(const QString &path)
{
    struct stat st
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return int(st.st_mode & 07777);
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void writePlain(const QString &path, const QByteArray &data, int mode)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(data), data.size());
    file.close();
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

} // namespace

// Stands in for the file manager: records the URLs the desktop is asked to open.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened.append(url); }
};

// Plays the user in front of the dialog. The choice is put into the dialog
// as its selection before it opens, as a user's earlier pick would be: while
// it shows, the QML dialog of Qt 6.4 takes a save name from its own text
// field and folder, which carry no API to drive. Once the dialog shows, the
// user notes what it was given, then accepts or cancels.
class DialogUser : public QObject
{
    Q_OBJECT

public:
    DialogUser(QObject *dialog, const QUrl &choice, bool accept, bool isSaveMode = true)
        : m_dialog(dialog), m_accept(accept)
    {
        // In open mode the dialog refuses a file that does not exist.
        if (!choice.isEmpty()) {
            dialog->setProperty("isSaveMode", isSaveMode);
            dialog->setProperty("selectedFile", choice);
        }
        const QMetaObject *meta = dialog->metaObject();
        const QMetaMethod notify = meta->property(meta->indexOfProperty("visible")).notifySignal();
        connect(dialog, notify, this,
                metaObject()->method(metaObject()->indexOfSlot("onVisibleChanged()")));
    }

    bool shown = false;
    QString acceptLabel;
    QStringList nameFilters;
    QString defaultSuffix;
    bool isSaveMode = false;
    int fileMode = -1;
    QUrl selectedOnOpen;

public slots:
    void onVisibleChanged()
    {
        if (!m_dialog->property("visible").toBool() || shown)
            return;
        shown = true;
        acceptLabel = m_dialog->property("acceptLabel").toString();
        nameFilters = m_dialog->property("nameFilters").toStringList();
        defaultSuffix = m_dialog->property("defaultSuffix").toString();
        isSaveMode = m_dialog->property("isSaveMode").toBool();
        fileMode = m_dialog->property("fileMode").toInt();
        selectedOnOpen = m_dialog->property("selectedFile").toUrl();
        // Answer from the event loop, as a click would, not from inside open().
        QMetaObject::invokeMethod(this, &DialogUser::answer, Qt::QueuedConnection);
    }

    void answer() { QMetaObject::invokeMethod(m_dialog, m_accept ? "accept" : "reject"); }

private:
    QObject *m_dialog;
    bool m_accept;
};

// A dialog that goes away once opened, as when its window is torn down.
class VanishingDialog : public QObject
{
    Q_OBJECT

public:
    VanishingDialog(QObject *parent, bool *opened) : QObject(parent), m_opened(opened)
    {
        setObjectName(QStringLiteral("mainFileDialog"));
    }

public slots:
    void open()
    {
        *m_opened = true;
        deleteLater();
    }

private:
    bool *m_opened;
};

class TestSystemController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_urls, "open");
        QVERIFY(m_dir.isValid());
    }

    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    void init() { m_urls.opened.clear(); }

    // Whatever the umask or the old file's mode, what we write is the owner's alone.
    void saveWritesPrivateFile_data()
    {
        QTest::addColumn<int>("oldMode"); // -1: no file yet
        QTest::addColumn<bool>("asText");
        QTest::newRow("new file, bytes") << -1 << false;
        QTest::newRow("new file, text") << -1 << true;
        QTest::newRow("over a 0644 file") << 0644 << false;
        QTest::newRow("over a 0666 file") << 0666 << true;
    }

    void saveWritesPrivateFile()
    {
        QFETCH(int, oldMode);
        QFETCH(bool, asText);
        const QString path =
                m_dir.filePath(QStringLiteral("export-%1.txt").arg(QTest::currentDataTag()));
        if (oldMode >= 0)
            writePlain(path, QByteArray(4096, 'o'), oldMode);

        const mode_t previousMask = ::umask(0);
        const QString text = QStringLiteral("sites: \u00e9xample.org\n");
        const bool saved = asText ? SystemController::saveFile(path, text)
                                  : SystemController::saveFile(path, text.toUtf8(), "text/plain");
        ::umask(previousMask);

        QVERIFY(saved);
        QCOMPARE(contentOf(path), text.toUtf8());
        QCOMPARE(permissionBits(path), 0600);
        // The folder holding the file is shown to the user, once.
        QCOMPARE(m_urls.opened, QList<QUrl>{ QUrl::fromLocalFile(m_dir.path()) });
        QCOMPARE(QDir(m_dir.path()).entryList({ "*export*" }, QDir::Files | QDir::Hidden).size(),
                 QDir(m_dir.path()).entryList({ "export-*.txt" }, QDir::Files).size());
    }

    // Below a regular file nothing can be created, root or not.
    void saveToUnwritablePlaceFails()
    {
        const QString blocker = m_dir.filePath(QStringLiteral("plain-file"));
        writePlain(blocker, "x", 0600);
        const QString path = blocker + QStringLiteral("/export.txt");

        QTest::ignoreMessage(
                QtWarningMsg,
                qPrintable(QStringLiteral("SystemController::saveFile: cannot open ") + path));
        QVERIFY(!SystemController::saveFile(path, QByteArray("data")));
        QVERIFY(m_urls.opened.isEmpty());
        QCOMPARE(contentOf(blocker), QByteArray("x"));
    }

    // A write that stops midway (here: the file-size limit) leaves the old
    // file exactly as it was, and no half-written file beside it.
    void failedWriteKeepsOldFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("dns.json"));
        const QByteArray old = "[\"1.1.1.1\", \"9.9.9.9\"]\n";
        writePlain(path, old, 0600);

        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(childTargetVariable), path);
        child.setProcessEnvironment(env);
        child.setChildProcessModifier([] {
            // Ignored, SIGXFSZ turns the limit into a failing write instead of
            // a killed process; both survive exec.
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{ 64 * 1024, 64 * 1024 };
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(60000));
        const QByteArray err = child.readAllStandardError();
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QVERIFY2(child.exitCode() == 3, err.constData());
        QVERIFY2(err.contains("SystemController::saveFile: write failed"), err.constData());

        QCOMPARE(contentOf(path), old);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{ "dns.json" });
    }

    void readFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QByteArray() << QString();
        QTest::newRow("utf-8") << QByteArray("caf\xc3\xa9\n") << QStringLiteral("caf\u00e9\n");
        QTest::newRow("binary") << QByteArray("\x00\x01\xff", 3)
                                << QStringLiteral("\u0000\u0001\ufffd");
        QTest::newRow("invalid utf-8 becomes U+FFFD")
                << QByteArray("a\xc3(b\xed\xa0\x80")
                << QStringLiteral("a\ufffd(b\ufffd\ufffd\ufffd");
    }

    void readFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        const QString path = m_dir.filePath(QStringLiteral("read-%1").arg(QTest::currentDataTag()));
        writePlain(path, bytes, 0600);

        QByteArray data("stale");
        QVERIFY(SystemController::readFile(path, data));
        QCOMPARE(data, bytes);
        QString decoded(QStringLiteral("stale"));
        QVERIFY(SystemController::readFile(path, decoded));
        QCOMPARE(decoded, text);
    }

    void readMissingFileLeavesData()
    {
        const QString path = m_dir.filePath(QStringLiteral("missing"));
        QByteArray data("kept");
        QVERIFY(!SystemController::readFile(path, data));
        QCOMPARE(data, QByteArray("kept"));
        QString text(QStringLiteral("kept"));
        QVERIFY(!SystemController::readFile(path, text));
        QCOMPARE(text, QStringLiteral("kept"));
    }

    void noDialogGivesEmpty()
    {
        SystemController controller;
        QCOMPARE(controller.getFileName("Save", "Config files (*.vpn)"), QString());
        QObject rootWithoutDialog;
        controller.setQmlRoot(&rootWithoutDialog);
        QCOMPARE(controller.getFileName("Save", "Config files (*.vpn)", {}, true), QString());
        QVERIFY(controller.isAuthenticated());
    }

    void dialog_data()
    {
        QTest::addColumn<bool>("isSaveMode");
        QTest::addColumn<bool>("accept");
        QTest::newRow("save, accepted") << true << true;
        QTest::newRow("save, cancelled") << true << false;
        QTest::newRow("open, accepted") << false << true;
        QTest::newRow("open, cancelled") << false << false;
    }

    void dialog()
    {
        QFETCH(bool, isSaveMode);
        QFETCH(bool, accept);
        Scene scene;
        QVERIFY(scene.dialog);

        const QString chosen =
                m_dir.filePath(QStringLiteral("chosen %1.vpn").arg(QTest::currentDataTag()));
        // An open dialog picks files that exist.
        if (!isSaveMode)
            writePlain(chosen, "vpn://key", 0600);
        DialogUser user(scene.dialog, QUrl::fromLocalFile(chosen), accept, isSaveMode);
        QSignalSpy closed(&scene.controller, &SystemController::fileDialogClosed);

        const QString result = scene.controller.getFileName(
                "Save VadevodIVE config", "Config files (*.vpn)", QString(), isSaveMode, "vpn");

        QVERIFY(user.shown);
        QCOMPARE(closed.size(), 1);
        QCOMPARE(closed.at(0).at(0).toBool(), accept);
        QCOMPARE(result, accept ? chosen : QString());
        QCOMPARE(user.acceptLabel, QStringLiteral("Save VadevodIVE config"));
        QCOMPARE(user.nameFilters, QStringList{ "Config files (*.vpn)" });
        QCOMPARE(user.defaultSuffix, QStringLiteral("vpn"));
        QCOMPARE(user.isSaveMode, isSaveMode);
        QCOMPARE(user.fileMode, isSaveMode ? 2 : 0); // FileDialog.SaveFile, OpenFile
        // The dialog only chooses; asking writes nothing.
        if (isSaveMode)
            QVERIFY(!QFile::exists(chosen));
        else
            QCOMPARE(contentOf(chosen), QByteArray("vpn://key"));
    }

    // A window torn down under an open dialog ends the wait with "". (A
    // stand-in dialog: Qt Quick leaks the textures of a QML dialog deleted
    // while it shows.)
    void dialogGoneWhileOpen()
    {
        QObject root;
        bool opened = false;
        new VanishingDialog(&root, &opened);
        SystemController controller;
        controller.setQmlRoot(&root);

        QCOMPARE(controller.getFileName("Save", "Config files (*.vpn)", QString(), true),
                 QString());
        QVERIFY(opened);
        QVERIFY(!root.findChild<QObject *>("mainFileDialog"));
    }

    // A saved file gets the default suffix unless its own name has one,
    // also below a folder with a dot in its name (where Qt's dialog adds
    // none); an opened file is given back as it is.
    void defaultSuffix_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("isSaveMode");
        QTest::addColumn<QString>("expected");
        QTest::newRow("folder with a dot") << "jane.doe/VadevodIVE"
                                           << ".backup" << true << "jane.doe/VadevodIVE.backup";
        QTest::newRow("suffix given without its dot") << "jane.doe/server_key"
                                                      << "vpn" << true << "jane.doe/server_key.vpn";
        QTest::newRow("own suffix kept") << "jane.doe/notes.txt"
                                         << ".backup" << true << "jane.doe/notes.txt";
        QTest::newRow("no default suffix") << "jane.doe/VadevodIVE"
                                           << "" << true << "jane.doe/VadevodIVE";
        QTest::newRow("opened file") << "jane.doe/VadevodIVE"
                                     << ".backup" << false << "jane.doe/VadevodIVE";
    }

    void defaultSuffix()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, suffix);
        QFETCH(bool, isSaveMode);
        QFETCH(QString, expected);
        Scene scene;
        QVERIFY(scene.dialog);
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("jane.doe"))));
        if (!isSaveMode)
            writePlain(m_dir.filePath(chosen), "{}", 0600);
        DialogUser user(scene.dialog, QUrl::fromLocalFile(m_dir.filePath(chosen)), true,
                        isSaveMode);
        QCOMPARE(scene.controller.getFileName("Save backup file", "Backup files (*.backup)",
                                              QString(), isSaveMode, suffix),
                 m_dir.filePath(expected));
    }

    // A proposed plain path is pre-selected; an empty proposal keeps the
    // previous selection.
    void proposedFile()
    {
        Scene scene;
        QVERIFY(scene.dialog);
        const QString proposed = m_dir.filePath(QStringLiteral("my server.vpn"));
        {
            DialogUser user(scene.dialog, QUrl(), true);
            QCOMPARE(scene.controller.getFileName("Save", "Config files (*.vpn)", proposed, true),
                     proposed);
            QCOMPARE(user.selectedOnOpen, QUrl::fromLocalFile(proposed));
        }
        {
            DialogUser user(scene.dialog, QUrl(), false);
            QCOMPARE(scene.controller.getFileName("Save", "Config files (*.vpn)", QString(), true),
                     QString());
            QCOMPARE(user.selectedOnOpen, QUrl::fromLocalFile(proposed));
        }
    }

private:
    struct Scene
    {
        SystemController controller;
        QQmlApplicationEngine engine;
        QObject *dialog = nullptr;

        Scene()
        {
            engine.rootContext()->setContextProperty("SystemController", &controller);
            engine.load(QUrl(QStringLiteral("qrc:/scenes/filedialogscene.qml")));
            if (engine.rootObjects().isEmpty())
                return;
            controller.setQmlRoot(engine.rootObjects().constFirst());
            dialog = engine.rootObjects().constFirst()->findChild<QObject *>("mainFileDialog");
        }
    };

    QTemporaryDir m_dir;
    UrlRecorder m_urls;
};

// The child of failedWriteKeepsOldFile: one large save under the limit its
// parent set. 3 is the expected refusal; 0 would mean the write "succeeded".
static int writeUnderLimit(const QString &target)
{
    const QByteArray large(1024 * 1024, 'n');
    return SystemController::saveFile(target, large) ? 0 : 3;
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet(childTargetVariable)) {
        QGuiApplication app(argc, argv);
        UrlRecorder urls; // never the real file manager, whatever happens
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &urls, "open");
        return writeUnderLimit(qEnvironmentVariable(childTargetVariable));
    }
    QGuiApplication app(argc, argv);
    TestSystemController test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_systemcontroller.moc"
