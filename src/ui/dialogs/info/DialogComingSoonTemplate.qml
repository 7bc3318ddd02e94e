import Kestrova.Ui

DialogComingSoon {
    icon: "schedule"
    closable: true

    OkayFrame {}
}
