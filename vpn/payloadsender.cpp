/*
 * Sends configured payloads one after another over UDP or TCP and, where an entry names an
 * expected reply, waits for it and compares the bytes. An entry is checked first, then both byte
 * strings are built from their tag templates, and only then is a socket opened that lives no
 * longer than the entry. The outcome goes to the log alone: a failed entry neither reaches the
 * caller nor stops the next one. Connecting and waiting hold up the caller, though the reply wait
 * runs a nested event loop, so other events of the thread may be handled meanwhile.
 */
#include "vpn/payloadsender.h"

#include "core/configkeys.h"
#include "core/networkutilities.h"

#include <QDebug>
#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkDatagram>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>
#include <QUdpSocket>

#include <cmath>
#include <limits>

namespace configKey = corvane::configKey;

namespace {

// Only text inside angle brackets matches, so anything between tags in a template adds no bytes.
const QRegularExpression &tagRegExp()
{
    static const QRegularExpression expression(QStringLiteral("<([^>]*)>"));
    return expression;
}

// 0 for anything but a whole number; a negative wait would never end, so it
// counts as 0 too; huge values stop at the largest wait a timer takes.
int timeoutFrom(const QJsonValue &value)
{
    // A number written as a JSON string is not converted: "500" gives 0, as does 1.5.
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    if (!std::isfinite(number) || std::trunc(number) != number || number <= 0)
        return 0;
    // Tested before the cast, because converting a double beyond the int range is undefined.
    if (number >= std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    return static_cast<int>(number);
}

// Collects the reply until it is as long as the expected bytes, the wait ends
// or a TCP peer closes. UDP replies count only when they come from the
// endpoint itself, one whole datagram at a time, so a stray sender cannot
// answer for it.
QByteArray waitForResponse(QAbstractSocket *socket, qsizetype expectedSize, int timeoutMs,
                           const QHostAddress &peer, quint16 peerPort)
{
    QByteArray received;
    QEventLoop loop;
    auto *udp = qobject_cast<QUdpSocket *>(socket);

    auto readAvailable = [&] {
        if (udp) {
            while (udp->hasPendingDatagrams()) {
                // A stray datagram must be received as well, or it would stay pending and this
                // loop would not end.
                const QNetworkDatagram datagram = udp->receiveDatagram();
                if (datagram.senderPort() == peerPort &&
                    datagram.senderAddress().isEqual(peer, QHostAddress::TolerantConversion))
                    received += datagram.data();
            }
        } else {
            received += socket->readAll();
        }
        // Length alone ends the wait. Surplus bytes are kept, so 6 bytes against an expected 4 end
        // it too and later count as a mismatch.
        if (received.size() >= expectedSize)
            loop.quit();
    };

    QTimer timer;
    timer.setSingleShot(true);
    // A coarse timer may end the wait up to 5 % early.
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    // The loop is the context object, so these connections end with it and cannot call lambdas
    // whose captured locals are gone.
    QObject::connect(socket, &QIODevice::readyRead, &loop, readAvailable);
    if (!udp) {
        QObject::connect(socket, &QAbstractSocket::disconnected, &loop, [&] {
            received += socket->readAll();
            loop.quit();
        });
    }

    // Bytes that came in while connecting or writing may have had their readyRead already, so they
    // are fetched here.
    if (!udp && socket->bytesAvailable() > 0)
        received += socket->readAll();
    // Quitting a loop that is not yet running has no effect, and a peer already gone sends no
    // further disconnected signal. Without this return either case would sit out the whole
    // timeout.
    if (received.size() >= expectedSize ||
        (!udp && socket->state() != QAbstractSocket::ConnectedState))
        return received;

    // Started once, so it limits the whole reply and not the gap between its pieces.
    timer.start(timeoutMs);
    loop.exec();
    return received;
}

} // namespace

void PayloadSender::sendAll(const QJsonArray &entries)
{
    // The index counts skipped non-object elements too, so the logs give the entry's position in
    // the array.
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QJsonValue element = entries.at(i);
        if (element.isObject())
            sendEntry(element.toObject(), static_cast<int>(i));
    }
}

// Joins the bytes of the tags in order, up to maxPayloadBytes. "<b 0x0aff><r 4>" gives 0a ff and
// then 4 random bytes, 6 in all. An unknown tag or a bad count adds nothing and the rest is still
// built.
QByteArray PayloadSender::buildPayload(const QString &templateText)
{
    QByteArray bytes;
    auto append = [&bytes](const QByteArray &part) {
        bytes += part.left(maxPayloadBytes - bytes.size());
    };

    QRegularExpressionMatchIterator it = tagRegExp().globalMatch(templateText);
    while (it.hasNext() && bytes.size() < maxPayloadBytes) {
        const QRegularExpressionMatch match = it.next();
        const QStringList words =
                match.captured(1).simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.isEmpty())
            continue;

        const QString tag = words.first().toLower();
        // Only the second word counts, so hex is written without spaces: "<b 0a ff>" gives just
        // 0a.
        const QString argument = words.size() > 1 ? words.at(1) : QString();
        if (tag == QLatin1String("b")) {
            QString hex = argument;
            // The prefix has to go because fromHex skips the x but reads the 0 as a digit: "0x0a"
            // would become 00 0a.
            if (hex.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
                hex.remove(0, 2);
            append(QByteArray::fromHex(hex.toLatin1()));
        } else if (tag == QLatin1String("r")) {
            bool ok = false;
            const int count = argument.toInt(&ok);
            if (!ok || count <= 0)
                continue;
            // Cut to the room left before allocating, so a huge count cannot ask for a huge
            // buffer.
            const qsizetype take = std::min<qsizetype>(count, maxPayloadBytes - bytes.size());
            QByteArray random(take, Qt::Uninitialized);
            for (char &byte : random)
                byte = static_cast<char>(QRandomGenerator::global()->bounded(256));
            append(random);
        } else {
            qWarning() << "PayloadSender: unknown payload tag" << tag;
        }
    }
    return bytes;
}

void PayloadSender::sendEntry(const QJsonObject &entry, int index)
{
    const QString endpoint = entry.value(configKey::sendPayloadEndpoint).toString();
    const qsizetype colon = endpoint.lastIndexOf(QLatin1Char(':'));
    // Refuses a missing colon (-1), an empty host (0) and an empty port. In "host:53" the colon is
    // at 4 and the last index is 6, so it passes.
    if (colon <= 0 || colon == endpoint.size() - 1) {
        qWarning() << "PayloadSender: skipping entry" << index << "- invalid endpoint" << endpoint;
        return;
    }
    const QString host = endpoint.left(colon);
    bool portOk = false;
    const uint port = endpoint.mid(colon + 1).toUInt(&portOk);
    if (!portOk || port < 1 || port > 65535) {
        qWarning() << "PayloadSender: skipping entry" << index << "- invalid endpoint" << endpoint;
        return;
    }

    const QString protocol = entry.value(configKey::sendPayloadProtocol).toString().toLower();
    const int timeoutMs = timeoutFrom(entry.value(configKey::sendPayloadTimeoutMs));
    const QByteArray payload = buildPayload(entry.value(configKey::sendPayloadData).toString());
    const QByteArray expected =
            buildPayload(entry.value(configKey::sendPayloadExpectedResponse).toString());

    if (protocol != configKey::protoUdp && protocol != configKey::protoTcp) {
        qWarning() << "PayloadSender: skipping entry" << index << "- unsupported protocol"
                   << protocol;
        return;
    }

    QString resolved = NetworkUtilities::getIPAddress(host);
    // QHostAddress reads literal addresses only and looks nothing up, so a name that stays
    // unresolved leaves the address null.
    if (resolved.isEmpty())
        resolved = host;
    const QHostAddress address(resolved);
    const auto peerPort = static_cast<quint16>(port);

    QUdpSocket udp;
    QTcpSocket tcp;
    QAbstractSocket *socket = nullptr;

    if (protocol == configKey::protoUdp) {
        // An empty payload returns 0 and counts as sent; only a negative result is a failure.
        if (udp.writeDatagram(payload, address, peerPort) < 0) {
            qWarning() << "PayloadSender: entry" << index << "- udp write failed to" << endpoint
                       << udp.errorString();
            return;
        }
        socket = &udp;
    } else {
        tcp.connectToHost(address, peerPort, QIODevice::ReadWrite);
        // The reply wait gets the full timeout again, so with 3000 a TCP entry may take about 6000
        // ms.
        if (!tcp.waitForConnected(timeoutMs)) {
            qWarning() << "PayloadSender: entry" << index << "- tcp connect failed to" << endpoint
                       << tcp.errorString();
            return;
        }
        if (tcp.write(payload) != payload.size()) {
            qWarning() << "PayloadSender: entry" << index << "- tcp write failed to" << endpoint
                       << tcp.errorString();
            return;
        }
        // Writing only fills the socket's buffer. An entry without an expected reply returns
        // before any event loop runs, and destroying the socket drops what is still buffered.
        tcp.flush();
        socket = &tcp;
    }

    if (expected.isEmpty()) {
        qInfo() << "PayloadSender: entry" << index << "-" << protocol << "payload sent to"
                << endpoint;
        return;
    }

    const QByteArray received =
            waitForResponse(socket, expected.size(), timeoutMs, address, peerPort);
    // Empty also covers a TCP peer that closed without answering; a partial reply is logged as a
    // mismatch instead.
    if (received.isEmpty()) {
        qWarning() << "PayloadSender: entry" << index << "-" << protocol << "response timeout from"
                   << endpoint;
    } else if (received == expected) {
        qInfo() << "PayloadSender: entry" << index << "-" << protocol
                << "expected response received from" << endpoint;
    } else {
        qWarning() << "PayloadSender: entry" << index << "-" << protocol << "response mismatch from"
                   << endpoint;
    }
}
