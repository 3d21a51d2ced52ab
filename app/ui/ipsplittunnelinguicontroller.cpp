#include "app/ui/ipsplittunnelinguicontroller.h"

IpSplitTunnelingUiController::IpSplitTunnelingUiController(
        IpSplitTunnelingController *ipSplitTunnelingController,
        IpSplitTunnelingModel *ipSplitTunnelingModel, QObject *parent)
    : QObject(parent), m_ipSplitTunnelingController(ipSplitTunnelingController),
      m_ipSplitTunnelingModel(ipSplitTunnelingModel)
{
}
