/*
 * Reduces Qt's reachability states to one yes or no and announces when that answer flips. The
 * answer starts as yes, is set from the current state on attaching, and then follows the backend's
 * signal through the same slot.
 */
#include "networkreachabilitycontroller.h"

NetworkReachabilityController::NetworkReachabilityController(QObject *parent) : QObject(parent) { }

bool NetworkReachabilityController::hasInternetAccess() const
{
    return m_hasInternetAccess;
}

void NetworkReachabilityController::attachToNetworkInformation()
{
    // Returning early here or below leaves the initial yes in place.
    if (!QNetworkInformation::loadDefaultBackend())
        return;
    QNetworkInformation *information = QNetworkInformation::instance();
    if (!information)
        return;
    // The signal reports only later changes, so the present state is fed in by hand.
    onReachabilityChanged(information->reachability());
    connect(information, &QNetworkInformation::reachabilityChanged, this,
            &NetworkReachabilityController::onReachabilityChanged);
}

bool NetworkReachabilityController::isInternetReachable(
        QNetworkInformation::Reachability reachability)
{
    switch (reachability) {
    case QNetworkInformation::Reachability::Unknown:
    case QNetworkInformation::Reachability::Online:
        return true;
    case QNetworkInformation::Reachability::Disconnected:
    case QNetworkInformation::Reachability::Local:
    case QNetworkInformation::Reachability::Site:
        return false;
    }
    return true;
}

void NetworkReachabilityController::onReachabilityChanged(
        QNetworkInformation::Reachability reachability)
{
    // States are compared after reduction: going from Local to Site emits nothing.
    const bool reachable = isInternetReachable(reachability);
    if (reachable == m_hasInternetAccess)
        return;
    m_hasInternetAccess = reachable;
    emit hasInternetAccessChanged();
}
