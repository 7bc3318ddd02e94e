import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui

DialogQuizEventJokersInfo {
    id: root
    imgIcon: logo
    jokerImages: [twice.picture, libero.picture, throwIn.picture]
    btnDouble: twice
    btnLibero: libero
    btnThrowIn: throwIn
    closeButton: frame.closeButton
    btnNo: frame.closeButton

    DialogFrame {
        id: frame
        closable: true

        Picture { id: logo; placeholder: "logo"; Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 192; Layout.preferredHeight: 192 }
        DialogTitle { text: root.title }
        RowLayout {
            spacing: Theme.gap
            QuizJokerButton { id: twice; icon: "looks_two"; textKey: "TXT_DIALOG_QUIZ_JOKER_DOUBLE" }
            QuizJokerButton { id: libero; icon: "shield"; textKey: "TXT_DIALOG_QUIZ_JOKER_LIBERO" }
            QuizJokerButton { id: throwIn; icon: "redo"; textKey: "TXT_DIALOG_QUIZ_JOKER_THROW_IN" }
        }
    }
}
