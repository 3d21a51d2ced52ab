#include "configs/sanitizenativeconfig.h"

#include <QJsonDocument>
#include <QTest>

using namespace corvane;

class tst_SanitizeNativeConfig : public QObject
{
    Q_OBJECT

private slots:
    void repairs_data();
    void repairs();
};

void tst_SanitizeNativeConfig::repairs_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected"); // null: the input, byte for byte

    const QString same;
    QTest::newRow("empty") << QString("") << same;
    QTest::newRow("not JSON") << QString("not json {") << same;
    QTest::newRow("array") << QString(R"([{"listen":"0.0.0.0"}])") << same;
    QTest::newRow("nothing to repair, formatting kept") << QString(R"({
  "outbounds": [ {"streamSettings": {"realitySettings": {"fingerprint": "chrome"},
                  "tlsSettings": {"fingerprint": "firefox"}}} ],
  "inbounds": [ {"port": 10808, "listen": "127.0.0.1"} ],
  "log": {"loglevel": "warning", "access": "none", "error": ""}
})") << same;
    QTest::newRow("user agent in reality fingerprint")
        << QString(R"({"outbounds":[{"streamSettings":{"realitySettings":
            {"fingerprint":"Mozilla/5.0 (X11; Linux x86_64) Firefox/120.0","serverName":"s"}}}]})")
        << QString(
               R"({"outbounds":[{"streamSettings":{"realitySettings":{"fingerprint":"firefox","serverName":"s"}}}]})");
    QTest::newRow("marker in small letters anywhere")
        << QString(
               R"({"outbounds":[{"streamSettings":{"tlsSettings":{"fingerprint":"ua mozilla/5.0"}}}]})")
        << QString(
               R"({"outbounds":[{"streamSettings":{"tlsSettings":{"fingerprint":"firefox"}}}]})");
    QTest::newRow("empty or missing fingerprint is no fault")
        << QString(R"({"outbounds":[{"streamSettings":{"tlsSettings":{"fingerprint":""},
            "realitySettings":{}}}]})")
        << same;
    QTest::newRow("both objects, other outbounds untouched")
        << QString(
               R"({"outbounds":[{"tag":"a","streamSettings":{"realitySettings":{"fingerprint":"MOZILLA/5.0"},
            "tlsSettings":{"fingerprint":"Mozilla/5.0"}}},{"tag":"b","protocol":"freedom"},7]})")
        << QString(
               R"({"outbounds":[{"streamSettings":{"realitySettings":{"fingerprint":"firefox"},"tlsSettings":{"fingerprint":"firefox"}},"tag":"a"},{"protocol":"freedom","tag":"b"},7]})");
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
        << QString(
               R"({"inbounds":[{"listen":"127.0.0.1","port":1},{"listen":"127.0.0.1","port":2}]})");
    QTest::newRow("log file paths removed")
        << QString(R"({"log":{"loglevel":"debug","access":"/etc/cron.d/x","error":"/root/e.log"}})")
        << QString(R"({"log":{"loglevel":"debug"}})");
    QTest::newRow("both repairs, one serialisation")
        << QString(R"({
            "inbounds": [{"listen": "10.33.0.2", "port": 10808}],
            "outbounds": [{"streamSettings": {"tlsSettings": {"fingerprint": "Mozilla/5.0"}}}]
        })")
        << QString(
               R"({"inbounds":[{"listen":"127.0.0.1","port":10808}],"outbounds":[{"streamSettings":{"tlsSettings":{"fingerprint":"firefox"}}}]})");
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

QTEST_GUILESS_MAIN(tst_SanitizeNativeConfig)
#include "tst_sanitizenativeconfig.moc"
