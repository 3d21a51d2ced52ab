// Every import road judges an Xray document with the check the connection
// makes: what the connection refuses is refused at import, an outbound that
// would carry traffic and that the connection leaves out refuses the import,
// every other part left out is named in the notice.
#include "tests/exchange/exchangetestsupport.h"

#include "exchange/qrcodeutils.h"

#include <QDataStream>
#include <QJsonArray>
#include <QTest>

using namespace exchangetest;
using corvane::ErrorCode;

namespace {

const QString kInbound =
        QStringLiteral(R"({"listen":"127.0.0.1","port":10808,"protocol":"socks","tag":"in"})");
const QString kProxy = QStringLiteral(
        R"({"protocol":"vless","tag":"proxy","settings":{"vnext":[{"address":"203.0.113.9",)"
        R"("port":443,"users":[{"id":"9a0e4b1c-3c8e-4f7c-9a2b-5c1d2e3f4a5b","encryption":"none"}]}]}})");
const QString kDirect = QStringLiteral(R"({"protocol":"freedom","tag":"direct"})");

QString document(const QStringList &outbounds, const QString &extra = QString())
{
    return QStringLiteral(R"({"inbounds":[%1],"outbounds":[%2]%3})")
            .arg(kInbound, outbounds.join(QLatin1Char(',')), extra);
}

QString routeTo(const QString &tag)
{
    return QStringLiteral(R"(,"routing":{"rules":[{"type":"field","domain":["example.com"],)"
                          R"("outboundTag":"%1"}]})")
            .arg(tag);
}

QString withTransport(const QString &tag, const QString &network)
{
    return QStringLiteral(
                   R"({"protocol":"vless","tag":"%1","settings":{"vnext":[{"address":"203.0.113.10",)"
                   R"("port":443,"users":[{"id":"9a0e4b1c-3c8e-4f7c-9a2b-5c1d2e3f4a5b"}]}]},)"
                   R"("streamSettings":{"network":"%2"}})")
            .arg(tag, network);
}

const QString kWireGuardOut = QStringLiteral(
        R"({"protocol":"wireguard","tag":"wg","settings":{"secretKey":"x","peers":[]}})");

// An own entry (as a key or a QR code carries it) holding the document.
QJsonObject ownEntry(const QString &xray)
{
    const QJsonObject container{
        { QStringLiteral("container"), QStringLiteral("corvane-xray") },
        { QStringLiteral("xray"), QJsonObject{ { QStringLiteral("last_config"), xray } } },
    };
    return QJsonObject{
        { QStringLiteral("containers"), QJsonArray{ container } },
        { QStringLiteral("defaultContainer"), QStringLiteral("corvane-xray") },
        { QStringLiteral("hostName"), QStringLiteral("203.0.113.9") },
        { QStringLiteral("description"), QStringLiteral("server") },
    };
}

QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

enum Road { File, Key, Qr, QrSeries };

} // namespace

class tst_ImportJudged : public QObject
{
    Q_OBJECT

private:
    // The result of importing `xray` by `road`.
    ImportController::ImportResult extract(Importer &importer, Road road, const QString &xray)
    {
        ImportController &controller = importer.controller();
        switch (road) {
        case File:
            return controller.extractConfigFromData(xray, QStringLiteral("client.json"));
        case Key:
            return controller.extractConfigFromData(
                    QStringLiteral("vpn://") +
                            QString::fromLatin1(compact(ownEntry(xray))
                                                        .toBase64(QByteArray::Base64UrlEncoding |
                                                                  QByteArray::OmitTrailingEquals)),
                    QString());
        case Qr:
            return controller.extractConfigFromQr(compact(ownEntry(xray)));
        case QrSeries: {
            // One code of a series of one, as the series reader assembles it.
            QByteArray chunk;
            QDataStream stream(&chunk, QIODevice::WriteOnly);
            stream << qint16(qrCodeUtils::seriesMagic) << quint8(1) << quint8(0)
                   << compact(ownEntry(xray));
            controller.startDecodingQr();
            const ImportController::QrChunkResult result = controller.parseQrCodeChunk(
                    QString::fromLatin1(chunk.toBase64(QByteArray::Base64UrlEncoding)));
            if (result.isDecoded)
                return result.importResult;
            ImportController::ImportResult refused;
            refused.errorCode = ErrorCode::ImportInvalidConfigError;
            return refused;
        }
        }
        return {};
    }

private slots:
    void initTestCase() { settingstest::initTestEnvironment(); }

    void judged_data()
    {
        QTest::addColumn<QString>("xray");
        QTest::addColumn<ErrorCode>("code");
        // What the reason or the notice names (keys and kinds, never values).
        QTest::addColumn<QStringList>("named");

        QTest::newRow("carried document")
                << document({ kProxy, kDirect }, routeTo(QStringLiteral("direct")))
                << ErrorCode::NoError << QStringList();
        QTest::newRow("first outbound of a protocol not carried")
                << document({ kWireGuardOut, kDirect }) << ErrorCode::ImportSettingNotCarriedError
                << QStringList{ "outbounds[0]", "wireguard" };
        QTest::newRow("routed outbound of a transport not carried")
                << document({ kProxy,
                              withTransport(QStringLiteral("alt"), QStringLiteral("hysteria")) },
                            routeTo(QStringLiteral("alt")))
                << ErrorCode::ImportSettingNotCarriedError
                << QStringList{ "outbounds[1]", "vless", "network hysteria" };
        QTest::newRow("outbound a balancer selects")
                << document({ kProxy,
                              withTransport(QStringLiteral("alt-1"), QStringLiteral("hysteria")) },
                            QStringLiteral(R"(,"routing":{"balancers":[{"tag":"b",)"
                                           R"("selector":["alt"]}]})"))
                << ErrorCode::ImportSettingNotCarriedError << QStringList{ "outbounds[1]" };
        QTest::newRow("outbound nothing sends to is named in the notice")
                << document({ kProxy, kWireGuardOut }) << ErrorCode::NoError
                << QStringList{ "outbounds[1]", "wireguard" };
        QTest::newRow("section left out is named in the notice")
                << document({ kProxy }, QStringLiteral(R"(,"api":{"tag":"api"})"))
                << ErrorCode::NoError << QStringList{ "api" };
        QTest::newRow("redirect to this machine")
                << document({ kProxy,
                              QStringLiteral(R"({"protocol":"freedom","tag":"d",)"
                                             R"("settings":{"redirect":"127.0.0.1:22"}})") })
                << ErrorCode::ImportInvalidConfigError
                << QStringList{ "outbounds[1].settings.redirect" };
        QTest::newRow("two keys the engine reads as one")
                << document({ QStringLiteral(R"({"protocol":"vless","Protocol":"freedom"})") })
                << ErrorCode::ImportInvalidConfigError << QStringList();
    }

    void judged()
    {
        QFETCH(QString, xray);
        QFETCH(ErrorCode, code);
        QFETCH(QStringList, named);
        for (const Road road : { File, Key, Qr, QrSeries }) {
            Importer importer;
            const ImportController::ImportResult result = extract(importer, road, xray);
            const QString where = QStringLiteral("road %1").arg(int(road));
            if (road == QrSeries && code != ErrorCode::NoError) {
                // A series that does not import is read again, not reported.
                QCOMPARE(result.errorCode, ErrorCode::ImportInvalidConfigError);
                continue;
            }
            QVERIFY2(result.errorCode == code,
                     qPrintable(where +
                                QStringLiteral(": code %1, %2")
                                        .arg(int(result.errorCode))
                                        .arg(result.errorDetail)));
            QCOMPARE(result.config.isEmpty(), code != ErrorCode::NoError);
            const QString said = code == ErrorCode::NoError ? result.notice : result.errorDetail;
            if (code != ErrorCode::NoError)
                QVERIFY2(!said.isEmpty(), qPrintable(where));
            for (const QString &name : named)
                QVERIFY2(said.contains(name), qPrintable(where + QStringLiteral(": ") + said));
            // Keys and kinds only: the user id and the address stay out.
            QVERIFY(!said.contains(QLatin1String("9a0e4b1c")));
            if (code == ErrorCode::NoError && named.isEmpty())
                QVERIFY2(said.isEmpty(), qPrintable(said));
        }
    }
};

QTEST_GUILESS_MAIN(tst_ImportJudged)
#include "tst_importjudged.moc"
