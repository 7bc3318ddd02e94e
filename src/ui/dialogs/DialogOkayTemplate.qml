import Kestrova.Ui

DialogOkay {
    OkayFrame {}
}
