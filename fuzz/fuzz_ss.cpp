// ss:// links, both forms; an accepted link is written and read again.
#include "exchange/ss.h"

#include <QJsonArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace corvane::serialization;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The size is passed because the input has no terminating zero; bytes that are not valid UTF-8
    // become replacement characters.
    const QString link = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    QString alias;
    QString error;
    const QJsonObject config = ss::Deserialize(link, alias, error);
    // An empty object means the link was refused, a normal outcome for random input.
    if (config.isEmpty())
        return 0;
    // A server we accepted must survive our own writer.
    const QJsonObject s = config.value(QLatin1String("outbounds"))
                                  .toArray()
                                  .at(0)
                                  .toObject()
                                  .value(QLatin1String("settings"))
                                  .toObject()
                                  .value(QLatin1String("servers"))
                                  .toArray()
                                  .at(0)
                                  .toObject();
    ShadowSocksServerObject server;
    server.address = s.value(QLatin1String("address")).toString();
    server.port = s.value(QLatin1String("port")).toInt();
    server.method = s.value(QLatin1String("method")).toString();
    server.password = s.value(QLatin1String("password")).toString();
    // A missing or non-numeric port reads as 0 through toInt, so it aborts here just as 65536
    // does, while 1 and 65535 pass.
    if (server.port < 1 || server.port > 65535)
        std::abort();
    QString again;
    // Only a crash while writing or rereading counts here; the second result is not compared with
    // the first.
    ss::Deserialize(ss::Serialize(server, alias), again, error);
    return 0;
}
