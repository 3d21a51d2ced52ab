/*
 * Screens an address before the desktop sees it. Text from QML enters through open(), which parses
 * it and passes it to openExternal(); that asks isAllowed() first and reaches QDesktopServices
 * only on a yes. The checks keep no state, so they are static and can be used without an instance.
 */
#include "app/services/linkopener.h"

#include "core/logger.h"

#include <QDesktopServices>
#include <QQmlEngine>

namespace {
Logger linkOpenerLogger(QStringLiteral("LinkOpener"));
} // namespace

LinkOpener::LinkOpener(QObject *parent) : QObject(parent) { }

bool LinkOpener::isAllowed(const QUrl &url)
{
    // Text that failed strict parsing in open() arrives here as an invalid QUrl and stops at this
    // test.
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    // A user part before the host ("https://bank.example@other.example")
    // only serves to make one site look like another.
    if (scheme == QLatin1String("https"))
        return !url.host().isEmpty() && url.userInfo().isEmpty();
    if (scheme == QLatin1String("mailto")) {
        // Decoded, so an escaped "?" or "&" cannot smuggle headers or a body
        // into the mail program.
        const QString address = url.path(QUrl::FullyDecoded);
        if (url.hasQuery() || url.hasFragment() || !url.authority().isEmpty())
            return false;
        // Exactly one "@" with text on both sides: "a@b" passes, while "@b", "a@" and "a@b@c" do
        // not.
        if (address.count(QLatin1Char('@')) != 1 || address.startsWith(QLatin1Char('@')) ||
            address.endsWith(QLatin1Char('@')))
            return false;
        for (const QChar c : address) {
            if (c == QLatin1Char('/') || c == QLatin1Char('&') || c == QLatin1Char('?') ||
                c == QLatin1Char(',') || c.isSpace() || !c.isPrint())
                return false;
        }
        return true;
    }
    return false;
}

bool LinkOpener::openExternal(const QUrl &url)
{
    if (!isAllowed(url)) {
        // Only the scheme is logged, not the address itself.
        linkOpenerLogger.warning()
                << "Refused to open an address with scheme"
                << (url.scheme().isEmpty() ? QStringLiteral("(none)") : url.scheme());
        return false;
    }
    return QDesktopServices::openUrl(url);
}

bool LinkOpener::open(const QString &address) const
{
    return openExternal(QUrl(address, QUrl::StrictMode));
}

void LinkOpener::registerQmlType()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    // The QML engine takes ownership of the object returned here, so it is created without a
    // parent.
    qmlRegisterSingletonType<LinkOpener>(
            "LinkOpener", 1, 0, "LinkOpener",
            [](QQmlEngine *, QJSEngine *) -> QObject * { return new LinkOpener; });
}
