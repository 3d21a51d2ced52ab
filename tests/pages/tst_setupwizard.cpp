// The installation wizard in the window, over the real composition root and
// the loopback SSH server: credentials, the SSH check with a protected key,
// the easy and the manual road to an installation, a busy server, and a
// failed installation run again with what was typed.
#include "app/corecontroller.h"
#include "app/corvaneapplication.h"
#include "app/services/buildaddresses.h"
#include "app/services/pagecontroller.h"
#include "app/ui/serversuicontroller.h"
#include "core/errorcode.h"
#include "guithreadprobe.h"
#include "models/pageloader.h"
#include "scenariorunner.h"
#include "server/installcontroller.h"
#include "server/knownhosts.h"
#include "server/registerconfigurators.h"
#include "settings/secureserversrepository.h"
#include "tests/settings/serverentrysamples.h"
#include "tests/ui/installuitestsupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using corvane::DockerContainer;
using namespace installui;

namespace {

QString pagePath(PageLoader::PageEnum page)
{
    const QMetaEnum meta = QMetaEnum::fromType<PageLoader::PageEnum>();
    return QStringLiteral("qrc:/ui/qml/Pages2/%1.qml")
            .arg(QString::fromLatin1(meta.valueToKey(page)));
}

#define REQUIRE_SERVER()                                                                           \
    do {                                                                                           \
        if (!m_server)                                                                             \
            QSKIP(qPrintable(m_why));                                                              \
    } while (false)

} // namespace

class TestSetupWizard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        registerConfigurators();
        if (!m_server.start(m_why))
            return;
    }

    void cleanupTestCase()
    {
        if (m_worstLatenessMs >= 0)
            qInfo("GUI-thread probe, worst lateness during the WireGuard installation: %lld ms",
                  m_worstLatenessMs);
    }

    void init()
    {
        if (m_server) {
            m_server.restoreShims();
            m_server->clearCommandLog();
        }
    }

    void cleanup()
    {
        if (m_server) {
            m_server.restoreShims();
            m_server.removeContainers();
        }
    }

    // Every empty field is marked at once, and nothing is asked of a server.
    void emptyCredentials_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("secret");
        QTest::addColumn<QStringList>("errors"); // host, user, secret
        QTest::newRow("all empty")
                << ""
                << ""
                << ""
                << QStringList{ "Ip address cannot be empty", "Login cannot be empty",
                                "Password/private key cannot be empty" };
        QTest::newRow("blanks only are empty after trimming")
                << "   "
                << "root"
                << ""
                << QStringList{ "Ip address cannot be empty", "",
                                "Password/private key cannot be empty" };
        // The host field names what is wrong in what was typed; a port
        // message only where a port was typed.
        QTest::newRow("two port separators")
                << "127.0.0.1:22:99999"
                << "root"
                << ""
                << QStringList{ "The server IP address holds more than one port separator "
                                "\":\". Write an IPv6 address with a port as [address]:port",
                                "", "Password/private key cannot be empty" };
        QTest::newRow("IPv4 address in brackets")
                << "[192.0.2.10]:22"
                << "root"
                << ""
                << QStringList{ "The server IP address in brackets must be an IPv6 address, "
                                "written as [address] or [address]:port",
                                "", "Password/private key cannot be empty" };
        QTest::newRow("IPv6 address with a port out of range")
                << "[2001:db8::1]:65536"
                << "root"
                << ""
                << QStringList{ "The port must lie between 1 and 65535", "",
                                "Password/private key cannot be empty" };
        QTest::newRow("IPv6 address alone passes")
                << "2001:db8::1"
                << "root"
                << "" << QStringList{ "", "", "Password/private key cannot be empty" };
    }
    void emptyCredentials()
    {
        QFETCH(QString, host);
        QFETCH(QString, user);
        QFETCH(QString, secret);
        QFETCH(QStringList, errors);

        ScenarioRunner runner(QStringLiteral("wizard-empty"));
        QVERIFY(runner.load());
        openCredentials(runner);
        QSignalSpy busy(runner.root()->pageController(), &PageController::showBusyIndicator);
        if (!host.isEmpty())
            QVERIFY(runner.typeText("hostFieldTextField", host));
        if (!user.isEmpty())
            QVERIFY(runner.typeText("userFieldTextField", user));
        QVERIFY(runner.click("credentialsContinueButton"));

        const QStringList fields{ "hostField", "userField", "secretField" };
        for (int i = 0; i < fields.size(); ++i)
            QTRY_COMPARE(runner.findItem(fields.at(i))->property("errorText").toString(),
                         errors.at(i));
        QCOMPARE(busy.count(), 0);
        QCOMPARE(currentPage(runner), pagePath(PageLoader::PageSetupWizardCredentials));
        runner.shot(QStringLiteral("errors"));
        QCOMPARE(ScenarioRunner::unnamedInteractiveItems(
                         runner.findItem(pagePath(PageLoader::PageSetupWizardCredentials)))
                         .join(QLatin1Char('\n')),
                 QString());
        QCOMPARE(runner.problems(), QStringList{});
    }

    // The hosting offer is a link to the address the build set: a build that
    // set none (the default) shows no card leading nowhere.
    void hostingCardOnlyWithAnAddress_data()
    {
        QTest::addColumn<bool>("addressSet");
        QTest::newRow("address set") << true;
        QTest::newRow("no address") << false;
    }
    void hostingCardOnlyWithAnAddress()
    {
        QFETCH(bool, addressSet);
        ScenarioRunner runner(QStringLiteral("wizard-hosting"));
        if (!addressSet) {
            using corvane::buildAddresses::Address;
            corvane::buildAddresses::setForTesting(Address::Hosting, QString());
            corvane::buildAddresses::setForTesting(Address::HostingMirror, QString());
        }
        QVERIFY(runner.load());
        openCredentials(runner);
        QQuickItem *card = runner.findItem("hostingCard");
        QVERIFY(card);
        QCOMPARE(card->isVisible(), addressSet);
        QCOMPARE(runner.problems(), QStringList{});
    }

    // A key with a passphrase: the sheet asks for it while the SSH check
    // runs, and the check then passes on to the choice of installation.
    void protectedKeyAsksForPassphrase()
    {
        REQUIRE_SERVER();
        const QString passphrase = QStringLiteral("correct horse");
        const SshTestServer::Key key = m_server->generateKey(
                SshTestServer::KeyType::Ed25519Passphrase, m_server->keyUser(), passphrase);
        QVERIFY(!key.privateKey.isEmpty());

        ScenarioRunner runner(QStringLiteral("wizard-passphrase"));
        QVERIFY(runner.load());
        openCredentials(runner);
        typeCredentials(runner, key.privateKey);
        // The check waits in its own loop for the answer, inside the click:
        // the user answers from that loop.
        bool sheetShown = false;
        bool stillOnCredentials = false;
        connect(
                runner.root()->pageController(), &PageController::showPassphraseRequestDrawer, this,
                [&] {
                    QObject *sheet = runner.findObject(QStringLiteral("passphraseDrawer"));
                    sheetShown = sheet &&
                            QTest::qWaitFor([sheet] { return sheet->property("opened").toBool(); });
                    stillOnCredentials =
                            currentPage(runner) == pagePath(PageLoader::PageSetupWizardCredentials);
                    runner.shot(QStringLiteral("passphrase"));
                    runner.typeText("passphraseFieldTextField", passphrase);
                    runner.click("passphraseSaveButton");
                },
                Qt::QueuedConnection);
        QVERIFY(continueTrustingTheKey(runner));
        QVERIFY(sheetShown);
        QVERIFY(stillOnCredentials);
        QTRY_COMPARE_WITH_TIMEOUT(currentPage(runner), pagePath(PageLoader::PageSetupWizardEasy),
                                  60000);
        settle(runner);
        QTRY_VERIFY(!shown(runner, "busyOverlay"));
        QCOMPARE(runner.problems(), QStringList{});
    }

    // WireGuard by the manual road; the first Install fails on the server,
    // the second runs with the credentials typed once and ends on the home
    // page with the new server. The window stays live all along.
    void wireGuardThroughTheProtocolPages()
    {
        REQUIRE_SERVER();
        ScenarioRunner runner(QStringLiteral("wizard-wireguard"));
        QVERIFY(runner.load());
        prepareInstaller(runner);
        openCredentials(runner);
        typeCredentials(runner, m_server.credentials().secretData);
        QVERIFY(continueTrustingTheKey(runner));
        QTRY_COMPARE_WITH_TIMEOUT(currentPage(runner), pagePath(PageLoader::PageSetupWizardEasy),
                                  60000);
        settle(runner);

        QCOMPARE(ScenarioRunner::unnamedInteractiveItems(
                         runner.findItem(pagePath(PageLoader::PageSetupWizardEasy)))
                         .join(QLatin1Char('\n')),
                 QString());
        QVERIFY(runner.click("easySetupManualRow"));
        QVERIFY(runner.click("easyContinueButton"));
        QTRY_COMPARE(currentPage(runner), pagePath(PageLoader::PageSetupWizardProtocols));
        settle(runner);
        runner.shot(QStringLiteral("protocols"));
        QCOMPARE(ScenarioRunner::unnamedInteractiveItems(
                         runner.findItem(pagePath(PageLoader::PageSetupWizardProtocols)))
                         .join(QLatin1Char('\n')),
                 QString());
        QVERIFY(runner.click(QStringLiteral("protocolRow%1").arg(int(DockerContainer::WireGuard))));
        QTRY_COMPARE(currentPage(runner), pagePath(PageLoader::PageSetupWizardProtocolSettings));
        settle(runner);
        QQuickItem *port = runner.findItem("portFieldTextField");
        QVERIFY(port);
        port->setProperty("text", QString::number(freeTcpPort()));
        runner.shot(QStringLiteral("settings"));
        QCOMPARE(ScenarioRunner::unnamedInteractiveItems(
                         runner.findItem(pagePath(PageLoader::PageSetupWizardProtocolSettings)))
                         .join(QLatin1Char('\n')),
                 QString());

        // The first attempt: the server cannot build the image.
        QVERIFY(m_server.replaceDocker(kFailingBuildDocker));
        QVERIFY(runner.click("installButton"));
        QTRY_COMPARE_WITH_TIMEOUT(errorText(runner).isEmpty(), false, 120000);
        QTRY_COMPARE(currentPage(runner), pagePath(PageLoader::PageSetupWizardProtocolSettings));
        settle(runner);
        QCOMPARE(serverCount(runner), 0);
        QTRY_VERIFY(!shown(runner, "busyOverlay"));
        QTRY_VERIFY(runner.findItem("tabBar")->isEnabled());

        // Again, without retyping: the credentials are still held. The error
        // stays until closed, over the bottom of the page.
        QMetaObject::invokeMethod(runner.findObject("errorSnackbar"), "close");
        QTRY_VERIFY(!shown(runner, "errorSnackbar"));
        m_server.restoreShims();
        QVERIFY(m_server.replaceDocker(slowDocker("0.3")));
        // The installation runs inside the click, in its nested loop: what the
        // user sees meanwhile is sampled by a timer of the same loop.
        struct Seen
        {
            bool installingPage = false;
            bool tabBarDisabled = false;
            double firstValue = -1;
            double lastValue = -1;
            bool shot = false;
        } seen;
        QTimer sampler;
        sampler.setInterval(100);
        connect(&sampler, &QTimer::timeout, this, [&] {
            if (currentPage(runner) != pagePath(PageLoader::PageSetupWizardInstalling))
                return;
            seen.installingPage = true;
            seen.tabBarDisabled = !runner.findItem("tabBar", 0)->isEnabled();
            QQuickItem *bar = runner.findItem("installingProgressBar", 0);
            if (!bar)
                return;
            const double value = bar->property("value").toDouble();
            if (seen.firstValue < 0)
                seen.firstValue = value;
            seen.lastValue = value;
            if (!seen.shot && value > seen.firstValue) {
                seen.shot = true;
                runner.shot(QStringLiteral("installing"));
            }
        });
        runner.compilePages();
        GuiThreadProbe probe;
        probe.start();
        sampler.start();
        QVERIFY(runner.click("installButton"));
        sampler.stop();
        // Home once installed; a failure shows its message instead, which
        // the test reports at once rather than after the whole wait.
        QTRY_VERIFY_WITH_TIMEOUT(currentPage(runner) == pagePath(PageLoader::PageHome) ||
                                         shown(runner, "errorSnackbar"),
                                 240000);
        QCOMPARE(errorText(runner), QString());
        QCOMPARE(currentPage(runner), pagePath(PageLoader::PageHome));
        settle(runner);
        QVERIFY(seen.installingPage);
        QVERIFY(seen.tabBarDisabled);
        // The bar kept moving while the installation waited on the server.
        QVERIFY2(seen.lastValue > seen.firstValue,
                 qPrintable(QStringLiteral("%1 -> %2").arg(seen.firstValue).arg(seen.lastValue)));
        probe.stop();
        const bool live = probe.report(QStringLiteral("WireGuard installation"));
        m_worstLatenessMs = qMax(m_worstLatenessMs, probe.worstLatenessMs());
        QVERIFY2(live, qPrintable(probe.figures(QStringLiteral("WireGuard installation"))));

        QCOMPARE(serverCount(runner), 1);
        SecureServersRepository servers(runner.settings());
        const QString id = servers.orderedServerIds().value(0);
        QVERIFY(!id.isEmpty());
        QTRY_COMPARE(runner.findObject("notificationSnackbar")->property("text").toString(),
                     humanName(DockerContainer::WireGuard) + " installed successfully. ");
        QVERIFY(m_server->containerRunning("corvane-wireguard"));
        QVERIFY(runner.findItem("tabBar")->isEnabled());
        runner.shot(QStringLiteral("home"));
        QCOMPARE(runner.problems(), QStringList{});
    }

    // The automatic setup preselects its container; a server whose package
    // manager is busy shows the cancel button and freezes the bar, and the
    // cancel ends the installation with its error.
    void busyServerCanBeCancelled()
    {
        REQUIRE_SERVER();
        QVERIFY(installtest::writeFile(m_server->folder() + "/busy-pids", " 4242\n"));
        ScenarioRunner runner(QStringLiteral("wizard-busy"));
        QVERIFY(runner.load());
        // Thirty polls a second apart: time enough to look and to cancel.
        prepareInstaller(runner, 1000);
        openCredentials(runner);
        typeCredentials(runner, m_server.credentials().secretData);
        QVERIFY(continueTrustingTheKey(runner));
        QTRY_COMPARE_WITH_TIMEOUT(currentPage(runner), pagePath(PageLoader::PageSetupWizardEasy),
                                  60000);
        settle(runner);
        QQuickItem *skip = runner.findItem("easySkipButton");
        QVERIFY(skip && skip->isVisible());
        // The installation waits inside the click: the user looks and cancels
        // from its nested loop.
        struct Seen
        {
            QString text;
            QString container;
            bool timerStopped = false;
            double frozenAt = -1;
            double frozenLater = -2;
            QElapsedTimer since;
            bool cancelled = false;
        } seen;
        QTimer user;
        user.setInterval(100);
        connect(&user, &QTimer::timeout, this, [&] {
            QQuickItem *cancel = runner.findItem("cancelInstallationButton", 0);
            if (seen.cancelled || !cancel || !cancel->isVisible())
                return;
            QQuickItem *bar = runner.findItem("installingProgressBar", 0);
            if (seen.frozenAt < 0) {
                seen.text =
                        runner.findItem("installingProgressText", 0)->property("text").toString();
                seen.container = runner.findItem("installingHeader", 0)
                                         ->property("descriptionText")
                                         .toString();
                seen.timerStopped = !runner.findObject("installingProgressTimer", 0)
                                             ->property("running")
                                             .toBool();
                seen.frozenAt = bar->property("value").toDouble();
                seen.since.start();
                return;
            }
            if (seen.since.elapsed() < 700) // over two ticks of the bar's timer
                return;
            seen.frozenLater = bar->property("value").toDouble();
            runner.shot(QStringLiteral("busy"));
            seen.cancelled = true;
            runner.click("cancelInstallationButton");
        });
        user.start();
        QVERIFY(runner.click("easyContinueButton"));
        user.stop();
        QVERIFY(seen.cancelled);
        QCOMPARE(seen.text,
                 QStringLiteral("Corvane has detected that your server is currently busy "
                                "installing other software. Corvane installation will pause "
                                "until the server finishes installing other software"));
        // No click in the list: the automatic setup's container was chosen.
        QCOMPARE(seen.container, humanName(DockerContainer::Cwg2));
        QVERIFY(seen.timerStopped);
        QCOMPARE(seen.frozenLater, seen.frozenAt);

        QTRY_COMPARE_WITH_TIMEOUT(
                errorText(runner),
                PageController::errorMessageText(corvane::ErrorCode::ServerCancelInstallation),
                60000);
        QTRY_COMPARE(currentPage(runner), pagePath(PageLoader::PageSetupWizardEasy));
        settle(runner);
        QTRY_VERIFY(!shown(runner, "busyOverlay"));
        QCOMPARE(serverCount(runner), 0);
        QCOMPARE(runner.problems(), QStringList{});
    }

    // A host and port already stored are not installed again: the window
    // shows that server's page with the error.
    void storedServerIsNotAddedAgain()
    {
        REQUIRE_SERVER();
        ScenarioRunner runner(QStringLiteral("wizard-exists"));
        {
            SecureServersRepository servers(runner.settings());
            QJsonObject stored =
                    serversamples::selfHostedAdmin(QStringLiteral("Stored"), m_server->host());
            stored.insert(QStringLiteral("port"), int(m_server->port()));
            QCOMPARE(servers.addServer(QString(), stored,
                                       serverConfigUtils::configTypeFromJson(stored))
                             .error,
                     corvane::ErrorCode::NoError);
        }
        QVERIFY(runner.load());
        prepareInstaller(runner);
        QSignalSpy pushed(runner.root()->pageController(), &PageController::goToPage);
        openCredentials(runner);
        typeCredentials(runner, m_server.credentials().secretData);
        QVERIFY(continueTrustingTheKey(runner));
        QTRY_COMPARE_WITH_TIMEOUT(currentPage(runner), pagePath(PageLoader::PageSetupWizardEasy),
                                  60000);
        settle(runner);
        m_server->clearCommandLog();
        QVERIFY(runner.click("easyContinueButton"));
        QTRY_COMPARE(errorText(runner),
                     QStringLiteral("The server has already been added to the application"));
        QTRY_COMPARE(currentPage(runner), pagePath(PageLoader::PageSettingsServerInfo));
        QCOMPARE(pushed.last().at(0).value<PageLoader::PageEnum>(),
                 PageLoader::PageSettingsServerInfo);
        QCOMPARE(pushed.last().at(1).toBool(), false); // without the slide
        SecureServersRepository servers(runner.settings());
        QCOMPARE(servers.serversCount(), 1);
        QCOMPARE(runner.root()->findChild<ServersUiController *>()->getProcessedServerId(),
                 servers.orderedServerIds().value(0));
        QVERIFY(m_server->commandLog().isEmpty());
        QVERIFY(runner.findItem("tabBar")->isEnabled());
        QCOMPARE(runner.problems(), QStringList{});
    }

    // The connect button's visit hides "Skip setup" once; the next visit
    // shows it again.
    void skipHiddenOnlyForTheConnectButton()
    {
        ScenarioRunner runner(QStringLiteral("wizard-skip"));
        QVERIFY(runner.load());
        PageController *pages = runner.root()->pageController();
        pages->setTriggeredByConnectButton(true);
        emit pages->goToPage(PageLoader::PageSetupWizardEasy, false);
        QTRY_COMPARE(currentPage(runner), pagePath(PageLoader::PageSetupWizardEasy));
        settle(runner);
        QTRY_VERIFY(!pages->isTriggeredByConnectButton());
        QTRY_VERIFY(!runner.findItem("easySkipButton")->isVisible());
        QVERIFY(runner.findItem(QStringLiteral("easySetupRow%1").arg(int(DockerContainer::Cwg2)))
                        ->property("checked")
                        .toBool());
        emit pages->closePage();
        QTRY_VERIFY(currentPage(runner) != pagePath(PageLoader::PageSetupWizardEasy));
        emit pages->goToPage(PageLoader::PageSetupWizardEasy, false);
        QTRY_COMPARE(currentPage(runner), pagePath(PageLoader::PageSetupWizardEasy));
        settle(runner);
        QTRY_VERIFY(runner.findItem("easySkipButton")->isVisible());
        QCOMPARE(runner.problems(), QStringList{});
    }

    void credentialsFitTheWindow_data()
    {
        // Invalid: the window's first size; empty: its smallest.
        QTest::addColumn<QSize>("size");
        QTest::newRow("first size") << QSize();
        QTest::newRow("smallest size") << QSize(0, 0);
        // A height at which the bar's top falls inside a help row.
        QTest::newRow("between") << QSize(360, 700);
    }

    // The credentials page scrolls, and its last row comes whole into view
    // above the Continue bar. At rest no row is cut, at any size: each is
    // whole above the bar or not shown until the page is scrolled; at the
    // first size the "Don't have a server?" row is whole.
    void credentialsFitTheWindow()
    {
        QFETCH(QSize, size);
        ScenarioRunner runner(QStringLiteral("wizard-small"));
        QVERIFY(runner.load());
        QQuickWindow *window = runner.window();
        if (size.isEmpty() && size.isValid())
            size = window->minimumSize();
        if (size.isValid()) {
            window->resize(size);
            QTRY_COMPARE(window->size(), size);
        }
        openCredentials(runner);
        QQuickItem *page = runner.findItem(pagePath(PageLoader::PageSetupWizardCredentials));
        QVERIFY(page);
        QQuickItem *bar = runner.findItem("credentialsBottomBar");
        QQuickItem *flickable = runner.findItem("credentialsFlickable");
        QVERIFY(bar && flickable);
        const auto bottomOf = [page](QQuickItem *item) {
            return item->mapToItem(page, QPointF(0, item->height())).y();
        };
        const auto topOf = [page](QQuickItem *item) {
            return item->mapToItem(page, QPointF(0, 0)).y();
        };
        // The page follows the window's new size.
        QTRY_VERIFY(qAbs(bar->mapToScene(QPointF(0, bar->height())).y() - window->height()) < 1);
        settle(runner);
        const qreal barTop = topOf(bar);
        // At rest each row is either wholly shown or wholly hidden; what the
        // page shows ends at the bottom of its view, which the bar never
        // covers. The rows take their places over a few frames.
        const auto cutRows = [&] {
            QStringList cut;
            const qreal shownEnd = bottomOf(flickable);
            if (shownEnd > barTop + 0.5)
                cut << QStringLiteral("view to %1, bar at %2").arg(shownEnd).arg(barTop);
            for (const char *name : { "credentialsHeader", "hostField", "userField", "secretField",
                                      "credentialsKeyRequirements", "hostingCard",
                                      "starterGuideCard", "credentialsPrivacyNote" }) {
                QQuickItem *row = runner.findItem(name);
                if (!row)
                    cut << QStringLiteral("no %1").arg(name);
                else if (bottomOf(row) > shownEnd + 0.5 && topOf(row) < shownEnd - 0.5)
                    cut << QStringLiteral("%1: %2 to %3, shown to %4")
                                    .arg(name)
                                    .arg(topOf(row))
                                    .arg(bottomOf(row))
                                    .arg(shownEnd);
            }
            // The row the first opening showed cut, at the size a new user sees.
            QQuickItem *hosting = runner.findItem("hostingCard");
            if (!size.isValid() && hosting && bottomOf(hosting) > shownEnd + 0.5)
                cut << QStringLiteral("hostingCard not whole at the first size");
            return cut;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(cutRows().isEmpty(), qPrintable(cutRows().join('\n')), 30000);
        runner.shot(QStringLiteral("rest"));
        // Scrolled to the end: the last row is whole above the bar.
        flickable->setProperty(
                "contentY",
                qMax(0.0, flickable->property("contentHeight").toReal() - flickable->height()));
        QQuickItem *last = runner.findItem("starterGuideCard");
        QTRY_VERIFY2(
                bottomOf(last) <= barTop + 0.5,
                qPrintable(
                        QStringLiteral("%1 below the bar at %2").arg(bottomOf(last)).arg(barTop)));
        QVERIFY(topOf(last) >= topOf(flickable) - 0.5);
        runner.shot(QStringLiteral("end"));
        QCOMPARE(runner.problems(), QStringList{});
    }

private:
    // Continue; on the first connection to the test server the wizard shows
    // the server's key in the question sheet, and the user trusts it.
    bool continueTrustingTheKey(ScenarioRunner &runner)
    {
        const corvane::ServerCredentials c = m_server.credentials();
        const bool asks = corvane::KnownHosts::storedFingerprint(c.hostName, c.port).isEmpty();
        if (!runner.click("credentialsContinueButton"))
            return false;
        if (!asks)
            return true;
        QString shown;
        if (corvane::KnownHosts::serverFingerprint(c, shown) != corvane::ErrorCode::NoError)
            return false;
        QObject *sheet = runner.findObject(QStringLiteral("questionDrawer"));
        if (!sheet || !QTest::qWaitFor([&] { return sheet->property("opened").toBool(); }, 10000))
            return false;
        QQuickItem *header = runner.findItem(QStringLiteral("questionHeader"));
        QQuickItem *text = runner.findItem(QStringLiteral("questionDescription"));
        if (!header ||
            header->property("text").toString() != QStringLiteral("Is this your server?"))
            return false;
        if (text && !text->property("text").toString().contains(shown))
            return false;
        runner.shot(QStringLiteral("server key"));
        return runner.click(QStringLiteral("questionYesButton"));
    }

    void openCredentials(ScenarioRunner &runner)
    {
        emit runner.root()->pageController()->goToPage(PageLoader::PageSetupWizardCredentials,
                                                       false);
        QTRY_COMPARE(currentPage(runner), pagePath(PageLoader::PageSetupWizardCredentials));
        settle(runner);
    }

    void typeCredentials(ScenarioRunner &runner, const QString &secret)
    {
        const corvane::ServerCredentials c = m_server.credentials();
        QVERIFY(runner.typeText("hostFieldTextField",
                                QStringLiteral(" %1:%2 ").arg(c.hostName).arg(c.port)));
        QVERIFY(runner.typeText("userFieldTextField", c.userName));
        // A pasted key keeps its line breaks, which keys cannot type.
        QQuickItem *field = runner.findItem("secretFieldTextField");
        QVERIFY(field);
        field->setProperty("text", secret);
    }

    // The installer of the window waits milliseconds where a server would
    // take seconds.
    static void prepareInstaller(ScenarioRunner &runner, int busyPollMs = 100)
    {
        auto *installer = runner.root()->findChild<InstallController *>();
        QVERIFY(installer);
        installer->setPollSleeperForTesting(
                [busyPollMs](std::chrono::milliseconds) { QThread::msleep(busyPollMs); });
        installer->setRetryPauseForTesting(std::chrono::milliseconds(1));
    }

    // The stack takes no input while a page slides in.
    static void settle(ScenarioRunner &runner)
    {
        QQuickItem *stack = runner.findItem(QStringLiteral("pageStackView"));
        QTRY_VERIFY(stack && !stack->property("busy").toBool());
    }

    static QString currentPage(ScenarioRunner &runner)
    {
        QQuickItem *start = runner.findItem(QStringLiteral("pageStart"));
        return start ? start->property("currentPagePath").toString() : QString();
    }

    static QString errorText(ScenarioRunner &runner)
    {
        QObject *snackbar = runner.findObject("errorSnackbar");
        return snackbar && snackbar->property("visible").toBool()
                ? snackbar->property("text").toString()
                : QString();
    }

    static bool shown(ScenarioRunner &runner, const char *name)
    {
        QObject *object = runner.findObject(QLatin1String(name));
        return object && object->property("visible").toBool();
    }

    static int serverCount(ScenarioRunner &runner)
    {
        return SecureServersRepository(runner.settings()).serversCount();
    }

    Server m_server;
    QString m_why;
    qint64 m_worstLatenessMs = -1;
};

CORVANE_SCENARIO_MAIN(TestSetupWizard)
#include "tst_setupwizard.moc"
