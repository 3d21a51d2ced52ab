/*
 * Tests what PageController tells the interface: page paths, error texts with their help links,
 * start-up and margin signals, and which page comes first. Most tests build a controller on a
 * private server list and watch its signals with spies, while the longer error texts are taken
 * from a static method. The documentation address is shared by the whole process: it is set once
 * at the start, and a test that changes it has to put it back, because the link tests rely on it.
 * Helpers that replace shared state undo it before they compare, since a failed comparison leaves
 * the function at once.
 */
#include "app/services/buildaddresses.h"
#include "app/services/pagecontroller.h"
#include "configs/serverconfigutils.h"
#include "settings/secureserversrepository.h"
#include "settings/serverscontroller.h"
#include "tests/models/pagekeys.h"
#include "tests/settings/serverentrysamples.h"
#include "tests/settings/settingstestsupport.h"

#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <memory>

using corvane::ErrorCode;

namespace {

// A server list on a private settings file, empty until a server is added.
struct Servers
{
    // The order of these members matters. The repository is built on the file's store and the
    // controller on the repository, and destruction runs the other way round.
    settingstest::SettingsFile file;
    SecureServersRepository repository{ file.store() };
    ServersController controller{ &repository, file.repo() };

    // A run outside the test's private HOME finds the last run's file.
    Servers() { repository.clearServers(); }

    // A failed QCOMPARE in here returns from this helper and not from the test that called it. The
    // test is marked as failed but carries on.
    void addOne()
    {
        const QJsonObject entry = serversamples::selfHostedAdmin("Box");
        QCOMPARE(
                repository.addServer(QString(), entry, serverConfigUtils::configTypeFromJson(entry))
                        .error,
                corvane::ErrorCode::NoError);
        QCOMPARE(controller.getServersCount(), 1);
    }
};

} // namespace

class TestPageController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        settingstest::initTestEnvironment();
        // A build that set a documentation site: the numbers are links.
        corvane::buildAddresses::setForTesting(corvane::buildAddresses::Address::Docs,
                                               QStringLiteral("https://docs.example.org"));
    }

    // A build without a documentation site (the default) has no help page to
    // open: the number stays plain text, the message as it was. Either the
    // site or its mirror makes the link.
    void errorNumberPlainWithoutDocs_data()
    {
        QTest::addColumn<QString>("docs");
        QTest::addColumn<QString>("mirror");
        QTest::addColumn<bool>("linked");
        QTest::newRow("neither set") << QString() << QString() << false;
        QTest::newRow("site set") << QStringLiteral("https://docs.example.org") << QString()
                                  << true;
        QTest::newRow("mirror only")
                << QString() << QStringLiteral("https://mirror.example.org/docs/index.html")
                << true;
    }
    void errorNumberPlainWithoutDocs()
    {
        QFETCH(QString, docs);
        QFETCH(QString, mirror);
        QFETCH(bool, linked);
        using corvane::buildAddresses::Address;
        // Both addresses are set in each row. Otherwise the site set in initTestCase() would still
        // be there in the row that wants the mirror alone.
        corvane::buildAddresses::setForTesting(Address::Docs, docs);
        corvane::buildAddresses::setForTesting(Address::DocsMirror, mirror);
        const QString text = PageController::errorMessageText(ErrorCode::NoInstalledContainersError,
                                                              QStringLiteral("Line 3 <Address>"));
        // The text is already taken, so the addresses are put back before the comparison. If that
        // fails and returns, later tests still find the site they expect.
        corvane::buildAddresses::resetForTesting();
        corvane::buildAddresses::setForTesting(Address::Docs,
                                               QStringLiteral("https://docs.example.org"));
        // Both linked rows expect the same target, a path without the host of the site or its
        // mirror. The reason given by the caller keeps its angle brackets, linked or not.
        QCOMPARE(text,
                 linked ? QStringLiteral("<a href=\"troubleshooting/error-codes/"
                                         "#error-902-noinstalledcontainerserror\">ErrorCode: "
                                         "902</a>. Line 3 <Address>")
                        : QStringLiteral("ErrorCode: 902. Line 3 <Address>"));
    }

    void pagePath_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("path");
        // Pins the number of pages. Adding or removing one stops the build here, a reminder that
        // the row with the literal 74 below must stay the first value past the end.
        static_assert(pagekeys::count == 74);
        // The position in the array is the enum value, so a page that is moved in the enum without
        // its key being moved as well fails its row.
        for (int value = 0; value < pagekeys::count; ++value)
            QTest::newRow(pagekeys::inValueOrder[value])
                    << value
                    << QStringLiteral("qrc:/ui/qml/Pages2/%1.qml")
                               .arg(pagekeys::inValueOrder[value]);
        // No key: the folder and the suffix alone, which QML then fails to load.
        QTest::newRow("no key") << 74 << QStringLiteral("qrc:/ui/qml/Pages2/.qml");
    }

    void pagePath()
    {
        QFETCH(int, page);
        QFETCH(QString, path);
        Servers servers;
        // The empty second argument means that no source for the start-minimised setting is given.
        // shouldStartMinimized() then answers false.
        PageController controller(&servers.controller, {});
        QCOMPARE(controller.getPagePath(static_cast<PageLoader::PageEnum>(page)), path);
    }

    void errorMessage_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("link");

        // The anchor joins the number and the error's name in lower case: 902 and
        // NoInstalledContainersError give "#error-902-noinstalledcontainerserror".
        QTest::newRow("no installed containers")
                << int(ErrorCode::NoInstalledContainersError)
                << "troubleshooting/error-codes/#error-902-noinstalledcontainerserror";
        QTest::newRow("no error still links")
                << int(ErrorCode::NoError) << "troubleshooting/error-codes/#error-0-noerror";
        QTest::newRow("internal") << int(ErrorCode::InternalError)
                                  << "troubleshooting/error-codes/#error-101-internalerror";
    }

    // The snackbar shows the number as a link to the help article, then the
    // message without the "ErrorCode: N. " prefix that the text starts with.
    void errorMessage()
    {
        QFETCH(int, code);
        QFETCH(QString, link);
        const auto error = static_cast<ErrorCode>(code);
        // The expected description comes from errorString() itself, so this test survives a
        // rewording of the messages. For code 101 the prefix "ErrorCode: 101. " is 16 characters
        // long, and what follows it is the description.
        const QString full = errorString(error);
        const QString prefix = QStringLiteral("ErrorCode: %1. ").arg(code);
        QVERIFY2(full.startsWith(prefix), qPrintable(full));
        const QString description = full.mid(prefix.size());
        QVERIFY(!description.isEmpty());

        Servers servers;
        PageController controller(&servers.controller, {});
        // The signal has two overloads. The test emits the one that carries an error code and
        // expects the controller to answer with one emission of the one that carries text.
        QSignalSpy texts(&controller,
                         qOverload<const QString &>(&PageController::showErrorMessage));
        emit controller.showErrorMessage(error);
        QCOMPARE(texts.size(), 1);
        // The description is filled in last, so a percent sign followed by a digit inside it would
        // not be taken for a place to fill.
        QCOMPARE(texts.at(0).at(0).toString(),
                 QStringLiteral("<a href=\"%1\">ErrorCode: %2</a>. %3")
                         .arg(link)
                         .arg(code)
                         .arg(description));
    }

    // The whole text, written out: the link, the number and the message.
    void errorMessageOf902()
    {
        // Nothing here is derived from errorString(), so a changed message, which errorMessage()
        // would let through, shows up in this test. Without a reason argument the message's own
        // description follows the number.
        QCOMPARE(PageController::errorMessageText(ErrorCode::NoInstalledContainersError),
                 QStringLiteral("<a href=\"troubleshooting/error-codes/"
                                "#error-902-noinstalledcontainerserror\">ErrorCode: 902</a>. "
                                "VPN Protocols is not installed.\n Please install VPN container "
                                "at first"));
    }

    // The link's words follow the interface language: the catalogue's
    // "ErrorCode: %1. " without its closing ". ", whatever the language puts
    // around the number. A reader's reason after it stays as given.
    void errorLinkTranslated_data()
    {
        QTest::addColumn<QString>("translated");
        QTest::addColumn<QString>("label");

        QTest::newRow("russian") << QStringLiteral("Код ошибки: %1. ")
                                 << QStringLiteral("Код ошибки: 900");
        QTest::newRow("chinese colon")
                << QStringLiteral("错误代码：%1. ") << QStringLiteral("错误代码：900");
        // The label goes inside a link, so markup characters from a catalogue must come out
        // escaped. The reason after the link is passed through as it is, and its "<Address> &
        // more" is expected unescaped below.
        QTest::newRow("markup in a catalogue stays text")
                << QStringLiteral("Code <b>&</b> %1. ")
                << QStringLiteral("Code &lt;b&gt;&amp;&lt;/b&gt; 900");
    }

    void errorLinkTranslated()
    {
        QFETCH(QString, translated);
        QFETCH(QString, label);

        struct Prefix : QTranslator
        {
            QString text;
            QString translate(const char *context, const char *source, const char *,
                              int) const override
            {
                // Replaces this one text in this one context. The null string for everything else
                // tells Qt that there is no translation here, so the lookup goes on and ends at
                // the source text.
                return qstrcmp(context, "QObject") == 0 && qstrcmp(source, "ErrorCode: %1. ") == 0
                        ? text
                        : QString();
            }
        } translator;
        translator.text = translated;
        // The translator has to be installed while the text is built, and it is removed before the
        // comparison so that a failure cannot leave it active for later tests.
        QCoreApplication::installTranslator(&translator);
        const QString text = PageController::errorMessageText(
                ErrorCode::ImportInvalidConfigError, QStringLiteral("Line 3 <Address> & more"));
        QCoreApplication::removeTranslator(&translator);
        // The translation changes the words of the link but not its target: the anchor keeps the
        // English error name.
        QCOMPARE(text,
                 QStringLiteral("<a href=\"troubleshooting/error-codes/"
                                "#error-900-importinvalidconfigerror\">%1</a>. "
                                "Line 3 <Address> & more")
                         .arg(label));
    }

    // A build without a hosted service is told so in plain words: a
    // notification without a number or link, and no error snackbar.
    void noHostedServiceIsANotice()
    {
        Servers servers;
        PageController controller(&servers.controller, {});
        // Watches the text overload, so the code emitted below does not count by itself. A count
        // of 0 means that the controller did not turn this code into an error text.
        QSignalSpy errors(&controller,
                          qOverload<const QString &>(&PageController::showErrorMessage));
        QSignalSpy notices(&controller, &PageController::showNotificationMessage);
        emit controller.showErrorMessage(ErrorCode::ApiServiceNotInThisBuild);
        QCOMPARE(errors.size(), 0);
        QCOMPARE(notices.size(), 1);
        QCOMPARE(notices.at(0).at(0).toString(),
                 QStringLiteral("This build is not connected to a hosted service"));
    }

    void showOnStartup_data()
    {
        QTest::addColumn<bool>("startMinimized");
        QTest::newRow("start minimised hides") << true;
        QTest::newRow("otherwise raises") << false;
    }

    void showOnStartup()
    {
        QFETCH(bool, startMinimized);
        Servers servers;
        int asked = 0;
        // Stands in for the stored setting and counts how often it is read.
        PageController controller(&servers.controller, [&] {
            ++asked;
            return startMinimized;
        });
        QSignalSpy hidden(&controller, &PageController::hideMainWindow);
        QSignalSpy raised(&controller, &PageController::raiseMainWindow);

        controller.showOnStartup();
        // Exactly one of the two signals is sent, whichever way the setting goes.
        QCOMPARE(hidden.size(), startMinimized ? 1 : 0);
        QCOMPARE(raised.size(), startMinimized ? 0 : 1);
        QCOMPARE(controller.shouldStartMinimized(), startMinimized);
        // showOnStartup() and shouldStartMinimized() must each read the setting, which makes at
        // least two reads. A value kept from the first call would leave the count at 1.
        QVERIFY(asked >= 2); // read when asked, never cached
    }

    void startPageFollowsServerList()
    {
        Servers servers;
        PageController controller(&servers.controller, {});
        // The Servers constructor has cleared the list, so the controller starts without a server.
        QVERIFY(controller.isStartPageVisible());
        QCOMPARE(controller.getInitialPageNavigationBarColor(), 0xFF101012u);

        // The same controller is asked again without being told of the change, so both answers
        // have to come from the current list and not from the time it was built.
        servers.addOne();
        QVERIFY(!controller.isStartPageVisible());
        QCOMPARE(controller.getInitialPageNavigationBarColor(), 0xFF1F1F23u);
    }

    void safeAreaMargins_data()
    {
        QTest::addColumn<QMargins>("margins");
        QTest::addColumn<int>("topSignals");
        QTest::addColumn<int>("bottomSignals");

        // Starting from all zero.
        QTest::newRow("unchanged") << QMargins(0, 0, 0, 0) << 0 << 0;
        // QMargins takes left, top, right, bottom. The sides have no signal here, so 8 and 9 must
        // cause none.
        QTest::newRow("left and right only") << QMargins(8, 0, 9, 0) << 0 << 0;
        QTest::newRow("top only") << QMargins(0, 24, 0, 0) << 1 << 0;
        QTest::newRow("bottom only") << QMargins(0, 0, 0, 16) << 0 << 1;
        // Top and bottom are compared with their own old values. The same number on both sides
        // still gives one signal each.
        QTest::newRow("both, equal values") << QMargins(0, 12, 0, 12) << 1 << 1;
    }

    void safeAreaMargins()
    {
        QFETCH(QMargins, margins);
        QFETCH(int, topSignals);
        QFETCH(int, bottomSignals);
        Servers servers;
        PageController controller(&servers.controller, {});
        QSignalSpy top(&controller, &PageController::safeAreaTopMarginChanged);
        QSignalSpy bottom(&controller, &PageController::safeAreaBottomMarginChanged);

        controller.setSafeAreaMargins(margins);
        QCOMPARE(top.size(), topSignals);
        QCOMPARE(bottom.size(), bottomSignals);
        QCOMPARE(controller.getSafeAreaTopMargin(), margins.top());
        QCOMPARE(controller.getSafeAreaBottomMargin(), margins.bottom());
        QCOMPARE(controller.property("safeAreaTopMargin").toInt(), margins.top());

        // The same margins again change nothing.
        controller.setSafeAreaMargins(margins);
        // The spies keep counting from the first call, so equal totals mean that the second call
        // sent nothing.
        QCOMPARE(top.size(), topSignals);
        QCOMPARE(bottom.size(), bottomSignals);
    }

    void fixedAnswersAndFlag()
    {
        Servers servers;
        PageController controller(&servers.controller, {});
        QSignalSpy hidden(&controller, &PageController::hideMainWindow);
        controller.closeWindow();
        QCOMPARE(hidden.size(), 1);
        // Unlike closeWindow(), hideWindow() sends no signal here, so the count stays at 1.
        controller.hideWindow();
        QCOMPARE(hidden.size(), 1);

        QVERIFY(!controller.shouldStartMinimized()); // no source given
        QVERIFY(!controller.isEdgeToEdgeEnabled());
        QCOMPARE(controller.getStatusBarHeight(), 0);
        QCOMPARE(controller.getNavigationBarHeight(), 0);
        QCOMPARE(controller.getImeHeight(), 0);

        // The flag starts out false and afterwards holds whatever was set last. Reading it does
        // not reset it.
        QVERIFY(!controller.isTriggeredByConnectButton());
        controller.setTriggeredByConnectButton(true);
        QVERIFY(controller.isTriggeredByConnectButton());
        controller.setTriggeredByConnectButton(false);
        QVERIFY(!controller.isTriggeredByConnectButton());
    }
};

QTEST_GUILESS_MAIN(TestPageController)
#include "tst_pagecontroller.moc"
