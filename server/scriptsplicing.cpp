/*
 * Fills the $NAME placeholders of shell scripts and plain files from a list of name and value
 * pairs, and refuses values that do not fit. A value must match the kind of its name and, in a
 * script, also the place where the placeholder stands. fillScript runs a ScriptFiller, a small
 * lexer that copies the script while tracking quotes, comments and here-documents, and passes
 * placeholders to put, which asks checkField and then spliced. fillFile checks the kind alone. The
 * first refusal ends the work, and refusalError turns the refused name into the caller's error.
 */
#include "server/scriptsplicing.h"

#include "core/protocolconstants.h"

#include <QHash>
#include <QHostAddress>
#include <QRegularExpression>
#include <QtDebug>

namespace corvane::ScriptSplicing {

namespace {

// The kinds of value a placeholder can take. isValid holds the rule for each; a new kind needs a
// case there, since a value without one is refused unless it is empty.
enum class Field {
    Port,
    Transport,
    Number,
    Range,
    Hex,
    HexList,
    HostName,
    Address,
    HostOrAddress,
    Cidr,
    AddressRange,
    Email,
    Token,
    UserName,
    Path,
    NcpDisable,
    TlsAuth,
    Socks5AuthType,
    Socks5Users,
    JunkTags,
    SftpPassword,
    FreeText, // one line
    Image, // a Docker image name without its tag
    Url, // an https address without query or fragment
    FreeLines,
};

// The kind of every name the lists and the configurators make. A name not in
// here is one line of free text.
const QHash<QString, Field> &fields()
{
    // Built once, on first use, and only read afterwards. The keys include the leading dollar
    // sign, just as the names in the variable lists do.
    static const QHash<QString, Field> table = [] {
        QHash<QString, Field> t;
        const auto set = [&t](std::initializer_list<const char *> names, Field field) {
            for (const char *name : names)
                t.insert(QLatin1String(name), field);
        };
        set({ "$REMOTE_HOST", "$SERVER_IP_ADDRESS", "$PRIMARY_SERVER_DNS", "$SECONDARY_SERVER_DNS",
              "$PRIMARY_DNS", "$SECONDARY_DNS", "$TELEMT_PUBLIC_HOST", "$MTPROXY_PUBLIC_HOST" },
            Field::HostOrAddress);
        set({ "$CONTAINER_NAME",
              "$OPENVPN_CIPHER",
              "$OPENVPN_HASH",
              "$HEADER_PROTECTION_KEY",
              "$RANDOM_TRAILERS",
              "$DISABLE_COOKIES",
              "$TPROXY_CARRIER_MODE",
              "$MTPROXY_TRANSPORT_MODE",
              "$MTPROXY_WORKERS_MODE",
              "$IPSEC_VPN_SHA2_TRUNCBUG",
              "$IPSEC_VPN_VPN_ANDROID_MTU_FIX",
              "$IPSEC_VPN_DISABLE_IKEV2",
              "$IPSEC_VPN_DISABLE_L2TP",
              "$IPSEC_VPN_DISABLE_XAUTH",
              "$IPSEC_VPN_C2C_TRAFFIC",
              "$TELEMT_TOML_SECURE",
              "$TELEMT_TOML_TLS",
              "$TELEMT_USE_MIDDLE_PROXY",
              "$TELEMT_MASK",
              "$TELEMT_TLS_EMULATION",
              "$TPROXY_REGENERATE_SECRET",
              "$TELEMT_REGENERATE_SECRET",
              "$MTPROXY_REGENERATE_SECRET",
              "$MTPROXY_NAT_ENABLED",
              "$WIREGUARD_CLIENT_PRIVATE_KEY",
              "$WIREGUARD_SERVER_PUBLIC_KEY",
              "$WIREGUARD_PSK" },
            Field::Token);
        set({ "$DOCKERFILE_FOLDER" }, Field::Path);
        set({ "$IPSEC_VPN_L2TP_NET", "$IPSEC_VPN_XAUTH_NET" }, Field::Cidr);
        set({ "$IPSEC_VPN_L2TP_POOL", "$IPSEC_VPN_XAUTH_POOL" }, Field::AddressRange);
        set({ "$IPSEC_VPN_L2TP_LOCAL", "$OPENVPN_SUBNET_IP", "$OPENVPN_SUBNET_MASK",
              "$WIREGUARD_SUBNET_IP", "$CWG_SUBNET_IP", "$TELEMT_MIDDLE_PROXY_NAT_IP",
              "$MTPROXY_NAT_INTERNAL_IP", "$MTPROXY_NAT_EXTERNAL_IP" },
            Field::Address);
        set({ "$WIREGUARD_CLIENT_IP" }, Field::Cidr);
        set({ "$OPENVPN_PORT", "$XRAY_SERVER_PORT", "$WIREGUARD_SERVER_PORT", "$CWG_SERVER_PORT",
              "$SFTP_PORT", "$SOCKS5_PROXY_PORT", "$TPROXY_HTTPS_PORT", "$TPROXY_HTTP_PORT",
              "$TELEMT_PORT", "$MTPROXY_PORT" },
            Field::Port);
        set({ "$OPENVPN_TRANSPORT_PROTO" }, Field::Transport);
        set({ "$OPENVPN_SUBNET_CIDR", "$WIREGUARD_SUBNET_CIDR", "$JUNK_PACKET_COUNT",
              "$JUNK_PACKET_MIN_SIZE", "$JUNK_PACKET_MAX_SIZE", "$INIT_PACKET_JUNK_SIZE",
              "$RESPONSE_PACKET_JUNK_SIZE", "$COOKIE_REPLY_PACKET_JUNK_SIZE",
              "$TRANSPORT_PACKET_JUNK_SIZE", "$TPROXY_WORKERS", "$MTPROXY_WORKERS" },
            Field::Number);
        set({ "$INIT_PACKET_MAGIC_HEADER", "$RESPONSE_PACKET_MAGIC_HEADER",
              "$UNDERLOAD_PACKET_MAGIC_HEADER", "$TRANSPORT_PACKET_MAGIC_HEADER",
              "$PERSISTENT_KEEPALIVE", "$CONTENT_PADDING_ADDITION", "$REKEY_AFTER_TIME",
              "$REKEY_TIMEOUT", "$REJECT_AFTER_TIME", "$KEEPALIVE_TIMEOUT",
              "$MAX_HANDSHAKE_ATTEMPTS" },
            Field::Range);
        set({ "$SPECIAL_JUNK_1", "$SPECIAL_JUNK_2", "$SPECIAL_JUNK_3", "$SPECIAL_JUNK_4",
              "$SPECIAL_JUNK_5" },
            Field::JunkTags);
        set({ "$TPROXY_SECRET", "$TELEMT_SECRET", "$TELEMT_TAG", "$MTPROXY_SECRET",
              "$MTPROXY_TAG" },
            Field::Hex);
        set({ "$TELEMT_ADDITIONAL_SECRETS", "$MTPROXY_ADDITIONAL_SECRETS" }, Field::HexList);
        set({ "$XRAY_SITE_NAME", "$TPROXY_HOSTNAME", "$TELEMT_TLS_DOMAIN", "$MTPROXY_TLS_DOMAIN" },
            Field::HostName);
        set({ "$TPROXY_ACME_EMAIL" }, Field::Email);
        // The program's own choices (ScriptDefaults), checked all the same.
        set({ "$CWG_IMAGE", "$LEGACY_CWG_IMAGE", "$IPSEC_IMAGE", "$TOR_WEBSITE_IMAGE",
              "$MTPROXY_IMAGE", "$TPROXY_IMAGE", "$UNBOUND_IMAGE", "$SFTP_IMAGE" },
            Field::Image);
        set({ "$XRAY_RELEASES_URL", "$TELEMT_RELEASES_URL", "$TG_PROXY_SECRET_URL",
              "$TG_PROXY_CONFIG_URL", "$ADDRESS_ECHO_1", "$ADDRESS_ECHO_2", "$ADDRESS_ECHO_3" },
            Field::Url);
        set({ "$TG_LINK_HOST", "$DOT_TLS_NAME", "$EMC_SEED_1", "$EMC_SEED_2" }, Field::HostName);
        set({ "$DOT_PRIMARY_ADDRESS", "$DOT_SECONDARY_ADDRESS" }, Field::Address);
        set({ "$SFTP_USER", "$TELEMT_USER_NAME" }, Field::UserName);
        set({ "$SFTP_PASSWORD" }, Field::SftpPassword);
        set({ "$OPENVPN_NCP_DISABLE" }, Field::NcpDisable);
        set({ "$OPENVPN_TLS_AUTH" }, Field::TlsAuth);
        set({ "$SOCKS5_AUTH_TYPE" }, Field::Socks5AuthType);
        set({ "$SOCKS5_USER" }, Field::Socks5Users);
        set({ "$OPENVPN_ADDITIONAL_CLIENT_CONFIG", "$OPENVPN_ADDITIONAL_SERVER_CONFIG",
              "$OPENVPN_TA_KEY", "$OPENVPN_CA_CERT", "$OPENVPN_CLIENT_CERT", "$OPENVPN_PRIV_KEY" },
            Field::FreeLines);
        return t;
    }();
    return table;
}

// The whole value has to match. \A and \z are used because "$" would also match before a final
// newline and let "80\n" through, and the group keeps an alternation in the pattern inside both
// anchors.
bool matches(const QString &value, const char *pattern)
{
    // Patterns are few and fixed; compiling them each time keeps this simple.
    const QRegularExpression re(QLatin1String("\\A(?:") + QLatin1String(pattern) +
                                QLatin1String(")\\z"));
    return re.match(value).hasMatch();
}

// Labels of 1 to 63 characters joined by dots, with an optional dot at the end. Underscores are
// allowed, and a label cannot start with a hyphen.
const char *const hostNamePattern =
        "[A-Za-z0-9_]([A-Za-z0-9_-]{0,62})(\\.[A-Za-z0-9_]([A-Za-z0-9_-]{0,62}))*\\.?";

// Accepts IPv4 and IPv6 addresses. The percent sign is ruled out first because QHostAddress would
// also take a scope, as in "fe80::1%eth0".
bool isSplicedAddress(const QString &value)
{
    QHostAddress address;
    return !value.contains(QLatin1Char('%')) && address.setAddress(value);
}

// The pattern limits only the single labels, so the length of the whole name is checked apart from
// it.
bool isSplicedHostName(const QString &value)
{
    return value.size() <= 253 && matches(value, hostNamePattern);
}

// Tells whether a value has the form of its kind. It looks at the form alone: the characters that
// matter to the shell at a given place are the business of spliced.
bool isValid(Field field, const QString &value)
{
    if (value.isEmpty())
        return true; // an unset field stays unset, wherever it lands
    switch (field) {
    // toInt alone would take "+80" or " 80", which the digit pattern refuses; "70000" passes the
    // pattern and fails the range.
    case Field::Port: {
        bool ok = false;
        const int port = value.toInt(&ok);
        return matches(value, "[0-9]{1,5}") && ok && port >= 1 && port <= 65535;
    }
    case Field::Transport:
        return value == QLatin1String("udp") || value == QLatin1String("tcp");
    case Field::Number:
        // Ten digits are enough for every unsigned 32-bit number, whose largest is 4294967295. The
        // size of the number is not compared with anything.
        return matches(value, "[0-9]{1,10}");
    case Field::Range:
        // Either one number, as in "25", or two joined by a hyphen, as in "25-40".
        return matches(value, "[0-9]{1,10}(-[0-9]{1,10})?");
    case Field::Hex:
        return matches(value, "[0-9A-Fa-f]+");
    case Field::HexList:
        return matches(value, "[0-9A-Fa-f]+(,[0-9A-Fa-f]+)*");
    case Field::HostName:
        return isSplicedHostName(value);
    case Field::Address:
        return isSplicedAddress(value);
    case Field::HostOrAddress:
        return isSplicedAddress(value) || isSplicedHostName(value);
    case Field::Cidr: {
        const QStringList parts = value.split(QLatin1Char('/'));
        return (parts.size() == 1 && isSplicedAddress(value)) ||
                (parts.size() == 2 && isSplicedAddress(parts.at(0)) &&
                 matches(parts.at(1), "[0-9]{1,3}"));
    }
    case Field::AddressRange: {
        const QStringList parts = value.split(QLatin1Char('-'));
        return parts.size() == 2 && isSplicedAddress(parts.at(0)) && isSplicedAddress(parts.at(1));
    }
    case Field::Email: {
        const qsizetype at = value.lastIndexOf(QLatin1Char('@'));
        return at > 0 && matches(value.left(at), "[A-Za-z0-9._%+-]+") &&
                isSplicedHostName(value.mid(at + 1));
    }
    case Field::Token:
        return matches(value, "[A-Za-z0-9._:+/=-]+");
    case Field::UserName:
        return matches(value, "[A-Za-z0-9_][A-Za-z0-9._-]*");
    case Field::Path:
        return matches(value, "/[A-Za-z0-9._/-]*");
    // This kind and the next take nothing but the program's own constant, or an empty value when
    // the option is off.
    case Field::NcpDisable:
        return value == protocols::openvpn::ncpDisableString;
    case Field::TlsAuth:
        return value == protocols::openvpn::tlsAuthString;
    case Field::Socks5AuthType:
        return value == QLatin1String("strong") || value == QLatin1String("none");
    case Field::Socks5Users:
        // One 3proxy "users" line: its fields are split at blanks and colons,
        // and quotes would start another argument.
        return matches(value, "users [^\\s:\"'`\\\\$]+:CL:[^\\s:\"'`\\\\$]+");
    case Field::JunkTags:
        return matches(value, "[A-Za-z0-9<> ]+");
    case Field::SftpPassword:
        // The container splits its user argument at colons.
        return !value.contains(QLatin1Char(':')) && !value.contains(QLatin1Char('\n'));
    case Field::FreeText:
        return !value.contains(QLatin1Char('\n'));
    // A colon is not allowed, so "atmoz/sftp" passes and "atmoz/sftp:latest" fails; capital
    // letters fail as well.
    case Field::Image:
        return matches(value, "[a-z0-9]+([._/-][a-z0-9]+)*");
    case Field::Url: {
        // Only characters that stand in a shell word without quotes.
        static const QRegularExpression re(
                QStringLiteral("\\Ahttps://([^/]+)(/[A-Za-z0-9._/-]*)?\\z"));
        // The expression cuts out everything up to the next slash as the host, which then has to
        // be a host name. A port is refused that way, because a colon cannot stand in a host name.
        const QRegularExpressionMatch m = re.match(value);
        return m.hasMatch() && isSplicedHostName(m.captured(1));
    }
    // Values of several lines, such as certificates, have no form to check; the dollar sign and
    // the null character are refused by the callers of isValid.
    case Field::FreeLines:
        return true;
    }
    return false;
}

// Where in a shell text a placeholder stands.
enum class Place {
    WholeWord,
    InWord,
    SingleQuoted,
    DoubleQuoted,
    Comment,
    HereDocExpanding, // here-document with an unquoted delimiter
    HereDocLiteral,
};

// Characters the shell takes literally in an unquoted word. Letters outside ASCII are not among
// them, so a value holding one is quoted as a whole word and refused inside a word.
bool isPlainWordChar(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
            (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
            (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
            QStringView(u"_@%+=:,./-").contains(c);
}

// Blanks and the shell's operator characters. Quotes are not boundaries, so a placeholder that
// touches a quote counts as part of a word; the same test decides whether "#" starts a comment.
bool isWordBoundary(QChar c)
{
    return QStringView(u" \t\n;&|()<>").contains(c);
}

// Tells whether the value would close the here-document early. A tab-indented delimiter counts
// too, because "<<-" strips leading tabs; as the kind of here-document is not passed in, this
// holds for both. With the delimiter EOF, the value "a\nEOF\nb" is found.
bool hasLine(const QString &value, const QString &line)
{
    const QStringList lines = value.split(QLatin1Char('\n'));
    for (const QString &l : lines)
        if (l == line || (l.startsWith(QLatin1Char('\t')) && QStringView(l).trimmed() == line))
            return true;
    return false;
}

// The value as it may stand at that place, or a null text when it cannot.
QString spliced(Place place, const QString &value, const QString &delimiter)
{
    // A null result means refusal, so callers must not pass an empty value, which could not be
    // told apart from one by isNull when it is null itself; put returns before that.
    const auto holdsAny = [&value](QStringView chars) {
        for (QChar c : value)
            if (chars.contains(c))
                return true;
        return false;
    };
    switch (place) {
    case Place::WholeWord: {
        // A line break is refused even though single quotes could hold it, so a word stays on its
        // line.
        if (holdsAny(u"\n"))
            return {};
        bool plain = true;
        for (QChar c : value)
            plain = plain && isPlainWordChar(c);
        if (plain)
            return value;
        QString quoted = value;
        // A single quote cannot be escaped inside single quotes, so each one closes the quoting,
        // adds an escaped quote and opens it again: it's becomes 'it'\''s'.
        quoted.replace(QLatin1Char('\''), QLatin1String("'\\''"));
        return QLatin1Char('\'') + quoted + QLatin1Char('\'');
    }
    // No quotes are added inside a word; a value that would need them is refused.
    case Place::InWord:
        for (QChar c : value)
            if (!isPlainWordChar(c))
                return {};
        return value;
    // Nothing can be escaped between single quotes, so a quote in the value would end them.
    case Place::SingleQuoted:
        return holdsAny(u"'\n") ? QString() : value;
    // These characters keep their meaning between double quotes: a dollar sign or backquote starts
    // an expansion, a backslash escapes and a quote closes.
    case Place::DoubleQuoted:
        return holdsAny(u"$`\\\"\n") ? QString() : value;
    case Place::Comment:
        return holdsAny(u"\n") ? QString() : value;
    // Quotes are ordinary text in a here-document and line breaks are welcome, so only expansions,
    // backslashes and the closing line are kept out.
    case Place::HereDocExpanding:
        return holdsAny(u"$`\\") || hasLine(value, delimiter) ? QString() : value;
    // With a quoted delimiter the shell expands nothing, which leaves the closing line as the
    // single danger.
    case Place::HereDocLiteral:
        return hasLine(value, delimiter) ? QString() : value;
    }
    return {};
}

// Wording for the warning in put. Both kinds of here-document share one text.
const char *placeName(Place place)
{
    switch (place) {
    case Place::WholeWord:
        return "a shell word";
    case Place::InWord:
        return "part of a shell word";
    case Place::SingleQuoted:
        return "single quotes";
    case Place::DoubleQuoted:
        return "double quotes";
    case Place::Comment:
        return "a comment";
    case Place::HereDocExpanding:
    case Place::HereDocLiteral:
        return "a here-document";
    }
    return "";
}

// The first pair, in list order, whose name starts at position i.
const std::pair<QString, QString> *pairAt(const QString &text, qsizetype i, const ScriptVars &vars)
{
    // Names are compared as prefixes, so where one name begins another the longer must come first
    // in the list. With "$MTPROXY_WORKERS" ahead of "$MTPROXY_WORKERS_MODE", the latter would
    // become the value of the former followed by "_MODE". When no pair fits, callers keep the
    // dollar sign, which leaves the shell's own variables alone.
    for (const auto &pair : vars)
        if (!pair.first.isEmpty() && QStringView(text).mid(i).startsWith(pair.first))
            return &pair;
    return nullptr;
}

// Applies the rules that do not depend on the place. Refusing the dollar sign in every kind, free
// text included, means that no value can bring a new placeholder into a text that is filled again.
bool checkField(const std::pair<QString, QString> &pair)
{
    const Field field = fields().value(pair.first, Field::FreeText);
    if (pair.second.contains(QLatin1Char('$')) || pair.second.contains(QChar(0)) ||
        !isValid(field, pair.second)) {
        // Values may be secrets: the name and the length only.
        qWarning().noquote() << "ScriptSplicing: refused the value of" << pair.first << "("
                             << pair.second.size() << "characters)";
        return false;
    }
    return true;
}

// A here-document that has been opened but whose body is still to come. The delimiter is kept
// without its quotes, as the closing line shows it; quoted decides between the two here-document
// places.
struct HereDoc
{
    QString delimiter;
    bool quoted = false;
    bool stripTabs = false;
};

// A shell lexer just deep enough to tell the places apart: quotes, comments,
// command substitutions, backquotes and here-documents.
class ScriptFiller
{
public:
    // Both arguments are kept as references, so the script and the list must outlive the filler.
    ScriptFiller(const QString &text, const ScriptVars &vars) : m_text(text), m_vars(vars) { }

    // Walks the script once and copies it to m_out, replacing placeholders on the way. The order
    // of the tests matters: placeholders and backslashes come before the quotes, so an escaped
    // quote changes no mode. It returns false on a refusal, except for one inside a here-document
    // body, which failed() reports.
    bool run()
    {
        // Modes: 'T' top level or inside $( ), '"' double quotes, '`' backquotes.
        QList<QChar> modes{ QLatin1Char('T') };
        // Grows and shrinks together with modes. It counts the open parentheses of a "$(" and
        // stays 0 in modes that no parenthesis closes.
        QList<int> depths{ 0 };
        qsizetype i = 0;
        const qsizetype n = m_text.size();
        while (i < n) {
            const QChar c = m_text.at(i);
            const QChar mode = modes.last();
            if (c == QLatin1Char('$')) {
                if (const auto *pair = pairAt(m_text, i, m_vars)) {
                    Place place = Place::DoubleQuoted;
                    // Inside double quotes the neighbouring characters do not matter. Outside, "-p
                    // $SFTP_PORT" holds a whole word, while in "$REMOTE_HOST:$SFTP_PORT" both are
                    // parts of one, since a colon is no boundary.
                    if (mode != QLatin1Char('"')) {
                        const qsizetype end = i + pair->first.size();
                        const bool startsWord = i == 0 || isWordBoundary(m_text.at(i - 1));
                        const bool endsWord = end >= n || isWordBoundary(m_text.at(end));
                        place = startsWord && endsWord ? Place::WholeWord : Place::InWord;
                    }
                    if (!put(*pair, place, QString()))
                        return false;
                    i += pair->first.size();
                    continue;
                }
                // A command substitution starts with quoting of its own, even inside double
                // quotes, so it gets a fresh top-level mode; when it closes, the mode around it is
                // in force again.
                if (i + 1 < n && m_text.at(i + 1) == QLatin1Char('(')) {
                    m_out += QLatin1String("$(");
                    modes.append(QLatin1Char('T'));
                    depths.append(1);
                    i += 2;
                    continue;
                }
            }
            if (c == QLatin1Char('\\') && i + 1 < n) {
                // "\$NAME" is still replaced (as replaceVars does); the
                // backslash then escapes the value's first character, so only
                // a plain value may follow it.
                if (m_text.at(i + 1) == QLatin1Char('$')) {
                    // The backslash stays in the output, and the value goes through the check for
                    // its place like any other.
                    if (const auto *pair = pairAt(m_text, i + 1, m_vars)) {
                        m_out += c;
                        if (!put(*pair,
                                 mode == QLatin1Char('"') ? Place::DoubleQuoted : Place::InWord,
                                 QString()))
                            return false;
                        i += 1 + pair->first.size();
                        continue;
                    }
                }
                // The escaped character is copied along with its backslash, so that \" or \'
                // neither opens nor closes a quote.
                m_out += c;
                m_out += m_text.at(i + 1);
                i += 2;
                continue;
            }
            // Between double quotes only a closing quote or a backquote changes the mode; single
            // quotes, "#" and parentheses are plain text there.
            if (mode == QLatin1Char('"')) {
                m_out += c;
                if (c == QLatin1Char('"'))
                    modes.removeLast(), depths.removeLast();
                else if (c == QLatin1Char('`'))
                    modes.append(QLatin1Char('`')), depths.append(0);
                ++i;
                continue;
            }
            // Backquotes use the same character at both ends, so the current mode tells whether
            // this one opens or closes.
            if (c == QLatin1Char('`')) {
                m_out += c;
                if (mode == QLatin1Char('`'))
                    modes.removeLast(), depths.removeLast();
                else
                    modes.append(QLatin1Char('`')), depths.append(0);
                ++i;
                continue;
            }
            if (c == QLatin1Char('"')) {
                m_out += c;
                modes.append(QLatin1Char('"'));
                depths.append(0);
                ++i;
                continue;
            }
            // Backslashes mean nothing between single quotes, so the next quote is the end and the
            // whole run is copied at once. A quote that is never closed runs to the end of the
            // text.
            if (c == QLatin1Char('\'')) {
                const qsizetype close = m_text.indexOf(QLatin1Char('\''), i + 1);
                const qsizetype end = close < 0 ? n : close + 1;
                if (!copyWith(i, end, Place::SingleQuoted, QString()))
                    return false;
                i = end;
                continue;
            }
            // A "#" within a word, as in "a#b", starts no comment. The newline is left to the main
            // loop, which may have to begin a here-document body after it.
            if (c == QLatin1Char('#') && (i == 0 || isWordBoundary(m_text.at(i - 1)))) {
                qsizetype end = m_text.indexOf(QLatin1Char('\n'), i);
                if (end < 0)
                    end = n;
                if (!copyWith(i, end, Place::Comment, QString()))
                    return false;
                i = end;
                continue;
            }
            // Parentheses inside a substitution are counted so that the right one closes it: in
            // "$( (a) )" the depth goes 1, 2, 1, 0, and only at 0 is the mode dropped.
            if (c == QLatin1Char('(') && depths.last() > 0) {
                ++depths.last();
            } else if (c == QLatin1Char(')') && depths.last() > 0) {
                if (--depths.last() == 0)
                    modes.removeLast(), depths.removeLast();
            } else if (c == QLatin1Char('<') && m_text.mid(i, 2) == QLatin1String("<<") &&
                       m_text.mid(i, 3) != QLatin1String("<<<")) {
                i = readHereDocStart(i);
                continue;
            } else if (c == QLatin1Char('\n') && !m_hereDocs.isEmpty()) {
                // Bodies begin on the line after the one that opened them, so the rest of that
                // line has already been read as ordinary shell text.
                m_out += c;
                i = readHereDocBodies(i + 1);
                continue;
            }
            m_out += c;
            ++i;
        }
        return true;
    }

    QString result() const { return m_out; }

private:
    // Writes one value, or refuses it with a warning. The kind is checked first, then an empty
    // value is let through, and only then is the value fitted to its place.
    bool put(const std::pair<QString, QString> &pair, Place place, const QString &delimiter)
    {
        // Noted before the checks, so that any refusal below leaves the name behind for refused().
        // It has a meaning only after a failure.
        m_refused = pair.first;
        if (!checkField(pair))
            return false;
        // An unset value (a default secret, an optional CWG field) inserts
        // nothing wherever it stands, as a plain substitution would.
        if (pair.second.isEmpty())
            return true;
        const QString value = spliced(place, pair.second, delimiter);
        if (value.isNull()) {
            qWarning().noquote() << "ScriptSplicing: the value of" << pair.first << "("
                                 << pair.second.size() << "characters) cannot stand in"
                                 << placeName(place);
            return false;
        }
        m_out += value;
        m_refused.clear();
        return true;
    }

    // Copies text[from, to) where every placeholder stands at one place.
    bool copyWith(qsizetype from, qsizetype to, Place place, const QString &delimiter)
    {
        qsizetype i = from;
        while (i < to) {
            if (m_text.at(i) == QLatin1Char('$')) {
                // The name has to end inside the range; one that runs past it is copied as plain
                // text.
                if (const auto *pair = pairAt(m_text, i, m_vars);
                    pair && i + pair->first.size() <= to) {
                    if (!put(*pair, place, delimiter))
                        return false;
                    i += pair->first.size();
                    continue;
                }
            }
            m_out += m_text.at(i);
            ++i;
        }
        return true;
    }

    // Copies the opening "<<" and its delimiter and queues the document. For <<-'EOF' it notes the
    // delimiter EOF, quoted and stripTabs. The result is the position after the delimiter, where
    // run goes on with the rest of the line.
    qsizetype readHereDocStart(qsizetype i)
    {
        m_out += QLatin1String("<<");
        i += 2;
        HereDoc doc;
        if (i < m_text.size() && m_text.at(i) == QLatin1Char('-')) {
            doc.stripTabs = true;
            m_out += QLatin1Char('-');
            ++i;
        }
        while (i < m_text.size() &&
               (m_text.at(i) == QLatin1Char(' ') || m_text.at(i) == QLatin1Char('\t')))
            m_out += m_text.at(i++);
        while (i < m_text.size() && !isWordBoundary(m_text.at(i))) {
            const QChar c = m_text.at(i);
            m_out += c;
            ++i;
            if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
                // Quoting any part of the delimiter makes the shell take the whole body literally.
                doc.quoted = true;
                while (i < m_text.size() && m_text.at(i) != c) {
                    doc.delimiter += m_text.at(i);
                    m_out += m_text.at(i++);
                }
                if (i < m_text.size())
                    m_out += m_text.at(i++);
            } else if (c == QLatin1Char('\\')) {
                doc.quoted = true;
            } else {
                doc.delimiter += c;
            }
        }
        m_hereDocs.append(doc);
        return i;
    }

    // Bodies of the here-documents opened on the line just ended, from i.
    qsizetype readHereDocBodies(qsizetype i)
    {
        // One line can open several here-documents; their bodies follow in the order of opening.
        // The queue is emptied first, so the next newline in run does not read them again.
        const QList<HereDoc> docs = m_hereDocs;
        m_hereDocs.clear();
        for (const HereDoc &doc : docs) {
            while (i < m_text.size()) {
                qsizetype end = m_text.indexOf(QLatin1Char('\n'), i);
                const bool last = end < 0;
                if (last)
                    end = m_text.size();
                QStringView line = QStringView(m_text).mid(i, end - i);
                QStringView bare = line;
                while (doc.stripTabs && bare.startsWith(QLatin1Char('\t')))
                    bare = bare.mid(1);
                // The closing line must equal the delimiter exactly, apart from the leading tabs
                // that "<<-" ignores, and is written with those tabs. The comparison uses the
                // script's own line, before any value is put in.
                if (bare == doc.delimiter) {
                    m_out += line;
                    if (!last)
                        m_out += QLatin1Char('\n');
                    // A last line without a newline ends at the size of the text; going one
                    // further would step past it.
                    i = last ? end : end + 1;
                    break;
                }
                const Place place = doc.quoted ? Place::HereDocLiteral : Place::HereDocExpanding;
                if (!copyWith(i, end, place, doc.delimiter)) {
                    // This method returns a position and cannot return false, so the failure is
                    // kept in a member. Returning the end of the text stops the loops here and in
                    // run.
                    m_failed = true;
                    return m_text.size();
                }
                if (!last)
                    m_out += QLatin1Char('\n');
                i = last ? end : end + 1;
            }
        }
        return i;
    }

public:
    // Must be asked even when run() returned true, since a refusal in a here-document body shows
    // only here.
    bool failed() const { return m_failed; }
    // The name whose value was refused, once run() failed.
    QString refused() const { return m_refused; }

private:
    const QString &m_text;
    const ScriptVars &m_vars;
    QString m_out;
    QList<HereDoc> m_hereDocs;
    bool m_failed = false;
    QString m_refused;
};

} // namespace

// The same test as checkField without the warning, for a value looked at before any script is
// filled. It knows no place: "it's" is valid free text, yet fillScript refuses it where the
// placeholder stands in single quotes.
bool isValidFieldValue(const QString &name, const QString &value)
{
    return !value.contains(QLatin1Char('$')) && !value.contains(QChar(0)) &&
            isValid(fields().value(name, Field::FreeText), value);
}

// Maps a refused placeholder to the error for the setting it belongs to. Names that are not
// listed, such as "$CONTAINER_NAME", give InternalError.
ErrorCode refusalError(const QString &name)
{
    static const QHash<QString, ErrorCode> table = [] {
        QHash<QString, ErrorCode> t;
        const auto set = [&t](std::initializer_list<const char *> names, ErrorCode error) {
            for (const char *name : names)
                t.insert(QLatin1String(name), error);
        };
        set({ "$OPENVPN_PORT", "$XRAY_SERVER_PORT", "$WIREGUARD_SERVER_PORT", "$CWG_SERVER_PORT",
              "$SFTP_PORT", "$SOCKS5_PROXY_PORT", "$TPROXY_HTTPS_PORT", "$TPROXY_HTTP_PORT",
              "$TELEMT_PORT", "$MTPROXY_PORT" },
            ErrorCode::ServerSettingPortRefused);
        set({ "$OPENVPN_SUBNET_IP", "$OPENVPN_SUBNET_MASK", "$OPENVPN_SUBNET_CIDR",
              "$WIREGUARD_SUBNET_IP", "$WIREGUARD_SUBNET_CIDR", "$CWG_SUBNET_IP" },
            ErrorCode::ServerSettingSubnetRefused);
        set({ "$XRAY_SITE_NAME", "$TPROXY_HOSTNAME", "$TELEMT_TLS_DOMAIN", "$MTPROXY_TLS_DOMAIN" },
            ErrorCode::ServerSettingHostNameRefused);
        set({ "$TELEMT_PUBLIC_HOST", "$MTPROXY_PUBLIC_HOST" },
            ErrorCode::ServerSettingPublicHostRefused);
        set({ "$JUNK_PACKET_COUNT",
              "$JUNK_PACKET_MIN_SIZE",
              "$JUNK_PACKET_MAX_SIZE",
              "$INIT_PACKET_JUNK_SIZE",
              "$RESPONSE_PACKET_JUNK_SIZE",
              "$COOKIE_REPLY_PACKET_JUNK_SIZE",
              "$TRANSPORT_PACKET_JUNK_SIZE",
              "$INIT_PACKET_MAGIC_HEADER",
              "$RESPONSE_PACKET_MAGIC_HEADER",
              "$UNDERLOAD_PACKET_MAGIC_HEADER",
              "$TRANSPORT_PACKET_MAGIC_HEADER",
              "$CONTENT_PADDING_ADDITION",
              "$REKEY_AFTER_TIME",
              "$REKEY_TIMEOUT",
              "$REJECT_AFTER_TIME",
              "$KEEPALIVE_TIMEOUT",
              "$MAX_HANDSHAKE_ATTEMPTS",
              "$SPECIAL_JUNK_1",
              "$SPECIAL_JUNK_2",
              "$SPECIAL_JUNK_3",
              "$SPECIAL_JUNK_4",
              "$SPECIAL_JUNK_5" },
            ErrorCode::ServerSettingParameterRefused);
        set({ "$TPROXY_ACME_EMAIL" }, ErrorCode::ServerSettingEmailRefused);
        return t;
    }();
    return table.value(name, ErrorCode::InternalError);
}

// Returns the filled script, or a null text when a value was refused, so a half-filled script
// never leaves this function. error is written in both cases, and an earlier value in it is lost.
QString fillScript(const QString &script, const ScriptVars &vars, ErrorCode &error)
{
    ScriptFiller filler(script, vars);
    if (!filler.run() || filler.failed()) {
        error = refusalError(filler.refused());
        return {};
    }
    error = ErrorCode::NoError;
    return filler.result();
}

// Fills a text that is not read as shell: a value needs only the right kind and is inserted as it
// stands, without added quotes. Inserted text is not searched for placeholders again, and a
// refusal gives a null text and the error for that name.
QString fillFile(const QString &text, const ScriptVars &vars, ErrorCode &error)
{
    QString out;
    qsizetype i = 0;
    while (i < text.size()) {
        if (text.at(i) == QLatin1Char('$')) {
            if (const auto *pair = pairAt(text, i, vars)) {
                if (!checkField(*pair)) {
                    error = refusalError(pair->first);
                    return {};
                }
                out += pair->second;
                i += pair->first.size();
                continue;
            }
        }
        out += text.at(i);
        ++i;
    }
    error = ErrorCode::NoError;
    return out;
}

} // namespace corvane::ScriptSplicing
