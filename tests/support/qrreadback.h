#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QtDebug>

// Reads back one of our QR images as a phone's camera would: the SVG data URL
// rendered by librsvg at four pixels a module on white, then decoded by zbar.
// qrcodegen leaves a quiet zone of one module and readers want four, so the
// view is widened by three modules a side. zbarimg ends its output with a line
// feed of its own, which is taken off.
namespace qrreadback {

inline const QString dataUrlPrefix = QStringLiteral("data:image/svg;base64,");

inline QByteArray runTool(const QString &program, const QStringList &arguments,
                          const QByteArray &input = {})
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(60000))
        return QByteArray("<not started>");
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(60000);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        qWarning() << program << "failed:" << process.readAllStandardError();
    return process.readAllStandardOutput();
}

// The decoded text, or a text in angle brackets saying what went wrong.
// `pngPath` is where the rendered picture is left for a look after a failure.
inline QString scan(const QString &dataUrl, const QString &pngPath)
{
    if (!dataUrl.startsWith(dataUrlPrefix))
        return QStringLiteral("<not an SVG data URL>");
    QString svg =
            QString::fromUtf8(QByteArray::fromBase64(dataUrl.mid(dataUrlPrefix.size()).toLatin1()));
    static const QRegularExpression viewBox(QStringLiteral("viewBox=\"0 0 (\\d+) (\\d+)\""));
    const QRegularExpressionMatch match = viewBox.match(svg);
    if (!match.hasMatch())
        return QStringLiteral("<no viewBox>");
    const int modules = match.captured(1).toInt() + 6;
    svg.replace(match.capturedStart(), match.capturedLength(),
                QStringLiteral("viewBox=\"-3 -3 %1 %1\"").arg(modules));
    QFile::remove(pngPath);
    const QString pixels = QString::number(modules * 4);
    runTool(QStringLiteral("rsvg-convert"),
            { QStringLiteral("-b"), QStringLiteral("white"), QStringLiteral("-w"), pixels,
              QStringLiteral("-h"), pixels, QStringLiteral("-o"), pngPath },
            svg.toUtf8());
    QString text = QString::fromUtf8(runTool(
            QStringLiteral("zbarimg"), { QStringLiteral("--raw"), QStringLiteral("-q"), pngPath }));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

} // namespace qrreadback
