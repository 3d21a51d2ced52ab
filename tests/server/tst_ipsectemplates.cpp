#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QUuid>
#include <QtTest>

// The two IKEv2 client profile templates of the IPsec container, filled the
// way the IKEv2 configurator fills them, and read back by the parsers of
// their formats: Python's plistlib for the property list, a strict JSON
// reader for the other.
namespace {

QString readResource(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QByteArray randomBytes(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &b : bytes)
        b = char(QRandomGenerator::global()->bounded(256));
    return bytes;
}

// Base64 in lines of 64, as certutil -a writes the CA file (markers removed).
QString wrappedBase64(const QByteArray &bytes)
{
    const QByteArray flat = bytes.toBase64();
    QStringList lines;
    for (qsizetype i = 0; i < flat.size(); i += 64)
        lines << QString::fromLatin1(flat.mid(i, 64));
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString braced()
{
    return QUuid::createUuid().toString(QUuid::WithBraces);
}

// Each "$(UUID_GEN)" gets a UUID of its own.
QString fillEachUuidGen(QString text)
{
    const QString marker = QStringLiteral("$(UUID_GEN)");
    for (qsizetype at = text.indexOf(marker); at >= 0; at = text.indexOf(marker, at))
        text.replace(at, marker.size(), braced());
    return text;
}

// The parsed property list as JSON, binary data as Base64.
const char *const kPlistToJson = R"PY(
import base64, json, plistlib, sys
def plain(v):
    if isinstance(v, bytes):
        return base64.b64encode(v).decode()
    if isinstance(v, dict):
        return {k: plain(x) for k, x in v.items()}
    if isinstance(v, list):
        return [plain(x) for x in v]
    return v
print(json.dumps(plain(plistlib.loads(sys.stdin.buffer.read()))))
)PY";

} // namespace

class tst_IpsecTemplates : public QObject
{
    Q_OBJECT

private slots:
    void mobileConfig_data();
    void mobileConfig();
    void strongSwanProfile_data();
    void strongSwanProfile();
};

void tst_IpsecTemplates::mobileConfig_data()
{
    QTest::addColumn<QString>("host");
    QTest::newRow("address") << "198.51.100.7";
    QTest::newRow("host name") << "vpn.example.org";
}

void tst_IpsecTemplates::mobileConfig()
{
    QFETCH(QString, host);
    const QString clientId = QStringLiteral("Ab3dEf6hIj9kLm2n");
    const QString uuid1 = braced();
    const QByteArray p12 = randomBytes(2500);
    const QByteArray ca = randomBytes(900);

    QString text = readResource(QStringLiteral(":/server_scripts/ipsec/mobileconfig.plist"));
    QVERIFY(!text.isEmpty());
    text.replace(QStringLiteral("$CLIENT_NAME"), clientId);
    text.replace(QStringLiteral("$UUID1"), uuid1);
    text.replace(QStringLiteral("$SERVER_ADDR"), host);
    text = fillEachUuidGen(text);
    text.replace(QStringLiteral("$P12_BASE64"), QString::fromLatin1(p12.toBase64()));
    text.replace(QStringLiteral("$CA_BASE64"), wrappedBase64(ca));
    QVERIFY2(!text.contains(QLatin1Char('$')), qPrintable(text));

    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), { QStringLiteral("-c"), kPlistToJson });
    QVERIFY(python.waitForStarted(10000));
    python.write(text.toUtf8());
    python.closeWriteChannel();
    QVERIFY(python.waitForFinished(60000));
    QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
    const QJsonObject profile = QJsonDocument::fromJson(python.readAllStandardOutput()).object();

    QCOMPARE(profile.value("PayloadType").toString(), QString("Configuration"));
    const QJsonArray payloads = profile.value("PayloadContent").toArray();
    QCOMPARE(payloads.size(), 3);
    const QJsonObject vpn = payloads.at(0).toObject();
    const QJsonObject pkcs12 = payloads.at(1).toObject();
    const QJsonObject root = payloads.at(2).toObject();
    QCOMPARE(vpn.value("PayloadType").toString(), QString("com.apple.vpn.managed"));
    QCOMPARE(pkcs12.value("PayloadType").toString(), QString("com.apple.security.pkcs12"));
    QCOMPARE(root.value("PayloadType").toString(), QString("com.apple.security.root"));

    // The VPN payload names its certificate by the PKCS#12 payload's UUID.
    const QJsonObject ikev2 = vpn.value("IKEv2").toObject();
    QCOMPARE(vpn.value("VPNType").toString(), QString("IKEv2"));
    QCOMPARE(ikev2.value("PayloadCertificateUUID").toString(), uuid1);
    QCOMPARE(pkcs12.value("PayloadUUID").toString(), uuid1);
    QCOMPARE(ikev2.value("AuthenticationMethod").toString(), QString("Certificate"));
    QCOMPARE(ikev2.value("RemoteAddress").toString(), host);
    QCOMPARE(ikev2.value("RemoteIdentifier").toString(), host);
    QCOMPARE(ikev2.value("LocalIdentifier").toString(), clientId);

    // Every payload and the profile itself have UUIDs of their own.
    QSet<QString> uuids{ profile.value("PayloadUUID").toString() };
    for (const QJsonValue &payload : payloads)
        uuids.insert(payload.toObject().value("PayloadUUID").toString());
    QCOMPARE(uuids.size(), 4);

    // The bundle and the CA come back byte for byte.
    QCOMPARE(QByteArray::fromBase64(pkcs12.value("PayloadContent").toString().toLatin1()), p12);
    QCOMPARE(QByteArray::fromBase64(root.value("PayloadContent").toString().toLatin1()), ca);
}

void tst_IpsecTemplates::strongSwanProfile_data()
{
    QTest::addColumn<QString>("host");
    QTest::newRow("address") << "198.51.100.7";
    QTest::newRow("host name") << "vpn.example.org";
}

void tst_IpsecTemplates::strongSwanProfile()
{
    QFETCH(QString, host);
    const QString clientId = QStringLiteral("Zy8xWv7uTs6rQp5o");
    const QString uuid = braced();
    const QByteArray p12 = randomBytes(2500);
    // The configurator removes the line breaks a Base64 writer may add.
    const QString p12Text = wrappedBase64(p12).remove(QLatin1Char('\n'));

    QString text = readResource(QStringLiteral(":/server_scripts/ipsec/strongswan.profile"));
    QVERIFY(!text.isEmpty());
    text.replace(QStringLiteral("$CLIENT_NAME"), clientId);
    text.replace(QStringLiteral("$UUID"), uuid);
    text.replace(QStringLiteral("$SERVER_ADDR"), host);
    text.replace(QStringLiteral("$P12_BASE64"), p12Text);
    QVERIFY2(!text.contains(QLatin1Char('$')), qPrintable(text));

    QJsonParseError error;
    const QJsonObject profile = QJsonDocument::fromJson(text.toUtf8(), &error).object();
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
    QCOMPARE(profile.value("type").toString(), QString("ikev2-cert"));
    QCOMPARE(profile.value("uuid").toString(), uuid);
    QCOMPARE(profile.value("ike-proposal").toString(), QString("aes256-sha256-modp2048"));
    QCOMPARE(profile.value("esp-proposal").toString(), QString("aes128gcm16"));
    QCOMPARE(profile.value("remote").toObject().value("addr").toString(), host);
    const QJsonObject local = profile.value("local").toObject();
    QCOMPARE(local.value("id").toString(), clientId);
    QCOMPARE(QByteArray::fromBase64(local.value("p12").toString().toLatin1()), p12);
}

QTEST_GUILESS_MAIN(tst_IpsecTemplates)
#include "tst_ipsectemplates.moc"
