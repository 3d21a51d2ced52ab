/*
 * Qt Test cases for a container list model whose rows are fixed: there are 17 whatever map is
 * loaded, and the row number equals the DockerContainer value. updateModel supplies the installed
 * containers, which decides the installed flag, the config and the name of one kind, while much of
 * the other data is compared with the ContainerUtils functions. Small builders turn the shared
 * protocol samples into containers, and Checked pairs a model with a tester. The index of the
 * container being processed is separate state, set by its own call and changed without a signal.
 */
#include "core/containerutils.h"
#include "models/containersmodel.h"
#include "tests/configs/protocolconfigsamples.h"

#include <QAbstractItemModelTester>
#include <QMetaEnum>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using corvane::ContainerConfig;
using corvane::DockerContainer;
using ContainerMap = QMap<DockerContainer, ContainerConfig>;
namespace cu = corvane::ContainerUtils;

// The macro takes a single argument, so the comma in QMap's template arguments would split it; the
// alias avoids that. It has to stand outside any namespace, and it lets the map be used as a test
// data column.
Q_DECLARE_METATYPE(ContainerMap)

namespace {

// The kind is a parameter so that the same CWG settings can be stored as Cwg or as Cwg2, which
// cwgName needs to tell the two apart.
ContainerConfig cwgContainer(DockerContainer container, bool imported)
{
    corvane::CwgProtocolConfig cwg = configtest::cwgSample(true);
    cwg.serverConfig.isThirdPartyConfig = imported;
    return ContainerConfig{ container, cwg };
}

ContainerConfig wireGuardContainer(bool imported = false)
{
    corvane::WireGuardProtocolConfig wg = configtest::wireGuardSample(true);
    // The flag sits in the server part of the protocol config, and the model's isThirdPartyConfig
    // role is expected to reflect it.
    wg.serverConfig.isThirdPartyConfig = imported;
    return ContainerConfig{ DockerContainer::WireGuard, wg };
}

ContainerConfig sftpContainer()
{
    return ContainerConfig{ DockerContainer::Sftp, configtest::sftpSample() };
}

// The model with a tester that stops the test at the first broken rule.
struct Checked
{
    // The model has to stay above the tester: members are built in this order and destroyed in
    // reverse, so the tester never outlives the model it points to.
    ContainersModel model;
    QAbstractItemModelTester tester{ &model,
                                     QAbstractItemModelTester::FailureReportingMode::Fatal };
};

QString containerKey(int value)
{
    // valueToKey returns a null pointer for a value outside the enum, which fromLatin1 turns into
    // an empty string. The result labels test rows and failure messages.
    return QString::fromLatin1(QMetaEnum::fromType<DockerContainer>().valueToKey(value));
}

} // namespace

class tst_ContainersModel : public QObject
{
    Q_OBJECT

private slots:
    void roleNames();
    void rowsWhateverTheMap_data();
    void rowsWhateverTheMap();
    void rowsFollowTheContainerTables();
    void kindFlags();
    void invalidQueries();
    void cwgName_data();
    void cwgName();
    void configRole();
    void noneConfigStaysEmpty();
    void isInstallationAllowed_data();
    void isInstallationAllowed();
    void installedKinds_data();
    void installedKinds();
    void processedContainerIsSilent();
    void helpersOutsideTheModel();
    void updateModelResets();
};

void tst_ContainersModel::roleNames()
{
    ContainersModel model;
    // 272 is left out of the numbering on purpose.
    const QHash<int, QByteArray> expected{
        { 257, "name" },
        { 258, "description" },
        { 259, "detailedDescription" },
        { 260, "serviceType" },
        { 261, "config" },
        { 262, "isThirdPartyConfig" },
        { 263, "dockerContainer" },
        { 264, "containerString" },
        { 265, "isEasySetupContainer" },
        { 266, "easySetupHeader" },
        { 267, "easySetupDescription" },
        { 268, "easySetupOrder" },
        { 269, "isInstallationAllowed" },
        { 270, "isInstalled" },
        { 271, "isCurrentlyProcessed" },
        { 273, "isSupported" },
        { 274, "isShareable" },
        { 275, "isUnsupportedContainer" },
        { 276, "installPageOrder" },
        { 277, "isVpnContainer" },
        { 278, "isServiceContainer" },
        { 279, "isIpsec" },
        { 280, "isDns" },
        { 281, "isSftp" },
        { 282, "isTorWebsite" },
        { 283, "isSocks5Proxy" },
        { 284, "isMtProxy" },
        { 285, "isTelemt" },
        { 286, "isTProxy" },
    };
    // The numbers 257 to 286 are 30 values, and without 272 there are 29. Checking the size first
    // makes a missing or extra role show up as a plain number.
    QCOMPARE(model.roleNames().size(), 29);
    QCOMPARE(model.roleNames(), expected);
}

void tst_ContainersModel::rowsWhateverTheMap_data()
{
    QTest::addColumn<ContainerMap>("containers");
    QTest::addColumn<QList<int>>("installed");

    QTest::newRow("empty") << ContainerMap{} << QList<int>{};
    QTest::newRow("one vpn, one service")
            << ContainerMap{ { DockerContainer::WireGuard, wireGuardContainer() },
                             { DockerContainer::Sftp, sftpContainer() } }
            << QList<int>{ 3, 12 };
    // Being a key in the map is what counts as installed, so even None with a default config marks
    // row 0.
    QTest::newRow("None only") << ContainerMap{ { DockerContainer::None, ContainerConfig{} } }
                               << QList<int>{ 0 };
}

void tst_ContainersModel::rowsWhateverTheMap()
{
    QFETCH(ContainerMap, containers);
    QFETCH(QList<int>, installed);
    Checked c;
    // Besides the usual index form, the model's data accepts a plain row number, which these tests
    // use for most reads.
    c.model.updateModel(containers);

    QCOMPARE(c.model.rowCount(), 17);
    for (int row = 0; row < 17; ++row) {
        QCOMPARE(c.model.data(row, ContainersModel::DockerContainerRole).toInt(), row);
        // In the case with two containers, only rows 3 and 12 may read true; the other 15 still
        // exist and read false.
        QCOMPARE(c.model.data(row, ContainersModel::IsInstalledRole).toBool(),
                 installed.contains(row));
    }
}

void tst_ContainersModel::rowsFollowTheContainerTables()
{
    Checked c;
    c.model.updateModel({ { DockerContainer::WireGuard, wireGuardContainer() } });
    const auto names = cu::containerHumanNames();
    const auto descriptions = cu::containerDescriptions();
    const auto detailed = cu::containerDetailedDescriptions();
    for (int row = 0; row < 17; ++row) {
        const auto k = static_cast<DockerContainer>(row);
        // The lambda captures row by reference and lives for one pass of the loop, so it always
        // reads the current row.
        const auto at = [&](int role) { return c.model.data(row, role); };
        QVERIFY2(!at(ContainersModel::NameRole).toString().isEmpty(),
                 qPrintable(containerKey(row)));
        // The name of Cwg depends on whether its config was imported, so it can differ from the
        // table. The cwgName test covers that row, and here it only has to be non-empty.
        if (k != DockerContainer::Cwg)
            QCOMPARE(at(ContainersModel::NameRole).toString(), names.value(k));
        QCOMPARE(at(ContainersModel::DescriptionRole).toString(), descriptions.value(k));
        QCOMPARE(at(ContainersModel::DetailedDescriptionRole).toString(), detailed.value(k));
        QCOMPARE(at(ContainersModel::ServiceTypeRole).toInt(), int(cu::containerService(k)));
        QCOMPARE(at(ContainersModel::ContainerStringRole).toString(), cu::containerToString(k));
        QCOMPARE(at(ContainersModel::IsEasySetupContainerRole).toBool(),
                 cu::isEasySetupContainer(k));
        QCOMPARE(at(ContainersModel::EasySetupHeaderRole).toString(), cu::easySetupHeader(k));
        QCOMPARE(at(ContainersModel::EasySetupDescriptionRole).toString(),
                 cu::easySetupDescription(k));
        QCOMPARE(at(ContainersModel::EasySetupOrderRole).toInt(), cu::easySetupOrder(k));
        QCOMPARE(at(ContainersModel::IsSupportedRole).toBool(),
                 cu::isSupportedByCurrentPlatform(k));
        QCOMPARE(at(ContainersModel::IsShareableRole).toBool(), cu::isShareable(k));
        QCOMPARE(at(ContainersModel::IsUnsupportedContainerRole).toBool(),
                 cu::isUnsupportedContainer(k));
        QCOMPARE(at(ContainersModel::InstallPageOrderRole).toInt(), cu::installPageOrder(k));
        // The role is compared with the model's own method, so the two ways of asking cannot drift
        // apart. The fixed answers are in isInstallationAllowed_data.
        QCOMPARE(at(ContainersModel::IsInstallationAllowedRole).toBool(),
                 c.model.isInstallationAllowed(k));
        // Vpn and Other are tested separately because the two flags are not opposites: a container
        // whose service type is neither reads false for both.
        QCOMPARE(at(ContainersModel::IsVpnContainerRole).toBool(),
                 cu::containerService(k) == corvane::ServiceType::Vpn);
        QCOMPARE(at(ContainersModel::IsServiceContainerRole).toBool(),
                 cu::containerService(k) == corvane::ServiceType::Other);
    }
}

void tst_ContainersModel::kindFlags()
{
    // Each kind flag is true on exactly its own row.
    const QList<QPair<int, int>> flags{
        { ContainersModel::IsIpsecRole, 7 },        { ContainersModel::IsDnsRole, 11 },
        { ContainersModel::IsSftpRole, 12 },        { ContainersModel::IsTorWebsiteRole, 10 },
        { ContainersModel::IsSocks5ProxyRole, 13 }, { ContainersModel::IsMtProxyRole, 14 },
        { ContainersModel::IsTelemtRole, 15 },      { ContainersModel::IsTProxyRole, 16 },
    };
    // No map is loaded here, so the flags have to depend on the kind of the row and not on what is
    // installed.
    Checked c;
    for (const auto &[role, ownRow] : flags) {
        for (int row = 0; row < 17; ++row)
            QCOMPARE(c.model.data(row, role).toBool(), row == ownRow);
    }
}

void tst_ContainersModel::invalidQueries()
{
    Checked c;
    c.model.updateModel({ { DockerContainer::WireGuard, wireGuardContainer() } });
    ContainersModel other;
    // 256 and 287 lie just outside the role range, and 272 is the gap inside it. Row 3 is
    // installed, so an invalid answer can only be due to the role.
    for (int role : { 256, 272, 287, int(Qt::DisplayRole) })
        QVERIFY2(!c.model.data(3, role).isValid(), qPrintable(QString::number(role)));
    QVERIFY(!c.model.data(-1, ContainersModel::NameRole).isValid());
    QVERIFY(!c.model.data(17, ContainersModel::NameRole).isValid());
    QVERIFY(!c.model.data(QModelIndex(), ContainersModel::NameRole).isValid());
    // Row 3 exists in both models, so only the model the index belongs to can give it away.
    QVERIFY(!c.model.data(other.index(3, 0), ContainersModel::NameRole).isValid());
}

void tst_ContainersModel::cwgName_data()
{
    QTest::addColumn<ContainerMap>("containers");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("imported");

    // Without an installed Cwg there is no config to read the flag from, so the legacy name is
    // used and the imported flag reads false.
    QTest::newRow("not installed") << ContainerMap{} << "CorvaneWG Legacy" << false;
    QTest::newRow("installed by the program")
            << ContainerMap{ { DockerContainer::Cwg, cwgContainer(DockerContainer::Cwg, false) } }
            << "CorvaneWG Legacy" << false;
    QTest::newRow("imported") << ContainerMap{ { DockerContainer::Cwg,
                                                 cwgContainer(DockerContainer::Cwg, true) } }
                              << "CorvaneWG" << true;
    // The flag of another container does not lend the first CWG its name.
    QTest::newRow("other container imported")
            << ContainerMap{ { DockerContainer::Cwg2, cwgContainer(DockerContainer::Cwg2, true) } }
            << "CorvaneWG Legacy" << false;
}

void tst_ContainersModel::cwgName()
{
    QFETCH(ContainerMap, containers);
    Checked c;
    c.model.updateModel(containers);
    // Row 1 is Cwg. QTEST compares the value with the named column of the current data row.
    QTEST(c.model.data(1, ContainersModel::NameRole).toString(), "name");
    QTEST(c.model.data(1, ContainersModel::IsThirdPartyConfigRole).toBool(), "imported");
    // Row 2 is Cwg2, whose name has to stay the same in all four cases, whether or not either kind
    // is imported.
    QCOMPARE(c.model.data(2, ContainersModel::NameRole).toString(), QString("CorvaneWG"));
}

void tst_ContainersModel::configRole()
{
    Checked c;
    const ContainerConfig wg = wireGuardContainer(true);
    c.model.updateModel({ { DockerContainer::WireGuard, wg } });
    // The role and getContainerConfig have to return the same JSON as the container's own toJson.
    QCOMPARE(c.model.data(3, ContainersModel::ConfigRole).toJsonObject(), wg.toJson());
    QCOMPARE(c.model.getContainerConfig(3), wg.toJson());
    QVERIFY(c.model.data(3, ContainersModel::IsThirdPartyConfigRole).toBool());
    for (int row = 0; row < 17; ++row) {
        if (row == 3)
            continue;
        const QVariant config = c.model.data(row, ContainersModel::ConfigRole);
        // The type has to be checked too, since toJsonObject on an invalid QVariant also gives an
        // empty object. Containers that are not installed still answer with a real, empty object.
        QCOMPARE(config.metaType(), QMetaType::fromType<QJsonObject>());
        QCOMPARE(config.toJsonObject(), QJsonObject());
    }
}

void tst_ContainersModel::noneConfigStaysEmpty()
{
    Checked c;
    ContainerConfig none;
    none.protocolConfig = configtest::openVpnSample(true);
    // Makes sure the test means something: the config does produce JSON by itself, so the empty
    // results below can only come from how the model treats None.
    QVERIFY(!none.toJson().isEmpty());
    c.model.updateModel({ { DockerContainer::None, none } });
    // None still counts as installed because its key is in the map; only its config is held back.
    QVERIFY(c.model.data(0, ContainersModel::IsInstalledRole).toBool());
    QCOMPARE(c.model.data(0, ContainersModel::ConfigRole).toJsonObject(), QJsonObject());
    QCOMPARE(c.model.getContainerConfig(0), QJsonObject());
}

void tst_ContainersModel::isInstallationAllowed_data()
{
    QTest::addColumn<int>("container");
    QTest::addColumn<bool>("allowed");

    // These three kinds are refused, and any other kind in allContainers is expected to be
    // allowed, so a newly added kind gets a row here that expects true.
    const QList<DockerContainer> refused{ DockerContainer::Cwg, DockerContainer::Cloak,
                                          DockerContainer::ShadowSocks };
    for (DockerContainer k : cu::allContainers())
        QTest::newRow(qPrintable(containerKey(k))) << int(k) << !refused.contains(k);
}

void tst_ContainersModel::isInstallationAllowed()
{
    QFETCH(int, container);
    Checked c;
    QTEST(c.model.isInstallationAllowed(static_cast<DockerContainer>(container)), "allowed");
    // The enum value doubles as the row number, so the role can be read with the same integer.
    QTEST(c.model.data(container, ContainersModel::IsInstallationAllowedRole).toBool(), "allowed");
}

void tst_ContainersModel::installedKinds_data()
{
    QTest::addColumn<ContainerMap>("containers");
    QTest::addColumn<bool>("services");
    QTest::addColumn<bool>("protocols");

    QTest::newRow("nothing") << ContainerMap{} << false << false;
    QTest::newRow("a service") << ContainerMap{ { DockerContainer::Sftp, sftpContainer() } } << true
                               << false;
    QTest::newRow("a protocol") << ContainerMap{ { DockerContainer::WireGuard,
                                                   wireGuardContainer() } }
                                << false << true;
    QTest::newRow("both") << ContainerMap{ { DockerContainer::WireGuard, wireGuardContainer() },
                                           { DockerContainer::Sftp, sftpContainer() } }
                          << true << true;
    // SS-Xray and None have no service type of their own.
    QTest::newRow("ss-xray and None") << ContainerMap{
        { DockerContainer::SSXray,
          ContainerConfig{ DockerContainer::SSXray, configtest::xraySample(false) } },
        { DockerContainer::None, ContainerConfig{} }
    } << false << false;
    // Cloak may no longer be installed, yet one that is already in the map still has to count as
    // an installed protocol.
    QTest::newRow("retired kind counts as vpn") << ContainerMap{
        { DockerContainer::Cloak, ContainerConfig{ DockerContainer::Cloak, {} } }
    } << false << true;
}

void tst_ContainersModel::installedKinds()
{
    QFETCH(ContainerMap, containers);
    Checked c;
    c.model.updateModel(containers);
    // The two answers are independent: the data rows cover all four combinations of true and
    // false.
    QTEST(c.model.hasInstalledServices(), "services");
    QTEST(c.model.hasInstalledProtocols(), "protocols");
}

void tst_ContainersModel::processedContainerIsSilent()
{
    Checked c;
    // Until an index is set there is no processed container, so the name is empty and no row
    // carries the flag, not even row 0.
    QCOMPARE(c.model.getProcessedContainerName(), QString());
    for (int row = 0; row < 17; ++row)
        QVERIFY(!c.model.data(row, ContainersModel::IsCurrentlyProcessedRole).toBool());

    // QSignalSpy is a QObject and cannot be copied, so the list holds shared pointers.
    QList<std::shared_ptr<QSignalSpy>> spies;
    const QMetaObject *meta = c.model.metaObject();
    // methodCount includes inherited methods, so the loop also spies on the signals of the Qt base
    // classes, such as dataChanged and modelReset. A signal added to the model later is watched
    // without a change here.
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Signal)
            spies << std::make_shared<QSignalSpy>(&c.model, method);
    }

    // The change has to be silent, so a view is not told to read the flag again. The values below
    // are therefore read directly from the model.
    c.model.setProcessedContainerIndex(int(DockerContainer::Cwg));
    for (const auto &spy : spies)
        QCOMPARE(spy->size(), 0);
    // No legacy name here: the pages name the kind being edited.
    QCOMPARE(c.model.getProcessedContainerName(), QString("CorvaneWG"));
    QVERIFY(c.model.data(1, ContainersModel::IsCurrentlyProcessedRole).toBool());
    QVERIFY(!c.model.data(2, ContainersModel::IsCurrentlyProcessedRole).toBool());

    // 17 is one past the last row. The name has to become empty again instead of staying at the
    // previous container's.
    c.model.setProcessedContainerIndex(17);
    QCOMPARE(c.model.getProcessedContainerName(), QString());
}

void tst_ContainersModel::helpersOutsideTheModel()
{
    Checked c;
    // -1 and 17 are the nearest values outside rows 0 to 16. The helpers take a plain integer, so
    // they have to check the range themselves and answer with an empty object or false.
    for (int index : { -1, 17 }) {
        QCOMPARE(c.model.getContainerConfig(index), QJsonObject());
        QVERIFY(!c.model.isSupportedByCurrentPlatform(index));
        QVERIFY(!c.model.isServiceContainer(index));
    }
    // The valid indexes show both answers, so the false results above cannot come from helpers
    // that return false for everything.
    QVERIFY(c.model.isServiceContainer(int(DockerContainer::Sftp)));
    QVERIFY(!c.model.isServiceContainer(int(DockerContainer::WireGuard)));
    QVERIFY(!c.model.isSupportedByCurrentPlatform(int(DockerContainer::Ipsec)));
    QVERIFY(c.model.isSupportedByCurrentPlatform(int(DockerContainer::Xray)));
}

void tst_ContainersModel::updateModelResets()
{
    Checked c;
    QSignalSpy reset(&c.model, &QAbstractItemModel::modelReset);
    // The row count stays at 17, so a new map is announced as a reset. Any rowsInserted signal
    // would claim rows that were already there.
    QSignalSpy inserted(&c.model, &QAbstractItemModel::rowsInserted);
    c.model.updateModel({ { DockerContainer::WireGuard, wireGuardContainer() } });
    c.model.updateModel({});
    QCOMPARE(reset.size(), 2);
    QCOMPARE(inserted.size(), 0);
    // The second load passed an empty map, so WireGuard in row 3 has to lose its installed flag:
    // nothing carries over from the earlier map.
    QVERIFY(!c.model.data(3, ContainersModel::IsInstalledRole).toBool());
}

QTEST_GUILESS_MAIN(tst_ContainersModel)
#include "tst_containersmodel.moc"
