#pragma once

#include <QObject>
#include <QUrl>

// The one road by which the program opens an address outside itself (the
// pages' links, the tray's website entry). Addresses come from settings,
// gateway answers and translations, so only web pages over https and plain
// e-mail addresses are handed to the desktop; anything else is refused and
// logged.
class LinkOpener : public QObject
{
    Q_OBJECT
public:
    explicit LinkOpener(QObject *parent = nullptr);

    // Whether the address may be opened: https, or mailto with a plain address.
    static bool isAllowed(const QUrl &url);
    // Opens an allowed address with the desktop's handler; false when refused
    // or when the desktop could not open it.
    static bool openExternal(const QUrl &url);

    Q_INVOKABLE bool open(const QString &address) const;

    // Publishes one opener to QML as the singleton `LinkOpener` of the module
    // "LinkOpener" 1.0, so the pages call LinkOpener.open(address). Once per
    // process; calling again does nothing.
    static void registerQmlType();
};
