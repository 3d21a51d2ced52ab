#include "configs/torprotocolconfig.h"
#include "configtestsupport.h"

#include <QTest>

using namespace corvane;
using configtest::obj;
using configtest::text;

// Editors pass the record by value through slots and queued signals.
static_assert(QMetaTypeId2<TorProtocolConfig>::Defined);

class tst_TorProtocolConfig : public QObject
{
    Q_OBJECT

private slots:
    void json_data();
    void json();
};

void tst_TorProtocolConfig::json_data()
{
    QTest::addColumn<QJsonObject>("stored");
    QTest::addColumn<QJsonObject>("written");

    const char *onion =
            R"({"site":"examplesite2cbtq4ftdh7xbl2kxvzo4d5lgzmnj3w2rg6yezwq2ufyd.onion"})";
    QTest::newRow("empty") << QJsonObject() << QJsonObject();
    QTest::newRow("site") << obj(onion) << obj(onion);
    QTest::newRow("site that is not a string") << obj(R"({"site":42})") << QJsonObject();
    QTest::newRow("empty site") << obj(R"({"site":""})") << QJsonObject();
    QTest::newRow("other keys are dropped")
            << obj(R"({"site":"a.onion","port":"80"})") << obj(R"({"site":"a.onion"})");
}

void tst_TorProtocolConfig::json()
{
    QFETCH(QJsonObject, stored);
    QFETCH(QJsonObject, written);
    const TorProtocolConfig config = TorProtocolConfig::fromJson(stored);
    QCOMPARE(text(config.toJson()), text(written));
    QCOMPARE(text(config.serverConfig.toJson()), text(written));
}

QTEST_GUILESS_MAIN(tst_TorProtocolConfig)
#include "tst_torprotocolconfig.moc"
