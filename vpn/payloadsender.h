#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// Sends a gateway entry's pre-connection payloads ("send_payload") over UDP or
// TCP, each optionally checked against an expected reply. Every outcome is
// only logged: nothing here can stop a connection. Blocks the calling thread
// while it resolves and connects, and runs a nested event loop while it waits
// for a reply.
//
// Payloads are templates: "<b 0x1603>" gives literal bytes, "<r 4>" four random
// bytes; text outside tags is ignored.
class PayloadSender
{
public:
    PayloadSender() = delete;

    // A built payload never exceeds this many bytes: a short "<r n>" must not
    // make a stored entry allocate gigabytes. Larger than any UDP datagram.
    static constexpr qsizetype maxPayloadBytes = 65536;

    static void sendAll(const QJsonArray &entries);
    static void sendEntry(const QJsonObject &entry, int index);
    static QByteArray buildPayload(const QString &templateText);
};
