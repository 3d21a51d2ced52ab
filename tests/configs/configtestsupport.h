#pragma once

// Helpers shared by the configuration tests: JSON written inline in the data
// tables, readable comparisons and the committed fixtures.

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QTest>

namespace configtest {

// An object from JSON text; a typo in a table fails loudly instead of reading
// as an empty object.
inline QJsonObject obj(const char *json)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(json), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        qFatal("bad JSON in a test table: %s", json);
    return document.object();
}

// Compact text, so that QCOMPARE prints both sides of a difference.
inline QByteArray text(const QJsonObject &json)
{
    return QJsonDocument(json).toJson(QJsonDocument::Compact);
}

inline QByteArray fixture(const char *name)
{
    const QString path = qEnvironmentVariable("CORVANE_TEST_SOURCE_DIR") +
            QLatin1String("/fixtures/") + QLatin1String(name);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(path));
    return file.readAll();
}

inline QJsonObject fixtureObject(const char *name)
{
    return QJsonDocument::fromJson(fixture(name)).object();
}

// The same protocol object with "last_config" holding the given JSON value, for
// the rows that every VPN record reads alike: only a text that parses to a JSON
// object gives a client part, and the server keys are read either way.
inline void addLastConfigRows(const QJsonObject &serverKeys)
{
    QTest::addColumn<QJsonObject>("json");
    QTest::addColumn<bool>("hasClient");

    auto row = [&](const char *name, const QJsonValue &lastConfig, bool hasClient) {
        QJsonObject json = serverKeys;
        if (!lastConfig.isUndefined())
            json.insert(QLatin1String("last_config"), lastConfig);
        QTest::newRow(name) << json << hasClient;
    };
    row("missing", QJsonValue(QJsonValue::Undefined), false);
    row("empty text", QString(), false);
    row("malformed text", QStringLiteral("{\"config\":"), false);
    row("array text", QStringLiteral("[{\"config\":\"x\"}]"), false);
    row("null text", QStringLiteral("null"), false);
    row("bare string text", QStringLiteral("\"config\""), false);
    row("number text", QStringLiteral("42"), false);
    row("JSON null", QJsonValue(QJsonValue::Null), false);
    row("object instead of text", QJsonObject{ { QStringLiteral("config"), QStringLiteral("x") } },
        false);
    row("empty object text", QStringLiteral("{}"), true);
    row("object text", QStringLiteral("{\"clientId\":\"id-1\"}"), true);
    row("object text with spaces", QStringLiteral(" {\n \"clientId\" : \"id-1\" }\n"), true);
}

} // namespace configtest
