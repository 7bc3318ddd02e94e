import QtQuick
import Kestrova.Ui
import Kestrova.Screens.Quiz

// The prize ladder: the fourth stage on top. The row of the stage in hand bounces a step up and down.
QuizLayoutStageManager {
    id: root

    QuizStageRowTemplate { index: 4; startPosition: 0; targetPosition: -Theme.step; width: root.width }
    QuizStageRowTemplate { index: 3; startPosition: Theme.rowHeight + Theme.gap; targetPosition: startPosition - Theme.step; width: root.width }
    QuizStageRowTemplate { index: 2; startPosition: 2 * (Theme.rowHeight + Theme.gap); targetPosition: startPosition - Theme.step; width: root.width }
    QuizStageRowTemplate { index: 1; startPosition: 3 * (Theme.rowHeight + Theme.gap); targetPosition: startPosition - Theme.step; width: root.width }
}
