// Site split tunnelling: cleaning and checking what the user enters, the
// per-mode lists and their storage, lookups through a resolver the test owns,
// late lookup answers, and the site list exchange file.
#include "privateresolver.h"
#include "settings/secureappsettingsrepository.h"
#include "tests/settings/settingstestsupport.h"
#include "tests/support/messagecatcher.h"
#include "vpn/ipsplittunnelingcontroller.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QVariantMap>

using corvane::RouteMode;
using corvane::SettingChange;
using namespace corvane::route_mode_ns;
using Site = IpSplitTunnelingController::Site;
using SiteMap = QMap<QString, QStringList>;

namespace {

// The stored map of a mode as site -> addresses.
SiteMap storedSites(const SecureAppSettingsRepository &repo, RouteMode mode)
{
    // Reads through the repository and not through the controller, so a test can tell what was
    // saved from what the controller holds in memory.
    SiteMap result;
    const QVariantMap stored = repo.vpnSites(mode);
    for (auto it = stored.cbegin(); it != stored.cend(); ++it)
        result.insert(it.key(), SecureAppSettingsRepository::siteIpList(it.value()));
    return result;
}

// Drops the order of the list so that it can be compared with storedSites. A site listed twice
// would collapse into its last entry here; tests that care about order or repeats use siteNames.
SiteMap asMap(const QList<Site> &sites)
{
    SiteMap result;
    for (const Site &site : sites)
        result.insert(site.first, site.second);
    return result;
}

QStringList siteNames(const QList<Site> &sites)
{
    QStringList names;
    for (const Site &site : sites)
        names.append(site.first);
    return names;
}

// Names the private resolver knows.
const QStringList resolverHosts{
    "10.20.30.40 multi.test", "10.20.30.41 multi.test", "10.20.30.40 multi.test",
    "fd00::1 multi.test",     "fd00::2 v6only.test",    "10.9.9.9 late.test",
    "10.9.9.8 switch.test",   "10.1.1.1 path.test",     "10.2.2.2 twice.test",
};

} // namespace

// Each test builds its own settings file and a controller on its repository, acts through the
// controller, and then compares the controller's list with the stored map. The lookup tests also
// share one resolver, which is started once and answers from the fixed host table above.
class tst_IpSplitTunnelingController : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void normalizeHostname_data();
    void normalizeHostname();
    void validateHostname_data();
    void validateHostname();

    void routeModeAtStart_data();
    void routeModeAtStart();
    void modesKeepTheirOwnLists();
    void addressesAndSubnets_data();
    void addressesAndSubnets();
    void removeSite();
    void addSitesMerges();

    void hostNamesAreLookedUpOnce();
    void lookupKeepsIpv4Only_data();
    void lookupKeepsIpv4Only();
    void lateAnswerForRemovedSite();
    void lateAnswerAfterModeSwitch();

    void exportFormat();
    void importElements_data();
    void importElements();
    void importRefusesUnusableData_data();
    void importRefusesUnusableData();
    void importEmptyArray();
    void importMergesWithoutReplace();
    void exportThenImportIsIdentity();

private:
    // The query counts belong to this one object and are not reset between tests. A name whose
    // queries are counted, such as path.test, must therefore not be looked up by another test.
    privateresolver::Resolver m_resolver;
    bool m_resolverUp = false;
};

void tst_IpSplitTunnelingController::initTestCase()
{
    // The test environment is set up before any settings file is made.
    settingstest::initTestEnvironment();
    // A resolver that does not start is no failure at this point: the remaining tests need no
    // lookups and still run, and the lookup tests decide for themselves through REQUIRE_RESOLVER.
    m_resolverUp = m_resolver.start(resolverHosts);
    if (!m_resolverUp)
        qWarning().noquote() << "Lookup tests will skip (or fail, as root):"
                             << m_resolver.errorString();
}

// Goes first in a test that needs lookups, before any controller exists.
#define REQUIRE_RESOLVER() REQUIRE_PRIVATE_RESOLVER(m_resolverUp, m_resolver)

void tst_IpSplitTunnelingController::normalizeHostname_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::newRow("scheme and path") << "https://example.com/a/b?x=1"
                                     << "example.com";
    QTest::newRow("http") << "http://example.com"
                          << "example.com";
    QTest::newRow("ftp") << "ftp://files.example.org/pub"
                         << "files.example.org";
    QTest::newRow("scheme inside the text") << "ahttps://b.example"
                                            << "ab.example";
    // Only the lower-case scheme is recognised. Here the text is cut at its first slash, which
    // leaves "HTTPS:", and addressesAndSubnets shows that such an entry is then refused.
    QTest::newRow("capital scheme is kept") << "HTTPS://example.com"
                                            << "HTTPS:";
    // A slash normally starts a path and is cut off with what follows; a valid prefix length after
    // an address is the exception.
    QTest::newRow("subnet keeps its prefix") << "10.0.0.0/8"
                                             << "10.0.0.0/8";
    // IPv4 prefixes end at 32, so /33 is treated like a path and the bare address remains.
    QTest::newRow("prefix out of range is cut") << "10.0.0.0/33"
                                                << "10.0.0.0";
    QTest::newRow("address with scheme") << "http://10.1.2.3"
                                         << "10.1.2.3";
    // A port is not removed, so the result is no longer a plain address. lookupKeepsIpv4Only
    // follows the same text further.
    QTest::newRow("port stays") << "10.1.2.3:80"
                                << "10.1.2.3:80";
    QTest::newRow("leading blank stays") << " example.com"
                                         << " example.com";
    QTest::newRow("case stays") << "Example.COM/x"
                                << "Example.COM";
    QTest::newRow("only slashes") << "///"
                                  << "";
    QTest::newRow("IPv6 address") << "2001:db8::7"
                                  << "2001:db8::7";
    QTest::newRow("IPv6 subnet keeps its prefix") << "2001:db8::/32"
                                                  << "2001:db8::/32";
    // Leading zeros, capitals and runs of zero groups are folded into the short form, so that two
    // spellings of one address become the same site.
    QTest::newRow("IPv6 in its one form") << "2001:0DB8:0:0::7"
                                          << "2001:db8::7";
    // The limit for IPv6 is 128, so /129 is cut while the address keeps its closing colons.
    QTest::newRow("IPv6 prefix out of range is cut") << "2001:db8::/129"
                                                     << "2001:db8::";
    // Scheme, path and the square brackets of the link form all go.
    QTest::newRow("IPv6 in a link") << "https://[2001:db8::7]/index.html"
                                    << "2001:db8::7";
    QTest::newRow("empty") << ""
                           << "";
}

void tst_IpSplitTunnelingController::normalizeHostname()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    // The controller works on the repository of this file, so the file is declared first and is
    // destroyed last. The other tests keep the same order.
    settingstest::SettingsFile file;
    IpSplitTunnelingController controller(file.repo());
    QCOMPARE(controller.normalizeHostname(input), expected);
}

void tst_IpSplitTunnelingController::validateHostname_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("valid");
    QTest::newRow("name") << "example.com" << true;
    QTest::newRow("address") << "10.1.2.3" << true;
    // A name needs a dot, so single labels of a local network are refused.
    QTest::newRow("single label") << "localhost" << false;
    QTest::newRow("empty") << "" << false;
    // The check for names is this loose: a lone dot is enough to pass.
    QTest::newRow("only a dot") << "." << true;
    QTest::newRow("IPv6 address") << "2001:db8::7" << true;
    QTest::newRow("IPv6 subnet") << "2001:db8::/32" << true;
    // Colons do not make an address by themselves, so the text has to be a real IPv6 address or
    // subnet.
    QTest::newRow("colons alone") << ":::" << false;
}

void tst_IpSplitTunnelingController::validateHostname()
{
    QFETCH(QString, input);
    QFETCH(bool, valid);
    settingstest::SettingsFile file;
    IpSplitTunnelingController controller(file.repo());
    QCOMPARE(controller.validateHostname(input), valid);
}

void tst_IpSplitTunnelingController::routeModeAtStart_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("expected");
    // An invalid QVariant stands for a key that is never written, which differs from a stored 0.
    QTest::newRow("nothing stored") << QVariant() << int(VpnOnlyForwardSites);
    // A stored 0 is turned into the mode for listed sites only, so after the start the controller
    // reports one of the two list modes in all of these rows.
    QTest::newRow("all sites") << QVariant(0) << int(VpnOnlyForwardSites);
    QTest::newRow("only listed") << QVariant(1) << int(VpnOnlyForwardSites);
    QTest::newRow("all except listed") << QVariant(2) << int(VpnAllExceptSites);
}

void tst_IpSplitTunnelingController::routeModeAtStart()
{
    QFETCH(QVariant, stored);
    QFETCH(int, expected);
    settingstest::SettingsFile file;
    if (stored.isValid())
        file.writeRaw({ { "Conf/routeMode", stored } });
    // Sites are stored for the except mode alone. The last comparison thus sees a difference if
    // the controller loads the list of a mode other than the one it reports.
    file.writeRaw(
            { { "Conf/ExceptSites",
                QVariantMap{ { "b.example", QStringList{} }, { "a.example", QStringList{} } } } });
    IpSplitTunnelingController controller(file.repo());
    QCOMPARE(int(controller.getRouteMode()), expected);
    // Written back, so the connection reads the same mode.
    QCOMPARE(file.store()->value("Conf/routeMode").toInt(), expected);
    // Both sides are read for the expected mode, one from memory and one from the file, so the
    // list loaded at the start must belong to the mode that was settled on.
    QCOMPARE(asMap(controller.getCurrentSites()), storedSites(*file.repo(), RouteMode(expected)));
}

void tst_IpSplitTunnelingController::modesKeepTheirOwnLists()
{
    settingstest::SettingsFile file;
    IpSplitTunnelingController controller(file.repo());
    QCOMPARE(controller.addSite("10.0.0.9"), SettingChange::Stored);
    QCOMPARE(controller.addSite("10.0.0.0/8"), SettingChange::Stored);
    QCOMPARE(controller.addSite("192.168.1.1"), SettingChange::Stored);
    // Added sites follow the order of adding until the next load.
    QCOMPARE(siteNames(controller.getCurrentSites()),
             QStringList({ "10.0.0.9", "10.0.0.0/8", "192.168.1.1" }));

    // Switching saves the new mode and loads its own list, which is still empty, so none of the
    // three addresses may show up here.
    controller.setRouteMode(VpnAllExceptSites);
    QCOMPARE(file.repo()->routeMode(), VpnAllExceptSites);
    QVERIFY(controller.getCurrentSites().isEmpty());
    QCOMPARE(controller.addSite("172.16.0.1"), SettingChange::Stored);
    // Clears the list of the current mode only. The three addresses of the other mode must survive
    // it, which the next switch proves.
    controller.removeSites();
    QVERIFY(storedSites(*file.repo(), VpnAllExceptSites).isEmpty());

    controller.setRouteMode(VpnOnlyForwardSites);
    // After a load the list is in ascending order of site text.
    QCOMPARE(siteNames(controller.getCurrentSites()),
             QStringList({ "10.0.0.0/8", "10.0.0.9", "192.168.1.1" }));

    controller.removeSites();
    QVERIFY(controller.getCurrentSites().isEmpty());
    // Going to the other mode and back makes the controller load from storage again, so an
    // emptying done in memory alone would bring the sites back.
    controller.setRouteMode(VpnAllExceptSites);
    controller.setRouteMode(VpnOnlyForwardSites);
    QVERIFY(controller.getCurrentSites().isEmpty());

    // Turning the feature on must leave the chosen mode as it is.
    controller.toggleSplitTunneling(true);
    QVERIFY(controller.isSplitTunnelingEnabled());
    QVERIFY(file.repo()->isSitesSplitTunnelingEnabled());
    QCOMPARE(controller.getRouteMode(), VpnOnlyForwardSites);
}

void tst_IpSplitTunnelingController::addressesAndSubnets_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("added");
    // This is the text after normalising, which is the key in the stored map; it is empty for
    // refused input.
    QTest::addColumn<QString>("stored");
    QTest::newRow("address") << "10.1.2.3" << true << "10.1.2.3";
    QTest::newRow("subnet") << "10.0.0.0/8" << true << "10.0.0.0/8";
    QTest::newRow("bad prefix cut") << "10.0.0.0/33" << true << "10.0.0.0";
    QTest::newRow("address with scheme") << "https://10.4.4.4/index.html" << true << "10.4.4.4";
    // Refused because there is no dot left after normalising, and the same goes for "HTTPS:"
    // below.
    QTest::newRow("single label") << "intranet" << false << "";
    QTest::newRow("empty") << "" << false << "";
    QTest::newRow("capital scheme") << "HTTPS://example.com" << false << "";
    QTest::newRow("IPv6 address") << "2001:db8::7" << true << "2001:db8::7";
    QTest::newRow("IPv6 subnet") << "2001:db8::/32" << true << "2001:db8::/32";
    QTest::newRow("IPv6 long form") << "2001:DB8:0:0:0:0:0:7" << true << "2001:db8::7";
}

void tst_IpSplitTunnelingController::addressesAndSubnets()
{
    QFETCH(QString, input);
    QFETCH(bool, added);
    QFETCH(QString, stored);
    settingstest::SettingsFile file;
    IpSplitTunnelingController controller(file.repo());
    // The spy is set up after the controller, so signals from its construction are not counted.
    QSignalSpy changed(file.repo(), &SecureAppSettingsRepository::sitesChanged);

    QCOMPARE(controller.addSite(input), added ? SettingChange::Stored : SettingChange::Unchanged);
    // An address or subnet is stored with an empty address list, as it needs no lookup and the
    // site text says it all.
    const SiteMap expected = added ? SiteMap{ { stored, {} } } : SiteMap{};
    QCOMPARE(storedSites(*file.repo(), VpnOnlyForwardSites), expected);
    QCOMPARE(asMap(controller.getCurrentSites()), expected);
    // One accepted site means exactly one change signal, and refused input must not announce a
    // change at all.
    QCOMPARE(changed.count(), added ? 1 : 0);
    if (added)
        QVERIFY2(controller.addSite(input) == SettingChange::Unchanged, "the same site twice");
}

void tst_IpSplitTunnelingController::removeSite()
{
    settingstest::SettingsFile file;
    IpSplitTunnelingController controller(file.repo());
    controller.addSites({ { "a.example", { "10.0.0.1" } },
                          { "b.example", {} },
                          { "c.example", { "10.0.0.3" } } },
                        false);
    // Created after the sites are in place, so that the counts below come from removals alone.
    QSignalSpy changed(file.repo(), &SecureAppSettingsRepository::sitesChanged);

    QCOMPARE(controller.removeSite("missing.example"), SettingChange::Unchanged);
    // Sites are matched with regard to case, so the capital A names a site that is not listed.
    QCOMPARE(controller.removeSite("A.example"), SettingChange::Unchanged);
    QCOMPARE(changed.count(), 0);

    // The middle entry goes first on purpose: c.example moves up by one, and a position remembered
    // from before would now miss it.
    QCOMPARE(controller.removeSite("b.example"), SettingChange::Stored);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(siteNames(controller.getCurrentSites()), QStringList({ "a.example", "c.example" }));
    // Positions after the removed one are still found.
    QCOMPARE(controller.removeSite("c.example"), SettingChange::Stored);
    QCOMPARE(storedSites(*file.repo(), VpnOnlyForwardSites),
             SiteMap({ { "a.example", { "10.0.0.1" } } }));
}

void tst_IpSplitTunnelingController::addSitesMerges()
{
    settingstest::SettingsFile file;
    IpSplitTunnelingController controller(file.repo());
    // The last argument tells whether to replace the list; false merges into it.
    controller.addSites({ { "a.example", { "10.0.0.1" } } }, false);
    controller.addSites({ { "a.example", { "", "10.0.0.2", "10.0.0.1" } },
                          { "b.example", { "10.0.0.5", "", "10.0.0.5" } } },
                        false);
    const SiteMap expected{ { "a.example", { "10.0.0.1", "10.0.0.2" } },
                            { "b.example", { "10.0.0.5" } } };
    QCOMPARE(asMap(controller.getCurrentSites()), expected);
    QCOMPARE(storedSites(*file.repo(), VpnOnlyForwardSites), expected);

    // With true the old sites go, in memory as well as in storage, and only the given ones remain.
    controller.addSites({ { "c.example", {} } }, true);
    QCOMPARE(asMap(controller.getCurrentSites()), SiteMap({ { "c.example", {} } }));
    QCOMPARE(storedSites(*file.repo(), VpnOnlyForwardSites), SiteMap({ { "c.example", {} } }));
}

void tst_IpSplitTunnelingController::hostNamesAreLookedUpOnce()
{
    REQUIRE_RESOLVER();
    settingstest::SettingsFile file;
    IpSplitTunnelingController controller(file.repo());

    // The link is reduced to path.test before it is stored and looked up, so the next call meets
    // the same site.
    QCOMPARE(controller.addSite("https://path.test/some/page"), SettingChange::Stored);
    // The second call comes while the first lookup is still in flight.
    QCOMPARE(controller.addSite("path.test"), SettingChange::Unchanged);
    // The answer arrives later through the event loop, so the stored value is polled and not
    // compared at once.
    QTRY_COMPARE(storedSites(*file.repo(), VpnOnlyForwardSites).value("path.test"),
                 QStringList({ "10.1.1.1" }));
    QCOMPARE(asMap(controller.getCurrentSites()).value("path.test"), QStringList({ "10.1.1.1" }));
    // A finished lookup must not be repeated by adding the site again; the count at the end would
    // then be 2.
    QCOMPARE(controller.addSite("path.test"), SettingChange::Unchanged);

    // Imported and loaded sites are not looked up, nor are addresses.
    QString message;
    QVERIFY(controller.importSitesFromJson(R"([{"hostname": "twice.test"}])", false, message));
    QCOMPARE(controller.addSite("10.7.7.7"), SettingChange::Stored);
    // This round trip reloads the list while twice.test has no addresses, which is the case where
    // a lookup on loading would be tempting.
    controller.setRouteMode(VpnAllExceptSites);
    controller.setRouteMode(VpnOnlyForwardSites);
    // There is no event to wait for when nothing should happen, so a stray lookup gets 300 ms to
    // reach the resolver before the queries are counted.
    QTest::qWait(300);

    QCOMPARE(m_resolver.ipv4Queries("path.test"), 1);
    QCOMPARE(m_resolver.ipv4Queries("twice.test"), 0);
    QCOMPARE(m_resolver.ipv4Queries("10.7.7.7"), 0);
    QCOMPARE(asMap(controller.getCurrentSites()).value("twice.test"), QStringList());
}

void tst_IpSplitTunnelingController::lookupKeepsIpv4Only_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("addresses");
    // The host table gives multi.test one IPv4 address twice, another one once and one IPv6
    // address, so two addresses remain.
    QTest::newRow("several IPv4, one IPv6")
            << "multi.test" << QStringList{ "10.20.30.40", "10.20.30.41" };
    QTest::newRow("IPv6 only") << "v6only.test" << QStringList{};
    QTest::newRow("no such name") << "missing.test" << QStringList{};
    // The text has dots and passes as a name, but with its port it is no address. It is therefore
    // looked up, finds nothing and stays listed without addresses.
    QTest::newRow("address with port") << "10.1.2.3:80" << QStringList{};
}

void tst_IpSplitTunnelingController::lookupKeepsIpv4Only()
{
    REQUIRE_RESOLVER();
    QFETCH(QString, name);
    QFETCH(QStringList, addresses);
    settingstest::SettingsFile file;
    IpSplitTunnelingController controller(file.repo());
    // Starts before the site is added, so the message of even a very quick answer is caught.
    MessageCatcher messages;

    QCOMPARE(controller.addSite(name), SettingChange::Stored);
    // The log line is the one sign that comes in every row. Where no address is found the stored
    // list stays empty, so there would be no change to wait for.
    QTRY_COMPARE(messages.countContaining(QtDebugMsg, "[SplitTunneling] Host resolved:"), 1);
    QStringList stored = storedSites(*file.repo(), VpnOnlyForwardSites).value(name);
    // The order of the addresses in an answer is not fixed, so both lists are sorted before they
    // are compared.
    stored.sort();
    QCOMPARE(stored, addresses);
    QStringList listed = asMap(controller.getCurrentSites()).value(name);
    listed.sort();
    QCOMPARE(listed, addresses);
    // value(name) gives an empty list for an unknown site too, so this separates a site kept
    // without addresses from one that was dropped.
    QVERIFY(storedSites(*file.repo(), VpnOnlyForwardSites).contains(name));
}

void tst_IpSplitTunnelingController::lateAnswerForRemovedSite()
{
    REQUIRE_RESOLVER();
    settingstest::SettingsFile file;
    IpSplitTunnelingController controller(file.repo());
    MessageCatcher messages;

    QCOMPARE(controller.addSite("late.test"), SettingChange::Stored);
    // Nothing between the two calls returns to the event loop, so the site is gone before its
    // answer can be handled.
    QCOMPARE(controller.removeSite("late.test"), SettingChange::Stored);
    QTRY_COMPARE(messages.countContaining(QtDebugMsg, "[SplitTunneling] Host resolved:"), 1);
    // Lets whatever the answer has queued run first; otherwise the two checks below might look too
    // early and pass for no reason.
    QCoreApplication::processEvents();

    QVERIFY(!storedSites(*file.repo(), VpnOnlyForwardSites).contains("late.test"));
    QVERIFY(!asMap(controller.getCurrentSites()).contains("late.test"));
}

void tst_IpSplitTunnelingController::lateAnswerAfterModeSwitch()
{
    REQUIRE_RESOLVER();
    settingstest::SettingsFile file;
    IpSplitTunnelingController controller(file.repo());
    MessageCatcher messages;

    QCOMPARE(controller.addSite("switch.test"), SettingChange::Stored);
    // The switch comes while the lookup is open, so the answer belongs to a mode that is no longer
    // the current one.
    controller.setRouteMode(VpnAllExceptSites);
    QTRY_COMPARE(messages.countContaining(QtDebugMsg, "[SplitTunneling] Host resolved:"), 1);
    QCoreApplication::processEvents();

    // The other mode never receives the site; its own mode gets the addresses.
    QVERIFY(!storedSites(*file.repo(), VpnAllExceptSites).contains("switch.test"));
    QVERIFY(controller.getCurrentSites().isEmpty());
    // The answer goes into the stored list of the mode the site was added in, although that list
    // is not loaded at the moment.
    QCOMPARE(storedSites(*file.repo(), VpnOnlyForwardSites).value("switch.test"),
             QStringList({ "10.9.9.8" }));

    // Removed in its own mode before the answer: nowhere afterwards.
    controller.setRouteMode(VpnOnlyForwardSites);
    QCOMPARE(controller.removeSite("switch.test"), SettingChange::Stored);
    QCOMPARE(controller.addSite("late.test"), SettingChange::Stored);
    // The list is reloaded once while the lookup of late.test is pending, so the removal
    // afterwards acts on an entry that came from storage. The last switch then has the answer
    // arrive in the other mode again.
    controller.setRouteMode(VpnAllExceptSites);
    controller.setRouteMode(VpnOnlyForwardSites);
    QCOMPARE(controller.removeSite("late.test"), SettingChange::Stored);
    controller.setRouteMode(VpnAllExceptSites);
    // The catcher has been counting since the start of the test: switch.test gave the first
    // message, so late.test makes it 2.
    QTRY_COMPARE(messages.countContaining(QtDebugMsg, "[SplitTunneling] Host resolved:"), 2);
    QCoreApplication::processEvents();
    QVERIFY(!storedSites(*file.repo(), VpnOnlyForwardSites).contains("late.test"));
    QVERIFY(!storedSites(*file.repo(), VpnAllExceptSites).contains("late.test"));
}

void tst_IpSplitTunnelingController::exportFormat()
{
    settingstest::SettingsFile file;
    IpSplitTunnelingController controller(file.repo());
    // b.example is given first, yet the subnet comes first in the expected file.
    controller.addSites({ { "b.example", { "10.0.0.2", "10.0.0.3" } }, { "10.0.0.0/8", {} } },
                        false);
    // The comparison is byte for byte, with four blanks per level and a newline at the end. "ip"
    // repeats the first entry of "ips" and is an empty text when there is none, while an empty
    // "ips" still takes two lines.
    const QByteArray expected = "[\n"
                                "    {\n"
                                "        \"hostname\": \"10.0.0.0/8\",\n"
                                "        \"ip\": \"\",\n"
                                "        \"ips\": [\n"
                                "        ]\n"
                                "    },\n"
                                "    {\n"
                                "        \"hostname\": \"b.example\",\n"
                                "        \"ip\": \"10.0.0.2\",\n"
                                "        \"ips\": [\n"
                                "            \"10.0.0.2\",\n"
                                "            \"10.0.0.3\"\n"
                                "        ]\n"
                                "    }\n"
                                "]\n";
    QCOMPARE(controller.exportSitesToJson(), expected);
}

void tst_IpSplitTunnelingController::importElements_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QStringList>("expected"); // "site=addr,addr"
    QTest::newRow("only ip") << QByteArray(R"([{"hostname":"a.example","ip":"10.0.0.1"}])")
                             << QStringList{ "a.example=10.0.0.1" };
    QTest::newRow("only ips")
            << QByteArray(R"([{"hostname":"a.example","ips":["10.0.0.1","10.0.0.2"]}])")
            << QStringList{ "a.example=10.0.0.1,10.0.0.2" };
    QTest::newRow("ips first, then ip")
            << QByteArray(
                       R"([{"hostname":"a.example","ip":"10.0.0.9","ips":["10.0.0.1","10.0.0.9"]}])")
            << QStringList{ "a.example=10.0.0.1,10.0.0.9" };
    QTest::newRow("neither") << QByteArray(R"([{"hostname":"a.example"}])")
                             << QStringList{ "a.example=" };
    // Inside "ips" only texts that are not empty count: the number 1 and the empty entry are left
    // out without failing the import.
    QTest::newRow("numbers in ips dropped")
            << QByteArray(R"([{"hostname":"a.example","ips":[1,"10.0.0.1",""]}])")
            << QStringList{ "a.example=10.0.0.1" };
    // A text in place of the array is not read as a single address; the site is still imported,
    // without addresses.
    QTest::newRow("ips as a string ignored")
            << QByteArray(R"([{"hostname":"a.example","ips":"10.0.0.1"}])")
            << QStringList{ "a.example=" };
    QTest::newRow("scheme and path") << QByteArray(R"([{"hostname":"https://a.example/x/y"}])")
                                     << QStringList{ "a.example=" };
    QTest::newRow("subnet") << QByteArray(R"([{"hostname":"10.0.0.0/8"}])")
                            << QStringList{ "10.0.0.0/8=" };
    // Three of the four elements are unusable: a single label, an object without a hostname and a
    // bare number. Each is passed over and the import as a whole still succeeds.
    QTest::newRow("invalid skipped")
            << QByteArray(
                       R"([{"hostname":"intranet"},{"ip":"10.0.0.1"},5,{"hostname":"b.example"}])")
            << QStringList{ "b.example=" };
    QTest::newRow("same site twice: second wins")
            << QByteArray(
                       R"([{"hostname":"http://a.example","ip":"10.0.0.1"},{"hostname":"a.example/p","ip":"10.0.0.2"}])")
            << QStringList{ "a.example=10.0.0.2" };
    // Imported addresses are not checked, so any text that is not empty is kept as it stands.
    QTest::newRow("addresses taken as text")
            << QByteArray(R"([{"hostname":"a.example","ip":"not an address"}])")
            << QStringList{ "a.example=not an address" };
}

void tst_IpSplitTunnelingController::importElements()
{
    QFETCH(QByteArray, json);
    QFETCH(QStringList, expected);
    settingstest::SettingsFile file;
    IpSplitTunnelingController controller(file.repo());
    MessageCatcher messages;

    QString message;
    // The controller starts with no sites and replaces, so the result comes from the given data
    // alone.
    QVERIFY(controller.importSitesFromJson(json, true, message));
    QVERIFY(message.isEmpty());

    SiteMap expectedMap;
    for (const QString &entry : expected) {
        const QString addresses = entry.section('=', 1);
        expectedMap.insert(entry.section('=', 0, 0),
                           addresses.isEmpty() ? QStringList() : addresses.split(','));
    }
    QCOMPARE(asMap(controller.getCurrentSites()), expectedMap);
    QCOMPARE(storedSites(*file.repo(), VpnOnlyForwardSites), expectedMap);
    // Only this row contains a refused hostname that leaves a message, so the log is looked at for
    // it alone.
    if (QByteArray(QTest::currentDataTag()) == "invalid skipped")
        QCOMPARE(messages.count(QtDebugMsg, "intranet not look like ip adress or domain name"), 1);
}

void tst_IpSplitTunnelingController::importRefusesUnusableData_data()
{
    // The parser's own English diagnostic never reaches the message: each
    // reason is one of the program's texts, a position counted from 1.
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("expected");
    // This is valid JSON, so the refusal is about the kind of document and the text lacks the
    // parse prefix.
    QTest::newRow("object") << QByteArray(R"({"hostname":"a.example"})")
                            << "The JSON data is not an array";
    QTest::newRow("truncated") << QByteArray(R"([{"hostname":"a.exa)")
                               << "Failed to parse JSON data: the data ends before it is complete";
    QTest::newRow("cut after a comma, newline kept")
            << QByteArray("[{\"hostname\":\"a.example\"},\n")
            << "Failed to parse JSON data: the data ends before it is complete";
    QTest::newRow("empty") << QByteArray() << "Failed to parse JSON data: the data is empty";
    // Blanks, tabs and newlines alone count as empty data, not as data that was cut off.
    QTest::newRow("blank") << QByteArray(" \n\t\n")
                           << "Failed to parse JSON data: the data is empty";
    // Position 7, counted from 1, is the letter p: the word begins at 5, so the place reported
    // lies inside the word and not at its start.
    QTest::newRow("a bare word") << QByteArray("[1, nope]")
                                 << "Failed to parse JSON data: unexpected text near position 7";
    // The first list is complete after two characters and a blank follows, so the second opening
    // bracket is at position 4.
    QTest::newRow("text after the list")
            << QByteArray("[] []") << "Failed to parse JSON data: unexpected text near position 4";
    // The brackets are balanced, so the depth of 2000 is the sole reason for the refusal.
    QTest::newRow("nested too deeply")
            << QByteArray(2000, '[') + QByteArray(2000, ']')
            << "Failed to parse JSON data: the data is nested too deeply or is too large";
}

void tst_IpSplitTunnelingController::importRefusesUnusableData()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, expected);
    settingstest::SettingsFile file;
    IpSplitTunnelingController controller(file.repo());
    // Gives the list something to lose: a replacing import that emptied it before reading the data
    // would be noticed below.
    controller.addSites({ { "kept.example", { "10.0.0.1" } } }, false);
    QSignalSpy changed(file.repo(), &SecureAppSettingsRepository::sitesChanged);

    QString message;
    QVERIFY(!controller.importSitesFromJson(data, true, message));
    QCOMPARE(message, expected);
    // A refused import must stay silent as well, since listeners would otherwise react to a list
    // that has not changed.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(asMap(controller.getCurrentSites()), SiteMap({ { "kept.example", { "10.0.0.1" } } }));
}

void tst_IpSplitTunnelingController::importEmptyArray()
{
    settingstest::SettingsFile file;
    IpSplitTunnelingController controller(file.repo());
    controller.addSites({ { "a.example", {} } }, false);
    QString message;

    // An empty array is a valid file. When merging it adds nothing, but the call still reports
    // success.
    QVERIFY(controller.importSitesFromJson("[]", false, message));
    QCOMPARE(siteNames(controller.getCurrentSites()), QStringList({ "a.example" }));

    // With replacing, the same file empties the list, in memory and in storage.
    QVERIFY(controller.importSitesFromJson("[]", true, message));
    QVERIFY(controller.getCurrentSites().isEmpty());
    QVERIFY(storedSites(*file.repo(), VpnOnlyForwardSites).isEmpty());
}

void tst_IpSplitTunnelingController::importMergesWithoutReplace()
{
    settingstest::SettingsFile file;
    IpSplitTunnelingController controller(file.repo());
    controller.addSites({ { "a.example", { "10.0.0.1" } }, { "z.example", {} } }, false);
    // A site is put into the other mode first, so that an import reaching beyond the current mode
    // would show at the end.
    controller.setRouteMode(VpnAllExceptSites);
    controller.addSites({ { "other.example", {} } }, false);
    controller.setRouteMode(VpnOnlyForwardSites);

    QString message;
    QVERIFY(controller.importSitesFromJson(
            R"([{"hostname":"a.example","ip":"10.0.0.5"},{"hostname":"a.example","ip":"10.0.0.2"},{"hostname":"b.example"}])",
            false, message));
    const SiteMap expected{ { "a.example", { "10.0.0.1", "10.0.0.2" } },
                            { "b.example", {} },
                            { "z.example", {} } };
    QCOMPARE(asMap(controller.getCurrentSites()), expected);
    QCOMPARE(storedSites(*file.repo(), VpnOnlyForwardSites), expected);
    // New sites come after the listed ones.
    QCOMPARE(siteNames(controller.getCurrentSites()),
             QStringList({ "a.example", "z.example", "b.example" }));
    // Only the current mode is touched.
    QCOMPARE(storedSites(*file.repo(), VpnAllExceptSites), SiteMap({ { "other.example", {} } }));
}

void tst_IpSplitTunnelingController::exportThenImportIsIdentity()
{
    settingstest::SettingsFile file;
    IpSplitTunnelingController controller(file.repo());
    // The name with letters outside ASCII shows that text survives both directions of the
    // encoding.
    controller.addSites({ { "a.example", { "10.0.0.1", "10.0.0.2" } },
                          { "10.0.0.0/8", {} },
                          { "b.example", { "10.0.0.3" } },
                          { "Ünïcode.example", { "10.0.0.4" } } },
                        false);
    controller.addSite("192.168.0.1");
    const QList<Site> before = controller.getCurrentSites();
    const QByteArray exported = controller.exportSitesToJson();

    QString message;
    QVERIFY(controller.importSitesFromJson(exported, true, message));
    // Compared as maps, because the first round trip may change the order of the list.
    QCOMPARE(asMap(controller.getCurrentSites()), asMap(before));
    QCOMPARE(storedSites(*file.repo(), VpnOnlyForwardSites), asMap(before));
    // Once the list is in stored order, the file itself survives the trip unchanged.
    controller.setRouteMode(VpnOnlyForwardSites);
    // This export is taken after the reload, so unlike the first one it can be compared byte for
    // byte after a second trip.
    const QByteArray reloaded = controller.exportSitesToJson();
    QVERIFY(controller.importSitesFromJson(reloaded, true, message));
    QCOMPARE(controller.exportSitesToJson(), reloaded);
}

// Written out in place of a Qt Test main macro, because the call below has to come before the
// application object is created.
int main(int argc, char **argv)
{
    privateresolver::reexecInNamespaces(argc, argv);
    QCoreApplication app(argc, argv);
    tst_IpSplitTunnelingController test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ipsplittunnelingcontroller.moc"
