/*
 * Turns script enumeration values into resource paths and loads the texts behind them. Each
 * scriptData overload joins a folder with the file name from scriptName and hands the path to
 * load, which puts scriptRoot in front, reads the file and follows the overload's choice on
 * carriage returns and on warning about empty text. The root is the one piece of shared state, and
 * changing it affects later loads only.
 */
#include "server/scriptregistry.h"

#include <QFile>
#include <QtDebug>

namespace corvane {

namespace {

// The text is made on first use; returning a reference lets setScriptRootForTesting replace what
// load reads.
QString &scriptRoot()
{
    static QString root = QStringLiteral(":");
    return root;
}

// A Linux shell takes the carriage return of a Windows line end as part of the line's last word,
// which DropCarriageReturns prevents.
enum class Loading { KeepBytes, DropCarriageReturns };
// Only the warning depends on this; the returned text is empty either way.
enum class EmptyText { Warn, Silent };

// relativePath must bring its own leading slash: ":" and "/client_scripts/mac_installer.sh" give
// ":/client_scripts/mac_installer.sh", Qt's form for a compiled-in resource.
QString load(const QString &relativePath, Loading loading, EmptyText emptyText)
{
    const QString path = scriptRoot() + relativePath;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug().noquote() << "Warning: script missing" << path;
        return {};
    }
    QByteArray bytes = file.readAll();
    if (loading == Loading::DropCarriageReturns)
        bytes.replace('\r', QByteArray());
    // Tested after the carriage returns are dropped, so a file that held nothing else counts as
    // empty too.
    if (bytes.isEmpty() && emptyText == EmptyText::Warn)
        qDebug().noquote() << "Warning: script is empty" << path;
    return QString::fromUtf8(bytes);
}

} // namespace

void setScriptRootForTesting(const QString &root)
{
    scriptRoot() = root.isEmpty() ? QStringLiteral(":") : root;
}

QString scriptFolder(DockerContainer container)
{
    switch (container) {
    // Cwg takes the legacy folder and Cwg2 the plain "cwg" one, so the folder names do not follow
    // the enumeration names here.
    case DockerContainer::Cwg:
        return QStringLiteral("cwg_legacy");
    case DockerContainer::Cwg2:
        return QStringLiteral("cwg");
    case DockerContainer::WireGuard:
        return QStringLiteral("wireguard");
    case DockerContainer::OpenVpn:
        return QStringLiteral("openvpn");
    case DockerContainer::Ipsec:
        return QStringLiteral("ipsec");
    case DockerContainer::Xray:
        return QStringLiteral("xray");
    case DockerContainer::TorWebSite:
        return QStringLiteral("website_tor");
    case DockerContainer::Dns:
        return QStringLiteral("dns");
    case DockerContainer::Sftp:
        return QStringLiteral("sftp");
    case DockerContainer::Socks5Proxy:
        return QStringLiteral("socks5_proxy");
    case DockerContainer::MtProxy:
        return QStringLiteral("mtproxy");
    case DockerContainer::Telemt:
        return QStringLiteral("telemt");
    case DockerContainer::TProxy:
        return QStringLiteral("tproxy");
    // Named one by one instead of a default case, so a compiler that checks switches over
    // enumerations can point out a new container without a folder.
    case DockerContainer::None:
    case DockerContainer::Cloak:
    case DockerContainer::ShadowSocks:
    case DockerContainer::SSXray:
        break;
    }
    return {};
}

QString scriptName(SharedScriptType type)
{
    switch (type) {
    case SharedScriptType::PrepareHost:
        return QStringLiteral("prepare_host.sh");
    case SharedScriptType::InstallDocker:
        return QStringLiteral("install_docker.sh");
    case SharedScriptType::InstallConntrack:
        return QStringLiteral("install_conntrack.sh");
    case SharedScriptType::BuildContainer:
        return QStringLiteral("build_container.sh");
    case SharedScriptType::RemoveContainer:
        return QStringLiteral("remove_container.sh");
    case SharedScriptType::RemoveAllContainers:
        return QStringLiteral("remove_all_containers.sh");
    case SharedScriptType::SetupHostFirewall:
        return QStringLiteral("setup_host_firewall.sh");
    case SharedScriptType::CheckConnection:
        return QStringLiteral("check_connection.sh");
    case SharedScriptType::CheckServerIsBusy:
        return QStringLiteral("check_server_is_busy.sh");
    case SharedScriptType::CheckUserInSudo:
        return QStringLiteral("check_user_in_sudo.sh");
    case SharedScriptType::UpdateServerPackages:
        return QStringLiteral("update_server_packages.sh");
    }
    // Reached only by a number cast to the enumeration that matches no case.
    return {};
}

QString scriptName(ProtocolScriptType type)
{
    switch (type) {
    case ProtocolScriptType::Dockerfile:
        return QStringLiteral("Dockerfile");
    case ProtocolScriptType::RunContainer:
        return QStringLiteral("run_container.sh");
    case ProtocolScriptType::ConfigureContainer:
        return QStringLiteral("configure_container.sh");
    case ProtocolScriptType::ContainerStartup:
        return QStringLiteral("start.sh");
    case ProtocolScriptType::OpenVpnTemplate:
        return QStringLiteral("template.ovpn");
    // The WireGuard and CWG templates share a name: the folder tells them apart.
    case ProtocolScriptType::WireguardTemplate:
    case ProtocolScriptType::CwgTemplate:
        return QStringLiteral("template.conf");
    }
    return {};
}

QString scriptName(ClientScriptType type)
{
    switch (type) {
    case ClientScriptType::MacInstaller:
        return QStringLiteral("mac_installer.sh");
    }
    return {};
}

QString scriptData(SharedScriptType type)
{
    return load(QStringLiteral("/server_scripts/%1").arg(scriptName(type)), Loading::KeepBytes,
                EmptyText::Warn);
}

// A container without a folder gives "/server_scripts//<name>", which is
// missing, so the caller gets empty text.
QString scriptData(ProtocolScriptType type, DockerContainer container)
{
    // An empty file passes without a warning here, while a missing one is still logged by load.
    return load(
            QStringLiteral("/server_scripts/%1/%2").arg(scriptFolder(container), scriptName(type)),
            Loading::DropCarriageReturns, EmptyText::Silent);
}

QString scriptData(ClientScriptType type)
{
    return load(QStringLiteral("/client_scripts/%1").arg(scriptName(type)),
                Loading::DropCarriageReturns, EmptyText::Warn);
}

} // namespace corvane
