import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.Quiz

// The quiz: the ladder of ten questions and the prize stages beside the question in hand and its answers.
PanelQuiz {
    id: root

    txtQuiz: question
    txtQuizConseptName: quizName
    contentAnswer: answers
    resultPanel: waiting
    imgEarningsChart: chart
    objJokerLayout: jokers
    objForClosing: playArea
    rtMiddleContent: middle
    vfxContent: effects
    nowQuestion: "quiz-chart-now"
    correctQuestion: "quiz-chart-correct"
    wrongQuestion: "quiz-chart-wrong"
    anchors.fill: parent

    Backdrop {}
    ScreenBody {

        ColumnLayout {
            id: playArea
            anchors.fill: parent
            spacing: Theme.gap

            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: Theme.step
                spacing: Theme.gap

                Picture { id: chart; Layout.preferredWidth: 96; Layout.preferredHeight: 96; art: "quiz-chart-now" }
                Strong { id: quizName; color: Theme.gold; Layout.fillWidth: true; shrink: true }
            }
            RowLayout {
                id: jokers
                Layout.fillWidth: true
                spacing: Theme.step

                ViewEventsQuizCountTemplate { indexNumber: 1 }
                ViewEventsQuizCountTemplate { indexNumber: 2 }
                ViewEventsQuizCountTemplate { indexNumber: 3 }
                ViewEventsQuizCountTemplate { indexNumber: 4 }
                ViewEventsQuizCountTemplate { indexNumber: 5 }
                ViewEventsQuizCountTemplate { indexNumber: 6 }
                ViewEventsQuizCountTemplate { indexNumber: 7 }
                ViewEventsQuizCountTemplate { indexNumber: 8 }
                ViewEventsQuizCountTemplate { indexNumber: 9 }
                ViewEventsQuizCountTemplate { indexNumber: 10 }
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: Theme.gap

                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    spacing: Theme.gap

                    ColumnCard {
                        color: Theme.raised
                        // Room between wrapped lines, so that the Turkish marks (ğ, İ) clear the tails of the line above.
                        Heading { id: question; wrap: true; lineHeight: 1.15; Layout.fillWidth: true }
                    }
                    Item {
                        Layout.fillWidth: true
                        Layout.fillHeight: true

                        ColumnLayout {
                            id: answers
                            width: parent.width
                            spacing: Theme.gap
                        }
                        Item {
                            id: waiting
                            anchors.fill: parent
                            Spinner { anchors.centerIn: parent }
                            InputBlocker {}
                        }
                    }
                }
                QuizLayoutStageManagerTemplate { Layout.preferredWidth: 220; Layout.fillHeight: true }
            }
        }
    }
    // Below the header, whose back button stays within reach over the celebration and the end.
    Item {
        id: middle
        anchors { fill: parent; topMargin: Theme.headerHeight }

        Item { id: effects; anchors.fill: parent }
    }
}
