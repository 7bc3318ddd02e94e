import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.Missions

// A campaign's card: shut it shows the mission; open, the campaign's picture, its text, the code field and the way to
// its web page.
ViewMissionsCustomBase {
    id: root

    imgBG: ground
    imgInactive: groundDone
    imgViewLogo: logo
    txtViewName: title
    txtViewDesc: description
    btnGoMission: header
    btnGoMissionFromInfo: second
    imgLogo: campaignPicture
    txtFirstButton: websiteCaption
    txtSecondButton: sendCaption
    btnGoToWebsite: website
    btnSendCode: send
    ifText: code
    imgarrow: arrow
    txtViewBottomDesc: longText
    bottomContent: bottom
    width: parent ? parent.width : 0
    implicitHeight: 210
    height: implicitHeight
    Layout.preferredHeight: implicitHeight
    clip: true
    NumberAnimation on scale { from: 1.2; to: 1; duration: 500; easing.type: Easing.OutBounce }

    Card { anchors.fill: parent; color: Theme.surface; radius: Theme.radius }
    Item {
        anchors.fill: parent
        opacity: root.completed ? 0.4 : 1

        Picture { id: ground; anchors.fill: parent; art: "mission-ground"; fit: Picture.Cover; radius: Theme.radius; visible: !root.completed }
        Picture { id: groundDone; anchors.fill: parent; art: "mission-done"; fit: Picture.Cover; radius: Theme.radius; visible: root.completed }
    }
    CardButton {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 210
        text: title.text
        color: Theme.clear

        RowLayout {
            anchors { fill: parent; margins: Theme.padding }
            spacing: Theme.gap

            Picture { id: logo; Layout.preferredWidth: 138; Layout.preferredHeight: 138; placeholder: "placeholder-picture"; radius: Theme.radiusSmall }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: Theme.step / 2

                Strong { id: title; Layout.fillWidth: true; rich: true; shrink: true }
                Caption { id: description; Layout.fillWidth: true; rich: true; wrap: true; maximumLineCount: 2; color: root.descriptionColour }
            }
            SmallButton { id: second; textKey: "TXT_VIEW_MISSIONS_GO"; visible: root.secondButtonShown }
            Item {
                id: arrow
                Layout.preferredWidth: 60
                Layout.preferredHeight: 60

                Icon { anchors.centerIn: parent; name: "expand_more"; size: 60; color: Theme.muted }
            }
        }
    }
    ColumnLayout {
        id: bottom
        anchors { left: parent.left; right: parent.right; top: header.bottom; leftMargin: Theme.padding; rightMargin: Theme.padding }
        spacing: Theme.gap
        opacity: 0

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            Picture { id: campaignPicture; Layout.preferredWidth: 240; Layout.preferredHeight: Theme.rowHeight; fit: Picture.Cover; radius: Theme.radiusSmall; placeholder: "placeholder-picture" }
            Caption { id: longText; Layout.fillWidth: true; wrap: true; maximumLineCount: 4 }
        }
        TextField { id: code; icon: "confirmation_number"; placeholderKey: "TXT_VIEW_MISSIONS_CODE_PLACEHOLDER"; maxLength: 32 }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            CardButton {
                id: website
                Layout.fillWidth: true
                implicitHeight: Theme.buttonHeight
                text: websiteCaption.text
                color: Theme.raised

                Strong {
                    id: websiteCaption
                    anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.step }
                    horizontalAlignment: Text.AlignHCenter
                    shrink: true
                    textKey: "TXT_VIEW_MISSIONS_CAMPAIGN_PAGE"
                    color: root.firstButtonColour
                }
            }
            CardButton {
                id: send
                Layout.fillWidth: true
                implicitHeight: Theme.buttonHeight
                text: sendCaption.text
                color: send.interactable ? Theme.action : Theme.raised

                Strong {
                    id: sendCaption
                    anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.step }
                    horizontalAlignment: Text.AlignHCenter
                    shrink: true
                    textKey: "TXT_VIEW_MISSIONS_SEND_CODE"
                    color: root.secondButtonColour
                }
            }
        }
    }
}
