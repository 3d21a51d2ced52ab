#include "models/fieldchecks.h"

#include <algorithm>

#include <QCoreApplication>
#include <QHash>
#include <QHostAddress>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

namespace fieldChecks {

namespace {

constexpr int kMinPort = 1;
constexpr int kMaxPort = 65535;
constexpr int kMinMtu = 576;
constexpr int kMaxMtu = 65535;
constexpr qsizetype kMaxHostLength = 253;
constexpr qsizetype kMaxLabelLength = 63;

QString tr(const char *text)
{
    return QCoreApplication::translate("fieldChecks", text);
}

// \A…\z: a trailing line break cannot pass as it would before $. Each
// pattern is compiled once per thread: a host name of many labels is checked
// at every keystroke.
bool matchesWhole(const char *pattern, const QString &text)
{
    thread_local QHash<const char *, QRegularExpression> compiled;
    auto it = compiled.find(pattern);
    if (it == compiled.end())
        it = compiled.insert(
                pattern,
                QRegularExpression(QRegularExpression::anchoredPattern(QLatin1String(pattern))));
    return it->match(text).hasMatch();
}

// Five digits at most, so the number read cannot overflow.
bool readNumber(const QString &text, int &value)
{
    if (!matchesWhole("[0-9]{1,5}", text))
        return false;
    value = text.toInt();
    return true;
}

// "0443": some readers take a leading zero for octal, and the text stored
// would not be the number other readers see.
bool hasLeadingZero(const QString &text)
{
    return text.size() > 1 && text.startsWith(QLatin1Char('0'));
}

// An address or a name with a port after it ("[2001:db8::1]:51820",
// "192.0.2.1:51820", "vpn.example.com:443"): the port has a field of its own.
bool hasPortGluedOn(const QString &text)
{
    static const char *const forms[] = { R"(\[[^\]]*\]:[0-9]*)", R"([^:\[\]]+:[0-9]+)" };
    for (const char *form : forms) {
        if (matchesWhole(form, text))
            return true;
    }
    return false;
}

QString portGluedOnError()
{
    return tr("Enter the address without a port: the port has a field of its own");
}

bool hasSpaceOrControl(const QString &text)
{
    for (const QChar c : text) {
        if (c.isSpace() || c.category() == QChar::Other_Control)
            return true;
    }
    return false;
}

QString ipv4Error()
{
    return tr("An IPv4 address is four numbers from 0 to 255 without leading zeros");
}

// Dotted quad with no leading zeros: the C library reads "010" as octal, so
// such a text means different addresses to different readers.
bool isStrictIpv4(const QString &text)
{
    if (!matchesWhole(R"((0|[1-9][0-9]{0,2})(\.(0|[1-9][0-9]{0,2})){3})", text))
        return false;
    for (const QString &octet : text.split(QLatin1Char('.'))) {
        if (octet.toInt() > 255)
            return false;
    }
    return true;
}

// A public host must reach this server from another device.
QString unreachableError(const QHostAddress &address)
{
    bool mapped = false;
    const quint32 v4 = address.toIPv4Address(&mapped);
    const bool thisNetwork = mapped && (v4 >> 24) == 0;
    if (address.isLoopback() || address.isLinkLocal() || address.isMulticast() ||
        address.isBroadcast() || thisNetwork || address == QHostAddress(QHostAddress::AnyIPv6))
        return tr("Other devices cannot reach a loopback, unspecified, link-local or multicast "
                  "address");
    return QString();
}

HostCheck checkAddress(const QString &text)
{
    QString bare = text;
    if (bare.startsWith(QLatin1Char('[')) && bare.endsWith(QLatin1Char(']')))
        bare = bare.mid(1, bare.size() - 2);
    if (!bare.contains(QLatin1Char(':'))) {
        if (!isStrictIpv4(bare))
            return { {}, ipv4Error() };
    } else if (bare.contains(QLatin1Char('%')) || bare.contains(QLatin1Char('['))) {
        // A zone index names an interface of this device only.
        return { {}, tr("Enter an IPv6 address without an interface name") };
    }
    QHostAddress address;
    if (!address.setAddress(bare))
        return { {},
                 bare.contains(QLatin1Char(':')) ? tr("This is not a valid IPv6 address")
                                                 : ipv4Error() };
    return { address.toString(), QString() };
}

bool looksLikeAddress(const QString &text)
{
    return text.contains(QLatin1Char(':')) || text.startsWith(QLatin1Char('[')) ||
            matchesWhole("[0-9.]+", text);
}

} // namespace

QString portError(const QString &text)
{
    int value = 0;
    if (!readNumber(text, value) || value < kMinPort || value > kMaxPort)
        return tr("Port must be between 1 and 65535");
    if (hasLeadingZero(text))
        return tr("Port must be between 1 and 65535, written without leading zeros");
    return QString();
}

QString mtuError(const QString &text)
{
    int value = 0;
    if (!readNumber(text, value) || value < kMinMtu || value > kMaxMtu)
        return tr("MTU must be between 576 and 65535");
    if (hasLeadingZero(text))
        return tr("MTU must be between 576 and 65535, written without leading zeros");
    return QString();
}

HostCheck checkHostName(const QString &typed)
{
    // A fully qualified name may end in the root's dot; it is stored without.
    const QString text = typed.endsWith(QLatin1Char('.')) && typed.size() > 1 &&
                    !typed.endsWith(QLatin1String(".."))
            ? typed.chopped(1)
            : typed;
    if (text.isEmpty())
        return { {}, tr("Enter a host name") };
    if (hasSpaceOrControl(text))
        return { {}, tr("A host name cannot contain spaces") };
    if (text.size() > kMaxHostLength)
        return { {}, tr("A host name is at most 253 characters long") };

    // An ASCII text is judged as it stands, so its message can say what is
    // wrong; only an internationalised name goes through the conversion.
    const bool isAscii =
            std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    const QString ascii =
            isAscii ? text.toLower() : QString::fromLatin1(QUrl::toAce(text)).toLower();
    if (ascii.isEmpty())
        return { {}, tr("This name cannot be converted to an ASCII host name") };
    if (ascii.size() > kMaxHostLength)
        return { {}, tr("A host name is at most 253 characters long") };
    const QStringList labels = ascii.split(QLatin1Char('.'));
    for (const QString &label : labels) {
        if (label.size() > kMaxLabelLength || !matchesWhole("[a-z0-9]([a-z0-9-]*[a-z0-9])?", label))
            return { {},
                     tr("Each part of a host name is 1 to 63 letters, digits or hyphens, "
                        "and does not start or end with a hyphen") };
    }
    if (labels.size() < 2 || matchesWhole("[0-9]+", labels.last()))
        return { {}, tr("Enter a full host name such as vpn.example.com") };
    return { ascii, QString() };
}

HostCheck checkCertificateHost(const QString &text)
{
    if (!text.isEmpty() && !hasSpaceOrControl(text) && looksLikeAddress(text))
        return { {}, tr("A certificate needs a host name, not an IP address") };
    return checkHostName(text);
}

HostCheck checkPublicHost(const QString &text)
{
    if (text.isEmpty())
        return { {}, tr("Enter a host name or an IP address") };
    if (hasSpaceOrControl(text))
        return { {}, tr("A host name cannot contain spaces") };
    if (hasPortGluedOn(text))
        return { {}, portGluedOnError() };
    if (!looksLikeAddress(text))
        return checkHostName(text);
    HostCheck check = checkAddress(text);
    if (check.error.isEmpty())
        check.error = unreachableError(QHostAddress(check.host));
    if (!check.error.isEmpty())
        check.host.clear();
    return check;
}

QString optionalPortError(const QString &text)
{
    return text.isEmpty() ? QString() : portError(text);
}

HostCheck checkOptionalPublicHost(const QString &text)
{
    return text.isEmpty() ? HostCheck{} : checkPublicHost(text);
}

void putError(QVariantMap &errors, const QString &key, const QString &message)
{
    if (!message.isEmpty())
        errors.insert(key, message);
}

QString changedAsciiForm(const QString &typed, const HostCheck &check)
{
    return check.error.isEmpty() && check.host != typed ? check.host : QString();
}

void putAsciiForm(QVariantMap &forms, const QString &key, const QString &typed,
                  const HostCheck &check)
{
    if (const QString form = changedAsciiForm(typed, check); !form.isEmpty())
        forms.insert(key, form);
}

} // namespace fieldChecks
