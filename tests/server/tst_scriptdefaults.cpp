#include "core/containerutils.h"
#include "server/scriptdefaults.h"
#include "server/scriptregistry.h"
#include "server/scriptsplicing.h"
#include "server/scriptvars.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtTest>

using namespace corvane;

// The program's own choices for the server scripts live in one table: the
// texts name them only by placeholder, every entry is used, and the filled
// Dockerfiles start from a proper image.
namespace {

QString readResource(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList resourcePaths()
{
    QStringList paths;
    QDirIterator it(QStringLiteral(":/server_scripts"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        paths << it.next();
    paths.sort();
    return paths;
}

ScriptVars fullFor(DockerContainer container)
{
    ServerCredentials credentials;
    credentials.hostName = QStringLiteral("192.0.2.1");
    const ContainerConfig config = ContainerConfig::fromJson(
            QJsonObject{ { "container", ContainerUtils::containerToString(container) } });
    return genBaseVars(credentials, container, QString(), QString()) +
            genProtocolVarsForContainer(container, config);
}

} // namespace

class tst_ScriptDefaults : public QObject
{
    Q_OBJECT

private slots:
    void everyBaseListEndsWithTheTable();
    void valuesPassTheirFieldsAndOthersDoNot_data();
    void valuesPassTheirFieldsAndOthersDoNot();
    void textsNameThePlaceholdersOnly();
    void dockerfilesStartFromAnImage_data();
    void dockerfilesStartFromAnImage();
};

void tst_ScriptDefaults::everyBaseListEndsWithTheTable()
{
    const ScriptVars table = ScriptDefaults::vars();
    QVERIFY(!table.isEmpty());
    for (DockerContainer container : ContainerUtils::allContainers()) {
        const ScriptVars base = fullFor(container);
        QVERIFY(base.size() > table.size());
        // Before the protocol list, which comes after the base list.
        const ScriptVars protocol = genProtocolVarsForContainer(
                container,
                ContainerConfig::fromJson(QJsonObject{
                        { "container", ContainerUtils::containerToString(container) } }));
        QCOMPARE(base.mid(base.size() - protocol.size() - table.size(), table.size()), table);
    }
}

void tst_ScriptDefaults::valuesPassTheirFieldsAndOthersDoNot_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    for (const auto &[name, value] : ScriptDefaults::vars())
        QTest::newRow(qPrintable(name)) << name << value;
}

// Each name has a field kind of its own: its value passes, and text that
// would change a command or a file does not.
void tst_ScriptDefaults::valuesPassTheirFieldsAndOthersDoNot()
{
    QFETCH(QString, name);
    QFETCH(QString, value);
    QVERIFY(!value.isEmpty());
    QVERIFY2(ScriptSplicing::isValidFieldValue(name, value), qPrintable(value));
    for (const QString &bad :
         { value + QStringLiteral(" x"), value + QStringLiteral(";id"), value + QStringLiteral("'"),
           value + QStringLiteral("\nx"), QStringLiteral("http://a.example/") })
        QVERIFY2(!ScriptSplicing::isValidFieldValue(name, bad), qPrintable(bad));
}

// No text holds a chosen value itself (it would be chosen twice), and no
// entry of the table is left that no text names.
void tst_ScriptDefaults::textsNameThePlaceholdersOnly()
{
    QSet<QString> unused;
    for (const auto &pair : ScriptDefaults::vars())
        unused.insert(pair.first);
    for (const QString &path : resourcePaths()) {
        const QString text = readResource(path);
        for (const auto &[name, value] : ScriptDefaults::vars()) {
            // As a word of its own: "t.me" inside a longer name is no use of it.
            const QRegularExpression literal(QStringLiteral("(?<![A-Za-z0-9.-])%1(?![A-Za-z0-9-])")
                                                     .arg(QRegularExpression::escape(value)));
            QVERIFY2(!literal.match(text).hasMatch(), qPrintable(path + ": " + value));
            if (text.contains(name))
                unused.remove(name);
        }
    }
    QVERIFY2(unused.isEmpty(), qPrintable(QStringList(unused.values()).join(", ")));
}

void tst_ScriptDefaults::dockerfilesStartFromAnImage_data()
{
    QTest::addColumn<DockerContainer>("container");
    for (DockerContainer container : ContainerUtils::allContainers())
        if (!scriptFolder(container).isEmpty())
            QTest::newRow(qPrintable(scriptFolder(container))) << container;
}

void tst_ScriptDefaults::dockerfilesStartFromAnImage()
{
    QFETCH(DockerContainer, container);
    const QString text = scriptData(ProtocolScriptType::Dockerfile, container);
    QVERIFY(!text.isEmpty());
    ErrorCode error = ErrorCode::NoError;
    const QString filled = ScriptSplicing::fillFile(text, fullFor(container), error);
    QCOMPARE(error, ErrorCode::NoError);
    static const QRegularExpression from(
            QStringLiteral("\\AFROM [a-z0-9]+(?:[._/-][a-z0-9]+)*:[A-Za-z0-9][A-Za-z0-9._-]*\\n"));
    QVERIFY2(from.match(filled).hasMatch(), qPrintable(filled.section('\n', 0, 0)));
    // Nothing of ours is left for Docker to read as an empty build variable.
    static const QRegularExpression placeholder(QStringLiteral("\\$[A-Z][A-Z0-9_]*"));
    QVERIFY2(!placeholder.match(filled).hasMatch(),
             qPrintable(placeholder.match(filled).captured()));
}

QTEST_GUILESS_MAIN(tst_ScriptDefaults)
#include "tst_scriptdefaults.moc"
