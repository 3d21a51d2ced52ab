import QtQuick
import Style 1.0
import "../Config"
import "../Controls2/TextTypes"

// The consent line under a sign-up page, with its two documents as links.
CaptionTextType {
    id: root

    property string termsUrl
    property string privacyUrl

    horizontalAlignment: Text.AlignHCenter
    textFormat: Text.RichText
    // Rich text keeps its glyphs' own line height: a fixed one would give a
    // tall script (Burmese) a box shorter than its lines.
    baseLineHeight: 0
    color: CorvaneStyle.color.textTertiary
    text: qsTr("By continuing, you agree to the <a href=\"%1\" style=\"color: %3;\">Terms of Use</a> and <a href=\"%2\" style=\"color: %3;\">Privacy Policy</a>")
          .arg(root.termsUrl).arg(root.privacyUrl).arg(CorvaneStyle.color.accentLight)

    // Addresses from gateway data: the link check decides what opens.
    onLinkActivated: link => GC.openLink(link)

    HoverHandler {
        cursorShape: root.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
}
