#include "client.h"
#include "errorcode.h"
#include "trace.h"

#include <QTest>

using namespace gateway;

class TestGatewayClient : public QObject
{
    Q_OBJECT

private slots:
    void errorTexts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "no error";
        QTest::newRow("1") << 1 << "cancelled";
        QTest::newRow("2") << 2 << "invalid argument";
        QTest::newRow("3") << 3 << "gateway public key missing or invalid";
        QTest::newRow("4") << 4 << "request timed out";
        QTest::newRow("5") << 5 << "tls error";
        QTest::newRow("6") << 6 << "gateway unreachable";
        QTest::newRow("7") << 7 << "response decryption failed";
        QTest::newRow("8") << 8 << "unknown error";
        QTest::newRow("-1") << -1 << "unknown error";
    }
    void errorTexts()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QCOMPARE(QString::fromUtf8(errorText(code)), text);
    }
};

QTEST_GUILESS_MAIN(TestGatewayClient)
#include "tst_gatewayclient.moc"
