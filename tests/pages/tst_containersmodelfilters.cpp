// The pages' four filter lists over the containers of a server: every
// container the program knows, some installed, as the window's own
// ContainersModelFilters singleton gives them to the pages.
#include "app/corvaneapplication.h"
#include "core/containerutils.h"
#include "models/containersmodel.h"
#include "scenariorunner.h"
#include "tests/configs/protocolconfigsamples.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QTest>

#include <memory>

using corvane::ContainerConfig;
using corvane::DockerContainer;

namespace {

using Installed = QMap<DockerContainer, ContainerConfig>;

// The installed half of the test's data: two VPN containers and two services. Cwg2 and Dns are
// left out on purpose of the map, so each kind also has a known container that is not installed.
Installed legacyAndServices()
{
    return { { DockerContainer::Cwg,
               ContainerConfig{ DockerContainer::Cwg, configtest::cwgSample(true) } },
             { DockerContainer::WireGuard,
               ContainerConfig{ DockerContainer::WireGuard, configtest::wireGuardSample(true) } },
             { DockerContainer::Sftp,
               ContainerConfig{ DockerContainer::Sftp, configtest::sftpSample() } },
             { DockerContainer::TorWebSite,
               ContainerConfig{ DockerContainer::TorWebSite, configtest::torSample() } } };
}

// Filled by position in filterLists(), and all four fields are bool, so a changed field order
// still compiles but mixes up the traits.
struct Row
{
    bool vpn;
    bool service;
    bool installed;
    bool allowed;
};

// The rule each list stands for, from the row's own traits.
bool kept(const QString &list, const Row &row)
{
    // Installed or allowed: the retired Cwg may no longer be installed, so it passes only where it
    // already is. With nothing installed it gives vpn true, installed false, allowed false, and is
    // dropped.
    if (list == QLatin1String("getWriteAccessProtocolsListFilters"))
        return row.vpn && (row.installed || row.allowed);
    if (list == QLatin1String("getReadAccessProtocolsListFilters"))
        return row.vpn && row.installed;
    // Neither installed nor allowed counts here, so Dns is listed even when only Sftp and
    // TorWebSite are installed.
    if (list == QLatin1String("getWriteAccessServicesListFilters"))
        return row.service;
    // Reached by every name not matched above, so a new list needs its own branch before this
    // line.
    return row.service && row.installed;
}

} // namespace

// Qt Test runs filterLists() once for each row of filterLists_data(), and each run builds its own
// runner, model and proxy, so no row depends on another.
class TestContainersModelFilters : public QObject
{
    Q_OBJECT

private slots:
    void filterLists_data();
    void filterLists();
};

void TestContainersModelFilters::filterLists_data()
{
    // Pasted into the QML source as a method call, so it must be spelled exactly as the
    // singleton's method; kept() compares the same text.
    QTest::addColumn<QString>("list");
    QTest::addColumn<bool>("someInstalled");
    // Containers that must be (or must not be) in the list, as the pages
    // rely on them.
    QTest::addColumn<QList<int>>("present");
    QTest::addColumn<QList<int>>("absent");

    // Plain ints, because the columns hold QList<int> and the proxy's role values are compared as
    // ints.
    const int cwg = int(DockerContainer::Cwg);
    const int cwg2 = int(DockerContainer::Cwg2);
    const int wg = int(DockerContainer::WireGuard);
    const int sftp = int(DockerContainer::Sftp);
    const int tor = int(DockerContainer::TorWebSite);
    const int dns = int(DockerContainer::Dns);

    QTest::newRow("write protocols, nothing installed")
            << "getWriteAccessProtocolsListFilters" << false << QList<int>{ cwg2, wg }
            << QList<int>{ cwg, sftp };
    QTest::newRow("write protocols, the retired CWG installed")
            << "getWriteAccessProtocolsListFilters" << true << QList<int>{ cwg, cwg2, wg }
            << QList<int>{ sftp, tor };
    QTest::newRow("read protocols, nothing installed")
            << "getReadAccessProtocolsListFilters" << false << QList<int>{}
            << QList<int>{ cwg2, wg };
    QTest::newRow("read protocols, some installed")
            << "getReadAccessProtocolsListFilters" << true << QList<int>{ cwg, wg }
            << QList<int>{ cwg2, sftp };
    QTest::newRow("write services, nothing installed")
            << "getWriteAccessServicesListFilters" << false << QList<int>{ sftp, tor, dns }
            << QList<int>{ wg };
    // Cwg and WireGuard are installed in this row, yet must stay out because they are not
    // services.
    QTest::newRow("write services, some installed")
            << "getWriteAccessServicesListFilters" << true << QList<int>{ sftp, tor, dns }
            << QList<int>{ wg, cwg };
    QTest::newRow("read services, nothing installed") << "getReadAccessServicesListFilters" << false
                                                      << QList<int>{} << QList<int>{ sftp, tor };
    QTest::newRow("read services, some installed")
            << "getReadAccessServicesListFilters" << true << QList<int>{ sftp, tor }
            << QList<int>{ dns, wg };
}

void TestContainersModelFilters::filterLists()
{
    QFETCH(QString, list);
    QFETCH(bool, someInstalled);
    QFETCH(QList<int>, present);
    QFETCH(QList<int>, absent);

    ScenarioRunner runner(QStringLiteral("containers-filters"));
    QVERIFY(runner.load());
    ContainersModel model;
    model.updateModel(someInstalled ? legacyAndServices() : Installed{});
    // The model must list containers that are not installed too: with an empty map it still needs
    // its rows, or the "nothing installed" cases would compare two empty sets.
    QVERIFY(model.rowCount() >= 15);

    QQmlComponent component(runner.engine());
    component.setData(
            QStringLiteral("import QtQuick\n"
                           "import SortFilterProxyModel 0.2\n"
                           "import ContainersModelFilters 1.0\n"
                           "SortFilterProxyModel { filters: ContainersModelFilters.%1() }\n")
                    .arg(list)
                    .toUtf8(),
            QUrl(QStringLiteral("qrc:/ui/qml/Pages2/FiltersProbe.qml")));
    // Declared after the runner, the model and the component, so it is destroyed before them and
    // the proxy never outlives its source model.
    std::unique_ptr<QObject> proxyObject(component.create());
    QVERIFY2(proxyObject, qPrintable(component.errorString()));
    auto *proxy = qobject_cast<QAbstractItemModel *>(proxyObject.get());
    QVERIFY(proxy);
    proxyObject->setProperty("sourceModel", QVariant::fromValue<QObject *>(&model));

    // A reverse lookup from role name to number; -1 means the proxy has no such role, which the
    // next check turns into a failure.
    const int containerRole = proxy->roleNames().key("dockerContainer", -1);
    QVERIFY(containerRole >= 0);
    QSet<int> shown;
    for (int row = 0; row < proxy->rowCount(); ++row)
        shown.insert(proxy->data(proxy->index(row, 0), containerRole).toInt());

    // Worked out from the source model's own roles through kept(), independently of the QML
    // filters. Sets are compared, so row order plays no part.
    QSet<int> expected;
    for (int row = 0; row < model.rowCount(); ++row) {
        const Row traits{ model.data(row, ContainersModel::IsVpnContainerRole).toBool(),
                          model.data(row, ContainersModel::IsServiceContainerRole).toBool(),
                          model.data(row, ContainersModel::IsInstalledRole).toBool(),
                          model.data(row, ContainersModel::IsInstallationAllowedRole).toBool() };
        if (kept(list, traits))
            expected.insert(model.data(row, ContainersModel::DockerContainerRole).toInt());
    }
    QCOMPARE(shown, expected);
    // A wrong trait in the model could shift both sets alike and still leave them equal; these
    // fixed containers catch that.
    for (int container : std::as_const(present))
        QVERIFY2(shown.contains(container), qPrintable(QString::number(container)));
    for (int container : std::as_const(absent))
        QVERIFY2(!shown.contains(container), qPrintable(QString::number(container)));
    QCOMPARE(runner.problems(), QStringList{});
}

CORVANE_SCENARIO_MAIN(TestContainersModelFilters)
#include "tst_containersmodelfilters.moc"
