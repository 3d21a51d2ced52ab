// Reading a vless:// link into its client configuration, the SetValue calls
// included, next to a bare parse of the same link by Qt's URL reader (the
// part no reader can skip); and writing one, next to Qt's URL writer
// putting the same fields together.
#include "exchange/vless.h"

#include "baselinereporter.h"

#include <QCoreApplication>
#include <QUrl>
#include <QUrlQuery>

#include <benchmark/benchmark.h>

namespace {

// A link as our own export writes it for a REALITY server, and one with a
// transport and TLS.
const QString realityLink = QStringLiteral(
        "vless://5b0f1e6a-3c1d-4a55-9a43-0c8f6f1a2b11@vpn.example.org:443?encryption=none&"
        "security=reality&flow=xtls-rprx-vision&sni=www.example.com&fp=firefox&"
        "pbk=Z84J2IelR9ch3k8VtlVhhs5ycBUlXA7wHBWcBrjqnAw&sid=6ba85179e30d4fc2#VadevodIVE");
// Some values are percent-encoded, so reading this link includes decoding: %2Fsocket stands for
// /socket and h2,http%2F1.1 for h2,http/1.1.
const QString wsTlsLink =
        QStringLiteral("vless://5b0f1e6a-3c1d-4a55-9a43-0c8f6f1a2b11@vpn.example.org:8443?type=ws&"
                       "path=%2Fsocket&host=cdn.example.org&security=tls&sni=cdn.example.org&"
                       "alpn=h2,http%2F1.1#Office");

// The alias and the error text are made anew in each round, so every read starts with both empty;
// making them is part of the time.
void BM_ReadVlessLink(benchmark::State &state, const QString &link)
{
    for (auto _ : state) {
        QString alias;
        QString error;
        benchmark::DoNotOptimize(corvane::serialization::vless::Deserialize(link, alias, error));
    }
}
// The second argument becomes the end of the name, here BM_ReadVlessLink/reality, which main uses
// to pair it with its baseline.
BENCHMARK_CAPTURE(BM_ReadVlessLink, reality, realityLink)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ReadVlessLink, wsTls, wsTlsLink)->Unit(benchmark::kMicrosecond);

// QUrl keeps the query as one string, so QUrlQuery has to split it into items in a second step.
// Items and host are both handed to DoNotOptimize so that the compiler cannot drop the work.
void BM_BareUrlParse(benchmark::State &state, const QString &link)
{
    for (auto _ : state) {
        const QUrl url(link, QUrl::TolerantMode);
        const QUrlQuery query(url.query());
        benchmark::DoNotOptimize(query.queryItems());
        benchmark::DoNotOptimize(url.host());
    }
}
BENCHMARK_CAPTURE(BM_BareUrlParse, reality, realityLink)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BareUrlParse, wsTls, wsTlsLink)->Unit(benchmark::kMicrosecond);

// The object is filled before the loop, so only Serialize is timed. Its values are the ones the
// baseline below puts together.
void BM_WriteVlessLink(benchmark::State &state)
{
    corvane::serialization::VlessServerObject server;
    server.address = QStringLiteral("vpn.example.org");
    server.id = QStringLiteral("5b0f1e6a-3c1d-4a55-9a43-0c8f6f1a2b11");
    server.port = 443;
    server.serverName = QStringLiteral("www.example.com");
    server.publicKey = QStringLiteral("Z84J2IelR9ch3k8VtlVhhs5ycBUlXA7wHBWcBrjqnAw");
    server.shortId = QStringLiteral("6ba85179e30d4fc2");
    for (auto _ : state)
        benchmark::DoNotOptimize(
                corvane::serialization::vless::Serialize(server, QStringLiteral("VadevodIVE")));
}
BENCHMARK(BM_WriteVlessLink)->Unit(benchmark::kMicrosecond);

// Here the setters are inside the loop, because putting the fields together is the work being
// compared. The query has five items: encryption, security, sni, pbk and sid.
void BM_BareUrlWrite(benchmark::State &state)
{
    for (auto _ : state) {
        QUrl url;
        url.setScheme(QStringLiteral("vless"));
        url.setUserName(QStringLiteral("5b0f1e6a-3c1d-4a55-9a43-0c8f6f1a2b11"));
        url.setHost(QStringLiteral("vpn.example.org"));
        url.setPort(443);
        // A new query is needed in each round, since addQueryItem appends even when the key is
        // already there; a reused one would grow by five items a round.
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("encryption"), QStringLiteral("none"));
        query.addQueryItem(QStringLiteral("security"), QStringLiteral("reality"));
        query.addQueryItem(QStringLiteral("sni"), QStringLiteral("www.example.com"));
        query.addQueryItem(QStringLiteral("pbk"),
                           QStringLiteral("Z84J2IelR9ch3k8VtlVhhs5ycBUlXA7wHBWcBrjqnAw"));
        query.addQueryItem(QStringLiteral("sid"), QStringLiteral("6ba85179e30d4fc2"));
        // setQuery takes the items as they are at this moment, so it has to follow the last
        // addQueryItem.
        url.setQuery(query);
        url.setFragment(QStringLiteral("VadevodIVE"));
        benchmark::DoNotOptimize(url.toString(QUrl::FullyEncoded));
    }
}
BENCHMARK(BM_BareUrlWrite)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Captured benchmarks are paired by name and capture, as in "/reality" and "/wsTls"; the two
    // writers take no argument and go by their bare names.
    return runWithBaselines(argc, argv,
                            { { "BM_ReadVlessLink/reality", "BM_BareUrlParse/reality" },
                              { "BM_ReadVlessLink/wsTls", "BM_BareUrlParse/wsTls" },
                              { "BM_WriteVlessLink", "BM_BareUrlWrite" } });
}
