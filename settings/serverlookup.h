#pragma once

#include "configs/serverconfigutils.h"

#include <QHash>
#include <QJsonObject>
#include <QMultiHash>
#include <QString>
#include <QStringList>

// What the stored servers are looked up by, kept up to date as entries come
// and go, so that a question about the whole list reads a few hash entries
// instead of parsing every entry on the window's thread: the SSH address of
// each server the user administers, and the checksum and service of each
// service key. The fields are read as the typed views of the entries read
// them.
class ServerLookup
{
public:
    // One entry's keys, read from its stored JSON (a worker may read them).
    struct Keys
    {
        // "<host>\n<port>" of a server with complete SSH credentials.
        QString ssh;
        qint32 crc = 0;
        QString countryCode;
        QString serviceType;
        QString serviceProtocol;
    };
    static Keys keysOf(const QJsonObject &entry, serverConfigUtils::ConfigType kind);

    void add(const QString &serverId, const Keys &keys);
    void remove(const QString &serverId);
    void clear();

    // The administered servers that reach `host` (compared without case, an
    // international name in its ASCII form) on `port` over SSH.
    QStringList serversReaching(const QString &host, int port) const;
    bool hasServiceKeyChecksum(qint32 crc) const;
    bool hasService(const QString &countryCode, const QString &serviceType,
                    const QString &serviceProtocol) const;
    // The user country codes and the service types of the service keys,
    // each once.
    QStringList serviceCountryCodes() const;
    QStringList serviceTypes() const;

private:
    static QString sshKey(const QString &host, int port);
    static QString serviceKey(const Keys &keys);

    QHash<QString, Keys> m_keys;
    QMultiHash<QString, QString> m_ssh;
    QHash<qint32, int> m_checksums;
    QHash<QString, int> m_services;
    QHash<QString, int> m_countryCodes;
    QHash<QString, int> m_serviceTypes;
};
