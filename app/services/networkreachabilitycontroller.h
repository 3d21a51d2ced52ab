#pragma once

#include <QNetworkInformation>
#include <QObject>

// Whether the computer reaches the internet, for the pages that must reach
// outside hosts. Without a reachability backend (a desktop that offers none)
// the answer stays yes: better to try than to refuse on no evidence. The
// backend is asked only once attachToNetworkInformation() runs: loading it
// asks the system's network service, which the program's window does not
// wait for.
class NetworkReachabilityController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool hasInternetAccess READ hasInternetAccess NOTIFY hasInternetAccessChanged)

public:
    explicit NetworkReachabilityController(QObject *parent = nullptr);

    bool hasInternetAccess() const;
    void attachToNetworkInformation();

    // Unknown and Online count as access; Disconnected, Local and Site do not.
    static bool isInternetReachable(QNetworkInformation::Reachability reachability);

public slots:
    // Recomputes the value; the signal is emitted only when it changes.
    void onReachabilityChanged(QNetworkInformation::Reachability reachability);

signals:
    void hasInternetAccessChanged();

private:
    bool m_hasInternetAccess = true;
};
