#include "baselinereporter.h"
#include "core/networkutilities.h"
#include "models/xrayconfigmodel.h"

#include <benchmark/benchmark.h>

using namespace corvane;

namespace {

// The heaviest settings the editor holds: XHTTP with padding, XMUX and every
// optional key set.
XrayProtocolConfig fullSettings()
{
    XrayProtocolConfig p;
    XrayServerConfig &s = p.serverConfig;
    s.site = QStringLiteral("www.example.com");
    s.xrayTransport = QStringLiteral("xhttp");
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

// One keystroke in a field: the value stored, the working settings' comparable
// form built and compared with the baseline's (kept from the load), and the
// signals sent.
static void BM_PropertyWrite(benchmark::State &state)
{
    XrayConfigModel model;
    model.updateModel(DockerContainer::Xray, fullSettings());
    const QString values[2] = { QStringLiteral("/a"), QStringLiteral("/b") };
    int i = 0;
    for (auto _ : state) {
        model.setXhttpPath(values[i]);
        i ^= 1;
    }
}
BENCHMARK(BM_PropertyWrite)->Unit(benchmark::kMicrosecond);

// Baseline: the stored form of the same settings, written once.
static void BM_StoredForm(benchmark::State &state)
{
    const XrayServerConfig s = fullSettings().serverConfig;
    for (auto _ : state)
        benchmark::DoNotOptimize(s.toJson());
}
BENCHMARK(BM_StoredForm)->Unit(benchmark::kMicrosecond);

// Settings that fail the port, SNI, host and XMUX checks.
static void BM_ValidationErrorsAllFail(benchmark::State &state)
{
    XrayConfigModel model;
    model.updateModel(DockerContainer::Xray, fullSettings());
    model.setPort(QStringLiteral("70000"));
    model.setSni(QString());
    model.setXhttpHost(QStringLiteral("not a host"));
    model.setXmuxMaxConnectionsMax(QStringLiteral("8"));
    if (model.validationErrors().size() != 4)
        state.SkipWithError("the settings do not fail all four checks");
    for (auto _ : state)
        benchmark::DoNotOptimize(model.validationErrors());
}
BENCHMARK(BM_ValidationErrorsAllFail)->Unit(benchmark::kMicrosecond);

// Baseline: one bare whole-text match of the domain pattern.
static void BM_DomainPatternMatch(benchmark::State &state)
{
    QRegExp domain = NetworkUtilities::domainRegExp();
    domain.setCaseSensitivity(Qt::CaseInsensitive);
    const QString host = QStringLiteral("not a host");
    for (auto _ : state)
        benchmark::DoNotOptimize(domain.exactMatch(host));
}
BENCHMARK(BM_DomainPatternMatch)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    return runWithBaselines(argc, argv,
                            { { "BM_PropertyWrite", "BM_StoredForm" },
                              { "BM_ValidationErrorsAllFail", "BM_DomainPatternMatch" } });
}
