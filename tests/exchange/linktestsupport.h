#pragma once

// What the share-link reader tests share: JSON fixtures written as text, and
// the frame every link's configuration has around its one outbound.
#include "configs/inbounds.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

namespace linktest {

inline QJsonObject json(const char *text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(text), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        qFatal("bad JSON in a test table: %s", text);
    return document.object();
}

inline QString show(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// "vmess://" style payloads: base64 of a JSON text.
inline QString base64Of(const QByteArray &text,
                        QByteArray::Base64Options options = QByteArray::Base64Encoding)
{
    return QString::fromLatin1(text.toBase64(options));
}

// The one outbound of a link's configuration, or an error text saying what of
// the frame around it is wrong: exactly the local SOCKS inbound, exactly one
// outbound tagged "PROXY" with `protocol`, an empty mux and "0.0.0.0".
inline QString frameError(const QJsonObject &config, const QString &protocol, QJsonObject *outbound)
{
    if (config.keys() != QStringList({ "inbounds", "outbounds" }))
        return "top-level keys " + config.keys().join(',');
    if (config.value("inbounds").toArray() !=
        QJsonArray{ corvane::serialization::inbounds::GenerateInboundEntry() })
        return "inbounds " + show(config);
    const QJsonArray outbounds = config.value("outbounds").toArray();
    if (outbounds.size() != 1)
        return "outbounds " + show(config);
    const QJsonObject o = outbounds.first().toObject();
    if (o.keys() !=
        QStringList({ "mux", "protocol", "sendThrough", "settings", "streamSettings", "tag" }))
        return "outbound keys " + o.keys().join(',');
    if (o.value("tag") != "PROXY" || o.value("protocol") != protocol ||
        o.value("mux") != QJsonObject() || o.value("sendThrough") != "0.0.0.0")
        return "outbound frame " + show(o);
    *outbound = o;
    return QString();
}

} // namespace linktest
