// OpenVPN profiles lose every directive that would run a program, load code or
// write a file as root, however OpenVPN's reader would still find it, and keep
// everything else byte for byte.
#include "vpn/openvpnprofilesanitizer.h"

#include <QtTest>

namespace {

const QString ownScript = QStringLiteral("/opt/vadevodive/bin/update-resolv-conf.sh");

const QString basic = QStringLiteral("client\n"
                                     "dev tun\n"
                                     "proto udp\n"
                                     "remote vpn.example.org 1194\n"
                                     "verb 3\n");

} // namespace

class tst_OpenVpnProfileSanitizer : public QObject
{
    Q_OBJECT
private slots:
    void sanitize_data();
    void sanitize();
    void everyListedDirectiveGoes_data();
    void everyListedDirectiveGoes();
    void ownDnsScript();
};

void tst_OpenVpnProfileSanitizer::sanitize_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QStringList>("removed");

    QTest::newRow("clean profile unchanged") << basic << basic << QStringList();
    QTest::newRow("windows line ends kept")
            << QStringLiteral("client\r\nup /bin/sh\r\nverb 3\r\n")
            << QStringLiteral("client\r\nverb 3\r\n") << QStringList{ "up" };
    QTest::newRow("no final line end") << QStringLiteral("client\nlog /tmp/x")
                                       << QStringLiteral("client") << QStringList{ "log" };

    // The ways OpenVPN's own reader still finds a directive.
    QTest::newRow("up, plugin and log")
            << basic + "up /tmp/evil.sh\nplugin /tmp/evil.so arg\nlog /etc/passwd\n"
            << basic << QStringList{ "up", "plugin", "log" };
    QTest::newRow("tab after the directive")
            << basic + "up\t/tmp/evil.sh\nplugin\t\t/tmp/evil.so\nlog\t/etc/passwd\n"
            << basic << QStringList{ "up", "plugin", "log" };
    QTest::newRow("leading blanks")
            << basic + "   up /tmp/evil.sh\n\tplugin /tmp/evil.so\n \t log /etc/passwd\n"
            << basic << QStringList{ "up", "plugin", "log" };
    QTest::newRow("leading dashes")
            << basic + "--up /tmp/evil.sh\n  --plugin /tmp/evil.so\n--log /etc/passwd\n"
            << basic << QStringList{ "up", "plugin", "log" };
    QTest::newRow("quoted directive") << basic + "\"up\" /tmp/evil.sh\n'plugin' /tmp/evil.so\n"
                                      << basic << QStringList{ "up", "plugin" };
    QTest::newRow("upper case") << basic + "UP /tmp/evil.sh\nPlugin /tmp/evil.so\n"
                                << basic << QStringList{ "up", "plugin" };
    QTest::newRow("behind setenv opt")
            << basic + "setenv opt up /tmp/evil.sh\nsetenv opt setenv opt plugin /tmp/e.so\n"
            << basic << QStringList{ "up", "plugin" };
    QTest::newRow("inside a connection block")
            << QStringLiteral(
                       "<connection>\nremote a.example 1194\nup /tmp/evil.sh\n</connection>\n")
            << QStringLiteral("<connection>\nremote a.example 1194\n</connection>\n")
            << QStringList{ "up" };
    QTest::newRow("an inline block named after a removed directive") << basic +
                    "<up>\n/tmp/evil.sh\n</up>\n" << basic << QStringList{ "up" };
    QTest::newRow("a block closed early still ends it")
            << QStringLiteral("<ca>\n  </ca>  \nup /tmp/evil.sh\n")
            << QStringLiteral("<ca>\n  </ca>  \n") << QStringList{ "up" };

    // What stays.
    QTest::newRow("comments and look-alike directives")
            << QStringLiteral("# up /tmp/x\n; plugin /tmp/x\nup-delay\ndown-pre\nstatus-version 2\n"
                              "route-nopull\nsetenv UV_NAME up\nverb 3\n")
            << QStringLiteral("# up /tmp/x\n; plugin /tmp/x\nup-delay\ndown-pre\nstatus-version 2\n"
                              "route-nopull\nsetenv UV_NAME up\nverb 3\n")
            << QStringList();
    QTest::newRow("inline data is not read as directives")
            << QStringLiteral(
                       "<auth-user-pass>\nlog\nstatus\n</auth-user-pass>\n<ca>\n"
                       "-----BEGIN CERTIFICATE-----\ndown\n-----END CERTIFICATE-----\n</ca>\n")
            << QStringLiteral(
                       "<auth-user-pass>\nlog\nstatus\n</auth-user-pass>\n<ca>\n"
                       "-----BEGIN CERTIFICATE-----\ndown\n-----END CERTIFICATE-----\n</ca>\n")
            << QStringList();
    QTest::newRow("script security 1 stays") << basic + "script-security 1\n"
                                             << basic + "script-security 1\n"
                                             << QStringList();

    // The program's own DNS script lines, as the connection profile gets them.
    const QString own = QStringLiteral("\nscript-security 2\nup %1\ndown %1\n").arg(ownScript);
    QTest::newRow("own DNS script lines stay") << basic + own << basic + own << QStringList();
    QTest::newRow("own lines stay, others go")
            << basic + "up /tmp/evil.sh\n" + own + "route-up /tmp/evil.sh\n"
            << basic + own << QStringList{ "up", "route-up" };
    QTest::newRow("script security 2 without own lines") << basic +
                    "script-security 2\n" << basic << QStringList{ "script-security" };
    QTest::newRow("script security 3 even with own lines")
            << basic + QStringLiteral("script-security 3\nup %1\n").arg(ownScript)
            << basic + QStringLiteral("up %1\n").arg(ownScript) << QStringList{ "script-security" };
    QTest::newRow("script security without a number") << basic + "script-security\n"
                                                      << basic << QStringList{ "script-security" };
    QTest::newRow("own script with an argument")
            << basic + QStringLiteral("script-security 2\nup %1 extra\n").arg(ownScript) << basic
            << QStringList{ "script-security", "up" };
    QTest::newRow("a script of the same name elsewhere")
            << basic + "script-security 2\nup /tmp/update-resolv-conf.sh\n"
            << basic << QStringList{ "script-security", "up" };
    QTest::newRow("own script under another directive")
            << basic + QStringLiteral("script-security 2\nroute-up %1\n").arg(ownScript) << basic
            << QStringList{ "script-security", "route-up" };
}

void tst_OpenVpnProfileSanitizer::sanitize()
{
    QFETCH(QString, profile);
    QFETCH(QString, expected);
    QFETCH(QStringList, removed);

    QStringList names;
    QCOMPARE(OpenVpnProfileSanitizer::sanitize(profile, ownScript, &names), expected);
    QCOMPARE(names, removed);
    // Nothing left to remove the second time.
    QCOMPARE(OpenVpnProfileSanitizer::sanitize(expected, ownScript), expected);
}

void tst_OpenVpnProfileSanitizer::everyListedDirectiveGoes_data()
{
    QTest::addColumn<QString>("directive");
    for (const QString &name : OpenVpnProfileSanitizer::removedDirectives())
        QTest::newRow(qPrintable(name)) << name;
}

void tst_OpenVpnProfileSanitizer::everyListedDirectiveGoes()
{
    QFETCH(QString, directive);
    const QString profile =
            basic + directive + QStringLiteral(" /tmp/target\n") + directive + QLatin1Char('\n');
    QStringList names;
    QCOMPARE(OpenVpnProfileSanitizer::sanitize(profile, ownScript, &names), basic);
    QCOMPARE(names, (QStringList{ directive, directive }));
}

void tst_OpenVpnProfileSanitizer::ownDnsScript()
{
    QCOMPARE(OpenVpnProfileSanitizer::ownDnsScript(QStringLiteral("/opt/vadevodive/bin")),
             ownScript);
}

QTEST_GUILESS_MAIN(tst_OpenVpnProfileSanitizer)
#include "tst_openvpnprofilesanitizer.moc"
