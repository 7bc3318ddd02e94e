import QtQuick
import Kestrova.Ui
import Kestrova.Screens.Quiz

// One stage of the ladder: its number and what reaching it is worth.
QuizStageRow {
    id: root

    txtEarnPrice: prize
    y: root.startPosition
    height: Theme.rowHeight

    Card { anchors.fill: parent; color: root.index === 4 ? Theme.alpha(Theme.gold, 0.2) : Theme.surface; border.color: Theme.line; border.width: Theme.stroke / 2 }
    Column {
        anchors.centerIn: parent
        Small { textKey: root.index > 0 ? "TXT_QUIZ_STAGE_" + root.index : ""; color: Theme.muted; horizontalAlignment: Text.AlignHCenter; width: root.width - 2 * Theme.step; shrink: true }
        Strong { id: prize; color: root.index === 4 ? Theme.gold : Theme.action; horizontalAlignment: Text.AlignHCenter; width: root.width - 2 * Theme.step; shrink: true }
    }
}
