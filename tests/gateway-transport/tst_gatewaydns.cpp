// Name lookups in a private network namespace with only loopback (run by
// tests/support/netns.sh): an unknown name fails in "dns lookup" without
// any traffic leaving the namespace; a peer inside is reached by name.
#include "client.h"
#include "peerprocess.h"
#include "transportreasons.h"

#include <QTest>

using namespace gateway;
using namespace std::chrono_literals;

class TestGatewayDns : public QObject
{
    Q_OBJECT

private slots:
    void unknownNameFailsInDnsLookup()
    {
        Client client{ Config{} };
        const sendResult r =
                client.send(CancelSignal(), "POST",
                            "https://no-such-gateway.invalid:8443/v1/config", 10s, "{}", "id");
        QCOMPARE(r.outcome, int(sendResult::Failed));
        QCOMPARE(r.error.kind, TransportError::Kind::NameLookup);
        QCOMPARE(QString::fromStdString(r.phase), "dns lookup");
        QCOMPARE(QString::fromStdString(r.describe()),
                 "connect failed: dns lookup failed, in dns lookup");
    }

    void peerInsideReachedByName()
    {
        const quint16 port = PeerProcess::freePort();
        PeerProcess socat;
        QVERIFY(socat.start(
                "socat",
                { "-u", QStringLiteral("TCP-LISTEN:%1,bind=127.0.0.1,reuseaddr,fork").arg(port),
                  "OPEN:/dev/null" },
                port));
        Client client{ Config{} };
        const sendResult r = client.send(
                CancelSignal(), "GET",
                QStringLiteral("http://localhost:%1/").arg(port).toStdString(), 500ms, "", "");
        QCOMPARE(r.outcome, int(sendResult::Timeout));
        QCOMPARE(QString::fromStdString(r.phase), "waiting for response");
    }
};

QTEST_GUILESS_MAIN(TestGatewayDns)
#include "tst_gatewaydns.moc"
