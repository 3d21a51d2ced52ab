#include "autostart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace {

const QString autostartOption = QStringLiteral("--autostart");

// An argument of an Exec line in double quotes: inside them only these four
// characters need a backslash.
QString quotedArgument(const QString &argument)
{
    QString quoted;
    quoted.reserve(argument.size() + 2);
    quoted += QLatin1Char('"');
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
            c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    quoted += QLatin1Char('"');
    return quoted;
}

// Exec is a string value, so the entry's own escapes apply on top of the
// quoting (a backslash of the quoting is written as two), and "%" would start
// a field code unless doubled.
QString escapedStringValue(const QString &value)
{
    QString escaped;
    escaped.reserve(value.size() + 8);
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '\\':
            escaped += QLatin1String("\\\\");
            break;
        case '\n':
            escaped += QLatin1String("\\n");
            break;
        case '\t':
            escaped += QLatin1String("\\t");
            break;
        case '\r':
            escaped += QLatin1String("\\r");
            break;
        case '%':
            escaped += QLatin1String("%%");
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

} // namespace

QString Autostart::appName()
{
    return QCoreApplication::applicationName();
}

QString Autostart::appPath()
{
    return QCoreApplication::applicationFilePath() + QLatin1Char(' ') + autostartOption;
}

QString Autostart::autostartDir()
{
    // The base directory specification ignores a relative XDG_CONFIG_HOME.
    const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    const QString base = !configHome.isEmpty() && QDir::isAbsolutePath(configHome)
            ? configHome
            : QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/autostart");
}

QString Autostart::entryFilePath()
{
    return autostartDir() + QLatin1Char('/') + appName() + QStringLiteral(".desktop");
}

QString Autostart::execValue(const QString &programPath)
{
    return escapedStringValue(quotedArgument(programPath) + QLatin1Char(' ') + autostartOption);
}

QString Autostart::entryText(const QString &programPath)
{
    const QStringList lines{
        QStringLiteral("[Desktop Entry]"),
        QStringLiteral("Exec=") + execValue(programPath),
        QStringLiteral("Type=Application"),
        QStringLiteral("Name=VadevodIVE"),
        QStringLiteral("Comment=Client of your self-hosted VPN"),
        // The icon by its theme name: the one `make install` puts in hicolor.
        QStringLiteral("Icon=VadevodIVE"),
        QStringLiteral("Categories=Network;Qt;Security;"),
        QStringLiteral("Terminal=false"),
    };
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

bool Autostart::isAutostart()
{
    return QFileInfo(entryFilePath()).isFile();
}

void Autostart::setAutostart(bool autostart)
{
    const QString path = entryFilePath();
    QFile::remove(path);
    if (!autostart)
        return;

    if (!QDir().mkpath(autostartDir()))
        return;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    QTextStream stream(&file);
    stream << entryText(QCoreApplication::applicationFilePath());
    stream.flush();
    // A short write would leave an entry the desktop reads differently.
    if (stream.status() != QTextStream::Ok || !file.flush()) {
        file.close();
        QFile::remove(path);
    }
}
