#pragma once

#include <QMetaType>
#include <QString>

namespace corvane {

// SSH access to a server, passed by value to the SSH layer, the installer and
// client management. No equality operator.
struct ServerCredentials
{
    QString hostName;
    QString userName;
    QString secretData; // a password, or the text of a private key
    qint32 port = 22;
};

// Makes the short spelling "ServerCredentials" known to the type system next
// to the qualified one, for places that name a type by text. Called once by
// the application at start-up; calling it again does no harm.
void registerServerCredentialsMetaType();

} // namespace corvane

Q_DECLARE_METATYPE(corvane::ServerCredentials)
