#pragma once

// What the import fuzz targets share: one import controller for the whole run,
// on a settings file of its own in Qt's test folders (nothing of the user's).
#include "core/secureqsettings.h"
#include "exchange/importcontroller.h"
#include "settings/secureappsettingsrepository.h"
#include "settings/secureserversrepository.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include <memory>

namespace importfuzz {

inline ImportController &controller()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = { name, nullptr };
    static QCoreApplication app(argc, argv);
    static const bool testPaths = [] {
        QStandardPaths::setTestModeEnabled(true);
        // No keychain is reached.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/corvane-fuzz-bus");
        return true;
    }();
    Q_UNUSED(testPaths)
    static SecureQSettings store(QStringLiteral("CorvaneFuzz"), QStringLiteral("import"), nullptr,
                                 true);
    static SecureAppSettingsRepository settings(&store);
    static SecureServersRepository servers(&store);
    static ImportController importer(&servers, &settings);
    return importer;
}

} // namespace importfuzz
