import QtQuick
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.FootballerList

// Placed by coordinates rather than layouts, to keep a refill cheap.
ViewFilteredPlayer {
    id: root

    // The look of the footballer who is being replaced.
    property bool outgoing: false
    // A row of the list draws its card beneath all the rows rather than inside its own, so that the cards of a
    // screenful draw together and the texts of one look across the rows draw together too, instead of each row
    // parting them. A row that stands alone keeps its card.
    property bool inList: true
    readonly property real textRoom: root.width - 570
    readonly property color ink: root.isSelectable || root.outgoing ? Theme.text : Theme.muted

    btnSelf: card
    imgPlayer: photo
    txtPlayerName: name
    txtTeamName: club
    txtHomeTeam: home
    txtAwayTeam: away
    txtPrice: price
    txtPreferenceRate: rate
    txtKestrovaEndex: index
    txtTotalPoint: points
    height: Theme.rowHeight

    component Note: Caption {
        property bool strong

        height: 48
        color: strong ? Theme.text : Theme.muted
        font.pixelSize: Theme.smallSize
        font.weight: strong ? Font.Bold : Font.Normal
    }

    CardButton {
        id: card
        parent: root.inList && root.parent ? root.parent : root
        x: card.parent === root ? 0 : root.x
        y: card.parent === root ? 0 : root.y
        z: -1
        width: root.width
        height: root.height
        visible: root.visible
        text: name.text
        selected: root.expanded || root.outgoing
        color: card.selected ? Theme.raised : Theme.surface
        accent: root.outgoing ? Theme.line : Theme.action
    }
    Picture {
        id: photo
        x: 30
        y: 24
        width: 112
        height: 112
        placeholder: root.outgoing ? "list-outgoing"
                   : !root.isSelectable ? "list-in-squad"
                   : root.coach ? "placeholder-coach" : "placeholder-shirt"
    }
    Strong { id: name; x: 168; y: 28; width: root.textRoom + 36; height: 56; shrink: true; color: root.ink }
    Note { id: club; x: name.x; y: 86; width: Math.min(club.implicitWidth, root.textRoom - 150) }
    Row {
        x: club.x + club.width + 18
        y: club.y
        spacing: 8
        visible: root.side !== ViewFilteredPlayer.NoMatch

        Note { id: home; strong: root.side === ViewFilteredPlayer.Home }
        Note { text: "-" }
        Note { id: away; strong: root.side === ViewFilteredPlayer.Away }
    }
    Strong { id: points; x: root.width - 276 - points.width; y: name.y; height: name.height; color: root.ink; font.weight: Font.Bold }
    Note { id: index; x: root.width - 276 - index.width; y: club.y }
    Strong {
        id: price
        x: root.width - Theme.padding - price.width
        y: name.y
        height: name.height
        color: root.isSelectable ? Theme.action : root.ink
        font.weight: Font.Bold
    }
    Note { id: rate; x: root.width - Theme.padding - rate.width; y: club.y }
}
