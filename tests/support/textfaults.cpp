#include "textfaults.h"

#include <QFile>
#include <QFont>
#include <QHash>
#include <QJsonObject>
#include <QRectF>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

QString cataloguePath(const QString &locale)
{
    // English has no catalogue of its own: its texts are every catalogue's
    // sources.
    return QStringLiteral(CORVANE_TRANSLATIONS_DIR "/vadevodive_%1.ts")
            .arg(locale.isEmpty() ? QStringLiteral("ru_RU") : locale);
}

QRectF boxOf(const QJsonValue &value)
{
    const QJsonArray box = value.toArray();
    return box.size() == 4 ? QRectF(box.at(0).toDouble(), box.at(1).toDouble(),
                                    box.at(2).toDouble(), box.at(3).toDouble())
                           : QRectF();
}

bool isMyanmar(QChar c)
{
    return c.unicode() >= 0x1000 && c.unicode() <= 0x109F;
}

// Whether a Burmese syllable starts at `at`: a consonant, an independent
// vowel, a digit or a sign other than a stop, not stacked under the one
// before (virama), and neither closing the syllable before it under an asat
// nor with a consonant stacked under it.
bool startsSyllable(const QString &text, qsizetype at)
{
    const char16_t c = text.at(at).unicode();
    const bool base = (c >= 0x1000 && c <= 0x102A) || c == 0x103F || (c >= 0x1040 && c <= 0x1049) ||
            (c >= 0x104C && c <= 0x104F);
    if (!base || (at > 0 && text.at(at - 1).unicode() == 0x1039))
        return false;
    for (qsizetype next = at + 1; next < text.size(); ++next) {
        const char16_t mark = text.at(next).unicode();
        if (mark == 0x103A || mark == 0x1039)
            return false;
        // A dot below may stand between the consonant and its asat.
        if (mark != 0x1037)
            break;
    }
    return true;
}

// Where the text's lines break, laid out as the item lays it out (each line
// at its own width where the item sets one); the first line break that falls
// inside a Burmese syllable, or -1.
qsizetype syllableBreak(const QJsonObject &shown, const QString &shownText)
{
    const int wrap = shown.value("wrapMode").toInt();
    if (wrap == QTextOption::NoWrap || shown.value("lineCount").toInt() < 2 ||
        !shown.value("plainText").toBool() ||
        std::none_of(shownText.begin(), shownText.end(), isMyanmar))
        return -1;
    // A text item lays out a newline as a line separator.
    QString text = shownText;
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QFont font;
    font.fromString(shown.value("font").toString());
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapMode(wrap));
    // As the items draw text (not natively).
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    const QJsonArray widths = shown.value("lineWidths").toArray();
    const qreal width = shown.value("lineWidth").toDouble();
    layout.beginLayout();
    int number = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(number < widths.size() ? widths.at(number++).toDouble() : width);
    layout.endLayout();
    for (int i = 1; i < layout.lineCount(); ++i) {
        const qsizetype at = layout.lineAt(i).textStart();
        if (at > 0 && at < text.size() && isMyanmar(text.at(at - 1)) && isMyanmar(text.at(at)) &&
            !startsSyllable(text, at))
            return at;
    }
    return -1;
}

// Whether the characters on both sides of `at` belong to one number or
// address literal ("65535", "192.0.2.1:22", "2001:db8::1", "10.0.0.0/8").
bool insideNumber(const QString &text, qsizetype at)
{
    if (at <= 0 || at >= text.size())
        return false;
    const auto literal = [](QChar c) {
        return c.isDigit() || c == u'.' || c == u':' || c == u'/' || c == u'[' || c == u']' ||
                (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    };
    if (!literal(text.at(at - 1)) || !literal(text.at(at)))
        return false;
    qsizetype from = at;
    while (from > 0 && literal(text.at(from - 1)))
        --from;
    qsizetype to = at;
    while (to < text.size() && literal(text.at(to)))
        ++to;
    // A sentence's closing stop is not part of the literal before it.
    while (to > at + 1 && (text.at(to - 1) == u'.' || text.at(to - 1) == u':'))
        --to;
    const QStringView token = QStringView(text).mid(from, to - from);
    // Digits on both sides, or a literal with its separators: a hex word
    // alone ("cafe") is no number.
    if (text.at(at - 1).isDigit() && text.at(at).isDigit())
        return true;
    static const QRegularExpression address(
            QStringLiteral("^\\[?(?:\\d{1,3}(?:\\.\\d{1,3}){3}|[0-9A-Fa-f]*:[0-9A-Fa-f:.]*)\\]?"
                           "(?::\\d+|/\\d+)?$"));
    return address.match(token).hasMatch() && token.count(u':') + token.count(u'.') >= 2;
}

// The first line break of the text inside a number or an address literal,
// laid out as the item lays it out (rich text as a document, plain text line
// by line at the item's widths), as "before|after"; empty when none.
QString numberBreak(const QJsonObject &shown, const QString &shownText)
{
    const int wrap = shown.value("wrapMode").toInt();
    if (wrap == QTextOption::NoWrap || shown.value("lineCount").toInt() < 2)
        return QString();
    const auto around = [](const QString &text, qsizetype at) {
        return text.mid(std::max<qsizetype>(0, at - 8), std::min<qsizetype>(at, 8)) +
                QLatin1Char('|') + text.mid(at, 8);
    };
    QFont font;
    font.fromString(shown.value("font").toString());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapMode(wrap));
    option.setUseDesignMetrics(true);
    const qreal width = shown.value("lineWidth").toDouble();
    const bool styled = shown.value("styledText").toBool();
    if (!shown.value("plainText").toBool() && !styled) {
        QTextDocument document;
        document.setDefaultFont(font);
        document.setDefaultTextOption(option);
        document.setDocumentMargin(0);
        document.setHtml(shownText);
        document.setTextWidth(width);
        // Laid out on demand: the size asks for the whole layout.
        document.size();
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            const QTextLayout *layout = block.layout();
            for (int i = 1; layout && i < layout->lineCount(); ++i) {
                const qsizetype at = layout->lineAt(i).textStart();
                if (insideNumber(block.text(), at))
                    return around(block.text(), at);
            }
        }
        return QString();
    }
    QString text = shownText;
    if (styled) {
        // The characters a styled text lays out, line by line as plain text.
        static const QRegularExpression lineBreak(QStringLiteral("<br\\s*/?>"),
                                                  QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
        text.replace(lineBreak, QStringLiteral("\n"));
        text.remove(tag);
        text.replace(QLatin1String("&nbsp;"), QString(QChar::Nbsp))
                .replace(QLatin1String("&lt;"), QLatin1String("<"))
                .replace(QLatin1String("&gt;"), QLatin1String(">"))
                .replace(QLatin1String("&quot;"), QLatin1String("\""))
                .replace(QLatin1String("&amp;"), QLatin1String("&"));
    }
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(text, font);
    layout.setTextOption(option);
    const QJsonArray widths = shown.value("lineWidths").toArray();
    layout.beginLayout();
    int number = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(number < widths.size() ? widths.at(number++).toDouble() : width);
    layout.endLayout();
    for (int i = 1; i < layout.lineCount(); ++i) {
        const qsizetype at = layout.lineAt(i).textStart();
        if (insideNumber(text, at))
            return around(text, at);
    }
    return QString();
}

// A text without the blanks and the closing or opening stops around it: "ErrorCode:
// %1. " is shown as a link reading "ErrorCode: 900", its ". " outside it.
QString bare(const QString &text)
{
    static const QRegularExpression stops(QStringLiteral("^[\\s.:;,]+|[\\s.:;,]+$"));
    return QString(text).remove(stops);
}

// The lines a reader sees of a text, bare: a rich text's tags become line
// breaks and its entities their characters.
QStringList readLines(const QString &text)
{
    QString plain = text;
    if (plain.contains(QLatin1Char('<'))) {
        static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
        plain.replace(tag, QStringLiteral("\n"));
        plain.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "))
                .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
                .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
                .replace(QStringLiteral("&#39;"), QStringLiteral("'"))
                .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    }
    QStringList lines;
    for (const QString &line : plain.split(QLatin1Char('\n'))) {
        const QString trimmed = bare(textfaults::withoutDirectionMarks(line));
        if (!trimmed.isEmpty())
            lines << trimmed;
    }
    return lines;
}

// The catalogue's English texts the language shows otherwise (or not at all,
// an unfinished one showing the English), whole and, for those with
// placeholders, as patterns that match them filled.
struct EnglishTexts
{
    QSet<QString> whole;
    QList<QRegularExpression> filled;
};

EnglishTexts englishTexts(const QString &locale)
{
    EnglishTexts out;
    QFile file(cataloguePath(locale));
    if (!file.open(QIODevice::ReadOnly))
        return out;
    QSet<QString> translations;
    QSet<QString> sources;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"message") {
            source.clear();
        } else if (xml.name() == u"source") {
            source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            const QString type = xml.attributes().value("type").toString();
            // A plural's forms are child elements: skipped, as they hold %n.
            const QString translation = textfaults::withoutDirectionMarks(
                    xml.readElementText(QXmlStreamReader::SkipChildElements));
            if (type == u"vanished" || type == u"obsolete" || source.trimmed().isEmpty())
                continue;
            translations.insert(translation);
            const bool unfinished = type == u"unfinished" || translation.isEmpty();
            if (translation != source || unfinished)
                sources.insert(source);
        }
    }
    static const QRegularExpression placeholder(QStringLiteral("%(?:L?\\d+|n)"));
    static const QRegularExpression letters(QStringLiteral("\\p{L}"));
    for (const QString &untrimmed : std::as_const(sources)) {
        const QString source = bare(untrimmed);
        if (translations.contains(untrimmed) || source.contains(QLatin1Char('\n')))
            continue;
        if (!source.contains(placeholder)) {
            out.whole.insert(source);
            continue;
        }
        // Only a pattern with words of its own: "%1" alone matches anything.
        QString words = source;
        words.remove(placeholder);
        if (words.count(letters) < 4)
            continue;
        QString pattern;
        qsizetype from = 0;
        for (auto match = placeholder.globalMatch(source); match.hasNext();) {
            const QRegularExpressionMatch found = match.next();
            pattern += QRegularExpression::escape(source.mid(from, found.capturedStart() - from)) +
                    QStringLiteral(".+");
            from = found.capturedEnd();
        }
        pattern += QRegularExpression::escape(source.mid(from));
        out.filled << QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                                         QRegularExpression::DotMatchesEverythingOption);
    }
    return out;
}

} // namespace

namespace textfaults {

QString withoutDirectionMarks(QString text)
{
    text.removeIf([](QChar c) {
        return c == QChar(0x200E) || c == QChar(0x200F) || c == QChar(0x061C) ||
                (c.unicode() >= 0x2066 && c.unicode() <= 0x2069);
    });
    return text;
}

QSet<QString> ownTexts(const QString &locale)
{
    QSet<QString> out;
    QFile file(cataloguePath(locale));
    if (!file.open(QIODevice::ReadOnly))
        return out;
    QXmlStreamReader xml(&file);
    const QString wanted =
            locale.isEmpty() ? QStringLiteral("source") : QStringLiteral("translation");
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != wanted)
            continue;
        // A plural's forms are child elements: skipped, as they hold %n.
        const QString text = xml.readElementText(QXmlStreamReader::SkipChildElements);
        if (!text.trimmed().isEmpty() && !text.contains(QLatin1Char('%')))
            out.insert(withoutDirectionMarks(text));
    }
    return out;
}

QStringList cutTexts(const QJsonArray &shown, qreal windowWidth, const QSet<QString> &own)
{
    QStringList out;
    for (const QJsonValue &value : shown) {
        const QJsonObject item = value.toObject();
        const QString text = item.value("text").toString();
        const QString file = item.value("file").toString();
        const bool elides = item.value("elides").toBool();
        const bool truncated = item.value("truncated").toBool();
        const qreal paintedWidth = item.value("paintedWidth").toDouble();
        const qreal paintedHeight = item.value("paintedHeight").toDouble();
        const QRectF box = boxOf(item.value("box"));
        const bool inButton = item.contains("button");
        const QRectF buttonBox = boxOf(item.value("button"));
        QString fault;
        // A preview of a description over a few lines may end early; a
        // label of one line may not.
        if (elides && item.value("oneLine").toBool() && truncated &&
            own.contains(withoutDirectionMarks(text)))
            fault = QStringLiteral("elided, though every word of it counts");
        else if (!elides && truncated)
            fault = QStringLiteral("cut to fewer lines");
        else if (!elides && paintedWidth > box.width() + kSlack)
            fault = QStringLiteral("%1 px wide in a box of %2").arg(paintedWidth).arg(box.width());
        else if (!elides && paintedHeight > box.height() + kSlack)
            fault = QStringLiteral("%1 px tall in a box of %2")
                            .arg(paintedHeight)
                            .arg(box.height());
        else if (const qsizetype at = syllableBreak(item, text); at >= 0)
            fault = QStringLiteral("breaks a syllable at \"%1|%2\"")
                            .arg(text.mid(std::max<qsizetype>(0, at - 6),
                                          std::min<qsizetype>(at, 6)),
                                 text.mid(at, 6));
        else if (const QString split = numberBreak(item, text); !split.isEmpty())
            fault = QStringLiteral("splits a number at \"%1\"").arg(split);
        else if (inButton &&
                 (box.left() < buttonBox.left() - kSlack ||
                  box.right() > buttonBox.right() + kSlack))
            fault = QStringLiteral("reaches from x %1 to %2 out of its button, from %3 to %4")
                            .arg(box.left())
                            .arg(box.right())
                            .arg(buttonBox.left())
                            .arg(buttonBox.right());
        else if ((box.left() < -kSlack || box.right() > windowWidth + kSlack) &&
                 !item.value("sideways").toBool())
            fault = QStringLiteral("reaches from x %1 to %2 in a window %3 px wide")
                            .arg(box.left())
                            .arg(box.right())
                            .arg(windowWidth);
        if (!fault.isEmpty())
            out << QStringLiteral("%1 \"%2\" (%3): %4")
                            .arg(file, text.left(60), item.value("name").toString(), fault);
    }
    return out;
}

QStringList untranslatedTexts(const QJsonArray &shown, const QString &locale)
{
    QStringList out;
    if (locale.isEmpty())
        return out;
    const EnglishTexts english = englishTexts(locale);
    if (english.whole.isEmpty()) {
        out << QStringLiteral("no catalogue for %1").arg(locale);
        return out;
    }
    for (const QJsonValue &value : shown) {
        const QJsonObject item = value.toObject();
        for (const QString &line : readLines(item.value("text").toString())) {
            const bool filled = std::any_of(english.filled.begin(), english.filled.end(),
                                            [&line](const QRegularExpression &pattern) {
                                                return pattern.match(line).hasMatch();
                                            });
            if (english.whole.contains(line) || filled)
                out << QStringLiteral("%1 \"%2\" (%3): in English")
                                .arg(item.value("file").toString(), line.left(80),
                                     item.value("name").toString());
        }
    }
    return out;
}

QStringList overlappingTexts(const QJsonArray &shown, const QString &file)
{
    QList<QPair<QString, QRectF>> boxes;
    QStringList out;
    for (const QJsonValue &value : shown) {
        const QJsonObject item = value.toObject();
        if (item.value("file").toString() != file)
            continue;
        const QString text = item.value("text").toString();
        const QRectF box = boxOf(item.value("box"));
        boxes << qMakePair(text, box);
        const QRectF row = boxOf(item.value("button"));
        if (item.contains("button") &&
            (box.top() < row.top() - kSlack || box.bottom() > row.bottom() + kSlack))
            out << QStringLiteral("\"%1\" spans %2..%3 in its row at %4..%5")
                            .arg(text)
                            .arg(box.top())
                            .arg(box.bottom())
                            .arg(row.top())
                            .arg(row.bottom());
    }
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        for (qsizetype j = i + 1; j < boxes.size(); ++j) {
            const QRectF shared = boxes.at(i).second.intersected(boxes.at(j).second);
            // Touching edges and a rounding pixel are not an overlap.
            if (shared.width() > kSlack && shared.height() > kSlack)
                out << QStringLiteral("\"%1\" at %2..%3 over \"%4\" at %5..%6")
                                .arg(boxes.at(i).first)
                                .arg(boxes.at(i).second.top())
                                .arg(boxes.at(i).second.bottom())
                                .arg(boxes.at(j).first)
                                .arg(boxes.at(j).second.top())
                                .arg(boxes.at(j).second.bottom());
        }
    }
    return out;
}

} // namespace textfaults
