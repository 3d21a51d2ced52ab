// Reading OpenVPN management lines: a mix as a connected client sends them,
// next to the least any reader of such a line does (its white space made
// single, split at the first colon and at commas).
#include "vpn/openvpnmanagementline.h"

#include "baselinereporter.h"

#include <QStringList>

namespace {

const QStringList &sampleLines()
{
    // Built once, on the first call, which both callers make before their timed loop. The lines
    // keep their "\r\n" and the commas and colons inside messages, so a reader has to cope with
    // them.
    static const QStringList lines = {
        QStringLiteral(">BYTECOUNT:2013,2003\r\n"),
        QStringLiteral(">LOG:1797150701,,TLS: tls_multi_process: initial untrusted session "
                       "promoted to trusted\r\n"),
        QStringLiteral(">STATE:1797150701,CONNECTED,SUCCESS,,127.0.0.1,41195,,\r\n"),
        QStringLiteral(">LOG:1797150701,,PUSH: Received control message: 'PUSH_REPLY,route "
                       "10.8.0.1,topology net30,ping 10,ping-restart 120,ifconfig 10.8.0.6 "
                       "10.8.0.5,peer-id 0,cipher AES-256-GCM'\r\n"),
        QStringLiteral(">LOG:1797150701,,ROUTE_GATEWAY 192.0.2.1/255.255.255.0 IFACE=eth0 "
                       "HWADDR=02:fc:00:00:00:01\r\n"),
        QStringLiteral(">LOG:1797150701,,net_route_v4_best_gw result: via 192.0.2.1 dev eth0\r\n"),
        QStringLiteral(">BYTECOUNT:2050,2040\r\n"),
        QStringLiteral(">INFO:OpenVPN Management Interface Version 5 -- type 'help' for more "
                       "info\r\n"),
    };
    return lines;
}

void BM_ParseManagementLines(benchmark::State &state)
{
    const QStringList &lines = sampleLines();
    qsizetype i = 0;
    for (auto _ : state) {
        OpenVpnManagementLine line = OpenVpnManagementLine::parse(lines.at(i));
        benchmark::DoNotOptimize(line);
        // Steps through the eight samples and back to the first, so the time per item is an
        // average over the mix. The baseline loop does the same step, so its cost falls on both
        // sides.
        i = (i + 1) % lines.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ParseManagementLines);

void BM_ParseByteCountLine(benchmark::State &state)
{
    const QString line = QStringLiteral(">BYTECOUNT:123456789,987654321\r\n");
    for (auto _ : state) {
        OpenVpnManagementLine parsed = OpenVpnManagementLine::parse(line);
        benchmark::DoNotOptimize(parsed);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ParseByteCountLine);

// For ">BYTECOUNT:2013,2003\r\n", simplified() drops the line end, the colon is at 10, and the
// result is ">BYTECOUNT", "2013", "2003". Only the first colon splits, so later ones stay in the
// text, and empty fields between commas are kept. Without a colon, indexOf gives -1 and the whole
// text becomes the first part as well as being split at commas.
QStringList bareSplit(const QString &line)
{
    const QString text = line.simplified();
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    QStringList parts = text.mid(colon + 1).split(QLatin1Char(','));
    parts.prepend(text.left(colon));
    return parts;
}

void BM_BareSplitLines(benchmark::State &state)
{
    const QStringList &lines = sampleLines();
    qsizetype i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bareSplit(lines.at(i)));
        i = (i + 1) % lines.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BareSplitLines);

// The byte counts read as numbers too.
void BM_BareSplitByteCountLine(benchmark::State &state)
{
    const QString line = QStringLiteral(">BYTECOUNT:123456789,987654321\r\n");
    for (auto _ : state) {
        const QStringList parts = bareSplit(line);
        // The name is at index 0, so the counts are at 1 and 2. value() returns an empty string
        // for a missing part, which converts to 0 instead of failing. Adding the two numbers, here
        // 1111111110, keeps both conversions in use.
        benchmark::DoNotOptimize(parts.value(1).toULongLong() + parts.value(2).toULongLong());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BareSplitByteCountLine);

} // namespace

int main(int argc, char **argv)
{
    // Each pair puts a benchmark before its baseline. The names are plain strings that the
    // compiler does not check against the registered functions, so renaming a function means
    // changing it here too.
    return runWithBaselines(argc, argv,
                            { { "BM_ParseManagementLines", "BM_BareSplitLines" },
                              { "BM_ParseByteCountLine", "BM_BareSplitByteCountLine" } });
}
