import QtQuick
import QtQuick.Layouts
import Kestrova.Ui
import Kestrova.Screens.Pitch

// The grass, the bench and the jokers. The cards shrink until the five rows fit the height given.
PanelFormation {
    id: root

    readonly property int gap: 18
    readonly property int benchTitleHeight: 56
    readonly property real jokersRoom: jokerRow.visible ? jokerRow.height + root.gap : 0
    readonly property real rowsRoom: root.height - root.jokersRoom - root.gap - root.benchTitleHeight - Theme.edge

    jokers: [store, secondCaptain, quintet, golden, protection]
    protectionCardAnimObj: reveal
    tappable: root.type !== PanelFormation.Outer
    // A card's face is 216 wide at its scale, and at most 190 (CardFace). A bench narrower than its cards' pace
    // shrinks them until a step parts one name from the next.
    readonly property real benchRoom: bench.pace - Theme.step
    readonly property real benchScale: root.benchRoom >= 190 ? 1 : root.benchRoom / 216

    cardScale: Math.max(0.5, Math.min(1, root.benchScale, root.rowsRoom / 5 / (field.cardHeight + Theme.step)))
    implicitWidth: 1032
    implicitHeight: 1560

    PitchField {
        id: field
        pitch: root
        rowWidth: 1032
        width: root.width
        height: root.squadMissing ? bench.y + bench.height : bench.y - root.gap
    }

    Card {
        id: bench

        // From one card's centre to the next. A row of four spaces its cards by 2/9 of its width.
        readonly property real pace: Math.min(202, root.width / 5)

        y: root.height - root.jokersRoom - bench.height
        width: root.width
        height: root.benchTitleHeight + substitutes.height + Theme.step
        visible: !root.squadMissing

        Caption { x: Theme.padding; y: Theme.step / 2; height: root.benchTitleHeight; textKey: "TXT_PITCH_BENCH" }
        PositionField {
            id: substitutes
            type: PositionField.Substitude
            x: (bench.width - bench.pace - width) / 2
            y: root.benchTitleHeight
            width: 4.5 * bench.pace
            height: field.cardHeight * root.cardScale + Theme.step
        }
        PositionField {
            type: PositionField.GoldenSubstitute
            x: bench.width / 2 + 1.5 * bench.pace
            y: substitutes.y
            width: bench.pace
            height: substitutes.height
        }
    }

    RowLayout {
        id: jokerRow
        y: root.height - height
        width: root.width
        height: Theme.chipHeight + Theme.step
        visible: root.type !== PanelFormation.Outer
        spacing: Theme.step

        JokerChip { id: secondCaptain; joker: "SecondCaptain"; icon: "military_tech"; textKey: "TXT_PITCH_JOKER_SECOND_CAPTAIN" }
        JokerChip { id: quintet; joker: "GreatQuintet"; icon: "looks_5"; textKey: "TXT_PITCH_JOKER_GREAT_QUINTET" }
        JokerChip { id: golden; joker: "GoldenSubstitute"; icon: "swap_vert"; textKey: "TXT_PITCH_JOKER_GOLDEN_SUBSTITUTE" }
        JokerChip { id: protection; joker: "ProtectionCard"; icon: "verified_user"; textKey: "TXT_PITCH_JOKER_PROTECTION" }
        JokerChip { id: store; icon: "add"; ink: Theme.gold; captioned: false; textKey: "TXT_PITCH_JOKER_STORE" }
    }

    ProtectionOverlay { id: reveal; anchors.fill: parent }
}
