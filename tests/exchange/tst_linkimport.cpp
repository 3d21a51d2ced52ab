// vmess, trojan, ss and ssd links through the import controller, end to end:
// the extraction recognises the link, keeps the reader's configuration as the
// container's third-party configuration, and the import stores the server.
#include "exchange/ss.h"
#include "exchange/trojan.h"
#include "exchange/vmess.h"
#include "tests/exchange/exchangetestsupport.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

using namespace exchangetest;
using namespace corvane::serialization;
using corvane::ErrorCode;

namespace {

QString b64(const QByteArray &text)
{
    return QString::fromLatin1(text.toBase64());
}

const QString kVmessJson =
        "vmess://" + b64(R"({"v":"2","ps":"Json name","add":"203.0.113.7","port":"443","id":"u-1",
                  "net":"ws","host":"w.test","path":"/w","tls":"tls"})");
const QString kSsd =
        "ssd://" + b64(R"({"airport":"Prov","port":8388,"encryption":"aes-256-gcm","password":"pw",
                  "servers":[{"server":"203.0.113.21","remarks":"First"},
                             {"server":"203.0.113.22"}]})");

// What the codec itself reads from the link: the configuration the import
// must keep unchanged, and the alias it names the server with.
QJsonObject codecConfig(const QString &link, QString *alias)
{
    QString error;
    if (link.startsWith("vmess://") && link.contains('@')) {
        const QJsonObject config = vmess_new::Deserialize(link, *alias, error);
        if (!config.isEmpty())
            return config;
        alias->clear();
    }
    if (link.startsWith("vmess://"))
        return vmess::Deserialize(link, *alias, error);
    if (link.startsWith("trojan://"))
        return trojan::Deserialize(link, *alias, error);
    if (link.startsWith("ssd://")) {
        QStringList logs;
        QString group;
        return ssd::Deserialize(link, group, logs).value(0).second;
    }
    return ss::Deserialize(link, *alias, error);
}

} // namespace

class tst_LinkImport : public QObject
{
    Q_OBJECT

private slots:
    void importsLink_data();
    void importsLink();
    void refusedLinks_data();
    void refusedLinks();
};

void tst_LinkImport::importsLink_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("description"); // empty: the next free server name

    QTest::newRow("vmess url form") << "vmess://ws+tls:u-0@203.0.113.5:443?path=/p&host=h.test#Url"
                                    << int(Xray) << "corvane-xray"
                                    << "203.0.113.5"
                                    << "Url";
    QTest::newRow("vmess base64 form") << kVmessJson << int(Xray) << "corvane-xray"
                                       << "203.0.113.7"
                                       << "Json name";
    QTest::newRow("vmess base64 form with @, after the URL form fails")
            << kVmessJson + "@" << int(Xray) << "corvane-xray"
            << "203.0.113.7"
            << "Json name";
    QTest::newRow("trojan") << "trojan://pw@203.0.113.8:443?type=ws&sni=t.test#Troj" << int(Xray)
                            << "corvane-xray"
                            << "203.0.113.8"
                            << "Troj";
    QTest::newRow("ss SIP002") << "ss://" +
                    QString::fromLatin1(QByteArray("aes-256-gcm:pw")
                                                .toBase64(QByteArray::Base64UrlEncoding |
                                                          QByteArray::OmitTrailingEquals)) +
                    "@203.0.113.9:8388#Shadow%20one"
                               << int(ShadowSocks) << "corvane-ssxray"
                               << "203.0.113.9"
                               << "Shadow one";
    QTest::newRow("ss older form") << "ss://" + b64("chacha20-poly1305:pw@203.0.113.10:8388")
                                   << int(ShadowSocks) << "corvane-ssxray"
                                   << "203.0.113.10"
                                   << "";
    QTest::newRow("ssd, first server only") << kSsd << int(ShadowSocks) << "corvane-ssxray"
                                            << "203.0.113.21"
                                            << "";
}

void tst_LinkImport::importsLink()
{
    QFETCH(QString, link);
    QFETCH(int, format);
    QFETCH(QString, container);
    QFETCH(QString, host);
    QFETCH(QString, description);

    Importer importer;
    const QString nextName = importer.servers().nextAvailableServerName();
    const ImportController::ImportResult result =
            importer.controller().extractConfigFromData(link, QString());
    QCOMPARE(result.errorCode, ErrorCode::NoError);
    QCOMPARE(result.configType, format);

    const QJsonObject entry = result.config;
    QCOMPARE(entry.value("hostName").toString(), host);
    QCOMPARE(entry.value("description").toString(), description.isEmpty() ? nextName : description);
    QCOMPARE(entry.value("defaultContainer").toString(), container);
    const QJsonArray containers = entry.value("containers").toArray();
    QCOMPARE(containers.size(), 1);
    const QJsonObject protocol =
            containers.first().toObject().value(container.mid(int(strlen("corvane-")))).toObject();
    QVERIFY(protocol.value("isThirdPartyConfig").toBool());
    QString alias;
    const QJsonObject expected = codecConfig(link, &alias);
    QVERIFY(!expected.isEmpty());
    QCOMPARE(obj(protocol.value("last_config").toString().toUtf8()), expected);

    QSignalSpy finished(&importer.controller(), &ImportController::importFinished);
    QSignalSpy failed(&importer.controller(), &ImportController::importErrorOccurred);
    importer.controller().importConfig(entry);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(failed.count(), 0);
    QCOMPARE(importer.servers().serversCount(), 1);
    const auto stored = importer.servers().serverJsonById(importer.servers().serverIdAt(0));
    QVERIFY(stored);
    QCOMPARE(stored->value("hostName").toString(), host);
    QCOMPARE(stored->value("containers").toArray(), containers);
}

void tst_LinkImport::refusedLinks_data()
{
    // `reason` is what the user is told beside error 900.
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("reason");

    const QString ssUser = QString::fromLatin1(
            QByteArray("aes-256-gcm:pw")
                    .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    const QString port = "The port must lie between 1 and 65535";
    QTest::newRow("vmess without payload") << "vmess://"
                                           << "VMess string should be a valid base64 string";
    QTest::newRow("vmess url with unknown transport, base64 fails too")
            << "vmess://h2:u-0@203.0.113.5:443#N" << QString();
    QTest::newRow("vmess json without address")
            << "vmess://" + b64(R"({"v":"2","port":"443","id":"u-1"})") << "add does not exist.";
    QTest::newRow("vmess json without id")
            << "vmess://" + b64(R"({"v":"2","add":"203.0.113.7","port":"443"})")
            << "id does not exist.";
    QTest::newRow("vmess json without port")
            << "vmess://" + b64(R"({"v":"2","add":"203.0.113.7","id":"u-1"})") << port;
    QTest::newRow("vmess url without port, base64 fails too")
            << "vmess://tcp:u-0@203.0.113.5#N" << QString();
    QTest::newRow("vless port 0") << "vless://u-1@203.0.113.5:0?security=tls" << port;
    QTest::newRow("vless transport we do not carry")
            << "vless://u-1@203.0.113.5:443?type=httpupgrade"
            << "The transport httpupgrade is not supported";
    QTest::newRow("trojan without port") << "trojan://pw@203.0.113.8#N" << port;
    QTest::newRow("ss with plugin") << "ss://" + ssUser + "@203.0.113.9:8388/?plugin=obfs-local#N"
                                    << "The ss plugin obfs-local is not supported";
    QTest::newRow("ss without port") << "ss://" + ssUser + "@203.0.113.9#N" << port;
    QTest::newRow("ss with empty password") << "ss://aes-256-gcm:@203.0.113.9:8388#N"
                                            << "The link names no method or no password";
    QTest::newRow("ss older form without @")
            << "ss://" + b64("aes-256-gcm:pw:203.0.113.9:8388")
            << "Can't find the at separator between password and hostname";
    QTest::newRow("ssd with rc4-md5")
            << "ssd://" + b64(R"({"airport":"P","port":1,"encryption":"rc4-md5","password":"p",
                              "servers":[{"server":"203.0.113.1"}]})")
            << "Invalid ssd link: rc4-md5 encryption is not supported by v2ray-core";
    QTest::newRow("ssd whose servers are all skipped")
            << "ssd://" + b64(R"({"airport":"P","port":1,"encryption":"aes-128-gcm","password":"p",
                              "servers":[1,{"remarks":"x"}]})")
            << "Skipping invalid ssd server: missing required field server";
    QTest::newRow("ssd whose only server has port 0")
            << "ssd://" + b64(R"({"airport":"P","port":0,"encryption":"aes-128-gcm","password":"p",
                              "servers":[{"server":"203.0.113.1"}]})")
            << "The subscription's server 203.0.113.1 was skipped: no address or no port.";
}

void tst_LinkImport::refusedLinks()
{
    QFETCH(QString, link);
    QFETCH(QString, reason);
    Importer importer;
    const ImportController::ImportResult result =
            importer.controller().extractConfigFromData(link, QStringLiteral("link.txt"));
    QCOMPARE(result.errorCode, ErrorCode::ImportInvalidConfigError);
    QCOMPARE(result.config, QJsonObject());
    // The last reader's reason; a URL-form vmess link is read once more in the
    // base64 form, whose parser reason is its own.
    if (!reason.isNull())
        QCOMPARE(result.errorDetail, reason);
    else
        QVERIFY(!result.errorDetail.isEmpty());
    QCOMPARE(importer.servers().serversCount(), 0);
}

QTEST_GUILESS_MAIN(tst_LinkImport)
#include "tst_linkimport.moc"
