#include "app/ui/syllablelines.h"

#include <QMetaProperty>
#include <QRegularExpression>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

bool isBase(char16_t c)
{
    // Consonants and independent vowels, the great sa, digits and the signs
    // that stand alone, but not the two stops, which end what they follow.
    return (c >= 0x1000 && c <= 0x102A) || c == 0x103F || (c >= 0x1040 && c <= 0x1049) ||
            (c >= 0x104C && c <= 0x104F);
}

constexpr char16_t kVirama = 0x1039;
constexpr char16_t kAsat = 0x103A;
constexpr char16_t kDotBelow = 0x1037;

// Half a pixel: a line laid out this much wider than the text before the
// chosen break still ends there, as the next break lies a letter further on.
constexpr qreal kBreakSlack = 0.5;

// A character of a number or an address literal: digits of any script and
// the separators and hex letters of addresses.
bool inLiteral(QChar c)
{
    return c.isDigit() || c == u'.' || c == u':' || c == u'/' || c == u'[' || c == u']' ||
            (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// Whether `at` lies inside a number ("65535") or an address literal
// ("192.0.2.1:22", "2001:db8::1"): Qt's Burmese line breaking takes digits
// after Burmese words for syllables of their own and ends lines between them.
bool insideNumber(const QString &text, qsizetype at)
{
    if (text.at(at - 1).isDigit() && text.at(at).isDigit())
        return true;
    if (!inLiteral(text.at(at - 1)) || !inLiteral(text.at(at)))
        return false;
    qsizetype from = at;
    while (from > 0 && inLiteral(text.at(from - 1)))
        --from;
    qsizetype to = at;
    while (to < text.size() && inLiteral(text.at(to)))
        ++to;
    // A sentence's closing stop is not part of the literal before it.
    while (to > at && (text.at(to - 1) == u'.' || text.at(to - 1) == u':'))
        --to;
    if (to <= at)
        return false;
    const QStringView token = QStringView(text).mid(from, to - from);
    const bool digits =
            std::any_of(token.begin(), token.end(), [](QChar c) { return c.isDigit(); });
    return digits && token.count(u'.') + token.count(u':') >= 2;
}

} // namespace

namespace SyllableLines {

bool isMyanmar(QChar c)
{
    return c.unicode() >= 0x1000 && c.unicode() <= 0x109F;
}

bool mayBreakBefore(const QString &text, qsizetype at)
{
    if (at <= 0 || at >= text.size())
        return true;
    if (insideNumber(text, at))
        return false;
    if (!isMyanmar(text.at(at - 1)) || !isMyanmar(text.at(at)))
        return true;
    if (!isBase(text.at(at).unicode()) || text.at(at - 1).unicode() == kVirama)
        return false;
    // A consonant under an asat (a dot below may come between), or one with
    // the next consonant stacked under it, closes the syllable before it.
    for (qsizetype next = at + 1; next < text.size(); ++next) {
        const char16_t mark = text.at(next).unicode();
        if (mark == kAsat || mark == kVirama)
            return false;
        if (mark != kDotBelow)
            break;
    }
    return true;
}

QList<qreal> lineWidths(const QString &text, const QFont &font, qreal width,
                        QTextOption::WrapMode wrapMode, bool designMetrics, qreal *lastLineHeight)
{
    if (width <= 0 || wrapMode == QTextOption::NoWrap ||
        std::none_of(text.begin(), text.end(), isMyanmar))
        return {};

    // A text item lays out a newline as a line separator.
    QString laidOut = text;
    laidOut.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(laidOut, font);
    QTextOption option;
    option.setWrapMode(wrapMode);
    option.setUseDesignMetrics(designMetrics);
    layout.setTextOption(option);

    QList<qreal> widths;
    bool narrowed = false;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        qreal chosen = width;
        const int start = line.textStart();
        const int end = start + line.textLength();
        if (end < laidOut.size() && !mayBreakBefore(laidOut, end)) {
            // The last syllable start before Qt's break that Qt also breaks at.
            for (int at = end - 1; at > start; --at) {
                if (!mayBreakBefore(laidOut, at))
                    continue;
                const qreal narrower = line.cursorToX(at) - line.cursorToX(start) + kBreakSlack;
                line.setLineWidth(narrower);
                if (line.textStart() + line.textLength() == at) {
                    chosen = narrower;
                    narrowed = true;
                    break;
                }
                line.setLineWidth(width);
            }
        }
        widths.append(chosen);
        if (lastLineHeight)
            *lastLineHeight = line.height();
    }
    layout.endLayout();
    return narrowed ? widths : QList<qreal>();
}

QString wholeLiterals(const QString &markup, bool markdown)
{
    constexpr QChar kRunStart(0x180E);
    // Where each stretch of shown characters ends, markup skipped.
    const auto skipMarkup = [&](qsizetype at) -> qsizetype {
        const QChar c = markup.at(at);
        qsizetype close = -1;
        if (c == u'<')
            close = markup.indexOf(u'>', at);
        else if (c == u'&')
            close = markup.indexOf(u';', at) - at <= 10 ? markup.indexOf(u';', at) : -1;
        else if (markdown && c == u']' && at + 1 < markup.size() && markup.at(at + 1) == u'(')
            close = markup.indexOf(u')', at);
        else if (markdown && c == u'`')
            close = markup.indexOf(u'`', at + 1);
        return close < 0 ? at : close + 1;
    };
    QString out;
    out.reserve(markup.size() + 8);
    qsizetype at = 0;
    while (at < markup.size()) {
        const qsizetype skipped = skipMarkup(at);
        if (skipped > at) {
            out += QStringView(markup).mid(at, skipped - at);
            at = skipped;
            continue;
        }
        // A literal begins a word: not the hex letters at the end of one.
        if (!inLiteral(markup.at(at)) ||
            (at > 0 && (inLiteral(markup.at(at - 1)) || markup.at(at - 1).isLetterOrNumber()))) {
            out += markup.at(at++);
            continue;
        }
        qsizetype end = at;
        while (end < markup.size() && inLiteral(markup.at(end)))
            ++end;
        const QString literal = markup.mid(at, end - at);
        // A letter begins an address only with a colon in it ("fe80::1"),
        // not a word that ends in digits ("ab12").
        bool joined =
                literal.front().isDigit() || literal.front() == u'[' || literal.contains(u':');
        bool whole = false;
        for (qsizetype inner = 1; inner < literal.size() && joined && !whole; ++inner)
            whole = insideNumber(literal, inner);
        joined = joined && whole;
        qsizetype lineStart = at;
        while (lineStart > 0 && markup.at(lineStart - 1).isSpace() &&
               markup.at(lineStart - 1) != u'\n')
            --lineStart;
        const bool startsLine = lineStart == 0 || markup.at(lineStart - 1) == u'\n';
        if (joined && !(at > 0 && markup.at(at - 1) == kRunStart) && !(markdown && startsLine))
            out += kRunStart;
        out += literal;
        at = end;
    }
    return out;
}

} // namespace SyllableLines

namespace {

// The item's properties a fitting follows.
constexpr const char *kFollowed[] = { "text",         "font",          "width",      "leftPadding",
                                      "rightPadding", "wrapMode",      "textFormat", "renderType",
                                      "lineHeight",   "lineHeightMode" };
constexpr int kPlainText = 0; // Text.PlainText
constexpr int kRichText = 1; // Text.RichText
constexpr int kMarkdownText = 3; // Text.MarkdownText
constexpr int kStyledText = 4; // Text.StyledText
constexpr int kNativeRendering = 1; // Text.NativeRendering
constexpr int kFixedHeight = 1; // Text.FixedHeight
constexpr int kAlignRight = 0x2; // Text.AlignRight
constexpr int kAlignHCenter = 0x4; // Text.AlignHCenter
constexpr char kFitterName[] = "syllableLineFitter";

// The characters a styled text lays out: its line breaks as newlines, its
// tags gone (a link's words stay, drawn in the same font), its entities
// decoded.
QString styledCharacters(const QString &styled)
{
    static const QRegularExpression lineBreak(QStringLiteral("<br\\s*/?>"),
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    QString text = styled;
    text.replace(lineBreak, QStringLiteral("\n"));
    text.remove(tag);
    text.replace(QLatin1String("&nbsp;"), QString(QChar::Nbsp))
            .replace(QLatin1String("&lt;"), QLatin1String("<"))
            .replace(QLatin1String("&gt;"), QLatin1String(">"))
            .replace(QLatin1String("&quot;"), QLatin1String("\""))
            .replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text;
}

} // namespace

SyllableLineFitter *SyllableLineFitter::of(QObject *textItem)
{
    if (!textItem)
        return nullptr;
    if (auto *fitter = textItem->findChild<SyllableLineFitter *>(QLatin1String(kFitterName),
                                                                 Qt::FindDirectChildrenOnly))
        return fitter;
    return new SyllableLineFitter(textItem);
}

SyllableLineFitter::SyllableLineFitter(QObject *textItem) : QObject(textItem), m_item(textItem)
{
    setObjectName(QLatin1String(kFitterName));
    const QMetaObject *meta = textItem->metaObject();
    const int refitIndex = metaObject()->indexOfSlot("refit()");
    for (const char *name : kFollowed) {
        const int index = meta->indexOfProperty(name);
        if (index >= 0 && meta->property(index).hasNotifySignal())
            QMetaObject::connect(textItem, meta->property(index).notifySignalIndex(), this,
                                 refitIndex);
    }
    refit();
}

QVariantList SyllableLineFitter::lineWidthsList() const
{
    QVariantList out;
    for (const qreal width : m_widths)
        out.append(width);
    return out;
}

qreal SyllableLineFitter::wrapWidth() const
{
    return m_item->property("width").toReal() - m_item->property("leftPadding").toReal() -
            m_item->property("rightPadding").toReal();
}

void SyllableLineFitter::refit()
{
    // Laying the text out again below may change the item's width through
    // its parent's layout: that change is refitted by the outer call.
    if (m_refitting)
        return;
    m_refitting = true;
    const qreal width = wrapWidth();
    qreal lastLineHeight = 0;
    // Qt reports the lines of plain and styled text, not of rich text.
    const int format = m_item->property("textFormat").toInt();
    QString text = m_item->property("text").toString();
    if (format == kRichText || format == kMarkdownText) {
        // Written back to the item: a binding on its text stays, and what it
        // sets next comes back here.
        const QString whole = SyllableLines::wholeLiterals(text, format == kMarkdownText);
        if (whole != text) {
            m_item->setProperty("text", whole);
            text = whole;
        }
    }
    const QList<qreal> widths = format == kPlainText || format == kStyledText
            ? SyllableLines::lineWidths(format == kPlainText ? text : styledCharacters(text),
                                        m_item->property("font").value<QFont>(), width,
                                        QTextOption::WrapMode(m_item->property("wrapMode").toInt()),
                                        m_item->property("renderType").toInt() != kNativeRendering,
                                        &lastLineHeight)
            : QList<qreal>();
    const qreal overhang =
            !widths.isEmpty() && m_item->property("lineHeightMode").toInt() == kFixedHeight
            ? std::max(0.0, lastLineHeight - m_item->property("lineHeight").toReal())
            : 0.0;
    const bool changed = widths != m_widths || overhang != m_overhang;
    m_widths = widths;
    m_overhang = overhang;
    m_widthsFor = width;
    // Listening to the layout changes how the item measures its lines, so
    // only while a line needs it.
    if (!m_widths.isEmpty() && !m_listening) {
        m_listening = connect(m_item, SIGNAL(lineLaidOut(QQuickTextLine *)), this,
                              SLOT(fitLine(QQuickTextLine *)));
    } else if (m_widths.isEmpty() && m_listening) {
        disconnect(m_item, SIGNAL(lineLaidOut(QQuickTextLine *)), this,
                   SLOT(fitLine(QQuickTextLine *)));
        m_listening = false;
    }
    if (changed) {
        // The item laid its lines out before its new width or text reached here.
        QMetaObject::invokeMethod(m_item, "forceLayout");
        emit lineWidthsChanged();
    }
    m_refitting = false;
}

void SyllableLineFitter::fitLine(QQuickTextLine *textLine)
{
    // The handle is a QObject: its first and only base.
    QObject *line = reinterpret_cast<QObject *>(textLine);
    const int number = line->property("number").toInt();
    const qreal width = line->property("width").toReal();
    // Widths for another width (the item measuring its natural width, or a
    // width not yet refitted) do not apply.
    if (number < 0 || number >= m_widths.size() || std::abs(width - m_widthsFor) > 0.5)
        return;
    const qreal narrower = m_widths.at(number);
    const int alignment = m_item->property("effectiveHorizontalAlignment").toInt();
    qreal shift = 0;
    if (alignment & kAlignHCenter)
        shift = (width - narrower) / 2;
    else if (alignment & kAlignRight)
        shift = width - narrower;
    if (shift != 0)
        line->setProperty("x", line->property("x").toReal() + shift);
    line->setProperty("width", narrower);
}
