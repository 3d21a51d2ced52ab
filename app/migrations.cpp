#include "app/migrations.h"

#include "app/services/buildinfo.h"

#include <QStringList>

Migrations::Migrations(QObject *parent)
    : Migrations(QString::fromLatin1(corvane::buildInfo::version), parent)
{
}

Migrations::Migrations(const QString &version, QObject *parent) : QObject(parent)
{
    parse(version);
}

void Migrations::parse(const QString &version)
{
    const QStringList parts = version.split(QLatin1Char('.'));
    if (parts.size() > 2) {
        // toInt gives 0 for a part that is not a number.
        m_major = parts.at(0).toInt();
        m_minor = parts.at(1).toInt();
        m_patch = parts.at(2).toInt();
    }
    if (parts.size() == 4)
        m_build = parts.at(3).toInt();
}

void Migrations::doMigrations()
{
    if (m_major == 3)
        migrateV3();
}

void Migrations::migrateV3()
{
    // Nothing changed in the stored data for this major version.
}
