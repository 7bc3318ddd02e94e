import QtQuick
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.Home

// Home's header. Its two squad buttons stand on the squad card, so the screen assigns them.
NavbarTopHome {
    id: root

    readonly property alias couponMark: coupon
    readonly property color titleColor: root.legend ? Theme.action : Theme.text
    readonly property real tileWidth: (root.width - 2 * Theme.gap) / 3

    txtUsername: name
    txtWeek: week
    txtUserGeneralRanking: general.figure
    txtSeasonRanking: season.figure
    txtUserWeeklyRanking: weekly.figure
    imgArmaBackground: plate
    imgArmaForeground: shape
    imgBaseIcon: emblem
    buttonProfile: crest
    btnGetProfilePanel: team
    btnGetGeneralRankingPanel: overallTap
    btnGetWeeklyRankingPanel: weeklyTap
    buttonLiveMatch: live
    settingsButton: menu
    guideButton: guide
    leaderboardArea: ranks
    height: ranks.y + ranks.height

    Button {
        id: crest
        x: -Theme.step
        y: Theme.edge
        width: 156
        height: 156
        textKey: "TXT_PANEL_HOME_HEADER_BTN_PROFILE"
        scale: crest.pressed ? 0.94 : 1

        Picture { id: plate; anchors.fill: parent; art: "crest-plate"; visible: false }
        Picture { id: shape; anchors.fill: parent; art: "home-crest-shape" }
        Picture { id: emblem; anchors.fill: parent }
        Picture { x: 92; y: 96; width: 60; height: 60; art: "home-legend"; visible: root.legend }
    }
    Button {
        id: team
        x: crest.x + crest.width + Theme.step
        y: crest.y
        width: tools.x - team.x - Theme.gap
        height: crest.height
        textKey: "TXT_PANEL_HOME_HEADER_BTN_TEAM_DETAILS"
        opacity: team.pressed ? 0.7 : 1

        Title { id: name; y: 14; width: team.width; height: 76; shrink: true }
        Caption { id: week; y: 92; width: team.width; color: root.titleColor }
    }
    Row {
        id: tools
        anchors.right: parent.right
        anchors.verticalCenter: crest.verticalCenter
        spacing: Theme.step

        IconButton { id: guide; width: 108; height: 108; icon: "question_mark"; iconSize: 48; ink: Theme.muted; textKey: "TXT_PANEL_HOME_HEADER_BTN_GUIDE" }
        IconButton { id: live; width: 108; height: 108; icon: "sensors"; ink: Theme.danger; textKey: "TXT_PANEL_HOME_HEADER_BTN_LIVE" }
        IconButton {
            id: menu
            width: 108
            height: 108
            icon: "menu"
            textKey: "TXT_PANEL_HOME_HEADER_BTN_MENU"

            Badge { id: coupon; x: 78; y: 2; ground: Theme.gold; visible: false }
        }
    }

    Item {
        id: ranks
        y: crest.y + crest.height + Theme.padding
        width: root.width
        height: 180

        Button {
            id: overallTap
            width: 2 * root.tileWidth + Theme.gap
            height: ranks.height
            textKey: "TXT_PANEL_HOME_HEADER_BTN_OVERALL_RANKING"

            HomeRankTile {
                id: general
                width: root.tileWidth
                height: ranks.height
                titleKey: "TXT_PANEL_HOME_RANK_GENERAL"
                titleColor: root.titleColor
                pressed: overallTap.pressed
            }
            HomeRankTile {
                id: season
                x: root.tileWidth + Theme.gap
                width: root.tileWidth
                height: ranks.height
                titleKey: "TXT_PANEL_HOME_RANK_SEASON"
                titleColor: root.titleColor
                pressed: overallTap.pressed
            }
        }
        Button {
            id: weeklyTap
            anchors.right: parent.right
            width: root.tileWidth
            height: ranks.height
            textKey: "TXT_PANEL_HOME_HEADER_BTN_WEEKLY_RANKING"

            HomeRankTile {
                id: weekly
                anchors.fill: parent
                titleKey: "TXT_PANEL_HOME_RANK_WEEKLY"
                titleColor: root.titleColor
                pressed: weeklyTap.pressed
                figure.color: Theme.action
            }
        }
    }
}
