/*
 * Builds, reads, secures and prunes the local SOCKS inbound of an Xray JSON document. Reading,
 * securing and keeping share one search, so they agree on the same inbound: the first whose
 * protocol is "socks". Qt's JSON values are copies, so each change is made on a copy and written
 * back from the inside out. Accounts have to be dropped before EnsureInboundAuth runs, since
 * dropping them afterwards would remove the credentials it has just returned.
 */
#include "configs/inbounds.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QRandomGenerator>
#include <QTcpServer>

namespace corvane::serialization::inbounds {

// Where and how the local inbound of an imported link listens: loopback only.
const QString listen = QStringLiteral("127.0.0.1");
const QString protocol = QStringLiteral("socks");

namespace {

const QLatin1String socksProtocol("socks");

// Returns -1 when nothing matches. An entry that is not an object reads as an empty one, has no
// protocol and is passed over.
int indexOfSocksInbound(const QJsonArray &inbounds)
{
    for (qsizetype i = 0; i < inbounds.size(); ++i) {
        const QString protocol =
                inbounds.at(i).toObject().value(QLatin1String("protocol")).toString();
        if (protocol.compare(socksProtocol, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

// `bytes` bytes from the system's secure random source as lower-case hex.
QString generateRandomHex(int bytes)
{
    // The generator fills whole 32-bit words, so the buffer is rounded up to a multiple of four
    // and cut back afterwards: 5 bytes need a buffer of 8, while 8 and 16 fit exactly.
    QByteArray buffer((bytes + 3) / 4 * 4, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(buffer.data()),
                                          buffer.size() / 4);
    return QString::fromLatin1(buffer.left(bytes).toHex());
}

} // namespace

QJsonObject GenerateInboundEntry()
{
    return QJsonObject{ { QLatin1String("listen"), listen },
                        { QLatin1String("port"), defaultSocksPort },
                        { QLatin1String("protocol"), protocol },
                        { QLatin1String("settings"),
                          QJsonObject{ { QLatin1String("udp"), true } } } };
}

InboundCredentials GetInboundCredentials(const QJsonObject &config)
{
    InboundCredentials credentials;
    const QJsonArray inbounds = config.value(QLatin1String("inbounds")).toArray();
    const int index = indexOfSocksInbound(inbounds);
    if (index < 0)
        return credentials;
    const QJsonObject inbound = inbounds.at(index).toObject();
    // A port that is missing or stored as text gives 10808, because toInt converts only JSON
    // numbers.
    credentials.port = inbound.value(QLatin1String("port")).toInt(defaultSocksPort);
    const QJsonArray accounts = inbound.value(QLatin1String("settings"))
                                        .toObject()
                                        .value(QLatin1String("accounts"))
                                        .toArray();
    // Only the first account is reported, the same one that EnsureInboundAuth examines.
    if (!accounts.isEmpty()) {
        const QJsonObject account = accounts.first().toObject();
        credentials.user = account.value(QLatin1String("user")).toString();
        credentials.pass = account.value(QLatin1String("pass")).toString();
    }
    return credentials;
}

InboundAuthResult EnsureInboundAuth(QJsonObject &config)
{
    InboundAuthResult result;
    QJsonArray inbounds = config.value(QLatin1String("inbounds")).toArray();
    const int index = indexOfSocksInbound(inbounds);
    if (index < 0) {
        result.credentials = GetInboundCredentials(config);
        return result;
    }
    // From here on only copies change; config itself is written once, near the end, so the early
    // return below leaves it untouched.
    QJsonObject inbound = inbounds.at(index).toObject();

    // The port is only free at this moment; the engine binds it shortly after.
    int port = 0;
    {
        QTcpServer probe;
        // Port 0 lets the system pick a free port, which serverPort then reports.
        if (!probe.listen(QHostAddress::LocalHost, 0)) {
            result.error = corvane::ErrorCode::InternalError;
            result.errorMessage = QStringLiteral(
                    "Failed to bind a local TCP port on 127.0.0.1 for SOCKS inbound "
                    "(QTcpServer::listen failed; possible permission or OS network error).");
            return result;
        }
        port = probe.serverPort();
        // The port has to be released before the engine can bind it.
        probe.close();
    }
    inbound.insert(QLatin1String("port"), port);

    QJsonObject settings = inbound.value(QLatin1String("settings")).toObject();
    const QJsonArray accounts = settings.value(QLatin1String("accounts")).toArray();
    const QJsonObject account = accounts.isEmpty() ? QJsonObject() : accounts.first().toObject();
    QString user = account.value(QLatin1String("user")).toString();
    QString pass = account.value(QLatin1String("pass")).toString();
    // An account with only one of the two is discarded, and the new array replaces any further
    // accounts too.
    if (user.isEmpty() || pass.isEmpty()) {
        user = generateRandomHex(8);
        pass = generateRandomHex(16);
        settings.insert(QLatin1String("accounts"),
                        QJsonArray{ QJsonObject{ { QLatin1String("user"), user },
                                                 { QLatin1String("pass"), pass } } });
    }
    // Set for a kept account as well, since its inbound may not have asked for a password before.
    settings.insert(QLatin1String("auth"), QLatin1String("password"));

    inbound.insert(QLatin1String("settings"), settings);
    inbounds.replace(index, inbound);
    config.insert(QLatin1String("inbounds"), inbounds);

    result.credentials = { user, pass, port };
    return result;
}

int KeepOnlyOwnInbound(QJsonObject &config)
{
    const QLatin1String key("inbounds");
    if (!config.contains(key))
        return 0;
    const QJsonArray inbounds = config.value(key).toArray();
    const int index = indexOfSocksInbound(inbounds);
    QJsonArray kept;
    if (index >= 0)
        kept.append(inbounds.at(index));
    // Also replaces a value that is not an array with an empty array; the result is then 0.
    config.insert(key, kept);
    // With three inbounds of which one is SOCKS, one is kept and 2 is returned.
    return int(inbounds.size() - kept.size());
}

void DropInboundAccounts(QJsonObject &config)
{
    const QLatin1String key("inbounds");
    if (!config.value(key).isArray())
        return;
    QJsonArray inbounds = config.value(key).toArray();
    for (qsizetype i = 0; i < inbounds.size(); ++i) {
        QJsonObject inbound = inbounds.at(i).toObject();
        QJsonObject settings = inbound.value(QLatin1String("settings")).toObject();
        // Inbounds without accounts are skipped, so they do not gain an empty settings object.
        if (!settings.contains(QLatin1String("accounts")))
            continue;
        settings.remove(QLatin1String("accounts"));
        inbound.insert(QLatin1String("settings"), settings);
        inbounds.replace(i, inbound);
    }
    config.insert(key, inbounds);
}

} // namespace corvane::serialization::inbounds
