#pragma once

#include "containerenum.h"
#include "protocolenum.h"

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// Everything fixed per container kind: names, default protocol, descriptions,
// installation offers, sharing, service kind and fixed ports.
namespace corvane::ContainerUtils {

QList<DockerContainer> allContainers();

QString containerToString(DockerContainer container);
DockerContainer containerFromString(const QString &name);
QString containerTypeToString(DockerContainer container);
QString containerTypeToProtocolString(DockerContainer container);

Proto defaultProtocol(DockerContainer container);
bool isSupportedByCurrentPlatform(DockerContainer container);
QStringList fixedPortsForContainer(DockerContainer container);

bool isEasySetupContainer(DockerContainer container);
QString easySetupHeader(DockerContainer container);
QString easySetupDescription(DockerContainer container);
int easySetupOrder(DockerContainer container);

bool isCwgContainer(DockerContainer container);
bool isUnsupportedContainer(DockerContainer container);
ServiceType containerService(DockerContainer container);
bool isShareable(DockerContainer container);
int installPageOrder(DockerContainer container);

// The name shown for one container (translated at the call); "" for a value
// outside the enum.
QString containerHumanName(DockerContainer container);
QMap<DockerContainer, QString> containerHumanNames();
QMap<DockerContainer, QString> containerDescriptions();
QMap<DockerContainer, QString> containerDetailedDescriptions();

// The client configuration last issued for a protocol, parsed from the
// "last_config" text of one container's configuration; empty when absent.
QJsonObject getProtocolConfigFromContainer(Proto proto, const QJsonObject &containerConfig);

} // namespace corvane::ContainerUtils
