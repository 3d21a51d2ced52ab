// The autostart desktop entry: where it goes, its eight lines, switching it on
// and off, and an Exec line that desktop-file-validate accepts and GLib's
// desktop-entry reader turns back into the exact program path.
#include "app/services/autostart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// A file that is missing or cannot be opened gives an empty array, the same as an empty file.
// execLine() relies on this when it polls for a file that is not there yet.
QByteArray fileContent(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads an Exec value back as the desktop entry rules say: first the string
// escapes, then the arguments with their double quotes, then "%%" as "%". A
// malformed value gives an empty list.
QStringList unquoteExec(const QString &value)
{
    // The string escapes must go first, because the quoting rules apply to their result. One
    // backslash in a path therefore takes four in the file: this pass makes two of them, and the
    // quote pass makes one.
    QString unescaped;
    for (int i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c != QLatin1Char('\\')) {
            unescaped += c;
            continue;
        }
        // Steps on to the escaped character; a backslash at the very end has none and makes the
        // value malformed.
        if (++i == value.size())
            return {};
        switch (value.at(i).unicode()) {
        case 's':
            unescaped += QLatin1Char(' ');
            break;
        case 'n':
            unescaped += QLatin1Char('\n');
            break;
        case 't':
            unescaped += QLatin1Char('\t');
            break;
        case 'r':
            unescaped += QLatin1Char('\r');
            break;
        case '\\':
            unescaped += QLatin1Char('\\');
            break;
        default:
            return {};
        }
    }

    QStringList arguments;
    QString current;
    // Tells an empty quoted argument from no argument at all: a pair of quotes with nothing
    // between them sets it and so yields an empty string, while several blanks in a row yield
    // nothing.
    bool inArgument = false;
    for (int i = 0; i < unescaped.size(); ++i) {
        const QChar c = unescaped.at(i);
        if (c == QLatin1Char(' ')) {
            if (inArgument)
                arguments << current;
            current.clear();
            inArgument = false;
        } else if (c == QLatin1Char('"')) {
            inArgument = true;
            // Starts behind the opening quote and stops on the closing one, which the outer loop
            // then steps over. The argument does not end there: text that follows without a blank
            // is joined to it.
            for (++i;; ++i) {
                if (i == unescaped.size())
                    return {}; // unterminated quote
                const QChar q = unescaped.at(i);
                if (q == QLatin1Char('"'))
                    break;
                if (q == QLatin1Char('\\')) {
                    if (++i == unescaped.size())
                        return {};
                    // Inside quotes a backslash may stand only before a double quote, backtick,
                    // dollar sign or backslash.
                    if (!QStringLiteral("\"`$\\").contains(unescaped.at(i)))
                        return {};
                    current += unescaped.at(i);
                } else if (QStringLiteral("`$").contains(q)) {
                    return {}; // must be escaped inside quotes
                } else {
                    current += q;
                }
            }
        } else if (QStringLiteral("\\\"'><~|&;$*?#()`\t\n").contains(c)) {
            return {}; // reserved outside quotes
        } else {
            inArgument = true;
            current += c;
        }
    }
    // The last argument has no blank behind it to end it, so it is added here.
    if (inArgument)
        arguments << current;

    // Done after the split, one argument at a time: "100%%x" becomes "100%x", while a single "%"
    // before another character, or at the end, rejects the whole value.
    for (QString &argument : arguments) {
        QString plain;
        for (int i = 0; i < argument.size(); ++i) {
            if (argument.at(i) != QLatin1Char('%')) {
                plain += argument.at(i);
                continue;
            }
            if (++i == argument.size() || argument.at(i) != QLatin1Char('%'))
                return {}; // a field code this entry never asks for
            plain += QLatin1Char('%');
        }
        argument = plain;
    }
    return arguments;
}

// Returns what follows the five characters of "Exec=" on the first such line, still escaped.
// Without such a line the result is empty, which unquoteExec() turns into an empty list, so the
// comparison in execLine() fails.
QString execValueOf(const QString &entry)
{
    for (const QString &line : entry.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("Exec=")))
            return line.mid(5);
    }
    return {};
}

} // namespace

class tst_Autostart : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void folder_data();
    void folder();
    void writtenAndRemoved();
    void switchingOnTwiceRewrites();
    void offWithoutEntry();
    void missingFoldersAreCreated();
    void folderInPlaceOfTheEntry();
    void execLine_data();
    void execLine();

private:
    // Made anew by init() for each test row, so no entry carries over from one row to the next.
    std::unique_ptr<QTemporaryDir> m_dir;
    QByteArray m_savedHome;
    QByteArray m_savedConfigHome;
};

void tst_Autostart::initTestCase()
{
    // The tests expect this name in the entry's file name and in its Name and Icon lines, so it is
    // set before any of them runs.
    QCoreApplication::setApplicationName(QStringLiteral("VadevodIVE"));
    // Read before init() first points the two variables at a temporary folder; cleanup() puts
    // these values back.
    m_savedHome = qgetenv("HOME");
    m_savedConfigHome = qgetenv("XDG_CONFIG_HOME");
}

void tst_Autostart::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Only the home folder is made. The configuration folder is left out on purpose of the set-up,
    // so switching on has to create it.
    QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("home"))));
    qputenv("HOME", m_dir->filePath(QStringLiteral("home")).toUtf8());
    qputenv("XDG_CONFIG_HOME", m_dir->filePath(QStringLiteral("config")).toUtf8());
}

void tst_Autostart::cleanup()
{
    qputenv("HOME", m_savedHome);
    qputenv("XDG_CONFIG_HOME", m_savedConfigHome);
    // Deletes the folder with everything in it, after the environment has stopped pointing there.
    m_dir.reset();
}

void tst_Autostart::folder_data()
{
    QTest::addColumn<QByteArray>("configHome"); // "<unset>" leaves it out
    QTest::addColumn<QString>("expected"); // relative to the temporary folder

    // "@" stands for the temporary folder, whose path is not known yet: QtTest calls this function
    // before init() creates the folder for a row. folder() puts the path in.
    QTest::newRow("XDG_CONFIG_HOME set") << QByteArray("@/config") << "config/autostart";
    QTest::newRow("unset") << QByteArray("<unset>") << "home/.config/autostart";
    QTest::newRow("empty") << QByteArray("") << "home/.config/autostart";
    // The XDG base directory rules accept absolute paths only, so this row must end up at the same
    // default as an unset variable.
    QTest::newRow("relative is ignored") << QByteArray("cfg") << "home/.config/autostart";
}

void tst_Autostart::folder()
{
    QFETCH(QByteArray, configHome);
    QFETCH(QString, expected);

    if (configHome == "<unset>")
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", configHome.replace("@", m_dir->path().toUtf8()));

    QCOMPARE(Autostart::autostartDir(), m_dir->filePath(expected));
    QCOMPARE(Autostart::entryFilePath(), m_dir->filePath(expected + "/VadevodIVE.desktop"));

    // Checks that the entry is really written where the two path functions say, and that
    // isAutostart() looks in the same place.
    Autostart::setAutostart(true);
    QVERIFY(QFileInfo(m_dir->filePath(expected + "/VadevodIVE.desktop")).isFile());
    QVERIFY(Autostart::isAutostart());
}

void tst_Autostart::writtenAndRemoved()
{
    QCOMPARE(Autostart::appName(), QStringLiteral("VadevodIVE"));
    QCOMPARE(Autostart::appPath(), QCoreApplication::applicationFilePath() + " --autostart");
    QVERIFY(!Autostart::isAutostart());

    Autostart::setAutostart(true);
    QVERIFY(Autostart::isAutostart());
    // The quotes enclose the program path alone; the option stands outside them as an argument of
    // its own. The path is inserted unescaped, so this text fits a test program whose path needs
    // no escaping; execLine() covers the others.
    const QByteArray expected = "[Desktop Entry]\n"
                                "Exec=\"" +
            QCoreApplication::applicationFilePath().toUtf8() +
            "\" --autostart\n"
            "Type=Application\n"
            "Name=VadevodIVE\n"
            "Comment=Client of your self-hosted VPN\n"
            "Icon=VadevodIVE\n"
            "Categories=Network;Qt;Security;\n"
            "Terminal=false\n";
    QCOMPARE(fileContent(m_dir->filePath("config/autostart/VadevodIVE.desktop")), expected);

    Autostart::setAutostart(false);
    QVERIFY(!Autostart::isAutostart());
    QVERIFY(!QFileInfo::exists(m_dir->filePath("config/autostart/VadevodIVE.desktop")));
}

void tst_Autostart::switchingOnTwiceRewrites()
{
    // An entry left by another program path, longer than the new text: the
    // new entry replaces it whole, with no tail of the old one.
    QVERIFY(QDir().mkpath(Autostart::autostartDir()));
    {
        // The block closes the file, so the old text is on disk before the entry is rewritten.
        QFile old(Autostart::entryFilePath());
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray("[Desktop Entry]\nExec=/old/place/") + QByteArray(2000, 'x') + "\n");
    }
    // The first call replaces a foreign entry, the second one its own; both must lead to the same
    // text.
    Autostart::setAutostart(true);
    Autostart::setAutostart(true);
    // Hidden files are listed too, so a temporary file left beside the entry would be noticed.
    QCOMPARE(QDir(Autostart::autostartDir()).entryList(QDir::Files | QDir::Hidden),
             QStringList{ "VadevodIVE.desktop" });
    QCOMPARE(QString::fromUtf8(fileContent(Autostart::entryFilePath())),
             Autostart::entryText(QCoreApplication::applicationFilePath()));
}

void tst_Autostart::offWithoutEntry()
{
    Autostart::setAutostart(false);
    QVERIFY(!Autostart::isAutostart());
    QVERIFY(!QFileInfo::exists(Autostart::autostartDir())); // nothing made
}

void tst_Autostart::missingFoldersAreCreated()
{
    // Four levels are missing here: a, b, c and the autostart folder below them.
    qputenv("XDG_CONFIG_HOME", m_dir->filePath("a/b/c").toUtf8());
    Autostart::setAutostart(true);
    QVERIFY(QFileInfo(m_dir->filePath("a/b/c/autostart/VadevodIVE.desktop")).isFile());
    QVERIFY(Autostart::isAutostart());
}

void tst_Autostart::folderInPlaceOfTheEntry()
{
    // A folder takes the entry's name, so the entry can be neither opened for writing nor counted
    // as present. Switching off must leave that folder in place, even though it is empty.
    QVERIFY(QDir().mkpath(Autostart::entryFilePath()));
    QVERIFY(!Autostart::isAutostart());
    Autostart::setAutostart(true); // cannot write; reports nothing
    QVERIFY(!Autostart::isAutostart());
    Autostart::setAutostart(false);
    QVERIFY(QFileInfo(Autostart::entryFilePath()).isDir());
}

void tst_Autostart::execLine_data()
{
    QTest::addColumn<QString>(
            "folder"); // under the temporary folder; the program is "<folder>/prog"

    QTest::newRow("plain") << "bin";
    QTest::newRow("blank") << "my programs";
    // A "%" starts a field code in an Exec line, so it has to be written as "%%" and come back as
    // one.
    QTest::newRow("percent") << "100%x";
    QTest::newRow("backslash") << "back\\slash";
    QTest::newRow("double quote") << "say \"hi\"";
    // A shell would expand both parts. Here the folder really has this name, so the text must come
    // back letter for letter.
    QTest::newRow("dollar and backtick") << "$HOME`id`";
    QTest::newRow("single quote and semicolon") << "it's;here";
    QTest::newRow("everything") << "a b%c\\d\"e$f`g";
}

void tst_Autostart::execLine()
{
    QFETCH(QString, folder);

    const QString program = m_dir->filePath(folder + "/prog");
    const QString argsFile = m_dir->filePath("args");
    QVERIFY(QDir().mkpath(QFileInfo(program).absolutePath()));
    {
        // Closing the script at the end of the block matters: its text must be on disk, and Linux
        // refuses to run a file that is still open for writing.
        QFile script(program);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // Writes the script's own path and then its arguments, one to a line, so the test can see
        // exactly what the launcher passed on.
        script.write("#!/bin/sh\nprintf '%s\\n' \"$0\" \"$@\" > '" + argsFile.toUtf8() + "'\n");
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    const QString entry = Autostart::entryText(program);
    // Eight line ends for eight lines: the last line must be ended as well.
    QCOMPARE(entry.count(QLatin1Char('\n')), 8);
    // The extra parentheses keep the preprocessor from taking the comma inside the braces as one
    // between macro arguments.
    QCOMPARE(unquoteExec(execValueOf(entry)), (QStringList{ program, "--autostart" }));

    const QString entryPath = m_dir->filePath("entry.desktop");
    {
        QFile file(entryPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(entry.toUtf8());
    }
    QProcess validate;
    validate.setProcessChannelMode(QProcess::MergedChannels);
    validate.start(QStringLiteral("desktop-file-validate"), { entryPath });
    // Also false when the program could not be started, so a machine without desktop-file-validate
    // fails the test and does not skip this check.
    QVERIFY(validate.waitForFinished(60000));
    const QByteArray report = validate.readAll();
    // Looks at the text as well as the exit code, and shows the report on failure. Warnings that
    // do not contain "error" are let through.
    QVERIFY2(validate.exitCode() == 0 && !report.contains("error"), report.constData());

    // GLib's reader checks the program's existence on the quoted text without
    // undoing "%%", so it refuses any path that holds a "%"; the rule-based
    // reading above covers those.
    if (folder.contains(QLatin1Char('%')))
        return;
    QProcess launch;
    launch.setProcessChannelMode(QProcess::MergedChannels);
    launch.start(QStringLiteral("gio"), { QStringLiteral("launch"), entryPath });
    QVERIFY(launch.waitForFinished(60000));
    QVERIFY2(launch.exitCode() == 0, launch.readAll().constData());
    const QByteArray expectedArgs = program.toUtf8() + "\n--autostart\n";
    // The launcher may finish before the script has written its file, so the content is polled for
    // up to 20 seconds; until then it reads as empty or incomplete.
    QTRY_COMPARE_WITH_TIMEOUT(fileContent(argsFile), expectedArgs, 20000);
}

QTEST_GUILESS_MAIN(tst_Autostart)
#include "tst_autostart.moc"
