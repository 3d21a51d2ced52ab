#pragma once

#include <QFont>
#include <QList>
#include <QObject>
#include <QString>
#include <QTextOption>
#include <QVariantList>

// Where a wrapping Burmese paragraph may end its lines.
//
// Qt's own line breaking offers a break before a consonant that closes the
// syllable before it (the consonant under an asat), so a paragraph laid out
// by Qt alone can end a line in the middle of a syllable. These functions
// find, for each line, the width at which Qt's layout ends the line at a
// syllable's start instead; a text item lays out its lines at those widths.
namespace SyllableLines {

// Whether a Burmese letter, mark or digit.
bool isMyanmar(QChar c);

// Whether a line may end before `at` without cutting a Burmese syllable, a
// number or an address literal: false inside a number ("65535") or an
// address ("192.0.2.1:22"), and where both characters around `at` are
// Burmese and `at` continues the syllable before it (a mark, a stop, a
// stacked consonant, or a consonant that closes the syllable under an asat
// or with another stacked under it); true otherwise.
bool mayBreakBefore(const QString &text, qsizetype at);

// The width of each line, first to last, when the text is laid out to
// `width` in `font`: `width` itself for a line Qt already ends at a syllable's
// start, narrower for one it would end inside a syllable. Empty when no line
// needs a narrower width (no Burmese, one line, no wrapping). A line whose
// first syllable (with a stop after it) alone is wider than `width` keeps
// Qt's own break. Laid out as a text item lays out plain text: a newline
// starts a line. `lastLineHeight`, where given, receives the last line's own
// height (its fonts' ascent and descent).
QList<qreal> lineWidths(const QString &text, const QFont &font, qreal width,
                        QTextOption::WrapMode wrapMode, bool designMetrics,
                        qreal *lastLineHeight = nullptr);

// The markup of a rich (HTML) or Markdown text with every number and address
// literal of its words (those mayBreakBefore() keeps whole) begun by U+180E.
// Qt does not report the lines of such a text, so they cannot be fitted to
// widths; and it lets a Burmese line end before any character of the Burmese
// run, which the digits after a Burmese word join. That invisible format
// character, of another script, starts a run of its own for the literal,
// where Qt keeps it whole. Tags, entities and, in Markdown, link targets and
// code spans are left as they are, and so is a literal that starts a
// Markdown line (a numbered list item). Marked twice, a text is unchanged.
QString wholeLiterals(const QString &markup, bool markdown);

} // namespace SyllableLines

class QQuickTextLine; // the line a text item hands to its lineLaidOut handlers
Q_DECLARE_OPAQUE_POINTER(QQuickTextLine *)

// Fits the lines of one text item (a QML Text) to Burmese syllables: follows
// the item's text, font, width and wrapping, and lays each line out at its
// width from lineWidths(). Made a child of the item; it listens to the
// item's layout only while a line needs a narrower width. A rich or Markdown
// text, whose lines Qt does not report, gets its literals kept whole through
// wholeLiterals() instead. It works in C++,
// so a binding that makes the item lay out its text (its implicit width,
// say) gains no dependency on the lines.
class SyllableLineFitter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList lineWidths READ lineWidthsList NOTIFY lineWidthsChanged)
    // How far a fitted text's last line reaches below its fixed line height:
    // laid out line by line, Qt counts that line at its fonts' own height.
    Q_PROPERTY(qreal overhang READ overhang NOTIFY lineWidthsChanged)

public:
    // The item's fitter, made on first use.
    static SyllableLineFitter *of(QObject *textItem);

    QVariantList lineWidthsList() const;
    qreal overhang() const { return m_overhang; }

signals:
    void lineWidthsChanged();

private slots:
    void refit();
    void fitLine(QQuickTextLine *line);

private:
    explicit SyllableLineFitter(QObject *textItem);
    qreal wrapWidth() const;

    QObject *m_item;
    QList<qreal> m_widths;
    qreal m_widthsFor = -1;
    qreal m_overhang = 0;
    bool m_listening = false;
    bool m_refitting = false;
};
