import QtQuick
import QtQuick.Controls
import QtTest
import "qrc:/ui/qml/Controls2"

// Sheets, snackbars and the captcha panel: how they open, close and answer.
Item {
    id: stage

    width: 400
    height: 600

    TestCase {
        id: testCase

        name: "Feedback"
        when: windowShown

        Component {
            id: sheetScene

            Item {
                property alias sheet: sheet

                anchors.fill: parent

                SheetType {
                    id: sheet

                    Rectangle {
                        width: 400
                        height: 200
                        color: "gray"
                    }
                }
            }
        }

        Component { id: snackbarComponent; SnackbarType {} }
        Component { id: captchaComponent; CaptchaDialogType { captchaId: "first" } }
        Component { id: qrImage; QrCodeImageType { size: 180; source: "qrc:/images/corvaneLogo.svg" } }

        SignalSpy { id: solvedSpy; signalName: "captchaSolved" }
        SignalSpy { id: refreshSpy; signalName: "refreshCaptchaRequested" }
        SignalSpy { id: actionSpy; signalName: "actionTriggered" }

        function openSheet() {
            const scene = createTemporaryObject(sheetScene, stage)
            scene.sheet.open()
            tryVerify(() => scene.sheet.opened && scene.sheet.offset === 0)
            return scene
        }

        function test_sheetOpensAtTheBottom() {
            const scene = openSheet()
            const sheet = scene.sheet
            compare(sheet.width, stage.width)
            compare(sheet.y + sheet.height, stage.height)
            verify(sheet.modal)
            compare(sheet.shown, 1)
        }

        function test_sheetCloses_data() {
            return [
                { tag: "Escape", how: "escape" },
                { tag: "tap above", how: "tap" },
                { tag: "dragged down", how: "drag" },
                { tag: "application hidden", how: "hidden" },
                { tag: "application suspended", how: "suspended" }
            ]
        }

        function test_sheetCloses(data) {
            const scene = openSheet()
            const sheet = scene.sheet
            if (data.how === "escape") {
                keyClick(Qt.Key_Escape)
            } else if (data.how === "tap") {
                mouseClick(stage, 200, 20)
            } else if (data.how === "drag") {
                const grabY = sheet.y + 10
                mousePress(stage, 200, grabY)
                mouseMove(stage, 200, grabY + 30)
                mouseMove(stage, 200, grabY + 60)
                verify(sheet.offset > 0, "the sheet follows the finger")
                verify(sheet.shown < 1)
                mouseRelease(stage, 200, grabY + 60)
            } else {
                KitTestHelper.setApplicationState(data.how === "hidden" ? Qt.ApplicationHidden : Qt.ApplicationSuspended)
                KitTestHelper.setApplicationState(Qt.ApplicationActive)
            }
            tryVerify(() => !sheet.visible)
        }

        function test_sheetSmallDragSpringsBack() {
            const scene = openSheet()
            const sheet = scene.sheet
            const grabY = sheet.y + 10
            mousePress(stage, 200, grabY)
            mouseMove(stage, 200, grabY + 2)
            mouseRelease(stage, 200, grabY + 2)
            tryVerify(() => sheet.offset === 0)
            verify(sheet.opened)
        }

        function test_sheetFollowsItsParent() {
            const scene = openSheet()
            scene.visible = false
            tryVerify(() => !scene.sheet.visible)
            scene.visible = true
            tryVerify(() => scene.sheet.opened)
        }

        function test_sheetDraggedOpenByAnotherItem() {
            const scene = createTemporaryObject(sheetScene, stage)
            const sheet = scene.sheet
            sheet.beginDrag()
            tryVerify(() => sheet.visible)
            sheet.dragTo(sheet.openY + sheet.height / 4)
            compare(sheet.offset, sheet.height / 4)
            sheet.endDrag()
            tryVerify(() => sheet.offset === 0)
            verify(sheet.visible)
        }

        function test_snackbarWithoutDurationStays() {
            const staying = createTemporaryObject(snackbarComponent, stage, { duration: 0 })
            const going = createTemporaryObject(snackbarComponent, stage, { duration: 100 })
            staying.show("Copied")
            going.show("Saved")
            // By the time the short one has gone, the lasting one is still up.
            tryVerify(() => !going.visible, 5000)
            verify(staying.opened)
            staying.show("Copied again")
            compare(staying.text, "Copied again")
            verify(staying.opened)
        }

        function test_snackbarSwipe_data() {
            return [
                { tag: "sideways far", dx: 80, dy: 0, closes: true },
                { tag: "sideways short", dx: 30, dy: 0, closes: false },
                { tag: "down far", dx: 0, dy: 50, closes: true },
                { tag: "down short", dx: 0, dy: 20, closes: false }
            ]
        }

        function test_snackbarSwipe(data) {
            const bar = createTemporaryObject(snackbarComponent, stage, { duration: 0, closable: true })
            bar.show("A message long enough to grab")
            tryVerify(() => bar.opened)
            const x = bar.x + 30
            const y = bar.y + bar.height / 2
            mousePress(stage, x, y)
            mouseMove(stage, x + data.dx / 2, y + data.dy / 2)
            mouseMove(stage, x + data.dx, y + data.dy)
            mouseRelease(stage, x + data.dx, y + data.dy)
            if (data.closes) {
                tryVerify(() => !bar.visible)
            } else {
                tryVerify(() => bar.swipeX === 0 && bar.swipeY === 0)
                verify(bar.opened)
            }
        }

        function test_snackbarShortSwipeRestartsTheTimer() {
            const bar = createTemporaryObject(snackbarComponent, stage, { duration: 60000 })
            bar.show("Saved")
            tryVerify(() => bar.opened)
            const x = bar.x + 30
            const y = bar.y + bar.height / 2
            mousePress(stage, x, y)
            mouseMove(stage, x + 20, y)
            mouseRelease(stage, x + 20, y)
            tryVerify(() => bar.swipeX === 0)
            verify(bar.opened)
        }

        function test_snackbarTapAndAction() {
            const bar = createTemporaryObject(snackbarComponent, stage, { duration: 0 })
            bar.show("Line one\nLine two")
            compare(bar.richText(bar.text), "Line one<br>Line two")
            tryVerify(() => bar.opened)
            // Not closable: a tap closes it.
            mouseClick(stage, bar.x + 10, bar.y + bar.height / 2)
            tryVerify(() => !bar.visible)
            actionSpy.target = bar
            bar.show("Removed", "Undo")
            tryVerify(() => bar.opened)
            const button = findButton(bar.contentItem)
            verify(button)
            compare(button.text, "Undo")
            mouseClick(button)
            compare(actionSpy.count, 1)
            tryVerify(() => !bar.visible)
        }

        function test_snackbarGeometry() {
            const bar = createTemporaryObject(snackbarComponent, stage, { duration: 0, bottomOffset: 50 })
            bar.show("Hello")
            tryVerify(() => bar.opened)
            compare(bar.width, Math.min(520, stage.width - 32))
            compare(bar.x, (stage.width - bar.width) / 2)
            compare(bar.y + bar.height, stage.height - 16 - 50)
        }

        function findButton(item) {
            if (item.hasOwnProperty("variant") && item.hasOwnProperty("loading") && item.visible)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = findButton(item.children[i])
                if (found)
                    return found
            }
            return null
        }

        function test_captchaDigits() {
            const captcha = createTemporaryObject(captchaComponent, stage)
            solvedSpy.target = captcha
            refreshSpy.target = captcha
            captcha.open()
            tryVerify(() => captcha.opened)
            tryVerify(() => captcha.field.textField.activeFocus)
            keyClick(Qt.Key_1)
            keyClick(Qt.Key_A)
            compare(captcha.field.text, "1")
            for (const c of "234567")
                keyClick(c)
            compare(captcha.field.text, "123456")
            keyClick(Qt.Key_Return)
            compare(solvedSpy.count, 1)
            compare(solvedSpy.signalArguments[0][0], "first")
            compare(solvedSpy.signalArguments[0][1], "123456")
            // A new question clears the old answer.
            captcha.captchaId = "second"
            compare(captcha.field.text, "")
            keyClick(Qt.Key_Return)
            compare(solvedSpy.count, 1)
            captcha.refreshCaptchaRequested()
            compare(refreshSpy.count, 1)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !captcha.visible)
        }

        // A QR code is drawn at its shown size without smoothing, so a
        // screenshot of it stays decodable.
        function test_qrImageIsPixelExact() {
            const image = createTemporaryObject(qrImage, stage)
            compare(image.sourceSize.width, 180)
            compare(image.sourceSize.height, 180)
            compare(image.width, 180)
            verify(!image.smooth)
            verify(!image.mipmap)
        }
    }
}
