#pragma once

#include <QObject>
#include <QString>

class LocalProxyController;

// The QML face of the local proxy: every call goes to the tunnel runtime's
// local-proxy controller unchanged, and its state and start failures are
// relayed. It holds the object it works on, which is not owned. GUI thread only.
class LocalProxyUiController : public QObject
{
    Q_OBJECT

    Q_PROPERTY(bool isSupported READ isSupported CONSTANT)
    Q_PROPERTY(bool isEnabled READ isEnabled NOTIFY stateChanged)
    Q_PROPERTY(int port READ port NOTIFY stateChanged)
    Q_PROPERTY(QString ownerId READ ownerId NOTIFY stateChanged)
    Q_PROPERTY(int activePort READ activePort NOTIFY stateChanged)

public:
    LocalProxyUiController(LocalProxyController *localProxyController, QObject *parent = nullptr);

public slots:
    bool isSupported() const;
    bool isEnabled() const;
    int port() const;
    QString ownerId() const;
    int activePort() const;
    bool isPortUserDefined() const;

    // False for a port outside 1024..65535, and for one the settings store
    // refused (errorOccurred() first).
    bool setPort(int port);
    bool isPortBusy(int port) const;
    // True when the proxy was switched on for that server.
    bool enable(const QString &ownerId, int port);
    void disable();

signals:
    void stateChanged();
    void startFailed(const QString &message);
    // A port or owner the settings store refused; it stays as it was.
    void errorOccurred(const QString &errorMessage);

private:
    LocalProxyController *m_localProxyController;
};
