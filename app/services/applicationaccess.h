#pragma once

class QClipboard;
class QNetworkAccessManager;

namespace corvane::appAccess {

// The shell services sit below the application object, so they reach its
// shared network access manager and the clipboard through here. The
// application sets the manager once at start and clears it before it goes.
void setNetworkManager(QNetworkAccessManager *manager);
QNetworkAccessManager *networkManager();

// The GUI clipboard, or nullptr when no QGuiApplication runs.
QClipboard *clipboard();

} // namespace corvane::appAccess
