import QtQuick
import QtQuick.Layouts
import Kestrova.Ui
import Kestrova.Screens.MatchCentre

InnerPanelLiveMatch {
    id: root

    contentPanel: scroll.column
    webContentPanel: widget
    webViewContentPanel: page
    webViewSystem: page
    emptyState: empty

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Card {
            id: widget
            Layout.fillWidth: true
            Layout.leftMargin: Theme.edge
            Layout.rightMargin: Theme.edge
            Layout.preferredHeight: root.height * 0.45
            color: Theme.surface
            clip: true
            visible: false

            WebViewSystemTemplate { id: page; anchors.fill: parent; url: "client/LiveMatchWidget/" }
        }
        ScrollColumn { id: scroll; sidePadding: Theme.edge; endPadding: Theme.edge; spacing: Theme.gap }
    }
    EmptyState { id: empty; anchors.centerIn: parent; icon: "sports_soccer"; textKey: "TXT_LIVE_MATCH_EMPTY"; visible: false }
}
