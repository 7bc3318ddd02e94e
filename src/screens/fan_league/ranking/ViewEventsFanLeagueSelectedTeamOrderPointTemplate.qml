import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.FanLeague

ViewEventsFanLeagueSelectedTeamOrderPoint {
    id: root

    btnSelf: tap
    txtUserRanking: place
    txtTeamName: name
    txtNumberOfFans: fans
    txtAveragePoint: average
    imgTeamLogo: logo
    implicitHeight: 144
    Layout.fillWidth: true
    Layout.preferredHeight: 144

    Button {
        id: tap
        anchors.fill: parent
        scale: tap.pressed ? 0.98 : 1

        RankingFrame { id: frame; rank: root.userRanking; color: Theme.surface }
        RowLayout {
            anchors { fill: parent; leftMargin: Theme.step; rightMargin: Theme.padding }
            spacing: Theme.gap

            Strong { id: place; color: frame.medal; horizontalAlignment: Text.AlignHCenter; shrink: true; Layout.preferredWidth: 96 }
            Picture { id: logo; placeholder: "placeholder-crest"; fit: Picture.Contain; Layout.preferredWidth: 96; Layout.preferredHeight: 96 }
            Body { id: name; shrink: true; font.weight: Font.DemiBold; Layout.fillWidth: true }
            // A column of its own under its heading, whatever the name beside it takes.
            RowLayout {
                spacing: Theme.step / 2
                Layout.fillWidth: false
                Layout.preferredWidth: 150

                Icon { name: "groups"; size: 38; color: Theme.muted }
                Caption { id: fans; shrink: true; Layout.fillWidth: true }
            }
            Strong { id: average; color: Theme.action; horizontalAlignment: Text.AlignRight; shrink: true; Layout.preferredWidth: 150 }
        }
    }
}
