#pragma once

#include <QString>

namespace corvane {

// One application of an application split-tunnelling list.
struct InstalledAppInfo
{
    QString appName;
    // Empty for an application given by the path of its executable.
    QString packageName;
    // Empty for an application given by its package.
    QString appPath;

    bool operator==(const InstalledAppInfo &) const = default;
};

} // namespace corvane
