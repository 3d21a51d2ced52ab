/*
 * Relays between an update controller and QML. The constructor chains the controller's signals to
 * this object's own, which serve as the notify signals of the properties. Each getter keeps no
 * copy but asks the controller at the moment of the read, so a binding shows new data only once
 * the matching signal has passed through. The slots hand the user's actions straight on, and their
 * outcome comes back through those same signals.
 */
#include "app/ui/updateuicontroller.h"

#include "core/errorcode.h"
#include "gateway/updatecontroller.h"

#include <QDate>
#include <QLocale>

UpdateUiController::UpdateUiController(UpdateController *updateController, QObject *parent)
    : QObject(parent), m_updateController(updateController)
{
    // Without a controller nothing is connected, so none of the signals is ever emitted; the
    // methods below test the pointer again for themselves.
    if (m_updateController == nullptr)
        return;
    connect(m_updateController, &UpdateController::updateFound, this,
            &UpdateUiController::updateFound);
    connect(m_updateController, &UpdateController::updateNotFound, this,
            &UpdateUiController::updateNotFound);
    connect(m_updateController, &UpdateController::updateCheckFailed, this,
            &UpdateUiController::updateCheckFailed);
    // A lambda rather than a plain relay, because the message has to be made from an error code
    // here. Passing this as context ends the connection with this object.
    connect(m_updateController, &UpdateController::updateCheckUnavailable, this, [this] {
        emit updateCheckUnavailable(errorMessage(corvane::ErrorCode::ApiServiceNotInThisBuild));
    });
    connect(m_updateController, &UpdateController::updateStateChanged, this,
            &UpdateUiController::updateStateChanged);
    connect(m_updateController, &UpdateController::updateCheckRunningChanged, this,
            &UpdateUiController::isCheckRunningChanged);
}

QString UpdateUiController::version() const
{
    return m_updateController ? m_updateController->getVersion() : QString();
}

QString UpdateUiController::releaseInfoText() const
{
    if (m_updateController == nullptr)
        return QString();
    const QString version = m_updateController->getVersion();
    const QDate date = QDate::fromString(m_updateController->getReleaseDate(), Qt::ISODate);
    if (!date.isValid())
        return version;
    // In an English locale, 2031-03-05 and version 1.2.3 give "5 Mar · 1.2.3". Both arguments go
    // into one arg() call, so a "%1" within the date text or version would not be substituted
    // again.
    return QStringLiteral("%1 \u00B7 %2")
            .arg(QLocale().toString(date, QStringLiteral("d MMM")), version);
}

QString UpdateUiController::description() const
{
    return m_updateController ? m_updateController->getDescription() : QString();
}

QStringList UpdateUiController::tags() const
{
    return m_updateController ? m_updateController->getTags() : QStringList();
}

QStringList UpdateUiController::newFeatures() const
{
    return m_updateController ? m_updateController->getNewFeatures() : QStringList();
}

QStringList UpdateUiController::improvements() const
{
    return m_updateController ? m_updateController->getImprovements() : QStringList();
}

QStringList UpdateUiController::bugFixes() const
{
    return m_updateController ? m_updateController->getBugFixes() : QStringList();
}

int UpdateUiController::updateState() const
{
    // The cast hands QML a plain number, so bindings depend on the numeric values of the
    // controller's states.
    return m_updateController ? int(m_updateController->getUpdateState()) : 0;
}

bool UpdateUiController::isStoreUpdate() const
{
    // The property is declared CONSTANT, so bindings do not follow a later change of this value.
    return m_updateController ? m_updateController->isStoreUpdate() : false;
}

bool UpdateUiController::isCheckRunning() const
{
    return m_updateController ? m_updateController->isUpdateCheckRunning() : false;
}

void UpdateUiController::checkForUpdates()
{
    if (m_updateController)
        m_updateController->checkForUpdates();
}

void UpdateUiController::update()
{
    if (m_updateController)
        m_updateController->startUpdate();
}

void UpdateUiController::retry()
{
    // The same call as in update(): a retry passes no state of the earlier attempt.
    if (m_updateController)
        m_updateController->startUpdate();
}

void UpdateUiController::install()
{
    if (m_updateController)
        m_updateController->installUpdate();
}
