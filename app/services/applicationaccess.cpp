/*
 * Keeps a non-owning pointer to the shared network access manager and gives callers that and the
 * clipboard.
 */
#include "app/services/applicationaccess.h"

#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QPointer>

namespace corvane::appAccess {

namespace {
// QPointer turns null when the manager is destroyed, so networkManager() then returns nullptr, not
// a dangling pointer.
QPointer<QNetworkAccessManager> &manager()
{
    static QPointer<QNetworkAccessManager> instance;
    return instance;
}
} // namespace

void setNetworkManager(QNetworkAccessManager *networkManager)
{
    manager() = networkManager;
}

QNetworkAccessManager *networkManager()
{
    return manager().data();
}

QClipboard *clipboard()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return nullptr;
    return QGuiApplication::clipboard();
}

} // namespace corvane::appAccess
