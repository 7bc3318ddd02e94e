import QtQuick
import Kestrova.Screens.Popups

DialogPublicNotice {
    closeButtons: [frame.closeButton]
    imgLogo: frame.logo
    txtMain: frame.mainText
    btnFirst: frame.firstButton
    btnSecond: frame.secondButton

    NoticeFrame { id: frame }
}
