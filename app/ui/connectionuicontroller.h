#pragma once

#include <QObject>

class ConnectionController;
class ServersController;

// The QML adaptor of the connection, published by the composition root. It
// holds the objects it works on; none of them is owned.
class ConnectionUiController : public QObject
{
    Q_OBJECT

public:
    ConnectionUiController(ConnectionController *connectionController,
                           ServersController *serversController, QObject *parent = nullptr);

private:
    ConnectionController *m_connectionController;
    ServersController *m_serversController;
};
