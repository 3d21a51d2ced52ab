/*
 * Walks the item tree under a window's content and turns its visible, non-blank texts into JSON
 * objects, which a local socket hands to whoever connects. The recursion appends to one array that
 * collect() owns. serve() only sets up the listening; its connection handler calls collect() anew
 * for each client, so a client sees the window as it is at that moment. Item details are read as
 * properties by name, so a property an item lacks reads as zero, false or empty.
 */
#include "app/showntexts.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

QJsonArray shownTextsBox(const QRectF &box)
{
    return QJsonArray{ box.x(), box.y(), box.width(), box.height() };
}

// The QML file (a page's or a kit control's) that declares the item.
QString shownTextsDeclaredIn(QQuickItem *item)
{
    // An item without a QML context, or whose context has no file name, is credited to its nearest
    // ancestor that has one.
    for (QQuickItem *at = item; at; at = at->parentItem()) {
        if (const QQmlContext *context = qmlContext(at)) {
            const QString file = context->baseUrl().fileName();
            if (!file.isEmpty())
                return file;
        }
    }
    return QStringLiteral("?");
}

// The search starts at the parent, so the item itself never counts; null when no ancestor is a
// button.
QQuickItem *shownTextsButton(QQuickItem *item)
{
    for (QQuickItem *at = item->parentItem(); at; at = at->parentItem()) {
        if (at->inherits("QQuickAbstractButton"))
            return at;
    }
    return nullptr;
}

// A view wider than it shows: what lies beyond the window is reached by
// scrolling.
bool shownTextsSideways(QQuickItem *item)
{
    // The 1.5 is slack for rounding: in a view 100 wide, a content width of 101 does not count as
    // scrolling, 102 does.
    for (QQuickItem *at = item->parentItem(); at; at = at->parentItem()) {
        if (at->inherits("QQuickFlickable") &&
            at->property("contentWidth").toReal() > at->width() + 1.5)
            return true;
    }
    return false;
}

QRectF shownTextsSceneBox(QQuickItem *item)
{
    // Mapping the whole rectangle, not just its corner, brings scaling by the ancestors into the
    // size.
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

void shownTextsCollect(QQuickItem *item, QJsonArray &out)
{
    // Returning here skips the children too: they cannot show inside a hidden or fully transparent
    // parent.
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    // An item that is no text gets an empty string, fails the test below and is only walked
    // through.
    const QString text =
            item->inherits("QQuickText") ? item->property("text").toString() : QString();
    if (!text.trimmed().isEmpty()) {
        // lineWidth is what the paddings leave: a width of 200 with 8 on either side gives 184.
        QJsonObject shown{
            { "text", text },
            { "file", shownTextsDeclaredIn(item) },
            { "name", item->objectName() },
            { "elides", item->property("elide").toInt() != Qt::ElideNone },
            { "oneLine",
              item->property("wrapMode").toInt() == 0 ||
                      item->property("maximumLineCount").toInt() <= 1 },
            { "truncated", item->property("truncated").toBool() },
            { "wrapMode", item->property("wrapMode").toInt() },
            { "lineCount", item->property("lineCount").toInt() },
            { "paintedWidth", item->property("contentWidth").toReal() },
            { "paintedHeight", item->property("contentHeight").toReal() },
            { "box", shownTextsBox(shownTextsSceneBox(item)) },
            { "lineWidth",
              item->width() - item->property("leftPadding").toReal() -
                      item->property("rightPadding").toReal() },
            { "font", item->property("font").value<QFont>().toString() },
            { "sideways", shownTextsSideways(item) },
        };
        // Formats by number: 0 is plain, 2 automatic, 4 styled. Automatic text counts as plain
        // only without a "<", so "a < b" is reported as not plain.
        const QVariant format = item->property("textFormat");
        shown.insert("plainText",
                     format.toInt() == 0 ||
                             (format.toInt() == 2 && !text.contains(QLatin1Char('<'))));
        shown.insert("styledText", format.toInt() == 4);
        // Only direct children are searched, so the fitter of a text nested deeper is not taken
        // for this one's. Without a fitter, or with an empty list, the key is left out.
        const QObject *fitter =
                item->findChild<QObject *>("syllableLineFitter", Qt::FindDirectChildrenOnly);
        if (const QVariantList widths =
                    fitter ? fitter->property("lineWidths").toList() : QVariantList();
            !widths.isEmpty())
            shown.insert("lineWidths", QJsonArray::fromVariantList(widths));
        if (QQuickItem *button = shownTextsButton(item))
            shown.insert("button", shownTextsBox(shownTextsSceneBox(button)));
        out.append(shown);
    }
    // Text items are descended into as well, and a parent's entry comes before those of its
    // children.
    for (QQuickItem *child : item->childItems())
        shownTextsCollect(child, out);
}

} // namespace

namespace ShownTexts {

QJsonArray collect(QQuickItem *root)
{
    QJsonArray out;
    // A null root gives an empty array.
    if (root)
        shownTextsCollect(root, out);
    return out;
}

void serve(const QString &name, QQuickWindow *window)
{
    // Only a plain name, and only a socket of its own in the user's private
    // runtime folder: nothing that is there already is removed or served.
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9_-][A-Za-z0-9._-]*$"));
    const QString runtimeDir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // The pattern has no slash and bars a leading dot, so "a/b" and ".." are refused before the
    // name is joined to the folder.
    if (!plainName.match(name).hasMatch() || runtimeDir.isEmpty()) {
        qWarning() << "shown-texts probe: not a plain socket name, or no runtime folder:" << name;
        return;
    }
    const QString path = QDir(runtimeDir).filePath(name);
    // exists() follows links and is false for a dangling one, hence the separate link test.
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) {
        qWarning() << "shown-texts probe: something is at" << path << "already; not served";
        return;
    }
    auto *server = new QLocalServer(window);
    // Must come before listen(), which creates the socket with these access rights.
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(path)) {
        qWarning() << "shown-texts probe: cannot listen at" << path << server->errorString();
        delete server;
        return;
    }
    // With the window as context, the handler is disconnected when the window goes and runs in the
    // window's thread, where its items may be read.
    QObject::connect(server, &QLocalServer::newConnection, window, [server, window] {
        // Several clients may be waiting by the time this runs; the loop takes them until none is
        // left.
        while (QLocalSocket *socket = server->nextPendingConnection()) {
            // The server owns its sockets, so without this closed ones would pile up until the
            // server itself is deleted.
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            socket->write(
                    QJsonDocument(collect(window->contentItem())).toJson(QJsonDocument::Compact));
            // Closes only after the bytes still waiting have been written.
            socket->disconnectFromServer();
        }
    });
}

} // namespace ShownTexts
