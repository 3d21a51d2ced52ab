/*
 * Stands up one loopback server with a fake Xray container and gives tests the means to shape its
 * files and count the commands sent to it. A test class calls startFixture first, lays out the
 * data folder with resetFiles, usually from documents made by the free functions, and may restart
 * the container on them. It then runs the code under test with credentials() and compares the
 * files and the command log with what it expects. stopFixture ends the server and puts back
 * process-wide test settings.
 */
#pragma once

// Shared by the Xray configurator tests: the loopback SSH server with a fake
// Xray container started from our Dockerfile and start script, plus helpers
// to lay out the container's data folder and to read the command log.
#include "server/xrayconfigurator.h"

#include "configs/containerconfig.h"
#include "configs/xrayprotocolconfig.h"
#include "core/containerutils.h"
#include "core/protocolconstants.h"
#include "server/registerconfigurators.h"
#include "server/scriptregistry.h"
#include "server/sshsession.h"
#include "sshtestserver.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <memory>

using corvane::ContainerConfig;
using corvane::DockerContainer;
using corvane::ErrorCode;
using corvane::ServerCredentials;
using corvane::XrayProtocolConfig;
using corvane::XrayServerConfig;
using namespace std::chrono_literals;
namespace x = corvane::protocols::xray;

namespace xraytest {

// Constants at namespace scope have internal linkage, so several test sources can include this
// header without clashing definitions.
const QString kFlow = QStringLiteral("xtls-rprx-vision");
const QString kUuid = QStringLiteral("5b0f1e6a-3c1d-4a55-9a43-0c8f6f1a2b11");
const QString kOtherId = QStringLiteral("0d4c6f7e-1111-4b2a-8c3d-5e6f7a8b9c0d");
const QString kPrivateKey = QStringLiteral("cPrivKeyAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA");
const QString kPublicKey = QStringLiteral("cPubKeyBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB");
const QString kShortId = QStringLiteral("0123456789abcdef");

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    // The marker keeps a file that cannot be opened apart from an empty one, which gives an empty
    // array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    // Creates missing parent folders, without which the open below would fail; opening write-only
    // also cuts off any longer content left from before.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QJsonObject parse(const QByteArray &bytes)
{
    // Input that is not JSON, or whose top level is an array, gives an empty object; the
    // "<missing>" text of readFile ends up the same way.
    return QJsonDocument::fromJson(bytes).object();
}

// A server file as our own set-up writes it, with the given clients.
inline QJsonObject serverFile(const QJsonArray &clients, const QString &extra = QString())
{
    QJsonObject settings{ { "clients", clients }, { "decryption", "none" } };
    QJsonObject inbound{ { "port", 443 },
                         { "protocol", "vless" },
                         { "settings", settings },
                         { "streamSettings", QJsonObject{ { "network", "tcp" } } } };
    QJsonObject document{ { "inbounds", QJsonArray{ inbound } },
                          { "outbounds", QJsonArray{ QJsonObject{ { "protocol", "freedom" } } } } };
    // The extra top-level "tag" gives a document that differs from another one while its clients
    // stay equal.
    if (!extra.isEmpty())
        document.insert("tag", extra);
    return document;
}

inline QByteArray text(const QJsonObject &document)
{
    // QJsonObject keeps its keys sorted, so equal documents give equal bytes whatever the order of
    // insertion, and files can be compared as text.
    return QJsonDocument(document).toJson(QJsonDocument::Indented);
}

inline QJsonObject client(const QString &id, const QString &flow = QString())
{
    QJsonObject entry{ { "id", id } };
    // Without a flow the key is left out altogether, not stored as an empty string.
    if (!flow.isEmpty())
        entry.insert("flow", flow);
    return entry;
}

inline ContainerConfig xrayContainer(const QString &security, const QString &transport = "raw",
                                     const QString &flow = kFlow)
{
    XrayProtocolConfig xray;
    xray.serverConfig.site = QStringLiteral("www.example.org");
    xray.serverConfig.xraySecurity = security;
    xray.serverConfig.xrayTransport = transport;
    xray.serverConfig.xrayFlow = flow;
    xray.serverConfig.applyDefaults(false);
    ContainerConfig config;
    config.container = DockerContainer::Xray;
    config.protocolConfig = xray;
    return config;
}

// Works on its own copy, so the caller's container keeps having no client part. The container must
// hold an Xray protocol config, as xrayContainer makes it, because the pointer is used directly.
inline ContainerConfig withClientPart(ContainerConfig config, const QString &id)
{
    auto *xray = config.getXrayProtocolConfig();
    xray->setClientConfig({ QStringLiteral("{}"), QStringLiteral("10808"), id });
    return config;
}

// The values a built profile carries.
inline corvane::XrayClientOutboundInputs profileInputs(const corvane::ProtocolConfig &config)
{
    // A profile that cannot be read gives default inputs, so the test fails on a comparison and
    // not on an empty optional.
    return corvane::XrayClientOutboundInputs::fromClientNativeJson(
                   parse(config.nativeConfig().toUtf8()))
            .value_or(corvane::XrayClientOutboundInputs{});
}

inline QStringList serverIds(const QByteArray &file)
{
    QStringList ids;
    // An entry without a string id still adds an empty string, so the list has one item per client
    // and in file order.
    for (const QJsonValue &entry : XrayServerConfig::clientsFromServerInboundJson(parse(file)))
        ids << entry.toObject().value("id").toString();
    return ids;
}

} // namespace xraytest

using namespace xraytest;

// Meant as a base class: everything is protected. The QVERIFY and QSKIP macros in its void methods
// return from that method only, so a caller has to check the outcome before it relies on m_server.
class XrayContainerFixture
{
protected:
    // Starts the server and the container; skips without the means.
    void startFixture()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
        // Keeps the host keys of the test server in the temporary folder, away from any file that
        // outlives the test.
        libssh::Client::setKnownHostsFilePathForTests(m_dir.filePath("known_hosts"));
        libssh::Client::setTimeoutForTests(60s);
        SshTestServer::Options options;
        options.shims = QStringList{ "sudo", "docker", "xray" };
        options.users.clear();
        options.rootPassword = false;
        // Asked before the server is made, so a skipped run leaves m_server null.
        const QString why = SshTestServer::whyUnavailable(options);
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        m_server = std::make_unique<SshTestServer>(options);
        QVERIFY2(m_server->start(), qPrintable(m_server->errorString()));
        // The key belongs to keyUser(), the same user credentials() names; the two must stay in
        // step.
        m_key = m_server->generateKey(SshTestServer::KeyType::Ed25519, m_server->keyUser());
        QVERIFY(!m_key.privateKey.isEmpty());

        registerConfigurators();
        // Shortens the pause from the 500 ms that stopFixture puts back.
        XrayConfigurator::setReadPauseForTests(20ms);
        // Six passes of the serving probe take 2.4 s instead of 6 s.
        QVERIFY(m_server->setContainerSleepOne("0.4"));

        // The container as the installer leaves it: our Dockerfile and start script.
        m_name = corvane::ContainerUtils::containerToString(DockerContainer::Xray);
        using corvane::ProtocolScriptType;
        QVERIFY2(m_server->createContainer(m_name,
                                           corvane::scriptData(ProtocolScriptType::Dockerfile,
                                                               DockerContainer::Xray)),
                 qPrintable(m_server->errorString()));
        // Only the port placeholder is filled in here, by plain text replacement; 443 is also the
        // inbound port that serverFile writes.
        QString start =
                corvane::scriptData(ProtocolScriptType::ContainerStartup, DockerContainer::Xray);
        start.replace("$XRAY_SERVER_PORT", "443");
        const QString startPath = m_server->containerFolder(m_name) + "/opt-corvane/start.sh";
        QVERIFY(writeFile(startPath, start.toUtf8()));
        // Set after the write, since a newly created file has no execute bits. The result is mode
        // 0705: full access for the owner, read and execute for others, nothing for the group.
        QVERIFY(QFile::setPermissions(startPath,
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                              QFile::ReadOther | QFile::ExeOther));
    }
    // Also works after a start that ended early, as resetting an empty pointer does nothing.
    void stopFixture()
    {
        m_server.reset();
        libssh::Client::setKnownHostsFilePathForTests(QString());
        libssh::Client::setTimeoutForTests(0ms);
        XrayConfigurator::setReadPauseForTests(500ms);
    }
    ServerCredentials credentials() const
    {
        ServerCredentials credentials;
        credentials.hostName = m_server->host();
        credentials.port = m_server->port();
        credentials.userName = m_server->keyUser();
        credentials.secretData = m_key.privateKey;
        return credentials;
    }
    // The host-side path of the container's /opt/corvane/xray; it ends in a slash so that file
    // names can be appended directly.
    QString xrayDir() const { return m_server->containerFolder(m_name) + "/opt-corvane/xray/"; }
    QString rejectMarker() const
    {
        return m_server->containerFolder(m_name) + SshTestServer::xrayRejectsMarkerFile();
    }
    // Empties the data folder, then writes the given files into it.
    void resetFiles(const QMap<QString, QByteArray> &files)
    {
        QDir(xrayDir()).removeRecursively();
        QDir().mkpath(xrayDir());
        // The marker lies outside the data folder, so emptying that folder does not remove it and
        // one test's rejection would carry over to the next.
        QFile::remove(rejectMarker());
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            QVERIFY(writeFile(xrayDir() + it.key(), it.value()));
        // Done last, so the counters below cover only commands sent after the layout.
        m_server->clearCommandLog();
    }
    // Only adds to the map; nothing reaches the container's folder until resetFiles gets it.
    // Entries of the same names are replaced, and each value ends in a newline that a reader has
    // to cope with.
    void realityKeys(QMap<QString, QByteArray> &files)
    {
        files.insert("xray_private.key", kPrivateKey.toUtf8() + "\n");
        files.insert("xray_public.key", kPublicKey.toUtf8() + "\n");
        files.insert("xray_short_id.key", kShortId.toUtf8() + "\n");
    }
    bool engineRunning()
    {
        // pgrep exits with 0 only when a process matches; starting at -1 makes a call that sets no
        // code count as not running.
        int code = -1;
        m_server->runInContainer(m_name, "pgrep xray", &code);
        return code == 0;
    }
    // Restarts the container on the files as they are and waits for the
    // engine when it should serve.
    bool restartOnLiveFile(bool shouldServe)
    {
        if (!m_server->restartContainer(m_name))
            return false;
        // True here means just that the restart worked; whether the engine stayed down is for the
        // caller to check with engineRunning.
        if (!shouldServe)
            return true;
        QDeadlineTimer deadline(30s);
        while (!deadline.hasExpired()) {
            if (engineRunning())
                return true;
            // qWait keeps handling events while it waits, which a plain sleep would not.
            QTest::qWait(100);
        }
        return false;
    }
    // Counts commands, not matches: one command that matches twice adds one. The pattern may match
    // anywhere in the command unless it is anchored.
    int count(const QString &pattern) const
    {
        const QRegularExpression re(pattern);
        int n = 0;
        for (const QString &command : m_server->commandLog())
            n += re.match(command).hasMatch() ? 1 : 0;
        return n;
    }
    int reads(const QString &path) const
    {
        // Escaping makes the dot in a name like server.json match only a dot, and the closing
        // quote keeps server.json from also counting server.json.bak.
        return count("xxd -p '" + QRegularExpression::escape(path) + "'");
    }
    int scps() const { return count("^scp "); }
    // Copies of a server file (live or staged) into the container.
    int serverFileUploads() const { return count("docker cp \\S+ \\S+:/+opt/corvane/xray/server"); }
    int restarts() const { return count("^sudo docker restart "); }

    // Declared before m_server and so destroyed after it: the folder outlasts the server even when
    // stopFixture was not called.
    QTemporaryDir m_dir;
    std::unique_ptr<SshTestServer> m_server;
    SshTestServer::Key m_key;
    QString m_name;
};
