// Every import road judges an Xray document with the check the connection
// makes: what the connection refuses is refused at import, an outbound that
// would carry traffic and that the connection leaves out refuses the import,
// every other part left out is named in the notice.
#include "tests/exchange/exchangetestsupport.h"

#include "configs/sanitizenativeconfig.h"
#include "exchange/qrcodeutils.h"

#include <QDataStream>
#include <QHash>
#include <QJsonArray>
#include <QRegularExpression>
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

// The leaf of a JSON value at "a.b[0].c", or undefined.
QJsonValue leafAt(const QJsonValue &value, const QString &path)
{
    QJsonValue at = value;
    static const QRegularExpression step(QStringLiteral(R"(([^.\[\]]+)|\[(\d+)\])"));
    for (auto it = step.globalMatch(path); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        at = m.captured(1).isEmpty() ? at.toArray().at(m.captured(2).toInt())
                                     : at.toObject().value(m.captured(1));
    }
    return at;
}

} // namespace

class tst_ImportJudged : public QObject
{
    Q_OBJECT

private:
    // The result of importing `xray` by `road`.
    ImportController::ImportResult extract(Importer &importer, Road road, const QString &xray)
    {
        return extract(importer, road, xray, QStringLiteral("client.json"), ownEntry(xray));
    }

    // The result of importing a file's `text` by `road`: the file itself, or
    // `entry` (which holds it) as a key, a QR code or a series of one.
    ImportController::ImportResult extract(Importer &importer, Road road, const QString &text,
                                           const QString &fileName, const QJsonObject &entry)
    {
        ImportController &controller = importer.controller();
        switch (road) {
        case File:
            return controller.extractConfigFromData(text, fileName);
        case Key:
            return controller.extractConfigFromData(
                    QStringLiteral("vpn://") +
                            QString::fromLatin1(
                                    compact(entry).toBase64(QByteArray::Base64UrlEncoding |
                                                            QByteArray::OmitTrailingEquals)),
                    QString());
        case Qr:
            return controller.extractConfigFromQr(compact(entry));
        case QrSeries: {
            // One code of a series of one, as the series reader assembles it.
            QByteArray chunk;
            QDataStream stream(&chunk, QIODevice::WriteOnly);
            stream << qint16(qrCodeUtils::seriesMagic) << quint8(1) << quint8(0) << compact(entry);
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

    // An OpenVPN profile is judged by one judge on every road: opened as a
    // file, or held by an own entry in a key, a QR code or a series.
    void openVpnJudged_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<ErrorCode>("code");
        QTest::addColumn<QString>("named");

        const QString head = QStringLiteral("client\ndev tun\nremote 203.0.113.4 1194\n");
        QTest::newRow("user name and password") << head + "auth-user-pass\n"
                                                << ErrorCode::NoError << QString();
        QTest::newRow("certificate") << head +
                        "<cert>\n-----BEGIN CERTIFICATE-----\nMIIB\n-----END CERTIFICATE-----\n"
                        "</cert>\n<key>\n-----BEGIN PRIVATE KEY-----\nMIIB\n"
                        "-----END PRIVATE KEY-----\n</key>\n"
                                     << ErrorCode::NoError << QString();
        // openvpn refuses a client that names no way to authenticate itself.
        QTest::newRow("no client authentication") << head << ErrorCode::ImportInvalidConfigError
                                                  << "no way for the client to authenticate";
        QTest::newRow("static key") << head + "<secret>\nx\n</secret>\n"
                                    << ErrorCode::ImportInvalidConfigError << "static key (secret)";
        QTest::newRow("line the rewrite refuses")
                << head + "auth-user-pass\nproto tcp-server\n"
                << ErrorCode::ImportOpenVpnProfileRefused << "Line 5";
    }

    void openVpnJudged()
    {
        QFETCH(QString, profile);
        QFETCH(ErrorCode, code);
        QFETCH(QString, named);
        const QJsonObject inner{ { QStringLiteral("config"), profile } };
        const QJsonObject container{
            { QStringLiteral("container"), QStringLiteral("corvane-openvpn") },
            { QStringLiteral("openvpn"),
              QJsonObject{ { QStringLiteral("last_config"), QString::fromUtf8(compact(inner)) } } },
        };
        const QJsonObject entry{
            { QStringLiteral("containers"), QJsonArray{ container } },
            { QStringLiteral("defaultContainer"), QStringLiteral("corvane-openvpn") },
            { QStringLiteral("hostName"), QStringLiteral("203.0.113.4") },
            { QStringLiteral("description"), QStringLiteral("server") },
        };
        for (const Road road : { File, Key, Qr, QrSeries }) {
            Importer importer;
            const ImportController::ImportResult result =
                    extract(importer, road, profile, QStringLiteral("client.ovpn"), entry);
            const QString where = QStringLiteral("road %1").arg(int(road));
            if (road == QrSeries && code != ErrorCode::NoError) {
                // A series that does not import is read again, not reported.
                QVERIFY(result.config.isEmpty());
                continue;
            }
            QVERIFY2(result.errorCode == code,
                     qPrintable(where +
                                QStringLiteral(": code %1, %2")
                                        .arg(int(result.errorCode))
                                        .arg(result.errorDetail)));
            QCOMPARE(result.config.isEmpty(), code != ErrorCode::NoError);
            QVERIFY2(result.errorDetail.contains(named),
                     qPrintable(where + QStringLiteral(": ") + result.errorDetail));
        }
    }

    void everyKeptName_data();
    void everyKeptName();
};

// Each name the connection's check keeps (section, outbound protocol,
// transport, security), tried in a document made for it: it imports with
// nothing named in the notice, and what the connection hands the engine from
// the stored document holds it where the document put it. A name the check
// does not keep refuses the import naming it, or is named in the notice when
// it carries no traffic. A kept section the test has no case for fails, so
// the check's lists and this test cannot drift apart.
void tst_ImportJudged::everyKeptName_data()
{
    QTest::addColumn<QString>("xray");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QJsonValue>("expected");
    QTest::addColumn<ErrorCode>("code");

    const corvane::NativeConfigKept kept = corvane::nativeConfigKept();
    const auto outboundWith = [](const QString &protocol, const QString &stream) {
        return QStringLiteral(R"({"protocol":"%1","tag":"proxy","settings":{},)"
                              R"("streamSettings":{%2}})")
                .arg(protocol, stream);
    };
    for (const QString &protocol : kept.outboundProtocols)
        QTest::newRow(qPrintable("protocol " + protocol))
                << document({ outboundWith(protocol, QString()) }) << "outbounds[0].protocol"
                << QJsonValue(protocol) << ErrorCode::NoError;
    for (const QString &network : kept.networks)
        QTest::newRow(qPrintable("network " + network))
                << document({ outboundWith("vless", R"("network":")" + network + '"') })
                << "outbounds[0].streamSettings.network" << QJsonValue(network)
                << ErrorCode::NoError;
    for (const QString &security : kept.securities)
        QTest::newRow(qPrintable("security '" + security + "'"))
                << document({ outboundWith("vless", R"("security":")" + security + '"') })
                << "outbounds[0].streamSettings.security" << QJsonValue(security)
                << ErrorCode::NoError;

    // A section's own case: its member and the leaf the engine gets.
    struct SectionCase
    {
        const char *member;
        const char *path;
        QJsonValue expected;
    };
    const QHash<QString, SectionCase> sections{
        { "log", { R"({"loglevel":"warning"})", "log.loglevel", "warning" } },
        { "dns", { R"({"servers":["1.1.1.1"]})", "dns.servers[0]", "1.1.1.1" } },
        { "fakedns",
          { R"([{"ipPool":"198.18.0.0/15","poolSize":65535}])", "fakedns[0].ipPool",
            "198.18.0.0/15" } },
        { "routing",
          { R"({"domainStrategy":"IPIfNonMatch"})", "routing.domainStrategy", "IPIfNonMatch" } },
        { "policy", { R"({"levels":{"0":{"handshake":4}}})", "policy.levels.0.handshake", 4 } },
        // Always there: the document's own.
        { "inbounds", { nullptr, "inbounds[0].protocol", "socks" } },
        { "outbounds", { nullptr, "outbounds[0].protocol", "vless" } },
    };
    for (const QString &section : kept.sections) {
        if (!sections.contains(section))
            QFAIL(qPrintable("section " + section + " has no case in this test"));
        const SectionCase c = sections.value(section);
        const QString extra = c.member
                ? QStringLiteral(R"(,"%1":%2)").arg(section, QLatin1String(c.member))
                : QString();
        QTest::newRow(qPrintable("section " + section))
                << document({ kProxy }, extra) << QString::fromLatin1(c.path) << c.expected
                << ErrorCode::NoError;
    }

    // Names the check does not keep: refused where they carry traffic,
    // named in the notice where they do not.
    QTest::newRow("protocol not kept")
            << document({ outboundWith("hysteria2", QString()) }) << "hysteria2" << QJsonValue()
            << ErrorCode::ImportSettingNotCarriedError;
    QTest::newRow("network not kept")
            << document({ outboundWith("vless", R"("network":"meek")") }) << "network meek"
            << QJsonValue() << ErrorCode::ImportSettingNotCarriedError;
    QTest::newRow("security not kept")
            << document({ outboundWith("vless", R"("security":"utls")") }) << "security utls"
            << QJsonValue() << ErrorCode::ImportSettingNotCarriedError;
    QTest::newRow("section not kept")
            << document({ kProxy }, R"(,"observatory":{"subjectSelector":["proxy"]})")
            << "observatory" << QJsonValue() << ErrorCode::NoError;
}

void tst_ImportJudged::everyKeptName()
{
    QFETCH(QString, xray);
    QFETCH(QString, path);
    QFETCH(QJsonValue, expected);
    QFETCH(ErrorCode, code);
    Importer importer;
    const ImportController::ImportResult result = extract(importer, File, xray);
    QVERIFY2(result.errorCode == code,
             qPrintable(QStringLiteral("code %1, %2")
                                .arg(int(result.errorCode))
                                .arg(result.errorDetail)));
    if (code != ErrorCode::NoError) {
        QVERIFY2(result.errorDetail.contains(path), qPrintable(result.errorDetail));
        return;
    }
    // No value: the name is one the check does not keep.
    if (expected.isNull()) {
        QVERIFY2(result.notice.contains(path), qPrintable(result.notice));
        return;
    }
    QVERIFY2(result.notice.isEmpty(), qPrintable(result.notice));
    const QString stored = result.config.value("containers")
                                   .toArray()
                                   .at(0)
                                   .toObject()
                                   .value("xray")
                                   .toObject()
                                   .value("last_config")
                                   .toString();
    const corvane::NativeConfigCheck checked = corvane::checkNativeConfig(stored);
    QVERIFY2(checked.ok(), qPrintable(checked.reason));
    QCOMPARE(leafAt(QJsonDocument::fromJson(checked.text.toUtf8()).object(), path), expected);
}

QTEST_GUILESS_MAIN(tst_ImportJudged)
#include "tst_importjudged.moc"
