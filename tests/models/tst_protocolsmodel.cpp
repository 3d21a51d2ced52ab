/*
 * Pins down ProtocolsModel, a list model with one row for the container it was last given and no
 * row when that container is None. The helpers turn a container kind or a piece of client text
 * into a ContainerConfig, the tests hand it to updateModel, and the result is read back through
 * data() by role and through the direct getters, which must agree. Role and page numbers are
 * written as literals, so renumbering an enumeration fails here even though the C++ still
 * compiles. Tests share no state, as each builds its own model.
 */
#include "core/containerutils.h"
#include "core/protocolutils.h"
#include "models/pageloader.h"
#include "models/protocolsmodel.h"
#include "tests/configs/protocolconfigsamples.h"

#include <QAbstractItemModelTester>
#include <QMetaEnum>
#include <QSignalSpy>
#include <QTest>

using corvane::ContainerConfig;
using corvane::DockerContainer;
using corvane::Proto;

namespace {

// Pairs a model with Qt's model tester, which follows the model's signals and checks its
// structure. Fatal mode ends the test program at the first broken rule. The tester takes the
// address of the model, so the model has to be declared first: it is then built before the tester
// and destroyed after it.
struct Checked
{
    ProtocolsModel model;
    QAbstractItemModelTester tester{ &model,
                                     QAbstractItemModelTester::FailureReportingMode::Fatal };
};

// A container of each kind with the record its default protocol keeps.
ContainerConfig containerOf(DockerContainer container)
{
    using namespace configtest;
    // SSXray reuses the Xray sample and Cwg2 the Cwg one, so the record alone does not tell the
    // container. Cloak and ShadowSocks reach the default branch with a default-constructed record
    // and still make a row, since the row depends on the container.
    switch (container) {
    case DockerContainer::Cwg:
    case DockerContainer::Cwg2:
        return { container, cwgSample(true) };
    case DockerContainer::WireGuard:
        return { container, wireGuardSample(true) };
    case DockerContainer::OpenVpn:
        return { container, openVpnSample(true) };
    case DockerContainer::Xray:
    case DockerContainer::SSXray:
        return { container, xraySample(true) };
    case DockerContainer::Ipsec:
        return { container, ikev2Sample(true) };
    case DockerContainer::TorWebSite:
        return { container, torSample() };
    case DockerContainer::Dns:
        return { container, corvane::DnsProtocolConfig{} };
    case DockerContainer::Sftp:
        return { container, sftpSample() };
    case DockerContainer::Socks5Proxy:
        return { container, socks5Sample() };
    case DockerContainer::MtProxy:
        return { container, mtProxySample("443") };
    case DockerContainer::Telemt:
        return { container, telemtSample("443") };
    case DockerContainer::TProxy:
        return { container, tProxySample("443") };
    default:
        return { container, corvane::ProtocolConfig{} };
    }
}

// Builds an OpenVPN container whose client text is exactly the given one. The sample is taken with
// its client part, since the text is written through clientConfig and there must be something
// behind it.
ContainerConfig openVpnWithText(const QString &text)
{
    corvane::OpenVpnProtocolConfig config = configtest::openVpnSample(true);
    config.clientConfig->config = text;
    return { DockerContainer::OpenVpn, config };
}

QString protoKey(int value)
{
    return QString::fromLatin1(QMetaEnum::fromType<Proto>().valueToKey(value));
}

} // namespace

// Qt Test runs the private slots in the order of declaration. A slot ending in _data is no test
// itself: it fills the table for the slot of the same name, which then runs once per row.
class tst_ProtocolsModel : public QObject
{
    Q_OBJECT

private slots:
    void roleNames();
    void noRowWithoutAContainer_data();
    void noRowWithoutAContainer();
    void pages_data();
    void pages();
    void rowOfEveryContainer_data();
    void rowOfEveryContainer();
    void rawConfig_data();
    void rawConfig();
    void clientProtocolExists_data();
    void clientProtocolExists();
    void invalidQueries();
    void updateModelResets();
};

void tst_ProtocolsModel::roleNames()
{
    ProtocolsModel model;
    // The numbers start at Qt::UserRole + 1, which is 257. Comparing the whole hash catches a role
    // that is missing, renamed, renumbered or added without a line here.
    const QHash<int, QByteArray> expected{
        { 257, "protocolName" },
        { 258, "serverProtocolPage" },
        { 259, "clientProtocolPage" },
        { 260, "protocolIndex" },
        { 261, "protocolString" },
        { 262, "rawConfig" },
        { 263, "isClientProtocolExists" },
        { 264, "isWireGuard" },
        { 265, "isCwg" },
        { 266, "isOpenVpn" },
        { 267, "isXray" },
        { 268, "isSftp" },
        { 269, "isIpsec" },
        { 270, "isSocks5Proxy" },
        { 271, "isMtProxy" },
        { 272, "isTelemt" },
        { 273, "isTProxy" },
    };
    QCOMPARE(model.roleNames(), expected);
}

void tst_ProtocolsModel::noRowWithoutAContainer_data()
{
    QTest::addColumn<bool>("update");
    QTest::newRow("before any update") << false;
    QTest::newRow("container None with a record") << true;
}

void tst_ProtocolsModel::noRowWithoutAContainer()
{
    QFETCH(bool, update);
    Checked c;
    // The second data row hands over a full OpenVPN record under container None, which shows that
    // a record alone makes no row.
    if (update)
        c.model.updateModel(
                ContainerConfig{ DockerContainer::None, configtest::openVpnSample(true) });
    QCOMPARE(c.model.rowCount(), 0);
    QVERIFY(!c.model.data(c.model.index(0, 0), ProtocolsModel::ProtocolNameRole).isValid());
}

void tst_ProtocolsModel::pages_data()
{
    QTest::addColumn<int>("protocol");
    QTest::addColumn<int>("serverPage");
    QTest::addColumn<int>("clientPage");

    // Page 52 is PageProtocolOpenVpnSettings and doubles as the answer for a protocol without a
    // page of its own: Unknown and SSXray get it on both sides, and only WireGuard (58) and Cwg
    // (59) have another client page.
    const QMap<Proto, QPair<int, int>> pages{
        { Proto::Unknown, { 52, 52 } },     { Proto::OpenVpn, { 52, 52 } },
        { Proto::WireGuard, { 54, 58 } },   { Proto::Cwg, { 55, 59 } },
        { Proto::Ikev2, { 56, 52 } },       { Proto::Xray, { 53, 52 } },
        { Proto::SSXray, { 52, 52 } },      { Proto::TorWebSite, { 34, 52 } },
        { Proto::Dns, { 35, 52 } },         { Proto::Sftp, { 33, 52 } },
        { Proto::Socks5Proxy, { 36, 52 } }, { Proto::MtProxy, { 37, 52 } },
        { Proto::Telemt, { 38, 52 } },      { Proto::TProxy, { 39, 52 } },
    };
    // A protocol added to Proto without an entry above makes the two sizes differ, so it cannot go
    // untested.
    QCOMPARE(pages.size(), QMetaEnum::fromType<Proto>().keyCount());
    for (auto it = pages.cbegin(); it != pages.cend(); ++it)
        QTest::newRow(qPrintable(protoKey(it.key())))
                << int(it.key()) << it.value().first << it.value().second;
}

void tst_ProtocolsModel::pages()
{
    QFETCH(int, protocol);
    QFETCH(int, serverPage);
    QFETCH(int, clientPage);
    ProtocolsModel model;
    const auto p = static_cast<Proto>(protocol);
    QCOMPARE(model.serverProtocolPage(p), serverPage);
    QCOMPARE(model.clientProtocolPage(p), clientPage);

    // The numbers must name real pages of the enumeration.
    const QMetaEnum pageEnum = QMetaEnum::fromType<PageLoader::PageEnum>();
    QVERIFY(pageEnum.valueToKey(serverPage));
    QVERIFY(pageEnum.valueToKey(clientPage));
}

void tst_ProtocolsModel::rowOfEveryContainer_data()
{
    QTest::addColumn<int>("container");
    QTest::addColumn<int>("protocol");
    QTest::addColumn<QByteArray>("flag");

    // The protocol is the container's default one; Cloak and ShadowSocks have
    // none left and show as Unknown with no flag set.
    const QList<std::tuple<DockerContainer, Proto, QByteArray>> rows{
        { DockerContainer::Cwg, Proto::Cwg, "isCwg" },
        { DockerContainer::Cwg2, Proto::Cwg, "isCwg" },
        { DockerContainer::WireGuard, Proto::WireGuard, "isWireGuard" },
        { DockerContainer::OpenVpn, Proto::OpenVpn, "isOpenVpn" },
        { DockerContainer::Cloak, Proto::Unknown, "" },
        { DockerContainer::ShadowSocks, Proto::Unknown, "" },
        { DockerContainer::Ipsec, Proto::Ikev2, "isIpsec" },
        { DockerContainer::Xray, Proto::Xray, "isXray" },
        { DockerContainer::SSXray, Proto::SSXray, "" },
        { DockerContainer::TorWebSite, Proto::TorWebSite, "" },
        { DockerContainer::Dns, Proto::Dns, "" },
        { DockerContainer::Sftp, Proto::Sftp, "isSftp" },
        { DockerContainer::Socks5Proxy, Proto::Socks5Proxy, "isSocks5Proxy" },
        { DockerContainer::MtProxy, Proto::MtProxy, "isMtProxy" },
        { DockerContainer::Telemt, Proto::Telemt, "isTelemt" },
        { DockerContainer::TProxy, Proto::TProxy, "isTProxy" },
    };
    for (const auto &[container, protocol, flag] : rows)
        QTest::newRow(corvane::ContainerUtils::containerToString(container).toLatin1())
                << int(container) << int(protocol) << flag;
}

void tst_ProtocolsModel::rowOfEveryContainer()
{
    QFETCH(int, container);
    QFETCH(int, protocol);
    QFETCH(QByteArray, flag);
    Checked c;
    c.model.updateModel(containerOf(static_cast<DockerContainer>(container)));
    const auto p = static_cast<Proto>(protocol);

    QCOMPARE(c.model.rowCount(), 1);
    // The type must come from the container even when two containers share a sample: SSXray is fed
    // the same one as Xray and has to answer Proto::SSXray.
    QCOMPARE(c.model.getProtocolType(), p);
    const QModelIndex row = c.model.index(0, 0);
    QCOMPARE(c.model.data(row, ProtocolsModel::ProtocolIndexRole).toInt(), protocol);
    QCOMPARE(c.model.data(row, ProtocolsModel::ProtocolNameRole).toString(),
             corvane::ProtocolUtils::protocolHumanNames().value(p));
    QCOMPARE(c.model.data(row, ProtocolsModel::ProtocolStringRole).toString(),
             corvane::ProtocolUtils::protoToString(p));
    QCOMPARE(c.model.data(row, ProtocolsModel::ServerProtocolPageRole).toInt(),
             c.model.serverProtocolPage(p));
    QCOMPARE(c.model.data(row, ProtocolsModel::ClientProtocolPageRole).toInt(),
             c.model.clientProtocolPage(p));

    const QHash<int, QByteArray> names = c.model.roleNames();
    // The ten flag roles run without a gap from 264 to 273, so the loop visits each of them. For
    // Cwg2 the flag is isCwg: role 265 must be true and the other nine false. An empty flag
    // matches no name, so all ten must be false.
    for (int role = ProtocolsModel::IsWireGuardRole; role <= ProtocolsModel::IsTProxyRole; ++role)
        QCOMPARE(c.model.data(row, role).toBool(), names.value(role) == flag);
}

void tst_ProtocolsModel::rawConfig_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("raw");

    // The expected text is the input with each carriage return removed and one line feed added,
    // whatever the input ends with. In the last row "a\r\n\r\nb\r\n" becomes "a\n\nb\n" and then
    // "a\n\nb\n\n"; empty text becomes a single line feed.
    QTest::newRow("CRLF between two lines") << "a\r\nb"
                                            << "a\nb\n";
    QTest::newRow("final line feed doubles") << "a\n"
                                             << "a\n\n";
    QTest::newRow("empty text") << ""
                                << "\n";
    QTest::newRow("lone carriage returns dropped") << "a\rb\r"
                                                   << "ab\n";
    QTest::newRow("blank lines kept") << "a\r\n\r\nb\r\n"
                                      << "a\n\nb\n\n";
}

void tst_ProtocolsModel::rawConfig()
{
    QFETCH(QString, text);
    Checked c;
    c.model.updateModel(openVpnWithText(text));
    QTEST(c.model.getRawConfig(), "raw");
    QTEST(c.model.data(c.model.index(0, 0), ProtocolsModel::RawConfigRole).toString(), "raw");
}

void tst_ProtocolsModel::clientProtocolExists_data()
{
    QTest::addColumn<ContainerConfig>("config");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QString>("raw");

    // A client protocol counts as existing only when its text is not empty, so a client part with
    // empty text gives false just as a missing one does. The raw text cannot tell the three false
    // cases apart: it is a line feed in each.
    QTest::newRow("client with text") << openVpnWithText("client\n") << true << "client\n\n";
    QTest::newRow("client with empty text") << openVpnWithText("") << false << "\n";
    QTest::newRow("no client part")
            << ContainerConfig{ DockerContainer::OpenVpn, configtest::openVpnSample(false) }
            << false << "\n";
    QTest::newRow("service without client part")
            << ContainerConfig{ DockerContainer::Sftp, configtest::sftpSample() } << false << "\n";
}

void tst_ProtocolsModel::clientProtocolExists()
{
    QFETCH(ContainerConfig, config);
    Checked c;
    c.model.updateModel(config);
    QTEST(c.model.isClientProtocolExists(), "exists");
    QTEST(c.model.data(c.model.index(0, 0), ProtocolsModel::IsClientProtocolExistsRole).toBool(),
          "exists");
    QTEST(c.model.getRawConfig(), "raw");
}

void tst_ProtocolsModel::invalidQueries()
{
    Checked c;
    c.model.updateModel(containerOf(DockerContainer::WireGuard));
    ProtocolsModel other;
    other.updateModel(containerOf(DockerContainer::WireGuard));
    // This valid query comes first so that the failures after it are due to the role or the index
    // and not to an empty model.
    QVERIFY(c.model.data(c.model.index(0, 0), ProtocolsModel::ProtocolNameRole).isValid());
    for (int role : { 256, 274, int(Qt::DisplayRole) })
        QVERIFY(!c.model.data(c.model.index(0, 0), role).isValid());
    QVERIFY(!c.model.data(c.model.index(1, 0), ProtocolsModel::ProtocolNameRole).isValid());
    QVERIFY(!c.model.data(QModelIndex(), ProtocolsModel::ProtocolNameRole).isValid());
    // Same row and same content, but the index belongs to another model and has to be refused.
    QVERIFY(!c.model.data(other.index(0, 0), ProtocolsModel::ProtocolNameRole).isValid());
}

void tst_ProtocolsModel::updateModelResets()
{
    Checked c;
    QSignalSpy reset(&c.model, &QAbstractItemModel::modelReset);
    QSignalSpy changed(&c.model, &QAbstractItemModel::dataChanged);
    // Each update must give one reset and no dataChanged, even though the row count stays at one
    // between these two.
    c.model.updateModel(containerOf(DockerContainer::OpenVpn));
    c.model.updateModel(containerOf(DockerContainer::Ipsec));
    QCOMPARE(reset.size(), 2);
    QCOMPARE(changed.size(), 0);
    // 4 is the value of Proto::Ikev2, the default protocol of Ipsec.
    QCOMPARE(c.model.data(c.model.index(0, 0), ProtocolsModel::ProtocolIndexRole).toInt(), 4);
    QVERIFY(c.model.data(c.model.index(0, 0), ProtocolsModel::IsIpsecRole).toBool());
    // A default ContainerConfig holds no container, so the row left by the previous update must
    // go.
    c.model.updateModel(ContainerConfig{});
    QCOMPARE(c.model.rowCount(), 0);
}

QTEST_GUILESS_MAIN(tst_ProtocolsModel)
#include "tst_protocolsmodel.moc"
