#pragma once

#include <QString>

// The field rules of the messaging-proxy editors (MTProxy, Telemt, TProxy):
// the sanitisers their pages run on every keystroke, the validators of a
// finished value and the typing-incomplete tests that keep an error hidden
// while a text is still a plausible beginning. Host fields are judged by
// fieldChecks and never sanitised. Stateless and pure.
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

// Public host: empty (the server's own address is used) or a host other
// devices can reach (fieldChecks::checkPublicHost), as typed.
bool isValidPublicHost(const QString &host);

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
