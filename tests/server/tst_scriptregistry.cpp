/*
 * Tests that pin how container and script kinds map to file names, what the compiled-in script
 * tree holds, and how texts are loaded from it. The mapping tests compare names alone;
 * resourceTree() then walks the resources and holds them against layouts() in both directions, so
 * a file too many fails as surely as one too few. The load tests go through scriptData() and count
 * the debug messages it causes. loadingRules() swaps the shared script root for a temporary tree,
 * and cleanup() puts a null root back after each test function so that later loads do not see that
 * tree.
 */
#include "core/containerutils.h"
#include "server/scriptregistry.h"

#include "../support/messagecatcher.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;

namespace {

// What each container folder holds: "yes" a file with text to come, "empty" a
// file that stays empty, "-" no file. Columns: Dockerfile, run_container.sh,
// configure_container.sh, start.sh, then the folder's further files.
struct FolderLayout
{
    const char *folder;
    const char *dockerfile;
    const char *run;
    const char *configure;
    const char *start;
    // Names beyond the four fixed columns, in any order, since resourceTree() sorts before
    // comparing. Each must exist, and a file in the folder that is named neither here nor by a
    // column fails the test.
    QStringList further;
};

// Thirteen rows, one for each container that folders_data() gives a folder; the other four of its
// seventeen containers have none. A new script folder needs a row here, because resourceTree()
// compares the complete folder list with these names.
QList<FolderLayout> layouts()
{
    return {
        { "cwg_legacy", "yes", "yes", "yes", "yes", { "template.conf" } },
        { "cwg", "yes", "yes", "yes", "yes", { "template.conf" } },
        { "wireguard", "yes", "yes", "yes", "yes", { "template.conf" } },
        { "openvpn", "yes", "yes", "yes", "yes", { "template.ovpn" } },
        { "ipsec", "yes", "yes", "yes", "empty", { "mobileconfig.plist", "strongswan.profile" } },
        { "xray", "yes", "yes", "yes", "yes", {} },
        { "website_tor", "yes", "yes", "yes", "-", {} },
        { "dns", "yes", "yes", "empty", "-", {} },
        { "sftp", "yes", "yes", "empty", "-", {} },
        { "socks5_proxy", "yes", "yes", "yes", "yes", {} },
        { "mtproxy", "yes", "yes", "yes", "yes", {} },
        { "telemt", "yes", "yes", "yes", "yes", {} },
        { "tproxy", "yes", "yes", "yes", "yes", {} },
    };
}

// Creates missing parent folders first, so callers can name a nested path straight away. The file
// is opened without text mode, which keeps "\r\n" as written on every platform, and it is closed
// on return, so the bytes are on disk before a load reads them. A failed check marks the running
// test as failed but returns only from this helper.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

class TestScriptRegistry : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after every test function and data row, also when a failed check has left
    // the function early. By then the temporary tree of loadingRules() is already deleted, so a
    // root left in place would point later loads at a folder that is gone.
    void cleanup() { setScriptRootForTesting(QString()); }

    void folders_data()
    {
        QTest::addColumn<DockerContainer>("container");
        QTest::addColumn<QString>("folder");
        // A default QString is null, whereas "" would be merely empty; the rows without a folder
        // depend on that difference, which folders() checks separately.
        QTest::newRow("None") << DockerContainer::None << QString();
        QTest::newRow("Cwg") << DockerContainer::Cwg << "cwg_legacy";
        QTest::newRow("Cwg2") << DockerContainer::Cwg2 << "cwg";
        QTest::newRow("WireGuard") << DockerContainer::WireGuard << "wireguard";
        QTest::newRow("OpenVpn") << DockerContainer::OpenVpn << "openvpn";
        QTest::newRow("Cloak") << DockerContainer::Cloak << QString();
        QTest::newRow("ShadowSocks") << DockerContainer::ShadowSocks << QString();
        QTest::newRow("Ipsec") << DockerContainer::Ipsec << "ipsec";
        QTest::newRow("Xray") << DockerContainer::Xray << "xray";
        QTest::newRow("SSXray") << DockerContainer::SSXray << QString();
        QTest::newRow("TorWebSite") << DockerContainer::TorWebSite << "website_tor";
        QTest::newRow("Dns") << DockerContainer::Dns << "dns";
        QTest::newRow("Sftp") << DockerContainer::Sftp << "sftp";
        QTest::newRow("Socks5Proxy") << DockerContainer::Socks5Proxy << "socks5_proxy";
        QTest::newRow("MtProxy") << DockerContainer::MtProxy << "mtproxy";
        QTest::newRow("Telemt") << DockerContainer::Telemt << "telemt";
        QTest::newRow("TProxy") << DockerContainer::TProxy << "tproxy";
    }
    void folders()
    {
        QFETCH(DockerContainer, container);
        QFETCH(QString, folder);
        QCOMPARE(scriptFolder(container), folder);
        // "no folder" is a null text, not merely an empty one
        QCOMPARE(scriptFolder(container).isNull(), folder.isNull());
    }

    void everyContainerIsInTheFolderTable()
    {
        // Seventeen is the number of rows in folders_data(), None included. A container added to
        // the list fails here until it gets its row there and this count is raised.
        QCOMPARE(ContainerUtils::allContainers().size(), 17);
    }

    void names_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        const QStringList shared{ "prepare_host.sh",          "install_docker.sh",
                                  "install_conntrack.sh",     "build_container.sh",
                                  "remove_container.sh",      "remove_all_containers.sh",
                                  "setup_host_firewall.sh",   "check_connection.sh",
                                  "check_server_is_busy.sh",  "check_user_in_sudo.sh",
                                  "update_server_packages.sh" };
        // Runs one past the last name: the list has 11 entries, so 0 to 10 expect a name and 11
        // expects a null text. The rows tie each enum number to its file name, so reordering the
        // enum fails here too.
        for (int i = 0; i <= 11; ++i)
            QTest::addRow("shared %d", i)
                    << scriptName(SharedScriptType(i)) << (i < 11 ? shared.at(i) : QString());
        const QStringList protocol{ "Dockerfile",   "run_container.sh", "configure_container.sh",
                                    "start.sh",     "template.ovpn",    "template.conf",
                                    "template.conf" };
        // The same scheme with seven names, 7 being the first value out of range. Values 5 and 6
        // share template.conf on purpose: two template kinds lead to one file name.
        for (int i = 0; i <= 7; ++i)
            QTest::addRow("protocol %d", i)
                    << scriptName(ProtocolScriptType(i)) << (i < 7 ? protocol.at(i) : QString());
        QTest::newRow("client 0") << scriptName(ClientScriptType::MacInstaller)
                                  << "mac_installer.sh";
        QTest::newRow("client 1") << scriptName(ClientScriptType(1)) << QString();
        // A negative value has to give a null name as well, not just one past the end.
        QTest::newRow("shared -1") << scriptName(SharedScriptType(-1)) << QString();
    }
    void names()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(name, expected);
        // QCOMPARE treats a null and an empty QString as equal, so only this line tells "no such
        // script" from an empty name.
        QCOMPARE(name.isNull(), expected.isNull());
    }

    // The compiled-in tree: every file the tables name is there, the three
    // that stay empty are empty, and a file marked absent really is absent,
    // so the installer's "skip an empty start script" is reached only through
    // a missing resource where that is meant.
    void resourceTree()
    {
        for (int i = 0; i <= 10; ++i) {
            const QString path = ":/server_scripts/" + scriptName(SharedScriptType(i));
            QVERIFY2(QFile::exists(path), qPrintable(path));
        }
        QVERIFY(QFile::exists(":/client_scripts/mac_installer.sh"));

        const QStringList columns{ "Dockerfile", "run_container.sh", "configure_container.sh",
                                   "start.sh" };
        QStringList named;
        for (const FolderLayout &layout : layouts()) {
            const QList<const char *> marks{ layout.dockerfile, layout.run, layout.configure,
                                             layout.start };
            QStringList files;
            for (int c = 0; c < columns.size(); ++c) {
                const QString path =
                        QStringLiteral(":/server_scripts/%1/%2").arg(layout.folder, columns.at(c));
                // Wrapped in a QByteArray so that the comparisons below look at the characters; on
                // plain char pointers they would compare addresses.
                const QByteArray mark(marks.at(c));
                // Checks both directions at once: a file marked "yes" or "empty" must exist, one
                // marked "-" must not. For dns the marks yes, yes, empty, - leave three names in
                // the expected list, with configure_container.sh also held to size 0.
                QVERIFY2(QFile::exists(path) == (mark != "-"), qPrintable(path));
                if (mark == "empty")
                    QVERIFY2(QFileInfo(path).size() == 0, qPrintable(path));
                if (mark != "-")
                    files << columns.at(c);
            }
            files << layout.further;
            for (const QString &file : layout.further) {
                const QString path =
                        QStringLiteral(":/server_scripts/%1/%2").arg(layout.folder, file);
                QVERIFY2(QFile::exists(path), qPrintable(path));
            }
            // nothing beyond what the table names
            QStringList present = QDir(QStringLiteral(":/server_scripts/") + layout.folder)
                                          .entryList(QDir::Files, QDir::Name);
            // The columns are not in alphabetical order, while the directory listing is sorted by
            // name. For cwg the sort moves configure_container.sh ahead of run_container.sh, with
            // Dockerfile first because capitals sort before small letters.
            files.sort();
            QCOMPARE(present, files);
            named << layout.folder;
        }
        QStringList folders = QDir(":/server_scripts").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        folders.sort();
        named.sort();
        // Catches a folder in the resources that has no row in layouts(), which the loop above
        // would never visit.
        QCOMPARE(folders, named);
    }

    // How the per-container loads end, with the log line each one writes.
    void containerLoads_data()
    {
        QTest::addColumn<DockerContainer>("container");
        QTest::addColumn<ProtocolScriptType>("type");
        QTest::addColumn<bool>("missing");

        // files that exist but stay empty: empty text, no warning at all
        QTest::newRow("dns configure")
                << DockerContainer::Dns << ProtocolScriptType::ConfigureContainer << false;
        QTest::newRow("sftp configure")
                << DockerContainer::Sftp << ProtocolScriptType::ConfigureContainer << false;
        QTest::newRow("ipsec start")
                << DockerContainer::Ipsec << ProtocolScriptType::ContainerStartup << false;
        // meant to be missing: containers without a start script, and without a folder
        QTest::newRow("tor start")
                << DockerContainer::TorWebSite << ProtocolScriptType::ContainerStartup << true;
        QTest::newRow("dns start")
                << DockerContainer::Dns << ProtocolScriptType::ContainerStartup << true;
        QTest::newRow("sftp start")
                << DockerContainer::Sftp << ProtocolScriptType::ContainerStartup << true;
        QTest::newRow("ssxray Dockerfile")
                << DockerContainer::SSXray << ProtocolScriptType::Dockerfile << true;
        QTest::newRow("none run") << DockerContainer::None << ProtocolScriptType::RunContainer
                                  << true;
        // This container does have a folder, but layouts() lists no template in it, so the load
        // fails on the file and not on the folder.
        QTest::newRow("xray template")
                << DockerContainer::Xray << ProtocolScriptType::WireguardTemplate << true;
    }
    void containerLoads()
    {
        QFETCH(DockerContainer, container);
        QFETCH(ProtocolScriptType, type);
        QFETCH(bool, missing);
        MessageCatcher catcher;
        // Holds for both kinds of row, since a null and an empty text compare equal here; only the
        // message counts below separate a missing file from an empty one.
        QCOMPARE(scriptData(type, container), QString());
        QCOMPARE(catcher.countContaining(QtDebugMsg, "Warning: script missing"), missing ? 1 : 0);
        // Zero for every row: an empty container script loads silently, unlike an empty shared
        // script, which loadingRules() expects to warn.
        QCOMPARE(catcher.countContaining(QtDebugMsg, "Warning: script is empty"), 0);
        // The one warning must also name the file. The slash in front makes the match start at the
        // beginning of the file name.
        if (missing)
            QVERIFY(catcher.countContaining(QtDebugMsg, "/" + scriptName(type)) == 1);
    }

    void checkConnectionScript()
    {
        // Trimmed because shared scripts come back with their bytes unchanged, line end included.
        QCOMPARE(scriptData(SharedScriptType::CheckConnection).trimmed(), QString("uname -a"));
    }

    // Loading rules, on a tree of our own behind the root seam.
    void loadingRules()
    {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        // Holds a two-byte UTF-8 letter and Windows line ends, so one text checks both the
        // decoding and the treatment of carriage returns.
        const QByteArray crlf("first \xc3\xa4\r\nsecond\r\n");
        writeFile(root.filePath("server_scripts/prepare_host.sh"), crlf);
        writeFile(root.filePath("server_scripts/install_docker.sh"), QByteArray());
        writeFile(root.filePath("server_scripts/cwg/template.conf"), "[Interface]\r\nA = 1\r\n");
        writeFile(root.filePath("server_scripts/openvpn/start.sh"), crlf);
        writeFile(root.filePath("client_scripts/mac_installer.sh"), crlf);
        setScriptRootForTesting(root.path());

        MessageCatcher catcher;
        // shared scripts keep their bytes; the session strips carriage returns itself
        QCOMPARE(scriptData(SharedScriptType::PrepareHost), QString::fromUtf8(crlf));
        // Container and client scripts lose their carriage returns: "\r\n" in the file arrives as
        // "\n".
        QCOMPARE(scriptData(ProtocolScriptType::ContainerStartup, DockerContainer::OpenVpn),
                 QString::fromUtf8("first \xc3\xa4\nsecond\n"));
        QCOMPARE(scriptData(ClientScriptType::MacInstaller),
                 QString::fromUtf8("first \xc3\xa4\nsecond\n"));
        // both template kinds of the cwg folder reach the same file
        QCOMPARE(scriptData(ProtocolScriptType::WireguardTemplate, DockerContainer::Cwg2),
                 "[Interface]\nA = 1\n");
        QCOMPARE(scriptData(ProtocolScriptType::CwgTemplate, DockerContainer::Cwg2),
                 "[Interface]\nA = 1\n");
        // All five loads so far found text, so no warning of either kind may have been logged.
        // This also gives the count of 1 below a clean start.
        QCOMPARE(catcher.countContaining(QtDebugMsg, "Warning"), 0);

        // an empty shared script warns and still comes back empty
        QCOMPARE(scriptData(SharedScriptType::InstallDocker), QString());
        QCOMPARE(catcher.countContaining(QtDebugMsg, "Warning: script is empty"), 1);
        QVERIFY(catcher.countContaining(QtDebugMsg, "server_scripts/install_docker.sh") == 1);

        // a missing shared script warns once, as missing only
        catcher.clear();
        // The compiled-in tree has this script but the temporary one does not, so the null result
        // also shows that a load does not fall back from the test root to the resources. Without
        // the clear() above, the earlier empty-script warning would still be counted.
        QCOMPARE(scriptData(SharedScriptType::RemoveContainer), QString());
        QCOMPARE(catcher.countContaining(QtDebugMsg, "Warning: script missing"), 1);
        QCOMPARE(catcher.countContaining(QtDebugMsg, "Warning: script is empty"), 0);
    }
};

// No GUI application is created, so the test runs without a display. The moc include has to follow
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestScriptRegistry)
#include "tst_scriptregistry.moc"
