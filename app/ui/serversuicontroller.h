#pragma once

#include <QObject>

class ContainersModel;
class ServersController;
class ServersModel;
class SettingsController;

// The QML adaptor of the servers list, published by the composition root. It
// holds the objects it works on; none of them is owned.
class ServersUiController : public QObject
{
    Q_OBJECT

public:
    ServersUiController(ServersController *serversController,
                        SettingsController *settingsController, ServersModel *serversModel,
                        ContainersModel *containersModel,
                        ContainersModel *defaultServerContainersModel, QObject *parent = nullptr);

private:
    ServersController *m_serversController;
    SettingsController *m_settingsController;
    ServersModel *m_serversModel;
    ContainersModel *m_containersModel;
    ContainersModel *m_defaultServerContainersModel;
};
