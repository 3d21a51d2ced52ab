// The window walked by the keyboard alone, as a user without a mouse meets
// it: the four tabs and the pages each tab opens, the language list with
// every language's name in its own script, and the servers sheet's rows. On a virtual display, one
// program start a journey.
#include "realusedriver.h"
#include "tests/settings/serverentrysamples.h"
#include "textfaults.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>

namespace {

// The program's own face (compiled in from fonts-inter); fontconfig picks
// the others for scripts it lacks.
const QString programFont = QStringLiteral("Inter");

// The languages' own names, in the order the list shows them.
const QStringList languageNames = {
    QStringLiteral("English"),   QStringLiteral("Русский"),
    QStringLiteral("简体中文"),  QStringLiteral("Українська"),
    QStringLiteral("فارسی"),     QStringLiteral("العربية"),
    QStringLiteral("မြန်မာဘာသာ"), QStringLiteral("اُرْدُوْ"),
    QStringLiteral("हिन्दी"),     QStringLiteral("Español"),
    QStringLiteral("한국어"),    QStringLiteral("Français"),
    QStringLiteral("ไทย"),       QStringLiteral("Bahasa Indonesia"),
};

QStringList tabsThenReturn(int tabs)
{
    QStringList keys;
    for (int i = 0; i < tabs; ++i)
        keys << QStringLiteral("Tab");
    return keys << QStringLiteral("Return");
}

// One way off a tab's first page: each entry of `opens` is a number of Tabs
// from the focus the window has then, followed by Return, and each changes
// what the window shows (a sheet, then a page pushed from it). One Escape
// then brings the tab's page back.
struct Visit
{
    QString name;
    QList<int> opens;
};

// A tab: from the home page `tabsToButton` Tabs reach its button in the tab
// bar, past the home page's own controls (0: the home page itself).
struct TabWalk
{
    QString name;
    int tabsToButton;
    QList<Visit> visits;
};

// The same page again: at most 2 % of the pixels differ, room for the focus
// ring a closed sheet leaves on the button that opened it; a sheet or another
// page covers far more.
bool samePage(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return false;
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32);
    qint64 differing = 0;
    for (int y = 0; y < left.height(); ++y) {
        const auto *l = reinterpret_cast<const QRgb *>(left.constScanLine(y));
        const auto *r = reinterpret_cast<const QRgb *>(right.constScanLine(y));
        for (int x = 0; x < left.width(); ++x)
            differing += l[x] != r[x];
    }
    return differing * 50 <= qint64(left.width()) * left.height();
}

// The names the window's text was laid out in and the characters no
// installed font has a glyph for: Qt's own layout of the name with the
// program's face and fontconfig's fallbacks, as the window lays it out. A
// missing glyph is glyph 0 (".notdef"), drawn as an empty box.
QStringList missingGlyphs(const QString &text, QStringList *faces)
{
    QFont font(programFont);
    font.setPixelSize(16);
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList missing;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        faces->append(run.rawFont().familyName());
        for (const quint32 glyph : run.glyphIndexes()) {
            if (glyph == 0)
                missing << run.rawFont().familyName();
        }
    }
    return missing;
}

// Rows of the picture that carry text-like ink: light pixels on the dark
// sheet, in runs separated by blank rows. Each drawn name is one band.
int inkBands(const QImage &image, const QRect &area)
{
    int bands = 0;
    bool inBand = false;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        int light = 0;
        for (int x = area.left(); x <= area.right(); ++x)
            light += qGray(image.pixel(x, y)) > 150;
        const bool ink = light >= 2;
        if (ink && !inBand)
            ++bands;
        inBand = ink;
    }
    return bands;
}

} // namespace

class TestWalkJourneys : public QObject
{
    Q_OBJECT

private slots:
    void walkTabsAndPages();
    void languageDrawerScripts();
    void serversSheetRowsApart();

private:
    static void storeServer(RealUse &use)
    {
        // An admin server: the share tab shows only with one. Nothing on the
        // way connects to it.
        const QJsonObject server =
                serversamples::withId(serversamples::selfHostedAdmin(QStringLiteral("Own")),
                                      QStringLiteral("own-server"));
        use.setSetting(QStringLiteral("Servers/serversList"),
                       QString::fromUtf8(serversamples::compact(QJsonArray{ server })));
        use.setSetting(QStringLiteral("Servers/defaultServerId"), QStringLiteral("own-server"));
    }

    // Keys that change the window; the step ends once it has settled on a
    // new picture.
    static bool changes(RealUse &use, const QString &name, const QStringList &keys)
    {
        const QImage before = use.lastShot();
        return use.step(
                name, [&] { return use.keys(keys); }, [&] { return use.changedAndSettled(before); },
                20000);
    }

    // Escape: the window settles on `expected` again.
    static bool backTo(RealUse &use, const QString &name, const QImage &expected)
    {
        const QImage before = use.lastShot();
        return use.step(
                name, [&] { return use.keys({ QStringLiteral("Escape") }); },
                [&] { return use.changedAndSettled(before) && samePage(use.grabNow(), expected); },
                20000);
    }
};

// From the home page Tab reaches the tab bar after the page's controls, and
// Return opens the tab; on each tab's page Tab and Return open every page of
// its first level, and Escape comes back to the tab's page as it was shown.
// Escape on a tab's page goes home.
void TestWalkJourneys::walkTabsAndPages()
{
    RealUse use(QStringLiteral("walk-tabs"));
    storeServer(use);
    QVERIFY2(use.startDisplay(), qPrintable(use.errorString()));
    QVERIFY2(use.startFakes(), qPrintable(use.errorString()));
    QVERIFY2(use.start(), qPrintable(use.errorString()));
    const QImage home = use.lastShot();

    // Tab counts from where the focus is: a tab's page shown anew focuses
    // its first control (the key field on the add page) at the first Tab; a
    // page left with Escape, or a sheet closed, hands the focus back to the
    // control that opened it, so the next row is one Tab on. Escape on a
    // tab's page shows the home page anew; the home page's own ways come
    // last, as Escape there would hide the window. The home page's controls
    // here: connect, split tunneling, the servers sheet's button; then the
    // tab bar's home, share, settings and add.
    const QList<TabWalk> walk = {
        { QStringLiteral("share"), 5, { { QStringLiteral("full-access"), { 1, 1 } } } },
        { QStringLiteral("settings"),
          6,
          { { QStringLiteral("servers"), { 1 } },
            { QStringLiteral("connection"), { 1 } },
            { QStringLiteral("application"), { 1 } },
            { QStringLiteral("backup"), { 1 } },
            { QStringLiteral("about"), { 1 } } } },
        { QStringLiteral("add"), 7, { { QStringLiteral("self-hosted"), { 3 } } } },
        { QStringLiteral("home"),
          0,
          { { QStringLiteral("split-tunneling"), { 2 } },
            // From the split tunneling button, the servers sheet; there the
            // protocol, the server's row and its settings button.
            { QStringLiteral("server-info"), { 1, 3 } } } },
    };

    for (const TabWalk &tab : walk) {
        QImage tabPage = home;
        if (tab.tabsToButton > 0) {
            QVERIFY2(changes(use, tab.name, tabsThenReturn(tab.tabsToButton)),
                     qPrintable(use.errorString()));
            tabPage = use.lastShot();
        }
        for (const Visit &visit : tab.visits) {
            for (int i = 0; i < visit.opens.size(); ++i) {
                const QString name = visit.opens.size() == 1
                        ? visit.name
                        : QStringLiteral("%1-%2").arg(visit.name).arg(i + 1);
                QVERIFY2(changes(use, name, tabsThenReturn(visit.opens.at(i))),
                         qPrintable(use.errorString()));
            }
            QVERIFY2(backTo(use, visit.name + QStringLiteral("-back"), tabPage),
                     qPrintable(use.errorString()));
        }
        // Escape on a tab's page goes home.
        if (tab.tabsToButton > 0)
            QVERIFY2(backTo(use, tab.name + QStringLiteral("-home"), home),
                     qPrintable(use.errorString()));
    }

    qInfo("walk-tabs worst lateness %lld ms", use.worstLatenessMs());
    QVERIFY2(use.quit(), qPrintable(use.errorString()));
}

// Settings, application, language: the list names each language in its own
// script, and the fonts installed with the program draw every one of them.
void TestWalkJourneys::languageDrawerScripts()
{
    // Each name laid out as the window lays it out: no glyph missing.
    for (const QString &name : languageNames) {
        QStringList faces;
        const QStringList missing = missingGlyphs(name, &faces);
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("%1: no glyph in %2").arg(name, missing.join(", "))));
        qInfo("%s drawn in %s", qPrintable(name), qPrintable(faces.join(", ")));
    }

    RealUse use(QStringLiteral("language-drawer"));
    storeServer(use);
    QVERIFY2(use.startDisplay(), qPrintable(use.errorString()));
    QVERIFY2(use.startFakes(), qPrintable(use.errorString()));
    QVERIFY2(use.start(), qPrintable(use.errorString()));

    // Past the home page's three controls and two tabs; then the third row;
    // then past the back button, three switches (the start minimised one is
    // off while autostart is) to the language row.
    QVERIFY2(changes(use, QStringLiteral("settings"), tabsThenReturn(6)),
             qPrintable(use.errorString()));
    QVERIFY2(changes(use, QStringLiteral("application"), tabsThenReturn(3)),
             qPrintable(use.errorString()));
    const QImage application = use.lastShot();
    QVERIFY2(changes(use, QStringLiteral("languages"), tabsThenReturn(5)),
             qPrintable(use.errorString()));
    const QImage top = use.lastShot();
    // Down the list to its end: focus scrolls the rest of the names in.
    QStringList down;
    for (int i = 0; i < languageNames.size() + 1; ++i)
        down << QStringLiteral("Tab");
    QVERIFY2(use.step(
                     QStringLiteral("languages-end"), [&] { return use.keys(down); },
                     [&] { return use.changedAndSettled(top); }, 20000),
             qPrintable(use.errorString()));
    const QImage end = use.lastShot();

    // The list scrolled to its last name, and names drawn on both
    // pictures: a band of ink per row below the sheet's header, most of a
    // list's height of rows each (nine of the fourteen fit).
    QVERIFY2(!samePage(top, end), qPrintable(use.lastShotPath()));
    const QRect list(0, top.height() / 10 + 96, top.width(), top.height() * 9 / 10 - 96);
    for (const QImage &shot : { top, end })
        QVERIFY2(inkBands(shot, list) >= 8,
                 qPrintable(QStringLiteral("%1 names drawn, see %2")
                                    .arg(inkBands(shot, list))
                                    .arg(use.shotsFolder())));

    QVERIFY2(backTo(use, QStringLiteral("languages-closed"), application),
             qPrintable(use.errorString()));
    QVERIFY2(use.quit(), qPrintable(use.errorString()));
}

// Four servers, the second the default: the home page's servers sheet, as
// first built, shows each row's name and address apart and inside its own
// row, none over the next (read from the running program's text items).
void TestWalkJourneys::serversSheetRowsApart()
{
    RealUse use(QStringLiteral("servers-sheet"));
    QJsonArray servers;
    for (int i = 1; i <= 4; ++i)
        servers.append(serversamples::withId(
                serversamples::selfHostedUser(QStringLiteral("Server %1").arg(i),
                                              QStringLiteral("198.51.100.%1").arg(i)),
                QStringLiteral("server-%1").arg(i)));
    use.setSetting(QStringLiteral("Servers/serversList"),
                   QString::fromUtf8(serversamples::compact(servers)));
    use.setSetting(QStringLiteral("Servers/defaultServerId"), QStringLiteral("server-2"));
    QVERIFY2(use.startDisplay(), qPrintable(use.errorString()));
    QVERIFY2(use.startFakes(), qPrintable(use.errorString()));
    QVERIFY2(use.start(), qPrintable(use.errorString()));

    // The home page's third control opens the sheet.
    QVERIFY2(changes(use, QStringLiteral("servers sheet"), tabsThenReturn(3)),
             qPrintable(use.errorString()));
    const QJsonArray shown = use.shownTexts();
    QVERIFY2(!shown.isEmpty(), qPrintable(use.errorString()));
    // Every row's name and address is there to be judged.
    QStringList rows;
    for (const QJsonValue &value : shown) {
        if (value.toObject().value("file").toString() == u"ListItemLabelType.qml")
            rows << value.toObject().value("text").toString();
    }
    for (int i = 1; i <= 4; ++i) {
        QVERIFY2(rows.contains(QStringLiteral("Server %1").arg(i)), qPrintable(rows.join(", ")));
        QVERIFY2(rows.contains(QStringLiteral("198.51.100.%1").arg(i)),
                 qPrintable(rows.join(", ")));
    }
    const QStringList overlaps =
            textfaults::overlappingTexts(shown, QStringLiteral("ListItemLabelType.qml"));
    QVERIFY2(overlaps.isEmpty(),
             qPrintable(overlaps.join(QLatin1Char('\n')) + QStringLiteral(", see ") +
                        use.lastShotPath()));
    QVERIFY2(use.quit(), qPrintable(use.errorString()));
}

int main(int argc, char **argv)
{
    // Laying out text needs the fonts of a GUI application, not a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    TestWalkJourneys test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_walkjourneys.moc"
