import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.PartnerCard

// The partner's fuel card: the way to a linked card as steps, the budget that it has earned, and how to earn more.
PanelPartnerCard {
    id: root

    btnBack: bar.backButton
    views: [app, plate]
    iFLicensePlate: plate.plateInput
    btnPartnerCardIntegrationAdd: plate.addButton
    btnPartnerCardIntegrationCancel: plate.removeButton
    btnCheckFuel: plate.checkFuelButton
    txtPlateNo: plate.plateText
    txtPlateHint: plate.plateHint
    header1Text: heading1
    header2Text: heading2
    anchors.fill: parent

    Backdrop {}
    ScreenBody {
        sideMargin: 0

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            PageBar { id: bar; titleKey: "TXT_PANEL_PARTNERCARD_HEADER_TITLE"; Layout.fillWidth: true; anchors.left: undefined; anchors.right: undefined }
            ScrollColumn {
                sidePadding: Theme.edge
                startPadding: Theme.step
                endPadding: Theme.edge
                spacing: Theme.gap

                Card {
                    Layout.fillWidth: true
                    implicitHeight: hero.implicitHeight + 2 * Theme.padding
                    radius: Theme.radiusLarge
                    color: Theme.raised

                    RowLayout {
                        id: hero
                        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.padding }
                        spacing: Theme.gap

                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: Theme.step

                            Title { id: heading1; Layout.fillWidth: true; wrap: true; font.pixelSize: root.registered ? Theme.titleSize : Theme.headingSize }
                            Paragraph { id: heading2; color: Theme.muted }
                        }
                        Picture { art: "partner-card"; Layout.preferredWidth: 288; Layout.preferredHeight: 192 }
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: Theme.gap

                    PartnerMobileViewTemplate {
                        id: app
                        number: "1"
                        titleKey: "TXT_PARTNER_CARD_STEP_APP_TITLE"
                        descriptionKey: "TXT_PARTNER_CARD_STEP_APP_DESC"
                        buttonKey: "TXT_PARTNER_CARD_STEP_APP_BUTTON"
                        url: "https://apps.ortakkart.example/?hl=tr"
                        prefKey: "partnerMobile"
                    }
                    EnterPlateViewTemplate { id: plate; number: "2" }
                }
                Heading { textKey: "TXT_PARTNER_CARD_TASKS_TITLE"; Layout.topMargin: Theme.step; Layout.fillWidth: true }
                PanelPartnerCardButtonBaseTemplate {
                    toggleId: 1
                    conditionId: 0
                    selectedCacheKey: "partnerMobile"
                    icon: "install_mobile"
                    titleKey: "TXT_PARTNER_CARD_TASK_APP"
                    descriptionKey: "TXT_PARTNER_CARD_TASK_APP_DESC"

                    SwipeToOpenURLTemplate {}
                }
                PanelPartnerCardButtonBaseTemplate {
                    toggleId: 1
                    conditionId: 1
                    selectedCacheKey: "PartnerFuelButton"
                    icon: "local_gas_station"
                    titleKey: "TXT_PARTNER_CARD_TASK_FUEL"
                    descriptionKey: "TXT_PARTNER_CARD_TASK_FUEL_DESC"
                }
                PanelPartnerCardButtonLegendTemplate {
                    toggleId: 1
                    conditionId: 3
                    icon: "workspace_premium"
                    titleKey: "TXT_PARTNER_CARD_TASK_LEGEND"
                    descriptionKey: "TXT_PARTNER_CARD_TASK_LEGEND_DESC"
                }
                PanelPartnerCardButtonBaseTemplate {
                    toggleId: 1
                    conditionId: 2
                    isObjectClosedOnComplete: true
                    icon: "emoji_events"
                    titleKey: "TXT_PARTNER_CARD_TASK_ARENA"
                    descriptionKey: "TXT_PARTNER_CARD_TASK_ARENA_DESC"
                }
            }
        }
    }
}
