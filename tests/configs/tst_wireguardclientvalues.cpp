// The typed values of a WireGuard/CWG client part: the form of every CWG key
// (values written by this program's installer and by other servers of the
// family must pass), addresses with prefixes, ranges, keys and host names.
#include "configs/wireguardclientvalues.h"
#include "core/configkeys.h"
#include "core/protocolconstants.h"

#include <QJsonArray>
#include <QProcess>
#include <QTest>

using namespace corvane;

class tst_WireGuardClientValues : public QObject
{
    Q_OBJECT
private slots:
    void everyCwgKeyHasAForm()
    {
        QStringList keys;
        for (const CwgKeyForm &row : cwgKeyForms())
            keys << row.key;
        QCOMPARE(keys, configKey::cwgProtocolKeys());
    }

    // One row per key with a value a valid file holds, its canonical form, and
    // a hostile value of the kind an imported file carried.
    void cwgKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("valid");
        QTest::addColumn<QString>("canonical");
        QTest::addColumn<QString>("refused");

        const auto row = [](const char *key, const QString &valid, const QString &canonical,
                            const QString &refused) {
            QTest::newRow(key) << QString::fromLatin1(key) << valid << canonical << refused;
        };
        row("Jc", "4", "4", "4; touch /tmp/x");
        row("Jmin", "10", "10", "-10");
        row("Jmax", "1280", "1280", "2147483648");
        row("S1", "0", "0", "12.5");
        row("S2", "012", "12", "12\n");
        row("S3", "64", "64", "");
        row("S4", "2147483647", "2147483647", "0x10");
        row("H1", "1", "1", "4294967296");
        row("H2", "3288052141", "3288052141", "1-2 x");
        row("H3", "100000-100500", "100000-100500", "200-100");
        row("H4", "4294967295", "4294967295", "1--2");
        row("I1", QString(protocols::cwg::defaultSpecialJunk1),
            QString(protocols::cwg::defaultSpecialJunk1), "<r 2>\nPostUp = id");
        row("I2", "<b 0xf6ab3267fa><r 10>", "<b 0xf6ab3267fa><r 10>", "<r 2>; id");
        row("I3", "<b 0xC700000001> <c> <t>", "<b 0xC700000001><c><t>", "<x 2>");
        row("I4", "<rc 8><rd 4><R 16>", "<rc 8><rd 4><r 16>", "<b 0xzz>");
        row("I5", "<t>", "<t>", "<r 65536>");
        row("HeaderProtectionKey", "UGssMrnRPmlrzdMl5NpWO3DVEPRlqzKyvp1cvyYc9GM=",
            "UGssMrnRPmlrzdMl5NpWO3DVEPRlqzKyvp1cvyYc9GM=", "abc\nPostUp = id");
        row("ContentPaddingAddition", "12-40", "12-40", QString::fromUtf8("12\u202e"));
        row("RekeyAfterTime", "100-120", "100-120", "$(id)");
        row("RekeyTimeout", "5", "5", "3-7 ");
        row("RejectAfterTime", "150-180", "150-180", "150-");
        row("KeepaliveTimeout", "5-15", "5-15", "-15");
        row("MaxHandshakeAttempts", "15-20", "15-20", "15-20-25");
        row("RandomTrailers", "on", "on", "on x");
        row("DisableCookies", "off", "off", "off;id");
    }
    void cwgKeys()
    {
        QFETCH(QString, key);
        QFETCH(QString, valid);
        QFETCH(QString, canonical);
        QFETCH(QString, refused);
        const CwgValueForm form = cwgValueForm(key);
        QCOMPARE(canonicalCwgValue(form, valid).value_or(QStringLiteral("(refused)")), canonical);
        if (!refused.isEmpty())
            QVERIFY(!canonicalCwgValue(form, refused));

        // Through the whole client part: the field is named.
        WireGuardClientValues values;
        const WireGuardValueError accepted = WireGuardClientValues::parse(
                { { key, valid } }, values, WireGuardClientValues::Completeness::PresentValues);
        QVERIFY(accepted.ok());
        QCOMPARE(values.cwgParameters, (QList<CwgParameter>{ { key, canonical } }));
        if (!refused.isEmpty()) {
            const WireGuardValueError error = WireGuardClientValues::parse(
                    { { key, refused } }, values,
                    WireGuardClientValues::Completeness::PresentValues);
            QCOMPARE(error.code, ErrorCode::ImportInvalidConfigError);
            QCOMPARE(error.field, key);
        }
    }

    void addressPrefixes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("canonical"); // empty: refused
        QTest::addColumn<int>("effectivePrefix");

        QTest::newRow("bare IPv4") << "10.8.1.2"
                                   << "10.8.1.2" << 32;
        QTest::newRow("IPv4 host") << "10.8.1.2/32"
                                   << "10.8.1.2/32" << 32;
        QTest::newRow("IPv4 default") << "0.0.0.0/0"
                                      << "0.0.0.0/0" << 0;
        QTest::newRow("IPv6 default") << "::/0"
                                      << "::/0" << 0;
        QTest::newRow("bare IPv6") << "FD42::2"
                                   << "fd42::2" << 128;
        QTest::newRow("leading zero prefix") << "10.0.0.0/08"
                                             << "10.0.0.0/8" << 8;
        QTest::newRow("prefix 33") << "10.0.0.0/33"
                                   << "" << 0;
        QTest::newRow("IPv6 prefix 129") << "fd00::/129"
                                         << "" << 0;
        QTest::newRow("prefix 999") << "10.0.0.0/999"
                                    << "" << 0;
        QTest::newRow("prefix past int") << "10.0.0.0/2147483647"
                                         << "" << 0;
        QTest::newRow("empty prefix") << "10.0.0.0/"
                                      << "" << 0;
        QTest::newRow("two prefixes") << "10.0.0.0/16/4"
                                      << "" << 0;
        QTest::newRow("prefix with text") << "10.0.0.0/24x"
                                          << "" << 0;
        QTest::newRow("signed prefix") << "10.0.0.0/+8"
                                       << "" << 0;
        QTest::newRow("blank around") << " 10.0.0.0/8"
                                      << "" << 0;
        QTest::newRow("host name") << "example.org/32"
                                   << "" << 0;
    }
    void addressPrefixes()
    {
        QFETCH(QString, text);
        QFETCH(QString, canonical);
        QFETCH(int, effectivePrefix);
        const std::optional<AddressPrefix> parsed = AddressPrefix::parse(text);
        QCOMPARE(parsed.has_value(), !canonical.isEmpty());
        if (parsed) {
            QCOMPARE(parsed->toString(), canonical);
            QCOMPARE(parsed->effectivePrefix(), effectivePrefix);
        }
    }

    void keys_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("wg genkey") << "UGssMrnRPmlrzdMl5NpWO3DVEPRlqzKyvp1cvyYc9GM=" << true;
        QTest::newRow("all zero") << QString(QByteArray(32, 0).toBase64()) << true;
        QTest::newRow("31 bytes") << QString(QByteArray(31, 'k').toBase64()) << false;
        QTest::newRow("33 bytes") << QString(QByteArray(33, 'k').toBase64()) << false;
        QTest::newRow("no padding") << "UGssMrnRPmlrzdMl5NpWO3DVEPRlqzKyvp1cvyYc9GM" << false;
        QTest::newRow("URL-safe alphabet")
                << QString(QByteArray(32, char(0xfb)).toBase64(QByteArray::Base64UrlEncoding))
                << false;
        // The last character's two spare bits set: decodes to the same bytes,
        // but is not the one encoding of them.
        QTest::newRow("spare bits set") << "UGssMrnRPmlrzdMl5NpWO3DVEPRlqzKyvp1cvyYc9GN=" << false;
        QTest::newRow("trailing command")
                << "UGssMrnRPmlrzdMl5NpWO3DVEPRlqzKyvp1cvyYc9GM=; id" << false;
    }
    void keys()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(WireGuardClientValues::isKey(text), valid);

        // WireGuard's own tool reads keys the same way.
        QProcess wg;
        wg.start(QStringLiteral("wg"), { QStringLiteral("pubkey") });
        QVERIFY2(wg.waitForStarted(), "wg is not installed");
        wg.write(text.toLatin1() + '\n');
        wg.closeWriteChannel();
        QVERIFY(wg.waitForFinished(30000));
        QCOMPARE(wg.exitStatus() == QProcess::NormalExit && wg.exitCode() == 0, valid);
    }

    void hosts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("canonical");
        QTest::newRow("name") << "vpn.example.org"
                              << "vpn.example.org";
        QTest::newRow("name with final dot") << "vpn.example.org."
                                             << "vpn.example.org.";
        QTest::newRow("underscore label") << "_srv.example.org"
                                          << "_srv.example.org";
        QTest::newRow("IPv6 literal") << "2001:DB8::1"
                                      << "2001:db8::1";
        QTest::newRow("command") << "203.0.113.10; id"
                                 << "";
        QTest::newRow("blank") << "vpn example.org"
                               << "";
        QTest::newRow("empty label") << "vpn..example.org"
                                     << "";
        QTest::newRow("label starting with a hyphen") << "-x.example.org"
                                                      << "";
        QTest::newRow("label of 64") << QString(64, 'a') + ".org"
                                     << "";
        QTest::newRow("non-ASCII") << QString::fromUtf8("vpn.\u00e9xample.org") << "";
    }
    void hosts()
    {
        QFETCH(QString, text);
        QFETCH(QString, canonical);
        QCOMPARE(WireGuardClientValues::canonicalHost(text).value_or(QString()), canonical);
    }

    // What a connection cannot do without is asked for only at connect.
    void completeness()
    {
        WireGuardClientValues values;
        const QJsonObject partial{ { "mtu", "1376" } };
        QVERIFY(WireGuardClientValues::parse(partial, values,
                                             WireGuardClientValues::Completeness::PresentValues)
                        .ok());
        QCOMPARE(values.mtu, 1376);
        const WireGuardValueError error = WireGuardClientValues::parse(partial, values);
        QCOMPARE(error.code, ErrorCode::ImportInvalidConfigError);
        QCOMPARE(error.field, QStringLiteral("client_priv_key"));
    }

    void allowedRangeLimit_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("10000") << 10000 << true;
        QTest::newRow("10001") << 10001 << false;
    }
    void allowedRangeLimit()
    {
        QFETCH(int, count);
        QFETCH(bool, accepted);
        QJsonArray ranges;
        for (int i = 0; i < count; ++i)
            ranges.append(QStringLiteral("10.%1.%2.0/24").arg(i / 256).arg(i % 256));
        WireGuardClientValues values;
        const WireGuardValueError error =
                WireGuardClientValues::parse({ { "allowed_ips", ranges } }, values,
                                             WireGuardClientValues::Completeness::PresentValues);
        QCOMPARE(error.ok(), accepted);
        if (accepted)
            QCOMPARE(values.allowedIps.size(), count);
        else
            QCOMPARE(error.field, QStringLiteral("allowed_ips"));
    }

    // Whether a written list of ranges sends everything through the tunnel:
    // both families' prefix-0 ranges, in any order and spacing, decide it.
    void routesEverything_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("parses");
        QTest::addColumn<bool>("everything");

        QTest::newRow("usual") << "0.0.0.0/0, ::/0" << true << true;
        QTest::newRow("IPv6 first") << "::/0, 0.0.0.0/0" << true << true;
        QTest::newRow("no blanks") << "0.0.0.0/0,::/0" << true << true;
        QTest::newRow("blanks and tabs") << " \t::/0 ,  0.0.0.0/0\t" << true << true;
        QTest::newRow("empty entries") << ",0.0.0.0/0,, ,::/0," << true << true;
        QTest::newRow("with another range") << "10.0.0.0/8, ::/0, 0.0.0.0/0" << true << true;
        QTest::newRow("any address of prefix 0") << "10.1.2.3/0, 2001:db8::/0" << true << true;
        QTest::newRow("expanded IPv6 zero") << "0.0.0.0/0, 0:0:0:0:0:0:0:0/0" << true << true;
        QTest::newRow("IPv4 only") << "0.0.0.0/0" << true << false;
        QTest::newRow("IPv6 only") << "::/0" << true << false;
        QTest::newRow("halves are not prefix 0") << "0.0.0.0/1, 128.0.0.0/1, ::/0" << true << false;
        QTest::newRow("no prefix is one host") << "0.0.0.0, ::" << true << false;
        QTest::newRow("nothing") << "" << true << false;
        QTest::newRow("a blank inside an entry") << "0.0.0.0 /0, ::/0" << false << false;
        QTest::newRow("not a range") << "0.0.0.0/0, ::/0, example.org" << false << false;
        QTest::newRow("prefix too long") << "0.0.0.0/33, ::/0" << false << false;
    }

    void routesEverything()
    {
        QFETCH(QString, written);
        QFETCH(bool, parses);
        QFETCH(bool, everything);

        const std::optional<QList<AddressPrefix>> ranges = parseAddressPrefixList(written);
        QCOMPARE(ranges.has_value(), parses);
        if (ranges)
            QCOMPARE(corvane::routesEverything(*ranges), everything);
        QCOMPARE(corvane::routesEverything(QStringList{ written }), everything);
        // Split over list entries it reads the same.
        QCOMPARE(corvane::routesEverything(written.split(QLatin1Char(','))), everything);
    }

    void textValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("value"); // "-" for none

        QTest::newRow("spaced") << "[Peer]\nAllowedIPs = 10.0.0.0/8\n"
                                << "10.0.0.0/8";
        QTest::newRow("unspaced") << "AllowedIPs=::/0"
                                  << "::/0";
        QTest::newRow("first of two") << "AllowedIPs = a\nAllowedIPs = b\n"
                                      << "a";
        QTest::newRow("value holding =") << "PresharedKey = ab==\n"
                                         << "-";
        QTest::newRow("commented") << "# AllowedIPs = a\n"
                                   << "-";
        QTest::newRow("other case") << "allowedips = a\n"
                                    << "-";
        QTest::newRow("no value") << "AllowedIPs =\n"
                                  << "";
    }

    void textValue()
    {
        QFETCH(QString, text);
        QFETCH(QString, value);
        const std::optional<QString> found = wireGuardTextValue(text, u"AllowedIPs");
        QCOMPARE(found.value_or(QStringLiteral("-")), value);
    }
};

QTEST_GUILESS_MAIN(tst_WireGuardClientValues)
#include "tst_wireguardclientvalues.moc"
