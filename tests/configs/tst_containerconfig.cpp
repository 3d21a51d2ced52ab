/*
 * Checks a container configuration as a pair of a container and a variant holding one protocol
 * record, and how the two interact. The container decides the JSON key and which alternative is
 * built on reading, while the typed accessors follow the held alternative alone. Data-driven slots
 * send sample records through toJson() and fromJson() and compare the alternative index, the
 * fields and the rewritten text. The remaining slots cover copying and moving, a variant left
 * without a value, delivery between threads and registration with Qt's type system. Alternative
 * indices are written out as numbers, so the tables and the accessor masks must keep the same
 * order as the variant.
 */
#include "configs/containerconfig.h"
#include "configtestsupport.h"
#include "core/containerutils.h"
#include "protocolconfigsamples.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <stdexcept>

using namespace corvane;
using namespace configtest;

using ContainerMap = QMap<DockerContainer, ContainerConfig>;

// Makes the type usable as a test data column and in QFETCH. The macro has to stand at global
// scope, ahead of the first use.
Q_DECLARE_METATYPE(corvane::ProtocolConfig)

namespace {

// Which accessors give a record, as a bit per variant index.
int accessorMask(const ContainerConfig &config)
{
    // The position in this list becomes the bit number, so it must match the variant's order. A
    // configuration holding just an Xray record, index 3, gives 1 << 3 = 8.
    const QList<bool> present{
        config.getCwgProtocolConfig() != nullptr,
        config.getWireGuardProtocolConfig() != nullptr,
        config.getOpenVpnProtocolConfig() != nullptr,
        config.getXrayProtocolConfig() != nullptr,
        config.getSftpProtocolConfig() != nullptr,
        config.getSocks5ProxyProtocolConfig() != nullptr,
        config.getMtProxyProtocolConfig() != nullptr,
        config.getTelemtProtocolConfig() != nullptr,
        config.getTProxyProtocolConfig() != nullptr,
        config.getIkev2ProtocolConfig() != nullptr,
        config.getTorProtocolConfig() != nullptr,
        config.getDnsProtocolConfig() != nullptr,
    };
    int mask = 0;
    // Bits are collected rather than stopping at the first hit, so two accessors answering at once
    // show up as a wrong mask. Zero means that none answered.
    for (int i = 0; i < present.size(); ++i)
        mask |= present.at(i) ? 1 << i : 0;
    return mask;
}

// The same through the changeable forms.
int mutableAccessorMask(ContainerConfig &config)
{
    // The list is repeated because the constness of config picks the overload; calling
    // accessorMask() from here would test the const forms again. Both lists need the same order.
    const QList<bool> present{
        config.getCwgProtocolConfig() != nullptr,
        config.getWireGuardProtocolConfig() != nullptr,
        config.getOpenVpnProtocolConfig() != nullptr,
        config.getXrayProtocolConfig() != nullptr,
        config.getSftpProtocolConfig() != nullptr,
        config.getSocks5ProxyProtocolConfig() != nullptr,
        config.getMtProxyProtocolConfig() != nullptr,
        config.getTelemtProtocolConfig() != nullptr,
        config.getTProxyProtocolConfig() != nullptr,
        config.getIkev2ProtocolConfig() != nullptr,
        config.getTorProtocolConfig() != nullptr,
        config.getDnsProtocolConfig() != nullptr,
    };
    int mask = 0;
    for (int i = 0; i < present.size(); ++i)
        mask |= present.at(i) ? 1 << i : 0;
    return mask;
}

// Stands in for a record whose construction fails. The conversion runs while the variant is
// building its new alternative, when the old one is already gone, and that is how
// valuelessConfiguration() gets a variant with no value.
struct FailingRecordSource
{
    operator CwgProtocolConfig() const { throw std::runtime_error("no record"); }
};

// Emits from whatever thread it is asked to.
class ConfigSender : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
signals:
    // moc records parameter types as they are spelled, so the signals name them with their
    // namespace instead of relying on the using directive above.
    void configReady(const corvane::ContainerConfig &config);
    void containersReady(const QMap<corvane::DockerContainer, corvane::ContainerConfig> &map);
};

} // namespace

class tst_ContainerConfig : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void accessorsFollowTheVariantOnly_data();
    void accessorsFollowTheVariantOnly();
    void everyContainer_data();
    void everyContainer();
    void readingOddEntries_data();
    void readingOddEntries();
    void alternativeOfAnotherContainer();
    void copiesAreIndependent();
    void valuelessConfiguration();
    void queuedSignalCrossesThreads();
    void metaTypes();
};

void tst_ContainerConfig::defaults()
{
    ContainerConfig config;
    QCOMPARE(config.container, DockerContainer::None);
    // The type comes from the container, so it is Unknown although a CWG record is held.
    QCOMPARE(config.getProtocolType(), Proto::Unknown);
    // Mask 1 is bit 0 alone: the first alternative, CWG, is what a default variant holds.
    QCOMPARE(accessorMask(config), 1);
    QCOMPARE(text(config.getCwgProtocolConfig()->toJson()), text(CwgProtocolConfig().toJson()));

    QJsonObject expected;
    expected.insert(QLatin1String("container"), QStringLiteral("none"));
    // A container of None has no protocol name, so the record is written under an empty key.
    // QJsonObject sorts its keys, so the order of these inserts does not affect the text.
    expected.insert(QString(), CwgProtocolConfig().toJson());
    QCOMPARE(text(config.toJson()), text(expected));
}

void tst_ContainerConfig::accessorsFollowTheVariantOnly_data()
{
    QTest::addColumn<ProtocolConfig>("protocolConfig");
    QTest::addColumn<int>("index");

    // The number is the alternative's place in the variant and doubles as the bit expected from
    // the mask functions. A new alternative needs a row here and an entry in both masks.
    QTest::newRow("cwg") << ProtocolConfig(cwgSample(true)) << 0;
    QTest::newRow("wireguard") << ProtocolConfig(wireGuardSample(true)) << 1;
    QTest::newRow("openvpn") << ProtocolConfig(openVpnSample(true)) << 2;
    QTest::newRow("xray") << ProtocolConfig(xraySample(true)) << 3;
    QTest::newRow("sftp") << ProtocolConfig(sftpSample()) << 4;
    QTest::newRow("socks5") << ProtocolConfig(socks5Sample()) << 5;
    QTest::newRow("mtproxy") << ProtocolConfig(mtProxySample({})) << 6;
    QTest::newRow("telemt") << ProtocolConfig(telemtSample({})) << 7;
    QTest::newRow("tproxy") << ProtocolConfig(tProxySample({})) << 8;
    QTest::newRow("ikev2") << ProtocolConfig(ikev2Sample(true)) << 9;
    QTest::newRow("tor") << ProtocolConfig(torSample()) << 10;
    QTest::newRow("dns") << ProtocolConfig(DnsProtocolConfig()) << 11;
}

void tst_ContainerConfig::accessorsFollowTheVariantOnly()
{
    QFETCH(ProtocolConfig, protocolConfig);
    QFETCH(int, index);

    // Whatever the container says, only the held alternative answers.
    for (DockerContainer container : ContainerUtils::allContainers()) {
        ContainerConfig config{ container, protocolConfig };
        // For the xray row this must be 1 << 3 = 8 even when the container is, say, Sftp; the
        // accessors do not check that container and record fit together.
        QCOMPARE(accessorMask(config), 1 << index);
        QCOMPARE(mutableAccessorMask(config), 1 << index);
    }

    // The changeable form reaches the held record itself.
    ContainerConfig config{ DockerContainer::SSXray, protocolConfig };
    // Just the xray row gets past this test; for the others the accessor returns null and the
    // block is skipped.
    if (XrayProtocolConfig *xray = config.getXrayProtocolConfig()) {
        xray->serverConfig.port = QStringLiteral("9443");
        // Reading the port back through the configuration shows that the pointer led to the held
        // record and not to a copy.
        QCOMPARE(config.protocolConfig.port(), QStringLiteral("9443"));
    }
}

void tst_ContainerConfig::everyContainer_data()
{
    QTest::addColumn<DockerContainer>("container");
    QTest::addColumn<ProtocolConfig>("protocolConfig");
    QTest::addColumn<QString>("containerText");
    QTest::addColumn<QString>("protocolKey");
    QTest::addColumn<int>("indexRead");
    QTest::addColumn<bool>("protocolKept");

    // containerText serves both as the row's name and as the expected JSON value. kept says
    // whether the record survives being read back; where it is false, index is that of the default
    // record.
    auto row = [](DockerContainer container, ProtocolConfig config, const char *containerText,
                  const char *key, int index, bool kept = true) {
        QTest::newRow(containerText) << container << config << QString::fromLatin1(containerText)
                                     << QString::fromLatin1(key) << index << kept;
    };
    // The index is 0 on both sides, yet the record is not kept: what is read back is a default CWG
    // record, not the sample.
    row(DockerContainer::None, cwgSample(true), "none", "", 0, false);
    row(DockerContainer::Cwg, cwgSample(true), "corvane-cwg", "cwg", 0);
    // Both CWG containers share the key "cwg", so only the container entry tells them apart in
    // JSON.
    row(DockerContainer::Cwg2, cwgSample(true), "corvane-cwg2", "cwg", 0);
    row(DockerContainer::WireGuard, wireGuardSample(true), "corvane-wireguard", "wireguard", 1);
    row(DockerContainer::OpenVpn, openVpnSample(true), "corvane-openvpn", "openvpn", 2);
    // Cloak and ShadowSocks have no key of their own. Their OpenVPN record is written under the
    // empty key, and reading gives a default CWG record, so index 2 goes in and index 0 comes out.
    row(DockerContainer::Cloak, openVpnSample(true), "corvane-openvpn-cloak", "", 0, false);
    row(DockerContainer::ShadowSocks, openVpnSample(true), "corvane-shadowsocks", "", 0, false);
    row(DockerContainer::Ipsec, ikev2Sample(true), "corvane-ipsec", "ikev2", 9);
    row(DockerContainer::Xray, xraySample(true), "corvane-xray", "xray", 3);
    // Shares alternative 3 with Xray but is stored under its own key.
    row(DockerContainer::SSXray, xraySample(true), "corvane-ssxray", "ssxray", 3);
    row(DockerContainer::TorWebSite, torSample(), "corvane-torwebsite", "torwebsite", 10);
    row(DockerContainer::Dns, DnsProtocolConfig(), "corvane-dns", "dns", 11);
    row(DockerContainer::Sftp, sftpSample(), "corvane-sftp", "sftp", 4);
    row(DockerContainer::Socks5Proxy, socks5Sample(), "corvane-socks5proxy", "socks5proxy", 5);
    row(DockerContainer::MtProxy, mtProxySample({}), "corvane-mtproxy", "mtproxy", 6);
    row(DockerContainer::Telemt, telemtSample("8443"), "corvane-telemt", "telemt", 7);
    row(DockerContainer::TProxy, tProxySample({}), "corvane-tproxy", "tproxy", 8);
}

void tst_ContainerConfig::everyContainer()
{
    QFETCH(DockerContainer, container);
    QFETCH(ProtocolConfig, protocolConfig);
    QFETCH(QString, containerText);
    QFETCH(QString, protocolKey);
    QFETCH(int, indexRead);
    QFETCH(bool, protocolKept);

    const ContainerConfig config{ container, protocolConfig };
    const QJsonObject json = config.toJson();
    // One entry names the container and one holds the record; nothing else may be written.
    QCOMPARE(json.keys().size(), 2);
    QCOMPARE(json.value(QLatin1String("container")).toString(), containerText);
    // The key follows the container's default protocol, not the held alternative.
    QVERIFY(json.contains(protocolKey));
    // This holds for the rows that are not kept as well: the record is written in full, and the
    // loss happens on reading.
    QCOMPARE(text(json.value(protocolKey).toObject()), text(protocolConfig.toJson()));

    const ContainerConfig read = ContainerConfig::fromJson(json);
    QCOMPARE(read.container, container);
    QCOMPARE(int(read.protocolConfig.variant.index()), indexRead);
    QCOMPARE(accessorMask(read), 1 << indexRead);

    // Where the record is lost, the comparison is with a default ProtocolConfig, so a partly read
    // record would fail too.
    const ProtocolConfig expected = protocolKept ? protocolConfig : ProtocolConfig();
    QCOMPARE(read.protocolConfig.type(), expected.type());
    QCOMPARE(read.protocolConfig.port(), expected.port());
    QCOMPARE(read.protocolConfig.transportProto(), expected.transportProto());
    QCOMPARE(read.protocolConfig.hasClientConfig(), expected.hasClientConfig());
    QCOMPARE(read.protocolConfig.clientId(), expected.clientId());
    QCOMPARE(read.protocolConfig.nativeConfig(), expected.nativeConfig());
    QCOMPARE(read.protocolConfig.isThirdPartyConfig(), expected.isThirdPartyConfig());
    // Writing the reread value must give the same text as writing the expected one, which also
    // covers fields without an accessor above.
    QCOMPARE(text(read.toJson()), text(ContainerConfig{ container, expected }.toJson()));
}

void tst_ContainerConfig::readingOddEntries_data()
{
    QTest::addColumn<QJsonObject>("json");
    QTest::addColumn<DockerContainer>("container");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QByteArray>("written");

    // The default record's text is taken from the code itself, so a new default field in the CWG
    // record does not break these rows.
    const QByteArray emptyCwg = text(CwgProtocolConfig().toJson());
    // Keys come out sorted, so the empty key stands ahead of "container" in the expected text.
    const QByteArray noneWithEmptyCwg = R"({"":)" + emptyCwg + R"(,"container":"none"})";

    QTest::newRow("empty object") << QJsonObject() << DockerContainer::None << 0 << QString()
                                  << noneWithEmptyCwg;
    // Names are matched exactly. A mismatch gives None, and the "wireguard" part is then ignored,
    // port included.
    QTest::newRow("container name in other letter case")
            << obj(R"({"container":"Corvane-WireGuard","wireguard":{"port":"1"}})")
            << DockerContainer::None << 0 << QString() << noneWithEmptyCwg;
    // The "cwg" part does not help either: without a known container its port of 1 is dropped,
    // although the resulting record is of the CWG kind.
    QTest::newRow("unknown container name")
            << obj(R"({"container":"corvane-nosuch","cwg":{"port":"1"}})") << DockerContainer::None
            << 0 << QString() << noneWithEmptyCwg;
    // The number is not taken as an enum value; a container that is not a string reads as None.
    QTest::newRow("container as a number")
            << obj(R"({"container":3,"wireguard":{"port":"1"}})") << DockerContainer::None << 0
            << QString() << noneWithEmptyCwg;
    // The container survives, but the part under the empty key is not read, so port 443 is gone
    // and a default record is written back.
    QTest::newRow("cloak loses its port")
            << obj(R"({"container":"corvane-openvpn-cloak","":{"port":"443"}})")
            << DockerContainer::Cloak << 0 << QString()
            << QByteArray(R"({"":)" + emptyCwg + R"(,"container":"corvane-openvpn-cloak"})");
    // A missing protocol part is no error: the container's own alternative is created with its
    // defaults.
    QTest::newRow("cwg container without its key")
            << obj(R"({"container":"corvane-cwg"})") << DockerContainer::Cwg << 0 << QString()
            << QByteArray(R"({"container":"corvane-cwg","cwg":)" + emptyCwg + "}");
    // The string counts as an empty object. The alternative is still chosen by the container,
    // hence index 4 and "{}" when written.
    QTest::newRow("protocol part that is not an object")
            << obj(R"({"container":"corvane-sftp","sftp":"port=22"})") << DockerContainer::Sftp << 4
            << QString() << QByteArray(R"({"container":"corvane-sftp","sftp":{}})");
    QTest::newRow("other keys are dropped")
            << obj(R"({"container":"corvane-sftp","sftp":{"port":"22"},"xray":{"port":"443"},"note":1})")
            << DockerContainer::Sftp << 4 << QStringLiteral("22")
            << QByteArray(R"({"container":"corvane-sftp","sftp":{"port":"22"}})");
    // The empty last column means that the written text is not compared; the slot checks the keys
    // for this container instead.
    QTest::newRow("ssxray reads the xray alternative under its own key")
            << obj(R"({"container":"corvane-ssxray","ssxray":{"port":"8388","transport_proto":"tcp"}})")
            << DockerContainer::SSXray << 3 << QStringLiteral("8388") << QByteArray();
    // The IKEv2 record has no port or transport, so "port" vanishes on reading while "hostName" is
    // carried through.
    QTest::newRow("ipsec under ikev2 has no port")
            << obj(R"({"container":"corvane-ipsec","ikev2":{"hostName":"vpn.example.org","port":"500"}})")
            << DockerContainer::Ipsec << 9 << QString()
            << QByteArray(
                       R"({"container":"corvane-ipsec","ikev2":{"hostName":"vpn.example.org"}})");
}

void tst_ContainerConfig::readingOddEntries()
{
    QFETCH(QJsonObject, json);
    QFETCH(DockerContainer, container);
    QFETCH(int, index);
    QFETCH(QString, port);
    QFETCH(QByteArray, written);

    const ContainerConfig config = ContainerConfig::fromJson(json);
    QCOMPARE(config.container, container);
    QCOMPARE(int(config.protocolConfig.variant.index()), index);
    QCOMPARE(config.protocolConfig.port(), port);
    // An empty expectation skips the comparison for that row; it does not mean that nothing is
    // written.
    if (!written.isEmpty())
        QCOMPARE(text(config.toJson()), written);

    if (container == DockerContainer::SSXray) {
        // The two types differ on purpose: the record only knows that it is Xray, while the
        // container makes it SSXray, and it is the latter that picks the key.
        QCOMPARE(config.protocolConfig.type(), Proto::Xray);
        QCOMPARE(config.getProtocolType(), Proto::SSXray);
        QVERIFY(config.getXrayProtocolConfig() != nullptr);
        const QJsonObject again = config.toJson();
        QVERIFY(again.contains(QLatin1String("ssxray")));
        QVERIFY(!again.contains(QLatin1String("xray")));
    }
    if (container == DockerContainer::Ipsec)
        QCOMPARE(config.protocolConfig.transportProto(), QString());
}

void tst_ContainerConfig::alternativeOfAnotherContainer()
{
    // A CWG container holding a WireGuard record writes it under "cwg" and
    // reads back as the container's own alternative built from that object.
    const ContainerConfig config{ DockerContainer::Cwg, wireGuardSample(true) };
    const QJsonObject json = config.toJson();
    QCOMPARE(text(json.value(QLatin1String("cwg")).toObject()),
             text(wireGuardSample(true).toJson()));

    const ContainerConfig read = ContainerConfig::fromJson(json);
    QCOMPARE(read.protocolConfig.type(), Proto::Cwg);
    // The port survives the change of alternative, because both records find it in the same
    // object.
    QCOMPARE(read.protocolConfig.port(), QStringLiteral("51999"));
    // Comparing with a direct CwgProtocolConfig::fromJson() on the same object shows that the
    // container adds no conversion of its own.
    QCOMPARE(text(read.protocolConfig.toJson()),
             text(CwgProtocolConfig::fromJson(wireGuardSample(true).toJson()).toJson()));
}

void tst_ContainerConfig::copiesAreIndependent()
{
    const ContainerConfig source{ DockerContainer::Cwg, cwgSample(true) };
    ContainerConfig copy = source;
    // Changes a list deep inside the copy. If copies shared their client part, the source would
    // lose its entry as well and the size check below would fail.
    copy.getCwgProtocolConfig()->clientConfig->allowedIps.clear();
    copy.container = DockerContainer::Cwg2;
    QCOMPARE(source.container, DockerContainer::Cwg);
    QCOMPARE(source.getCwgProtocolConfig()->clientConfig->allowedIps.size(), 1);

    // Assigning a configuration of another alternative leaves no trace of the old one.
    ContainerConfig target{ DockerContainer::Sftp, sftpSample() };
    const ContainerConfig xray{ DockerContainer::Xray, xraySample(true) };
    target = xray;
    QCOMPARE(target.container, DockerContainer::Xray);
    // The old alternative must be gone entirely, not just hidden behind the new container value.
    QVERIFY(target.getSftpProtocolConfig() == nullptr);
    QCOMPARE(text(target.toJson()), text(xray.toJson()));

    // From here on only moved is read; a moved-from object is valid, but its content is
    // unspecified.
    ContainerConfig moved = std::move(target);
    QCOMPARE(moved.protocolConfig.clientId(), QStringLiteral("xray-client"));
}

void tst_ContainerConfig::valuelessConfiguration()
{
    ContainerConfig config{ DockerContainer::Dns, DnsProtocolConfig() };
    // emplace() destroys the held DNS record before it builds the new one, so the exception leaves
    // the variant empty. The exception itself is of no interest, so the handler does nothing; had
    // it not been thrown, the next check would fail.
    try {
        config.protocolConfig.variant.emplace<CwgProtocolConfig>(FailingRecordSource());
    } catch (const std::runtime_error &) {
    }
    QVERIFY(config.protocolConfig.isValueless());
    // Every accessor has to return null here instead of throwing, as std::get would on a variant
    // without a value.
    QCOMPARE(accessorMask(config), 0);
    QCOMPARE(mutableAccessorMask(config), 0);
    // Still writes its container, with an empty protocol part.
    QCOMPARE(text(config.toJson()), QByteArray(R"({"container":"corvane-dns","dns":{}})"));
    // Copying a variant without a value is allowed and gives another one without a value; it must
    // not throw.
    const ContainerConfig copy = config;
    QVERIFY(copy.protocolConfig.isValueless());
}

void tst_ContainerConfig::queuedSignalCrossesThreads()
{
    QThread worker;
    // The default run() starts an event loop, which the sender needs to carry out the call queued
    // to it below.
    worker.start();
    ConfigSender sender;
    // From now on the sender belongs to the worker, so invokeMethod() queues its function there
    // instead of running it at once. An object with a parent could not be moved.
    sender.moveToThread(&worker);

    // Both lists are touched in the test's thread alone: with this as the context object, the
    // lambdas run there, so no lock is needed.
    QList<ContainerConfig> received;
    QList<ContainerMap> receivedMaps;
    connect(
            &sender, &ConfigSender::configReady, this,
            [&](const ContainerConfig &config) { received.append(config); }, Qt::QueuedConnection);
    connect(
            &sender, &ConfigSender::containersReady, this,
            [&](const ContainerMap &map) { receivedMaps.append(map); }, Qt::QueuedConnection);

    ContainerConfig sent{ DockerContainer::Xray, xraySample(true) };
    // Taken before sending, because sent is changed further down and could no longer serve as the
    // reference.
    const QByteArray sentJson = text(sent.toJson());
    ContainerMap map;
    map.insert(DockerContainer::Cwg, ContainerConfig{ DockerContainer::Cwg, cwgSample(true) });
    map.insert(DockerContainer::Dns, ContainerConfig{ DockerContainer::Dns, DnsProtocolConfig() });

    // sent and map are captured by value, so the worker never reads the variables that the test
    // changes later. The sender is captured by reference and has to outlive the call.
    QMetaObject::invokeMethod(&sender, [&sender, sent, map]() {
        Q_ASSERT(QThread::currentThread() != qApp->thread());
        emit sender.configReady(sent);
        emit sender.containersReady(map);
    });
    // Keeps the test thread's event loop running until the value matches or time runs out; without
    // that the queued signals would never be delivered.
    QTRY_COMPARE(received.size(), 1);
    QTRY_COMPARE(receivedMaps.size(), 1);

    // The copy that arrived is the value that was sent, and independent of it.
    sent.getXrayProtocolConfig()->clientConfig.reset();
    // The client part was reset in sent after delivery, yet the received configuration must still
    // give the text recorded before sending.
    QCOMPARE(text(received.first().toJson()), sentJson);
    QCOMPARE(receivedMaps.first().keys(), map.keys());
    QCOMPARE(receivedMaps.first().value(DockerContainer::Cwg).protocolConfig.clientId(),
             QStringLiteral("cwg-client"));

    // Ends the worker's event loop and waits for the thread, so that it is finished before the
    // sender and the QThread object go out of scope.
    worker.quit();
    worker.wait();
}

void tst_ContainerConfig::metaTypes()
{
    // A failing check returns only from this lambda, so the types after it are still tested. The
    // name is both the expected value and the message shown on failure.
    auto check = [](QMetaType type, const char *name) {
        QVERIFY2(type.isValid(), name);
        QCOMPARE(QByteArray(type.name()), QByteArray(name));
        // Default construction, copy and destruction through the type system.
        void *made = type.create();
        QVERIFY(made != nullptr);
        // Builds a second object from the first, using the copy constructor known to the type
        // system. Each create() needs its own destroy().
        void *copied = type.create(made);
        QVERIFY(copied != nullptr);
        type.destroy(copied);
        type.destroy(made);
        // No equality, ordering or stream operators.
        QVERIFY(!type.isEqualityComparable());
        QVERIFY(!type.isOrdered());
        QVERIFY(!type.hasRegisteredDataStreamOperators());
        QVERIFY(!type.hasRegisteredDebugStreamOperator());
    };
    check(QMetaType::fromType<ContainerConfig>(), "corvane::ContainerConfig");
    check(QMetaType::fromType<CwgProtocolConfig>(), "corvane::CwgProtocolConfig");
    check(QMetaType::fromType<WireGuardProtocolConfig>(), "corvane::WireGuardProtocolConfig");
    check(QMetaType::fromType<OpenVpnProtocolConfig>(), "corvane::OpenVpnProtocolConfig");
    check(QMetaType::fromType<XrayProtocolConfig>(), "corvane::XrayProtocolConfig");
    check(QMetaType::fromType<XrayServerConfig>(), "corvane::XrayServerConfig");
    check(QMetaType::fromType<SftpProtocolConfig>(), "corvane::SftpProtocolConfig");
    check(QMetaType::fromType<Socks5ProxyProtocolConfig>(), "corvane::Socks5ProxyProtocolConfig");
    check(QMetaType::fromType<MtProxyProtocolConfig>(), "corvane::MtProxyProtocolConfig");
    check(QMetaType::fromType<TelemtProtocolConfig>(), "corvane::TelemtProtocolConfig");
    check(QMetaType::fromType<TProxyProtocolConfig>(), "corvane::TProxyProtocolConfig");
    check(QMetaType::fromType<Ikev2ProtocolConfig>(), "corvane::Ikev2ProtocolConfig");
    check(QMetaType::fromType<TorProtocolConfig>(), "corvane::TorProtocolConfig");

    // The container map travels as one value through QML-facing slots.
    const QMetaType mapType = QMetaType::fromType<ContainerMap>();
    // The map was never declared as a metatype here; Qt knows QMap as a container and derives the
    // type from its key and value.
    QVERIFY(mapType.isValid());
    // A round trip through QVariant must keep the nested record, not just the map's keys, so the
    // port is read from the innermost value.
    const QVariant variant = QVariant::fromValue(ContainerMap{
            { DockerContainer::Sftp, ContainerConfig{ DockerContainer::Sftp, sftpSample() } } });
    QCOMPARE(variant.value<ContainerMap>().value(DockerContainer::Sftp).protocolConfig.port(),
             QStringLiteral("2222"));
}

// The tests need an event loop for the queued signals but no window system, so a core application
// is enough.
QTEST_GUILESS_MAIN(tst_ContainerConfig)
#include "tst_containerconfig.moc"
