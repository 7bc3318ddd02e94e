import Kestrova.Ui

DialogYesNo {
    YesNoFrame {}
}
