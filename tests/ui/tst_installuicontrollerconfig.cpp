/*
 * Drives the installation UI controller the way its settings pages would and compares the signals
 * it emits, in order, with expected text entries. Each test row gets a fresh stack of controller,
 * models and stored servers with a signal log attached, while one SSH server is started once and
 * shared by all rows. A typical test stores an entry, opens an editor on it, changes a field in
 * the editor's model and asks for the update, then checks the log, the stored JSON and the state
 * of the docker container. Work done on the calling thread is checked as soon as the call returns;
 * pooled work is awaited through the event loop. Tests that need the server are skipped when it
 * could not start, and the others work on an entry whose port is closed.
 */
#include "core/errorcode.h"
#include "installuitestsupport.h"
#include "server/dockercontainerstatus.h"
#include "server/registerconfigurators.h"

#include <QDir>
#include <QFutureWatcherBase>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

using namespace corvane;
using namespace installui;

namespace {

// QSKIP returns from the function it is expanded in, so this has to be a macro: a helper function
// would only end itself and the test would run on. The do/while wrapper makes it one statement
// that takes its semicolon.
#define REQUIRE_SERVER()                                                                           \
    do {                                                                                           \
        if (!m_server)                                                                             \
            QSKIP(qPrintable(m_why));                                                              \
    } while (false)

// Holds 32 hexadecimal digits. The secret() rows use it whole as the accepted value and cut it to
// 31 digits plus a "z" for the refused one, so its length matters.
const QString kSecret = QStringLiteral("00112233445566778899aabbccddeeff");
const QString kUpdated = QStringLiteral("Settings updated successfully");

// Builds a stored configuration that differs from a default one mainly by its port, so the port
// can serve as a marker in later checks.
template <typename Config> ContainerConfig withPort(DockerContainer container, const QString &port)
{
    Config config;
    // Protocol types keep their port either in a nested serverConfig or directly, as SOCKS5 does.
    // The choice is made at compile time and the other branch is discarded, so a type needs only
    // one of the two layouts.
    if constexpr (requires { config.serverConfig.port; }) {
        config.serverConfig.port = port;
        config.serverConfig.transportProto = QStringLiteral("udp");
    } else {
        config.port = port;
    }
    return ContainerConfig{ container, config };
}

// Xray also nests its port, so withPort() would compile for it but store "udp". This builder
// stores "tcp" and fills in the site names as well.
ContainerConfig xray(DockerContainer container, const QString &port)
{
    XrayProtocolConfig config;
    config.serverConfig.port = port;
    config.serverConfig.transportProto = "tcp";
    config.serverConfig.site = "www.example.com";
    config.serverConfig.xraySni = "www.example.com";
    return ContainerConfig{ container, config };
}

ContainerConfig tor(const QString &site)
{
    TorProtocolConfig config;
    config.serverConfig.site = site;
    return ContainerConfig{ DockerContainer::TorWebSite, config };
}

// Gives the WireGuard entry a client part. The client editor test needs one to work on, and
// clearCachedProfile() needs a profile that can be removed.
ContainerConfig wireGuardWithProfile()
{
    ContainerConfig config = withPort<WireGuardProtocolConfig>(DockerContainer::WireGuard, "51820");
    WireGuardClientConfig client;
    client.clientId = "client-id";
    client.config = "[Interface]\n";
    // The assignment goes through the pointer into the configuration being built, so the profile
    // ends up in the value that is returned.
    config.getWireGuardProtocolConfig()->clientConfig = client;
    return config;
}

} // namespace

// The configuration updates from the editors and the actions on one
// installed container, over the real installer on the loopback SSH server.
class TestInstallUiControllerConfig : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all tests. A server that does not start is no failure here: the reason
    // stays in m_why, and REQUIRE_SERVER() shows it for each test that is skipped.
    void initTestCase()
    {
        // Has to come before anything asks for a standard path, so that the tests write to Qt's
        // test locations and not to the user's own settings.
        QStandardPaths::setTestModeEnabled(true);
        // A type that travels in a QVariant, as in a queued signal or a signal spy, has to be
        // known to the meta-type system first.
        qRegisterMetaType<ErrorCode>();
        registerConfigurators();
        if (!m_server.start(m_why))
            return;
    }

    // Runs before every data row, not just every test function, so rows cannot see each other's
    // entries or signals. The log is created second because it listens to the stack's controller.
    void init()
    {
        m_stack = std::make_unique<Stack>();
        m_log = std::make_unique<SignalLog>(&m_stack->controller);
        if (m_server) {
            m_server.restoreShims();
            // The server outlives the row, so the commands recorded for earlier rows have to be
            // dropped by hand.
            m_server->clearCommandLog();
        }
    }

    // Qt Test calls this even after a failed check has left a test early, so restoring the shims
    // and removing containers is done here and not at the end of the test bodies.
    void cleanup()
    {
        // The log holds a pointer to the controller inside the stack, so it goes first. The stack
        // goes before the containers are removed, so no controller is left working on them.
        m_log.reset();
        m_stack.reset();
        if (m_server) {
            m_server.restoreShims();
            m_server.removeContainers();
        }
    }

    // --- editors -------------------------------------------------------------------

    // Each protocol's editor is loaded from the stored configuration and read
    // back into it; the marker is a value only the stored configuration has.
    void editorTable_data()
    {
        // Every row has its own marker value, and none equals the 50000 of the second entry that
        // editorTable() adds. A value read from the wrong entry or editor therefore cannot pass.
        QTest::addColumn<ContainerConfig>("stored");
        QTest::addColumn<int>("protocol");
        QTest::addColumn<QString>("marker");
        QTest::addColumn<int>("alternative"); // index in ProtocolConfig::Variant
        QTest::newRow("OpenVPN") << withPort<OpenVpnProtocolConfig>(DockerContainer::OpenVpn,
                                                                    "40001")
                                 << int(Proto::OpenVpn) << "40001" << 2;
        QTest::newRow("WireGuard")
                << withPort<WireGuardProtocolConfig>(DockerContainer::WireGuard, "40002")
                << int(Proto::WireGuard) << "40002" << 1;
        QTest::newRow("CWG") << withPort<CwgProtocolConfig>(DockerContainer::Cwg, "40003")
                             << int(Proto::Cwg) << "40003" << 0;
        // Both CWG containers share one protocol number and one configuration alternative. Only
        // the container tells them apart, which is why the test also compares the container it
        // gets back.
        QTest::newRow("CWG 2") << withPort<CwgProtocolConfig>(DockerContainer::Cwg2, "40013")
                               << int(Proto::Cwg) << "40013" << 0;
        QTest::newRow("Xray") << xray(DockerContainer::Xray, "40004") << int(Proto::Xray) << "40004"
                              << 3;
        // The reverse of the CWG pair: SS-Xray has its own protocol number but keeps its settings
        // in the same alternative as Xray, index 3.
        QTest::newRow("SS-Xray") << xray(DockerContainer::SSXray, "40005") << int(Proto::SSXray)
                                 << "40005" << 3;
        // The Tor builder sets no port, so the site name is the marker here.
        QTest::newRow("Tor web site") << tor("marker0123456789.onion") << int(Proto::TorWebSite)
                                      << "marker0123456789.onion" << 10;
        QTest::newRow("SFTP") << withPort<SftpProtocolConfig>(DockerContainer::Sftp, "40006")
                              << int(Proto::Sftp) << "40006" << 4;
        QTest::newRow("SOCKS5") << withPort<Socks5ProxyProtocolConfig>(DockerContainer::Socks5Proxy,
                                                                       "40007")
                                << int(Proto::Socks5Proxy) << "40007" << 5;
        QTest::newRow("MTProxy") << withPort<MtProxyProtocolConfig>(DockerContainer::MtProxy,
                                                                    "40008")
                                 << int(Proto::MtProxy) << "40008" << 6;
        QTest::newRow("Telemt") << withPort<TelemtProtocolConfig>(DockerContainer::Telemt, "40009")
                                << int(Proto::Telemt) << "40009" << 7;
        QTest::newRow("TProxy") << withPort<TProxyProtocolConfig>(DockerContainer::TProxy, "40010")
                                << int(Proto::TProxy) << "40010" << 8;
    }
    // Follows a value from the stored entry into the editor model, from there into a newly built
    // configuration, and finally back into the stored entry. The marker has to survive each step,
    // and the variant has to hold the expected alternative each time.
    void editorTable()
    {
        QFETCH(ContainerConfig, stored);
        QFETCH(int, protocol);
        QFETCH(QString, marker);
        QFETCH(int, alternative);
        const QString id = addEntryWithoutServer({ stored });
        // Another container's entry, so a mix-up of containers would show.
        addEntryWithoutServer(
                { withPort<WireGuardProtocolConfig>(DockerContainer::WireGuard, "50000") });
        InstallUiController &c = m_stack->controller;
        const int container = stored.container;
        c.openClientSettings(id, container, protocol);

        // Starts with a container that no row uses, so the comparison below proves that the call
        // sets the container itself and does not just leave it alone.
        ContainerConfig built;
        built.container = DockerContainer::Dns;
        QVERIFY(c.buildContainerConfigFromModel(container, protocol, built));
        QCOMPARE(int(built.container), container);
        QCOMPARE(int(built.protocolConfig.variant.index()), alternative);
        // Searching the JSON text lets one check serve every protocol, whatever the field is
        // called or however deep it is nested.
        QVERIFY(QJsonDocument(built.protocolConfig.toJson()).toJson().contains(marker.toUtf8()));

        // The client settings go to the stored entry alone.
        c.updateClientConfig(id, container, protocol, false);
        // The client save answers before the call returns, so nothing is awaited. The false passed
        // as the last argument comes back as the second argument of the signal; calls that leave
        // it out log "true".
        QCOMPARE(m_log->entries,
                 QStringList{ SignalLog::entry("updateContainerFinished", { kUpdated, "false" }) });
        const ContainerConfig after = m_stack->serversController.getContainerConfig(
                id, static_cast<DockerContainer>(container));
        QCOMPARE(int(after.protocolConfig.variant.index()), alternative);
        QVERIFY(QJsonDocument(after.protocolConfig.toJson()).toJson().contains(marker.toUtf8()));
        // After the save the protocols model holds a single row, the default protocol of the
        // container that was saved and not that of the other entry.
        QCOMPARE(m_stack->protocols.rowCount(), 1);
        QCOMPARE(m_stack->protocols
                         .data(m_stack->protocols.index(0), ProtocolsModel::ProtocolIndexRole)
                         .toInt(),
                 int(ContainerUtils::defaultProtocol(static_cast<DockerContainer>(container))));
    }

    // Covers protocol numbers with no editor behind them. The 99 is passed as a plain int, as the
    // controller takes the protocol, so a value with no enumerator has to be handled too.
    void protocolsWithoutEditor_data()
    {
        QTest::addColumn<DockerContainer>("container");
        QTest::addColumn<int>("protocol");
        QTest::newRow("Unknown") << DockerContainer::WireGuard << int(Proto::Unknown);
        QTest::newRow("IKEv2") << DockerContainer::Ipsec << int(Proto::Ikev2);
        QTest::newRow("DNS") << DockerContainer::Dns << int(Proto::Dns);
        QTest::newRow("outside the enumeration") << DockerContainer::WireGuard << 99;
    }
    // Opening and both kinds of saving have to do nothing at all for these protocols: no watcher,
    // no signal, no change to the stored JSON. Even an error message would fail the test.
    void protocolsWithoutEditor()
    {
        QFETCH(DockerContainer, container);
        QFETCH(int, protocol);
        const QString id = addEntryWithoutServer({ Server::baseConfig(container) });
        // The lookup result is dereferenced without a check, so the id has to be one that was just
        // stored. The copy is what the entry is compared with afterwards.
        const QJsonObject before = *m_stack->servers.serverJsonById(id);
        InstallUiController &c = m_stack->controller;
        c.openServerSettings(id, container, protocol);
        c.updateServerConfig(id, container, protocol);
        c.updateClientConfig(id, container, protocol);
        QVERIFY(findChildren());
        QVERIFY(m_log->entries.isEmpty());
        QCOMPARE(*m_stack->servers.serverJsonById(id), before);
        ContainerConfig built;
        QVERIFY(!c.buildContainerConfigFromModel(container, protocol, built));
        // The container is expected to be filled in even though the call reports failure, so
        // callers have to look at the return value and not at the container.
        QCOMPARE(built.container, container);
    }

    void xraySettingsWithMessagesAreNotSent()
    {
        const QString id = addEntryWithoutServer({ xray(DockerContainer::Xray, "443") });
        const QJsonObject before = *m_stack->servers.serverJsonById(id);
        InstallUiController &c = m_stack->controller;
        c.openServerSettings(id, DockerContainer::Xray, Proto::Xray);
        // The highest port is 65535. The Xray model takes 70000 all the same and reports it
        // through validationErrors(), and the controller has to consult those before it sends
        // anything.
        m_stack->xray.setPort("70000");
        QVERIFY(!m_stack->xray.validationErrors().isEmpty());
        c.updateServerConfig(id, DockerContainer::Xray, Proto::Xray);
        // The back end was not asked: it would have answered later, from the pool.
        QVERIFY(findChildren());
        QCOMPARE(m_log->entries,
                 QStringList{ SignalLog::entry(
                         "installationErrorOccurred",
                         { QString::number(ErrorCode::XrayServerConfigInvalid) }) });
        QCOMPARE(*m_stack->servers.serverJsonById(id), before);
    }

    // A field the editor refuses stops the save of its part before anything
    // is sent, and the message names the field.
    void settingsWithRefusedFieldsAreNotSent_data()
    {
        // The values set in the test lie just outside these limits or well below them: 65536 is
        // one more than the highest port, and an MTU of 50 is less than 576.
        QTest::addColumn<bool>("clientPart");
        QTest::addColumn<QString>("message");
        QTest::newRow("server port") << false << "Port must be between 1 and 65535";
        QTest::newRow("client MTU") << true << "MTU must be between 576 and 65535";
    }

    // The stored entry carries a client profile so that both parts of the editor have something to
    // edit. The refusal is logged at once, and the stored JSON stays as it was.
    void settingsWithRefusedFieldsAreNotSent()
    {
        QFETCH(bool, clientPart);
        QFETCH(QString, message);

        const QString id = addEntryWithoutServer({ wireGuardWithProfile() });
        const QJsonObject before = *m_stack->servers.serverJsonById(id);
        InstallUiController &c = m_stack->controller;
        c.openServerSettings(id, DockerContainer::WireGuard, Proto::WireGuard);
        // One opened editor serves both rows. The flag picks the field to spoil here and the
        // matching save below; the two have to agree, since a refused field stops the save of its
        // own part.
        if (clientPart)
            m_stack->wireGuard.setClientMtu("50");
        else
            m_stack->wireGuard.setPort("65536");
        if (clientPart)
            c.updateClientConfig(id, DockerContainer::WireGuard, Proto::WireGuard, false);
        else
            c.updateServerConfig(id, DockerContainer::WireGuard, Proto::WireGuard);
        QCOMPARE(m_log->entries, QStringList{ SignalLog::entry("settingsRefused", { message }) });
        QVERIFY(findChildren());
        QCOMPARE(*m_stack->servers.serverJsonById(id), before);
    }

    // The entry holds only WireGuard, yet the model is asked about Xray. It still gets one row for
    // Xray's default protocol, marked as having no client profile.
    void updateProtocolsOfAMissingContainer()
    {
        const QString id = addEntryWithoutServer(
                { withPort<WireGuardProtocolConfig>(DockerContainer::WireGuard, "40002") });
        m_stack->controller.updateProtocols(id, DockerContainer::Xray);
        QCOMPARE(m_stack->protocols.rowCount(), 1);
        const QModelIndex row = m_stack->protocols.index(0);
        QCOMPARE(m_stack->protocols.data(row, ProtocolsModel::ProtocolIndexRole).toInt(),
                 int(Proto::Xray));
        QVERIFY(!m_stack->protocols.data(row, ProtocolsModel::IsClientProtocolExistsRole).toBool());
    }

    // --- server settings on the loopback server ------------------------------------

    // The Figure's server update: a rebuild on the GUI thread whose docker
    // takes its time.
    void synchronousUpdate()
    {
        REQUIRE_SERVER();
        // The slow docker has to be in place before the update starts. It makes the rebuild long
        // enough for a blocked event loop to show.
        QVERIFY(m_server.replaceDocker(slowDocker("0.3")));
        const QString id = m_server.addEntry(
                m_stack->servers,
                { withPort<Socks5ProxyProtocolConfig>(DockerContainer::Socks5Proxy,
                                                      QString::number(freeTcpPort())) });
        InstallUiController &c = m_stack->controller;
        c.openServerSettings(id, DockerContainer::Socks5Proxy, Proto::Socks5Proxy);
        const QString port = QString::number(freeTcpPort());
        m_stack->socks5.setPort(port);
        // The update runs inside the probe, which reports whether the event loop stayed responsive
        // meanwhile. The result signal is already logged when the call is over, so the next check
        // does not wait.
        const bool live = probeWhile("a slow server settings update", [&] {
            c.updateServerConfig(id, DockerContainer::Socks5Proxy, Proto::Socks5Proxy);
        });
        QCOMPARE(m_log->entries,
                 QStringList{ SignalLog::entry("updateContainerFinished", { kUpdated, "true" }) });
        // Checked after the log, so an update that failed outright is reported as that and not as
        // a frozen window.
        QVERIFY2(live, "the window froze (figures above)");
        // A success has to show in four places: the stored entry, the running container, the
        // protocols model and the editor, which keeps the new port.
        QCOMPARE(m_stack->serversController.getContainerConfig(id, DockerContainer::Socks5Proxy)
                         .getSocks5ProxyProtocolConfig()
                         ->port,
                 port);
        QVERIFY(m_server->containerRunning("corvane-socks5proxy"));
        QCOMPARE(m_stack->protocols.rowCount(), 1);
        QCOMPARE(m_stack->socks5.port(), port);
    }

    // The counterpart of synchronousUpdate() with a docker whose build fails. There has to be
    // exactly one error, and the new port must not reach the stored entry.
    void failedSynchronousUpdate()
    {
        REQUIRE_SERVER();
        QVERIFY(m_server.replaceDocker(kFailingBuildDocker));
        const QString id = m_server.addEntry(
                m_stack->servers,
                { withPort<Socks5ProxyProtocolConfig>(DockerContainer::Socks5Proxy,
                                                      QString::number(freeTcpPort())) });
        // Taken before the editor is opened, so a change made by opening it would show as well.
        const QJsonObject before = *m_stack->servers.serverJsonById(id);
        InstallUiController &c = m_stack->controller;
        c.openServerSettings(id, DockerContainer::Socks5Proxy, Proto::Socks5Proxy);
        m_stack->socks5.setPort(QString::number(freeTcpPort()));
        c.updateServerConfig(id, DockerContainer::Socks5Proxy, Proto::Socks5Proxy);
        expectOneError();
        QCOMPARE(*m_stack->servers.serverJsonById(id), before);
    }

    // The expected lists fix the order as well as the content: the busy state ends before the
    // result is announced, on success and on failure. An Xray update raises no busy signal, so its
    // failure is a single entry.
    void pooledUpdateSignals_data()
    {
        QTest::addColumn<DockerContainer>("container");
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<QStringList>("expected");
        const QString failed = SignalLog::entry("installationErrorOccurred",
                                                { QString::number(ErrorCode::InternalError) });
        QTest::newRow("proxy") << DockerContainer::TProxy << true
                               << QStringList{ SignalLog::entry("serverIsBusy", { "true" }),
                                               SignalLog::entry("serverIsBusy", { "false" }),
                                               SignalLog::entry("updateContainerFinished",
                                                                { kUpdated, "true" }) };
        QTest::newRow("proxy, failure")
                << DockerContainer::TProxy << false
                << QStringList{ SignalLog::entry("serverIsBusy", { "true" }),
                                SignalLog::entry("serverIsBusy", { "false" }), failed };
        QTest::newRow("Xray, failure: no busy signal")
                << DockerContainer::Xray << false << QStringList{ failed };
    }
    // A reachable row saves unchanged settings and has to succeed. An unreachable row has no host
    // and changes the port, which forces the controller to need the server and fail.
    void pooledUpdateSignals()
    {
        QFETCH(DockerContainer, container);
        QFETCH(bool, reachable);
        QFETCH(QStringList, expected);
        REQUIRE_SERVER();
        ContainerConfig stored = container == DockerContainer::Xray
                ? xray(container, "443")
                : withPort<TProxyProtocolConfig>(container, QString::number(freeTcpPort()));
        // The getter gives null when the configuration holds another protocol, so the Xray row
        // passes over this block. The proxy gets a second port and a host name besides the port
        // set by withPort().
        if (TProxyProtocolConfig *t = stored.getTProxyProtocolConfig()) {
            t->httpPort = QString::number(freeTcpPort());
            t->hostname = "proxy.example.com";
        }
        // Without a host the entry cannot be administered.
        const QString id = m_server.addEntry(m_stack->servers, { stored }, DockerContainer::None, 0,
                                             reachable ? QStringLiteral("127.0.0.1") : QString());
        // Only the reachable row needs the container, because the failing one never gets as far as
        // the server.
        if (reachable)
            QVERIFY(m_server->createContainer(ContainerUtils::containerToString(container)));
        const int protocol = ContainerUtils::defaultProtocol(container);
        InstallUiController &c = m_stack->controller;
        c.openServerSettings(id, container, protocol);
        // Unchanged settings are only stored (and the proxy's snapshot
        // refreshed); a new port needs the server, which the entry cannot reach.
        if (!reachable) {
            if (container == DockerContainer::TProxy)
                m_stack->tProxy.setPort(QString::number(freeTcpPort()));
            else
                m_stack->xray.setPort(QString::number(freeTcpPort()));
        }
        c.updateServerConfig(id, container, protocol);
        // Waits for the count first and compares the content after that. The 300000 ms are only an
        // upper limit of five minutes; the wait ends as soon as the count is right.
        QTRY_COMPARE_WITH_TIMEOUT(m_log->entries.size(), expected.size(), 300000);
        QCOMPARE(m_log->entries, expected);
        // The watcher may go only after the last signal has been handled, hence a retry and not a
        // single check.
        QTRY_VERIFY(findChildren());
    }

    // One guarded update at a time; the guard is clear again after the
    // result, so the page can repeat the request.
    void secondPooledUpdateIsDropped_data()
    {
        // The first row repeats the request for the same MTProxy container, the second asks for a
        // different kind of update. Both have to be dropped, so the guard is shared and not kept
        // per container.
        QTest::addColumn<DockerContainer>("second");
        QTest::newRow("another proxy update") << DockerContainer::MtProxy;
        QTest::newRow("an Xray update") << DockerContainer::Xray;
    }
    // Sends two updates in a row and expects the signals of one. The first is the MTProxy update,
    // so its busy pair and its result are the only entries allowed.
    void secondPooledUpdateIsDropped()
    {
        QFETCH(DockerContainer, second);
        REQUIRE_SERVER();
        QVERIFY(m_server->createContainer("corvane-mtproxy"));
        const QString id =
                m_server.addEntry(m_stack->servers,
                                  { withPort<MtProxyProtocolConfig>(DockerContainer::MtProxy,
                                                                    QString::number(freeTcpPort())),
                                    xray(DockerContainer::Xray, "443") });
        InstallUiController &c = m_stack->controller;
        // Both editors are loaded before the first update, so the second request has valid
        // settings and can only be turned away by the guard.
        c.openServerSettings(id, DockerContainer::Xray, Proto::Xray);
        c.openServerSettings(id, DockerContainer::MtProxy, Proto::MtProxy);
        // Only the Xray part is kept for comparison, since the accepted MTProxy update may change
        // its own part of the entry.
        const QJsonObject xrayBefore =
                m_stack->serversController.getContainerConfig(id, DockerContainer::Xray).toJson();

        c.updateServerConfig(id, DockerContainer::MtProxy, Proto::MtProxy);
        // Sent without returning to the event loop, so the result of the first update cannot have
        // been handled yet and the guard is still set.
        c.updateServerConfig(id, second, ContainerUtils::defaultProtocol(second));
        const QStringList one{ SignalLog::entry("serverIsBusy", { "true" }),
                               SignalLog::entry("serverIsBusy", { "false" }),
                               SignalLog::entry("updateContainerFinished", { kUpdated, "true" }) };
        QTRY_COMPARE_WITH_TIMEOUT(m_log->entries.size(), one.size(), 300000);
        // Waiting until no watcher is left gives an answer to the second request the chance to
        // arrive; the comparison after it would then find too many entries.
        QTRY_VERIFY(findChildren());
        QCOMPARE(m_log->entries, one);
        // The Xray entry was not touched by a dropped request.
        QCOMPARE(m_stack->serversController.getContainerConfig(id, DockerContainer::Xray).toJson(),
                 xrayBefore);

        m_log->entries.clear();
        // The same request as before now has to give the same three signals, which it could not do
        // if the guard had stayed set.
        c.updateServerConfig(id, DockerContainer::MtProxy, Proto::MtProxy);
        QTRY_COMPARE_WITH_TIMEOUT(m_log->entries.size(), one.size(), 300000);
        QCOMPARE(m_log->entries, one);
    }

    // An Xray container of the older layout that cannot be started: its keys
    // cannot be saved before the rebuild, so the user is asked first.
    void xrayKeyLossNeedsConsent()
    {
        REQUIRE_SERVER();
        QVERIFY(m_server->createContainer("corvane-xray"));
        const QString dir = m_server->containerFolder("corvane-xray") + "/opt-corvane/xray/";
        QVERIFY(QDir().mkpath(dir));
        // These files make up the older layout. Their content does not matter to this test, so
        // each gets the same line.
        for (const char *name : { "xray_private.key", "xray_public.key", "xray_uuid.key",
                                  "xray_short_id.key", "server.json" })
            QVERIFY(installtest::writeFile(dir + name, "stored\n"));
        // Stopping alone would leave a container that can be started again. With its root folder
        // removed as well it can no longer be brought up to read the keys from it.
        QVERIFY(m_server.stopContainer("corvane-xray"));
        QVERIFY(QDir(m_server->folder() + "/docker/containers/corvane-xray/root")
                        .removeRecursively());
        const QString id =
                m_server.addEntry(m_stack->servers, { xray(DockerContainer::Xray, "443") });
        InstallUiController &c = m_stack->controller;
        c.openServerSettings(id, DockerContainer::Xray, Proto::Xray);
        const QString port = QString::number(freeTcpPort());
        m_stack->xray.setPort(port);

        // Both trailing flags are false in this first request and true in the confirmed one below.
        // Without consent the only signal is the question, with no result and no error beside it.
        c.updateServerConfig(id, DockerContainer::Xray, Proto::Xray, false, false);
        QTRY_COMPARE_WITH_TIMEOUT(m_log->entries.size(), 1, 300000);
        QCOMPARE(m_log->entries,
                 QStringList{ SignalLog::entry(
                         "xrayKeyMigrationNeedsConfirm",
                         { errorString(ErrorCode::XrayKeyMigrationNeedsConfirm) }) });
        QVERIFY(errorString(ErrorCode::XrayKeyMigrationNeedsConfirm).contains("227"));

        // The page's confirmed repetition is not dropped.
        m_log->entries.clear();
        c.updateServerConfig(id, DockerContainer::Xray, Proto::Xray, true, true);
        // The confirmed request does the whole rebuild, so its limit is ten minutes, twice that of
        // the question.
        QTRY_COMPARE_WITH_TIMEOUT(m_log->entries.size(), 1, 600000);
        QCOMPARE(m_log->entries,
                 QStringList{ SignalLog::entry("updateContainerFinished", { kUpdated, "true" }) });
        QCOMPARE(m_stack->serversController.getContainerConfig(id, DockerContainer::Xray)
                         .getXrayProtocolConfig()
                         ->serverConfig.port,
                 port);
        QVERIFY(m_server->containerRunning("corvane-xray"));
    }

    // Only the first row has a client profile. The others have nothing to clear, either because
    // the protocol keeps no profile or because none is stored.
    void clearCachedProfile_data()
    {
        QTest::addColumn<ContainerConfig>("stored");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("WireGuard profile") << wireGuardWithProfile() << true;
        QTest::newRow("SFTP") << Server::baseConfig(DockerContainer::Sftp) << false;
        QTest::newRow("SOCKS5") << Server::baseConfig(DockerContainer::Socks5Proxy) << false;
        QTest::newRow("Tor web site") << tor("site.onion") << false;
        QTest::newRow("DNS") << Server::baseConfig(DockerContainer::Dns) << false;
        QTest::newRow("MTProxy") << Server::baseConfig(DockerContainer::MtProxy) << false;
    }
    // With a profile the call announces the clearing, asks once for the client's revocation and
    // leaves the entry without a client part. Without one it has to stay silent and change
    // nothing.
    void clearCachedProfile()
    {
        QFETCH(ContainerConfig, stored);
        QFETCH(bool, cleared);
        const QString id = addEntryWithoutServer({ stored });
        const QJsonObject before = *m_stack->servers.serverJsonById(id);
        // The revocation request is a signal of the installer and not of the controller, so the
        // log does not see it and a separate spy is needed. It has to exist before the call.
        QSignalSpy revocation(&m_stack->installer, &InstallController::clientRevocationRequested);
        m_stack->controller.clearCachedProfile(id, stored.container);
        if (!cleared) {
            QVERIFY(m_log->entries.isEmpty());
            QCOMPARE(revocation.size(), 0);
            QCOMPARE(*m_stack->servers.serverJsonById(id), before);
            return;
        }
        QCOMPARE(m_log->entries,
                 QStringList{ SignalLog::entry(
                         "cachedProfileCleared",
                         { humanName(stored.container) + " cached profile cleared" }) });
        QCOMPARE(revocation.size(), 1);
        QVERIFY(!m_stack->serversController.getContainerConfig(id, stored.container)
                         .protocolConfig.hasClientConfig());
        // The protocols model is refreshed by the clearing too, so a page showing it no longer
        // offers the profile.
        QCOMPARE(m_stack->protocols.rowCount(), 1);
        QVERIFY(!m_stack->protocols
                         .data(m_stack->protocols.index(0),
                               ProtocolsModel::IsClientProtocolExistsRole)
                         .toBool());
    }

    // --- one installed container ---------------------------------------------------

    void onlyTheProxiesHaveTheseActions()
    {
        // WireGuard is refused all four actions, while TProxy is refused only the diagnostics.
        // Both containers are stored in the entry, so the refusal cannot come from a missing
        // container.
        const QString id = addEntryWithoutServer(
                { wireGuardWithProfile(), Server::baseConfig(DockerContainer::TProxy) });
        InstallUiController &c = m_stack->controller;
        c.setContainerEnabled(id, DockerContainer::WireGuard, false);
        c.refreshContainerStatus(id, DockerContainer::WireGuard);
        c.fetchContainerSecret(id, DockerContainer::WireGuard);
        c.refreshContainerDiagnostics(id, DockerContainer::WireGuard, 443);
        c.refreshContainerDiagnostics(id, DockerContainer::TProxy, 443);
        // Nothing was started that could answer later.
        QVERIFY(findChildren());
        QVERIFY(m_log->entries.isEmpty());
    }

    void enableAndDisable_data()
    {
        QTest::addColumn<DockerContainer>("container");
        QTest::newRow("MTProxy") << DockerContainer::MtProxy;
        QTest::newRow("Telemt") << DockerContainer::Telemt;
        QTest::newRow("TProxy") << DockerContainer::TProxy;
    }
    // Switches a running container off and on again, checking the signals and docker's own state
    // after each step, and then repeats the first step on a server that cannot be reached.
    void enableAndDisable()
    {
        QFETCH(DockerContainer, container);
        REQUIRE_SERVER();
        const QString name = ContainerUtils::containerToString(container);
        QVERIFY(m_server.runProxyContainer(name));
        const QString id = m_server.addEntry(m_stack->servers, { Server::baseConfig(container) });
        InstallUiController &c = m_stack->controller;
        // The container is already running, so it is disabled first. In the other order the first
        // step would change nothing and prove nothing.
        for (bool enabled : { false, true }) {
            m_log->entries.clear();
            c.setContainerEnabled(id, container, enabled);
            QTRY_COMPARE_WITH_TIMEOUT(m_log->entries.size(), 3, 120000);
            // The extra parentheses are needed because the preprocessor would split the macro
            // arguments at the commas between the entries; braces do not protect them.
            QCOMPARE(m_log->entries,
                     (QStringList{ SignalLog::entry("serverIsBusy", { "true" }),
                                   SignalLog::entry("serverIsBusy", { "false" }),
                                   SignalLog::entry("setContainerEnabledFinished",
                                                    { SignalLog::text(enabled) }) }));
            QCOMPARE(m_server->containerRunning(name), enabled);
            QCOMPARE(m_stack->protocols.rowCount(), 1);
        }
        QTRY_VERIFY(findChildren());

        // An unreachable server: the busy state ends before the error.
        const QString unreachable =
                m_server.addEntry(m_stack->servers, { Server::baseConfig(container) },
                                  DockerContainer::None, closedPort());
        m_log->entries.clear();
        c.setContainerEnabled(unreachable, container, false);
        QTRY_COMPARE_WITH_TIMEOUT(m_log->entries.size(), 3, 120000);
        QCOMPARE(m_log->entries.mid(0, 2),
                 (QStringList{ SignalLog::entry("serverIsBusy", { "true" }),
                               SignalLog::entry("serverIsBusy", { "false" }) }));
        // Only the leading 3 of the code is compared, the range of the SSH errors, so the test
        // does not depend on how exactly the connection fails.
        QVERIFY2(m_log->entries.at(2).startsWith("installationErrorOccurred(3"),
                 qPrintable(m_log->entries.at(2)));
    }

    // A missing container is an answer, so it comes with code 0. When nothing could be asked the
    // status is Unknown and the code says why.
    void status_data()
    {
        QTest::addColumn<QString>(
                "state"); // "running", "stopped", "missing", "unreachable", "no entry"
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("code"); // "3xx": an SSH error
        QTest::newRow("running") << "running" << int(DockerContainerStatus::Running) << "0";
        QTest::newRow("stopped") << "stopped" << int(DockerContainerStatus::Stopped) << "0";
        QTest::newRow("no such container")
                << "missing" << int(DockerContainerStatus::NotFound) << "0";
        QTest::newRow("server unreachable")
                << "unreachable" << int(DockerContainerStatus::Unknown) << "3xx";
        QTest::newRow("no stored entry") << "no entry" << int(DockerContainerStatus::Unknown)
                                         << QString::number(ErrorCode::InternalError);
    }
    // Brings the container into the wanted state, asks for the status and expects one signal with
    // the status and an error code.
    void status()
    {
        QFETCH(QString, state);
        QFETCH(int, status);
        QFETCH(QString, code);
        REQUIRE_SERVER();
        // An entry is stored in every row; "no entry" then swaps the id for an unknown one, and
        // "unreachable" gives the entry a closed port in place of 0.
        QString id = m_server.addEntry(
                m_stack->servers, { Server::baseConfig(DockerContainer::MtProxy) },
                DockerContainer::None, state == "unreachable" ? closedPort() : 0);
        if (state == "no entry")
            id = "no-such-id";
        // A stopped container has to be run first and stopped afterwards; the remaining states
        // start no container at all.
        if (state == "running" || state == "stopped")
            QVERIFY(m_server.runContainer("corvane-mtproxy", QString()));
        if (state == "stopped")
            QVERIFY(m_server.stopContainer("corvane-mtproxy"));
        m_stack->controller.refreshContainerStatus(id, DockerContainer::MtProxy);
        // Asked from the pool: the answer comes through the event loop.
        QVERIFY(m_log->entries.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(m_log->entries.size(), 1, 120000);
        const QString entry = m_log->entries.first();
        // The exact SSH error is left open, so this row compares the text only up to the first
        // digit of the code, after the status number has been filled in.
        if (code == "3xx")
            QVERIFY2(entry.startsWith(QStringLiteral("containerStatusRefreshed(%1, 3").arg(status)),
                     qPrintable(entry));
        else
            QCOMPARE(entry,
                     SignalLog::entry("containerStatusRefreshed",
                                      { QString::number(status), code }));
        QTRY_VERIFY(findChildren());
    }

    void diagnostics_data()
    {
        QTest::addColumn<DockerContainer>("container");
        QTest::addColumn<bool>("reachable");
        QTest::newRow("MTProxy listening") << DockerContainer::MtProxy << true;
        QTest::newRow("Telemt on an unreachable server") << DockerContainer::Telemt << false;
    }
    // The answer is a single signal with five values. A failed connection still gives that signal,
    // with negative or empty values, and no separate error.
    void diagnostics()
    {
        QFETCH(DockerContainer, container);
        QFETCH(bool, reachable);
        REQUIRE_SERVER();
        const QString id = m_server.addEntry(m_stack->servers, { Server::baseConfig(container) },
                                             DockerContainer::None, reachable ? 0 : closedPort());
        QVERIFY(m_server.runContainer(ContainerUtils::containerToString(container), QString()));
        // Listens on a loopback port chosen by the system and has to live until the answer is in.
        // It is open in both rows, so the false values of the unreachable row come from the
        // connection and not from a closed port.
        QTcpServer listener;
        QVERIFY(listener.listen(QHostAddress::LocalHost));
        m_stack->controller.refreshContainerDiagnostics(id, container, listener.serverPort());
        QTRY_COMPARE_WITH_TIMEOUT(m_log->entries.size(), 1, 120000);
        const QString entry = m_log->entries.first();
        if (!reachable) {
            QCOMPARE(entry,
                     SignalLog::entry("containerDiagnosticsRefreshed",
                                      { "false", "false", "-1", "", "" }));
            return;
        }
        // The test server has no network: the messaging service never answers.
        QVERIFY2(entry.startsWith("containerDiagnosticsRefreshed(true, false, 0, "),
                 qPrintable(entry));
    }

    void secret_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("expected");
        // The file ends with a newline that the expected value lacks, so the text has to be
        // trimmed before it is judged.
        QTest::newRow("32 hexadecimal digits") << (kSecret + "\n").toUtf8() << kSecret;
        // 31 digits and a "z" make 32 characters: the length is right and only the last character
        // is wrong, so a check of the length alone would let it through.
        QTest::newRow("not hexadecimal") << (kSecret.left(31) + "z").toUtf8() << QString();
    }
    // Puts the file into the running container's data folder and fetches it through the
    // controller. A refused secret is still answered by one signal, with an empty text, so a
    // waiting page gets its reply.
    void secret()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, expected);
        REQUIRE_SERVER();
        const QString id = m_server.addEntry(m_stack->servers,
                                             { Server::baseConfig(DockerContainer::Telemt) });
        QVERIFY(m_server.runContainer("corvane-telemt", QString()));
        QVERIFY(installtest::writeFile(m_server->containerFolder("corvane-telemt") + "/data/secret",
                                       file));
        m_stack->controller.fetchContainerSecret(id, DockerContainer::Telemt);
        QTRY_COMPARE_WITH_TIMEOUT(m_log->entries.size(), 1, 120000);
        QCOMPARE(m_log->entries,
                 QStringList{ SignalLog::entry("containerSecretFetched", { expected }) });
    }

    // Pairs each of the two ways of removing, on the calling thread and on the pool, with a server
    // that answers and one that does not.
    void removal_data()
    {
        QTest::addColumn<DockerContainer>("container");
        QTest::addColumn<bool>("reachable");
        QTest::newRow("WireGuard, on the GUI thread") << DockerContainer::WireGuard << true;
        QTest::newRow("Xray, on the pool") << DockerContainer::Xray << true;
        QTest::newRow("WireGuard, server unreachable") << DockerContainer::WireGuard << false;
        QTest::newRow("Xray, server unreachable") << DockerContainer::Xray << false;
    }
    // The container and the stored entry have to agree at the end: both gone after a success, both
    // still there after a failure.
    void removal()
    {
        QFETCH(DockerContainer, container);
        QFETCH(bool, reachable);
        REQUIRE_SERVER();
        const QString docker = ContainerUtils::containerToString(container);
        // Xray is run with a named volume and WireGuard with a published UDP port, so the removal
        // has to cope with either kind of container.
        QVERIFY(m_server.runContainer(docker,
                                      container == DockerContainer::Xray
                                              ? "-v corvane-xray-data:/opt/corvane/xray"
                                              : "-p 40123:40123/udp"));
        // The SFTP configuration is a second one in the entry, so removing the first does not
        // leave the entry without containers.
        const QString id = m_server.addEntry(
                m_stack->servers,
                { Server::baseConfig(container), Server::baseConfig(DockerContainer::Sftp) },
                container, reachable ? 0 : closedPort());
        // Read before the removal, because the final message is compared with the name the server
        // had at that point.
        const QString name = m_stack->serversController.notificationDisplayName(id);
        const bool pooled = container == DockerContainer::Xray;

        m_stack->controller.removeContainer(id, container);
        // The GUI-thread removal has answered when the call returns; the
        // pooled one has only raised the busy state so far.
        if (pooled)
            QCOMPARE(m_log->entries, QStringList{ SignalLog::entry("serverIsBusy", { "true" }) });
        else
            QCOMPARE(m_log->entries.size(), 1);
        // A pooled removal logs the busy pair and the result, 2 + 1 = 3 entries; the other logs
        // the result alone.
        const int count = (pooled ? 2 : 0) + 1;
        QTRY_COMPARE_WITH_TIMEOUT(m_log->entries.size(), count, 120000);
        const QString last = m_log->entries.last();
        if (pooled)
            QCOMPARE(m_log->entries.mid(0, 2),
                     (QStringList{ SignalLog::entry("serverIsBusy", { "true" }),
                                   SignalLog::entry("serverIsBusy", { "false" }) }));
        // The container really runs on the test server, while the entry points to a closed port.
        // An error in the SSH range must therefore leave both the stored container and the running
        // one alone.
        if (!reachable) {
            QVERIFY2(last.startsWith("installationErrorOccurred(3"), qPrintable(last));
            QVERIFY(m_stack->serversController.getServerContainersMap(id).contains(container));
            QVERIFY(m_server->containerRunning(docker));
            return;
        }
        QCOMPARE(last,
                 SignalLog::entry("removeContainerFinished",
                                  { QStringLiteral("%1 has been removed from the server '%2'")
                                            .arg(humanName(container), name) }));
        QVERIFY(!m_stack->serversController.getServerContainersMap(id).contains(container));
        QVERIFY(!m_server->containerRunning(docker));
        QTRY_VERIFY(findChildren());
    }

private:
    // No future watcher of the controller is left: every task's result was
    // handled (or none was started).
    bool findChildren() const
    {
        // The search goes through all descendants of the controller and matches the common base
        // class, so a watcher is found whatever its result type is.
        return m_stack->controller.findChildren<QFutureWatcherBase *>().isEmpty();
    }

    // For failures whose exact code is not fixed. A failed check returns only from this helper, so
    // the calling test still runs its next lines although it is already marked as failed.
    void expectOneError()
    {
        QCOMPARE(m_log->entries.size(), 1);
        QVERIFY2(m_log->entries.first().startsWith("installationErrorOccurred("),
                 qPrintable(m_log->entries.first()));
        // An error signal with code 0 would report a failure without a reason, so it does not
        // count as an error.
        QVERIFY(m_log->entries.first() != SignalLog::entry("installationErrorOccurred", { "0" }));
    }

    // An administered entry on a closed loopback port: nothing that needs
    // the server can succeed on it.
    QString addEntryWithoutServer(const QList<ContainerConfig> &containers)
    {
        // The closed port is what makes the entry useful: an action that wrongly tries the server
        // gets an error, which then shows in the log.
        SelfHostedAdminServerConfig server;
        server.hostName = QStringLiteral("127.0.0.1");
        server.userName = QStringLiteral("admin");
        server.password = QStringLiteral("a password");
        server.port = closedPort();
        server.description = QStringLiteral("Stored");
        // Each configuration is filed under its own container, so a list should name a container
        // only once.
        for (const ContainerConfig &config : containers)
            server.containers.insert(config.container, config);
        return m_stack->servers
                .addServer(QString(), server.toJson(),
                           serverConfigUtils::ConfigType::SelfHostedAdmin)
                .id;
    }

    // Shared by all rows and started once. Members are destroyed in reverse order, so the log goes
    // before the stack, and both go before the server.
    Server m_server;
    // Filled when the server is started and shown as the reason for each skipped test.
    QString m_why;
    std::unique_ptr<Stack> m_stack;
    std::unique_ptr<SignalLog> m_log;
};

// Runs the tests with a core application: the pooled results need an event loop but no window
// system. The class is declared in a source file, so its generated moc code has to be included at
// the end.
QTEST_GUILESS_MAIN(TestInstallUiControllerConfig)
#include "tst_installuicontrollerconfig.moc"
