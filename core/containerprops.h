#pragma once

#include <QObject>
#include <QString>

// The container helpers the user interface needs, on integer values; published
// to QML as the singleton "ContainerProps".
class ContainerProps : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    Q_INVOKABLE QString containerTypeToString(int container) const;
    Q_INVOKABLE int defaultProtocol(int container) const;
    Q_INVOKABLE int containerFromString(const QString &name) const;
    Q_INVOKABLE bool isUnsupportedContainer(int container) const;
};
