import QtQuick
import Kestrova.Engine

Picture {
    width: 192
    height: 192
    placeholder: "joker-mystery"
}
