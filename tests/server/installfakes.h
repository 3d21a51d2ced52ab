#pragma once

#include "configs/configuratorbase.h"
#include "core/containerutils.h"
#include "server/installerbase.h"

#include <functional>

// Stand-ins for the parts of an installation the installer tests do not
// exercise on the test server.
namespace installtest {

using namespace corvane;

// Issues a made-up client (its id names the container) without touching the
// server; can be told to fail or to run something in the middle.
class FakeConfigurator : public ConfiguratorBase
{
public:
    static inline ErrorCode failWith = ErrorCode::NoError;
    static inline DockerContainer failFor = DockerContainer::None;
    static inline std::function<void()> duringIssue;
    static inline int issued = 0;

    using ConfiguratorBase::ConfiguratorBase;
    ProtocolConfig createConfig(const ServerCredentials &, DockerContainer container,
                                const ContainerConfig &containerConfig, const DnsSettings &,
                                ErrorCode &error) override
    {
        if (duringIssue)
            duringIssue();
        if (container == failFor) {
            error = failWith;
            return {};
        }
        error = ErrorCode::NoError;
        ++issued;
        ProtocolConfig config = containerConfig.protocolConfig;
        const QString id =
                QStringLiteral("client-of-") + ContainerUtils::containerToString(container);
        if (WireGuardProtocolConfig *wg = std::get_if<WireGuardProtocolConfig>(&config.variant)) {
            WireGuardClientConfig client;
            client.clientPubKey = id;
            client.clientId = id;
            client.config = QStringLiteral("[Interface]\n");
            wg->clientConfig = client;
        } else if (XrayProtocolConfig *xray = std::get_if<XrayProtocolConfig>(&config.variant)) {
            XrayClientConfig client;
            client.clientId = id;
            client.config = QStringLiteral("{}");
            xray->clientConfig = client;
        }
        return config;
    }
};

// A strategy whose read-back answers with a code chosen per container.
class AnsweringInstaller : public InstallerBase
{
public:
    AnsweringInstaller(ErrorCode answer, QObject *parent) : InstallerBase(parent), m_answer(answer)
    {
    }
    ErrorCode extractConfigFromContainer(DockerContainer, const ServerCredentials &, SshSession &,
                                         ContainerConfig &) override
    {
        return m_answer;
    }

private:
    ErrorCode m_answer;
};

} // namespace installtest
