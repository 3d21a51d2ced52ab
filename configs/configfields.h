#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QLatin1String>
#include <QString>
#include <QStringList>

#include <optional>

// The lenient reading and sparse writing that every stored configuration
// shares: a missing key or a value of the wrong JSON type reads as the member's
// default, and empty texts are left out when writing.
namespace corvane::configFields {

// The text under key; anything but a JSON string gives the empty text.
QString text(const QJsonObject &json, QLatin1String key);

// Writes the text under key only when it is not empty.
void putText(QJsonObject &json, QLatin1String key, const QString &value);

// The bool under key; anything but a JSON bool gives defaultValue.
bool flag(const QJsonObject &json, QLatin1String key, bool defaultValue);

// The number under key when it is a JSON number with an exact 32-bit integer
// value; anything else gives 0.
int int32(const QJsonObject &json, QLatin1String key);

// Every element of the array under key in order, an element that is not a
// string as an empty entry; no array gives the empty list.
QStringList textList(const QJsonObject &json, QLatin1String key);

// Only the non-empty string elements of the array under key, in order.
QStringList nonEmptyTextList(const QJsonObject &json, QLatin1String key);

// The list as a JSON array of strings, empty entries included.
QJsonArray textArray(const QStringList &list);

// The issued client part kept as compact JSON text under "last_config": absent
// when the text is missing, empty, malformed or not a JSON object.
std::optional<QJsonObject> clientPart(const QJsonObject &protocolJson);

// Stores the client part as compact JSON text under "last_config".
void putClientPart(QJsonObject &protocolJson, const QJsonObject &clientJson);

// Points the Endpoint line of a WireGuard-family profile at a cascade entry
// server, or back at the profile's own host and port when endpoint and
// portText are both empty. A port text that is not a decimal 32-bit integer
// gives port 0. The text stays unchanged when there is no host to write, or
// when the host holds white space, control characters or a backslash: such a
// value could only break the line or smuggle further lines into the profile.
QString cascadeConfig(const QString &config, const QString &hostName, int port,
                      const QString &endpoint, const QString &portText);

// The member, or the default while the member is empty.
QString effective(const QString &value, QLatin1String defaultValue);

// Whether two lists hold the same non-empty entries, in any order; duplicates count.
bool sameNonEmptyEntries(const QStringList &left, const QStringList &right);

} // namespace corvane::configFields
