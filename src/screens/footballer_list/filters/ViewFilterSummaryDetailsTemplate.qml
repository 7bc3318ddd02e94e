import QtQuick
import Kestrova.Ui
import Kestrova.Screens.FootballerList

ViewFilterSummaryDetails {
    btnSelf: chip
    implicitWidth: chip.implicitWidth
    implicitHeight: chip.implicitHeight

    SmallButton { id: chip; icon: "close"; radius: chip.height / 2; color: Theme.raised; ink: Theme.action; padding: Theme.gap }
}
