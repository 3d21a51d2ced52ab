#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// How OpenVPN itself reads the lines of a configuration file, for code that
// must agree with it about what a line does.
namespace openVpnLineReading {

// A word separator for OpenVPN: C's isspace (blank, tab, CR, LF, VT, FF).
bool isSeparator(QChar c);

// Blanks and tabs taken off both ends.
QStringView trimmedBlanks(QStringView s);

// The lines of a text: split at "\n", one trailing "\r" taken off each.
class LineReader
{
public:
    explicit LineReader(QStringView text) : m_text(text) { }

    // The next line and its size in UTF-8 bytes (before the "\r" is taken off).
    bool next(QStringView &line, qsizetype &bytes);
    int number() const { return m_number; }

private:
    QStringView m_text;
    qsizetype m_pos = 0;
    int m_number = 0;
};

// The option name OpenVPN takes from one line of a file: the first word, with
// double and single quotes and backslash escapes resolved as its parser does,
// and a leading "--" dropped. Empty for a blank line, a comment, and a line
// OpenVPN refuses for a bad backslash.
QString directiveName(QStringView line);

// The words of a directive line, read more strictly than OpenVPN reads them:
// blanks separate words; a word is plain (no quote, no backslash), "double
// quoted" (only \\ and \" escaped) or 'single quoted', and a quoted word
// stands alone between blanks. A word that starts with '#' or ';' begins a
// comment, as for OpenVPN. No value, with `reason`, for anything else;
// `firstQuoted` tells whether the directive name itself was quoted.
std::optional<QStringList> words(QStringView line, bool &firstQuoted, QString &reason);

// One directive line in our canonical form: the name, each argument plain
// when it holds only characters no reader treats specially, else in double
// quotes with \ and " escaped; then a line feed.
void appendDirective(QString &out, QStringView name, const QStringList &args);

} // namespace openVpnLineReading
