/*
 * Maps a location code to the address of its compiled-in flag picture and registers that lookup
 * for QML.
 */
#include "app/ui/countryflags.h"

#include <QFile>
#include <QQmlEngine>

QString CountryFlags::source(const QString &code)
{
    // Codes are letters only: anything else cannot name a file of ours.
    if (code.isEmpty() || code.size() > 8)
        return QString();
    for (const QChar c : code) {
        if (c < QLatin1Char('A') || c > QLatin1Char('Z'))
            return QString();
    }
    // QFile wants the ":/" form and QML the "qrc:/" form, so "DE" is looked up as
    // ":/countriesFlags/images/flagKit/DE.svg" and returned with "qrc" in front.
    const QString path = QStringLiteral(":/countriesFlags/images/flagKit/%1.svg").arg(code);
    return QFile::exists(path) ? QStringLiteral("qrc") + path : QString();
}

void CountryFlags::registerQmlType()
{
    qmlRegisterSingletonType<CountryFlags>(
            "CountryFlags", 1, 0, "CountryFlags",
            [](QQmlEngine *, QJSEngine *) -> QObject * { return new CountryFlags; });
}
