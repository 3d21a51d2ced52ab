// Journeys through the settings pages, on a virtual display and by the
// keyboard, one program start a journey.
#include "realusedriver.h"
#include "tests/settings/serverentrysamples.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTest>

namespace {

// The Exec value of a desktop entry as a desktop launches it: the string
// escapes first, then the arguments split at blanks outside double quotes,
// where a backslash keeps the next character.
QStringList execArguments(const QString &value)
{
    QString unescaped;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value.at(i) == QLatin1Char('\\') && i + 1 < value.size()) {
            const QChar next = value.at(++i);
            unescaped += next == QLatin1Char('s') ? QChar(u' ')
                    : next == QLatin1Char('n')    ? QChar(u'\n')
                    : next == QLatin1Char('t')    ? QChar(u'\t')
                    : next == QLatin1Char('r')    ? QChar(u'\r')
                                                  : next;
        } else {
            unescaped += value.at(i);
        }
    }
    QStringList arguments;
    QString current;
    bool quoted = false;
    bool any = false;
    for (qsizetype i = 0; i < unescaped.size(); ++i) {
        const QChar c = unescaped.at(i);
        if (quoted && c == QLatin1Char('\\') && i + 1 < unescaped.size()) {
            current += unescaped.at(++i);
        } else if (c == QLatin1Char('"')) {
            quoted = !quoted;
            any = true;
        } else if (c == QLatin1Char(' ') && !quoted) {
            if (any || !current.isEmpty())
                arguments << current;
            current.clear();
            any = false;
        } else {
            current += c;
        }
    }
    if (any || !current.isEmpty())
        arguments << current;
    return arguments;
}

QString execValue(const QString &entryFile)
{
    QFile file(entryFile);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith("Exec="))
            return QString::fromUtf8(line.mid(5));
    }
    return QString();
}

} // namespace

class TestSettingsJourneys : public QObject
{
    Q_OBJECT

private slots:
    void autostartFromFolderWithBlank();
    void russianThenArabic();

private:
    static void storeServer(RealUse &use)
    {
        const QJsonObject server =
                serversamples::withId(serversamples::selfHostedAdmin(QStringLiteral("Own")),
                                      QStringLiteral("own-server"));
        use.setSetting(QStringLiteral("Servers/serversList"),
                       QString::fromUtf8(serversamples::compact(QJsonArray{ server })));
        use.setSetting(QStringLiteral("Servers/defaultServerId"), QStringLiteral("own-server"));
    }
    // Opens the language sheet from the settings tab (at `tabX` in the tab
    // bar, which a right-to-left language mirrors) and picks the language on
    // the sheet's row at `choiceY`; the language row stands at `languageY`
    // on the application page (lower where the descriptions above it wrap).
    static bool chooseLanguage(RealUse &use, const QString &name, int tabX, int languageY,
                               int choiceY, const QString &locale)
    {
        const auto changed = [&use](const QImage &before) {
            return [&use, before] { return use.changedAndSettled(before); };
        };
        QImage before = use.grabNow();
        if (!use.step(
                    name + QStringLiteral(" settings tab"), [&] { return use.click(tabX, 654); },
                    changed(before), 20000))
            return false;
        before = use.grabNow();
        if (!use.step(
                    name + QStringLiteral(" application page"), [&] { return use.click(190, 220); },
                    changed(before), 20000))
            return false;
        before = use.grabNow();
        if (!use.step(
                    name + QStringLiteral(" language sheet"),
                    [&] { return use.click(190, languageY); }, changed(before), 20000))
            return false;
        // Done when the choice is stored and the sheet has closed.
        before = use.grabNow();
        return use.step(
                name + QStringLiteral(" chosen"), [&] { return use.click(190, choiceY); },
                [&] {
                    return use.setting(QStringLiteral("Conf/appLanguage")).toString() == locale &&
                            use.changedAndSettled(before);
                },
                20000);
    }
    // From the application page back to the settings page and on to the home
    // tab (at `homeX`), keeping a screenshot of both in the language.
    static bool settingsAndHomeShots(RealUse &use, const QString &name, int homeX)
    {
        QImage before = use.grabNow();
        if (!use.step(
                    name + QStringLiteral(" settings page"),
                    [&] { return use.keys({ QStringLiteral("Escape") }); },
                    [&] { return use.changedAndSettled(before); }, 20000))
            return false;
        before = use.grabNow();
        return use.step(
                name + QStringLiteral(" home page"), [&] { return use.click(homeX, 654); },
                [&] { return use.changedAndSettled(before); }, 20000);
    }
    static bool tabs(RealUse &use, int count)
    {
        QStringList names;
        for (int i = 0; i < count; ++i)
            names << QStringLiteral("Tab");
        return use.keys(names);
    }
};

// The program runs from a copy in "My Programs"; switching autostart on in
// the application settings writes an entry whose Exec gives back that path.
void TestSettingsJourneys::autostartFromFolderWithBlank()
{
    RealUse use(QStringLiteral("autostart-blank"));
    const QString folder = QDir(use.root()).filePath(QStringLiteral("My Programs"));
    const QString copy = QDir(folder).filePath(QStringLiteral("vadevodive"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::copy(RealUse::builtProgram(), copy));
    QVERIFY(QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    use.setProgram(copy);

    // One server stored, so the window opens on the tabbed home.
    const QJsonObject server = serversamples::withId(
            serversamples::selfHostedAdmin(QStringLiteral("Own")), QStringLiteral("own-server"));
    use.setSetting(QStringLiteral("Servers/serversList"),
                   QString::fromUtf8(serversamples::compact(QJsonArray{ server })));
    use.setSetting(QStringLiteral("Servers/defaultServerId"), QStringLiteral("own-server"));

    const QString entry =
            QDir(use.root()).filePath(QStringLiteral("config/autostart/VadevodIVE.desktop"));
    QVERIFY2(use.startDisplay(), qPrintable(use.errorString()));
    QVERIFY2(use.startFakes(), qPrintable(use.errorString()));
    QVERIFY2(use.start(), qPrintable(use.errorString()));
    QVERIFY(!QFile::exists(entry));

    // The settings tab (third of the four in the bar), clicked: the home
    // page's own controls come first in the Tab order. Then Servers,
    // Connection, Application down the settings list; then past the back
    // button to the autostart switch.
    QVERIFY2(use.step(
                     QStringLiteral("settings tab"), [&] { return use.click(221, 654); },
                     [] { return true; }, 2000),
             qPrintable(use.errorString()));
    QVERIFY2(use.step(
                     QStringLiteral("application page"),
                     [&] { return tabs(use, 3) && use.keys({ QStringLiteral("Return") }); },
                     [] { return true; }, 2000),
             qPrintable(use.errorString()));
    QVERIFY2(use.step(
                     QStringLiteral("autostart on"),
                     [&] { return tabs(use, 2) && use.keys({ QStringLiteral("Return") }); },
                     [&] { return QFile::exists(entry); }),
             qPrintable(use.errorString()));

    const QStringList arguments = execArguments(execValue(entry));
    QCOMPARE(arguments, (QStringList{ copy, QStringLiteral("--autostart") }));
    QVERIFY2(use.quit(), qPrintable(use.errorString()));
}

// Russian, then Arabic, chosen on the language sheet as a person does: the
// settings page and the home page are kept in each; Arabic mirrors the tab
// bar, so its home tab stands where the add tab stood.
void TestSettingsJourneys::russianThenArabic()
{
    RealUse use(QStringLiteral("languages"));
    storeServer(use);
    QVERIFY2(use.startDisplay(), qPrintable(use.errorString()));
    QVERIFY2(use.startFakes(), qPrintable(use.errorString()));
    QVERIFY2(use.start(), qPrintable(use.errorString()));
    const QImage englishHome = use.grabNow();

    QVERIFY2(chooseLanguage(use, QStringLiteral("russian"), 221, 480, 248, QStringLiteral("ru_RU")),
             qPrintable(use.errorString()));
    QVERIFY2(settingsAndHomeShots(use, QStringLiteral("russian"), 58),
             qPrintable(use.errorString()));
    const QImage russianHome = use.lastShot();

    QVERIFY2(chooseLanguage(use, QStringLiteral("arabic"), 221, 522, 472, QStringLiteral("ar_EG")),
             qPrintable(use.errorString()));
    QVERIFY2(settingsAndHomeShots(use, QStringLiteral("arabic"), 322),
             qPrintable(use.errorString()));
    const QImage arabicHome = use.lastShot();
    QVERIFY(!RealUse::alike(englishHome, russianHome));
    QVERIFY(!RealUse::alike(russianHome, arabicHome));
    QVERIFY2(use.quit(), qPrintable(use.errorString()));
}

QTEST_GUILESS_MAIN(TestSettingsJourneys)
#include "tst_settingsjourneys.moc"
