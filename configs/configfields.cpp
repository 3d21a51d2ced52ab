/*
 * Reads members of stored JSON with a fallback for missing or mistyped values, and writes texts so
 * that an omitted one reads back as empty. It also keeps a client part as JSON text inside another
 * JSON object, redirects a WireGuard endpoint and compares lists without regard to order. The
 * functions share no state and change only the object passed to a put function.
 */
#include "configfields.h"

#include "core/configkeys.h"
#include "core/protocolutils.h"

#include <QJsonDocument>
#include <QJsonValue>

#include <algorithm>

namespace corvane::configFields {

QString text(const QJsonObject &json, QLatin1String key)
{
    const QJsonValue value = json.value(key);
    return value.isString() ? value.toString() : QString();
}

void putText(QJsonObject &json, QLatin1String key, const QString &value)
{
    if (!value.isEmpty())
        json.insert(key, value);
}

bool flag(const QJsonObject &json, QLatin1String key, bool defaultValue)
{
    return json.value(key).toBool(defaultValue);
}

int int32(const QJsonObject &json, QLatin1String key)
{
    const QJsonValue value = json.value(key);
    // toInt gives the default for fractions and for values outside 32 bits.
    return value.isDouble() ? value.toInt(0) : 0;
}

QStringList textList(const QJsonObject &json, QLatin1String key)
{
    QStringList list;
    const QJsonArray array = json.value(key).toArray();
    list.reserve(array.size());
    // Empty placeholders keep the positions: ["a", 5, "b"] gives three entries here but only "a"
    // and "b" from nonEmptyTextList().
    for (const QJsonValue &element : array)
        list.append(element.isString() ? element.toString() : QString());
    return list;
}

QStringList nonEmptyTextList(const QJsonObject &json, QLatin1String key)
{
    QStringList list;
    const QJsonArray array = json.value(key).toArray();
    for (const QJsonValue &element : array) {
        if (element.isString() && !element.toString().isEmpty())
            list.append(element.toString());
    }
    return list;
}

QJsonArray textArray(const QStringList &list)
{
    QJsonArray array;
    for (const QString &entry : list)
        array.append(entry);
    return array;
}

std::optional<QJsonObject> clientPart(const QJsonObject &protocolJson)
{
    const QString lastConfig = text(protocolJson, configKey::lastConfig);
    if (lastConfig.isEmpty())
        return std::nullopt;
    // The member is a string that itself contains JSON, hence the second parse. The text "{}"
    // gives a present but empty part, not nullopt.
    const QJsonDocument document = QJsonDocument::fromJson(lastConfig.toUtf8());
    if (!document.isObject())
        return std::nullopt;
    return document.object();
}

void putClientPart(QJsonObject &protocolJson, const QJsonObject &clientJson)
{
    // An empty object is stored as "{}", so clientPart() still finds a part afterwards.
    const QByteArray compact = QJsonDocument(clientJson).toJson(QJsonDocument::Compact);
    protocolJson.insert(configKey::lastConfig, QString::fromUtf8(compact));
}

namespace {

bool isWritableHost(const QString &host)
{
    if (host.isEmpty())
        return false;
    for (const QChar c : host) {
        if (c.isSpace() || c.category() == QChar::Other_Control || c == QLatin1Char('\\'))
            return false;
    }
    return true;
}

} // namespace

QString cascadeConfig(const QString &config, const QString &hostName, int port,
                      const QString &endpoint, const QString &portText)
{
    int portNumber = port;
    // A non-empty port text replaces port even when it is unreadable: with port 51820, "443" gives
    // 443 and "44x" gives 0.
    if (!portText.isEmpty()) {
        bool ok = false;
        portNumber = portText.toInt(&ok, 10);
        if (!ok)
            portNumber = 0;
    }
    // Host and port are chosen separately, so an endpoint without a port text keeps the profile's
    // own port, and a port text alone keeps its own host.
    const QString host = endpoint.isEmpty() ? hostName : endpoint;
    if (!isWritableHost(host))
        return config;
    return ProtocolUtils::replaceWireGuardEndpoint(config, host, portNumber);
}

QString effective(const QString &value, QLatin1String defaultValue)
{
    return value.isEmpty() ? QString(defaultValue) : value;
}

bool sameNonEmptyEntries(const QStringList &left, const QStringList &right)
{
    // Takes the lists by value, so the callers' lists keep their order and empty entries. "b", "",
    // "a" equals "a", "b", but "a", "a" differs from a single "a".
    auto normalised = [](QStringList list) {
        list.removeAll(QString());
        // QString's operator< compares UTF-16 code units.
        std::sort(list.begin(), list.end());
        return list;
    };
    return normalised(left) == normalised(right);
}

} // namespace corvane::configFields
