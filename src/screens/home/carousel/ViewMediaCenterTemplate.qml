import QtQuick
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.Home

ViewMediaCenter {
    id: root

    txtNewsTitle: title
    txtTime: time
    imgNews: picture
    objBrace: line
    width: root.parent ? root.parent.width : 0
    height: 216

    Picture {
        id: picture
        y: Theme.gap
        width: 240
        height: root.height - 2 * Theme.gap
        fit: Picture.Cover
        radius: Theme.radiusSmall
        placeholder: "placeholder-picture"
    }
    Body {
        id: title
        x: picture.width + Theme.padding
        y: picture.y
        width: root.width - title.x
        wrap: true
        maximumLineCount: 2
    }
    Caption { id: time; x: title.x; anchors.bottom: picture.bottom }
    Divider { id: line; anchors.bottom: parent.bottom; width: root.width }
}
