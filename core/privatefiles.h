#pragma once

#include <QString>

// Folders and files that hold secrets or traces of use: folders 0700, files
// 0600, whatever the umask of the process.
namespace PrivateFiles {

// Makes `folder` and every missing parent with mode 0700 (QDir::mkpath would
// leave the umask's modes on the parents); folders that already exist are
// left as they are. False when a part of the path is not a folder or cannot
// be made.
bool makePrivatePath(const QString &folder);

// Makes the folder as makePrivatePath does and then gives the folder itself
// mode 0700, should it exist from an earlier, looser run.
bool makePrivateFolder(const QString &folder);

// Creates `path` with mode 0600 when it is missing, or gives an existing
// regular file mode 0600; never through a symbolic link. False on failure.
bool makePrivateFile(const QString &path);

} // namespace PrivateFiles
