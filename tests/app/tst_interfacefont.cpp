// Every script of the interface languages is drawn whole in the window's
// font: each translated text of each catalogue, laid out in the font a QML
// Text of the window gets, has every word's glyphs from one font and none
// missing. A word pieced together from two fonts is shaped in pieces, which
// draws joining letters detached (Urdu's ہ and ے in a font that lacks them).
#include "app/interfacefont.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRawFont>
#include <QSet>
#include <QTest>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QXmlStreamReader>

#include <memory>

namespace {

QString cataloguesFolder()
{
    return QDir(qEnvironmentVariable("CORVANE_TEST_SOURCE_DIR"))
            .absoluteFilePath(QStringLiteral("../../translations"));
}

// The finished translations of a catalogue, numerus forms each on its own.
QStringList translations(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList texts;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        const bool translation = xml.name() == QLatin1String("translation");
        if (translation && !xml.attributes().value(QLatin1String("type")).isEmpty())
            continue;
        if (translation || xml.name() == QLatin1String("numerusform")) {
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (!text.trimmed().isEmpty())
                texts << text;
        }
    }
    return texts;
}

bool hasLetterOrDigit(QStringView word)
{
    for (const QChar c : word) {
        if (c.isLetterOrNumber())
            return true;
    }
    return false;
}

// The words of `text` with letters of one script drawn from more than one
// font, or with a missing glyph. A word may mix scripts ("VPN이", "وVPN"):
// each script's letters, with the marks on them, are judged on their own;
// digits and punctuation belong to no script and are only looked at for a
// missing glyph.
QStringList faults(const QString &text, const QFont &font)
{
    QString laidOut = text;
    laidOut.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(laidOut, font);
    layout.beginLayout();
    while (layout.createLine().isValid()) { }
    layout.endLayout();

    const auto familiesOf = [&layout](qsizetype from, qsizetype length, bool &missing) {
        QSet<QString> families;
        for (const QGlyphRun &run : layout.glyphRuns(int(from), int(length))) {
            families.insert(run.rawFont().familyName());
            missing = missing || run.glyphIndexes().contains(0);
        }
        return families;
    };

    QStringList found;
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, laidOut);
    qsizetype start = 0;
    for (qsizetype end = words.toNextBoundary(); end >= 0; end = words.toNextBoundary()) {
        const qsizetype wordStart = start;
        start = end;
        const QStringView word = QStringView(laidOut).mid(wordStart, end - wordStart);
        if (!hasLetterOrDigit(word))
            continue;
        bool missing = false;
        familiesOf(wordStart, word.size(), missing);
        QStringList mixed;
        // Runs of one script's letters and their marks.
        for (qsizetype at = wordStart; at < end;) {
            const QChar::Script script = laidOut.at(at).script();
            if (script == QChar::Script_Common || script == QChar::Script_Inherited) {
                ++at;
                continue;
            }
            qsizetype runEnd = at + 1;
            while (runEnd < end &&
                   (laidOut.at(runEnd).script() == script ||
                    laidOut.at(runEnd).script() == QChar::Script_Inherited))
                ++runEnd;
            bool unused = false;
            const QSet<QString> families = familiesOf(at, runEnd - at, unused);
            if (families.size() > 1) {
                QStringList names = families.values();
                names.sort();
                mixed << names.join(QLatin1String(" + "));
            }
            at = runEnd;
        }
        if (!mixed.isEmpty() || missing)
            found << QStringLiteral("\"%1\" in %2%3")
                             .arg(word.toString(), mixed.join(QLatin1String(", ")),
                                  missing ? QStringLiteral(" a glyph missing") : QString());
    }
    return found;
}

} // namespace

class tst_InterfaceFont : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_bundled = InterfaceFont::addBundledFonts();
        QCOMPARE(m_bundled, QStringLiteral("Inter"));
        QGuiApplication::setFont(InterfaceFont::font(m_bundled));
        // The font a Text of the window gets, as the text styles set it.
        QQmlComponent component(&m_engine);
        component.setData("import QtQuick\nText { font.pixelSize: 16; font.weight: 400 }", {});
        std::unique_ptr<QObject> text(component.create());
        QVERIFY2(text, qPrintable(component.errorString()));
        m_font = text->property("font").value<QFont>();
        QCOMPARE(m_font.families(), InterfaceFont::families(m_bundled));
        // Every family of the list is installed, else the system's fallback
        // would stand in for it and the list would prove nothing.
        for (const QString &family : m_font.families())
            QVERIFY2(QFontDatabase::hasFamily(family), qPrintable(family + " is not installed"));
    }

    void wordsInOneFont_data()
    {
        QTest::addColumn<QString>("catalogue");
        const QStringList files =
                QDir(cataloguesFolder())
                        .entryList({ QStringLiteral("vadevodive_*.ts") }, QDir::Files, QDir::Name);
        QCOMPARE(files.size(), 13);
        for (const QString &file : files)
            QTest::newRow(qPrintable(file)) << QDir(cataloguesFolder()).absoluteFilePath(file);
    }
    void wordsInOneFont()
    {
        QFETCH(QString, catalogue);
        const QStringList texts = translations(catalogue);
        QVERIFY(texts.size() > 100);
        QStringList found;
        for (const QString &text : texts)
            found << faults(text, m_font);
        found.removeDuplicates();
        QVERIFY2(found.isEmpty(),
                 qPrintable(QStringLiteral("%1 words:\n").arg(found.size()) +
                            found.mid(0, 30).join(QLatin1Char('\n'))));
    }

    // The sample the fault was seen in: Urdu's ہ and ے drawn by the Arabic
    // font, with the letters they join.
    void urduLettersJoined()
    {
        const QString sentence = QStringLiteral("یہ سرور سے رابطہ نہیں ہے");
        QCOMPARE(faults(sentence, m_font), QStringList{});
        QTextLayout layout(sentence, m_font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const int last = int(sentence.lastIndexOf(QStringLiteral("ہے")));
        for (const QGlyphRun &run : layout.glyphRuns(last, 2))
            QCOMPARE(run.rawFont().familyName(), QStringLiteral("Noto Sans Arabic"));
    }

private:
    QQmlEngine m_engine;
    QString m_bundled;
    QFont m_font;
};

QTEST_MAIN(tst_InterfaceFont)
#include "tst_interfacefont.moc"
