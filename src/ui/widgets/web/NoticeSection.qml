import QtQuick
import Kestrova.Ui

// A heading and its paragraph on a card.
ColumnCard {
    property alias titleKey: title.textKey
    property alias textKey: body.textKey

    spacing: Theme.step

    Strong { id: title }
    Paragraph { id: body; color: Theme.muted }
}
