import QtQuick
import Kestrova.Ui
import Kestrova.Screens.MatchCentre

NavbarTopPanelMatchCenter {
    id: root

    btnFixture: fixtures
    btnLiveMatch: live
    btnLeagueTable: table
    selectFixture: fixtures.mark
    selectLiveMatch: live.mark
    selectLeagueTable: table.mark
    arrowPosition: arrow
    leftTransform: fixtures
    centerTransform: live
    rightTransform: table
    implicitHeight: tabs.height + Theme.gap

    Segmented {
        id: tabs
        width: root.width

        MarkedSegmentButton { id: fixtures; textKey: "TXT_FIXTURE_HEADER_BTN_FIXTURE" }
        MarkedSegmentButton { id: live; textKey: "TXT_FIXTURE_HEADER_BTN_LIVE_MATCH" }
        MarkedSegmentButton { id: table; textKey: "TXT_FIXTURE_HEADER_BTN_LEAUGE_TABLE" }
    }
    Rectangle {
        id: arrow
        y: tabs.height + Theme.step
        width: 96
        height: Theme.step
        radius: Theme.step / 2
        color: Theme.action
    }
}
