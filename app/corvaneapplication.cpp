#include "app/corvaneapplication.h"

#include "app/corecontroller.h"
#include "app/interfacefont.h"
#include "app/services/applicationaccess.h"
#include "app/services/pagecontroller.h"
#include "app/systemtraynotificationhandler.h"
#include "app/ui/countryflags.h"
#include "app/windowbackground.h"
#include "app/windowfiledialog.h"
#include "configs/servercredentials.h"
#include "core/containerenum.h"
#include "core/containerprops.h"
#include "core/logger.h"
#include "core/protocolenum.h"
#include "core/protocolutils.h"
#include "core/secureqsettings.h"
#include "exchange/qrcodereader.h"
#include "gateway/gatewaycontroller.h"
#include "gateway/updatestate.h"
#include "models/installedappsmodel.h"
#include "models/pageloader.h"
#include "models/publichostinputvalidator.h"
#include "server/registerconfigurators.h"
#include "server/sshclient.h"
#include "settings/secureappsettingsrepository.h"
#include "vpn/connectionstate.h"
#include "vpn/vpnconnection.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QNetworkAccessManager>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSettings>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QtQml>

#include <sys/stat.h>

namespace {

Logger &corvaneApplicationLogger()
{
    static Logger instance(QStringLiteral("CorvaneApplication"));
    return instance;
}

const QString applicationNameText = QStringLiteral("VadevodIVE");
const QString instanceName = QStringLiteral("VadevodIVEInstance");
const QUrl defaultMainQml(QStringLiteral("qrc:/ui/qml/main2.qml"));
const QString onlyEnums = QStringLiteral("Error: only enums");

// Makes the folder (and its missing parents) private to the user.
void makePrivateFolder(const QString &path)
{
    QDir().mkpath(path);
    ::chmod(QFile::encodeName(path).constData(), 0700);
}

} // namespace

bool CorvaneApplication::m_forceQuit = false;

CorvaneApplication::CorvaneApplication(int &argc, char **argv)
    : QApplication(argc, argv), m_parser(std::make_unique<QCommandLineParser>()),
      m_optAutostart(QStringList{ QStringLiteral("a"), QStringLiteral("autostart") },
                     QStringLiteral("System autostart")),
      m_optCleanup(QStringList{ QStringLiteral("c"), QStringLiteral("cleanup") },
                   QStringLiteral("Cleanup logs")),
      m_optConnect(QStringLiteral("connect"),
                   QStringLiteral("Connect to server by index on startup"),
                   QStringLiteral("index")),
      m_optImport(QStringLiteral("import"), QStringLiteral("Import configuration from data string"),
                  QStringLiteral("data")),
      m_vpnThread(std::make_unique<QThread>())
{
    // The installed application entry, VadevodIVE.desktop (cmake/CorvaneInstall.cmake).
    setDesktopFileName(applicationNameText);
    // The installed theme's icon of the program (make install puts it there),
    // else the one compiled in: the window and the task switcher show it.
    setWindowIcon(QIcon::fromTheme(applicationNameText,
                                   QIcon(QStringLiteral(":/images/corvaneLogo.svg"))));
    setQuitOnLastWindowClosed(false);

    fixSettingsPermissions();

    m_settings = new SecureQSettings(organizationNameText(), applicationNameText, this, true);
    // Through the store, after it has read the file: a write before would
    // rewrite a damaged file before the store could keep a copy of it.
    // Written once: every write rewrites the whole file, a server list of many
    // megabytes included.
    if (!m_settings->value(QStringLiteral("permFixed")).toBool())
        m_settings->setValue(QStringLiteral("permFixed"), true);
    m_networkManager = new QNetworkAccessManager(this);
    corvane::appAccess::setNetworkManager(m_networkManager);

    // The window goes first, then every gateway request in flight, while the
    // event loop can still deliver their ends.
    connect(this, &QCoreApplication::aboutToQuit, this, &CorvaneApplication::prepareQuit,
            Qt::DirectConnection);
}

CorvaneApplication::~CorvaneApplication()
{
    prepareQuit();

    if (m_vpnConnection && m_vpnThread->isRunning()) {
        // Stopped as a Disconnect stops it (DNS flush and saved routes
        // included) before the runner's signals are cut.
        QMetaObject::invokeMethod(m_vpnConnection.data(), "shutdown", Qt::BlockingQueuedConnection);
    }
    m_vpnThread->requestInterruption();
    m_vpnThread->quit();
    if (!m_vpnThread->wait(3000)) {
        corvaneApplicationLogger().warning()
                << "The VPN thread did not stop within 3000 ms; terminating it";
        m_vpnThread->terminate();
        m_vpnThread->wait(500);
    }

    // Pool tasks hold controllers, repositories and the engine's objects; a
    // bounded wait would let them run on into freed memory.
    QElapsedTimer waited;
    waited.start();
    corvaneApplicationLogger().info()
            << "Waiting for the global thread pool,"
            << QThreadPool::globalInstance()->activeThreadCount() << "tasks running";
    QThreadPool::globalInstance()->waitForDone();
    corvaneApplicationLogger().info()
            << "Global thread pool done after" << waited.restart() << "ms";
    libssh::Client::waitForWorkerPool();
    corvaneApplicationLogger().info() << "SSH pool done after" << waited.elapsed() << "ms";

    delete m_engine;
    m_engine = nullptr;

    m_vpnThread.reset();
    m_vpnConnection.reset();
    m_parser.reset();

    m_protocolProps.reset();
    m_containerProps.reset();
    m_coreController.reset();

    corvane::appAccess::setNetworkManager(nullptr);
}

QString CorvaneApplication::organizationNameText()
{
    return QStringLiteral("Corvane");
}

QString CorvaneApplication::instanceSocketPath()
{
    // Qt keeps this folder 0700 and checks its owner, also on its fallback in
    // the temporary folder; the shared temporary folder itself would let any
    // other user hold the name and end every start.
    const QString runtimeDir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtimeDir.isEmpty())
        return {};
    return runtimeDir + QLatin1Char('/') + instanceName;
}

void CorvaneApplication::setStartupSeams(const StartupSeams &seams)
{
    m_seams = seams;
}

void CorvaneApplication::fixSettingsPermissions()
{
    const QString configRoot =
            QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation).value(0);
    const QString folder = configRoot + QLatin1Char('/') + organizationNameText();
    if (configRoot.isEmpty())
        return;
    // Modes only: the file's bytes are the store's to read first.
    makePrivateFolder(folder);
    const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const QString fileName = applicationNameText + QStringLiteral(".conf");
    QFile::setPermissions(folder + QLatin1Char('/') + fileName, ownerOnly);
    // Older builds kept a second file one folder deeper; it is tightened too
    // where it still exists.
    QFile::setPermissions(folder + QLatin1Char('/') + applicationNameText + QLatin1Char('/') +
                                  fileName,
                          ownerOnly);
}

void CorvaneApplication::registerTypes()
{
    // Before any QML is read: the controls' style is chosen at their import.
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    corvane::registerServerCredentialsMetaType();
    qRegisterMetaType<corvane::ContainerEnumNS::DockerContainer>("DockerContainer");
    qRegisterMetaType<corvane::ProtocolEnumNS::TransportProto>("TransportProto");
    qRegisterMetaType<corvane::ProtocolEnumNS::Proto>("Proto");
    qRegisterMetaType<corvane::ProtocolEnumNS::ServiceType>("ServiceType");

    qmlRegisterType<QRCodeReader>("QRCodeReader", 1, 0, "QRCodeReader");

    // Handed to every engine that asks, owned here: a singleton instance
    // would serve only the first engine of the process.
    m_containerProps.reset(new ContainerProps);
    ContainerProps *containerProps = m_containerProps.get();
    qmlRegisterSingletonType<ContainerProps>(
            "ContainerProps", 1, 0, "ContainerProps",
            [containerProps](QQmlEngine *, QJSEngine *) -> QObject * {
                QJSEngine::setObjectOwnership(containerProps, QJSEngine::CppOwnership);
                return containerProps;
            });
    m_protocolProps.reset(new ProtocolProps);
    ProtocolProps *protocolProps = m_protocolProps.get();
    qmlRegisterSingletonType<ProtocolProps>(
            "ProtocolProps", 1, 0, "ProtocolProps",
            [protocolProps](QQmlEngine *, QJSEngine *) -> QObject * {
                QJSEngine::setObjectOwnership(protocolProps, QJSEngine::CppOwnership);
                return protocolProps;
            });

    qmlRegisterSingletonType(QUrl(QStringLiteral("qrc:/ui/qml/Filters/ContainersModelFilters.qml")),
                             "ContainersModelFilters", 1, 0, "ContainersModelFilters");

    qmlRegisterType<InstalledAppsModel>("InstalledAppsModel", 1, 0, "InstalledAppsModel");
    CountryFlags::registerQmlType();
    WindowFileDialog::registerQmlType();
    qmlRegisterType<PublicHostInputValidator>("MtProxyConfig", 1, 0, "PublicHostInputValidator");
    qmlRegisterType<PublicHostInputValidator>("TelemtConfig", 1, 0, "PublicHostInputValidator");

    for (const char *name : { "ProtocolEnum", "TransportProto", "ServiceType" })
        qmlRegisterUncreatableMetaObject(corvane::ProtocolEnumNS::staticMetaObject, "ProtocolEnum",
                                         1, 0, name, onlyEnums);
    qmlRegisterUncreatableMetaObject(Vpn::staticMetaObject, "ConnectionState", 1, 0,
                                     "ConnectionState", onlyEnums);
    qmlRegisterUncreatableMetaObject(PageLoader::staticMetaObject, "PageEnum", 1, 0, "PageEnum",
                                     onlyEnums);
    qmlRegisterUncreatableMetaObject(UpdateState::staticMetaObject, "UpdateState", 1, 0,
                                     "UpdateState", onlyEnums);
}

bool CorvaneApplication::parseCommands()
{
    m_parser->setApplicationDescription(applicationNameText);
    m_parser->addHelpOption();
    m_parser->addVersionOption();
    m_parser->addOption(m_optAutostart);
    m_parser->addOption(m_optCleanup);
    m_parser->addOption(m_optConnect);
    m_parser->addOption(m_optImport);
    m_parser->process(*this);

    if (!m_parser->isSet(m_optCleanup))
        return true;

    Logger::cleanUp();
    QTimer::singleShot(100, this, &QCoreApplication::quit);
    exec();
    return false;
}

bool CorvaneApplication::startLocalServer()
{
    const QString path = instanceSocketPath();
    if (path.isEmpty()) {
        corvaneApplicationLogger().warning()
                << "No private runtime folder; running without the single-instance guard";
        return true;
    }
    m_instanceLock = std::make_unique<QLockFile>(path + QStringLiteral(".lock"));
    // Held for the whole run: only a lock of a process that has ended is stale.
    m_instanceLock->setStaleLockTime(0);
    if (!m_instanceLock->tryLock(0)) {
        if (m_instanceLock->error() == QLockFile::LockFailedError) {
            m_instanceLock.reset();
            return false;
        }
        corvaneApplicationLogger().warning()
                << "Cannot take the single-instance lock; running without the guard";
        m_instanceLock.reset();
        return true;
    }
    // The lock is ours: a socket file still there is a crashed run's.
    QLocalServer::removeServer(path);
    m_localServer = new QLocalServer(this);
    if (!m_localServer->listen(path))
        return true;
    connect(m_localServer, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_localServer->nextPendingConnection())
            socket->deleteLater();
        if (!m_coreController)
            return;
        corvaneApplicationLogger().info()
                << "Another start of the program: raising the main window";
        raiseMainWindow();
    });
    return true;
}

void CorvaneApplication::raiseRunningInstance()
{
    corvaneApplicationLogger().warning() << "VadevodIVE is already running";
    const QString path = instanceSocketPath();
    QElapsedTimer waited;
    waited.start();
    // The connection itself is the message.
    while (waited.elapsed() < 5000) {
        QLocalSocket socket;
        socket.connectToServer(path, QIODevice::ReadWrite);
        if (socket.waitForConnected(500))
            return;
        QThread::msleep(100);
    }
}

void CorvaneApplication::loadFonts()
{
    m_fontFamily = InterfaceFont::addBundledFonts();
    setFont(InterfaceFont::font(m_fontFamily));
}

void CorvaneApplication::preloadQml()
{
    m_engine = new QQmlApplicationEngine;
    // The kit's style module ("import Style 1.0") lives under this folder.
    m_engine->addImportPath(QStringLiteral("qrc:/ui/qml/Modules"));
    // The engine's loader thread reads the window's QML and the types it
    // uses while this thread sets up the rest; load() in init() then finds
    // them ready and only makes the window.
    const QUrl url = m_seams.mainQml.isEmpty() ? defaultMainQml : m_seams.mainQml;
    m_qmlPreload = new QQmlComponent(m_engine, url, QQmlComponent::Asynchronous, m_engine);
}

void CorvaneApplication::init()
{
    if (!m_engine)
        preloadQml();
    const QUrl url = m_seams.mainQml.isEmpty() ? defaultMainQml : m_seams.mainQml;

    connect(
            m_engine, &QQmlApplicationEngine::objectCreated, this,
            [this, url](QObject *object, const QUrl &objectUrl) {
                if (!object && objectUrl == url) {
                    corvaneApplicationLogger().error() << "The main QML file failed to load";
                    QCoreApplication::exit(-1);
                    return;
                }
                onObjectCreated(object, objectUrl);
            },
            Qt::QueuedConnection);

    m_engine->rootContext()->setContextProperty(QStringLiteral("Debug"), Logger::Instance());
    m_engine->rootContext()->setContextProperty(QStringLiteral("IsMacOsNeBuild"), false);
    m_engine->rootContext()->setContextProperty(QStringLiteral("IsPlayBuild"), false);

    m_vpnConnection.reset(new VpnConnection(nullptr));
    m_vpnConnection->moveToThread(m_vpnThread.get());
    m_vpnThread->start(QThread::InheritPriority);

    // The connection controller asks the factory for configurators.
    registerConfigurators();
    m_coreController =
            std::make_unique<CoreController>(m_vpnConnection, m_settings, m_engine, nullptr, false);

    m_engine->addImportPath(QStringLiteral("qrc:/ui/qml/Modules/"));

    const QString importData = m_parser->value(m_optImport);
    if (m_parser->isSet(m_optImport) && !importData.isEmpty())
        m_coreController->importConfigFromData(importData);

    m_engine->load(url);
    // The window holds what it needs now.
    delete m_qmlPreload;
    m_qmlPreload = nullptr;
    // Before the window can draw: the first-frame seam must not miss its frame.
    adoptMainWindow(m_engine->rootObjects().value(0));

    m_coreController->setQmlRoot();
    m_coreController->checkForAppUpdates();
    m_coreController->pageController()->showOnStartup();

    if (m_parser->isSet(m_optConnect)) {
        bool ok = false;
        const int index = m_parser->value(m_optConnect).toInt(&ok);
        if (ok)
            m_connectAtStart = index;
    }
}

void CorvaneApplication::adoptMainWindow(QObject *object)
{
    auto *window = qobject_cast<QQuickWindow *>(object);
    if (!window || window == m_mainWindow)
        return;
    m_mainWindow = window;
    window->installEventFilter(this);
    // Before it is first shown: the time until its first frame shows the
    // theme's background.
    WindowBackground::follow(window);
    m_seams.stampFirstFrame(window);
    m_seams.serveShownTexts(window);
    if (!m_seams.homeCompleteFile.isEmpty()) {
        // Told once, when both are there: the rows, and a frame drawn after
        // the warm-up frame that follows the first.
        auto told = std::make_shared<bool>(false);
        const auto tell = [this, window, told] {
            if (*told || !m_coreController || !m_coreController->hasStartRows() ||
                !window->property("warmUpDrawn").toBool())
                return;
            *told = true;
            m_seams.stampHomeComplete();
        };
        connect(window, &QQuickWindow::frameSwapped, this, tell, Qt::QueuedConnection);
        if (m_coreController)
            connect(m_coreController.get(), &CoreController::startRowsIn, this, tell);
    }
    if (m_seams.quitAfterFirstFrame) {
        connect(window, &QQuickWindow::frameSwapped, this, &QCoreApplication::quit,
                Qt::ConnectionType(Qt::SingleShotConnection | Qt::QueuedConnection));
    }
}

void CorvaneApplication::onObjectCreated(QObject *object, const QUrl &)
{
    adoptMainWindow(object);
    auto *window = qobject_cast<QQuickWindow *>(object);
    if (!window)
        return;
    PageController *pages = m_coreController ? m_coreController->pageController() : nullptr;
    const bool shown = !(pages && pages->shouldStartMinimized());
    // What asks another program (the system's network service, the
    // privileged service, which may be waited for) comes after the window's
    // first frame: a user whose service is not up yet still sees the window
    // at once. The connect option comes last: its wait for the service is
    // then not spent on the window's own start, which would report a service
    // that is up as not running.
    const auto afterFirstFrame = [this] {
        if (!m_coreController)
            return;
        m_coreController->watchNetworkReachability();
        m_coreController->applyServiceLogSetting();
        if (const std::optional<int> index = std::exchange(m_connectAtStart, {}))
            m_coreController->openConnectionByIndex(*index);
    };
    if (shown) {
        connect(window, &QQuickWindow::frameSwapped, this, afterFirstFrame,
                Qt::ConnectionType(Qt::SingleShotConnection | Qt::QueuedConnection));
        window->show();
    } else {
        QTimer::singleShot(0, this, afterFirstFrame);
    }
}

void CorvaneApplication::raiseMainWindow()
{
    // The window's QML shows, raises and activates itself.
    if (m_coreController && m_coreController->pageController())
        emit m_coreController->pageController()->raiseMainWindow();
}

void CorvaneApplication::hideMainWindow()
{
    if (m_coreController && m_coreController->pageController())
        emit m_coreController->pageController()->hideMainWindow();
}

bool CorvaneApplication::eventFilter(QObject *object, QEvent *event)
{
    if (event->type() != QEvent::Close)
        return QApplication::eventFilter(object, event);
    // Without a tray a hidden window could not be brought back: the close
    // ends the program through the orderly shutdown, which disconnects first.
    if (m_forceQuit || !SystemTrayNotificationHandler::isSystemTrayAvailable())
        QCoreApplication::quit();
    else if (m_coreController)
        hideMainWindow();
    event->ignore();
    return true;
}

void CorvaneApplication::prepareQuit()
{
    if (m_quitPrepared)
        return;
    m_quitPrepared = true;
    if (m_coreController) {
        const auto icons = m_coreController->findChildren<QSystemTrayIcon *>(
                QString(), Qt::FindDirectChildrenOnly);
        for (QSystemTrayIcon *icon : icons)
            icon->hide();
    }
    if (m_mainWindow)
        m_mainWindow->hide();
    corvaneApplicationLogger().info()
            << "Cancelling gateway requests and waiting for the gateway pool";
    GatewayController::shutdown();
}

void CorvaneApplication::forceQuit()
{
    m_forceQuit = true;
    QCoreApplication::quit();
}

QQmlApplicationEngine *CorvaneApplication::qmlEngine() const
{
    return m_engine;
}

QNetworkAccessManager *CorvaneApplication::networkManager() const
{
    return m_networkManager;
}

QClipboard *CorvaneApplication::getClipboard() const
{
    return QGuiApplication::clipboard();
}

CoreController *CorvaneApplication::coreController() const
{
    return m_coreController.get();
}

QString CorvaneApplication::fontFamily() const
{
    return m_fontFamily;
}
