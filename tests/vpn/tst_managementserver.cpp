// ManagementServer: one accepted connection, whole lines in, commands out, and
// a real management dialogue with the openvpn program on loopback.
#include "messagecatcher.h"
#include "openvpnpeer.h"
#include "tests/support/foreignpeer.h"
#include "vpn/managementserver.h"

#include <QPointer>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUdpSocket>

namespace {

// The servers, the openvpn command line and the port-in-use row share this address, so nothing
// here leaves loopback.
const QString localHost = QStringLiteral("127.0.0.1");

// Starts `server` on a random loopback port (other tests run in parallel, so a
// port may be taken); 0 when none could be had.
quint16 startOnFreePort(ManagementServer &server)
{
    // bounded() excludes its upper limit, so the ports tried are 20000 to 59999. A failed start()
    // simply moves on to another random port, and after 50 failures the caller gets 0 and must
    // check for it before connecting.
    for (int attempt = 0; attempt < 50; ++attempt) {
        const auto port = quint16(QRandomGenerator::global()->bounded(20000, 60000));
        if (server.start(localHost, port))
            return port;
    }
    return 0;
}

// Reads every whole line the server has now.
QStringList drain(ManagementServer &server)
{
    QStringList lines;
    // The end is marked by a null string, not an empty one. A blank line arrives as "\n", so it is
    // collected and does not end the loop. An unfinished line is not returned and waits for a
    // later call.
    for (QString line = server.readLine(); !line.isNull(); line = server.readLine())
        lines << line;
    return lines;
}

// A test client connected to the server and accepted by it.
struct Peer
{
    QTcpSocket socket;

    // Connecting takes two waits. The client can report connected as soon as the system has
    // completed the handshake, while the server takes the connection only when its own event
    // handling runs. Returning after the first wait would let a test see isOpen() still false.
    bool connectTo(ManagementServer &server, quint16 port)
    {
        QSignalSpy accepted(&socket, &QTcpSocket::connected);
        socket.connectToHost(QHostAddress::LocalHost, port);
        if (!accepted.wait(5000))
            return false;
        return QTest::qWaitFor([&] { return server.isOpen(); }, 5000);
    }
    // True once the server has signalled readyRead for these bytes. That signal means data came
    // in, not that a line is complete: half a line also counts as a successful send, and drain()
    // may then return nothing.
    bool send(ManagementServer &server, const QByteArray &bytes)
    {
        // The spy has to exist before the write, and the flush pushes the bytes out now so that
        // the chunks of a test are not merged into one read.
        QSignalSpy arrived(&server, &ManagementServer::readyRead);
        socket.write(bytes);
        socket.flush();
        return arrived.wait(5000);
    }
};

} // namespace

// Each test builds its own ManagementServer, so no connection or buffered text passes from one
// test to the next. A slot ending in _data supplies the rows for the slot of the same name, which
// runs once per row. Server and test client live in one thread, so the server makes progress only
// while a wait runs the event loop; checking right after a client action, without a wait, would
// look too early.
class tst_ManagementServer : public QObject
{
    Q_OBJECT
private slots:
    void listenFailures_data();
    void listenFailures();
    void acceptsExactlyOneConnection();
    void noConnectionYet();
    void handsOverWholeLinesOnly_data();
    void handsOverWholeLinesOnly();
    void writesCommands_data();
    void writesCommands();
    void stopKeepsTheAcceptedConnection();
    void peerDisconnectClosesAndStartListensAgain();
    void dialogueWithRealOpenVpn();
    void refusesPeerOfAnotherUser_data();
    void refusesPeerOfAnotherUser();
};

void tst_ManagementServer::listenFailures_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("portTaken");
    QTest::addColumn<QString>("logged");

    // AddressInUseError is 8, so the expected text begins "Can't start TCP server, 8,". The other
    // row stops before the number and accepts whichever error is reported.
    QTest::newRow("port in use") << localHost << true
                                 << QStringLiteral("Can't start TCP server, %1,")
                                            .arg(int(QAbstractSocket::AddressInUseError));
    // Qt would take the null address for "every interface".
    QTest::newRow("host is not an address") << QStringLiteral("not-an-address") << false
                                            << QStringLiteral("Can't start TCP server, ");
}

void tst_ManagementServer::listenFailures()
{
    QFETCH(QString, host);
    QFETCH(bool, portTaken);
    QFETCH(QString, logged);

    QTcpServer holder;
    // Port 0 lets the system pick a free port, which holder then keeps occupied for the
    // port-in-use row.
    QVERIFY(holder.listen(QHostAddress::LocalHost, 0));
    // The bad-host row passes port 0, which is never taken, so only the host can make start()
    // fail.
    const quint16 port = portTaken ? holder.serverPort() : 0;

    MessageCatcher messages;
    ManagementServer server;
    QSignalSpy started(&server, &ManagementServer::serverStarted);
    QVERIFY(!server.start(host, port));
    // A failed start must be silent to listeners of serverStarted and leave exactly one log
    // message.
    QCOMPARE(started.count(), 0);
    QCOMPARE(messages.countContaining(QtDebugMsg, logged), 1);
    QVERIFY(!server.isOpen());
}

void tst_ManagementServer::acceptsExactlyOneConnection()
{
    ManagementServer server;
    QSignalSpy started(&server, &ManagementServer::serverStarted);
    const quint16 port = startOnFreePort(server);
    QVERIFY(port != 0);
    // Still 1 if startOnFreePort needed several tries, because a failed start() does not emit the
    // signal.
    QCOMPARE(started.count(), 1);
    // Listening alone does not count as open; isOpen() and socket() speak of the accepted
    // connection.
    QVERIFY(!server.isOpen());
    QVERIFY(server.socket().isNull());

    Peer first;
    QVERIFY(first.connectTo(server, port));
    QVERIFY(server.socket());

    // Listening stopped with the first connection: a second peer is refused.
    QTcpSocket second;
    QSignalSpy failed(&second, &QTcpSocket::errorOccurred);
    second.connectToHost(QHostAddress::LocalHost, port);
    QVERIFY(failed.wait(5000));
    QCOMPARE(second.error(), QAbstractSocket::ConnectionRefusedError);

    // The first connection is untouched.
    QVERIFY(first.send(server, "still here\n"));
    QCOMPARE(drain(server), QStringList{ QStringLiteral("still here\n") });
}

void tst_ManagementServer::noConnectionYet()
{
    MessageCatcher messages;
    ManagementServer server;
    QVERIFY(startOnFreePort(server) != 0);

    // The runner tells a graceful stop from killing the process by this 0.
    QCOMPARE(server.writeCommand(QStringLiteral("signal SIGTERM")), qint64(0));
    QVERIFY(server.readLine().isNull());
    // The count covers both calls above: writing and reading without a connection leave one such
    // message between them. Ports that were taken during startOnFreePort log a different text and
    // do not disturb it.
    QCOMPARE(messages.count(QtDebugMsg, QStringLiteral("Socket is not opened")), 1);
}

void tst_ManagementServer::handsOverWholeLinesOnly_data()
{
    QTest::addColumn<QList<QByteArray>>("chunks");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("one line") << QList<QByteArray>{
        ">INFO:OpenVPN Management Interface\r\n"
    } << QStringList{ QStringLiteral(">INFO:OpenVPN Management Interface\r\n") };
    // The fault this guards: the first half handed over as a line of its own,
    // so neither half carries "CONNECTED,SUCCESS".
    QTest::newRow("state line split over two reads") << QList<QByteArray>{
        ">STATE:1797150701,CONNEC", "TED,SUCCESS,,127.0.0.1,1194,,\r\n"
    } << QStringList{ QStringLiteral(">STATE:1797150701,CONNECTED,SUCCESS,,127.0.0.1,1194,,\r\n") };
    QTest::newRow("split into three") << QList<QByteArray>{ ">BYTE", "COUNT:20", "13,2003\r\n" }
                                      << QStringList{ QStringLiteral(">BYTECOUNT:2013,2003\r\n") };
    QTest::newRow("two lines in one read")
            << QList<QByteArray>{ "first\nsecond\n" }
            << QStringList{ QStringLiteral("first\n"), QStringLiteral("second\n") };
    QTest::newRow("a line and the start of the next")
            << QList<QByteArray>{ "first\nsec", "ond\n" }
            << QStringList{ QStringLiteral("first\n"), QStringLiteral("second\n") };
    // The two bytes c3 a9 form one UTF-8 character. Decoding each read by itself would turn both
    // halves into replacement characters, so bytes must be gathered up to the newline before they
    // become text.
    QTest::newRow("a character split between reads")
            << QList<QByteArray>{ "caf\xc3", "\xa9 ok\n" }
            << QStringList{ QString::fromUtf8("caf\xc3\xa9 ok\n") };
    QTest::newRow("an empty line is a line")
            << QList<QByteArray>{ "\nnext\n" }
            << QStringList{ QStringLiteral("\n"), QStringLiteral("next\n") };
}

void tst_ManagementServer::handsOverWholeLinesOnly()
{
    QFETCH(QList<QByteArray>, chunks);
    QFETCH(QStringList, lines);

    ManagementServer server;
    const quint16 port = startOnFreePort(server);
    QVERIFY(port != 0);
    Peer peer;
    QVERIFY(peer.connectTo(server, port));

    QStringList got;
    for (const QByteArray &chunk : chunks) {
        QVERIFY(peer.send(server, chunk));
        // Draining after every chunk is what exposes a fragment handed over early. With
        // "first\nsec" then "ond\n", the first pass yields "first\n" and the second "second\n"; a
        // loose "sec" would show up as an extra entry and fail the comparison.
        got += drain(server);
    }
    QCOMPARE(got, lines);
}

void tst_ManagementServer::writesCommands_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QByteArray>("sent");

    QTest::newRow("state on") << QStringLiteral("state on") << QByteArray("state on\n");
    QTest::newRow("bytecount") << QStringLiteral("bytecount 1") << QByteArray("bytecount 1\n");
    // Here characters and bytes differ: the command has 6 characters but goes out as 8 bytes, 5
    // for "echo ", 2 for the accented letter and 1 for the newline that writeCommand adds.
    QTest::newRow("utf-8") << QString::fromUtf8("echo \xc3\xa9") << QByteArray("echo \xc3\xa9\n");
    // Written as a C string: nothing after an embedded NUL leaves.
    QTest::newRow("embedded NUL") << QString::fromLatin1("log on\0junk", 11)
                                  << QByteArray("log on");
}

void tst_ManagementServer::writesCommands()
{
    QFETCH(QString, command);
    QFETCH(QByteArray, sent);

    ManagementServer server;
    const quint16 port = startOnFreePort(server);
    QVERIFY(port != 0);
    Peer peer;
    QVERIFY(peer.connectTo(server, port));

    // The return value counts the bytes sent, with the added newline, not the characters of the
    // command.
    QCOMPARE(server.writeCommand(command), qint64(sent.size()));
    QByteArray received;
    // The bytes may come in several pieces, so they are collected until enough have arrived.
    // Waiting for "at least" and then comparing exactly also catches surplus bytes that came
    // along.
    QVERIFY(QTest::qWaitFor(
            [&] {
                received += peer.socket.readAll();
                return received.size() >= sent.size();
            },
            5000));
    QCOMPARE(received, sent);
}

void tst_ManagementServer::stopKeepsTheAcceptedConnection()
{
    ManagementServer server;
    const quint16 port = startOnFreePort(server);
    QVERIFY(port != 0);
    Peer peer;
    QVERIFY(peer.connectTo(server, port));

    // stop() ends listening only. The accepted connection must go on working in both directions,
    // which the lines below check.
    server.stop();
    QVERIFY(server.isOpen());
    QVERIFY(peer.send(server, "after stop\n"));
    QCOMPARE(drain(server), QStringList{ QStringLiteral("after stop\n") });
    QVERIFY(server.writeCommand(QStringLiteral("state on")) > 0);
}

void tst_ManagementServer::peerDisconnectClosesAndStartListensAgain()
{
    MessageCatcher messages;
    ManagementServer server;
    const quint16 port = startOnFreePort(server);
    QVERIFY(port != 0);
    {
        Peer peer;
        QVERIFY(peer.connectTo(server, port));
        // QPointer turns null when the object is destroyed, so the wait below proves that the
        // server deleted its socket and did not merely mark it closed.
        QPointer<QTcpSocket> accepted = server.socket();
        peer.socket.disconnectFromHost();
        QVERIFY(QTest::qWaitFor([&] { return accepted.isNull(); }, 5000));
    }
    QVERIFY(!server.isOpen());
    QVERIFY(server.socket().isNull());
    // After a disconnect the server must answer as it did before any connection: 0 from writing,
    // null from reading.
    QCOMPARE(server.writeCommand(QStringLiteral("state on")), qint64(0));
    QVERIFY(server.readLine().isNull());
    QCOMPARE(messages.count(QtDebugMsg, QStringLiteral("Socket is not opened")), 1);

    // A new start takes a new peer.
    const quint16 again = startOnFreePort(server);
    QVERIFY(again != 0);
    Peer next;
    QVERIFY(next.connectTo(server, again));
    QVERIFY(next.send(server, "hello again\n"));
    QCOMPARE(drain(server), QStringList{ QStringLiteral("hello again\n") });
}

void tst_ManagementServer::dialogueWithRealOpenVpn()
{
    const QString openvpn = OpenVpnPeer::program();
    if (openvpn.isEmpty())
        QFAIL("openvpn is not installed: run scripts/install-deps.sh");

    ManagementServer server;
    const quint16 port = startOnFreePort(server);
    QVERIFY(port != 0);

    // A client with nothing to reach: it connects out to the management
    // server at once and keeps retrying its remote until told to stop.
    QUdpSocket silent;
    QVERIFY(silent.bind(QHostAddress::LocalHost, 0));
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // With --management-client openvpn connects to the given address instead of listening there,
    // which is why the server must be started first. The null device spares the test from creating
    // a network interface.
    process.start(openvpn,
                  { QStringLiteral("--dev"), QStringLiteral("null"), QStringLiteral("--proto"),
                    QStringLiteral("udp"), QStringLiteral("--remote"), localHost,
                    QString::number(silent.localPort()), QStringLiteral("--nobind"),
                    QStringLiteral("--verb"), QStringLiteral("3"), QStringLiteral("--management"),
                    localHost, QString::number(port), QStringLiteral("--management-client") });
    QVERIFY2(process.waitForStarted(10000), qPrintable(process.errorString()));

    QStringList received;
    // Lines pile up in received across all calls, and each wait searches from the beginning. A
    // reply that came in together with an earlier line is therefore still found, but a text that
    // has already appeared once matches at once and cannot be used to wait for a second
    // occurrence.
    auto waitForLine = [&](const QString &part) {
        return QTest::qWaitFor(
                [&] {
                    // Once openvpn has gone the connection closes while this may still be polling,
                    // so reading is skipped then and only the lines already collected are
                    // searched.
                    if (server.isOpen())
                        received += drain(server);
                    for (const QString &line : std::as_const(received))
                        if (line.contains(part))
                            return true;
                    return false;
                },
                10000);
    };

    QVERIFY2(waitForLine(QStringLiteral(">INFO:OpenVPN Management Interface")),
             qPrintable(QString::fromUtf8(process.readAll())));
    QVERIFY(received.first().endsWith(QLatin1Char('\n')));

    // Eight characters plus the added newline make 9.
    QCOMPARE(server.writeCommand(QStringLiteral("state on")), qint64(9));
    QVERIFY(waitForLine(QStringLiteral("SUCCESS: real-time state notification set to ON")));
    QVERIFY(server.writeCommand(QStringLiteral("log on")) > 0);
    QVERIFY(waitForLine(QStringLiteral("SUCCESS: real-time log notification set to ON")));

    // Taken before the signal is sent, because socket() is null once the connection has closed and
    // there would be nothing left to watch.
    QPointer<QTcpSocket> accepted = server.socket();
    QVERIFY(server.writeCommand(QStringLiteral("signal SIGTERM")) > 0);
    QVERIFY(waitForLine(QStringLiteral("EXITING,SIGTERM")));
    QVERIFY(QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 10000));
    // A normal exit with code 0 shows that openvpn shut down by itself on the management command
    // and was not killed.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    QVERIFY(QTest::qWaitFor([&] { return accepted.isNull(); }, 5000));
    QVERIFY(!server.isOpen());
    // Checked over the whole dialogue, with a real program deciding how its output is split into
    // reads.
    for (const QString &line : std::as_const(received))
        QVERIFY2(line.endsWith(QLatin1Char('\n')), qPrintable(line));
}

void tst_ManagementServer::refusesPeerOfAnotherUser_data()
{
    QTest::addColumn<bool>("leaveAtOnce");
    QTest::newRow("stays connected") << false;
    // Gone before the check, or not: refused either way.
    QTest::newRow("sends and leaves at once") << true;
}

void tst_ManagementServer::refusesPeerOfAnotherUser()
{
    QFETCH(bool, leaveAtOnce);
    if (!ForeignPeer::canRun())
        QSKIP("needs root to connect as another user (nobody) with setpriv");

    MessageCatcher messages;
    ManagementServer server;
    // Created before the foreign peer starts, so a readyRead at any point of its visit would be
    // counted.
    QSignalSpy arrived(&server, &ManagementServer::readyRead);
    const quint16 port = startOnFreePort(server);
    QVERIFY(port != 0);

    QProcess intruder;
    intruder.setProcessChannelMode(QProcess::MergedChannels);
    ForeignPeer::start(intruder, port, ">STATE:1,CONNECTED,SUCCESS,,10.8.0.2\n",
                       leaveAtOnce ? ForeignPeer::Then::Leave : ForeignPeer::Then::WaitForClose);
    QVERIFY2(intruder.waitForStarted(10000), qPrintable(intruder.errorString()));
    // The server's loop runs while the intruder waits to be closed.
    QTRY_VERIFY_WITH_TIMEOUT(intruder.state() == QProcess::NotRunning, 40000);
    const QString said = QString::fromUtf8(intruder.readAll()).trimmed();
    QCOMPARE(intruder.exitCode(), 0);
    // Only the peer that stays can notice being closed, so the one that leaves at once is checked
    // by its exit code alone.
    if (!leaveAtOnce)
        QCOMPARE(said, QStringLiteral("closed"));

    // Nothing changed: no connection, no signal, and still listening.
    QTRY_COMPARE_WITH_TIMEOUT(
            messages.countContaining(QtWarningMsg, "Management server refused a connection"), 1,
            10000);
    QVERIFY(!server.isOpen());
    QVERIFY(server.socket().isNull());
    // The line the foreign peer sent looks like a successful connection state, so it must not even
    // be announced.
    QCOMPARE(arrived.count(), 0);
    QCOMPARE(server.writeCommand(QStringLiteral("state on")), qint64(0));
    // The uid is demanded only for the peer that stays. One that leaves at once may be gone by the
    // time it is looked up, so for that row the general warning is enough.
    if (!leaveAtOnce)
        QVERIFY2(messages.countContaining(QtWarningMsg, "uid 65534") == 1,
                 qPrintable(messages.dump()));

    // This user's connection is still taken, and only its lines come in.
    Peer own;
    // An accepted connection ends listening, a refused one must not: the same port still takes
    // this peer without another start().
    QVERIFY(own.connectTo(server, port));
    QVERIFY(own.send(server, "mine\n"));
    // The exact comparison also shows that the refused peer's text was not left in a buffer ahead
    // of this line.
    QCOMPARE(drain(server), QStringList{ QStringLiteral("mine\n") });
}

// Sockets, processes and timed waits need an application object with an event loop but no display,
// so the version without a GUI is enough.
QTEST_GUILESS_MAIN(tst_ManagementServer)
#include "tst_managementserver.moc"
