#pragma once

#include "protocolenum.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

// Everything fixed per protocol: text forms, ports, transports, service kind,
// display names and configuration key names.
namespace corvane::ProtocolUtils {

QList<Proto> allProtocols();

QString protoToString(Proto proto);
Proto protoFromString(const QString &text);

QString transportProtoToString(TransportProto transport, Proto proto = Proto::Unknown);
TransportProto transportProtoFromString(const QString &text);

int defaultPort(Proto proto);
bool defaultPortChangeable(Proto proto);
int getPortForInstall(Proto proto);

TransportProto defaultTransportProto(Proto proto);
bool defaultTransportProtoChangeable(Proto proto);

ServiceType protocolService(Proto proto);

QString key_proto_config_data(Proto proto);
QString key_proto_config_path(Proto proto);

// Points every "Endpoint = …" line of a WireGuard-style configuration at host:port.
QString replaceWireGuardEndpoint(QString config, const QString &host, int port);

QMap<Proto, QString> protocolHumanNames();
QMap<Proto, QString> protocolDescriptions();

} // namespace corvane::ProtocolUtils

// Published to QML as the singleton "ProtocolProps".
class ProtocolProps : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
};
