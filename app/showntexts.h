#pragma once

#include <QJsonArray>
#include <QString>

class QQuickItem;
class QQuickWindow;

// The texts a window shows, as plain facts a check outside the window can
// judge (whether a text is cut, or left in another language): every visible
// text item with its text, the file that declares it and its painted and
// laid-out sizes in window coordinates.
namespace ShownTexts {

// One object per shown, non-blank text item under `root`, in paint order:
//   text, file, name            the text, the declaring QML file, objectName
//   elides, oneLine, truncated  elide mode set, at most one line, cut short
//   wrapMode, lineCount         as the item has them
//   paintedWidth, paintedHeight the laid-out text's size
//   box                         [x, y, width, height] of the item
//   lineWidth, font             the width lines wrap at, QFont::toString()
//   plainText                   laid out from its characters, not markup
//   styledText                  markup of the styled kind (Text.StyledText),
//                               laid out line by line as plain text is
//   lineWidths                  where set, the width of each line, first to
//                               last (a Burmese text fitted to its syllables)
//   button                      the box of the nearest button holding it
//   sideways                    it lies in a view that scrolls sideways
QJsonArray collect(QQuickItem *root);

// Serves collect() of the window's content on a local socket `name` (a plain
// file name) that it makes in the user's runtime folder, accessible to the
// user only: each connection gets one compact JSON array and is closed.
// Nothing is served when anything is at that name already (it is never
// removed). The server is owned by the window.
void serve(const QString &name, QQuickWindow *window);

} // namespace ShownTexts
