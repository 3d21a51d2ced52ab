#include "app/services/linkopener.h"

#include "core/logger.h"

#include <QDesktopServices>

namespace {
Logger logger(QStringLiteral("LinkOpener"));
} // namespace

LinkOpener::LinkOpener(QObject *parent) : QObject(parent) { }

bool LinkOpener::isAllowed(const QUrl &url)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return !url.host().isEmpty();
    if (scheme == QLatin1String("mailto")) {
        const QString address = url.path();
        return !url.hasQuery() && !url.hasFragment() && address.count(QLatin1Char('@')) == 1 &&
                !address.contains(QLatin1Char('/')) && !address.contains(QLatin1Char('&')) &&
                !address.contains(QLatin1Char('?'));
    }
    return false;
}

bool LinkOpener::openExternal(const QUrl &url)
{
    if (!isAllowed(url)) {
        logger.warning() << "Refused to open an address with scheme"
                         << (url.scheme().isEmpty() ? QStringLiteral("(none)") : url.scheme());
        return false;
    }
    return QDesktopServices::openUrl(url);
}

bool LinkOpener::open(const QString &address) const
{
    return openExternal(QUrl(address, QUrl::StrictMode));
}
