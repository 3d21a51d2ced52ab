#include "configs/xrayprotocolconfig.h"

#include <QJsonDocument>

#include <benchmark/benchmark.h>

using namespace corvane;

namespace {

// The heaviest settings: XHTTP with every optional key, padding and XMUX.
XrayProtocolConfig fullSettings()
{
    XrayProtocolConfig p;
    XrayServerConfig &s = p.serverConfig;
    s.site = QStringLiteral("www.example.com");
    s.xrayTransport = QStringLiteral("xhttp");
    s.xraySecurity = QStringLiteral("reality");
    s.applyDefaults(true);
    XrayXhttpConfig &h = s.xhttp;
    h.xhttpPath = QStringLiteral("/tunnel");
    h.xhttpSeqKey = QStringLiteral("seq");
    h.xhttpUplinkDataKey = QStringLiteral("data");
    h.xhttpUplinkChunkSize = QStringLiteral("512");
    h.xhttpScMaxBufferedPosts = QStringLiteral("30");
    h.xPadding.xPaddingBytesMin = QStringLiteral("100");
    h.xPadding.xPaddingBytesMax = QStringLiteral("1000");
    h.xmux.xmuxMaxConcurrencyMin = QStringLiteral("16");
    h.xmux.xmuxMaxConcurrencyMax = QStringLiteral("32");
    h.xmux.xmuxHKeepAlivePeriod = QStringLiteral("30");
    return p;
}

} // namespace

// The server file is built whenever a client is added or settings are applied.
static void BM_ServerFile(benchmark::State &state)
{
    const XrayProtocolConfig p = fullSettings();
    XrayServerInboundInputs inputs;
    for (int i = 0; i < 10; ++i)
        inputs.clients.append(XrayServerConfig::makeClientEntry(
            QStringLiteral("6f1c3a52-8d7e-4b1a-9c0d-2e5f7a9b1c%1").arg(i, 2, 10, QLatin1Char('0')),
            QString()));
    inputs.privateKey = QStringLiteral("kN5r3-example-private-key-0000000000000000000");
    inputs.shortId = QStringLiteral("a1b2c3d4");
    for (auto _ : state)
        benchmark::DoNotOptimize(p.serverConfig.toServerInboundJson(inputs));
}
BENCHMARK(BM_ServerFile)->Unit(benchmark::kMicrosecond);

// The client configuration is built per issued profile and on every regeneration.
static void BM_ClientConfiguration(benchmark::State &state)
{
    const XrayProtocolConfig p = fullSettings();
    const XrayClientOutboundInputs inputs {
        QStringLiteral("vpn.example.net"), QStringLiteral("6f1c3a52-8d7e-4b1a-9c0d-2e5f7a9b1c3d"),
        QStringLiteral("Pb9x-example-public-key-00000000000000000000"), QStringLiteral("a1b2c3d4"),
        QString()
    };
    for (auto _ : state)
        benchmark::DoNotOptimize(p.toClientOutboundJson(inputs));
}
BENCHMARK(BM_ClientConfiguration)->Unit(benchmark::kMicrosecond);

// Callers store the client configuration as compact text: build plus serialise.
static void BM_ClientConfigurationText(benchmark::State &state)
{
    const XrayProtocolConfig p = fullSettings();
    const XrayClientOutboundInputs inputs {
        QStringLiteral("vpn.example.net"), QStringLiteral("6f1c3a52-8d7e-4b1a-9c0d-2e5f7a9b1c3d"),
        QStringLiteral("Pb9x-example-public-key-00000000000000000000"), QStringLiteral("a1b2c3d4"),
        QString()
    };
    for (auto _ : state)
        benchmark::DoNotOptimize(
            QJsonDocument(p.toClientOutboundJson(inputs)).toJson(QJsonDocument::Compact));
}
BENCHMARK(BM_ClientConfigurationText)->Unit(benchmark::kMicrosecond);

// Every edit in the settings editor and every install decision compares two records.
static void BM_HasEqualServerSettings(benchmark::State &state)
{
    const XrayProtocolConfig a = fullSettings();
    XrayProtocolConfig b = fullSettings();
    b.serverConfig.xhttp.xhttpPath = QStringLiteral("/other");
    for (auto _ : state)
        benchmark::DoNotOptimize(a.serverConfig.hasEqualServerSettings(b.serverConfig));
}
BENCHMARK(BM_HasEqualServerSettings)->Unit(benchmark::kMicrosecond);

// Start-up reads every stored server; old entries are migrated from their
// client document on the way. Half of the 500 entries here need it.
static void BM_Read500StoredEntries(benchmark::State &state)
{
    XrayProtocolConfig own = fullSettings();
    const XrayClientOutboundInputs inputs {
        QStringLiteral("vpn.example.net"), QStringLiteral("6f1c3a52-8d7e-4b1a-9c0d-2e5f7a9b1c3d"),
        QStringLiteral("Pb9x-example-public-key-00000000000000000000"), QStringLiteral("a1b2c3d4"),
        QString()
    };
    own.clientConfig = XrayClientConfig {
        QString::fromUtf8(
            QJsonDocument(own.toClientOutboundJson(inputs)).toJson(QJsonDocument::Compact)),
        QStringLiteral("10808"), inputs.clientId
    };
    const QJsonObject current = own.toJson();
    QJsonObject old = current;
    old.remove(QStringLiteral("xray_settings_version"));
    QList<QJsonObject> stored;
    for (int i = 0; i < 500; ++i)
        stored.append(i % 2 ? old : current);

    for (auto _ : state) {
        int hydrated = 0;
        for (const QJsonObject &entry : stored)
            hydrated += XrayProtocolConfig::fromJson(entry).needsHydration ? 0 : 1;
        benchmark::DoNotOptimize(hydrated);
    }
}
BENCHMARK(BM_Read500StoredEntries)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
