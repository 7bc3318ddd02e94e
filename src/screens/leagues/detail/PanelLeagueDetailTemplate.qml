import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.Rankings
import Kestrova.Screens.Leagues

PanelLeagueDetail {
    id: root

    txtLeagueName: name
    txtLeagueNameLegend: legendName
    txtLeagueDetail: slogan
    topbarLeagueName: name
    topbarLeagueNameLegend: legendTitle
    bottomInfoPanel: own
    txtMyUserRanking: ownPlace
    txtMyUsername: ownName
    txtMyUserPoint: ownPoints
    imgLogo: ownEmblem.icon
    imgDesignUniform: ownEmblem.front
    imgBaseUniform: ownEmblem.back
    emptObj: joinArea
    joinLeagueInnerPanel: join
    btnRemovePlayerFromLeague: remove
    btnCloseSelection: cancel
    layoutBtnUsersDelete: selection
    imgIconMySponsoredLeague: sponsorLogo
    imgBGMySponsoredLeague: titleCard
    _scroller: list
    headerParent: header

    Backdrop {}
    Item { id: header; width: root.width; height: Theme.headerHeight }
    ScreenBody {
        ColumnLayout {
            anchors { fill: parent; topMargin: Theme.step; bottomMargin: Theme.gap }
            spacing: Theme.gap

            Card {
                id: titleCard
                color: root.groundColor.a > 0 ? root.groundColor
                     : root.legend ? Theme.alpha(Theme.gold, 0.16) : Theme.surface
                Layout.fillWidth: true
                Layout.preferredHeight: titleRow.implicitHeight + 2 * Theme.padding

                RowLayout {
                    id: titleRow
                    anchors { fill: parent; margins: Theme.padding }
                    spacing: Theme.gap

                    Picture { id: sponsorLogo; visible: false; fit: Picture.Contain; placeholder: "placeholder-crest"; Layout.preferredWidth: 112; Layout.preferredHeight: 112 }
                    ColumnLayout {
                        spacing: Theme.step / 2
                        Layout.fillWidth: true

                        Heading { id: name; color: root.titleColor.a > 0 ? root.titleColor : Theme.text; shrink: true; Layout.fillWidth: true }
                        RowLayout {
                            id: legendTitle
                            visible: false
                            spacing: Theme.step
                            Layout.fillWidth: true

                            Icon { name: "workspace_premium"; size: 52; color: Theme.gold }
                            Heading { id: legendName; color: Theme.gold; shrink: true; Layout.fillWidth: true }
                        }
                        Caption { id: slogan; color: root.titleColor.a > 0 ? root.titleColor : Theme.muted; shrink: true; Layout.fillWidth: true }
                    }
                }
            }
            ButtonRow {
                id: selection
                SecondaryButton { id: cancel; textKey: "TXT_PANEL_LEAGUE_DETAIL_SELECTION_CANCEL"; icon: "close" }
                DangerButton { id: remove; textKey: "TXT_PANEL_LEAGUE_DETAIL_REMOVE_MEMBERS"; icon: "person_remove" }
            }
            ListBox {
                id: list
                spacing: Theme.step
                endPadding: Theme.gap
                emptyIcon: "groups"
                emptyKey: "TXT_PANEL_LEAGUE_DETAIL_EMPTY"
                spins: false
            }
            Card {
                id: own
                color: Theme.raised
                border { width: Theme.stroke / 2; color: Theme.action }
                Layout.fillWidth: true
                Layout.preferredHeight: 168

                RowLayout {
                    anchors { fill: parent; leftMargin: Theme.padding; rightMargin: Theme.padding }
                    spacing: Theme.gap

                    ColumnLayout {
                        spacing: 0
                        Caption { textKey: "TXT_PANEL_LEAGUE_DETAIL_MY_PLACE"; horizontalAlignment: Text.AlignHCenter; Layout.alignment: Qt.AlignHCenter }
                        Heading { id: ownPlace; text: "-"; horizontalAlignment: Text.AlignHCenter; Layout.alignment: Qt.AlignHCenter }
                    }
                    RankingEmblem { id: ownEmblem; Layout.preferredWidth: 112; Layout.preferredHeight: 112 }
                    Strong { id: ownName; shrink: true; Layout.fillWidth: true }
                    ColumnLayout {
                        spacing: 0
                        Caption { textKey: "TXT_PANEL_LEAGUE_DETAIL_MY_POINTS"; Layout.alignment: Qt.AlignRight }
                        Heading { id: ownPoints; text: "-"; color: Theme.action; horizontalAlignment: Text.AlignRight; Layout.alignment: Qt.AlignRight }
                    }
                }
            }
            Item {
                id: joinArea
                Layout.fillWidth: true
                Layout.preferredHeight: join.visible ? join.implicitHeight : 0

                PrimaryButton { id: join; width: parent.width; textKey: "TXT_PANEL_LEAGUE_DETAIL_JOIN"; icon: "group_add" }
            }
        }
    }
}
