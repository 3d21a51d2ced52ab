import QtQuick
import QtTest
import Style 1.0
import "qrc:/ui/qml/Controls2/TextTypes"

// The eight text styles, measured on instances; the line height grows by the
// interface language's extra (10 for Burmese).
TestCase {
    id: testCase

    name: "TextTypes"
    width: 400
    height: 400
    when: windowShown

    Component { id: display; DisplayTextType { text: "Display" } }
    Component { id: h1; H1TextType { text: "Heading one" } }
    Component { id: h2; H2TextType { text: "Heading two" } }
    Component { id: h3; H3TextType { text: "Heading three" } }
    Component { id: body; BodyTextType { text: "Body" } }
    Component { id: button; ButtonTextType { text: "Button" } }
    Component { id: small; SmallTextType { text: "Small" } }
    Component { id: caption; CaptionTextType { text: "Caption" } }
    Component {
        id: boundRich
        BodyTextType {
            property string source
            width: 106
            textFormat: Text.RichText
            text: source
        }
    }

    function cleanup() {
        LanguageUiController.lineHeightAppend = 0
    }

    function test_style_data() {
        return [
            { tag: "Display", component: display, size: 36, weight: 500, line: 0, spacing: -1.8, colour: "#FFFFFF", wraps: false },
            { tag: "H1", component: h1, size: 30, weight: 700, line: 44, spacing: 0.4, colour: "#FAFAFA", wraps: true },
            { tag: "H2", component: h2, size: 24, weight: 500, line: 36, spacing: 0.4, colour: "#FAFAFA", wraps: true },
            { tag: "H3", component: h3, size: 18, weight: 400, line: 24, spacing: -0.4, colour: "#FAFAFA", wraps: true },
            { tag: "Body", component: body, size: 16, weight: 400, line: 24, spacing: -0.4, colour: "#E4E4E7", wraps: true },
            { tag: "Button", component: button, size: 16, weight: 600, line: 24, spacing: -0.4, colour: "#E4E4E7", wraps: true },
            { tag: "Small", component: small, size: 14, weight: 400, line: 18, spacing: 0, colour: "#A1A1AA", wraps: true },
            { tag: "Caption", component: caption, size: 12, weight: 400, line: 14, spacing: 0, colour: "#A1A1AA", wraps: true }
        ]
    }

    function test_style(data) {
        const text = createTemporaryObject(data.component, testCase)
        verify(text)
        compare(text.font.pixelSize, data.size)
        compare(text.font.weight, data.weight)
        // Qt keeps letter spacing in 1/64 pixel steps.
        fuzzyCompare(text.font.letterSpacing, data.spacing, 1 / 64)
        verify(Qt.colorEqual(text.color, data.colour), text.color + " is not " + data.colour)
        compare(text.wrapMode === Text.WordWrap, data.wraps)
        compare(text.Accessible.name, text.text)
        if (data.line > 0) {
            compare(text.lineHeightMode, Text.FixedHeight)
            compare(text.lineHeight, data.line)
            LanguageUiController.lineHeightAppend = 10
            compare(text.lineHeight, data.line + 10)
            // One line is as high as its fixed line height.
            compare(Math.round(text.implicitHeight - text.topPadding - text.bottomPadding), data.line + 10)
        } else {
            compare(text.lineHeightMode, Text.ProportionalHeight)
            LanguageUiController.lineHeightAppend = 10
            compare(text.lineHeight, 1.0)
        }
    }

    function test_longTextWrapsAtWords() {
        const text = createTemporaryObject(body, testCase, { width: 120, text: "several words that cannot fit on one line" })
        verify(text.lineCount > 1)
        const one = createTemporaryObject(display, testCase, { width: 120, text: "several words that cannot fit" })
        compare(one.lineCount, 1)
    }

    // A Burmese sentence: Qt alone ends some of its lines before a closing
    // consonant, inside a syllable.
    readonly property string burmese: "VPN ချိတ်ဆက်မှုကို ပြန်လည်စတင်နေသည်။ WireGuard ပရိုတိုကောကို သုံးပါ"

    function laidOutLines(text) {
        const lines = []
        const record = line => lines.push({ width: line.width, x: line.x, y: line.y, height: line.height })
        text.lineLaidOut.connect(record)
        text.forceLayout()
        text.lineLaidOut.disconnect(record)
        return lines
    }

    function test_burmeseLinesEndBetweenSyllables_data() {
        return [
            { tag: "left", alignment: Text.AlignLeft, shift: 0 },
            { tag: "centred", alignment: Text.AlignHCenter, shift: 0.5 },
            { tag: "right", alignment: Text.AlignRight, shift: 1 }
        ]
    }

    function test_burmeseLinesEndBetweenSyllables(data) {
        const text = createTemporaryObject(body, testCase, { width: 140, text: burmese,
                                                            horizontalAlignment: data.alignment })
        for (const width of [96, 140]) {
            text.width = width
            verify(text.syllableLineFitter)
            const widths = text.syllableLineFitter.lineWidths
            verify(widths.length > 1, "no line of " + width + " px needs fitting")
            const lines = laidOutLines(text)
            compare(lines.length, widths.length)
            compare(text.lineCount, widths.length)
            let narrowed = 0
            for (let i = 0; i < lines.length; ++i) {
                fuzzyCompare(lines[i].width, widths[i], 0.01)
                fuzzyCompare(lines[i].x, (width - widths[i]) * data.shift, 0.01)
                if (widths[i] < width)
                    ++narrowed
            }
            verify(narrowed > 0)
            // The box holds what Qt says it draws.
            verify(text.height >= text.topPadding + text.contentHeight,
                   text.height + " px high for " + text.contentHeight + " px of text")
        }
    }

    // A styled text (the snackbars' link and line breaks) is fitted from the
    // characters it lays out, its tags left out.
    function test_styledTextIsFitted() {
        const styled = createTemporaryObject(body, testCase, { width: 96, textFormat: Text.StyledText,
                                                              text: "<b>" + burmese + "</b>" })
        verify(styled.syllableLineFitter)
        const widths = styled.syllableLineFitter.lineWidths
        verify(widths.length > 1, "no line of 96 px needs fitting")
        const lines = laidOutLines(styled)
        compare(lines.length, widths.length)
        for (let i = 0; i < lines.length; ++i)
            fuzzyCompare(lines[i].width, widths[i], 0.01)
    }

    function test_otherTextsLeaveTheLayoutAlone() {
        const latin = createTemporaryObject(body, testCase, { width: 120, text: "several words that cannot fit on one line" })
        compare(latin.syllableLineFitter, null)
        for (const setting of [{ width: 2000 }, { width: 140, textFormat: Text.RichText }, { width: 140, wrapMode: Text.NoWrap }]) {
            // One line; rich text, laid out as a document whose lines Qt does
            // not report; no wrapping.
            const other = createTemporaryObject(body, testCase, Object.assign({ text: burmese }, setting))
            compare(other.syllableLineFitter.lineWidths.length, 0, JSON.stringify(setting))
            const lines = laidOutLines(other)
            for (const line of lines)
                compare(line.x, 0)
        }
        // A text that later becomes Burmese gets fitted then.
        const later = createTemporaryObject(body, testCase, { width: 96, text: "English first" })
        compare(later.syllableLineFitter, null)
        later.text = burmese
        verify(later.syllableLineFitter.lineWidths.length > 1)
    }

    // Rich text, whose lines Qt does not report, keeps a Burmese text's
    // numbers and addresses whole by beginning each with a run of its own;
    // what its binding sets next is marked too, and no line is fitted.
    function test_richTextKeepsNumbersWhole() {
        const rich = createTemporaryObject(boundRich, testCase, { source: "<b>စာလုံး</b> 1 မှ 6553 လုံး" })
        compare(rich.text, "<b>စာလုံး</b> 1 မှ \u180E6553 လုံး")
        rich.source = "<p>ဆာဗာ 192.0.2.1:22 ခု</p>"
        compare(rich.text, "<p>ဆာဗာ \u180E192.0.2.1:22 ခု</p>")
        compare(rich.syllableLineFitter.lineWidths.length, 0)
    }
}
