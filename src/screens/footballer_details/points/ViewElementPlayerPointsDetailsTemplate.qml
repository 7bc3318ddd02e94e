import QtQuick
import Kestrova.Ui
import Kestrova.Screens.FootballerDetails

ViewElementPlayerPointsDetails {
    id: root

    txtTitle: title
    txtValue: count
    txtPoint: points
    width: root.parent ? root.parent.width : 0
    height: 76

    Body { id: title; width: root.width - 312; height: root.height; shrink: true }
    Body { id: count; x: root.width - 168 - count.width; height: root.height; color: Theme.muted }
    Body {
        id: points
        x: root.width - points.width
        height: root.height
        color: root.negative ? Theme.danger : Theme.text
        font.weight: Font.Bold
    }
}
