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

        Picture { id: picture; anchors.fill: parent; fit: Picture.Cover; radius: Theme.radius; placeholder: "banner-placeholder" }
    }
}
