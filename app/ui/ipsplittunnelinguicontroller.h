#pragma once

#include <QObject>

class IpSplitTunnelingController;
class IpSplitTunnelingModel;

// The QML adaptor of the site split-tunnelling, published by the composition root. It
// holds the objects it works on; none of them is owned.
class IpSplitTunnelingUiController : public QObject
{
    Q_OBJECT

public:
    IpSplitTunnelingUiController(IpSplitTunnelingController *ipSplitTunnelingController,
                                 IpSplitTunnelingModel *ipSplitTunnelingModel,
                                 QObject *parent = nullptr);

private:
    IpSplitTunnelingController *m_ipSplitTunnelingController;
    IpSplitTunnelingModel *m_ipSplitTunnelingModel;
};
