#pragma once

#include <QString>

// The desktop entry that makes the desktop start the program at login. The
// entry file is the only record of the choice: autostart is on exactly when
// the file exists.
class Autostart
{
public:
    Autostart() = delete;

    static QString appName();
    // The program's path followed by " --autostart", as a plain text.
    static QString appPath();
    static bool isAutostart();
    // Removes the entry, then, when switching on, writes it anew with the
    // current program path. Failures are silent: isAutostart() tells.
    static void setAutostart(bool autostart);

    // The folder desktops read entries from at login: "autostart" under
    // XDG_CONFIG_HOME, or under ~/.config when that is unset or not absolute.
    // Read from the environment, as the desktop reads it, not from
    // QStandardPaths, whose test mode would move it elsewhere.
    static QString autostartDir();
    static QString entryFilePath();

    // The entry's text for a program at programPath. The Exec value quotes the
    // path as desktop entries require, so blanks, quotes, "$", "%" and
    // backslashes in it reach the program unchanged.
    static QString entryText(const QString &programPath);
    static QString execValue(const QString &programPath);
};
