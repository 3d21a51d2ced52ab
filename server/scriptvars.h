#pragma once

#include "configs/containerconfig.h"
#include "configs/servercredentials.h"
#include "core/containerenum.h"

#include <QList>
#include <QString>

#include <utility>

// Placeholder lists for the server scripts and client templates: ordered
// (name, value) pairs, names with their dollar sign. The order is the
// replacement order, so a name that begins with another name stands before
// it. A caller that runs a container's script puts the base list first and
// the container's protocol list after it.
namespace corvane {

using ScriptVars = QList<std::pair<QString, QString>>;

// Empty DNS texts give the built-in public resolver pair. Resolves the host
// name (blocking) for every container but the WireGuard family and Xray.
ScriptVars genBaseVars(const ServerCredentials &credentials, DockerContainer container,
                       const QString &primaryDns, const QString &secondaryDns);

// The builder of the container's default protocol, or an empty list.
ScriptVars genProtocolVarsForContainer(DockerContainer container,
                                       const ContainerConfig &containerConfig);

// Each gives an empty list when the configuration holds another protocol.
ScriptVars genOpenVpnVars(const ContainerConfig &containerConfig);
ScriptVars genXrayVars(const ContainerConfig &containerConfig);
ScriptVars genWireGuardVars(const ContainerConfig &containerConfig);
ScriptVars genCwgVars(const ContainerConfig &containerConfig);
ScriptVars genSftpVars(const ContainerConfig &containerConfig);
ScriptVars genSocks5ProxyVars(const ContainerConfig &containerConfig);
ScriptVars genTProxyVars(const ContainerConfig &containerConfig);
ScriptVars genTelemtVars(const ContainerConfig &containerConfig);
ScriptVars genMtProxyVars(const ContainerConfig &containerConfig);

} // namespace corvane
