#include "directionaltranslator.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr QChar rightToLeftMark(0x200F);
constexpr QChar firstStrongIsolate(0x2068);
constexpr QChar leftToRightIsolate(0x2066);
constexpr QChar popDirectionalIsolate(0x2069);

bool isRightToLeftLetter(QChar c)
{
    const QChar::Direction d = c.direction();
    return d == QChar::DirR || d == QChar::DirAL;
}

// Only a right-to-left letter in the first place is sure to set the
// paragraph's direction; anything else (a Latin word, a number, a filled-in
// placeholder) might not, so the text gets the mark.
bool startsRightToLeft(const QString &text)
{
    return !text.isEmpty() && isRightToLeftLetter(text.front());
}

} // namespace

DirectionalTranslator::DirectionalTranslator(QObject *parent) : QTranslator(parent) { }

void DirectionalTranslator::setRightToLeft(bool rightToLeft)
{
    m_rightToLeft = rightToLeft;
}

QString DirectionalTranslator::translate(const char *context, const char *sourceText,
                                         const char *disambiguation, int n) const
{
    const QString text = QTranslator::translate(context, sourceText, disambiguation, n);
    return m_rightToLeft && !text.isEmpty() ? rightToLeftForm(text) : text;
}

QString DirectionalTranslator::rightToLeftForm(const QString &text)
{
    if (!std::any_of(text.cbegin(), text.cend(), isRightToLeftLetter))
        return text;

    // Placeholders take the direction of what fills them (a Latin name reads
    // left to right, an Arabic one right to left); addresses written in the
    // text are always left to right.
    static const QRegularExpression pieces(
            QStringLiteral("(%L?(?:\\d{1,2}|n))"
                           "|((?:[0-9A-Fa-f]{0,4}:){2,7}[0-9A-Fa-f]{1,4}"
                           "|\\d{1,3}(?:\\.\\d{1,3}){3}(?:/\\d{1,3})?)"));
    QString result;
    result.reserve(text.size() + 8);
    qsizetype at = 0;
    for (QRegularExpressionMatchIterator it = pieces.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // Inside a tag of a rich text (a link's address) a mark would break it.
        const qsizetype start = match.capturedStart();
        if (start > 0 &&
            text.lastIndexOf(QLatin1Char('<'), start - 1) >
                    text.lastIndexOf(QLatin1Char('>'), start - 1))
            continue;
        result += QStringView(text).mid(at, start - at);
        result += match.capturedLength(1) > 0 ? firstStrongIsolate : leftToRightIsolate;
        result += match.capturedView();
        result += popDirectionalIsolate;
        at = match.capturedEnd();
    }
    result += QStringView(text).mid(at);
    if (!startsRightToLeft(result))
        result.prepend(rightToLeftMark);
    return result;
}
