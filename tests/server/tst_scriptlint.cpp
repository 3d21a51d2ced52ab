#include "core/containerutils.h"
#include "server/scriptregistry.h"
#include "server/scriptvars.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace corvane;

namespace {

// Upper-case names a script may use without any list: the shell's and the
// environment's own variables.
const QSet<QString> &shellVariables()
{
    static const QSet<QString> names{
        "HOME",   "PATH",        "USER",   "PWD",     "IFS",         "UID",
        "EUID",   "HOSTNAME",    "RANDOM", "LANG",    "SHELL",       "TERM",
        "PPID",   "OLDPWD",      "LINENO", "SECONDS", "BASH_SOURCE", "DEBIAN_FRONTEND",
        "TMPDIR", "EPOCHSECONDS"
    };
    return names;
}

// Names a script or Dockerfile sets itself: assignments, loops, reads, ENV and ARG.
QSet<QString> assignedNames(const QString &text)
{
    QSet<QString> names;
    static const QRegularExpression patterns[] = {
        QRegularExpression(
                R"((?:^|[\s;&|(`])(?:export\s+|local\s+|readonly\s+)?([A-Z_][A-Z0-9_]*)=)"),
        QRegularExpression(R"(\bfor\s+([A-Z_][A-Z0-9_]*)\s+in\b)"),
        QRegularExpression(R"(\bread\s+(?:-[a-z]+\s+)*((?:[A-Z_][A-Z0-9_]*\s*)+))"),
        QRegularExpression(R"(^\s*(?:ENV|ARG)\s+([A-Z_][A-Z0-9_]*))",
                           QRegularExpression::MultilineOption),
    };
    for (const QRegularExpression &re : patterns) {
        auto it = re.globalMatch(text);
        while (it.hasNext()) {
            const auto m = it.next();
            for (const QString &name :
                 m.captured(1).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
                names.insert(name);
        }
    }
    return names;
}

// Every "$NAME" or "${NAME}" of the text, taken as long as the shell takes it.
QSet<QString> usedNames(const QString &text)
{
    QSet<QString> names;
    static const QRegularExpression re(R"(\$\{?([A-Z_][A-Z0-9_]*))");
    auto it = re.globalMatch(text);
    while (it.hasNext())
        names.insert(it.next().captured(1));
    return names;
}

// The names of text that neither the caller's list, the script itself, the
// shell nor a named exception gives a value: each would reach the server as
// an empty shell variable or, worse, as part of a longer name.
QStringList unsupplied(const QString &text, const ScriptVars &vars, const QSet<QString> &exceptions)
{
    QSet<QString> supplied;
    for (const auto &pair : vars)
        supplied.insert(pair.first.mid(1));
    const QSet<QString> assigned = assignedNames(text);
    QStringList missing;
    for (const QString &name : usedNames(text))
        if (!supplied.contains(name) && !assigned.contains(name) &&
            !shellVariables().contains(name) && !exceptions.contains(name))
            missing << name;
    missing.sort();
    return missing;
}

// Pairs where an earlier name is the start of a later one: the later name
// would be cut by the earlier pair.
QStringList prefixClashes(const ScriptVars &vars)
{
    QStringList clashes;
    for (qsizetype i = 0; i < vars.size(); ++i)
        for (qsizetype j = i + 1; j < vars.size(); ++j)
            if (vars.at(j).first.startsWith(vars.at(i).first))
                clashes << vars.at(i).first + " before " + vars.at(j).first;
    return clashes;
}

// A container's configuration with every field at its default.
ContainerConfig configFor(DockerContainer container)
{
    return ContainerConfig::fromJson(
            QJsonObject{ { "container", ContainerUtils::containerToString(container) } });
}

ScriptVars baseFor(DockerContainer container)
{
    ServerCredentials credentials;
    credentials.hostName = "192.0.2.1";
    return genBaseVars(credentials, container, QString(), QString());
}

ScriptVars fullFor(DockerContainer container, const ContainerConfig &config)
{
    return baseFor(container) + genProtocolVarsForContainer(container, config);
}

ScriptVars pairsNamed(const QStringList &names)
{
    ScriptVars vars;
    for (const QString &name : names)
        vars.append({ name, QStringLiteral("x") });
    return vars;
}

// The configurators' own pairs for the client templates of a folder.
ScriptVars templatePairs(DockerContainer container)
{
    ScriptVars vars;
    if (container == DockerContainer::OpenVpn)
        vars = pairsNamed({ "$OPENVPN_CA_CERT", "$OPENVPN_CLIENT_CERT", "$OPENVPN_PRIV_KEY",
                            "$OPENVPN_TA_KEY" });
    else
        vars = pairsNamed({ "$WIREGUARD_CLIENT_PRIVATE_KEY", "$WIREGUARD_CLIENT_IP",
                            "$WIREGUARD_SERVER_PUBLIC_KEY", "$WIREGUARD_PSK" });
    return vars + pairsNamed({ "$PRIMARY_DNS", "$SECONDARY_DNS" });
}

struct Caller
{
    QString path; // resource path
    ScriptVars vars;
    QSet<QString> exceptions;
};

// Every resource text with the list its caller fills it with.
QList<Caller> callers()
{
    // With no address the pair is dropped and the name reaches the shell
    // empty, which the TProxy start script relies on.
    const QSet<QString> always{ "SERVER_IP_ADDRESS" };
    QList<Caller> list;
    for (SharedScriptType type :
         { SharedScriptType::InstallDocker, SharedScriptType::InstallConntrack,
           SharedScriptType::SetupHostFirewall, SharedScriptType::CheckServerIsBusy,
           SharedScriptType::CheckUserInSudo })
        list.append(
                { ":/server_scripts/" + scriptName(type), baseFor(DockerContainer::None), always });
    for (SharedScriptType type :
         { SharedScriptType::CheckConnection, SharedScriptType::RemoveAllContainers,
           SharedScriptType::UpdateServerPackages })
        list.append({ ":/server_scripts/" + scriptName(type), {}, {} });
    list.append({ ":/client_scripts/mac_installer.sh", {}, {} });

    QSet<QString> hostScriptsDone;
    for (DockerContainer container : ContainerUtils::allContainers()) {
        const QString folder = scriptFolder(container);
        if (folder.isEmpty())
            continue;
        const ContainerConfig config = configFor(container);
        // Host scripts handling one container: the caller's list is the base
        // list of each container in turn, whichever it is.
        for (SharedScriptType type :
             { SharedScriptType::PrepareHost, SharedScriptType::RemoveContainer })
            list.append({ ":/server_scripts/" + scriptName(type), baseFor(container), always });
        list.append({ ":/server_scripts/" + scriptName(SharedScriptType::BuildContainer),
                      fullFor(container, config), always });

        const QString dir = ":/server_scripts/" + folder + "/";
        for (const char *file :
             { "Dockerfile", "run_container.sh", "configure_container.sh", "start.sh" }) {
            list.append({ dir + file, fullFor(container, config), always });
        }
        for (const char *file : { "template.conf", "template.ovpn" })
            list.append(
                    { dir + file, fullFor(container, config) + templatePairs(container), always });
    }
    // IKEv2 profile templates, filled by the IKEv2 configurator alone.
    list.append(
            { ":/server_scripts/ipsec/mobileconfig.plist",
              pairsNamed({ "$CLIENT_NAME", "$UUID1", "$SERVER_ADDR", "$P12_BASE64", "$CA_BASE64" }),
              {} });
    list.append({ ":/server_scripts/ipsec/strongswan.profile",
                  pairsNamed({ "$CLIENT_NAME", "$UUID", "$SERVER_ADDR", "$P12_BASE64" }),
                  {} });
    return list;
}

QString readResource(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class TestScriptLint : public QObject
{
    Q_OBJECT

private slots:
    // The checks themselves, on texts made to fail them.
    void lintFindsFaults_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("missing");
        QTest::newRow("supplied") << "echo $OPENVPN_PORT" << QStringList();
        QTest::newRow("unsupplied") << "echo $OPENVPN_PROT" << QStringList{ "OPENVPN_PROT" };
        QTest::newRow("longer name than supplied")
                << "echo ${OPENVPN_PORT_X}" << QStringList{ "OPENVPN_PORT_X" };
        QTest::newRow("assigned") << "X_DIR=/a; echo $X_DIR" << QStringList();
        QTest::newRow("loop and read")
                << "for ITEM in a; do read -r LINE REST; echo $ITEM $LINE $REST; done"
                << QStringList();
        QTest::newRow("Dockerfile ENV") << "ENV TARGET_DIR /x\nRUN ls $TARGET_DIR" << QStringList();
        QTest::newRow("shell's own") << "echo $HOME $PATH $1 $lower" << QStringList();
        QTest::newRow("named exception") << "echo $SERVER_IP_ADDRESS" << QStringList();
    }
    void lintFindsFaults()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, missing);
        QCOMPARE(unsupplied(text, pairsNamed({ "$OPENVPN_PORT" }), { "SERVER_IP_ADDRESS" }),
                 missing);
    }

    void prefixCheckFindsFaults()
    {
        QCOMPARE(prefixClashes(pairsNamed({ "$PORT", "$PORT_X" })),
                 QStringList{ "$PORT before $PORT_X" });
        QCOMPARE(prefixClashes(pairsNamed({ "$PORT_X", "$PORT" })), QStringList());
    }

    // Every resource text uses only names its caller supplies.
    void resourcesUseSuppliedNames()
    {
        QSet<QString> covered;
        for (const Caller &caller : callers()) {
            covered.insert(caller.path);
            if (!QFile::exists(caller.path))
                continue; // the registry's tree test says which files exist
            const QStringList missing =
                    unsupplied(readResource(caller.path), caller.vars, caller.exceptions);
            QVERIFY2(missing.isEmpty(), qPrintable(caller.path + ": " + missing.join(", ")));
        }
        // no resource text without a known caller
        for (const char *root : { ":/server_scripts", ":/client_scripts" }) {
            QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                QVERIFY2(covered.contains(path), qPrintable(path));
            }
        }
    }

    // In every list a caller puts together, no name is the start of a later one.
    void combinedListsHaveNoPrefixClash()
    {
        QList<ScriptVars> lists;
        for (const Caller &caller : callers())
            lists << caller.vars;
        // the OpenVPN list with tls-auth off carries an empty key pair of its own
        ContainerConfig noTlsAuth = configFor(DockerContainer::OpenVpn);
        noTlsAuth.getOpenVpnProtocolConfig()->serverConfig.tlsAuth = false;
        lists << fullFor(DockerContainer::OpenVpn, noTlsAuth) + templatePairs(DockerContainer::Cwg);
        // the configurators' server commands use the WireGuard-family pairs with the full list
        for (DockerContainer container :
             { DockerContainer::Cwg, DockerContainer::Cwg2, DockerContainer::WireGuard })
            lists << fullFor(container, configFor(container)) + templatePairs(container);
        for (const ScriptVars &vars : lists) {
            const QStringList clashes = prefixClashes(vars);
            QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join("; ")));
        }
    }
};

QTEST_GUILESS_MAIN(TestScriptLint)
#include "tst_scriptlint.moc"
