#include "configs/openvpnprofilesanitizer.h"

#include "configs/openvpnlinereading.h"
#include "configs/userfileread.h"

#include <QDebug>
#include <QFile>

#include <algorithm>
#include <limits>
#include <optional>

using corvane::ErrorCode;

namespace OpenVpnProfileSanitizer {

namespace {

// What the first argument of a directive names, or what its inline block holds.
enum class Material {
    None,
    Certificates, // one or more PEM certificates
    PrivateKey, // one PEM private key
    StaticKey, // an OpenVPN static key (tls-auth, tls-crypt)
    TlsCryptV2Key, // an OpenVPN tls-crypt-v2 client key
    Credentials, // a user name line and a password line
    RevocationList, // one or more PEM certificate revocation lists
    Pkcs12, // a PKCS#12 bundle in base64, as OpenVPN takes it inline
};

struct Rule
{
    const char *name;
    int minArgs;
    int maxArgs;
    bool inConnection; // may stand inside a <connection> block (OpenVPN's list)
    Material material = Material::None;
};

constexpr int kMany = 8;

// The client options a rewritten profile may hold: what the program's own
// client template and the profiles it imports need, from OpenVPN 2.6's manual.
// Nothing here runs a program, loads code, writes a file, reads a file we did
// not inline, or moves OpenVPN's management or logging elsewhere. Argument
// counts are OpenVPN's; a file argument is read by us and inlined.
const Rule kRules[] = {
    // Role and tunnel device.
    { "client", 0, 0, false },
    { "tls-client", 0, 0, false },
    { "pull", 0, 0, false },
    { "dev", 1, 1, false },
    { "dev-type", 1, 1, false },
    { "topology", 1, 1, false },
    { "persist-tun", 0, 0, false },
    { "persist-key", 0, 0, false },
    { "tun-mtu", 1, 2, true },
    { "tun-mtu-extra", 1, 1, true },
    { "link-mtu", 1, 1, true },
    { "mssfix", 0, 2, true },
    { "fragment", 1, 2, true },
    { "mtu-disc", 1, 1, true },
    { "txqueuelen", 1, 1, false },

    // Server address and transport. Proxies only without a credentials file.
    { "remote", 1, 3, true },
    { "proto", 1, 1, true },
    { "port", 1, 1, true },
    { "rport", 1, 1, true },
    { "nobind", 0, 0, true },
    { "float", 0, 0, true },
    { "remote-random", 0, 0, false },
    { "remote-random-hostname", 0, 0, false },
    { "resolv-retry", 1, 1, false },
    { "connect-retry", 1, 2, true },
    { "connect-retry-max", 1, 1, true },
    { "connect-timeout", 1, 1, true },
    { "server-poll-timeout", 1, 1, false },
    { "explicit-exit-notify", 0, 1, true },
    // A credentials file of "http-proxy" (its third argument) is inlined as
    // <http-proxy-user-pass>.
    { "http-proxy", 2, 4, true },
    { "http-proxy-user-pass", 1, 1, false, Material::Credentials },
    { "http-proxy-option", 1, 3, true },
    { "socks-proxy", 1, 2, true },
    { "sndbuf", 1, 1, false },
    { "rcvbuf", 1, 1, false },

    // Keepalive and renegotiation timers.
    { "keepalive", 2, 2, false },
    { "ping", 1, 1, false },
    { "ping-restart", 1, 1, false },
    { "ping-exit", 1, 1, false },
    { "ping-timer-rem", 0, 0, false },
    { "inactive", 1, 2, false },
    { "hand-window", 1, 1, false },
    { "tran-window", 1, 1, false },
    { "reneg-sec", 1, 2, false },
    { "reneg-bytes", 1, 1, false },
    { "reneg-pkts", 1, 1, false },

    // Keys and certificates (inlined), and how the server is verified.
    { "ca", 1, 1, false, Material::Certificates },
    { "cert", 1, 1, false, Material::Certificates },
    { "extra-certs", 1, 1, false, Material::Certificates },
    { "key", 1, 1, false, Material::PrivateKey },
    { "pkcs12", 1, 1, false, Material::Pkcs12 },
    // Its file is read anew at every connection: a revocation list expires.
    { "crl-verify", 1, 1, false, Material::RevocationList },
    { "tls-auth", 1, 2, true, Material::StaticKey },
    { "tls-crypt", 1, 1, true, Material::StaticKey },
    { "tls-crypt-v2", 1, 1, false, Material::TlsCryptV2Key },
    { "key-direction", 1, 1, true },
    { "remote-cert-tls", 1, 1, false },
    { "remote-cert-ku", 1, kMany, false },
    { "remote-cert-eku", 1, 1, false },
    { "verify-x509-name", 1, 2, false },
    { "tls-version-min", 1, 2, false },
    { "tls-version-max", 1, 1, false },
    { "tls-cipher", 1, 1, false },
    { "tls-ciphersuites", 1, 1, false },
    { "tls-groups", 1, 1, false },
    { "tls-cert-profile", 1, 1, false },
    { "ecdh-curve", 1, 1, false },
    { "tls-timeout", 1, 1, false },

    // User name and password (inlined), and what the client tells the server.
    { "auth-user-pass", 0, 1, false, Material::Credentials },
    { "auth-retry", 1, 1, false },
    { "auth-nocache", 0, 0, false },
    { "push-peer-info", 0, 0, false },
    // Sets only variables named OPENVPN_*, which no shell or loader reads.
    { "setenv-safe", 1, 2, false },

    // Data channel.
    { "cipher", 1, 1, false },
    { "data-ciphers", 1, 1, false },
    { "data-ciphers-fallback", 1, 1, false },
    { "ncp-ciphers", 1, 1, false },
    { "auth", 1, 1, false },
    { "comp-lzo", 0, 1, false },
    { "compress", 0, 1, false },
    { "allow-compression", 1, 1, false },
    { "replay-window", 1, 2, false },
    { "mute-replay-warnings", 0, 0, false },

    // Routes and DNS (set by OpenVPN itself or handed to our DNS script).
    { "redirect-gateway", 0, kMany, false },
    { "redirect-private", 0, kMany, false },
    { "route", 1, 4, false },
    { "route-ipv6", 1, 3, false },
    { "route-metric", 1, 1, false },
    { "route-delay", 0, 2, false },
    { "route-gateway", 1, 1, false },
    { "route-nopull", 0, 0, false },
    { "allow-pull-fqdn", 0, 0, false },
    { "pull-filter", 2, 2, false },
    { "dhcp-option", 1, 2, false },
    { "block-ipv6", 0, 0, false },

    // Logging to the management connection (never to a file).
    { "verb", 1, 1, false },
    { "mute", 1, 1, false },
};

const Rule *findRule(QStringView name)
{
    for (const Rule &rule : kRules)
        if (name == QLatin1String(rule.name))
            return &rule;
    return nullptr;
}

// OpenVPN reads lines (and inline blocks) in pieces of 255 bytes with the line
// end, so a longer line is read as two. A line of 254 bytes or more (a
// carriage return counted) is refused.
constexpr qsizetype kMaxLineBytes = 253;
// Files named by the profile are inlined; larger ones are no key.
constexpr qint64 kMaxFileBytes = 1024 * 1024;

const QString kOwnScriptSecurity = QStringLiteral("script-security");

// OpenVPN skips these (C's isspace) before it looks for a block's end tag.
bool isCSpace(QChar c)
{
    return c == QLatin1Char(' ') || (c.unicode() >= 0x09 && c.unicode() <= 0x0d);
}

struct Refusal
{
    int line = 0;
    RefusalKind kind = RefusalKind::None;
    QString reason;
    // A directive name the rewriter knows, never text of the profile.
    QString directive;
};

// A number as OpenVPN reads it: C's atoi, that is blanks skipped, a sign and
// the leading digits taken as a long (saturating), then cut to a 32-bit int;
// OpenVPN takes a negative level as 0. "-4294967292" is 4 to it.
int openVpnLevel(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && isCSpace(text.at(i)))
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+')))
        negative = text.at(i++) == QLatin1Char('-');
    constexpr quint64 kLongMax = quint64(std::numeric_limits<qint64>::max());
    quint64 magnitude = 0;
    for (; i < text.size() && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9');
         ++i) {
        const quint64 digit = quint64(text.at(i).unicode() - '0');
        magnitude = magnitude > (kLongMax + 1 - digit) / 10 ? kLongMax + 1 : magnitude * 10 + digit;
    }
    // strtol's range: [LONG_MIN, LONG_MAX].
    const quint64 value = negative ? (magnitude > kLongMax ? kLongMax + 1 : 0 - magnitude)
                                   : std::min(magnitude, kLongMax);
    const auto level = static_cast<qint32>(static_cast<quint32>(value));
    return std::max(level, 0);
}

// The transports of a client, in the form that keeps a TCP client from
// listening ("tcp" alone lets the peer take either role); nothing for a
// server's transport or an unknown one.
std::optional<QString> clientTransport(const QString &proto)
{
    static const QStringList same{ QStringLiteral("udp"),         QStringLiteral("udp4"),
                                   QStringLiteral("udp6"),        QStringLiteral("tcp-client"),
                                   QStringLiteral("tcp4-client"), QStringLiteral("tcp6-client") };
    if (same.contains(proto))
        return proto;
    if (proto == QLatin1String("tcp") || proto == QLatin1String("tcp4") ||
        proto == QLatin1String("tcp6"))
        return proto + QStringLiteral("-client");
    return std::nullopt;
}

// A server name "verify-x509-name ... name" checks as "tls-remote" did: a
// common name alone, not an old-style subject.
bool isPlainCommonName(const QString &name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) &&
            !name.contains(QLatin1Char('=')) && !name.contains(QLatin1Char(','));
}

// Line reading and writing is shared with the import (its warning about risky
// lines, and the files it inlines).
using openVpnLineReading::appendDirective;
using openVpnLineReading::LineReader;
using openVpnLineReading::trimmedBlanks;
using openVpnLineReading::words;

// Names the first character outside printable ASCII (tab allowed), or empty.
QString badCharacter(QStringView line, bool allowNonAscii)
{
    for (QChar c : line) {
        const char16_t u = c.unicode();
        if (u == '\t' || (u >= 0x20 && u < 0x7f))
            continue;
        if (u == 0)
            return QStringLiteral("a NUL byte");
        if (u < 0x20 || u == 0x7f || (u >= 0x80 && u < 0xa0))
            return QStringLiteral("a control character");
        if (u == 0xfeff)
            return QStringLiteral("a byte-order mark");
        if (!allowNonAscii)
            return QStringLiteral("a character outside ASCII");
    }
    return {};
}

bool isBase64Line(QStringView s, qsizetype maxSize)
{
    if (s.isEmpty() || s.size() > maxSize)
        return false;
    for (QChar c : s) {
        const char16_t u = c.unicode();
        if (!((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
              u == '+' || u == '/' || u == '='))
            return false;
    }
    return true;
}

bool isHexLine(QStringView s)
{
    if (s.size() != 32)
        return false;
    for (QChar c : s) {
        const char16_t u = c.unicode();
        if (!((u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F') || (u >= '0' && u <= '9')))
            return false;
    }
    return true;
}

struct PemSection
{
    QString label;
    QList<QStringView> body;
};

QStringView trimmedCSpace(QStringView s)
{
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && isCSpace(s.at(b)))
        ++b;
    while (e > b && isCSpace(s.at(e - 1)))
        --e;
    return s.mid(b, e - b);
}

// The armoured sections of `lines`; text around them (an openssl text dump, the
// comment lines of a static key) is left out. False with `reason` on anything
// else inside a section or a section that does not end.
bool pemSections(const QList<QStringView> &lines, bool hexBody, QList<PemSection> &sections,
                 QString &reason)
{
    const QLatin1String begin("-----BEGIN ");
    const QLatin1String end("-----END ");
    const QLatin1String dashes("-----");
    PemSection *open = nullptr;
    for (QStringView raw : lines) {
        const QStringView line = trimmedCSpace(raw);
        if (!open) {
            if (line.startsWith(begin) && line.endsWith(dashes) &&
                line.size() > begin.size() + dashes.size()) {
                sections.append({ line.mid(begin.size(), line.size() - begin.size() - dashes.size())
                                          .toString(),
                                  {} });
                open = &sections.last();
            }
            continue;
        }
        if (line.startsWith(end)) {
            if (line != QString(end + open->label + dashes)) {
                reason = QStringLiteral("an end line that does not match its begin line");
                return false;
            }
            open = nullptr;
            continue;
        }
        if (hexBody ? !isHexLine(line) : !isBase64Line(line, 76)) {
            reason = QStringLiteral("a line that is not key material");
            return false;
        }
        open->body << line;
    }
    if (open) {
        reason = QStringLiteral("key material that does not end");
        return false;
    }
    if (sections.isEmpty()) {
        reason = QStringLiteral("no key material");
        return false;
    }
    return true;
}

void appendSection(QString &out, const PemSection &section)
{
    out += QStringLiteral("-----BEGIN ") + section.label + QStringLiteral("-----\n");
    for (QStringView line : section.body) {
        out += line;
        out += QLatin1Char('\n');
    }
    out += QStringLiteral("-----END ") + section.label + QStringLiteral("-----\n");
}

// Appends the canonical content of a block of `material` to `out`; false with
// `reason` when it is not that material (the profile is then refused and `out`
// dropped). Written in place, so a large CA bundle is copied once.
bool appendMaterial(QString &out, Material material, const QList<QStringView> &lines,
                    QString &reason)
{
    if (material == Material::Credentials) {
        QList<QStringView> kept = lines;
        while (!kept.isEmpty() && trimmedCSpace(kept.last()).isEmpty())
            kept.removeLast();
        if (kept.isEmpty() || kept.size() > 2 || kept.first().isEmpty()) {
            reason = QStringLiteral("credentials that are not a user name and a password line");
            return false;
        }
        for (QStringView line : kept) {
            for (QChar c : line) {
                const QChar::Category category = c.category();
                if (category == QChar::Other_Control || category == QChar::Other_Format ||
                    category == QChar::Other_NotAssigned || category == QChar::Other_PrivateUse ||
                    c == QChar::ReplacementCharacter) {
                    reason = QStringLiteral("credentials with a control character");
                    return false;
                }
            }
            if (trimmedCSpace(line).startsWith(QLatin1String("</"))) {
                reason = QStringLiteral("credentials with a line that reads as an end tag");
                return false;
            }
            out += line;
            out += QLatin1Char('\n');
        }
        return true;
    }

    if (material == Material::Pkcs12) {
        bool any = false;
        for (QStringView raw : lines) {
            const QStringView line = trimmedCSpace(raw);
            if (line.isEmpty())
                continue;
            if (!isBase64Line(line, 76)) {
                reason = QStringLiteral("a line that is not base64");
                return false;
            }
            out += line;
            out += QLatin1Char('\n');
            any = true;
        }
        if (!any)
            reason = QStringLiteral("no key material");
        return any;
    }

    QList<PemSection> sections;
    if (!pemSections(lines, material == Material::StaticKey, sections, reason))
        return false;
    for (const PemSection &section : sections) {
        bool ok = false;
        switch (material) {
        case Material::Certificates:
            ok = section.label == QLatin1String("CERTIFICATE");
            break;
        case Material::PrivateKey:
            ok = sections.size() == 1 &&
                    (section.label == QLatin1String("PRIVATE KEY") ||
                     section.label == QLatin1String("RSA PRIVATE KEY") ||
                     section.label == QLatin1String("EC PRIVATE KEY") ||
                     section.label == QLatin1String("ENCRYPTED PRIVATE KEY"));
            break;
        case Material::StaticKey:
            ok = sections.size() == 1 && section.label == QLatin1String("OpenVPN Static key V1") &&
                    section.body.size() == 16;
            break;
        case Material::TlsCryptV2Key:
            ok = sections.size() == 1 &&
                    section.label == QLatin1String("OpenVPN tls-crypt-v2 client key");
            break;
        case Material::RevocationList:
            ok = section.label == QLatin1String("X509 CRL");
            break;
        case Material::None:
        case Material::Credentials:
        case Material::Pkcs12:
            break;
        }
        if (!ok) {
            reason = QStringLiteral("key material of the wrong kind");
            return false;
        }
        appendSection(out, section);
    }
    return true;
}

// A block name as OpenVPN's tag line gives it: "<name>" alone on the line.
QString tagName(QStringView trimmed)
{
    if (trimmed.size() < 3 || !trimmed.startsWith(QLatin1Char('<')) ||
        !trimmed.endsWith(QLatin1Char('>')))
        return {};
    const QStringView name = trimmed.mid(1, trimmed.size() - 2);
    for (QChar c : name) {
        const char16_t u = c.unicode();
        if (!((u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '-'))
            return {};
    }
    return name.toString();
}

class Rewriter
{
public:
    Rewriter(QStringView profile, const QString &ownScript)
        : m_reader(profile), m_ownScript(ownScript)
    {
        m_out.reserve(profile.size() + 256);
        // A client binds no fixed local port: without this OpenVPN listens on
        // its port on every interface. First, so every <connection> block
        // inherits it.
        m_out += QStringLiteral("nobind\n");
    }

    std::optional<Refusal> run(Result &result);

private:
    std::optional<Refusal> refuse(RefusalKind kind, const QString &reason,
                                  const QString &directive = QString()) const
    {
        return Refusal{ m_reader.number(), kind, reason, directive };
    }
    // A file named by a stored profile: the import inlines every file, so
    // only a profile stored before that names one.
    std::optional<Refusal> refuseFile(const QString &name) const
    {
        return refuse(RefusalKind::NamesFile,
                      QStringLiteral("\"%1\" names a file: import the profile again").arg(name),
                      name);
    }
    // Writes one directive line; refused when the written line (quoted and
    // escaped) is longer than OpenVPN reads as one line.
    std::optional<Refusal> write(QStringView name, const QStringList &args, bool setenvOpt = false);
    std::optional<Refusal> readBlock(const Rule &rule);
    std::optional<Refusal> directive(QString name, QStringList args);
    std::optional<Refusal> inlineFile(const Rule &rule, const QStringList &args);
    std::optional<Refusal> httpProxy(const QStringList &args);
    // The file at `path`, checked as `material` and written to `block` as the
    // inline block `blockName`; refusals name the directive `owner`.
    std::optional<Refusal> readFileBlock(const QString &owner, const QString &blockName,
                                         Material material, const QString &path, QString &block);
    void drop(const QString &name) { m_dropped << name; }

    LineReader m_reader;
    const QString m_ownScript;
    QString m_out;
    QStringList m_dropped;
    QList<Result::ReadFile> m_read;
    bool m_inConnection = false;
    bool m_dnsScriptAsked = false;
    QStringList m_scriptSecurityLevels;
    // OpenVPN prints its settings from verbosity 4 on, inline proxy
    // credentials among them: where the profile holds those, its "verb" lines
    // (their value's offset in m_out, and the value) are turned down to 3.
    bool m_proxyCredentials = false;
    struct VerbLine
    {
        qsizetype start;
        qsizetype size;
        int value;
        bool setenvOpt;
    };
    QList<VerbLine> m_verbLines;
};

std::optional<Refusal> Rewriter::write(QStringView name, const QStringList &args, bool setenvOpt)
{
    const qsizetype start = m_out.size();
    if (setenvOpt)
        m_out += QStringLiteral("setenv opt ");
    appendDirective(m_out, name, args);
    if (QStringView(m_out).mid(start, m_out.size() - start - 1).toUtf8().size() > kMaxLineBytes)
        return refuse(
                RefusalKind::LineTooLong,
                QStringLiteral("\"%1\" that would be 254 bytes or more once written").arg(name),
                name.toString());
    return std::nullopt;
}

std::optional<Refusal> Rewriter::run(Result &result)
{
    QStringView line;
    qsizetype bytes = 0;
    bool first = true;
    while (m_reader.next(line, bytes)) {
        if (first && line.startsWith(QChar(0xfeff)))
            return refuse(RefusalKind::Character,
                          QStringLiteral("a byte-order mark before the first directive"));
        first = false;
        // Even a comment: OpenVPN would read the rest of a long one as a line.
        if (bytes > kMaxLineBytes)
            return refuse(RefusalKind::LineTooLong, QStringLiteral("a line of 254 bytes or more"));
        // A comment is never read, so whatever bytes it holds (text in another
        // encoding, as other tools write it) it is left out, not refused.
        const QStringView trimmed = trimmedBlanks(line);
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')) ||
            trimmed.startsWith(QLatin1Char(';')))
            continue;
        const QString bad = badCharacter(line, false);
        if (!bad.isEmpty())
            return refuse(RefusalKind::Character, bad);

        if (trimmed.startsWith(QLatin1Char('<'))) {
            if (m_inConnection && trimmed == QLatin1String("</connection>")) {
                m_out += QStringLiteral("</connection>\n");
                m_inConnection = false;
                continue;
            }
            const QString name = tagName(trimmed);
            if (name == QLatin1String("connection")) {
                if (m_inConnection)
                    return refuse(RefusalKind::BlockNotAllowed,
                                  QStringLiteral("a <connection> block inside another"));
                m_out += QStringLiteral("<connection>\n");
                m_inConnection = true;
                continue;
            }
            const Rule *rule = name.isEmpty() ? nullptr : findRule(name);
            if (!rule || rule->material == Material::None)
                return refuse(RefusalKind::BlockNotAllowed,
                              QStringLiteral("a tag line that opens no supported inline block"));
            if (m_inConnection && !rule->inConnection)
                return refuse(RefusalKind::BlockNotAllowed,
                              QStringLiteral("an inline block not allowed inside <connection>"));
            if (auto refusal = readBlock(*rule))
                return refusal;
            continue;
        }

        bool firstQuoted = false;
        QString reason;
        const std::optional<QStringList> tokens = words(trimmed, firstQuoted, reason);
        if (!tokens)
            return refuse(RefusalKind::UnclearLine, reason);
        if (firstQuoted)
            return refuse(RefusalKind::UnclearLine, QStringLiteral("a directive name in quotes"));
        if (auto refusal = directive(tokens->first(), tokens->mid(1)))
            return refusal;
    }
    if (m_inConnection)
        return refuse(RefusalKind::BlockNotEnded,
                      QStringLiteral("a <connection> block that does not end"));

    // Our own DNS script lines, never those of the profile. A path OpenVPN
    // would split into words is not written.
    bool scriptPathPlain = !m_ownScript.isEmpty();
    for (QChar c : m_ownScript)
        scriptPathPlain = scriptPathPlain && c.unicode() > 0x20 && c.unicode() < 0x7f &&
                c != QLatin1Char('"') && c != QLatin1Char('\'') && c != QLatin1Char('\\');
    if (m_dnsScriptAsked && !scriptPathPlain)
        qWarning().noquote() << "OpenVpnProfileSanitizer: the DNS script path holds characters "
                                "OpenVPN would split; no DNS script lines written";
    result.dnsScript = m_dnsScriptAsked && scriptPathPlain;
    if (result.dnsScript) {
        m_out += QStringLiteral("script-security 2\n");
        appendDirective(m_out, u"up", { m_ownScript });
        appendDirective(m_out, u"down", { m_ownScript });
    }
    for (const QString &level : std::as_const(m_scriptSecurityLevels))
        if (!(result.dnsScript && level == QLatin1String("2")))
            m_dropped << kOwnScriptSecurity;
    // Each "verb" is written as the number OpenVPN reads from it, so the
    // level checked is the level run.
    for (auto it = m_verbLines.crbegin(); it != m_verbLines.crend(); ++it) {
        const int level = m_proxyCredentials ? std::min(it->value, 3) : it->value;
        m_out.replace(it->start, it->size,
                      (it->setenvOpt ? QStringLiteral("setenv opt verb %1\n")
                                     : QStringLiteral("verb %1\n"))
                              .arg(level));
    }
    result.profile = m_out;
    result.dropped = m_dropped;
    result.readFiles = m_read;
    return std::nullopt;
}

// Reads an inline block up to its end tag, found where OpenVPN finds it (the
// first line that starts with it once leading white space is skipped), and
// writes its checked content.
std::optional<Refusal> Rewriter::readBlock(const Rule &rule)
{
    const QString name = QLatin1String(rule.name);
    const QString endTag = QStringLiteral("</") + name + QLatin1Char('>');
    const QLatin1String connectionEnd("</connection>");
    QList<QStringView> lines;
    QStringView line;
    qsizetype bytes = 0;
    bool ended = false;
    while (m_reader.next(line, bytes)) {
        const QString bad = badCharacter(line, true);
        if (!bad.isEmpty())
            return refuse(RefusalKind::Character, bad + QStringLiteral(" in an inline block"));
        if (bytes > kMaxLineBytes)
            return refuse(RefusalKind::LineTooLong,
                          QStringLiteral("a line of 254 bytes or more in an inline block"));
        qsizetype skip = 0;
        while (skip < line.size() && isCSpace(line.at(skip)))
            ++skip;
        const QStringView rest = line.mid(skip);
        // OpenVPN reads a whole <connection> block first, so its end tag ends
        // the block there even inside an inline block.
        if (m_inConnection && rest.startsWith(connectionEnd))
            return refuse(RefusalKind::BlockNotEnded,
                          QStringLiteral("a <connection> block that ends inside an inline block"));
        if (rest.startsWith(endTag)) {
            if (!trimmedCSpace(rest.mid(endTag.size())).isEmpty())
                return refuse(RefusalKind::UnclearLine, QStringLiteral("text after an end tag"));
            ended = true;
            break;
        }
        lines << line;
    }
    if (!ended)
        return refuse(RefusalKind::BlockNotEnded,
                      QStringLiteral("an inline block that does not end"));
    QString reason;
    m_out += QLatin1Char('<') + name + QStringLiteral(">\n");
    if (!appendMaterial(m_out, rule.material, lines, reason))
        return refuse(RefusalKind::WrongContent, QStringLiteral("<%1>: %2").arg(name, reason),
                      name);
    m_proxyCredentials = m_proxyCredentials || name == QLatin1String("http-proxy-user-pass");
    m_out += endTag + QLatin1Char('\n');
    return std::nullopt;
}

std::optional<Refusal> Rewriter::directive(QString name, QStringList args)
{
    if (name.startsWith(QLatin1String("--")))
        name.remove(0, 2);
    if (name.isEmpty())
        return refuse(RefusalKind::UnclearLine, QStringLiteral("a directive without a name"));

    if (name == QLatin1String("up") || name == QLatin1String("down")) {
        // The program's own DNS script asked for: written by us at the end.
        if (args.size() == 1 && !m_ownScript.isEmpty() && args.first() == m_ownScript) {
            m_dnsScriptAsked = true;
            return std::nullopt;
        }
        drop(name);
        return std::nullopt;
    }
    if (name == kOwnScriptSecurity) {
        m_scriptSecurityLevels << args.value(0);
        return std::nullopt;
    }

    if (name == QLatin1String("tls-remote")) {
        // Gone from OpenVPN 2.4 on: carried as the check that replaced it, or
        // refused, never dropped (it may be the profile's only name check).
        if (args.size() != 1 || !isPlainCommonName(args.first()))
            return refuse(RefusalKind::NotCarried,
                          QStringLiteral("\"tls-remote\" with a subject that "
                                         "\"verify-x509-name\" cannot check"),
                          name);
        return write(u"verify-x509-name", { args.first(), QStringLiteral("name") });
    }

    bool setenvOpt = false;
    if (name == QLatin1String("setenv")) {
        // "setenv opt" makes OpenVPN ignore the directive behind it when it is
        // unknown; it stays only before a directive we keep anyway.
        if (args.size() < 2 || args.first() != QLatin1String("opt")) {
            drop(name);
            return std::nullopt;
        }
        setenvOpt = true;
        name = args.at(1);
        args = args.mid(2);
        if (name.startsWith(QLatin1String("--")))
            name.remove(0, 2);
        const Rule *inner = findRule(name);
        if (!inner || inner->material != Material::None ||
            (m_inConnection && !inner->inConnection)) {
            drop(QStringLiteral("setenv opt ") + name);
            return std::nullopt;
        }
    }

    // Written first for the whole profile.
    if (name == QLatin1String("nobind") && !m_inConnection && !setenvOpt && args.isEmpty())
        return std::nullopt;
    const Rule *rule = findRule(name);
    if (!rule || (m_inConnection && !rule->inConnection)) {
        drop(name);
        return std::nullopt;
    }
    if (args.size() < rule->minArgs || args.size() > rule->maxArgs)
        return refuse(RefusalKind::ArgumentCount,
                      QStringLiteral("\"%1\" with %2 arguments (OpenVPN takes %3 to %4)")
                              .arg(name)
                              .arg(args.size())
                              .arg(rule->minArgs)
                              .arg(rule->maxArgs),
                      name);
    if (rule->material != Material::None && !args.isEmpty())
        return inlineFile(*rule, args);
    if (name == QLatin1String("http-proxy") && args.size() > 2)
        return httpProxy(args);
    if (name == QLatin1String("proto") || (name == QLatin1String("remote") && args.size() == 3)) {
        QString &proto = name == QLatin1String("proto") ? args.first() : args.last();
        const std::optional<QString> client = clientTransport(proto);
        if (!client)
            return refuse(RefusalKind::ServerTransport,
                          QStringLiteral("\"%1\" with a transport other than a client's").arg(name),
                          name);
        proto = *client;
    }
    const qsizetype start = m_out.size();
    if (auto refusal = write(name, args, setenvOpt))
        return refusal;
    if (name == QLatin1String("verb"))
        m_verbLines.append({ start, m_out.size() - start, openVpnLevel(args.first()), setenvOpt });
    return std::nullopt;
}

// A file named by a kept directive: read here, with the user's own rights,
// checked like an inline block and written as one. Root never sees the path.
std::optional<Refusal> Rewriter::inlineFile(const Rule &rule, const QStringList &args)
{
    const QString name = QLatin1String(rule.name);
    if (rule.material != Material::RevocationList)
        return refuseFile(name);
    QString block;
    if (auto refusal = readFileBlock(name, name, rule.material, args.first(), block))
        return refusal;
    m_out += block;
    return std::nullopt;
}

// "http-proxy server port [authfile|auto|auto-nct] [auth-method]": inline
// credentials (an empty third argument) or none; a credentials file was
// inlined at import.
std::optional<Refusal> Rewriter::httpProxy(const QStringList &args)
{
    const QString &auth = args.at(2);
    if (auth.isEmpty() || auth == QLatin1String("auto") || auth == QLatin1String("auto-nct"))
        return write(u"http-proxy", args);
    // The service has no console to ask on.
    if (auth == QLatin1String("stdin"))
        return refuse(RefusalKind::NotCarried,
                      QStringLiteral("\"http-proxy\" asks for its credentials on a console"),
                      QStringLiteral("http-proxy"));
    return refuseFile(QStringLiteral("http-proxy"));
}

std::optional<Refusal> Rewriter::readFileBlock(const QString &owner, const QString &blockName,
                                               Material material, const QString &path,
                                               QString &block)
{
    const QString &name = owner;
    if (!path.startsWith(QLatin1Char('/')))
        return refuse(RefusalKind::FileUnreadable,
                      QStringLiteral("\"%1\" names a file by a relative path").arg(name), name);
    // Opened without blocking (a FIFO put in its place hangs nothing) and
    // checked and read through the same descriptor.
    const corvane::UserFileRead::Result read =
            corvane::UserFileRead::readAbsolute(QFile::encodeName(path), kMaxFileBytes);
    if (!read.ok())
        return refuse(RefusalKind::FileUnreadable,
                      QStringLiteral("\"%1\" names a file that cannot be read").arg(name), name);
    const QByteArray &bytes = read.bytes;
    const QString text = QString::fromUtf8(bytes);
    QList<QStringView> lines;
    LineReader reader(text);
    QStringView line;
    qsizetype lineBytes = 0;
    while (reader.next(line, lineBytes)) {
        const QString bad = badCharacter(line, true);
        if (!bad.isEmpty() || lineBytes > kMaxLineBytes)
            return refuse(
                    RefusalKind::WrongContent,
                    QStringLiteral("the file of \"%1\" holds %2")
                            .arg(name, bad.isEmpty() ? QStringLiteral("a line too long") : bad),
                    name);
        lines << line;
    }
    QString reason;
    block += QLatin1Char('<') + blockName + QStringLiteral(">\n");
    if (!appendMaterial(block, material, lines, reason))
        return refuse(RefusalKind::WrongContent,
                      QStringLiteral("the file of \"%1\" holds %2").arg(name, reason), name);
    block += QStringLiteral("</") + blockName + QStringLiteral(">\n");
    m_read.append({ name, read.resolvedPath });
    return std::nullopt;
}

} // namespace

QStringList allowedDirectives()
{
    QStringList names;
    for (const Rule &rule : kRules)
        names << QLatin1String(rule.name);
    return names;
}

QString ownDnsScript(const QString &programFolder)
{
    return programFolder + QStringLiteral("/update-resolv-conf.sh");
}

Result rewrite(const QString &profile, const QString &ownDnsScript)
{
    Result result;
    Rewriter rewriter(profile, ownDnsScript);
    if (const std::optional<Refusal> refusal = rewriter.run(result)) {
        result = Result{};
        result.error = ErrorCode::OpenVpnConfigMissing;
        result.reason = QStringLiteral("line %1: %2").arg(refusal->line).arg(refusal->reason);
        result.refusal = refusal->kind;
        result.line = refusal->line;
        result.directive = refusal->directive;
        result.importAgain = refusal->kind == RefusalKind::NamesFile;
        qWarning().noquote() << "OpenVpnProfileSanitizer: profile refused:" << result.reason;
    }
    return result;
}

} // namespace OpenVpnProfileSanitizer
