#pragma once

#include <QObject>

class ConnectionController;
class CwgConfigModel;
class InstallController;
class MtProxyConfigModel;
class OpenVpnConfigModel;
class ProtocolsModel;
class ServersController;
class SettingsController;
class SftpConfigModel;
class Socks5ProxyConfigModel;
class TProxyConfigModel;
class TelemtConfigModel;
class TorConfigModel;
class UsersController;
class WireGuardConfigModel;
class XrayConfigModel;

// The QML adaptor of the installation, published by the composition root. It
// holds the objects it works on; none of them is owned.
class InstallUiController : public QObject
{
    Q_OBJECT

public:
    InstallUiController(InstallController *installController, ServersController *serversController,
                        SettingsController *settingsController, ProtocolsModel *protocolsModel,
                        UsersController *usersController, CwgConfigModel *cwgConfigModel,
                        WireGuardConfigModel *wireGuardConfigModel,
                        OpenVpnConfigModel *openVpnConfigModel, XrayConfigModel *xrayConfigModel,
                        TorConfigModel *torConfigModel, SftpConfigModel *sftpConfigModel,
                        Socks5ProxyConfigModel *socks5ProxyConfigModel,
                        MtProxyConfigModel *mtProxyConfigModel,
                        TelemtConfigModel *telemtConfigModel, TProxyConfigModel *tProxyConfigModel,
                        ConnectionController *connectionController, QObject *parent = nullptr);

private:
    InstallController *m_installController;
    ServersController *m_serversController;
    SettingsController *m_settingsController;
    ProtocolsModel *m_protocolsModel;
    UsersController *m_usersController;
    CwgConfigModel *m_cwgConfigModel;
    WireGuardConfigModel *m_wireGuardConfigModel;
    OpenVpnConfigModel *m_openVpnConfigModel;
    XrayConfigModel *m_xrayConfigModel;
    TorConfigModel *m_torConfigModel;
    SftpConfigModel *m_sftpConfigModel;
    Socks5ProxyConfigModel *m_socks5ProxyConfigModel;
    MtProxyConfigModel *m_mtProxyConfigModel;
    TelemtConfigModel *m_telemtConfigModel;
    TProxyConfigModel *m_tProxyConfigModel;
    ConnectionController *m_connectionController;
};
