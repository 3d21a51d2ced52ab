/*
 * Turns the WireGuard/CWG client part of a profile, a JSON object, into typed values or into the
 * first error found. Small parsers for decimals, number ranges, address prefixes, packet
 * templates, host names and keys each return nothing on bad input, and
 * WireGuardClientValues::parse calls them field by field and turns a nothing into an error naming
 * the JSON key. Accepted values are mostly rewritten in one canonical spelling rather than passed
 * on as typed. The table of CWG keys decides which form each key is checked against and the order
 * in which the parameters come out. No state is shared between calls apart from that constant
 * table.
 */
#include "configs/wireguardclientvalues.h"

#include "core/addressliteral.h"
#include "core/configkeys.h"

#include <QJsonArray>
#include <QJsonValue>

#include <cmath>

namespace corvane {

namespace {

// Digits only, no sign, no blanks; leading zeros read as decimal.
std::optional<quint64> decimal(QStringView text, quint64 max)
{
    // The length cap counts leading zeros too, so a long run of zeros is refused although its
    // value would be small.
    if (text.isEmpty() || text.size() > 20)
        return std::nullopt;
    quint64 value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
        // Checked after every digit, so value is at most max before the next multiplication. The
        // largest max passed in this code is 4294967295, which times ten fits easily in 64 bits,
        // so the sum cannot wrap.
        if (value > max)
            return std::nullopt;
    }
    return value;
}

bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

bool isValueBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// Long enough for any packet a template can describe, short enough that a
// stored value cannot grow without bound.
constexpr qsizetype maxTemplateLength = 65536;
constexpr quint64 maxTemplateCount = 65535;

// Walks the text tag by tag and rebuilds it without the blanks between tags, with lower-case tag
// names and plain decimal counts. "<B 0xFF> <r 010>" becomes "<b 0xFF><r 10>". One unknown tag or
// stray character refuses the whole text.
std::optional<QString> canonicalTemplate(QStringView text)
{
    if (text.size() > maxTemplateLength)
        return std::nullopt;
    QString out;
    qsizetype i = 0;
    int tags = 0;
    while (i < text.size()) {
        if (isValueBlank(text.at(i))) {
            ++i;
            continue;
        }
        if (text.at(i) != u'<')
            return std::nullopt;
        // The tag ends at the first ">", so an argument cannot contain one. A "<" left open
        // refuses the text.
        const qsizetype close = text.indexOf(u'>', i);
        if (close < 0)
            return std::nullopt;
        const QStringView body = text.mid(i + 1, close - i - 1);
        // Moved past the tag before its body is looked at; body is a view into text and stays
        // valid.
        i = close + 1;
        ++tags;
        // Only a space separates name from argument. A tab there becomes part of the name, which
        // then matches no known tag.
        const qsizetype space = body.indexOf(u' ');
        const QString name = (space < 0 ? body : body.left(space)).toString().toLower();
        const QStringView argument = space < 0 ? QStringView() : body.mid(space + 1).trimmed();
        if (name == QLatin1String("c") || name == QLatin1String("t")) {
            // These two tags take no argument, but blanks after the name are tolerated and
            // dropped: "<c >" gives "<c>".
            if (space >= 0 && !argument.isEmpty())
                return std::nullopt;
            out += QLatin1Char('<') + name + QLatin1Char('>');
        } else if (name == QLatin1String("b")) {
            // At least one digit must follow "0x", and the "0x" itself must be lower case. The
            // digits are copied in the case they were written in.
            if (!argument.startsWith(QLatin1String("0x")) || argument.size() < 3)
                return std::nullopt;
            for (const QChar c : argument.mid(2)) {
                if (!isHexDigit(c))
                    return std::nullopt;
            }
            out += QLatin1String("<b ");
            out += argument;
            out += QLatin1Char('>');
        } else if (name == QLatin1String("r") || name == QLatin1String("rc") ||
                   name == QLatin1String("rd")) {
            // A missing argument arrives as an empty view, which decimal refuses, so "<r>" without
            // a count fails here.
            const std::optional<quint64> count = decimal(argument, maxTemplateCount);
            if (!count)
                return std::nullopt;
            out += QLatin1Char('<') + name + QLatin1Char(' ') + QString::number(*count) +
                    QLatin1Char('>');
        } else {
            return std::nullopt;
        }
    }
    // Text that is empty or only blanks gets this far without an error; it is refused because it
    // describes no packet.
    if (tags == 0)
        return std::nullopt;
    return out;
}

// Accepts 0x20 to 0x7e, so tabs, line breaks and other control characters fail. Empty text passes,
// so the caller checks for that itself.
bool isPrintableAscii(QStringView text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    }
    return true;
}

bool isHostLabelChar(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
            c == u'-' || c == u'_';
}

// The text of a JSON value that may be given as a string or a whole number;
// an empty string is absent.
std::optional<QString> textOrNumber(const QJsonValue &value, bool *wrongType)
{
    *wrongType = false;
    // Absent and wrong type both return nothing; only wrongType tells them apart. It is reset on
    // every call, so one flag can serve several fields in turn.
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    if (value.isString()) {
        if (value.toString().isEmpty())
            return std::nullopt;
        return value.toString();
    }
    if (value.isDouble()) {
        const double number = value.toDouble();
        // The limit is the largest unsigned 32-bit number, which a double holds exactly, so the
        // cast below loses nothing. 1420 becomes "1420", while 1420.5 and -1 are reported as a
        // wrong type.
        if (std::isfinite(number) && std::trunc(number) == number && number >= 0 &&
            number <= 4294967295.0)
            return QString::number(quint64(number));
    }
    *wrongType = true;
    return std::nullopt;
}

using Kind = WireGuardValueError::Kind;

// Builds the reason from fixed words and, for TooManyRanges, two counts. Keep the refused value
// out of these texts, because it may be a private key. The switch has no default, which lets a
// compiler warn when a new Kind lacks its words.
QString wireGuardEnglishReason(Kind kind, qsizetype count)
{
    switch (kind) {
    case Kind::None:
        break;
    case Kind::NotText:
        return QStringLiteral("is not text");
    case Kind::NotAKey:
        return QStringLiteral("is not a key of 32 bytes in standard base64");
    case Kind::NotAddresses:
        return QStringLiteral("is not a list of addresses with optional prefixes");
    case Kind::NotAHost:
        return QStringLiteral("is neither a host name nor an address");
    case Kind::NotAPort:
        return QStringLiteral("is not a port number from 1 to 65535");
    case Kind::NotAnMtu:
        return QStringLiteral("is not a number from 576 to 65535");
    case Kind::NotAKeepAlive:
        return QStringLiteral("is not a number or a range from 0 to 65535");
    case Kind::NotAList:
        return QStringLiteral("is not a list");
    case Kind::TooManyRanges:
        return QStringLiteral("holds %1 ranges, more than the %2 a connection may have")
                .arg(count)
                .arg(WireGuardClientValues::maxAllowedRanges);
    case Kind::EntryNotText:
        return QStringLiteral("holds an entry that is not text");
    case Kind::EntryNotARange:
        return QStringLiteral("holds an entry that is not an address range");
    case Kind::NotItsForm:
        return QStringLiteral("does not have the form of its parameter");
    case Kind::Missing:
        return QStringLiteral("is missing");
    }
    return QString();
}

// Gives every refusal the same error code, so callers tell cases apart by field and kind. The
// count matters only for TooManyRanges.
WireGuardValueError refuse(QLatin1String field, Kind kind, qsizetype count = 0)
{
    return { ErrorCode::ImportInvalidConfigError, field, wireGuardEnglishReason(kind, count), kind,
             count };
}

WireGuardValueError readKey(const QJsonObject &client, QLatin1String key, QString &out)
{
    const QJsonValue value = client.value(key);
    // An absent or empty key succeeds and leaves out as it was; whether a key is required is
    // decided at the end of parse. A JSON null is neither absent nor text here and is refused.
    if (value.isUndefined() || (value.isString() && value.toString().isEmpty()))
        return {};
    if (!value.isString() || !WireGuardClientValues::isKey(value.toString()))
        return refuse(key, Kind::NotAKey);
    out = value.toString();
    return {};
}

} // namespace

int AddressPrefix::effectivePrefix() const
{
    if (prefix >= 0)
        return prefix;
    return isIpv6() ? 128 : 32;
}

QString AddressPrefix::toString() const
{
    const QString text = AddressLiteral::canonical(address);
    return prefix < 0 ? text : text + QLatin1Char('/') + QString::number(prefix);
}

std::optional<AddressPrefix> AddressPrefix::parse(QStringView text)
{
    const qsizetype slash = text.indexOf(u'/');
    const std::optional<QHostAddress> address =
            AddressLiteral::parse(slash < 0 ? text : text.left(slash));
    if (!address)
        return std::nullopt;
    AddressPrefix result;
    result.address = *address;
    if (slash >= 0) {
        const QStringView digits = text.mid(slash + 1);
        // A slash with nothing after it is refused, since decimal takes no empty text. Three
        // digits are enough for 128; "/032" still reads as 32, but "/0032" is too long.
        const std::optional<quint64> prefix =
                digits.size() <= 3 ? decimal(digits, result.isIpv6() ? 128 : 32) : std::nullopt;
        if (!prefix)
            return std::nullopt;
        result.prefix = int(*prefix);
    }
    return result;
}

// An empty list of ranges is a success, distinct from nothing, which means an entry was wrong.
// Text holding only commas and blanks therefore gives an empty list.
std::optional<QList<AddressPrefix>> parseAddressPrefixList(QStringView list)
{
    QList<AddressPrefix> ranges;
    for (const QStringView piece : list.split(u',', Qt::SkipEmptyParts)) {
        const QStringView entry = piece.trimmed();
        if (entry.isEmpty())
            continue;
        const std::optional<AddressPrefix> range = AddressPrefix::parse(entry);
        if (!range)
            return std::nullopt;
        ranges << *range;
    }
    return ranges;
}

bool routesEverything(const QList<AddressPrefix> &ranges)
{
    bool allIpv4 = false;
    bool allIpv6 = false;
    for (const AddressPrefix &range : ranges) {
        if (range.prefix != 0)
            continue;
        if (range.isIpv6())
            allIpv6 = true;
        else
            allIpv4 = true;
    }
    return allIpv4 && allIpv6;
}

bool routesEverything(const QStringList &ranges)
{
    QList<AddressPrefix> parsed;
    for (const QString &text : ranges) {
        const std::optional<QList<AddressPrefix>> some = parseAddressPrefixList(text);
        if (!some)
            return false;
        parsed << *some;
    }
    return routesEverything(parsed);
}

// Compares names with case and ignores section headings, so a name used in two sections yields the
// value from the earlier one. An empty value is returned as empty text, not as nothing.
std::optional<QString> wireGuardTextValue(const QString &text, QStringView name)
{
    for (const QStringView line : QStringView(text).split(u'\n')) {
        // The first "=" splits the line, so a base64 key keeps its own trailing "=". Trimming the
        // remainder also removes the carriage return of a Windows line ending.
        const qsizetype equals = line.indexOf(u'=');
        if (equals > 0 && line.left(equals).trimmed() == name)
            return line.mid(equals + 1).trimmed().toString();
    }
    return std::nullopt;
}

QString NumberRange::toString() const
{
    // The flag decides the spelling, not the two numbers, so a range written "7-7" stays "7-7".
    if (!isRange)
        return QString::number(low);
    return QString::number(low) + QLatin1Char('-') + QString::number(high);
}

// Both ends go through decimal with the same max, so blanks around the dash are refused. "25-35"
// gives low 25 and high 35; "35-25" and "-5" give nothing.
std::optional<NumberRange> NumberRange::parse(QStringView text, quint32 max)
{
    const qsizetype dash = text.indexOf(u'-');
    NumberRange range;
    const std::optional<quint64> low = decimal(dash < 0 ? text : text.left(dash), max);
    if (!low)
        return std::nullopt;
    range.low = quint32(*low);
    // A single number sets both ends, so code that reads low and high need not look at isRange.
    range.high = range.low;
    if (dash >= 0) {
        const std::optional<quint64> high = decimal(text.mid(dash + 1), max);
        if (!high || *high < *low)
            return std::nullopt;
        range.high = quint32(*high);
        range.isRange = true;
    }
    return range;
}

const QList<CwgKeyForm> &cwgKeyForms()
{
    using F = CwgValueForm;
    namespace k = configKey;
    // Built once, on first use, and constant afterwards, so the returned reference stays valid.
    // WireGuardClientValues::parse walks it from top to bottom: the row order is the order of the
    // parameters it produces, and a key without a row is not read.
    static const QList<CwgKeyForm> table{
        { k::junkPacketCount, F::NonNegative },
        { k::junkPacketMinSize, F::NonNegative },
        { k::junkPacketMaxSize, F::NonNegative },
        { k::initPacketJunkSize, F::NonNegative },
        { k::responsePacketJunkSize, F::NonNegative },
        { k::cookieReplyPacketJunkSize, F::NonNegative },
        { k::transportPacketJunkSize, F::NonNegative },
        { k::initPacketMagicHeader, F::NumberOrRange },
        { k::responsePacketMagicHeader, F::NumberOrRange },
        { k::underloadPacketMagicHeader, F::NumberOrRange },
        { k::transportPacketMagicHeader, F::NumberOrRange },
        { k::specialJunk1, F::PacketTemplate },
        { k::specialJunk2, F::PacketTemplate },
        { k::specialJunk3, F::PacketTemplate },
        { k::specialJunk4, F::PacketTemplate },
        { k::specialJunk5, F::PacketTemplate },
        { k::headerProtectionKey, F::Text },
        { k::contentPaddingAddition, F::Text },
        { k::rekeyAfterTime, F::NumberOrRange },
        { k::rekeyTimeout, F::NumberOrRange },
        { k::rejectAfterTime, F::NumberOrRange },
        { k::keepaliveTimeout, F::NumberOrRange },
        { k::maxHandshakeAttempts, F::NumberOrRange },
        { k::randomTrailers, F::Toggle },
        { k::disableCookies, F::Toggle },
    };
    return table;
}

CwgValueForm cwgValueForm(QStringView key)
{
    for (const CwgKeyForm &row : cwgKeyForms()) {
        if (key == row.key)
            return row.form;
    }
    return CwgValueForm::Text;
}

// Numbers, ranges and templates are rewritten, so "007" becomes "7"; switches and free text are
// only checked and returned unchanged. None of the forms accepts an empty text.
std::optional<QString> canonicalCwgValue(CwgValueForm form, QStringView text)
{
    switch (form) {
    case CwgValueForm::NonNegative:
        if (const std::optional<quint64> n = decimal(text, 2147483647u))
            return QString::number(*n);
        return std::nullopt;
    case CwgValueForm::NumberOrRange:
        if (const std::optional<NumberRange> r = NumberRange::parse(text))
            return r->toString();
        return std::nullopt;
    case CwgValueForm::PacketTemplate:
        return canonicalTemplate(text);
    case CwgValueForm::Toggle:
        if (text.isEmpty() || text.size() > 16)
            return std::nullopt;
        for (const QChar c : text) {
            // isLetterOrNumber also accepts letters of other scripts, so the second test narrows
            // it to ASCII.
            if (!c.isLetterOrNumber() || c.unicode() > 0x7f)
                return std::nullopt;
        }
        return text.toString();
    case CwgValueForm::Text:
        if (text.isEmpty() || text.size() > 4096 || !isPrintableAscii(text))
            return std::nullopt;
        return text.toString();
    }
    return std::nullopt;
}

// Length, alphabet and a decode-and-encode round trip are checked in turn. 43 characters of 6 bits
// make 258 bits, two more than the 256 of a key.
bool WireGuardClientValues::isKey(QStringView text)
{
    if (text.size() != 44 || text.at(43) != u'=')
        return false;
    // Every character is checked first because fromBase64 skips invalid ones by default instead of
    // failing. It also means toLatin1 below has only ASCII to convert.
    for (qsizetype i = 0; i < 43; ++i) {
        const QChar c = text.at(i);
        if (!((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') ||
              c == u'+' || c == u'/'))
            return false;
    }
    // The last character carries two bits that 32 bytes do not fill; a text
    // with them set is not the one encoding of its bytes.
    const QByteArray bytes = QByteArray::fromBase64(text.toLatin1());
    return bytes.size() == 32 && QString::fromLatin1(bytes.toBase64()) == text;
}

std::optional<QString> WireGuardClientValues::canonicalHost(QStringView text)
{
    // Literals are tried first and returned in canonical spelling; whatever is not one must pass
    // as a host name.
    if (const std::optional<QHostAddress> address = AddressLiteral::parse(text))
        return AddressLiteral::canonical(*address);
    QStringView name = text;
    // One closing dot, as in "example.com.", is left out of the label check but stays in the
    // returned text and counts toward the 253 characters.
    if (name.endsWith(u'.'))
        name.chop(1);
    if (name.isEmpty() || text.size() > 253)
        return std::nullopt;
    qsizetype labelLength = 0;
    for (const QChar c : name) {
        if (c == u'.') {
            if (labelLength == 0)
                return std::nullopt;
            labelLength = 0;
            continue;
        }
        // The length is raised before it is compared, so 1 marks the first character of a label,
        // where "-" is refused.
        if (!isHostLabelChar(c) || ++labelLength > 63 || (labelLength == 1 && c == u'-'))
            return std::nullopt;
    }
    // Catches an empty last label: "a.." loses one dot above and still ends in another.
    if (labelLength == 0)
        return std::nullopt;
    return text.toString();
}

// Reads the fields in a fixed order and stops at the first that fails, so a client part with
// several faults reports only one. Everything goes into a local object first, and out changes only
// on success.
WireGuardValueError WireGuardClientValues::parse(const QJsonObject &client,
                                                 WireGuardClientValues &out,
                                                 Completeness completeness)
{
    WireGuardClientValues values;
    bool wrongType = false;

    const QJsonValue clientIp = client.value(configKey::clientIp);
    // An absent value passes and reads as empty text below; a JSON null is refused like any other
    // value that is not text.
    if (!clientIp.isUndefined() && !clientIp.isString())
        return refuse(configKey::clientIp, Kind::NotText);
    const QString clientIpText = clientIp.toString();
    // The pieces are views into clientIpText, which therefore has to be a named variable that
    // outlives the loop.
    const QList<QStringView> addresses = QStringView(clientIpText).split(u',', Qt::SkipEmptyParts);
    for (const QStringView piece : addresses) {
        const QStringView entry = piece.trimmed();
        const std::optional<AddressPrefix> address = AddressPrefix::parse(entry);
        if (!address)
            return refuse(configKey::clientIp, Kind::NotAddresses);
        values.deviceAddresses << *address;
    }

    // Pairs each JSON key with the member it fills, so the three keys share one check and are
    // reported in this order.
    for (const auto &[key, member] :
         { std::pair{ configKey::clientPrivKey, &values.privateKey },
           std::pair{ configKey::serverPubKey, &values.serverPublicKey },
           std::pair{ configKey::pskKey, &values.presharedKey } }) {
        const WireGuardValueError error = readKey(client, key, *member);
        if (!error.ok())
            return error;
    }

    const QJsonValue host = client.value(configKey::hostName);
    if (!host.isUndefined() && !host.isString())
        return refuse(configKey::hostName, Kind::NotText);
    if (!host.toString().isEmpty()) {
        const std::optional<QString> canonical = canonicalHost(host.toString());
        if (!canonical)
            return refuse(configKey::hostName, Kind::NotAHost);
        values.endpointHost = *canonical;
    }

    const QJsonValue port = client.value(configKey::port);
    if (!port.isUndefined()) {
        // Only a JSON number is accepted, so a port stored as text is refused. Fractions and
        // values above 65535 fail too.
        const double number = port.toDouble(-1);
        if (!port.isDouble() || std::trunc(number) != number || number > 65535)
            return refuse(configKey::port, Kind::NotAPort);
        values.port = number > 0 ? int(number) : 0; // 0 or less: not set
    }

    if (const std::optional<QString> mtu = textOrNumber(client.value(configKey::mtu), &wrongType)) {
        const std::optional<quint64> n = decimal(*mtu, maxMtu);
        // decimal enforces the upper limit and this the lower one, so 575 is refused and 576
        // accepted.
        if (!n || *n < quint64(minMtu))
            return refuse(configKey::mtu, Kind::NotAnMtu);
        // Stays unset when the profile names no MTU, which keeps "not given" apart from any
        // number.
        values.mtu = int(*n);
    } else if (wrongType) {
        return refuse(configKey::mtu, Kind::NotAnMtu);
    }

    if (const std::optional<QString> keepAlive =
                textOrNumber(client.value(configKey::persistentKeepAlive), &wrongType)) {
        // WireGuard's own tools write "off" for no keep-alive, which is 0.
        values.persistentKeepAlive =
                keepAlive->compare(QLatin1String("off"), Qt::CaseInsensitive) == 0
                ? NumberRange{}
                : NumberRange::parse(*keepAlive, 65535);
        // Empty here means that NumberRange::parse refused the text. An absent value skips the
        // branch and leaves the member unset, which differs from a stored 0.
        if (!values.persistentKeepAlive)
            return refuse(configKey::persistentKeepAlive, Kind::NotAKeepAlive);
    } else if (wrongType) {
        return refuse(configKey::persistentKeepAlive, Kind::NotAKeepAlive);
    }

    const QJsonValue allowed = client.value(configKey::allowedIps);
    if (!allowed.isUndefined() && !allowed.isArray())
        return refuse(configKey::allowedIps, Kind::NotAList);
    const QJsonArray ranges = allowed.toArray();
    // Counts the raw entries, blank ones included, before any is parsed, so an oversized list is
    // turned away without the work of reading it.
    if (ranges.size() > maxAllowedRanges)
        return refuse(configKey::allowedIps, Kind::TooManyRanges, ranges.size());
    values.allowedIps.reserve(ranges.size());
    for (const QJsonValue &range : ranges) {
        if (!range.isString())
            return refuse(configKey::allowedIps, Kind::EntryNotText);
        const QString text = range.toString();
        if (text.trimmed().isEmpty())
            continue;
        // Each array entry is one range. A comma-separated list inside an entry fails, unlike in
        // parseAddressPrefixList.
        const std::optional<AddressPrefix> parsed = AddressPrefix::parse(text);
        if (!parsed)
            return refuse(configKey::allowedIps, Kind::EntryNotARange);
        values.allowedIps << *parsed;
    }

    // Goes by the table rather than by the object, so unknown members are ignored and the result
    // does not depend on how the JSON was ordered.
    for (const CwgKeyForm &row : cwgKeyForms()) {
        const QJsonValue value = client.value(row.key);
        if (!value.isString() || value.toString().isEmpty())
            continue;
        const std::optional<QString> canonical = canonicalCwgValue(row.form, value.toString());
        if (!canonical)
            return refuse(row.key, Kind::NotItsForm);
        values.cwgParameters << CwgParameter{ row.key, *canonical };
    }

    // Runs after all values have been read, so a malformed value is reported ahead of a missing
    // one. The preshared key, MTU, keep-alive and allowed ranges stay optional even here.
    if (completeness == Completeness::Connectable) {
        if (values.privateKey.isEmpty())
            return refuse(configKey::clientPrivKey, Kind::Missing);
        if (values.serverPublicKey.isEmpty())
            return refuse(configKey::serverPubKey, Kind::Missing);
        if (values.deviceAddresses.isEmpty())
            return refuse(configKey::clientIp, Kind::Missing);
        if (values.endpointHost.isEmpty())
            return refuse(configKey::hostName, Kind::Missing);
        // Zero stands for a port that is absent, zero or negative, so all three are reported as
        // not a port number rather than as missing.
        if (values.port == 0)
            return refuse(configKey::port, Kind::NotAPort);
    }

    out = std::move(values);
    return {};
}

} // namespace corvane
