#pragma once

// Shared by the tests of the hosted-service models: the role table every list
// model must keep, the JSON fixtures, and the local time zone a date is shown
// in.

#include <QAbstractItemModel>
#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QTest>

#include <time.h>

namespace apimodeltest {

// Roles numbered from 257 in exactly this order, and nothing else answers:
// an unknown role, a row outside the list and an invalid index give an
// invalid value.
inline void checkRoleTable(const QAbstractItemModel &model, const QList<QByteArray> &names)
{
    const QHash<int, QByteArray> roles = model.roleNames();
    QCOMPARE(roles.size(), names.size());
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(roles.value(Qt::UserRole + 1 + i), names.at(i));

    const int rows = model.rowCount();
    QVERIFY2(rows > 0, "the role table is checked on a filled model");
    const QModelIndex first = model.index(0, 0);
    QVERIFY(!model.data(first, Qt::DisplayRole).isValid());
    QVERIFY(!model.data(first, Qt::UserRole).isValid());
    QVERIFY(!model.data(first, Qt::UserRole + 1 + int(names.size())).isValid());
    for (int role = Qt::UserRole + 1; role <= Qt::UserRole + int(names.size()); ++role) {
        QVERIFY(!model.data(QModelIndex(), role).isValid());
        // The row past the end.
        QVERIFY(!model.data(model.index(rows, 0), role).isValid());
    }
}

// A fixture of tests/models/fixtures as one JSON object.
inline QJsonObject fixture(const char *name)
{
    QFile file(qEnvironmentVariable("CORVANE_TEST_SOURCE_DIR") + QStringLiteral("/fixtures/") +
               QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("fixture %s is missing", name);
    return QJsonDocument::fromJson(file.readAll()).object();
}

inline QJsonObject objectOf(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

inline QJsonArray arrayOf(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).array();
}

// Sets TZ for the scope (an empty name: UTC) and puts the old one back; the
// C library re-reads it, and Qt asks the C library for local time.
class ScopedTimeZone
{
public:
    explicit ScopedTimeZone(const QByteArray &zone)
        : m_hadOld(qEnvironmentVariableIsSet("TZ")), m_old(qgetenv("TZ"))
    {
        qputenv("TZ", zone.isEmpty() ? QByteArray("UTC") : zone);
        tzset();
    }
    ~ScopedTimeZone()
    {
        if (m_hadOld)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone &) = delete;
    ScopedTimeZone &operator=(const ScopedTimeZone &) = delete;

private:
    bool m_hadOld;
    QByteArray m_old;
};

} // namespace apimodeltest
