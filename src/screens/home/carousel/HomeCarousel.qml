import QtQuick
import Kestrova.Ui
import Kestrova.Screens.Home

// The three corners of the game, with a word about the one in the middle.
PanelHomeMidCarousel {
    id: root

    places: [left, middle, right]
    elements: [tactics, matches, news]
    implicitHeight: hint.y + hint.height

    CarouselSlot { id: left; x: 0; y: 30; width: 276; height: 228; fontSize: Theme.smallSize }
    CarouselSlot { id: middle; x: 300; y: 0; width: 384; height: 288; fontSize: Theme.strongSize }
    CarouselSlot { id: right; x: 708; y: 30; width: 276; height: 228; fontSize: Theme.smallSize }

    CarouselCard {
        id: news
        index: 0
        type: BtnPanelHomeMidElement.News
        icon: "campaign"
        tone: Theme.gold
        textKey: "TXT_PANEL_HOME_MID_NEWS"
    }
    CarouselCard {
        id: tactics
        index: 1
        type: BtnPanelHomeMidElement.Tacticseditor
        icon: "groups"
        textKey: "TXT_PANEL_HOME_MID_TACTICS"
    }
    CarouselCard {
        id: matches
        index: 2
        type: BtnPanelHomeMidElement.Matchcenter
        icon: "sports_soccer"
        tone: Theme.info
        textKey: "TXT_PANEL_HOME_MID_MATCH_CENTER"
    }

    DialogText {
        id: hint
        x: Theme.padding
        y: middle.height + Theme.gap
        width: root.width - 2 * Theme.padding
        height: Theme.touch
        textKey: news.lit ? "TXT_PANEL_HOME_MID_NEWS_HINT"
               : matches.lit ? "TXT_PANEL_HOME_MID_MATCH_CENTER_HINT" : "TXT_PANEL_HOME_MID_TACTICS_HINT"
    }
}
