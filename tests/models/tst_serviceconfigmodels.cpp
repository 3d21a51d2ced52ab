/*
 * Drives the SFTP, SOCKS5 and Tor service models through one shared set of checks, so their
 * editing rules stay alike except where a data row says otherwise. makeEditor wraps the chosen
 * model in an Editor; a test then loads JSON, writes a property by its name, and compares what the
 * property reads with what would be saved. The two can differ, because the SFTP user name reads as
 * a default while the saved text is empty. Expectations live in the data rows, and the test bodies
 * hold no branches per service.
 */
#include "models/sftpconfigmodel.h"
#include "models/socks5proxyconfigmodel.h"
#include "models/torconfigmodel.h"

#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

using namespace corvane;

namespace {

// One of the three editors, driven through what QML sees: its properties, its
// load and its saved configuration as stored JSON.
struct Editor
{
    // Owns the model. load and saved keep a plain pointer to the same object, so neither may be
    // called after this is reset. Moving an Editor is fine, because the model stays at its heap
    // address.
    std::unique_ptr<QObject> object;
    std::function<void(const QJsonObject &)> load;
    std::function<QJsonObject()> saved;
};

// Kinds other than "sftp" and "socks5" fall through to the Tor model, so a misspelt kind in a data
// row is not rejected here but runs against Tor.
Editor makeEditor(const QString &kind)
{
    Editor editor;
    if (kind == "sftp") {
        // The lambdas need the concrete type, since QObject has neither updateModel nor
        // getProtocolConfig. Deleting through the QObject pointer works because QObject's
        // destructor is virtual.
        auto *model = new SftpConfigModel;
        editor.object.reset(model);
        editor.load = [model](const QJsonObject &json) {
            model->updateModel(DockerContainer::Sftp, SftpProtocolConfig::fromJson(json));
        };
        editor.saved = [model] { return model->getProtocolConfig().toJson(); };
    } else if (kind == "socks5") {
        auto *model = new Socks5ProxyConfigModel;
        editor.object.reset(model);
        editor.load = [model](const QJsonObject &json) {
            model->updateModel(DockerContainer::Socks5Proxy,
                               Socks5ProxyProtocolConfig::fromJson(json));
        };
        editor.saved = [model] { return model->getProtocolConfig().toJson(); };
    } else {
        auto *model = new TorConfigModel;
        editor.object.reset(model);
        editor.load = [model](const QJsonObject &json) {
            model->updateModel(DockerContainer::TorWebSite, TorProtocolConfig::fromJson(json));
        };
        editor.saved = [model] { return model->getProtocolConfig().toJson(); };
    }
    return editor;
}

} // namespace

class TestServiceConfigModels : public QObject
{
    Q_OBJECT

private slots:
    void editors_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QJsonObject>("loaded");
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<bool>("write");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("reads");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("changes");

        const QJsonObject login{ { "port", "2222" },
                                 { "userName", "alice" },
                                 { "password", "s3cret" } };
        const QJsonObject site{ { "site", "abcdefghijklmnop.onion" } };
        const QByteArray user("username");

        // Loading alone.
        QTest::newRow("sftp: empty user name loads as the default")
                << "sftp" << QJsonObject{} << user << false << ""
                << "sftp_user"
                << "userName"
                << "sftp_user" << 0;
        // Same input as the SFTP row above with the opposite result: SOCKS5 has no default user
        // name, so nothing is filled in on load.
        QTest::newRow("socks5: empty user name stays empty")
                << "socks5" << QJsonObject{} << user << false << ""
                << ""
                << "userName"
                << "" << 0;
        QTest::newRow("tor: site loaded") << "tor" << site << QByteArray("site") << false << ""
                                          << "abcdefghijklmnop.onion"
                                          << "site"
                                          << "abcdefghijklmnop.onion" << 0;

        // The user name read as the default while saved empty.
        QTest::newRow("sftp: user name set empty") << "sftp" << login << user << true << ""
                                                   << "sftp_user"
                                                   << "userName"
                                                   << "" << 1;
        QTest::newRow("socks5: user name set empty") << "socks5" << login << user << true << ""
                                                     << ""
                                                     << "userName"
                                                     << "" << 1;
        // Loading {} has already stored "sftp_user", so writing that text is no change. After a
        // load of "alice" the same write would count as one.
        QTest::newRow("sftp: default name written over the loaded default")
                << "sftp" << QJsonObject{} << user << true << "sftp_user"
                << "sftp_user"
                << "userName"
                << "sftp_user" << 0;

        // Every property: a new text is stored as given, the same text is no change.
        for (const char *kind : { "sftp", "socks5" }) {
            for (const char *property : { "port", "username", "password" }) {
                // The property is "username" but the JSON key is "userName"; the other two names
                // agree. Wrapping in QByteArray makes == compare the text, where two plain char
                // pointers would compare addresses.
                const QString key = QByteArray(property) == "username" ? "userName" : property;
                const QString current = login.value(key).toString();
                QTest::addRow("%s: %s changed", kind, property)
                        << kind << login << QByteArray(property) << true << "new value"
                        << "new value" << key << "new value" << 1;
                QTest::addRow("%s: %s unchanged", kind, property)
                        << kind << login << QByteArray(property) << true << current << current
                        << key << current << 0;
                // Leading blanks and the trailing tab must survive both reading and saving, even
                // for the port: these models neither trim nor validate.
                QTest::addRow("%s: %s with blanks", kind, property)
                        << kind << login << QByteArray(property) << true << "  padded \t"
                        << "  padded \t" << key << "  padded \t" << 1;
            }
        }
        QTest::newRow("tor: site changed")
                << "tor" << site << QByteArray("site") << true << "zyxwvutsrqponmlk.onion"
                << "zyxwvutsrqponmlk.onion"
                << "site"
                << "zyxwvutsrqponmlk.onion" << 1;
        QTest::newRow("tor: site unchanged")
                << "tor" << site << QByteArray("site") << true << "abcdefghijklmnop.onion"
                << "abcdefghijklmnop.onion"
                << "site"
                << "abcdefghijklmnop.onion" << 0;
        QTest::newRow("tor: site with blanks")
                << "tor" << site << QByteArray("site") << true << " x.onion "
                << " x.onion "
                << "site"
                << " x.onion " << 1;
    }
    void editors()
    {
        QFETCH(QString, kind);
        QFETCH(QJsonObject, loaded);
        QFETCH(QByteArray, property);
        QFETCH(bool, write);
        QFETCH(QString, value);
        QFETCH(QString, reads);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(int, changes);

        Editor editor = makeEditor(kind);
        // The signal is named as a string because the object is held as a plain QObject, whose
        // static type knows no changed(). The spy is attached before the load so that the load's
        // own signal is counted.
        QSignalSpy changed(editor.object.get(), SIGNAL(changed()));
        editor.load(loaded);
        QCOMPARE(changed.size(), 1);
        if (write) {
            // setProperty returns false for a name the class does not declare and quietly adds a
            // dynamic property instead, so the check also catches a misspelt name in a row.
            QVERIFY(editor.object->setProperty(property, value));
            // Writing the same text again changes nothing more.
            QVERIFY(editor.object->setProperty(property, value));
        }
        // The 1 is the load. For "tor: site changed" the total is 1 + 1 = 2 although the site was
        // written twice.
        QCOMPARE(changed.size(), 1 + changes);
        QCOMPARE(editor.object->property(property).toString(), reads);
        // A missing key and an empty string both give "" here, so a row with an empty stored text
        // does not tell whether the key was written.
        QCOMPARE(editor.saved().value(key).toString(), stored);
    }

    // Covers a page that binds to the model before a configuration arrives. Reading must already
    // work and give the SFTP default.
    void beforeTheFirstLoad_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QString>("reads");
        QTest::newRow("sftp user name") << "sftp" << QByteArray("username") << "sftp_user";
        QTest::newRow("sftp port") << "sftp" << QByteArray("port") << "";
        QTest::newRow("socks5 user name") << "socks5" << QByteArray("username") << "";
        QTest::newRow("tor site") << "tor" << QByteArray("site") << "";
    }
    void beforeTheFirstLoad()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, property);
        QFETCH(QString, reads);
        Editor editor = makeEditor(kind);
        QCOMPARE(editor.object->property(property).toString(), reads);
        // The default seen above comes from the getter alone: it is not stored until a load, so
        // there is nothing to save yet. Compare the first row of editors_data, where loading {}
        // does store it.
        QVERIFY(editor.saved().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestServiceConfigModels)
#include "tst_serviceconfigmodels.moc"
