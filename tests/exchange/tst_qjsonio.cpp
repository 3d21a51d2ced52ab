// Setting values at paths of keys and indices inside a JSON object.
#include "exchange/qjsonio.h"

#include <QJsonDocument>
#include <QTest>

#include <functional>

namespace {

using Setter = std::function<void(QJsonObject &)>;

QJsonObject parse(const char *text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        qFatal("bad JSON in a test table: %s", text);
    return document.object();
}

QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace

Q_DECLARE_METATYPE(Setter)

class tst_QJsonIO : public QObject
{
    Q_OBJECT

private slots:
    void pathForm_data();
    void pathForm();
    void valueTypes();
    void pathComponents();
    void argumentForm_data();
    void argumentForm();
    void successiveCallsBuildOneDocument();
};

void tst_QJsonIO::pathForm_data()
{
    QTest::addColumn<QJsonObject>("before");
    QTest::addColumn<Setter>("set");
    QTest::addColumn<QJsonObject>("after");

    const QString x = QStringLiteral("x");
    QTest::newRow("key, key in an empty object") << QJsonObject() << Setter([=](QJsonObject &o) {
        QJsonIO::SetValue(o, x, QJsonIOPath("a", "b"));
    }) << parse(R"({"a":{"b":"x"}})");
    QTest::newRow("array padded with nulls up to the index")
            << QJsonObject() << Setter([](QJsonObject &o) {
                   QJsonIO::SetValue(o, 5, QJsonIOPath("a", "b", 2, "c"));
               })
            << parse(R"({"a":{"b":[null,null,{"c":5}]}})");
    QTest::newRow("siblings on the path stay")
            << parse(R"({"z":0,"a":{"k":1}})")
            << Setter([=](QJsonObject &o) { QJsonIO::SetValue(o, x, QJsonIOPath("a", "b")); })
            << parse(R"({"z":0,"a":{"k":1,"b":"x"}})");
    QTest::newRow("text where an object is needed is replaced")
            << parse(R"({"a":"some text"})")
            << Setter([=](QJsonObject &o) { QJsonIO::SetValue(o, x, QJsonIOPath("a", "b")); })
            << parse(R"({"a":{"b":"x"}})");
    QTest::newRow("array where an object is needed is replaced")
            << parse(R"({"a":[1,2]})")
            << Setter([=](QJsonObject &o) { QJsonIO::SetValue(o, x, QJsonIOPath("a", "b")); })
            << parse(R"({"a":{"b":"x"}})");
    QTest::newRow("object where an array is needed is replaced")
            << parse(R"({"a":{"b":{"k":1}}})") << Setter([=](QJsonObject &o) {
                   QJsonIO::SetValue(o, x, QJsonIOPath("a", "b", 1, "c"));
               })
            << parse(R"({"a":{"b":[null,{"c":"x"}]}})");
    QTest::newRow("element object keeps its other keys")
            << parse(R"({"a":{"b":[{"c":1,"d":2},{"e":3}]}})") << Setter([](QJsonObject &o) {
                   QJsonIO::SetValue(o, 9, QJsonIOPath("a", "b", 0, "c"));
               })
            << parse(R"({"a":{"b":[{"c":9,"d":2},{"e":3}]}})");
    QTest::newRow("element that is no object becomes one")
            << parse(R"({"a":{"b":["s",7]}})") << Setter([](QJsonObject &o) {
                   QJsonIO::SetValue(o, true, QJsonIOPath("a", "b", 1, "c"));
               })
            << parse(R"({"a":{"b":["s",{"c":true}]}})");
    QTest::newRow("array stored whole, replacing the old one")
            << parse(R"({"a":{"b":[1,2,3],"k":1}})") << Setter([](QJsonObject &o) {
                   QJsonIO::SetValue(o, QJsonArray{ QStringLiteral("h") }, QJsonIOPath("a", "b"));
               })
            << parse(R"({"a":{"b":["h"],"k":1}})");
    QTest::newRow("three keys") << parse(R"({"a":{"b":{"c":0,"d":1}}})")
                                << Setter([=](QJsonObject &o) {
                                       QJsonIO::SetValue(o, x, QJsonIOPath("a", "b", "c"));
                                   })
                                << parse(R"({"a":{"b":{"c":"x","d":1}}})");
    QTest::newRow("array inside an array element")
            << parse(R"({"s":{"v":[{"address":"h","users":[{"id":"u"}]}]}})")
            << Setter([=](QJsonObject &o) {
                   QJsonIO::SetValue(o, x, QJsonIOPath("s", "v", 0, "users", 1, "flow"));
               })
            << parse(R"({"s":{"v":[{"address":"h","users":[{"id":"u"},{"flow":"x"}]}]}})");
    QTest::newRow("path ending in an index replaces the element")
            << parse(R"({"a":{"b":[1,2,3]}})")
            << Setter([=](QJsonObject &o) { QJsonIO::SetValue(o, x, QJsonIOPath("a", "b", 1)); })
            << parse(R"({"a":{"b":[1,"x",3]}})");
    // A negative index would write before the array's start: it reads as 0.
    QTest::newRow("negative index reads as 0")
            << parse(R"({"a":{"b":[{"k":1}]}})") << Setter([=](QJsonObject &o) {
                   QJsonIO::SetValue(o, x, QJsonIOPath("a", "b", -1, "c"));
               })
            << parse(R"({"a":{"b":[{"k":1,"c":"x"}]}})");
    QTest::newRow("empty keys are keys like any other")
            << QJsonObject()
            << Setter([=](QJsonObject &o) { QJsonIO::SetValue(o, x, QJsonIOPath("", "")); })
            << parse(R"({"":{"":"x"}})");
}

void tst_QJsonIO::pathForm()
{
    QFETCH(QJsonObject, before);
    QFETCH(Setter, set);
    QFETCH(QJsonObject, after);
    QJsonObject document = before;
    set(document);
    QCOMPARE(compact(document), compact(after));
}

void tst_QJsonIO::valueTypes()
{
    // Each value keeps its JSON type: a port stays a number, a flag a bool.
    QJsonObject o;
    QJsonIO::SetValue(o, QStringLiteral("443"), QJsonIOPath("a", "text"));
    QJsonIO::SetValue(o, 443, QJsonIOPath("a", "number"));
    QJsonIO::SetValue(o, false, QJsonIOPath("a", "flag"));
    QJsonIO::SetValue(o, QJsonArray{ 1, "two" }, QJsonIOPath("a", "list"));
    const QJsonObject a = o.value("a").toObject();
    QCOMPARE(a.value("text").type(), QJsonValue::String);
    QCOMPARE(a.value("number").type(), QJsonValue::Double);
    QCOMPARE(a.value("number").toInt(), 443);
    QCOMPARE(a.value("flag").type(), QJsonValue::Bool);
    QCOMPARE(a.value("list").toArray(), (QJsonArray{ 1, "two" }));
}

void tst_QJsonIO::pathComponents()
{
    const QJsonIOPath path("settings", "vnext", 0, "users", 12, "id");
    const QList<QJsonIOPath::Component> expected{
        { "settings", QJsonIOPathType::ObjectKey }, { "vnext", QJsonIOPathType::ObjectKey },
        { "0", QJsonIOPathType::ArrayIndex },       { "users", QJsonIOPathType::ObjectKey },
        { "12", QJsonIOPathType::ArrayIndex },      { "id", QJsonIOPathType::ObjectKey },
    };
    QCOMPARE(path.components, expected);
    QCOMPARE(int(QJsonIOPathType::ArrayIndex), 0);
    QCOMPARE(int(QJsonIOPathType::ObjectKey), 1);
}

void tst_QJsonIO::argumentForm_data()
{
    QTest::addColumn<QJsonObject>("before");
    QTest::addColumn<int>("index1");
    QTest::addColumn<int>("index2");
    QTest::addColumn<QJsonObject>("after");

    QTest::newRow("empty object") << QJsonObject() << 0 << 0
                                  << parse(R"({"servers":[{"users":[{"user":"v"}]}]})");
    QTest::newRow("existing server keeps its members")
            << parse(R"({"servers":[{"address":"h","port":1}]})") << 0 << 0
            << parse(R"({"servers":[{"address":"h","port":1,"users":[{"user":"v"}]}]})");
    QTest::newRow("existing user keeps its members")
            << parse(R"({"servers":[{"users":[{"user":"old","pass":"p"}]}]})") << 0 << 0
            << parse(R"({"servers":[{"users":[{"user":"v","pass":"p"}]}]})");
    QTest::newRow("padding at both levels")
            << parse(R"({"k":true})") << 1 << 2 << parse(R"({"k":true,"servers":[null,{"users":
                                                       [null,null,{"user":"v"}]}]})");
    QTest::newRow("wrong kinds replaced") << parse(R"({"servers":{"users":"x"}})") << 0 << 0
                                          << parse(R"({"servers":[{"users":[{"user":"v"}]}]})");
}

void tst_QJsonIO::argumentForm()
{
    QFETCH(QJsonObject, before);
    QFETCH(int, index1);
    QFETCH(int, index2);
    QFETCH(QJsonObject, after);
    const QString value = QStringLiteral("v");

    QJsonObject direct = before;
    QJsonIO::SetValue(direct, value, QStringLiteral("servers"), index1, QStringLiteral("users"),
                      index2, QStringLiteral("user"));
    QCOMPARE(compact(direct), compact(after));

    // The same effect as the path form with those five components.
    QJsonObject viaPath = before;
    QJsonIO::SetValue(viaPath, value, QJsonIOPath("servers", index1, "users", index2, "user"));
    QCOMPARE(compact(viaPath), compact(after));
}

void tst_QJsonIO::successiveCallsBuildOneDocument()
{
    QJsonObject outbound{ { "protocol", "vless" } };
    QJsonIO::SetValue(outbound, QStringLiteral("h"),
                      QJsonIOPath("settings", "vnext", 0, "address"));
    QJsonIO::SetValue(outbound, 443, QJsonIOPath("settings", "vnext", 0, "port"));
    QJsonIO::SetValue(outbound, QStringLiteral("u"),
                      QJsonIOPath("settings", "vnext", 0, "users", 0, "id"));
    QJsonIO::SetValue(outbound, QStringLiteral("none"),
                      QJsonIOPath("settings", "vnext", 0, "users", 0, "encryption"));
    QCOMPARE(compact(outbound),
             compact(parse(R"({"protocol":"vless","settings":{"vnext":[{"address":"h","port":443,
                               "users":[{"id":"u","encryption":"none"}]}]}})")));
}

QTEST_GUILESS_MAIN(tst_QJsonIO)
#include "tst_qjsonio.moc"
