#pragma once

#include <QObject>

class ServersController;
class SettingsController;

// The QML adaptor of the application settings, published by the composition root. It
// holds the objects it works on; none of them is owned.
class SettingsUiController : public QObject
{
    Q_OBJECT

public:
    SettingsUiController(SettingsController *settingsController,
                         ServersController *serversController, QObject *parent = nullptr);

private:
    SettingsController *m_settingsController;
    ServersController *m_serversController;
};
