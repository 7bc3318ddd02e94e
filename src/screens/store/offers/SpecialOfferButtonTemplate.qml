import QtQuick
import Kestrova.Engine
import Kestrova.Screens.Store
import Kestrova.Ui

// Home's way to the running offers: a gift, or the crescent in the season, over the time the first one has left.
SpecialOfferButton {
    id: root

    buttonOpen: open
    defaultContent: gift
    ramadanContent: crescent
    timer: countdown
    vfx: glow
    implicitWidth: Math.max(open.width + Theme.gap, time.width)
    implicitHeight: open.height + Theme.step + time.height

    SpecialOfferTimer { id: countdown }
    Rectangle {
        id: glow
        anchors.centerIn: open
        width: open.width + Theme.gap
        height: width
        radius: width / 2
        color: Theme.alpha(Theme.gold, 0.25)
    }
    Button {
        id: open
        textKey: "TXT_SPECIAL_OFFER_BUTTON"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Theme.rowHeight
        height: Theme.rowHeight
        scale: open.pressed ? 0.94 : 1

        Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.gold }
        Icon { id: gift; anchors.centerIn: parent; name: "redeem"; size: 84; color: Theme.night }
        Picture { id: crescent; anchors.centerIn: parent; art: "special-offer-crescent"; width: 96; height: 96 }
    }
    Pill {
        id: time
        anchors { top: open.bottom; topMargin: Theme.step; horizontalCenter: parent.horizontalCenter }
        icon: "timer"
        text: countdown.text
        ink: Theme.gold
        color: Theme.raised
    }
}
