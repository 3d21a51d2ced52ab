// The public-host field's check of its text, at the largest length
// (figure asked for: at most 20 µs), next to one match of its character-set
// pattern on the same text; and the FakeTLS domain normaliser on a pasted
// address with scheme, user, port and path (at most 10 µs), next to QUrl
// reading the host of the same text.
#include "baselinereporter.h"
#include "models/proxyfieldrules.h"
#include "models/publichostinputvalidator.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QUrl>

namespace {

// 253 characters of labels that each begin with a number before letters, so
// every step of the rule looks at every label.
QString longHost()
{
    QString text;
    while (text.size() < 253)
        text += QStringLiteral("255fast.");
    text.truncate(253);
    if (text.endsWith(QLatin1Char('.')))
        text[text.size() - 1] = QLatin1Char('x');
    return text;
}

const QString kPastedAddress =
        QStringLiteral("  HTTPS://user:secret@www.Example-CDN.com:8443/assets/app.js?v=12#top ");

void BM_PublicHostInputAllowed253(benchmark::State &state)
{
    QString text = longHost();
    const PublicHostInputValidator validator;
    int pos = 0;
    if (text.size() != 253 || validator.validate(text, pos) != QValidator::Acceptable) {
        state.SkipWithError("the fixture is not an allowed 253-character text");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(validator.validate(text, pos));
}
BENCHMARK(BM_PublicHostInputAllowed253)->Unit(benchmark::kMicrosecond);

// Baseline: the character-set pattern alone.
void BM_CharacterSetMatch253(benchmark::State &state)
{
    const QString text = longHost();
    static const QRegularExpression allowed(
            QRegularExpression::anchoredPattern(QStringLiteral(R"([a-zA-Z0-9.:\-]*)")));
    for (auto _ : state)
        benchmark::DoNotOptimize(allowed.match(text).hasMatch());
}
BENCHMARK(BM_CharacterSetMatch253)->Unit(benchmark::kMicrosecond);

void BM_NormalizeFakeTlsDomainInput(benchmark::State &state)
{
    if (proxyFieldRules::normalizeFakeTlsDomainInput(kPastedAddress) != "Example-CDN.com") {
        state.SkipWithError("unexpected normalised domain");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(proxyFieldRules::normalizeFakeTlsDomainInput(kPastedAddress));
}
BENCHMARK(BM_NormalizeFakeTlsDomainInput)->Unit(benchmark::kMicrosecond);

// Baseline: the toolkit's URL parser reading the host of the same text.
void BM_UrlHost(benchmark::State &state)
{
    const QString trimmed = kPastedAddress.trimmed();
    for (auto _ : state)
        benchmark::DoNotOptimize(QUrl(trimmed).host());
}
BENCHMARK(BM_UrlHost)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return runWithBaselines(argc, argv,
                            { { "BM_PublicHostInputAllowed253", "BM_CharacterSetMatch253" },
                              { "BM_NormalizeFakeTlsDomainInput", "BM_UrlHost" } },
                            { { "BM_PublicHostInputAllowed253", nullptr, 20e-6 },
                              { "BM_NormalizeFakeTlsDomainInput", nullptr, 10e-6 } });
}
