import QtQuick
import QtQuick.Layouts
import Kestrova.Ui
import Kestrova.Screens.PartnerCard

// The card's budget: how much of it the card has earned, along a bar, and what fuel spend earns the rest.
ViRivoBudgetSliderView {
    id: root

    claimedBudgetText: claimed
    totalBudgetText: total
    title2Text: description
    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 2 * Theme.padding

    Card { anchors.fill: parent; color: Theme.surface; radius: Theme.radius }
    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.padding }
        spacing: Theme.gap

        Strong { textKey: "TXT_PARTNER_CARD_SLIDER_TITLE"; Layout.fillWidth: true; wrap: true }
        Item {
            id: track
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.gap + Theme.step
            clip: true

            Rectangle { anchors.fill: parent; radius: height / 2; color: Theme.raised }
            Rectangle {
                width: track.width
                height: track.height
                x: -(width - width * root.ratio)
                radius: height / 2
                color: Theme.gold
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            ColumnLayout {
                spacing: 0
                Caption { textKey: "TXT_PARTNER_CARD_SLIDER_EARNED" }
                Heading { id: claimed; color: Theme.gold }
            }
            Item { Layout.fillWidth: true }
            ColumnLayout {
                spacing: 0
                Caption { textKey: "TXT_PARTNER_CARD_SLIDER_MAX"; Layout.alignment: Qt.AlignRight }
                Heading { id: total; Layout.alignment: Qt.AlignRight }
            }
        }
        Paragraph { id: description; color: Theme.muted; rich: true }
    }
}
