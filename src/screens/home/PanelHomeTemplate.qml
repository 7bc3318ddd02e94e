import QtQuick
import QtQuick.Layouts
import Kestrova.Ui
import Kestrova.Screens.Home
import Kestrova.Screens.PartnerCard
import Kestrova.Screens.Store

PanelHome {
    header: topBar
    timeText: squadCard.countdown
    newCouponIcon: topBar.couponMark
    outerLayerInnerPanelCreateTeam: squadCard

    ScreenBody {
        sideMargin: 0

        HomeTopBar {
            id: topBar
            x: Theme.edge
            width: parent.width - 2 * Theme.edge
            buttonCreateTeam: squadCard.buildButton
            btnGetTacticsEditorPanel: squadCard.titleButton
        }
        ScrollColumn {
            id: page
            anchors.fill: parent
            anchors.topMargin: topBar.height + Theme.gap
            sidePadding: Theme.edge
            startPadding: Theme.step
            endPadding: Theme.edge

            HomeSquadCard {
                id: squadCard
                // A taller phone gives some of its room to the pitch, and the rest to the fixtures.
                pitchHeight: Math.round(Math.min(900, 760 + Math.max(0, page.height - 1280) * 0.2))
                Layout.fillWidth: true
            }
            // The offer button stands at the end of the partner buttons, which then stack beside it, so that it
            // covers nothing of the page.
            Item {
                Layout.fillWidth: true
                implicitHeight: Math.max(partners.implicitHeight, offer.visible ? offer.implicitHeight : 0)

                GridLayout {
                    id: partners
                    anchors { left: parent.left; right: parent.right; rightMargin: offer.partnerAside ? offer.width + Theme.gap : 0 }
                    anchors.verticalCenter: parent.verticalCenter
                    columns: offer.partnerAside ? 1 : 2
                    columnSpacing: Theme.gap
                    rowSpacing: Theme.gap

                    PartnerButtonTemplate {}
                    PartnershipButtonTemplate {}
                }
                SpecialOfferButtonTemplate {
                    id: offer
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                }
            }
            Heading { textKey: "TXT_PANEL_HOME_FIXTURES_TITLE"; Layout.topMargin: Theme.gap; Layout.fillWidth: true }
            HomeFixtureStrip { Layout.fillWidth: true }
            Heading { textKey: "TXT_PANEL_HOME_CAROUSEL_TITLE"; Layout.topMargin: Theme.gap; Layout.fillWidth: true }
            HomeCarousel { Layout.fillWidth: true }
        }
    }
}
