import QtQuick
import Kestrova.Ui

// Its children are its pages.
ScrollSwipe {
    id: root
    default property alias pages: view.pages
    property alias spacing: view.spacing
    property bool arrows: true

    pageView: view
    btnNext: next
    btnPrevious: previous

    PageView { id: view; anchors { fill: parent; bottomMargin: Theme.edge } spacing: Theme.gap }
    IconButton {
        id: previous
        anchors { left: view.left; leftMargin: Theme.step; verticalCenter: view.verticalCenter }
        visible: root.arrows && root.index > 0
        icon: "chevron_left"
        textKey: "TXT_PAGE_PREVIOUS"
        color: Theme.alpha(Theme.night, 0.7)
    }
    IconButton {
        id: next
        anchors { right: view.right; rightMargin: Theme.step; verticalCenter: view.verticalCenter }
        visible: root.arrows && root.index + 1 < view.count
        icon: "chevron_right"
        textKey: "TXT_PAGE_NEXT"
        color: Theme.alpha(Theme.night, 0.7)
    }
    PageDots { anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter } count: view.count; current: root.index }
}
