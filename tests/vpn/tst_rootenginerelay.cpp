// The engine of the VPN path runs as root and connects wherever its rules
// send it, for whoever reaches one of its inbounds. Run here with the real
// v2ray as root, a loopback server of the program as another account (daemon)
// and a second account (nobody) trying to reach that server through the
// engine: only the program's own, authenticated inbound listens, a direct
// outbound redirected into this machine refuses the document, and a server
// that answers its own account alone refuses the engine even when the
// intruder holds the inbound's credentials.
#include "../support/testports.h"
#include "configs/inbounds.h"
#include "vpn/xrayprotocol.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHostInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using corvane::ErrorCode;

namespace {

quint16 freeLoopbackPort()
{
    return testPorts::reserve(testPorts::Kind::Tcp);
}

void end(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

bool listens(quint16 port)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    return socket.waitForConnected(1000);
}

} // namespace

class tst_RootEngineRelay : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void relayThroughTheEngine_data();
    void relayThroughTheEngine();
    void redirectIntoThisMachineRefused_data();
    void redirectIntoThisMachineRefused();

private:
    // What the intruder (nobody) gets from 127.0.0.1:`target` through `proxy`.
    QString asIntruder(const QString &proxy, quint16 target);

    QString m_v2ray;
    QString m_host;
    QTemporaryDir m_dir;
};

void tst_RootEngineRelay::initTestCase()
{
    if (::geteuid() != 0)
        QSKIP("needs root to run the engine as root and the other accounts with setpriv");
    m_v2ray = QStandardPaths::findExecutable(QStringLiteral("v2ray"));
    if (m_v2ray.isEmpty())
        QFAIL("v2ray is not installed: run scripts/install-deps.sh");
    m_host = QCoreApplication::applicationDirPath() +
            QStringLiteral("/../support/peercheckedserverhost");
    QVERIFY2(QFileInfo(m_host).isExecutable(), qPrintable(m_host));
    QVERIFY(m_dir.isValid());
}

QString tst_RootEngineRelay::asIntruder(const QString &proxy, quint16 target)
{
    QProcess curl;
    curl.start(QStringLiteral("setpriv"),
               { "--reuid=nobody", "--regid=nogroup", "--clear-groups", "curl", "-sS", "-m", "10",
                 "--http0.9", "--proxy", proxy,
                 QStringLiteral("http://127.0.0.1:%1/").arg(target) });
    if (!curl.waitForFinished(30000))
        end(curl);
    return QString::fromUtf8(curl.readAllStandardOutput() + curl.readAllStandardError());
}

void tst_RootEngineRelay::relayThroughTheEngine_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("serverTrusts");
    QTest::addColumn<bool>("reached");

    // A second inbound of the document, without authentication.
    QTest::newRow("second inbound") << "second inbound"
                                    << "root-or-self" << false;
    // The own inbound's credentials, as every account can read them from
    // tun2socks' command line: the control API answers its own account alone.
    QTest::newRow("own inbound, credentials known, control API") << "own inbound"
                                                                 << "self" << false;
    // The same road to a server that takes root (as the management server
    // does, which believes nothing before its one-time secret): the road is
    // live, so the row above fails for the right reason.
    QTest::newRow("own inbound, credentials known, server taking root") << "own inbound"
                                                                        << "root-or-self" << true;
    QTest::newRow("own inbound, no credentials") << "own inbound, no credentials"
                                                 << "root-or-self" << false;
    // The document's author wrote an account of its own into the inbound:
    // the runner replaces it, so the author holds no key to root's engine.
    QTest::newRow("own inbound, the document's own account") << "document's account"
                                                             << "root-or-self" << false;
}

void tst_RootEngineRelay::relayThroughTheEngine()
{
    QFETCH(QString, route);
    QFETCH(QString, serverTrusts);
    QFETCH(bool, reached);

    // The program's server, run as another account.
    QProcess host;
    host.start(QStringLiteral("setpriv"),
               { "--reuid=daemon", "--regid=daemon", "--clear-groups", m_host, serverTrusts });
    QVERIFY(host.waitForStarted(10000));
    QVERIFY(QTest::qWaitFor([&] { return host.canReadLine(); }, 20000));
    const quint16 target =
            QString::fromLatin1(host.readLine()).section(' ', 1).trimmed().toUShort();
    QVERIFY(target != 0);

    const quint16 secondPort = freeLoopbackPort();
    QJsonObject document{
        { "inbounds",
          QJsonArray{ QJsonObject{ { "listen", "127.0.0.1" },
                                   { "port", 10808 },
                                   { "protocol", "socks" },
                                   { "settings",
                                     QJsonObject{ { "udp", true },
                                                  { "auth", "password" },
                                                  { "accounts",
                                                    QJsonArray{ QJsonObject{
                                                            { "user", "author" },
                                                            { "pass", "known" } } } } } } },
                      QJsonObject{ { "listen", "127.0.0.1" },
                                   { "port", secondPort },
                                   { "protocol", "http" } } } },
        { "outbounds", QJsonArray{ QJsonObject{ { "protocol", "freedom" } } } },
    };
    // As the runner takes a document.
    corvane::serialization::inbounds::DropInboundAccounts(document);
    const XrayProtocol::EngineDocument given = XrayProtocol::engineDocument(document);
    QCOMPARE(given.error, ErrorCode::NoError);
    const QString path = m_dir.filePath(QStringLiteral("engine.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(given.text.toUtf8());
    file.close();

    QProcess engine;
    engine.setProcessChannelMode(QProcess::MergedChannels);
    engine.start(m_v2ray, { "-config", path });
    QVERIFY(engine.waitForStarted(10000));
    const bool up = QTest::qWaitFor([&] { return listens(quint16(given.port)); }, 20000);
    QVERIFY2(up, engine.readAll().constData());

    QString proxy;
    if (route == QLatin1String("second inbound"))
        proxy = QStringLiteral("http://127.0.0.1:%1").arg(secondPort);
    else if (route == QLatin1String("document's account"))
        proxy = QStringLiteral("socks5h://author:known@127.0.0.1:%1").arg(given.port);
    else if (route == QLatin1String("own inbound"))
        proxy = QStringLiteral("socks5h://%1:%2@127.0.0.1:%3")
                        .arg(given.user, given.password)
                        .arg(given.port);
    else
        proxy = QStringLiteral("socks5h://127.0.0.1:%1").arg(given.port);
    const QString answer = asIntruder(proxy, target);
    end(engine);
    end(host);
    QVERIFY2(answer.contains(QLatin1String("welcome")) == reached,
             qPrintable(QStringLiteral("got: ") + answer + QStringLiteral("\nengine: ") +
                        QString::fromUtf8(engine.readAll()) + QStringLiteral("\nserver: ") +
                        QString::fromUtf8(host.readAllStandardError())));
}

void tst_RootEngineRelay::redirectIntoThisMachineRefused_data()
{
    QTest::addColumn<QString>("redirect");
    QTest::addColumn<QJsonObject>("dns");
    QTest::addColumn<QString>("reason");
    const QString toThisMachine =
            QStringLiteral("outbounds[0].settings.redirect leads to this machine");
    const QString byName =
            QStringLiteral("outbounds[0].settings.redirect names a host that is not an IP address");
    QTest::newRow("loopback") << "127.0.0.1:57775" << QJsonObject() << toThisMachine;
    // The engine resolves a name with the document's own hosts first.
    QTest::newRow("a name the document maps to loopback")
            << "intranet.example:57775"
            << QJsonObject{ { "hosts", QJsonObject{ { "intranet.example", "127.0.0.1" } } } }
            << byName;
    QTest::newRow("the machine's own name")
            << QHostInfo::localHostName() + ":57775" << QJsonObject() << byName;
}

void tst_RootEngineRelay::redirectIntoThisMachineRefused()
{
    QFETCH(QString, redirect);
    QFETCH(QJsonObject, dns);
    QFETCH(QString, reason);
    QJsonObject document{
        { "inbounds",
          QJsonArray{ QJsonObject{
                  { "listen", "127.0.0.1" }, { "port", 10808 }, { "protocol", "socks" } } } },
        { "outbounds",
          QJsonArray{ QJsonObject{
                  { "protocol", "freedom" },
                  { "settings",
                    QJsonObject{ { "domainStrategy", "UseIP" }, { "redirect", redirect } } } } } },
    };
    if (!dns.isEmpty())
        document.insert("dns", dns);
    const XrayProtocol::EngineDocument given = XrayProtocol::engineDocument(document);
    QCOMPARE(given.error, ErrorCode::ImportInvalidConfigError);
    QVERIFY(given.text.isEmpty());
    QCOMPARE(given.reason, reason);
}

QTEST_GUILESS_MAIN(tst_RootEngineRelay)
#include "tst_rootenginerelay.moc"
