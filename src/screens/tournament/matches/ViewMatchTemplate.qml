import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.Profile
import Kestrova.Screens.Tournament

// One slot of the week: the two sides with their crests, "VS" until the points are in, then the score.
ViewMatch {
    id: root

    vsContainer: versus
    resultContainer: score
    txtInfo: info
    txtHomeTeamName: homeName
    txtAwayTeamName: awayName
    txtHomeTeamPoint: homePoints
    txtAwayTeamPoint: awayPoints
    imgHomeFrame: homeFrame
    imgAwayFrame: awayFrame
    viewHomeEmblem: homeCrest
    viewAwayEmblem: awayCrest
    btnViewMatch: open
    Layout.fillWidth: true
    Layout.preferredHeight: 260

    Button {
        id: open
        anchors.fill: parent
        textKey: "TXT_VIEW_ONEONONEMATCH_OPEN"
        scale: open.pressed && open.interactable ? 0.98 : 1

        Card { anchors.fill: parent; color: Theme.surface; border.color: Theme.line; border.width: Theme.stroke / 2 }
        ColumnLayout {
            id: home
            anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: Theme.gap }
            width: (parent.width - middle.width) / 2 - Theme.gap
            spacing: Theme.step

            ProfileEmblemTemplate { id: homeCrest; Layout.preferredWidth: 120; Layout.preferredHeight: 120; Layout.alignment: Qt.AlignHCenter }
            Body { id: homeName; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; shrink: true; font.weight: Font.DemiBold }
        }
        ColumnLayout {
            id: away
            anchors { right: parent.right; top: parent.top; bottom: parent.bottom; margins: Theme.gap }
            width: home.width
            spacing: Theme.step

            Item {
                Layout.preferredWidth: 120
                Layout.preferredHeight: 120
                Layout.alignment: Qt.AlignHCenter

                Picture { anchors.fill: parent; art: "duel-waiting"; visible: !awayCrest.visible }
                ProfileEmblemTemplate { id: awayCrest; anchors.fill: parent }
            }
            Body { id: awayName; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; shrink: true; font.weight: Font.DemiBold }
        }
        Item {
            id: middle
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; bottom: parent.bottom }
            width: 300

            ColumnLayout {
                id: versus
                anchors.centerIn: parent
                spacing: Theme.step

                Title { text: "VS"; color: Theme.muted; Layout.alignment: Qt.AlignHCenter }
                Small { id: info; visible: false; textKey: "TXT_VIEW_ONEONONEMATCH_MATCHED"; color: Theme.info; Layout.alignment: Qt.AlignHCenter }
            }
            Row {
                id: score
                anchors.centerIn: parent
                spacing: Theme.step
                visible: false

                Item {
                    width: 132; height: 120
                    Picture { id: homeFrame; anchors.fill: parent; art: "duel-frame" }
                    Heading { id: homePoints; anchors.fill: parent; horizontalAlignment: Text.AlignHCenter }
                }
                Item {
                    width: 132; height: 120
                    Picture { id: awayFrame; anchors.fill: parent; art: "duel-frame" }
                    Heading { id: awayPoints; anchors.fill: parent; horizontalAlignment: Text.AlignHCenter }
                }
            }
        }
    }
}
