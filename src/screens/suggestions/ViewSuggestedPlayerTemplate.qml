import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.Suggestions

ViewSuggestedPlayer {
    id: root

    playerImage: photo
    scrollingPlayerTextController: name
    playerPositionAndTeamText: club
    playerPriceText: price
    playerTotalPointsText: total.label
    playerWeeklyPointsText: weekly.label
    homeTeamLogo: homeLogo
    awayTeamLogo: awayLogo
    homeTeamOrder: homeRank
    awayTeamOrder: awayRank
    playerSelectToggle: select
    implicitHeight: card.implicitHeight
    Layout.fillWidth: true

    component Crest: Picture {
        placeholder: "placeholder-crest"
        Layout.preferredWidth: 72
        Layout.preferredHeight: 72
    }
    component Rank: Caption { font.pixelSize: Theme.smallSize }

    ColumnCard {
        id: card
        width: root.width
        border { width: select.isOn ? Theme.stroke : 0; color: Theme.action }

        RowLayout {
            spacing: Theme.padding

            Picture {
                id: photo
                placeholder: "placeholder-shirt"
                Layout.preferredWidth: 204
                Layout.preferredHeight: 204

                Picture { x: photo.width - 60; y: -12; width: 72; height: 72; visible: select.isOn; art: "suggestion-chosen" }
            }
            ColumnLayout {
                spacing: Theme.step

                RowLayout {
                    spacing: Theme.gap

                    Item {
                        id: nameRoom
                        Layout.fillWidth: true
                        Layout.preferredHeight: 60

                        // No wider than the name, since it centres one that fits.
                        ScrollingTextControllerTemplate {
                            id: name
                            width: Math.min(nameRoom.width, name.textWidth)
                            height: nameRoom.height
                            font { family: Theme.textFamily; pixelSize: Theme.strongSize; weight: Font.Bold }
                        }
                    }
                    Heading { id: price; color: Theme.action }
                }
                Caption { id: club; Layout.fillWidth: true }
                RowLayout {
                    spacing: Theme.step
                    Layout.topMargin: Theme.step

                    Pill { id: total; Layout.fillWidth: true }
                    Pill { id: weekly; Layout.fillWidth: true }
                }
            }
        }
        Divider {}
        RowLayout {
            RowLayout {
                visible: root.hasMatch
                spacing: Theme.step

                Rank { id: homeRank }
                Crest { id: homeLogo }
                Rank { text: "-" }
                Crest { id: awayLogo }
                Rank { id: awayRank }
            }
            Spacer {}
            Toggle {
                id: select
                textKey: select.isOn ? "ARE_YOU_REMOVE_PLAYER_VIRTUAL_SQUAD" : "ARE_YOU_ADD_PLAYER_VIRTUAL_SQUAD"
                Layout.preferredWidth: 372
                Layout.preferredHeight: 96

                Pill {
                    readonly property color ground: select.isOn ? Theme.raised : Theme.line

                    anchors.fill: parent
                    radius: Theme.radiusSmall
                    icon: select.isOn ? "remove" : "add"
                    text: select.text
                    color: select.pressed ? Theme.pressed(ground) : ground
                    ink: select.isOn ? Theme.danger : Theme.text
                }
            }
        }
    }
}
