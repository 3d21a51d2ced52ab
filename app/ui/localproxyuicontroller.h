#pragma once

#include <QObject>

class LocalProxyController;

// The QML adaptor of the local proxy, published by the composition root. It
// holds the objects it works on; none of them is owned.
class LocalProxyUiController : public QObject
{
    Q_OBJECT

public:
    LocalProxyUiController(LocalProxyController *localProxyController, QObject *parent = nullptr);

private:
    LocalProxyController *m_localProxyController;
};
