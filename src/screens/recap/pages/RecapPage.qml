import QtQuick
import QtQuick.Layouts
import Kestrova.Ui

// The look of a recap page: an icon and a title over the page's own content.
ColumnLayout {
    id: page

    property alias icon: disc.icon
    property alias tone: disc.tone
    property alias titleKey: title.textKey

    spacing: Theme.gap

    Item { Layout.fillHeight: true }
    IconDisc { id: disc; size: 152; Layout.alignment: Qt.AlignHCenter }
    DialogTitle { id: title }
}
