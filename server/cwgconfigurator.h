#pragma once

#include "server/wireguardconfigurator.h"

#include <QMap>
#include <QString>

// Issues a client on a CWG container (Cwg or Cwg2): the WireGuard issuance
// with the CWG files and template, turned into a CWG profile whose
// obfuscation parameters are read back from the filled client text, so they
// are exactly what the profile carries.
class CwgConfigurator : public WireguardConfigurator
{
    Q_OBJECT
public:
    explicit CwgConfigurator(SshSession *session, QObject *parent = nullptr);

    // "key = value" lines of a client text, keys and values trimmed; section
    // lines and lines that do not split into exactly two parts at " = " are
    // skipped, a later key replaces an earlier one.
    static QMap<QString, QString> readConfigLines(const QString &text);

    corvane::ProtocolConfig createConfig(const corvane::ServerCredentials &credentials,
                                         corvane::DockerContainer container,
                                         const corvane::ContainerConfig &containerConfig,
                                         const corvane::DnsSettings &dnsSettings,
                                         corvane::ErrorCode &errorCode) override;
};
