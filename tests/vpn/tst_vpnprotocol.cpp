// The runner base: state rule, byte increments, last error, stop guard,
// timeout and the containers that never get a runner.
#include "messagecatcher.h"
#include "vpn/vpnprotocol.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using corvane::DockerContainer;
using corvane::ErrorCode;

namespace {

// The smallest runner: counts its starts and the stopping work it really does.
class CountingRunner : public VpnProtocol
{
public:
    using VpnProtocol::setLastError;
    using VpnProtocol::VpnProtocol;

    // Opens the stop guard before counting, so the next stop() does real work again. A start that
    // left the guard set would turn the following stop() into a no-op.
    ErrorCode start() override
    {
        resetStopGuard();
        ++starts;
        return ErrorCode::NoError;
    }
    void stop() override
    {
        // guardStop() answers true once a stop has run since the last start. Returning before the
        // counter makes stops count real teardowns, not calls.
        if (guardStop())
            return;
        ++stops;
    }
    QJsonObject rawConfig() const { return m_rawConfig; }

    int starts = 0;
    int stops = 0;
};

// Unwraps the first argument of each recorded emission, in order. The result is a list of int so
// that it compares directly with the int columns of the data tables.
QList<int> statesOf(const QSignalSpy &spy)
{
    QList<int> states;
    for (const QList<QVariant> &args : spy)
        states << args.at(0).value<Vpn::ConnectionState>();
    return states;
}

} // namespace

class TestVpnProtocol : public QObject
{
    Q_OBJECT
private slots:
    // Spies keep signal arguments as QVariant, so the enum is registered before the first test
    // attaches one.
    void initTestCase() { qRegisterMetaType<Vpn::ConnectionState>(); }

    // The states travel as plain int because two rows, 8 and -1, lie outside the enum. For those
    // the lookup must give an empty text instead of reading past its names.
    void textOfEveryState_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("text");
        QTest::newRow("unknown") << 0 << "Unknown";
        QTest::newRow("disconnected") << 1 << "Disconnected";
        QTest::newRow("preparing") << 2 << "Preparing";
        QTest::newRow("connecting") << 3 << "Connecting...";
        QTest::newRow("connected") << 4 << "Connected";
        QTest::newRow("disconnecting") << 5 << "Disconnecting...";
        QTest::newRow("reconnecting") << 6 << "Reconnecting...";
        QTest::newRow("error") << 7 << "Error";
        QTest::newRow("above range") << 8 << "";
        QTest::newRow("negative") << -1 << "";
    }
    void textOfEveryState()
    {
        QFETCH(int, state);
        QFETCH(QString, text);
        QCOMPARE(VpnProtocol::textConnectionState(static_cast<Vpn::ConnectionState>(state)), text);
    }

    // Each row pairs the states asked for with those that must reach the signal. Two requests are
    // dropped: one that equals the current state, and Disconnecting while already Disconnected.
    void stateRule_data()
    {
        QTest::addColumn<QList<int>>("requested");
        QTest::addColumn<QList<int>>("emitted");
        QTest::newRow("forward") << QList<int>{ Vpn::Connecting, Vpn::Connected }
                                 << QList<int>{ Vpn::Connecting, Vpn::Connected };
        QTest::newRow("repeat emits once")
                << QList<int>{ Vpn::Connected, Vpn::Connected, Vpn::Connected }
                << QList<int>{ Vpn::Connected };
        QTest::newRow("disconnecting after disconnected")
                << QList<int>{ Vpn::Disconnected, Vpn::Disconnecting }
                << QList<int>{ Vpn::Disconnected };
        // Counterpart of the row above: from Connected the same Disconnecting request is a real
        // change, so all three states come through.
        QTest::newRow("disconnecting after connected")
                << QList<int>{ Vpn::Connected, Vpn::Disconnecting, Vpn::Disconnected }
                << QList<int>{ Vpn::Connected, Vpn::Disconnecting, Vpn::Disconnected };
        QTest::newRow("any order allowed")
                << QList<int>{ Vpn::Error, Vpn::Connected, Vpn::Unknown, Vpn::Reconnecting }
                << QList<int>{ Vpn::Error, Vpn::Connected, Vpn::Unknown, Vpn::Reconnecting };
        // A new runner is already in Unknown, so asking for Unknown changes nothing and the
        // expected list is empty.
        QTest::newRow("initial unknown is no change") << QList<int>{ Vpn::Unknown } << QList<int>{};
    }
    void stateRule()
    {
        QFETCH(QList<int>, requested);
        QFETCH(QList<int>, emitted);
        // The outcome depends on the state before the request, so every row gets a new runner,
        // with the spy attached before the first request.
        CountingRunner runner(QJsonObject{});
        QSignalSpy spy(&runner, &VpnProtocol::connectionStateChanged);
        for (int state : requested)
            runner.setConnectionState(static_cast<Vpn::ConnectionState>(state));
        QCOMPARE(statesOf(spy), emitted);
    }

    void repeatedStateIsLoggedButNotEmitted()
    {
        MessageCatcher catcher;
        CountingRunner runner(QJsonObject{});
        QSignalSpy spy(&runner, &VpnProtocol::connectionStateChanged);
        runner.setConnectionState(Vpn::Connected);
        runner.setConnectionState(Vpn::Connected);
        QCOMPARE(spy.count(), 1);
        // The line written on entry appears for both calls, while the line about the change
        // appears once, together with the signal.
        QCOMPARE(catcher.count(QtDebugMsg, "VpnProtocol::setConnectionState Connected"), 2);
        QCOMPARE(catcher.count(QtDebugMsg, "Connection state: 'Connected'"), 1);
        QVERIFY(runner.isConnected());
        QVERIFY(!runner.isDisconnected());
    }

    // Each row: cumulative totals reported in order (a -1 pair stands for
    // entering Disconnected), and the increments the signal must carry.
    void byteIncrements_data()
    {
        QTest::addColumn<QList<qulonglong>>("totals");
        QTest::addColumn<QList<qulonglong>>("increments");
        // Totals are read in pairs: (100,10), (250,40), (250,90) give (100,10), (150,30), (0,50).
        // An unchanged counter yields 0, and the signal is still sent.
        QTest::newRow("growing") << QList<qulonglong>{ 100, 10, 250, 40, 250, 90 }
                                 << QList<qulonglong>{ 100, 10, 150, 30, 0, 50 };
        QTest::newRow("disconnect zeroes the totals")
                << QList<qulonglong>{ 500, 70, ~0ULL, ~0ULL, 300, 20 }
                << QList<qulonglong>{ 500, 70, 300, 20 };
        // The two counters are judged separately. 40 is below 1000, so that counter restarted and
        // 40 is its increment; 900 is above 800, so the other gives 900 - 800 = 100.
        QTest::newRow("counter restarted: new total is the increment")
                << QList<qulonglong>{ 1000, 800, 40, 900 }
                << QList<qulonglong>{ 1000, 800, 40, 100 };
        // A drop to zero must report 0. Plain unsigned subtraction, 0 - 5, would wrap to a huge
        // number.
        QTest::newRow("both restarted to zero")
                << QList<qulonglong>{ 5, 6, 0, 0 } << QList<qulonglong>{ 5, 6, 0, 0 };
        // ~0ULL - 1 is the largest total usable in the first place without resembling the marker
        // pair. Its repeat must give exactly 0, which needs full 64-bit arithmetic.
        QTest::newRow("near the top of the range")
                << QList<qulonglong>{ ~0ULL - 1, 0, ~0ULL - 1, 3 }
                << QList<qulonglong>{ ~0ULL - 1, 0, 0, 3 };
    }
    void byteIncrements()
    {
        QFETCH(QList<qulonglong>, totals);
        QFETCH(QList<qulonglong>, increments);
        CountingRunner runner(QJsonObject{});
        runner.setConnectionState(Vpn::Connected);
        QSignalSpy spy(&runner, &VpnProtocol::bytesChanged);
        // Steps through the flat list two at a time; the i + 1 bound keeps the second read of a
        // pair inside the list.
        for (qsizetype i = 0; i + 1 < totals.size(); i += 2) {
            if (totals.at(i) == ~0ULL && totals.at(i + 1) == ~0ULL) {
                // Entering Disconnected clears the stored totals, and going back to Connected lets
                // the next pair be counted as in a new session.
                runner.setConnectionState(Vpn::Disconnected);
                runner.setConnectionState(Vpn::Connected);
                continue;
            }
            runner.setBytesChanged(totals.at(i), totals.at(i + 1));
        }
        QList<qulonglong> seen;
        for (const QList<QVariant> &args : spy)
            seen << args.at(0).toULongLong() << args.at(1).toULongLong();
        QCOMPARE(seen, increments);
    }

    void lastError()
    {
        MessageCatcher catcher;
        CountingRunner runner(QJsonObject{});
        // Set before the spies exist, so that the state spy records only what setLastError()
        // causes.
        runner.setConnectionState(Vpn::Connecting);
        QSignalSpy states(&runner, &VpnProtocol::connectionStateChanged);
        QSignalSpy errors(&runner, &VpnProtocol::protocolError);
        QSignalSpy changes(&runner, &VpnProtocol::lastErrorChanged);

        // NoError is stored without touching the state or writing a critical message. It still
        // counts as one of the three lastErrorChanged emissions checked at the end.
        runner.setLastError(ErrorCode::NoError);
        QCOMPARE(runner.lastError(), ErrorCode::NoError);
        QCOMPARE(runner.connectionState(), Vpn::Connecting);
        QCOMPARE(states.count(), 0);
        QCOMPARE(catcher.countContaining(QtCriticalMsg, "VpnProtocol error"), 0);

        runner.setLastError(ErrorCode::OpenVpnTapAdapterError);
        QCOMPARE(runner.lastError(), ErrorCode::OpenVpnTapAdapterError);
        QCOMPARE(statesOf(states), QList<int>{ Vpn::Error });
        // setLastError() moves the runner to Error but does not emit protocolError; a caller that
        // wants that signal must raise it separately.
        QCOMPARE(errors.count(), 0);
        QCOMPARE(catcher.count(QtCriticalMsg,
                               "VpnProtocol error, code 702 " +
                                       errorString(ErrorCode::OpenVpnTapAdapterError)),
                 1);

        // Already in Error: the code is kept, no second state signal.
        runner.setLastError(ErrorCode::InternalError);
        QCOMPARE(runner.lastError(), ErrorCode::InternalError);
        QCOMPARE(states.count(), 1);
        // One notification per call, the NoError call included: lastErrorChanged does not depend
        // on whether the state changed.
        QCOMPARE(changes.count(), 3);
        QCOMPARE(changes.last().at(0).value<ErrorCode>(), ErrorCode::InternalError);
    }

    void stopGuardRunsStopOncePerStart()
    {
        CountingRunner runner(QJsonObject{});
        QCOMPARE(runner.start(), ErrorCode::NoError);
        runner.stop();
        runner.stop();
        QCOMPARE(runner.stops, 1);
        // A new start opens the guard again, so the count rises from 1 to 2 although four stops
        // are called in total.
        runner.start();
        runner.stop();
        runner.stop();
        QCOMPARE(runner.stops, 2);
    }

    void timeoutStopsTheRunner()
    {
        MessageCatcher catcher;
        CountingRunner runner(QJsonObject{});
        // Opens the guard first, so the stop() made by the timeout handler is counted. The handler
        // is then called directly, without waiting for a timer.
        runner.start();
        QSignalSpy spy(&runner, &VpnProtocol::timeoutTimerEvent);
        runner.onTimeout();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(runner.stops, 1);
        QCOMPARE(catcher.count(QtDebugMsg, "Timeout"), 1);
    }

    void constructionKeepsACopyAndStartsEmpty()
    {
        const QJsonObject configuration{ { "hostName", "192.0.2.7" }, { "dns1", "1.1.1.1" } };
        CountingRunner runner(configuration);
        QCOMPARE(runner.rawConfig(), configuration);
        QCOMPARE(runner.connectionState(), Vpn::Unknown);
        QCOMPARE(runner.lastError(), ErrorCode::NoError);
        QCOMPARE(runner.prepare(), ErrorCode::NoError);
        QVERIFY(runner.routeGateway().isEmpty());
        QVERIFY(runner.vpnGateway().isEmpty());
        QVERIFY(runner.vpnLocalAddress().isEmpty());
        // Unknown is neither connected nor disconnected, so code must not take the negation of one
        // for the other.
        QVERIFY(!runner.isConnected());
        QVERIFY(!runner.isDisconnected());
    }

    // Rows are named by number because the last two values, 17 and -1, are casts. They check that
    // the factory answers null for a value it does not handle.
    void containersWithoutRunner_data()
    {
        QTest::addColumn<DockerContainer>("container");
        for (DockerContainer c :
             { DockerContainer::None, DockerContainer::Cloak, DockerContainer::ShadowSocks,
               DockerContainer::Ipsec, DockerContainer::TorWebSite, DockerContainer::Dns,
               DockerContainer::Sftp, DockerContainer::Socks5Proxy, DockerContainer::MtProxy,
               DockerContainer::Telemt, DockerContainer::TProxy, static_cast<DockerContainer>(17),
               static_cast<DockerContainer>(-1) })
            QTest::addRow("%d", int(c)) << c;
    }
    void containersWithoutRunner()
    {
        QFETCH(DockerContainer, container);
        // The configuration names a protocol that does have a runner, yet the result is null: the
        // container decides, not the configuration.
        QCOMPARE(VpnProtocol::factory(container, QJsonObject{ { "protocol", "cwg" } }), nullptr);
    }

    // Several containers share one runner class, so the rows expect the class name of the object
    // really built, not a name derived from the container.
    void containersWithRunner_data()
    {
        QTest::addColumn<DockerContainer>("container");
        QTest::addColumn<QByteArray>("runnerClass");
        QTest::newRow("Cwg") << DockerContainer::Cwg << QByteArray("WireguardProtocol");
        QTest::newRow("Cwg2") << DockerContainer::Cwg2 << QByteArray("WireguardProtocol");
        QTest::newRow("WireGuard") << DockerContainer::WireGuard << QByteArray("WireguardProtocol");
        QTest::newRow("OpenVpn") << DockerContainer::OpenVpn << QByteArray("OpenVpnProtocol");
        QTest::newRow("Xray") << DockerContainer::Xray << QByteArray("XrayProtocol");
        QTest::newRow("SSXray") << DockerContainer::SSXray << QByteArray("XrayProtocol");
    }
    void containersWithRunner()
    {
        QFETCH(DockerContainer, container);
        QFETCH(QByteArray, runnerClass);
        // The factory hands over a raw pointer that the caller must delete; the smart pointer
        // frees it even when a check below returns early.
        std::unique_ptr<VpnProtocol> runner(VpnProtocol::factory(container, QJsonObject()));
        QVERIFY(runner);
        // metaObject() is virtual, so this gives the class of the created object and not the
        // VpnProtocol of the pointer.
        QCOMPARE(runner->metaObject()->className(), runnerClass);
    }
};

// Runs the tests on a core application without a GUI. The generated moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestVpnProtocol)
#include "tst_vpnprotocol.moc"
