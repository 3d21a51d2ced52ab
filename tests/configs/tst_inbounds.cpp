// The local SOCKS inbound of an Xray client document: reading its credentials
// and securing it with a fresh port and password authentication.
#include "configs/inbounds.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTest>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace corvane::serialization::inbounds;

namespace {

// Malformed text aborts the whole run through qFatal, so a typing slip in a table cannot pass as
// an empty document.
QJsonObject parse(const QString &text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        qFatal("bad JSON in a test table: %s", qPrintable(error.errorString()));
    return document.object();
}

// Lowers the open-file limit to the descriptors in use while it lives, so the
// next socket cannot be made: the one way a loopback listen fails for real.
class NoMoreDescriptors
{
public:
    NoMoreDescriptors()
    {
        ::getrlimit(RLIMIT_NOFILE, &m_saved);
        // F_DUPFD from 0 yields the lowest free descriptor number. The limit is one above the
        // highest number allowed: if 7 is the lowest free, a limit of 7 permits 0 to 6, which are
        // all taken. The duplicate has to be closed, as it was needed only for its number.
        const int lowestFree = ::fcntl(0, F_DUPFD, 0);
        ::close(lowestFree);
        // Only the soft limit is lowered. The hard limit stays as saved, so the destructor may
        // raise the soft one again without privileges.
        rlimit lowered = m_saved;
        lowered.rlim_cur = rlim_t(lowestFree);
        ::setrlimit(RLIMIT_NOFILE, &lowered);
    }
    ~NoMoreDescriptors() { ::setrlimit(RLIMIT_NOFILE, &m_saved); }

private:
    rlimit m_saved{};
};

// Generated user names are 16 lowercase hex digits and passwords 32. The anchors make a longer or
// shorter value fail.
const QRegularExpression userPattern(QStringLiteral("^[0-9a-f]{16}$"));
const QRegularExpression passPattern(QStringLiteral("^[0-9a-f]{32}$"));

} // namespace

// Feeds whole documents to the inbound functions. The reading slots check what is found in a
// document; the securing slots also check that the edited document and the returned credentials
// agree, since both must name the same port and account.
class tst_Inbounds : public QObject
{
    Q_OBJECT

private slots:
    void credentials_data();
    void credentials();
    void ensure_data();
    void ensure();
    void secondCallKeepsCredentialsAndProbesAgain();
    void failedProbeIsAValueAndChangesNothing();
    void generatedEntry();
};

// 10808 is the port reported whenever there is no SOCKS inbound or its port is not a number; user
// and password fall back to empty text.
void tst_Inbounds::credentials_data()
{
    QTest::addColumn<QString>("config");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("pass");
    QTest::addColumn<int>("port");

    QTest::newRow("empty document") << "{}"
                                    << ""
                                    << "" << 10808;
    QTest::newRow("inbounds not an array") << R"({"inbounds":{"protocol":"socks"}})"
                                           << ""
                                           << "" << 10808;
    // The HTTP inbound has a full account and a port, and neither may leak into the result.
    QTest::newRow("no socks inbound") << R"({"inbounds":[{"protocol":"http","port":8080,
                   "settings":{"accounts":[{"user":"u","pass":"p"}]}}]})"
                                      << ""
                                      << "" << 10808;
    QTest::newRow("socks without port or settings") << R"({"inbounds":[{"protocol":"socks"}]})"
                                                    << ""
                                                    << "" << 10808;
    QTest::newRow("port as text reads as the default")
            << R"({"inbounds":[{"protocol":"socks","port":"1080"}]})"
            << ""
            << "" << 10808;
    // The number 7 in the array is skipped, "Socks" matches despite its capital, and the first
    // account of that inbound wins. The later inbound on port 2000 is not consulted.
    QTest::newRow("first account, first socks inbound")
            << R"({"inbounds":[7,{"protocol":"http","port":1},
                   {"protocol":"Socks","port":1080,"settings":{"accounts":
                     [{"user":"a","pass":"b"},{"user":"c","pass":"d"}]}},
                   {"protocol":"socks","port":2000,"settings":{"accounts":[{"user":"x","pass":"y"}]}}]})"
            << "a"
            << "b" << 1080;
    // Each member falls back by itself: user and pass read empty, yet port 1081 is still taken.
    QTest::newRow("account members of other types read empty")
            << R"({"inbounds":[{"protocol":"socks","port":1081,
                   "settings":{"accounts":[{"user":5,"pass":null}]}}]})"
            << ""
            << "" << 1081;
}

void tst_Inbounds::credentials()
{
    QFETCH(QString, config);
    QFETCH(QString, user);
    QFETCH(QString, pass);
    QFETCH(int, port);
    // The parentheses around the braced value keep its commas from being split into extra macro
    // arguments.
    QCOMPARE(GetInboundCredentials(parse(config)), (InboundCredentials{ user, pass, port }));
}

void tst_Inbounds::ensure_data()
{
    // `expected` is the document afterwards, with "@PORT@" for the probed
    // port and @USER@ / @PASS@ for credentials made by the call.
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    // True when the call must make a new account. It is false both for an untouched document and
    // for one whose existing account is kept.
    QTest::addColumn<bool>("generated");

    QTest::newRow("no inbounds: unchanged") << R"({"outbounds":[{"protocol":"vless"}]})"
                                            << R"({"outbounds":[{"protocol":"vless"}]})" << false;
    QTest::newRow("no socks inbound: unchanged")
            << R"({"inbounds":[{"protocol":"http","listen":"0.0.0.0","port":3128}]})"
            << R"({"inbounds":[{"protocol":"http","listen":"0.0.0.0","port":3128}]})" << false;
    // The stored port 10808 is replaced by the probed one, while udp and the members outside the
    // inbound are carried over.
    QTest::newRow("issued profile gets an account")
            << R"({"log":{"loglevel":"error"},"inbounds":[{"listen":"127.0.0.1","port":10808,
                   "protocol":"socks","settings":{"udp":true}}],"outbounds":[{"protocol":"vless"}]})"
            << R"({"log":{"loglevel":"error"},"inbounds":[{"listen":"127.0.0.1","port":"@PORT@",
                   "protocol":"socks","settings":{"udp":true,"auth":"password",
                   "accounts":[{"user":"@USER@","pass":"@PASS@"}]}}],"outbounds":[{"protocol":"vless"}]})"
            << true;
    // The protocol is matched without regard to case but written back as it stood. The listen
    // address is not forced to loopback, and a missing settings object is created.
    QTest::newRow("upper-case protocol, no settings, other listen kept")
            << R"({"inbounds":[{"protocol":"SOCKS","listen":"0.0.0.0"}]})"
            << R"({"inbounds":[{"protocol":"SOCKS","listen":"0.0.0.0","port":"@PORT@",
                   "settings":{"auth":"password","accounts":[{"user":"@USER@","pass":"@PASS@"}]}}]})"
            << true;
    // Existing credentials are kept, but "noauth" must still turn into "password", or the accounts
    // would not be demanded.
    QTest::newRow("complete first account keeps every account")
            << R"({"inbounds":[{"protocol":"socks","port":1,"settings":{"auth":"noauth","udp":false,
                   "accounts":[{"user":"alice","pass":"secret"},{"user":"bob","pass":"other"}]}}]})"
            << R"({"inbounds":[{"protocol":"socks","port":"@PORT@","settings":{"auth":"password",
                   "udp":false,"accounts":[{"user":"alice","pass":"secret"},{"user":"bob","pass":"other"}]}}]})"
            << false;
    // Only the first account decides. It has no pass, so the whole list is replaced, including
    // bob's complete entry.
    QTest::newRow("first account without pass: replaced, others dropped")
            << R"({"inbounds":[{"protocol":"socks","settings":{
                   "accounts":[{"user":"alice"},{"user":"bob","pass":"other"}]}}]})"
            << R"({"inbounds":[{"protocol":"socks","port":"@PORT@","settings":{"auth":"password",
                   "accounts":[{"user":"@USER@","pass":"@PASS@"}]}}]})"
            << true;
    QTest::newRow("empty user counts as missing")
            << R"({"inbounds":[{"protocol":"socks","settings":{"accounts":[{"user":"","pass":"p"}]}}]})"
            << R"({"inbounds":[{"protocol":"socks","port":"@PORT@","settings":{"auth":"password",
                   "accounts":[{"user":"@USER@","pass":"@PASS@"}]}}]})"
            << true;
    // The second SOCKS inbound keeps port 2 and gains no settings, matching the reader, which also
    // looks at the first one only.
    QTest::newRow("only the first socks inbound, others untouched")
            << R"({"inbounds":[{"protocol":"dokodemo-door","port":53},{"protocol":"socks","port":1},
                   {"protocol":"socks","port":2}]})"
            << R"({"inbounds":[{"protocol":"dokodemo-door","port":53},
                   {"protocol":"socks","port":"@PORT@","settings":{"auth":"password",
                   "accounts":[{"user":"@USER@","pass":"@PASS@"}]}},{"protocol":"socks","port":2}]})"
            << true;
}

void tst_Inbounds::ensure()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QFETCH(bool, generated);

    QJsonObject config = parse(input);
    // The document is edited in place; the returned credentials are the ones written into it.
    const InboundAuthResult result = EnsureInboundAuth(config);
    QVERIFY(result.ok());
    QVERIFY(result.errorMessage.isEmpty());

    const InboundCredentials &got = result.credentials;
    if (generated) {
        QVERIFY2(userPattern.match(got.user).hasMatch(), qPrintable(got.user));
        QVERIFY2(passPattern.match(got.pass).hasMatch(), qPrintable(got.pass));
    }
    // The port marker in the expected text tells whether the row changes the document, so no extra
    // column is needed.
    const bool changed = expected.contains(QLatin1String("@PORT@"));
    if (changed) {
        QVERIFY(got.port > 0 && got.port < 65536);
    } else {
        // With no SOCKS inbound the call succeeds and returns default credentials, not an error.
        QCOMPARE(got, InboundCredentials{});
    }

    QString filled = expected;
    // The quotes are replaced together with the marker, so "@PORT@" becomes a bare number such as
    // 40123. The user and password markers keep their quotes because those values are text.
    filled.replace(QLatin1String("\"@PORT@\""), QString::number(got.port));
    filled.replace(QLatin1String("@USER@"), got.user);
    filled.replace(QLatin1String("@PASS@"), got.pass);
    QCOMPARE(config, parse(filled));
    // What the runner hands to tun2socks is what the document now demands.
    if (changed)
        QCOMPARE(GetInboundCredentials(config), got);
}

void tst_Inbounds::secondCallKeepsCredentialsAndProbesAgain()
{
    QJsonObject config = parse(R"({"inbounds":[{"protocol":"socks","settings":{"udp":true}}]})");
    const InboundAuthResult first = EnsureInboundAuth(config);
    QVERIFY(first.ok());

    // Hold the first port: a fresh probe cannot give it back.
    QTcpServer holder;
    QVERIFY(holder.listen(QHostAddress::LocalHost, quint16(first.credentials.port)));
    const InboundAuthResult second = EnsureInboundAuth(config);
    QVERIFY(second.ok());
    // The first call left a complete account in the document, so the second keeps it and changes
    // only the port.
    QCOMPARE(second.credentials.user, first.credentials.user);
    QCOMPARE(second.credentials.pass, first.credentials.pass);
    QVERIFY(second.credentials.port != first.credentials.port);
    QCOMPARE(GetInboundCredentials(config), second.credentials);
    holder.close();

    // The port handed out is free at that moment.
    QTcpServer user;
    // Listening here works only if the probing socket was closed before the call returned.
    QVERIFY(user.listen(QHostAddress::LocalHost, quint16(second.credentials.port)));
}

void tst_Inbounds::failedProbeIsAValueAndChangesNothing()
{
    const QJsonObject before =
            parse(R"({"inbounds":[{"protocol":"socks","port":10808,"settings":{"udp":true}}]})");
    QJsonObject config = before;
    InboundAuthResult result;
    {
        // The inner scope restores the limit before the comparisons run, so the checks themselves
        // are not short of descriptors. That is why result is declared outside it.
        NoMoreDescriptors limit;
        result = EnsureInboundAuth(config);
    }
    QCOMPARE(result.error, corvane::ErrorCode::InternalError);
    QVERIFY(!result.ok());
    QCOMPARE(result.errorMessage,
             QStringLiteral("Failed to bind a local TCP port on 127.0.0.1 for SOCKS inbound "
                            "(QTcpServer::listen failed; possible permission or OS network "
                            "error)."));
    // A failed probe must leave no half-made edit: port 10808 stays and no account or auth member
    // is added.
    QCOMPARE(config, before);

    // Without a SOCKS inbound no port is needed, so nothing can fail.
    QJsonObject plain = parse(R"({"inbounds":[]})");
    {
        NoMoreDescriptors limit;
        // The same limit applies, so success shows that no socket was attempted for a document
        // without a SOCKS inbound.
        result = EnsureInboundAuth(plain);
    }
    QVERIFY(result.ok());
    QCOMPARE(result.credentials, InboundCredentials{});
}

void tst_Inbounds::generatedEntry()
{
    const QJsonObject entry = GenerateInboundEntry();
    QCOMPARE(entry, parse(R"({"listen":"127.0.0.1","port":10808,"protocol":"socks",
                              "settings":{"udp":true}})"));
    // The port must be a JSON number. The next check could not notice text here, because an
    // unreadable port falls back to 10808, the very value expected.
    QVERIFY(entry.value("port").isDouble());
    QCOMPARE(GetInboundCredentials(QJsonObject{ { "inbounds", QJsonArray{ entry } } }),
             (InboundCredentials{ QString(), QString(), 10808 }));

    // Securing it before a run keeps it on loopback with UDP.
    QJsonObject config{ { "inbounds", QJsonArray{ entry } } };
    const InboundAuthResult result = EnsureInboundAuth(config);
    QVERIFY(result.ok());
    // Read from the edited document rather than from entry, which is a separate value and still
    // holds the original port.
    const QJsonObject secured = config.value("inbounds").toArray().at(0).toObject();
    QCOMPARE(secured.value("listen").toString(), QStringLiteral("127.0.0.1"));
    QCOMPARE(secured.value("settings").toObject().value("udp"), QJsonValue(true));
    QCOMPARE(secured.value("port").toInt(), result.credentials.port);
}

QTEST_GUILESS_MAIN(tst_Inbounds)
#include "tst_inbounds.moc"
