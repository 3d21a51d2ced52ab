#pragma once

#include <QObject>

// The version-gated migrations hook that runs first at start-up. The version
// comes from the application's version text ("major.minor.patch[.build]").
class Migrations : public QObject
{
    Q_OBJECT

public:
    explicit Migrations(QObject *parent = nullptr);
    // Parses the given text instead of the application's (tests).
    explicit Migrations(const QString &version, QObject *parent = nullptr);

    void doMigrations();

    int major() const { return m_major; }
    int minor() const { return m_minor; }
    int patch() const { return m_patch; }
    int build() const { return m_build; }

private:
    void parse(const QString &version);
    void migrateV3();

    int m_major = 0;
    int m_minor = 0;
    int m_patch = 0;
    int m_build = 0;
};
