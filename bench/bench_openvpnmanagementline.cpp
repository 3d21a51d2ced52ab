// Reading OpenVPN management lines: a mix as a connected client sends them.
#include "vpn/openvpnmanagementline.h"

#include <QStringList>

#include <benchmark/benchmark.h>

namespace {

const QStringList &sampleLines()
{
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

} // namespace

BENCHMARK_MAIN();
