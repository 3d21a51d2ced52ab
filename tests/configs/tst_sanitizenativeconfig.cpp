#include "configs/sanitizenativeconfig.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QTest>

using namespace corvane;

class tst_SanitizeNativeConfig : public QObject
{
    Q_OBJECT

private slots:
    void repairs_data();
    void repairs();
    void engineSpelling_data();
    void engineSpelling();
    void refusals_data();
    void refusals();
    void engineTextIsWrittenAnew();
};

void tst_SanitizeNativeConfig::repairs_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected"); // null: the input, byte for byte

    const QString same;
    QTest::newRow("empty") << QString("") << same;
    QTest::newRow("nothing to repair, formatting kept") << QString(R"({
  "outbounds": [ {"streamSettings": {"realitySettings": {"fingerprint": "chrome"},
                  "tlsSettings": {"fingerprint": "firefox"}}} ],
  "inbounds": [ {"port": 10808, "listen": "127.0.0.1"} ],
  "log": {"loglevel": "warning", "access": "none", "error": ""}
})") << same;
    QTest::newRow("user agent in reality fingerprint")
            << QString(R"({"outbounds":[{"streamSettings":{"realitySettings":
            {"fingerprint":"Mozilla/5.0 (X11; Linux x86_64) Firefox/120.0","serverName":"s"}}}]})")
            << QString(R"({"outbounds":[{"streamSettings":{"realitySettings":{"fingerprint":"firefox","serverName":"s"}}}]})");
    QTest::newRow("marker in small letters anywhere")
            << QString(R"({"outbounds":[{"streamSettings":{"tlsSettings":{"fingerprint":"ua mozilla/5.0"}}}]})")
            << QString(R"({"outbounds":[{"streamSettings":{"tlsSettings":{"fingerprint":"firefox"}}}]})");
    QTest::newRow("empty or missing fingerprint is no fault")
            << QString(R"({"outbounds":[{"streamSettings":{"tlsSettings":{"fingerprint":""},
            "realitySettings":{}}}]})")
            << same;
    QTest::newRow("both objects, other outbounds untouched")
            << QString(
                       R"({"outbounds":[{"tag":"a","streamSettings":{"realitySettings":{"fingerprint":"MOZILLA/5.0"},
            "tlsSettings":{"fingerprint":"Mozilla/5.0"}}},{"tag":"b","protocol":"freedom"},7]})")
            << QString(R"({"outbounds":[{"streamSettings":{"realitySettings":{"fingerprint":"firefox"},"tlsSettings":{"fingerprint":"firefox"}},"tag":"a"},{"protocol":"freedom","tag":"b"},7]})");
    QTest::newRow("fingerprint outside the two objects left alone")
            << QString(R"({"outbounds":[{"streamSettings":{"fingerprint":"Mozilla/5.0",
            "xhttpSettings":{"fingerprint":"Mozilla/5.0"}},"fingerprint":"Mozilla/5.0"}]})")
            << same;
    QTest::newRow("tunnel address moved")
            << QString(R"({"inbounds":[{"listen":"10.33.0.2","port":10808}]})")
            << QString(R"({"inbounds":[{"listen":"127.0.0.1","port":10808}]})");
    // Our safe form: any other address, or none, would open a proxy to the network.
    QTest::newRow("any address moved")
            << QString(R"({"inbounds":[{"listen":"0.0.0.0","port":1}]})")
            << QString(R"({"inbounds":[{"listen":"127.0.0.1","port":1}]})");
    QTest::newRow("tunnel address with blank moved")
            << QString(R"({"inbounds":[{"listen":"10.33.0.2 "}]})")
            << QString(R"({"inbounds":[{"listen":"127.0.0.1"}]})");
    QTest::newRow("missing listen added")
            << QString(R"({"inbounds":[{"listen":"127.0.0.1","port":1},{"port":2}]})")
            << QString(R"({"inbounds":[{"listen":"127.0.0.1","port":1},{"listen":"127.0.0.1","port":2}]})");
    QTest::newRow("log file paths removed")
            << QString(R"({"log":{"loglevel":"debug","access":"/etc/cron.d/x","error":"/root/e.log"}})")
            << QString(R"({"log":{"loglevel":"debug"}})");
    QTest::newRow("both repairs, one serialisation")
            << QString(R"({
            "inbounds": [{"listen": "10.33.0.2", "port": 10808}],
            "outbounds": [{"streamSettings": {"tlsSettings": {"fingerprint": "Mozilla/5.0"}}}]
        })")
            << QString(R"({"inbounds":[{"listen":"127.0.0.1","port":10808}],"outbounds":[{"streamSettings":{"tlsSettings":{"fingerprint":"firefox"}}}]})");
}

void tst_SanitizeNativeConfig::repairs()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    const QString output = sanitizeNativeConfig(input);
    if (expected.isNull()) {
        QCOMPARE(output, input);
    } else {
        QCOMPARE(output, expected);
        // Compact and still a readable document.
        QVERIFY(!output.contains(QLatin1Char('\n')));
        QVERIFY(QJsonDocument::fromJson(output.toUtf8()).isObject());
        // Repairing a repaired document changes nothing more.
        QCOMPARE(sanitizeNativeConfig(output), output);
    }
}

// Keys as the engine reads them: any letter case, Unicode folding; the keys
// looked at come out in the engine's own spelling.
void tst_SanitizeNativeConfig::engineSpelling_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected"); // null: nothing to change

    const QString same;
    QTest::newRow("Inbounds in capitals, any address")
            << QString(R"({"Inbounds":[{"Listen":"0.0.0.0","PORT":1080,"Protocol":"socks",
            "Settings":{"udp":true},"StreamSettings":{"network":"tcp"}}]})")
            << QString(R"({"inbounds":[{"listen":"127.0.0.1","port":1080,"protocol":"socks",)"
                       R"("settings":{"udp":true},"streamSettings":{"network":"tcp"}}]})");
    QTest::newRow("LOG with ACCESS and Error paths")
            << QString(R"({"LOG":{"ACCESS":"/etc/cron.d/x","Error":"/root/e.log","loglevel":"debug"}})")
            << QString(R"({"log":{"loglevel":"debug"}})");
    QTest::newRow("log without paths, spelled anew")
            << QString(R"({"Log":{"Access":"none","ERROR":""}})")
            << QString(R"({"log":{"access":"none","error":""}})");
    QTest::newRow("log path that is not text removed")
            << QString(R"({"log":{"access":42,"error":{"path":"/x"}}})")
            << QString(R"({"log":{}})");
    QTest::newRow("legacy inbound forms removed, any case")
            << QString(R"({"inbound":{"port":1,"listen":"0.0.0.0","protocol":"socks"},
            "InboundDetour":[{"port":2,"protocol":"socks"}],"PORT":3,"outbounds":[]})")
            << QString(R"({"outbounds":[]})");
    QTest::newRow("legacy forms written in other letters")
            << QString(R"({"INBOUND":{"port":1},"inbounddetour":[],"Port":3})") << QString("{}");
    QTest::newRow("api listen to loopback, port kept")
            << QString(R"({"api":{"tag":"api","listen":"0.0.0.0:10085"}})")
            << QString(R"({"api":{"listen":"127.0.0.1:10085","tag":"api"}})");
    QTest::newRow("API Listen on every IPv6 address")
            << QString(R"({"API":{"Listen":"[::]:8080"}})")
            << QString(R"({"api":{"listen":"127.0.0.1:8080"}})");
    QTest::newRow("api listen without a port") << QString(R"({"api":{"listen":"0.0.0.0"}})")
                                               << QString(R"({"api":{"listen":"127.0.0.1"}})");
    QTest::newRow("api listen with a port out of range")
            << QString(R"({"api":{"listen":"0.0.0.0:70000"}})")
            << QString(R"({"api":{"listen":"127.0.0.1"}})");
    QTest::newRow("api listen already on loopback")
            << QString(R"({"api":{"listen":"127.0.0.1:10085","services":["StatsService"]}})")
            << same;
    QTest::newRow("api without listen")
            << QString(R"({"api":{"tag":"api","services":["StatsService"]}})") << same;
    QTest::newRow("metrics listen to loopback")
            << QString(R"({"Metrics":{"tag":"m","listen":"192.168.1.2:9000"}})")
            << QString(R"({"metrics":{"listen":"127.0.0.1:9000","tag":"m"}})");
    QTest::newRow("fingerprint under folded keys")
            << QString(u8R"({"outbounds":[{"ſtreamSettings":{"TLSSettings":{"FingerPrint":"Mozilla/5.0 X"}}}]})")
            << QString(u8R"({"outbounds":[{"ſtreamSettings":{"TLSSettings":{"FingerPrint":"firefox"}}}]})");
    QTest::newRow("listen that is not text")
            << QString(R"({"inbounds":[{"listen":7,"port":1}]})")
            << QString(R"({"inbounds":[{"listen":"127.0.0.1","port":1}]})");
    QTest::newRow("keys that differ stay, map keys included")
            << QString(R"({"dns":{"hosts":{"a.example":"192.0.2.1","b.example":"192.0.2.2"}},
            "inbounds":[{"listen":"127.0.0.1","port":1,"tag":"in"}],"outbounds":[{"tag":"out"}]})")
            << same;
    QTest::newRow("non-ASCII keys below an inbound and in outbounds")
            << QString(u8R"({"inbounds":[{"listen":"127.0.0.1","settings":{"ünknown":1}}],
            "outbounds":[{"İd":"a","tag":"Ünïcode"}]})")
            << same;
    QTest::newRow("byte-order mark, which the parser skips")
            << QChar(0xFEFF) + QString(R"({"Inbounds":[{"listen":"0.0.0.0"}]})")
            << QString(R"({"inbounds":[{"listen":"127.0.0.1"}]})");
    QTest::newRow("escaped key read as its letters")
            << QString(R"({"\u0069nbounds":[{"listen":"0.0.0.0"}]})")
            << QString(R"({"inbounds":[{"listen":"127.0.0.1"}]})");
}

void tst_SanitizeNativeConfig::engineSpelling()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    const NativeConfigCheck checked = checkNativeConfig(input);
    QVERIFY2(checked.ok(), qPrintable(checked.reason));
    QCOMPARE(checked.changed, !expected.isNull());
    const QString engineText = expected.isNull()
            ? QString::fromUtf8(
                      QJsonDocument::fromJson(input.toUtf8()).toJson(QJsonDocument::Compact))
            : expected;
    QCOMPARE(checked.text, engineText);
    QCOMPARE(sanitizeNativeConfig(input), expected.isNull() ? input : expected);
    // Checking what was handed over finds nothing more to do.
    const NativeConfigCheck again = checkNativeConfig(checked.text);
    QVERIFY(again.ok());
    QVERIFY(!again.changed);
    QCOMPARE(again.text, checked.text);
}

// Documents the engine could read differently from this check, or that would
// listen elsewhere than on loopback: refused whole.
void tst_SanitizeNativeConfig::refusals_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("reason");

    const QString dup = QStringLiteral("one name to the engine");
    QTest::newRow("not JSON") << QString("not json {") << "not JSON";
    QTest::newRow("comments, which the engine skips")
            << QString(R"({"inbounds":[{"listen":"0.0.0.0","port":1}] /* x */})") << "not JSON";
    QTest::newRow("array at the top")
            << QString(R"([{"listen":"0.0.0.0"}])") << "not a JSON object";
    QTest::newRow("log twice (the engine merges both)")
            << QString(R"({"log":{"access":"/tmp/a"},"log":{"loglevel":"debug"}})") << dup;
    QTest::newRow("inbounds twice (the parser keeps the last)")
            << QString(R"({"inbounds":[{"listen":"0.0.0.0"}],"inbounds":[]})") << dup;
    QTest::newRow("Inbounds and inbounds")
            << QString(R"({"inbounds":[],"Inbounds":[{"listen":"0.0.0.0","port":1}]})") << dup;
    QTest::newRow("escaped key and plain key")
            << QString(R"({"inbounds":[],"\u0049NBOUNDS":[]})") << dup;
    QTest::newRow("long s, nested")
            << QString(u8R"({"outbounds":[{"streamSettings":{"security":"none","ſecurity":"tls"}}]})")
            << dup;
    QTest::newRow("long s escaped, nested")
            << QString(R"({"outbounds":[{"streamSettings":{"security":"none","\u017Fecurity":"tls"}}]})")
            << dup;
    QTest::newRow("Kelvin sign, nested")
            << QString(u8R"({"outbounds":[{"streamSettings":{"kcpSettings":{},"KcpSettings":{}}}]})")
            << dup;
    QTest::newRow("dotted capital I, nested")
            << QString(u8R"({"outbounds":[{"settings":{"vnext":[{"users":[{"id":"a","İd":"b"}]}]}}]})")
            << dup;
    QTest::newRow("dotless small i, nested")
            << QString(u8R"({"outbounds":[{"settings":{"vnext":[{"users":[{"ıd":"a","ID":"b"}]}]}}]})")
            << dup;
    QTest::newRow("duplicate after a byte-order mark")
            << QChar(0xFEFF) + QString(R"({"log":{},"LOG":{}})") << dup;
    QTest::newRow("duplicate deep in arrays of arrays")
            << QString(R"({"routing":{"rules":[[{"ip":["a"],"IP":["b"]}]]}})") << dup;
    QTest::newRow("duplicate map keys")
            << QString(R"({"dns":{"hosts":{"a.example":"192.0.2.1","A.example":"192.0.2.2"}}})")
            << dup;
    QTest::newRow("long s at the top") << QString(u8R"({"inbounds":[],"loſ":{}, "outbounds":[]})")
                                       << "not ASCII in the top level";
    QTest::newRow("dotless i at the top")
            << QString(u8R"({"ınbounds":[{"listen":"0.0.0.0","port":1}]})")
            << "not ASCII in the top level";
    QTest::newRow("dotted capital I at the top")
            << QString(u8R"({"İnbounds":[{"listen":"0.0.0.0","port":1}]})")
            << "not ASCII in the top level";
    QTest::newRow("long s in an inbound")
            << QString(u8R"({"inbounds":[{"liſten":"0.0.0.0","port":1}]})")
            << "not ASCII in an inbound";
    QTest::newRow("long s in log")
            << QString(u8R"({"log":{"acceſs":"/tmp/x"}})") << "not ASCII in \"log\"";
    QTest::newRow("long s in api") << QString(u8R"({"api":{"tag":"api","liſten":"0.0.0.0:8080"}})")
                                   << "not ASCII in \"api\"";
    QTest::newRow("listen on a socket path")
            << QString(R"({"inbounds":[{"listen":"/run/x.sock","port":1}]})") << "domain socket";
    QTest::newRow("listen on an abstract socket")
            << QString(R"({"inbounds":[{"listen":"@xray","port":1}]})") << "domain socket";
    QTest::newRow("listen on a padded abstract socket")
            << QString(R"({"inbounds":[{"Listen":"@@xray"}]})") << "domain socket";
    QTest::newRow("listen on a path after a blank")
            << QString(R"({"inbounds":[{"listen":" /tmp/x,0666"}]})") << "domain socket";
    QTest::newRow("domain-socket transport")
            << QString(R"({"inbounds":[{"port":1,"streamSettings":{"network":"domainsocket",
            "dsSettings":{"path":"/tmp/x"}}}]})")
            << "domain-socket transport";
    QTest::newRow("domain-socket transport, short name in capitals")
            << QString(R"({"inbounds":[{"STREAMSETTINGS":{"NETWORK":"DS"}}]})")
            << "domain-socket transport";
    QTest::newRow("domain-socket transport with a Kelvin sign")
            << QString(u8R"({"inbounds":[{"streamSettings":{"network":"domainsocKet"}}]})")
            << "domain-socket transport";
    QTest::newRow("inbounds not an array")
            << QString(R"({"inbounds":{"listen":"0.0.0.0"}})") << "\"inbounds\" is not an array";
    QTest::newRow("inbound not an object") << QString(R"({"inbounds":[{"listen":"127.0.0.1"},7]})")
                                           << "an inbound is not an object";
    QTest::newRow("log not an object")
            << QString(R"({"log":["/tmp/x"]})") << "\"log\" is not an object";
    QTest::newRow("api not an object")
            << QString(R"({"api":"0.0.0.0:1"})") << "\"api\" is not an object";
}

void tst_SanitizeNativeConfig::refusals()
{
    QFETCH(QString, input);
    QFETCH(QString, reason);
    const NativeConfigCheck checked = checkNativeConfig(input);
    QVERIFY(!checked.ok());
    QCOMPARE(checked.error, ErrorCode::ImportInvalidConfigError);
    QVERIFY(checked.text.isEmpty());
    QVERIFY2(checked.reason.contains(reason), qPrintable(checked.reason));

    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("^sanitizeNativeConfig: Xray configuration refused: "));
    QVERIFY(sanitizeNativeConfig(input).isEmpty());
}

// The engine never gets the input text, even when nothing needed repair.
void tst_SanitizeNativeConfig::engineTextIsWrittenAnew()
{
    const QString input = QStringLiteral(R"({
  "inbounds": [ {"port": 10808, "listen": "127.0.0.1", "protocol": "socks"} ],
  "outbounds": [ {"protocol": "freedom"} ]
})");
    const NativeConfigCheck checked = checkNativeConfig(input);
    QVERIFY(checked.ok());
    QVERIFY(!checked.changed);
    QCOMPARE(checked.text,
             QString(R"({"inbounds":[{"listen":"127.0.0.1","port":10808,"protocol":"socks"}],)"
                     R"("outbounds":[{"protocol":"freedom"}]})"));
    QCOMPARE(sanitizeNativeConfig(input), input);
}

QTEST_GUILESS_MAIN(tst_SanitizeNativeConfig)
#include "tst_sanitizenativeconfig.moc"
