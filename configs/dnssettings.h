#pragma once

#include <QString>

namespace corvane {

// The DNS pair a configurator writes into a native client text in place of
// "$PRIMARY_DNS" and "$SECONDARY_DNS".
struct DnsSettings
{
    QString primaryDns;
    QString secondaryDns;
};

} // namespace corvane
