pragma Singleton

import QtQuick

// The program's palette. Eight-digit values carry the alpha first.
QtObject {
    readonly property QtObject color: QtObject {
        readonly property color transparent: "transparent"
        readonly property color textPrimary: "#FAFAFA"
        readonly property color textSecondary: "#E4E4E7"
        readonly property color textTertiary: "#A1A1AA"
        readonly property color textQuaternary: "#86868F"
        readonly property color textInverted: "#09090B"
        readonly property color textAccent: "#FDBA74"
        readonly property color textInfoInverse: "#0369A1"
        readonly property color textStaticWhite: "#FFFFFF"

        readonly property color bgBase: "#101012"
        readonly property color bgSurface: "#18181B"
        readonly property color bgSurfaceAlt: "#1F1F23"
        readonly property color bgSheet: "#313136"
        readonly property color bgPanel: "#3F3F46"
        readonly property color bgPanelAlt: "#52525B"
        readonly property color bgOverlay: "#8009090B"
        readonly property color bgStateLayer: "#14FAFAFA"
        readonly property color bgStateLayerPressed: "#1AFAFAFA"
        readonly property color bgStateLayerAccent: "#14FDBA74"
        readonly property color bgSurfaceInverse: "#E4E4E7"
        readonly property color bgSurfaceInverseAlt: "#D4D4D8"
        readonly property color bgControlTrack: "#1F1F23"
        readonly property color bgField: "#1F1F23"
        readonly property color bgSelected: "#1F1F23"
        readonly property color bgAccentSubtle: "#4DD97706"
        readonly property color bgStaticWhite: "#FFFFFF"
        readonly property color bgAction: "#E4E4E7"
        readonly property color bgActionHover: "#D4D4D8"
        readonly property color bgActionPress: "#A1A1AA"

        readonly property color borderFaint: "#313136"
        readonly property color borderSoft: "#3F3F46"
        readonly property color borderMedium: "#52525B"
        readonly property color borderBold: "#A1A1AA"
        readonly property color borderEmphasis: "#E4E4E7"
        readonly property color borderAccent: "#FDBA74"
        readonly property color borderField: "#52525B"
        readonly property color borderFocus: "#E4E4E7"

        readonly property color accentLight: "#FDBA74"
        readonly property color accentDefault: "#F59E0B"
        readonly property color accentDark: "#D97706"
        readonly property color accentDeep: "#78350F"
        readonly property color statusDestructive: "#F87171"
        readonly property color statusWarning: "#EAB308"
        readonly property color statusSuccess: "#4ADE80"

        readonly property color promoRecommendation: "#A78BFA"
        readonly property color promoUpdate: "#38BDF8"
        readonly property color promoOverlay: "#148B5CF6"
        readonly property color promoPink: "#DB2777"
        readonly property color promoPinkDeep: "#9D174D"

        readonly property color iconDefault: "#E4E4E7"
        readonly property color iconSecondary: "#A1A1AA"
        readonly property color iconTertiary: "#3F3F46"
        readonly property color iconInverted: "#09090B"
        readonly property color shadowLayer1: "#26000000"
        readonly property color shadowLayer2: "#4D000000"
        readonly property color shadowGlow: "#FBB751"
    }

    // An icon that points along the line of reading (a back arrow, a chevron
    // to the next page) turns with a window laid out from right to left.
    function pointsAlongLine(source) {
        return /\/(arrow-left|arrow-right|chevron-left|chevron-right)\.svg$/.test(String(source))
    }
}
