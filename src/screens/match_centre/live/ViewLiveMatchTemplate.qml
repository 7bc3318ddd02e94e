import QtQuick
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.MatchCentre

ViewLiveMatch {
    id: root

    txtHomeTeamAbbreviation: homeName
    txtHomeTeamScore: homeGoals
    imgHomeTeamLogo: homeLogo
    txtAwayTeamAbbreviation: awayName
    txtAwayTeamScore: awayGoals
    imgAwayTeamLogo: awayLogo
    txtTime: countdown.label
    timeContent: countdown
    objRemainingText: remaining
    btnLiveMacth: watch
    listLiveMatchObj: [score, live, watch]
    width: parent ? parent.width : 0
    height: 252

    Strong { id: homeName; y: Theme.gap; width: homeLogo.x - Theme.gap; height: 96; horizontalAlignment: Text.AlignRight }
    Picture { id: homeLogo; x: middle.x - width - Theme.gap; y: Theme.gap; width: 96; height: 96; placeholder: "placeholder-crest" }
    Item {
        id: middle
        x: (root.width - width) / 2
        y: Theme.gap
        width: 200
        height: 96

        Row {
            id: score
            anchors.centerIn: parent
            spacing: Theme.step
            visible: false

            Title { id: homeGoals }
            Title { text: "-"; color: Theme.muted }
            Title { id: awayGoals }
        }
        Caption { id: remaining; anchors.centerIn: parent; textKey: "TXT_LIVE_MATCH_REMAINING"; visible: false }
    }
    Picture { id: awayLogo; x: middle.x + middle.width + Theme.gap; y: Theme.gap; width: 96; height: 96; placeholder: "placeholder-crest" }
    Strong { id: awayName; x: awayLogo.x + awayLogo.width + Theme.gap; y: Theme.gap; width: homeName.width; height: 96 }

    Pill {
        id: countdown
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gap }
        icon: "timer"
        visible: false
    }
    Pill {
        id: live
        anchors { left: parent.left; verticalCenter: watch.verticalCenter }
        icon: "sensors"
        color: Theme.alpha(Theme.danger, 0.2)
        ink: Theme.danger
        textKey: "TXT_LIVE_MATCH_LIVE"
        visible: false
    }
    SmallButton {
        id: watch
        anchors { right: parent.right; bottom: parent.bottom; bottomMargin: Theme.step }
        icon: "play_arrow"
        textKey: "TXT_LIVE_MATCH_WATCH"
        color: Theme.action
        visible: false
    }
}
