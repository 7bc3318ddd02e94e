import QtQuick
import QtQuick.Layouts

// Takes the room that is left in a layout.
Item {
    Layout.fillWidth: parent instanceof RowLayout
    Layout.fillHeight: !(parent instanceof RowLayout)
}
