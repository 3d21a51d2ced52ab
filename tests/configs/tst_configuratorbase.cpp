// The configurator base: DNS placeholders in the native client text, and the
// factory with the registration the SSH layer uses.
#include "configs/configuratorbase.h"
#include "protocolconfigsamples.h"

#include <QTest>

using corvane::ErrorCode;
using corvane::Proto;
using corvane::ProtocolConfig;

namespace {

// Only the base behaviour; remembers the session and its protocol.
class PlainConfigurator : public ConfiguratorBase
{
public:
    // The session goes straight to the base and the protocol is kept here; no parent is passed on.
    PlainConfigurator(SshSession *session, Proto proto)
        : ConfiguratorBase(session), proto(proto) { }
    ProtocolConfig createConfig(const corvane::ServerCredentials &, corvane::DockerContainer,
                                const corvane::ContainerConfig &, const corvane::DnsSettings &,
                                ErrorCode &error) override
    {
        // The empty ProtocolConfig alone does not tell a caller that nothing was made, so the
        // error code has to be looked at.
        error = ErrorCode::NotImplementedError;
        return {};
    }
    // Gives the test a view of the base's session pointer, which factory() compares with the one
    // it passed in.
    SshSession *session() const { return m_sshSession; }
    // Holds what the maker captured, not what create() was asked for; factory() relies on the two
    // being different.
    Proto proto;
};

// Passing true gives the sample its client part, which must exist before the text can be set
// through it. The other fields keep the sample's values, so a test can see whether they were
// touched.
ProtocolConfig wireGuardWithText(const QString &text)
{
    corvane::WireGuardProtocolConfig config = configtest::wireGuardSample(true);
    config.clientConfig->config = text;
    return config;
}

} // namespace

class TestConfiguratorBase : public QObject
{
    Q_OBJECT
private slots:
    void dnsPlaceholders_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("primary");
        QTest::addColumn<QString>("secondary");
        QTest::addColumn<QString>("result");
        QTest::newRow("both") << "DNS = $PRIMARY_DNS, $SECONDARY_DNS\n"
                              << "1.1.1.1"
                              << "9.9.9.9"
                              << "DNS = 1.1.1.1, 9.9.9.9\n";
        // An empty address is put in like any other value, so the separator around the placeholder
        // stays in the text.
        QTest::newRow("secondary empty keeps the comma and blank")
                << "DNS = $PRIMARY_DNS, $SECONDARY_DNS\n"
                << "1.1.1.1"
                << ""
                << "DNS = 1.1.1.1, \n";
        QTest::newRow("every occurrence") << "$PRIMARY_DNS $PRIMARY_DNS $SECONDARY_DNS"
                                          << "a"
                                          << "b"
                                          << "a a b";
        QTest::newRow("case-sensitive") << "$primary_dns $Primary_DNS"
                                        << "a"
                                        << "b"
                                        << "$primary_dns $Primary_DNS";
        QTest::newRow("no placeholders") << "[Interface]\n"
                                         << "a"
                                         << "b"
                                         << "[Interface]\n";
        // Pins the order of the two replacements: the first pass turns the text into
        // "$SECONDARY_DNS", and the second turns that into "x". In the opposite order the result
        // would stay "$SECONDARY_DNS".
        QTest::newRow("primary first, then secondary") << "$PRIMARY_DNS"
                                                       << "$SECONDARY_DNS"
                                                       << "x"
                                                       << "x";
    }
    void dnsPlaceholders()
    {
        QFETCH(QString, text);
        QFETCH(QString, primary);
        QFETCH(QString, secondary);
        QFETCH(QString, result);
        // A null session is enough here, because these calls only work on text.
        PlainConfigurator configurator(nullptr, Proto::WireGuard);
        const corvane::DnsSettings dns{ primary, secondary };

        // Local and export processing get the same text and addresses and have to agree; each call
        // receives a freshly built profile, so the first cannot influence the second.
        const ProtocolConfig local = configurator.processConfigWithLocalSettings(
                corvane::ConnectionSettings{ dns, true, true, 2 }, wireGuardWithText(text));
        QCOMPARE(local.nativeConfig(), result);
        const ProtocolConfig exported = configurator.processConfigWithExportSettings(
                corvane::ExportSettings{ dns }, wireGuardWithText(text));
        QCOMPARE(exported.nativeConfig(), result);
        // Nothing else of the profile changes.
        QCOMPARE(local.clientId(), QString("wg-client"));
        QCOMPARE(local.port(), QString("51999"));
    }

    void withoutClientPartNothingChanges()
    {
        PlainConfigurator configurator(nullptr, Proto::OpenVpn);
        // Built with false, so there is no client part to hold a native text. Processing must
        // neither fail nor create one.
        const ProtocolConfig before = configtest::openVpnSample(false);
        const ProtocolConfig after = configurator.processConfigWithLocalSettings(
                corvane::ConnectionSettings{ { "1.1.1.1", "9.9.9.9" } }, before);
        QVERIFY(!after.hasClientConfig());
        QCOMPARE(after.toJson(), before.toJson());
    }

    void ikev2ProfileOnlyGetsItsDns()
    {
        corvane::Ikev2ProtocolConfig ikev2 = configtest::ikev2Sample(true);
        // The placeholders sit inside JSON strings but are replaced as plain text, so the quotes
        // and the "id" entry around them must survive.
        ikev2.clientConfig->config = "{\"dns\":[\"$PRIMARY_DNS\",\"$SECONDARY_DNS\"],\"id\":\"x\"}";
        PlainConfigurator configurator(nullptr, Proto::Ikev2);
        // The expected profile is a copy of the input with just the native text set, so comparing
        // the whole JSON also catches a change in another field.
        ProtocolConfig expected = ikev2;
        expected.setNativeConfig("{\"dns\":[\"10.0.0.1\",\"10.0.0.2\"],\"id\":\"x\"}");
        const ProtocolConfig after = configurator.processConfigWithLocalSettings(
                corvane::ConnectionSettings{ { "10.0.0.1", "10.0.0.2" } }, ikev2);
        QCOMPARE(after.toJson(), expected.toJson());
    }

    // The steps depend on their order: registrations are reached through static calls and stay in
    // place from one check to the next, so the check for an unregistered Xray has to come first.
    void factory()
    {
        // There is no session at this address. The pointer may be stored and compared, never
        // dereferenced.
        auto *fakeSession = reinterpret_cast<SshSession *>(0x10);
        // Nothing registered: no configurator at all.
        QVERIFY(!ConfiguratorBase::create(Proto::Xray, nullptr));

        // The inner lambda captures the protocol by value, because it is called long after the
        // outer one has returned.
        auto maker = [](Proto proto) {
            return [proto](SshSession *session) {
                return std::make_unique<PlainConfigurator>(session, proto);
            };
        };
        QVERIFY(ConfiguratorBase::registerConfigurator(Proto::Xray, maker(Proto::Xray)));
        // SSXray deliberately gets a maker that builds an Xray configurator, so the result shows
        // which entry was used.
        QVERIFY(ConfiguratorBase::registerConfigurator(Proto::SSXray, maker(Proto::Xray)));
        // Registration reports by its return value whether the protocol is accepted; Sftp and
        // Unknown are refused.
        QVERIFY(!ConfiguratorBase::registerConfigurator(Proto::Sftp, maker(Proto::Sftp)));
        QVERIFY(!ConfiguratorBase::registerConfigurator(Proto::Unknown, maker(Proto::Unknown)));

        const std::unique_ptr<ConfiguratorBase> made =
                ConfiguratorBase::create(Proto::SSXray, fakeSession);
        // A borrowed pointer into what made owns, valid as long as made lives.
        auto *plain = dynamic_cast<PlainConfigurator *>(made.get());
        QVERIFY(plain);
        QCOMPARE(plain->proto, Proto::Xray);
        QCOMPARE(plain->session(), fakeSession);
        // With no parent, the unique_ptr stays the sole owner; a parent would delete the object a
        // second time.
        QCOMPARE(plain->parent(), nullptr);

        // All four give null for different reasons: Sftp and Unknown were refused above, 99 is
        // cast from a plain number, and OpenVpn has had no maker registered in this test.
        QVERIFY(!ConfiguratorBase::create(Proto::Sftp, fakeSession));
        QVERIFY(!ConfiguratorBase::create(Proto::Unknown, nullptr));
        QVERIFY(!ConfiguratorBase::create(static_cast<Proto>(99), nullptr));
        QVERIFY(!ConfiguratorBase::create(Proto::OpenVpn, nullptr));

        // An empty maker is accepted and replaces the earlier one, so Xray yields null again.
        // SSXray still works, which shows that entries are kept by the registered protocol and not
        // by the kind of configurator they build.
        QVERIFY(ConfiguratorBase::registerConfigurator(Proto::Xray, {}));
        QVERIFY(!ConfiguratorBase::create(Proto::Xray, nullptr));
        QVERIFY(ConfiguratorBase::create(Proto::SSXray, nullptr));
    }
};

QTEST_GUILESS_MAIN(TestConfiguratorBase)
#include "tst_configuratorbase.moc"
