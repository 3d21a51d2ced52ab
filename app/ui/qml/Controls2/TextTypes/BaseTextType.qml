import QtQuick
import Style 1.0

// What the eight text styles share: wrapping, a fixed line height that grows
// with the interface language's extra, the default colour, and plain text:
// names and remarks come from imported files, links, servers and the
// gateway, and markup in them must show as the characters it holds. A label
// that carries the program's own markup says so with its textFormat.
Text {
    id: root

    // 0 means the font's own line height.
    property int baseLineHeight: 0
    readonly property int lineHeightAppend: typeof LanguageUiController !== "undefined"
                                            && LanguageUiController ? LanguageUiController.lineHeightAppend : 0
    // Qt's wrapping may end a Burmese line inside a syllable, before the
    // consonant that closes it: a text that holds Burmese gets a fitter that
    // lays its lines out to end where syllables start. Other texts have none.
    property QtObject syllableLineFitter: null

    color: CorvaneStyle.color.textSecondary
    // Aligned to the window's reading direction rather than to each text's
    // own: a Latin name in a right-to-left window lines up with the Arabic
    // texts around it (the window's mirroring turns this left into right).
    horizontalAlignment: Text.AlignLeft
    textFormat: Text.PlainText
    wrapMode: Text.WordWrap
    lineHeightMode: baseLineHeight > 0 ? Text.FixedHeight : Text.ProportionalHeight
    lineHeight: baseLineHeight > 0 ? baseLineHeight + lineHeightAppend : 1.0
    // A fixed line height puts the spare room under the glyphs; half of it
    // goes above instead, so a single line stays centred in its box.
    topPadding: baseLineHeight > 0 ? Math.max(0, (lineHeight - fontInfo.pixelSize * 1.2) / 2) : 0
    // Laid out line by line, Qt counts the last line at its fonts' full
    // height rather than the fixed line height: the box holds what it draws.
    bottomPadding: syllableLineFitter ? syllableLineFitter.overhang : 0

    function fitLinesIfBurmese() {
        if (!syllableLineFitter && /[\u1000-\u109f]/.test(text)
                && typeof LanguageUiController !== "undefined" && LanguageUiController)
            syllableLineFitter = LanguageUiController.syllableLineFitter(root)
    }

    onTextChanged: fitLinesIfBurmese()
    Component.onCompleted: fitLinesIfBurmese()

    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
