// Rewriting an OpenVPN profile of about 20 KB with inline keys (the program's
// own template form with a certificate chain), against a bare split of the
// same text into lines as the baseline. The goal is at most 1 ms a profile.
#include "configs/openvpnprofilesanitizer.h"

#include "baselinereporter.h"

#include <QString>

namespace {

QString pem(const QString &label, int lines, QChar fill)
{
    QString text = QStringLiteral("-----BEGIN %1-----\n").arg(label);
    for (int i = 0; i < lines; ++i)
        text += QString(64, fill) + QLatin1Char('\n');
    return text + QStringLiteral("-----END %1-----\n").arg(label);
}

QString profile()
{
    QString text = QStringLiteral(
            "client\ndev tun\nproto udp\nresolv-retry infinite\nnobind\npersist-key\n"
            "persist-tun\ncipher AES-256-GCM\nauth SHA512\nverb 3\ntls-client\n"
            "tls-version-min 1.2\nkey-direction 1\nremote-cert-tls server\n\n"
            "dhcp-option DNS 1.1.1.1\ndhcp-option DNS 1.0.0.1\n\nremote 203.0.113.7 1194\n\n");
    // A CA bundle of several certificates brings the profile to about 20 KB.
    text += QStringLiteral("<ca>\n");
    for (int i = 0; i < 10; ++i)
        text += QStringLiteral("Certificate:\n    Data: a text dump openssl writes\n") +
                pem(QStringLiteral("CERTIFICATE"), 25, QLatin1Char(char('A' + i)));
    text += QStringLiteral("</ca>\n<cert>\n") +
            pem(QStringLiteral("CERTIFICATE"), 25, QLatin1Char('Q')) +
            QStringLiteral("</cert>\n<key>\n") +
            pem(QStringLiteral("PRIVATE KEY"), 26, QLatin1Char('K')) +
            QStringLiteral("</key>\n<tls-auth>\n#\n# 2048 bit OpenVPN static key\n#\n"
                           "-----BEGIN OpenVPN Static key V1-----\n") +
            QStringLiteral("0123456789abcdef0123456789abcdef\n").repeated(16) +
            QStringLiteral("-----END OpenVPN Static key V1-----\n</tls-auth>\n"
                           "redirect-gateway def1 ipv6 bypass-dhcp\nblock-ipv6\n"
                           "script-security 2\nup /opt/vadevodive/update-resolv-conf.sh\n"
                           "down /opt/vadevodive/update-resolv-conf.sh\n");
    return text;
}

const QString kScript = QStringLiteral("/opt/vadevodive/update-resolv-conf.sh");

void BM_RewriteProfile(benchmark::State &state)
{
    const QString text = profile();
    state.counters["profile bytes"] = double(text.toUtf8().size());
    for (auto _ : state) {
        OpenVpnProfileSanitizer::Result result = OpenVpnProfileSanitizer::rewrite(text, kScript);
        if (!result.ok())
            state.SkipWithError("profile refused");
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(state.iterations() * text.size() * 2);
}
BENCHMARK(BM_RewriteProfile)->Unit(benchmark::kMicrosecond);

// Baseline: the same text split into lines, as any reader must at least do.
void BM_SplitLines(benchmark::State &state)
{
    const QString text = profile();
    for (auto _ : state) {
        QStringList lines = text.split(QLatin1Char('\n'));
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(state.iterations() * text.size() * 2);
}
BENCHMARK(BM_SplitLines)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return runWithBaselines(argc, argv, { { "BM_RewriteProfile", "BM_SplitLines" } },
                            { { "BM_RewriteProfile", nullptr, 1e-3 } });
}
