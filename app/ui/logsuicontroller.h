#pragma once

#include <QObject>

class SettingsController;

// The QML adaptor of the logs, published by the composition root. It
// holds the objects it works on; none of them is owned.
class LogsUiController : public QObject
{
    Q_OBJECT

public:
    LogsUiController(SettingsController *settingsController, QObject *parent = nullptr);

public slots:
    // The size texts are translated: a new language asks the pages to read
    // them again.
    void refreshSizes();

signals:
    void sizesChanged();

private:
    SettingsController *m_settingsController;
};
