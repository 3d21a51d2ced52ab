/*
 * Checks two groups of helpers against expectations that owe nothing to them: the language code
 * taken from stored settings, and the text of a premium key. The language rows write a locale to a
 * settings file, ask for the code, reopen the file and ask again. The key rows pass a JSON entry
 * to getPremiumV2VpnKey(), let a Python child process decode the result and compare the bytes with
 * a hand-written JSON text, so field order and spacing count as much as the values.
 */
#include "configs/apiutils.h"
#include "gateway/applanguage.h"
#include "settingstestsupport.h"

#include <QJsonDocument>
#include <QProcess>
#include <QTest>

// The service utilities that read settings, and the service key read back by
// another implementation of base64 and zlib than ours.
class tst_ServiceUtilities : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { settingstest::initTestEnvironment(); }

    void languageCode_data();
    void languageCode();
    void languageCodeWithoutRepository();

    void keyReadByPython_data();
    void keyReadByPython();
};

void tst_ServiceUtilities::languageCode_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("code");

    QTest::newRow("Chinese (China)") << QLocale(QLocale::Chinese, QLocale::China) << "zh";
    QTest::newRow("Russian (Russia)") << QLocale(QLocale::Russian, QLocale::Russia) << "ru";
    QTest::newRow("English (United States)")
            << QLocale(QLocale::English, QLocale::UnitedStates) << "en";
    QTest::newRow("Persian (Iran)") << QLocale(QLocale::Persian, QLocale::Iran) << "fa";
    // QLocale::c() is named "C", with no territory after an underscore, so there is nothing to cut
    // off and the whole name must come back.
    QTest::newRow("C locale, no underscore") << QLocale::c() << "C";
}

void tst_ServiceUtilities::languageCode()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, code);
    settingstest::SettingsFile settings;
    settings.repo()->setAppLanguage(locale);
    QCOMPARE(apiUtils::getAppLanguageCode(settings.repo()), code);
    // Read back from the file, as the next run would.
    settings.reopen();
    QCOMPARE(apiUtils::getAppLanguageCode(settings.repo()), code);
}

void tst_ServiceUtilities::languageCodeWithoutRepository()
{
    // A null repository is a legal argument. It gives an empty code, which differs from the "C" of
    // a locale without a territory.
    QCOMPARE(apiUtils::getAppLanguageCode(nullptr), QString());
}

void tst_ServiceUtilities::keyReadByPython_data()
{
    QTest::addColumn<QJsonObject>("entry");
    QTest::addColumn<QByteArray>("text");

    // Only the name and the api key vary between entries. QJsonObject keeps its keys sorted, while
    // the expected texts start with "name", so the order inside the key cannot come from walking
    // the object.
    const auto entry = [](const QString &name, const QString &apiKey) {
        QJsonObject e{ { "name", name },
                       { "description", "Desc" },
                       { "config_version", 2 },
                       { "api_config",
                         QJsonObject{ { "service_type", "corvane-premium" },
                                      { "service_protocol", "cwg" },
                                      { "user_country_code", "nl" } } },
                       { "auth_data", QJsonObject{ { "api_key", apiKey } } } };
        return e;
    };
    QTest::newRow("Café") << entry(QStringLiteral("Caf\u00e9"), "k-1")
                          << QByteArray(R"({"name": "Caf\u00e9", "description": "Desc", )"
                                        R"("config_version": 2, "api_config": {"service_type": )"
                                        R"("corvane-premium", "service_protocol": "cwg", )"
                                        R"("user_country_code": "nl"}, "auth_data": )"
                                        R"({"api_key": "k-1"}})");
    // A quotation mark and a backslash each gain a backslash: the three characters k\2 are written
    // as the four k\\2.
    QTest::newRow("quotation mark") << entry(QStringLiteral("a \"b\""), "k\\2")
                                    << QByteArray(R"({"name": "a \"b\"", "description": "Desc", )"
                                                  R"("config_version": 2, "api_config": )"
                                                  R"({"service_type": "corvane-premium", )"
                                                  R"("service_protocol": "cwg", )"
                                                  R"("user_country_code": "nl"}, "auth_data": )"
                                                  R"({"api_key": "k\\2"}})");
    // Every value empty but the service type that makes it a premium entry:
    // 167 characters plus that type.
    QTest::newRow("empty values")
            << QJsonObject{ { "config_version", 2 },
                            { "api_config", QJsonObject{ { "service_type", "corvane-premium" } } } }
            << QByteArray(R"({"name": "", "description": "", "config_version": 2, )"
                          R"("api_config": {"service_type": "corvane-premium", )"
                          R"("service_protocol": "", "user_country_code": ""}, )"
                          R"("auth_data": {"api_key": ""}})");
}

void tst_ServiceUtilities::keyReadByPython()
{
    QFETCH(QJsonObject, entry);
    QFETCH(QByteArray, text);
    // Checks the table row itself before any key is built: 167 plus the 15 characters of the type
    // makes 182 bytes.
    if (QTest::currentDataTag() == QByteArray("empty values"))
        QCOMPARE(text.size(), 167 + qsizetype(strlen("corvane-premium")));

    // The script below accepts one form only: the scheme, padded base64url, the bytes 00 00 00 ff,
    // then a zlib stream from offset 4. The four leading bytes are constant, unlike the length
    // qCompress() writes there, which for the 182-byte text would be 00 00 00 b6.
    const QString key = apiUtils::getPremiumV2VpnKey(entry);
    // Python's own base64url and zlib: prefix, framing and the stream itself.
    static const char script[] = R"(
import base64, sys, zlib
key = sys.argv[1]
assert key.startswith("vpn://"), "prefix"
encoded = key[len("vpn://"):]
assert len(encoded) % 4 == 0, "padding kept"
raw = base64.b64decode(encoded, altchars=b"-_", validate=True)
assert raw[:4] == b"\x00\x00\x00\xff", raw[:4]
assert raw[4:6] == b"\x78\x9c", raw[4:6]
text = zlib.decompress(raw[4:])
assert all(b < 0x80 for b in text), "ASCII only"
sys.stdout.buffer.write(text)
)";
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 { QStringLiteral("-c"), QString::fromLatin1(script), key });
    // This is false too when the interpreter cannot be started, so the exit code checked next
    // belongs to a finished run. A failed assert in the script gives a non-zero code and its
    // message on standard error.
    QVERIFY(python.waitForFinished(30000));
    QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
    const QByteArray decoded = python.readAllStandardOutput();
    QCOMPARE(decoded, text);
    // And a JSON reader takes the escapes back to the original values.
    const QJsonObject read = QJsonDocument::fromJson(decoded).object();
    // An entry without a name reads as undefined, while the decoded text has an empty string
    // there, so the missing value is compared as "".
    QCOMPARE(read.value("name"),
             entry.value("name").isUndefined() ? QJsonValue("") : entry.value("name"));
}

QTEST_GUILESS_MAIN(tst_ServiceUtilities)
#include "tst_serviceutilities.moc"
