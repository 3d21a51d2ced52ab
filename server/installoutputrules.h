#pragma once

#include "configs/containerconfig.h"
#include "core/containerenum.h"
#include "core/errorcode.h"
#include "core/protocolenum.h"
#include "server/scriptvars.h"

#include <QList>
#include <QString>
#include <QStringList>

// How the installer reads what a server printed: each step's texts, their
// order and the code each gives. Kept apart from the SSH work so that every
// rule can be checked against a table of outputs.
namespace corvane::InstallOutputRules {

// One step's output. `text` is every chunk of both streams in arrival order,
// each followed by a line break; the raw streams are the chunks as they came.
// A line split at a chunk boundary is broken in `text` but whole in the raw
// streams, so the rules look at both.
struct Output
{
    QString text;
    QString rawStdOut;
    QString rawStdErr;

    // The same text in `text` and as standard output (for tables).
    static Output of(const QString &text);
    // `text`, then each raw stream, one line break apart: a substring found
    // here was printed whole by the server.
    QString matchable() const;
    // The raw streams, standard output first: what the server printed.
    QString printed() const;
    bool contains(const QString &needle, Qt::CaseSensitivity cs = Qt::CaseSensitive) const;
    bool isEmpty() const { return text.isEmpty(); }
};

ErrorCode sudoCheckResult(const Output &output, const QString &userName, ErrorCode runCode);

enum class BusyPoll { Free, Busy, NoPackageManager };
BusyPoll busyPollResult(const Output &output);

// The kernel rule (Cwg2 only) comes before the output rules.
ErrorCode dockerInstallResult(const Output &output, DockerContainer container, ErrorCode runCode);

ErrorCode buildResult(const Output &output, ErrorCode runCode);
ErrorCode runResult(const Output &output, ErrorCode runCode);
// The steps a run script vouches for ("corvane_step=<name>" after each), in
// its order, and the code of the first one whose marker is missing: Docker's
// own phrases first (runResult), then the step's code from one table.
QStringList runSteps(const QString &script);
ErrorCode runStepsResult(const Output &output, const QStringList &steps, ErrorCode runCode);

// ServerContainerMissingError, XrayKeyGenerationFailed, ServerContainerNotConfigured
// (the end check's marker is missing) or NoError.
ErrorCode configureResult(const Output &output, DockerContainer container);
// What the configure script gets appended: a check that the files the
// service starts from were written, printing "corvane_configured=ok". Empty
// for containers whose scripts vouch for themselves.
QString configureEndCheck(DockerContainer container);

// The lsof commands of the free-port check, with $CONTAINER_NAME and friends
// still to be filled: none for DNS, one per transport, two for "tcpandudp".
QStringList portCheckCommands(DockerContainer container, const ContainerConfig &config);

// One container of this program in a line of
// `docker ps --format '{{.Names}} {{.Ports}}'`: the first published host
// port and its transport, or for the Tor web site and DNS (which publish
// none) the first exposed port. Unknown and retired names give nothing; a
// line may give the same container twice.
struct ScannedContainer
{
    DockerContainer container = DockerContainer::None;
    int port = 0;
    TransportProto transport = TransportProto::Udp;
};
QList<ScannedContainer> scanDockerPsLine(const QString &line);

// The marker the volume removal prints, and the retry loop before it.
QString buildRemoveContainerScript(const ScriptVars &vars, bool removeDataVolume, ErrorCode &error);
bool dataVolumeSurvivedRemoval(const QString &output);
// Whether the removal script's last line found no container of the name left.
bool containerRemoved(const Output &output);

// The shell line that waits until the container runs and stays running (a
// container that keeps restarting never prints the marker), and its verdict:
// NoError, or ServerContainerNotRunning.
QString runningCheckCommand(const QString &dockerName);
ErrorCode runningCheckResult(const Output &output, ErrorCode runCode);

} // namespace corvane::InstallOutputRules
