#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// The window's font: the bundled Latin font first, then one font per script
// of the interface languages that it lacks. Each of those covers its script
// whole (the Arabic one with Persian's and Urdu's own letters), so a word is
// shaped in one font rather than pieced together by the system's fallback,
// which draws letters missing from one font detached, or as boxes.
namespace InterfaceFont {

// Adds the fonts compiled in under :/fonts; the family of the first one
// added, empty when none could be.
QString addBundledFonts();

// `bundledFamily` followed by the script fonts, in the order they are tried.
QStringList families(const QString &bundledFamily);

QFont font(const QString &bundledFamily);

} // namespace InterfaceFont
