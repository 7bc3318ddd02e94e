import QtQuick
import Kestrova.Ui

// The centred message of a dialog or a sheet.
Paragraph {
    horizontalAlignment: Text.AlignHCenter
}
