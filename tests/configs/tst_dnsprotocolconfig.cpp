/*
 * Makes sure that the DNS record keeps nothing: whatever object it is read from, it writes an
 * empty one.
 */
#include "configs/dnsprotocolconfig.h"
#include "configtestsupport.h"

#include <QTest>

using namespace corvane;
using configtest::obj;
using configtest::text;

class tst_DnsProtocolConfig : public QObject
{
    Q_OBJECT

private slots:
    void writesEmptyObject_data();
    void writesEmptyObject();
};

void tst_DnsProtocolConfig::writesEmptyObject_data()
{
    QTest::addColumn<QJsonObject>("stored");
    QTest::newRow("empty") << QJsonObject();
    // These keys mean something to other protocol records. Here they must vanish, including
    // last_config, which elsewhere can carry a client part.
    QTest::newRow("keys of other protocols")
            << obj(R"({"port":"53","last_config":"{}","isThirdPartyConfig":true})");
}

void tst_DnsProtocolConfig::writesEmptyObject()
{
    QFETCH(QJsonObject, stored);
    QCOMPARE(text(DnsProtocolConfig::fromJson(stored).toJson()), QByteArray("{}"));
    static_assert(std::is_empty_v<DnsProtocolConfig>, "the DNS record carries no data");
}

QTEST_GUILESS_MAIN(tst_DnsProtocolConfig)
#include "tst_dnsprotocolconfig.moc"
