import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.Predictions

// A team on the prediction card: crest, abbreviation, average point, form and the share of picks.
TeamInfoTableContentMan {
    id: root

    imgTeamLogo: logo
    txtListLastFiveMatches: [r1, r2, r3, r4, r5]
    txtRate: rate
    avarageTextPoint: average
    teamNameText: name
    implicitHeight: column.implicitHeight
    implicitWidth: 300

    ColumnLayout {
        id: column
        width: root.width
        spacing: Theme.step

        Picture { id: logo; placeholder: "placeholder-crest"; fit: Picture.Contain; Layout.preferredWidth: 180; Layout.preferredHeight: 180; Layout.alignment: Qt.AlignHCenter }
        Heading { id: name; horizontalAlignment: Text.AlignHCenter; shrink: true; Layout.fillWidth: true }
        Caption { id: average; horizontalAlignment: Text.AlignHCenter; shrink: true; Layout.fillWidth: true }
        Row {
            spacing: Theme.step / 2
            Layout.alignment: Qt.AlignHCenter

            SeerMatchResultViewTemplate { id: r1 }
            SeerMatchResultViewTemplate { id: r2 }
            SeerMatchResultViewTemplate { id: r3 }
            SeerMatchResultViewTemplate { id: r4 }
            SeerMatchResultViewTemplate { id: r5 }
        }
        ShareBar { share: root.share; Layout.fillWidth: true; Layout.topMargin: Theme.step }
        Caption { id: rate; horizontalAlignment: Text.AlignHCenter; shrink: true; Layout.fillWidth: true }
    }
}
