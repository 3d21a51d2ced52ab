#pragma once

#include "configs/servercredentials.h"
#include "core/containerenum.h"
#include "core/errorcode.h"

#include <QString>

class SshSession;

// Whether the service inside a container is up, asked inside the container
// after every start and restart: Docker accepting a detached start, or the
// container running, says nothing of the service (the VPN containers keep an
// idle first process whatever their service does).
namespace corvane::ServiceCheck {

// Where the start script's output is kept inside the container, so that a
// failed start can be explained with its last lines.
inline constexpr char startLogPath[] = "/opt/corvane/start.log";

// The name users know the container's service by ("OpenVPN", "WireGuard").
QString serviceName(DockerContainer container);

// How the service was started: by the start script run beside the
// container's first process (docker exec), or with the whole container.
enum class Start { Exec, Restart };

// The script that polls inside the container for a bounded time: its
// process alive and, where it has one, its port or interface answering. It
// prints "corvane_service=up", or "corvane_service=down" followed by the
// start log's last lines. Empty for containers without a check of their own;
// $NAMES are still to be filled with the container's variables.
QString script(DockerContainer container, Start start);

// The verdict on the script's output: NoError, or ServerServiceNotStarted
// with `detail` naming the service and quoting its log lines.
ErrorCode result(DockerContainer container, const QString &output, QString *detail);

// Fills and runs the check in the container. NoError also for containers
// without a check. An SSH failure is returned as it is.
ErrorCode waitUntilServing(SshSession &session, const ServerCredentials &credentials,
                           DockerContainer container, Start start, QString *detail = nullptr);

// `docker restart`, its own marker read (ServerRestartFailed without it),
// then waitUntilServing.
ErrorCode restartAndCheck(SshSession &session, const ServerCredentials &credentials,
                          DockerContainer container, QString *detail = nullptr);

} // namespace corvane::ServiceCheck
