#pragma once

#include <QString>
#include <QVariantMap>

// The checks every settings editor runs on what its pages let through, each
// answering with the message the page shows under the field (empty when the
// text is acceptable). Texts are judged whole, as typed: nothing is trimmed
// or dropped on the way, so what is refused is never silently another value.
namespace fieldChecks {

// A host field's verdict: the form to store (a host name in its ASCII form,
// lower case; an address in its canonical text, IPv6 without brackets) or
// the reason it is refused.
struct HostCheck
{
    QString host;
    QString error;
};

// Decimal digits only, 1 to 65535.
QString portError(const QString &text);
// Decimal digits only, 576 to 65535: below 576 an IPv4 packet may not fit.
QString mtuError(const QString &text);

// A host name: labels of letters, digits and hyphens joined by dots (at most
// 253 characters, labels of at most 63, at least two labels, the last not all
// digits), or an internationalised name that converts to that form.
HostCheck checkHostName(const QString &text);
// A host name as above, never an address: a certificate is issued for it.
HostCheck checkCertificateHost(const QString &text);
// A host other devices can reach: a host name, or an IPv4 or IPv6 address
// that is not loopback, unspecified, link-local, multicast or broadcast.
// Private ranges are allowed. An IPv6 address may come in brackets.
HostCheck checkPublicHost(const QString &text);

// The fields left empty to mean "not set" (a cascade entry, an optional
// port): empty passes, anything else is checked as above.
QString optionalPortError(const QString &text);
HostCheck checkOptionalPublicHost(const QString &text);

// Adds key's message to an editor's error map; an empty message adds nothing.
void putError(QVariantMap &errors, const QString &key, const QString &message);
// The stored form when the text passes and is stored otherwise than typed.
QString changedAsciiForm(const QString &typed, const HostCheck &check);
// Adds key's stored form to an editor's map of ASCII forms when it differs
// from the text as typed, so the page can show it before saving.
void putAsciiForm(QVariantMap &forms, const QString &key, const QString &typed,
                  const HostCheck &check);

} // namespace fieldChecks
