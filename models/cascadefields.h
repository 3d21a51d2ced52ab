#pragma once

#include "models/fieldchecks.h"

#include <QString>
#include <QVariantMap>

// The port, MTU and cascade-entry fields that the WireGuard and CWG editors
// share: their server and client parts have the same members by name.
namespace cascadeFields {

// Whether a cascade entry may reach a configuration text.
inline bool isAcceptable(const QString &endpoint, const QString &port)
{
    return fieldChecks::checkOptionalPublicHost(endpoint).error.isEmpty() &&
            fieldChecks::optionalPortError(port).isEmpty();
}

// Keeps both texts as typed; the Endpoint line moves only to an entry that
// passes the checks. False when nothing changed.
template <typename Client>
bool setCascadeTexts(Client &client, const QString &endpoint, const QString &port)
{
    if (client.cascadeEndpoint == endpoint && client.cascadePort == port)
        return false;
    if (isAcceptable(endpoint, port)) {
        client.setCascade(endpoint, port);
    } else {
        client.cascadeEndpoint = endpoint;
        client.cascadePort = port;
    }
    return true;
}

// What reaches the configuration is the ASCII form the page showed.
template <typename Server, typename Client> void canonicalise(Server &server, Client *client)
{
    const fieldChecks::HostCheck entry =
            fieldChecks::checkOptionalPublicHost(server.cascadeEndpoint);
    if (entry.error.isEmpty())
        server.cascadeEndpoint = entry.host;
    if (!client)
        return;
    const fieldChecks::HostCheck own =
            fieldChecks::checkOptionalPublicHost(client->cascadeEndpoint);
    if (own.error.isEmpty() && own.host != client->cascadeEndpoint &&
        fieldChecks::optionalPortError(client->cascadePort).isEmpty())
        client->setCascade(own.host, client->cascadePort);
}

// The messages of the server port, both cascade entries and the client MTU
// (without a client part the pages show the default MTU, which passes).
template <typename Server, typename Client>
QVariantMap fieldErrors(const Server &server, const Client *client)
{
    using namespace fieldChecks;
    QVariantMap errors;
    putError(errors, QStringLiteral("port"), portError(server.port));
    putError(errors, QStringLiteral("cascadeEndpoint"),
             checkOptionalPublicHost(server.cascadeEndpoint).error);
    putError(errors, QStringLiteral("cascadePort"), optionalPortError(server.cascadePort));
    if (client) {
        putError(errors, QStringLiteral("clientMtu"), mtuError(client->mtu));
        putError(errors, QStringLiteral("clientCascadeEndpoint"),
                 checkOptionalPublicHost(client->cascadeEndpoint).error);
        putError(errors, QStringLiteral("clientCascadePort"),
                 optionalPortError(client->cascadePort));
    }
    return errors;
}

template <typename Server, typename Client>
QVariantMap asciiForms(const Server &server, const Client *client)
{
    using namespace fieldChecks;
    QVariantMap forms;
    putAsciiForm(forms, QStringLiteral("cascadeEndpoint"), server.cascadeEndpoint,
                 checkOptionalPublicHost(server.cascadeEndpoint));
    if (client)
        putAsciiForm(forms, QStringLiteral("clientCascadeEndpoint"), client->cascadeEndpoint,
                     checkOptionalPublicHost(client->cascadeEndpoint));
    return forms;
}

} // namespace cascadeFields
