#pragma once

#include "vpn/wireguardprotocol.h"

// The CWG runner: the WireGuard runner under a type of its own. The daemon
// tells the two apart by the obfuscation keys of the request.
class Cwg : public WireguardProtocol
{
    Q_OBJECT
public:
    explicit Cwg(const QJsonObject &configuration, QObject *parent = nullptr);
    ~Cwg() override;
};
