/*
 * Pins down what the TProxy editor model does with each field's input, and what it loads and
 * saves. Most setter tests share one shape: store a known value, attach a spy, call the setter
 * with the row's input, then compare the stored text and the number of changed signals. The
 * policies differ by field: host name, e-mail, carrier mode and secret keep the old value when the
 * input is refused, the worker count is repaired into range, and a port may be emptied to mean its
 * default. The load tests separate the JSON path, which fills in defaults, from the struct path,
 * which does not.
 */
#include "models/tproxyconfigmodel.h"
#include "tests/support/markingtranslator.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

using namespace corvane;

class TestTProxyConfigModel : public QObject
{
    Q_OBJECT

private slots:
    // Host name: the check, the ASCII form the page shows and the setter,
    // which stores that form and refuses, never trims or cuts, anything else.
    void hostname_data()
    {
        // The four result columns follow one input through hostnameError, hostnameAsciiForm and
        // setHostname. A storedAfterSet equal to the earlier host name means the input was
        // refused.
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("error"); // a word of the message, or empty
        QTest::addColumn<QString>("asciiForm");
        QTest::addColumn<QString>("storedAfterSet");
        const QString before = QStringLiteral("old.example.org");

        // The ASCII form is empty when the input is already what would be stored, so the page has
        // something to show only when saving would alter the text, as in the capitals row below.
        QTest::newRow("host name") << "proxy.example.com"
                                   << ""
                                   << ""
                                   << "proxy.example.com";
        QTest::newRow("shortest") << "a.b"
                                  << ""
                                  << ""
                                  << "a.b";
        QTest::newRow("capitals: stored in lower case, shown first") << "Proxy.Example.com"
                                                                     << ""
                                                                     << "proxy.example.com"
                                                                     << "proxy.example.com";
        QTest::newRow("internationalised name") << QStringLiteral("b\u00fccher.example") << ""
                                                << "xn--bcher-kva.example"
                                                << "xn--bcher-kva.example";
        // The second "a" position holds U+0430, a Cyrillic letter that looks like the Latin one.
        // The name is valid but belongs to a different host, and its xn-- form makes that visible.
        QTest::newRow("look-alike letter: another name, shown before saving")
                << QStringLiteral("ex\u0430mple.com") << ""
                << "xn--exmple-4nf.com"
                << "xn--exmple-4nf.com";
        // Breaks several rules at once: blanks, an underscore and capitals. The message about
        // spaces is the one reported, and the text is refused instead of being trimmed into
        // something usable.
        QTest::newRow("spaces and underscore") << "  My Host_Name.Example.COM "
                                               << "spaces"
                                               << "" << before;
        QTest::newRow("underscore") << "my_host.example.com"
                                    << "1 to 63"
                                    << "" << before;
        QTest::newRow("single label") << "localhost"
                                      << "full host name"
                                      << "" << before;
        QTest::newRow("trailing hyphen") << "proxy.example-"
                                         << "1 to 63"
                                         << "" << before;
        // A fully qualified name's final dot is no part of the host.
        QTest::newRow("trailing dot") << "proxy.example."
                                      << ""
                                      << "proxy.example"
                                      << "proxy.example";
        // Dropping the leading dots and hyphens would give a valid name, but the model must not
        // guess: empty labels and a label starting with a hyphen are errors.
        QTest::newRow("leading dots and hyphens") << "..--proxy.example.com"
                                                  << "1 to 63"
                                                  << "" << before;
        // One character over the label limit of 63, while the whole name has 64 + 4 = 68
        // characters. That is well below 253, so the label rule is what refuses it.
        QTest::newRow("label of 64") << QString(64, u'a') + ".com"
                                     << "1 to 63"
                                     << "" << before;
        // The label is too long as well, but the message must name the total of 253, so the whole
        // length is reported ahead of the labels.
        QTest::newRow("ten thousand characters") << QString(10000, u'a') + ".com"
                                                 << "253"
                                                 << "" << before;
        QTest::newRow("empty never clears") << ""
                                            << "Enter a host name"
                                            << "" << before;
        // Dotted numbers satisfy the label rules, since "127", "0" and "1" are all short and made
        // of digits. Addresses therefore need a check of their own, whatever range they come from.
        QTest::newRow("loopback address") << "127.0.0.1"
                                          << "not an IP"
                                          << "" << before;
        QTest::newRow("unspecified address") << "0.0.0.0"
                                             << "not an IP"
                                             << "" << before;
        QTest::newRow("public address") << "203.0.113.5"
                                        << "not an IP"
                                        << "" << before;
        // Colons are not allowed in a host name either, yet the message should say that an address
        // was entered rather than complain about characters.
        QTest::newRow("IPv6 address") << "2001:db8::1"
                                      << "not an IP"
                                      << "" << before;
        // In a regular expression "$" also matches before a final line break, so a pattern closed
        // that way would accept this input.
        QTest::newRow("trailing line break") << "proxy.example.com\n"
                                             << "spaces"
                                             << "" << before;
    }

    void hostname()
    {
        QFETCH(QString, input);
        QFETCH(QString, error);
        QFETCH(QString, asciiForm);
        QFETCH(QString, storedAfterSet);

        TProxyConfigModel editor;
        const QString message = editor.hostnameError(input);
        // Needed ahead of the contains check: every text contains the empty string, so for a valid
        // row that check passes whatever the message says.
        QCOMPARE(message.isEmpty(), error.isEmpty());
        QVERIFY2(message.contains(error), qPrintable(message));
        QCOMPARE(editor.isValidHostname(input), error.isEmpty());
        QCOMPARE(editor.hostnameAsciiForm(input), asciiForm);

        const QString before = QStringLiteral("old.example.org");
        // Stored before the spy exists, so its signal is not counted. No row uses this name as
        // input, which is why finding it afterwards proves a refusal.
        editor.setHostname(before);
        QSignalSpy changed(&editor, &TProxyConfigModel::changed);
        editor.setHostname(input);
        QCOMPARE(editor.getHostname(), storedAfterSet);
        QCOMPARE(changed.count(), storedAfterSet == before ? 0 : 1);
    }

    void acmeEmail_data()
    {
        // valid and incomplete are asked of the raw input, while storedAfterSet shows the setter,
        // which cleans the text first. The results can therefore disagree within one row.
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("sanitized");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("incomplete");
        QTest::addColumn<QString>("storedAfterSet");
        const QString before = QStringLiteral("old@example.org");

        QTest::newRow("address") << "admin@example.com"
                                 << "admin@example.com" << true << false << "admin@example.com";
        QTest::newRow("plus, dot, underscore") << "first.last+tag_1@mail.example.org"
                                               << "first.last+tag_1@mail.example.org" << true
                                               << false << "first.last+tag_1@mail.example.org";
        QTest::newRow("spaces around")
                << " admin@example.com "
                << "admin@example.com" << true << false << "admin@example.com";
        QTest::newRow("two at signs: the second goes")
                << "ad min@exa@mple.com"
                << "admin@example.com" << false << false << "admin@example.com";
        QTest::newRow("three at signs: only the second goes")
                << "a@b@c@example.com"
                << "a@bc@example.com" << false << false << before;
        // Incomplete marks text that is not valid yet but may become so with more typing. The
        // setter does not store it.
        QTest::newRow("ends in @") << "admin@"
                                   << "admin@" << false << true << before;
        QTest::newRow("ends in +") << "admin+"
                                   << "admin+" << false << true << before;
        QTest::newRow("no dot after @ yet") << "admin@example"
                                            << "admin@example" << false << true << before;
        QTest::newRow("no @ yet") << "admin.example.com"
                                  << "admin.example.com" << false << true << before;
        // One more letter would make this valid, yet it is not counted as incomplete: once there
        // is a dot after the at sign, the address is simply wrong.
        QTest::newRow("one-letter suffix") << "admin@example.c"
                                           << "admin@example.c" << false << false << before;
        QTest::newRow("empty never clears") << ""
                                            << "" << false << true << before;
        // The Cyrillic letters are dropped and nothing is left before the at sign. More typing at
        // the end cannot repair that, so it is neither valid nor incomplete.
        QTest::newRow("non-ASCII local part dropped")
                << QStringLiteral("\u0438\u043c\u044f@example.com") << "@example.com" << false
                << false << before;
    }

    void acmeEmail()
    {
        QFETCH(QString, input);
        QFETCH(QString, sanitized);
        QFETCH(bool, valid);
        QFETCH(bool, incomplete);
        QFETCH(QString, storedAfterSet);

        TProxyConfigModel editor;
        QCOMPARE(editor.sanitizeAcmeEmailFieldText(input), sanitized);
        QCOMPARE(editor.isValidAcmeEmail(input), valid);
        QCOMPARE(editor.isAcmeEmailTypingIncomplete(input), incomplete);

        const QString before = QStringLiteral("old@example.org");
        editor.setAcmeEmail(before);
        QSignalSpy changed(&editor, &TProxyConfigModel::changed);
        editor.setAcmeEmail(input);
        QCOMPARE(editor.getAcmeEmail(), storedAfterSet);
        QCOMPARE(changed.count(), storedAfterSet == before ? 0 : 1);
    }

    void carrierMode_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("label");

        QTest::newRow("https") << "https" << true << "HTTPS";
        QTest::newRow("https-lanes") << "https-lanes" << true << "HTTPS lanes";
        QTest::newRow("websocket") << "websocket" << true << "WebSocket";
        QTest::newRow("websocket-lanes") << "websocket-lanes" << true << "WebSocket lanes";
        // Modes must match exactly, with no change of case and no trimming. The label "HTTPS" in
        // these last rows is the fallback for an unknown mode, not a sign that the text was
        // recognised.
        QTest::newRow("capitals") << "HTTPS" << false << "HTTPS";
        QTest::newRow("padded") << " websocket" << false << "HTTPS";
        QTest::newRow("unknown") << "quic" << false << "HTTPS";
        QTest::newRow("empty") << "" << false << "HTTPS";
    }

    void carrierMode()
    {
        QFETCH(QString, mode);
        QFETCH(bool, valid);
        QFETCH(QString, label);

        // Labels are the transports' names in every language: a translator
        // that marks what it translates must leave them alone.
        MarkingTranslator translator;
        // Installed before the editor is created, so a label translated during construction would
        // be marked too.
        QCoreApplication::installTranslator(&translator);
        TProxyConfigModel editor;
        QCOMPARE(editor.isValidCarrierMode(mode), valid);
        QCOMPARE(editor.carrierModeLabel(mode), label);
        QCoreApplication::removeTranslator(&translator);

        const QString before = QStringLiteral("websocket-lanes");
        editor.setCarrierMode(before);
        QSignalSpy changed(&editor, &TProxyConfigModel::changed);
        editor.setCarrierMode(mode);
        QCOMPARE(editor.getCarrierMode(), valid ? mode : before);
        // "websocket-lanes" is both a row and the starting value. It is valid but changes nothing,
        // hence the second condition.
        QCOMPARE(changed.count(), valid && mode != before ? 1 : 0);
    }

    void workers_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("sanitized");

        // The input goes through three steps: drop what is not a digit, read the rest as an int,
        // then bring it into 1 to 32. Text with no digits reads as 0 and ends at 1.
        QTest::newRow("empty") << ""
                               << "1";
        QTest::newRow("zero") << "0"
                              << "1";
        QTest::newRow("letters") << "abc"
                                 << "1";
        QTest::newRow("leading zeros") << "007"
                                       << "7";
        QTest::newRow("upper bound") << "32"
                                     << "32";
        QTest::newRow("above the bound") << "40"
                                         << "32";
        QTest::newRow("minus sign dropped") << "-5"
                                            << "5";
        // Digits are joined across the letter: "1x2" becomes "12", not "1".
        QTest::newRow("digits around letters") << "1x2"
                                               << "12";
        // Still fits an int, so it is read and brought down to 32. The next row does not fit, the
        // conversion fails with 0, and the result is 1 instead of 32.
        QTest::newRow("largest int") << "2147483647"
                                     << "32";
        QTest::newRow("beyond int") << "99999999999"
                                    << "1";
        // QChar::isDigit keeps these, QString::toInt does not read them.
        QTest::newRow("Arabic-Indic digits") << QStringLiteral("\u0663\u0662") << "1";
        QTest::newRow("full-width digit") << QStringLiteral("\uff13") << "1";
        // One digit that toInt cannot read spoils the whole number: the result is 1, not the 5 in
        // front.
        QTest::newRow("ASCII and Arabic-Indic mixed") << QStringLiteral("5\u0663") << "1";
    }

    void workers()
    {
        QFETCH(QString, input);
        QFETCH(QString, sanitized);

        TProxyConfigModel editor;
        QCOMPARE(editor.sanitizeWorkersFieldText(input), sanitized);

        const QString before = QStringLiteral("5");
        editor.setWorkers(before);
        QSignalSpy changed(&editor, &TProxyConfigModel::changed);
        editor.setWorkers(input);
        QCOMPARE(editor.getProtocolConfig().workers, sanitized);
        QCOMPARE(editor.getWorkers(), sanitized);
        // The setter stores the repaired text and refuses nothing. For "-5" the repaired text is
        // "5", the same as before, so no signal is expected.
        QCOMPARE(changed.count(), sanitized == before ? 0 : 1);
        QCOMPARE(editor.maxWorkers(), 32);
    }

    // Ports are taken whole or not at all; empty stands for the default.
    void ports_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("stored");

        QTest::newRow("port") << "8443"
                              << "8443";
        QTest::newRow("empty: the default") << ""
                                            << "";
        // The expected "1" is the port stored beforehand, so it stands for a refusal. 65536 is one
        // above the highest port, and " 80 80 " must not be squeezed into 8080.
        for (const char *bad : { "abc", " 80 80 ", "123456", "0", "65536", "443\n", "-1" })
            QTest::addRow("'%s' refused", bad) << QString::fromLatin1(bad) << "1";
        QTest::newRow("non-ASCII digits refused") << QStringLiteral("\u0664\u0664\u0663") << "1";
    }

    void ports()
    {
        QFETCH(QString, input);
        QFETCH(QString, stored);

        TProxyConfigModel editor;
        // portError and the setters disagree about empty text on purpose: portError reports it,
        // while the setters accept it as the default. For "0" the stored value stays "1", so a
        // message is expected.
        QCOMPARE(editor.portError(input).isEmpty(), !input.isEmpty() && stored == input);

        editor.setPort(QStringLiteral("1"));
        editor.setHttpPort(QStringLiteral("1"));
        QSignalSpy changed(&editor, &TProxyConfigModel::changed);
        editor.setPort(input);
        editor.setHttpPort(input);
        // Two setters are called, so an accepted input gives one signal for each field and a
        // refused one gives none.
        QCOMPARE(changed.count(), stored == "1" ? 0 : 2);
        QCOMPARE(editor.getProtocolConfig().port, stored);
        // The configuration keeps the empty text. The default appears in the property and is not
        // written into what is stored.
        QCOMPARE(editor.getProtocolConfig().httpPort, stored);
        // An empty port reads as the default.
        QCOMPARE(editor.property("port").toString(), stored.isEmpty() ? "443" : stored);
        QCOMPARE(editor.property("httpPort").toString(), stored.isEmpty() ? "80" : stored);
    }

    void loadFromConfigObject_data()
    {
        QTest::addColumn<QJsonObject>("config");
        QTest::addColumn<QJsonObject>("expectedProtocol");

        // A missing "tproxy" entry and one that is not an object, as in the next row, load alike:
        // ports, mode, workers and the enabled flag get defaults. Fields left empty, such as the
        // secret and the host name, are absent from the JSON rather than written as "".
        QTest::newRow("no tproxy object") << QJsonObject{ { "container", "corvane-tproxy" } }
                                          << QJsonObject{ { "port", "443" },
                                                          { "tproxy_http_port", "80" },
                                                          { "tproxy_carrier_mode", "https" },
                                                          { "tproxy_workers", "1" },
                                                          { "tproxy_is_enabled", true } };
        QTest::newRow("tproxy not an object") << QJsonObject{ { "tproxy", "text" } }
                                              << QJsonObject{ { "port", "443" },
                                                              { "tproxy_http_port", "80" },
                                                              { "tproxy_carrier_mode", "https" },
                                                              { "tproxy_workers", "1" },
                                                              { "tproxy_is_enabled", true } };
        // Every value differs from its default, including the disabled flag, so a field that was
        // reset or skipped on load would show up.
        const QJsonObject full{ { "port", "8443" },
                                { "tproxy_http_port", "8080" },
                                { "tproxy_secret", "0123456789abcdef0123456789abcdef" },
                                { "tproxy_hostname", "proxy.example.com" },
                                { "tproxy_acme_email", "admin@example.com" },
                                { "tproxy_carrier_mode", "websocket" },
                                { "tproxy_workers", "4" },
                                { "tproxy_tg_link", "tg://webproxy?server=proxy.example.com" },
                                { "tproxy_tme_link", "https://t.me/webproxy?server=x" },
                                { "tproxy_is_enabled", false } };
        QTest::newRow("everything set is kept") << QJsonObject{ { "tproxy", full } } << full;
    }

    void loadFromConfigObject()
    {
        QFETCH(QJsonObject, config);
        QFETCH(QJsonObject, expectedProtocol);

        TProxyConfigModel editor;
        QSignalSpy changed(&editor, &TProxyConfigModel::changed);
        editor.updateModel(config);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(editor.getProtocolConfig().toJson(), expectedProtocol);
        QCOMPARE(editor.isEnabled(), expectedProtocol.value("tproxy_is_enabled").toBool());
        QCOMPARE(editor.tgLink(), expectedProtocol.value("tproxy_tg_link").toString());
        QCOMPARE(editor.tmeLink(), expectedProtocol.value("tproxy_tme_link").toString());

        // Saving writes the working copy under "tproxy" and keeps the rest.
        editor.setWorkers(QStringLiteral("9"));
        // "9" differs from the loaded worker counts of 1 and 4, so an unsaved edit would be
        // noticed. Foreign keys such as "container" must survive, and a "tproxy" that held text is
        // replaced by an object.
        QJsonObject expectedSaved = config;
        QJsonObject protocol = expectedProtocol;
        protocol.insert("tproxy_workers", "9");
        expectedSaved.insert("tproxy", protocol);
        QCOMPARE(editor.getConfig(), expectedSaved);
    }

    void loadProtocolConfigFillsNothing()
    {
        TProxyConfigModel editor;
        QSignalSpy changed(&editor, &TProxyConfigModel::changed);
        // Unlike the JSON overload, this one takes the struct as it is. The configuration stays
        // empty apart from the enabled flag, while the getters below still answer with defaults.
        editor.updateModel(DockerContainer::TProxy, TProxyProtocolConfig{});
        QCOMPARE(changed.count(), 1);
        QCOMPARE(editor.getProtocolConfig().toJson(),
                 (QJsonObject{ { "tproxy_is_enabled", true } }));
        QCOMPARE(editor.getPort(), QStringLiteral("443"));
        QCOMPARE(editor.getHttpPort(), QStringLiteral("80"));
        QCOMPARE(editor.getCarrierMode(), QStringLiteral("https"));
        QCOMPARE(editor.getWorkers(), QStringLiteral("1"));
        QCOMPARE(editor.getSecret(), QString());

        QCOMPARE(editor.defaultPort(), QStringLiteral("443"));
        QCOMPARE(editor.defaultHttpPort(), QStringLiteral("80"));
        QCOMPARE(editor.defaultWorkers(), QStringLiteral("1"));
        QCOMPARE(editor.carrierModeHttps(), QStringLiteral("https"));

        // A new configuration is already enabled, so setting true again must not signal. The count
        // stays at the one from the load.
        editor.setEnabled(true);
        QCOMPARE(changed.count(), 1);
        editor.setEnabled(false);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(editor.getProtocolConfig().isEnabled, false);
    }

    void secrets_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<bool>("accepted");

        // Accepted secrets are exactly 32 hexadecimal digits. Either case passes and is stored as
        // typed; blanks, a line break or one digit more or less is refused without trimming.
        QTest::newRow("lower case") << "0123456789abcdef0123456789abcdef" << true;
        QTest::newRow("capitals kept") << "0123456789ABCDEF0123456789ABCDEF" << true;
        QTest::newRow("trailing space") << "0123456789abcdef0123456789abcdef " << false;
        QTest::newRow("trailing line break") << "0123456789abcdef0123456789abcdef\n" << false;
        QTest::newRow("31 digits") << "0123456789abcdef0123456789abcde" << false;
        QTest::newRow("33 digits") << "0123456789abcdef0123456789abcdef0" << false;
        QTest::newRow("not hex") << "0123456789abcdef0123456789abcdeg" << false;
        QTest::newRow("empty") << "" << false;
    }

    void secrets()
    {
        QFETCH(QString, raw);
        QFETCH(bool, accepted);

        TProxyConfigModel editor;
        const QString before = QStringLiteral("ffffffffffffffffffffffffffffffff");
        editor.setSecret(before);
        QSignalSpy changed(&editor, &TProxyConfigModel::changed);
        QCOMPARE(editor.validateAndSetSecret(raw), accepted);
        QCOMPARE(editor.getSecret(), accepted ? raw : before);
        QCOMPARE(changed.count(), accepted ? 1 : 0);
        // An empty secret must not wipe a stored one. The value and the signal count stay as they
        // were after the call above, whether that call was accepted or not.
        editor.setSecret(QString());
        QCOMPARE(editor.getSecret(), accepted ? raw : before);
        QCOMPARE(changed.count(), accepted ? 1 : 0);
    }

    void generatedSecrets()
    {
        TProxyConfigModel editor;
        QSignalSpy changed(&editor, &TProxyConfigModel::changed);
        // anchoredPattern ties the match to the whole text. Without it a longer secret would pass,
        // because 32 matching characters inside it would be enough.
        const QRegularExpression form(
                QRegularExpression::anchoredPattern(QStringLiteral("[0-9a-f]{32}")));
        QSet<QString> seen;
        // 32 hexadecimal digits are 128 bits, so with random secrets a repeat within 1000 is
        // practically impossible. A smaller set at the end points to a generator that repeats
        // itself.
        for (int i = 0; i < 1000; ++i) {
            editor.generateSecret();
            QVERIFY2(form.match(editor.getSecret()).hasMatch(), qPrintable(editor.getSecret()));
            seen.insert(editor.getSecret());
        }
        QCOMPARE(seen.size(), 1000);
        // Generating stores the secret at once and signals once per call, so the page needs no
        // separate setter call.
        QCOMPARE(changed.count(), 1000);
    }
};

// Starts a QCoreApplication without a GUI, which also gives installTranslator the application
// object it needs. The moc output is included below because the test class is declared in a source
// file and not in a header.
QTEST_GUILESS_MAIN(TestTProxyConfigModel)
#include "tst_tproxyconfigmodel.moc"
