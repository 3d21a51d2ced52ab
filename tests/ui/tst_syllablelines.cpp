// Burmese lines that end between syllables: the positions a line may end at,
// and the line widths that make Qt's own layout end each line there. The
// fixtures are sentences of the Burmese catalogue with every place a line may
// end marked by hand ('|'), so the layout is judged against a reader's
// syllables rather than against the rule under test.
#include "app/ui/syllablelines.h"

#include <QFont>
#include <QGuiApplication>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {

struct Marked
{
    QString text;
    QSet<qsizetype> breaks; // where a line may end, besides after a blank
};

Marked unmark(const QString &marked)
{
    Marked out;
    for (const QChar c : marked) {
        if (c == QLatin1Char('|'))
            out.breaks.insert(out.text.size());
        else
            out.text.append(c);
    }
    return out;
}

QFont burmeseFont(int pixelSize)
{
    QFont font(QStringLiteral("Noto Sans Myanmar"));
    font.setPixelSize(pixelSize);
    return font;
}

struct Line
{
    int start;
    int length;
    qreal naturalWidth;
};

// The text laid out as a text item lays it out, each line at its width from
// `widths` (or `width` past its end).
QList<Line> layOut(const QString &text, const QFont &font, qreal width, const QList<qreal> &widths)
{
    QString laidOut = text;
    laidOut.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(laidOut, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    QList<Line> lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lines.size() < widths.size() ? widths.at(lines.size()) : width);
        lines.append({ line.textStart(), line.textLength(), line.naturalTextWidth() });
    }
    layout.endLayout();
    return lines;
}

// Where the lines end inside a syllable, as " at N" each.
QString cutSyllables(const Marked &marked, const QList<Line> &lines)
{
    QString out;
    for (const Line &line : lines) {
        const int end = line.start + line.length;
        const bool afterBlank = end > 0 && marked.text.at(end - 1).isSpace();
        if (end < marked.text.size() && !afterBlank && !marked.breaks.contains(end))
            out += QStringLiteral(" at %1 (\"%2|%3\")")
                           .arg(end)
                           .arg(marked.text.mid(qMax(0, end - 4), qMin(end, 4)),
                                marked.text.mid(end, 4));
    }
    return out;
}

// Catalogue sentences, each place a line may end marked.
const char *const sentences[] = {
    // "The file is damaged. The server cannot be reached."
    "ဖိုင်|သည် |ပျက်|စီး|နေ|ပါ|သည်။ |ဆာ|ဗာ|နှင့် |ချိတ်|ဆက်|၍|မ|ရ|ပါ",
    // A stacked consonant binds the syllables around it ("world").
    "ကမ္ဘာ|ကြီး|တစ်|ခု|လုံး|ရှိ|ဆာ|ဗာ|များ|ကို |ရွေး|ချယ်|ပါ",
    // Closing consonants under a dot below and an asat, and Latin words.
    "VPN |ချိတ်|ဆက်|မှု|ကို |ပြန်|လည်|စ|တင်|နေ|သည်။ |WireGuard |ပ|ရို|တို|ကော|ကို |သုံး|ပါ",
    // A number and an address stay whole: Qt alone ends lines between the
    // digits that follow Burmese words.
    "ပို့တ်|သည် |1 |မှ |65535 |အ|တွင်း |ဖြစ်|ရ|ပါ|မည်",
    "ဆာ|ဗာ |1.2.3.4 |သို့ |ချိတ်|ဆက်|၍|မ|ရ|ပါ",
};

} // namespace

class tst_SyllableLines : public QObject
{
    Q_OBJECT
private slots:
    void mayBreakBefore_data();
    void mayBreakBefore();
    void linesEndBetweenSyllables_data();
    void linesEndBetweenSyllables();
    void nothingToFit_data();
    void nothingToFit();
    void syllableWiderThanTheLine();
    void wholeLiterals_data();
    void wholeLiterals();
    void richTextKeepsNumbersWhole();
};

void tst_SyllableLines::mayBreakBefore_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("at");
    QTest::addColumn<bool>("may");

    const QString file = QStringLiteral("ဖိုင်သည်"); // ဖ ိ ု င ် သ ည ်
    QTest::newRow("before a vowel sign") << file << 1 << false;
    QTest::newRow("between two vowel signs") << file << 2 << false;
    QTest::newRow("before a closing consonant") << file << 3 << false;
    QTest::newRow("before an asat") << file << 4 << false;
    QTest::newRow("at a syllable's start") << file << 5 << true;
    QTest::newRow("before the closing consonant of the next") << file << 6 << false;
    QTest::newRow("closing consonant under a dot below")
            << QStringLiteral("နှင့်") << 2 << false; // န ှ င ့ ်
    QTest::newRow("before a stacked consonant's host") << QStringLiteral("ကမ္ဘာ") << 1 << false;
    QTest::newRow("before a stacked consonant") << QStringLiteral("ကမ္ဘာ") << 3 << false;
    QTest::newRow("before a full stop") << QStringLiteral("သည်။") << 3 << false;
    QTest::newRow("before a medial") << QStringLiteral("ပျက်") << 1 << false;
    QTest::newRow("a digit after a word") << QStringLiteral("ခု၁") << 2 << true;
    QTest::newRow("Latin before Burmese") << QStringLiteral("VPNချိတ်") << 3 << true;
    QTest::newRow("Burmese before Latin") << QStringLiteral("ပါVPN") << 2 << true;
    QTest::newRow("inside a number") << QStringLiteral("ခု 65535") << 5 << false;
    QTest::newRow("before a number after a word") << QStringLiteral("ခု65535") << 2 << true;
    QTest::newRow("inside a number after a word") << QStringLiteral("ခု65535") << 3 << false;
    QTest::newRow("inside Burmese digits") << QStringLiteral("ခု ၁၂၃") << 4 << false;
    QTest::newRow("after a dot of an address") << QStringLiteral("192.0.2.1") << 4 << false;
    QTest::newRow("before the port of an address") << QStringLiteral("192.0.2.1:22") << 10 << false;
    QTest::newRow("inside an IPv6 address") << QStringLiteral("2001:db8::1") << 5 << false;
    QTest::newRow("after a sentence's stop") << QStringLiteral("65535.ခု") << 6 << true;
    QTest::newRow("the text's start") << file << 0 << true;
    QTest::newRow("the text's end") << file << 8 << true;
}

void tst_SyllableLines::mayBreakBefore()
{
    QFETCH(QString, text);
    QFETCH(int, at);
    QFETCH(bool, may);
    QCOMPARE(SyllableLines::mayBreakBefore(text, at), may);
}

void tst_SyllableLines::linesEndBetweenSyllables_data()
{
    QTest::addColumn<QString>("marked");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<qreal>("width");

    int index = 0;
    for (const char *sentence : sentences) {
        // From a few syllables a line to many; each box holds the widest
        // syllable with the stop after it.
        for (const int pixelSize : { 12, 16, 24 }) {
            for (const qreal width : { 4.0 * pixelSize, 6.0 * pixelSize, 140.0, 230.0 })
                QTest::addRow("sentence %d, %d px, %g wide", index, pixelSize, width)
                        << QString::fromUtf8(sentence) << pixelSize << width;
        }
        ++index;
    }
}

void tst_SyllableLines::linesEndBetweenSyllables()
{
    QFETCH(QString, marked);
    QFETCH(int, pixelSize);
    QFETCH(qreal, width);
    const Marked text = unmark(marked);
    const QFont font = burmeseFont(pixelSize);

    const QList<qreal> widths =
            SyllableLines::lineWidths(text.text, font, width, QTextOption::WordWrap, true);
    const QList<Line> own = layOut(text.text, font, width, {});
    const QList<Line> fitted = layOut(text.text, font, width, widths);

    QCOMPARE(cutSyllables(text, fitted), QString());
    // Narrowed only where Qt's own lines cut a syllable.
    QCOMPARE(widths.isEmpty(), cutSyllables(text, own).isEmpty());
    for (const qreal lineWidth : widths)
        QVERIFY2(lineWidth > 0 && lineWidth <= width, qPrintable(QString::number(lineWidth)));
    // Every character once, in order, on lines no wider than the text's box
    // (or than Qt's own widest line, where a Latin word is wider than it).
    qreal widest = width;
    for (const Line &line : own)
        widest = qMax(widest, line.naturalWidth);
    int next = 0;
    for (const Line &line : fitted) {
        QCOMPARE(line.start, next);
        QVERIFY(line.length > 0);
        QVERIFY2(line.naturalWidth <= widest + 0.5,
                 qPrintable(QStringLiteral("%1 px").arg(line.naturalWidth)));
        next += line.length;
    }
    QCOMPARE(next, text.text.size());
}

void tst_SyllableLines::nothingToFit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qreal>("width");
    QTest::addColumn<int>("wrapMode");

    const QString burmese = unmark(QString::fromUtf8(sentences[0])).text;
    QTest::newRow("no Burmese") << QStringLiteral("several words that cannot fit on one line")
                                << 60.0 << int(QTextOption::WordWrap);
    QTest::newRow("one line") << burmese << 2000.0 << int(QTextOption::WordWrap);
    QTest::newRow("no wrapping") << burmese << 60.0 << int(QTextOption::NoWrap);
    QTest::newRow("no width yet") << burmese << 0.0 << int(QTextOption::WordWrap);
    QTest::newRow("empty") << QString() << 60.0 << int(QTextOption::WordWrap);
}

void tst_SyllableLines::nothingToFit()
{
    QFETCH(QString, text);
    QFETCH(qreal, width);
    QFETCH(int, wrapMode);
    QVERIFY(SyllableLines::lineWidths(text, burmeseFont(16), width, QTextOption::WrapMode(wrapMode),
                                      true)
                    .isEmpty());
}

void tst_SyllableLines::syllableWiderThanTheLine()
{
    // No syllable fits in 8 px: the lines stay as Qt breaks them, and the
    // layout still ends.
    const Marked text = unmark(QString::fromUtf8(sentences[0]));
    const QList<qreal> widths =
            SyllableLines::lineWidths(text.text, burmeseFont(24), 8, QTextOption::WordWrap, true);
    for (const qreal lineWidth : widths)
        QCOMPARE(lineWidth, 8.0);
}

void tst_SyllableLines::wholeLiterals_data()
{
    QTest::addColumn<QString>("markup");
    QTest::addColumn<bool>("markdown");
    QTest::addColumn<QString>("marked"); // '^' where U+180E is added

    QTest::newRow("number after a word")
            << QStringLiteral("<p>ခု 65535 ခု</p>") << false << QStringLiteral("<p>ခု ^65535 ခု</p>");
    QTest::newRow("addresses") << QStringLiteral("ဆာ 192.0.2.1:22 / 2001:db8::1 / 10.0.0.0/8")
                               << false
                               << QStringLiteral("ဆာ ^192.0.2.1:22 / ^2001:db8::1 / ^10.0.0.0/8");
    QTest::newRow("straight after a tag")
            << QStringLiteral("<b>6553</b>") << false << QStringLiteral("<b>^6553</b>");
    QTest::newRow("digits in tags and entities stay")
            << QStringLiteral("<a href=\"https://192.0.2.1:8443/\" style=\"color: #112233;\">"
                              "ခု&#4096;</a>")
            << false
            << QStringLiteral("<a href=\"https://192.0.2.1:8443/\" style=\"color: #112233;\">"
                              "ခု&#4096;</a>");
    QTest::newRow("a single digit, a hex word, a word ending in digits")
            << QStringLiteral("ခု 5 cafe ab12 v2.0.1") << false
            << QStringLiteral("ခု 5 cafe ab12 v2.0.1");
    QTest::newRow("a sentence's stop")
            << QStringLiteral("ခု 65535.") << false << QStringLiteral("ခု ^65535.");
    QTest::newRow("Markdown list, link and code stay")
            << QStringLiteral("1. ခု 6553\n  12. [ခု 80](https://192.0.2.1:80) `1234`") << true
            << QStringLiteral("1. ခု ^6553\n  12. [ခု ^80](https://192.0.2.1:80) `1234`");
    QTest::newRow("a line's number in HTML")
            << QStringLiteral("12 ခု") << false << QStringLiteral("^12 ခု");
}

void tst_SyllableLines::wholeLiterals()
{
    QFETCH(QString, markup);
    QFETCH(bool, markdown);
    QFETCH(QString, marked);
    const QString expected = QString(marked).replace(QLatin1Char('^'), QChar(0x180E));
    QCOMPARE(SyllableLines::wholeLiterals(markup, markdown), expected);
    // Marked once only.
    QCOMPARE(SyllableLines::wholeLiterals(expected, markdown), expected);
}

// A Burmese rich text laid out as a text item lays it out (a document) at
// every width from the number's own up: Qt alone ends a line inside the
// number ("6553" and "5" on two lines); marked, it never does.
void tst_SyllableLines::richTextKeepsNumbersWhole()
{
    const QString rich = QStringLiteral("<p><b>ပို့တ်</b>သည် 1 မှ 65535 အတွင်း ဖြစ်ရပါမည်။ "
                                        "ဆာဗာ 192.0.2.1:22 သို့ ချိတ်ဆက်၍ မရပါ</p>");
    const auto splits = [](const QString &html) {
        QStringList found;
        for (int width = 110; width <= 400; width += 2) {
            QTextDocument document;
            document.setDefaultFont(burmeseFont(16));
            document.setDocumentMargin(0);
            document.setHtml(html);
            document.setTextWidth(width);
            document.size();
            for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
                const QString text = block.text();
                for (int i = 1; i < block.layout()->lineCount(); ++i) {
                    const int at = block.layout()->lineAt(i).textStart();
                    if (!SyllableLines::mayBreakBefore(text, at) && text.at(at).isDigit())
                        found << QStringLiteral("%1 px: %2|%3")
                                         .arg(width)
                                         .arg(text.mid(at - 4, 4), text.mid(at, 4));
                }
            }
        }
        return found;
    };
    QVERIFY2(!splits(rich).isEmpty(), "the fixture no longer shows Qt splitting a number");
    const QStringList marked = splits(SyllableLines::wholeLiterals(rich, false));
    QVERIFY2(marked.isEmpty(), qPrintable(marked.join(QLatin1String(", "))));
}

QTEST_MAIN(tst_SyllableLines)
#include "tst_syllablelines.moc"
