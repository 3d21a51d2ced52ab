#include "configs/sftpprotocolconfig.h"
#include "configtestsupport.h"

#include <QTest>

using namespace corvane;
using configtest::obj;
using configtest::text;

// Editors pass the record by value through slots and queued signals.
static_assert(QMetaTypeId2<SftpProtocolConfig>::Defined);

class tst_SftpProtocolConfig : public QObject
{
    Q_OBJECT

private slots:
    void json_data();
    void json();
};

void tst_SftpProtocolConfig::json_data()
{
    QTest::addColumn<QJsonObject>("stored");
    QTest::addColumn<QJsonObject>("written");

    // The service's default port is not part of the record.
    QTest::newRow("empty") << QJsonObject() << QJsonObject();
    QTest::newRow("only the user name")
            << obj(R"({"userName":"user"})") << obj(R"({"userName":"user"})");
    QTest::newRow("all three")
            << obj(R"({"port":"2222","userName":"user","password":"p4ss word"})")
            << obj(R"({"port":"2222","userName":"user","password":"p4ss word"})");
    QTest::newRow("port as a number reads empty")
            << obj(R"({"port":2222,"password":"p"})") << obj(R"({"password":"p"})");
    QTest::newRow("unknown keys are dropped")
            << obj(R"({"user":"x","last_config":"{}"})") << QJsonObject();
}

void tst_SftpProtocolConfig::json()
{
    QFETCH(QJsonObject, stored);
    QFETCH(QJsonObject, written);
    const SftpProtocolConfig config = SftpProtocolConfig::fromJson(stored);
    QCOMPARE(text(config.toJson()), text(written));
    QCOMPARE(config.port, written.value(QLatin1String("port")).toString());
}

QTEST_GUILESS_MAIN(tst_SftpProtocolConfig)
#include "tst_sftpprotocolconfig.moc"
