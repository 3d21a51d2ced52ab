// Reading share links, next to the bare parse the reader cannot avoid: the
// URL for trojan and the vmess URL form, base64 and JSON for the vmess
// base64-JSON form and for an ssd subscription.
#include "baselinereporter.h"
#include "exchange/ss.h"
#include "exchange/trojan.h"
#include "exchange/vmess.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

#include <benchmark/benchmark.h>

using namespace corvane::serialization;

namespace {

const QString kTrojan = QStringLiteral(
        "trojan://c2VjcmV0LXBhc3N3b3Jk@203.0.113.8:443?security=tls&sni=cdn.example.com&type=ws"
        "&path=%2Fsocket&host=cdn.example.com&alpn=h2,http/1.1#Trojan%20server");
const QString kVmessUrl = QStringLiteral(
        "vmess://ws+tls:b831381d-6324-4d53-ad4f-8cda48b30811-0@203.0.113.5:443"
        "?path=%2Fsocket&host=cdn.example.com&tlsServerName=cdn.example.com#VMess%20server");

QString vmessJsonLink()
{
    const QJsonObject object{
        { "v", "2" },
        { "ps", "VMess server" },
        { "add", "203.0.113.5" },
        { "port", "443" },
        { "id", "b831381d-6324-4d53-ad4f-8cda48b30811" },
        { "aid", "0" },
        { "scy", "auto" },
        { "net", "ws" },
        { "type", "none" },
        { "host", "cdn.example.com" },
        { "path", "/socket" },
        { "tls", "tls" },
        { "sni", "cdn.example.com" },
    };
    return QStringLiteral("vmess://") +
            QString::fromLatin1(QJsonDocument(object).toJson(QJsonDocument::Compact).toBase64());
}

QString ssdLink(int servers)
{
    QJsonArray list;
    for (int i = 0; i < servers; ++i)
        list.append(QJsonObject{ { "server", QStringLiteral("s%1.example.com").arg(i) },
                                 { "port", 8000 + i % 1000 },
                                 { "remarks", QStringLiteral("Server %1").arg(i) },
                                 { "ratio", 0.5 + i % 3 } });
    const QJsonObject document{ { "airport", "Provider" },
                                { "port", 8388 },
                                { "encryption", "aes-256-gcm" },
                                { "password", "shared-password" },
                                { "servers", list } };
    return QStringLiteral("ssd://") +
            QString::fromLatin1(QJsonDocument(document)
                                        .toJson(QJsonDocument::Compact)
                                        .toBase64(QByteArray::Base64UrlEncoding |
                                                  QByteArray::OmitTrailingEquals));
}

} // namespace

static void BM_ReadTrojan(benchmark::State &state)
{
    for (auto _ : state) {
        QString alias;
        QString error;
        benchmark::DoNotOptimize(trojan::Deserialize(kTrojan, alias, error));
    }
}
BENCHMARK(BM_ReadTrojan)->Unit(benchmark::kMicrosecond);

static void BM_ReadVmessUrl(benchmark::State &state)
{
    for (auto _ : state) {
        QString alias;
        QString error;
        benchmark::DoNotOptimize(vmess_new::Deserialize(kVmessUrl, alias, error));
    }
}
BENCHMARK(BM_ReadVmessUrl)->Unit(benchmark::kMicrosecond);

// What every URL-form reader pays before it starts: the URL and its query.
static void BM_ParseUrlAndQuery(benchmark::State &state)
{
    for (auto _ : state) {
        const QUrl url(kTrojan, QUrl::TolerantMode);
        benchmark::DoNotOptimize(QUrlQuery(url).queryItems(QUrl::FullyDecoded));
    }
}
BENCHMARK(BM_ParseUrlAndQuery)->Unit(benchmark::kMicrosecond);

static void BM_ReadVmessJson(benchmark::State &state)
{
    const QString link = vmessJsonLink();
    for (auto _ : state) {
        QString alias;
        QString error;
        benchmark::DoNotOptimize(vmess::Deserialize(link, alias, error));
    }
}
BENCHMARK(BM_ReadVmessJson)->Unit(benchmark::kMicrosecond);

// The payload decoded and parsed, nothing else.
static void BM_DecodeVmessJson(benchmark::State &state)
{
    const QString link = vmessJsonLink();
    for (auto _ : state)
        benchmark::DoNotOptimize(
                QJsonDocument::fromJson(QByteArray::fromBase64(link.mid(8).toLatin1())).object());
}
BENCHMARK(BM_DecodeVmessJson)->Unit(benchmark::kMicrosecond);

static void BM_ReadSsd(benchmark::State &state)
{
    const QString link = ssdLink(int(state.range(0)));
    for (auto _ : state) {
        QString group;
        QStringList logs;
        const auto servers = ssd::Deserialize(link, group, logs);
        if (servers.size() != state.range(0))
            state.SkipWithError("servers were lost");
        benchmark::DoNotOptimize(servers);
    }
}
BENCHMARK(BM_ReadSsd)->Arg(1000)->Unit(benchmark::kMillisecond);

static void BM_DecodeSsd(benchmark::State &state)
{
    const QString link = ssdLink(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(
                QJsonDocument::fromJson(QByteArray::fromBase64(link.mid(6).toLatin1(),
                                                               QByteArray::Base64UrlEncoding))
                        .object());
}
BENCHMARK(BM_DecodeSsd)->Arg(1000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return runWithBaselines(argc, argv,
                            { { "BM_ReadTrojan", "BM_ParseUrlAndQuery" },
                              { "BM_ReadVmessUrl", "BM_ParseUrlAndQuery" },
                              { "BM_ReadVmessJson", "BM_DecodeVmessJson" },
                              { "BM_ReadSsd/1000", "BM_DecodeSsd/1000" } });
}
