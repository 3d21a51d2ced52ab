/*
 * Checks one path from editor to stored profile: CwgConfigModel yields a configuration whose
 * client part is empty, a repository stores it, and InstallController::validateConfig has to
 * notice the gap, get a profile issued and store it. FakeCwgConfigurator stands in for the real
 * configurator through the registry, so it must be registered before the controller validates
 * anything. It counts its calls in issuances, which the test reads together with the controller's
 * signals. The issued text carries the MTU the editor supplied, so the last comparison shows that
 * the editor's value survived the whole trip.
 */
#include "../support/testports.h"
#include "configs/configuratorbase.h"
#include "configs/selfhostedadminserverconfig.h"
#include "core/secureqsettings.h"
#include "models/cwgconfigmodel.h"
#include "server/installcontroller.h"
#include "settings/secureappsettingsrepository.h"
#include "settings/secureserversrepository.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QUuid>
#include <QtTest>

#include <atomic>

using namespace corvane;

namespace {

// Atomic because the result of validateConfig is awaited through the event loop, so the count may
// be raised on a thread other than the one that reads it.
std::atomic<int> issuances{ 0 };

// Issues a made-up CWG profile without a server, keeping what the editor
// handed over (the MTU) as the real configurator does.
class FakeCwgConfigurator : public ConfiguratorBase
{
public:
    using ConfiguratorBase::ConfiguratorBase;
    ProtocolConfig createConfig(const ServerCredentials &, DockerContainer,
                                const ContainerConfig &containerConfig, const DnsSettings &,
                                ErrorCode &error) override
    {
        ++issuances;
        error = ErrorCode::NoError;
        ProtocolConfig config = containerConfig.protocolConfig;
        // Null when the variant holds another protocol; both uses below test for it, and the
        // configuration then goes back as it came.
        CwgProtocolConfig *cwg = std::get_if<CwgProtocolConfig>(&config.variant);
        CwgClientConfig client;
        client.clientId = QStringLiteral("issued-client");
        // The MTU has to be read before the assignment below replaces the client part that holds
        // it. An editor value of 1376 gives "[Interface]\nMTU = 1376\n"; without a client part the
        // value is empty.
        client.config = QStringLiteral("[Interface]\nMTU = %1\n")
                                .arg(cwg && cwg->clientConfig ? cwg->clientConfig->mtu : QString());
        if (cwg)
            cwg->clientConfig = client;
        return config;
    }
};

int closedPort()
{
    return testPorts::reserve(testPorts::Kind::Tcp);
}

} // namespace

// A CWG configuration saved from the editor before any profile was issued
// carries an empty client part. The check before connecting must still see
// that no profile exists and issue one.
class TestCwgUnissuedValidation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Sends the standard paths to Qt's test locations, away from the user's own data.
        QStandardPaths::setTestModeEnabled(true);
        ConfiguratorBase::registerConfigurator(Proto::Cwg, [](SshSession *session) {
            return std::make_unique<FakeCwgConfigurator>(session);
        });
    }

    void editorsUnissuedConfigurationStillGetsAProfile()
    {
        // Only server fields are filled in, so whatever client part turns up in saved was put
        // there by the editor.
        CwgProtocolConfig installed;
        installed.serverConfig.port = "55424";
        installed.serverConfig.transportProto = "udp";
        installed.serverConfig.junkPacketCount = "4";
        CwgConfigModel editor;
        editor.updateModel(DockerContainer::Cwg2, installed);
        const CwgProtocolConfig saved = editor.getProtocolConfig();
        // What the editor returns: a client part, but nothing issued in it.
        QVERIFY(saved.hasClientConfig());
        QVERIFY(saved.clientConfig->config.isEmpty());

        // A fresh UUID as the application name gives each run its own store, so entries left by an
        // earlier run cannot change the result. Declared before the repositories that take its
        // address, it is also destroyed after them.
        SecureQSettings settings(QStringLiteral("CorvaneTest"),
                                 QUuid::createUuid().toString(QUuid::WithoutBraces));
        SecureServersRepository servers(&settings);
        SecureAppSettingsRepository appSettings(&settings);
        SelfHostedAdminServerConfig server;
        server.hostName = "127.0.0.1";
        server.userName = "root";
        server.password = "not-a-key";
        server.port = closedPort();
        server.description = "Stored";
        server.containers.insert(DockerContainer::Cwg2,
                                 ContainerConfig{ DockerContainer::Cwg2, saved });
        server.defaultContainer = DockerContainer::Cwg2;
        const QString id =
                servers.addServer(QString(), server.toJson(), serverConfigUtils::SelfHostedAdmin)
                        .id;
        // The stored entry still holds the empty part.
        QVERIFY(servers.selfHostedAdminConfig(id)
                        ->containerConfig(DockerContainer::Cwg2)
                        .protocolConfig.hasClientConfig());

        {
            InstallController controller(&servers, &appSettings);
            // The spies are attached before validateConfig runs, so no early signal is missed.
            QSignalSpy validated(&controller, &InstallController::configValidated);
            QSignalSpy failed(&controller, &InstallController::validationErrorOccurred);
            QSignalSpy appended(&controller, &InstallController::clientAppendRequested);
            controller.validateConfig(id);
            // wait() notices only emissions made while it runs, so the verdict has to arrive after
            // validateConfig has returned. It gives up and returns false after 60 seconds.
            QVERIFY(validated.wait(60000));
            QCOMPARE(failed.size(), 0);
            QCOMPARE(validated.at(0).at(0).toBool(), true);
            // Zero would mean the empty client part passed for a profile, two that the profile was
            // issued twice.
            QCOMPARE(issuances.load(), 1);
            QCOMPARE(appended.size(), 1);
            QCOMPARE(appended.at(0).at(1).toString(), QStringLiteral("issued-client"));
        }
        // Read again from the repository, not from the controller, which is gone by now: this
        // proves that the issued profile was stored.
        const ProtocolConfig stored = servers.selfHostedAdminConfig(id)
                                              ->containerConfig(DockerContainer::Cwg2)
                                              .protocolConfig;
        QCOMPARE(stored.nativeConfig(), QStringLiteral("[Interface]\nMTU = 1376\n"));
        QCOMPARE(stored.clientId(), QStringLiteral("issued-client"));
    }
};

// A QCoreApplication without a GUI is enough, but it is needed: the wait above runs its event
// loop.
QTEST_GUILESS_MAIN(TestCwgUnissuedValidation)
#include "tst_cwgunissuedvalidation.moc"
