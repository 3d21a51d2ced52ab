// The pictures: every qrc:/images/ name that the sources spell out is in the
// resources and reads as a picture; the tray pictures are 128 × 128; every SVG
// of ours renders with rsvg-convert without a word on standard error.
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>
#include <QTest>

namespace {

const QString sourceRoot = QStringLiteral(CORVANE_SOURCE_ROOT);

// Folders whose QML and C++ may name pictures; the build tree and the tests'
// own fixtures are not the product.
const QStringList productFolders = { QStringLiteral("app"),     QStringLiteral("models"),
                                     QStringLiteral("gateway"), QStringLiteral("exchange"),
                                     QStringLiteral("vpn"),     QStringLiteral("settings"),
                                     QStringLiteral("core") };

// "qrc:/images/..." or ":/images/..." written out in full. A name that is
// built at run time (ends in "/" or holds a "%1") is not a name of a file.
QSet<QString> namesInSources()
{
    static const QRegularExpression pattern(
            QStringLiteral(R"((?:qrc)?:/images/[A-Za-z0-9_./-]+\.(?:svg|png|jpg))"));
    QSet<QString> names;
    for (const QString &folder : productFolders) {
        QDirIterator it(sourceRoot + QLatin1Char('/') + folder,
                        { QStringLiteral("*.qml"), QStringLiteral("*.cpp"), QStringLiteral("*.h") },
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(file.readAll());
            auto matches = pattern.globalMatch(text);
            while (matches.hasNext()) {
                QString name = matches.next().captured(0);
                if (name.startsWith(QLatin1String("qrc")))
                    name.remove(0, 3);
                names.insert(name);
            }
        }
    }
    return names;
}

} // namespace

class tst_Images : public QObject
{
    Q_OBJECT

private slots:
    void namedPicturesExist_data();
    void namedPicturesExist();
    void trayPictures_data();
    void trayPictures();
    void svgRendersWithoutWarning_data();
    void svgRendersWithoutWarning();
};

void tst_Images::namedPicturesExist_data()
{
    QTest::addColumn<QString>("name");
    const QSet<QString> names = namesInSources();
    // The kit alone names a dozen; fewer means the collection itself broke.
    QVERIFY2(names.size() >= 10, qPrintable(QString::number(names.size())));
    // Names the kit builds from parts: the notification icons and the tray states.
    QSet<QString> all = names;
    for (const char *n : { "info.svg", "alert-triangle.svg", "alert-circle.svg" })
        all.insert(QStringLiteral(":/images/controls/") + QLatin1String(n));
    QStringList sorted(all.cbegin(), all.cend());
    sorted.sort();
    for (const QString &name : sorted)
        QTest::newRow(qPrintable(name)) << name;
}

void tst_Images::namedPicturesExist()
{
    QFETCH(QString, name);
    QVERIFY2(QFile::exists(name), qPrintable(name + " is not in the resources"));
    QImageReader reader(name);
    QVERIFY2(reader.canRead(), qPrintable(name + ": " + reader.errorString()));
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(name + ": " + reader.errorString()));
    QVERIFY(image.width() > 0 && image.height() > 0);
}

void tst_Images::trayPictures_data()
{
    QTest::addColumn<QString>("name");
    for (const char *n :
         { "active.png", "default.png", "error.png", "application.png", "link.png", "cancel.png" })
        QTest::newRow(n) << QStringLiteral(":/images/tray/%1").arg(QLatin1String(n));
}

void tst_Images::trayPictures()
{
    QFETCH(QString, name);
    QImage image(name);
    QVERIFY2(!image.isNull(), qPrintable(name));
    QCOMPARE(image.size(), QSize(128, 128));
    QVERIFY(image.hasAlphaChannel());
    // Something is drawn: not a fully transparent square.
    int opaque = 0;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4)
            opaque += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    QVERIFY2(opaque > 20, qPrintable(QString::number(opaque)));
}

void tst_Images::svgRendersWithoutWarning_data()
{
    QTest::addColumn<QString>("path");
    QDirIterator it(sourceRoot + QStringLiteral("/app/images"), { QStringLiteral("*.svg") },
                    QDir::Files, QDirIterator::Subdirectories);
    QStringList paths;
    while (it.hasNext())
        paths.append(it.next());
    paths.sort();
    QVERIFY(!paths.isEmpty());
    for (const QString &path : paths)
        QTest::newRow(qPrintable(path.mid(sourceRoot.size() + 1))) << path;
}

void tst_Images::svgRendersWithoutWarning()
{
    QFETCH(QString, path);
    const QString out = QDir::temp().filePath(
            QStringLiteral("render-%1.png").arg(QFileInfo(path).completeBaseName()));
    QProcess rsvg;
    rsvg.start(QStringLiteral(CORVANE_RSVG_CONVERT), { QStringLiteral("-o"), out, path });
    QVERIFY(rsvg.waitForFinished(30000));
    QCOMPARE(rsvg.exitStatus(), QProcess::NormalExit);
    QCOMPARE(rsvg.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(rsvg.readAllStandardError()), QString());
    QVERIFY(!QImage(out).isNull());
    QFile::remove(out);
    // Qt's own reader, which the program uses, takes it too.
    QSvgRenderer renderer(path);
    QVERIFY(renderer.isValid());
}

QTEST_MAIN(tst_Images)

#include "tst_images.moc"
