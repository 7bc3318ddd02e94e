import QtQuick
import QtQuick.Layouts
import Kestrova.Ui
import Kestrova.Screens.Profile

// The badges of the chosen period: how many are owned and what they are worth, over a grid of them.
PanelBadge {
    id: root

    contentPanel: grid
    txtNumberOfOwnedBadgesAndTotalBadges: owned.figure
    txtTotalPoint: points.figure
    anchors.fill: parent

    Backdrop {}
    ScreenBody {
        ScrollColumn {
            anchors.fill: parent
            sidePadding: 0
            startPadding: Theme.gap
            spacing: Theme.gap

            ColumnCard {
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.gap

                    ProfileFigure { id: owned; titleKey: "TXT_PANEL_BADGE_OWNED"; ink: Theme.gold }
                    ProfileFigure { id: points; titleKey: "TXT_PANEL_BADGE_POINTS"; ink: Theme.action }
                }
            }
            Grid {
                id: grid
                Layout.fillWidth: true
                columns: 3
                spacing: Theme.gap
            }
            EmptyState { visible: root.empty; icon: "military_tech"; textKey: "TXT_PANEL_BADGE_EMPTY"; Layout.topMargin: Theme.gap }
        }
    }
}
