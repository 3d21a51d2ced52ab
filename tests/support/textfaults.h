#pragma once

#include <QJsonArray>
#include <QSet>
#include <QString>
#include <QStringList>

// Judges the texts a window shows, as the program's shown-texts facts give
// them (app/showntexts.h: ShownTexts::collect in a page test, the
// CORVANE_SHOWN_TEXTS socket in a real-use journey): which are cut, and which
// are the program's own English left untranslated in another language.
// Languages are named by their catalogue's locale ("ru_RU"); an empty locale
// is English, the sources.
namespace textfaults {

// Half a pixel of rounding either way, and the pixel a text's outline may take.
constexpr qreal kSlack = 1.5;

// The text without the marks that set its direction.
QString withoutDirectionMarks(QString text);

// The program's own whole texts in the language (the English sources for
// English): these are the texts whose every word carries the meaning, so none
// of them may be elided. Texts with a placeholder are left out: what fills it
// (a name, an address) may be.
QSet<QString> ownTexts(const QString &locale);

// Every shown text that is cut: painted wider or taller than its box, cut to
// fewer lines than it has, reaching past the button that holds it or past the
// window's side, or wrapped inside a Burmese syllable. A text the kit
// elides on purpose may be shorter, unless it is a one-line label among the
// program's own texts (`own`): an elided "on" or "off" loses what the text
// says. One line a fault: "<file> "<text>" (<name>): <why>".
QStringList cutTexts(const QJsonArray &shown, qreal windowWidth, const QSet<QString> &own);

// Every shown text (each line of a rich text on its own) that is a text of
// the program's catalogue in English while the language's catalogue
// translates it otherwise, also with its placeholders filled.
QStringList untranslatedTexts(const QJsonArray &shown, const QString &locale);

// The shown texts declared in `file` (e.g. "ListItemLabelType.qml", a list
// row's texts) that are not apart: one whose box overlaps another's of them,
// or reaches above or below the row (the button) that holds it. One line a
// fault.
QStringList overlappingTexts(const QJsonArray &shown, const QString &file);

} // namespace textfaults
