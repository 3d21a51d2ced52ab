/*
 * Pins the lookup tables behind the container functions: names, types, protocols, page order,
 * flags, display texts and the reading of a stored protocol configuration. The table tests write
 * each container as a plain integer, so that renumbering the enumeration fails here, and they add
 * 17 and -1 to fix the answers outside it. The text test fetches the maps once without and once
 * with a marking translator and compares the two sets. A last test checks that ContainerProps
 * gives the same kind of answers through integers.
 */
#include "core/configkeys.h"
#include "core/containerprops.h"
#include "core/containerutils.h"
#include "tests/support/markingtranslator.h"

#include <QJsonDocument>
#include <QTest>

using namespace corvane;
using namespace corvane::ContainerEnumNS;
namespace CU = corvane::ContainerUtils;

// QtTest keeps column values in QVariant, so both enumerations must be known to the meta-type
// system before they can serve as columns.
Q_DECLARE_METATYPE(corvane::Proto)
Q_DECLARE_METATYPE(corvane::ServiceType)

class tst_ContainerUtils : public QObject
{
    Q_OBJECT

private slots:
    // QtTest pairs a slot with its table by the _data suffix and runs the test once per row;
    // renaming one of the two alone would break the pair.
    void identifiers_data();
    void identifiers();
    void flags_data();
    void flags();
    void namesRoundTrip();
    void containerFromStringRejects_data();
    void containerFromStringRejects();
    void textMapsAndTheirTranslation();
    void easySetupTexts();
    void lastIssuedConfig_data();
    void lastIssuedConfig();
    void propsForwardOnIntegers();
};

void tst_ContainerUtils::identifiers_data()
{
    QTest::addColumn<int>("container");
    QTest::addColumn<Proto>("protocol");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("protocolText");

    // Values are streamed in the order of the addColumn calls above. Neighbouring columns of the
    // same type can be swapped without any error, so the two orders must be kept in step by eye.
    auto row = [](const char *tag, int c, Proto p, const char *name, const char *type,
                  const char *protoText) {
        QTest::newRow(tag) << c << p << QString::fromLatin1(name) << QString::fromLatin1(type)
                           << QString::fromLatin1(protoText);
    };
    row("None", 0, Proto::Unknown, "none", "none", "none");
    row("Cwg", 1, Proto::Cwg, "corvane-cwg", "cwg", "cwg");
    // Shares protocol and type with the row above, so only the name tells the two containers
    // apart.
    row("Cwg2", 2, Proto::Cwg, "corvane-cwg2", "cwg", "cwg");
    row("WireGuard", 3, Proto::WireGuard, "corvane-wireguard", "wireguard", "wireguard");
    row("OpenVpn", 4, Proto::OpenVpn, "corvane-openvpn", "openvpn", "openvpn");
    // Cloak and ShadowSocks have a type word but an Unknown protocol, and their protocol text is
    // empty. None is Unknown as well, yet its protocol text is "none".
    row("Cloak", 5, Proto::Unknown, "corvane-openvpn-cloak", "cloak", "");
    row("ShadowSocks", 6, Proto::Unknown, "corvane-shadowsocks", "shadowsocks", "");
    // Name and type differ here: the name ends in ipsec, while the type and the protocol text are
    // ikev2.
    row("Ipsec", 7, Proto::Ikev2, "corvane-ipsec", "ikev2", "ikev2");
    row("Xray", 8, Proto::Xray, "corvane-xray", "xray", "xray");
    row("SSXray", 9, Proto::SSXray, "corvane-ssxray", "ssxray", "ssxray");
    row("TorWebSite", 10, Proto::TorWebSite, "corvane-torwebsite", "torwebsite", "torwebsite");
    row("Dns", 11, Proto::Dns, "corvane-dns", "dns", "dns");
    row("Sftp", 12, Proto::Sftp, "corvane-sftp", "sftp", "sftp");
    row("Socks5Proxy", 13, Proto::Socks5Proxy, "corvane-socks5proxy", "socks5proxy", "socks5proxy");
    row("MtProxy", 14, Proto::MtProxy, "corvane-mtproxy", "mtproxy", "mtproxy");
    row("Telemt", 15, Proto::Telemt, "corvane-telemt", "telemt", "telemt");
    row("TProxy", 16, Proto::TProxy, "corvane-tproxy", "tproxy", "tproxy");
    // The prefix is expected even when no type is found, which leaves the bare "corvane-";
    // containerFromStringRejects checks that this text does not read back as a container.
    row("out of range 17", 17, Proto::Unknown, "corvane-", "", "");
    row("negative", -1, Proto::Unknown, "corvane-", "", "");
}

void tst_ContainerUtils::identifiers()
{
    QFETCH(int, container);
    QFETCH(Proto, protocol);
    QFETCH(QString, name);
    QFETCH(QString, type);
    QFETCH(QString, protocolText);

    const auto c = static_cast<DockerContainer>(container);
    QCOMPARE(CU::defaultProtocol(c), protocol);
    QCOMPARE(CU::containerToString(c), name);
    QCOMPARE(CU::containerTypeToString(c), type);
    QCOMPARE(CU::containerTypeToProtocolString(c), protocolText);
}

void tst_ContainerUtils::flags_data()
{
    QTest::addColumn<int>("container");
    QTest::addColumn<int>("installOrder");
    QTest::addColumn<int>("easyOrder");
    QTest::addColumn<bool>("easySetup");
    QTest::addColumn<bool>("shareable");
    QTest::addColumn<ServiceType>("service");
    QTest::addColumn<bool>("supported");
    QTest::addColumn<bool>("retired");
    QTest::addColumn<bool>("cwg");
    QTest::addColumn<QStringList>("fixedPorts");

    using ST = ServiceType;
    // The port list defaults to empty, so only the Ipsec row has to name its ports.
    auto row = [](const char *tag, int c, int io, int eo, bool es, bool sh, ST s, bool sup,
                  bool ret, bool cwg, QStringList ports = {}) {
        QTest::newRow(tag) << c << io << eo << es << sh << s << sup << ret << cwg << ports;
    };
    row("None", 0, 0, 0, false, true, ST::None, true, false, false);
    row("Cwg", 1, 0, 0, false, true, ST::Vpn, true, false, true);
    // The one row with easy setup on and a nonzero easy order; easySetupTexts expects texts for
    // this container alone.
    row("Cwg2", 2, 1, 1, true, true, ST::Vpn, true, false, true);
    row("WireGuard", 3, 2, 0, false, true, ST::Vpn, true, false, false);
    row("OpenVpn", 4, 4, 0, false, true, ST::Vpn, true, false, false);
    // Retired containers still count as supported VPN services; what sets them apart is the
    // retired flag and that they cannot be shared.
    row("Cloak", 5, 0, 0, false, false, ST::Vpn, true, true, false);
    row("ShadowSocks", 6, 0, 0, false, false, ST::Vpn, true, true, false);
    row("Ipsec", 7, 7, 0, false, true, ST::Vpn, false, false, false, { "500", "4500" });
    row("Xray", 8, 3, 0, false, true, ST::Vpn, true, false, false);
    // SSXray has a protocol of its own but belongs to no service, unlike Xray.
    row("SSXray", 9, 8, 0, false, true, ST::None, true, false, false);
    row("TorWebSite", 10, 0, 0, false, false, ST::Other, true, false, false);
    row("Dns", 11, 0, 0, false, false, ST::Other, true, false, false);
    row("Sftp", 12, 0, 0, false, false, ST::Other, true, false, false);
    row("Socks5Proxy", 13, 0, 0, false, false, ST::Other, true, false, false);
    // Three containers share order 20, so this number alone does not decide their sequence among
    // themselves.
    row("MtProxy", 14, 20, 0, false, false, ST::Other, true, false, false);
    row("Telemt", 15, 20, 0, false, false, ST::Other, true, false, false);
    row("TProxy", 16, 20, 0, false, false, ST::Other, true, false, false);
    // Outside the enumeration: the protocol is Unknown, so the service is None.
    row("out of range 17", 17, 0, 0, false, true, ST::None, true, false, false);
    row("negative", -1, 0, 0, false, true, ST::None, true, false, false);
}

void tst_ContainerUtils::flags()
{
    QFETCH(int, container);
    QFETCH(int, installOrder);
    QFETCH(int, easyOrder);
    QFETCH(bool, easySetup);
    QFETCH(bool, shareable);
    QFETCH(ServiceType, service);
    QFETCH(bool, supported);
    QFETCH(bool, retired);
    QFETCH(bool, cwg);
    QFETCH(QStringList, fixedPorts);

    const auto c = static_cast<DockerContainer>(container);
    QCOMPARE(CU::installPageOrder(c), installOrder);
    QCOMPARE(CU::easySetupOrder(c), easyOrder);
    QCOMPARE(CU::isEasySetupContainer(c), easySetup);
    QCOMPARE(CU::isShareable(c), shareable);
    QCOMPARE(CU::containerService(c), service);
    QCOMPARE(CU::isSupportedByCurrentPlatform(c), supported);
    QCOMPARE(CU::isUnsupportedContainer(c), retired);
    QCOMPARE(CU::isCwgContainer(c), cwg);
    QCOMPARE(CU::fixedPortsForContainer(c), fixedPorts);
}

// Checks that the list is dense and in numeric order: position i holds the container with value i,
// from 0 to 16. None takes part too, under its name "none".
void tst_ContainerUtils::namesRoundTrip()
{
    const QList<DockerContainer> all = CU::allContainers();
    QCOMPARE(all.size(), 17);
    for (int i = 0; i < all.size(); ++i) {
        QCOMPARE(int(all.at(i)), i);
        QCOMPARE(CU::containerFromString(CU::containerToString(all.at(i))), all.at(i));
    }
}

void tst_ContainerUtils::containerFromStringRejects_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("other letter case") << "Corvane-Xray";
    // The name of Cloak is corvane-openvpn-cloak, so prefix plus type word is not a valid name for
    // every container.
    QTest::newRow("type name of cloak after the prefix") << "corvane-cloak";
    QTest::newRow("empty") << "";
    QTest::newRow("bare prefix") << "corvane-";
    QTest::newRow("type name alone") << "xray";
}

void tst_ContainerUtils::containerFromStringRejects()
{
    QFETCH(QString, name);
    // None is both the answer for "none" and the answer for unknown text, so a caller cannot tell
    // the two apart by the result.
    QCOMPARE(CU::containerFromString(name), None);
}

void tst_ContainerUtils::textMapsAndTheirTranslation()
{
    const auto names = CU::containerHumanNames();
    const auto shortTexts = CU::containerDescriptions();
    const auto detailed = CU::containerDetailedDescriptions();
    QCOMPARE(names.size(), 17);
    // All 17 containers except None and SSXray, which leaves 15.
    QCOMPARE(shortTexts.size(), 15);
    QCOMPARE(detailed.size(), 12);
    QVERIFY(!shortTexts.contains(None) && !shortTexts.contains(SSXray));
    QVERIFY(!detailed.contains(Cwg) && detailed.contains(Cwg2));
    // value() would also give an empty string for a missing key, but the count of 15 with two
    // known absentees shows that Socks5Proxy is present with an empty text.
    QCOMPARE(shortTexts.value(Socks5Proxy), QString());
    QCOMPARE(shortTexts.value(Cwg), shortTexts.value(Cwg2));
    // The double blank belongs to the expected text, as do the odd breaks below. Qt finds a
    // translation by its source text, so tidying the spacing would lose existing translations.
    QVERIFY(shortTexts.value(Ipsec).startsWith(QLatin1String("IKEv2/IPsec -  Modern")));
    QVERIFY(detailed.value(Sftp).endsWith(QLatin1String("\"Create SFTP file storage.\" ")));
    QVERIFY(detailed.value(Sftp).contains(QLatin1String("create a\n\n file storage")));
    QVERIFY(detailed.value(Xray).contains(QLatin1String("\"friend-or-foe\"")));

    // The three maps are fetched while the translator is installed, and it is removed before the
    // first comparison, because a failing QCOMPARE leaves the function at once.
    MarkingTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const auto tNames = CU::containerHumanNames();
    const auto tShort = CU::containerDescriptions();
    const auto tDetailed = CU::containerDetailedDescriptions();
    QCoreApplication::removeTranslator(&translator);

    const QSet<DockerContainer> translatedNames = { Ipsec,       TorWebSite, Dns,    Sftp,
                                                    Socks5Proxy, MtProxy,    Telemt, TProxy };
    // Compares two booleans, so a name that is translated without being in the set fails just like
    // one that is missing its translation.
    for (DockerContainer c : CU::allContainers())
        QCOMPARE(tNames.value(c).startsWith(QLatin1String("<T>")), translatedNames.contains(c));
    QCOMPARE(tNames.value(Ipsec), QStringLiteral("<T>IPsec"));
    for (auto it = tShort.cbegin(); it != tShort.cend(); ++it)
        QCOMPARE(it.value().startsWith(QLatin1String("<T>")), it.key() != Socks5Proxy);
    for (auto it = tDetailed.cbegin(); it != tDetailed.cend(); ++it)
        QCOMPARE(it.value(), QStringLiteral("<T>") + detailed.value(it.key()));
}

void tst_ContainerUtils::easySetupTexts()
{
    QCOMPARE(CU::easySetupHeader(Cwg2), QStringLiteral("Automatic"));
    QVERIFY(CU::easySetupDescription(Cwg2).startsWith(
            QLatin1String("CorvaneWG protocol will be installed. ")));
    for (DockerContainer c : CU::allContainers()) {
        if (c == Cwg2)
            continue;
        QCOMPARE(CU::easySetupHeader(c), QString());
        QCOMPARE(CU::easySetupDescription(c), QString());
    }
}

// The member last_config holds JSON as text inside JSON, which explains the escaped quotes.
// Whatever is not a string containing a JSON object is expected to give an empty object.
void tst_ContainerUtils::lastIssuedConfig_data()
{
    QTest::addColumn<QByteArray>("container");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("issued") << QByteArray(R"({"xray":{"last_config":"{\"a\":1}"}})")
                            << QByteArray(R"({"a":1})");
    // The test asks for Xray, so a configuration stored under another protocol must not be picked
    // up.
    QTest::newRow("no protocol member")
            << QByteArray(R"({"cwg":{"last_config":"{\"a\":1}"}})") << QByteArray("{}");
    QTest::newRow("not json") << QByteArray(R"({"xray":{"last_config":"[Interface]"}})")
                              << QByteArray("{}");
    QTest::newRow("json array") << QByteArray(R"({"xray":{"last_config":"[1,2]"}})")
                                << QByteArray("{}");
    QTest::newRow("not a string") << QByteArray(R"({"xray":{"last_config":{"a":1}}})")
                                  << QByteArray("{}");
}

void tst_ContainerUtils::lastIssuedConfig()
{
    QFETCH(QByteArray, container);
    QFETCH(QByteArray, expected);
    // Both sides are compared as parsed objects, so spacing and member order in the rows do not
    // matter.
    const QJsonObject result = CU::getProtocolConfigFromContainer(
            Proto::Xray, QJsonDocument::fromJson(container).object());
    QCOMPARE(result, QJsonDocument::fromJson(expected).object());
}

// The enumerators are passed as arguments and the results are compared as int, so Xray comes back
// as 8 and not as an enumeration value.
void tst_ContainerUtils::propsForwardOnIntegers()
{
    ContainerProps props;
    QCOMPARE(props.containerFromString(QStringLiteral("corvane-xray")), int(Xray));
    QCOMPARE(props.containerTypeToString(Ipsec), QStringLiteral("ikev2"));
    QCOMPARE(props.defaultProtocol(Cwg2), int(Proto::Cwg));
    QVERIFY(props.isUnsupportedContainer(Cloak));
    QVERIFY(!props.isUnsupportedContainer(Xray));
}

// Starts a QCoreApplication without a GUI, which is enough for the translator. The class with
// Q_OBJECT is defined in a .cpp file, so the moc output has to be included after it.
QTEST_GUILESS_MAIN(tst_ContainerUtils)
#include "tst_containerutils.moc"
