import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.Pitch

// Introduces the protection card over the pitch; once it plays, only its shield against taps is left.
ProtectionReveal {
    id: root

    btnPlay: play
    visible: false

    InputBlocker {}
    Card {
        anchors.fill: parent
        radius: Theme.radiusSmall
        color: Theme.scrim
        enabled: !root.playing
        opacity: root.playing || !root.visible ? 0 : 1

        Behavior on opacity { NumberAnimation { duration: 2 * Theme.quick } }

        DialogCard {
            Picture { art: "joker-protection-card"; Layout.preferredWidth: 280; Layout.preferredHeight: 280; Layout.alignment: Qt.AlignHCenter }
            DialogTitle { textKey: "TXT_PITCH_PROTECTION_TITLE" }
            DialogText { textKey: "TXT_PITCH_PROTECTION_TEXT" }
            GoldButton { id: play; icon: "verified_user"; textKey: "TXT_PITCH_PROTECTION_PLAY"; Layout.topMargin: Theme.gap }
        }
    }
}
