/*
 * Relays requests between C++ and the QML window, mostly by emitting signals that the window side
 * acts on. An error code emitted as a signal comes back to this object's own slot, which turns it
 * into text and emits the text overload or a plain notification. Page files and help links are
 * built from enumerator names through Qt's meta-object system, so those names are part of the
 * paths. The rest is small state for QML to read, and fixed answers for things a desktop window
 * lacks.
 */
#include "pagecontroller.h"

#include "app/services/buildaddresses.h"
#include "settings/serverscontroller.h"

#include <QCoreApplication>
#include <QMetaEnum>

#include <utility>

namespace {

const QString pagesFolder = QStringLiteral("qrc:/ui/qml/Pages2/");

// The style's bgSurfaceAlt and bgBase: the tabbed home and the setup start page.
constexpr unsigned int navigationBarWithServers = 0xFF1F1F23;
// Both colours exceed the largest 32-bit signed int, hence the unsigned type.
constexpr unsigned int navigationBarWithoutServers = 0xFF101012;

} // namespace

PageController::PageController(ServersController *serversController,
                               StartMinimizedQuery isStartMinimized, QObject *parent)
    : QObject(parent), m_serversController(serversController),
      m_isStartMinimized(std::move(isStartMinimized))
{
    // The signal has two overloads, so the one carrying a code must be picked explicitly.
    connect(this, qOverload<corvane::ErrorCode>(&PageController::showErrorMessage), this,
            &PageController::onShowErrorMessage);
}

QString PageController::errorMessageText(corvane::ErrorCode code)
{
    return errorMessageText(code, errorMessage(code));
}

QString PageController::errorMessageText(corvane::ErrorCode code, const QString &message)
{
    // The link reads as the translated prefix does, without its closing ". ":
    // every catalogue keeps that form, so the word is the user's language.
    QString label = QCoreApplication::translate("QObject", "ErrorCode: %1. ")
                            .arg(static_cast<unsigned int>(code))
                            .trimmed();
    // The prefix was trimmed first so that its dot is the last character: for code 7, "ErrorCode:
    // 7. " becomes "ErrorCode: 7." and then "ErrorCode: 7". The dot returns outside the link in
    // the final text.
    if (label.endsWith(QLatin1Char('.')))
        label.chop(1);

    // A build without a documentation site has no page to link to.
    using corvane::buildAddresses::Address;
    // One of the two addresses is enough to keep the link; plain text is returned only when both
    // are empty.
    if (corvane::buildAddresses::value(Address::Docs).isEmpty() &&
        corvane::buildAddresses::value(Address::DocsMirror).isEmpty())
        return QStringLiteral("%1. %2").arg(label, message);

    const QMetaEnum meta = QMetaEnum::fromType<corvane::ErrorCode>();
    // The anchor uses the enumerator's name in lower case, so renaming an enumerator changes the
    // link: ApiServiceNotInThisBuild ends in "-apiservicenotinthisbuild".
    const QString key = QString::fromLatin1(meta.valueToKey(static_cast<int>(code))).toLower();
    const QString link = QStringLiteral("troubleshooting/error-codes/#error-%1-%2")
                                 .arg(static_cast<int>(code))
                                 .arg(key);
    // Only the link is markup; the message stays text, escaped where it is drawn.
    return QStringLiteral("<a href=\"%1\">%2</a>. %3").arg(link, label.toHtmlEscaped(), message);
}

void PageController::onShowErrorMessage(corvane::ErrorCode errorCode)
{
    if (errorCode == corvane::ErrorCode::ApiServiceNotInThisBuild) {
        emit showNotificationMessage(errorMessage(errorCode));
        return;
    }
    // This emits the text overload, which is not connected to this slot, so the call does not
    // loop.
    emit showErrorMessage(errorMessageText(errorCode));
}

bool PageController::isStartPageVisible() const
{
    return !m_serversController->hasServers();
}

QString PageController::getPagePath(PageLoader::PageEnum page) const
{
    // The enumerator's name is the file's name: one called X gives "qrc:/ui/qml/Pages2/X.qml".
    // Renaming either side alone breaks the path.
    const QMetaEnum meta = QMetaEnum::fromType<PageLoader::PageEnum>();
    return pagesFolder + QString::fromLatin1(meta.valueToKey(page)) + QStringLiteral(".qml");
}

void PageController::closeWindow()
{
    emit hideMainWindow();
}

void PageController::hideWindow()
{
    // Only phones hide the window on the last back step.
}

unsigned int PageController::getInitialPageNavigationBarColor() const
{
    return isStartPageVisible() ? navigationBarWithoutServers : navigationBarWithServers;
}

void PageController::updateNavigationBarColor(int color)
{
    Q_UNUSED(color) // Desktop windows have no system navigation bar to colour.
}

void PageController::showOnStartup()
{
    if (shouldStartMinimized())
        emit hideMainWindow();
    else
        emit raiseMainWindow();
}

bool PageController::shouldStartMinimized() const
{
    // Calling an empty std::function throws, so a missing query is tested first and counts as no.
    return m_isStartMinimized && m_isStartMinimized();
}

bool PageController::isTriggeredByConnectButton() const
{
    return m_isTriggeredByConnectButton;
}

void PageController::setTriggeredByConnectButton(bool trigger)
{
    // No signal announces this change; readers have to ask for the current value.
    m_isTriggeredByConnectButton = trigger;
}

void PageController::closeApplication()
{
    QCoreApplication::quit();
}

bool PageController::isEdgeToEdgeEnabled() const
{
    return false;
}

int PageController::getStatusBarHeight() const
{
    return 0;
}

int PageController::getNavigationBarHeight() const
{
    return 0;
}

int PageController::getSafeAreaTopMargin() const
{
    return m_safeAreaMargins.top();
}

int PageController::getSafeAreaBottomMargin() const
{
    return m_safeAreaMargins.bottom();
}

void PageController::setSafeAreaMargins(const QMargins &margins)
{
    // The new margins are stored before any signal, so a slot reading either value already gets
    // the new one. Left and right are kept too, but changing only those emits nothing.
    const QMargins previous = std::exchange(m_safeAreaMargins, margins);
    if (previous.top() != margins.top())
        emit safeAreaTopMarginChanged();
    if (previous.bottom() != margins.bottom())
        emit safeAreaBottomMarginChanged();
}

int PageController::getImeHeight() const
{
    return m_imeHeight;
}
