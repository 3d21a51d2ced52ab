#include "app/ui/connectionuicontroller.h"

ConnectionUiController::ConnectionUiController(ConnectionController *connectionController,
                                               ServersController *serversController,
                                               QObject *parent)
    : QObject(parent), m_connectionController(connectionController),
      m_serversController(serversController)
{
}
