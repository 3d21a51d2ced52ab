#include "configs/sanitizenativeconfig.h"

#include "core/protocolconstants.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace corvane {

namespace x = protocols::xray;

namespace {

bool repairFingerprint(QJsonObject &stream, QLatin1String securityKey)
{
    if (!stream.contains(securityKey))
        return false;
    QJsonObject security = stream.value(securityKey).toObject();
    const QString fingerprint = security.value(QLatin1String("fingerprint")).toString();
    if (!fingerprint.contains(QLatin1String("Mozilla/5.0"), Qt::CaseInsensitive))
        return false;
    security.insert(QLatin1String("fingerprint"), QString(x::defaultFingerprint));
    stream.insert(securityKey, security);
    return true;
}

} // namespace

QString sanitizeNativeConfig(const QString &config)
{
    if (config.isEmpty())
        return config;
    const QJsonDocument parsed = QJsonDocument::fromJson(config.toUtf8());
    if (!parsed.isObject())
        return config;
    QJsonObject document = parsed.object();
    bool changed = false;

    QJsonArray outbounds = document.value(QLatin1String("outbounds")).toArray();
    bool outboundsChanged = false;
    for (qsizetype i = 0; i < outbounds.size(); ++i) {
        QJsonObject outbound = outbounds.at(i).toObject();
        if (!outbound.contains(QLatin1String("streamSettings")))
            continue;
        QJsonObject stream = outbound.value(QLatin1String("streamSettings")).toObject();
        const bool reality = repairFingerprint(stream, QLatin1String("realitySettings"));
        const bool tls = repairFingerprint(stream, QLatin1String("tlsSettings"));
        if (reality || tls) {
            outbound.insert(QLatin1String("streamSettings"), stream);
            outbounds.replace(i, outbound);
            outboundsChanged = true;
        }
    }
    if (outboundsChanged) {
        document.insert(QLatin1String("outbounds"), outbounds);
        changed = true;
    }

    // A local proxy on any other address (the tunnel address, 0.0.0.0, or
    // none given, which the engine takes as every address) would serve the
    // local network without authentication.
    QJsonArray inbounds = document.value(QLatin1String("inbounds")).toArray();
    bool inboundsChanged = false;
    for (qsizetype i = 0; i < inbounds.size(); ++i) {
        QJsonObject inbound = inbounds.at(i).toObject();
        if (inbound.value(QLatin1String("listen")).toString() == x::defaultLocalListenAddr)
            continue;
        inbound.insert(QLatin1String("listen"), QString(x::defaultLocalListenAddr));
        inbounds.replace(i, inbound);
        inboundsChanged = true;
    }
    if (inboundsChanged) {
        document.insert(QLatin1String("inbounds"), inbounds);
        changed = true;
    }

    // The engine runs as root: a log path in an imported document could
    // create or overwrite any file. "none" and empty texts are not paths.
    if (document.value(QLatin1String("log")).isObject()) {
        QJsonObject log = document.value(QLatin1String("log")).toObject();
        bool logChanged = false;
        for (QLatin1String key : { QLatin1String("access"), QLatin1String("error") }) {
            const QJsonValue value = log.value(key);
            if (value.isString() && !value.toString().isEmpty()
                && value.toString() != QLatin1String("none")) {
                log.remove(key);
                logChanged = true;
            }
        }
        if (logChanged) {
            document.insert(QLatin1String("log"), log);
            changed = true;
        }
    }

    if (!changed)
        return config;
    return QString::fromUtf8(QJsonDocument(document).toJson(QJsonDocument::Compact));
}

} // namespace corvane
