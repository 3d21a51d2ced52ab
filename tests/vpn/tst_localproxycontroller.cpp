// The local proxy controller against the fake privileged service: switching
// on and off, the checks of enable, the engine's configuration (the owner's
// stored client part or the gateway's, always sanitised), port changes, owner
// edits and removal, VPN requests, and an absent service. Ports here are
// random free ones; the fixed default ports are tested in tst_localproxyports.
#include "core/xrayconfigutils.h"
#include "localproxyfixture.h"
#include "messagecatcher.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using namespace localproxytest;

namespace {

// Compared literally with the text startFailed carries, so the curly apostrophe matters; a plain '
// would not match.
const QString internalError =
        QStringLiteral("Couldn’t start the proxy due to an internal error. Try restarting the app");

} // namespace

// Tests call the controller directly, each with an Environment of its own on the stack, and judge
// it by return values, signals, log messages and the calls the fake service recorded. Spies and
// message catchers count from their construction on, so where they stand in a test decides which
// events are included.
class tst_LocalProxyController : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { initTestEnvironment(); }

    void startsOff();
    void enableRefused_data();
    void enableRefused();
    void enableStartsSanitisedEngine();
    void onlyTheChosenPortListens();
    void secretsAreNeverLogged();
    void secondOwnerRefused();
    void repeatedEnableKeepsEngine();
    void busyPortUserDefined();
    void disableKeepsOwner();
    void setPort();
    void ownerRemoved_data();
    void ownerRemoved();
    void ownerEdited();
    void notPremiumOwner_data();
    void notPremiumOwner();
    void gatewayConfiguration();
    void gatewayFailures_data();
    void gatewayFailures();
    void configWithoutInbound();
    void refusedConfigurationNeverStarts_data();
    void refusedConfigurationNeverStarts();
    void foldedKeysGetPortAndLoopback();
    void hostileInboundsNeverServe_data();
    void hostileInboundsNeverServe();
    void vpnRequest();
    void failedStopKeepsToken();
    void serviceAbsent();
    void apiPortTaken();
};

// State before anything was stored: port() already gives the default 10808, while the three ports
// that describe something running or listening are 0.
void tst_LocalProxyController::startsOff()
{
    Environment env;
    QVERIFY(env.controller->isSupported());
    QVERIFY(!env.controller->isEnabled());
    QCOMPARE(env.controller->port(), 10808);
    QVERIFY(!env.controller->isPortUserDefined());
    QCOMPARE(env.controller->activePort(), 0);
    QCOMPARE(env.controller->apiPort(), quint16(0));
    QCOMPARE(env.controller->runningProxyPort(), 0);
}

// The first row has a usable port, so just the empty owner can be refused. The port rows name an
// owner that doesn't exist, which enable() alone would accept (see notPremiumOwner), so there the
// port is the reason. 1023 is the last privileged port and 65536 is one more than a TCP port can
// be.
void tst_LocalProxyController::enableRefused_data()
{
    QTest::addColumn<QString>("owner");
    QTest::addColumn<int>("port");
    QTest::newRow("empty owner") << "" << 20000;
    QTest::newRow("port 1023") << "owner" << 1023;
    QTest::newRow("port 65536") << "owner" << 65536;
    QTest::newRow("port 0") << "owner" << 0;
}

void tst_LocalProxyController::enableRefused()
{
    QFETCH(QString, owner);
    QFETCH(int, port);
    Environment env;
    QSignalSpy changed(env.controller.get(), &LocalProxyController::stateChanged);
    // false means that the request itself was turned down, and then nothing may change: no signal,
    // no stored owner or port, no start. A start that fails later is reported differently, by true
    // together with startFailed.
    QVERIFY(!env.controller->enable(owner, port));
    QVERIFY(!env.controller->isEnabled());
    QCOMPARE(changed.count(), 0);
    QVERIFY(env.controller->ownerId().isEmpty());
    QCOMPARE(env.controller->port(), 10808);
    QCOMPARE(env.callCount("xrayStartOwned"), 0);
}

void tst_LocalProxyController::enableStartsSanitisedEngine()
{
    Environment env;
    const QString owner = env.addOwner();
    const int port = freeLoopbackPort();
    QSignalSpy failed(env.controller.get(), &LocalProxyController::startFailed);

    QVERIFY(env.controller->enable(owner, port));
    QVERIFY(env.controller->isEnabled());
    QCOMPARE(failed.count(), 0);
    QCOMPARE(env.controller->ownerId(), owner);
    QCOMPARE(env.controller->port(), port);
    QCOMPARE(env.controller->activePort(), port);
    QCOMPARE(env.controller->runningProxyPort(), port);
    QCOMPARE(env.controller->apiPort(), env.apiPort);

    // The configurations as the service received them, one for each start, so the checks below see
    // what the engine would be given and not what the controller stored.
    const QList<QJsonObject> starts = env.engineStarts();
    QCOMPARE(starts.size(), 1);
    const QJsonObject inbound = starts.first().value("inbounds").toArray().at(0).toObject();
    // The owner's configuration listened on 0.0.0.0 and named a log file.
    QCOMPARE(inbound.value("listen").toString(), "127.0.0.1");
    QCOMPARE(inbound.value("port").toInt(), port);
    QVERIFY(!starts.first().value("log").toObject().contains("access"));
    // Sanitising must leave the outbounds exactly as the owner has them; they describe the
    // connection to the server.
    QCOMPARE(starts.first().value("outbounds"), clientDocument().value("outbounds"));

    env.controller->disable();
    QVERIFY(!env.controller->isEnabled());
    // Switching off closes the API too, which then reports port 0.
    QCOMPARE(env.controller->apiPort(), quint16(0));
    QCOMPARE(env.callCount("xrayStopOwned"), 1);
}

// A document with more inbounds (SOCKS and HTTP on ports of its own, no
// accounts): root's engine runs only the one given the user's port.
void tst_LocalProxyController::onlyTheChosenPortListens()
{
    Environment env;
    QJsonObject document = clientDocument();
    QJsonArray inbounds = document.value("inbounds").toArray();
    // Alternates the protocols over four ports: 1020 socks, 1021 http, 1022 socks, 1023 http. They
    // already listen on loopback, so a filter that looked at the address alone would let them
    // through.
    for (int extra = 0; extra < 4; ++extra)
        inbounds.append(QJsonObject{ { "listen", "127.0.0.1" },
                                     { "port", 1020 + extra },
                                     { "protocol", extra % 2 ? "http" : "socks" } });
    // Has no listen member at all, so nothing in it says loopback.
    inbounds.append(QJsonObject{ { "port", 18888 }, { "protocol", "http" } });
    document.insert("inbounds", inbounds);
    const QString owner = env.addOwner("Premium", document);
    const int port = freeLoopbackPort();
    QVERIFY(env.controller->enable(owner, port));
    const QList<QJsonObject> starts = env.engineStarts();
    QCOMPARE(starts.size(), 1);
    const QJsonArray sent = starts.first().value("inbounds").toArray();
    // One inbound is left of the document's own and the five added here, and the next line shows
    // it is the one that got the user's port.
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.at(0).toObject().value("port").toInt(), port);
}

void tst_LocalProxyController::secretsAreNeverLogged()
{
    // Declared outside the inner block, so it also records what is logged while the Environment is
    // being destroyed.
    MessageCatcher messages;
    {
        Environment env;
        const QString stored = env.addOwner();
        QVERIFY(env.controller->enable(stored, freeLoopbackPort()));
        env.controller->disable();

        // The same through the gateway path, whose fetched text is logged by size.
        const QString fetched = env.servers
                                        .addServer(QString(), gatewayEntry("Fetched", QString()),
                                                   serverConfigUtils::ApiV2Premium)
                                        .id;
        // The stored entry has an empty configuration, which sends the controller to the gateway;
        // this is the answer it gets there.
        env.gateway.reply = gatewayEntry("Fetched", compact(clientDocument()));
        QVERIFY(env.controller->enable(fetched, freeLoopbackPort()));
        QVERIFY(env.controller->isEnabled());
        // A single call for two enables: the first owner was served from its stored configuration,
        // the second from the gateway.
        QCOMPARE(env.gateway.calls.size(), 1);
    }
    // Proves that the catcher saw the log at the point where the fetched text is at hand. Without
    // it the loop below could pass on a list that lacks the gateway path.
    QVERIFY(messages.countContaining(QtDebugMsg, "Fetched Xray config from gateway") == 1);
    for (const MessageCatcher::Message &message : messages.messages())
        QVERIFY2(!message.text.contains(secretId), qPrintable(message.text));
}

void tst_LocalProxyController::secondOwnerRefused()
{
    Environment env;
    const QString first = env.addOwner("First");
    const QString second = env.addOwner("Second");
    QVERIFY(env.controller->enable(first, freeLoopbackPort()));
    // Refused although the port is free, because the proxy is on for another owner; the first
    // owner and its engine stay as they were.
    QVERIFY(!env.controller->enable(second, freeLoopbackPort()));
    QCOMPARE(env.controller->ownerId(), first);
    QCOMPARE(env.engineStarts().size(), 1);
}

void tst_LocalProxyController::repeatedEnableKeepsEngine()
{
    Environment env;
    const QString owner = env.addOwner();
    const int port = freeLoopbackPort();
    QVERIFY(env.controller->enable(owner, port));
    auto *server = env.controller->findChild<QObject *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(server);

    // Same owner and port: the API keeps its server and the engine keeps running.
    QVERIFY(env.controller->enable(owner, port));
    QCOMPARE(env.controller->findChild<QObject *>(QString(), Qt::FindDirectChildrenOnly), server);
    QCOMPARE(env.engineStarts().size(), 1);
    QCOMPARE(env.callCount("xrayStopOwned"), 0);

    // A new port restarts the engine on it.
    const int newPort = freeLoopbackPort();
    // The same owner may call enable() again with another port while the proxy is on; that raises
    // the number of starts from 1 to 2.
    QVERIFY(env.controller->enable(owner, newPort));
    QCOMPARE(env.engineStarts().size(), 2);
    QCOMPARE(inboundPort(env.engineStarts().last()), newPort);
    QCOMPARE(env.controller->activePort(), newPort);
}

void tst_LocalProxyController::busyPortUserDefined()
{
    Environment env;
    const QString owner = env.addOwner();
    const int port = freeLoopbackPort();
    PortHolder holder(port);
    QVERIFY(holder.isHolding());
    QVERIFY(env.controller->isPortBusy(port));
    QVERIFY(!env.controller->isPortBusy(freeLoopbackPort()));
    // No holder is placed on port 80, yet it must count as busy; setPort() refuses this port as
    // well.
    QVERIFY(env.controller->isPortBusy(80));

    // With the port marked as the user's own, enable() must not move to another one. It refuses
    // the held port, emits nothing and leaves the stored port at its default.
    env.settings()->setLocalProxyPortUserDefined(true);
    QSignalSpy changed(env.controller.get(), &LocalProxyController::stateChanged);
    QVERIFY(!env.controller->enable(owner, port));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(env.controller->port(), 10808);

    // A user-defined stored port that is busy at the start: no other port is taken.
    const int stored = freeLoopbackPort();
    // Switching on and off again leaves this port in the settings while it is free. The holder
    // takes it afterwards, which gives the state of a start with a stored port that has become
    // busy.
    QVERIFY(env.controller->enable(owner, stored));
    env.controller->disable();
    PortHolder late(stored);
    QVERIFY(late.isHolding());
    env.settings()->setLocalProxyOwnerId(owner);
    MessageCatcher messages;
    // Called without enable(), so owner and port come from the settings. The failure shows as
    // false and a single warning that names the port.
    QVERIFY(!env.controller->startXray());
    QCOMPARE(messages.count(QtWarningMsg,
                            QStringLiteral("Local proxy port %1 is already in use").arg(stored)),
             1);
    // Still the one start of the successful enable() above; the failed startXray() didn't reach
    // the service.
    QCOMPARE(env.engineStarts().size(), 1);
}

void tst_LocalProxyController::disableKeepsOwner()
{
    Environment env;
    const QString owner = env.addOwner();
    QSignalSpy changed(env.controller.get(), &LocalProxyController::stateChanged);
    // Switching off what is already off must not emit stateChanged.
    env.controller->disable();
    QCOMPARE(changed.count(), 0);

    QVERIFY(env.controller->enable(owner, freeLoopbackPort()));
    // Forgets the signals of enable(), so the count below belongs to disable().
    changed.clear();
    env.controller->disable();
    // At least one signal is required; how many disable() emits is left open.
    QVERIFY(changed.count() >= 1);
    QCOMPARE(env.controller->ownerId(), owner);
    QCOMPARE(env.controller->activePort(), 0);
    QCOMPARE(env.callCount("xrayStopOwned"), 1);
}

void tst_LocalProxyController::setPort()
{
    Environment env;
    // Refused values must not mark the port as user-defined either, which is checked before a
    // valid call sets that mark.
    QVERIFY(!env.controller->setPort(80));
    QVERIFY(!env.controller->setPort(65536));
    QVERIFY(!env.controller->isPortUserDefined());

    QSignalSpy changed(env.controller.get(), &LocalProxyController::stateChanged);
    // 10808 is the default already, so the value doesn't change. The mark does, and that alone
    // counts as a change of state worth one signal.
    QVERIFY(env.controller->setPort(10808));
    QVERIFY(env.controller->isPortUserDefined());
    QCOMPARE(changed.count(), 1);

    const QString owner = env.addOwner();
    const int first = freeLoopbackPort();
    QVERIFY(env.controller->enable(owner, first));
    QCOMPARE(env.engineStarts().size(), 1);

    // The stored value again: marked as the user's, nothing restarted.
    QVERIFY(env.controller->setPort(first));
    QCOMPARE(env.engineStarts().size(), 1);

    const int second = freeLoopbackPort();
    // A different port while the proxy is on restarts the engine at once, without another
    // enable().
    QVERIFY(env.controller->setPort(second));
    QCOMPARE(env.engineStarts().size(), 2);
    QCOMPARE(inboundPort(env.engineStarts().last()), second);
    QCOMPARE(env.controller->activePort(), second);
    // The API port doesn't depend on the proxy port, so clients of the API find it at the same
    // place after the restart.
    QCOMPARE(env.controller->apiPort(), env.apiPort);
}

void tst_LocalProxyController::ownerRemoved_data()
{
    QTest::addColumn<bool>("on");
    QTest::newRow("while off") << false;
    QTest::newRow("while on") << true;
}

void tst_LocalProxyController::ownerRemoved()
{
    QFETCH(bool, on);
    Environment env;
    const QString owner = env.addOwner("Owner");
    const QString other = env.addOwner("Other");
    if (on)
        QVERIFY(env.controller->enable(owner, freeLoopbackPort()));
    else
        env.settings()->setLocalProxyOwnerId(owner);
    QSignalSpy changed(env.controller.get(), &LocalProxyController::stateChanged);

    // The other server goes first. With no signal up to here, the ones counted after the second
    // removal can come from the owner alone.
    env.servers.removeServer(other);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(env.controller->ownerId(), owner);

    env.servers.removeServer(owner);
    QVERIFY(changed.count() >= 1);
    QVERIFY(env.controller->ownerId().isEmpty());
    QVERIFY(env.settings()->localProxyOwnerId().isEmpty());
    QVERIFY(!env.controller->isEnabled());
    QCOMPARE(env.controller->apiPort(), quint16(0));
    // A stop is asked for just when an engine was running; in the "while off" row the service
    // isn't called for it.
    QCOMPARE(env.callCount("xrayStopOwned"), on ? 1 : 0);
}

void tst_LocalProxyController::ownerEdited()
{
    Environment env;
    const QString owner = env.addOwner();
    env.settings()->setLocalProxyOwnerId(owner);
    // Edited while the proxy is off: the owner is known, but nothing may start. The address .7
    // must turn up in the first start below.
    env.servers.editServer(owner,
                           gatewayEntry("Premium", compact(clientDocument(true, "203.0.113.7"))),
                           serverConfigUtils::ApiV2Premium);
    QCOMPARE(env.callCount("xrayStartOwned"), 0);

    QVERIFY(env.controller->enable(owner, freeLoopbackPort()));
    // Edited while the proxy is on: the engine is started again with the new configuration, so a
    // second start with .9 is expected. Both addresses are from a range reserved for
    // documentation.
    env.servers.editServer(owner,
                           gatewayEntry("Premium", compact(clientDocument(true, "203.0.113.9"))),
                           serverConfigUtils::ApiV2Premium);
    const QList<QJsonObject> starts = env.engineStarts();
    QCOMPARE(starts.size(), 2);
    // Reads outbounds[0].settings.vnext[0].address. A missing step gives an undefined value and in
    // the end an empty string, so a wrong document fails the comparison and doesn't crash.
    const auto address = [](const QJsonObject &config) {
        return config.value("outbounds")
                .toArray()
                .at(0)
                .toObject()
                .value("settings")
                .toObject()
                .value("vnext")
                .toArray()
                .at(0)
                .toObject()
                .value("address")
                .toString();
    };
    QCOMPARE(address(starts.at(0)), "203.0.113.7");
    QCOMPARE(address(starts.at(1)), "203.0.113.9");
    QVERIFY(env.controller->isEnabled());

    // An edit that leaves the owner unusable switches the proxy off with the internal error.
    QSignalSpy failed(env.controller.get(), &LocalProxyController::startFailed);
    // The text can't be parsed, so the restart has no configuration to use. The running proxy must
    // go off and not carry on with the old one.
    env.servers.editServer(owner, gatewayEntry("Premium", "not json"),
                           serverConfigUtils::ApiV2Premium);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toString(), internalError);
    QVERIFY(!env.controller->isEnabled());
}

// An empty service type stands for an owner id that isn't in the server list. The free row has a
// complete configuration, so it can be turned down for the kind of service alone.
void tst_LocalProxyController::notPremiumOwner_data()
{
    QTest::addColumn<QString>("serviceType");
    QTest::newRow("free service") << "corvane-free";
    QTest::newRow("missing owner") << "";
}

void tst_LocalProxyController::notPremiumOwner()
{
    QFETCH(QString, serviceType);
    Environment env;
    const QString owner = serviceType.isEmpty()
            ? QStringLiteral("no-such-server")
            : env.servers
                      .addServer(QString(),
                                 gatewayEntry("Free", compact(clientDocument()), serviceType),
                                 serverConfigUtils::ApiV2Free)
                      .id;
    QSignalSpy failed(env.controller.get(), &LocalProxyController::startFailed);
    // true although nothing will run: owner and port were acceptable, and the failed start arrives
    // as startFailed. Callers therefore have to look at isEnabled() or the signal, not just at the
    // result.
    QVERIFY(env.controller->enable(owner, freeLoopbackPort()));
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toString(), internalError);
    QVERIFY(!env.controller->isEnabled());
    // After a failed start the API must not be left listening.
    QCOMPARE(env.controller->apiPort(), quint16(0));
    QCOMPARE(env.callCount("xrayStartOwned"), 0);
}

void tst_LocalProxyController::gatewayConfiguration()
{
    Environment env;
    const QString owner = env.servers
                                  .addServer(QString(), gatewayEntry("Fetched", QString()),
                                             serverConfigUtils::ApiV2Premium)
                                  .id;
    // The entry was added with an empty configuration, so the start has to use this reply.
    env.gateway.reply = gatewayEntry("Fetched", compact(clientDocument()));
    const int port = freeLoopbackPort();
    QVERIFY(env.controller->enable(owner, port));
    QVERIFY(env.controller->isEnabled());
    // The fake gateway records a call as owner id, slash, protocol.
    QCOMPARE(env.gateway.calls, QStringList({ owner + "/vless" }));
    QCOMPARE(inboundPort(env.engineStarts().last()), port);
    QCOMPARE(env.engineStarts().last().value("inbounds").toArray().at(0).toObject().value("listen"),
             "127.0.0.1");

    // Not written back: the next start asks again.
    QVERIFY(!corvane::xrayConfigUtils::extractLastConfig(*env.servers.serverJsonById(owner)));
    // Stops and starts the engine directly, without disable() and enable(). As the fetched
    // configuration wasn't stored with the server, this start makes the second gateway call.
    QVERIFY(env.controller->stopXray());
    QVERIFY(env.controller->startXray());
    QCOMPARE(env.gateway.calls.size(), 2);
}

// The first row pairs the error code with a usable configuration, so the error has to win over the
// content. The second reports success, code 0, with an entry whose configuration is empty. Each
// has a warning of its own, which tells the two causes apart in the log.
void tst_LocalProxyController::gatewayFailures_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("withConfig");
    QTest::addColumn<QString>("warning");
    QTest::newRow("request failed") << int(corvane::ErrorCode::ApiConfigEmptyError) << true
                                    << "Gateway request failed with error code 1102";
    QTest::newRow("no xray payload")
            << 0 << false << "Gateway response lacks Xray last_config payload";
}

void tst_LocalProxyController::gatewayFailures()
{
    QFETCH(int, code);
    QFETCH(bool, withConfig);
    QFETCH(QString, warning);
    Environment env;
    const QString owner = env.servers
                                  .addServer(QString(), gatewayEntry("Fetched", QString()),
                                             serverConfigUtils::ApiV2Premium)
                                  .id;
    env.gateway.result = corvane::ErrorCode(code);
    env.gateway.reply = gatewayEntry("Fetched", withConfig ? compact(clientDocument()) : QString());
    MessageCatcher messages;
    QSignalSpy failed(env.controller.get(), &LocalProxyController::startFailed);
    // Accepted, like other requests whose start fails later; the spy and the warning tell what
    // happened.
    QVERIFY(env.controller->enable(owner, freeLoopbackPort()));
    QCOMPARE(failed.count(), 1);
    QCOMPARE(messages.count(QtWarningMsg, warning), 1);
    QCOMPARE(env.callCount("xrayStartOwned"), 0);
}

void tst_LocalProxyController::configWithoutInbound()
{
    Environment env;
    const QString owner = env.addOwner("NoInbound", clientDocument(false));
    MessageCatcher messages;
    // An inbound that isn't there is no reason to refuse: the engine starts with the configuration
    // as it is, and a warning is logged.
    QVERIFY(env.controller->enable(owner, freeLoopbackPort()));
    QVERIFY(env.controller->isEnabled());
    QCOMPARE(messages.count(QtWarningMsg,
                            "Failed to override local proxy inbound port, using original config"),
             1);
    QCOMPARE(env.engineStarts().size(), 1);
    // Without an inbound there is no port to name, so both stay 0 although the proxy is on. 0
    // therefore doesn't mean that the proxy is off.
    QCOMPARE(env.controller->activePort(), 0);
    QCOMPARE(env.controller->runningProxyPort(), 0);
}

// Documents the engine would read differently from the parsed copy: the
// engine is never started with them, whether they come from the owner's entry
// or from the gateway.
void tst_LocalProxyController::refusedConfigurationNeverStarts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fromGateway");
    // Valid outbounds as text, so that the rows differ from an acceptable document just in their
    // doubled keys.
    const QString outbounds = "\"outbounds\":" +
            QString::fromUtf8(QJsonDocument(clientDocument(false).value("outbounds").toArray())
                                      .toJson(QJsonDocument::Compact));
    // Written as raw text because a QJsonObject holds a key once and could not express "log"
    // twice. In the second row the keys differ in case alone, which makes them two members for Qt
    // but one for a reader that ignores case.
    const struct
    {
        const char *name;
        QString text;
    } rows[] = {
        { "log twice",
          R"({"log":{"access":"/tmp/x"},"log":{"loglevel":"debug"},)" + outbounds + "}" },
        { "inbounds and Inbounds",
          R"({"inbounds":[{"port":1,"protocol":"socks"}],"Inbounds":[{"port":2}],)" + outbounds +
                  "}" },
    };
    // Each document gives two rows, stored and from the gateway, so both ways into the controller
    // meet the same check.
    for (const auto &row : rows) {
        QTest::addRow("%s, stored", row.name) << row.text << false;
        QTest::addRow("%s, from the gateway", row.name) << row.text << true;
    }
}

void tst_LocalProxyController::refusedConfigurationNeverStarts()
{
    QFETCH(QString, text);
    QFETCH(bool, fromGateway);
    Environment env;
    const QString owner =
            env.servers
                    .addServer(QString(), gatewayEntry("Hostile", fromGateway ? QString() : text),
                               serverConfigUtils::ApiV2Premium)
                    .id;
    // Set in the stored rows too, where it must stay unused; the call count at the end shows
    // whether it was asked for.
    env.gateway.reply = gatewayEntry("Hostile", text);
    QSignalSpy failed(env.controller.get(), &LocalProxyController::startFailed);
    MessageCatcher messages;

    QVERIFY(env.controller->enable(owner, freeLoopbackPort()));
    QVERIFY(!env.controller->isEnabled());
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toString(), internalError);
    // One warning, so the document is looked at once and the start isn't tried again.
    QCOMPARE(messages.countContaining(QtWarningMsg, "Xray config refused:"), 1);
    QCOMPARE(env.callCount("xrayStartOwned"), 0);
    // A refused stored document doesn't make the controller turn to the gateway: 0 calls there, 1
    // when the entry was empty.
    QCOMPARE(env.gateway.calls.size(), fromGateway ? 1 : 0);
}

// Keys in the engine's other spellings: the port is still set on the inbound
// the engine reads, which listens on loopback, and the log path is gone.
void tst_LocalProxyController::foldedKeysGetPortAndLoopback()
{
    Environment env;
    const QString outbounds = "\"outbounds\":" +
            QString::fromUtf8(QJsonDocument(clientDocument(false).value("outbounds").toArray())
                                      .toJson(QJsonDocument::Compact));
    const QString text = R"({"Inbounds":[{"Listen":"0.0.0.0","Port":1080,"Protocol":"socks"}],)"
                         R"("LOG":{"Access":"/tmp/x","loglevel":"warning"},)" +
            outbounds + "}";
    const QString owner = env.servers
                                  .addServer(QString(), gatewayEntry("Folded", text),
                                             serverConfigUtils::ApiV2Premium)
                                  .id;
    const int port = freeLoopbackPort();
    QVERIFY(env.controller->enable(owner, port));
    QVERIFY(env.controller->isEnabled());
    QCOMPARE(env.controller->activePort(), port);

    const QList<QJsonObject> starts = env.engineStarts();
    QCOMPARE(starts.size(), 1);
    // keys() returns the names sorted, so the expected lists are in alphabetical order. An exact
    // match also rules out that "Inbounds" or "LOG" is still there beside the new spelling.
    QCOMPARE(starts.first().keys(), QStringList({ "inbounds", "log", "outbounds" }));
    const QJsonObject inbound = starts.first().value("inbounds").toArray().at(0).toObject();
    QCOMPARE(inbound.keys(), QStringList({ "listen", "port", "protocol" }));
    QCOMPARE(inbound.value("listen").toString(), "127.0.0.1");
    QCOMPARE(inbound.value("port").toInt(), port);
    // Just the access path is taken out of the log section; the level stays.
    QCOMPARE(starts.first().value("log").toObject(), QJsonObject({ { "loglevel", "warning" } }));
}

// Inbounds that would serve beyond loopback, or on a socket file, or that are
// not the program's own: the engine gets the own inbound alone, on loopback.
void tst_LocalProxyController::hostileInboundsNeverServe_data()
{
    QTest::addColumn<QString>("inbounds");
    // The key has U+017F, which Unicode case folding turns into s, so a reader that folds case can
    // take it for listen. A check for the plain spelling would miss the 0.0.0.0.
    QTest::newRow("listen with a long s")
            << QString::fromUtf8(u8R"([{"liſten":"0.0.0.0","protocol":"socks"}])");
    // An address that starts with a slash means a Unix socket, which has no loopback; it must be
    // replaced by 127.0.0.1.
    QTest::newRow("listen on a socket path")
            << QString(R"([{"listen":"/run/x.sock","protocol":"socks"}])");
    // The second inbound is on loopback already, so it must go because it isn't the own one, not
    // because of its address.
    QTest::newRow("API inbound beside the own one")
            << QString(R"([{"listen":"127.0.0.1","protocol":"socks"},{"tag":"api",)"
                       R"("listen":"127.0.0.1","port":10085,"protocol":"dokodemo-door"}])");
}

void tst_LocalProxyController::hostileInboundsNeverServe()
{
    QFETCH(QString, inbounds);
    Environment env;
    const QString outbounds = "\"outbounds\":" +
            QString::fromUtf8(QJsonDocument(clientDocument(false).value("outbounds").toArray())
                                      .toJson(QJsonDocument::Compact));
    // Put together as text, so the inbounds reach the controller with their keys spelled as in the
    // row.
    const QString text = "{\"inbounds\":" + inbounds + "," + outbounds + "}";
    const QString owner = env.servers
                                  .addServer(QString(), gatewayEntry("Hostile", text),
                                             serverConfigUtils::ApiV2Premium)
                                  .id;
    const int port = freeLoopbackPort();
    QVERIFY(env.controller->enable(owner, port));
    const QList<QJsonObject> starts = env.engineStarts();
    // Unlike the documents with doubled keys, these are cleaned up and started.
    QCOMPARE(starts.size(), 1);
    const QJsonArray sent = starts.first().value("inbounds").toArray();
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.at(0).toObject().value("listen").toString(), "127.0.0.1");
    QCOMPARE(sent.at(0).toObject().value("port").toInt(), port);
}

void tst_LocalProxyController::vpnRequest()
{
    Environment env;
    QSignalSpy stopped(env.controller.get(), &LocalProxyController::stoppedByVpn);
    QSignalSpy changed(env.controller.get(), &LocalProxyController::stateChanged);
    // With the proxy off, a VPN request is no event: neither signal may come.
    env.controller->onVpnConnectionRequested();
    QCOMPARE(stopped.count(), 0);
    QCOMPARE(changed.count(), 0);

    QVERIFY(env.controller->enable(env.addOwner(), freeLoopbackPort()));
    env.controller->onVpnConnectionRequested();
    // One notice with the text for the user, and the engine is stopped through the service, just
    // as with disable().
    QCOMPARE(stopped.count(), 1);
    QCOMPARE(stopped.at(0).at(0).toString(), "Local proxy stopped because VPN was turned on");
    QVERIFY(!env.controller->isEnabled());
    QCOMPARE(env.callCount("xrayStopOwned"), 1);
}

void tst_LocalProxyController::failedStopKeepsToken()
{
    Environment env;
    QVERIFY(env.controller->enable(env.addOwner(), freeLoopbackPort()));
    // The service now answers the stop with false. stopXray() has to pass that on and must not
    // forget the engine, which may still be running.
    env.service->setReply("xrayStopOwned", false);
    MessageCatcher messages;
    QVERIFY(!env.controller->stopXray());
    QCOMPARE(messages.count(QtWarningMsg, "Failed to stop Xray via IPC"), 1);
    // Still the same engine: status and the next stop refer to it.
    QVERIFY(env.controller->runningProxyPort() > 0);
    // Back to the normal replies, so the same stop can succeed on the second try.
    env.service->resetScript();
    QVERIFY(env.controller->stopXray());
    // Looked at straight after stopXray(), while the stop is still the last call made.
    QCOMPARE(env.service->calls().last().slot, "xrayStopOwned");
    QCOMPARE(env.controller->runningProxyPort(), 0);
    QVERIFY(env.controller->stopXray()); // no token: nothing to ask
}

void tst_LocalProxyController::serviceAbsent()
{
    // Here the fake service isn't available, so calls to it can't succeed.
    Environment env(false);
    const int port = freeLoopbackPort();
    PortHolder holder(port);
    QVERIFY(holder.isHolding());
    // The local listen test answers instead.
    QVERIFY(env.controller->isPortBusy(port));
    QVERIFY(!env.controller->isPortBusy(freeLoopbackPort()));

    MessageCatcher messages;
    QSignalSpy failed(env.controller.get(), &LocalProxyController::startFailed);
    // The port is free and the owner valid, which leaves the absent service as the cause. The user
    // gets the general internal error, the log the precise one.
    QVERIFY(env.controller->enable(env.addOwner(), freeLoopbackPort()));
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toString(), internalError);
    QCOMPARE(messages.count(QtWarningMsg, "Failed to start Xray via IPC"), 1);
    QVERIFY(!env.controller->isEnabled());
}

void tst_LocalProxyController::apiPortTaken()
{
    Environment env;
    // Takes the port of the API, not that of the proxy, before the controller tries to listen on
    // it.
    PortHolder holder(env.apiPort);
    QVERIFY(holder.isHolding());
    QSignalSpy failed(env.controller.get(), &LocalProxyController::startFailed);
    MessageCatcher messages;
    QVERIFY(env.controller->enable(env.addOwner(), freeLoopbackPort()));
    QCOMPARE(failed.count(), 1);
    // This failure has a text of its own that points to the port, unlike the internal error of the
    // other failed starts.
    QCOMPARE(failed.at(0).at(0).toString(),
             "Local proxy failed to start. Check if the port is available");
    QCOMPARE(messages.count(
                     QtWarningMsg,
                     QStringLiteral("Failed to start HTTP API server on port %1").arg(env.apiPort)),
             1);
    QVERIFY(!env.controller->isEnabled());
    QCOMPARE(env.controller->apiPort(), quint16(0));
    // No start was asked for, so the API server has to listen before the engine is started; the
    // other order would leave an engine to stop here.
    QCOMPARE(env.callCount("xrayStartOwned"), 0);
}

QTEST_GUILESS_MAIN(tst_LocalProxyController)
#include "tst_localproxycontroller.moc"
