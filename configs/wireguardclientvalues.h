#pragma once

#include "core/errorcode.h"

#include <QByteArray>
#include <QHostAddress>
#include <QJsonObject>
#include <QLatin1String>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// The WireGuard/CWG client part as typed values: what the tunnel daemon, a
// root program, is given is written from these and never from stored text.
// Import reads a file or key through the same parse before anything is
// stored, and the connection reads the stored part through it again before
// the daemon is asked for anything, so a value one of them refuses can never
// reach root by the other road.
namespace corvane {

// One address with an optional "/prefix".
struct AddressPrefix
{
    QHostAddress address;
    // -1 when the text gave no prefix: then the address stands for one host.
    int prefix = -1;

    bool isIpv6() const { return address.protocol() == QAbstractSocket::IPv6Protocol; }
    // The prefix, or 32/128 when none was given.
    int effectivePrefix() const;
    // The canonical text, with "/prefix" only when the text had one.
    QString toString() const;

    // "address" or "address/prefix" with a prefix of 0-32 or 0-128.
    static std::optional<AddressPrefix> parse(QStringView text);
};

// The ranges of a comma-separated list ("10.0.0.0/8, ::/0"), blanks around
// each allowed and empty entries skipped; nothing when an entry is not a range.
std::optional<QList<AddressPrefix>> parseAddressPrefixList(QStringView list);

// Whether traffic to every address goes through the tunnel: an IPv4 and an
// IPv6 range of prefix 0 are both among the ranges, in any order. The one
// rule by which the window and the connection judge a server's own split.
bool routesEverything(const QList<AddressPrefix> &ranges);
// The same over stored texts, each a range or a comma-separated list of
// them; a text that is not a range routes nothing for certain: false.
bool routesEverything(const QStringList &ranges);

// The value of the first "name = value" line of a WireGuard-style text,
// trimmed; nothing when no line has that name.
std::optional<QString> wireGuardTextValue(const QString &text, QStringView name);

// An unsigned 32-bit number, or a range "low-high" of them with low <= high.
struct NumberRange
{
    quint32 low = 0;
    quint32 high = 0;
    bool isRange = false;

    QString toString() const;
    static std::optional<NumberRange> parse(QStringView text, quint32 max = 0xFFFFFFFFu);
};

// How the value of each CWG key is written. The forms follow what this
// program's installer and configurators write and what other servers of the
// same family write, so that a valid file is never refused.
enum class CwgValueForm {
    // Counts and sizes (Jc, Jmin, Jmax, S1-S4): 0 to 2147483647.
    NonNegative,
    // Header values and the version-3 timers and limits: an unsigned 32-bit
    // number or a range "a-b" of them.
    NumberOrRange,
    // The special junk packets I1-I5: tags "<b 0xHEX>", "<r N>", "<rc N>",
    // "<rd N>", "<c>", "<t>" (N up to 65535), blanks between tags allowed.
    PacketTemplate,
    // The version-3 switches: one word of letters and digits ("on", "off").
    Toggle,
    // Anything else: printable ASCII without line breaks.
    Text,
};

struct CwgKeyForm
{
    QLatin1String key;
    CwgValueForm form;
};

// One row per key of configKey::cwgProtocolKeys(), in that order.
const QList<CwgKeyForm> &cwgKeyForms();

// The form of a CWG key; Text for a key outside the table.
CwgValueForm cwgValueForm(QStringView key);

// The value in canonical form, or nothing when it does not have its form.
std::optional<QString> canonicalCwgValue(CwgValueForm form, QStringView text);

// A CWG parameter as it goes to the daemon.
struct CwgParameter
{
    QString key;
    QString value;
    bool operator==(const CwgParameter &other) const = default;
};

// Why a client part was refused: the JSON key of the field and what is wrong
// with it, in words that hold no value (a value may be a key).
struct WireGuardValueError
{
    // What is wrong, for the words the user reads in the interface's
    // language; `reason` says the same in English, for the log.
    enum class Kind {
        None,
        NotText,
        NotAKey,
        NotAddresses,
        NotAHost,
        NotAPort,
        NotAnMtu,
        NotAKeepAlive,
        NotAList,
        TooManyRanges, // `count` ranges
        EntryNotText,
        EntryNotARange,
        NotItsForm,
        Missing,
    };

    ErrorCode code = ErrorCode::NoError;
    QString field;
    QString reason;
    Kind kind = Kind::None;
    qsizetype count = 0;
    bool ok() const { return code == ErrorCode::NoError; }
};

struct WireGuardClientValues
{
    // More allowed ranges than this refuse the profile, at import and at connect.
    static constexpr int maxAllowedRanges = 10000;
    static constexpr int minMtu = 576;
    static constexpr int maxMtu = 65535;

    // "client_ip": one or more addresses with prefixes, comma separated.
    QList<AddressPrefix> deviceAddresses;
    // Canonical standard base64 of exactly 32 bytes; empty when absent.
    QString privateKey;
    QString serverPublicKey;
    QString presharedKey;
    // "hostName": an address literal or a host name; empty when absent.
    QString endpointHost;
    // 1-65535; 0 when absent.
    int port = 0;
    std::optional<int> mtu;
    // 0-65535, or a range of them (the CWG default "25-35"); "off" is 0.
    std::optional<NumberRange> persistentKeepAlive;
    QList<AddressPrefix> allowedIps;
    // The non-empty string values of the 25 CWG keys, in their fixed order.
    QList<CwgParameter> cwgParameters;

    enum class Completeness {
        // Every value that is present must parse; absent ones are fine.
        PresentValues,
        // As PresentValues, and the values a tunnel cannot do without (keys,
        // address, host and port) must be there.
        Connectable,
    };

    // Reads the client part. Absent keys and empty texts count as absent; a
    // CWG key whose value is not a string is not a parameter, as before.
    static WireGuardValueError parse(const QJsonObject &client, WireGuardClientValues &out,
                                     Completeness completeness = Completeness::Connectable);

    // Exactly 32 bytes of standard base64 (44 characters with one "=").
    static bool isKey(QStringView text);
    // A DNS-style host name (letters, digits, "-" and "_" in dot-separated
    // labels of up to 63 characters, 253 in all) or an address literal.
    static std::optional<QString> canonicalHost(QStringView text);
};

} // namespace corvane
