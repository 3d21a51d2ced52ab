#include "app/ui/installuicontroller.h"

InstallUiController::InstallUiController(
        InstallController *installController, ServersController *serversController,
        SettingsController *settingsController, ProtocolsModel *protocolsModel,
        UsersController *usersController, CwgConfigModel *cwgConfigModel,
        WireGuardConfigModel *wireGuardConfigModel, OpenVpnConfigModel *openVpnConfigModel,
        XrayConfigModel *xrayConfigModel, TorConfigModel *torConfigModel,
        SftpConfigModel *sftpConfigModel, Socks5ProxyConfigModel *socks5ProxyConfigModel,
        MtProxyConfigModel *mtProxyConfigModel, TelemtConfigModel *telemtConfigModel,
        TProxyConfigModel *tProxyConfigModel, ConnectionController *connectionController,
        QObject *parent)
    : QObject(parent), m_installController(installController),
      m_serversController(serversController), m_settingsController(settingsController),
      m_protocolsModel(protocolsModel), m_usersController(usersController),
      m_cwgConfigModel(cwgConfigModel), m_wireGuardConfigModel(wireGuardConfigModel),
      m_openVpnConfigModel(openVpnConfigModel), m_xrayConfigModel(xrayConfigModel),
      m_torConfigModel(torConfigModel), m_sftpConfigModel(sftpConfigModel),
      m_socks5ProxyConfigModel(socks5ProxyConfigModel), m_mtProxyConfigModel(mtProxyConfigModel),
      m_telemtConfigModel(telemtConfigModel), m_tProxyConfigModel(tProxyConfigModel),
      m_connectionController(connectionController)
{
}
