/*
 * Feeds hand-built rtnetlink datagrams to a RouteDumpParser and checks the status, gateway and
 * interface name it reports. The helpers work in layers: small encoders produce payload bytes,
 * appendAttribute wraps them, route puts the route and message headers in front, and finished
 * messages are joined with + into datagrams. Each row of dumps_data is one complete conversation,
 * which dumps plays into a single parser in order. Interface names come from a local function
 * instead of the system, so the results do not depend on the machine. A second check makes sure
 * that a finished or failed parser stays that way.
 */
#include "core/routedumpparser.h"

#include <QTest>

#include <cstring>

#include <arpa/inet.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>

Q_DECLARE_METATYPE(RouteDumpParser::Status)

namespace {

// Builders of rtnetlink messages as the kernel sends them in a route dump.
void appendAligned(QByteArray &out, const void *data, int size)
{
    out.append(static_cast<const char *>(data), size);
    // Attributes start at multiples of four bytes. The padding looks at the size of the whole
    // buffer, so it is right only when the buffer was aligned before, which the 12-byte rtmsg and
    // the 4-byte attribute header guarantee.
    while (out.size() % 4)
        out.append('\0');
}

void appendAttribute(QByteArray &out, unsigned short type, const QByteArray &payload)
{
    rtattr attr{};
    // The length counts the attribute header and the payload but not the padding: 8 for an IPv4
    // address, 20 for an IPv6 one.
    attr.rta_len = static_cast<unsigned short>(RTA_LENGTH(payload.size()));
    attr.rta_type = type;
    out.append(reinterpret_cast<const char *>(&attr), sizeof(attr));
    appendAligned(out, payload.constData(), payload.size());
}

QByteArray u32(quint32 value)
{
    // Numbers in netlink messages are in the byte order of the host, so the value is copied as it
    // lies in memory. The addresses made by v4 and v6 are in network order instead.
    return QByteArray(reinterpret_cast<const char *>(&value), sizeof(value));
}

QByteArray v4(const char *text)
{
    in_addr a{};
    inet_pton(AF_INET, text, &a);
    return QByteArray(reinterpret_cast<const char *>(&a), sizeof(a));
}

QByteArray v6(const char *text)
{
    in6_addr a{};
    inet_pton(AF_INET6, text, &a);
    return QByteArray(reinterpret_cast<const char *>(&a), sizeof(a));
}

// Describes one route message. The defaults give an IPv4 default route in the main table as part
// of a multi-part dump, and a field left at its default adds no attribute to the message.
struct RouteFields
{
    unsigned char family = AF_INET;
    unsigned char table = RT_TABLE_MAIN;
    QByteArray gateway;
    quint32 oif = 0;
    // 64 bits wide so that -1 can mean "no attribute" while every 32-bit table number remains
    // usable.
    qint64 tableAttribute = -1;
    unsigned short flags = NLM_F_MULTI;
    unsigned char dstLength = 0;
};

// Builds the body first, because the message header in front of it has to state the total length.
QByteArray route(const RouteFields &fields)
{
    QByteArray body;
    rtmsg rt{};
    rt.rtm_family = fields.family;
    rt.rtm_table = fields.table;
    rt.rtm_dst_len = fields.dstLength;
    rt.rtm_type = RTN_UNICAST;
    body.append(reinterpret_cast<const char *>(&rt), sizeof(rt));
    if (fields.tableAttribute >= 0)
        appendAttribute(body, RTA_TABLE, u32(static_cast<quint32>(fields.tableAttribute)));
    // A prefix length of 0 is a default route and has no destination. The address itself is a
    // filler; the length is what makes the route a specific one.
    if (fields.dstLength)
        appendAttribute(body, RTA_DST, fields.family == AF_INET ? v4("10.0.0.0") : v6("fd00::"));
    if (!fields.gateway.isEmpty())
        appendAttribute(body, RTA_GATEWAY, fields.gateway);
    // The interface stays the last attribute: the row with an overlong attribute finds it by
    // counting back from the end of the message.
    if (fields.oif)
        appendAttribute(body, RTA_OIF, u32(fields.oif));

    nlmsghdr header{};
    // For an IPv4 gateway route this is 16 for the message header, 12 for rtmsg and 8 for each of
    // the two attributes, 44 in all.
    header.nlmsg_len = static_cast<quint32>(NLMSG_HDRLEN + body.size());
    header.nlmsg_type = RTM_NEWROUTE;
    header.nlmsg_flags = fields.flags;
    QByteArray out(reinterpret_cast<const char *>(&header), sizeof(header));
    out += body;
    return out;
}

QByteArray gatewayRoute(const char *gateway, quint32 oif, unsigned char table = RT_TABLE_MAIN)
{
    RouteFields fields;
    fields.gateway = v4(gateway);
    fields.oif = oif;
    fields.table = table;
    return route(fields);
}

QByteArray done()
{
    nlmsghdr header{};
    // The end message carries an int after its header, so its length is 16 + 4 = 20.
    header.nlmsg_len = NLMSG_LENGTH(sizeof(int));
    header.nlmsg_type = NLMSG_DONE;
    header.nlmsg_flags = NLM_F_MULTI;
    QByteArray out(reinterpret_cast<const char *>(&header), sizeof(header));
    return out + u32(0);
}

QByteArray error(int code)
{
    nlmsghdr header{};
    nlmsgerr err{};
    // The kernel reports errors as negated errno values; callers here pass the positive constant.
    err.error = -code;
    header.nlmsg_len = NLMSG_LENGTH(sizeof(err));
    header.nlmsg_type = NLMSG_ERROR;
    QByteArray out(reinterpret_cast<const char *>(&header), sizeof(header));
    return out + QByteArray(reinterpret_cast<const char *>(&err), sizeof(err));
}

// Stands in for the lookup of an interface name by index. Indexes 1 to 100 have a name, and the
// rest give an empty string, as for an interface that does not exist.
QString namer(unsigned int index)
{
    if (index == 0 || index > 100)
        return QString();
    return QStringLiteral("if%1").arg(index);
}

} // namespace

class tst_RouteDumpParser : public QObject
{
    Q_OBJECT

private slots:
    void dumps_data();
    void dumps();
    void datagramsAfterTheEndAreIgnored();
};

void tst_RouteDumpParser::dumps_data()
{
    QTest::addColumn<QByteArrayList>("datagrams");
    QTest::addColumn<RouteDumpParser::Status>("status");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("gateway");
    QTest::addColumn<QString>("interfaceName");

    using S = RouteDumpParser::Status;

    QTest::newRow("one datagram") << QByteArrayList{ gatewayRoute("192.0.2.1", 2) + done() }
                                  << S::Finished << true << "192.0.2.1"
                                  << "if2";

    {
        RouteFields link;
        link.oif = 2;
        link.dstLength = 24;
        RouteFields v6gw;
        v6gw.family = AF_INET6;
        v6gw.gateway = v6("fe80::1");
        v6gw.oif = 2;
        QTest::newRow("multi-part, first match in kernel order")
                << QByteArrayList{ route(link) + route(v6gw), gatewayRoute("203.0.113.9", 5, 100),
                                   gatewayRoute("198.51.100.1", 3) + gatewayRoute("203.0.113.1", 4),
                                   done() }
                << S::Finished << true << "198.51.100.1"
                << "if3";
    }

    {
        RouteFields a;
        a.family = AF_INET6;
        a.gateway = v6("2001:db8::1");
        a.oif = 2;
        RouteFields b = a;
        b.dstLength = 64;
        // A dump can end properly without a usable route: Finished says that the reading is over,
        // and found tells whether there is a result.
        QTest::newRow("IPv6 only")
                << QByteArrayList{ route(a) + route(b), done() } << S::Finished << false << ""
                << "";
    }

    // Neither 100 nor 255 is the main table, which is 254, so both gateways are passed over.
    QTest::newRow("other tables only") << QByteArrayList{ gatewayRoute("192.0.2.1", 2, 100) +
                                                                  gatewayRoute("192.0.2.2", 2, 255),
                                                          done() }
                                       << S::Finished << false << ""
                                       << "";

    {
        RouteFields wide;
        // The table field in the route header has eight bits. The attribute holds the full number
        // and decides when it is present, here naming the main table.
        wide.table = RT_TABLE_COMPAT;
        wide.tableAttribute = RT_TABLE_MAIN;
        wide.gateway = v4("192.0.2.77");
        wide.oif = 7;
        QTest::newRow("table id in its attribute")
                << QByteArrayList{ route(wide) + done() } << S::Finished << true << "192.0.2.77"
                << "if7";
        RouteFields policy = wide;
        // The reverse case: the header says main, but the attribute says 1000 and wins, so the
        // route is not taken.
        policy.table = RT_TABLE_MAIN;
        policy.tableAttribute = 1000;
        QTest::newRow("attribute names another table")
                << QByteArrayList{ route(policy) + done() } << S::Finished << false << ""
                << "";
    }

    {
        RouteFields noIface;
        noIface.gateway = v4("192.0.2.5");
        RouteFields unknownIface = noIface;
        unknownIface.oif = 999;
        // The gateway is reported although found is false, because index 0 and index 999 both lead
        // to no name. A caller has to test found before it uses the gateway.
        QTest::newRow("gateway without a usable interface")
                << QByteArrayList{ route(noIface) + route(unknownIface) + done() } << S::Finished
                << false << "192.0.2.5"
                << "";
    }

    {
        RouteFields single;
        single.gateway = v4("192.0.2.8");
        single.oif = 8;
        // Without the multi-part flag no end message follows, so the parser has to finish after
        // this one message instead of waiting.
        single.flags = 0;
        QTest::newRow("reply that is not a multi-part dump")
                << QByteArrayList{ route(single) } << S::Finished << true << "192.0.2.8"
                << "if8";
    }

    {
        QByteArray cut = gatewayRoute("192.0.2.1", 2);
        // The header still claims 44 bytes while 36 are left. The parser fails, yet the route
        // found in the datagram before it stays available.
        cut.chop(8);
        QTest::newRow("truncated message") << QByteArrayList{ gatewayRoute("192.0.2.9", 9), cut }
                                           << S::Failed << true << "192.0.2.9"
                                           << "if9";
        // Ten bytes cannot hold the 16-byte message header, so not even the length field may be
        // trusted.
        QTest::newRow("datagram shorter than a header")
                << QByteArrayList{ QByteArray(10, '\0') } << S::Failed << false << ""
                << "";
        QByteArray lying = gatewayRoute("192.0.2.1", 2);
        const quint32 tooShort = 8;
        // The length is the first field of the header, so it is overwritten at the start of the
        // message. A value of 8 does not even cover the header itself.
        std::memcpy(lying.data(), &tooShort, sizeof(tooShort));
        QTest::newRow("header length below a header")
                << QByteArrayList{ lying } << S::Failed << false << ""
                << "";
    }

    QTest::newRow("error message") << QByteArrayList{ error(EPERM) } << S::Failed << false << ""
                                   << "";
    QTest::newRow("error after routes")
            << QByteArrayList{ gatewayRoute("192.0.2.1", 2, 100), error(EBUSY) } << S::Failed
            << false << ""
            << "";

    {
        QByteArray broken = gatewayRoute("192.0.2.3", 3);
        // The last attribute (the interface) claims more bytes than the message holds.
        const int attrOffset = broken.size() - 8;
        const unsigned short longLength = 200;
        // The interface attribute takes the last 8 bytes, and its length field comes first in
        // them. Claiming 200 bytes makes the attribute unusable but not the message: the gateway
        // read before it is kept, and the dump still finishes.
        std::memcpy(broken.data() + attrOffset, &longLength, sizeof(longLength));
        QTest::newRow("attribute longer than its message")
                << QByteArrayList{ broken + done() } << S::Finished << false << "192.0.2.3"
                << "";
    }

    {
        // A desktop with container bridges: hundreds of routes before the
        // default one, spread over many datagrams, far beyond 8 KiB.
        QByteArrayList datagrams;
        QByteArray current;
        int total = 0;
        for (int i = 0; i < 600; ++i) {
            RouteFields link;
            // Indexes run from 1 to 50, all of which have names, so these routes are passed over
            // for lacking a gateway and not for lacking an interface.
            link.oif = 1 + i % 50;
            link.dstLength = 24;
            current += route(link);
            // Each message is 44 bytes, so a datagram is closed after 69 routes, at 3036 bytes.
            // That makes 8 full datagrams with 24288 bytes; the remaining 48 routes travel with
            // the default route.
            if (current.size() > 3000) {
                total += current.size();
                datagrams << current;
                current.clear();
            }
        }
        current += gatewayRoute("192.0.2.254", 42);
        datagrams << current << done();
        QVERIFY(total > 8192);
        QTest::newRow("600 routes over many datagrams")
                << datagrams << S::Finished << true << "192.0.2.254"
                << "if42";
    }

    // A route that was found does not end the dump: without an end message the status stays
    // NeedMore.
    QTest::newRow("dump without its end")
            << QByteArrayList{ gatewayRoute("192.0.2.1", 2) } << S::NeedMore << true << "192.0.2.1"
            << "if2";
}

void tst_RouteDumpParser::dumps()
{
    QFETCH(QByteArrayList, datagrams);
    QFETCH(RouteDumpParser::Status, status);
    QFETCH(bool, found);
    QFETCH(QString, gateway);
    QFETCH(QString, interfaceName);

    RouteDumpParser parser(namer);
    for (const QByteArray &datagram : datagrams) {
        // Each datagram in a buffer of its own exact size, so the sanitizer
        // sees any read beyond it.
        std::unique_ptr<char[]> exact(new char[datagram.size()]);
        std::memcpy(exact.get(), datagram.constData(), datagram.size());
        // fromRawData does not copy, and the buffer is freed at the end of this pass. The parser
        // must therefore take what it needs during feed and keep no pointer into the datagram.
        parser.feed(QByteArray::fromRawData(exact.get(), datagram.size()));
    }
    QCOMPARE(parser.status(), status);
    QCOMPARE(parser.found(), found);
    QCOMPARE(parser.gateway(), gateway);
    QCOMPARE(parser.interfaceName(), interfaceName);
}

// Finished and Failed are final. Routes fed afterwards change neither the status nor the result,
// even when a proper end message comes with them.
void tst_RouteDumpParser::datagramsAfterTheEndAreIgnored()
{
    RouteDumpParser parser(namer);
    QCOMPARE(parser.feed(done()), RouteDumpParser::Status::Finished);
    QCOMPARE(parser.feed(gatewayRoute("192.0.2.1", 2)), RouteDumpParser::Status::Finished);
    QVERIFY(!parser.found());

    RouteDumpParser failed(namer);
    QCOMPARE(failed.feed(error(EPERM)), RouteDumpParser::Status::Failed);
    QCOMPARE(failed.feed(gatewayRoute("192.0.2.1", 2) + done()), RouteDumpParser::Status::Failed);
    QVERIFY(!failed.found());
}

QTEST_GUILESS_MAIN(tst_RouteDumpParser)
#include "tst_routedumpparser.moc"
