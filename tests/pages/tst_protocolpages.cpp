// The tunnel protocol settings pages in the real window, over the real
// editors and installation controller; the server saves go to the loopback
// SSH server with the fake docker.

#include "app/corecontroller.h"
#include "app/corvaneapplication.h"
#include "app/services/pagecontroller.h"
#include "app/ui/connectionuicontroller.h"
#include "app/ui/serversuicontroller.h"
#include "configs/cwgprotocolconfig.h"
#include "configs/openvpnprotocolconfig.h"
#include "configs/selfhosteduserserverconfig.h"
#include "configs/wireguardprotocolconfig.h"
#include "models/pageloader.h"
#include "scenariorunner.h"
#include "tests/ui/installuitestsupport.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using namespace corvane;

namespace {

// The test containers' tunnels cannot start a real OpenVPN server: this one
// stands in, as a process of that name listening on its file's port, which
// is what the program looks for once the container has started.
// The machine's wg-quick inside the test containers: the older CWG image's
// files, with their CWG keys, are refused by it, as by any tool that does not
// know them.
const QByteArray kPlainWgQuick = R"SH(#!/bin/sh
exec /usr/bin/wg-quick "$@"
)SH";

// The awk line takes the port from the first "port" entry of the file given as the second argument
// and stops there. Running socat in the background and waiting for it keeps the subshell alive as
// a fork of this script, so a process under the script's name stays while socat listens. The
// streams are redirected to /dev/null so that no caller is held by an open pipe, and the script
// itself ends at once with 0, as a daemon's start does.
const QByteArray kOpenVpnStandIn = R"SH(#!/bin/sh
port=$(awk '$1 == "port" { print $2; exit }' "$2")
( socat -u "UDP-RECV:$port" /dev/null & wait ) </dev/null >/dev/null 2>&1 &
exit 0
)SH";

// Returns true when the whole script is on its path with read and execute rights for its owner and
// for others, so callers can put it straight into QVERIFY. The file closes on return, before the
// script is first run.
bool writeExecutable(const QString &path, const QByteArray &bytes)
{
    // Removing first makes a new file even where a link stands at the path, so the link's target
    // is not written over. The result is ignored because there may be nothing to remove.
    QFile::remove(path);
    QFile file(path);
    // The steps run in this order and stop at the first failure: a short write gives false and
    // leaves the file without the execute rights.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() &&
            file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                QFile::ReadOther | QFile::ExeOther);
}

// The enumeration's key is also the page's file name, so PageHome gives
// qrc:/ui/qml/Pages2/PageHome.qml. The start page reports its current page in the same form, which
// lets the tests compare the two strings directly.
QString pagePath(PageLoader::PageEnum page)
{
    const QMetaEnum meta = QMetaEnum::fromType<PageLoader::PageEnum>();
    return QStringLiteral("qrc:/ui/qml/Pages2/%1.qml")
            .arg(QString::fromLatin1(meta.valueToKey(page)));
}

// These texts are compared word for word with what the window shows, so a change of wording in the
// program has to be made here too.
const QString kUpdated = QStringLiteral("Settings updated successfully");
const QString kActive =
        QStringLiteral("Unable change settings while there is an active connection");
const QString kHeaders = QStringLiteral("The values of the H1-H4 fields must be unique");
// The four sums behind this text are S1 + 148, S2 + 92, S3 + 64 and S4 + 32. The rows of
// cwgSaveChecks expect it as soon as two of them are equal.
const QString kSizes = QStringLiteral(
        "The value of the field S1 + message initiation size (148) must not equal S2 + message "
        "response size (92) + S3 + cookie reply size (64) + S4 + transport packet size (32)");

// The defaults pass both save checks: the four headers differ, and the padded sizes are 10 + 148 =
// 158, 20 + 92 = 112, 30 + 64 = 94 and 40 + 32 = 72. A test that only cares about the version can
// therefore write cwg({ "2" }) and leave the rest alone.
struct CwgValues
{
    QString version;
    QStringList h = { "100", "200", "300", "400" };
    QStringList s = { "10", "20", "30", "40" };
};

// Builds a container with both halves filled, the server's and this device's, so the same fixture
// serves the server page and the client page. The port 40003 and the MTU 1280 are repeated as
// expected values in pagesShowTheirModel_data and must change together with it.
ContainerConfig cwg(const CwgValues &v)
{
    CwgProtocolConfig config;
    CwgServerConfig &s = config.serverConfig;
    s.port = "40003";
    s.transportProto = "udp";
    s.protocolVersion = v.version;
    s.subnetAddress = "10.8.1.0";
    s.junkPacketCount = "4";
    s.junkPacketMinSize = "10";
    s.junkPacketMaxSize = "50";
    // value() gives an empty string past the end of the list, so a row with fewer than four
    // entries leaves the remaining fields empty instead of failing on the index.
    s.initPacketJunkSize = v.s.value(0);
    s.responsePacketJunkSize = v.s.value(1);
    s.cookieReplyPacketJunkSize = v.s.value(2);
    s.transportPacketJunkSize = v.s.value(3);
    s.initPacketMagicHeader = v.h.value(0);
    s.responsePacketMagicHeader = v.h.value(1);
    s.underloadPacketMagicHeader = v.h.value(2);
    s.transportPacketMagicHeader = v.h.value(3);
    // These two differ on purpose of the check box test, which needs one box that is on and one
    // that is off on the same page.
    s.randomTrailers = "true";
    s.disableCookies = "false";
    // The client pages edit this part. Its port is a number while the server's is text, and both
    // have to name the same port.
    CwgClientConfig client;
    client.clientId = "client-id";
    client.config = "[Interface]\n";
    client.hostName = "198.51.100.7";
    client.port = 40003;
    client.mtu = "1280";
    client.junkPacketCount = "4";
    config.clientConfig = client;
    return ContainerConfig{ DockerContainer::Cwg, config };
}

// One argument feeds both the server's port, kept as text, and the client's, kept as a number, so
// the two halves cannot drift apart. The default 40002 is the value pagesShowTheirModel_data
// expects in the port field.
ContainerConfig wireGuard(const QString &port = QStringLiteral("40002"))
{
    WireGuardProtocolConfig config;
    config.serverConfig.port = port;
    config.serverConfig.transportProto = "udp";
    config.serverConfig.subnetAddress = "10.8.2.0";
    WireGuardClientConfig client;
    client.clientId = "client-id";
    client.config = "[Interface]\n";
    client.hostName = "198.51.100.7";
    client.port = port.toInt();
    client.mtu = "1280";
    config.clientConfig = client;
    return ContainerConfig{ DockerContainer::WireGuard, config };
}

// Only the server half is filled, as the OpenVPN page under test is opened as a server page. A
// non-empty argument is what makes the page show its server commands field.
ContainerConfig openVpn(const QString &serverCommands = QString())
{
    OpenVpnProtocolConfig config;
    config.serverConfig.port = "40001";
    config.serverConfig.transportProto = "udp";
    config.serverConfig.subnetAddress = "10.8.0.0";
    // openVpnEncryptionAndCommands looks for exactly this hash and cipher in the greyed-out
    // selectors, and for this hash as the checked row 1 of the list.
    config.serverConfig.hash = "SHA384";
    config.serverConfig.cipher = "AES-128-GCM";
    config.serverConfig.ncpDisable = false; // auto-negotiation on
    config.serverConfig.additionalServerConfig = serverCommands;
    return ContainerConfig{ DockerContainer::OpenVpn, config };
}

// The window of one scenario, with a stored server and the page under test.
struct Pages
{
    // The scenario name goes straight to the runner. Nothing is loaded yet: a test calls
    // runner.load() itself, so that it can check the result.
    explicit Pages(const QString &scenario) : runner(scenario) { }

    // The helpers below reach the program through the runner's root, engine and window, so
    // runner.load() has to succeed before the first of them is called.
    ScenarioRunner runner;

    // Finds a controller or an editor by its type alone, so T must be a QObject class with its own
    // meta-object. The result is null when neither lookup has it, and the tests use the pointer
    // without a check.
    template <typename T> T *find() const
    {
        // Children of the root are tried first; this covers the controllers without needing the
        // name they have in QML.
        if (T *child = runner.root()->findChild<T *>())
            return child;
        // The editors are published to QML without being children of the root.
        const QString name = QString::fromLatin1(T::staticMetaObject.className());
        // The context property is looked up under the class name. The cast turns a missing
        // property, or an object of another type, into null instead of a wrong pointer.
        return qobject_cast<T *>(
                runner.engine()->rootContext()->contextProperty(name).value<QObject *>());
    }
    QObject *object(const QString &name) const { return runner.findObject(name); }
    // A missing object gives an invalid variant, which reads as false or as empty text. A wait for
    // true or for a given text thus also waits for the object to be created, while a check for
    // false or empty holds for an absent object as well.
    QVariant property(const QString &name, const char *property) const
    {
        QObject *o = object(name);
        return o ? o->property(property) : QVariant();
    }
    // Runs in the window's own QML context, so names the window sees, such as GC, resolve here
    // too. A script error is printed and the value returned anyway; converted to bool it reads as
    // false, which lets a QTRY_VERIFY go on trying.
    QVariant evaluate(const QString &expression) const
    {
        QQmlExpression js(qmlContext(runner.window()), runner.window(), expression);
        const QVariant value = js.evaluate();
        if (js.hasError())
            qWarning("%s", qPrintable(js.error().toString()));
        return value;
    }
    // The start page keeps the path of the page on show. Before it exists the answer is an empty
    // string, which equals no page's path, so waiting for a page also waits for the start page.
    QString currentPage() const
    {
        QQuickItem *start = runner.findItem(QStringLiteral("pageStart"));
        return start ? start->property("currentPagePath").toString() : QString();
    }
    // On a Qt Quick popup "opened" is true only once the opening transition has ended, so a click
    // on a button inside comes after the movement. It turns false as soon as closing begins, which
    // is why the tests ask for "visible" when the popup must be gone.
    bool isOpen(const char *popup) const
    {
        return property(QString::fromLatin1(popup), "opened").toBool();
    }
    // Works for the snackbars, whose last text is the outcome of a save. A snackbar that does not
    // exist reads as empty, like one that has shown nothing.
    QString text(const char *popup) const
    {
        return property(QString::fromLatin1(popup), "text").toString();
    }

    // An entry without a reachable host: enough for the editors and for
    // client saves, which stay on this device.
    QString addServer(const QList<ContainerConfig> &containers, bool admin = true,
                      DockerContainer defaultContainer = DockerContainer::None)
    {
        // The entry goes directly into the repository, past the wizard, and the editors read it
        // from there when open() is called. The admin flag decides whether the entry carries
        // credentials, and with them whether a page has write access.
        SecureServersRepository *servers = runner.root()->serversRepository();
        if (admin) {
            SelfHostedAdminServerConfig server;
            server.description = "Own";
            server.hostName = "192.0.2.11"; // documentation address, never reached
            server.userName = "root";
            server.password = "not used";
            server.port = 22;
            server.defaultContainer = defaultContainer;
            // Each config is stored under its own container type, so callers just list the configs
            // they want.
            for (const ContainerConfig &c : containers)
                server.containers.insert(c.container, c);
            const QString id = servers->addServer(QString(), server.toJson(),
                                                  serverConfigUtils::SelfHostedAdmin)
                                       .id;
            // The id is handed out only if the repository can give the entry back under it. An
            // empty id stands for failure, and open() answers it with false. The tests may
            // therefore dereference serverJsonById(id) after a successful open().
            return servers->serverJsonById(id) ? id : QString();
        }
        // The shared kind has no user name, password or SSH port. This is the entry without write
        // access that cwgSaveChecks and the shared rows of clientPagesSaveOnThisDevice rely on.
        SelfHostedUserServerConfig server;
        server.description = "Shared";
        server.hostName = "198.51.100.7";
        server.defaultContainer = defaultContainer;
        for (const ContainerConfig &c : containers)
            server.containers.insert(c.container, c);
        const QString id =
                servers->addServer(QString(), server.toJson(), serverConfigUtils::SelfHostedUser)
                        .id;
        return servers->serverJsonById(id) ? id : QString();
    }

    // Opens the page as the container page does: processed server and
    // container set, the editor filled, then the push.
    bool open(const QString &id, DockerContainer container, PageLoader::PageEnum page)
    {
        // Catches a failed addServer here, so the test stops at its QVERIFY(w.open(...)) and not
        // later on an empty page.
        if (id.isEmpty())
            return false;
        auto *servers = find<ServersUiController>();
        auto *install = find<InstallUiController>();
        // The processed server and container come first because they are what the page and the
        // controllers take as their subject; the editor is then filled for the same pair, and only
        // after that is the page pushed, so that it is created over finished values.
        servers->setProcessedServerId(id);
        servers->setProcessedContainerIndex(container);
        const int protocol = ContainerUtils::defaultProtocol(container);
        const bool client = page == PageLoader::PageProtocolCwgClientSettings ||
                page == PageLoader::PageProtocolWireGuardClientSettings;
        // The raw page has no protocol editor and gets the list of the container's protocols
        // instead. The two client pages load this device's half of the configuration, and any
        // other page the server's half.
        if (page == PageLoader::PageProtocolRaw)
            install->updateProtocols(id, container);
        else if (client)
            install->openClientSettings(id, container, protocol);
        else
            install->openServerSettings(id, container, protocol);
        // goToPage is a signal, so emitting it takes the same way through the window as a request
        // from the program's own code.
        emit find<PageController>()->goToPage(page, false, QVariantMap());
        // Gives the push up to five seconds and returns false if the page is still not current.
        // Only the path is awaited; bindings may settle a little later, so callers read their
        // first field with a QTRY macro.
        return QTest::qWaitFor([&] { return currentPage() == pagePath(page); }, 5000);
    }

    // The answer says only that the button was found. The signal is emitted whether or not the
    // button is enabled, so a test that cares about that has to check "enabled" itself before
    // calling.
    bool clickSave(const QString &button)
    {
        QQuickItem *item = runner.findItem(button);
        if (!item)
            return false;
        // The button sits at the end of a scrolling column, maybe out of view.
        QMetaObject::invokeMethod(item, "clicked");
        return true;
    }

    // Unnamed controls of the page on top of the stack.
    QStringList unnamed() const
    {
        // Looks only under the stack's current page. If there is none, the list holds "no page",
        // so that an expected empty list fails instead of passing with nothing examined.
        QObject *stack = object(QStringLiteral("pageStackView"));
        auto *page = stack ? stack->property("currentItem").value<QQuickItem *>() : nullptr;
        return page ? ScenarioRunner::unnamedInteractiveItems(page) : QStringList{ "no page" };
    }
};

} // namespace

// Each test function, and each row of its data, builds its own Pages and with it a new window and
// entry, so rows do not build on what an earlier one stored. The two serverSave tests also start a
// loopback SSH server; the others use entries whose host is not contacted.
class TestProtocolPages : public QObject
{
    Q_OBJECT

private slots:
    // Test mode moves the standard paths to separate test locations, so settings written by the
    // windows do not land in the user's own. It has to be on before the first window is loaded,
    // and Qt Test calls this slot before any test.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void pagesShowTheirModel_data();
    void pagesShowTheirModel();
    void cwgFieldsByVersion_data();
    void cwgFieldsByVersion();
    void rangeFields();
    void cwgSaveChecks_data();
    void cwgSaveChecks();
    void checkBoxesWriteNothingOnLoad();
    void saveRefusedOnTheRunningContainer_data();
    void saveRefusedOnTheRunningContainer();
    void clientPagesSaveOnThisDevice_data();
    void clientPagesSaveOnThisDevice();
    void fieldsShowWhatTheEditorRefuses_data();
    void fieldsShowWhatTheEditorRefuses();
    void wizardTProxyHostName();
    void openVpnEncryptionAndCommands();
    void rawPage();
    void serverSaveOverLoopback_data();
    void serverSaveOverLoopback();
    void serverSaveThatDoesNotStart();

private:
};

// The expected values are those set by cwg(), wireGuard() and openVpn(). The server pages are
// recognised by their port and the client pages by their MTU.
void TestProtocolPages::pagesShowTheirModel_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("container");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("title");
    const auto row = [](const char *tag, PageLoader::PageEnum page, DockerContainer container,
                        const char *field, const char *value, const char *header,
                        const char *title) {
        // The columns are declared as int, and QFETCH needs exactly the declared type, so the enum
        // values are converted here and cast back in the test.
        QTest::newRow(tag) << int(page) << int(container) << QString::fromLatin1(field)
                           << QString::fromLatin1(value) << QString::fromLatin1(header)
                           << QString::fromLatin1(title);
    };
    row("CWG server", PageLoader::PageProtocolCwgSettings, DockerContainer::Cwg, "cwgPort", "40003",
        "cwgSettingsHeader", "CorvaneWG settings");
    row("CWG client", PageLoader::PageProtocolCwgClientSettings, DockerContainer::Cwg,
        "cwgClientMtu", "1280", "cwgClientHeader", "CorvaneWG settings");
    row("WireGuard server", PageLoader::PageProtocolWireGuardSettings, DockerContainer::WireGuard,
        "wireGuardPort", "40002", "wireGuardSettingsHeader", "WG settings");
    row("WireGuard client", PageLoader::PageProtocolWireGuardClientSettings,
        DockerContainer::WireGuard, "wireGuardClientMtu", "1280", "wireGuardClientHeader",
        "WG settings");
    row("OpenVPN", PageLoader::PageProtocolOpenVpnSettings, DockerContainer::OpenVpn, "openVpnPort",
        "40001", "openVpnSettingsHeader", "OpenVPN Settings");
}

// Every page opens on its editor's values, with every control named and no
// QML problem.
void TestProtocolPages::pagesShowTheirModel()
{
    QFETCH(int, page);
    QFETCH(int, container);
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, header);
    QFETCH(QString, title);

    Pages w(QStringLiteral("protocol-page"));
    QVERIFY(w.runner.load());
    // All three containers are stored in every row. A page that took its values from the wrong
    // container would show another port, for example 40002 instead of 40003.
    const QString id = w.addServer({ cwg({ "2" }), wireGuard(), openVpn() });
    QVERIFY(w.open(id, DockerContainer(container), PageLoader::PageEnum(page)));
    // The page is current before its bindings have necessarily run, so the first value is awaited.
    // What follows can then be read at once.
    QTRY_COMPARE(w.property(field, "text").toString(), value);
    // The picture is named after the data row, which keeps the pages' shots apart.
    QVERIFY(ScenarioRunner::looksDrawn(w.runner.shot(QTest::currentDataTag())));
    QVERIFY(w.runner.window()->contentItem());
    QVERIFY2(w.unnamed().isEmpty(), qPrintable(w.unnamed().join('\n')));
    QCOMPARE(w.property(header, "headerText").toString(), title);
    // Checked last, so that problems raised by the loading, the shot and the reading of the
    // controls are all included.
    QCOMPARE(w.runner.problems(), QStringList{});
}

// An empty version and "1" both count as legacy. The sizes S3 and S4 appear from "2" on, and the
// remaining group only with "3.1".
void TestProtocolPages::cwgFieldsByVersion_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("sizes34");
    QTest::addColumn<bool>("versionThree");
    QTest::newRow("legacy") << "" << false << false;
    QTest::newRow("legacy 1") << "1" << false << false;
    QTest::newRow("2") << "2" << true << false;
    QTest::newRow("3.1") << "3.1" << true << true;
}

// Which CWG fields a container shows follows its version, on both pages.
void TestProtocolPages::cwgFieldsByVersion()
{
    QFETCH(QString, version);
    QFETCH(bool, sizes34);
    QFETCH(bool, versionThree);

    Pages w(QStringLiteral("cwg-version"));
    QVERIFY(w.runner.load());
    const QString id = w.addServer({ cwg({ version }) });
    QVERIFY(w.open(id, DockerContainer::Cwg, PageLoader::PageProtocolCwgSettings));
    // "visible" on a Qt Quick item is the effective value: it is false when a parent is hidden, so
    // a field in a hidden section counts as not shown. Being scrolled out of view does not make it
    // false.
    const auto shown = [&](const char *name) {
        return w.property(QString::fromLatin1(name), "visible").toBool();
    };
    // Only the first field is awaited, as a sign that the page is built; this one, and the two
    // after it, are shown for every version.
    QTRY_VERIFY(shown("cwg_serverInitPacketMagicHeader"));
    QVERIFY(shown("cwg_serverResponsePacketJunkSize"));
    QVERIFY(shown("cwg_serverSpecialJunk5"));
    QCOMPARE(shown("cwg_serverCookieReplyPacketJunkSize"), sizes34);
    QCOMPARE(shown("cwg_serverTransportPacketJunkSize"), sizes34);
    // The five fields must agree with the flag in both directions, so a "2" container fails here
    // if one of them is visible. The name is passed as the message because the loop would
    // otherwise not tell which field it was.
    for (const char *name : { "cwg_serverHeaderProtectionEnabled",
                              "cwg_serverContentPaddingAddition", "cwg_serverMaxHandshakeAttempts",
                              "cwg_serverRandomTrailers", "cwg_serverDisableCookies" })
        QVERIFY2(shown(name) == versionThree, name);

    // The client page shows its own fields for every version, the server's
    // sizes S3 and S4 as the server page does.
    emit w.find<PageController>()->closePage();
    // The same entry and window are used again, so a difference between the two pages cannot come
    // from the stored data.
    QVERIFY(w.open(id, DockerContainer::Cwg, PageLoader::PageProtocolCwgClientSettings));
    QTRY_VERIFY(shown("cwgClient_clientMaxHandshakeAttempts"));
    QVERIFY(shown("cwgClient_clientDisableCookies"));
    // The prefix cwgClientServer_ marks the server's values as repeated on the client page;
    // cwgClient_ marks this device's own.
    QCOMPARE(shown("cwgClientServer_serverCookieReplyPacketJunkSize"), sizes34);
    QCOMPARE(shown("cwgClientServer_serverTransportPacketJunkSize"), sizes34);
    // The port and the random trailers belong to the server, so the client page may show them but
    // must not let them be edited.
    QCOMPARE(w.property("cwgClientServer_port", "enabled").toBool(), false);
    QCOMPARE(w.property("cwgClient_clientRandomTrailers", "enabled").toBool(), false);
    QCOMPARE(w.runner.problems(), QStringList{});
}

// A range field takes a number or a range and nothing more; finishing an
// edit drops a dash at either end.
void TestProtocolPages::rangeFields()
{
    // What is typed key by key, and what must be in both the model and the field once the edit is
    // finished.
    struct Case
    {
        QString typed;
        QString stored;
    };
    // In "5-10-15" the second dash is refused as it is typed and the digits after it still go in,
    // which gives 5-1015. In "abc7" the letters are refused. The last two show the end of the
    // edit: "5-" and "-5" are accepted while typing, since a digit may still follow, and lose the
    // dash when the field is left.
    const QList<Case> cases = {
        { "5", "5" },    { "5-10", "5-10" }, { "5-10-15", "5-1015" },
        { "abc7", "7" }, { "5-", "5" },      { "-5", "5" },
    };
    Pages w(QStringLiteral("cwg-range"));
    QVERIFY(w.runner.load());
    const QString id = w.addServer({ cwg({ "3.1" }) });
    QVERIFY(w.open(id, DockerContainer::Cwg, PageLoader::PageProtocolCwgSettings));
    auto *model = w.find<CwgConfigModel>();
    const QString field = QStringLiteral("cwg_serverInitPacketMagicHeader");
    QVERIFY(w.runner.findItem(field));
    for (const Case &c : cases) {
        // The named object is the labelled field; the input that takes focus and keys is its
        // "textField".
        QObject *input = w.property(field, "textField").value<QObject *>();
        QVERIFY(input);
        // The old value is selected and deleted, then the new one is typed as real key events.
        // Setting the text property would pass by the validator, which is what this test is about.
        QMetaObject::invokeMethod(input, "forceActiveFocus");
        QMetaObject::invokeMethod(input, "selectAll");
        w.runner.pressKey(Qt::Key_Delete);
        for (const QChar ch : c.typed)
            QTest::keyClick(w.runner.window(), ch.toLatin1());
        // Leaving the field is what finishes the edit; without it the dash at the end would still
        // be there.
        w.runner.pressKey(Qt::Key_Tab);
        QTRY_COMPARE_WITH_TIMEOUT(model->serverInitPacketMagicHeader(), c.stored, 5000);
        // The input must show the stored form too, so a dropped dash does not stay on screen.
        QCOMPARE(input->property("text").toString(), c.stored);
    }
    // A plain parameter field has no validator.
    QVERIFY(w.property(QStringLiteral("cwg_serverSpecialJunk1"), "textField")
                    .value<QObject *>()
                    ->property("validator")
                    .value<QObject *>() == nullptr);
    QCOMPARE(w.runner.problems(), QStringList{});
}

// Rows vary one thing at a time against a set that passes: headers 100, 200, 300 and 400, and
// sizes 10, 20, 30 and 40. The error column selects the branch the test takes.
void TestProtocolPages::cwgSaveChecks_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QStringList>("h");
    QTest::addColumn<QStringList>("s");
    QTest::addColumn<bool>("admin");
    // Empty: the question is asked; "disabled": a field refuses its text,
    // so Save stays disabled.
    QTest::addColumn<QString>("error");

    // With the message sizes added, these come to 158, 112, 94 and 72, so no two are equal.
    const QStringList h = { "100", "200", "300", "400" };
    const QStringList s = { "10", "20", "30", "40" };
    QTest::newRow("distinct") << "2" << h << s << true << QString();
    QTest::newRow("H1 = H2") << "2" << QStringList{ "100", "100", "300", "400" } << s << true
                             << kHeaders;
    // The blanks do not reach the uniqueness check: the fields already refuse the text, and Save
    // cannot be pressed.
    QTest::newRow("H3 and H4 with blanks")
            << "2" << QStringList{ "100", "200", " 300", "300 " } << s << true << "disabled";
    // Empty headers are not compared with each other, so two of them are no duplicate and the
    // question is asked.
    QTest::newRow("two empty H") << "2" << QStringList{ "", "", "300", "400" } << s << true
                                 << QString();
    // 0 + 148 and 56 + 92 are both 148.
    QTest::newRow("S1 0, S2 56") << "2" << h << QStringList{ "0", "56", "30", "40" } << true
                                 << kSizes;
    // 0 + 64 and 32 + 32 are both 64, while 158 and 112 stay apart. The check therefore covers S3
    // and S4 and not just the first pair.
    QTest::newRow("S3 64 + S4 32 collide")
            << "2" << h << QStringList{ "10", "20", "0", "32" } << true << kSizes;
    // The legacy page hides S3 and S4, yet they still count: the empty S3 is read as 0 and gives
    // 64, the same as 32 + 32 for S4.
    QTest::newRow("legacy, hidden S3 S4 as 0")
            << "" << h << QStringList{ "10", "20", "", "32" } << true << kSizes;
    // The first pair collides at 148. The empty S3 and S4 are read as 0 and give 64 and 32, which
    // disturb nothing.
    QTest::newRow("legacy, S1 0, S2 56")
            << "" << h << QStringList{ "0", "56", "", "" } << true << kSizes;
    // "x" is read as 0, so S1 comes to 148 and meets 56 + 92. Unlike a header, a size that is not
    // a number does not disable Save, so the error comes from the check on saving.
    QTest::newRow("not a number reads 0")
            << "2" << h << QStringList{ "x", "56", "30", "40" } << true << kSizes;
    // The headers are those of the "H1 = H2" row. Only the missing write access differs, and it
    // turns the expected error into the question.
    QTest::newRow("no write access: not checked")
            << "2" << QStringList{ "100", "100", "300", "400" } << s << false << QString();
}

// The header and size checks come before the question, with write access only.
void TestProtocolPages::cwgSaveChecks()
{
    QFETCH(QString, version);
    QFETCH(QStringList, h);
    QFETCH(QStringList, s);
    QFETCH(bool, admin);
    QFETCH(QString, error);

    Pages w(QStringLiteral("cwg-checks"));
    QVERIFY(w.runner.load());
    CwgValues values{ version, h, s };
    const QString id = w.addServer({ cwg(values) }, admin);
    QVERIFY(w.open(id, DockerContainer::Cwg, PageLoader::PageProtocolCwgSettings));
    // There is no save to try in this case, so the test ends here. The message is read under the
    // third header, H3, whose stored text is " 300".
    if (error == "disabled") {
        QTRY_VERIFY(!w.property("cwgSaveButton", "enabled").toBool());
        QCOMPARE(w.property("cwg_serverUnderloadPacketMagicHeaderMessage", "text").toString(),
                 QStringLiteral("Enter a number or a range such as 100-200"));
        QCOMPARE(w.runner.problems(), QStringList{});
        return;
    }
    // clickSave does not look at the button's state, so this wait is what shows that these values,
    // duplicates included, leave Save enabled.
    QTRY_VERIFY(w.property("cwgSaveButton", "enabled").toBool());
    QVERIFY(w.clickSave("cwgSaveButton"));
    if (error.isEmpty()) {
        QTRY_VERIFY(w.isOpen("questionDrawer"));
        QCOMPARE(w.property("questionHeader", "text").toString(), QStringLiteral("Save settings?"));
        // The answer is No because the check ends with the question: the stored host is not there
        // to be saved to.
        QVERIFY(w.runner.click(QStringLiteral("questionNoButton")));
        // "visible" is awaited and not "opened", so that the drawer has left the window entirely
        // before the page is compared.
        QTRY_VERIFY(!w.property("questionDrawer", "visible").toBool());
        QCOMPARE(w.currentPage(), pagePath(PageLoader::PageProtocolCwgSettings));
    } else {
        // The error text is awaited first. Once it is there the check has finished, and a drawer
        // showing at that point would mean that the question was asked in spite of it.
        QTRY_COMPARE(w.text("errorSnackbar"), error);
        QVERIFY(!w.property("questionDrawer", "visible").toBool());
    }
    QCOMPARE(w.runner.problems(), QStringList{});
}

// Loading a page with check boxes in both states writes nothing back.
void TestProtocolPages::checkBoxesWriteNothingOnLoad()
{
    Pages w(QStringLiteral("check-boxes"));
    QVERIFY(w.runner.load());
    // Server and client cookies are given opposite values, false and true, so a box bound to the
    // wrong one of the two would show the wrong state.
    ContainerConfig stored = cwg({ "3.1" });
    // cwg() always fills the client part, so it can be written through here.
    stored.getCwgProtocolConfig()->clientConfig->disableCookies = "true";
    // The dereference copies the config before the temporary container it belongs to is destroyed
    // at the end of this statement. A kept pointer would be left dangling.
    OpenVpnProtocolConfig ovpn = *openVpn().getOpenVpnProtocolConfig();
    ovpn.serverConfig.tlsAuth = true;
    const QString id = w.addServer({ stored, ContainerConfig{ DockerContainer::OpenVpn, ovpn } });
    // The boxes are given by the model's property names; boxName turns each into the name of the
    // control on its page.
    struct Case
    {
        DockerContainer container;
        PageLoader::PageEnum page;
        QObject *model;
        QStringList boxes;
    };
    const QList<Case> cases = {
        { DockerContainer::Cwg,
          PageLoader::PageProtocolCwgSettings,
          w.find<CwgConfigModel>(),
          { "serverHeaderProtectionEnabled", "serverRandomTrailers", "serverDisableCookies" } },
        { DockerContainer::Cwg,
          PageLoader::PageProtocolCwgClientSettings,
          w.find<CwgConfigModel>(),
          { "clientDisableCookies" } },
        { DockerContainer::OpenVpn,
          PageLoader::PageProtocolOpenVpnSettings,
          w.find<OpenVpnConfigModel>(),
          { "tlsAuth", "blockDns" } },
    };
    // The pages name their controls in three ways: serverRandomTrailers becomes
    // cwg_serverRandomTrailers, clientDisableCookies becomes cwgClient_clientDisableCookies, and
    // tlsAuth becomes openVpnTlsAuth.
    const auto boxName = [](PageLoader::PageEnum page, const QString &property) {
        if (page == PageLoader::PageProtocolCwgSettings)
            return QStringLiteral("cwg_") + property;
        if (page == PageLoader::PageProtocolCwgClientSettings)
            return QStringLiteral("cwgClient_") + property;
        return QStringLiteral("openVpn") + property.at(0).toUpper() + property.mid(1);
    };
    for (const Case &c : cases) {
        // Each case starts from the home page, so the page of the case before is not on show while
        // the editor is filled again.
        emit w.find<PageController>()->goToPageHome();
        // The models have different classes and are held as QObject here, so the signal is named
        // as a string.
        QSignalSpy changed(c.model, SIGNAL(changed()));
        const bool client = c.page == PageLoader::PageProtocolCwgClientSettings;
        auto *install = w.find<InstallUiController>();
        // These are the steps of Pages::open(), written out because the spy has to be cleared
        // between filling the editor and pushing the page.
        w.find<ServersUiController>()->setProcessedServerId(id);
        w.find<ServersUiController>()->setProcessedContainerIndex(c.container);
        const int protocol = ContainerUtils::defaultProtocol(c.container);
        client ? install->openClientSettings(id, c.container, protocol)
               : install->openServerSettings(id, c.container, protocol);
        // Filling the editor may itself emit changed(). From here on the count holds only what the
        // page causes by loading.
        changed.clear();
        emit w.find<PageController>()->goToPage(c.page, false, QVariantMap());
        QTRY_COMPARE(w.currentPage(), pagePath(c.page));
        for (const QString &property : c.boxes) {
            const QString name = boxName(c.page, property);
            // The box has to exist before it is read, as a missing one would read as unchecked and
            // match a value of false.
            QTRY_VERIFY2(w.object(name), qPrintable(name));
            QCOMPARE(w.property(name, "checked").toBool(),
                     c.model->property(property.toLatin1()).toBool());
        }
        // Counted after the boxes have been created and found in the right state, so the bindings
        // that could write back have already run.
        QCOMPARE(changed.count(), 0);
    }
    QCOMPARE(w.runner.problems(), QStringList{});
}

// The rows spread the four states that count as running or being set up, Preparing, Connecting,
// Connected and Reconnecting, over the five pages.
void TestProtocolPages::saveRefusedOnTheRunningContainer_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("container");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("state");
    QTest::newRow("CWG server, connected")
            << int(PageLoader::PageProtocolCwgSettings) << int(DockerContainer::Cwg)
            << "cwgSaveButton" << int(Vpn::Connected);
    QTest::newRow("CWG client, connecting")
            << int(PageLoader::PageProtocolCwgClientSettings) << int(DockerContainer::Cwg)
            << "cwgClientSaveButton" << int(Vpn::Connecting);
    QTest::newRow("WireGuard server, preparing")
            << int(PageLoader::PageProtocolWireGuardSettings) << int(DockerContainer::WireGuard)
            << "wireGuardSaveButton" << int(Vpn::Preparing);
    QTest::newRow("WireGuard client, connected")
            << int(PageLoader::PageProtocolWireGuardClientSettings)
            << int(DockerContainer::WireGuard) << "wireGuardClientSaveButton"
            << int(Vpn::Connected);
    QTest::newRow("OpenVPN, reconnecting")
            << int(PageLoader::PageProtocolOpenVpnSettings) << int(DockerContainer::OpenVpn)
            << "openVpnSaveButton" << int(Vpn::Reconnecting);
}

// While a tunnel runs or is being set up on the processed container, a save
// is refused after the question and nothing is stored or sent.
void TestProtocolPages::saveRefusedOnTheRunningContainer()
{
    QFETCH(int, page);
    QFETCH(int, container);
    QFETCH(QString, button);
    QFETCH(int, state);

    Pages w(QStringLiteral("save-refused"));
    QVERIFY(w.runner.load());
    // The container under test is made the entry's default, and the server the default one just
    // below, so the tunnel state set later concerns this very container. In
    // clientPagesSaveOnThisDevice the default is another container, and there the save goes
    // through.
    const QString id =
            w.addServer({ cwg({ "2" }), wireGuard(), openVpn() }, true, DockerContainer(container));
    w.find<ServersUiController>()->setDefaultServer(id);
    QVERIFY(w.open(id, DockerContainer(container), PageLoader::PageEnum(page)));
    // Taken after the page has opened, so that only changes made by the save attempt can make the
    // later comparison fail.
    const QJsonObject before = *w.runner.root()->serversRepository()->serverJsonById(id);
    // The state is handed to the controller directly. No tunnel is started, so the test depends on
    // neither a network nor a service.
    w.find<ConnectionUiController>()->onConnectionStateChanged(Vpn::ConnectionState(state));
    // Waits until the QML side has seen the new state; the save below must not be judged by the
    // old one.
    QTRY_VERIFY(w.evaluate(QStringLiteral("GC.isTunnelUpOrStarting")).toBool());
    // The spy has to be in place before the save, or an early signal would be missed and the count
    // of 0 would prove nothing.
    QSignalSpy updated(w.find<InstallUiController>(),
                       &InstallUiController::updateContainerFinished);
    // Save stays enabled during a connection. The refusal comes after Yes, not from the button.
    QTRY_VERIFY(w.property(button, "enabled").toBool());
    QVERIFY(w.clickSave(button));
    QTRY_VERIFY(w.isOpen("questionDrawer"));
    QVERIFY(w.runner.click(QStringLiteral("questionYesButton")));
    QTRY_COMPARE(w.text("notificationSnackbar"), kActive);
    QCOMPARE(w.currentPage(), pagePath(PageLoader::PageEnum(page)));
    // No finished update and an unchanged entry together show that the save was dropped before it
    // reached the server or the repository.
    QCOMPARE(updated.count(), 0);
    QCOMPARE(*w.runner.root()->serversRepository()->serverJsonById(id), before);
    w.runner.takeProblems(); // an Error state would be shown too
}

// The shared rows show that write access is not needed. The last row has a running tunnel, but on
// the CWG container of the same server, while the WireGuard page is the one being saved.
void TestProtocolPages::clientPagesSaveOnThisDevice_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("container");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("admin");
    QTest::newRow("CWG, shared server")
            << int(PageLoader::PageProtocolCwgClientSettings) << int(DockerContainer::Cwg)
            << "cwgClientSaveButton" << false;
    QTest::newRow("WireGuard, shared server")
            << int(PageLoader::PageProtocolWireGuardClientSettings)
            << int(DockerContainer::WireGuard) << "wireGuardClientSaveButton" << false;
    QTest::newRow("WireGuard, own server, another container connected")
            << int(PageLoader::PageProtocolWireGuardClientSettings)
            << int(DockerContainer::WireGuard) << "wireGuardClientSaveButton" << true;
}

// A client page needs no write access and no installing page: the new MTU
// is stored and the page closes itself.
void TestProtocolPages::clientPagesSaveOnThisDevice()
{
    QFETCH(int, page);
    QFETCH(int, container);
    QFETCH(QString, button);
    QFETCH(bool, admin);

    Pages w(QStringLiteral("client-save"));
    QVERIFY(w.runner.load());
    // For the own server CWG is the default and so carries the tunnel; for the shared one the
    // default is the page's own container, with no tunnel running.
    const QString id = w.addServer({ cwg({ "3.1" }), wireGuard() }, admin,
                                   admin ? DockerContainer::Cwg : DockerContainer(container));
    w.find<ServersUiController>()->setDefaultServer(id);
    if (admin) // the tunnel runs on the other container: no refusal
        w.find<ConnectionUiController>()->onConnectionStateChanged(Vpn::Connected);
    // Starting from the home page gives the stack a known page underneath, which is where the test
    // expects to be once the saved page has closed itself.
    emit w.find<PageController>()->goToPageHome();
    QTRY_COMPARE(w.currentPage(), pagePath(PageLoader::PageHome));
    QVERIFY(w.open(id, DockerContainer(container), PageLoader::PageEnum(page)));
    const QString mtu = page == PageLoader::PageProtocolCwgClientSettings
            ? QStringLiteral("cwgClientMtu")
            : QStringLiteral("wireGuardClientMtu");
    QObject *input = w.property(mtu, "textField").value<QObject *>();
    QVERIFY(input);
    // With the old MTU selected, the first typed key replaces it, so no separate delete is needed.
    QMetaObject::invokeMethod(input, "forceActiveFocus");
    QMetaObject::invokeMethod(input, "selectAll");
    for (const char ch : QByteArray("1400"))
        QTest::keyClick(w.runner.window(), ch);
    QTRY_COMPARE(input->property("text").toString(), QStringLiteral("1400"));
    QVERIFY(w.clickSave(button));
    QTRY_VERIFY(w.isOpen("questionDrawer"));
    // This description tells the question of a client save from that of a server save, which share
    // their heading.
    QCOMPARE(w.property("questionDescription", "text").toString(),
             QStringLiteral("Only the settings for this device will be changed"));
    QVERIFY(w.runner.click(QStringLiteral("questionYesButton")));
    QTRY_COMPARE(w.text("notificationSnackbar"), kUpdated);
    QTRY_COMPARE(w.currentPage(), pagePath(PageLoader::PageHome));
    // Read again only after the success message and the return to the home page, when the save has
    // ended.
    const QJsonObject stored = *w.runner.root()->serversRepository()->serverJsonById(id);
    // The search runs over the whole entry as text, so it finds the value however deeply it is
    // nested. The fixtures set no value containing 1400.
    QVERIFY(QJsonDocument(stored).toJson().contains("1400"));
    QCOMPARE(w.runner.problems(), QStringList{});
}

// Each row gives one refused value with its message and one accepted value for the same field. The
// accepted one may carry a note of its own, as the host name with a foreign letter does.
void TestProtocolPages::fieldsShowWhatTheEditorRefuses_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("container");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("bad");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("good");
    QTest::addColumn<QString>("goodMessage"); // what the field shows for the good value
    QTest::addColumn<QString>("button");

    const QString mtu = QStringLiteral("MTU must be between 576 and 65535");
    const QString port = QStringLiteral("Port must be between 1 and 65535");
    const QString unreachable = QStringLiteral(
            "Other devices cannot reach a loopback, unspecified, link-local or multicast address");
    const QString ipv4 =
            QStringLiteral("An IPv4 address is four numbers from 0 to 255 without leading zeros");
    // The texts come as QString so that a row can hold letters beyond Latin-1; names of fields and
    // buttons are plain ASCII.
    const auto row = [](const char *tag, PageLoader::PageEnum page, DockerContainer container,
                        const char *field, const QString &bad, const QString &message,
                        const QString &good, const QString &goodMessage, const char *button) {
        QTest::newRow(tag) << int(page) << int(container) << QString::fromLatin1(field) << bad
                           << message << good << goodMessage << QString::fromLatin1(button);
    };
    const auto cwgClient = PageLoader::PageProtocolCwgClientSettings;
    const auto wgClient = PageLoader::PageProtocolWireGuardClientSettings;
    row("CWG client MTU 50", cwgClient, DockerContainer::Cwg, "cwgClientMtu", "50", mtu, "1400", "",
        "cwgClientSaveButton");
    // 575 and 576 lie on either side of the lower limit, which pins the limit itself down.
    row("CWG client MTU 575", cwgClient, DockerContainer::Cwg, "cwgClientMtu", "575", mtu, "576",
        "", "cwgClientSaveButton");
    // The unfinished address is judged as IPv4 and not as a host name, which shows in the message
    // it gets.
    row("CWG client cascade 10.0.", cwgClient, DockerContainer::Cwg, "cwgClientCascadeEndpoint",
        "10.0.", ipv4, "10.0.0.9", "", "cwgClientSaveButton");
    // "::" is the unspecified address, well formed but of no use to another device, so it gets the
    // reachability message and not one about its form.
    row("CWG client cascade ::", cwgClient, DockerContainer::Cwg, "cwgClientCascadeEndpoint",
        "::", unreachable, "2001:db8::9", "", "cwgClientSaveButton");
    // A single label is no full host name. The accepted value has a domain.
    row("CWG client cascade a", cwgClient, DockerContainer::Cwg, "cwgClientCascadeEndpoint", "a",
        "Enter a full host name such as vpn.example.com", "entry.example.net", "",
        "cwgClientSaveButton");
    row("CWG client cascade port 0", cwgClient, DockerContainer::Cwg, "cwgClientCascadePort", "0",
        port, "51820", "", "cwgClientSaveButton");
    row("WireGuard client MTU 0", wgClient, DockerContainer::WireGuard, "wireGuardClientMtu", "0",
        mtu, "1280", "", "wireGuardClientSaveButton");
    // The good value is spelled with the Cyrillic letter U+0430 in place of the Latin a. It is
    // accepted, but the note shows the ASCII form, which makes the difference visible to the user.
    row("WireGuard client cascade look-alike letter", wgClient, DockerContainer::WireGuard,
        "wireGuardClientCascadeEndpoint", "ex ample.com", "A host name cannot contain spaces",
        QString::fromUtf8("ex\u0430mple.com"), "Will be saved as xn--exmple-4nf.com",
        "wireGuardClientSaveButton");
    row("CWG server port 0", PageLoader::PageProtocolCwgSettings, DockerContainer::Cwg, "cwgPort",
        "0", port, "40004", "", "cwgSaveButton");
    row("WireGuard server port 0", PageLoader::PageProtocolWireGuardSettings,
        DockerContainer::WireGuard, "wireGuardPort", "0", port, "40005", "", "wireGuardSaveButton");
    row("WireGuard server cascade loopback", PageLoader::PageProtocolWireGuardSettings,
        DockerContainer::WireGuard, "wireGuardCascadeEndpoint", "127.0.0.1", unreachable,
        "192.168.1.20", "", "wireGuardSaveButton");
    row("OpenVPN port 0", PageLoader::PageProtocolOpenVpnSettings, DockerContainer::OpenVpn,
        "openVpnPort", "0", port, "1194", "", "openVpnSaveButton");
}

// One rule on every field: a value the editor refuses keeps Save disabled
// and shows why under the field; a good value lets the save go on to its
// question.
void TestProtocolPages::fieldsShowWhatTheEditorRefuses()
{
    QFETCH(int, page);
    QFETCH(int, container);
    QFETCH(QString, field);
    QFETCH(QString, bad);
    QFETCH(QString, message);
    QFETCH(QString, good);
    QFETCH(QString, goodMessage);
    QFETCH(QString, button);

    Pages w(QStringLiteral("field-rule"));
    QVERIFY(w.runner.load());
    const QString id = w.addServer({ cwg({ "2" }), wireGuard(), openVpn() });
    QVERIFY(w.open(id, DockerContainer(container), PageLoader::PageEnum(page)));
    // Save must be enabled on the stored values first; otherwise its being disabled later could
    // not be put down to the bad value.
    QTRY_VERIFY(w.property(button, "enabled").toBool());

    // Controls are found by the field's name with a suffix: cwgClientMtuTextField is the input and
    // cwgClientMtuMessage the text under it.
    QVERIFY(w.runner.replaceText(field + "TextField", bad));
    QTRY_COMPARE(w.property(field + "Message", "text").toString(), message);
    // No wait is needed, as the message is already there and the button has to agree with it at
    // that moment.
    QVERIFY(!w.property(button, "enabled").toBool());

    QVERIFY(w.runner.replaceText(field + "TextField", good));
    QTRY_VERIFY(w.property(button, "enabled").toBool());
    // The refusal must give way to an empty text or to the note for the good value, not stay
    // beside an enabled button.
    QCOMPARE(w.property(field + "Message", "text").toString(), goodMessage);
    QVERIFY(w.clickSave(button));
    QTRY_VERIFY(w.isOpen("questionDrawer"));
    QCOMPARE(w.property("questionHeader", "text").toString(), QStringLiteral("Save settings?"));
    // No is enough here: the question shows that the save got past the field rule.
    QVERIFY(w.runner.click(QStringLiteral("questionNoButton")));
    QCOMPARE(w.runner.problems(), QStringList{});
}

// The installation wizard's TProxy host name follows the certificate-host
// rule: empty or an address keeps Install disabled, the address saying why;
// an internationalised name shows the ASCII form the certificate is for.
void TestProtocolPages::wizardTProxyHostName()
{
    Pages w(QStringLiteral("wizard-tproxy"));
    QVERIFY(w.runner.load());
    // The entry has only WireGuard, so TProxy is a container still to be installed and the wizard
    // page has no stored host name to show.
    const QString id = w.addServer({ wireGuard() });
    auto *servers = w.find<ServersUiController>();
    servers->setProcessedServerId(id);
    servers->setProcessedContainerIndex(int(DockerContainer::TProxy));
    // The page is pushed directly and not through open(), which would first fill the editor of an
    // existing container.
    emit w.find<PageController>()->goToPage(PageLoader::PageSetupWizardProtocolSettings, false,
                                            QVariantMap());
    QTRY_COMPARE(w.currentPage(), pagePath(PageLoader::PageSetupWizardProtocolSettings));
    QTRY_VERIFY(w.property(QStringLiteral("hostnameField"), "visible").toBool());
    // Nothing has been typed yet, so this is the case of the empty field.
    QTRY_VERIFY(!w.property(QStringLiteral("installButton"), "enabled").toBool());

    // Loopback, unspecified and ordinary addresses of both families all get the same message. The
    // cascade fields differ: they accept an address as long as other devices can reach it.
    for (const char *address : { "127.0.0.1", "0.0.0.0", "203.0.113.5", "2001:db8::1" }) {
        QVERIFY(w.runner.replaceText(QStringLiteral("hostnameFieldTextField"),
                                     QString::fromLatin1(address)));
        QTRY_COMPARE(w.property(QStringLiteral("hostnameFieldMessage"), "text").toString(),
                     QStringLiteral("A certificate needs a host name, not an IP address"));
        QVERIFY(!w.property(QStringLiteral("installButton"), "enabled").toBool());
    }
    // The second letter a is the Cyrillic U+0430, so the name must be turned into its ASCII form
    // before a certificate can carry it.
    QVERIFY(w.runner.replaceText(QStringLiteral("hostnameFieldTextField"),
                                 QString::fromUtf8("ex\u0430mple.com")));
    QTRY_VERIFY(w.property(QStringLiteral("installButton"), "enabled").toBool());
    QCOMPARE(w.property(QStringLiteral("hostnameFieldMessage"), "text").toString(),
             QStringLiteral("Will be saved as xn--exmple-4nf.com"));
    QCOMPARE(w.runner.problems(), QStringList{});
}

// Auto-negotiation greys out the hash and cipher and keeps their values; the
// commands switch empties the stored commands at once.
void TestProtocolPages::openVpnEncryptionAndCommands()
{
    Pages w(QStringLiteral("openvpn"));
    QVERIFY(w.runner.load());
    // Only server commands are stored, which gives the page one commands field to show and one to
    // keep hidden.
    const QString id = w.addServer({ openVpn(QStringLiteral("push \"route 10.0.0.0\"")) });
    QVERIFY(w.open(id, DockerContainer::OpenVpn, PageLoader::PageProtocolOpenVpnSettings));
    auto *model = w.find<OpenVpnConfigModel>();
    QTRY_COMPARE(w.property("openVpnHash", "text").toString(), QStringLiteral("SHA384"));
    // openVpn() sets ncpDisable to false, which means that auto-negotiation is on. The selectors
    // are therefore disabled, yet still show the stored hash and cipher.
    QCOMPARE(w.property("openVpnHash", "enabled").toBool(), false);
    QCOMPARE(w.property("openVpnCipher", "text").toString(), QStringLiteral("AES-128-GCM"));
    QCOMPARE(w.property("openVpnCipher", "enabled").toBool(), false);

    // A click is used here so that the switch writes to the model as it does for a user; the model
    // is checked before the selectors that depend on it.
    QVERIFY(w.runner.click(QStringLiteral("openVpnAutoNegotiateSwitch")));
    QTRY_VERIFY(!model->autoNegotiateEncryprion());
    QTRY_VERIFY(w.property("openVpnHash", "enabled").toBool());
    QVERIFY(w.runner.click(QStringLiteral("openVpnHash")));
    // The checked row shows that the list opens on the stored SHA384. Row 2 is SHA256, so the
    // choice below really changes the value.
    QTRY_VERIFY(w.property("openVpnHashListRow1", "checked").toBool());
    // The row may exist before it can take a click, for instance while the sheet is still moving,
    // so this is awaited separately.
    QTRY_VERIFY(w.runner.canClick(QStringLiteral("openVpnHashListRow2")));
    QVERIFY(w.runner.click(QStringLiteral("openVpnHashListRow2")));
    QTRY_COMPARE(model->hash(), QStringLiteral("SHA256"));
    QTRY_COMPARE(w.property("openVpnHash", "text").toString(), QStringLiteral("SHA256"));

    // The transport selector writes the protocol's own words.
    QTRY_VERIFY(!w.property("openVpnHashSheetBack", "visible").toBool());
    // The sheet's backdrop has to be gone first, as awaited just above, or it would take this
    // click. The stored transport is udp, so the second segment makes a change.
    QVERIFY(w.runner.click(QStringLiteral("openVpnTransportSegment1")));
    QTRY_COMPARE(model->transportProto(), QStringLiteral("tcp"));

    // Each field is visible only while there are commands for it: the server's were stored and the
    // client's were not.
    QTRY_VERIFY(w.property("openVpnServerCommandsText", "visible").toBool());
    QVERIFY(!w.property("openVpnClientCommandsText", "visible").toBool());
    QObject *serverSwitch = w.object(QStringLiteral("openVpnServerCommandsSwitch"));
    QVERIFY(serverSwitch);
    // In Qt Quick Controls toggle() changes the state without emitting toggled(), which is kept
    // for the user's own action. The signal is therefore sent by hand, or the page's handler would
    // not run.
    QMetaObject::invokeMethod(serverSwitch, "toggle");
    QMetaObject::invokeMethod(serverSwitch, "toggled");
    // The commands are emptied in the editor straight away, without Save, and the field disappears
    // with them.
    QTRY_COMPARE(model->additionalServerCommands(), QString());
    QTRY_VERIFY(!w.property("openVpnServerCommandsText", "visible").toBool());
    QCOMPARE(w.runner.problems(), QStringList{});
}

// The raw page shows the configuration read-only; its removal is refused on
// the container the tunnel runs on and otherwise goes to the removal page.
void TestProtocolPages::rawPage()
{
    Pages w(QStringLiteral("raw"));
    QVERIFY(w.runner.load());
    // A default configuration is enough, as the test compares the shown text only with itself
    // before and after a key press.
    ContainerConfig ipsec{ DockerContainer::Ipsec, Ikev2ProtocolConfig{} };
    // IPsec is made the default container, and its server the default server, so that the
    // connecting state set further down applies to the container being removed.
    const QString id = w.addServer({ ipsec, wireGuard() }, true, DockerContainer::Ipsec);
    w.find<ServersUiController>()->setDefaultServer(id);
    QVERIFY(w.open(id, DockerContainer::Ipsec, PageLoader::PageProtocolRaw));
    QTRY_VERIFY(w.runner.findItem(QStringLiteral("rawShowOptions0")));
    // The index 0 in the name stands for the first protocol in the page's list.
    QVERIFY(w.runner.click(QStringLiteral("rawShowOptions0")));
    QTRY_VERIFY(w.property("rawOptionsSheet", "opened").toBool());
    QObject *area = w.object(QStringLiteral("rawOptionsTextTextArea"));
    QVERIFY(area);
    QCOMPARE(area->property("readOnly").toBool(), true);
    const QString before = area->property("text").toString();
    // The area is given the focus and sent a real key, so the read-only flag is tested by its
    // effect and not just read.
    QMetaObject::invokeMethod(area, "forceActiveFocus");
    QTest::keyClick(w.runner.window(), 'x');
    QCOMPARE(area->property("text").toString(), before);
    QVERIFY(w.runner.click(QStringLiteral("rawOptionsBackButton")));
    // The sheet must be completely gone before the page below it is searched for unnamed controls
    // and clicked.
    QTRY_VERIFY(!w.property("rawOptionsSheet", "visible").toBool());
    QVERIFY2(w.unnamed().isEmpty(), qPrintable(w.unnamed().join('\n')));

    // A tunnel still being set up already protects its container; the refusal does not wait for
    // the connected state.
    w.find<ConnectionUiController>()->onConnectionStateChanged(Vpn::Connecting);
    QVERIFY(w.runner.click(QStringLiteral("rawRemoveContainer")));
    QTRY_VERIFY(w.isOpen("questionDrawer"));
    QVERIFY(w.property("questionHeader", "text").toString().startsWith("Remove "));
    QVERIFY(w.runner.click(QStringLiteral("questionYesButton")));
    // The question is asked first and the refusal follows the Yes, the same order as for a save on
    // a running container.
    QTRY_COMPARE(w.text("notificationSnackbar"), QStringLiteral("Cannot remove active container"));
    QCOMPARE(w.currentPage(), pagePath(PageLoader::PageProtocolRaw));
    // The entry must still be in the repository, so the refused removal did not take the server
    // with it.
    QVERIFY(w.runner.root()->serversRepository()->serverJsonById(id));
    w.runner.takeProblems();
}

// The editor is given by its context property name, so that one test can read "port" from three
// different model classes.
void TestProtocolPages::serverSaveOverLoopback_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<ContainerConfig>("stored");
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("portField");
    QTest::newRow("WireGuard") << int(PageLoader::PageProtocolWireGuardSettings) << wireGuard()
                               << "WireGuardConfigModel"
                               << "wireGuardSaveButton"
                               << "wireGuardPort";
    QTest::newRow("CWG") << int(PageLoader::PageProtocolCwgSettings) << cwg({ "2" })
                         << "CwgConfigModel"
                         << "cwgSaveButton"
                         << "cwgPort";
    QTest::newRow("OpenVPN") << int(PageLoader::PageProtocolOpenVpnSettings) << openVpn()
                             << "OpenVpnConfigModel"
                             << "openVpnSaveButton"
                             << "openVpnPort";
}

// A server save goes through the installing page to the server and back;
// the window keeps running meanwhile.
void TestProtocolPages::serverSaveOverLoopback()
{
    QFETCH(int, page);
    QFETCH(ContainerConfig, stored);
    QFETCH(QString, editor);
    QFETCH(QString, button);
    QFETCH(QString, portField);
    const DockerContainer container = stored.container;

    // Declared before the window so that it is destroyed after it: the program may still hold a
    // connection when the test ends.
    installui::Server server;
    QString why;
    // Where the loopback server cannot run, the row is skipped with the reason and does not count
    // as a failure.
    if (!server.start(why))
        QSKIP(qPrintable(why));
    // A docker that answers slowly stretches the save, which gives the probe below time in which a
    // blocked window would show.
    QVERIFY(server.replaceDocker(installui::slowDocker("0.3")));
    if (container == DockerContainer::OpenVpn)
        QVERIFY(writeExecutable(server->folder() + QStringLiteral("/containershims/openvpn"),
                                kOpenVpnStandIn));

    Pages w(QStringLiteral("server-save"));
    QVERIFY(w.runner.load());
    // The server writes this entry itself, because the one made by Pages::addServer names a host
    // that is not reached.
    const QString id = server.addEntry(*w.runner.root()->serversRepository(), { stored });
    // A save changes an existing container, so one has to be there under the name the program will
    // look for.
    QVERIFY(server->createContainer(ContainerUtils::containerToString(container)));
    QVERIFY(w.open(id, container, PageLoader::PageEnum(page)));
    QObject *model = w.runner.engine()->rootContext()->contextProperty(editor).value<QObject *>();
    QVERIFY(model);
    const QString newPort = QString::number(installui::freeTcpPort());
    QObject *input = w.property(portField, "textField").value<QObject *>();
    QVERIFY(input);
    // The port is typed like a user's input, replacing the selected old one, so the way from the
    // field to the editor is part of the test.
    QMetaObject::invokeMethod(input, "forceActiveFocus");
    QMetaObject::invokeMethod(input, "selectAll");
    for (const QChar ch : newPort)
        QTest::keyClick(w.runner.window(), ch.toLatin1());
    // The editor must hold the whole new port before Save, which takes its values from there.
    QTRY_COMPARE(model->property("port").toString(), newPort);
    QVERIFY(w.clickSave(button));
    QTRY_VERIFY(w.isOpen("questionDrawer"));
    // The spy is set up before Yes is clicked, since the installing page is the first one pushed
    // after it.
    QSignalSpy pushed(w.find<PageController>(), &PageController::goToPage);
    // A QVERIFY that fails inside the lambda leaves only the lambda, not the test. This is why the
    // outcome is checked again below.
    const bool live = installui::probeWhile(QTest::currentDataTag(), [&] {
        QVERIFY(w.runner.click(QStringLiteral("questionYesButton")));
        // Success and error both end the wait, so a failed save is reported at once and not after
        // the full four minutes.
        QTRY_VERIFY_WITH_TIMEOUT(w.text("notificationSnackbar") == kUpdated ||
                                         !w.text("errorSnackbar").isEmpty(),
                                 240000);
    });
    // The error is compared before the success text, so that a failure prints what the program
    // said.
    QCOMPARE(w.text("errorSnackbar"), QString());
    QCOMPARE(w.text("notificationSnackbar"), kUpdated);
    QVERIFY(!pushed.isEmpty());
    // The first recorded signal is the one that follows the Yes, and its first argument is the
    // page.
    QCOMPARE(pushed.first().first().value<PageLoader::PageEnum>(),
             PageLoader::PageSetupWizardInstalling);
    QVERIFY2(live, "the window froze (figures above)");
    // After the installing page the window has to come back to the settings page it started from.
    QTRY_COMPARE(w.currentPage(), pagePath(PageLoader::PageEnum(page)));
    const QJsonObject saved = *w.runner.root()->serversRepository()->serverJsonById(id);
    // The new port in the stored entry shows that the result was kept on this device, and the
    // server's command log that docker was really called there.
    QVERIFY(QJsonDocument(saved).toJson().contains(newPort.toUtf8()));
    QVERIFY(server->commandLog().join('\n').contains("docker"));
    QCOMPARE(w.runner.problems(), QStringList{});
    server.removeContainers();
}

// A server save whose service starts neither on the new settings nor, on
// the way back, on the old ones, with many log lines to quote: the window
// stays live, the wait ends with the error that names the service and says
// the old settings are not back, and the stored settings stay.
void TestProtocolPages::serverSaveThatDoesNotStart()
{
    // Set up like serverSaveOverLoopback, apart from the wg-quick put in place below, which makes
    // the service fail on both attempts.
    installui::Server server;
    QString why;
    if (!server.start(why))
        QSKIP(qPrintable(why));
    QVERIFY(server.replaceDocker(installui::slowDocker("0.3")));
    // The shim hands every call on to the machine's own wg-quick, which does not know the CWG
    // keys. The old settings contain such keys as much as the new ones do, so going back fails
    // too.
    const QString shim = server->folder() + QStringLiteral("/containershims/wg-quick");
    QVERIFY(writeExecutable(shim, kPlainWgQuick));

    Pages w(QStringLiteral("server-save-fails"));
    QVERIFY(w.runner.load());
    const ContainerConfig stored = cwg({ "2" });
    const QString id = server.addEntry(*w.runner.root()->serversRepository(), { stored });
    QVERIFY(server->createContainer(ContainerUtils::containerToString(DockerContainer::Cwg)));
    QVERIFY(w.open(id, DockerContainer::Cwg, PageLoader::PageProtocolCwgSettings));
    QObject *model =
            w.runner.engine()->rootContext()->contextProperty("CwgConfigModel").value<QObject *>();
    QVERIFY(model);
    // The new port is also the mark looked for at the end: it must not turn up in the stored
    // entry.
    const QString newPort = QString::number(installui::freeTcpPort());
    QObject *input = w.property(QStringLiteral("cwgPort"), "textField").value<QObject *>();
    QVERIFY(input);
    QMetaObject::invokeMethod(input, "forceActiveFocus");
    QMetaObject::invokeMethod(input, "selectAll");
    for (const QChar ch : newPort)
        QTest::keyClick(w.runner.window(), ch.toLatin1());
    QTRY_COMPARE(model->property("port").toString(), newPort);
    QVERIFY(w.clickSave(QStringLiteral("cwgSaveButton")));
    QTRY_VERIFY(w.isOpen("questionDrawer"));
    // The probe covers both the failed start and the attempt to go back, since the window has to
    // stay live through the whole wait.
    const bool live = installui::probeWhile(QTest::currentDataTag(), [&] {
        QVERIFY(w.runner.click(QStringLiteral("questionYesButton")));
        // An unexpected success also ends the wait. The error text is then empty, and the first
        // check below fails straight away.
        QTRY_VERIFY_WITH_TIMEOUT(!w.text("errorSnackbar").isEmpty() ||
                                         w.text("notificationSnackbar") == kUpdated,
                                 240000);
    });
    const QString error = w.text("errorSnackbar");
    // The three checks cover the parts of one message: the service that failed, a line quoted from
    // its log, and the fact that the old settings are not back.
    QVERIFY2(error.contains(QLatin1String("CorvaneWG did not start in its container.")),
             qPrintable(error));
    // This text comes from the WireGuard tool when it meets a key it does not know, so finding it
    // shows that the quoted log belongs to the real cause.
    QVERIFY2(error.contains(QLatin1String("Line unrecognized")), qPrintable(error));
    QVERIFY2(error.contains(QLatin1String("The previous settings could not be restored")),
             qPrintable(error));
    QVERIFY2(live, "the window froze (figures above)");
    QTRY_COMPARE(w.currentPage(), pagePath(PageLoader::PageProtocolCwgSettings));
    // Settings that never ran must not be stored, or this device would afterwards use a port on
    // which the server does not listen.
    QVERIFY(!QJsonDocument(*w.runner.root()->serversRepository()->serverJsonById(id))
                     .toJson()
                     .contains(newPort.toUtf8()));
    // The failure was provoked, so the reported problems are taken away here and not compared with
    // an empty list as in the tests that succeed.
    w.runner.takeProblems();
    server.removeContainers();
}

// Provides the program's entry point for this class. The moc include after it has to stay, because
// the class with Q_OBJECT is declared in this source file and not in a header.
CORVANE_SCENARIO_MAIN(TestProtocolPages)
#include "tst_protocolpages.moc"
