#pragma once

#include <QObject>
#include <QString>

// The compiled-in flag of a location for the QML lists: its address when the
// build has a picture for that code, else an empty text. Gateway codes outside
// the country catalogue have none, and an Image given a missing file would
// warn and draw nothing anyway. Published to QML as the singleton
// "CountryFlags" 1.0.
class CountryFlags : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // `code` as the models give it (upper case); "" for none.
    Q_INVOKABLE static QString source(const QString &code);

    static void registerQmlType();
};
