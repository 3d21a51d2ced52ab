// The global names the pages address and the modules they import, checked
// from QML inside the running program (tests/app/globals.qml).
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Runs the program once against a throwaway folder and keeps everything it prints, then searches
// that text for one line per expected name. initTestCase() does the run and fills m_output; if it
// fails, QtTest skips the rows. present_data() lists the names, each starting with the word global
// or module, and present() looks for that text between CHECK and yes. The rows share the single
// run and only read its output, so adding a row does not start the program again.
class TestQmlGlobals : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void present_data();
    void present();

private:
    // Holds the home, config, data and runtime folders the program is pointed at. As a member it
    // outlasts the local QProcess and is removed with the test object.
    QTemporaryDir m_dir;
    // Standard output and standard error of the one run, mixed in the order they were read. It is
    // written once, in initTestCase().
    QString m_output;
};

// The steps run in a fixed order: folders first, then the environment that names them, then the
// program. Each check returns at the first failure, so the output is only stored after the program
// has ended.
void TestQmlGlobals::initTestCase()
{
    QVERIFY(m_dir.isValid());
    for (const char *dir : { "config", "data", "runtime", "home" })
        QVERIFY(QDir().mkpath(m_dir.path() + QLatin1Char('/') + QLatin1String(dir)));
    // The XDG base directory specification wants the runtime folder open to its owner alone, which
    // is mode 0700. Qt looks at these permissions when it resolves the runtime location.
    QFile::setPermissions(m_dir.path() + "/runtime",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcess program;
    // The copy keeps what the program may need from the caller, such as library paths; the inserts
    // below replace or add only the variables they name.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", m_dir.path() + "/home");
    env.insert("XDG_CONFIG_HOME", m_dir.path() + "/config");
    env.insert("XDG_DATA_HOME", m_dir.path() + "/data");
    env.insert("XDG_RUNTIME_DIR", m_dir.path() + "/runtime");
    // Qt's offscreen platform plugin lets a GUI program run where there is no display.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    // Nothing here creates no-service or no-daemon, so both paths name sockets that do not exist
    // inside the fresh folder.
    env.insert("CORVANE_SERVICE_SOCKET", m_dir.path() + "/no-service");
    env.insert("CORVANE_DAEMON_SOCKET", m_dir.path() + "/no-daemon");
    env.insert("CORVANE_MAIN_QML",
               QUrl::fromLocalFile(QStringLiteral(CORVANE_GLOBALS_QML)).toString());
    // The test sends no request to quit, so the program has to end by itself before the wait below
    // gives up.
    env.insert("CORVANE_QUIT_AFTER_FIRST_FRAME", "1");
    program.setProcessEnvironment(env);
    // Qt's message output normally goes to standard error on a console. Merging the channels lets
    // one readAll() return it together with standard output.
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QStringLiteral(CORVANE_PROGRAM), {});
    // Two minutes at most. The call also returns false when the program could not be started, so a
    // wrong path is caught here too.
    QVERIFY(program.waitForFinished(120000));
    m_output = QString::fromUtf8(program.readAll());
    QCOMPARE(program.exitCode(), 0);
    // Without this marker no row runs, and the failure message carries all the program printed.
    QVERIFY2(m_output.contains("CHECK done"), qPrintable(m_output));
}

// The row name and the text searched for are the same, so a failed row says which name is missing.
// A name added here also needs its CHECK line in the program's output.
void TestQmlGlobals::present_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("global Debug") << QStringLiteral("global Debug");
    QTest::newRow("global IsMacOsNeBuild") << QStringLiteral("global IsMacOsNeBuild");
    QTest::newRow("global IsPlayBuild") << QStringLiteral("global IsPlayBuild");
    QTest::newRow("global ContainersModel") << QStringLiteral("global ContainersModel");
    QTest::newRow("global DefaultServerContainersModel")
            << QStringLiteral("global DefaultServerContainersModel");
    QTest::newRow("global ServersModel") << QStringLiteral("global ServersModel");
    QTest::newRow("global LanguageModel") << QStringLiteral("global LanguageModel");
    QTest::newRow("global IpSplitTunnelingModel") << QStringLiteral("global IpSplitTunnelingModel");
    QTest::newRow("global AllowedDnsModel") << QStringLiteral("global AllowedDnsModel");
    QTest::newRow("global AppSplitTunnelingModel")
            << QStringLiteral("global AppSplitTunnelingModel");
    QTest::newRow("global ProtocolsModel") << QStringLiteral("global ProtocolsModel");
    QTest::newRow("global OpenVpnConfigModel") << QStringLiteral("global OpenVpnConfigModel");
    QTest::newRow("global WireGuardConfigModel") << QStringLiteral("global WireGuardConfigModel");
    QTest::newRow("global CwgConfigModel") << QStringLiteral("global CwgConfigModel");
    QTest::newRow("global XrayConfigModel") << QStringLiteral("global XrayConfigModel");
    QTest::newRow("global XrayConfigSnapshotsModel")
            << QStringLiteral("global XrayConfigSnapshotsModel");
    QTest::newRow("global TorConfigModel") << QStringLiteral("global TorConfigModel");
    QTest::newRow("global SftpConfigModel") << QStringLiteral("global SftpConfigModel");
    QTest::newRow("global Socks5ProxyConfigModel")
            << QStringLiteral("global Socks5ProxyConfigModel");
    QTest::newRow("global MtProxyConfigModel") << QStringLiteral("global MtProxyConfigModel");
    QTest::newRow("global TelemtConfigModel") << QStringLiteral("global TelemtConfigModel");
    QTest::newRow("global TProxyConfigModel") << QStringLiteral("global TProxyConfigModel");
    QTest::newRow("global ClientManagementModel") << QStringLiteral("global ClientManagementModel");
    QTest::newRow("global ApiServicesModel") << QStringLiteral("global ApiServicesModel");
    QTest::newRow("global ApiCountryModel") << QStringLiteral("global ApiCountryModel");
    QTest::newRow("global ApiCountryListModel") << QStringLiteral("global ApiCountryListModel");
    QTest::newRow("global ApiConfigsCountryListModel")
            << QStringLiteral("global ApiConfigsCountryListModel");
    QTest::newRow("global ApiSubscriptionPlansModel")
            << QStringLiteral("global ApiSubscriptionPlansModel");
    QTest::newRow("global ApiBenefitsModel") << QStringLiteral("global ApiBenefitsModel");
    QTest::newRow("global ApiAccountInfoModel") << QStringLiteral("global ApiAccountInfoModel");
    QTest::newRow("global ApiDevicesModel") << QStringLiteral("global ApiDevicesModel");
    QTest::newRow("global NewsModel") << QStringLiteral("global NewsModel");
    QTest::newRow("global ConnectionController") << QStringLiteral("global ConnectionController");
    QTest::newRow("global InstallController") << QStringLiteral("global InstallController");
    QTest::newRow("global ImportController") << QStringLiteral("global ImportController");
    QTest::newRow("global ExportController") << QStringLiteral("global ExportController");
    QTest::newRow("global LanguageUiController") << QStringLiteral("global LanguageUiController");
    QTest::newRow("global SettingsController") << QStringLiteral("global SettingsController");
    QTest::newRow("global LocalProxyController") << QStringLiteral("global LocalProxyController");
    QTest::newRow("global LogsController") << QStringLiteral("global LogsController");
    QTest::newRow("global PageController") << QStringLiteral("global PageController");
    QTest::newRow("global ServersUiController") << QStringLiteral("global ServersUiController");
    QTest::newRow("global IpSplitTunnelingController")
            << QStringLiteral("global IpSplitTunnelingController");
    QTest::newRow("global AllowedDnsController") << QStringLiteral("global AllowedDnsController");
    QTest::newRow("global AppSplitTunnelingController")
            << QStringLiteral("global AppSplitTunnelingController");
    QTest::newRow("global SystemController") << QStringLiteral("global SystemController");
    QTest::newRow("global NetworkReachabilityController")
            << QStringLiteral("global NetworkReachabilityController");
    // This name is the beginning of NetworkReachabilityController. The space that present() puts
    // after the name keeps that longer line from satisfying this row.
    QTest::newRow("global NetworkReachability") << QStringLiteral("global NetworkReachability");
    QTest::newRow("global ServicesCatalogUiController")
            << QStringLiteral("global ServicesCatalogUiController");
    QTest::newRow("global SubscriptionUiController")
            << QStringLiteral("global SubscriptionUiController");
    QTest::newRow("global ApiNewsController") << QStringLiteral("global ApiNewsController");
    QTest::newRow("global UpdateController") << QStringLiteral("global UpdateController");
    // From here on the rows are about imports, and the first word changes with them: this one
    // needs the text "CHECK module QRCodeReader yes".
    QTest::newRow("module QRCodeReader") << QStringLiteral("module QRCodeReader");
    QTest::newRow("module ContainerProps") << QStringLiteral("module ContainerProps");
    QTest::newRow("module ProtocolProps") << QStringLiteral("module ProtocolProps");
    QTest::newRow("module ContainersModelFilters")
            << QStringLiteral("module ContainersModelFilters");
    QTest::newRow("module InstalledAppsModel") << QStringLiteral("module InstalledAppsModel");
    QTest::newRow("module MtProxyConfig") << QStringLiteral("module MtProxyConfig");
    QTest::newRow("module TelemtConfig") << QStringLiteral("module TelemtConfig");
    QTest::newRow("module ProtocolEnum") << QStringLiteral("module ProtocolEnum");
    QTest::newRow("module ConnectionState") << QStringLiteral("module ConnectionState");
    QTest::newRow("module PageEnum") << QStringLiteral("module PageEnum");
    QTest::newRow("module UpdateState") << QStringLiteral("module UpdateState");
    QTest::newRow("module SortFilterProxyModel") << QStringLiteral("module SortFilterProxyModel");
    QTest::newRow("module LinkOpener") << QStringLiteral("module LinkOpener");
}

void TestQmlGlobals::present()
{
    QFETCH(QString, what);
    // The first check fails when there is no line for the name at all, the second when the line is
    // there but its answer is not yes. Both print the name, and the failing check tells the two
    // cases apart.
    QVERIFY2(m_output.contains("CHECK " + what + " "), qPrintable(what));
    QVERIFY2(m_output.contains("CHECK " + what + " yes"), qPrintable(what));
}

// No GUI application is needed in this process, because the windows belong to the program it
// starts.
QTEST_GUILESS_MAIN(TestQmlGlobals)
#include "tst_qmlglobals.moc"
