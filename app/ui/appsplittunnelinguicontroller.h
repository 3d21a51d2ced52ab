#pragma once

#include <QObject>

class AppSplitTunnelingController;
class AppSplitTunnelingModel;

// The QML adaptor of the application split-tunnelling, published by the composition root. It
// holds the objects it works on; none of them is owned.
class AppSplitTunnelingUiController : public QObject
{
    Q_OBJECT

public:
    AppSplitTunnelingUiController(AppSplitTunnelingController *appSplitTunnelingController,
                                  AppSplitTunnelingModel *appSplitTunnelingModel,
                                  QObject *parent = nullptr);

private:
    AppSplitTunnelingController *m_appSplitTunnelingController;
    AppSplitTunnelingModel *m_appSplitTunnelingModel;
};
