// The global names the pages address and the modules they import, checked
// from QML inside the running program (tests/app/globals.qml).
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestQmlGlobals : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void present_data();
    void present();

private:
    QTemporaryDir m_dir;
    QString m_output;
};

void TestQmlGlobals::initTestCase()
{
    QVERIFY(m_dir.isValid());
    for (const char *dir : { "config", "data", "runtime", "home" })
        QVERIFY(QDir().mkpath(m_dir.path() + QLatin1Char('/') + QLatin1String(dir)));
    QFile::setPermissions(m_dir.path() + "/runtime",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", m_dir.path() + "/home");
    env.insert("XDG_CONFIG_HOME", m_dir.path() + "/config");
    env.insert("XDG_DATA_HOME", m_dir.path() + "/data");
    env.insert("XDG_RUNTIME_DIR", m_dir.path() + "/runtime");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("CORVANE_SERVICE_SOCKET", m_dir.path() + "/no-service");
    env.insert("CORVANE_DAEMON_SOCKET", m_dir.path() + "/no-daemon");
    env.insert("CORVANE_MAIN_QML",
               QUrl::fromLocalFile(QStringLiteral(CORVANE_GLOBALS_QML)).toString());
    env.insert("CORVANE_QUIT_AFTER_FIRST_FRAME", "1");
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QStringLiteral(CORVANE_PROGRAM), {});
    QVERIFY(program.waitForFinished(120000));
    m_output = QString::fromUtf8(program.readAll());
    QCOMPARE(program.exitCode(), 0);
    QVERIFY2(m_output.contains("CHECK done"), qPrintable(m_output));
}

void TestQmlGlobals::present_data()
{
    QTest::addColumn<QString>("what");
    // False for the names whose classes other issues build; the row turns into
    // an unexpected pass once they are published.
    QTest::addColumn<bool>("built");
    QTest::newRow("global Debug") << QStringLiteral("global Debug") << true;
    QTest::newRow("global IsMacOsNeBuild") << QStringLiteral("global IsMacOsNeBuild") << true;
    QTest::newRow("global IsPlayBuild") << QStringLiteral("global IsPlayBuild") << true;
    QTest::newRow("global ContainersModel") << QStringLiteral("global ContainersModel") << true;
    QTest::newRow("global DefaultServerContainersModel")
            << QStringLiteral("global DefaultServerContainersModel") << true;
    QTest::newRow("global ServersModel") << QStringLiteral("global ServersModel") << true;
    QTest::newRow("global LanguageModel") << QStringLiteral("global LanguageModel") << true;
    QTest::newRow("global IpSplitTunnelingModel")
            << QStringLiteral("global IpSplitTunnelingModel") << true;
    QTest::newRow("global AllowedDnsModel") << QStringLiteral("global AllowedDnsModel") << true;
    QTest::newRow("global AppSplitTunnelingModel")
            << QStringLiteral("global AppSplitTunnelingModel") << true;
    QTest::newRow("global ProtocolsModel") << QStringLiteral("global ProtocolsModel") << true;
    QTest::newRow("global OpenVpnConfigModel")
            << QStringLiteral("global OpenVpnConfigModel") << true;
    QTest::newRow("global WireGuardConfigModel")
            << QStringLiteral("global WireGuardConfigModel") << true;
    QTest::newRow("global CwgConfigModel") << QStringLiteral("global CwgConfigModel") << true;
    QTest::newRow("global XrayConfigModel") << QStringLiteral("global XrayConfigModel") << true;
    QTest::newRow("global XrayConfigSnapshotsModel")
            << QStringLiteral("global XrayConfigSnapshotsModel") << true;
    QTest::newRow("global TorConfigModel") << QStringLiteral("global TorConfigModel") << true;
    QTest::newRow("global SftpConfigModel") << QStringLiteral("global SftpConfigModel") << true;
    QTest::newRow("global Socks5ProxyConfigModel")
            << QStringLiteral("global Socks5ProxyConfigModel") << true;
    QTest::newRow("global MtProxyConfigModel")
            << QStringLiteral("global MtProxyConfigModel") << true;
    QTest::newRow("global TelemtConfigModel") << QStringLiteral("global TelemtConfigModel") << true;
    QTest::newRow("global TProxyConfigModel") << QStringLiteral("global TProxyConfigModel") << true;
    QTest::newRow("global ClientManagementModel")
            << QStringLiteral("global ClientManagementModel") << true;
    QTest::newRow("global ApiServicesModel") << QStringLiteral("global ApiServicesModel") << true;
    QTest::newRow("global ApiCountryModel") << QStringLiteral("global ApiCountryModel") << true;
    QTest::newRow("global ApiCountryListModel")
            << QStringLiteral("global ApiCountryListModel") << false;
    QTest::newRow("global ApiConfigsCountryListModel")
            << QStringLiteral("global ApiConfigsCountryListModel") << false;
    QTest::newRow("global ApiSubscriptionPlansModel")
            << QStringLiteral("global ApiSubscriptionPlansModel") << true;
    QTest::newRow("global ApiBenefitsModel") << QStringLiteral("global ApiBenefitsModel") << true;
    QTest::newRow("global ApiAccountInfoModel")
            << QStringLiteral("global ApiAccountInfoModel") << true;
    QTest::newRow("global ApiDevicesModel") << QStringLiteral("global ApiDevicesModel") << true;
    QTest::newRow("global NewsModel") << QStringLiteral("global NewsModel") << true;
    QTest::newRow("global ConnectionController")
            << QStringLiteral("global ConnectionController") << true;
    QTest::newRow("global InstallController") << QStringLiteral("global InstallController") << true;
    QTest::newRow("global ImportController") << QStringLiteral("global ImportController") << true;
    QTest::newRow("global ExportController") << QStringLiteral("global ExportController") << true;
    QTest::newRow("global LanguageUiController")
            << QStringLiteral("global LanguageUiController") << true;
    QTest::newRow("global SettingsController")
            << QStringLiteral("global SettingsController") << true;
    QTest::newRow("global LocalProxyController")
            << QStringLiteral("global LocalProxyController") << true;
    QTest::newRow("global LogsController") << QStringLiteral("global LogsController") << true;
    QTest::newRow("global PageController") << QStringLiteral("global PageController") << true;
    QTest::newRow("global ServersUiController")
            << QStringLiteral("global ServersUiController") << true;
    QTest::newRow("global IpSplitTunnelingController")
            << QStringLiteral("global IpSplitTunnelingController") << true;
    QTest::newRow("global AllowedDnsController")
            << QStringLiteral("global AllowedDnsController") << true;
    QTest::newRow("global AppSplitTunnelingController")
            << QStringLiteral("global AppSplitTunnelingController") << true;
    QTest::newRow("global SystemController") << QStringLiteral("global SystemController") << true;
    QTest::newRow("global NetworkReachabilityController")
            << QStringLiteral("global NetworkReachabilityController") << true;
    QTest::newRow("global NetworkReachability")
            << QStringLiteral("global NetworkReachability") << true;
    QTest::newRow("global ServicesCatalogUiController")
            << QStringLiteral("global ServicesCatalogUiController") << true;
    QTest::newRow("global SubscriptionUiController")
            << QStringLiteral("global SubscriptionUiController") << true;
    QTest::newRow("global ApiNewsController") << QStringLiteral("global ApiNewsController") << true;
    QTest::newRow("global UpdateController") << QStringLiteral("global UpdateController") << true;
    QTest::newRow("module QRCodeReader") << QStringLiteral("module QRCodeReader") << true;
    QTest::newRow("module ContainerProps") << QStringLiteral("module ContainerProps") << true;
    QTest::newRow("module ProtocolProps") << QStringLiteral("module ProtocolProps") << true;
    QTest::newRow("module ContainersModelFilters")
            << QStringLiteral("module ContainersModelFilters") << true;
    QTest::newRow("module InstalledAppsModel")
            << QStringLiteral("module InstalledAppsModel") << true;
    QTest::newRow("module MtProxyConfig") << QStringLiteral("module MtProxyConfig") << true;
    QTest::newRow("module TelemtConfig") << QStringLiteral("module TelemtConfig") << true;
    QTest::newRow("module ProtocolEnum") << QStringLiteral("module ProtocolEnum") << true;
    QTest::newRow("module ConnectionState") << QStringLiteral("module ConnectionState") << true;
    QTest::newRow("module PageEnum") << QStringLiteral("module PageEnum") << true;
    QTest::newRow("module UpdateState") << QStringLiteral("module UpdateState") << true;
    QTest::newRow("module SortFilterProxyModel")
            << QStringLiteral("module SortFilterProxyModel") << true;
    QTest::newRow("module LinkOpener") << QStringLiteral("module LinkOpener") << true;
}

void TestQmlGlobals::present()
{
    QFETCH(QString, what);
    QFETCH(bool, built);
    QVERIFY2(m_output.contains("CHECK " + what + " "), qPrintable(what));
    if (!built)
        QEXPECT_FAIL("", "its class is built by another issue", Continue);
    QVERIFY(m_output.contains("CHECK " + what + " yes"));
}

QTEST_GUILESS_MAIN(TestQmlGlobals)
#include "tst_qmlglobals.moc"
