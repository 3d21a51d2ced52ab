/*
 * Tests how a server record is read from JSON, picked from a list by weight, asked for a port and
 * combined with a second record for multihop. Cases start from one good JSON entry or from a
 * record already full of other values, so a field that was cleared can be told from one left
 * alone. Random choices go through overloads that take the random number as an argument, which
 * makes the results exact. One loop then uses the real random source and can check only bounds.
 * The program also starts itself again as a child, because the leak detector's message ends the
 * process that triggers it.
 */
#include "core/server.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTest>

Q_DECLARE_METATYPE(QJsonObject)

namespace {

using Ranges = QList<std::pair<unsigned int, unsigned int>>;

// Only the presence of this variable counts: leakDetectorStopsTheProgram() sets it for the child
// and main() looks for it before anything else.
const char *childVariable = "TST_SERVER_MAKE_LEAK_DETECTOR";

// Each call parses a fresh object, so a test can remove or replace keys without touching another
// row's entry.
QJsonObject validEntry()
{
    return QJsonDocument::fromJson(R"({
        "hostname": "nl-ams-001",
        "ipv4_addr_in": "192.0.2.10",
        "ipv4_gateway": "10.64.0.1",
        "ipv6_addr_in": "2001:db8::10",
        "ipv6_gateway": "fc00:bbbb::1",
        "public_key": "pubkey+base64/=",
        "weight": 7,
        "port_ranges": [[53, 53], [4000, 33433]],
        "socks5_name": "nl-ams-001.socks",
        "multihop_port": 3123
    })")
            .object();
}

// Each field differs from the value in validEntry(), so after fromJson() a comparison shows
// whether the field was overwritten, cleared or kept.
Server filledRecord()
{
    Server s(QStringLiteral("primary"), QStringLiteral("secondary"));
    s.hostname = "old-host";
    s.ipv4AddrIn = "198.51.100.1";
    s.ipv4Gateway = "198.51.100.254";
    s.ipv6AddrIn = "2001:db8::1";
    s.ipv6Gateway = "2001:db8::fe";
    s.portRanges = { { 1, 2 } };
    s.publicKey = "old-key";
    s.socks5Name = "old-socks";
    s.weight = 3;
    s.multihopPort = 99;
    return s;
}

// The host names are s0, s1 and so on, never empty, which lets a test tell a listed record from
// the empty one that stands for "no server".
QList<Server> withWeights(const QList<int> &weights)
{
    QList<Server> out;
    for (int i = 0; i < weights.size(); ++i) {
        Server s;
        s.hostname = QStringLiteral("s%1").arg(i);
        s.weight = weights.at(i);
        out << s;
    }
    return out;
}

} // namespace

class tst_Server : public QObject
{
    Q_OBJECT

private slots:
    void readsValidEntry();
    void optionalMembers();
    void rejects_data();
    void rejects();
    void weightChooser_data();
    void weightChooser();
    void weightChooserEmptyList();
    void choosePort_data();
    void choosePort();
    void randomChoicesStayInRange();
    void forcePortAndMultihop();
    void copiesCarryTags();
    void leakDetectorStopsTheProgram();
};

void tst_Server::readsValidEntry()
{
    Server s(QStringLiteral("p"), QStringLiteral("q"));
    QVERIFY(s.fromJson(validEntry()));
    QCOMPARE(s.hostname, QStringLiteral("nl-ams-001"));
    QCOMPARE(s.ipv4AddrIn, QStringLiteral("192.0.2.10"));
    QCOMPARE(s.ipv4Gateway, QStringLiteral("10.64.0.1"));
    QCOMPARE(s.ipv6AddrIn, QStringLiteral("2001:db8::10"));
    QCOMPARE(s.ipv6Gateway, QStringLiteral("fc00:bbbb::1"));
    QCOMPARE(s.publicKey, QStringLiteral("pubkey+base64/="));
    QCOMPARE(s.weight, 7);
    QCOMPARE(s.portRanges, (Ranges{ { 53, 53 }, { 4000, 33433 } }));
    QCOMPARE(s.socks5Name, QStringLiteral("nl-ams-001.socks"));
    QCOMPARE(s.multihopPort, 3123);
    // The JSON has no key for the tags, so they must still hold what the constructor was given.
    QCOMPARE(s.primaryTag, QStringLiteral("p"));
    QCOMPARE(s.secondaryTag, QStringLiteral("q"));
}

void tst_Server::optionalMembers()
{
    QJsonObject json = validEntry();
    json.remove("ipv6_addr_in");
    json.remove("socks5_name");
    json.remove("multihop_port");
    json["port_ranges"] = QJsonArray();
    json["weight"] = 2.5;
    // Starting from a full record matters here: an empty field afterwards proves that fromJson()
    // clears what the JSON leaves out, where a default record would be empty anyway.
    Server s = filledRecord();
    QVERIFY(s.fromJson(json));
    QVERIFY(s.ipv6AddrIn.isEmpty());
    QVERIFY(s.socks5Name.isEmpty());
    QCOMPARE(s.multihopPort, 0);
    QVERIFY(s.portRanges.isEmpty());
    // 2.5 is a number, so the entry is accepted, but it is not a whole one, and the weight becomes
    // 0 and not 2.
    QCOMPARE(s.weight, 0);
    QCOMPARE(s.choosePort(), 0u);

    // An optional key of the wrong type counts as missing and does not refuse the entry, unlike
    // the required keys in rejects_data().
    json["ipv6_addr_in"] = 5;
    json["socks5_name"] = true;
    json["multihop_port"] = "3000";
    QVERIFY(s.fromJson(json));
    QVERIFY(s.ipv6AddrIn.isEmpty());
    QVERIFY(s.socks5Name.isEmpty());
    QCOMPARE(s.multihopPort, 0);
}

void tst_Server::rejects_data()
{
    QTest::addColumn<QJsonObject>("json");

    auto without = [](const char *key) {
        QJsonObject j = validEntry();
        j.remove(QLatin1String(key));
        return j;
    };
    auto with = [](const char *key, const QJsonValue &v) {
        QJsonObject j = validEntry();
        j[QLatin1String(key)] = v;
        return j;
    };
    // These seven keys are the required ones. ipv6_addr_in, socks5_name and multihop_port are left
    // out because optionalMembers() shows that an entry without them is accepted.
    for (const char *key : { "hostname", "ipv4_addr_in", "ipv4_gateway", "ipv6_gateway",
                             "public_key", "weight", "port_ranges" })
        QTest::addRow("missing %s", key) << without(key);
    QTest::newRow("hostname a number") << with("hostname", 1);
    QTest::newRow("weight as text") << with("weight", "7");
    QTest::newRow("port ranges an object") << with("port_ranges", QJsonObject());
    QTest::newRow("range of one number") << with("port_ranges", QJsonArray{ QJsonArray{ 53 } });
    QTest::newRow("range of three numbers")
            << with("port_ranges", QJsonArray{ QJsonArray{ 1, 2, 3 } });
    QTest::newRow("range with a string")
            << with("port_ranges", QJsonArray{ QJsonArray{ 53, "54" } });
    QTest::newRow("range a number") << with("port_ranges", QJsonArray{ 53 });
    // A good first range does not save the list: the empty second one refuses the whole entry.
    QTest::newRow("bad range after a good one")
            << with("port_ranges", QJsonArray{ QJsonArray{ 1, 2 }, QJsonArray{} });
    // The first failed check decides, even when a later key is also wrong.
    QJsonObject both = with("ipv4_addr_in", 1);
    both["port_ranges"] = "x";
    QTest::newRow("two faults") << both;
}

// A refused entry empties the host name and leaves every other field as it was. The copy has to be
// taken before fromJson(), as it is the measure for the untouched fields.
void tst_Server::rejects()
{
    QFETCH(QJsonObject, json);
    Server s = filledRecord();
    const Server before = s;
    QVERIFY(!s.fromJson(json));
    // The host name ends up empty even where the JSON holds a good one, as in the row with the
    // missing weight.
    QVERIFY(s.hostname.isEmpty());
    QCOMPARE(s.ipv4AddrIn, before.ipv4AddrIn);
    QCOMPARE(s.ipv4Gateway, before.ipv4Gateway);
    QCOMPARE(s.ipv6AddrIn, before.ipv6AddrIn);
    QCOMPARE(s.ipv6Gateway, before.ipv6Gateway);
    QCOMPARE(s.portRanges, before.portRanges);
    QCOMPARE(s.publicKey, before.publicKey);
    QCOMPARE(s.socks5Name, before.socks5Name);
    QCOMPARE(s.weight, before.weight);
    QCOMPARE(s.multihopPort, before.multihopPort);
    QCOMPARE(s.primaryTag, before.primaryTag);
    QCOMPARE(s.secondaryTag, before.secondaryTag);
}

void tst_Server::weightChooser_data()
{
    QTest::addColumn<QList<int>>("weights");
    // For every random value 0 .. n-1 the index chosen (-1: the empty record).
    QTest::addColumn<QList<int>>("chosen");
    QTest::newRow("all zero") << QList<int>{ 0, 0, 0 } << QList<int>{ 0, 0, 0, 0 };
    // The rows fit this rule: take r modulo (sum of weights + 1) and choose the first entry whose
    // running sum reaches it. Here the sum is 4 and the running sums are 3 and 4, so r = 0 to 3
    // gives entry 0, r = 4 gives entry 1, and r = 5 starts again at 0.
    QTest::newRow("3 and 1") << QList<int>{ 3, 1 } << QList<int>{ 0, 0, 0, 0, 1, 0, 0 };
    // The running sums are 1, 1 and 3: r = 2 passes over the entry of weight 0 and lands on entry
    // 2, and r = 4 wraps to 0.
    QTest::newRow("1, 0 and 2") << QList<int>{ 1, 0, 2 } << QList<int>{ 0, 0, 2, 2, 0 };
    QTest::newRow("one entry") << QList<int>{ 5 } << QList<int>{ 0, 0, 0, 0, 0, 0, 0 };
    QTest::newRow("negative counts as 0") << QList<int>{ -4, 1 } << QList<int>{ 0, 1, 0 };
}

void tst_Server::weightChooser()
{
    QFETCH(QList<int>, weights);
    QFETCH(QList<int>, chosen);
    const QList<Server> servers = withWeights(weights);
    for (int r = 0; r < chosen.size(); ++r) {
        const Server &got = Server::weightChooser(servers, quint32(r));
        // The chooser returns a reference into the list, so the distance from the first element is
        // the index. This needs the list to stay alive and unchanged during the loop.
        const int index = int(&got - servers.constData());
        QCOMPARE(index, chosen.at(r));
    }
    // The value is taken modulo the total, also at the top of its range.
    const Server &top = Server::weightChooser(servers, 0xFFFFFFFFu);
    QVERIFY(&top >= servers.constData() && &top < servers.constData() + servers.size());
}

// The temporary lists are gone after each statement, so the reference must point to a record that
// lives outside them. Both overloads have to return the same one.
void tst_Server::weightChooserEmptyList()
{
    const Server &a = Server::weightChooser({}, 0);
    const Server &b = Server::weightChooser({});
    QCOMPARE(&a, &b);
    QVERIFY(a.hostname.isEmpty());
    QCOMPARE(a.weight, 0);
}

void tst_Server::choosePort_data()
{
    QTest::addColumn<Ranges>("ranges");
    QTest::addColumn<QList<unsigned int>>("ports");
    // The ranges are laid end to end and the number is taken modulo the count of ports. Here there
    // are three, so r = 2 gives 60 and r = 3 is 50 again.
    QTest::newRow("two ranges") << Ranges{ { 50, 51 }, { 60, 60 } }
                                << QList<unsigned int>{ 50, 51, 60, 50, 51, 60 };
    QTest::newRow("overlapping ranges count twice")
            << Ranges{ { 10, 11 }, { 11, 11 } } << QList<unsigned int>{ 10, 11, 11, 10 };
    QTest::newRow("none") << Ranges{} << QList<unsigned int>{ 0, 0 };
    // The limits are unsigned, so 60 - 70 + 1 would wrap to a huge count. The reversed range has
    // to count as no ports, which leaves 80 and 81.
    QTest::newRow("reversed range holds no port")
            << Ranges{ { 70, 60 }, { 80, 81 } } << QList<unsigned int>{ 80, 81, 80 };
    QTest::newRow("only reversed ranges") << Ranges{ { 70, 60 } } << QList<unsigned int>{ 0 };
}

void tst_Server::choosePort()
{
    QFETCH(Ranges, ranges);
    QFETCH(QList<unsigned int>, ports);
    Server s;
    s.portRanges = ranges;
    for (int r = 0; r < ports.size(); ++r)
        QCOMPARE(s.choosePort(quint32(r)), ports.at(r));
}

void tst_Server::randomChoicesStayInRange()
{
    Server s;
    s.portRanges = { { 1000, 1009 }, { 2000, 2000 } };
    const QList<Server> servers = withWeights({ 1, 1, 1 });
    for (int i = 0; i < 1000; ++i) {
        const unsigned int port = s.choosePort();
        // The gap between 1009 and 2000 makes a number drawn across both ranges, without regard to
        // their limits, show up as a failure.
        QVERIFY((port >= 1000 && port <= 1009) || port == 2000);
        const Server &pick = Server::weightChooser(servers);
        QVERIFY(!pick.hostname.isEmpty());
    }
}

void tst_Server::forcePortAndMultihop()
{
    Server s = filledRecord();
    QVERIFY(s.forcePort(443));
    QCOMPARE(s.portRanges, (Ranges{ { 443, 443 } }));

    Server far;
    QVERIFY(far.fromJson(validEntry()));
    Server near = filledRecord();
    // The result mixes three records: identity, gateways, key, SOCKS name and multihop port come
    // from far, the entry addresses from near, while the weight and the tags stay those of hop
    // itself.
    Server hop(QStringLiteral("t1"), QStringLiteral("t2"));
    hop.weight = 11;
    QVERIFY(hop.fromMultihop(far, near));
    QCOMPARE(hop.hostname, far.hostname);
    QCOMPARE(hop.ipv4Gateway, far.ipv4Gateway);
    QCOMPARE(hop.ipv6Gateway, far.ipv6Gateway);
    QCOMPARE(hop.publicKey, far.publicKey);
    QCOMPARE(hop.socks5Name, far.socks5Name);
    QCOMPARE(hop.multihopPort, far.multihopPort);
    QCOMPARE(hop.ipv4AddrIn, near.ipv4AddrIn);
    QCOMPARE(hop.ipv6AddrIn, near.ipv6AddrIn);
    QCOMPARE(hop.weight, 11);
    QCOMPARE(hop.primaryTag, QStringLiteral("t1"));
    QCOMPARE(hop.secondaryTag, QStringLiteral("t2"));
    // Only far's multihop port, 3123, is left to choose, so any number must lead to it.
    for (quint32 r : { 0u, 1u, 7u, 0xFFFFFFFFu })
        QCOMPARE(hop.choosePort(r), 3123u);

    // The near server may be the record itself.
    Server self = filledRecord();
    // Here the target is also the near record, so its entry addresses must survive while the other
    // fields are overwritten from far.
    QVERIFY(self.fromMultihop(far, self));
    QCOMPARE(self.ipv4AddrIn, QStringLiteral("198.51.100.1"));
    QCOMPARE(self.hostname, far.hostname);
}

void tst_Server::copiesCarryTags()
{
    const Server a = filledRecord();
    Server b;
    b = a;
    const Server c(a);
    // The cast gives both pointers one type, without which the braced list would not compile. b
    // was assigned and c constructed, so both ways of copying are covered.
    for (const Server *s : { static_cast<const Server *>(&b), &c }) {
        QCOMPARE(s->primaryTag, QStringLiteral("primary"));
        QCOMPARE(s->secondaryTag, QStringLiteral("secondary"));
        QCOMPARE(s->portRanges, a.portRanges);
        QCOMPARE(s->multihopPort, a.multihopPort);
    }
    Server &alias = b;
    // Source and target are the same object here. An assignment that cleared the target before
    // copying would lose the host name.
    b = alias;
    QCOMPARE(b.hostname, a.hostname);
}

void tst_Server::leakDetectorStopsTheProgram()
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(childVariable), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    // The child is this same program. It cannot start children of its own, because main() returns
    // before any test when the variable is set.
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(60000));
    // A child that got past the detector would return 0 and count as a normal exit, which fails
    // here.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QVERIFY2(child.readAllStandardError().contains(
                     "LeakDetector _must_ be created in debug builds only!"),
             "the fatal message was not shown");
}

int main(int argc, char **argv)
{
    // This has to come before the tests are run, or the child would run the whole suite and start
    // yet another child.
    if (qEnvironmentVariableIsSet(childVariable)) {
        LeakDetector detector;
        return 0;
    }
    QCoreApplication app(argc, argv);
    tst_Server test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_server.moc"
