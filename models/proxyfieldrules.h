#pragma once

#include <QString>

// The field rules of the messaging-proxy editors (MTProxy, Telemt, TProxy):
// the sanitisers their pages run on every keystroke, the validators of a
// finished value and the typing-incomplete tests that keep an error hidden
// while a text is still a plausible beginning. Stateless and pure.
namespace proxyFieldRules {

// Bot tags and secrets are 16 bytes written as hex digits.
inline constexpr int botTagHexLength = 32;

// 32 lower-case hex digits drawn from the system's secure random source.
QString generateSecret();
// Exactly 32 hex digits, either case, nothing around them.
bool isHex32(const QString &text);

// Bot tag: a pasted "0x…" form or a longer text reduced to its 32 hex digits.
QString sanitizeTagFieldText(const QString &input);
bool isValidTag(const QString &tag);
bool isTagTypingIncomplete(const QString &text);

// Public host: a host name (lower case), an IPv4 or a global IPv6 address.
QString sanitizePublicHostFieldText(const QString &input);
bool isValidPublicHost(const QString &host);
bool isPublicHostTypingIncomplete(const QString &text);

// FakeTLS camouflage domain: a pasted address comes down to its bare domain.
QString normalizeFakeTlsDomainInput(const QString &input);
QString sanitizeFakeTlsDomainFieldText(const QString &input);
bool isFakeTlsDomainInputAllowed(const QString &text);
bool isValidFakeTlsDomain(const QString &domain);
bool isFakeTlsDomainTypingIncomplete(const QString &text);

// Ports (digits only, at most five) and optional IPv4 addresses.
QString sanitizePortFieldText(const QString &input);
QString sanitizeOptionalIpv4FieldText(const QString &input);
bool isValidOptionalIpv4(const QString &ip);

} // namespace proxyFieldRules
