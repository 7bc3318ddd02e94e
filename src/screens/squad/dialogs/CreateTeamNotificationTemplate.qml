import Kestrova.Ui
import Kestrova.Screens.Squad

CreateTeamNotification {
    OkayFrame {}
}
