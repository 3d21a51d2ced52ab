import QtQuick
import QtQuick.Layouts
import QtCore
import "../Controls2"
import "../Controls2/TextTypes"
import "../Config"

// Named copies of the Xray settings kept on this device: made from the
// editor, put back into it, and moved in and out as JSON files.
PageType {
    id: root

    property int selectedIndex: -1
    property string selectedName
    // The export controller's code for a file it could not write (its
    // OpenError). Its error signal is overloaded, which a QML handler cannot
    // pick, so the page shows the code itself when the write reports false.
    readonly property int exportWriteError: 1200

    Component.onCompleted: XrayConfigSnapshotsModel.reload()

    function saveJson(json) {
        const documents = SystemController.defaultSaveFolder()
        const fileName = SystemController.getFileName(qsTr("Save XRay configuration"), qsTr("JSON files (*.json)"),
                                                      documents + "/corvane_xray_config", true, ".json")
        if (fileName === "")
            return
        PageController.showBusyIndicator(true)
        const written = ExportController.setConfigFromString(json, fileName)
        PageController.showBusyIndicator(false)
        if (written)
            PageController.showNotificationMessage(qsTr("Configuration saved"))
        else
            PageController.showErrorMessage(exportWriteError)
    }

    function importFile() {
        const fileName = SystemController.getFileName(qsTr("Open XRay configuration"), qsTr("JSON files (*.json)"))
        if (fileName === "")
            return
        const text = ImportController.readTextFile(fileName)
        if (text === "")
            return
        if (XrayConfigSnapshotsModel.importFromJson(text))
            PageController.showNotificationMessage(qsTr("Configuration imported successfully"))
        else
            PageController.showNotificationMessage(qsTr("Failed to import configuration"))
    }

    Connections {
        target: XrayConfigSnapshotsModel

        function onImportFailed(errorMessage) {
            PageController.showNotificationMessage(errorMessage)
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        BackButtonType {
            objectName: "xraySnapshotsBack"
            Layout.topMargin: 8
            Layout.leftMargin: 8
            backButtonFunction: function () {
                PageController.closePage()
            }
        }

        FlickableType {
            id: flickable

            objectName: "xraySnapshotsFlickable"
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: content.implicitHeight + 16

            ColumnLayout {
                id: content

                width: flickable.width
                spacing: 8

                HeaderType {
                    objectName: "xraySnapshotsHeader"
                    Layout.fillWidth: true
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    headerText: qsTr("XRay Configurations")
                }

                ListItemType {
                    objectName: "xraySnapshotsCreate"
                    Layout.fillWidth: true
                    text: qsTr("Create configuration based on current settings")
                    leadingIconSource: "qrc:/images/controls/plus.svg"
                    onClicked: XrayConfigSnapshotsModel.createFromCurrentModel()
                }

                ListItemType {
                    objectName: "xraySnapshotsExport"
                    Layout.fillWidth: true
                    text: qsTr("Export settings")
                    leadingIconSource: "qrc:/images/controls/share-2.svg"
                    onClicked: {
                        if (rows.count === 0)
                            return
                        const index = root.selectedIndex >= 0 ? root.selectedIndex : 0
                        root.saveJson(XrayConfigSnapshotsModel.exportToJson(index))
                    }
                }

                ListItemType {
                    objectName: "xraySnapshotsImport"
                    Layout.fillWidth: true
                    text: qsTr("Import settings")
                    subtitle: qsTr("In JSON format")
                    leadingIconSource: "qrc:/images/controls/download.svg"
                    onClicked: root.importFile()
                }

                SectionHeaderType {
                    objectName: "xraySnapshotsSection1"
                    Layout.fillWidth: true
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    visible: rows.count > 0
                    headerText: qsTr("Configurations")
                }

                BodyTextType {
                    objectName: "xraySnapshotsEmptyText"
                    Layout.fillWidth: true
                    Layout.margins: 16
                    visible: rows.count === 0
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("No saved configurations yet.\nCreate one from the current settings.")
                }

                Repeater {
                    id: rows

                    model: XrayConfigSnapshotsModel

                    ListItemType {
                        required property int index
                        required property string configName
                        required property string configDate

                        objectName: "xraySnapshotsRow" + index
                        Layout.fillWidth: true
                        text: configName
                        subtitle: configDate
                        onClicked: {
                            root.selectedIndex = index
                            root.selectedName = configName
                            actionsSheet.open()
                        }
                    }
                }
            }
        }
    }

    SheetType {
        id: actionsSheet

        objectName: "xraySnapshotsSheet"
        expandedHeight: sheetColumn.implicitHeight + 48

        ColumnLayout {
            id: sheetColumn

            width: parent ? parent.width : 0
            spacing: 8

            H2TextType {
                objectName: "xraySnapshotsSheetTitle"
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                text: root.selectedName
            }

            ListItemType {
                objectName: "xraySnapshotsApply"
                Layout.fillWidth: true
                text: qsTr("Apply configuration")
                onClicked: {
                    actionsSheet.close()
                    XrayConfigSnapshotsModel.applyConfigToCurrentModel(root.selectedIndex)
                    PageController.closePage()
                }
            }

            ListItemType {
                objectName: "xraySnapshotsExportOne"
                Layout.fillWidth: true
                text: qsTr("Export configuration")
                onClicked: {
                    actionsSheet.close()
                    root.saveJson(XrayConfigSnapshotsModel.exportToJson(root.selectedIndex))
                }
            }

            ListItemType {
                objectName: "xraySnapshotsDelete"
                Layout.fillWidth: true
                destructive: true
                text: qsTr("Delete configuration")
                onClicked: {
                    actionsSheet.close()
                    const index = root.selectedIndex
                    Dialogs.askQuestion(qsTr("Delete configuration?"), qsTr("This action cannot be undone."),
                                        qsTr("Delete"), qsTr("Cancel"), function () {
                                            XrayConfigSnapshotsModel.removeConfig(index)
                                            root.selectedIndex = -1
                                            root.selectedName = ""
                                        }, function () {})
                }
            }
        }
    }
}
