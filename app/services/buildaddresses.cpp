/*
 * Resolves an address key to text: an override for the key wins, otherwise the constant set at
 * build time is used. The overrides sit in one table per process that only the test functions
 * change.
 */
#include "app/services/buildaddresses.h"

#include "app/services/buildinfo.h"
#include "settings/testseams.h"

#include <QHash>

namespace corvane::buildAddresses {

namespace {

QHash<Address, QString> &buildAddressOverrides()
{
    static QHash<Address, QString> overrides;
    return overrides;
}

const char *builtValue(Address address)
{
    // There is no default case, so compilers that warn about unhandled enumerators can point out a
    // new one. The return below the switch catches values outside the enum.
    switch (address) {
    case Address::Website:
        return buildInfo::websiteUrl;
    case Address::WebsiteMirror:
        return buildInfo::websiteMirrorUrl;
    case Address::ChatGroup:
        return buildInfo::chatGroupUrl;
    case Address::SupportBot:
        return buildInfo::supportBotUrl;
    case Address::SupportEmail:
        return buildInfo::supportEmail;
    case Address::Source:
        return buildInfo::sourceUrl;
    case Address::Docs:
        return buildInfo::docsUrl;
    case Address::DocsMirror:
        return buildInfo::docsMirrorUrl;
    case Address::Hosting:
        return buildInfo::hostingUrl;
    case Address::HostingMirror:
        return buildInfo::hostingMirrorUrl;
    case Address::SftpInstructions:
        return buildInfo::sftpInstructionsUrl;
    case Address::Messaging:
        return buildInfo::messagingUrl;
    }
    return "";
}

} // namespace

QString value(Address address)
{
    const auto found = buildAddressOverrides().constFind(address);
    // An empty override counts as found too, which lets a test imitate a build without that
    // address. Only the built value is trimmed.
    if (found != buildAddressOverrides().cend())
        return *found;
    return QString::fromUtf8(builtValue(address)).trimmed();
}

#if CORVANE_TEST_SEAMS
void setForTesting(Address address, const QString &value)
{
    buildAddressOverrides().insert(address, value);
}

void resetForTesting()
{
    buildAddressOverrides().clear();
}
#endif

} // namespace corvane::buildAddresses
