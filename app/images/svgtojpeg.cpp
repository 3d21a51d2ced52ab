// Build tool: draws an SVG of ours into a JPEG (rsvg-convert writes no JPEG).
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

// Exits with 2 on a wrong argument count and with 1 when the SVG cannot be read or the JPEG cannot
// be written.
int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 3) {
        err << "usage: corvane_svgtojpeg <in.svg> <out.jpg>\n";
        return 2;
    }
    QSvgRenderer renderer{ QString::fromLocal8Bit(argv[1]) };
    if (!renderer.isValid()) {
        err << "cannot read " << argv[1] << "\n";
        return 1;
    }
    QImage image(renderer.defaultSize(), QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, and JPEG has no transparency, so whatever the SVG
    // leaves unpainted comes out black.
    image.fill(Qt::black);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    if (!image.save(QString::fromLocal8Bit(argv[2]), "JPG", 85)) {
        err << "cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
