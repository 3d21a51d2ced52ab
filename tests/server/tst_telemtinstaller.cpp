// The Telemt installer on the loopback server: the snapshot, and the
// read-back from snapshot, secret file and TOML file in a fake container.
// The TOML reader is held against Python's tomllib on files of the configure
// script's form, the real script's own output among them; the lines that are
// not TOML (which the reader takes on purpose) stay table cases.
#include "proxyinstallertestsupport.h"
#include "server/installcontroller.h"
#include "server/sshsession.h"
#include "server/telemtinstaller.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

#include <algorithm>
#include <cctype>

using corvane::ContainerConfig;
using corvane::DockerContainer;
using corvane::ErrorCode;
using corvane::TelemtProtocolConfig;

namespace {

// Distinct 32-digit hex values, so a secret, extra secret or tag that ends up in the wrong field
// shows in a comparison.
const QString kSecret = QStringLiteral("0123456789abcdef0123456789abcdef");
const QString kSecret2 = QStringLiteral("fedcba9876543210fedcba9876543210");
const QString kExtraA = QStringLiteral("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa");
const QString kExtraB = QStringLiteral("bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb");
const QString kTag = QStringLiteral("1234567890abcdef1234567890abcdef");

// Paths as seen inside the container; m_fixture.hostPath() gives the matching place on the host.
const QString kSnapshot = QStringLiteral("/data/corvane-telemt-client.json");
const QString kSecretFile = QStringLiteral("/data/secret");
const QString kToml = QStringLiteral("/data/config.toml");

using Files = QList<std::pair<QString, QByteArray>>;

// A fresh config with port 443 already filled in. The port rule takes the TOML port only when the
// field is empty, so rows about the port have to blank it first.
ContainerConfig baseConfig()
{
    InstallerBase base;
    return base.createBaseConfig(DockerContainer::Telemt, 443, corvane::TransportProto::Tcp);
}

// Compact output with the key order QJsonObject keeps by itself, so the snapshot can be compared
// byte for byte.
QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// A file in the configure script's form; users are the lines of
// [access.users] as given.
QByteArray scriptFormToml(const QByteArray &general, const QByteArray &modes,
                          const QByteArray &links, const QByteArray &censorship,
                          const QByteArray &users, const QByteArray &port = "443")
{
    // The arguments are pasted in as whole lines, so each non-empty one must end in a newline or
    // it runs into the next key. The three escaped bytes are a UTF-8 dash in a comment, which puts
    // non-ASCII text before the first section. The port is written under [general.links] and again
    // under [server]; the tables [server.api] and [[server.listeners]] follow, whose keys must not
    // be mistaken for those of [server].
    return "### Corvane Telemt \xe2\x80\x94 generated\n[general]\n" + general +
            "log_level = \"normal\"\n\n[general.modes]\nclassic = false\n" + modes +
            "\n[general.links]\nshow = \"*\"\n" + links + "public_port = " + port +
            "\n\n[server]\nport = " + port +
            "\n\n[server.api]\nenabled = true\nlisten = \"0.0.0.0:9091\"\nwhitelist = "
            "[\"127.0.0.0/8\"]\n\n[[server.listeners]]\nip = \"0.0.0.0\"\n\n[censorship]\n" +
            censorship + "tls_front_dir = \"/data/tlsfront\"\n\n[access.users]\n" + users;
}

// The document as tomllib reads it, as JSON; an empty object with `error`
// set when it is not TOML.
QJsonObject tomllib(const QByteArray &toml, QString &error)
{
    // The text goes in through standard input, so no quoting or temporary file is needed. Invalid
    // TOML makes Python raise an exception and exit with a non-zero code, and its traceback
    // becomes the error text.
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 { QStringLiteral("-c"),
                   QStringLiteral("import json, sys, tomllib\n"
                                  "print(json.dumps(tomllib.loads(sys.stdin.read())))") });
    if (!python.waitForStarted(30000)) {
        error = QStringLiteral("python3 did not start");
        return {};
    }
    python.write(toml);
    // Closing the channel gives Python its end of input; without it sys.stdin.read() would block
    // until the wait below times out.
    python.closeWriteChannel();
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        error = QString::fromUtf8(python.readAllStandardError());
        return {};
    }
    // QJsonObject sorts its keys, so the order of the users is lost here and has to be fetched
    // separately.
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

// A TOML value as text, as it stands in the file the script writes.
QString text(const QJsonValue &value)
{
    // Brings typed JSON values back to the text the reader compares: true becomes "true", 8443
    // becomes "8443", and a string comes without its quotes. A missing key gives an empty string,
    // which lets callers test for absent and empty in one go.
    if (value.isBool())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (value.isDouble())
        return QString::number(value.toInteger());
    return value.toString();
}

// Exactly 32 characters, hex digits in either case; "nothex" and a secret cut to 31 digits both
// fail on the length.
bool isHex32(const QString &value)
{
    return value.size() == 32 &&
            std::all_of(value.begin(), value.end(), [](QChar c) { return isxdigit(c.unicode()); });
}

// The installer's rules applied to the document tomllib read.
void applyParsed(const QJsonObject &document, TelemtProtocolConfig &config)
{
    // A missing table turns into an empty object, so the contains() tests below fail and the
    // fields keep their start values.
    const QJsonObject general = document.value("general").toObject();
    const QJsonObject modes = general.value("modes").toObject();
    const QJsonObject links = general.value("links").toObject();
    const QJsonObject censorship = document.value("censorship").toObject();
    const QJsonObject server = document.value("server").toObject();
    // Keys present in the file overwrite the config from here to use_middle_proxy. Only the text
    // "true" means faketls; any other value gives standard, and a missing key leaves the mode
    // alone.
    if (modes.contains("tls"))
        config.transportMode = text(modes.value("tls")) == "true" ? "faketls" : "standard";
    if (censorship.contains("tls_domain"))
        config.tlsDomain = text(censorship.value("tls_domain"));
    if (censorship.contains("mask"))
        config.maskEnabled = text(censorship.value("mask")) == "true";
    if (censorship.contains("tls_emulation"))
        config.tlsEmulation = text(censorship.value("tls_emulation")) == "true";
    if (general.contains("use_middle_proxy"))
        config.useMiddleProxy = text(general.value("use_middle_proxy")) == "true";
    // The address doubles as the switch: a non-empty one turns NAT on, while an empty or missing
    // one changes neither field. The internal address is left as it was.
    if (!text(general.value("middle_proxy_nat_ip")).isEmpty()) {
        config.natExternalIp = text(general.value("middle_proxy_nat_ip"));
        config.natEnabled = true;
    }
    // Tag, public host and port only fill gaps. A value already in the config, for instance from
    // the snapshot, wins over the file.
    if (general.contains("ad_tag") && config.tag.isEmpty())
        config.tag = text(general.value("ad_tag"));
    if (links.contains("public_host") && config.publicHost.isEmpty())
        config.publicHost = text(links.value("public_host"));
    if (server.contains("port") && config.port.isEmpty())
        config.port = text(server.value("port"));
    // Python keeps the file's order of the users.
    bool taken = false;
    const QJsonObject users = document.value("access").toObject().value("users").toObject();
    // The caller adds this member with the user names in file order. Without it the loop has
    // nothing to walk and no user is taken.
    const QStringList order = document.value("__order__").toVariant().toStringList();
    for (const QString &key : order) {
        const QString value = text(users.value(key));
        // Names starting with "extra" are additional secrets and do not count as the main user.
        // Unusable values and repeats are dropped, and file order is kept.
        if (key.startsWith("extra")) {
            if (isHex32(value) && !config.additionalSecrets.contains(value))
                config.additionalSecrets.append(value);
        } else if (!taken) {
            // The name is set before the secret is checked, so an unusable user leaves its name
            // behind until a later one replaces it. With first = "nothex" and second = a good
            // secret, the name goes from "first" to "second" and the search ends. If a secret is
            // already known, the first user supplies the name only.
            config.userName = key;
            if (!config.secret.isEmpty()) {
                taken = true;
            } else if (isHex32(value)) {
                config.secret = value;
                taken = true;
            }
        }
    }
}

} // namespace

// All tests share one fake container through m_fixture, so files written by one test are still
// there for the next. A test that depends on the content of a file sets it itself.
class TestTelemtInstaller : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests; the returned text is kept as the skip reason for the tests that
    // need the server.
    void initTestCase() { m_why = m_fixture.start(QStringLiteral("corvane-telemt")); }

    void init()
    {
        // agreesWithTomllib works on byte arrays and a Python process alone, so it runs even when
        // the server fixture did not start; the other tests are skipped with the stored reason.
        const QByteArray test = QTest::currentTestFunction();
        if (!m_fixture.started() && test != "agreesWithTomllib")
            QSKIP(qPrintable(m_why));
        if (m_fixture.started())
            m_fixture.server().clearCommandLog();
    }

    void readBack_data()
    {
        QTest::addColumn<Files>("files");
        QTest::addColumn<QJsonObject>("start"); // members over the scan's base
        QTest::addColumn<QJsonObject>("changes"); // members expected after it
        // How many files the scan is expected to read. It is 3 in each row: an empty, broken or
        // overruled file does not cut the scan short.
        QTest::addColumn<int>("reads");

        const QByteArray none;
        // Each row names all three files, so content left by the row before cannot leak into it.
        const Files empty = { { kSnapshot, none }, { kSecretFile, none }, { kToml, none } };
        // Lays the given files over the empty set by path. A path that is not one of the three is
        // silently dropped.
        const auto with = [&empty](const Files &files) {
            Files all = empty;
            for (const auto &file : files)
                for (auto &slot : all)
                    if (slot.first == file.first)
                        slot.second = file.second;
            return all;
        };
        const auto toml = [&with](const QByteArray &text) { return with({ { kToml, text } }); };
        const QByteArray s = kSecret.toUtf8();
        const QByteArray s2 = kSecret2.toUtf8();
        const QByteArray a = kExtraA.toUtf8();
        const QByteArray b = kExtraB.toUtf8();
        // Start value for the port rows; the base config's 443 would otherwise block the port from
        // the file.
        const QJsonObject noPort{ { "port", "" } };

        QTest::newRow("nothing readable") << empty << QJsonObject() << QJsonObject() << 3;
        // A TOML file of blanks takes nothing away from what the first two files gave, and the
        // newline after the secret is not part of it.
        QTest::newRow("empty TOML after snapshot and secret")
                << with({ { kSnapshot, "{\"telemt_workers\":\"4\",\"telemt_tg_link\":\"tg://x\"}" },
                          { kSecretFile, s + "\n" },
                          { kToml, " \n\n" } })
                << QJsonObject()
                << QJsonObject{ { "telemt_workers", "4" },
                                { "telemt_tg_link", "tg://x" },
                                { "telemt_secret", kSecret } }
                << 3;
        // A snapshot that is valid JSON but not an object is ignored, and so is a secret of 31
        // digits. Neither counts as an error.
        QTest::newRow("snapshot an array, broken secret")
                << with({ { kSnapshot, "[1]" }, { kSecretFile, s.left(31) } }) << QJsonObject()
                << QJsonObject() << 3;
        // alice is the first plain user with a usable secret, so bob is passed over. Of the
        // extras, extra_2 repeats extra_1 and extra_3 is not hex, which leaves A and B in file
        // order.
        QTest::newRow("user before extras, extras once")
                << toml("[access.users]\nalice = \"" + s + "\"\nextra_1 = \"" + a +
                        "\"\nextra_2 = \"" + a + "\"\nextra_3 = \"nothex\"\nextra_4 = \"" + b +
                        "\"\nbob = \"" + s2 + "\"\n")
                << QJsonObject()
                << QJsonObject{ { "telemt_user_name", "alice" },
                                { "telemt_secret", kSecret },
                                { "telemt_additional_secrets", QJsonArray{ kExtraA, kExtraB } } }
                << 3;
        // alice's name is taken first but her secret is unusable, so bob replaces the name and
        // supplies the secret. carol comes after the search has ended.
        QTest::newRow("user without a usable secret stays open")
                << toml("[access.users]\nalice = \"short\"\nbob = \"" + s2 + "\"\ncarol = \"" + s +
                        "\"\n")
                << QJsonObject()
                << QJsonObject{ { "telemt_user_name", "bob" }, { "telemt_secret", kSecret2 } } << 3;
        // The secret file already settled the secret, so alice is accepted by name despite her
        // unusable value, and bob's good secret is not looked at.
        QTest::newRow("secret known: first user names only")
                << with({ { kSecretFile, s },
                          { kToml, "[access.users]\nalice = \"short\"\nbob = \"" + s2 + "\"\n" } })
                << QJsonObject()
                << QJsonObject{ { "telemt_user_name", "alice" }, { "telemt_secret", kSecret } }
                << 3;
        // The secret file is applied after the snapshot and replaces the snapshot's secret.
        QTest::newRow("secret file over the snapshot")
                << with({ { kSnapshot, "{\"telemt_secret\":\"" + s2 + "\"}" }, { kSecretFile, s } })
                << QJsonObject() << QJsonObject{ { "telemt_secret", kSecret } } << 3;
        // Only the exact lower-case word true selects faketls. The bare True is not valid TOML, so
        // it can be tested here but not against tomllib.
        for (const char *value : { "false", "True", "1", "\"yes\"" })
            QTest::newRow(qPrintable(QStringLiteral("tls %1 is standard").arg(value)))
                    << toml(QByteArray("[general.modes]\ntls = ") + value + "\n") << QJsonObject()
                    << QJsonObject{ { "telemt_transport_mode", "standard" } } << 3;
        // The quotes are taken off before the comparison, so the quoted word counts like the bare
        // one.
        QTest::newRow("tls quoted true is faketls")
                << toml("[general.modes]\ntls = \"true\"\n") << QJsonObject()
                << QJsonObject{ { "telemt_transport_mode", "faketls" } } << 3;
        QTest::newRow("tls true is faketls")
                << toml("[general.modes]\ntls = true\n") << QJsonObject()
                << QJsonObject{ { "telemt_transport_mode", "faketls" } } << 3;
        // A bare value ends before the comment; were "# on" kept, the text would not equal "true"
        // and the emulation would stay off.
        QTest::newRow("comment after a bare value")
                << toml("[censorship]\nmask = false\ntls_emulation = true # on\n") << QJsonObject()
                << QJsonObject{ { "telemt_mask_enabled", false }, { "telemt_tls_emulation", true } }
                << 3;
        // The first hash stands between the quotes and belongs to the value; the one after the
        // closing quote starts the comment.
        QTest::newRow("blank and hash inside quotes stay")
                << toml("[censorship]\ntls_domain = \"a.example #b\" # c\n") << QJsonObject()
                << QJsonObject{ { "telemt_tls_domain", "a.example #b" } } << 3;
        // tomllib rejects this line, so the expected result can only be stated here.
        QTest::newRow("unclosed quote loses only the opening one")
                << toml("[censorship]\ntls_domain = \"a.example\n") << QJsonObject()
                << QJsonObject{ { "telemt_tls_domain", "a.example" } } << 3;
        // Keys count only in their own section: neither tls_domain stands under [censorship], and
        // ports 1, 2 and 3 are not under [server]. The port starts empty because a filled one
        // would hide a port taken by mistake.
        QTest::newRow("keys of other sections ignored")
                << toml("tls_domain = \"top.example\"\n[general]\ntls_domain = \"g.example\"\n"
                        "port = 1\n[server.api]\nport = 2\n[[server.listeners]]\nport = 3\n")
                << noPort << QJsonObject{ { "port", "" } } << 3;
        // The base config's 443 stays, although the file says 8443.
        QTest::newRow("port only when empty")
                << toml("[server]\nport = 8443\n") << QJsonObject() << QJsonObject() << 3;
        QTest::newRow("port taken when empty") << toml("[server]\nport = 8443\n") << noPort
                                               << QJsonObject{ { "port", "8443" } } << 3;
        QTest::newRow("empty NAT address changes nothing")
                << toml("[general]\nmiddle_proxy_nat_ip = \"\"\n") << QJsonObject() << QJsonObject()
                << 3;
        // The internal address is put in beforehand to show that switching NAT on from the file
        // leaves it alone.
        QTest::newRow("NAT address switches NAT on, external only")
                << toml("[general]\nmiddle_proxy_nat_ip = \"203.0.113.9\"\n")
                << QJsonObject{ { "telemt_nat_internal_ip", "10.0.0.5" } }
                << QJsonObject{ { "telemt_nat_enabled", true },
                                { "telemt_nat_external_ip", "203.0.113.9" },
                                { "telemt_nat_internal_ip", "10.0.0.5" } }
                << 3;
        // Both TOML values are well formed, so they lose only because the snapshot filled the
        // fields first.
        QTest::newRow("tag and public host do not replace the snapshot's")
                << with({ { kSnapshot,
                            "{\"telemt_tag\":\"" + kTag.toUtf8() +
                                    "\",\"telemt_public_host\":\"saved.example\"}" },
                          { kToml,
                            "[general]\nad_tag = \"" + s2 +
                                    "\"\n[general.links]\npublic_host = \"file.example\"\n" } })
                << QJsonObject()
                << QJsonObject{ { "telemt_tag", kTag }, { "telemt_public_host", "saved.example" } }
                << 3;
        // The TOML keys carry opposing values, 9 against 3 and true against false, so reading them
        // would change the result.
        QTest::newRow("workers, links and the flag come from the snapshot only")
                << with({ { kSnapshot, "{\"telemt_is_enabled\":false,\"telemt_workers\":\"3\"}" },
                          { kToml, "[general]\nworkers = 9\nis_enabled = true\n" } })
                << QJsonObject()
                << QJsonObject{ { "telemt_is_enabled", false }, { "telemt_workers", "3" } } << 3;
    }

    void readBack()
    {
        QFETCH(Files, files);
        QFETCH(QJsonObject, start);
        QFETCH(QJsonObject, changes);
        QFETCH(int, reads);
        QVERIFY(m_fixture.setFiles(files));
        m_fixture.server().clearCommandLog();

        ContainerConfig config = baseConfig();
        // The start members go in through JSON so that a row can name any field by its key,
        // without setter code for each.
        QJsonObject startJson = config.getTelemtProtocolConfig()->toJson();
        for (auto it = start.begin(); it != start.end(); ++it)
            startJson.insert(it.key(), it.value());
        config.protocolConfig = TelemtProtocolConfig::fromJson(startJson);
        QJsonObject expected = config.getTelemtProtocolConfig()->toJson();
        for (auto it = changes.begin(); it != changes.end(); ++it)
            expected.insert(it.key(), it.value());
        // Sent through fromJson and toJson once more, so both sides of the comparison have the
        // same normal form.
        expected = TelemtProtocolConfig::fromJson(expected).toJson();

        TelemtInstaller installer;
        SshSession session;
        // Empty and malformed files are part of the table, and the scan still has to report
        // NoError for them.
        QCOMPARE(installer.extractConfigFromContainer(DockerContainer::Telemt,
                                                      m_fixture.credentials(), session, config),
                 ErrorCode::NoError);
        QVERIFY(config.getTelemtProtocolConfig());
        QCOMPARE(config.getTelemtProtocolConfig()->toJson(), expected);
        QCOMPARE(m_fixture.fileReads(), reads);
        // One command per file read and no others: the scan must not probe the container or write
        // to it on the side.
        QCOMPARE(m_fixture.server().commandLog().size(), reads);
    }

    // The kind must match in two places, the container argument and the protocol held by the
    // config. Either mismatch is a quiet no-op: NoError, config unchanged, no command sent. The
    // secret file is filled so that a scan that went ahead would have something to find.
    void readBackOfAnotherKind()
    {
        QVERIFY(m_fixture.writeFile(kSecretFile, kSecret.toUtf8()));
        TelemtInstaller installer;
        SshSession session;
        ContainerConfig config = baseConfig();
        const QJsonObject before = config.toJson();
        QCOMPARE(installer.extractConfigFromContainer(DockerContainer::MtProxy,
                                                      m_fixture.credentials(), session, config),
                 ErrorCode::NoError);
        QCOMPARE(config.toJson(), before);
        // The reverse case: the container says Telemt, but the config holds MtProxy settings,
        // which the scan must not overwrite.
        ContainerConfig other;
        other.container = DockerContainer::Telemt;
        other.protocolConfig = corvane::MtProxyProtocolConfig{};
        const QJsonObject otherBefore = other.toJson();
        QCOMPARE(installer.extractConfigFromContainer(DockerContainer::Telemt,
                                                      m_fixture.credentials(), session, other),
                 ErrorCode::NoError);
        QCOMPARE(other.toJson(), otherBefore);
        QVERIFY(m_fixture.server().commandLog().isEmpty());
    }

    // Each row has to be valid TOML, since the test fails as soon as tomllib reports an error.
    // Lines the reader accepts beyond TOML belong in readBack_data.
    void agreesWithTomllib_data()
    {
        QTest::addColumn<QByteArray>("toml");
        const QByteArray s = kSecret.toUtf8();
        const QByteArray users = "corvane = \"" + s + "\"\nextra_1 = \"" + kExtraA.toUtf8() +
                "\"\nextra_2 = \"" + kExtraB.toUtf8() + "\"\n";
        QTest::newRow("defaults") << scriptFormToml(
                "use_middle_proxy = true\n", "secure = true\ntls = false\n", "",
                "tls_domain = \"www.wikipedia.org\"\nmask = true\ntls_emulation = false\n",
                "corvane = \"" + s + "\"\n");
        // Port 8443 differs from the start port 443, so the two port starts give different
        // results: 8443 from an empty field, 443 from a filled one.
        QTest::newRow("everything set") << scriptFormToml(
                "use_middle_proxy = false\nad_tag = \"" + kTag.toUtf8() +
                        "\"\nmiddle_proxy_nat_ip = \"203.0.113.9\"\n",
                "secure = false\ntls = true\n", "public_host = \"proxy.example\"\n",
                "tls_domain = \"cdn.example.org\"\nmask = false\ntls_emulation = true\n", users,
                "8443");
        // Comments stand after a bare value, after a quoted value that itself holds a hash, and on
        // a line of their own among the users.
        QTest::newRow("comments and quoted hashes") << scriptFormToml(
                "use_middle_proxy = true # middle proxies\n", "tls = true # fake TLS\n", "",
                "tls_domain = \"a.example # not a comment\" # a comment\nmask = true\n",
                "# the admin\ncorvane = \"" + s + "\" # main\nextra_1 = \"" + kExtraA.toUtf8() +
                        "\"\n");
        // The result depends on the start: without a secret the name becomes "second", with one it
        // stays "first".
        QTest::newRow("users without a usable secret first")
                << scriptFormToml("", "tls = false\n", "", "mask = false\n",
                                  "first = \"nothex\"\nsecond = \"" + s + "\"\nthird = \"" +
                                          kSecret2.toUtf8() + "\"\n");
        // TOML allows blanks before headers and keys, so the reader has to strip them as well.
        QTest::newRow("blank lines and indentation")
                << QByteArray("\n  [general]\n  use_middle_proxy = false\n\n[censorship]\n"
                              "   tls_domain = \"x.example\"\n[access.users]\n  u = \"") +
                        s + "\"\n";
    }

    // On files that are TOML, what the reader takes is what tomllib reads,
    // put through the same rules; for a start with and without a secret.
    void agreesWithTomllib()
    {
        QFETCH(QByteArray, toml);
        QString error;
        QJsonObject document = tomllib(toml, error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // tomllib keeps the users in the file's order, a JSON object not.
        QProcess order;
        // A second run prints only the user names, as a JSON array, which keeps their order. The
        // get() defaults yield an empty list for a file without users.
        order.start("/usr/bin/python3",
                    { "-c",
                      "import json, sys, tomllib\nprint(json.dumps(list(tomllib.loads(sys.stdin."
                      "read()).get('access', {}).get('users', {}).keys())))" });
        QVERIFY(order.waitForStarted(30000));
        order.write(toml);
        order.closeWriteChannel();
        QVERIFY(order.waitForFinished(60000));
        document.insert("__order__",
                        QJsonDocument::fromJson(order.readAllStandardOutput()).array());

        // Four starts for each file, secret empty or known times port empty or 443, so both
        // branches of the fill-only-when-empty rules are compared.
        for (const QString &startSecret : { QString(), kSecret2 }) {
            for (const QString &startPort : { QString(), QStringLiteral("443") }) {
                TelemtProtocolConfig start = *baseConfig().getTelemtProtocolConfig();
                start.secret = startSecret;
                start.port = startPort;
                TelemtProtocolConfig ours = start;
                // The reader is called directly on the bytes, with no session or container
                // involved.
                TelemtInstaller::applyTomlSettings(toml, ours);
                TelemtProtocolConfig expected = start;
                applyParsed(document, expected);
                // Whole configs are compared, so a field the reader changes without reason fails
                // the test as well.
                QCOMPARE(ours.toJson(), expected.toJson());
            }
        }
    }

    // The road of an installation: the configure script writes the TOML and
    // the secret, the configure step the snapshot; the scan reads it all back.
    // tomllib reads the file the script wrote, and the reader agrees.
    void configureThenReadBack()
    {
        // Empties what earlier tests left in the shared container, so that an old secret or
        // snapshot cannot pass for the result of this run.
        QVERIFY(m_fixture.setFiles({ { kSnapshot, QByteArray() },
                                     { kSecretFile, QByteArray() },
                                     { kToml, QByteArray() } }));
        ContainerConfig config = baseConfig();
        // Points into config, so what the configure step writes there is visible through it
        // afterwards. Assigning a new protocolConfig would leave the pointer dangling.
        TelemtProtocolConfig *telemt = config.getTelemtProtocolConfig();
        telemt->transportMode = QStringLiteral("faketls");
        telemt->tlsDomain = QStringLiteral("cdn.example.org");
        telemt->tag = kTag;
        telemt->publicHost = QStringLiteral("proxy.example");
        telemt->maskEnabled = false;
        telemt->tlsEmulation = true;
        telemt->useMiddleProxy = false;
        // No main secret is set here: the configure step has to produce one and put it into the
        // config, which is checked below.
        telemt->additionalSecrets = { kExtraA, kExtraB };
        telemt->userName = QStringLiteral("owner");
        telemt->natEnabled = true;
        telemt->natExternalIp = QStringLiteral("203.0.113.9");

        InstallController controller(nullptr, nullptr);
        SshSession session;
        QCOMPARE(controller.configureContainerWorker(m_fixture.credentials(),
                                                     DockerContainer::Telemt, config, session),
                 ErrorCode::NoError);
        // Trimmed because a line end in the file is not part of the secret.
        const QString secret = QString::fromUtf8(m_fixture.readFile(kSecretFile)).trimmed();
        QCOMPARE(secret.size(), 32);
        QCOMPARE(telemt->secret, secret);
        // The snapshot must hold the finished settings, the new secret included, so it has to be
        // written after the secret is known.
        QCOMPARE(m_fixture.readFile(kSnapshot), json(telemt->toJson()));

        const QByteArray written = m_fixture.readFile(kToml);
        QString error;
        QJsonObject document = tomllib(written, error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // The chosen user name is the key in [access.users], and its value is the same secret as
        // in the secret file.
        QCOMPARE(document.value("access")
                         .toObject()
                         .value("users")
                         .toObject()
                         .value("owner")
                         .toString(),
                 secret);

        // Obtained through the controller rather than built directly, which also checks that it
        // maps Telemt to this installer.
        const std::unique_ptr<InstallerBase> installer =
                controller.createInstaller(DockerContainer::Telemt);
        QVERIFY(qobject_cast<TelemtInstaller *>(installer.get()));
        ContainerConfig found = baseConfig();
        QCOMPARE(installer->extractConfigFromContainer(DockerContainer::Telemt,
                                                       m_fixture.credentials(), session, found),
                 ErrorCode::NoError);
        // With all three files present the scan restores each member, also those that only the
        // snapshot carries.
        QCOMPARE(found.getTelemtProtocolConfig()->toJson(), telemt->toJson());

        // Without the snapshot the TOML file gives the deployment back.
        QVERIFY(QFile::remove(m_fixture.hostPath(kSnapshot)));
        // Starts from a fresh config again; with the one just filled, the comparisons below would
        // pass without any reading.
        found = baseConfig();
        QCOMPARE(installer->extractConfigFromContainer(DockerContainer::Telemt,
                                                       m_fixture.credentials(), session, found),
                 ErrorCode::NoError);
        // Compared field by field and not as a whole, because workers and links come from the
        // snapshot alone and cannot return from the TOML file.
        const TelemtProtocolConfig &read = *found.getTelemtProtocolConfig();
        QCOMPARE(read.secret, secret);
        QCOMPARE(read.transportMode, telemt->transportMode);
        QCOMPARE(read.tlsDomain, telemt->tlsDomain);
        QCOMPARE(read.tag, telemt->tag);
        QCOMPARE(read.publicHost, telemt->publicHost);
        QCOMPARE(read.maskEnabled, telemt->maskEnabled);
        QCOMPARE(read.tlsEmulation, telemt->tlsEmulation);
        QCOMPARE(read.useMiddleProxy, telemt->useMiddleProxy);
        QCOMPARE(read.additionalSecrets, telemt->additionalSecrets);
        QCOMPARE(read.userName, telemt->userName);
        // The reader derives this from the non-empty NAT address, not from a switch of its own.
        QCOMPARE(read.natEnabled, true);
        QCOMPARE(read.natExternalIp, telemt->natExternalIp);
    }

    // The upload stores the protocol settings as compact JSON, and does nothing at all for a
    // config that holds no Telemt settings.
    void snapshotUpload()
    {
        ContainerConfig config = baseConfig();
        config.getTelemtProtocolConfig()->secret = kSecret;
        config.getTelemtProtocolConfig()->userName = QStringLiteral("owner");
        SshSession session;
        TelemtInstaller::uploadClientSettingsSnapshot(session, m_fixture.credentials(),
                                                      DockerContainer::Telemt, config);
        QCOMPARE(m_fixture.readFile(kSnapshot), json(config.getTelemtProtocolConfig()->toJson()));

        // Drops the commands of the upload above, so that the final check sees only the second
        // call.
        m_fixture.server().clearCommandLog();
        ContainerConfig other = config;
        // The container argument still says Telemt; the foreign protocol settings alone must stop
        // the upload before it sends a command.
        other.protocolConfig = corvane::MtProxyProtocolConfig{};
        TelemtInstaller::uploadClientSettingsSnapshot(session, m_fixture.credentials(),
                                                      DockerContainer::Telemt, other);
        QVERIFY(m_fixture.server().commandLog().isEmpty());
    }

private:
    proxytest::ContainerFixture m_fixture;
    // Reason given when the fixture could not start; init() shows it for each skipped test.
    QString m_why;
};

// Builds a main() with a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestTelemtInstaller)
#include "tst_telemtinstaller.moc"
