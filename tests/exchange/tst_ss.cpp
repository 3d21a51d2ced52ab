// The ss:// and ssd:// link codecs: both ss forms and their refusals, the
// writer and round trips, and ssd:// subscriptions with every check of the
// document and of its servers.
#include "exchange/ss.h"
#include "linktestsupport.h"
#include "tests/support/markingtranslator.h"

#include <QTest>

using namespace corvane::serialization;
using linktest::json;
using linktest::show;

// Lets the round-trip test carry the struct through a QTest data table, which stores its cells as
// QVariant. The macro specialises a Qt template, so it stands outside any namespace and names the
// type in full.
Q_DECLARE_METATYPE(corvane::serialization::ShadowSocksServerObject)

namespace {

QString sip002(const QString &userInfo, const QString &rest,
               QByteArray::Base64Options options = QByteArray::Base64UrlEncoding |
                       QByteArray::OmitTrailingEquals)
{
    return "ss://" + linktest::base64Of(userInfo.toUtf8(), options) + rest;
}

// Here the whole of method, password, host and port goes into the base64 text. The name stays
// outside it, and the caller supplies its leading #.
QString older(const QString &text, const QString &name = QString())
{
    return "ss://" + linktest::base64Of(text.toUtf8()) + name;
}

QString ssdLink(const QJsonObject &document)
{
    return "ssd://" + linktest::base64Of(QJsonDocument(document).toJson(QJsonDocument::Compact));
}

// The four keys are the complete expected object. The tests compare whole objects, so a reader
// that adds, drops or retypes a key fails.
QJsonObject serverJson(const QString &method, const QString &password, const QString &address,
                       int port)
{
    return {
        { "address", address }, { "port", port }, { "method", method }, { "password", password }
    };
}

// The one server of a Shadowsocks configuration, or an error saying what of
// the frame is wrong.
QString serverOf(const QJsonObject &config, QJsonObject *server)
{
    QJsonObject outbound;
    // An empty text means that the frame is right, and only then is the outbound used below.
    const QString frame = linktest::frameError(config, "shadowsocks", &outbound);
    if (!frame.isEmpty())
        return frame;
    // The key must be present and hold an empty object: a missing key yields an undefined value,
    // which differs from an empty object.
    if (outbound.value("streamSettings") != QJsonObject())
        return "stream settings " + show(outbound);
    const QJsonObject settings = outbound.value("settings").toObject();
    const QJsonArray servers = settings.value("servers").toArray();
    // Both conditions are exact: no other key beside servers, and exactly one entry, so first()
    // below is never called on an empty array.
    if (settings.keys() != QStringList{ "servers" } || servers.size() != 1)
        return "settings " + show(settings);
    *server = servers.first().toObject();
    // The server is written only on this path, so callers check the returned text before they look
    // at it.
    return QString();
}

// A document that passes every top-level check. Rows derive their variants by inserting or
// removing a key afterwards; the port 443 applies to servers that bring none of their own.
QJsonObject subscription(const QJsonArray &servers)
{
    return { { "airport", "Prov" },
             { "port", 443 },
             { "encryption", "aes-256-gcm" },
             { "password", "shared" },
             { "servers", servers } };
}

} // namespace

// Qt Test calls each slot with the suffix _data first and then runs the slot of the same name once
// per row, so the names must stay paired. QFETCH finds a column by its name and type, while a
// row's cells are streamed in the order of the addColumn calls. The reading tests check messages
// first, then names, then the configuration by way of serverOf.
class tst_Ss : public QObject
{
    Q_OBJECT

private slots:
    void ssReads_data();
    void ssReads();
    void ssRefuses_data();
    void ssRefuses();
    void ssSerialize();
    void ssRoundTrip_data();
    void ssRoundTrip();
    void ssdReads_data();
    void ssdReads();
    void ssdRefuses_data();
    void ssdRefuses();
};

void tst_Ss::ssReads_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("aliasIn");
    QTest::addColumn<QJsonObject>("server");
    QTest::addColumn<QString>("alias");

    // Shared by the rows that write the same server in different ways, so that they must all give
    // the same result.
    const QJsonObject mph = serverJson("aes-256-gcm", "pass word", "h.test", 8388);
    QTest::newRow("SIP002") << sip002("aes-256-gcm:pass word", "@h.test:8388#My%20Name") << ""
                            << mph << "My Name";
    QTest::newRow("older form") << older("aes-256-gcm:pass word@h.test:8388", "#My%20Name") << ""
                                << mph << "My Name";
    QTest::newRow("SIP002 with padding and standard alphabet")
            << sip002("aes-256-gcm:pass word", "@h.test:8388#My%20Name", QByteArray::Base64Encoding)
            << "" << mph << "My Name";
    // The alias is both input and output: a prefix the caller passes in is joined to the link's
    // name with an underscore, so "Sub" and "A" become "Sub_A". Port 1 is the lowest one accepted.
    QTest::newRow("caller alias") << sip002("aes-128-gcm:p", "@h.test:1#A") << "Sub"
                                  << serverJson("aes-128-gcm", "p", "h.test", 1) << "Sub_A";
    // Without a fragment the alias stays empty. Port 65535 is the upper bound.
    QTest::newRow("no name") << sip002("aes-128-gcm:p", "@h.test:65535") << ""
                             << serverJson("aes-128-gcm", "p", "h.test", 65535) << "";
    // The method ends at the first colon; those after it belong to the password, here "a:b:c".
    QTest::newRow("password with colons, SIP002")
            << sip002("aes-128-gcm:a:b:c", "@h.test:1") << ""
            << serverJson("aes-128-gcm", "a:b:c", "h.test", 1) << "";
    // The host begins after the last @, the method ends at the first colon and the port follows
    // the last one. That leaves "p@ss:w@rd" as the password; splitting at the first @ would cut it
    // to "p".
    QTest::newRow("older form, password with @ and :")
            << older("chacha20-ietf-poly1305:p@ss:w@rd@h.test:8388") << ""
            << serverJson("chacha20-ietf-poly1305", "p@ss:w@rd", "h.test", 8388) << "";
    QTest::newRow("IPv6 host") << sip002("aes-128-gcm:p", "@[2001:db8::1]:8388#v6") << ""
                               << serverJson("aes-128-gcm", "p", "2001:db8::1", 8388) << "v6";
    // In this form the brackets are expected to remain in the address, whereas the SIP002 row
    // above expects them gone. The port still follows the last colon, after the bracket.
    QTest::newRow("older form, IPv6 host")
            << older("aes-128-gcm:p@[2001:db8::1]:8388") << ""
            << serverJson("aes-128-gcm", "p", "[2001:db8::1]", 8388) << "";
    // The name is cut off at the raw # and decoded afterwards, so the encoded %23 comes back as a
    // # within the name.
    QTest::newRow("unicode name and password")
            << sip002("aes-128-gcm:пароль", "@h.test:2#%E2%9C%93%23") << ""
            << serverJson("aes-128-gcm", "пароль", "h.test", 2) << "✓#";
    // The method is neither lowered nor otherwise normalised.
    QTest::newRow("method kept as given") << older("AES-256-GCM:p@h.test:3") << ""
                                          << serverJson("AES-256-GCM", "p", "h.test", 3) << "";
    // The plain user information the 2022 ciphers require.
    QTest::newRow("SIP002 plain, percent-encoded password")
            << "ss://2022-blake3-aes-256-gcm:YctPZ6U7xPPcU%2Bgp3u%2B0tx%2FtRizJN9K8y%2BuKlW2qjlI%3D"
               "@192.0.2.10:8888/#Example%203"
            << ""
            << serverJson("2022-blake3-aes-256-gcm",
                          "YctPZ6U7xPPcU+gp3u+0tx/tRizJN9K8y+uKlW2qjlI=", "192.0.2.10", 8888)
            << "Example 3";
    QTest::newRow("SIP002 plain, password with a colon and a blank")
            << "ss://aes-128-gcm:a%3Ab%20c@h.test:1"
            << "" << serverJson("aes-128-gcm", "a:b c", "h.test", 1) << "";
    // There is no raw colon in this user information, so it has to be percent-decoded before the
    // search for the separator.
    QTest::newRow("SIP002 plain, colon encoded too")
            << "ss://chacha20-ietf-poly1305%3Asecret@h.test:2"
            << "" << serverJson("chacha20-ietf-poly1305", "secret", "h.test", 2) << "";
}

void tst_Ss::ssReads()
{
    QFETCH(QString, link);
    QFETCH(QString, aliasIn);
    QFETCH(QJsonObject, server);
    QFETCH(QString, alias);

    // A copy, because the reader changes the alias in place.
    QString actualAlias = aliasIn;
    QString error;
    const QJsonObject config = ss::Deserialize(link, actualAlias, error);
    // Compared before the configuration, so that an unexpected refusal shows its message rather
    // than a mismatch in the frame.
    QCOMPARE(error, QString());
    QCOMPARE(actualAlias, alias);
    QJsonObject actual;
    const QString frame = serverOf(config, &actual);
    QVERIFY2(frame.isEmpty(), qPrintable(frame));
    QVERIFY2(actual == server, qPrintable(show(actual) + " expected " + show(server)));
}

void tst_Ss::ssRefuses_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("error");

    // These texts must match the reader's messages to the letter. Those used by several rows are
    // named once here.
    const QString methodColon = "Can't find the colon separator between method and password";
    const QString at = "Can't find the at separator between password and hostname";
    const QString portColon = "Can't find the colon separator between hostname and port";
    const QString range = "The port must lie between 1 and 65535";
    QTest::newRow("SIP002 without colon") << sip002("nocolon", "@h.test:1#N") << methodColon;
    // The raw @ marks the link as SIP002, so the complaint is about the missing method and
    // password, not about the older form's separators.
    QTest::newRow("SIP002 with empty user info") << "ss://@h.test:1#N" << methodColon;
    QTest::newRow("older form without @") << older("aes-128-gcm:pass:h.test:8388", "#N") << at;
    QTest::newRow("older form without port colon")
            << older("aes-128-gcm:p@h.test", "#N") << portColon;
    // Every separator missing: the last message stays.
    QTest::newRow("older form of plain text") << older("garbage") << portColon;
    QTest::newRow("not base64 at all") << "ss://%%%%" << portColon;
    // Four characters, one fewer than the scheme itself, so a reader must not assume that the
    // prefix is there to be cut off.
    QTest::newRow("too short") << "ss:/" << portColon;
    QTest::newRow("empty") << "" << portColon;
    // A missing port in this form is reported as out of range; the message about the port colon
    // belongs to the older form.
    QTest::newRow("SIP002 without port") << sip002("aes-128-gcm:p", "@h.test#N") << range;
    QTest::newRow("SIP002 port 0") << sip002("aes-128-gcm:p", "@h.test:0#N") << range;
    QTest::newRow("older form port not a number") << older("aes-128-gcm:p@h.test:http") << range;
    QTest::newRow("older form port 0") << older("aes-128-gcm:p@h.test:0") << range;
    // One past the upper bound. Narrowed to 16 bits before the check, the value would turn into 0.
    QTest::newRow("older form port 65536") << older("aes-128-gcm:p@h.test:65536") << range;
    QTest::newRow("older form negative port") << older("aes-128-gcm:p@h.test:-1") << range;
    // For links whose separators are all present but with nothing on one side of the method's
    // colon.
    const QString empty = "The link names no method or no password";
    QTest::newRow("SIP002 empty password") << sip002("aes-256-gcm:", "@h.test:1") << empty;
    QTest::newRow("SIP002 empty method") << sip002(":p", "@h.test:1") << empty;
    QTest::newRow("SIP002 plain, empty password") << "ss://aes-256-gcm:@h.test:1" << empty;
    QTest::newRow("older form empty password") << older("aes-128-gcm:@h.test:1") << empty;
    QTest::newRow("older form no host")
            << older("aes-128-gcm:p@:1") << "The link names no server address";
    // Decoded, the value is "obfs-local;obfs=http". The message names only the part before the
    // semicolon, without the plugin's options.
    QTest::newRow("plugin, named")
            << sip002("aes-256-gcm:p", "@h.test:8388/?plugin=obfs-local%3Bobfs%3Dhttp#N")
            << "The ss plugin obfs-local is not supported";
    QTest::newRow("plugin without a slash before the query")
            << sip002("aes-128-gcm:p", "@h.test:8388?plugin=v2ray-plugin")
            << "The ss plugin v2ray-plugin is not supported";
}

void tst_Ss::ssRefuses()
{
    QFETCH(QString, link);
    QFETCH(QString, error);

    // A value that must survive the call: a refused link leaves the caller's alias as it was.
    QString alias = QStringLiteral("kept");
    QString actualError;
    QCOMPARE(ss::Deserialize(link, alias, actualError), QJsonObject());
    QCOMPARE(actualError, error);
    QCOMPARE(alias, QStringLiteral("kept"));

    // The messages are looked up in the general context, where the catalogue
    // holds them, also those chosen before the reader gives up.
    MarkingTranslator translator;
    // The same link is read again with the translator in place, so every row also proves that its
    // message passes through the translation lookup.
    QCoreApplication::installTranslator(&translator);
    ss::Deserialize(link, alias, actualError);
    // Removed before the comparison, because QCOMPARE returns from the function when it fails.
    QCoreApplication::removeTranslator(&translator);
    // The mark stands once, before the complete message, also where a plugin name has been filled
    // in: "<T>The ss plugin obfs-local is not supported".
    QCOMPARE(actualError, QStringLiteral("<T>") + error);
}

void tst_Ss::ssSerialize()
{
    ShadowSocksServerObject server;
    server.address = "h.test";
    server.port = 8388;
    server.method = "aes-256-gcm";
    // Chosen for its encoding. The 12 bytes "aes-256-gcm:" fill whole groups of three, so "p?>" is
    // encoded on its own and gives "cD8-"; the standard alphabet would end it with a plus sign.
    server.password = "p?>";
    // Computed with Qt directly, apart from the writer, so the expected link does not depend on
    // the code under test.
    const QString userInfo = QString::fromLatin1(
            QByteArray("aes-256-gcm:p?>")
                    .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    QVERIFY(userInfo.endsWith('-')); // the URL-safe alphabet is in use
    QCOMPARE(ss::Serialize(server, "A b"), "ss://" + userInfo + "@h.test:8388#A%20b");

    // The writer has to add the brackets, since the colons of a bare IPv6 address could not be
    // told from the one before the port. An empty alias leaves out the # as well.
    server.address = "2001:db8::1";
    QCOMPARE(ss::Serialize(server, QString()), "ss://" + userInfo + "@[2001:db8::1]:8388");
}

void tst_Ss::ssRoundTrip_data()
{
    QTest::addColumn<ShadowSocksServerObject>("server");
    QTest::addColumn<QString>("alias");

    const auto make = [](const QString &method, const QString &password, const QString &address,
                         int port) {
        ShadowSocksServerObject s;
        s.method = method;
        s.password = password;
        s.address = address;
        s.port = port;
        return s;
    };
    QTest::newRow("plain") << make("aes-256-gcm", "secret", "h.test", 8388) << "plain";
    // The password holds the characters that separate the parts of a link. Its literal "%41" must
    // not come back as "A", nor its plus sign as a blank.
    QTest::newRow("odd password and name")
            << make("chacha20-ietf-poly1305", "p@ss:w#rd %41 +", "h.test", 1) << "50% #1 ✓";
    // The address goes in without brackets, gets them in the link and must return without them.
    QTest::newRow("IPv6") << make("aes-128-gcm", "x", "2001:db8::5", 65535) << "";
    QTest::newRow("IPv4") << make("aes-128-gcm", "x", "127.0.0.1", 443) << "v4";
}

void tst_Ss::ssRoundTrip()
{
    QFETCH(ShadowSocksServerObject, server);
    QFETCH(QString, alias);

    const QString link = ss::Serialize(server, alias);
    // Starts empty, since a name already in it would be joined to the one from the link and the
    // comparison would fail.
    QString actualAlias;
    QString error;
    const QJsonObject config = ss::Deserialize(link, actualAlias, error);
    QCOMPARE(error, QString());
    QCOMPARE(actualAlias, alias);
    QJsonObject actual;
    const QString frame = serverOf(config, &actual);
    QVERIFY2(frame.isEmpty(), qPrintable(frame));
    QCOMPARE(actual, serverJson(server.method, server.password, server.address, server.port));
}

// Names and ports run in parallel, one entry for each server that is kept, in the document's
// order. The logs hold one entry for each server that is skipped.
void tst_Ss::ssdReads_data()
{
    QTest::addColumn<QJsonObject>("document");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<int>>("ports");
    QTest::addColumn<QStringList>("logs");

    // Without remarks, address and port serve as the name, and a missing ratio counts as 1: "Prov
    // - h.test:443 (rate 1)".
    QTest::newRow("defaults for name and ratio")
            << subscription({ QJsonObject{ { "server", "h.test" } } })
            << QStringList{ "Prov - h.test:443 (rate 1)" } << QList<int>{ 443 } << QStringList();
    QTest::newRow("remarks and ratio")
            << subscription({ QJsonObject{
                       { "server", "h.test" }, { "remarks", "Fast" }, { "ratio", 0.5 } } })
            << QStringList{ "Prov - Fast (rate 0.5)" } << QList<int>{ 443 } << QStringList();
    // A port given as digits in a text is accepted, and null falls back to the document's 443. A
    // port that is present but out of range does not fall back: its server is skipped with a log
    // entry, and the others are still read.
    QTest::newRow("own ports: number, text, null, out of range, 0")
            << subscription({ QJsonObject{ { "server", "a" }, { "port", 8388 } },
                              QJsonObject{ { "server", "b" }, { "port", "8388" } },
                              QJsonObject{ { "server", "c" }, { "port", QJsonValue::Null } },
                              QJsonObject{ { "server", "d" }, { "port", 70000 } },
                              QJsonObject{ { "server", "e" }, { "port", 0 } } })
            << QStringList{ "Prov - a:8388 (rate 1)", "Prov - b:8388 (rate 1)",
                            "Prov - c:443 (rate 1)" }
            << QList<int>{ 8388, 8388, 443 }
            << QStringList{ "The subscription's server d was skipped: The port must lie between 1 "
                            "and 65535",
                            "The subscription's server e was skipped: The port must lie between 1 "
                            "and 65535" };
    // A null server field is reported as having the wrong type, not as missing. One bad entry does
    // not end the reading, so the last server still comes through.
    QTest::newRow("skipped servers")
            << subscription({ 5, QJsonObject{ { "remarks", "x" } },
                              QJsonObject{ { "server", QJsonValue::Null } },
                              QJsonObject{ { "server", 7 } },
                              QJsonObject{ { "server", "ok.test" }, { "ratio", 2 } } })
            << QStringList{ "Prov - ok.test:443 (rate 2)" } << QList<int>{ 443 }
            << QStringList{
                   "Skipping invalid ssd server: server must be an object",
                   "Skipping invalid ssd server: missing required field server",
                   "Skipping invalid ssd server: field server should be of type 'string'",
                   "Skipping invalid ssd server: field server should be of type 'string'"
               };
    // Yields an empty list with a log entry for the skipped server; the document itself is not
    // refused.
    QTest::newRow("every server skipped")
            << subscription({ "x" }) << QStringList() << QList<int>()
            << QStringList{ "Skipping invalid ssd server: server must be an object" };
    QTest::newRow("no servers") << subscription({}) << QStringList() << QList<int>()
                                << QStringList();
    // A top-level port of 0 passes the document's checks and only matters for a server that would
    // inherit it. The numeric remarks add no log entry of their own.
    QJsonObject zero = subscription({ QJsonObject{ { "server", "h" }, { "remarks", 3 } } });
    zero.insert("port", 0);
    QTest::newRow("top-level port 0, remarks not a text: port 0 skipped")
            << zero << QStringList() << QList<int>()
            << QStringList{ "The subscription's server h was skipped: no address or no port." };
    // The server's own 8388 takes precedence over the document's 0. The second server has no
    // address to be named by, so the log gives its position, counted from 1.
    QJsonObject ownPort = subscription({ QJsonObject{ { "server", "h" }, { "port", 8388 } },
                                         QJsonObject{ { "server", "" } } });
    ownPort.insert("port", 0);
    QTest::newRow("top-level port 0, own port used; empty server skipped")
            << ownPort << QStringList{ "Prov - h:8388 (rate 1)" } << QList<int>{ 8388 }
            << QStringList{ "The subscription's server #2 was skipped: no address or no port." };
    // Guards against filling the name by chained QString::arg calls: once "%2 Air" had been
    // inserted, a later argument would replace the %2 that came from the provider.
    QJsonObject percent = subscription(
            { QJsonObject{ { "server", "h" }, { "remarks", "50%1 %3 off" }, { "ratio", 1.25 } } });
    percent.insert("airport", "%2 Air");
    QTest::newRow("placeholders in the provider's texts stay")
            << percent << QStringList{ "%2 Air - 50%1 %3 off (rate 1.25)" } << QList<int>{ 443 }
            << QStringList();
}

void tst_Ss::ssdReads()
{
    QFETCH(QJsonObject, document);
    QFETCH(QStringList, names);
    QFETCH(QList<int>, ports);
    QFETCH(QStringList, logs);

    QString group;
    QStringList actualLogs;
    const auto pairs = ssd::Deserialize(ssdLink(document), group, actualLogs);
    QCOMPARE(group, document.value("airport").toString());
    // The list started out empty, so this proves the number, order and wording of the entries.
    QCOMPARE(actualLogs, logs);
    // Must come before the loop, which indexes names and ports by the position of the pair. A row
    // therefore needs as many ports as names.
    QCOMPARE(pairs.size(), names.size());
    for (qsizetype i = 0; i < pairs.size(); ++i) {
        QCOMPARE(pairs.at(i).first, names.at(i));
        QJsonObject server;
        const QString frame = serverOf(pairs.at(i).second, &server);
        QVERIFY2(frame.isEmpty(), qPrintable(frame));
        // Method and password come from the document, not from the server's entry, so they are the
        // same for every pair.
        QCOMPARE(server.value("method"), QJsonValue(document.value("encryption")));
        QCOMPARE(server.value("password"), QJsonValue(document.value("password")));
        // The default of -2 is returned when the port is missing or not a whole number, and no row
        // expects it.
        QCOMPARE(server.value("port").toInt(-2), ports.at(i));
    }
}

// The group column shows how far the reader got: it stays empty until the airport has passed its
// checks, and every later failure leaves "Prov" in it.
void tst_Ss::ssdRefuses_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("log");

    // The rows made with the two helpers below differ from this valid document in a single key, so
    // each message can have only one cause.
    const QJsonObject good = subscription({ QJsonObject{ { "server", "h" } } });
    const auto with = [&](const char *key, const QJsonValue &value) {
        QJsonObject d = good;
        d.insert(key, value);
        return ssdLink(d);
    };
    const auto without = [&](const char *key) {
        QJsonObject d = good;
        d.remove(key);
        return ssdLink(d);
    };
    const QString badPort = "Invalid ssd link: json: field port must be valid port number";
    QTest::newRow("other scheme") << "ss://" + ssdLink(good).mid(6) << ""
                                  << "Invalid ssd link: should begin with ssd://";
    QTest::newRow("scheme in capitals") << "SSD://" + ssdLink(good).mid(6) << ""
                                        << "Invalid ssd link: should begin with ssd://";
    QTest::newRow("nothing after the scheme") << "ssd://"
                                              << ""
                                              << "Invalid ssd link: base64 parse failed";
    QTest::newRow("not JSON") << "ssd://" + linktest::base64Of("{nope") << ""
                              << "Invalid ssd link: json parse failed";
    // Valid JSON without an object at the top is treated like an object with no fields, so the
    // first required field is the one reported.
    QTest::newRow("JSON array") << "ssd://" + linktest::base64Of("[]") << ""
                                << "Invalid ssd link: json: field airport must exist";
    QTest::newRow("no airport") << without("airport") << ""
                                << "Invalid ssd link: json: field airport must exist";
    // For this field null counts as missing, while any other value that is not a text gets the
    // message about the type.
    QTest::newRow("null airport") << with("airport", QJsonValue::Null) << ""
                                  << "Invalid ssd link: json: field airport must exist";
    QTest::newRow("airport not a text")
            << with("airport", 1) << ""
            << "Invalid ssd link: json: field airport must be of type 'string'";
    QTest::newRow("no port") << without("port") << "Prov"
                             << "Invalid ssd link: json: field port must exist";
    QTest::newRow("port 70000") << with("port", 70000) << "Prov" << badPort;
    QTest::newRow("port -5") << with("port", -5) << "Prov" << badPort;
    QTest::newRow("port as text with letters") << with("port", "44x") << "Prov" << badPort;
    // A fraction is refused rather than cut down to 1.
    QTest::newRow("port 1.5") << with("port", 1.5) << "Prov" << badPort;
    QTest::newRow("no encryption") << without("encryption") << "Prov"
                                   << "Invalid ssd link: json: field encryption must exist";
    QTest::newRow("encryption not a text")
            << with("encryption", QJsonArray()) << "Prov"
            << "Invalid ssd link: json: field encryption must be of type 'string'";
    // The cipher is recognised regardless of case, while the message spells it in lower case.
    QTest::newRow("rc4-md5 in capitals")
            << with("encryption", "RC4-MD5") << "Prov"
            << "Invalid ssd link: rc4-md5 encryption is not supported by v2ray-core";
    QTest::newRow("no password") << without("password") << "Prov"
                                 << "Invalid ssd link: json: field password must exist";
    QTest::newRow("password not a text")
            << with("password", true) << "Prov"
            << "Invalid ssd link: json: field password must be of type 'string'";
    // An empty text passes the checks for presence and type, so it has a message of its own.
    QTest::newRow("empty password") << with("password", "") << "Prov"
                                    << "Invalid ssd link: json: no method or no password";
    QTest::newRow("empty encryption") << with("encryption", "") << "Prov"
                                      << "Invalid ssd link: json: no method or no password";
    // A missing list refuses the document, whereas an empty one is read as a subscription without
    // servers.
    QTest::newRow("no servers") << without("servers") << "Prov"
                                << "Invalid ssd link: json: field servers must exist";
    QTest::newRow("servers not an array")
            << with("servers", QJsonObject()) << "Prov"
            << "Invalid ssd link: json: field servers must be an array";
}

void tst_Ss::ssdRefuses()
{
    QFETCH(QString, link);
    QFETCH(QString, group);
    QFETCH(QString, log);

    QString actualGroup;
    // The entry already in the list must survive: the reader appends to the caller's log and does
    // not clear it.
    QStringList logs{ "earlier" };
    QVERIFY(ssd::Deserialize(link, actualGroup, logs).isEmpty());
    QCOMPARE(actualGroup, group);
    // A refusal adds exactly one entry, so reading stops at the first failed check.
    QCOMPARE(logs, QStringList({ "earlier", log }));
}

// Creates a QCoreApplication without any GUI, which the installing of the translator in ssRefuses
// relies on.
QTEST_GUILESS_MAIN(tst_Ss)
#include "tst_ss.moc"
