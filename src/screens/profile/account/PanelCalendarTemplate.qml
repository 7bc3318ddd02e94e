import QtQuick
import QtQuick.Layouts
import Kestrova.Ui
import Kestrova.Screens.Profile

// The month over its grid of days, on a sheet above the form.
PanelCalendar {
    id: root

    txtDateTimeInfo: chosen
    txtYearMonth: month
    dropdownYears: years
    daysContent: grid
    btnNextMonth: nextMonth
    btnPreviousMonth: previousMonth
    btnNextYear: nextYear
    btnPreviousYear: previousYear
    btnOk: ok
    btnCancel: cancel
    anchors.fill: parent

    Scrim {}
    NavbarCover { screen: root.parent as BasePanel; shown: root.visible }
    DialogCard {
        Heading { id: chosen; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.step

            IconButton { id: previousYear; icon: "keyboard_double_arrow_left"; textKey: "TXT_CALENDAR_PREVIOUS_YEAR" }
            IconButton { id: previousMonth; icon: "chevron_left"; textKey: "TXT_CALENDAR_PREVIOUS_MONTH" }
            Strong { id: month; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; shrink: true }
            IconButton { id: nextMonth; icon: "chevron_right"; textKey: "TXT_CALENDAR_NEXT_MONTH" }
            IconButton { id: nextYear; icon: "keyboard_double_arrow_right"; textKey: "TXT_CALENDAR_NEXT_YEAR" }
        }
        ViewDropdownTemplate { id: years }
        Row {
            Layout.alignment: Qt.AlignHCenter

            Repeater {
                model: root.weekdays

                Caption {
                    required property string modelData

                    width: 116
                    text: modelData
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }
        Grid {
            id: grid
            Layout.alignment: Qt.AlignHCenter
            columns: 7
        }
        ButtonRow {
            SecondaryButton { id: cancel; textKey: "TXT_CANCEL" }
            PrimaryButton { id: ok; textKey: "TXT_OK" }
        }
    }
}
