import QtQuick
import QtTest
import Style 1.0
import "qrc:/ui/qml/Config"

// Every colour of the palette against the design table, and the shared sizes.
TestCase {
    name: "Palette"

    function test_colour_data() {
        const table = {
            transparent: "#00000000", textPrimary: "#FAFAFA", textSecondary: "#E4E4E7",
            textTertiary: "#A1A1AA", textQuaternary: "#86868F", textInverted: "#09090B",
            textAccent: "#FDBA74", textInfoInverse: "#0369A1", textStaticWhite: "#FFFFFF",
            bgBase: "#101012", bgSurface: "#18181B", bgSurfaceAlt: "#1F1F23", bgSheet: "#313136",
            bgPanel: "#3F3F46", bgPanelAlt: "#52525B", bgOverlay: "#8009090B",
            bgStateLayer: "#14FAFAFA", bgStateLayerPressed: "#1AFAFAFA",
            bgStateLayerAccent: "#14FDBA74", bgSurfaceInverse: "#E4E4E7",
            bgSurfaceInverseAlt: "#D4D4D8", bgControlTrack: "#1F1F23", bgField: "#1F1F23",
            bgSelected: "#1F1F23", bgAccentSubtle: "#4DD97706", bgStaticWhite: "#FFFFFF",
            bgAction: "#E4E4E7", bgActionHover: "#D4D4D8", bgActionPress: "#A1A1AA",
            borderFaint: "#313136", borderSoft: "#3F3F46", borderMedium: "#52525B",
            borderBold: "#A1A1AA", borderEmphasis: "#E4E4E7", borderAccent: "#FDBA74",
            borderField: "#52525B", borderFocus: "#E4E4E7",
            accentLight: "#FDBA74", accentDefault: "#F59E0B", accentDark: "#D97706",
            accentDeep: "#78350F", statusDestructive: "#F87171", statusWarning: "#EAB308",
            statusSuccess: "#4ADE80",
            promoRecommendation: "#A78BFA", promoUpdate: "#38BDF8", promoOverlay: "#148B5CF6",
            promoPink: "#DB2777", promoPinkDeep: "#9D174D",
            iconDefault: "#E4E4E7", iconSecondary: "#A1A1AA", iconTertiary: "#3F3F46",
            iconInverted: "#09090B", shadowLayer1: "#26000000", shadowLayer2: "#4D000000",
            shadowGlow: "#FBB751"
        }
        let rows = []
        for (const name in table)
            rows.push({ tag: name, name: name, hex: table[name] })
        return rows
    }

    function test_colour(data) {
        const value = CorvaneStyle.color[data.name]
        verify(value !== undefined, data.name + " is missing")
        verify(Qt.colorEqual(value, data.hex), data.name + " is " + value + ", not " + data.hex)
    }

    function test_paletteIsReadOnly() {
        const before = CorvaneStyle.color.bgBase
        let refused = false
        try {
            CorvaneStyle.color.bgBase = "red"
        } catch (e) {
            refused = true
        }
        verify(refused)
        verify(Qt.colorEqual(CorvaneStyle.color.bgBase, before))
    }

    // Links from outside data: only https pages and plain mail addresses go out.
    function test_openLink_data() {
        return [
            { tag: "https", url: "https://example.org/help?x=1", opens: true },
            { tag: "mail", url: "mailto:support@example.org", opens: true },
            { tag: "http", url: "http://example.org", opens: false },
            { tag: "script", url: "javascript:alert(1)", opens: false },
            { tag: "file", url: "file:///etc/passwd", opens: false },
            { tag: "mail with extras", url: "mailto:a@example.org?attach=/etc/passwd", opens: false },
            { tag: "user info", url: "https://user@evil.example", opens: false },
            { tag: "empty", url: "", opens: false }
        ]
    }

    function test_openLink(data) {
        KitTestHelper.clearUrls()
        compare(GC.openLink(data.url), data.opens)
        compare(KitTestHelper.openedUrls.length, data.opens ? 1 : 0)
    }

    function test_globalConfig() {
        compare(GC.screenWidth, 380)
        compare(GC.screenHeight, 680)
        compare(GC.defaultMargin, 20)
        verify(GC.isDesktop())
        verify(!GC.isMobile())
    }
}
