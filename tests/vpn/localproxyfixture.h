#pragma once

#include "../support/portholder.h"
#include "../support/testports.h"
#include "core/portutils.h"
#include "fakeprivilegedservice.h"
#include "settings/secureserversrepository.h"
#include "tests/settings/settingstestsupport.h"
#include "vpn/ipcclient.h"
#include "vpn/localproxycontroller.h"
#include "vpn/serviceconfigfetcher.h"

#include <QDir>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// What the local proxy tests share: a premium owner entry whose client
// configuration carries a secret, a scripted gateway, the fake privileged
// service on a socket of this test process, and real listeners (socat) that
// hold ports.
namespace localproxytest {

// The user's credential inside the client configuration; never to be logged.
inline const QString secretId = QStringLiteral("5f1c0e1e-7d2b-4c11-9a4e-2b9f0c6d8e31");

// A free loopback port that no connection and no other test takes before the
// product listens on it.
inline quint16 freeLoopbackPort()
{
    return testPorts::reserve(testPorts::Kind::Tcp);
}

// An Xray client document as an owner might hold it: its inbound open on
// every address and a log file path, both of which must not reach the engine.
inline QJsonObject clientDocument(bool withInbound = true, const QString &address = "203.0.113.5")
{
    QJsonObject document{
        { "log", QJsonObject{ { "access", "/tmp/xray-access.log" }, { "loglevel", "warning" } } },
        { "outbounds",
          QJsonArray{ QJsonObject{
                  { "protocol", "vless" },
                  { "settings",
                    QJsonObject{ { "vnext",
                                   QJsonArray{ QJsonObject{
                                           { "address", address },
                                           { "port", 443 },
                                           { "users",
                                             QJsonArray{ QJsonObject{
                                                     { "id", secretId },
                                                     { "encryption", "none" } } } } } } } } } } } }
    };
    if (withInbound)
        document.insert("inbounds",
                        QJsonArray{ QJsonObject{ { "listen", "0.0.0.0" },
                                                 { "port", 1080 },
                                                 { "protocol", "socks" } } });
    return document;
}

inline QString compact(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// A stored gateway entry; premium unless another service type is given. An
// empty client text leaves the Xray container without a stored configuration.
inline QJsonObject gatewayEntry(const QString &name, const QString &clientText,
                                const QString &serviceType = QStringLiteral("corvane-premium"))
{
    QJsonObject xray{ { "port", "443" }, { "transport_proto", "tcp" } };
    if (!clientText.isEmpty())
        xray.insert("last_config", clientText);
    return QJsonObject{
        { "config_version", 2 },
        { "name", name },
        { "description", "Gateway service " + name },
        { "hostName", "203.0.113.5" },
        { "api_config",
          QJsonObject{ { "service_type", serviceType }, { "service_protocol", "vless" } } },
        { "containers",
          QJsonArray{ QJsonObject{ { "container", "corvane-xray" }, { "xray", xray } } } },
        { "defaultContainer", "corvane-xray" }
    };
}

class FakeGateway : public ServiceConfigFetcher
{
public:
    corvane::ErrorCode result = corvane::ErrorCode::NoError;
    QJsonObject reply;
    QStringList calls; // "serverId/protocol"

    corvane::ErrorCode fetchServiceConfig(const QString &serverId, const QString &serviceProtocol,
                                          QJsonObject &serverConfig) override
    {
        calls.append(serverId + QLatin1Char('/') + serviceProtocol);
        if (result == corvane::ErrorCode::NoError)
            serverConfig = reply;
        return result;
    }
};

// The fake service's socket for this test process; set before the main
// thread's client of the service is made.
inline QString serviceSocketPath()
{
    return QDir::temp().filePath(
            QStringLiteral("lp-svc-%1").arg(QCoreApplication::applicationPid()));
}

inline void initTestEnvironment()
{
    settingstest::initTestEnvironment();
    IpcClient::setServiceSocketPathForTesting(serviceSocketPath());
}

// One test's world. The controller is made last and destroyed first.
class Environment
{
public:
    explicit Environment(bool withService = true) : m_file(), servers(m_file.store())
    {
        if (withService) {
            IpcClient::setWaitsForTesting(3000, 1000, 5000);
            service = std::make_unique<FakePrivilegedService>(serviceSocketPath());
            if (!service->start())
                qFatal("fake service: %s", qPrintable(service->errorString()));
            // Like the real service: a port is available when nothing listens on it.
            service->setReplyFunction(
                    QStringLiteral("isTcpPortAvailable"), [](const QVariantList &args) {
                        return QVariant(corvane::portUtils::isPortAvailable(args.value(0).toInt()));
                    });
            // This thread's client reconnects to each new service by itself; an
            // answered call shows it has (and that every earlier call on that
            // connection was recorded), and tests start clean. The first call
            // mostly leaves on the previous service's dead connection: it waits
            // briefly, so the next one follows soon instead of a second later.
            bool answered = false;
            for (int i = 0; i < 100 && !answered; ++i) {
                IpcClient::setWaitsForTesting(3000, i == 0 ? 200 : 1000, 5000);
                answered = IpcClient::withInterface(
                        [](const QSharedPointer<IpcInterfaceReplica> &replica) {
                            return IpcClient::waitForReply(replica->xrayCurrentToken(),
                                                           IpcClient::ReplyWait::Short)
                                    .has_value();
                        },
                        false);
                if (!answered)
                    QTest::qWait(20);
            }
            IpcClient::setWaitsForTesting(3000, 1000, 5000);
            service->clearCalls();
        } else {
            IpcClient::setWaitsForTesting(100, 200, 300);
        }
        controller = std::make_unique<LocalProxyController>(&servers, m_file.repo(), &gateway);
        apiPort = freeLoopbackPort();
        controller->setControlApiPortForTesting(apiPort);
    }
    ~Environment()
    {
        controller.reset();
        if (service)
            service->stop();
    }

    SecureAppSettingsRepository *settings() const { return m_file.repo(); }
    SecureQSettings *store() const { return m_file.store(); }

    QString addOwner(const QString &name = QStringLiteral("Premium"),
                     const QJsonObject &document = clientDocument())
    {
        return servers
                .addServer(QString(), gatewayEntry(name, compact(document)),
                           serverConfigUtils::ApiV2Premium)
                .id;
    }

    // The configurations the engine was started with, in order.
    QList<QJsonObject> engineStarts() const
    {
        QList<QJsonObject> starts;
        for (const FakeCall &call : service->calls()) {
            if (call.slot == QLatin1String("xrayStartOwned"))
                starts.append(
                        QJsonDocument::fromJson(call.args.value(0).toString().toUtf8()).object());
        }
        return starts;
    }
    int callCount(const QString &slot) const { return int(service->callNames().count(slot)); }

private:
    settingstest::SettingsFile m_file;

public:
    SecureServersRepository servers;
    FakeGateway gateway;
    std::unique_ptr<FakePrivilegedService> service;
    std::unique_ptr<LocalProxyController> controller;
    quint16 apiPort = 0;
};

// The first inbound's port of an engine configuration.
inline int inboundPort(const QJsonObject &config)
{
    return config.value("inbounds").toArray().at(0).toObject().value("port").toInt();
}

} // namespace localproxytest
