import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui

// A recycling list with its loading and empty looks. It is loading until its first Reload().
RecyclingList {
    id: root

    property alias emptyKey: empty.textKey
    property alias emptyIcon: empty.icon
    // Off where the connection's overlay already spins while the list waits for its rows.
    property bool spins: true

    Layout.fillWidth: true
    Layout.fillHeight: true
    spacing: 16
    loading: true

    Spinner { anchors.centerIn: parent; visible: root.spins && root.loading && root.count === 0 }
    EmptyState { id: empty; anchors.centerIn: parent; visible: !root.loading && root.count === 0 }
}
