/*
 * Checks arithmetic on IPv4 and IPv6 ranges: reading them from text, masks, containment and
 * overlap, halving, and taking ranges out of other ranges. Fixed tables cover the edges, and a
 * last test compares against a list of cases that a Python script prints as JSON. Results are
 * turned into "address/prefix" strings before lists are compared, so a mismatch is readable and
 * the order of the ranges counts as well as their values.
 */
#include "core/ipaddress.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

namespace {

// Prints the two fields as stored, with no masking, so leftover host bits or an invalid prefix
// such as -1 show up in a comparison.
QString text(const IPAddress &a)
{
    return QStringLiteral("%1/%2").arg(a.address.toString()).arg(a.prefixLength);
}

// Keeps order and duplicates, which the expected lists rely on.
QStringList texts(const QList<IPAddress> &list)
{
    QStringList out;
    for (const IPAddress &a : list)
        out << text(a);
    return out;
}

// Texts made by Qt, so both sides of a comparison print alike.
QString canonical(const QString &rangeText)
{
    // The text must contain a slash. Without one indexOf() gives -1, and both left(-1) and mid(0)
    // return the whole text.
    const int slash = rangeText.indexOf(QLatin1Char('/'));
    return QStringLiteral("%1/%2").arg(QHostAddress(rangeText.left(slash)).toString(),
                                       rangeText.mid(slash + 1));
}

// Builds the expected side in the same form that texts() gives the actual side.
QStringList canonical(const QJsonArray &array)
{
    QStringList out;
    for (const QJsonValue &v : array)
        out << canonical(v.toString());
    return out;
}

// Uses the text constructor, which readFromText() tests on its own.
QList<IPAddress> ranges(const QJsonArray &array)
{
    QList<IPAddress> out;
    for (const QJsonValue &v : array)
        out << IPAddress(v.toString());
    return out;
}

} // namespace

// QTest finds the private slots through the meta-object and runs a slot once for each row of the
// slot with the same name plus "_data"; a slot without such a partner runs once.
class tst_IPAddress : public QObject
{
    Q_OBJECT

private slots:
    void readFromText_data();
    void readFromText();
    void masks_data();
    void masks();
    void containsAndCompare();
    void subnets_data();
    void subnets();
    void excludeOne_data();
    void excludeOne();
    void excludeLists_data();
    void excludeLists();
    void outsideThePreconditionNothingIsTakenOut();
    void agreesWithPythonIpaddress();
};

// An empty address column stands for a null QHostAddress, that is, for text that could not be read
// as a range.
void tst_IPAddress::readFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("prefix");
    QTest::newRow("host bits cleared") << "192.168.1.77/24"
                                       << "192.168.1.0" << 24;
    QTest::newRow("bare IPv4") << "10.0.0.1"
                               << "10.0.0.1" << 32;
    QTest::newRow("bare IPv6") << "fd00::1"
                               << "fd00::1" << 128;
    QTest::newRow("dotted netmask") << "10.1.2.3/255.255.0.0"
                                    << "10.1.0.0" << 16;
    // The prefix ends inside a group: 16 bits cover fd12, and the 4 left over keep the 3 of 3456.
    QTest::newRow("IPv6 host bits") << "fd12:3456::/20"
                                    << "fd12:3000::" << 20;
    QTest::newRow("prefix too long") << "10.0.0.0/33"
                                     << "" << -1;
    QTest::newRow("IPv6 prefix too long") << "fd00::/129"
                                          << "" << -1;
    // Unreadable text without a slash has a prefix of its own, 999999, while the unreadable rows
    // with a slash give -1. Code that tests for one value misses the other.
    QTest::newRow("not an address") << "example.org"
                                    << "" << 999999;
    QTest::newRow("not a subnet") << "example.org/8"
                                  << "" << -1;
}

void tst_IPAddress::readFromText()
{
    QFETCH(QString, text);
    QFETCH(QString, address);
    QFETCH(int, prefix);
    const IPAddress a(text);
    QCOMPARE(a.address, address.isEmpty() ? QHostAddress() : QHostAddress(address));
    QCOMPARE(a.prefixLength, prefix);
    // A range that could not be read must match nothing and have null masks. Overlap is tried from
    // both sides and with the /0 of both families, because a /0 compares no address bits and would
    // match anything if validity and family were not checked first.
    if (address.isEmpty()) {
        QVERIFY(a.netmask().isNull());
        QVERIFY(a.hostmask().isNull());
        QVERIFY(a.broadcastAddress().isNull());
        QVERIFY(!a.contains(QHostAddress("10.0.0.1")));
        QVERIFY(!a.overlaps(IPAddress("0.0.0.0/0")));
        QVERIFY(!IPAddress("0.0.0.0/0").overlaps(a));
        QVERIFY(!a.overlaps(IPAddress("::/0")));
    }
}

// The hostmask is the inverse of the netmask, and the broadcast address is the network address
// with the hostmask bits set.
void tst_IPAddress::masks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("netmask");
    QTest::addColumn<QString>("hostmask");
    QTest::addColumn<QString>("broadcast");
    QTest::newRow("/24") << "192.168.1.77/24"
                         << "255.255.255.0"
                         << "0.0.0.255"
                         << "192.168.1.255";
    // Masks are often built by shifting, and in C++ shifting a 32-bit value by 32 is undefined, so
    // both ends of the prefix range have a row.
    QTest::newRow("/0") << "0.0.0.0/0"
                        << "0.0.0.0"
                        << "255.255.255.255"
                        << "255.255.255.255";
    QTest::newRow("/32") << "10.0.0.1"
                         << "255.255.255.255"
                         << "0.0.0.0"
                         << "10.0.0.1";
    // Twenty bits end in the middle of a byte: the netmask is ffff:f000::, and setting the other
    // bits in fd12:3000:: gives fd12:3fff: followed by ones.
    QTest::newRow("/20 IPv6") << "fd12:3456::/20"
                              << "ffff:f000::"
                              << "0:fff:ffff:ffff:ffff:ffff:ffff:ffff"
                              << "fd12:3fff:ffff:ffff:ffff:ffff:ffff:ffff";
    QTest::newRow("/128") << "fd00::1"
                          << "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff"
                          << "::"
                          << "fd00::1";
    QTest::newRow("/0 IPv6") << "::/0"
                             << "::"
                             << "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff"
                             << "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff";
}

void tst_IPAddress::masks()
{
    QFETCH(QString, text);
    QFETCH(QString, netmask);
    QFETCH(QString, hostmask);
    QFETCH(QString, broadcast);
    const IPAddress a(text);
    // Both sides are QHostAddress values, so the spelling of an IPv6 address in the table does not
    // matter.
    QCOMPARE(a.netmask(), QHostAddress(netmask));
    QCOMPARE(a.hostmask(), QHostAddress(hostmask));
    QCOMPARE(a.broadcastAddress(), QHostAddress(broadcast));
}

void tst_IPAddress::containsAndCompare()
{
    const IPAddress all("0.0.0.0/0");
    QVERIFY(all.contains(QHostAddress("203.0.113.5")));
    // /0 spans its own family and no other.
    QVERIFY(!all.contains(QHostAddress("::1")));

    // Host bits of the range's own address are ignored, but make it unequal.
    const IPAddress withHostBits(QHostAddress("10.0.0.5"), 24);
    QVERIFY(withHostBits.contains(QHostAddress("10.0.0.200")));
    QVERIFY(!(withHostBits == IPAddress("10.0.0.0/24")));

    const IPAddress sixteen("10.0.0.0/16");
    QVERIFY(sixteen.overlaps(IPAddress("10.0.0.0/16")));
    QVERIFY(sixteen.overlaps(IPAddress("10.0.0.0/8")));
    QVERIFY(IPAddress("10.0.0.0/8").overlaps(sixteen));
    // The neighbouring range differs in bit 16 alone, the last one that a /16 compares.
    QVERIFY(!sixteen.overlaps(IPAddress("10.1.0.0/16")));
    QVERIFY(!sixteen.overlaps(IPAddress("::/0")));

    // A range counts as a subnet of itself. Unlike overlaps(), the relation has a direction: the
    // /16 lies in the /8 and not the reverse.
    QVERIFY(sixteen.subnetOf(sixteen));
    QVERIFY(sixteen.subnetOf(IPAddress("10.0.0.0/8")));
    QVERIFY(!IPAddress("10.0.0.0/8").subnetOf(sixteen));

    QCOMPARE(IPAddress(QHostAddress("10.0.0.1")).prefixLength, 32);
    QCOMPARE(IPAddress(QHostAddress("fd00::1")).prefixLength, 128);
    // A null address gets the same 128 as an IPv6 host, so the prefix length alone does not tell
    // whether the address is valid.
    QCOMPARE(IPAddress(QHostAddress()).prefixLength, 128);
}

void tst_IPAddress::subnets_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("halves");
    QTest::newRow("/8") << "10.0.0.0/8" << QStringList{ "10.0.0.0/9", "10.128.0.0/9" };
    QTest::newRow("/0") << "0.0.0.0/0" << QStringList{ "0.0.0.0/1", "128.0.0.0/1" };
    QTest::newRow("/127") << "fd00::/127" << QStringList{ "fd00::/128", "fd00::1/128" };
    // A single host cannot be halved and comes back as the one entry of the list.
    QTest::newRow("/32") << "10.0.0.1/32" << QStringList{ "10.0.0.1/32" };
    QTest::newRow("/128") << "fd00::1/128" << QStringList{ "fd00::1/128" };
}

void tst_IPAddress::subnets()
{
    QFETCH(QString, text);
    QFETCH(QStringList, halves);
    QCOMPARE(texts(IPAddress(text).subnets()), halves);
}

void tst_IPAddress::excludeOne_data()
{
    QTest::addColumn<QString>("range");
    QTest::addColumn<QString>("inner");
    QTest::addColumn<QStringList>("result");
    QTest::newRow("/8 minus /16") << "10.0.0.0/8"
                                  << "10.1.0.0/16"
                                  << QStringList{ "10.128.0.0/9", "10.64.0.0/10", "10.32.0.0/11",
                                                  "10.16.0.0/12", "10.8.0.0/13",  "10.4.0.0/14",
                                                  "10.2.0.0/15",  "10.0.0.0/16" };
    QTest::newRow("minus a half") << "10.0.0.0/8"
                                  << "10.0.0.0/9" << QStringList{ "10.128.0.0/9" };
    // Here the lower half is output first, since the inner range lies in fd00:8000::/17; halving
    // that leaves fd00:c000::/18.
    QTest::newRow("IPv6") << "fd00::/16"
                          << "fd00:8000::/18" << QStringList{ "fd00::/17", "fd00:c000::/18" };
}

void tst_IPAddress::excludeOne()
{
    QFETCH(QString, range);
    QFETCH(QString, inner);
    QFETCH(QStringList, result);
    QCOMPARE(texts(IPAddress(range).excludeAddresses(IPAddress(inner))), result);
}

// The result follows the order of the ranges, each replaced by what is left of it. A range equal
// to an exclusion or inside one disappears, and one of another family passes through unchanged.
void tst_IPAddress::excludeLists_data()
{
    QTest::addColumn<QStringList>("ranges");
    QTest::addColumn<QStringList>("exclusions");
    QTest::addColumn<QStringList>("result");
    QTest::newRow("mixed families") << QStringList{ "10.0.0.0/8", "fd00::/8", "192.168.0.0/16" }
                                    << QStringList{ "192.168.0.0/16", "10.0.0.0/9" }
                                    << QStringList{ "10.128.0.0/9", "fd00::/8" };
    QTest::newRow("range inside exclusion")
            << QStringList{ "10.1.0.0/16" } << QStringList{ "10.0.0.0/8" } << QStringList{};
    QTest::newRow("no overlap") << QStringList{ "10.1.0.0/16" } << QStringList{ "172.16.0.0/12" }
                                << QStringList{ "10.1.0.0/16" };
    // Duplicates are neither merged nor removed.
    QTest::newRow("no exclusions") << QStringList{ "10.1.0.0/16", "10.1.0.0/16" } << QStringList{}
                                   << QStringList{ "10.1.0.0/16", "10.1.0.0/16" };
    QTest::newRow("no ranges") << QStringList{} << QStringList{ "10.0.0.0/8" } << QStringList{};
    QTest::newRow("overlapping ranges stay overlapping")
            << QStringList{ "10.0.0.0/8", "10.0.0.0/9" } << QStringList{ "10.128.0.0/10" }
            << QStringList{ "10.0.0.0/9", "10.192.0.0/10", "10.0.0.0/9" };
}

void tst_IPAddress::excludeLists()
{
    QFETCH(QStringList, ranges);
    QFETCH(QStringList, exclusions);
    QFETCH(QStringList, result);
    QList<IPAddress> r;
    QList<IPAddress> e;
    for (const QString &t : ranges)
        r << IPAddress(t);
    for (const QString &t : exclusions)
        e << IPAddress(t);
    QCOMPARE(texts(IPAddress::excludeAddresses(r, e)), result);
}

// The overload for a single range expects an inner range that is smaller and lies inside.
// Otherwise it returns the range whole, even when the exclusion covers it, where the list overload
// returns nothing. A caller must not take the one for the other.
void tst_IPAddress::outsideThePreconditionNothingIsTakenOut()
{
    const IPAddress range("10.0.0.0/8");
    QCOMPARE(texts(range.excludeAddresses(IPAddress("10.0.0.0/8"))), QStringList{ "10.0.0.0/8" });
    QCOMPARE(texts(range.excludeAddresses(IPAddress("0.0.0.0/0"))), QStringList{ "10.0.0.0/8" });
    QCOMPARE(texts(range.excludeAddresses(IPAddress("fd00::/16"))), QStringList{ "10.0.0.0/8" });
    QCOMPARE(texts(range.excludeAddresses(IPAddress("example"))), QStringList{ "10.0.0.0/8" });
    // A prefix outside the family's range cannot be split.
    QCOMPARE(IPAddress(QHostAddress("10.0.0.0"), 40).subnets().size(), 1);
    QCOMPARE(IPAddress(QHostAddress("10.0.0.0"), -3).subnets().size(), 1);
    QCOMPARE(IPAddress().subnets().size(), 1);
    // Host bits in the outer range: the loop must still end.
    const QList<IPAddress> odd =
            IPAddress(QHostAddress("10.0.0.5"), 24).excludeAddresses(IPAddress("10.0.0.128/25"));
    // From /24 to /32 there are eight halvings at most, which bounds the pieces without fixing
    // which ones come out.
    QVERIFY(odd.size() <= 8);
}

// Needs /usr/bin/python3 and the script in the directory named by CORVANE_TEST_SOURCE_DIR. The
// script must print one JSON array of objects whose "kind" selects a branch below.
void tst_IPAddress::agreesWithPythonIpaddress()
{
    const QString script =
            qEnvironmentVariable("CORVANE_TEST_SOURCE_DIR") + QStringLiteral("/ipaddress_cases.py");
    // Handed to the script as its argument; the environment variable changes it without a rebuild.
    const QString seed = qEnvironmentVariable("CORVANE_IPADDRESS_SEED", QStringLiteral("20261213"));
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), { script, seed });
    // This also fails when the interpreter cannot be started, not just after the 120 seconds.
    QVERIFY2(python.waitForFinished(120000), "python3 did not finish");
    QCOMPARE(python.exitCode(), 0);
    const QJsonArray cases = QJsonDocument::fromJson(python.readAllStandardOutput()).array();
    // Output that is not valid JSON parses to an empty array, and the loop below would then pass
    // without testing anything.
    QVERIFY(cases.size() > 1500);

    // Mismatches are collected so that one run shows several of them; the limit of ten keeps the
    // message readable.
    QStringList failures;
    // Records the whole case, expected values included, next to what was computed.
    auto check = [&](bool ok, const QJsonObject &c, const QString &got) {
        if (!ok && failures.size() < 10)
            failures << QString::fromUtf8(QJsonDocument(c).toJson(QJsonDocument::Compact)) +
                            QStringLiteral(" got ") + got;
    };

    for (const QJsonValue &value : cases) {
        const QJsonObject c = value.toObject();
        const QString kind = c.value("kind").toString();
        if (kind == QLatin1String("masks")) {
            const IPAddress a(c.value("text").toString());
            const bool ok = a.address == QHostAddress(c.value("network").toString()) &&
                    a.prefixLength == c.value("prefix").toInt() &&
                    a.netmask() == QHostAddress(c.value("netmask").toString()) &&
                    a.hostmask() == QHostAddress(c.value("hostmask").toString()) &&
                    a.broadcastAddress() == QHostAddress(c.value("broadcast").toString());
            check(ok, c,
                  QStringList{ text(a), a.netmask().toString(), a.hostmask().toString(),
                               a.broadcastAddress().toString() }
                          .join(' '));
        } else if (kind == QLatin1String("contains")) {
            const bool got = IPAddress(c.value("net").toString())
                                     .contains(QHostAddress(c.value("address").toString()));
            check(got == c.value("result").toBool(), c, got ? "true" : "false");
        } else if (kind == QLatin1String("compare")) {
            const IPAddress a(c.value("a").toString());
            const IPAddress b(c.value("b").toString());
            // Overlap must give the same answer from both sides; subnetOf() is checked in the one
            // direction the case describes.
            const bool ok = a.overlaps(b) == c.value("overlaps").toBool() &&
                    b.overlaps(a) == c.value("overlaps").toBool() &&
                    a.subnetOf(b) == c.value("subnetOf").toBool() &&
                    (a == b) == c.value("equal").toBool();
            check(ok, c,
                  QStringLiteral("%1 %2 %3").arg(a.overlaps(b)).arg(a.subnetOf(b)).arg(a == b));
        } else if (kind == QLatin1String("subnets")) {
            const QStringList got = texts(IPAddress(c.value("net").toString()).subnets());
            // The expected ranges pass through canonical() because two libraries may spell the
            // same IPv6 address differently.
            check(got == canonical(c.value("result").toArray()), c, got.join(' '));
        } else if (kind == QLatin1String("exclude")) {
            const QStringList got =
                    texts(IPAddress(c.value("net").toString())
                                  .excludeAddresses(IPAddress(c.value("inner").toString())));
            check(got == canonical(c.value("result").toArray()), c, got.join(' '));
        } else if (kind == QLatin1String("excludeList")) {
            const QStringList got = texts(IPAddress::excludeAddresses(
                    ranges(c.value("ranges").toArray()), ranges(c.value("exclusions").toArray())));
            check(got == canonical(c.value("result").toArray()), c, got.join(' '));
        } else {
            // QFAIL leaves the test at once, so a kind added to the script needs a branch here
            // first.
            QFAIL(qPrintable("unknown case kind " + kind));
        }
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
}

QTEST_GUILESS_MAIN(tst_IPAddress)
#include "tst_ipaddress.moc"
