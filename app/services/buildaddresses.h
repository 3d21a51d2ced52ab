#pragma once

#include "settings/testseams.h"

#include <QString>

// The program's own addresses that a packager sets when the build is
// configured: the website, documentation and hosting-service sites (and the
// mirrors the Russian interface uses), the contacts, the SFTP instructions
// and the messaging service's pages. Empty where the build set none; the
// program then shows no link to it rather than one that leads nowhere.
namespace corvane::buildAddresses {

enum class Address {
    Website,
    WebsiteMirror,
    ChatGroup,
    SupportBot,
    SupportEmail,
    Source,
    Docs,
    DocsMirror,
    Hosting,
    HostingMirror,
    SftpInstructions,
    Messaging,
};

QString value(Address address);

#if CORVANE_TEST_SEAMS
// Test seam: gives an address another value in this process until
// resetForTesting(), as a build that sets (or leaves out) it would.
void setForTesting(Address address, const QString &value);
void resetForTesting();
#endif

} // namespace corvane::buildAddresses
