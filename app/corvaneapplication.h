#pragma once

#include "app/startupseams.h"

#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QPointer>
#include <QSharedPointer>
#include <QUrl>

#include <memory>
#include <optional>

class ContainerProps;
class CoreController;
class ProtocolProps;
class QClipboard;
class QLocalServer;
class QLockFile;
class QNetworkAccessManager;
class QQmlApplicationEngine;
class QQmlComponent;
class QQuickWindow;
class SecureQSettings;
class VpnConnection;

// The program's application object: owns the command line, the VPN thread with
// the connection object on it, the settings store, the shared network access
// manager, the QML engine and the composition root; hides the window on close
// and takes everything down in order at the end.
class CorvaneApplication : public QApplication
{
    Q_OBJECT

public:
    CorvaneApplication(int &argc, char **argv);
    ~CorvaneApplication() override;

    // The organisation that names the settings folder.
    static QString organizationNameText();

    // Full path of the single-instance socket "VadevodIVEInstance" in the
    // user's private runtime folder; empty when Qt refuses that folder (then
    // the program runs without the single-instance guard).
    static QString instanceSocketPath();

    void setStartupSeams(const StartupSeams &seams);

    void init();
    void registerTypes();
    // Starts reading the window's QML on the engine's loader thread, once the
    // types are registered; init() makes the window from it. init() starts it
    // itself when it was not started before.
    void preloadQml();
    bool parseCommands();
    // Takes the single-instance lock (a lock file in the private runtime
    // folder), then listens on the instance socket. False when another
    // instance holds the lock: then this start only raises that one's window.
    // The lock comes first, so two starts at one moment never both listen.
    bool startLocalServer();
    // Asks the instance that holds the lock to raise its window; it may
    // still be on its way to listening, so this tries for a few seconds.
    static void raiseRunningInstance();
    void loadFonts();

    bool eventFilter(QObject *object, QEvent *event) override;

    QQmlApplicationEngine *qmlEngine() const;
    QNetworkAccessManager *networkManager() const;
    QClipboard *getClipboard() const;
    CoreController *coreController() const;

    // The family of the font that loadFonts() added, for the text styles.
    QString fontFamily() const;

public slots:
    void forceQuit();

private:
    // Filters the window's close and arms the first-frame seam; once per window.
    void adoptMainWindow(QObject *object);
    void onObjectCreated(QObject *object, const QUrl &url);
    void raiseMainWindow();
    void hideMainWindow();
    void prepareQuit();
    void fixSettingsPermissions();

    QQmlApplicationEngine *m_engine = nullptr;
    QQmlComponent *m_qmlPreload = nullptr;
    SecureQSettings *m_settings = nullptr;
    std::unique_ptr<CoreController> m_coreController;
    QSharedPointer<ContainerProps> m_containerProps;
    QSharedPointer<ProtocolProps> m_protocolProps;

    std::unique_ptr<QCommandLineParser> m_parser;
    QCommandLineOption m_optAutostart;
    QCommandLineOption m_optCleanup;
    QCommandLineOption m_optConnect;
    QCommandLineOption m_optImport;
    // The server the connect option asked for, connected to once the start
    // has asked the privileged service whether it is up.
    std::optional<int> m_connectAtStart;

    QSharedPointer<VpnConnection> m_vpnConnection;
    std::unique_ptr<QThread> m_vpnThread;
    QNetworkAccessManager *m_networkManager = nullptr;
    QLocalServer *m_localServer = nullptr;
    std::unique_ptr<QLockFile> m_instanceLock;
    QPointer<QQuickWindow> m_mainWindow;

    StartupSeams m_seams;
    QString m_fontFamily;
    bool m_quitPrepared = false;

    static bool m_forceQuit;
};
