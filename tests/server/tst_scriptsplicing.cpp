/*
 * Fills shell scripts and configuration texts through ScriptSplicing and checks either the exact
 * result or the refusal. Where a script has to work, a real bash runs it, so what counts is the
 * text the shell prints and not the quoting chosen on the way. Two rules are tested apart: what
 * the place in the script allows (bare word, quotes, here-document, comment) and what the field
 * behind a name allows wherever it lands. The last two tests cover how the order of the list
 * decides between names that begin alike, and a whole configuration file written through a
 * here-document.
 */
#include "server/scriptsplicing.h"

#include <QProcess>
#include <QTest>

using namespace corvane;

namespace {

// What bash makes of a filled script: its standard output.
QString runBash(const QString &script)
{
    // The script goes to bash as the single argument after -c, so nothing splits or unquotes it on
    // the way. A bash must be found on the PATH of the machine running the tests.
    QProcess bash;
    bash.start(QStringLiteral("bash"), { QStringLiteral("-c"), script });
    // waitForFinished also returns false when bash could not be started, not just after 30
    // seconds. The marker text equals no expected output, so the row fails with a readable reason
    // instead of comparing against an empty text.
    if (!bash.waitForFinished(30000))
        return QStringLiteral("<bash did not finish>");
    // Standard error and the exit code are not looked at, so a syntax error in a filled script
    // shows up only as missing or shortened output.
    return QString::fromUtf8(bash.readAllStandardOutput());
}

} // namespace

// Qt Test runs every private slot as a test. A slot ending in _data runs first and fills the
// table, then the slot without the suffix runs once for each row.
class TestScriptSplicing : public QObject
{
    Q_OBJECT

private slots:
    // A script with one placeholder, a value, and either the exact output of
    // bash running the filled script or a refusal (null expected output).
    void placesInScripts_data()
    {
        // Column names and types must match the QFETCH lines of placesInScripts. A script that
        // should print nothing would need "" as its expected text, because QString() is null and
        // stands for a refusal.
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        // printf repeats its format for each further argument, so the brackets show word
        // splitting: a value "a b" that fell apart would print "[a][b]" instead of "[a b]".
        const QString word = "printf '[%s]' $SFTP_PASSWORD";
        QTest::newRow("word, plain value") << word << "abc.1"
                                           << "[abc.1]";
        // Merely wrapping this value in single quotes would end the quoting at the apostrophe and
        // leave the semicolon to the shell.
        QTest::newRow("word, quote and semicolon") << word << "it's; echo x"
                                                   << "[it's; echo x]";
        // Left unquoted, the blanks would be lost and the star would turn into the file names of
        // the current directory.
        QTest::newRow("word, blanks and glob") << word << " a  * b "
                                               << "[ a  * b ]";
        QTest::newRow("word, backquote") << word << "`id`"
                                         << "[`id`]";
        // A dollar sign is refused even in a bare word, where the backquote of the row before is
        // carried over as plain text.
        QTest::newRow("word, command substitution") << word << "$(id)" << QString();
        // printf fills a missing argument with an empty text, so "[]" comes out whether the value
        // becomes an empty argument or none at all.
        QTest::newRow("word, empty") << word << ""
                                     << "[]";
        // The semicolon of the script itself must keep its meaning: the value stays one argument
        // and the second printf adds the x.
        QTest::newRow("word before a semicolon") << "printf '[%s]' $SFTP_PASSWORD; printf x"
                                                 << "a b"
                                                 << "[a b]x";
        // Here the placeholder has text glued to both sides. The quote and the semicolon that pass
        // when the placeholder is a word of its own are refused in this place.
        const QString inWord = "printf '[%s]' user:$SFTP_PASSWORD:x";
        QTest::newRow("in a word, plain") << inWord << "abc"
                                          << "[user:abc:x]";
        QTest::newRow("in a word, semicolon") << inWord << "a;b" << QString();
        QTest::newRow("in a word, quote") << inWord << "a'b" << QString();
        // Between single quotes bash takes everything literally up to the next single quote, so
        // the semicolon and the double quote pass and the single quote is refused.
        const QString single = "printf '[%s]' 'x $SFTP_PASSWORD y'";
        QTest::newRow("single quotes, semicolon and double quote") << single << "a;\"b"
                                                                   << "[x a;\"b y]";
        QTest::newRow("single quotes, single quote") << single << "a'b" << QString();
        // Between double quotes a blank or a semicolon is plain text, but the double quote,
        // backquote, backslash and dollar sign keep a meaning. Each of these four has its own
        // refusal row.
        const QString dq = "printf '[%s]' \"x $SFTP_PASSWORD y\"";
        QTest::newRow("double quotes, blank and semicolon") << dq << "a ;b"
                                                            << "[x a ;b y]";
        QTest::newRow("double quotes, double quote") << dq << "a\"b" << QString();
        QTest::newRow("double quotes, backquote") << dq << "a`b" << QString();
        QTest::newRow("double quotes, backslash") << dq << "a\\" << QString();
        QTest::newRow("double quotes, dollar") << dq << "$(id)" << QString();
        // Inside $( ) quoting starts afresh, so the placeholder is a bare word again although the
        // outer double quotes are still open. Treated as double-quoted text, the value would split
        // at its blank and the part after the semicolon would run as a command.
        QTest::newRow("inside a command substitution")
                << "printf '[%s]' \"$(printf %s $SFTP_PASSWORD)\""
                << "a b;c"
                << "[a b;c]";
        QTest::newRow("after a backslash, plain") << "printf '[%s]' x\\$SFTP_PASSWORD"
                                                  << "ab"
                                                  << "[xab]";
        QTest::newRow("after a backslash, semicolon") << "printf '[%s]' x\\$SFTP_PASSWORD"
                                                      << "a;b" << QString();
        // Whatever stands after the # is ignored up to the end of the line, so this value may hold
        // a semicolon and still leaves the output at "a".
        QTest::newRow("comment") << "printf a # $SFTP_PASSWORD"
                                 << "x; y"
                                 << "a";
        // With an unquoted delimiter bash still expands dollar signs, backquotes and backslashes
        // in the body, while quotes and semicolons are plain text. The closing printf proves that
        // the document ended where it should and the script went on.
        const QString hereDoc = "cat <<EOF\nline $SFTP_PASSWORD\nEOF\nprintf end";
        QTest::newRow("here-document, quote and semicolon") << hereDoc << "a'b;\"c"
                                                            << "line a'b;\"c\nend";
        QTest::newRow("here-document, backquote") << hereDoc << "`id`" << QString();
        QTest::newRow("here-document, backslash") << hereDoc << "a\\b" << QString();
        // A quoted delimiter switches all expansion off, so backquotes and backslashes pass too.
        // The name changes as well, because this one accepts line breaks according to fields_data.
        const QString literalDoc =
                "cat <<'EOF'\nline $OPENVPN_ADDITIONAL_SERVER_CONFIG\nEOF\nprintf end";
        QTest::newRow("quoted here-document, lines and backquote")
                << literalDoc << "push a\n`b` \\c"
                << "line push a\n`b` \\c\nend";
        // The second line of the value equals the delimiter. It would close the document early and
        // hand the third line to the shell as a command.
        QTest::newRow("quoted here-document, delimiter line")
                << literalDoc << "a\nEOF\nrm -rf /tmp/nothing" << QString();
        // An unset value, as a default configuration holds it (a null text),
        // inserts nothing wherever it stands.
        QTest::newRow("unset, word") << word << QString() << "[]";
        QTest::newRow("unset, in a word") << inWord << QString() << "[user::x]";
        QTest::newRow("unset, double quotes") << dq << QString() << "[x  y]";
        QTest::newRow("unset, here-document") << hereDoc << QString() << "line \nend";
        // The same name takes two lines in the quoted here-document above, so this refusal comes
        // from the place and not from the field.
        QTest::newRow("word, two lines") << "printf '[%s]' $OPENVPN_ADDITIONAL_SERVER_CONFIG"
                                         << "a\nb" << QString();
    }
    void placesInScripts()
    {
        QFETCH(QString, script);
        QFETCH(QString, value);
        QFETCH(QString, expected);
        // The table has no column for the name; it is read off the script. A new row must
        // therefore use one of these two names, or this line has to be extended.
        const QString name = script.contains("$SFTP_PASSWORD")
                ? "$SFTP_PASSWORD"
                : "$OPENVPN_ADDITIONAL_SERVER_CONFIG";
        // Neither branch below expects UnknownError, so a call that left the variable untouched
        // would fail the row either way.
        ErrorCode error = ErrorCode::UnknownError;
        const QString filled = ScriptSplicing::fillScript(script, { { name, value } }, error);
        // Both names used in this table are expected to give InternalError, unlike the names in
        // refusalNamesTheField_data that have an error of their own.
        if (expected.isNull()) {
            QCOMPARE(error, ErrorCode::InternalError);
            QVERIFY(filled.isEmpty());
            return;
        }
        // QCOMPARE leaves the function when it fails, so bash never gets a script whose filling
        // reported an error.
        QCOMPARE(error, ErrorCode::NoError);
        QCOMPARE(runBash(filled), expected);
    }

    // A refused value names the settings field it came from, so the page can
    // say what to correct; a value no page edits stays an internal error.
    void refusalNamesTheField_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<ErrorCode>("error");
        // The port rows sit at and beyond the limits: 0 is just below the lowest accepted port,
        // 65536 just above the highest, 65535.
        QTest::newRow("CWG port 0") << "$CWG_SERVER_PORT"
                                    << "0" << ErrorCode::ServerSettingPortRefused;
        QTest::newRow("WireGuard port 65536") << "$WIREGUARD_SERVER_PORT"
                                              << "65536" << ErrorCode::ServerSettingPortRefused;
        QTest::newRow("OpenVPN port 99999") << "$OPENVPN_PORT"
                                            << "99999" << ErrorCode::ServerSettingPortRefused;
        QTest::newRow("subnet") << "$CWG_SUBNET_IP"
                                << "10.8.1.x" << ErrorCode::ServerSettingSubnetRefused;
        QTest::newRow("certificate host") << "$TPROXY_HOSTNAME"
                                          << "a b" << ErrorCode::ServerSettingHostNameRefused;
        QTest::newRow("public host") << "$MTPROXY_PUBLIC_HOST"
                                     << "a;b" << ErrorCode::ServerSettingPublicHostRefused;
        QTest::newRow("magic header") << "$INIT_PACKET_MAGIC_HEADER"
                                      << "1;2" << ErrorCode::ServerSettingParameterRefused;
        QTest::newRow("e-mail") << "$TPROXY_ACME_EMAIL"
                                << "no at" << ErrorCode::ServerSettingEmailRefused;
        QTest::newRow("container name: no page edits it") << "$CONTAINER_NAME"
                                                          << "a b" << ErrorCode::InternalError;
    }
    void refusalNamesTheField()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(ErrorCode, error);
        // The name alone decides which error is reported, without a look at the value. The calls
        // below must then come back with that same error.
        QCOMPARE(ScriptSplicing::refusalError(name), error);
        // The first value passes; the refused one decides, in a script and in a file.
        const ScriptVars vars = { { "$SFTP_PORT", "22" }, { name, value } };
        // Both placeholders are bare words, where placesInScripts lets blanks and semicolons
        // through, so a refusal here is due to the field.
        const QString text = QStringLiteral("printf '%s %s' $SFTP_PORT ") + name;
        ErrorCode found = ErrorCode::NoError;
        QVERIFY(ScriptSplicing::fillScript(text, vars, found).isEmpty());
        QCOMPARE(found, error);
        // Reset so that the error of the script call cannot pass for one reported by the file
        // call.
        found = ErrorCode::NoError;
        QVERIFY(ScriptSplicing::fillFile(text, vars, found).isEmpty());
        QCOMPARE(found, error);
    }

    // Field checks: what may stand for each kind of name, wherever it lands.
    void fields_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("valid");
        QTest::newRow("port") << "$OPENVPN_PORT"
                              << "1194" << true;
        QTest::newRow("port 0") << "$OPENVPN_PORT"
                                << "0" << false;
        QTest::newRow("port too big") << "$OPENVPN_PORT"
                                      << "65536" << false;
        // The text begins with a valid number, so a check that read only the leading digits would
        // let the rest through.
        QTest::newRow("port with text") << "$SFTP_PORT"
                                        << "22; id" << false;
        // Empty passes although 0 does not, in line with the rule that an unset value inserts
        // nothing.
        QTest::newRow("empty port") << "$SFTP_PORT"
                                    << "" << true;
        QTest::newRow("transport") << "$OPENVPN_TRANSPORT_PROTO"
                                   << "tcp" << true;
        // The line break would put a second directive into the configuration file.
        QTest::newRow("transport other") << "$OPENVPN_TRANSPORT_PROTO"
                                         << "udp\npush x" << false;
        QTest::newRow("hex id") << "$MTPROXY_SECRET"
                                << "ee00ff" << true;
        QTest::newRow("hex id with blank") << "$MTPROXY_TAG"
                                           << "ab cd" << false;
        QTest::newRow("hex list") << "$TELEMT_ADDITIONAL_SECRETS"
                                  << "aa,bb" << true;
        // Two commas in a row mean an empty item, which is refused. The telemt and mtProxy rows of
        // the other test expect empty secrets to be dropped before joining.
        QTest::newRow("hex list broken") << "$TELEMT_ADDITIONAL_SECRETS"
                                         << "aa,,bb" << false;
        QTest::newRow("host name") << "$TPROXY_HOSTNAME"
                                   << "vpn.example.org" << true;
        QTest::newRow("host name with quote") << "$TPROXY_HOSTNAME"
                                              << "a'.example.org" << false;
        QTest::newRow("address v6") << "$REMOTE_HOST"
                                    << "2001:db8::1" << true;
        QTest::newRow("address with command") << "$SERVER_IP_ADDRESS"
                                              << "1.2.3.4;id" << false;
        QTest::newRow("e-mail") << "$TPROXY_ACME_EMAIL"
                                << "admin+x@example.org" << true;
        QTest::newRow("e-mail with command") << "$TPROXY_ACME_EMAIL"
                                             << "a@b.org$(id)" << false;
        QTest::newRow("e-mail without domain") << "$TPROXY_ACME_EMAIL"
                                               << "admin@" << false;
        QTest::newRow("range") << "$REKEY_AFTER_TIME"
                               << "100-120" << true;
        QTest::newRow("range with text") << "$REKEY_AFTER_TIME"
                                         << "1-2 x" << false;
        QTest::newRow("junk tags") << "$SPECIAL_JUNK_1"
                                   << "<r 2><b 0x8580>" << true;
        QTest::newRow("junk tags with line") << "$SPECIAL_JUNK_1"
                                             << "<r 2>\nPostUp = x" << false;
        // The value is the complete directive, so the blank after "users" and the colons belong to
        // it, while a blank or double quote inside the password is refused.
        QTest::newRow("socks5 users") << "$SOCKS5_USER"
                                      << "users a:CL:b!c" << true;
        QTest::newRow("socks5 password with blank") << "$SOCKS5_USER"
                                                    << "users a:CL:b c" << false;
        QTest::newRow("socks5 password with quote") << "$SOCKS5_USER"
                                                    << "users a:CL:b\"c" << false;
        QTest::newRow("sftp user") << "$SFTP_USER"
                                   << "sftp_user" << true;
        QTest::newRow("sftp user with colon") << "$SFTP_USER"
                                              << "a:b" << false;
        QTest::newRow("sftp password with colon") << "$SFTP_PASSWORD"
                                                  << "a:b" << false;
        QTest::newRow("ncp-disable") << "$OPENVPN_NCP_DISABLE"
                                     << "ncp-disable" << true;
        QTest::newRow("ncp-disable other") << "$OPENVPN_NCP_DISABLE"
                                           << "script-security 2" << false;
        QTest::newRow("cipher") << "$OPENVPN_CIPHER"
                                << "AES-256-GCM" << true;
        QTest::newRow("cipher with line") << "$OPENVPN_CIPHER"
                                          << "AES\nup /bin/sh" << false;
        QTest::newRow("additional config lines") << "$OPENVPN_ADDITIONAL_SERVER_CONFIG"
                                                 << "a\nb" << true;
        // This name takes line breaks, but still no dollar sign, so an inserted value cannot bring
        // in a further placeholder.
        QTest::newRow("dollar anywhere") << "$OPENVPN_ADDITIONAL_SERVER_CONFIG"
                                         << "x $OPENVPN_PORT" << false;
        // A name without a rule of its own falls back to a general one: a single line passes, a
        // line break does not.
        QTest::newRow("unknown name, one line") << "$SOMETHING_ELSE"
                                                << "a b" << true;
        QTest::newRow("unknown name, two lines") << "$SOMETHING_ELSE"
                                                 << "a\nb" << false;
    }
    void fields()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(bool, valid);
        QCOMPARE(ScriptSplicing::isValidFieldValue(name, value), valid);
        // a value refused by its field is refused in a file and in a script
        ErrorCode error = ErrorCode::UnknownError;
        ScriptSplicing::fillFile("x " + name + " y", { { name, value } }, error);
        QCOMPARE(error == ErrorCode::NoError, valid);
        // A quoted here-document is the most tolerant place, so a refusal here again points to the
        // field and not to the place.
        ScriptSplicing::fillScript("cat <<'EOF'\n" + name + "\nEOF\n", { { name, value } }, error);
        QCOMPARE(error == ErrorCode::NoError, valid);
    }

    // The order of the list still decides which name a "$" starts.
    void listOrder()
    {
        ErrorCode error = ErrorCode::UnknownError;
        const QString text = "w=$MTPROXY_WORKERS_MODE n=$MTPROXY_WORKERS";
        // One name is the beginning of the other, and at each "$" the first fitting entry of the
        // list wins. With the longer name first both are filled properly.
        QCOMPARE(ScriptSplicing::fillFile(
                         text, { { "$MTPROXY_WORKERS_MODE", "auto" }, { "$MTPROXY_WORKERS", "2" } },
                         error),
                 QString("w=auto n=2"));
        // With the shorter name first, $MTPROXY_WORKERS already fits at the start of
        // $MTPROXY_WORKERS_MODE, is replaced by 2 and leaves "_MODE" behind. A list must therefore
        // hold the longer name before the shorter one.
        QCOMPARE(ScriptSplicing::fillFile(
                         text, { { "$MTPROXY_WORKERS", "2" }, { "$MTPROXY_WORKERS_MODE", "auto" } },
                         error),
                 QString("w=2_MODE n=2"));
        // names nobody supplies stay for the remote shell
        QCOMPARE(ScriptSplicing::fillScript("echo $HOME $UNKNOWN", { { "$OPENVPN_PORT", "1" } },
                                            error),
                 QString("echo $HOME $UNKNOWN"));
        QCOMPARE(error, ErrorCode::NoError);
    }

    // A here-document writing a file: every value lands in it as it is.
    void configurationFileThroughHereDocument()
    {
        // The delimiter is unquoted, so the values have to do without characters bash would
        // expand. The double quotes and the line break in the additional configuration are plain
        // text there.
        const QString script = "cat <<EOF\nport $OPENVPN_PORT\nproto $OPENVPN_TRANSPORT_PROTO\n"
                               "$OPENVPN_TLS_AUTH\n$OPENVPN_ADDITIONAL_SERVER_CONFIG\nEOF\n";
        ErrorCode error = ErrorCode::UnknownError;
        const QString filled = ScriptSplicing::fillScript(
                script,
                { { "$OPENVPN_PORT", "443" },
                  { "$OPENVPN_TRANSPORT_PROTO", "tcp" },
                  { "$OPENVPN_TLS_AUTH", "tls-auth /opt/corvane/openvpn/ta.key 0" },
                  { "$OPENVPN_ADDITIONAL_SERVER_CONFIG",
                    "push \"route 10.0.0.0 255.0.0.0\"\nverb 3" } },
                error);
        QCOMPARE(error, ErrorCode::NoError);
        QCOMPARE(runBash(filled),
                 QString("port 443\nproto tcp\ntls-auth /opt/corvane/openvpn/ta.key 0\n"
                         "push \"route 10.0.0.0 255.0.0.0\"\nverb 3\n"));
    }
};

// Creates a main function with a core application only, so no display is needed. The moc output is
// included after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestScriptSplicing)
#include "tst_scriptsplicing.moc"
