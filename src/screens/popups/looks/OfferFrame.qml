import QtQuick
import Kestrova.Ui

// The look of a DialogOkay that brings its own picture and texts.
OkayFrame {
    icon: ""
    title: ""
    description: ""
}
