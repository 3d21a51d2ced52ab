#include "xraydocumentcases.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTest>

// The server file and the client configuration are external formats: the
// Xray engine on both ends reads them. These golden files pin every key.
// Run with CORVANE_UPDATE_GOLDEN=1 to rewrite them after a deliberate change,
// then review the difference.

using namespace corvane;

class tst_XrayDocuments : public QObject
{
    Q_OBJECT

private slots:
    void golden_data();
    void golden();

private:
    static QString goldenPath(const QString &name)
    {
        return qEnvironmentVariable("CORVANE_TEST_SOURCE_DIR") + QStringLiteral("/data/xray/") +
                name + QStringLiteral(".json");
    }
};

void tst_XrayDocuments::golden_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QJsonObject>("actual");
    for (const XrayDocumentCase &c : xrayDocumentCases()) {
        const QString server = c.name + QStringLiteral(".server");
        QTest::newRow(qPrintable(server))
                << server << c.config.serverConfig.toServerInboundJson(c.serverInputs);
        const QString client = c.name + QStringLiteral(".client");
        QTest::newRow(qPrintable(client))
                << client << c.config.toClientOutboundJson(c.clientInputs);
    }
}

void tst_XrayDocuments::golden()
{
    QFETCH(QString, file);
    QFETCH(QJsonObject, actual);
    QVERIFY2(qEnvironmentVariableIsSet("CORVANE_TEST_SOURCE_DIR"),
             "CORVANE_TEST_SOURCE_DIR is not set; run through ctest");
    const QString path = goldenPath(file);

    if (qEnvironmentVariableIntValue("CORVANE_UPDATE_GOLDEN") == 1) {
        QDir().mkpath(QFileInfo(path).path());
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(QJsonDocument(actual).toJson(QJsonDocument::Indented));
    }

    QFile in(path);
    QVERIFY2(in.open(QIODevice::ReadOnly), qPrintable(path));
    QJsonParseError error;
    const QJsonDocument expected = QJsonDocument::fromJson(in.readAll(), &error);
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
    // Compared as objects: key order carries no meaning, number and string do.
    if (expected.object() != actual) {
        qWarning().noquote() << "expected:" << expected.toJson(QJsonDocument::Compact);
        qWarning().noquote() << "actual:  " << QJsonDocument(actual).toJson(QJsonDocument::Compact);
        QFAIL(qPrintable(QStringLiteral("differs from ") + path));
    }
}

QTEST_GUILESS_MAIN(tst_XrayDocuments)
#include "tst_xraydocuments.moc"
