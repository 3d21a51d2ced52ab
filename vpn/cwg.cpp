/*
 * Hands configuration and parent to the WireGuard runner, adding no behaviour.
 */
#include "cwg.h"

Cwg::Cwg(const QJsonObject &configuration, QObject *parent)
    : WireguardProtocol(configuration, parent)
{
}

Cwg::~Cwg() = default;
