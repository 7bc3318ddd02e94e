import QtQuick
import Kestrova.Engine
import Kestrova.Screens.Banners
import Kestrova.Ui

ViewBannerSource {
    id: root

    imgBanner: picture
    objLocalBanner: banner
    btnBanner: banner
    implicitWidth: 984
    implicitHeight: 192

    Button {
        id: banner
        anchors.fill: parent
        visible: false
        textKey: "TXT_BANNER"
        scale: banner.pressed && root.buttonEffect ? 0.98 : 1

        // A place taller than a banner, such as a page of a slider, shows it whole in the middle of a card as tall as
        // the place.
        Card { anchors.fill: parent; visible: picture.height < parent.height }
        Picture {
            id: picture
            anchors.centerIn: parent
            width: parent.width
            height: Math.min(parent.height, parent.width * root.implicitHeight / root.implicitWidth)
            fit: Picture.Cover
            radius: Theme.radius
            placeholder: "banner-placeholder"
        }
    }
}
