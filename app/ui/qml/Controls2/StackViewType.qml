import QtQuick
import QtQuick.Controls

// Every change of page is a 200 ms cross-fade.
StackView {
    id: root

    pushEnter: fadeIn
    pushExit: fadeOut
    popEnter: fadeIn
    popExit: fadeOut
    replaceEnter: fadeIn
    replaceExit: fadeOut

    Transition {
        id: fadeIn

        NumberAnimation {
            property: "opacity"
            from: 0
            to: 1
            duration: 200
        }
    }

    Transition {
        id: fadeOut

        NumberAnimation {
            property: "opacity"
            from: 1
            to: 0
            duration: 200
        }
    }
}
