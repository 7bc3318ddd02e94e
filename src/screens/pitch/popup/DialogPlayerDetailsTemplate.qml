import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.Pitch

DialogPlayerDetails {
    id: root

    imgPlayer: photo
    txtPlayerName: name
    txtTeamName: team
    txtFixtureInfo: fixture
    btnClose: close
    btnBackdrop: scrim
    btnGetPlayerProfilePanel: profile
    btnSetCaptain: captain
    btnSetSecondCaptain: secondCaptain
    btnPlayerChange: change
    btnRemoveFromTactics: remove
    btnProtection: protection
    setCaptainSection: armbands
    setProtectionSection: protection
    dynamicSlider: slider
    anchors.fill: parent
    z: 10

    Scrim { id: scrim; opacity: Math.max(0, 1 - slider.y / sheet.height) }
    DynamicSlider {
        id: slider
        objectToMove: sheet
        width: root.width
        height: root.height

        BottomSheet {
            id: sheet

            RowLayout {
                spacing: Theme.padding
                Layout.bottomMargin: Theme.step

                Card {
                    implicitWidth: 204
                    implicitHeight: 204

                    Picture {
                        id: photo
                        anchors { fill: parent; margins: Theme.gap }
                        placeholder: root.coach ? "placeholder-coach" : "placeholder-shirt"
                    }
                }
                ColumnLayout {
                    spacing: Theme.step / 2

                    Heading { id: name; shrink: true; Layout.fillWidth: true }
                    Body { id: team; color: Theme.muted; Layout.fillWidth: true }
                    RowLayout {
                        visible: fixture.text !== ""
                        spacing: Theme.step

                        Icon { name: "event"; size: 42; color: Theme.muted }
                        Body { id: fixture; rich: true; Layout.fillWidth: true }
                    }
                }
                CloseButton { id: close; Layout.alignment: Qt.AlignTop }
            }
            ButtonRow {
                id: armbands

                GoldButton { id: captain; icon: "star"; textKey: "TXT_PITCH_POPUP_CAPTAIN" }
                SecondaryButton { id: secondCaptain; icon: "military_tech" }
            }
            SecondaryButton { id: protection; icon: "verified_user" }
            MenuRow { id: profile; icon: "person"; textKey: "TXT_PITCH_POPUP_PROFILE" }
            MenuRow { id: change; icon: "swap_horiz"; textKey: "TXT_PITCH_POPUP_CHANGE" }
            MenuRow { id: remove; icon: "person_remove"; textKey: "TXT_PITCH_POPUP_REMOVE"; ink: Theme.danger; trailingIcon: "" }
        }
    }
}
