import QtQuick
import QtQuick.Layouts
import Kestrova.Ui

// The backdrop, the card and the two animations of a dialog, whose direct child it is. The card shows an icon, a title
// and a description where there are any, then the frame's children in a column, then the `buttons` in a row.
Item {
    id: frame

    readonly property Dialog dialog: frame.parent as Dialog
    default property alias items: content.data
    property alias buttons: row.data
    property string icon
    property int tone: Dialog.Info
    property string title
    property string description
    property bool closable: false
    // For the dialog's fields. `column` is the parent for what C++ adds.
    readonly property alias closeButton: close
    readonly property alias backdrop: scrim
    readonly property alias column: content
    readonly property alias card: card

    anchors.fill: parent

    FrameMotion { appear: [fadeIn, grow]; disappear: [fadeOut, shrink] }
    FadeAnimation { id: fadeIn; targetTransform: frame; duration: 0.14 }
    ScaleAnimation { id: grow; targetTransform: card; fromScale: 0.88; duration: 0.24; ease: Easing.OutBack }
    FadeAnimation { id: fadeOut; targetTransform: frame; fromOpacity: frame.opacity; toOpacity: 0; duration: 0.12 }
    ScaleAnimation { id: shrink; targetTransform: card; fromScale: card.scale; toScale: 0.94; duration: 0.12 }

    Scrim { id: scrim }
    DialogCard {
        id: card

        IconDisc {
            visible: frame.icon !== ""
            icon: frame.icon
            tone: [Theme.info, Theme.action, Theme.gold, Theme.danger, Theme.gold][frame.tone]
        }
        DialogTitle {
            readonly property int besideClose: frame.closable && frame.icon === "" ? 2 * Theme.padding : 0

            visible: frame.title !== ""
            text: frame.title
            Layout.topMargin: Theme.step
            Layout.leftMargin: besideClose
            Layout.rightMargin: besideClose
        }
        DialogText { visible: frame.description !== ""; text: frame.description }
        ColumnLayout {
            id: content
            visible: content.children.length > 0
            spacing: Theme.gap
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignHCenter
        }
        ButtonRow { id: row; visible: row.children.length > 0 }
    }
    CloseButton {
        id: close
        x: card.x + card.width * (1 + card.scale) / 2 - close.width - Theme.step
        y: card.y + card.height * (1 - card.scale) / 2 + Theme.step
        visible: frame.closable
    }
}
