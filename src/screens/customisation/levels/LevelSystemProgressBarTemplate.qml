import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.Customisation

LevelSystemProgressBar {
    id: root
    m_maximumScoreLabel: maximum
    m_currentScoreLabel: current
    m_giftLabel: giftPill.label
    m_currentScoreTagLabel: tag
    m_headerLabel: header
    m_infoButton: info
    m_progressBackground: [area]
    slider: bar
    implicitHeight: card.implicitHeight

    ColumnCard {
        id: card
        width: root.width

        RowLayout {
            Layout.fillWidth: true
            Strong { id: header; Layout.fillWidth: true }
            IconButton { id: info; icon: "info"; textKey: "TXT_LEVEL_JOURNEY_TITLE"; color: Theme.clear }
        }
        Button {
            id: area
            textKey: "TXT_LEVEL_JOURNEY_TITLE"
            Layout.fillWidth: true
            Layout.preferredHeight: column.implicitHeight

            ColumnLayout {
                id: column
                width: parent.width
                spacing: Theme.step

                RowLayout {
                    Layout.fillWidth: true
                    Heading { id: tag; Layout.fillWidth: true }
                    Pill { id: giftPill; icon: "redeem"; ink: Theme.gold; color: Theme.raised }
                }
                ProgressBar { id: bar }
                RowLayout {
                    Layout.fillWidth: true
                    Caption { id: current; Layout.fillWidth: true }
                    Caption { id: maximum }
                }
            }
        }
    }
}
