/*
 * Turns address text or a host into an address with a prefix length and does the range arithmetic
 * on that pair. Masks are computed afresh from the prefix at each call, and IPv6 works byte by
 * byte on 16-byte arrays where IPv4 uses one 32-bit integer. Subtraction rests on the smaller
 * methods: the list form sorts out ranges with the overlap and subnet tests, then has the
 * single-range form halve a range until the excluded part stands alone.
 */
#include "core/ipaddress.h"

#include <cstring>

namespace {

// Larger than either family's limit, so the constructor's clamp below turns it into 32 or 128 once
// the family is known.
constexpr int noSlashPrefix = 999999;

using V6 = Q_IPV6ADDR;

V6 bytesOf(const QHostAddress &address)
{
    return address.toIPv6Address();
}

// Bytes from index ceil(p / 8) on get `fill`; byte p / 8 gets the partial
// mask when p is not a whole number of bytes.
V6 v6Mask(int p, bool net)
{
    V6 out;
    std::memset(out.c, 0, sizeof(out.c));
    if (p < 0)
        p = 0;
    if (p > 128)
        p = 128;
    for (int i = 0; i < 16; ++i) {
        const int bitsInByte = qBound(0, p - i * 8, 8);
        // The cast drops what the shift moves past the eighth bit. For p = 20, byte 2 has 4
        // network bits: 0xFF << 4 is 0xFF0, kept as 0xF0, and the host mask gets 0x0F.
        const quint8 netByte = static_cast<quint8>(0xFF << (8 - bitsInByte));
        out.c[i] = net ? netByte : static_cast<quint8>(~netByte);
    }
    return out;
}

} // namespace

IPAddress::IPAddress() = default;

IPAddress::IPAddress(const QString &text)
{
    if (!text.contains(QLatin1Char('/'))) {
        address = QHostAddress(text);
        prefixLength = noSlashPrefix;
    } else {
        const QPair<QHostAddress, int> subnet = QHostAddress::parseSubnet(text);
        address = subnet.first;
        prefixLength = subnet.second;
    }
    if (address.protocol() == QAbstractSocket::IPv4Protocol && prefixLength > 31)
        prefixLength = 32;
    else if (address.protocol() == QAbstractSocket::IPv6Protocol && prefixLength > 127)
        prefixLength = 128;
}

IPAddress::IPAddress(const QHostAddress &host)
    : address(host), prefixLength(host.protocol() == QAbstractSocket::IPv4Protocol ? 32 : 128)
{
}

// The length is stored unchecked, so the methods below have to cope with values outside the
// family's range.
IPAddress::IPAddress(const QHostAddress &host, int length) : address(host), prefixLength(length) { }

QAbstractSocket::NetworkLayerProtocol IPAddress::type() const
{
    return address.protocol();
}

int IPAddress::maxPrefix() const
{
    switch (type()) {
    case QAbstractSocket::IPv4Protocol:
        return 32;
    case QAbstractSocket::IPv6Protocol:
        return 128;
    default:
        return -1;
    }
}

QHostAddress IPAddress::netmask() const
{
    const int p = prefixLength;
    switch (type()) {
    case QAbstractSocket::IPv4Protocol:
        if (p >= 32)
            return QHostAddress(0xFFFFFFFFu);
        if (p <= 0)
            return QHostAddress(quint32(0));
        // p is 1 to 31 here; the returns above keep out a shift by 32, which is undefined for a
        // 32-bit value. A /24 gives 0xFFFFFF00.
        return QHostAddress(0xFFFFFFFFu << (32 - p));
    case QAbstractSocket::IPv6Protocol:
        return QHostAddress(v6Mask(p, true));
    default:
        return QHostAddress();
    }
}

QHostAddress IPAddress::hostmask() const
{
    const int p = prefixLength;
    switch (type()) {
    case QAbstractSocket::IPv4Protocol:
        if (p > 31)
            return QHostAddress(quint32(0));
        if (p <= 0)
            return QHostAddress(0xFFFFFFFFu);
        return QHostAddress(0xFFFFFFFFu >> p);
    case QAbstractSocket::IPv6Protocol:
        return QHostAddress(v6Mask(p, false));
    default:
        return QHostAddress();
    }
}

QHostAddress IPAddress::broadcastAddress() const
{
    switch (type()) {
    case QAbstractSocket::IPv4Protocol:
        return QHostAddress(address.toIPv4Address() | hostmask().toIPv4Address());
    case QAbstractSocket::IPv6Protocol: {
        // IPv6 has no broadcast address; this is the last address of the range.
        V6 out = bytesOf(address);
        const V6 host = v6Mask(prefixLength, false);
        for (int i = 0; i < 16; ++i)
            out.c[i] |= host.c[i];
        return QHostAddress(out);
    }
    default:
        return QHostAddress();
    }
}

bool IPAddress::contains(const QHostAddress &candidate) const
{
    if (candidate.protocol() != type())
        return false;
    const int p = prefixLength;
    if (p == 0)
        return true;
    switch (type()) {
    case QAbstractSocket::IPv4Protocol: {
        const quint32 diff = address.toIPv4Address() ^ candidate.toIPv4Address();
        if (p >= 32)
            return diff == 0;
        if (p < 0)
            return true;
        return (diff >> (32 - p)) == 0;
    }
    case QAbstractSocket::IPv6Protocol: {
        const V6 a = bytesOf(address);
        const V6 b = bytesOf(candidate);
        const V6 mask = v6Mask(p, true);
        for (int i = 0; i < 16; ++i) {
            if ((a.c[i] ^ b.c[i]) & mask.c[i])
                return false;
        }
        return true;
    }
    default:
        return false;
    }
}

// Two prefix ranges are either nested or disjoint, so it is enough to look for the narrower one's
// address in the wider one.
bool IPAddress::overlaps(const IPAddress &other) const
{
    if (prefixLength < other.prefixLength)
        return contains(other.address);
    return other.contains(address);
}

bool IPAddress::operator==(const IPAddress &other) const
{
    return address == other.address && prefixLength == other.prefixLength;
}

bool IPAddress::subnetOf(const IPAddress &other) const
{
    return type() == other.type() && prefixLength >= other.prefixLength && other.contains(address);
}

QList<IPAddress> IPAddress::subnets() const
{
    const int p = prefixLength;
    // A value of neither family, or with a prefix outside its family's range,
    // has no halves.
    if (maxPrefix() < 0 || p < 0 || p >= maxPrefix())
        return { *this };

    if (type() == QAbstractSocket::IPv4Protocol) {
        const quint32 a = address.toIPv4Address();
        return { IPAddress(QHostAddress(a), p + 1),
                 IPAddress(QHostAddress(a | (0x80000000u >> p)), p + 1) };
    }
    V6 upper = bytesOf(address);
    upper.c[p / 8] |= static_cast<quint8>(0x80 >> (p % 8));
    return { IPAddress(address, p + 1), IPAddress(QHostAddress(upper), p + 1) };
}

QList<IPAddress> IPAddress::excludeAddresses(const IPAddress &inner) const
{
    // Outside the precondition (inner strictly inside this range, same
    // family) nothing can be taken out: the range stays whole. The loop
    // below would otherwise never end.
    if (!inner.subnetOf(*this) || inner == *this || maxPrefix() < 0 ||
        inner.prefixLength > maxPrefix())
        return { *this };

    QList<IPAddress> result;
    QList<IPAddress> halves = subnets();
    while (halves.size() == 2 && !(halves[0] == inner) && !(halves[1] == inner)) {
        if (inner.subnetOf(halves[0])) {
            result.append(halves[1]);
            halves = halves[0].subnets();
        } else if (inner.subnetOf(halves[1])) {
            result.append(halves[0]);
            halves = halves[1].subnets();
        } else {
            // Only a value with host bits set gets here; stop rather than spin.
            break;
        }
    }
    if (halves.size() == 2)
        result.append(halves[0] == inner ? halves[1] : halves[0]);
    return result;
}

QList<IPAddress> IPAddress::excludeAddresses(const QList<IPAddress> &ranges,
                                             const QList<IPAddress> &exclusions)
{
    QList<IPAddress> current = ranges;
    // Each exclusion is applied to what the earlier ones left, so exclusions may overlap or
    // repeat.
    for (const IPAddress &exclusion : exclusions) {
        QList<IPAddress> next;
        for (const IPAddress &range : std::as_const(current)) {
            // An untouched range is kept; one that lies within the exclusion or equals it is
            // dropped; one that is wider is replaced by its remaining pieces.
            if (!range.overlaps(exclusion))
                next.append(range);
            else if (!exclusion.subnetOf(range))
                continue;
            else if (exclusion == range)
                continue;
            else
                next.append(range.excludeAddresses(exclusion));
        }
        current = next;
    }
    return current;
}
