import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.Banners
import Kestrova.Screens.Daily

// The sign-in streak of the week: a header, seven days, the budget collected against the week's total, cards that
// lead on, and the popup that offers an advert for more.
PanelDailyLogin {
    id: root

    backButton: bar.backButton
    bannerSource: banner
    dailyLoginBackgroundImage: headerPicture
    dailyLoginTitleText: headerTitle
    dailyLoginCanvasGroup: body
    dailyLoginPrizes: [day1, day2, day3, day4, day5, day6, day7]
    events: [event1, event2]
    collectedPopup: popup
    popupTitle: popupHeading
    popupDesc: popupText
    popupAdText: adLabel
    popupAdIcon: adIcon
    popupAdBtn: adButton
    popupOkBtn: okButton
    sliderHandle: fill
    claimedBudgetText: claimed
    totalBudgetText: total
    sliderHeaderText: sliderHeader
    anchors.fill: parent

    Backdrop {}
    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        PageBar { id: bar; titleKey: "TXT_PANEL_DAILY_LOGIN_TITLE"; Layout.fillWidth: true; anchors.left: undefined; anchors.right: undefined }
        ScrollColumn {
            id: body
            sidePadding: Theme.edge
            endPadding: Theme.edge
            spacing: Theme.gap

            Card {
                Layout.fillWidth: true
                Layout.preferredHeight: 3 * Theme.rowHeight
                color: Theme.raised
                radius: Theme.radius
                clip: true

                Picture { id: headerPicture; anchors.fill: parent; fit: Picture.Cover; radius: Theme.radius; art: "daily-login-header" }
                Heading {
                    id: headerTitle
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.padding }
                    wrap: true
                    maximumLineCount: 2
                }
            }
            EmptyState { visible: root.empty; icon: "event_busy"; textKey: "TXT_PANEL_DAILY_LOGIN_EMPTY"; Layout.topMargin: Theme.gap }
            GridLayout {
                visible: !root.empty
                Layout.fillWidth: true
                columns: 4
                columnSpacing: Theme.step
                rowSpacing: Theme.step

                DayTile { id: day1 }
                DayTile { id: day2 }
                DayTile { id: day3 }
                DayTile { id: day4 }
                DayTile { id: day5 }
                DayTile { id: day6 }
                DayTile { id: day7; Layout.columnSpan: 2 }
            }
            ColumnCard {
                visible: !root.empty
                spacing: Theme.step

                Caption { id: sliderHeader; Layout.fillWidth: true; wrap: true }
                Card {
                    id: track
                    Layout.fillWidth: true
                    Layout.preferredHeight: Theme.gap + Theme.step
                    radius: height / 2
                    color: Theme.raised
                    clip: true

                    Card { id: fill; width: track.width; height: track.height; radius: track.radius; color: Theme.action; x: -track.width }
                }
                RowLayout {
                    Layout.fillWidth: true

                    Strong { id: claimed; color: Theme.action }
                    Item { Layout.fillWidth: true }
                    Strong { id: total; color: Theme.muted }
                }
            }
            ViewDailyOpeningEventTemplate { id: event1 }
            ViewDailyOpeningEventTemplate { id: event2 }
            ViewBannerSourceTemplate { id: banner; bannerTypes: 16; Layout.fillWidth: true; Layout.preferredHeight: implicitHeight }
        }
    }
    Item {
        id: popup
        anchors.fill: parent
        visible: false

        Scrim {}
        DialogCard {
            IconDisc { icon: "celebration"; tone: Theme.gold }
            DialogTitle { id: popupHeading }
            DialogText { id: popupText }
            CardButton {
                id: adButton
                Layout.fillWidth: true
                implicitHeight: Theme.buttonHeight
                text: adLabel.text
                color: Theme.action

                RowLayout {
                    anchors { fill: parent; leftMargin: Theme.padding; rightMargin: Theme.padding }
                    spacing: Theme.gap

                    Icon { name: "smart_display"; size: 60; color: Theme.night }
                    Strong { id: adLabel; Layout.fillWidth: true; color: Theme.night; shrink: true }
                    Picture { id: adIcon; Layout.preferredWidth: 72; Layout.preferredHeight: 72; placeholder: "placeholder-picture" }
                }
            }
            SecondaryButton { id: okButton; textKey: "TXT_OK" }
        }
    }
}
