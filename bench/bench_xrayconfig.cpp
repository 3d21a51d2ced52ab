// The Xray settings' own builds, checks and reads, each next to the same
// JSON taken through Qt's JSON classes alone (the same object from its text,
// the finished object written, two stored forms compared, entries turned
// into plain values).
#include "configs/sanitizenativeconfig.h"
#include "configs/xrayprotocolconfig.h"

#include "baselinereporter.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <chrono>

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

XrayServerInboundInputs serverInputs()
{
    XrayServerInboundInputs inputs;
    for (int i = 0; i < 10; ++i)
        inputs.clients.append(XrayServerConfig::makeClientEntry(
                QStringLiteral("6f1c3a52-8d7e-4b1a-9c0d-2e5f7a9b1c%1")
                        .arg(i, 2, 10, QLatin1Char('0')),
                QString()));
    inputs.privateKey = QStringLiteral("kN5r3-example-private-key-0000000000000000000");
    inputs.shortId = QStringLiteral("a1b2c3d4");
    return inputs;
}

const XrayClientOutboundInputs clientInputs{
    QStringLiteral("vpn.example.net"), QStringLiteral("6f1c3a52-8d7e-4b1a-9c0d-2e5f7a9b1c3d"),
    QStringLiteral("Pb9x-example-public-key-00000000000000000000"), QStringLiteral("a1b2c3d4"),
    QString()
};

// The baseline of a build: the same object read from its compact text.
void parseText(benchmark::State &state, const QJsonObject &object)
{
    const QByteArray text = QJsonDocument(object).toJson(QJsonDocument::Compact);
    for (auto _ : state)
        benchmark::DoNotOptimize(QJsonDocument::fromJson(text).object());
}

} // namespace

// The server file is built whenever a client is added or settings are applied.
static void BM_ServerFile(benchmark::State &state)
{
    const XrayProtocolConfig p = fullSettings();
    const XrayServerInboundInputs inputs = serverInputs();
    for (auto _ : state)
        benchmark::DoNotOptimize(p.serverConfig.toServerInboundJson(inputs));
}
BENCHMARK(BM_ServerFile)->Unit(benchmark::kMicrosecond);

static void BM_ServerFileFromText(benchmark::State &state)
{
    parseText(state, fullSettings().serverConfig.toServerInboundJson(serverInputs()));
}
BENCHMARK(BM_ServerFileFromText)->Unit(benchmark::kMicrosecond);

// The client configuration is built per issued profile and on every regeneration.
static void BM_ClientConfiguration(benchmark::State &state)
{
    const XrayProtocolConfig p = fullSettings();
    for (auto _ : state)
        benchmark::DoNotOptimize(p.toClientOutboundJson(clientInputs));
}
BENCHMARK(BM_ClientConfiguration)->Unit(benchmark::kMicrosecond);

static void BM_ClientConfigurationFromText(benchmark::State &state)
{
    parseText(state, fullSettings().toClientOutboundJson(clientInputs));
}
BENCHMARK(BM_ClientConfigurationFromText)->Unit(benchmark::kMicrosecond);

// Callers store the client configuration as compact text: build plus serialise.
static void BM_ClientConfigurationText(benchmark::State &state)
{
    const XrayProtocolConfig p = fullSettings();
    for (auto _ : state)
        benchmark::DoNotOptimize(
                QJsonDocument(p.toClientOutboundJson(clientInputs)).toJson(QJsonDocument::Compact));
}
BENCHMARK(BM_ClientConfigurationText)->Unit(benchmark::kMicrosecond);

// The baseline: the finished object written as compact text.
static void BM_WriteClientConfigurationText(benchmark::State &state)
{
    const QJsonObject object = fullSettings().toClientOutboundJson(clientInputs);
    for (auto _ : state)
        benchmark::DoNotOptimize(QJsonDocument(object).toJson(QJsonDocument::Compact));
}
BENCHMARK(BM_WriteClientConfigurationText)->Unit(benchmark::kMicrosecond);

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

// The baseline: the two records' stored forms compared as JSON.
static void BM_CompareStoredForms(benchmark::State &state)
{
    const QJsonObject a = fullSettings().serverConfig.toJson();
    XrayProtocolConfig b = fullSettings();
    b.serverConfig.xhttp.xhttpPath = QStringLiteral("/other");
    const QJsonObject other = b.serverConfig.toJson();
    for (auto _ : state)
        benchmark::DoNotOptimize(a == other);
}
BENCHMARK(BM_CompareStoredForms)->Unit(benchmark::kMicrosecond);

// Start-up reads every stored server; old entries are migrated from their
// client document on the way. Half of the 500 entries here need it.
static QList<QJsonObject> storedEntries()
{
    XrayProtocolConfig own = fullSettings();
    own.clientConfig = XrayClientConfig{
        QString::fromUtf8(QJsonDocument(own.toClientOutboundJson(clientInputs))
                                  .toJson(QJsonDocument::Compact)),
        QStringLiteral("10808"), clientInputs.clientId
    };
    const QJsonObject current = own.toJson();
    QJsonObject old = current;
    old.remove(QStringLiteral("xray_settings_version"));
    QList<QJsonObject> stored;
    for (int i = 0; i < 500; ++i)
        stored.append(i % 2 ? old : current);
    return stored;
}

static void BM_Read500StoredEntries(benchmark::State &state)
{
    const QList<QJsonObject> stored = storedEntries();
    for (auto _ : state) {
        int hydrated = 0;
        for (const QJsonObject &entry : stored)
            hydrated += XrayProtocolConfig::fromJson(entry).needsHydration ? 0 : 1;
        benchmark::DoNotOptimize(hydrated);
    }
}
BENCHMARK(BM_Read500StoredEntries)->Unit(benchmark::kMillisecond);

// The baseline: the same entries turned whole into Qt values, nothing checked.
static void BM_Read500EntriesAsVariants(benchmark::State &state)
{
    const QList<QJsonObject> stored = storedEntries();
    for (auto _ : state) {
        for (const QJsonObject &entry : stored)
            benchmark::DoNotOptimize(entry.toVariantMap());
    }
}
BENCHMARK(BM_Read500EntriesAsVariants)->Unit(benchmark::kMillisecond);

namespace {

// A large imported client document of about 50 KB: a SOCKS and an HTTP
// inbound, a log section with paths, many VLESS outbounds with REALITY or TLS
// stream settings (some fingerprints holding a user-agent text), routing rules
// with domain lists and DNS hosts. Several keys use other letter cases.
QString largeClientDocument()
{
    QJsonArray outbounds;
    for (int i = 0; i < 40; ++i) {
        const bool reality = i % 2 == 0;
        QJsonObject security{ { "serverName", QStringLiteral("edge%1.example.net").arg(i) },
                              { "fingerprint",
                                i % 5 == 0 ? QStringLiteral("Mozilla/5.0 (X11; Linux x86_64)")
                                           : QStringLiteral("chrome") } };
        if (reality) {
            security.insert(
                    "publicKey",
                    QStringLiteral("Pb9x-example-public-key-%1").arg(i, 20, 10, QLatin1Char('0')));
            security.insert("shortId", QStringLiteral("a1b2c3d4"));
        }
        outbounds.append(QJsonObject{
                { "tag", QStringLiteral("proxy-%1").arg(i) },
                { "protocol", "vless" },
                { "settings",
                  QJsonObject{
                          { "vnext",
                            QJsonArray{ QJsonObject{
                                    { "address", QStringLiteral("203.0.113.%1").arg(i) },
                                    { "port", 443 },
                                    { "users",
                                      QJsonArray{ QJsonObject{
                                              { "id",
                                                QStringLiteral("6f1c3a52-8d7e-4b1a-9c0d-2e5f7a9b%1")
                                                        .arg(i, 4, 10, QLatin1Char('0')) },
                                              { "encryption", "none" },
                                              { "flow", "xtls-rprx-vision" } } } } } } } } },
                { i % 3 == 0 ? "StreamSettings" : "streamSettings",
                  QJsonObject{ { "network", "raw" },
                               { "security", reality ? "reality" : "tls" },
                               { reality ? "realitySettings" : "tlsSettings", security } } } });
    }
    QJsonArray rules;
    for (int i = 0; i < 20; ++i) {
        QJsonArray domains;
        for (int d = 0; d < 6; ++d)
            domains.append(QStringLiteral("domain:site%1-%2.example.org").arg(i).arg(d));
        rules.append(QJsonObject{ { "type", "field" },
                                  { "domain", domains },
                                  { "outboundTag", QStringLiteral("proxy-%1").arg(i) } });
    }
    QJsonObject hosts;
    for (int i = 0; i < 30; ++i)
        hosts.insert(QStringLiteral("host%1.example.com").arg(i),
                     QStringLiteral("192.0.2.%1").arg(i));
    const QJsonObject document{
        { "LOG",
          QJsonObject{ { "loglevel", "warning" }, { "access", "/var/log/xray/access.log" } } },
        { "Inbounds",
          QJsonArray{ QJsonObject{ { "listen", "0.0.0.0" },
                                   { "port", 10808 },
                                   { "protocol", "socks" },
                                   { "settings", QJsonObject{ { "udp", true } } } },
                      QJsonObject{ { "port", 10809 }, { "protocol", "http" } } } },
        { "outbounds", outbounds },
        { "routing", QJsonObject{ { "domainStrategy", "IPIfNonMatch" }, { "rules", rules } } },
        { "dns",
          QJsonObject{ { "hosts", hosts }, { "servers", QJsonArray{ "1.1.1.1", "9.9.9.9" } } } },
    };
    return QString::fromUtf8(QJsonDocument(document).toJson(QJsonDocument::Indented));
}

} // namespace

// Every start of the engine checks the client document and writes it anew.
static void BM_CheckNativeConfig50K(benchmark::State &state)
{
    const QString text = largeClientDocument();
    for (auto _ : state)
        benchmark::DoNotOptimize(checkNativeConfig(text));
    state.counters["input bytes"] = double(text.toUtf8().size());
    state.counters["refused"] = checkNativeConfig(text).ok() ? 0 : 1;

    // The same work against a bare parse and write of the text, in this run.
    const auto timed = [](auto &&work) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 100; ++i)
            work();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    const double checked = timed([&] { benchmark::DoNotOptimize(checkNativeConfig(text)); });
    const double bare = timed([&] {
        benchmark::DoNotOptimize(
                QJsonDocument::fromJson(text.toUtf8()).toJson(QJsonDocument::Compact));
    });
    state.counters["x parse+write"] = checked / bare;
}
BENCHMARK(BM_CheckNativeConfig50K)->Unit(benchmark::kMicrosecond);

// The baseline: parsing the same text and writing it back, nothing checked.
static void BM_ParseAndWrite50K(benchmark::State &state)
{
    const QString text = largeClientDocument();
    for (auto _ : state)
        benchmark::DoNotOptimize(
                QJsonDocument::fromJson(text.toUtf8()).toJson(QJsonDocument::Compact));
    state.counters["input bytes"] = double(text.toUtf8().size());
}
BENCHMARK(BM_ParseAndWrite50K)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    return runWithBaselines(argc, argv,
                            { { "BM_ServerFile", "BM_ServerFileFromText" },
                              { "BM_ClientConfiguration", "BM_ClientConfigurationFromText" },
                              { "BM_ClientConfigurationText", "BM_WriteClientConfigurationText" },
                              { "BM_HasEqualServerSettings", "BM_CompareStoredForms" },
                              { "BM_Read500StoredEntries", "BM_Read500EntriesAsVariants" },
                              { "BM_CheckNativeConfig50K", "BM_ParseAndWrite50K" } });
}
