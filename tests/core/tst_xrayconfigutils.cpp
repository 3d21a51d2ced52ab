/*
 * Table tests for two helpers that work on Xray JSON: one rewrites the port of the first inbound
 * in place and reports whether it did, the other digs the stored client configuration text out of
 * a server entry. Each _data slot fills rows of JSON text, and the slot of the same name runs once
 * per row. Both sides of a comparison are parsed first, so key order and spacing in the rows do
 * not matter.
 */
#include "core/xrayconfigutils.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace corvane;

namespace {
QJsonObject parse(const QByteArray &json)
{
    // Text that is not a JSON object comes back as an empty object with no message, so a typo in a
    // row shows up as a puzzling mismatch and not as a parse error.
    return QJsonDocument::fromJson(json).object();
}
} // namespace

class tst_XrayConfigUtils : public QObject
{
    Q_OBJECT

private slots:
    void setInboundPort_data();
    void setInboundPort();
    void extractLastConfig_data();
    void extractLastConfig();
};

void tst_XrayConfigUtils::setInboundPort_data()
{
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QByteArray>("expected");

    // The second inbound keeps port 1, which shows that index 0 alone is written; the other keys
    // of the first inbound survive.
    QTest::newRow("only the first of two inbounds")
            << QByteArray(R"({"log":{},"inbounds":[{"port":10808,"protocol":"socks"},{"port":1}]})")
            << true
            << QByteArray(
                       R"({"log":{},"inbounds":[{"port":20000,"protocol":"socks"},{"port":1}]})");
    QTest::newRow("port added when missing")
            << QByteArray(R"({"inbounds":[{"listen":"127.0.0.1"}]})") << true
            << QByteArray(R"({"inbounds":[{"listen":"127.0.0.1","port":20000}]})");
    // Qt compares JSON values by type as well, so writing the port back as the text "20000" would
    // fail this row.
    QTest::newRow("text port replaced by a number")
            << QByteArray(R"({"inbounds":[{"port":"10808"}]})") << true
            << QByteArray(R"({"inbounds":[{"port":20000}]})");
    // From here on the rows expect false, and their expected text equals the input: a refused
    // change must leave the object as it was.
    QTest::newRow("empty inbounds")
            << QByteArray(R"({"inbounds":[]})") << false << QByteArray(R"({"inbounds":[]})");
    QTest::newRow("no inbounds") << QByteArray(R"({"outbounds":[{}]})") << false
                                 << QByteArray(R"({"outbounds":[{}]})");
    QTest::newRow("inbounds not an array") << QByteArray(R"({"inbounds":{"port":1}})") << false
                                           << QByteArray(R"({"inbounds":{"port":1}})");
    // The search does not move on to a later inbound that would fit.
    QTest::newRow("first inbound not an object")
            << QByteArray(R"({"inbounds":[5,{"port":1}]})") << false
            << QByteArray(R"({"inbounds":[5,{"port":1}]})");
}

void tst_XrayConfigUtils::setInboundPort()
{
    QFETCH(QByteArray, config);
    QFETCH(bool, changed);
    QFETCH(QByteArray, expected);

    QJsonObject object = parse(config);
    // The number 20000 is repeated in the rows that expect a change, so both places have to be
    // altered together.
    QCOMPARE(xrayConfigUtils::setInboundPort(object, 20000), changed);
    QCOMPARE(object, parse(expected));
    if (changed)
        QVERIFY(object.value("inbounds").toArray().at(0).toObject().value("port").isDouble());
}

void tst_XrayConfigUtils::extractLastConfig_data()
{
    QTest::addColumn<QByteArray>("server");
    // A null QString stands for an empty optional. It works as a marker because no row expects an
    // empty text as a result.
    QTest::addColumn<QString>("expected"); // null: none

    QTest::newRow("xray container")
            << QByteArray(
                       R"({"containers":[{"container":"corvane-xray","xray":{"last_config":"{\"inbounds\":[]}"}}]})")
            << QStringLiteral(R"({"inbounds":[]})");
    QTest::newRow("text returned as it stands")
            << QByteArray(
                       R"({"containers":[{"container":"corvane-xray","xray":{"last_config":"not json"}}]})")
            << QStringLiteral("not json");
    // An empty text does not end the search; the next container of the same name is still read.
    QTest::newRow("empty last_config passed over")
            << QByteArray(
                       R"({"containers":[{"container":"corvane-xray","xray":{"last_config":""}},)"
                       R"({"container":"corvane-xray","xray":{"last_config":"second"}}]})")
            << QStringLiteral("second");
    QTest::newRow("only an empty last_config")
            << QByteArray(
                       R"({"containers":[{"container":"corvane-xray","xray":{"last_config":""}}]})")
            << QString();
    // The first container also has an "xray" object, so this row proves that the match goes by
    // container name and not by the settings key.
    QTest::newRow("other containers skipped")
            << QByteArray(
                       R"({"containers":[{"container":"corvane-ssxray","xray":{"last_config":"ss"}},)"
                       R"({"container":"corvane-wireguard","wireguard":{"last_config":"wg"}},)"
                       R"({"container":"corvane-xray","xray":{"last_config":"x"}}]})")
            << QStringLiteral("x");
    QTest::newRow("xray without its settings")
            << QByteArray(R"({"containers":[{"container":"corvane-xray"}]})") << QString();
    // A nested object is not turned into text; it counts as missing.
    QTest::newRow("last_config not text")
            << QByteArray(
                       R"({"containers":[{"container":"corvane-xray","xray":{"last_config":{"a":1}}}]})")
            << QString();
    QTest::newRow("no containers") << QByteArray(R"({"name":"x"})") << QString();
    QTest::newRow("containers not an array")
            << QByteArray(R"({"containers":{"container":"corvane-xray"}})") << QString();
    // A bare string equal to the container name is no match, and it does not stop the search from
    // reaching the object after it.
    QTest::newRow("element not an object")
            << QByteArray(
                       R"({"containers":["corvane-xray",{"container":"corvane-xray","xray":{"last_config":"y"}}]})")
            << QStringLiteral("y");
}

void tst_XrayConfigUtils::extractLastConfig()
{
    QFETCH(QByteArray, server);
    QFETCH(QString, expected);

    const std::optional<QString> result = xrayConfigUtils::extractLastConfig(parse(server));
    // isNull() and not isEmpty(), since the null string is the table's marker for no result.
    QCOMPARE(result.has_value(), !expected.isNull());
    if (result)
        QCOMPARE(*result, expected);
}

QTEST_GUILESS_MAIN(tst_XrayConfigUtils)
#include "tst_xrayconfigutils.moc"
