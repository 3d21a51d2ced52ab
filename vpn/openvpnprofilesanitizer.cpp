#include "vpn/openvpnprofilesanitizer.h"

#include <QSet>

namespace OpenVpnProfileSanitizer {

namespace {

const QString kScriptSecurity = QStringLiteral("script-security");
const QString kSetenv = QStringLiteral("setenv");
const QString kUp = QStringLiteral("up");
const QString kDown = QStringLiteral("down");

bool isBlank(QChar c)
{
    return c.isSpace();
}

// The words of one profile line as OpenVPN's own reader splits them: blanks
// separate words, "double quotes" group with backslash escapes inside,
// 'single quotes' group literally, a backslash outside quotes escapes the next
// character. A '#' or ';' at the start of a word outside quotes starts a
// comment only when it begins the line, which the caller checks first.
QStringList words(QStringView line)
{
    QStringList result;
    QString word;
    bool inWord = false;
    enum { Plain, Double, Single } quote = Plain;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quote == Double) {
            if (c == QLatin1Char('\\') && i + 1 < line.size())
                word += line.at(++i);
            else if (c == QLatin1Char('"'))
                quote = Plain;
            else
                word += c;
            continue;
        }
        if (quote == Single) {
            if (c == QLatin1Char('\''))
                quote = Plain;
            else
                word += c;
            continue;
        }
        if (isBlank(c)) {
            if (inWord)
                result << word;
            word.clear();
            inWord = false;
            continue;
        }
        inWord = true;
        if (c == QLatin1Char('"'))
            quote = Double;
        else if (c == QLatin1Char('\''))
            quote = Single;
        else if (c == QLatin1Char('\\') && i + 1 < line.size())
            word += line.at(++i);
        else
            word += c;
    }
    if (inWord)
        result << word;
    return result;
}

QString directiveName(QString word)
{
    if (word.startsWith(QLatin1String("--")))
        word.remove(0, 2);
    return word.toLower();
}

// The name of an inline block that `trimmed` opens ("<ca>" gives "ca"), or empty.
QString openedBlock(const QString &trimmed)
{
    if (trimmed.size() < 3 || !trimmed.startsWith(QLatin1Char('<')) ||
        !trimmed.endsWith(QLatin1Char('>')) || trimmed.at(1) == QLatin1Char('/'))
        return {};
    const QString name = trimmed.mid(1, trimmed.size() - 2);
    for (QChar c : name)
        if (isBlank(c) || c == QLatin1Char('<') || c == QLatin1Char('>'))
            return {};
    return name;
}

struct Verdict
{
    bool remove = false;
    QString name;
    bool ownScript = false; // an "up" or "down" line naming our DNS script
    int scriptSecurity = -1; // its level, for a "script-security" line
};

Verdict judge(QStringList tokens, const QString &ownScript)
{
    Verdict verdict;
    if (tokens.isEmpty())
        return verdict;
    QString name = directiveName(tokens.first());
    // "setenv opt <directive> ..." applies the directive (ignored only when
    // unknown), so the directive behind it is what counts.
    while (name == kSetenv && tokens.size() >= 3 &&
           tokens.at(1).compare(QLatin1String("opt"), Qt::CaseInsensitive) == 0) {
        tokens = tokens.mid(2);
        name = directiveName(tokens.first());
    }
    verdict.name = name;
    if (name == kScriptSecurity) {
        bool ok = false;
        const int level = tokens.value(1).toInt(&ok);
        verdict.scriptSecurity = ok ? level : 3;
        verdict.remove = verdict.scriptSecurity > 1;
        return verdict;
    }
    if ((name == kUp || name == kDown) && tokens.size() == 2 && tokens.at(1) == ownScript) {
        verdict.ownScript = true;
        return verdict;
    }
    verdict.remove = removedDirectives().contains(name);
    return verdict;
}

} // namespace

const QStringList &removedDirectives()
{
    static const QStringList names = {
        // Run programs.
        QStringLiteral("up"),
        QStringLiteral("down"),
        QStringLiteral("route-up"),
        QStringLiteral("route-pre-down"),
        QStringLiteral("ipchange"),
        QStringLiteral("tls-verify"),
        QStringLiteral("learn-address"),
        QStringLiteral("client-connect"),
        QStringLiteral("client-disconnect"),
        QStringLiteral("auth-user-pass-verify"),
        QStringLiteral("tls-crypt-v2-verify"),
        QStringLiteral("iproute"),
        QStringLiteral("dns-updown"),
        // Load code.
        QStringLiteral("plugin"),
        QStringLiteral("providers"),
        QStringLiteral("engine"),
        QStringLiteral("pkcs11-providers"),
        // Read further options from elsewhere, move the working folder, or
        // write files.
        QStringLiteral("config"),
        QStringLiteral("cd"),
        QStringLiteral("log"),
        QStringLiteral("log-append"),
        QStringLiteral("status"),
        QStringLiteral("writepid"),
        QStringLiteral("daemon"),
        QStringLiteral("replay-persist"),
        QStringLiteral("ifconfig-pool-persist"),
        QStringLiteral("tls-export-cert"),
    };
    return names;
}

QString ownDnsScript(const QString &programFolder)
{
    return programFolder + QStringLiteral("/update-resolv-conf.sh");
}

QString sanitize(const QString &profile, const QString &ownDnsScript, QStringList *removed)
{
    const QStringList lines = profile.split(QLatin1Char('\n'));

    struct Line
    {
        bool remove = false;
        bool ownScript = false;
        int scriptSecurity = -1;
    };
    QList<Line> verdicts(lines.size());
    QStringList names(lines.size());

    QString block; // the inline block being skipped, if any
    bool dropBlock = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString text = lines.at(i);
        if (text.endsWith(QLatin1Char('\r')))
            text.chop(1);
        const QString trimmed = text.trimmed();

        if (!block.isEmpty()) {
            // Closed as early as OpenVPN could close it, so no line it reads
            // as a directive is skipped here.
            if (trimmed.startsWith(QStringLiteral("</") + block)) {
                verdicts[i].remove = dropBlock;
                block.clear();
            } else {
                verdicts[i].remove = dropBlock;
            }
            continue;
        }
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')) ||
            trimmed.startsWith(QLatin1Char(';')))
            continue;

        const QString opened = openedBlock(trimmed);
        if (!opened.isEmpty()) {
            const QString name = directiveName(opened);
            if (name == QLatin1String("connection"))
                continue; // its lines are directives like any other
            block = opened;
            dropBlock = removedDirectives().contains(name) || name == kScriptSecurity;
            if (dropBlock) {
                verdicts[i].remove = true;
                names[i] = name;
            }
            continue;
        }
        if (trimmed.startsWith(QLatin1String("</")))
            continue; // the end of a <connection> block

        const Verdict verdict = judge(words(text), ownDnsScript);
        verdicts[i] = { verdict.remove, verdict.ownScript, verdict.scriptSecurity };
        names[i] = verdict.name;
    }

    // Script level 2 stays only for our own DNS script lines; without them no
    // script may run at all.
    bool keepsOwnScript = false;
    for (const Line &line : std::as_const(verdicts))
        keepsOwnScript = keepsOwnScript || (line.ownScript && !line.remove);
    for (Line &line : verdicts)
        if (line.scriptSecurity == 2 && keepsOwnScript)
            line.remove = false;

    QStringList kept;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!verdicts.at(i).remove) {
            kept << lines.at(i);
            continue;
        }
        if (removed && !names.at(i).isEmpty())
            *removed << names.at(i);
    }
    return kept.join(QLatin1Char('\n'));
}

} // namespace OpenVpnProfileSanitizer
