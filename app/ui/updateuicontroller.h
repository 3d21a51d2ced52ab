#pragma once

#include <QObject>

class UpdateController;

// The QML adaptor of the application update, published by the composition root. It
// holds the objects it works on; none of them is owned.
class UpdateUiController : public QObject
{
    Q_OBJECT

public:
    UpdateUiController(UpdateController *updateController, QObject *parent = nullptr);

private:
    UpdateController *m_updateController;
};
