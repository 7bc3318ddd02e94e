import QtQuick
import Kestrova.Screens.Leagues

DialogCustomLeagueWelcome {
    closeButtons: [frame.closeButton]
    imgLogo: frame.logo
    txtMain: frame.mainText
    btnFirst: frame.firstButton
    btnSecond: frame.secondButton

    LeagueWelcomeFrame { id: frame }
}
