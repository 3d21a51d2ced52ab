import QtQuick
import Qt5Compat.GraphicalEffects

// A picture drawn in one colour: `source` (an item, hidden itself) tinted
// with `color`. Kept in a file of its own so that a page loads the effects
// module only when it tints a picture (see HomeInfoButton).
ColorOverlay {
}
