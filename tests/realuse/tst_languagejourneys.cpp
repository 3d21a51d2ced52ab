// One journey per family of scripts (Latin, Cyrillic, Arabic, Burmese): the
// language chosen on the language sheet as a person does, then the home page
// with its servers sheet and two refusals (a broken link typed on the add page, then text that is
// no configuration) read as shown: none of the program's own texts is left in English, and none is
// cut. The texts are read from the running program (its shown-texts socket) and judged by
// tests/support/textfaults.h, the page tests' judge. Two more journeys start the program in a
// left-to-right and a right-to-left language and open the servers sheet once: its heading is
// judged on the screenshot. One program start a journey.
#include "realusedriver.h"
#include "tests/settings/serverentrysamples.h"
#include "textfaults.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QRectF>
#include <QTest>

namespace {

// A family's language: its name on the language sheet and its catalogue.
struct Family
{
    QString name;
    QString locale;
    bool rightToLeft;
};

QRectF boxOf(const QJsonObject &shown)
{
    const QJsonArray box = shown.value("box").toArray();
    return QRectF(box.at(0).toDouble(), box.at(1).toDouble(), box.at(2).toDouble(),
                  box.at(3).toDouble());
}

// The shown text that reads `text`, or an empty object.
QJsonObject shownText(const QJsonArray &shown, const QString &text)
{
    for (const QJsonValue &value : shown) {
        if (textfaults::withoutDirectionMarks(value.toObject().value("text").toString())
                    .trimmed() == text)
            return value.toObject();
    }
    return {};
}

// The error snackbar's message as shown, or an empty object. Its number is a
// help link only in a build that set a documentation site (this one set none).
QJsonObject errorText(const QJsonArray &shown)
{
    for (const QJsonValue &value : shown) {
        if (value.toObject().value("name").toString() == QLatin1String("errorSnackbarText"))
            return value.toObject();
    }
    return {};
}

} // namespace

class TestLanguageJourneys : public QObject
{
    Q_OBJECT

private slots:
    void latinFamily();
    void cyrillicFamily();
    void arabicFamily();
    void burmeseFamily();
    void sheetHeadingLeftToRight();
    void sheetHeadingRightToLeft();

private:
    static void sheetHeading(const QString &locale, bool rightToLeft);
    static void journey(const Family &family);
    // The window's texts now, judged in the family's language: the faults,
    // each named with `where`.
    static QStringList faults(RealUse &use, const Family &family, const QString &where);
    static bool chooseLanguage(RealUse &use, const Family &family);
    static bool clickText(RealUse &use, const QString &name, const QString &text);
};

// A step that ends when the window shows something new and has settled.
static bool changes(RealUse &use, const QString &name, const std::function<bool()> &action)
{
    const QImage before = use.grabNow();
    return use.step(
            name, action, [&] { return use.changedAndSettled(before); }, 20000);
}

bool TestLanguageJourneys::clickText(RealUse &use, const QString &name, const QString &text)
{
    const QJsonObject shown = shownText(use.shownTexts(), text);
    if (shown.isEmpty()) {
        qWarning().noquote() << name << ": no text" << text << "shown";
        return false;
    }
    const QPointF centre = boxOf(shown).center();
    return changes(use, name, [&] { return use.click(int(centre.x()), int(centre.y())); });
}

// Settings tab, application page, language row, then the language's own
// name on the sheet (scrolled to when it lies below the window's edge);
// done when the choice is stored and the sheet has closed.
bool TestLanguageJourneys::chooseLanguage(RealUse &use, const Family &family)
{
    if (!changes(use, QStringLiteral("settings tab"), [&] { return use.click(221, 654); }) ||
        !clickText(use, QStringLiteral("application page"), QStringLiteral("Application")) ||
        !clickText(use, QStringLiteral("language sheet"), QStringLiteral("Language")))
        return false;
    const int windowHeight = use.lastShot().height();
    QRectF row;
    for (int tries = 0; tries < 6; ++tries) {
        row = boxOf(shownText(use.shownTexts(), family.name));
        if (!row.isEmpty() && row.bottom() < windowHeight - 8)
            break;
        if (!changes(use, QStringLiteral("language list scrolled"),
                     [&] { return use.wheel(190, windowHeight / 2, 3); }))
            return false;
    }
    const QImage before = use.grabNow();
    return use.step(
            QStringLiteral("language chosen"),
            [&] { return use.click(int(row.center().x()), int(row.center().y())); },
            [&] {
                return use.setting(QStringLiteral("Conf/appLanguage")).toString() ==
                        family.locale &&
                        use.changedAndSettled(before);
            },
            20000);
}

QStringList TestLanguageJourneys::faults(RealUse &use, const Family &family, const QString &where)
{
    const QJsonArray shown = use.shownTexts();
    if (shown.isEmpty())
        return { where + QStringLiteral(": no texts read: ") + use.errorString() };
    qInfo("%s: %lld texts judged", qPrintable(where), qlonglong(shown.size()));
    QStringList out;
    for (const QString &fault :
         textfaults::cutTexts(shown, use.lastShot().width(), textfaults::ownTexts(family.locale)) +
                 textfaults::untranslatedTexts(shown, family.locale))
        out << where + QStringLiteral(": ") + fault;
    return out;
}

void TestLanguageJourneys::journey(const Family &family)
{
    RealUse use(QStringLiteral("language-") + family.locale);
    const QJsonObject server = serversamples::withId(
            serversamples::selfHostedAdmin(QStringLiteral("Own")), QStringLiteral("own-server"));
    use.setSetting(QStringLiteral("Servers/serversList"),
                   QString::fromUtf8(serversamples::compact(QJsonArray{ server })));
    use.setSetting(QStringLiteral("Servers/defaultServerId"), QStringLiteral("own-server"));
    QVERIFY2(use.startDisplay(), qPrintable(use.errorString()));
    QVERIFY2(use.startFakes(), qPrintable(use.errorString()));
    QVERIFY2(use.start(), qPrintable(use.errorString()));

    QVERIFY2(chooseLanguage(use, family), qPrintable(use.errorString()));
    // The tab bar mirrors in a right-to-left language: home and add swap.
    const int homeX = family.rightToLeft ? 322 : 58;
    const int addX = family.rightToLeft ? 58 : 322;
    QVERIFY2(changes(use, QStringLiteral("settings page"),
                     [&] { return use.keys({ QStringLiteral("Escape") }); }),
             qPrintable(use.errorString()));
    QVERIFY2(changes(use, QStringLiteral("home page"), [&] { return use.click(homeX, 654); }),
             qPrintable(use.errorString()));
    QStringList found = faults(use, family, QStringLiteral("home"));
    // The servers sheet, opened from the server's name: its header and the
    // protocol's row are home texts too.
    QVERIFY2(clickText(use, QStringLiteral("servers sheet"), QStringLiteral("Own")),
             qPrintable(use.errorString()));
    found << faults(use, family, QStringLiteral("servers sheet"));
    QVERIFY2(changes(use, QStringLiteral("sheet closed"),
                     [&] { return use.keys({ QStringLiteral("Escape") }); }),
             qPrintable(use.errorString()));

    // A link whose port is out of range, typed into the add page's key field
    // (focused as the page opens), then Continue (past the paste button): refused in
    // the error snackbar, its error number's word translated.
    QVERIFY2(changes(use, QStringLiteral("add page"), [&] { return use.click(addX, 654); }),
             qPrintable(use.errorString()));
    QVERIFY2(use.step(
                     QStringLiteral("link typed"),
                     [&] {
                         return use.type(QStringLiteral(
                                 "vless://6b2f3a8e-4c1d-4e5f-9a7b-1c2d3e4f5a6b@"
                                 "203.0.113.5:70000?encryption=none&type=tcp#Broken"));
                     },
                     [] { return true; }),
             qPrintable(use.errorString()));
    QJsonObject refusal;
    QVERIFY2(use.step(
                     QStringLiteral("link refused"),
                     [&] {
                         return use.keys({ QStringLiteral("Tab"), QStringLiteral("Tab"),
                                           QStringLiteral("Return") });
                     },
                     [&] { return !(refusal = errorText(use.shownTexts())).isEmpty(); }, 20000),
             qPrintable(use.errorString()));
    QVERIFY2(!refusal.value("text").toString().contains(QLatin1String("6b2f3a8e")),
             qPrintable(refusal.value("text").toString()));
    found << faults(use, family, QStringLiteral("link refusal"));

    // Text that no reader takes, typed over the link (back past the paste
    // button and Continue, which shows once there is text): the import's own
    // refusal replaces the link's in the snackbar.
    const QString linkRefusal = refusal.value("text").toString();
    QVERIFY2(use.step(
                     QStringLiteral("text typed"),
                     [&] {
                         return use.keys({ QStringLiteral("shift+Tab"), QStringLiteral("shift+Tab"),
                                           QStringLiteral("ctrl+a") }) &&
                                 use.type(QStringLiteral("no configuration here"));
                     },
                     [] { return true; }),
             qPrintable(use.errorString()));
    QVERIFY2(use.step(
                     QStringLiteral("import refused"),
                     [&] {
                         return use.keys({ QStringLiteral("Tab"), QStringLiteral("Tab"),
                                           QStringLiteral("Return") });
                     },
                     [&] {
                         refusal = errorText(use.shownTexts());
                         return !refusal.isEmpty() &&
                                 refusal.value("text").toString() != linkRefusal;
                     },
                     20000),
             qPrintable(use.errorString()));
    qInfo().noquote() << "refusals:" << linkRefusal << "|" << refusal.value("text").toString();
    found << faults(use, family, QStringLiteral("import refusal"));

    for (const QString &fault : std::as_const(found))
        qWarning().noquote() << "fault:" << fault;
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    QVERIFY2(use.quit(), qPrintable(use.errorString()));
}

void TestLanguageJourneys::latinFamily()
{
    journey({ QStringLiteral("Español"), QStringLiteral("es_ES"), false });
}

void TestLanguageJourneys::cyrillicFamily()
{
    journey({ QStringLiteral("Русский"), QStringLiteral("ru_RU"), false });
}

void TestLanguageJourneys::arabicFamily()
{
    journey({ QStringLiteral("العربية"), QStringLiteral("ar_EG"), true });
}

void TestLanguageJourneys::burmeseFamily()
{
    journey({ QStringLiteral("မြန်မာဘာသာ"), QStringLiteral("my_MM"), false });
}

void TestLanguageJourneys::sheetHeadingLeftToRight()
{
    sheetHeading(QStringLiteral("en_US"), false);
}

void TestLanguageJourneys::sheetHeadingRightToLeft()
{
    sheetHeading(QStringLiteral("ar_EG"), true);
}

// The program started in the language, the servers sheet opened for the
// first time: its heading, the default server's name, is drawn whole and
// starts on the side the language reads from, as the screenshot shows it.
void TestLanguageJourneys::sheetHeading(const QString &locale, bool rightToLeft)
{
    const QString name = QStringLiteral("Frankfurt am Main");
    RealUse use(QStringLiteral("sheet-heading-") + locale);
    const QJsonObject server = serversamples::withId(serversamples::selfHostedAdmin(name),
                                                     QStringLiteral("own-server"));
    use.setSetting(QStringLiteral("Servers/serversList"),
                   QString::fromUtf8(serversamples::compact(QJsonArray{ server })));
    use.setSetting(QStringLiteral("Servers/defaultServerId"), QStringLiteral("own-server"));
    use.setSetting(QStringLiteral("Conf/appLanguage"), locale);
    QVERIFY2(use.startDisplay(), qPrintable(use.errorString()));
    QVERIFY2(use.startFakes(), qPrintable(use.errorString()));
    QVERIFY2(use.start(), qPrintable(use.errorString()));
    QVERIFY2(clickText(use, QStringLiteral("servers sheet"), name), qPrintable(use.errorString()));

    QJsonObject heading;
    for (const QJsonValue &value : use.shownTexts()) {
        if (value.toObject().value("name").toString() ==
            QLatin1String("homeServersSheetSummaryName"))
            heading = value.toObject();
    }
    QVERIFY2(!heading.isEmpty(), "the sheet shows no heading");
    QCOMPARE(textfaults::withoutDirectionMarks(heading.value("text").toString()), name);
    QVERIFY2(!heading.value("truncated").toBool(), "the heading is cut short");

    // The heading's ink in the screenshot: the columns of its box whose
    // pixels differ from the sheet behind it (its box's first column).
    const QImage shot = use.lastShot().convertToFormat(QImage::Format_RGB32);
    const QRect box = boxOf(heading).toAlignedRect().intersected(shot.rect());
    QVERIFY2(box.width() > 40 && box.height() > 8, qPrintable(use.lastShotPath()));
    const QRgb behind = shot.pixel(box.left(), box.top());
    const auto differs = [&](QRgb pixel) {
        return qAbs(qRed(pixel) - qRed(behind)) + qAbs(qGreen(pixel) - qGreen(behind)) +
                qAbs(qBlue(pixel) - qBlue(behind)) >
                96;
    };
    int inkLeft = -1;
    int inkRight = -1;
    for (int x = box.left(); x <= box.right(); ++x) {
        for (int y = box.top(); y <= box.bottom(); ++y) {
            if (differs(shot.pixel(x, y))) {
                if (inkLeft < 0)
                    inkLeft = x;
                inkRight = x;
                break;
            }
        }
    }
    const QString where = QStringLiteral("ink %1-%2 in a box %3-%4, painted %5 px (%6)")
                                  .arg(inkLeft)
                                  .arg(inkRight)
                                  .arg(box.left())
                                  .arg(box.right())
                                  .arg(heading.value("paintedWidth").toDouble())
                                  .arg(use.lastShotPath());
    QVERIFY2(inkLeft >= 0, qPrintable(where));
    // Whole: as wide as the laid-out name, which fits its box.
    QVERIFY2(heading.value("paintedWidth").toDouble() <= box.width() + 1, qPrintable(where));
    QVERIFY2(inkRight - inkLeft + 1 >= heading.value("paintedWidth").toDouble() - 6,
             qPrintable(where));
    // Placed by direction: against the box's start, left or right.
    constexpr int kSlack = 4;
    if (rightToLeft)
        QVERIFY2(box.right() - inkRight <= kSlack, qPrintable(where));
    else
        QVERIFY2(inkLeft - box.left() <= kSlack, qPrintable(where));
    QVERIFY2(use.quit(), qPrintable(use.errorString()));
}

int main(int argc, char **argv)
{
    // Judging a Burmese line break lays the text out: fonts, not a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    TestLanguageJourneys test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_languagejourneys.moc"
