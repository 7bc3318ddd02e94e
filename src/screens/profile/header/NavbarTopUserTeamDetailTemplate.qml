import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.Profile

// The crest beside the name, the date and the account number; under them the two tabs of the own profile.
NavbarTopUserTeamDetail {
    id: root

    emblem: crest
    btnChangeTeamName: rename
    btnTeamDetail: teamTab
    btnProfile: profileTab
    btnAccountNumberCopy: copy
    txtTeamName: name
    txtRegistrationDate: since
    txtAccountNumber: number
    navbarBtnsParent: tabs
    objAccountNumber: account
    m_legendImage: legend
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column
        width: root.width
        spacing: Theme.gap

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            Item {
                Layout.preferredWidth: 216
                Layout.preferredHeight: 216

                ProfileEmblemTemplate { id: crest; anchors.fill: parent }
                Picture { id: legend; anchors.right: parent.right; anchors.bottom: parent.bottom; width: 72; height: 72; art: "home-legend" }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: Theme.step

                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.step

                    Title { id: name; Layout.fillWidth: true; shrink: true }
                    IconButton { id: rename; icon: "edit"; iconSize: 48; textKey: "TXT_PANEL_PROFILE_HEADER_RENAME" }
                }
                Caption { id: since; Layout.fillWidth: true }
                RowLayout {
                    id: account
                    Layout.fillWidth: true
                    spacing: Theme.step

                    Icon { name: "badge"; size: 48; color: Theme.muted }
                    Body { id: number; Layout.fillWidth: true }
                    IconButton { id: copy; icon: "content_copy"; iconSize: 48; color: Theme.clear; textKey: "TXT_PANEL_PROFILE_HEADER_COPY" }
                }
            }
        }
        Segmented {
            id: tabs

            SegmentButton { id: teamTab; textKey: "TXT_PANEL_PROFILE_TAB_TEAM_DETAIL" }
            SegmentButton { id: profileTab; textKey: "TXT_PANEL_PROFILE_TAB_PROFILE" }
        }
    }
}
