/*
 * Checks the server scripts of each container that has a script folder by parsing and linting
 * them, without running them. lint_data makes one row per non-blank script and puts the text,
 * already filled with variables, into the row, so a splice error fails before lint starts. lint
 * writes that text to a file, picks the shell, runs that shell's parsers with -n, and then runs
 * shellcheck without the codes the allow file lists. initTestCase comes first and demands each
 * tool, because run reports a program that cannot start as code -1, just like a failed parse.
 */
#include "core/containerutils.h"
#include "server/scriptregistry.h"
#include "server/scriptsplicing.h"
#include "server/scriptvars.h"

#include <QFile>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;

namespace {

QString readResource(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

ContainerConfig configFor(DockerContainer container)
{
    return ContainerConfig::fromJson(
            QJsonObject{ { "container", ContainerUtils::containerToString(container) } });
}

// The lists an installer fills a container's scripts with, at the defaults
// of a new container on a documentation address.
ScriptVars varsFor(DockerContainer container, bool fillEmpty)
{
    ServerCredentials credentials;
    credentials.hostName = "192.0.2.1";
    ScriptVars vars = genBaseVars(credentials, container, QString(), QString()) +
            genProtocolVarsForContainer(container, configFor(container)) +
            ScriptVars{ { "$SERVER_IP_ADDRESS", "192.0.2.1" } };
    // The splicer refuses an empty value inside a here-document, so optional
    // fields left empty by default get a representative number here.
    static const QHash<QString, QString> representative{
        { "$OPENVPN_NCP_DISABLE", "ncp-disable" },
        { "$OPENVPN_TLS_AUTH", "tls-auth /opt/corvane/openvpn/ta.key 0" },
        { "$OPENVPN_ADDITIONAL_SERVER_CONFIG", "push block-outside-dns" },
        { "$SOCKS5_USER", "users corvane:CL:pass1" },
        { "$TPROXY_HOSTNAME", "proxy.example.com" },
        { "$TPROXY_ACME_EMAIL", "admin@example.com" },
        { "$MTPROXY_PUBLIC_HOST", "proxy.example.com" },
        { "$TELEMT_PUBLIC_HOST", "proxy.example.com" },
        { "$MTPROXY_NAT_INTERNAL_IP", "10.0.0.2" },
        { "$MTPROXY_NAT_EXTERNAL_IP", "192.0.2.1" },
    };
    // A name missing from the table gets "1", so with fillEmpty no value stays empty. Without it
    // the list goes back exactly as the generators built it.
    for (auto &pair : vars)
        if (fillEmpty && pair.second.isEmpty())
            pair.second = representative.value(pair.first, QStringLiteral("1"));
    return vars;
}

// The shell that runs a script: run scripts are host commands under bash,
// start scripts name theirs, configure scripts use the container's.
QString shellFor(const QString &folder, const QString &file, const QString &text)
{
    // Only a text that begins with exactly #!/bin/sh counts as sh. One with another first line, or
    // with a blank line before it, is checked as bash.
    if (file == "start.sh")
        return text.startsWith("#!/bin/sh") ? "sh" : "bash";
    if (file == "configure_container.sh" &&
        QStringList{ "socks5_proxy", "mtproxy", "telemt", "tproxy" }.contains(folder))
        return "sh";
    return "bash";
}

struct Run
{
    // -1 marks a run without a usable exit status: a crash, a timeout or a program that did not
    // start.
    int code = -1;
    QString output;
};

Run run(const QString &program, const QStringList &args)
{
    QProcess process;
    // Parsers complain on stderr, so both streams are merged to get their words into the failure
    // message.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, args);
    if (!process.waitForFinished(60000))
        return { -1, program + " did not finish" };
    return { process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
             QString::fromUtf8(process.readAll()) };
}

// "<folder>/<file>" -> intended shellcheck codes.
QMultiHash<QString, QString> allowedFindings()
{
    QMultiHash<QString, QString> allowed;
    QFile file(QFINDTESTDATA("containerscripts.allow"));
    // Without the allow file the result is empty, and then every shellcheck finding fails its row.
    if (!file.open(QIODevice::ReadOnly))
        return allowed;
    for (const QString &line : QString::fromUtf8(file.readAll()).split('\n')) {
        const QStringList words = line.simplified().split(' ');
        // An entry needs a third word after the file and the code: "a/start.sh SC2086" alone is
        // ignored, "a/start.sh SC2086 reason" counts. Blank lines fall out here too.
        if (words.size() >= 3 && !words.first().startsWith('#'))
            allowed.insert(words.at(0), words.at(1));
    }
    return allowed;
}

} // namespace

class tst_ContainerScripts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void lint_data();
    void lint();

private:
    QTemporaryDir m_dir;
};

void tst_ContainerScripts::initTestCase()
{
    QVERIFY(m_dir.isValid());
    for (const char *tool : { "bash", "dash", "busybox", "shellcheck" })
        if (QStandardPaths::findExecutable(tool).isEmpty())
            QFAIL(qPrintable(
                    QString("%1 is missing (scripts/install-deps.sh installs it)").arg(tool)));
}

void tst_ContainerScripts::lint_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("script");

    for (DockerContainer container : ContainerUtils::allContainers()) {
        const QString folder = scriptFolder(container);
        if (folder.isEmpty())
            continue;
        for (const char *file : { "run_container.sh", "configure_container.sh", "start.sh" }) {
            // A missing resource reads as an empty string, so an absent script and a blank one are
            // both passed over below.
            const QString text = readResource(":/server_scripts/" + folder + "/" + file);
            if (text.trimmed().isEmpty())
                continue; // a script the installer skips
            ErrorCode error = ErrorCode::NoError;
            // The real defaults are tried first, so empty values stay empty wherever the splicer
            // takes them. Representative values come in only after a refusal.
            QString filled = ScriptSplicing::fillScript(text, varsFor(container, false), error);
            if (error != ErrorCode::NoError) {
                error = ErrorCode::NoError;
                filled = ScriptSplicing::fillScript(text, varsFor(container, true), error);
            }
            QVERIFY2(error == ErrorCode::NoError, qPrintable(folder + "/" + file));
            QTest::addRow("%s/%s", qPrintable(folder), file) << folder << QString(file) << filled;
        }
    }
}

void tst_ContainerScripts::lint()
{
    QFETCH(QString, folder);
    QFETCH(QString, file);
    QFETCH(QString, script);

    const QString shell = shellFor(folder, file, script);
    const QString path = m_dir.filePath(folder + "_" + file);
    {
        // The inner block closes the file, and so flushes it, before another process reads it.
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(script.toUtf8());
    }

    // A script meant for sh has to parse in both dash and busybox.
    const QList<std::pair<QString, QStringList>> parsers = shell == "bash"
            ? QList<std::pair<QString, QStringList>>{ { "bash", { "-n", path } } }
            : QList<std::pair<QString, QStringList>>{ { "dash", { "-n", path } },
                                                      { "busybox", { "sh", "-n", path } } };
    for (const auto &[program, args] : parsers) {
        const Run parsed = run(program, args);
        QVERIFY2(parsed.code == 0, qPrintable(program + ": " + parsed.output));
    }

    // The host runs a run script one line after another: each line must
    // stand alone.
    if (file == "run_container.sh") {
        // An "if" whose "fi" stands on a later line passes the parse of the whole file but fails
        // here.
        for (const QString &line : script.split('\n', Qt::SkipEmptyParts)) {
            const Run parsed = run("bash", { "-n", "-c", line });
            QVERIFY2(parsed.code == 0, qPrintable(line + "\n" + parsed.output));
        }
    }

    QStringList args{ "-s", shell, "-f", "gcc" };
    const QStringList allowed = allowedFindings().values(folder + "/" + file);
    // Several entries for one file are joined into one list, such as SC2034,SC2086.
    if (!allowed.isEmpty())
        args << "-e" << allowed.join(',');
    const Run checked = run("shellcheck", args << path);
    QVERIFY2(checked.code == 0, qPrintable(checked.output));
}

QTEST_GUILESS_MAIN(tst_ContainerScripts)
#include "tst_containerscripts.moc"
