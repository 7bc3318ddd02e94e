import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.Customisation

PanelProfileCustomize {
    id: root
    btnBackToHomePanel: back
    m_leftArrowButton: left
    m_rightArrowButton: right
    m_headerTitleText: title
    m_titleNames: ["TXT_WIZARD_TITLE_NAME", "TXT_WIZARD_TITLE_CREST", "TXT_WIZARD_TITLE_LOGO", "TXT_WIZARD_TITLE_STADIUM"]
    m_middlePanels: [namePage, crestPage, logoPage, stadiumPage]
    m_warningUsernameText: warning
    m_inputField: name
    m_selectedArmaFront: crestFront
    m_selectedArmaMaskOne: crestOne
    m_selectedArmaMaskTwo: crestTwo
    m_selectedTeamLogoFront: logoFront
    m_selectedTeamLogoBack: logoBack
    m_selectedStadium: stadium
    m_selectedStadiumMaskOne: stadiumOne
    m_selectedStadiumMaskTwo: stadiumTwo
    m_saveButton: save
    m_panelController: [crestPage, logoPage, stadiumPage]

    Backdrop {}
    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: Theme.edge
        anchors.bottomMargin: Theme.edge
        spacing: Theme.gap

        RowLayout {
            spacing: Theme.step
            Layout.leftMargin: Theme.padding
            Layout.rightMargin: Theme.edge

            BackButton { id: back }
            Title { id: title; Layout.fillWidth: true }
        }
        Card {
            color: Theme.surface
            radius: Theme.radiusLarge
            Layout.fillWidth: true
            Layout.leftMargin: Theme.edge
            Layout.rightMargin: Theme.edge
            Layout.preferredHeight: 300

            RowLayout {
                anchors.fill: parent
                anchors.margins: Theme.padding
                spacing: Theme.gap

                Item {
                    Layout.preferredWidth: 228
                    Layout.fillHeight: true
                    Picture { id: crestOne; anchors.fill: parent }
                    Picture { id: crestTwo; anchors.fill: parent }
                    Picture { id: crestFront; anchors.fill: parent }
                }
                Item {
                    Layout.preferredWidth: 180
                    Layout.fillHeight: true
                    Picture { id: logoBack; anchors.centerIn: parent; width: 180; height: 180; art: "wizard-logo-back" }
                    Picture { id: logoFront; anchors.centerIn: parent; width: 130; height: 130 }
                }
                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Picture { id: stadium; anchors.fill: parent }
                    Picture { id: stadiumOne; anchors.fill: parent }
                    Picture { id: stadiumTwo; anchors.fill: parent }
                }
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: Theme.edge
            Layout.rightMargin: Theme.edge

            ColumnLayout {
                id: namePage
                anchors.left: parent.left
                anchors.right: parent.right
                spacing: Theme.gap

                Paragraph { textKey: "TXT_WIZARD_NAME_HINT" }
                TextField { id: name; icon: "edit"; placeholderKey: "TXT_TEAM_NAME_PLACEHOLDER"; maxLength: 24 }
                Paragraph { id: warning; textKey: "TXT_WIZARD_NAME_REFUSED"; color: Theme.danger }
            }
            WizardPicker { id: crestPage; anchors.fill: parent; type: 0 }
            WizardPicker { id: logoPage; anchors.fill: parent; type: 1 }
            WizardPicker { id: stadiumPage; anchors.fill: parent; type: 2; cellHeight: 168 }
        }
        RowLayout {
            Layout.leftMargin: Theme.edge
            Layout.rightMargin: Theme.edge

            IconButton { id: left; icon: "chevron_left"; textKey: "TXT_CUSTOMISE_PREVIOUS" }
            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.touch
                PageDots { anchors.centerIn: parent; count: root.pageCount; current: root.currentPageIndex }
            }
            IconButton { id: right; icon: "chevron_right"; textKey: "TXT_CUSTOMISE_NEXT" }
        }
        PrimaryButton {
            id: save
            textKey: "TXT_SAVE"
            icon: "check"
            Layout.leftMargin: Theme.edge
            Layout.rightMargin: Theme.edge
        }
    }
}
