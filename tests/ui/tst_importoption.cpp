// The program's import option as a process, with folders of its own: the
// given configuration is stored before the window loads its first page, and
// its text appears in no output and no file but the server list.
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

constexpr int startTimeoutMs = 120000;

const QString kPrivateKey = QStringLiteral("oPrivKeyOfTheImportOptionTestAAAAAAAAAAAAAA=");

QString wireGuardFile()
{
    return QStringLiteral("[Interface]\n"
                          "PrivateKey = %1\n"
                          "Address = 10.8.1.2/32\n"
                          "[Peer]\n"
                          "PublicKey = cHVibGljS2V5T2ZUaGVTZXJ2ZXJBQUFBQUFBQUFBQUE=\n"
                          "Endpoint = 203.0.113.5:51820\n"
                          "AllowedIPs = 0.0.0.0/0\n")
            .arg(kPrivateKey);
}

// A vpn:// key of a server entry, as an export of this program writes it.
QString vpnKey(const QJsonObject &entry)
{
    return QStringLiteral("vpn://") +
            QString::fromLatin1(qCompress(QJsonDocument(entry).toJson(QJsonDocument::Indented), 8)
                                        .toBase64(QByteArray::Base64UrlEncoding |
                                                  QByteArray::OmitTrailingEquals));
}

QJsonObject keyEntry()
{
    // A profile the connection takes: an import refuses one it would not.
    const QJsonObject client{ { "config",
                                "client\ndev tun\nproto udp\nremote 198.51.100.7 "
                                "1194\n<cert>\n-----BEGIN CERTIFICATE-----\nMIIB\n"
                                "-----END CERTIFICATE-----\n</cert>\n"
                                "<key>\n-----BEGIN PRIVATE KEY-----\n"
                                "SecretKeyOfTheKey\n-----END PRIVATE KEY-----\n"
                                "</key>\n" } };
    const QJsonObject openVpn{ { "last_config",
                                 QString::fromUtf8(QJsonDocument(client).toJson()) } };
    const QJsonObject container{ { "container", "corvane-openvpn" }, { "openvpn", openVpn } };
    return { { "hostName", "198.51.100.7" },
             { "description", "From a key" },
             { "defaultContainer", "corvane-openvpn" },
             { "containers", QJsonArray{ container } } };
}

} // namespace

class TestImportOption : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }
    void storedBeforeFirstPage_data();
    void storedBeforeFirstPage();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestImportOption::storedBeforeFirstPage_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("mainQml"); // empty: the program's own window
    QTest::addColumn<int>("exitCode"); // exit(-1) reaches the parent as 255
    QTest::addColumn<QString>("host"); // empty: nothing is stored
    QTest::addColumn<QString>("secret");

    const QString key = vpnKey(keyEntry());
    QTest::newRow("vpn:// key") << key << QString() << 0 << "198.51.100.7"
                                << "SecretKeyOfTheKey";
    QTest::newRow("WireGuard file text")
            << wireGuardFile() << QString() << 0 << "203.0.113.5" << kPrivateKey;
    // A main page that never loads: the server was stored before the load.
    QTest::newRow("stored although no page loads")
            << key << "qrc:/ui/qml/NoSuchFile.qml" << 255 << "198.51.100.7"
            << "SecretKeyOfTheKey";
    QTest::newRow("text that is no configuration")
            << "vpn://SecretKeyMaterialXyzzy0123456789" << QString() << 0 << QString()
            << "SecretKeyMaterialXyzzy";
}

void TestImportOption::storedBeforeFirstPage()
{
    QFETCH(QString, data);
    QFETCH(QString, mainQml);
    QFETCH(int, exitCode);
    QFETCH(QString, host);
    QFETCH(QString, secret);

    const QString root = m_dir->path();
    for (const char *dir : { "config", "data", "runtime", "tmp", "home" })
        QVERIFY(QDir().mkpath(root + QLatin1Char('/') + QLatin1String(dir)));
    ::chmod(QFile::encodeName(root + "/runtime").constData(), 0700);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", root + "/home");
    env.insert("XDG_CONFIG_HOME", root + "/config");
    env.insert("XDG_DATA_HOME", root + "/data");
    env.insert("XDG_RUNTIME_DIR", root + "/runtime");
    env.insert("TMPDIR", root + "/tmp");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    // Never meet an installed service or daemon.
    env.insert("CORVANE_SERVICE_SOCKET", root + "/no-service");
    env.insert("CORVANE_DAEMON_SOCKET", root + "/no-daemon");
    env.insert("CORVANE_QUIT_AFTER_FIRST_FRAME", "1");
    if (!mainQml.isEmpty())
        env.insert("CORVANE_MAIN_QML", mainQml);

    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QStringLiteral(CORVANE_PROGRAM), { QStringLiteral("--import"), data });
    QVERIFY2(program.waitForStarted(10000), qPrintable(program.errorString()));
    QVERIFY(program.waitForFinished(startTimeoutMs));
    const QByteArray output = program.readAll();
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitCode);

    // Where the program keeps its settings, a place users' files rely on; the
    // mark every start writes shows this is the file the run used, so a row
    // that stores nothing cannot pass on a file the program never opened.
    QSettings file(root + "/config/Corvane/VadevodIVE.conf", QSettings::IniFormat);
    QVERIFY2(file.value("permFixed").toBool(), qPrintable(file.fileName()));
    const QJsonArray stored =
            QJsonDocument::fromJson(file.value("Servers/serversList").toByteArray()).array();
    if (host.isEmpty()) {
        QCOMPARE(stored.size(), 0);
    } else {
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored.at(0).toObject().value("hostName").toString(), host);
    }

    // The data carries keys: never in the output, nor in any file outside the
    // settings folder, where the server list keeps them.
    QVERIFY2(!output.contains(secret.toUtf8()), output.constData());
    QVERIFY(!output.contains(data.toUtf8().left(40)));
    QDirIterator files(root, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (path.startsWith(root + "/config/Corvane/"))
            continue;
        QFile other(path);
        QVERIFY(other.open(QIODevice::ReadOnly));
        QVERIFY2(!other.readAll().contains(secret.toUtf8()), qPrintable(path));
    }
}

QTEST_GUILESS_MAIN(TestImportOption)
#include "tst_importoption.moc"
