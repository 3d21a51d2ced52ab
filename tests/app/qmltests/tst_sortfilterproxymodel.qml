import QtQuick
import QtTest
import SortFilterProxyModel 0.2

// The module as a page's QML sees it: a search pattern typed into a field, a
// filter switched off and on, a sort order turned, the count following.
TestCase {
    id: testCase

    name: "SortFilterProxyModel"

    ListModel {
        id: sites

        ListElement { url: "example.org"; ip: "192.0.2.1"; order: 3 }
        ListElement { url: "mail.example.net"; ip: "198.51.100.7"; order: 1 }
        ListElement { url: "docs.example.com"; ip: "203.0.113.9"; order: 2 }
    }

    SortFilterProxyModel {
        id: proxy

        sourceModel: sites
        filters: RegExpFilter {
            id: search
            roleName: "url"
            pattern: ".*" + field.text + ".*"
            caseSensitivity: Qt.CaseInsensitive
        }
        sorters: RoleSorter {
            id: byOrder
            roleName: "order"
        }
    }

    TextInput {
        id: field
    }

    SignalSpy {
        id: countSpy

        target: proxy
        signalName: "countChanged"
    }

    function urls() {
        var out = []
        for (var row = 0; row < proxy.count; ++row)
            out.push(proxy.get(row, "url"))
        return out
    }

    function init() {
        field.text = ""
        search.enabled = true
        byOrder.sortOrder = Qt.AscendingOrder
        countSpy.clear()
    }

    function test_searchAndOrder() {
        compare(urls(), ["mail.example.net", "docs.example.com", "example.org"])
        field.text = "EXAMPLE.N"
        compare(urls(), ["mail.example.net"])
        compare(countSpy.count, 1)
        field.text = "o"
        byOrder.sortOrder = Qt.DescendingOrder
        compare(urls(), ["example.org", "docs.example.com"])
        compare(proxy.mapToSource(0), 0)
        compare(proxy.mapFromSource(1), -1)
    }

    function test_sourceFollowed() {
        sites.append({ url: "new.example.org", ip: "192.0.2.44", order: 0 })
        compare(proxy.count, 4)
        compare(proxy.get(0).url, "new.example.org")
        sites.setProperty(3, "order", 9)
        compare(urls()[3], "new.example.org")
        sites.remove(3)
        compare(proxy.count, 3)
    }

    function test_disabledFilter() {
        field.text = "nothing matches this"
        compare(proxy.count, 0)
        search.enabled = false
        compare(proxy.count, 3)
    }

    // As a page declares them: the proxy first, a view over it after. Each
    // row the filter keeps gets one delegate, in the sorted order, and no
    // row gets one before the filter has judged it.
    Component {
        id: pageLike

        Item {
            id: page

            property var made: []
            readonly property alias shown: rows.count

            SortFilterProxyModel {
                id: pageProxy

                sourceModel: sites
                filters: RegExpFilter {
                    roleName: "url"
                    pattern: ".*\\.(org|com)"
                }
                sorters: RoleSorter {
                    roleName: "order"
                    sortOrder: Qt.DescendingOrder
                }
            }

            Repeater {
                id: rows

                model: pageProxy

                Item {
                    required property string url

                    Component.onCompleted: page.made.push(url)
                }
            }
        }
    }

    function test_viewDeclaredBesideMakesEachDelegateOnce() {
        const page = createTemporaryObject(pageLike, testCase)
        verify(page)
        compare(page.shown, 2)
        compare(page.made, ["example.org", "docs.example.com"])
    }
}
