#pragma once

#include "core/containerenum.h"

#include <QString>

// Names and loads the texts that the program runs or builds on a self-hosted
// server (resource folder server_scripts/, one subfolder per container) and the
// one script for the local machine (client_scripts/). No placeholder is filled
// here: callers fill them with the lists of scriptvars.h.
namespace corvane {

enum class SharedScriptType : int {
    PrepareHost = 0,
    InstallDocker = 1,
    InstallConntrack = 2,
    BuildContainer = 3,
    RemoveContainer = 4,
    RemoveAllContainers = 5,
    SetupHostFirewall = 6,
    CheckConnection = 7,
    CheckServerIsBusy = 8,
    CheckUserInSudo = 9,
    UpdateServerPackages = 10,
};

// All of them live in the container's own folder.
enum class ProtocolScriptType : int {
    Dockerfile = 0,
    RunContainer = 1,
    ConfigureContainer = 2,
    ContainerStartup = 3,
    OpenVpnTemplate = 4,
    WireguardTemplate = 5,
    CwgTemplate = 6,
};

enum class ClientScriptType : int {
    MacInstaller = 0,
};

// The container's folder below server_scripts/, or a null text when it has none.
QString scriptFolder(DockerContainer container);

// File names; a null text for a value outside the enumeration.
QString scriptName(SharedScriptType type);
QString scriptName(ProtocolScriptType type);
QString scriptName(ClientScriptType type);

// A missing resource gives empty text (logged, never an error): callers treat
// an empty script as nothing to run. Per-container files and the client script
// lose every carriage return; shared scripts come back byte for byte.
QString scriptData(SharedScriptType type);
QString scriptData(ProtocolScriptType type, DockerContainer container);
QString scriptData(ClientScriptType type);

// Test seam: the folder that stands for the resource root ":" (a real folder
// holding server_scripts/ and client_scripts/), or empty for the compiled-in
// resources. Set it before any load; it changes nothing else.
void setScriptRootForTesting(const QString &root);

} // namespace corvane
