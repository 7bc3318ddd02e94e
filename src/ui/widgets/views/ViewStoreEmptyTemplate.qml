import QtQuick
import Kestrova.Ui

ViewStoreEmpty {
    content: empty
    disallowedContent: disallowed
    implicitWidth: empty.width
    implicitHeight: Math.max(empty.height, disallowed.height)

    EmptyState { id: empty; anchors.centerIn: parent; icon: "shopping_bag"; textKey: "TXT_VIEW_STORE_EMPTY" }
    EmptyState { id: disallowed; anchors.centerIn: parent; icon: "public_off"; textKey: "TXT_VIEW_STORE_DISALLOWED" }
}
